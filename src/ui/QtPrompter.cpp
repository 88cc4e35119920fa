/*
 * Shows a Message as a modal QMessageBox and returns the user's answer. The message icon is mapped
 * to a Qt icon. The button set becomes captions in the session language, each with a Qt role. The
 * clicked button is matched back to its MessageAnswer.
 */
#include "ui/QtPrompter.h"

#include "ui/QtText.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <vector>

namespace velmora::ui {
namespace {

constexpr Text3 kOk{"OK", "OK", "OK"};
constexpr Text3 kCancel{"Abbrechen", "Cancel", "Annuler"};
constexpr Text3 kYes{"&Ja", "&Yes", "&Oui"};
constexpr Text3 kNo{"&Nein", "&No", "&Non"};

// MessageIcon::None gives a box without an icon.
QMessageBox::Icon IconOf(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Stop: return QMessageBox::Critical;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonDesign {
    MessageAnswer answer;
    const Text3& caption;
    QMessageBox::ButtonRole role;
};

// The order of each list matters: Show makes the first button the default and the last the Esc
// button.
std::vector<ButtonDesign> ButtonsOf(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::OkCancel:
        return {{MessageAnswer::Ok, kOk, QMessageBox::AcceptRole},
                {MessageAnswer::Cancel, kCancel, QMessageBox::RejectRole}};
    case MessageButtons::YesNo:
        return {{MessageAnswer::Yes, kYes, QMessageBox::YesRole}, {MessageAnswer::No, kNo, QMessageBox::NoRole}};
    case MessageButtons::YesNoCancel:
        return {{MessageAnswer::Yes, kYes, QMessageBox::YesRole},
                {MessageAnswer::No, kNo, QMessageBox::NoRole},
                {MessageAnswer::Cancel, kCancel, QMessageBox::RejectRole}};
    case MessageButtons::Ok: break;
    }
    // MessageButtons::Ok gets the single OK button.
    return {{MessageAnswer::Ok, kOk, QMessageBox::AcceptRole}};
}

} // namespace

MessageAnswer QtPrompter::Show(const Message& message) {
    // Without a language set, the captions are in German.
    const UiLanguage lang = language_ != nullptr ? *language_ : UiLanguage::German;
    QMessageBox box(IconOf(message.icon), ToQt(message.title), ToQt(message.text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    std::vector<std::pair<QPushButton*, MessageAnswer>> answers;
    for (const ButtonDesign& button : ButtonsOf(message.buttons)) {
        QPushButton* pressed = box.addButton(ToQt(Pick(lang, button.caption)), button.role);
        answers.emplace_back(pressed, button.answer);
    }
    // The first button is the default, as Enter always confirmed; Esc gives
    // the last (Cancel or No; OK when it is the only one).
    box.setDefaultButton(answers.front().first);
    box.setEscapeButton(answers.back().first);
    // An hourglass left by a long operation must not hide that the program now waits for the user.
    const bool waiting = QApplication::overrideCursor() != nullptr;
    if (waiting) QApplication::setOverrideCursor(Qt::ArrowCursor);
    box.exec();
    if (waiting) QApplication::restoreOverrideCursor();
    for (const auto& [button, answer] : answers) {
        if (box.clickedButton() == button) return answer;
    }
    // If no listed button was clicked, the answer is the last one, the same as Esc.
    return answers.back().second;
}

} // namespace velmora::ui
