#include "platform/heap_settings.h"
#include "ui/Program.h"
#include "ui/QtPrompter.h"
#include "ui/StatusWindows.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    velmora::PrepareHeapForLargeBooks();
    QApplication app(argc, argv);
    QApplication::setApplicationName("velmora");
    QApplication::setApplicationDisplayName("Velmora");
    QApplication::setApplicationVersion(VELMORA_VERSION);
    QApplication::setDesktopFileName("velmora");
    QApplication::setWindowIcon(QIcon(":/icons/velmora.svg"));
    // The program ends only through the main window's exit command or close
    // box, never because a dialog was the last window left.
    QApplication::setQuitOnLastWindowClosed(false);

    velmora::ui::QtPrompter prompter;
    velmora::ui::QtStatusWindow status;
    velmora::ui::Program program(prompter, status);
    prompter.FollowLanguageOf(program.GetSession());
    QObject::connect(&program, &velmora::ui::Program::ended, &app, &QApplication::quit, Qt::QueuedConnection);
    program.Start();
    return QApplication::exec();
}
