/*
 * Edits the chart of accounts in a window over a ChartEditor, which the form owns and which holds
 * all chart state and rules; the form only shows and forwards. Every button, option toggle, row
 * click and Enter goes through Act, which runs one editor step with busy_ set, then Sync copies
 * the editor's state back into fields, options, buttons and grid with syncing_ set, and ApplyFocus
 * moves the focus where the step says. Typing reaches the editor as it happens, and a field is
 * committed when it loses the focus. The window closes only after the editor's Close succeeds; it
 * then unloads the account list and emits chartClosed.
 */
#include "ui/KontenplanForm.h"
#include "ui/KontenlisteForm.h"

#include "chart/chart_editor.h"
#include "model/posting_index.h"
#include "model/text_helpers.h"
#include "ui/Controls.h"
#include "ui/HelpDesk.h"
#include "ui/QtText.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace velmora::ui {
namespace {

// Appended to the books' name, in capitals, to form the window title.
constexpr Text3 kCaption{": Kontenplan", ": Chart of accounts", ": Plan comptable"};
// Indexed by kind code minus one, in the same order as kKindNames and kPlace; the ampersand marks
// the Alt letter of each option.
constexpr Text3 kKindButtons[8] = {
    {"Allg. &Aktivkonto", "Gen. &asset acc.", "&Actif g\xE9n\xE9ral"},
    {"&Debitoren-Konto", "Acc. recei&vable", "Compte d\xE9&biteur"},
    {"Allg. &Passivkonto", "Gen. &liability acc.", "&Passif g\xE9n\xE9ral"},
    {"&Kreditoren-Konto", "Acc. &payable", "Compte cr&\xE9" "ancier"},
    {"A&ufwandkonto", "E&xpense account", "&D\xE9pense"},
    {"&Ertragskonto", "&Revenue account", "&Revenu"},
    {"Sa&mmelkonto", "I&nterim account", "Compte i&nt\xE9rim"},
    {"&Startkapitalkonto", "&Capital account", "Compte &capital"},
};
// Design names of the kind options, by kind code.
constexpr const char* kKindNames[8] = {"Aktiv_Button",  "Debitor_Button", "Passiv_Button", "Kreditor_Button",
                                       "Aufwand_Button", "Ertrag_Button", "Sammel_Button", "Startkap_Button"};
// Texts of the group titles, labels and buttons, set by SetCaptions in the session's language.
constexpr Text3 kFrame3{"Konto-Art:", "Account class:", "Classe de compte:"};
constexpr Text3 kFrame1{"Stufe:", "Level:", "Niveau:"};
constexpr Text3 kLabel8{"Kontogruppe", "Account group", "Groupe"};
constexpr Text3 kLabel9{"Detailkonto", "Detail account", "Compte d\xE9tail"};
constexpr Text3 kLabel1{"Konto-Nr.:", "Acc. no.:", "Num\xE9ro:"};
constexpr Text3 kNameLabel{"Bezeichnung:", "Account name:", "Intitul\xE9:"};
constexpr Text3 kInsert{"Leerzeile ei&nf\xFCgen", "&Insert empty line", "&Ins\xE9rer une ligne vide"};
constexpr Text3 kEntf{"Leerzeile ent&fernen", "Rem&ove empty line", "Enlever la ligne &vide"};
constexpr Text3 kLoesch{"Konto &l\xF6schen", "&Erase account", "E&ffacer le compte"};
constexpr Text3 kExit{"Schliessen", "Quit", "Quitter"};
constexpr Text3 kHilfe{"Hilfe", "Help", "Aide"};
// Shown by FieldEdited when FromQt returns no value for the typed text.
constexpr Text3 kUnknownCharacter{"Dieses Zeichen kann in der Buchhaltung nicht gespeichert werden.",
                                  "This character cannot be kept in the books.",
                                  "Ce caract\xE8re ne peut pas \xEAtre enregistr\xE9 dans la comptabilit\xE9."};

// Help topics: the form's own, the two entry fields, and the interim and
// capital options, which have topics of their own.
constexpr long kChartHelpTopic = 7;
constexpr long kAccountFieldsHelpTopic = 12;
constexpr long kInterimHelpTopic = 8;
constexpr long kCapitalHelpTopic = 29;

} // namespace

