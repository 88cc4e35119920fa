#pragma once
// StaBuList_Form: the standard-posting table as the user manages it, its
// prepared postings and automatic tax and discount definitions. A row is
// defined, changed, deleted or linked to turnover accounts, and empty rows
// are inserted or removed; the rules are the core's (standard_table), the
// definitions are StaBuDefForm, AutoBuDefForm and VerknuepfForm. Closing
// saves the structure if it changed and hands back to the main window.
// Only declarations of the core types here (moc cannot read the model's
// C++20 headers).
#include <QPointer>
#include <QWidget>

class QButtonGroup;
class QDialog;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace velmora {
struct Bookkeeping;
struct Session;
}

namespace velmora::ui {

class StaBuListForm : public QWidget {
    Q_OBJECT
public:
    // `accountListOwner` keeps the account list the definitions open (the
    // main window); without one their list buttons stay disabled.
    StaBuListForm(Session& session, Bookkeeping& books, QWidget* accountListOwner, QWidget* parent = nullptr);
    ~StaBuListForm() override;

    // The row the buttons act on, 1..200.
    int CurrentRow() const;
    // The table as it is now, in the grid and the buttons' enabling.
    void Redraw();
    // The definition or link window open over the list, if any.
    QDialog* OpenWindow() const;

signals:
    // The list is closed; the main window has control again.
    void closed();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWindow();
    void SetCaptions();
    void SyncButtons();
    void Define();
    void Change();
    void Delete();
    void Link();
    void InsertEmptyRow();
    void RemoveEmptyRow();
    void Quit();
    void OpenDefinition(bool automatic);
    void OpenOver(QDialog* window);

    Session& session_;
    Bookkeeping& books_;
    QPointer<QWidget> accountListOwner_;
    QPointer<QDialog> open_;
    bool closing_ = false;
    QTableWidget* grid_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QRadioButton* standard_ = nullptr;
    QRadioButton* automatik_ = nullptr;
    QPushButton* hinzufuegen_ = nullptr;
    QPushButton* aendern_ = nullptr;
    QPushButton* loeschen_ = nullptr;
    QPushButton* verknuepfen_ = nullptr;
    QPushButton* insert_ = nullptr;
    QPushButton* entf_ = nullptr;
    QPushButton* exit_ = nullptr;
    QPushButton* hilfe_ = nullptr;
};

// The list over `mainWindow` (which it disables while it is open), maximised.
StaBuListForm* ShowStandardPostingList(Session& session, Bookkeeping& books, QWidget* mainWindow);

} // namespace velmora::ui
