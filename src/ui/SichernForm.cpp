/*
 * Runs the backup dialog: a combo box offers the folder chosen last and any mounted removable
 * media, a button opens a folder chooser, and OK backs the bookkeeping up into the folder shown.
 * The folder is written back through the caller's target reference, so the next dialog lists it
 * first. Folder choosing goes through a replaceable function object whose default opens the Qt
 * folder dialog. OK is enabled by whether the combo box shows a folder, checked once at the start
 * and again on each text change.
 */
#include "ui/SichernForm.h"

#include "model/bookkeeping.h"
#include "model/session.h"
#include "model/text_helpers.h"
#include "shell/backup.h"
#include "ui/HelpDesk.h"
#include "ui/QtText.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdlib>

namespace velmora::ui {
namespace {

constexpr Text3 kDrive{"Laufwerk:", "Drive:", "R\xE9pertoire:"};
constexpr Text3 kChoose{"&Ordner w\xE4hlen...", "&Choose folder...", "&Choisir un dossier..."};
constexpr Text3 kCancel{"Abbrechen", "Cancel", "Annuler"};
constexpr Text3 kMade{"Die Sicherung liegt in:\n%1", "The backup is in:\n%1", "La sauvegarde se trouve dans:\n%1"};
constexpr long kBackupHelpTopic = 0;

} // namespace

// Every filesystem call here takes an error code, so a missing or unreadable base, or an unset or
// empty USER, yields fewer or no entries instead of an exception.
std::vector<std::filesystem::path> RemovableMedia() {
    std::vector<std::filesystem::path> media;
    const char* user = std::getenv("USER");
    if (user == nullptr || *user == '\0') return media;
    for (const std::filesystem::path base : {std::filesystem::path("/run/media") / user, std::filesystem::path("/media") / user}) {
        // A fresh error code for each base, so a failure under /run/media does not keep /media
        // from being listed.
        std::error_code ec;
        for (std::filesystem::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_directory(ec)) media.push_back(it->path());
    }
    return media;
}

SichernForm::SichernForm(Session& session, Bookkeeping& books, std::filesystem::path& target, QWidget* parent)
    : QDialog(parent), session_(session), books_(books), target_(target) {
    const UiLanguage lang = session.Language;
    setObjectName("SichernForm");
    setWindowTitle(ToQt(Pick(lang, kBackupCaption)));
    HelpDesk::SetHelpTopic(*this, kBackupHelpTopic);

    auto* label = new QLabel(ToQt(Pick(lang, kDrive)), this);
    label->setObjectName("Label1");
    combo_ = new QComboBox(this);
    combo_->setObjectName("Combo1");
    combo_->setMinimumWidth(320);
    // The folder chosen last first, then the removable media plugged in.
    if (!target_.empty()) combo_->addItem(QString::fromStdString(target_.string()));
    for (const std::filesystem::path& m : RemovableMedia())
        if (m != target_) combo_->addItem(QString::fromStdString(m.string()));
    label->setBuddy(combo_);
    auto* choose = new QPushButton(ToQt(Pick(lang, kChoose)), this);
    choose->setObjectName("Auswahl");

    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    ok_->setObjectName("OK");
    QPushButton* cancel = buttons->addButton(ToQt(Pick(lang, kCancel)), QDialogButtonBox::RejectRole);
    cancel->setObjectName("Abbrechen");

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(combo_, 1);
    row->addWidget(choose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 14);
    layout->addLayout(row);
    layout->addWidget(buttons);

    // Default chooser; SetFolderChooser replaces it, which is why ChooseFolder never opens a
    // dialog itself.
    choose_ = [this](const QString& start) {
        return QFileDialog::getExistingDirectory(this, windowTitle(), start);
    };
    // With neither a last folder nor any medium the combo box is empty and OK starts disabled; the
    // text-changed connection keeps it in step afterwards.
    ok_->setEnabled(combo_->count() > 0);
    connect(choose, &QPushButton::clicked, this, &SichernForm::ChooseFolder);
    connect(combo_, &QComboBox::currentTextChanged, this, [this](const QString& text) { ok_->setEnabled(!text.isEmpty()); });
    connect(ok_, &QPushButton::clicked, this, &SichernForm::PressOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void SichernForm::ChooseFolder() {
    // Starts at the folder shown, or at the program's directory when none is shown; an empty
    // answer from the chooser is taken as a cancel and changes nothing.
    const QString start = combo_->currentText().isEmpty() ? QString::fromStdString(session_.ProgramDir.string())
                                                          : combo_->currentText();
    const QString chosen = choose_(start);
    if (!chosen.isEmpty()) TakeTarget(chosen);
}

void SichernForm::TakeTarget(const QString& folder) {
    // Choosing a folder already listed selects that entry; a new one is inserted at the top, so no
    // folder appears twice.
    int at = combo_->findText(folder);
    if (at < 0) {
        combo_->insertItem(0, folder);
        at = 0;
    }
    combo_->setCurrentIndex(at);
}

// Enter presses OK while it can be pressed, Esc leaves.
void SichernForm::keyPressEvent(QKeyEvent* event) {
    // Enter runs PressOk directly; while OK is disabled it falls through to the dialog's own
    // handling.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && ok_->isEnabled()) {
        PressOk();
        return;
    }
    // Other keys, Esc among them, reach QDialog, which rejects the dialog on Esc.
    QDialog::keyPressEvent(event);
}

void SichernForm::PressOk() {
    // Stored in the caller's target before the backup, so the choice is remembered even when the
    // backup is not done.
    target_ = combo_->currentText().toStdString();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const BackupOutcome outcome = BackupBookkeeping(session_, books_, target_, BackupTimeNow());
    // The wait cursor covers only the copy and is restored before any notice appears.
    QApplication::restoreOverrideCursor();
    // Only a done backup gets a notice naming the new folder; the dialog closes as accepted either
    // way.
    if (outcome.Done) {
        ShowNotice(session_.prompter, session_.Language, FilledIn(session_.Text(kMade), {outcome.Folder.string()}));
    }
    accept();
}

} // namespace velmora::ui
