#include "ui/PlanOverviewWindow.h"

#include "evaluations/listing.h"
#include "evaluations/period_months.h"
#include "model/bookkeeping.h"
#include "model/session.h"
#include "planning/plan_file.h"
#include "planning/plan_overview.h"
#include "ui/QtText.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

namespace velmora::ui {
namespace {

// The first line, under the expense heading and its empty row.
constexpr int kFirstLineRow = 2;

} // namespace

PlanOverviewWindow::PlanOverviewWindow(Session& session, Bookkeeping& books, StaleViews& views, EvaluationMode mode,
                                       const char* name, const LevelTexts& texts, const OverviewDesign& design)
    : LevelListingWindow(session, books, views, mode, name, texts, nullptr), design_(design) {
    // The overviews read every account's record: a bookkeeping that never
    // planned gets its planning file now (saved with the structure on closing).
    if (books_.PlanFileReady == 0) InitialisePlanFile(session_, books_);
    if (texts.MonthLabel == nullptr) LayOutChoices(new QHBoxLayout);
    PrintButton()->setText(ToQt(session_.Text(design_.Print)));
    planen_ = MakeButton("PlanenCtrl");
    planen_->setText(ToQt(session_.Text(design_.PlanAccount)));
    planen_->setEnabled(false);
    AddFirstRowButton(planen_);
    connect(planen_, &QPushButton::clicked, this, [this] {
        const std::string number = CurrentAccountNumber();
        if (detailLevel_ == 4 && !number.empty() && planHooks_.PlanAccount) planHooks_.PlanAccount(std::stoi(number));
    });
}

void PlanOverviewWindow::SetPlanHooks(PlanHooks hooks) {
    planHooks_ = std::move(hooks);
    RowSelected();
}

void PlanOverviewWindow::Start() {
    if (books_.LastMonthAsked == 0 && planHooks_.AskLastCompleteMonth) planHooks_.AskLastCompleteMonth();
    if (CheckOnlyDetailLevel(books_) != 1) return;
    StartWithLevel(4);
    if (design_.BuildsAtOnce && mode_ == EvaluationMode::View) PressOk();
}

// The place in the grid is taken before the grid is built anew.
bool PlanOverviewWindow::Prepare() {
    if (!LevelListingWindow::Prepare()) return false;
    const QModelIndex current = Grid()->currentIndex();
    keptRow_ = !forgetPlace_ && current.isValid() ? current.row() : -1;
    keptTop_ = keptRow_ >= 0 ? std::max(Grid()->rowAt(0), 0) : 0;
    forgetPlace_ = false;
    return true;
}

int PlanOverviewWindow::FirstCurrentRow() const { return keptRow_ >= 0 ? keptRow_ : kFirstLineRow; }

int PlanOverviewWindow::FirstTopRow() const { return keptTop_; }

void PlanOverviewWindow::LevelChosen(int level) {
    if (level != 4 || !design_.LevelFourKeepsPlace) forgetPlace_ = true;
    planen_->setEnabled(false);
}

void PlanOverviewWindow::RowSelected() {
    LevelListingWindow::RowSelected();
    if (planen_ == nullptr) return;
    planen_->setEnabled(ListingShown() && detailLevel_ == 4 && !CurrentAccountNumber().empty() &&
                        planHooks_.PlanAccount);
}

// At the detail level only: the "M" column of an account's line opens its
// planning memo, any other column its account sheet.
void PlanOverviewWindow::LineActivated(int column) {
    if (detailLevel_ != 4) return;
    const int position = CurrentPosition();
    if (column == static_cast<int>(kPlanMemo) && position > 0) {
        if (planHooks_.OpenPlanningMemo) planHooks_.OpenPlanningMemo(position);
        return;
    }
    OpenAccountSheet();
}

int PlanOverviewWindow::CurrentPosition() const {
    const ListingRow* row = CurrentRow();
    return row != nullptr && !CurrentAccountNumber().empty() ? row->Position : 0;
}

} // namespace velmora::ui
