#pragma once
// StaBuShow_Form: the standard-posting table as the posting form's picker.
// Clicking a row (or Enter on it) picks it: the posting form calls it up
// as it does a Ctrl hot key, and the picker closes. An empty row leaves
// the picker open. Abbrechen and Esc hand back without a pick.
// Only declarations of the core types here (moc cannot read the model's
// C++20 headers).
#include <QDialog>

class QPushButton;
class QTableWidget;

namespace velmora {
struct Bookkeeping;
struct Session;
}

namespace velmora::ui {

class StaBuShowForm : public QDialog {
    Q_OBJECT
public:
    StaBuShowForm(Session& session, Bookkeeping& books, QWidget* parent = nullptr);

    // Picks the row (1..200) as a click on it does.
    void PickRow(int row);

signals:
    // A row that holds something was picked; the picker has closed.
    void picked(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Session& session_;
    Bookkeeping& books_;
    QTableWidget* grid_ = nullptr;
    QPushButton* abbrechen_ = nullptr;
};

} // namespace velmora::ui
