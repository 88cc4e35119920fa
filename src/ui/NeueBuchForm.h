#pragma once
// Shown once a new bookkeeping's period is set: the next step is its chart
// of accounts.
#include "model/ui_language.h"

#include <QDialog>
#include <functional>

namespace velmora::ui {

class NeueBuchForm : public QDialog {
    Q_OBJECT
public:
    explicit NeueBuchForm(UiLanguage lang, QWidget* parent = nullptr);

    // OK leads to the chart of accounts editor; Cancel back to where the
    // new bookkeeping was begun. Either may be unset.
    void SetNextSteps(std::function<void()> onOk, std::function<void()> onCancel);

private:
    std::function<void()> onOk_;
    std::function<void()> onCancel_;
};

} // namespace velmora::ui
