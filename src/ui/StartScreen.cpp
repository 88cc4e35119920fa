/*
 * Builds the start screen: the program identity block, a sunken rule, a check box and an OK
 * button, centred on the primary screen. The check box starts unticked, and nothing is read or
 * stored until the user toggles it. Each toggle is written through StoreStartScreenChoice with the
 * value inverted, because a ticked box means the screen should not show.
 */
#include "ui/StartScreen.h"

#include "shell/startup.h"
#include "ui/HelpDesk.h"
#include "ui/ProgramIdentity.h"
#include "ui/QtText.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <utility>

namespace velmora::ui {
namespace {

constexpr Text3 kCheckBox{"Diesen Startbildschirm nicht mehr zeigen", "Do not show this start-up screen any further",
                          "Ne plus montrer cet \xE9" "cran en futur"};

} // namespace

StartScreen::StartScreen(UiLanguage lang, std::filesystem::path programDir, QWidget* parent)
    : QDialog(parent), programDir_(std::move(programDir)) {
    setObjectName("StartScreen");
    setWindowTitle("Velmora");
    HelpDesk::SetHelpTopic(*this, kHelpIndexTopic);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    check_ = new QCheckBox(ToQt(Pick(lang, kCheckBox)), this);
    check_->setObjectName("Check1");
    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    ok_->setObjectName("OKButton");
    ok_->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 24, 28, 18);
    layout->setSpacing(14);
    layout->addWidget(NewProgramIdentity(lang, this));
    layout->addWidget(line);
    layout->addWidget(check_);
    layout->addWidget(buttons);

    // Each change is kept at once, so that it holds even if the program ends before OK.
    connect(check_, &QCheckBox::toggled, this,
            [this](bool dontShow) { StoreStartScreenChoice(programDir_, !dontShow); });
    // OK only accepts the dialog, because any toggle has already been stored.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    // adjustSize comes first so that rect() has the laid-out size; centring before layout would
    // use the default size and place the window off centre.
    adjustSize();
    // Without a primary screen the pointer is null, and the window stays wherever Qt places it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

} // namespace velmora::ui
