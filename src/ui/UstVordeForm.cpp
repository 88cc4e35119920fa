/*
 * An editor for the VAT pre-declaration lines in books_. A grid shows each line's number and
 * description plus two numbers taken from VatLineLong2 and VatLineLong1, and the right-hand side
 * edits one property of the current line at a time. A cell click or an option click sets edit_,
 * Enter/edit shows the single line edit for that property, OK or Return stores it through
 * StoreVatLine and redraws, and Cancel only hides it. Which editor is visible is the editing state
 * that Editor(), CellClicked and UpdateLineButtons test. Insert, remove and erase change books_
 * directly and redraw, and the structure file is saved on close.
 */
#include "ui/UstVordeForm.h"

#include "evaluations/vat_line_definitions.h"
#include "model/bookkeeping.h"
#include "model/session.h"
#include "model/structure_file.h"
#include "ui/Controls.h"
#include "ui/HelpDesk.h"
#include "ui/ListingWindow.h"
#include "ui/QtText.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velmora::ui {
namespace {

constexpr long kHelpTopic = 30;
// The widths of the four grid columns, each converted by Twips and padded by 12 pixels.
constexpr int kTwips[4] = {550, 3630, 800, 800};
// Indexed by edit number 1 to 5; slot 0 gets no button, since edit_ 0 means no property is chosen.
constexpr Text3 kOptions[6] = {{"", "", ""},
                               {"&Bezeichnung:", "&Description:", "&D\xE9scription:"},
                               {"&Summe:", "&Sum:", "&Somme:"},
                               {"&Differenz:", "Di&fference:", "Diff\xE9&rence:"},
                               {"&USt.-Konto:", "Tax &acc.:", "Compte de &taxe:"},
                               {"Umsatz-Konto:", "&General acc.:", "&Compte g\xE9n\xE9ral:"}};
constexpr const char* kOptionNames[6] = {"", "OptionBezeichnung", "OptionSumme", "OptionDifferenz", "OptionUStKto",
                                         "OptionUmsatzKto"};
// The options in the order the window shows them.
constexpr int kShownOrder[5] = {1, 2, 3, 5, 4};

struct ButtonText {
    const char* Name;
    Text3 Caption;
};
// The order matters: BuildWindow assigns the buttons to members by their index here.
constexpr ButtonText kButtons[] = {
    {"KontenlisteButton", {"&Kontenliste", "&Ch. of accs.", "&Plan compt."}},
    {"NameUeberButton", {"Kontonamen \xFC" "bernehmen", "Take &over account name", "Adopter le nom du compte"}},
    {"EinfAendButton", {"Ein&geben/Aendern", "&Enter/edit", "&Saisi&e/\xE9" "dition"}},
    {"OKButton", {"OK", "OK", "OK"}},
    {"Abortbutton", {"Abb&rechen", "Cancel", "&Annuler"}},
    {"ZeileEinfButton", {"Leerzeile &einf\xFCgen", "&Insert empty line", "&Ins\xE9rer une ligne vide"}},
    {"ZeileEntfButton", {"Leerzeile ent&fernen", "De&lete empty line", "En&lever la ligne vide"}},
    {"ZeileL\xC3\xB6schButton", // the name in UTF-8
     {"Zeile &l\xF6schen", "E&rase line", "E&ffacer la ligne"}},
    {"Hilfe", {"Hilfe", "Help", "Aide"}},
    {"AbbrechenButton", {"Schliessen", "Quit", "Quitter"}},
};
constexpr Text3 kSumLabel{"Summanden:", "Elements:", "El\xE9ments:"};
constexpr Text3 kDifferenzLabel{"Zeile minus Zeile:", "Line minus line:", "Ligne moins ligne:"};
constexpr Text3 kLinkedLabel{"Verkn\xFCpfte Umsatzkonten:", "Linked accounts:", "Comptes li\xE9s:"};

} // namespace

UstVordeForm::UstVordeForm(Session& session, Bookkeeping& books, QWidget* parent)
    : QWidget(parent), session_(session), books_(books) {
    setObjectName("UstVordeForm");
    // Fewer than two lines are raised to two, and the arrays are resized before anything is drawn.
    if (books_.VatLineCount < 2) {
        books_.VatLineCount = 2;
        ResizeVatLines(books_);
    }
    BuildWindow();
    for (QPushButton* b : {zeileEntf_, abort_, ok_, einfAend_}) b->setEnabled(false);
    CloseEditor();
    DrawLines();
    SelectLine(1);
    CellClicked(0, 1);
    HelpDesk::SetHelpTopic(*this, kHelpTopic);
}

