/*
 * Helpers that make the widgets of the forms with common settings: buttons that are not
 * auto-default, length-limited entry fields, a flat two-column account list, and a help button
 * that sends F1. Also here are the twip-to-pixel conversion, a validator that reshapes typed text
 * through a callback, and a combo box for one hot-key letter that takes the focus back when left
 * holding anything else.
 */
#include "ui/Controls.h"
#include "ui/QtText.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

namespace velmora::ui {

QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromUtf8(name));
    // Not auto-default, so Return does not press whichever button last had the focus.
    b->setAutoDefault(false);
    return b;
}

QLineEdit* EntryField(QWidget* parent, const char* name, int maxLength) {
    auto* f = new QLineEdit(parent);
    f->setObjectName(QString::fromUtf8(name));
    f->setMaxLength(maxLength);
    return f;
}

QTreeWidget* AccountTree(QWidget* parent, const char* name) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QString::fromUtf8(name));
    list->setColumnCount(2);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return list;
}

void ConnectHelpButton(QPushButton* help, QWidget* window) {
    QObject::connect(help, &QPushButton::clicked, window, [window] {
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(window, &f1);
    });
}

// Rounds to the nearest pixel: at 96 dpi, 1440 twips give (138240 + 720) / 1440 = 96, and 100
// twips give 10320 / 1440 = 7. A dpi of 0 or less counts as 1.
int Twips(const QWidget& widget, int twips) { return (twips * std::max(widget.logicalDpiX(), 1) + 720) / 1440; }

ShapedInput::ShapedInput(std::function<bool(QString& text)> shape, QObject* parent)
    : QValidator(parent), shape_(std::move(shape)) {}

QValidator::State ShapedInput::validate(QString& input, int& pos) const {
    QString shaped = input;
    // The shape callback may rewrite the text in place. If it returns false, the whole edit is
    // refused with a beep and Qt keeps the previous text.
    if (!shape_(shaped)) {
        QApplication::beep();
        return Invalid;
    }
    // A replacement keeps the text's length, so the cursor stays put.
    if (shaped.size() != input.size()) pos = std::min<int>(pos, static_cast<int>(shaped.size()));
    input = shaped;
    return Acceptable;
}

bool Keepable(const QString& text) { return FromQt(text).has_value(); }

HotKeyBox::HotKeyBox(QWidget* parent, const char* name) : QComboBox(parent) {
    setObjectName(QString::fromUtf8(name));
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    for (char c = 'A'; c <= 'Z'; ++c) addItem(QString(QChar(c)));
    // The list holds 26 items, A to Z, and the edit takes at most one typed character.
    lineEdit()->setMaxLength(1);
    // The box starts empty: a letter is only there when one was chosen.
    setCurrentIndex(-1);
    setEditText(QString());
    setMaxVisibleItems(13);
}

void HotKeyBox::SetLetter(const QString& letter) {
    setCurrentIndex(findText(letter));
    setEditText(letter);
}

bool HotKeyBox::Settle() {
    // While a refocus from focusOutEvent is pending, Settle answers false without checking again.
    if (refused_) return false;
    const QString upper = currentText().trimmed().toUpper();
    // Empty counts as valid, meaning no hot key; " b " is trimmed and raised to "B".
    const bool letter = upper.isEmpty() || (upper.size() == 1 && upper[0] >= QLatin1Char('A') && upper[0] <= QLatin1Char('Z'));
    if (letter) {
        if (upper != currentText()) SetLetter(upper);
        return true;
    }
    QApplication::beep();
    SetLetter(QString());
    return false;
}

void HotKeyBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // Its own list opening, a message or another window taking the focus
    // is no leaving of the box.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return;
    if (Settle()) return;
    refused_ = true;
    QPointer<HotKeyBox> self(this);
    // The focus is taken back on the next pass of the event loop, not inside focusOutEvent. The
    // QPointer skips this if the box was deleted in the meantime, and refused_ is cleared first.
    QTimer::singleShot(0, this, [self] {
        if (!self) return;
        self->refused_ = false;
        if (self->isVisible()) self->setFocus(Qt::OtherFocusReason);
    });
}

} // namespace velmora::ui
