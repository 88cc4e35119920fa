#pragma once
// A Prompter for tests: records every message and answers from a script
// (OK, or the first button, once the script is used up).
#include "model/prompter.h"

#include <deque>
#include <vector>

namespace velmora::test {

class ScriptedPrompter : public Prompter {
public:
    std::vector<Message> shown;
    std::deque<MessageAnswer> script;

    MessageAnswer Show(const Message& message) override {
        shown.push_back(message);
        if (!script.empty()) {
            MessageAnswer a = script.front();
            script.pop_front();
            return a;
        }
        return message.buttons == MessageButtons::YesNo || message.buttons == MessageButtons::YesNoCancel
                   ? MessageAnswer::Yes
                   : MessageAnswer::Ok;
    }
    const Message& Last() const { return shown.back(); }
};

} // namespace velmora::test
