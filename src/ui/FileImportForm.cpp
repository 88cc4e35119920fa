/*
 * Imports postings from a file the user chooses, after a note on the required format. OK or Enter
 * runs PressOk, which asks for a file starting in the program folder, imports it through
 * ImportPostingFile with an entered-postings observer, and saves the structure if it changed. The
 * form emits postingsImported when any posting was entered, reports the result, and offers the log
 * of rejected lines. It closes afterwards, except when the read failed, the choice was cancelled,
 * or the log was opened.
 */
#include "ui/FileImportForm.h"

#include "model/bookkeeping.h"
#include "model/session.h"
#include "model/structure_file.h"
#include "posting/posting_import.h"
#include "posting/stale_views.h"
#include "ui/BuchenForm.h"
#include "ui/HelpDesk.h"
#include "ui/QtText.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace velmora::ui {
namespace {

constexpr Text3 kCaption{"Datenimport", "Data import", "Importation de donn\xE9s"};
constexpr Text3 kNote{
    "Bitte beachten Sie: Damit VELMORA Buchungen aus anderen Programmen importieren kann, m\xFCssen diese in einem "
    "ganz bestimmten Dateiformat vorliegen. Klicken Sie auf 'Hilfe' f\xFCr eine genaue Erkl\xE4rung des "
    "Dateiformats.",
    "Please note: For VELMORA to import transactions from other software packages, the corresponding data files "
    "must be in a specific format. Klick on the 'Help' button for a detailed explanation of this file format.",
    "Veuillez noter s'il vous pla\xEEt: Pour qu'VELMORA puisse importer des transactions provenantes d'autres "
    "logiciels, les fichiers contenants ces transactions doivent correspondre \xE0 un format sp\xE9" "cifique. "
    "Cliquez sur le bouton 'Aide' pour une explication d\xE9taill\xE9" "e de ce format."};
constexpr Text3 kCancel{"Abbrechen", "Cancel", "Annuler"};
constexpr Text3 kHelp{"Hilfe", "Help", "Aide"};
constexpr Text3 kLogNotShown{"Das Fehlerprotokoll konnte nicht ge\xF6" "ffnet werden. Sie finden es hier:\n",
                             "The error log could not be opened. You find it here:\n",
                             "Le journal des erreurs n'a pas pu \xEAtre ouvert. Vous le trouverez ici:\n"};
constexpr long kImportHelpTopic = 0;

} // namespace

FileImportForm::FileImportForm(Session& session, Bookkeeping& books, StaleViews& views, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), session_(session),
      books_(books), views_(views) {
    const UiLanguage lang = session.Language;
    setObjectName("FileImportForm");
    setWindowTitle(ToQt(Pick(lang, kCaption)));
    HelpDesk::SetHelpTopic(*this, kImportHelpTopic);
    auto* note = new QLabel(ToQt(Pick(lang, kNote)), this);
    note->setObjectName("Label1");
    note->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    ok->setObjectName("OK");
    QPushButton* back = buttons->addButton(ToQt(Pick(lang, kCancel)), QDialogButtonBox::RejectRole);
    back->setObjectName("Zurueck");
    QPushButton* help = buttons->addButton(ToQt(Pick(lang, kHelp)), QDialogButtonBox::HelpRole);
    help->setObjectName("Hilfe");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 14);
    layout->addWidget(note);
    layout->addWidget(buttons);
    setMinimumWidth(480);

    // The open dialog is read-only and does not resolve symbolic links.
    hooks_.ChooseFile = [this](const QString& folder) {
        return QFileDialog::getOpenFileName(this, windowTitle(), folder, QString(), nullptr,
                                            QFileDialog::ReadOnly | QFileDialog::DontResolveSymlinks);
    };
    // By default the log's local URL goes to the desktop, and the result says whether that worked.
    hooks_.ShowLog = [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    connect(ok, &QPushButton::clicked, this, &FileImportForm::PressOk);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] {
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(this, &f1);
    });
}

// Only hooks that are set replace the defaults.
void FileImportForm::SetHooks(Hooks hooks) {
    if (hooks.ChooseFile) hooks_.ChooseFile = std::move(hooks.ChooseFile);
    if (hooks.ShowLog) hooks_.ShowLog = std::move(hooks.ShowLog);
}

// Escape goes back, Enter imports.
void FileImportForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    // Enter imports even when Cancel or Help has focus, since the key never reaches the buttons.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        PressOk();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FileImportForm::PressOk() {
    const QString chosen = hooks_.ChooseFile(QString::fromStdString(session_.ProgramDir.string()));
    if (chosen.isEmpty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The observer is owned here and lives only until PressOk returns; the import gets a raw
    // pointer to it.
    const std::unique_ptr<AutomaticEntryObserver> list = EnteredPostingsList(session_, books_, views_, parentWidget());
    const ImportOutcome outcome = ImportPostingFile(session_, books_, views_, list.get(), chosen.toStdString());
    // The structure is saved whatever the outcome, including after a failed read.
    SaveStructureIfDirty(session_, books_);
    QApplication::restoreOverrideCursor();
    // This is emitted before the ReadFailed check, so postings entered before a read failure are
    // still announced.
    if (outcome.Entered > 0) emit postingsImported();
    // After a failed read there is no summary and the dialog stays open.
    if (outcome.ReadFailed) return;
    if (outcome.Entered > 0)
        session_.prompter.Show({session_.Text(kImportedPostings), session_.Text(kImportMessageTitle),
                                MessageIcon::Information, MessageButtons::Ok});
    // The log is offered only when lines were rejected and the log was written. Answering No falls
    // through and closes the dialog.
    if (outcome.Rejected > 0 && outcome.LogWritten &&
        session_.prompter.Show({session_.Text(kRejectedPostings), session_.Text(kImportMessageTitle),
                                MessageIcon::Exclamation, MessageButtons::YesNo}) == MessageAnswer::Yes) {
        // The log opens in the desktop's own editor, no command line built;
        // the window stays open, as the log is looked at beside it.
        const QString path = QString::fromStdString(std::filesystem::absolute(outcome.Log).string());
        if (!hooks_.ShowLog(path))
            ShowError(session_.prompter, session_.Language, session_.Text(kLogNotShown) + outcome.Log.string());
        return;
    }
    accept();
}

} // namespace velmora::ui
