#pragma once
// The program-wide values of one run: language, folders, the user's date
// and number settings, the lock on the open bookkeeping, and the interfaces
// through which core operations talk to the user.
#include "model/dates.h"
#include "model/number_settings.h"
#include "model/password.h"
#include "model/prompter.h"
#include "model/ui_language.h"
#include "platform/file_lock.h"
#include "platform/record_file.h"

#include <filesystem>
#include <functional>
#include <string>

namespace velmora {

// Random filler characters for a structure file's key line.
using FillerSource = std::function<std::string(std::size_t count)>;
FillerSource ClockSeededFiller();

struct Session {
    Session(Prompter& prompter, StatusWindow& status) : prompter(prompter), status(status) {}

    Prompter& prompter;
    StatusWindow& status;

    UiLanguage Language = UiLanguage::German;
    std::filesystem::path ProgramDir;
    std::filesystem::path ConfigDir;
    std::filesystem::path TempDir;
    DateSettings Dates;
    NumberSettings Numbers;
    bool SpoolerWasOn = false;

    FileLock StructureLock;   // held while a bookkeeping is open
    RecordFile Transactions;  // the open bookkeeping's transaction file
    RecordFile Plans;         // the open bookkeeping's planning file, while it is used
    FillerSource Filler = ClockSeededFiller();
    RandomBytes KeyLineRandom = SystemRandomBytes(); // salts and books ids of new key lines
    PasswordHashCost PasswordCost = PasswordHashCost::Interactive();

    std::string Text(const Text3& t) const { return Pick(Language, t); }
};

} // namespace velmora
