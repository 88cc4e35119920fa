#pragma once
// The print window (DruckAbbrForm): shows a printout's progress in its
// caption while the report is drawn, and cancels it. The cancel button
// only marks the job cancelled; the report ends itself after its page and
// then closes the window.
#include <QDialog>

class QLabel;
class QPushButton;

namespace velmora::ui {

class DruckAbbrForm : public QDialog {
    Q_OBJECT
public:
    // texts: caption and button in the user's language, as Qt strings.
    DruckAbbrForm(const QString& caption, const QString& cancel, QWidget* parent = nullptr);

    bool Cancelled() const { return cancelled_; }
    // The report's words for its progress; events are let through, so
    // that the cancel button is seen while the report draws.
    void ShowProgress(const QString& text);

private:
    QLabel* progress_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool cancelled_ = false;
};

} // namespace velmora::ui
