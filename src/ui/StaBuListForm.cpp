/*
 * Manages the standard-posting table in a DefinitionList window: a grid shows the rows, two radio
 * buttons choose whether a new definition is a standard or an automatic one, and buttons define,
 * change, delete, link, insert and remove rows. Each button's enabled state comes from the core's
 * StandardListButtonsFor for the current row and chosen kind, recomputed when the current cell or
 * the kind changes and after each redraw. Changes to the table go through the core's functions and
 * are followed by Redraw, which refills the grid from the books. Definitions open over the list
 * through OpenOver, with an account-list opener when there is an owner for the list.
 */
#include "ui/StaBuListForm.h"

#include "model/bookkeeping.h"
#include "model/session.h"
#include "posting/standard_table.h"
#include "ui/AccountListOpeners.h"
#include "ui/AutoBuDefForm.h"
#include "ui/Controls.h"
#include "ui/HelpDesk.h"
#include "ui/QtText.h"
#include "ui/StaBuDefForm.h"
#include "ui/StandardGrid.h"
#include "ui/VerknuepfForm.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velmora::ui {
namespace {

constexpr Text3 kFrame1{"Typ", "Type", "Type"};
constexpr Text3 kStandardOption{"&Standardbuchung", "&Standard transact.", "&Transaction standard"};
constexpr Text3 kAutomatikOption{"&Automatikbuchung", "&Automatic transact.", "Transaction &autom."};
constexpr Text3 kAendern{"Ae&ndern", "&Edit", "&Edition"};
constexpr Text3 kLoeschen{"&L\xF6schen", "Dele&te", "E&ffacer"};
constexpr Text3 kVerknuepfen{"&Verkn\xFCpfen", "&Link", "&Liaison"};
constexpr Text3 kInsert{"Leerzeile e&inf\xFCgen", "&Insert empty line", "&Ins\xE9rer ligne vide"};
constexpr Text3 kEntf{"Leerzeile ent&fernen", "&Remove empty line", "En&lever ligne vide"};

constexpr long kHelpTopic = 18;

} // namespace

StaBuListForm::StaBuListForm(Session& session, Bookkeeping& books, QWidget* accountListOwner, QWidget* parent)
    : DefinitionList(session, books, accountListOwner, parent) {
    setObjectName("StaBuList_Form");
    BuildWindow();
    SetCaptions();
    Redraw();
    // The grid takes the focus after Redraw has already made a current row.
    grid_->setFocus(Qt::OtherFocusReason);
}

StaBuListForm::~StaBuListForm() = default;

void StaBuListForm::BuildWindow() {
    grid_ = MakeStandardGrid(this);
    frame1_ = new QGroupBox(this);
    frame1_->setObjectName("Frame1");
    standard_ = new QRadioButton(frame1_);
    standard_->setObjectName("Standard_Button");
    automatik_ = new QRadioButton(frame1_);
    automatik_->setObjectName("Automatik_Button");
    auto* kinds = new QVBoxLayout(frame1_);
    kinds->addWidget(standard_);
    kinds->addWidget(automatik_);

    hinzufuegen_ = Button(this, "Hinzuf\xC3\xBCgen");
    aendern_ = Button(this, "Aendern");
    loeschen_ = Button(this, "Loesch__Ctrl");
    verknuepfen_ = Button(this, "Verkn\xC3\xBCpfen");
    insert_ = Button(this, "Insert_Ctrl");
    entf_ = Button(this, "Entf_Ctrl");
    exit_ = Button(this, "Exit_Ctrl");
    hilfe_ = Button(this, "Hilfe");
    LayOut(frame1_, {{hinzufuegen_, aendern_, loeschen_, verknuepfen_}, {insert_, entf_}}, hilfe_, exit_);

    HelpDesk::SetHelpTopic(*this, kHelpTopic);
    // Every move of the current cell, including those a refill makes, re-evaluates the buttons for
    // the new row.
    connect(grid_, &QTableWidget::currentCellChanged, this, [this] { SyncButtons(); });
    // A double click edits only when Edit is enabled for that row.
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] {
        if (aendern_->isEnabled()) Change();
    });
    // Switching the kind re-evaluates the buttons, since what Define allows depends on the kind.
    for (QRadioButton* option : {standard_, automatik_}) connect(option, &QRadioButton::toggled, this, [this] { SyncButtons(); });
    connect(hinzufuegen_, &QPushButton::clicked, this, &StaBuListForm::Define);
    connect(aendern_, &QPushButton::clicked, this, &StaBuListForm::Change);
    connect(loeschen_, &QPushButton::clicked, this, &StaBuListForm::Delete);
    connect(verknuepfen_, &QPushButton::clicked, this, &StaBuListForm::Link);
    connect(insert_, &QPushButton::clicked, this, &StaBuListForm::InsertEmptyRow);
    connect(entf_, &QPushButton::clicked, this, &StaBuListForm::RemoveEmptyRow);
}

