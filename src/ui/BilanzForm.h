#pragma once
// The balance sheet and income statement window (BilanzForm): a key date,
// the level of detail and the summarised debtors and creditors as its
// choices; the listing comes from the core.
// Only declarations of the core types here (moc of Qt 6.4 cannot read them).
#include "ui/LevelListingWindow.h"

class QLabel;
class QLineEdit;

namespace velmora::ui {

class BilanzForm : public LevelListingWindow {
    Q_OBJECT
public:
    BilanzForm(Session& session, Bookkeeping& books, StaleViews& views, EvaluationMode mode = EvaluationMode::View);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    std::string KeyDateInput() override;
    bool ChoiceComplete() const override;
    QWidget* ChoiceFocus() const override;

private:
    QLabel* stichtagLabel_ = nullptr;
    QLineEdit* stichtag_ = nullptr;
};

} // namespace velmora::ui
