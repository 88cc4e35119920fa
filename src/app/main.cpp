#include "ui/MainMenu.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velmora");
    QApplication::setApplicationVersion(VELMORA_VERSION);
    velmora::ui::MainMenu window;
    window.show();
    return QApplication::exec();
}
