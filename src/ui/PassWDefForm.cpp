/*
 * Leads the user through PasswordDefinition's steps. Each OK passes the typed text to definition_
 * and shows its next prompt. Once a step reports Finished, the dialog changes the bookkeeping's
 * password under a wait cursor and closes with accept. Abort only rejects and changes nothing.
 */
#include "ui/PassWDefForm.h"

#include "model/password_change.h"
#include "model/session.h"
#include "shell/password_definition.h"
#include "ui/HelpDesk.h"
#include "ui/QtText.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora::ui {
namespace {

constexpr Text3 kCaption{"Passwortdefinition", "Password definition", "D\xE9" "finition mot de passe"};
constexpr Text3 kAbort{"Abbrechen", "Cancel", "Annuler"};
constexpr long kPasswordHelpTopic = 19;

} // namespace

// definition_ gets the session's language, so its prompts match the rest of the window.
PassWDefForm::PassWDefForm(Session& session, Bookkeeping& books, QWidget* parent)
    : QDialog(parent), session_(session), books_(books),
      definition_(std::make_unique<PasswordDefinition>(session.Language)), prompt_(new QLabel(this)),
      field_(new QLineEdit(this)) {
    setObjectName("PassWDef_Form");
    setWindowTitle(ToQt(session.Text(kCaption)));
    HelpDesk::SetHelpTopic(*this, kPasswordHelpTopic);

    prompt_->setObjectName("Label1");
    prompt_->setWordWrap(true);
    prompt_->setText(ToQt(definition_->Prompt()));
    field_->setObjectName("PassWordField");
    field_->setEchoMode(QLineEdit::Password);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    ok->setObjectName("OK");
    ok->setDefault(true);
    QPushButton* abort = buttons->addButton(ToQt(session.Text(kAbort)), QDialogButtonBox::RejectRole);
    abort->setObjectName("Abort");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 14);
    layout->addWidget(prompt_);
    layout->addWidget(field_);
    layout->addWidget(buttons);
    setMinimumWidth(420);

    // OK goes to Enter rather than straight to accept, so the dialog stays open between steps
    // until the definition is finished.
    connect(ok, &QPushButton::clicked, this, &PassWDefForm::Enter);
    connect(abort, &QPushButton::clicked, this, &QDialog::reject);
    field_->setFocus();
}

PassWDefForm::~PassWDefForm() = default;

void PassWDefForm::Enter() {
    // A character Windows-1252 cannot hold is no letter or digit either.
    const std::string typed = FromQt(field_->text()).value_or("\x01");
    // The field is emptied before the step runs, so each entry is typed fresh and no text stays
    // behind.
    field_->clear();
    const PasswordDefinition::Step step = definition_->Enter(session_.prompter, typed);
    // The prompt is refreshed after every step, finished or not.
    prompt_->setText(ToQt(definition_->Prompt()));
    if (!step.Finished) {
        field_->setFocus();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The password from the last step is applied with the session's PasswordCost.
    ChangePassword(session_, books_, step.Password, session_.PasswordCost);
    QApplication::restoreOverrideCursor();
    accept();
}

} // namespace velmora::ui
