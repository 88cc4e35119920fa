/*
 * Runs the clients window: a list of clients, the bookkeepings assigned to the chosen one, and its
 * address and comment fields, all backed by a ClientList the form owns. Each button handler first
 * hides the file list and usually saves the shown client, then calls ClientList and refills the
 * window from it with ShowAll or ShowClientFields. The filling_ flag stops the list signals from
 * acting while the form fills its own lists. The closing_ flag stops any further saving once the
 * window is closing. Opening a bookkeeping is handed to the OpenHook, and the window is accepted
 * only when that hook reports success.
 */
#include "ui/MandantForm.h"

#include "model/session.h"
#include "shell/bookkeeping_list.h"
#include "shell/client_list.h"
#include "ui/Controls.h"
#include "ui/HelpDesk.h"
#include "ui/QtText.h"
#include "ui/TextFit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace velmora::ui {
namespace {

// Each caption is a Text3 of three texts; SetCaptions takes each through session_.Text and puts it
// on its label or button, where an ampersand marks the Qt mnemonic key.
constexpr Text3 kCaption{"Mandanten", "Clients", "Mandants"};
constexpr Text3 kLabel1{"Name/Bezeichnung:", "Name/description:", "Nom/&d\xE9scription:"};
constexpr Text3 kLabel2{"Buchhaltung:", "Systems: ", "Comptabitit\xE9s: "};
constexpr Text3 kLabel3{"&Adresse:", "Address:", "Adre&sse:"};
constexpr Text3 kLabel4{"&Bemerkungen:", "Comment:", "&Commentaire:"};
constexpr Text3 kOeffnen{"Buchhaltung \xF6" "ffnen", "&Open system", "&Ouvrir comptabilit\xE9"};
constexpr Text3 kSuchen{"Mandant &suchen", "&Search for client", "&Recherche mandants"};
constexpr Text3 kAbbrechen{"Abbrechen", "Quit", "Quitter"};
constexpr Text3 kHilfe{"Hilfe", "Help", "Aide"};
constexpr Text3 kBuchhEntfernen{"Datei &entfernen", "&Remove file", "Enle&ver le fichier"};
constexpr Text3 kZuweisen{"Buchhaltungsdateien &zuweisen", "&Allocate files", "&Attribuer des fichiers"};
constexpr Text3 kNeu{"Mandant &neu anlegen", "Establish &new client", "Etablir un &nouveau mandant"};
constexpr Text3 kAendern{"Name/Bezeichnung \xE4n&dern", "&Edit Name/description", "&Edition Nom/d\xE9scription"};
constexpr Text3 kLoeschen{"Mandant &l\xF6schen", "&Delete client", "En&lever le mandant"};

// The input boxes: prompt and titles.
constexpr Text3 kNamePrompt{"Name/Bezeichnung:", "Name/description:", "Nom/d\xE9scription:"};
// Titles for the input boxes that NewClient, RenameClient and SearchClient open through Ask; the
// new and rename boxes share kNamePrompt.
constexpr Text3 kNewTitle{"Mandant neu anlegen", "Establish new client", "Etablissement mandant"};
constexpr Text3 kRenameTitle{"Name/Bezeichnung \xE4ndern", "Edit name/description", "Edition nom/d\xE9scription"};
constexpr Text3 kSearchPrompt{"Textbruchst\xFC" "ck von Name, Bezeichnung:", "Fragment of name/description:",
                              "Fragment de nom/d\xE9scription:"};
constexpr Text3 kSearchTitle{"Mandant suchen", "Search for client", "Recherche mandant"};

// The help file has no page of the clients' own yet: F1 opens its index.
constexpr long kClientsHelpTopic = kHelpIndexTopic;

// The field's text as the record keeps it (CR LF line ends), or nothing
// for a character the books cannot keep.
std::optional<std::string> Stored(const QString& shown) {
    // StoredClientText only ever sees text that FromQt could convert.
    const std::optional<std::string> text = FromQt(shown);
    if (!text) return std::nullopt;
    return StoredClientText(*text);
}

// A text is kept only when it converts and its stored form, line ends included, passes
// ClientTextFits; FieldEdited tests every edit with this, and CutToFit tests each shortening.
bool Keeps(const QString& shown) {
    const std::optional<std::string> stored = Stored(shown);
    return stored && ClientTextFits(*stored);
}

// Tab moves the focus instead of inserting a tab, so the address and comment fields can be left
// with the keyboard.
QPlainTextEdit* TextField(QWidget* parent, const char* name) {
    auto* field = new QPlainTextEdit(parent);
    field->setObjectName(QString::fromUtf8(name));
    field->setTabChangesFocus(true);
    return field;
}

// Only one row can be selected, so currentRowChanged names the single client or bookkeeping
// chosen.
QListWidget* ListBox(QWidget* parent, const char* name) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromUtf8(name));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

