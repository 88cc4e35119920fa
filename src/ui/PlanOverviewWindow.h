#pragma once
// What the planning's year and month overviews share on screen: a class
// listing window that initialises the planning file when it opens, asks
// for the last complete month once per opened bookkeeping, and at the
// detail level lets the user plan the selected line's account (PlanenCtrl),
// open its account sheet, or open its planning memo from the "M" column.
// The grid keeps its place when the overview is built again on return.
// Only declarations of the core types here (moc of Qt 6.4 cannot read them).
#include "ui/LevelListingWindow.h"

#include <cstdint>
#include <functional>

namespace velmora::ui {

class PlanOverviewWindow : public LevelListingWindow {
    Q_OBJECT
public:
    // What the overview reaches in other windows; PlanenCtrl stays
    // disabled while PlanAccount is not set.
    struct PlanHooks {
        // The planning window for the account (the overview being its caller).
        std::function<void(std::int32_t accountNumber)> PlanAccount;
        // The dialog of the last complete month, shown modally.
        std::function<void()> AskLastCompleteMonth;
        // The planning memo of the account at this chart position.
        std::function<void(int position)> OpenPlanningMemo;
    };
    void SetPlanHooks(PlanHooks hooks);

    // Once the hooks are set and the window is shown: asks for the last
    // complete month when it has not been asked since the books were
    // opened; with only the detail level to choose, a year overview on
    // screen is built at once.
    void Start();

protected:
    struct OverviewDesign {
        const Text3& PlanAccount; // PlanenCtrl
        const Text3& Print;       // DruckenButton
        bool BuildsAtOnce;        // with only level 4, Start presses OK
        bool LevelFourKeepsPlace; // choosing level 4 keeps the grid's place
    };
    PlanOverviewWindow(Session& session, Bookkeeping& books, StaleViews& views, EvaluationMode mode, const char* name,
                       const LevelTexts& texts, const OverviewDesign& design);

    bool Prepare() override;
    void RowSelected() override;
    void LineActivated(int column) override;
    void LevelChosen(int level) override;
    int FirstCurrentRow() const override;
    int FirstTopRow() const override;

private:
    int CurrentPosition() const;

    OverviewDesign design_;
    PlanHooks planHooks_;
    QPushButton* planen_ = nullptr;
    bool forgetPlace_ = true;
    int keptRow_ = -1;
    int keptTop_ = 0;
};

} // namespace velmora::ui