void UstVordeForm::BuildWindow() {
    const VatDefinitionTexts texts = VatDefinitionCaptions(session_.Language);
    setWindowTitle(ToQt(texts.Window));
    grid1_ = new QTableWidget(0, 4, this);
    grid1_->setObjectName("Grid1");
    grid1_->verticalHeader()->hide();
    grid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid1_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid1_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid1_->setWordWrap(false);
    // Row height is one text line plus 4 pixels; the header below gets room for two lines.
    grid1_->verticalHeader()->setDefaultSectionSize(grid1_->fontMetrics().height() + 4);
    QStringList headers;
    for (const std::string& h : texts.Headers) headers << ToQt(h);
    grid1_->setHorizontalHeaderLabels(headers);
    grid1_->horizontalHeader()->setFixedHeight(grid1_->fontMetrics().height() * 2 + 10);
    for (int c = 0; c < 4; ++c) grid1_->setColumnWidth(c, Twips(*grid1_, kTwips[c]) + 12);
    // The header's length is the sum of the column widths just set, plus 24 pixels for the frame.
    grid1_->setMinimumWidth(grid1_->horizontalHeader()->length() + 24);
    // The descriptions take the room the window has.
    grid1_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    connect(grid1_, &QTableWidget::cellClicked, this, [this](int row, int column) { CellClicked(row, column); });

    auto* optionFrame = new QGroupBox(this);
    auto* optionLayout = new QVBoxLayout(optionFrame);
    for (int shown : kShownOrder) {
        options_[shown] = new QRadioButton(ToQt(session_.Text(kOptions[shown])), optionFrame);
        options_[shown]->setObjectName(kOptionNames[shown]);
        optionLayout->addWidget(options_[shown]);
        connect(options_[shown], &QRadioButton::clicked, this, [this, shown] { Choose(shown); });
    }
    QPushButton* buttons[std::size(kButtons)];
    for (std::size_t b = 0; b < std::size(kButtons); ++b)
        buttons[b] = Button(this, kButtons[b].Name, ToQt(session_.Text(kButtons[b].Caption)));
    kontenliste_ = buttons[0], nameUeber_ = buttons[1], einfAend_ = buttons[2], ok_ = buttons[3], abort_ = buttons[4];
    zeileEinf_ = buttons[5], zeileEntf_ = buttons[6], zeileLoesch_ = buttons[7], hilfe_ = buttons[8];
    abbrechen_ = buttons[9];
    bezeichnung_ = EntryField(this, "Bezeichnung", 80);
    summanden_ = EntryField(this, "Summanden", 50);
    differenz_ = EntryField(this, "Differenz", 50);
    ustKto_ = EntryField(this, "UStKto", 6);
    ustKto_->setFixedWidth(ustKto_->fontMetrics().horizontalAdvance("0000000") + 16);
    sumLabel_ = new QLabel(ToQt(session_.Text(kSumLabel)), this);
    differenzLabel_ = new QLabel(ToQt(session_.Text(kDifferenzLabel)), this);
    auto* label2 = new QLabel(ToQt(session_.Text(kLinkedLabel)), this);
    label2->setObjectName("Label2");
    umsatzktoList_ = new QListWidget(this);
    umsatzktoList_->setObjectName("UmsatzktoList");

    auto* editors = new QGridLayout;
    editors->addWidget(bezeichnung_, 0, 0, 1, 2);
    editors->addWidget(nameUeber_, 1, 0, 1, 2);
    editors->addWidget(sumLabel_, 2, 0);
    editors->addWidget(summanden_, 2, 1);
    editors->addWidget(differenzLabel_, 3, 0);
    editors->addWidget(differenz_, 3, 1);
    editors->addWidget(ustKto_, 4, 0);
    editors->addWidget(kontenliste_, 4, 1, Qt::AlignLeft);
    auto* editButtons = new QHBoxLayout;
    for (QPushButton* b : {einfAend_, ok_, abort_}) editButtons->addWidget(b);
    auto* lineButtons = new QHBoxLayout;
    for (QPushButton* b : {zeileEinf_, zeileEntf_, zeileLoesch_}) lineButtons->addWidget(b);
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(hilfe_);
    closing->addWidget(abbrechen_);
    auto* right = new QVBoxLayout;
    right->addWidget(optionFrame);
    right->addLayout(editors);
    right->addLayout(editButtons);
    right->addLayout(lineButtons);
    right->addWidget(label2);
    right->addWidget(umsatzktoList_, 1);
    right->addLayout(closing);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(grid1_, 1);
    layout->addLayout(right);

    hilfe_->setEnabled(false); // the help window comes with its own issue of work
    connect(einfAend_, &QPushButton::clicked, this, [this] { OpenEditor(); });
    connect(ok_, &QPushButton::clicked, this, [this] { PressOk(); });
    connect(abort_, &QPushButton::clicked, this, [this] { CloseEditor(); });
    connect(zeileEinf_, &QPushButton::clicked, this, [this] { InsertLine(); });
    connect(zeileEntf_, &QPushButton::clicked, this, [this] { RemoveLine(); });
    connect(zeileLoesch_, &QPushButton::clicked, this, [this] { EraseLine(); });
    // Quit only closes the window; closeEvent does the save.
    connect(abbrechen_, &QPushButton::clicked, this, [this] { close(); });
    connect(nameUeber_, &QPushButton::clicked, this,
            [this] { bezeichnung_->setText(ToQt(VatLineAccountName(books_, CurrentLine()))); });
    connect(kontenliste_, &QPushButton::clicked, this, [this] {
        // Without an opener set, the button does nothing.
        if (openAccountList_) openAccountList_();
    });
    for (QLineEdit* e : {bezeichnung_, summanden_, differenz_, ustKto_})
        connect(e, &QLineEdit::returnPressed, this, [this] { PressOk(); });
}

