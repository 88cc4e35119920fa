#pragma once
// Options > Program start-up screen: whether the start screen shows at the
// next start. Each choice is kept in VELMORA.INI at once.
#include "model/ui_language.h"

#include <QDialog>
#include <filesystem>

class QRadioButton;

namespace velmora::ui {

class StartOptForm : public QDialog {
    Q_OBJECT
public:
    StartOptForm(UiLanguage lang, std::filesystem::path programDir, QWidget* parent = nullptr);

private:
    std::filesystem::path programDir_;
};

} // namespace velmora::ui
