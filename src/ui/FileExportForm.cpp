/*
 * Lets the user pick an export's field separator, quoting and character set, then writes the
 * export file, with every choice written straight into the shared ExportOptions as it is made.
 * ShowOptions maps the stored options back onto the controls when the dialog opens.
 * SeparatorChosen and CustomChanged keep ExportSeparator current and call EnableOk, which lets OK
 * work only while a separator is set. PressOk asks for the file through hooks_.ChooseFile, builds
 * the text with ExportText, writes it with WriteExportFile and shows the path written. The dialog
 * does not close after an export, so several files can be written in a row.
 */
#include "ui/FileExportForm.h"

#include "model/bookkeeping.h"
#include "model/session.h"
#include "model/windows1252.h"
#include "output/listing_export.h"
#include "ui/HelpDesk.h"
#include "ui/QtText.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velmora::ui {
namespace {

constexpr Text3 kCaption{"Datenexport", "Data export", "Exportation de donn\xE9s"};
constexpr Text3 kColumnFrame{"Spalten-Begrenzer:", "Column delimiter:", "S\xE9parateur colonnes:"};
constexpr Text3 kCustomLabel{"Werte-Separator:", "Column &delimiter:", "S\xE9parateur colonnes:"};
constexpr Text3 kCharsetFrame{"Zeichensatz:", "Character set: ", "Gamme de caract\xE8res: "};
constexpr Text3 kQuotes{"&Zeichenketten mit Anf\xFChrungszeichen (\") einfassen", "Enclose strings in inverted commas",
                        "Inclure les cha\xEEnes en &apostrophes"};
constexpr Text3 kHelp{"Hilfe", "Help", "Aide"};
constexpr Text3 kClose{"Schliessen", "Quit", "Quitter"};
constexpr Text3 kWriting{"Schreibe Exportdatei...", "Writing export file...", "Ecriture du fichier d'exportation..."};
constexpr Text3 kNotInCharset{"Dieses Zeichen kann nicht in die Exportdatei geschrieben werden.",
                               "This character cannot be written to the export file.",
                               "Ce caract\xE8re ne peut pas \xEAtre \xE9" "crit dans le fichier d'exportation."};
constexpr Text3 kWritten{"Geschrieben: ", "Written: ", "Ecrit: "};
constexpr long kExportHelpTopic = 34;

// One radio button per entry: Name becomes the button's object name, and the entry's index in
// kSeparators becomes its id in the button group.
struct SeparatorOption {
    const char* Name;
    Text3 Caption;
    const char* Separator; // nullptr: the user's own
};
constexpr SeparatorOption kSeparators[] = {
    {"TabOption", {"&Tab", "&Tab", "&Tab"}, "\t"},
    {"KommaOption", {"&Komma", "&Comma", "&Virgule"}, ","},
    {"SpaceOption", {"&Leerzeichen", "S&pace", "&Espace"}, " "},
    {"SemikolonOption", {"&Semikolon", "&Semicolon", "&Point-virgule"}, ";"},
    {"CustomOption", {"&Benutzerdefiniert", "&User defined", "&D\xE9" "finition utilisateur"}, nullptr},
};
// Index of the user-defined entry, the last in kSeparators; only the entries before it carry a
// fixed separator.
constexpr int kCustom = 4;

// The fixed option whose separator this is, or -1.
int FixedOptionOf(const std::string& separator) {
    // The loop stops before kCustom, so the custom entry's null Separator is never compared.
    // Example: "," returns 1 and ";" returns 3.
    for (int i = 0; i < kCustom; ++i)
        if (separator == kSeparators[i].Separator) return i;
    // -1 stands both for an empty separator and for one the user typed; ShowOptions tells the two
    // apart by emptiness.
    return -1;
}

} // namespace

