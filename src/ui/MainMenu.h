#pragma once
// The main window: the frame that holds the menus, the toolbar, the status
// line and every other window of the program.
#include <QMainWindow>

class QMdiArea;

namespace velmora::ui {

class MainMenu : public QMainWindow {
    Q_OBJECT
public:
    explicit MainMenu(QWidget* parent = nullptr);
    QMdiArea* Workspace() const { return workspace_; }

private:
    QMdiArea* workspace_;
};

} // namespace velmora::ui
