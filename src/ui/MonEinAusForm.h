#pragma once
// The monthly income and expenses window (MonEinAusForm): a month and the
// level of detail as its choices; the listing comes from the core.
// Only declarations of the core types here (moc of Qt 6.4 cannot read them).
#include "ui/LevelListingWindow.h"

namespace velmora::ui {

class MonEinAusForm : public LevelListingWindow {
    Q_OBJECT
public:
    MonEinAusForm(Session& session, Bookkeeping& books, StaleViews& views, EvaluationMode mode = EvaluationMode::View);
};

} // namespace velmora::ui
