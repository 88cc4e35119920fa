#pragma once
// The question for the last complete month: a list of "Keiner" and the
// twelve months, the current one shown; OK takes the choice (a month
// outside the period is refused and the list keeps the focus).
// Only declarations of the core types here (moc of Qt 6.4 cannot read them).
#include <QDialog>

class QComboBox;

namespace velmora {
struct Bookkeeping;
struct Session;
}

namespace velmora::ui {

class LAMonInputForm : public QDialog {
    Q_OBJECT
public:
    LAMonInputForm(Session& session, Bookkeeping& books, QWidget* parent = nullptr);

    // Asks modally, then saves the structure when the month changed.
    static void AskLastCompleteMonth(Session& session, Bookkeeping& books, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PressOk();

    Session& session_;
    Bookkeeping& books_;
    QComboBox* combo1_ = nullptr;
};

} // namespace velmora::ui
