/*
 * Builds a modal about dialog whose texts come in three languages, each chosen by the UiLanguage
 * passed in. The program's identity block from NewProgramIdentity sits on top, followed by the
 * licence line, the running Qt version and a single OK button that accepts the dialog.
 */
#include "ui/AboutBox.h"

#include "ui/HelpDesk.h"
#include "ui/ProgramIdentity.h"
#include "ui/QtText.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtGlobal>

namespace velmora::ui {
namespace {

// Each Text3 holds one text per language, and Pick selects the one for the language given to the
// constructor.
constexpr Text3 kCaption{"Ueber Velmora", "About Velmora", "A propos de Velmora"};
// No licence has been granted for the program yet; this is what holds until one is.
constexpr Text3 kLicence{"Alle Rechte vorbehalten.", "All rights reserved.", "Tous droits r\xE9serv\xE9s."};
constexpr Text3 kQtVersion{"Qt-Version: ", "Qt version: ", "Version de Qt : "};

} // namespace

AboutBox::AboutBox(UiLanguage lang, QWidget* parent) : QDialog(parent) {
    setObjectName("AboutBox");
    setWindowTitle(ToQt(Pick(lang, kCaption)));
    setModal(true);
    HelpDesk::SetHelpTopic(*this, kHelpIndexTopic);

    auto* licence = new QLabel(ToQt(Pick(lang, kLicence)), this);
    licence->setObjectName("Licence");
    // qVersion reports the Qt library loaded at run time, which can differ from the one the
    // program was built against; it follows the translated prefix.
    auto* qt = new QLabel(ToQt(Pick(lang, kQtVersion)) + QString::fromLatin1(qVersion()), this);
    qt->setObjectName("QtVersion");
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    ok->setObjectName("OKButton");
    ok->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 24, 28, 18);
    layout->setSpacing(10);
    layout->addWidget(NewProgramIdentity(lang, this));
    layout->addSpacing(6);
    layout->addWidget(licence);
    layout->addWidget(qt);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

} // namespace velmora::ui