// The table over the editor's grid rows; the index column looks and behaves
// like a fixed column.
class ChartGridModel : public QAbstractTableModel {
public:
    // The editor is referenced, not owned, so it must outlive the model; rows_ caches the row
    // count the view was last told about.
    explicit ChartGridModel(const ChartEditor& editor, QObject* parent)
        : QAbstractTableModel(parent), editor_(editor), rows_(editor.GridRowCount()) {}

    // A flat table: no index has children.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kChartGridColumns; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const int column = index.column();
        switch (role) {
        case Qt::DisplayRole:
            // Editor row 0 holds the headers, so view row r reads editor row r + 1; view row 0
            // shows editor row 1.
            return ToQt(editor_.GridRow(index.row() + 1)[static_cast<std::size_t>(column)]);
        case Qt::TextAlignmentRole:
            // Account numbers stand at the left, as the printed chart has
            // them: 1, 10, 100, 1000 read as the groups they are.
            return QVariant::fromValue(column == 0   ? Qt::AlignRight | Qt::AlignVCenter
                                       : column == 3 ? Qt::AlignCenter
                                                     : Qt::AlignLeft | Qt::AlignVCenter);
        // Column 0 gets the button colour and, through flags, cannot be selected, so it looks like
        // a fixed column.
        case Qt::BackgroundRole:
            if (column == 0) return QApplication::palette().button();
            return {};
        default: return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        // Header texts come from the editor's row 0.
        return ToQt(editor_.GridRow(0)[static_cast<std::size_t>(section)]);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid()) return Qt::NoItemFlags;
        // Only columns 1 and up can be selected, which is why Sync selects a row from column 1.
        return index.column() == 0 ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    // After every action: rows the editor added or dropped, then all texts.
    void Refresh() {
        const int now = editor_.GridRowCount();
        // Only the count changes at the end: going from 10 to 12 rows announces rows 10 and 11 as
        // inserted.
        if (now > rows_) {
            beginInsertRows({}, rows_, now - 1);
            rows_ = now;
            endInsertRows();
        } else if (now < rows_) {
            beginRemoveRows({}, now, rows_ - 1);
            rows_ = now;
            endRemoveRows();
        }
        // Every cell is marked changed, because a line inserted or removed in the middle shifts
        // the texts of all rows below it.
        if (rows_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, kChartGridColumns - 1));
    }

private:
    const ChartEditor& editor_;
    int rows_;
};

// The editor is made in the initialiser list, before BuildWindow, because the model reads it as
// soon as it is made.
KontenplanForm::KontenplanForm(Session& session, Bookkeeping& books, ChartCaller chartCaller, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), books_(books),
      editor_(std::make_unique<ChartEditor>(session, books, chartCaller)) {
    setObjectName("Kontenplan_Form");
    // Once a close is accepted the form deletes itself; closeEvent's ignore keeps it alive until
    // the editor has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    HelpDesk::SetHelpTopic(*this, kChartHelpTopic);
    BuildWindow();
    SetCaptions();
    SizeColumns();
    Sync();
    kontoNr_->setFocus();
}

// The grid and its model read the editor to the last: they go before it.
KontenplanForm::~KontenplanForm() {
    // Without these deletes the children would go with the QWidget base destructor, which runs
    // after editor_ has already been destroyed.
    delete grid_;
    delete model_;
}

