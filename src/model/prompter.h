#pragma once
// Questions and notices raised in the middle of a core operation. The desktop
// program shows them as message boxes; tests answer them from a script; the
// headless companion prints them and refuses questions.
#include "model/ui_language.h"

#include <string>

namespace velmora {

enum class MessageIcon { None, Exclamation, Information, Question, Stop };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct Message {
    std::string text;   // Windows-1252
    std::string title;  // Windows-1252
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

class Prompter {
public:
    virtual ~Prompter() = default;
    virtual MessageAnswer Show(const Message& message) = 0;
};

// The message kinds every part uses, with their titles in the three languages.
inline constexpr Text3 kErrorTitle{"Fehler!", "Error!", "Erreur!"};
inline constexpr Text3 kWarningTitle{"Warnung!", "Warning!", "Attention!"};
inline constexpr Text3 kQuestionTitle{"Frage", "Question", "Question"};
inline constexpr Text3 kNoticeTitle{"Mitteilung", "Message", "Message"};

inline void ShowError(Prompter& p, UiLanguage lang, const std::string& text) {
    p.Show({text, Pick(lang, kErrorTitle), MessageIcon::Exclamation, MessageButtons::Ok});
}
inline void ShowError(Prompter& p, UiLanguage lang, const Text3& text) {
    ShowError(p, lang, Pick(lang, text));
}
inline void ShowNotice(Prompter& p, UiLanguage lang, const std::string& text) {
    p.Show({text, Pick(lang, kNoticeTitle), MessageIcon::Information, MessageButtons::Ok});
}
inline void ShowNotice(Prompter& p, UiLanguage lang, const Text3& text) { ShowNotice(p, lang, Pick(lang, text)); }

// The small message window and the progress window that long operations
// keep visible while they run. The default does nothing, for callers
// without a screen.
class StatusWindow {
public:
    virtual ~StatusWindow() = default;
    virtual void ShowMessage(const std::string& /*text*/) {}
    virtual void HideMessage() {}
    virtual void ShowProgress(const std::string& /*caption*/) {}
    // Step i of n; the window decides when the bar is worth redrawing.
    virtual void StepProgress(long /*i*/, long /*n*/) {}
    virtual void FinishProgress() {}
    virtual void HideProgress() {}
};

} // namespace velmora
