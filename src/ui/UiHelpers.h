#pragma once
// Small pieces every window builds alike.
#include <QString>

class QPushButton;
class QWidget;

namespace velmora::ui {

// A push button with its design name, which Enter in another control
// does not press.
QPushButton* NewButton(QWidget* parent, const QString& name);

} // namespace velmora::ui