void KontenplanForm::BuildWindow() {
    label1_ = new QLabel(this);
    label1_->setObjectName("Label1");
    kontoNr_ = new QLineEdit(this);
    kontoNr_->setObjectName("KontoNr");
    kontoNr_->setMaxLength(static_cast<int>(kAccountNumberMaxLength));
    // Room for seven digits plus padding.
    kontoNr_->setFixedWidth(kontoNr_->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
    nameLabel_ = new QLabel(this);
    nameLabel_->setObjectName("Name_Label");
    kontoName_ = new QLineEdit(this);
    kontoName_->setObjectName("KontoName");
    const int nameCharacters = static_cast<int>(kAccountNameMaxLength);
    // Room for a name of the maximum length in average-width characters.
    kontoName_->setFixedWidth(kontoName_->fontMetrics().averageCharWidth() * nameCharacters + 16);
    label1_->setBuddy(kontoNr_);
    nameLabel_->setBuddy(kontoName_);
    for (QLineEdit* field : {kontoNr_, kontoName_}) {
        HelpDesk::SetHelpTopic(*field, kAccountFieldsHelpTopic);
        // The filter catches focus leaving a field, which commits it, and Enter inside a field.
        field->installEventFilter(this);
    }
    ok_ = Button(this, "OK");
    ok_->setText("OK");

    frame1_ = new QGroupBox(this);
    frame1_->setObjectName("Frame1");
    levelGroup_ = new QButtonGroup(this);
    label8_ = new QLabel(frame1_);
    label8_->setObjectName("Label8");
    label9_ = new QLabel(frame1_);
    label9_->setObjectName("Label9");
    auto* levelLayout = new QGridLayout(frame1_);
    levelLayout->addWidget(label8_, 0, 0, 1, 3, Qt::AlignHCenter);
    levelLayout->addWidget(label9_, 0, 3, Qt::AlignHCenter);
    for (int i = 0; i < 4; ++i) {
        // Alt and the digit choose the level, as Alt and the underlined
        // letter choose the kind: a chart is typed without the mouse.
        levels_[static_cast<std::size_t>(i)] = new QRadioButton(QStringLiteral("&%1").arg(i + 1), frame1_);
        levels_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Level%1").arg(i + 1));
        // The button id is the level number 1 to 4, which idToggled hands to ChooseLevel.
        levelGroup_->addButton(levels_[static_cast<std::size_t>(i)], i + 1);
        levelLayout->addWidget(levels_[static_cast<std::size_t>(i)], 1, i, Qt::AlignHCenter);
    }
    // Keeps the detail-account column wide enough for its label.
    levelLayout->setColumnMinimumWidth(3, 90);

    frame3_ = new QGroupBox(this);
    frame3_->setObjectName("Frame3");
    kindGroup_ = new QButtonGroup(this);
    auto* kindLayout = new QGridLayout(frame3_);
    // The general kinds on the left, the special ones on the right.
    constexpr int kPlace[8][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {3, 0}, {2, 1}, {3, 1}};
    // The id is the kind code k + 1; kPlace puts kind 5 (expense) in row 2, column 0.
    for (int k = 0; k < 8; ++k) {
        auto* option = new QRadioButton(frame3_);
        option->setObjectName(kKindNames[k]);
        kinds_[static_cast<std::size_t>(k)] = option;
        kindGroup_->addButton(option, k + 1);
        kindLayout->addWidget(option, kPlace[k][0], kPlace[k][1]);
    }
    // kInterim and kCapital are kind codes, so minus one gives their index in kinds_.
    HelpDesk::SetHelpTopic(*kinds_[kInterim - 1], kInterimHelpTopic);
    HelpDesk::SetHelpTopic(*kinds_[kCapital - 1], kCapitalHelpTopic);

    insert_ = Button(this, "Insert_Ctrl");
    entf_ = Button(this, "Entf_Ctrl");
    loesch_ = Button(this, "Loesch_Ctrl");
    exit_ = Button(this, "Exit_Ctrl");
    hilfe_ = Button(this, "Hilfe");

    // The model takes its first row count from the editor here.
    model_ = new ChartGridModel(*editor_, this);
    grid_ = new QTableView(this);
    grid_->setObjectName("Grid1");
    grid_->setModel(model_);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The grid only chooses rows; all changes go through the fields, options and buttons.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    grid_->horizontalHeader()->setHighlightSections(false);
    grid_->horizontalHeader()->setStretchLastSection(false);
    grid_->setWordWrap(false);
    // Tab leaves the grid for the next widget instead of walking its cells.
    grid_->setTabKeyNavigation(false);

    auto* entry = new QHBoxLayout;
    entry->addWidget(label1_);
    entry->addWidget(kontoNr_);
    entry->addSpacing(12);
    entry->addWidget(nameLabel_);
    entry->addWidget(kontoName_);
    entry->addSpacing(12);
    entry->addWidget(ok_);
    entry->addStretch(1);

    auto* rowButtons = new QVBoxLayout;
    for (QPushButton* b : {insert_, entf_, loesch_}) rowButtons->addWidget(b);
    rowButtons->addStretch(1);
    auto* formButtons = new QVBoxLayout;
    for (QPushButton* b : {exit_, hilfe_}) formButtons->addWidget(b);
    formButtons->addStretch(1);

    auto* choices = new QHBoxLayout;
    choices->addWidget(frame1_, 0, Qt::AlignTop);
    choices->addWidget(frame3_, 0, Qt::AlignTop);
    choices->addSpacing(12);
    choices->addLayout(rowButtons);
    choices->addSpacing(12);
    choices->addLayout(formButtons);
    choices->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addLayout(entry);
    layout->addLayout(choices);
    // The grid takes the spare height; its width is fixed by SizeColumns.
    layout->addWidget(grid_, 1, Qt::AlignLeft);

    // textEdited fires only for user edits, not for setText, so the texts Sync and FieldEdited put
    // back do not loop round.
    connect(kontoNr_, &QLineEdit::textEdited, this, [this](const QString& text) { FieldEdited(kontoNr_, text); });
    connect(kontoName_, &QLineEdit::textEdited, this, [this](const QString& text) { FieldEdited(kontoName_, text); });
    // idToggled fires for the button turned off as well as the one turned on; only the latter
    // acts, and toggles made by Sync are ignored.
    connect(levelGroup_, &QButtonGroup::idToggled, this, [this](int level, bool on) {
        if (on && !syncing_) Act([this, level] {
            editor_->ChooseLevel(level);
            return ChartStep{};
        });
    });
    connect(kindGroup_, &QButtonGroup::idToggled, this, [this](int kind, bool on) {
        if (on && !syncing_) Act([this, kind] {
            editor_->ChooseKind(kind);
            return ChartStep{};
        });
    });
    connect(ok_, &QPushButton::clicked, this, [this] { Act([this] { return editor_->Ok(); }); });
    connect(insert_, &QPushButton::clicked, this, [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The wait cursor stays up through Act, including its Sync.
        Act([this] { return editor_->InsertLine(); });
        QApplication::restoreOverrideCursor();
    });
    connect(entf_, &QPushButton::clicked, this, [this] { Act([this] { return editor_->RemoveLine(); }); });
    connect(loesch_, &QPushButton::clicked, this, [this] { Act([this] { return editor_->DeleteAccount(); }); });
    connect(exit_, &QPushButton::clicked, this, &KontenplanForm::PressExit);
    connect(hilfe_, &QPushButton::clicked, this, [this] {
        // The help button asks exactly what F1 in the window asks.
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(this, &f1);
    });
    // Queued: the grid finishes its own handling of the click before a
    // refused row check takes the selection back.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // Being queued, a row change raised by Sync's own selection arrives after syncing_
                // is reset; ChooseRow drops it, because that row is already current in the editor.
                if (!syncing_ && current.isValid()) ChooseRow(current.row() + 1);
            },
            Qt::QueuedConnection);
}

