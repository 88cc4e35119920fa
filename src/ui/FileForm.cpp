/*
 * Lists the bookkeepings found in the program folder and opens one of them, preselecting the entry
 * named as the last file. OK, a double click and Enter all go through OpenSelected, which calls
 * OpenFromList and hands any password prompt to askPassword_. A successful open emits
 * bookkeepingOpened and closes the dialog; an error re-reads the list and keeps the dialog open.
 * The new-bookkeeping and clients buttons work only once their setters have been given callbacks.
 */
#include "ui/FileForm.h"

#include "model/bookkeeping.h"
#include "model/session.h"
#include "model/settings_files.h"
#include "shell/bookkeeping_list.h"
#include "ui/Controls.h"
#include "ui/HelpDesk.h"
#include "ui/QtText.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace velmora::ui {
namespace {

constexpr Text3 kCaption{"Liste der Buchhaltungen", "Accounting systems", "Comptabilit\xE9s"};
constexpr Text3 kOpen{"Oeffnen", "&Open", "&Ouvrir"};
constexpr Text3 kNew{"&Neue Buchhaltung", "&New system", "&Nouvelle compta"};
constexpr Text3 kClients{"&Mandanten", "&Clients", "&Mandants"};
constexpr Text3 kCancel{"Abbrechen", "Cancel", "Annuler"};

// The list's design height against the screen's: 6255 of 7200 twips.
constexpr double kHeightShare = 6255.0 / 7200.0;

} // namespace

// list_ is created in the initializer list, so it exists before Refresh runs at the end of the
// constructor.
FileForm::FileForm(Session& session, Bookkeeping& books, PasswordAsker askPassword, QWidget* parent)
    : QDialog(parent), session_(session), books_(books), askPassword_(std::move(askPassword)),
      list_(new QListWidget(this)) {
    setObjectName("FileForm");
    setWindowTitle(ToQt(session.Text(kCaption)));
    HelpDesk::SetHelpTopic(*this, kHelpIndexTopic);
    list_->setObjectName("FileList");
    open_ = Button(this, "Laden_Button", ToQt(session.Text(kOpen)));
    newBooks_ = Button(this, "NeueBuch_Button", ToQt(session.Text(kNew)));
    clients_ = Button(this, "Mandanten", ToQt(session.Text(kClients)));
    QPushButton* cancel = Button(this, "Abbrechen", ToQt(session.Text(kCancel)));
    // These stay disabled until SetNewBookkeepingStarter or SetClientsOpener supplies a callback.
    newBooks_->setEnabled(false);
    clients_->setEnabled(false);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {open_, newBooks_, clients_}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(cancel);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);

    // Example: an available height of 600 gives 521, and 800 gives 695, which is capped at 560.
    // Without a primary screen the default size stays.
    if (QScreen* screen = QApplication::primaryScreen())
        resize(460, std::min(560, static_cast<int>(screen->availableGeometry().height() * kHeightShare)));

    // OK follows the selection: row -1, meaning no selection, disables it.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { open_->setEnabled(row >= 0); });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { OpenSelected(); });
    connect(open_, &QPushButton::clicked, this, &FileForm::OpenSelected);
    connect(newBooks_, &QPushButton::clicked, this, [this] {
        if (startNew_) startNew_();
    });
    connect(clients_, &QPushButton::clicked, this, [this] {
        if (openClients_) openClients_();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    Refresh();
}

void FileForm::SetNewBookkeepingStarter(std::function<void()> start) {
    startNew_ = std::move(start);
    newBooks_->setEnabled(static_cast<bool>(startNew_));
}

void FileForm::SetClientsOpener(std::function<void()> open) {
    openClients_ = std::move(open);
    clients_->setEnabled(static_cast<bool>(openClients_));
}

void FileForm::Refresh() {
    const std::vector<std::string> files = ListBookkeepings(session_.ProgramDir);
    list_->clear();
    for (const auto& f : files) list_->addItem(ToQt(f));
    // The last-opened file is preselected; a row below zero leaves OK disabled.
    const int row = PreselectedEntry(files, ReadLastFile(session_.ProgramDir));
    list_->setCurrentRow(row);
    open_->setEnabled(row >= 0);
}

void FileForm::OpenSelected() {
    QListWidgetItem* item = list_->currentItem();
    // Nothing opens unless an item is selected and OK is enabled.
    if (item == nullptr || !open_->isEnabled()) return;
    const auto file = FromQt(item->text());
    // A name that does not convert opens nothing.
    if (!file) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The callback removes the wait cursor while the password is asked and restores it afterwards.
    // Without an asker it returns no key.
    const OpenOutcome outcome = OpenFromList(session_, books_, *file, [this](const std::string& keyLine) {
        QApplication::restoreOverrideCursor();
        auto key = askPassword_ ? askPassword_(keyLine) : std::nullopt;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return key;
    });
    QApplication::restoreOverrideCursor();
    // A nonzero ErrorField means the open failed: the list is re-read and the dialog stays open.
    if (outcome.ErrorField != 0) {
        Refresh();
        return;
    }
    emit bookkeepingOpened();
    accept();
}

void FileForm::keyPressEvent(QKeyEvent* event) {
    // Enter opens the selected entry and goes no further in any case.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OpenSelected();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool FileForm::event(QEvent* event) {
    // Sent each time the dialog becomes active, before normal event handling.
    if (event->type() == QEvent::WindowActivate) emit listActivated();
    return QDialog::event(event);
}

} // namespace velmora::ui
