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
#include <string_view>

namespace velmora {

// Said after opening when it completed a change a crash had interrupted.
inline constexpr Text3 kInterruptedChangeCompleted{
    "Eine unterbrochene \xC4nderung dieser Buchhaltung wurde jetzt abgeschlossen.",
    "An interrupted change of this bookkeeping has now been completed.",
    "Une modification interrompue de cette comptabilit\xE9 a \xE9t\xE9 achev\xE9" "e."};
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

// A bookkeeping's name: 1 to 8 of A-Z, a-z, 0-9, "_" and "-", the same
// rule for every way a bookkeeping is made or named; nothing that a path,
// a shell or a listing could read as more than a name.
inline constexpr std::size_t kBookNameMaxLength = 8;
bool IsBookName(std::string_view name);
// The same with the message: 0 passes, 2 a period (an extension typed),
// 1 anything else.
int CheckBookName(Session& session, const std::string& name);

bool FileExists(const std::filesystem::path& file);

} // namespace velmora
