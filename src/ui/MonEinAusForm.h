#pragma once
// The monthly income and expenses window (MonEinAusForm): month and level
// of detail as its choices; the listing comes from the core
// (PrepareMonthlyFigures, BuildMonthlyFigures).
// Only declarations of the core types here (moc of Qt 6.4 cannot read them).
#include "ui/LevelListingWindow.h"

#include <memory>

namespace velmora {
struct MonthlySelection;
}

namespace velmora::ui {

class MonEinAusForm : public LevelListingWindow {
    Q_OBJECT
public:
    using Hooks = ListingWindow::Hooks;

    MonEinAusForm(Session& session, Bookkeeping& books, StaleViews& views, EvaluationMode mode = EvaluationMode::View,
                  QWidget* parent = nullptr);
    ~MonEinAusForm() override;

protected:
    bool ChoiceComplete() const override { return ChosenMonth() != 0; }
    bool Prepare() override;
    Listing Build() override;

private:
    std::unique_ptr<MonthlySelection> selection_;
};

// Ansch_MonEA: the monthly income and expenses for viewing, a maximized
// sub-window of `workspace` (a window of its own when there is none);
// closing it brings `parent` (the main window) back.
MonEinAusForm* ShowMonthlyFigures(Session& session, Bookkeeping& books, StaleViews& views, QWidget* parent,
                                  QMdiArea* workspace);

} // namespace velmora::ui
