#pragma once
// The class listings' windows (balance sheet, totals and balances, monthly
// figures): a listing window whose choices are a level of detail, at level
// 4 optionally with the debtors and creditors summed, and a month or a key
// date; a line of a detail account opens its account sheet.
// Only declarations of the core types here (moc of Qt 6.4 cannot read them).
#include "ui/ListingWindow.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace velmora {
struct ClassListingSelection;
struct Text3;
struct ViewMarks;
}

namespace velmora::ui {

// The level frame's and the account-sheet button's captions that most
// class listings share.
extern const Text3 kDegreeOfDetail;
extern const Text3 kViewAccountSheet;

class LevelListingWindow : public ListingWindow {
    Q_OBJECT
public:
    int DetailLevel() const { return detailLevel_; }
    int SummarizeDebtorsCreditors() const { return summarize_; }

    // What differs from window to window.
    struct LevelTexts {
        Evaluation Kind;
        const Text3& Window;       // the caption before a listing is shown
        long HelpTopic;
        const Text3& Frame;        // Frame1, the level options
        const Text3* Summarize;    // ZusfassBox; nullptr: the window has none
        const Text3* MonthLabel;   // Label1 of the month list; nullptr: the window has a key date instead
        const Text3& AccountSheet; // KontoblattCtrl
        int ViewMarks::*RebuildMark; // set by a posting that made the listing stale
        velmora::ReturnView ReturnView;
        int FirstColumn; // the column made current with the first line: the first figures in view
    };

protected:
    LevelListingWindow(Session& session, Bookkeeping& books, StaleViews& views, EvaluationMode mode, const char* name,
                       const LevelTexts& texts, QWidget* parent);
    ~LevelListingWindow() override;

    // The level frame on the left, `choice` above the buttons on the right;
    // a window with a month list lays out by itself.
    void LayOutChoices(QLayout* choice);
    // The level the window opens with; 0: none yet, OK waits for one.
    void StartWithLevel(int level);
    void UpdateOk();

    // A window with a key date gives it here.
    virtual std::string KeyDateInput() { return {}; }
    // The month's long name, or the key date.
    std::string PrintDetail() override;
    ExportSubject ExportWhat() const override;
    // Whether the window's own choice (month or key date) is complete.
    virtual bool ChoiceComplete() const;
    // Where the focus goes when the choice was refused.
    virtual QWidget* ChoiceFocus() const;

    bool Prepare() override;
    Listing Build() override;
    void Built() override;
    bool NeedsRebuild() const override;
    velmora::ReturnView ReturnViewOf() const override { return texts_.ReturnView; }
    bool AccountSheetAllowed() const override { return detailLevel_ == 4; }
    // The first heading's first line is current, the listing from its top.
    int FirstCurrentRow() const override { return 3; }
    int FirstCurrentColumn() const override { return texts_.FirstColumn; }
    // The user chose a level of detail.
    virtual void LevelChosen(int) {}

    int detailLevel_ = 4;
    int summarize_ = 0;

private:
    QLayout* MonthChoice();
    int ChosenMonth() const; // calendar month 1..12; 0 = none
    void SetLevelCaptions();
    void ChooseLevel(int level);
    void ChooseMonth(int index);

    LevelTexts texts_;
    std::unique_ptr<ClassListingSelection> selection_;
    QGroupBox* frame1_ = nullptr;
    QRadioButton* stufe_[5] = {}; // 1..4
    QCheckBox* zusfassBox_ = nullptr;
    QLabel* monthLabel_ = nullptr;
    QComboBox* monatsliste_ = nullptr;
};

} // namespace velmora::ui
