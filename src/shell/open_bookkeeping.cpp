#include "shell/open_bookkeeping.h"
#include "model/text_helpers.h"
#include "model/books_commit.h"
#include "model/password.h"
#include "model/posting_index.h"

#include <cstring>

#include <algorithm>

namespace velmora {
namespace {

// Says what a name may be, so that the user need not know the rules of
// file names.
constexpr Text3 kNameRule{"Ein Name besteht aus 1 bis 8 Buchstaben A-Z, Ziffern 0-9, _ und -.",
                          "A name is 1 to 8 of the letters A-Z, the digits 0-9, _ and -.",
                          "Un nom se compose de 1 \xE0 8 lettres A-Z, chiffres 0-9, _ et -."};
constexpr Text3 kNoPeriodInName{"Name darf keinen Punkt enthalten!", "The file name must not contain a period!",
                                "Le nom du fichier ne doit pas contenir un point!"};
constexpr Text3 kTransactionsMissing{
    "Die Buchungsdatei %1 fehlt. Die Buchhaltung wird nicht als leeres Jahr ge\xF6" "ffnet; holen Sie die Datei aus "
    "einer Sicherung zur\xFC" "ck.",
    "The transaction file %1 is missing. The bookkeeping is not opened as an empty year; restore the file from a "
    "backup.",
    "Le fichier des transactions %1 manque. La comptabilit\xE9 n'est pas ouverte comme une ann\xE9" "e vide; "
    "restaurez le fichier depuis une sauvegarde."};
constexpr Text3 kTransactionsUnreadable{"Die Buchungsdatei kann nicht ge\xF6" "ffnet werden:",
                                        "The transaction file cannot be opened:",
                                        "Le fichier des transactions ne peut pas \xEAtre ouvert:"};

OpenOutcome Failed(Session& session, Bookkeeping& bk, OpenOutcome outcome) {
    CloseBookkeeping(session, bk);
    ResetBookkeeping(bk);
    outcome.ErrorField = 1;
    return outcome;
}

// A rewrite of several files that a crash or a failed rename interrupted
// is completed, or its staged files removed, before anything is read: the
// bookkeeping opens either as it was or as it became, never half of each.
// It runs only under the structure file's lock (kept for the opening), so
// that it never touches a rewrite that another program is making; when the
// lock is someone else's, opening reports "in use" as usual.
int SettleInterruptedRewrite(Session& session, const std::string& name, OpenOutcome& outcome) {
    const auto file = BookkeepingFile(session, name, ".VLM");
    FileLock::Outcome locked = session.StructureLock.Acquire(file);
    // Missing: a new bookkeeping (a carry forward's) whose structure file
    // still waits under its staged name. Its commit holds that file locked
    // while it runs; otherwise it is ours to complete. Without a marker the
    // staged files may be a carry forward under way, and stay.
    if (locked == FileLock::Outcome::Missing && InterruptedRewrite(session, name))
        locked = session.StructureLock.Acquire(StagedNameOf(file));
    if (locked != FileLock::Outcome::Locked) return 0;
    const int failed = RecoverBooks(session, name, session.StructureLock, &outcome.Recovered);
    if (failed != 0) session.StructureLock.Release();
    return failed;
}

} // namespace

void CloseBookkeeping(Session& session, Bookkeeping& bk) {
    session.Transactions.Close();
    session.StructureLock.Release();
    bk.BookPassword.Clear();
    bk.PasswordKeyLine.clear();
}

OpenOutcome OpenBookkeeping(Session& session, Bookkeeping& bk, const std::string& fileName,
                            const PasswordEntry& askPassword, OpenMode mode) {
    OpenOutcome outcome;
    CloseBookkeeping(session, bk);
    ResetBookkeeping(bk);
    if (fileName.size() <= 4) return Failed(session, bk, outcome);
    bk.BookkeepingName = fileName.substr(0, fileName.size() - 4);
    if (SettleInterruptedRewrite(session, bk.BookkeepingName, outcome) != 0) {
        outcome.Status = StructureStatus::Unreadable;
        return Failed(session, bk, outcome);
    }

    OpenedStructure opened = OpenStructureFile(session, bk);
    outcome.Status = opened.Status;
    if (opened.ErrorField != 0) return Failed(session, bk, outcome);
    if (opened.HasPassword) {
        std::optional<ScramblingKey> key = askPassword ? askPassword(bk.PasswordKeyLine) : std::nullopt;
        if (!key) {
            outcome.PasswordCancelled = true;
            return Failed(session, bk, outcome);
        }
        bk.BookPassword = *key;
    }
    if (ReadStructure(session, bk, opened) != 0) {
        outcome.Status = StructureStatus::Damaged;
        return Failed(session, bk, outcome);
    }
    // A structure file without its transaction file is damaged books, not
    // an empty year: reading it so would lose every posting's balance.
    if (const auto transactions = BookkeepingFile(session, bk.BookkeepingName, ".TRA"); !FileExists(transactions)) {
        ShowError(session.prompter, session.Language,
                  FilledIn(session.Text(kTransactionsMissing), {transactions.filename().string()}));
        outcome.Status = StructureStatus::Damaged;
        return Failed(session, bk, outcome);
    }
    if (!OpenTransactionFile(session, bk.BookkeepingName, mode == OpenMode::ReadOnly)) {
        ShowError(session.prompter, session.Language,
                  session.Text(kTransactionsUnreadable) + "\n" + std::strerror(session.Transactions.LastError()));
        outcome.Status = StructureStatus::Unreadable;
        return Failed(session, bk, outcome);
    }
    outcome.Load = LoadTransactions(session, bk);
    // Loaded in record order: the account views need their order first.
    // A read-only look (velmora-cli) leaves the sort to the first view that
    // asks for that order (EnsureAccountOrder): a command that lists by
    // number or by date, or only counts, never needs it.
    bk.PostingsDirty = 1;
    if (mode == OpenMode::ReadWrite) {
        EnsureAccountOrder(session, bk);
        SaveStructureIfDirty(session, bk);
    }
    outcome.Status = StructureStatus::Opened;
    return outcome;
}

bool IsBookName(std::string_view name) {
    if (name.empty() || name.size() > kBookNameMaxLength) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

int CheckBookName(Session& session, const std::string& name) {
    if (IsBookName(name)) return 0;
    // A period gets its own message: users type an extension.
    const int error = name.find('.') != std::string::npos ? 2 : 1;
    ShowError(session.prompter, session.Language, error == 1 ? kNameRule : kNoPeriodInName);
    return error;
}

bool FileExists(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
}

} // namespace velmora