void UstVordeForm::SetAccountListOpener(std::function<void()> open) { openAccountList_ = std::move(open); }

void UstVordeForm::TakeAccountNumber(const std::string& number1252) {
    // An account number is taken only while the tax-account field is open; otherwise it is
    // ignored.
    if (ustKto_->isVisible()) ustKto_->setText(ToQt(number1252));
}

int UstVordeForm::CurrentLine() const { return std::max(grid1_->currentRow(), 0) + 1; }

void UstVordeForm::DrawLines() {
    grid1_->setRowCount(books_.VatLineCount);
    for (int k = 1; k <= books_.VatLineCount; ++k) {
        const auto at = static_cast<std::size_t>(k);
        // The normalised text is written back into books_, so drawing can change the stored text.
        books_.VatLineText[at] = NormalisedVatLineText(books_.VatLineText[at]);
        // Zero numbers are shown as blank cells.
        const std::string cells[4] = {std::to_string(k), books_.VatLineText[at],
                                      books_.VatLineLong2[at] ? std::to_string(books_.VatLineLong2[at]) : "",
                                      books_.VatLineLong1[at] ? std::to_string(books_.VatLineLong1[at]) : ""};
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(ToQt(cells[c]));
            item->setTextAlignment((c == 1 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            grid1_->setItem(k - 1, c, item);
        }
    }
}

void UstVordeForm::SelectLine(int line) {
    // Out-of-range lines are clamped: with 10 lines, SelectLine(12) selects row 9 and
    // SelectLine(0) selects row 0, always in the description column.
    grid1_->setCurrentCell(std::clamp(line, 1, static_cast<int>(books_.VatLineCount)) - 1, 1);
}

// A click while a sum or difference is being typed adds the line to it;
// otherwise it chooses the line and the option its column stands for.
void UstVordeForm::CellClicked(int row, int column) {
    const QString line = QString::number(row + 1);
    if (summanden_->isVisible()) {
        // For example, text "+1" and a click on the third row give "+1+3".
        summanden_->setText(summanden_->text() + "+" + line);
        return;
    }
    if (differenz_->isVisible()) {
        differenz_->setText(differenz_->text().contains('-') ? differenz_->text() + line : "+" + line + "-");
        return;
    }
    // With the description or account field open, a click chooses nothing.
    if (Editor() != nullptr) return;
    const int edit = static_cast<int>(VatLineEditOf(books_, row + 1, column));
    // Edit 0 means the cell offers no property, so the chosen option stays as it was.
    if (edit != 0) {
        options_[edit]->setChecked(true);
        Choose(edit);
    }
    UpdateLineButtons();
}

void UstVordeForm::Choose(int edit) {
    edit_ = edit;
    // Switching properties hides any open editor, and its typed text is dropped without being
    // stored.
    CloseEditor();
    einfAend_->setEnabled(true);
}

QLineEdit* UstVordeForm::Editor() const {
    for (QLineEdit* e : {bezeichnung_, summanden_, differenz_, ustKto_})
        if (e->isVisible()) return e;
    return nullptr;
}

void UstVordeForm::OpenEditor() {
    if (edit_ == 0) return;
    // Insert, remove and Enter/edit stay disabled while the editor is open; CloseEditor enables
    // them again.
    for (QPushButton* b : {einfAend_, zeileEinf_, zeileEntf_}) b->setEnabled(false);
    const int r = CurrentLine();
    const auto edit = static_cast<VatLineEdit>(edit_);
    // Every edit other than description, sum and difference uses the account field ustKto_.
    QLineEdit* editor = edit == VatLineEdit::Description ? bezeichnung_
                        : edit == VatLineEdit::Sum       ? summanden_
                        : edit == VatLineEdit::Difference ? differenz_
                                                          : ustKto_;
    editor->setText(ToQt(VatLineEditorText(books_, r, edit)));
    editor->show();
    sumLabel_->setVisible(editor == summanden_);
    differenzLabel_->setVisible(editor == differenz_);
    nameUeber_->setVisible(editor == bezeichnung_);
    // Enabled only when the line has an account name to take over.
    nameUeber_->setEnabled(!VatLineAccountName(books_, r).empty());
    kontenliste_->setVisible(editor == ustKto_);
    editor->setFocus();
    abort_->setEnabled(true);
    ok_->setEnabled(true);
}

void UstVordeForm::PressOk() {
    QLineEdit* editor = Editor();
    if (editor == nullptr || !ok_->isEnabled()) return;
    // top is the first visible row, kept so the redraw does not scroll; rowAt gives -1 for an
    // empty grid, and that case is skipped below.
    const int r = CurrentLine(), top = grid1_->rowAt(0);
    const VatLineStore store = StoreVatLine(session_, books_, r, static_cast<VatLineEdit>(edit_), FieldText(editor->text()));
    // A text that is neither stored nor cancelled keeps the editor open with the focus, for
    // correction.
    if (!store.Stored && !store.Cancelled) {
        editor->setFocus();
        return;
    }
    CloseEditor();
    DrawLines();
    SelectLine(r);
    if (top >= 0) grid1_->scrollToItem(grid1_->item(top, 0), QAbstractItemView::PositionAtTop);
    UpdateLineButtons();
}

void UstVordeForm::CloseEditor() {
    for (QWidget* w : std::initializer_list<QWidget*>{bezeichnung_, summanden_, differenz_, ustKto_, sumLabel_,
                                                      differenzLabel_, nameUeber_, kontenliste_})
        w->hide();
    abort_->setEnabled(false);
    ok_->setEnabled(false);
    zeileEinf_->setEnabled(true);
    // Enter/edit stays available once a property has been chosen.
    einfAend_->setEnabled(edit_ != 0);
    UpdateLineButtons();
}

// An empty line may be removed, a line that holds something erased; the
// linked revenue accounts of a tax line show beside.
void UstVordeForm::UpdateLineButtons() {
    const int r = CurrentLine();
    const bool empty = VatLineEmpty(books_, r);
    zeileEntf_->setEnabled(empty && Editor() == nullptr && r < books_.VatLineCount);
    zeileLoesch_->setEnabled(!empty && Editor() == nullptr);
    const LinkedRevenueAccounts linked = LinkedRevenueAccountsOf(books_, r, session_.Language);
    umsatzktoList_->clear();
    for (const std::string& entry : linked.Entries) umsatzktoList_->addItem(ToQt(entry));
    // The list turns red when the core sets Hint.
    umsatzktoList_->setStyleSheet(linked.Hint ? "color: #c00000;" : "");
}

void UstVordeForm::InsertLine() {
    const int r = CurrentLine();
    InsertEmptyVatLine(books_, r);
    DrawLines();
    // The selection stays on the same line number.
    SelectLine(r);
    UpdateLineButtons();
}

void UstVordeForm::RemoveLine() {
    const int r = CurrentLine();
    // When the core refuses, the grid is left as it is.
    if (!RemoveEmptyVatLine(books_, r)) return;
    DrawLines();
    SelectLine(r);
    UpdateLineButtons();
}

void UstVordeForm::EraseLine() {
    const int r = CurrentLine();
    EraseVatLine(books_, r);
    DrawLines();
    SelectLine(r);
    UpdateLineButtons();
}

void UstVordeForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Escape does what Quit does and closes the window.
        abbrechen_->click();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // PressOk ignores this when no editor is open or OK is disabled.
        PressOk();
        return;
    }
    QWidget::keyPressEvent(event);
}

void UstVordeForm::closeEvent(QCloseEvent* event) {
    // The save and the closed signal are handed to CloseInWorkspace along with closing_, and the
    // event is accepted in every case.
    CloseInWorkspace(*this, closing_, [this] {
        SaveStructureIfDirty(session_, books_);
        emit closed();
    });
    event->accept();
}

} // namespace velmora::ui
