#pragma once
// VerknüpfForm: the turnover accounts linked to one tax definition of the
// standard-posting table. Once a posting with one of them as
// counter-account is stored, the posting form stores the tax sub-posting
// after it. Left the accounts linked, right those that can be; the core
// keeps the links (tax_links). Closing saves the structure if it changed.
// Only declarations of the core types here (moc cannot read the model's
// C++20 headers).
#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace velmora {
struct Bookkeeping;
struct Session;
}

namespace velmora::ui {

class VerknuepfForm : public QDialog {
    Q_OBJECT
public:
    // The definition in row `row` (1..200).
    VerknuepfForm(Session& session, Bookkeeping& books, int row, QWidget* parent = nullptr);

    // Zurück, Esc and the close box: the structure is saved if it changed.
    void done(int result) override;

private:
    void BuildWindow();
    void FillLinked(int selectNumber);
    void Add();
    void Remove();

    Session& session_;
    Bookkeeping& books_;
    int row_;
    QLabel* label1_ = nullptr;
    QTreeWidget* list1_ = nullptr; // linked
    QTreeWidget* list2_ = nullptr; // linkable
    QPushButton* hinzufuegen_ = nullptr;
    QPushButton* entfernen_ = nullptr;
    QPushButton* zurueck_ = nullptr;
    QPushButton* hilfe_ = nullptr;
};

} // namespace velmora::ui
