#include "ui/MainMenu.h"

#include <QMdiArea>

namespace velmora::ui {

MainMenu::MainMenu(QWidget* parent) : QMainWindow(parent), workspace_(new QMdiArea(this)) {
    setObjectName("MainMenu");
    setWindowTitle("Velmora");
    setCentralWidget(workspace_);
    resize(1024, 720);
}

} // namespace velmora::ui
