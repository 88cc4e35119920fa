#include "ui/Program.h"

#include "model/bookkeeping.h"
#include "model/session.h"
#include "generator/generate_books.h"
#include "shell/first_start.h"
#include "shell/startup.h"
#include "ui/MainMenu.h"
#include "ui/StartScreen.h"

#include <QApplication>

namespace velmora::ui {

Program::Program(Prompter& prompter, StatusWindow& status)
    : session_(std::make_unique<Session>(prompter, status)), books_(std::make_unique<Bookkeeping>()) {}

Program::~Program() = default;

void Program::Start() {
    ReadStartupSettings(*session_);
    firstStart_ = IsFirstStart(session_->ProgramDir);
    if (SkipsStartScreen(session_->ProgramDir)) {
        ConfirmStartScreen();
        return;
    }
    startScreen_ = std::make_unique<StartScreen>(session_->Language, session_->ProgramDir);
    connect(startScreen_.get(), &QDialog::accepted, this, [this] { ConfirmStartScreen(); });
    // Closing the start screen without OK leaves nothing open: the program ends.
    connect(startScreen_.get(), &QDialog::rejected, this, &Program::ended);
    startScreen_->show();
}

void Program::ConfirmStartScreen() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    mainWindow_ = std::make_unique<MainMenu>(*session_, *books_, help_);
    connect(mainWindow_.get(), &MainMenu::programEnded, this, &Program::ended);
    if (firstStart_) {
        // Before the list shows an empty folder, the demo is offered.
        MainMenu* menu = mainWindow_.get();
        menu->SetBookkeepingListOpener([this, menu] {
            OfferDemoBookkeeping(*session_, generator::CreateDemoBookkeeping);
            menu->ShowBookkeepingList();
        });
    }
    mainWindow_->SetFirstActivation();
    mainWindow_->show();
    if (startScreen_) {
        startScreen_->hide();
        // Not deleted here: this runs inside the start screen's own signal.
        startScreen_.release()->deleteLater();
    }
    QApplication::restoreOverrideCursor();
}

} // namespace velmora::ui
