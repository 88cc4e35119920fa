#include "ui/NeueBuchForm.h"

#include "ui/HelpDesk.h"
#include "ui/QtText.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora::ui {
namespace {

constexpr Text3 kCaption{"Neue Buchhaltung", "New accounting system", "Nouvelle comptabilit\xE9"};
constexpr Text3 kNextStep{
    "Als n\xE4" "chstes m\xFCssen Sie einen Kontenplan eingeben. Sie k\xF6nnen dabei jederzeit Hilfe holen "
    "(Befehlsleiste 'Hilfe').",
    "The next step will be to enter a chart of accounts. When doing that, you will always be able to get help "
    "(click the 'Help' button or press F1).",
    "Le prochain pas va \xEAtre d'entrer le plan comptable. En faisant cela, vous aurez toujours acc\xE8s \xE0 "
    "l'aide (appuyez sur le bouton 'Aide' ou pressez F1)."};
constexpr Text3 kCancel{"Abbrechen", "Cancel", "Annuler"};

} // namespace

NeueBuchForm::NeueBuchForm(UiLanguage lang, QWidget* parent) : QDialog(parent) {
    setObjectName("NeueBuch_Form");
    setWindowTitle(ToQt(Pick(lang, kCaption)));
    HelpDesk::SetHelpTopic(*this, kHelpIndexTopic);

    auto* text = new QPlainTextEdit(ToQt(Pick(lang, kNextStep)), this);
    text->setObjectName("Text1");
    text->setReadOnly(true);
    text->setFocusPolicy(Qt::NoFocus);
    text->setFixedHeight(text->fontMetrics().lineSpacing() * 5);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    ok->setObjectName("OK_Button");
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(ToQt(Pick(lang, kCancel)), QDialogButtonBox::RejectRole);
    cancel->setObjectName("Cancel_Button");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 14);
    layout->addWidget(text);
    layout->addWidget(buttons);
    setMinimumWidth(440);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(this, &QDialog::accepted, this, [this] {
        if (onOk_) onOk_();
    });
    connect(this, &QDialog::rejected, this, [this] {
        if (onCancel_) onCancel_();
    });
}

void NeueBuchForm::SetNextSteps(std::function<void()> onOk, std::function<void()> onCancel) {
    onOk_ = std::move(onOk);
    onCancel_ = std::move(onCancel);
}

} // namespace velmora::ui
