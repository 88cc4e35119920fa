#pragma once
// The commands that drive a dialog's controller answer its questions from
// their options: a question the user settled on the command line is not
// shown; any other goes to the error stream and is refused as always.
#include "model/session_settings.h"

#include <ostream>
#include <string>

namespace velmora::cli {

class AnsweringPrompter : public Prompter {
public:
    AnsweringPrompter(Prompter& shown, bool answerOk) : shown_(shown), answerOk_(answerOk) {}
    MessageAnswer Show(const Message& message) override {
        if (answerOk_ && message.buttons == MessageButtons::OkCancel) return MessageAnswer::Ok;
        return shown_.Show(message);
    }

private:
    Prompter& shown_;
    bool answerOk_;
};

// The checks' messages while a file is typed in, told with the file and the
// line they refuse.
class LinePrompter : public Prompter {
public:
    LinePrompter(Prompter& shown, std::ostream& err) : shown_(shown), err_(err) {}
    void At(std::string where) { where_ = std::move(where); }
    MessageAnswer Show(const Message& message) override {
        if (!where_.empty()) err_ << "velmora-cli: " << where_ << ": ";
        return shown_.Show(message);
    }

private:
    Prompter& shown_;
    std::ostream& err_;
    std::string where_;
};

} // namespace velmora::cli
