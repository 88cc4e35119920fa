#pragma once
// The search window (BuchSuchForm): what to look for, the options, and the
// hits as a listing. Editing or copying a hit opens the posting form, its
// memo the memo window: those are reached through hooks. Opened from the
// main window or from an account sheet, within the range the sheet shows
// or over all postings.
// Only declarations of the core types here (moc of Qt 6.4 cannot read them).
#include "ui/ListingWindow.h"

#include <cstdint>
#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace velmora {
struct SearchOrigin;
struct SearchValues;
}

namespace velmora::ui {

class BuchSuchForm : public ListingWindow {
    Q_OBJECT
public:
    struct Hooks : ListingWindow::Hooks {
        std::function<void(std::int32_t)> EditPosting; // Aendern, activation: the posting form, returning here
        std::function<void(std::int32_t)> CopyPosting; // Kopieren
        // The memo column: the memo window; true when it stored the memo.
        std::function<bool(std::int32_t)> OpenMemo;
        std::function<void()> CancelPostingForm;       // closing cancels an open posting form
    };

    // `values` are the ones typed last (kept while the program runs);
    // they are shown again, and what is typed now goes there.
    BuchSuchForm(Session& session, Bookkeeping& books, StaleViews& views, SearchValues& values,
                 const SearchOrigin& origin, QWidget* parent = nullptr);
    ~BuchSuchForm() override;

    void SetHooks(Hooks hooks);
    // Suche starten, as the button (the list takes the focus) or Enter does.
    void StartSearch(bool byButton);
    // The transaction number of the selected hit, 0 for none.
    std::int32_t CurrentNumber() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The search shows its own result: StartSearch, not OK's listing.
    bool Prepare() override { return false; }
    Listing Build() override;
    void OnReturn() override;
    void RowSelected() override;
    void Closing() override;

private:
    enum class Choice { None, Text, MemoText, Amount, OpenItems };

    void BuildChoices();
    void SetCaptions();
    void Choose(Choice choice);
    void UpdateStart();
    void TakeValues();
    void Activate(int column);
    bool Shortcut(QObject* watched, QChar letter);

    struct State;
    std::unique_ptr<State> state_;
    Hooks hooks_;
    Choice choice_ = Choice::None;

    QGroupBox* frame1_ = nullptr;
    QRadioButton* textOption_ = nullptr;
    QRadioButton* memoTextOption_ = nullptr;
    QRadioButton* betragOption_ = nullptr;
    QRadioButton* opOption_ = nullptr;
    QLineEdit* text_ = nullptr;
    QLineEdit* betrag_ = nullptr;
    QLabel* vonDatumLabel_ = nullptr;
    QLabel* bisDatumLabel_ = nullptr;
    QLineEdit* vonDatum_ = nullptr;
    QLineEdit* bisDatum_ = nullptr;
    QCheckBox* ganzWort_ = nullptr;
    QCheckBox* grossKlein_ = nullptr;
    QCheckBox* betrAdd_ = nullptr;
    QPushButton* aendern_ = nullptr;
    QPushButton* kopieren_ = nullptr;
};

} // namespace velmora::ui