// Losing the focus to another window (a message box, another program) or a
// popup is not leaving the field.
bool LeftWithinWindow(const QEvent* event) {
    // The caller only gets here for FocusIn or FocusOut events, so the cast to QFocusEvent holds.
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

// The widgets must exist before captions and connections touch them, and the client file is loaded
// before ShowAll reads it. The connected list signals fire during the fill but are ignored through
// filling_.
MandantForm::MandantForm(Session& session, OpenHook open, QWidget* parent)
    : QDialog(parent), session_(session), clients_(std::make_unique<ClientList>(session)), open_(std::move(open)) {
    setObjectName("MandantForm");
    HelpDesk::SetHelpTopic(*this, kClientsHelpTopic);
    BuildWindow();
    SetCaptions();
    Connect();
    clients_->Load();
    ShowAll();
    // The file list stays hidden until the Allocate button shows it.
    file1_->hide();
}

MandantForm::~MandantForm() = default;

void MandantForm::SetInputAsker(InputAsker ask) { ask_ = std::move(ask); }

void MandantForm::BuildWindow() {
    label1_ = new QLabel(this);
    label1_->setObjectName("Label1");
    label2_ = new QLabel(this);
    label2_->setObjectName("Label2");
    label3_ = new QLabel(this);
    label3_->setObjectName("Label3");
    label4_ = new QLabel(this);
    label4_->setObjectName("Label4");
    mandList_ = ListBox(this, "MandList");
    buchhList_ = ListBox(this, "BuchhList");
    file1_ = ListBox(this, "File1");
    adresse_ = TextField(this, "Adresse");
    bemerkungen_ = TextField(this, "Bemerkungen");
    // Labels 1, 3 and 4 take a buddy, so their mnemonic key moves the focus to the client list,
    // the address or the comment.
    label1_->setBuddy(mandList_);
    label3_->setBuddy(adresse_);
    label4_->setBuddy(bemerkungen_);

    oeffnen_ = Button(this, "OeffnenButton");
    suchen_ = Button(this, "SuchenButton");
    zuweisen_ = Button(this, "ZuweisenButton");
    buchhEntfernen_ = Button(this, "BuchhEntfernen");
    neu_ = Button(this, "NeuButton");
    aendern_ = Button(this, "AendernButton");
    loeschen_ = Button(this, "LoeschenButton");
    hilfe_ = Button(this, "Hilfe");
    abbrechen_ = Button(this, "AbbrechenButton");

    // The file list sits beside the assigned bookkeepings with equal stretch, so it appears next
    // to them when shown.
    auto* books = new QHBoxLayout;
    books->addWidget(buchhList_, 1);
    books->addWidget(file1_, 1);
    auto* grid = new QGridLayout;
    grid->addWidget(label1_, 0, 0);
    grid->addWidget(mandList_, 1, 0);
    grid->addWidget(label2_, 2, 0);
    grid->addLayout(books, 3, 0);
    grid->addWidget(label3_, 0, 1);
    grid->addWidget(adresse_, 1, 1);
    grid->addWidget(label4_, 2, 1);
    grid->addWidget(bemerkungen_, 3, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {oeffnen_, suchen_, zuweisen_, buchhEntfernen_, neu_, aendern_, loeschen_})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(hilfe_);
    buttons->addWidget(abbrechen_);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);
    resize(760, 480);

    // These three widgets are watched by eventFilter: their focus changes save the client, and
    // Enter in the file list assigns the current file.
    for (QWidget* w : {static_cast<QWidget*>(file1_), static_cast<QWidget*>(adresse_),
                       static_cast<QWidget*>(bemerkungen_)})
        w->installEventFilter(this);
}