// The subject is copied into a unique_ptr the dialog owns, while the listing is only pointed to.
// The options are held by reference, so every change reaches the caller's ExportOptions at once.
FileExportForm::FileExportForm(Session& session, Bookkeeping& books, ExportOptions& options,
                               const ExportSubject& subject, const Listing* listing, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), session_(session),
      books_(books), options_(options), subject_(std::make_unique<ExportSubject>(subject)), listing_(listing) {
    const UiLanguage lang = session.Language;
    setObjectName("FileExportForm");
    setWindowTitle(ToQt(Pick(lang, kCaption)));
    HelpDesk::SetHelpTopic(*this, kExportHelpTopic);

    auto* columnFrame = new QGroupBox(ToQt(Pick(lang, kColumnFrame)), this);
    auto* columns = new QVBoxLayout(columnFrame);
    separators_ = new QButtonGroup(this);
    // `<=` includes the custom entry; the ids given here are the indexes SeparatorChosen uses to
    // look up kSeparators.
    for (int i = 0; i <= kCustom; ++i) {
        auto* option = new QRadioButton(ToQt(Pick(lang, kSeparators[i].Caption)), columnFrame);
        option->setObjectName(kSeparators[i].Name);
        separators_->addButton(option, i);
        columns->addWidget(option);
    }
    auto* customRow = new QHBoxLayout;
    customLabel_ = new QLabel(ToQt(Pick(lang, kCustomLabel)), columnFrame);
    customLabel_->setObjectName("Label2");
    custom_ = new QLineEdit(columnFrame);
    custom_->setObjectName("BenutzerSeparator");
    custom_->setMaxLength(20);
    // The box keeps its room while hidden: choosing it moves nothing.
    custom_->setMinimumWidth(custom_->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 6);
    QSizePolicy keepRoom = custom_->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    custom_->setSizePolicy(keepRoom);
    customLabel_->setBuddy(custom_);
    customRow->addSpacing(22);
    customRow->addWidget(customLabel_);
    customRow->addWidget(custom_, 1);
    columns->addLayout(customRow);

    auto* charsetFrame = new QGroupBox(ToQt(Pick(lang, kCharsetFrame)), this);
    auto* charsets = new QVBoxLayout(charsetFrame);
    ansi_ = new QRadioButton("&ANSI (Windows)", charsetFrame);
    ansi_->setObjectName("ANSIOption");
    dos_ = new QRadioButton("&DOS", charsetFrame);
    dos_->setObjectName("DOSOption");
    charsets->addWidget(ansi_);
    charsets->addWidget(dos_);
    charsets->addStretch(1);
    quotes_ = new QCheckBox(ToQt(Pick(lang, kQuotes)), this);
    quotes_->setObjectName("AnfZeichBox");

    // OK, Hilfe and Schliessen one under the other, in this order.
    auto* buttons = new QVBoxLayout;
    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("OK");
    auto* help = new QPushButton(ToQt(Pick(lang, kHelp)), this);
    help->setObjectName("Hilfe");
    auto* back = new QPushButton(ToQt(Pick(lang, kClose)), this);
    back->setObjectName("Zurueck");
    // With auto-default off, Enter does not go to whichever button has focus; only OK is made the
    // default, through EnableOk.
    for (QPushButton* button : {ok_, help, back}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);

    auto* frames = new QHBoxLayout;
    frames->addWidget(columnFrame, 3);
    frames->addWidget(charsetFrame, 2);
    frames->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->addLayout(frames);
    layout->addWidget(quotes_);
    // Where the last file went, so that the user finds it again.
    written_ = new QLabel(this);
    written_->setObjectName("WrittenLabel");
    written_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(written_);

    // Default file chooser; SetHooks may replace it.
    hooks_.ChooseFile = [this](const QString& proposed) {
        // Qt's save dialog asks before it replaces a file.
        return QFileDialog::getSaveFileName(this, windowTitle(), proposed);
    };
    connect(separators_, &QButtonGroup::idClicked, this, &FileExportForm::SeparatorChosen);
    connect(custom_, &QLineEdit::textEdited, this, &FileExportForm::CustomChanged);
    // Stored as 1 or 0, the values ShowOptions compares against.
    connect(quotes_, &QCheckBox::toggled, this, [this](bool on) { options_.QuoteStrings = on ? 1 : 0; });
    // Only ANSI is connected: both radios share a parent, so they are auto-exclusive, and checking
    // DOS unchecks ANSI, which stores 1 here.
    connect(ansi_, &QRadioButton::toggled, this, [this](bool on) { options_.DosCharset = on ? 0 : 1; });
    connect(ok_, &QPushButton::clicked, this, &FileExportForm::PressOk);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    // Help is reached through the same F1 key event the keyboard would deliver, so it leads to the
    // topic set above.
    connect(help, &QPushButton::clicked, this, [this] {
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(this, &f1);
    });
    // This runs after the connections are made, so checking the quote box and a charset radio
    // writes back the values they were read from. setChecked sends no idClicked, so
    // SeparatorChosen does not run.
    ShowOptions();
}

