#pragma once
// The values of the VAT pre-declaration (UstVorShoForm): a date range and
// the option to check the postings as its choices, the values the core
// computes for the defined lines as its listing. A faulty tax posting the
// user wants to correct opens in the posting form, reached through a
// hook; the next OK computes the values again.
// Only declarations of the core types here (moc of Qt 6.4 cannot read them).
#include "ui/ListingWindow.h"

#include <cstdint>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace velmora::ui {

class UstVorShoForm : public ListingWindow {
    Q_OBJECT
public:
    struct Hooks : ListingWindow::Hooks {
        std::function<void(std::int32_t)> EditPosting; // a tax posting to correct: the posting form on it
        std::function<void()> CancelPostingForm;       // closing cancels an open posting form
    };

    UstVorShoForm(Session& session, Bookkeeping& books, StaleViews& views, QWidget* parent = nullptr);
    ~UstVorShoForm() override;

    void SetHooks(Hooks hooks);
    // "   Periode: 1.1 - 31.3".
    std::string PrintDetail() override;

protected:
    bool Prepare() override;
    Listing Build() override;
    void Built() override;
    // The values are computed again by the next OK, not on coming back.
    void OnReturn() override {}
    void Closing() override;

private:
    void BuildChoices();
    void SetCaptions();
    void UpdateOk();

    struct State;
    std::unique_ptr<State> state_;
    Hooks hooks_;

    QLabel* vonDatumLabel_ = nullptr;
    QLabel* bisDatumLabel_ = nullptr;
    QLineEdit* vonDatum_ = nullptr;
    QLineEdit* bisDatum_ = nullptr;
    QCheckBox* check1_ = nullptr;
};

} // namespace velmora::ui
