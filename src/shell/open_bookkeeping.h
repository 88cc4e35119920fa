#pragma once
// Opening a bookkeeping from start to end: structure file, password,
// transactions, posting index; and the checks around choosing one.
#include "model/bookkeeping.h"
#include "model/session.h"
#include "model/structure_file.h"
#include "model/transaction_file.h"
#include "platform/file_commit.h"

#include <functional>
#include <optional>
#include <string>

namespace velmora {

inline constexpr Text3 kWrongPassword{"Falsches Passwort!", "Wrong password!", "Mot de passe mauvais!"};

// Asks for the password of a protected bookkeeping until it verifies
// against the key line; the scrambling key, or nothing when cancelled.
using PasswordEntry = std::function<std::optional<ScramblingKey>(const std::string& keyLine)>;

struct OpenOutcome {
    int ErrorField = 0;       // 0 = the bookkeeping is open
    StructureStatus Status = StructureStatus::Unreadable;
    bool PasswordCancelled = false;
    LoadReport Load;          // what loading the transactions found
    // What an interrupted rewrite had left and opening settled: Clean when
    // nothing, RolledForward when it was completed, RolledBack when its
    // unfinished files were removed.
    Recovery Recovered = Recovery::Clean;
};

enum class OpenMode { ReadWrite, ReadOnly };

// Opens the bookkeeping of the structure file fileName ("DEMO.VLM") in the
// program directory. Whatever fails leaves no
// bookkeeping open: the model is reset, the password forgotten and the
// files closed, so that nothing can later be saved under a wrong name.
OpenOutcome OpenBookkeeping(Session& session, Bookkeeping& bk, const std::string& fileName,
                            const PasswordEntry& askPassword, OpenMode mode = OpenMode::ReadWrite);

// Closes the open bookkeeping's files and forgets its key.
void CloseBookkeeping(Session& session, Bookkeeping& bk);

// DOS conformity of a bookkeeping name: 0 passes, 1 a character that a
// path cannot hold, 2 a period. The message is shown for 1 and 2.
int CheckBookName(Session& session, const std::string& name);

bool FileExists(const std::filesystem::path& file);

} // namespace velmora