void KontenplanForm::SetCaptions() {
    const UiLanguage lang = session_.Language;
    // The title follows the books' name, so it is built here with the other texts.
    setWindowTitle(ToQt(Capitals1252(books_.BookkeepingName) + Pick(lang, kCaption)));
    for (int k = 0; k < 8; ++k) kinds_[static_cast<std::size_t>(k)]->setText(ToQt(Pick(lang, kKindButtons[k])));
    frame3_->setTitle(ToQt(Pick(lang, kFrame3)));
    frame1_->setTitle(ToQt(Pick(lang, kFrame1)));
    label8_->setText(ToQt(Pick(lang, kLabel8)));
    label9_->setText(ToQt(Pick(lang, kLabel9)));
    label1_->setText(ToQt(Pick(lang, kLabel1)));
    nameLabel_->setText(ToQt(Pick(lang, kNameLabel)));
    insert_->setText(ToQt(Pick(lang, kInsert)));
    entf_->setText(ToQt(Pick(lang, kEntf)));
    loesch_->setText(ToQt(Pick(lang, kLoesch)));
    exit_->setText(ToQt(Pick(lang, kExit)));
    hilfe_->setText(ToQt(Pick(lang, kHilfe)));
}

// The design's widths in twips at the screen's resolution, widened where
// the language's texts in this font need more.
void KontenplanForm::SizeColumns() {
    // A twip is 1/1440 inch; at 96 dpi that is 15 twips per pixel, so a 1500-twip column is 100
    // pixels. The max guards against a zero dpi.
    const double twipsPerPixel = 1440.0 / std::max(logicalDpiX(), 1);
    const QFontMetrics cells = grid_->fontMetrics();
    const QFontMetrics header = grid_->horizontalHeader()->fontMetrics();
    const UiLanguage lang = session_.Language;
    int total = 0;
    for (int c = 0; c < kChartGridColumns; ++c) {
        int width = static_cast<int>(ChartColumnTwips(c) / twipsPerPixel + 0.5);
        // Widened to fit the header text plus 16 pixels.
        width = std::max(width, header.horizontalAdvance(ToQt(ChartGridHeader(lang, c))) + 16);
        // Column 4 must fit both type texts, and every column after it all eight kind texts.
        for (int v = 1; c >= 4 && v <= (c == 4 ? 2 : 8); ++v)
            width = std::max(width, cells.horizontalAdvance(ToQt(c == 4 ? TypeText(lang, v) : KindText(lang, v))) + 12);
        // A detail account's longest name, behind its indentation.
        if (c == 2)
            width = std::max(width, cells.horizontalAdvance(QString(15, ' ')) +
                                        cells.averageCharWidth() * static_cast<int>(kAccountNameMaxLength));
        grid_->setColumnWidth(c, width);
        total += width;
    }
    // The grid is as wide as its columns: no empty band beside the chart.
    grid_->setFixedWidth(total + 2 * grid_->frameWidth() + grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2);
}

