/*
 * Lists the periodic postings in a grid, one row per slot, and lets the user define, change,
 * delete, insert or remove rows. Each action calls a core function on the bookkeeping with the
 * current row, after which Redraw refills the grid from the books. SyncButtons decides from the
 * current row which actions are allowed and runs after each redraw and each change of the current
 * cell. Defining or changing opens PeribuDefForm for the current row. BeforeClosing clears the
 * confirmation of due postings.
 */
#include "ui/PeriBuListForm.h"

#include "model/bookkeeping.h"
#include "model/session.h"
#include "posting/periodic_table.h"
#include "ui/AccountListOpeners.h"
#include "ui/Controls.h"
#include "ui/HelpDesk.h"
#include "ui/PeribuDefForm.h"
#include "ui/QtText.h"
#include "ui/StandardGrid.h"

#include <QPushButton>
#include <QTableWidget>

namespace velmora::ui {
namespace {

constexpr Text3 kAendern{"&Aendern", "&Edit", "&Edition"};
constexpr Text3 kLoeschen{"&L\xF6schen", "De&lete", "E&ffacer"};
constexpr Text3 kInsert{"Leerzeile ei&nf\xFCgen", "&Insert empty line", "&Ins\xE9rer und ligne vide"};
constexpr Text3 kEntf{"Leerzeile ent&fernen", "&Remove empty line", "E&nlever la ligne vide"};

constexpr long kHelpTopic = 57;
constexpr int kColumns = 6;

} // namespace

PeriBuListForm::PeriBuListForm(Session& session, Bookkeeping& books, QWidget* accountListOwner, QWidget* parent)
    : DefinitionList(session, books, accountListOwner, parent) {
    setObjectName("PeriBuList_Form");
    BuildWindow();
    SetCaptions();
    // Redraw ends in SyncButtons, so it must follow BuildWindow, which creates the grid and the
    // buttons.
    Redraw();
    grid_->setFocus(Qt::OtherFocusReason);
}

PeriBuListForm::~PeriBuListForm() = default;

void PeriBuListForm::BuildWindow() {
    grid_ = MakeDefinitionGrid(this, kColumns);
    hinzufuegen_ = Button(this, "Hinzuf\xC3\xBCgen");
    aendern_ = Button(this, "Aendern");
    loeschen_ = Button(this, "Loesch__Ctrl");
    insert_ = Button(this, "Insert_Ctrl");
    entf_ = Button(this, "Entf_Ctrl");
    exit_ = Button(this, "Exit_Ctrl");
    hilfe_ = Button(this, "Hilfe");
    LayOut(nullptr, {{hinzufuegen_, aendern_, loeschen_}, {insert_, entf_}}, hilfe_, exit_);

    HelpDesk::SetHelpTopic(*this, kHelpTopic);
    connect(grid_, &QTableWidget::currentCellChanged, this, [this] { SyncButtons(); });
    // A double-click edits only when Edit is enabled, that is, when the row shows something.
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] {
        if (aendern_->isEnabled()) Change();
    });
    connect(hinzufuegen_, &QPushButton::clicked, this, &PeriBuListForm::Define);
    connect(aendern_, &QPushButton::clicked, this, &PeriBuListForm::Change);
    connect(loeschen_, &QPushButton::clicked, this, [this] {
        // Delete, insert and remove all act on the current row, and the grid is refilled
        // afterwards so it shows the core's new slot order.
        DeletePeriodicSlot(books_, CurrentRow());
        Redraw();
    });
    connect(insert_, &QPushButton::clicked, this, [this] {
        InsertEmptyPeriodicSlot(session_, books_, CurrentRow());
        Redraw();
    });
    connect(entf_, &QPushButton::clicked, this, [this] {
        RemoveEmptyPeriodicSlot(books_, CurrentRow());
        Redraw();
    });
}

void PeriBuListForm::SetCaptions() {
    const UiLanguage lang = session_.Language;
    setWindowTitle(ToQt(Pick(lang, kPeriodicListCaption)));
    CaptionCommonButtons(hinzufuegen_, exit_, hilfe_);
    // Pairs each button with its three-language text; the common buttons are captioned by
    // CaptionCommonButtons instead.
    const std::pair<QPushButton*, const Text3*> buttons[] = {
        {aendern_, &kAendern}, {loeschen_, &kLoeschen}, {insert_, &kInsert}, {entf_, &kEntf}};
    for (const auto& [button, text] : buttons) button->setText(ToQt(Pick(lang, *text)));
}

void PeriBuListForm::Redraw() {
    const UiLanguage lang = session_.Language;
    DefinitionColumns columns;
    for (int c = 0; c < kColumns; ++c) columns.Headers.push_back(PeriodicListHeader(lang, c));
    // Column widths in twips, in the order of the six headers and of the cells built below.
    columns.Twips = {800, 2000, 700, 700, 3000, 1482};
    FillDefinitionGrid(*grid_, columns, PeriodicListRowCount(books_), [this, lang](int slot) {
        PeriodicListRow r = PeriodicListRowOf(books_, slot, lang);
        // The cells must follow the header order: first date, amount, account, counter account,
        // text, interval.
        return std::vector<std::string>{r.FirstDate, r.Amount, r.Account, r.CounterAccount, r.Text, r.Interval};
    });
    // Keeps the current row in view after the grid is refilled.
    grid_->scrollToItem(grid_->item(grid_->currentRow(), 0));
    SyncButtons();
}

// A row that shows something is changed or deleted; an empty one is
// defined or removed.
void PeriBuListForm::SyncButtons() {
    // The same test decides Change, so Edit and Delete never act on an empty row, and Define and
    // Remove never on a used one.
    const bool used = PeriodicListRowOf(books_, CurrentRow(), session_.Language).ShowsSomething();
    aendern_->setEnabled(used);
    loeschen_->setEnabled(used);
    hinzufuegen_->setEnabled(!used);
    entf_->setEnabled(!used);
}

void PeriBuListForm::Define() {
    // When the core refuses to begin a definition for the row, no form opens and the focus returns
    // to the grid.
    if (!BeginPeriodicDefinition(session_, books_, CurrentRow())) {
        grid_->setFocus(Qt::OtherFocusReason);
        return;
    }
    Redraw(); // the list may have grown to the row
    // editMode false: the slot is defined anew.
    OpenDefinition(false);
}

void PeriBuListForm::Change() {
    if (!PeriodicListRowOf(books_, CurrentRow(), session_.Language).ShowsSomething()) return;
    OpenDefinition(true);
}

void PeriBuListForm::OpenDefinition(bool editMode) {
    auto* form = new PeribuDefForm(session_, books_, CurrentRow(), editMode, this);
    // Without an account list owner no opener is set, and the form's account list button stays
    // disabled.
    if (QWidget* owner = accountListOwner_.data(); owner != nullptr)
        form->SetAccountListOpener(AccountListOpener(session_, books_, owner, *form));
    // The caller tag tells the account list which window takes the number chosen in it.
    OpenOver(form, {AccountListCaller::PeriodicDefinition});
}

// The question about due postings is asked again once the list is closed.
void PeriBuListForm::BeforeClosing() { books_.Views.AutoEntryConfirmed = 0; }

PeriBuListForm* ShowPeriodicPostingList(Session& session, Bookkeeping& books, QWidget* mainWindow) {
    // The main window is both the account list owner and the parent of the list.
    auto* list = new PeriBuListForm(session, books, mainWindow, mainWindow);
    ShowMaximisedOver(*list, mainWindow);
    return list;
}

} // namespace velmora::ui
