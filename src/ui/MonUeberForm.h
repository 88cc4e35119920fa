#pragma once
// The planning's month overview (MonUeberForm): a month and the level of
// detail as its choices; the listing comes from the core.
// Only declarations of the core types here (moc of Qt 6.4 cannot read them).
#include "ui/PlanOverviewWindow.h"

namespace velmora::ui {

class MonUeberForm : public PlanOverviewWindow {
    Q_OBJECT
public:
    MonUeberForm(Session& session, Bookkeeping& books, StaleViews& views, EvaluationMode mode = EvaluationMode::View);
};

} // namespace velmora::ui
