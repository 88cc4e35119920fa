#pragma once
// The planning's year overview (JahrUeberForm): the level of detail is its
// only choice; the listing comes from the core.
// Only declarations of the core types here (moc of Qt 6.4 cannot read them).
#include "ui/PlanOverviewWindow.h"

namespace velmora::ui {

class JahrUeberForm : public PlanOverviewWindow {
    Q_OBJECT
public:
    JahrUeberForm(Session& session, Bookkeeping& books, StaleViews& views, EvaluationMode mode = EvaluationMode::View);

protected:
    // The level is the only choice.
    bool ChoiceComplete() const override { return true; }
};

} // namespace velmora::ui
