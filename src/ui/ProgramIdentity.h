#pragma once
// The program's name, what it is and its version, as the start screen and
// the about box both show them.
#include "model/ui_language.h"

class QWidget;

namespace velmora::ui {

QWidget* NewProgramIdentity(UiLanguage lang, QWidget* parent);

} // namespace velmora::ui
