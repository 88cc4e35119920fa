#pragma once
// Help > About Velmora: name, version, licence and the Qt version in use.
#include "model/ui_language.h"

#include <QDialog>

namespace velmora::ui {

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(UiLanguage lang, QWidget* parent = nullptr);
};

} // namespace velmora::ui
