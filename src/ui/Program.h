#pragma once
// The desktop program from start to end: reads the settings, shows the
// start screen unless VELMORA.INI says not to, then the main window. Owns
// the session and the one bookkeeping model that every window works on.
// Only declarations of the core types here: moc of Qt 6.4 cannot read the
// C++20 headers (<compare>) that the model uses.
#include "ui/HelpDesk.h"

#include <QObject>
#include <memory>

namespace velmora {
struct Bookkeeping;
class Prompter;
struct Session;
class StatusWindow;
}

namespace velmora::ui {

class MainMenu;
class StartScreen;

class Program : public QObject {
    Q_OBJECT
public:
    Program(Prompter& prompter, StatusWindow& status);
    ~Program() override;

    void Start();

    Session& GetSession() { return *session_; }
    Bookkeeping& Books() { return *books_; }
    HelpDesk& Help() { return help_; }
    // nullptr until the start screen has been confirmed.
    MainMenu* MainWindow() const { return mainWindow_.get(); }
    // nullptr when it was skipped or has closed.
    StartScreen* StartWindow() const { return startScreen_.get(); }

signals:
    void ended();

private:
    void ConfirmStartScreen();

    std::unique_ptr<Session> session_;
    std::unique_ptr<Bookkeeping> books_;
    HelpDesk help_;
    std::unique_ptr<StartScreen> startScreen_;
    std::unique_ptr<MainMenu> mainWindow_;
    // Noted before anything is written: the demo is offered at the first start.
    bool firstStart_ = false;
};

} // namespace velmora::ui