// Shows the editor's state: fields, options, buttons and the grid with the
// current row selected.
void KontenplanForm::Sync() {
    // While this is set, the handlers ignore the toggles, edits and row changes that the calls
    // below raise.
    syncing_ = true;
    const QString number = ToQt(editor_->AccountNumber());
    // setText moves the cursor to the end, so an unchanged field keeps the cursor where typing
    // left it.
    if (kontoNr_->text() != number) kontoNr_->setText(number);
    const QString name = ToQt(editor_->AccountName());
    if (kontoName_->text() != name) kontoName_->setText(name);
    const std::pair<QButtonGroup*, int> options[] = {{levelGroup_, editor_->LevelOption()},
                                                     {kindGroup_, editor_->KindOption()}};
    for (auto [group, chosen] : options) {
        // A checked button in an exclusive group cannot be unchecked, so exclusivity is lifted
        // while the checks are set; an option code with no button, such as 0, leaves all
        // unchecked.
        group->setExclusive(false);
        for (QAbstractButton* b : group->buttons()) b->setChecked(group->id(b) == chosen);
        group->setExclusive(true);
    }
    insert_->setEnabled(editor_->InsertLineEnabled());
    entf_->setEnabled(editor_->RemoveLineEnabled());
    loesch_->setEnabled(editor_->DeleteAccountEnabled());
    model_->Refresh();
    // The editor counts rows from 1, the view from 0.
    const int row = editor_->CurrentRow() - 1;
    // The current index is moved without touching the selection, then exactly the row's selectable
    // columns are selected.
    grid_->selectionModel()->setCurrentIndex(model_->index(row, 1), QItemSelectionModel::NoUpdate);
    grid_->selectionModel()->select(QItemSelection(model_->index(row, 1), model_->index(row, kChartGridColumns - 1)),
                                    QItemSelectionModel::ClearAndSelect);
    grid_->scrollTo(model_->index(row, 1));
    syncing_ = false;
}

