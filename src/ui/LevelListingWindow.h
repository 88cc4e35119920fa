#pragma once
// The class listings' windows (balance sheet, totals and balances, monthly
// figures): a listing window whose choices are a level of detail, at level
// 4 optionally with the debtors and creditors summed, and a month or a key
// date; a line of a detail account opens its account sheet.
// Only declarations of the core types here (moc of Qt 6.4 cannot read them).
#include "ui/ListingWindow.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QRadioButton;

namespace velmora {
struct Text3;
struct ViewMarks;
}

namespace velmora::ui {

class LevelListingWindow : public ListingWindow {
    Q_OBJECT
public:
    int DetailLevel() const { return detailLevel_; }
    int SummarizeDebtorsCreditors() const { return summarize_; }

    // What differs from window to window: captions, the mark a posting
    // sets when the listing goes stale, the name the posting form's marks
    // know the window by.
    struct LevelTexts {
        const Text3& Frame;      // Frame1, the level options
        const Text3* Summarize;  // ZusfassBox; nullptr: the window has none
        const Text3& AccountSheet;
        int ViewMarks::*RebuildMark;
        velmora::ReturnView ReturnView;
    };

protected:
    LevelListingWindow(Session& session, Bookkeeping& books, StaleViews& views, EvaluationMode mode, const char* name,
                       const LevelTexts& texts, QWidget* parent);

    // The month list (Label1, Monatsliste), starting at the month last
    // chosen or the latest posting's; the month chosen is kept with the
    // bookkeeping for the other month lists.
    QHBoxLayout* MonthChoice(const Text3& label);
    int ChosenMonth() const; // calendar month 1..12; 0 = none
    // The level frame on the left, `choice` above the buttons on the right.
    void LayOutChoices(QLayout* choice);
    void SetLevelCaptions();
    // Whether OK may build: the window's own choice is complete.
    virtual bool ChoiceComplete() const = 0;
    void UpdateOk();
    // The level the window opens with; 0: none yet, OK waits for one.
    void StartWithLevel(int level);

    bool AccountSheetAllowed() const override { return detailLevel_ == 4; }
    void Built() override;
    bool NeedsRebuild() const override;
    velmora::ReturnView ReturnViewOf() const override { return texts_.ReturnView; }
    // The first heading's first line is current, the listing from its top.
    int FirstCurrentRow() const override { return 3; }
    int FirstCurrentColumn() const override { return 1; }

    QWidget* ChoiceFocus() const; // where the focus goes when the choice was refused
    int detailLevel_ = 4;
    int summarize_ = 0;

private:
    void ChooseLevel(int level);
    void ChooseMonth(int index);

    LevelTexts texts_;
    QGroupBox* frame1_ = nullptr;
    QRadioButton* stufe_[5] = {}; // 1..4
    QCheckBox* zusfassBox_ = nullptr;
    QLabel* monthLabel_ = nullptr;
    QComboBox* monatsliste_ = nullptr;
    const Text3* monthText_ = nullptr;
};

} // namespace velmora::ui