void StaBuListForm::SetCaptions() {
    const UiLanguage lang = session_.Language;
    setWindowTitle(ToQt(Pick(lang, kStandardListCaption)));
    frame1_->setTitle(ToQt(Pick(lang, kFrame1)));
    standard_->setText(ToQt(Pick(lang, kStandardOption)));
    automatik_->setText(ToQt(Pick(lang, kAutomatikOption)));
    CaptionCommonButtons(hinzufuegen_, exit_, hilfe_);
    const std::pair<QPushButton*, const Text3*> buttons[] = {
        {aendern_, &kAendern}, {loeschen_, &kLoeschen}, {verknuepfen_, &kVerknuepfen}, {insert_, &kInsert}, {entf_, &kEntf}};
    for (const auto& [button, text] : buttons) button->setText(ToQt(Pick(lang, *text)));
}

void StaBuListForm::Redraw() {
    // FillStandardGrid keeps the current row while it still exists and falls back to the first row
    // otherwise; the grid is then scrolled to that row.
    FillStandardGrid(*grid_, books_, session_.Language, StandardGridUse::List, StandardListRowCount(books_));
    grid_->scrollToItem(grid_->item(grid_->currentRow(), 0));
    SyncButtons();
}

void StaBuListForm::SyncButtons() {
    StandardKind kind = StandardKind::None;
    // Both options have frame1_ as parent, so Qt lets at most one be checked; with none checked
    // the kind stays None and the core decides what that allows.
    if (standard_->isChecked()) kind = StandardKind::Standard;
    if (automatik_->isChecked()) kind = StandardKind::Automatic;
    const StandardListButtons b = StandardListButtonsFor(books_, CurrentRow(), kind);
    hinzufuegen_->setEnabled(b.Define);
    aendern_->setEnabled(b.Edit);
    loeschen_->setEnabled(b.Delete);
    verknuepfen_->setEnabled(b.Link);
    insert_->setEnabled(b.Insert);
    entf_->setEnabled(b.Remove);
}

void StaBuListForm::Define() {
    // Does nothing until a kind is chosen.
    if (!standard_->isChecked() && !automatik_->isChecked()) return;
    // When BeginDefinition refuses the row, the focus returns to the grid and no dialog opens.
    if (!BeginDefinition(session_, books_, CurrentRow())) {
        grid_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // For a new definition the checked option, not the row, decides which dialog opens.
    OpenDefinition(automatik_->isChecked());
}

void StaBuListForm::Change() {
    const int row = CurrentRow();
    // A row that shows nothing has nothing to change.
    if (!StandardListRowOf(books_, row, session_.Language).ShowsSomething()) return;
    // For an existing row the stored definition decides the dialog: IsAutomaticRow reads
    // books_.Standards at the current row.
    OpenDefinition(IsAutomaticRow(books_.Standards[static_cast<std::size_t>(row)]));
}

void StaBuListForm::OpenDefinition(bool automatic) {
    const int row = CurrentRow();
    // When the owner is null the definition gets no opener, and its account-list button stays
    // disabled.
    QWidget* owner = accountListOwner_.data();
    if (automatic) {
        auto* form = new AutoBuDefForm(session_, books_, row, this);
        if (owner != nullptr) form->SetAccountListOpener(AccountListOpener(session_, books_, owner, *form));
        // Each kind of definition is opened with its own AccountListCaller; the link dialog is
        // opened with none.
        OpenOver(form, {AccountListCaller::AutomaticDefinition});
    } else {
        auto* form = new StaBuDefForm(session_, books_, row, this);
        if (owner != nullptr) form->SetAccountListOpener(AccountListOpener(session_, books_, owner, *form));
        OpenOver(form, {AccountListCaller::StandardDefinition});
    }
}

void StaBuListForm::Link() {
    // Opens only while Link is enabled for the current row.
    if (verknuepfen_->isEnabled()) OpenOver(new VerknuepfForm(session_, books_, CurrentRow(), this), {});
}

void StaBuListForm::Delete() {
    // Each table change is followed by Redraw, so the grid and the enabled buttons show the new
    // state.
    DeleteStandardRow(books_, CurrentRow());
    Redraw();
}

void StaBuListForm::InsertEmptyRow() {
    InsertEmptyStandardRow(session_, books_, CurrentRow());
    Redraw();
}

void StaBuListForm::RemoveEmptyRow() {
    RemoveEmptyStandardRow(books_, CurrentRow());
    Redraw();
}

StaBuListForm* ShowStandardPostingList(Session& session, Bookkeeping& books, QWidget* mainWindow) {
    // The main window serves as both parent and account-list owner; the list stays open after this
    // returns and is handed back to the caller.
    auto* list = new StaBuListForm(session, books, mainWindow, mainWindow);
    ShowMaximisedOver(*list, mainWindow);
    return list;
}

} // namespace velmora::ui