void KontenplanForm::ApplyFocus(const ChartStep& step) {
    switch (step.Focus) {
    case ChartFocus::AccountNumber: kontoNr_->setFocus(); break;
    case ChartFocus::AccountName: kontoName_->setFocus(); break;
    case ChartFocus::LevelOptions: {
        const int level = editor_->LevelOption();
        // The chosen option gets the focus, or the first one when none is chosen.
        levels_[static_cast<std::size_t>(level >= 1 ? level - 1 : 0)]->setFocus();
        break;
    }
    case ChartFocus::KindOptions: {
        const int kind = editor_->KindOption();
        kinds_[static_cast<std::size_t>(kind >= 1 ? kind - 1 : 0)]->setFocus();
        break;
    }
    case ChartFocus::Stay: break;
    }
}

// A key that acts without the focus leaving a field writes the field into
// the grid first, as leaving it would.
void KontenplanForm::FlushFocusedField() {
    if (kontoNr_->hasFocus()) editor_->LeaveNumber();
    if (kontoName_->hasFocus()) editor_->LeaveName();
}

void KontenplanForm::Act(const std::function<ChartStep()>& action) {
    busy_ = true;
    // A field losing the focus while busy_ is set is not taken as leaving it.
    const ChartStep step = action();
    busy_ = false;
    // Sync runs whatever the step returned, so the window always shows the editor's state after an
    // action.
    Sync();
    ApplyFocus(step);
}

void KontenplanForm::ChooseRow(int row) {
    // A row that is already current is no choice.
    if (row == editor_->CurrentRow()) return;
    Act([this, row] { return editor_->SelectRow(row); });
}

// Typing goes to the editor as it happens. What a field may not take is
// taken out again: a character the books cannot keep, a name grown beyond
// its limit (a longer name from an older chart can still be shortened); a
// double quote comes back as the apostrophe the editor keeps.
void KontenplanForm::FieldEdited(QLineEdit* field, const QString& text) {
    const bool name = field == kontoName_;
    // A reference into the editor, read again after NameTyped or NumberTyped has run, so the test
    // below sees what the editor actually kept.
    const std::string& kept = name ? editor_->AccountName() : editor_->AccountNumber();
    const std::optional<std::string> bytes = FromQt(text);
    // Too long only past both the limit and the kept name: with a limit of 30, an old 35-character
    // name cut to 34 passes, since 34 is not above 35.
    const bool tooLong = name && text.size() > static_cast<qsizetype>(kAccountNameMaxLength) &&
                         text.size() > static_cast<qsizetype>(kept.size());
    if (bytes && !tooLong) {
        if (name)
            editor_->NameTyped(*bytes);
        else
            editor_->NumberTyped(*bytes);
    }
    if (ToQt(kept) != text) {
        const int cursor = field->cursorPosition();
        field->setText(ToQt(kept));
        // An accepted edit keeps the cursor; a refused character puts it back one place, where it
        // stood before the keystroke.
        field->setCursorPosition(bytes && !tooLong ? cursor : std::max(cursor - 1, 0));
    }
    // Typing can change whether an empty line may be removed; the other buttons follow at the next
    // Sync.
    entf_->setEnabled(editor_->RemoveLineEnabled());
    // The message comes after the field has its kept text back.
    if (!bytes) ShowError(session_.prompter, session_.Language, kUnknownCharacter);
}

