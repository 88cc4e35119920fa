#pragma once
// The balance sheet and income statement window (BilanzForm): key date,
// level of detail and the summarised debtors and creditors as its choices;
// the listing comes from the core (PrepareBalanceSheet, BuildBalanceSheet).
// Only declarations of the core types here (moc of Qt 6.4 cannot read them).
#include "ui/LevelListingWindow.h"

#include <memory>

class QLabel;
class QLineEdit;

namespace velmora {
struct BalanceSelection;
}

namespace velmora::ui {

class BilanzForm : public LevelListingWindow {
    Q_OBJECT
public:
    using Hooks = ListingWindow::Hooks;

    BilanzForm(Session& session, Bookkeeping& books, StaleViews& views, EvaluationMode mode = EvaluationMode::View,
               QWidget* parent = nullptr);
    ~BilanzForm() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool ChoiceComplete() const override;
    bool Prepare() override;
    Listing Build() override;

private:
    std::unique_ptr<BalanceSelection> selection_;
    QLabel* stichtagLabel_ = nullptr;
    QLineEdit* stichtag_ = nullptr;
};

// Ansch_BilErf and toolbar button 5: the balance sheet and income statement
// for viewing, a maximized sub-window of `workspace` (a window of its own
// when there is none); closing it brings `parent` (the main window) back.
BilanzForm* ShowBalanceSheet(Session& session, Bookkeeping& books, StaleViews& views, QWidget* parent,
                             QMdiArea* workspace);

} // namespace velmora::ui
