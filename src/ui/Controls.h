#pragma once
// The controls that the windows make alike. Each gets the object name
// (UTF-8) by which the tests and the help find it.
#include <QComboBox>
#include <QString>
#include <QValidator>
#include <functional>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace velmora::ui {

// A push button that Enter presses only when it is the window's default.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption = QString());
// A one-line entry field that takes at most maxLength characters.
QLineEdit* EntryField(QWidget* parent, const char* name, int maxLength);
// A list of accounts: the number in a column of its own, then the name;
// one entry is picked at a time, and nothing is edited in it.
QTreeWidget* AccountTree(QWidget* parent, const char* name);
// The window's help button asks exactly what F1 in the window asks.
void ConnectHelpButton(QPushButton* help, QWidget* window);
// A width given in twips (1440 to the inch) in the widget's pixels.
int Twips(const QWidget& widget, int twips);

// What a field lets stand of an edit: `shape` may change the text typed or
// pasted (a comma made the date separator, a double quote an apostrophe)
// and says whether the result may stand. An edit it refuses is taken back
// with a beep, the field keeping what it held.
class ShapedInput : public QValidator {
public:
    ShapedInput(std::function<bool(QString& text)> shape, QObject* parent);
    State validate(QString& input, int& pos) const override;

private:
    std::function<bool(QString&)> shape_;
};
// Whether every character of the text is one the books can keep (Windows-1252).
bool Keepable(const QString& text);

// The Ctrl hot key of a standard posting or automatic definition: the
// letters "A" to "Z" to choose from, or one typed. Leaving the box turns
// a small letter into its capital; anything but one letter is refused
// with a beep, the box cleared and the focus kept in it.
class HotKeyBox : public QComboBox {
public:
    HotKeyBox(QWidget* parent, const char* name);
    // Settles the text as leaving the box does; false when it was refused,
    // or when leaving it was refused a moment ago and the focus is on its
    // way back (the click that took it away must not act on the cleared box).
    bool Settle();
    void SetLetter(const QString& letter);
    QString Letter() const { return currentText(); }

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool refused_ = false;
};

} // namespace velmora::ui