FileExportForm::~FileExportForm() = default;

// Only hooks that are set replace the current ones; an empty Hooks keeps the save dialog.
void FileExportForm::SetHooks(Hooks hooks) {
    if (hooks.ChooseFile) hooks_.ChooseFile = std::move(hooks.ChooseFile);
}

// The choices in force, as the last export left them.
void FileExportForm::ShowOptions() {
    // Example: ";" gives fixed 3, so button 3 is checked and the box stays hidden. "|" gives -1
    // with own true, so the custom button is checked and "|" is shown. An empty separator checks
    // no button and leaves OK disabled.
    const int fixed = FixedOptionOf(options_.ExportSeparator);
    const bool own = fixed < 0 && !options_.ExportSeparator.empty();
    if (fixed >= 0) separators_->button(fixed)->setChecked(true);
    if (own) {
        separators_->button(kCustom)->setChecked(true);
        custom_->setText(ToQt(options_.ExportSeparator));
    }
    custom_->setVisible(own);
    customLabel_->setEnabled(own);
    quotes_->setChecked(options_.QuoteStrings == 1);
    (options_.DosCharset == 1 ? dos_ : ansi_)->setChecked(true);
    EnableOk();
    // Focus moves to OK only when it can be used.
    if (ok_->isEnabled()) ok_->setFocus();
}

void FileExportForm::SeparatorChosen(int id) {
    const bool own = id == kCustom;
    custom_->setVisible(own);
    customLabel_->setEnabled(own);
    if (own) {
        // Moving from a fixed separator to the custom entry empties the separator, so the fixed
        // one is not exported under the custom choice and OK stays off until something is typed. A
        // separator typed earlier is kept.
        if (FixedOptionOf(options_.ExportSeparator) >= 0) {
            custom_->clear();
            options_.ExportSeparator.clear();
        }
        custom_->setFocus();
    } else {
        // The id is an index into kSeparators, as assigned when the buttons were built.
        options_.ExportSeparator = kSeparators[id].Separator;
    }
    EnableOk();
    if (!own) ok_->setFocus();
}

// What the user types is the separator, as typed; a character the files'
// character set cannot hold is refused there and then, with a word why.
void FileExportForm::CustomChanged(const QString& text) {
    // If the text does not convert, the box is reset to the last accepted separator, so the box
    // and the stored value agree again.
    const std::optional<std::string> typed = Utf8To1252(text.toStdString());
    if (!typed) {
        custom_->setText(ToQt(options_.ExportSeparator));
        ShowError(session_.prompter, session_.Language, kNotInCharset);
        return;
    }
    options_.ExportSeparator = *typed;
    EnableOk();
}

void FileExportForm::EnableOk() {
    // OK is enabled, and made the default, exactly when a separator is set.
    const bool ready = !options_.ExportSeparator.empty();
    ok_->setEnabled(ready);
    ok_->setDefault(ready);
}

void FileExportForm::keyPressEvent(QKeyEvent* event) {
    // Escape closes the dialog directly, with no further handling.
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FileExportForm::PressOk() {
    // This guards calls that come in while no separator is set.
    if (options_.ExportSeparator.empty()) return;
    // The proposal is the subject's export name, placed in the program folder.
    const std::filesystem::path proposed = session_.ProgramDir / ProposedExportName(*subject_, books_, session_.Language);
    const QString chosen = hooks_.ChooseFile(QString::fromStdString(proposed.string()));
    // An empty result means the save dialog was cancelled: nothing is built or written.
    if (chosen.isEmpty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    session_.status.ShowMessage(session_.Text(kWriting));
    const std::optional<std::string> text = ExportText(session_, books_, *subject_, listing_, options_);
    // The status message and the wait cursor cover only the building of the text; both are removed
    // before the file is written.
    session_.status.HideMessage();
    QApplication::restoreOverrideCursor();
    // The label changes only when the text was built and the write succeeded; otherwise it keeps
    // the last path that was written.
    if (text && WriteExportFile(session_, chosen.toStdString(), *text))
        written_->setText(ToQt(session_.Text(kWritten)) + QDir::toNativeSeparators(chosen));
}

} // namespace velmora::ui
