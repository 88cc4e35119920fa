#pragma once
// StaBuList_Form: the standard-posting table as the user manages it, its
// prepared postings and automatic tax and discount definitions. A row is
// defined, changed, deleted or linked to turnover accounts, and empty rows
// are inserted or removed; the rules are the core's (standard_table), the
// definitions are StaBuDefForm, AutoBuDefForm and VerknuepfForm. Closing
// saves the structure if it changed and hands back to the main window.
// Only declarations of the core types here (moc cannot read the model's
// C++20 headers).
#include "ui/DefinitionList.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace velmora {
struct Bookkeeping;
struct Session;
}

namespace velmora::ui {

class StaBuListForm : public DefinitionList {
    Q_OBJECT
public:
    // `accountListOwner` keeps the account list the definitions open (the
    // main window); without one their list buttons stay disabled.
    StaBuListForm(Session& session, Bookkeeping& books, QWidget* accountListOwner, QWidget* parent = nullptr);
    ~StaBuListForm() override;

    void Redraw() override;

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
    void OpenDefinition(bool automatic);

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
