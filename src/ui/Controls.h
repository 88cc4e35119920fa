#pragma once
// The controls that the windows make alike. Each gets the object name
// (UTF-8) by which the tests and the help find it.
#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

namespace velmora::ui {

// A push button that Enter presses only when it is the window's default.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption = QString());
// A one-line entry field that takes at most maxLength characters.
QLineEdit* EntryField(QWidget* parent, const char* name, int maxLength);

} // namespace velmora::ui