void MandantForm::SetCaptions() {
    setWindowTitle(ToQt(session_.Text(kCaption)));
    const std::pair<QLabel*, const Text3*> labels[] = {
        {label1_, &kLabel1}, {label2_, &kLabel2}, {label3_, &kLabel3}, {label4_, &kLabel4}};
    for (const auto& [label, text] : labels) label->setText(ToQt(session_.Text(*text)));
    const std::pair<QPushButton*, const Text3*> buttons[] = {
        {oeffnen_, &kOeffnen},   {suchen_, &kSuchen},      {abbrechen_, &kAbbrechen},
        {hilfe_, &kHilfe},       {buchhEntfernen_, &kBuchhEntfernen}, {zuweisen_, &kZuweisen},
        {neu_, &kNeu},           {aendern_, &kAendern},    {loeschen_, &kLoeschen}};
    for (const auto& [button, text] : buttons) button->setText(ToQt(session_.Text(*text)));
}

void MandantForm::Connect() {
    // currentRowChanged also fires when ShowAll or ShowClientFields refill the lists; ClientChosen
    // and BookChosen ignore it then through filling_.
    connect(mandList_, &QListWidget::currentRowChanged, this, &MandantForm::ClientChosen);
    connect(buchhList_, &QListWidget::currentRowChanged, this, &MandantForm::BookChosen);
    connect(buchhList_, &QListWidget::itemDoubleClicked, this, [this] { OpenSelected(); });
    // A single click on a listed file assigns it to the current client.
    connect(file1_, &QListWidget::itemClicked, this, &MandantForm::FileChosen);
    // Every change of a text field, typed or pasted, is checked at once; SetField blocks these
    // signals when the form sets the text itself.
    connect(adresse_, &QPlainTextEdit::textChanged, this, [this] { FieldEdited(adresse_, acceptedAddress_); });
    connect(bemerkungen_, &QPlainTextEdit::textChanged, this,
            [this] { FieldEdited(bemerkungen_, acceptedComment_); });
    connect(oeffnen_, &QPushButton::clicked, this, &MandantForm::OpenSelected);
    connect(suchen_, &QPushButton::clicked, this, &MandantForm::SearchClient);
    connect(zuweisen_, &QPushButton::clicked, this, &MandantForm::ShowFileList);
    connect(buchhEntfernen_, &QPushButton::clicked, this, &MandantForm::RemoveBook);
    connect(neu_, &QPushButton::clicked, this, &MandantForm::NewClient);
    connect(aendern_, &QPushButton::clicked, this, &MandantForm::RenameClient);
    connect(loeschen_, &QPushButton::clicked, this, &MandantForm::DeleteClient);
    // Cancel goes through the overridden reject, which sets closing_ first, so focus changes
    // during closing save nothing.
    connect(abbrechen_, &QPushButton::clicked, this, &MandantForm::reject);
    ConnectHelpButton(hilfe_, this);
}

// The lists, fields and buttons as the core has them now.
void MandantForm::ShowAll() {
    // filling_ is cleared before ShowClientFields, which sets it again around its own lists.
    filling_ = true;
    mandList_->clear();
    for (const std::string& name : clients_->Clients()) mandList_->addItem(ToQt(name));
    mandList_->setCurrentRow(clients_->CurrentRow());
    filling_ = false;
    ShowClientFields();
}

// The fields are set through SetField, so the accepted texts match what is shown, and FieldEdited
// compares later edits against them.
void MandantForm::ShowClientFields() {
    filling_ = true;
    SetField(adresse_, acceptedAddress_, clients_->Address());
    SetField(bemerkungen_, acceptedComment_, clients_->Comment());
    buchhList_->clear();
    for (const std::string& book : clients_->Books()) buchhList_->addItem(ToQt(book));
    buchhList_->setCurrentRow(clients_->SelectedBook());
    filling_ = false;
    ShowButtons();
}

void MandantForm::ShowButtons() {
    // ClientList::Buttons decides which buttons are enabled; Help and Cancel are never disabled
    // here.
    const ClientButtons b = clients_->Buttons();
    oeffnen_->setEnabled(b.Open);
    suchen_->setEnabled(b.Search);
    buchhEntfernen_->setEnabled(b.RemoveBook);
    zuweisen_->setEnabled(b.Assign);
    aendern_->setEnabled(b.Rename);
    loeschen_->setEnabled(b.Delete);
}

