#pragma once
// The totals-and-balances window (SumSalForm): month, level of detail and
// the summarised debtors and creditors as its choices; the listing comes
// from the core (PrepareSumsBalances, BuildSumsBalances).
// Only declarations of the core types here (moc of Qt 6.4 cannot read them).
#include "ui/LevelListingWindow.h"

#include <memory>

namespace velmora {
struct SumsSelection;
}

namespace velmora::ui {

class SumSalForm : public LevelListingWindow {
    Q_OBJECT
public:
    using Hooks = ListingWindow::Hooks;

    SumSalForm(Session& session, Bookkeeping& books, StaleViews& views, EvaluationMode mode = EvaluationMode::View,
               QWidget* parent = nullptr);
    ~SumSalForm() override;

protected:
    bool ChoiceComplete() const override { return ChosenMonth() != 0; }
    bool Prepare() override;
    Listing Build() override;
    int FirstCurrentColumn() const override;

private:
    std::unique_ptr<SumsSelection> selection_;
};

// Ansch_SumSal: the totals and balances for viewing, a maximized sub-window
// of `workspace` (a window of its own when there is none); closing it
// brings `parent` (the main window) back.
SumSalForm* ShowSumsBalances(Session& session, Bookkeeping& books, StaleViews& views, QWidget* parent,
                             QMdiArea* workspace);

} // namespace velmora::ui
