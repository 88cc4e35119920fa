#pragma once
// PeriBuList_Form: the periodic postings as the user keeps them. A row is
// defined, changed or deleted, and empty rows are inserted or removed;
// the rules are the core's (periodic_table), one definition is
// PeribuDefForm. Closing asks for the question about due postings anew:
// the main window then enters those that have fallen due.
// Only declarations of the core types here (moc cannot read the model's
// C++20 headers).
#include "ui/DefinitionList.h"

class QPushButton;

namespace velmora {
struct Bookkeeping;
struct Session;
}

namespace velmora::ui {

class PeriBuListForm : public DefinitionList {
    Q_OBJECT
public:
    PeriBuListForm(Session& session, Bookkeeping& books, QWidget* accountListOwner, QWidget* parent = nullptr);
    ~PeriBuListForm() override;

    void Redraw() override;

protected:
    void BeforeClosing() override;

private:
    void BuildWindow();
    void SetCaptions();
    void SyncButtons();
    void Define();
    void Change();
    void OpenDefinition(bool editMode);

    QPushButton* hinzufuegen_ = nullptr;
    QPushButton* aendern_ = nullptr;
    QPushButton* loeschen_ = nullptr;
    QPushButton* insert_ = nullptr;
    QPushButton* entf_ = nullptr;
    QPushButton* exit_ = nullptr;
    QPushButton* hilfe_ = nullptr;
};

// The list over `mainWindow` (which it disables while it is open), maximised.
PeriBuListForm* ShowPeriodicPostingList(Session& session, Bookkeeping& books, QWidget* mainWindow);

} // namespace velmora::ui
