/*
 * Builds the modal dialog that lets the user choose whether the start screen shows at later
 * starts. The constructor reads the stored choice through SkipsStartScreen and checks one of the
 * two radio buttons to match. It then wires each button's click to StoreStartScreenChoice, so a
 * choice is written the moment it is clicked, and OK only closes the dialog. All texts are picked
 * from three-language tables by the language passed in.
 */
#include "ui/StartOptForm.h"

#include "model/settings_files.h"
#include "shell/startup.h"
#include "ui/HelpDesk.h"
#include "ui/QtText.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

namespace velmora::ui {
namespace {

constexpr Text3 kCaption{"Programmstartbildschirm", "Program start-up screen", "Ecran d'entr\xE9" "e logiciel"};
constexpr Text3 kFrame{"Programmstartbildschirm:", "Program start-up screen:", "Ecran d'entr\xE9" "e logiciel:"};
constexpr Text3 kDoNotShow{"&Nicht zeigen", "&Do not show", "&Supprimer"};
constexpr Text3 kShow{"&Zeigen", "&Show", "&Montrer"};

} // namespace

StartOptForm::StartOptForm(UiLanguage lang, std::filesystem::path programDir, QWidget* parent)
    : QDialog(parent), programDir_(std::move(programDir)) {
    setObjectName("StartOptForm");
    setWindowTitle(ToQt(Pick(lang, kCaption)));
    setModal(true);
    HelpDesk::SetHelpTopic(*this, kHelpIndexTopic);

    auto* frame = new QGroupBox(ToQt(Pick(lang, kFrame)), this);
    frame->setObjectName("Frame1");
    auto* doNotShow = new QRadioButton(ToQt(Pick(lang, kDoNotShow)), frame);
    doNotShow->setObjectName("Option1");
    auto* show = new QRadioButton(ToQt(Pick(lang, kShow)), frame);
    show->setObjectName("Option2");
    (SkipsStartScreen(programDir_) ? doNotShow : show)->setChecked(true);
    auto* options = new QVBoxLayout(frame);
    options->addWidget(doNotShow);
    options->addWidget(show);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    ok->setObjectName("OKButton");
    ok->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 14);
    layout->addWidget(frame);
    layout->addWidget(buttons);

    // Connected after the current choice is shown, so that opening the window writes nothing.
    connect(doNotShow, &QRadioButton::clicked, this, [this] { StoreStartScreenChoice(programDir_, false); });
    // The flag stored is whether the start screen should appear: "Show" stores true and "Do not
    // show" stores false. clicked fires only on a user click, so the setChecked call above stores
    // nothing.
    connect(show, &QRadioButton::clicked, this, [this] { StoreStartScreenChoice(programDir_, true); });
    // OK only accepts, because the choice is already stored; closing by the title bar keeps it as
    // well.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Wide enough that the window manager need not cut the caption.
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 160);
}

} // namespace velmora::ui