void KontenplanForm::PressExit() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    busy_ = true;
    const ChartCloseResult result = editor_->Close();
    busy_ = false;
    QApplication::restoreOverrideCursor();
    // A refused close leaves the window open, shows the editor's state and puts the focus where
    // the editor points.
    if (!result.Closed) {
        Sync();
        ApplyFocus(result.Step);
        return;
    }
    // Set before close(), so that closeEvent accepts this time.
    closed_ = true;
    // The account list shows the chart it was built from: it is made anew.
    UnloadAccountList(parentWidget());
    // True when the editor says control goes back to the posting form.
    emit chartClosed(result.ReturnTo == ChartReturn::PostingForm);
    close();
}

bool KontenplanForm::eventFilter(QObject* watched, QEvent* event) {
    const bool field = watched == kontoNr_ || watched == kontoName_;
    // Focus lost during an action or a Sync is not a leaving of the field.
    if (field && event->type() == QEvent::FocusOut && !busy_ && !syncing_) {
        // A message box or menu taking the focus is no leaving of the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == kontoNr_)
                editor_->LeaveNumber();
            else
                editor_->LeaveName();
            // The grid and the delete button follow the committed field; fields, options and
            // selection stay as they are.
            model_->Refresh();
            loesch_->setEnabled(editor_->DeleteAccountEnabled());
        }
    }
    if (field && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter in a field takes that field's own step and is consumed, so keyPressEvent never
            // treats it as OK.
            if (watched == kontoNr_)
                Act([this] { return editor_->EnterInNumber(); });
            else
                Act([this] { return editor_->EnterInName(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Enter anywhere else presses OK, Esc presses Exit_Ctrl.
void KontenplanForm::keyPressEvent(QKeyEvent* event) {
    // Esc takes the same path as Exit_Ctrl and the close box.
    if (event->key() == Qt::Key_Escape) {
        FlushFocusedField();
        PressExit();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        FlushFocusedField();
        Act([this] { return editor_->Ok(); });
        return;
    }
    QWidget::keyPressEvent(event);
}

// The close box closes as Exit_Ctrl does: only a chart that passes its
// checks and is stored lets the window go.
void KontenplanForm::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        // The first close is refused and turned into PressExit, which closes again once the editor
        // has stored the chart.
        event->ignore();
        FlushFocusedField();
        PressExit();
        return;
    }
    event->accept();
}

KontenplanForm* ShowChartEditor(Session& session, Bookkeeping& books, QWidget* parent, std::function<void()> onClosed,
                                ChartCaller chartCaller) {
    // The account order is made sure of before the editor is built from the books.
    EnsureAccountOrder(session, books);
    auto* form = new KontenplanForm(session, books, chartCaller, parent);
    // Window-modal: the parent window takes no input while the chart is open.
    form->setWindowModality(Qt::WindowModal);
    // The flag from chartClosed is not passed on, and an empty callback is skipped.
    QObject::connect(form, &KontenplanForm::chartClosed, form, [onClosed = std::move(onClosed)](bool) {
        if (onClosed) onClosed();
    });
    // Without a parent the primary screen is used; with no screen the geometry is left alone.
    if (const QScreen* screen = parent != nullptr ? parent->screen() : QApplication::primaryScreen())
        form->setGeometry(screen->availableGeometry());
    form->showMaximized();
    return form;
}

} // namespace velmora::ui
