#pragma once
// The commands that drive a dialog's controller answer its questions from
// their options: a question the user settled on the command line is not
// shown; any other goes to the error stream and is refused as always.
#include "model/session.h"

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

// A session with the settings of `configured`, talking through `prompter`.
// Nothing may be open in `configured` yet.
inline void TakeSettings(const Session& configured, Session& session) {
    session.Language = configured.Language;
    session.ProgramDir = configured.ProgramDir;
    session.ConfigDir = configured.ConfigDir;
    session.TempDir = configured.TempDir;
    session.Dates = configured.Dates;
    session.Numbers = configured.Numbers;
    session.Filler = configured.Filler;
    session.PasswordCost = configured.PasswordCost;
}

} // namespace velmora::cli
