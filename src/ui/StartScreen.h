#pragma once
// The start screen: the program's name and version while the program
// starts, and the check box that stops it from showing at later starts.
#include "model/ui_language.h"

#include <QDialog>
#include <filesystem>

class QCheckBox;
class QPushButton;

namespace velmora::ui {

class StartScreen : public QDialog {
    Q_OBJECT
public:
    StartScreen(UiLanguage lang, std::filesystem::path programDir, QWidget* parent = nullptr);

private:
    std::filesystem::path programDir_;
    QCheckBox* check_;
    QPushButton* ok_;
};

} // namespace velmora::ui
