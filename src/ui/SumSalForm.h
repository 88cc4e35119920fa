#pragma once
// The totals-and-balances window (SumSalForm): a month, the level of
// detail and the summarised debtors and creditors as its choices; the
// listing comes from the core.
// Only declarations of the core types here (moc of Qt 6.4 cannot read them).
#include "ui/LevelListingWindow.h"

namespace velmora::ui {

class SumSalForm : public LevelListingWindow {
    Q_OBJECT
public:
    SumSalForm(Session& session, Bookkeeping& books, StaleViews& views, EvaluationMode mode = EvaluationMode::View);
};

} // namespace velmora::ui
