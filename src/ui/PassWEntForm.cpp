/*
 * Shows a modal password dialog whose OK button checks the typed text against a key line and keeps
 * the resulting scrambling key. Ask builds the dialog on the stack, runs it with exec and returns
 * the key only when the dialog was accepted. A wrong password shows an error through the prompter,
 * clears the field and leaves the dialog open for another try, so it closes only on a verified
 * password or on cancel.
 */
#include "ui/PassWEntForm.h"

#include "model/prompter.h"
#include "shell/open_bookkeeping.h"
#include "ui/HelpDesk.h"
#include "ui/QtText.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora::ui {
namespace {

constexpr Text3 kCaption{"Passworteingabe", "Password entry", "Mot de passe"};
constexpr Text3 kPrompt{"Bitte geben Sie Ihr Passwort ein:", "Please enter your password:",
                        "S'il vous pla\xEEt, entrez votre mot de passe:"};
constexpr Text3 kAbort{"Abbrechen", "Cancel", "Annuler"};
constexpr long kPasswordHelpTopic = 19;

} // namespace

// field_ is created in the initializer list with the dialog as its Qt parent, so it is deleted
// with the dialog.
PassWEntForm::PassWEntForm(UiLanguage lang, Prompter& prompter, std::string keyLine, QWidget* parent)
    : QDialog(parent), lang_(lang), prompter_(prompter), keyLine_(std::move(keyLine)), field_(new QLineEdit(this)) {
    setObjectName("PassWEnt_Form");
    setWindowTitle(ToQt(Pick(lang, kCaption)));
    setModal(true);
    HelpDesk::SetHelpTopic(*this, kPasswordHelpTopic);

    auto* label = new QLabel(ToQt(Pick(lang, kPrompt)), this);
    label->setObjectName("Label1");
    field_->setObjectName("PassField");
    field_->setEchoMode(QLineEdit::Password);
    label->setBuddy(field_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    ok->setObjectName("OK");
    // As the default button, OK is pressed by Enter in the field, so Enter also goes through
    // TryPassword.
    ok->setDefault(true);
    QPushButton* abort = buttons->addButton(ToQt(Pick(lang, kAbort)), QDialogButtonBox::RejectRole);
    abort->setObjectName("Abort");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 14);
    layout->addWidget(label);
    layout->addWidget(field_);
    layout->addWidget(buttons);
    setMinimumWidth(360);

    // OK is not wired to accept, so the dialog closes with Accepted only after TryPassword has
    // verified the password.
    connect(ok, &QPushButton::clicked, this, &PassWEntForm::TryPassword);
    connect(abort, &QPushButton::clicked, this, &QDialog::reject);
    field_->setFocus();
}

void PassWEntForm::TryPassword() {
    const auto typed = FromQt(field_->text());
    // key_ is overwritten on every try; when FromQt gives nothing, the try counts as wrong.
    key_ = typed ? VerifiedKey(keyLine_, *typed) : std::nullopt;
    if (key_) {
        accept();
        return;
    }
    ShowError(prompter_, lang_, kWrongPassword);
    field_->clear();
    field_->setFocus();
}

std::optional<ScramblingKey> PassWEntForm::Ask(UiLanguage lang, Prompter& prompter, const std::string& keyLine,
                                               QWidget* parent) {
    PassWEntForm form(lang, prompter, keyLine, parent);
    // The key is copied out of the form before the stack-held form is destroyed; a rejected dialog
    // gives nothing.
    return form.exec() == QDialog::Accepted ? form.Key() : std::nullopt;
}

} // namespace velmora::ui
