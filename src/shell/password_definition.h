#pragma once
// Defining a password: typed twice, letters and digits only. The window
// shows Prompt() above its field and hands each entry to Enter().
#include "model/prompter.h"
#include "model/ui_language.h"

#include <string>

namespace velmora {

class PasswordDefinition {
public:
    explicit PasswordDefinition(UiLanguage lang) : lang_(lang) {}

    std::string Prompt() const;

    struct Step {
        bool Finished = false;  // both entries agree: Password holds the new one
        std::string Password;   // as typed ("" removes the protection)
    };
    // Each call is one press of OK; refusals are shown through the prompter.
    // The field is emptied after every entry.
    Step Enter(Prompter& prompter, const std::string& typed);

private:
    UiLanguage lang_;
    bool second_ = false;
    std::string first_;
};

} // namespace velmora