void MandantForm::SetField(QPlainTextEdit* field, QString& accepted, const std::string& stored) {
    // The record's text becomes the accepted text in its typed form, and is then shown with the
    // field's signals blocked, so FieldEdited does not check the form's own text.
    accepted = ToQt(TypedClientText(stored));
    const QSignalBlocker quiet(field);
    field->setPlainText(accepted);
}

// The fields take no more than the record keeps: what was typed or pasted
// beyond 200 characters (a line end counts two), or a character the books
// cannot keep, is not taken, with a beep.
void MandantForm::FieldEdited(QPlainTextEdit* field, QString& accepted) {
    const QString typed = field->toPlainText();
    // A text that fits simply becomes the accepted one.
    if (Keeps(typed)) {
        accepted = typed;
        return;
    }
    QApplication::beep();
    // EditBetween finds the span that changed since the accepted text. If the typed text converts,
    // CutToFit shortens that span until Keeps holds and sets the cursor; if it holds a character
    // that cannot be kept, the whole edit falls back to the accepted text.
    const TextEdit edit = EditBetween(accepted, typed);
    int cursor = edit.From;
    const QString kept = Stored(typed) ? CutToFit(typed, edit, Keeps, cursor) : accepted;
    {
        const QSignalBlocker quiet(field);
        field->setPlainText(kept);
        QTextCursor at = field->textCursor();
        // The cursor is clamped to the kept text's length, so it never points past the end.
        at.setPosition(std::min(cursor, static_cast<int>(kept.size())));
        field->setTextCursor(at);
    }
    accepted = kept;
}

void MandantForm::TakeFields() {
    // A text that does not convert reaches the client as an empty string.
    clients_->SetAddress(Stored(acceptedAddress_).value_or(std::string()));
    clients_->SetComment(Stored(acceptedComment_).value_or(std::string()));
}

void MandantForm::SaveClient() {
    // Once closing_ is set, the shown fields are no longer saved through here.
    if (closing_) return;
    TakeFields();
    clients_->SaveClient();
}

void MandantForm::HideFileList() { file1_->hide(); }

// Another client chosen: the one shown so far is saved first.
void MandantForm::ClientChosen(int row) {
    // Rows outside the list, such as -1 when a list is cleared, are ignored.
    if (filling_ || row < 0 || row >= static_cast<int>(clients_->Clients().size())) return;
    const std::string name = clients_->Clients()[static_cast<std::size_t>(row)];
    HideFileList();
    // The shown client is saved before the names are compared, so choosing the same row again
    // saves its fields without reloading them.
    SaveClient();
    if (name == clients_->CurrentClient()) return;
    clients_->SelectClient(name);
    ShowClientFields();
}

// Choosing a bookkeeping only selects it: its name goes to the books when
// it is opened, not before.
void MandantForm::BookChosen(int row) {
    if (filling_) return;
    // The row goes to the core as it is, and the buttons follow the new selection.
    clients_->SelectBook(row);
    ShowButtons();
}

void MandantForm::FileChosen(QListWidgetItem* item) {
    if (item == nullptr) return;
    const std::optional<std::string> file = FromQt(item->text());
    // A file name that does not convert, or that AssignBook refuses, changes nothing. After an
    // assignment, the fields are taken into the client before ShowClientFields rebuilds them from
    // it, so typed text is not lost.
    if (!file || !clients_->AssignBook(*file)) return;
    TakeFields();
    ShowClientFields();
}

void MandantForm::ShowFileList() {
    file1_->clear();
    // The list is refilled from the program directory each time it opens. It gets the focus, so
    // that leaving it later triggers the save in eventFilter.
    for (const std::string& file : ListBookkeepings(session_.ProgramDir)) file1_->addItem(ToQt(file));
    file1_->show();
    file1_->setFocus(Qt::OtherFocusReason);
}

QString MandantForm::Ask(const QString& title, const QString& prompt, const QString& preset) {
    // A test's asker replaces QInputDialog; a cancelled dialog also gives an empty answer.
    if (ask_) return ask_(title, prompt, preset);
    bool ok = false;
    const QString answer = QInputDialog::getText(this, title, prompt, QLineEdit::Normal, preset, &ok);
    return ok ? answer : QString();
}

void MandantForm::NewClient() {
    HideFileList();
    SaveClient();
    const QString answer = Ask(ToQt(session_.Text(kNewTitle)), ToQt(session_.Text(kNamePrompt)));
    // A cancelled box passes an empty name on, and the window is refilled only when ClientList
    // reports a new client.
    if (clients_->NewClient(FieldText(answer))) ShowAll();
}

