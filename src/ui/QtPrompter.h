#pragma once
// The core's questions and notices as message boxes: the exact text, title
// and icon the core chose, and buttons captioned in the current language.
#include "model/prompter.h"
#include "model/session.h"

namespace velmora::ui {

class QtPrompter : public Prompter {
public:
    // Button captions follow the session's language from then on (German before).
    void FollowLanguageOf(const Session& session) { language_ = &session.Language; }
    MessageAnswer Show(const Message& message) override;

private:
    const UiLanguage* language_ = nullptr;
};

} // namespace velmora::ui
