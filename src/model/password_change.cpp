#include "model/password_change.h"
#include "model/books_commit.h"
#include "model/memo_file.h"
#include "model/structure_file.h"
#include "model/transaction_file.h"
#include "platform/record_file.h"
#include "platform/staged_file.h"

#include <cstring>

namespace velmora {
namespace {

constexpr Text3 kAdapting{"Adaptiere Buchungsdatei...", "Adaptiere Buchungsdatei...", "Adaptiere Buchungsdatei..."};
constexpr Text3 kTransactionsUnreadable{"Die Buchungsdatei kann nicht gelesen werden:",
                                        "The transaction file cannot be read:",
                                        "Le fichier des transactions ne peut pas \xEAtre lu:"};
constexpr Text3 kReencodeFailed{"Die Buchungsdatei konnte nicht neu verschl\xFCsselt werden; das Passwort bleibt "
                                "unver\xE4ndert:",
                                "The transaction file could not be re-encoded; the password is unchanged:",
                                "Le fichier des transactions n'a pas pu \xEAtre recod\xE9; le mot de passe reste "
                                "inchang\xE9:"};

// Every record read with the old key and written with the new one, into a
// new file beside the old: the old file is never half re-encoded.
bool WriteReencodedCopy(const Session& session, const Bookkeeping& bk, const ScramblingKey& newKey,
                        const std::filesystem::path& copy, std::string& error) {
    RecordFile out;
    if (!out.Open(copy, kRecordSize)) {
        error = std::strerror(out.LastError());
        return false;
    }
    for (std::int32_t n = 1; n <= bk.TransactionCount; ++n) {
        ReadPosting p = ReadTransaction(session, bk, n);
        if (!p.ok) {
            error = std::strerror(session.Transactions.LastError());
            return false;
        }
        const TransactionRecord& t = p.CurrentTransaction;
        PostingToWrite w{t.DayCode, t.Amount, t.Account, t.CounterAccount, p.PostingText, p.CurrentFlagA,
                         std::string(1, t.FlagB)};
        TransactionRecord r = RecordOf(w, newKey, n);
        r.FlagA = t.FlagA; // kept byte for byte
        if (t.Text[0] == '\0') r.Text = t.Text; // an empty text stays as stored
        const RecordBytes bytes = EncodeRecord(r);
        if (!out.Write(n, bytes.data())) {
            error = std::strerror(out.LastError());
            return false;
        }
    }
    if (!out.Sync()) {
        error = std::strerror(out.LastError());
        return false;
    }
    return true;
}

// The memo file's texts, each read with the old key and written with the
// new one in its own record, on a copy beside the old file.
bool StageReencodedMemos(StagedFile& memos, const ScramblingKey& oldKey, const ScramblingKey& newKey,
                         std::string& error) {
    if (!std::filesystem::is_regular_file(memos.Target())) return true;
    const MemoChange reencode = [&oldKey, &newKey](MemoRecord& memo, std::int64_t n) {
        memo = MemoToStore(memo.Owner, MemoTextOf(memo, oldKey, n), newKey, n);
        return true;
    };
    return memos.Stage(true, error) && RewriteMemos(memos.Temp(), reencode, error);
}

// Whether the typed password is the one the books have already.
bool SameAsNow(const Bookkeeping& bk, const std::string& typed) {
    if (bk.BookPassword.IsEmpty()) return typed.empty();
    return !typed.empty() && PasswordMatches(bk.PasswordKeyLine, typed);
}

} // namespace

// The re-encoded transaction and memo files and the structure file with
// the new key line go in place together: a crash between the renames must
// never pair the new key with texts scrambled by the old one.
int ChangePassword(Session& session, Bookkeeping& bk, const std::string& typed, const PasswordHashCost& cost) {
    if (SameAsNow(bk, typed)) return 0;
    Protection next; // no key and no key line when the password is removed
    if (!typed.empty()) {
        std::optional<Protection> made = ProtectionFor(typed, cost, session.KeyLineRandom);
        if (!made) {
            ShowError(session.prompter, session.Language, session.Text(kReencodeFailed));
            return 1;
        }
        next = *made;
    }
    // What an earlier interrupted change left is settled first: its staged
    // files have the names this one is about to use.
    if (RecoverBooks(session, bk.BookkeepingName, session.StructureLock) != 0) return 1;

    const std::filesystem::path tra = BookkeepingFile(session, bk.BookkeepingName, ".TRA");
    const std::filesystem::path mem = BookkeepingFile(session, bk.BookkeepingName, ".MEM");
    StagedFile memos(mem, StagedNameOf(mem));
    FileCommit commit = BooksCommit(session, bk.BookkeepingName);
    session.status.ShowMessage(session.Text(kAdapting));
    std::string error;
    const bool copied = WriteReencodedCopy(session, bk, next.Key, StagedNameOf(tra), error) &&
                        StageReencodedMemos(memos, bk.BookPassword, next.Key, error);
    session.status.HideMessage();
    commit.Add(StagedNameOf(tra), tra);
    if (std::filesystem::is_regular_file(memos.Temp())) commit.Add(memos.Temp(), mem);

    const ScramblingKey oldKey = bk.BookPassword;
    const std::string oldKeyLine = bk.PasswordKeyLine;
    bk.BookPassword = next.Key;
    bk.PasswordKeyLine = next.KeyLine;
    const CommitOutcome outcome = copied && StageStructure(session, bk, commit, error)
                                      ? commit.Commit(session.StructureLock, error)
                                      : CommitOutcome::NotMade;
    if (outcome != CommitOutcome::NotMade) memos.HandOver();
    if (outcome == CommitOutcome::Incomplete) {
        CloseAfterIncompleteCommit(session, bk, error);
        return 1;
    }
    if (outcome == CommitOutcome::NotMade) {
        commit.Discard();
        bk.BookPassword = oldKey;
        bk.PasswordKeyLine = oldKeyLine;
        ShowError(session.prompter, session.Language, session.Text(kReencodeFailed) + "\n" + error);
        return 1;
    }
    bk.StructureDirty = 0;
    // The session still reads the old file, which the rename took away.
    if (!session.Transactions.Open(tra, kRecordSize))
        ShowError(session.prompter, session.Language,
                  session.Text(kTransactionsUnreadable) + "\n" + std::strerror(session.Transactions.LastError()));
    return 0;
}

} // namespace velmora
