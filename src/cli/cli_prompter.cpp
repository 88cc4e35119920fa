/*
 * Answers each message box without a user: it counts the box, writes its title and its text, with
 * newlines turned into blanks, as one line to the error stream, and answers Cancel or No unless Ok
 * is the only button.
 */
#include "cli/cli_prompter.h"
#include "model/windows1252.h"

#include <ostream>

namespace velmora::cli {

MessageAnswer CliPrompter::Show(const Message& message) {
    ++count_;
    std::string text = Utf8From1252(message.text);
    for (auto& c : text)
        if (c == '\n') c = ' ';
    err_ << Utf8From1252(message.title) << " " << text << "\n";
    switch (message.buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::OkCancel: return MessageAnswer::Cancel;
    default: return MessageAnswer::No;
    }
}

} // namespace velmora::cli