void MandantForm::RenameClient() {
    HideFileList();
    SaveClient();
    // The box starts with the current name for editing.
    const QString answer = Ask(ToQt(session_.Text(kRenameTitle)), ToQt(session_.Text(kNamePrompt)),
                               ToQt(clients_->CurrentClient()));
    if (clients_->RenameClient(FieldText(answer))) ShowAll();
}

void MandantForm::DeleteClient() {
    HideFileList();
    // Deleting needs a current client and the user's confirmation, and unlike the other buttons it
    // does not save the shown client first.
    if (!clients_->HasClient() || !clients_->ConfirmDeleteClient()) return;
    clients_->DeleteClient();
    ShowAll();
}

// Each client found is shown in turn until the user stops; the message
// after the last says that there is no further one.
void MandantForm::SearchClient() {
    HideFileList();
    SaveClient();
    const std::string fragment =
        FieldText(Ask(ToQt(session_.Text(kSearchTitle)), ToQt(session_.Text(kSearchPrompt))));
    // An empty or cancelled answer ends the search before any client changes.
    if (fragment.empty()) return;
    // Matches come from the client list as it stands before the loop. A different client is saved
    // before being replaced, and after each shown match ContinueSearch lets the user stop.
    for (const std::string& name : ClientsMatching(clients_->Clients(), fragment)) {
        if (name != clients_->CurrentClient()) {
            SaveClient();
            clients_->SelectClient(name);
        }
        ShowAll();
        if (!clients_->ContinueSearch()) return;
    }
    // Reached only after every match was shown, or when none matched.
    clients_->SayTextNotFound();
}

void MandantForm::RemoveBook() {
    HideFileList();
    TakeFields();
    // ClientList::SaveClient is called directly, without the closing_ check, so the fields are
    // written before the selected bookkeeping is taken off.
    clients_->SaveClient();
    clients_->RemoveSelectedBook();
    ShowClientFields();
}

void MandantForm::OpenSelected() {
    HideFileList();
    TakeFields();
    // PrepareOpening gives the file to open or nothing. closing_ is set before accept, so the
    // focus loss while the window closes saves nothing.
    const std::optional<std::string> file = clients_->PrepareOpening();
    if (file && open_ && open_(*file)) {
        closing_ = true;
        accept();
        return;
    }
    // If opening failed, the window stays open with refreshed buttons and the focus back on the
    // bookkeeping list.
    ShowButtons();
    buchhList_->setFocus(Qt::OtherFocusReason);
}

void MandantForm::reject() {
    closing_ = true;
    QDialog::reject();
}

void MandantForm::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The address and comment take Enter as a new line themselves.
        if (oeffnen_->isEnabled()) oeffnen_->click();
        return;
    case Qt::Key_Escape: reject(); return;
    default: QDialog::keyPressEvent(event);
    }
}

// A click on the window outside its controls ends work in the file list
// and saves the client.
void MandantForm::mousePressEvent(QMouseEvent* event) {
    // The click first ends file-list work and saves, then reaches the dialog.
    HideFileList();
    SaveClient();
    QDialog::mousePressEvent(event);
}

bool MandantForm::eventFilter(QObject* watched, QEvent* event) {
    const bool focusIn = event->type() == QEvent::FocusIn, focusOut = event->type() == QEvent::FocusOut;
    if (watched == file1_) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                FileChosen(file1_->currentItem());
                // Returning true keeps this Enter from also reaching the dialog's Enter handling,
                // which would open a bookkeeping.
                return true;
            }
        }
        // Leaving the file list within the window hides it, marks the client changed and saves it.
        if (focusOut && LeftWithinWindow(event) && !closing_) {
            HideFileList();
            clients_->MarkChanged();
            SaveClient();
        }
    } else if ((watched == adresse_ || watched == bemerkungen_) && (focusIn || focusOut) &&
               LeftWithinWindow(event) && !closing_) {
        // Entering a field saves the client as it stands and then marks it changed; leaving a
        // field saves again, so each visit to a field writes its edits.
        if (focusIn) {
            HideFileList();
            SaveClient();
            clients_->MarkChanged();
        } else {
            SaveClient();
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace velmora::ui
