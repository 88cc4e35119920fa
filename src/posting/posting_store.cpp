/*
 * Stores, changes and deletes postings while keeping three things in step: the record written
 * through WriteTransaction, the two posting index entries (the account side under the transaction
 * number, the counter side under its negation), and the balances of the two accounts. Each of the
 * three operations checks and resolves first, writes the record next, and only after a successful
 * write changes the index, the balances, the dirty flags and the stale views. Change and delete
 * find a posting through its index entries, so a posting without them counts as deleted.
 * ChangePostingFlag rewrites one flag of a record and leaves the index and the balances alone.
 */
#include "posting/posting_store.h"
#include "model/amount_entry.h"
#include "model/number_format.h"
#include "model/posting_index.h"
#include "model/transaction_file.h"
#include "posting/sub_posting_follow.h"

#include <cstdlib>
#include <cstring>

namespace velmora {
namespace {

constexpr Text3 kCapacityExhausted{"Die Buchungskapazit\xE4t ist ersch\xF6pft!", "Transaction capacity exhausted!",
                                   "Le nombre de transactions exc\xE8" "de 32700!"};
constexpr Text3 kAlreadyDeleted{"Buchung schon gel\xF6scht!", "Transaction already deleted!",
                                "Transaction d\xE9j\xE0 effac\xE9" "e!"};
// The question is followed by a blank line and the PostingLine of the posting that is to go.
constexpr Text3 kReallyDelete{"Wollen Sie diese Buchung wirklich l\xF6schen?",
                              "Do you really want to delete this transaction?",
                              "Voulez vous vraiment effacer cette transaction?"};
// The windows keep their change and delete commands disabled in strict
// mode; this is what any other caller is told.
constexpr Text3 kStrictBooks{
    "Diese Buchhaltung wird nach strengen Regeln gef\xFChrt: Buchungen k\xF6nnen weder ge\xE4ndert noch "
    "gel\xF6scht werden.",
    "This bookkeeping is kept by strict rules: transactions can be neither changed nor deleted.",
    "Cette comptabilit\xE9 est tenue selon des r\xE8gles strictes: les transactions ne peuvent \xEAtre ni "
    "modifi\xE9" "es ni effac\xE9" "es."};
// ReportTransactionReadFailure puts the system text for the transaction file's last error on the
// line below.
constexpr Text3 kReadFailed{"Die Buchungsdatei konnte nicht gelesen werden:",
                            "The transaction file could not be read:",
                            "Le fichier des transactions n'a pas pu \xEAtre lu:"};

// A posting as its record and index entries hold it.
struct Resolved {
    // True only when the date, the amount and both detail accounts were resolved; the other fields
    // mean nothing otherwise.
    bool ok = false;
    int DayCode = 0;
    Currency Amount;
    // Table positions from AccountPositionOf, 0 when the text names no account.
    int Account = 0;
    int CounterAccount = 0;
};

// The texts are valid already; a caller that skipped the validation still
// cannot store a posting without a date and two detail accounts.
Resolved Resolve(Session& session, const Bookkeeping& bk, const PostingEntry& entry) {
    Resolved r;
    const DateCheck dateCheck{session.Dates, PeriodMonthsOf(bk), session.Language, session.prompter};
    const ShortDate date = ParseShortDate(entry.PostingDateText, false, dateCheck);
    // A date that does not parse leaves ok false, and nothing after it is read.
    if (date.ErrorField != 0) return r;
    r.DayCode = date.DayCode;
    // Read with the user's number settings; an amount that cannot be read also leaves ok false.
    const std::optional<Currency> amount = ReadAmount(entry.PostingAmountText, session.Numbers);
    if (!amount) return r;
    r.Amount = *amount;
    r.Account = AccountPositionOf(bk, entry.PostingAccountText);
    r.CounterAccount = AccountPositionOf(bk, entry.PostingCounterText);
    // The && checks the counter-account only when the account passed, so a failure produces at
    // most one account message.
    r.ok = CheckDetailAccount(session, bk, r.Account, 0).ErrorField == 0 &&
           CheckDetailAccount(session, bk, r.CounterAccount, 0).ErrorField == 0;
    return r;
}

// The posting form writes the account field negated, and so do we: readers
// take the absolute value either way.
PostingToWrite RecordToWrite(const Resolved& p, const PostingEntry& entry) {
    // The record keeps the day code, the amount, the account position negated, the counter-account
    // position as it is, the text through PlainText and both flags from the entry, all positions
    // as 16-bit fields.
    return {static_cast<std::int16_t>(p.DayCode), p.Amount, static_cast<std::int16_t>(-p.Account),
            static_cast<std::int16_t>(p.CounterAccount), PlainText(entry.PostingText), entry.CurrentFlagA,
            entry.CurrentFlagB};
}

IndexEntry AccountSide(const Bookkeeping& bk, const Resolved& p, std::int32_t number) {
    // Example: posting 12 from position 5 with counter-account 9 gives the entry {day, -5, 9, 12};
    // the day is stored relative to the period through DayCodeToRelative.
    return {static_cast<std::int16_t>(DayCodeToRelative(bk, p.DayCode)), static_cast<std::int16_t>(-p.Account),
            static_cast<std::int16_t>(p.CounterAccount), number};
}

IndexEntry CounterSide(const Bookkeeping& bk, const Resolved& p, std::int32_t number) {
    // The mirror entry: counter-account first and negated, account second, number negated; for the
    // example above {day, -9, 5, -12}, which FindEntryOfRecord(bk, -12) finds.
    return {static_cast<std::int16_t>(DayCodeToRelative(bk, p.DayCode)), static_cast<std::int16_t>(-p.CounterAccount),
            static_cast<std::int16_t>(p.Account), -number};
}

void Book(Bookkeeping& bk, int account, int counter, Currency amount) {
    // A positive amount raises the account and lowers the counter-account: 100 between 5 and 9
    // gives +100 and -100. Calling it with the amount negated undoes an earlier call.
    bk.Accounts[static_cast<std::size_t>(account)].AccountBalance += amount;
    bk.Accounts[static_cast<std::size_t>(counter)].AccountBalance -= amount;
}

std::int32_t NumberAt(const Bookkeeping& bk, int position) {
    // The absolute value lets the negated positions of records and index entries be passed
    // straight in.
    return bk.Accounts[static_cast<std::size_t>(std::abs(position))].AccountNumber;
}

constexpr Text3 kNumberLabel{"Nr.", "No.", "No."};

// A posting as the delete question names it: number, date, amount,
// account and counter-account, text.
std::string PostingLine(Session& session, const Bookkeeping& bk, std::int32_t number, const ReadPosting& posting) {
    const TransactionRecord& t = posting.CurrentTransaction;
    const MonthDay date = DecodeDayCode(t.DayCode);
    // The record holds table positions, so NumberAt turns them into the account numbers the user
    // knows; date and amount follow the user's settings.
    return session.Text(kNumberLabel) + " " + std::to_string(number) + "   " +
           FormatShortDate(date.Day, date.Month, session.Dates) + "   " + FormatAmount(t.Amount, session.Numbers) +
           "   " + std::to_string(NumberAt(bk, t.Account)) + " / " + std::to_string(NumberAt(bk, t.CounterAccount)) +
           "   " + posting.PostingText;
}

StoreOutcome Refused(PostingRefusal why) {
    StoreOutcome r;
    // Refuses without a message of its own; the callers use it where no message is shown here.
    r.ErrorField = 1;
    r.Refusal = why;
    return r;
}

StoreOutcome Refused(Session& session, PostingRefusal why, const Text3& text, const Text3& title) {
    // Shows the given text with an exclamation icon and OK, then refuses like the quiet form.
    session.prompter.Show({session.Text(text), session.Text(title), MessageIcon::Exclamation, MessageButtons::Ok});
    return Refused(why);
}

// Replaced by the last entry of the index, which shrinks by one.
void RemoveEntry(Bookkeeping& bk, std::int32_t entry) {
    // The order of the index is not kept: the last entry moves into the freed slot, so a position
    // found before the removal can name another entry afterwards. When entry is the last one it is
    // copied onto itself and then dropped.
    bk.PostingIndex[static_cast<std::size_t>(entry)] = bk.PostingIndex.back();
    bk.PostingIndex.pop_back();
}

} // namespace

void ReportTransactionReadFailure(Session& session) {
    ShowError(session.prompter, session.Language,
              session.Text(kReadFailed) + "\n" + std::strerror(session.Transactions.LastError()));
}

bool ChangePostingFlag(Session& session, const Bookkeeping& bk, std::int32_t number, const std::string& flagA) {
    // Only numbers from 1 to TransactionCount are read; any other leaves ok false and is answered
    // as already deleted.
    const ReadPosting stored =
        number >= 1 && number <= bk.TransactionCount ? ReadTransaction(session, bk, number) : ReadPosting{};
    // A number in range that cannot be read is reported as a read failure, not as a deleted
    // posting.
    if (number >= 1 && number <= bk.TransactionCount && !stored.ok) {
        ReportTransactionReadFailure(session);
        return false;
    }
    const TransactionRecord& t = stored.CurrentTransaction;
    // A day code of 0 or less is the blank record DeletePosting writes.
    if (!stored.ok || t.DayCode <= 0) {
        Refused(session, PostingRefusal::AlreadyDeleted, kAlreadyDeleted, kPostingErrorTitle);
        return false;
    }
    // Every field is written back as read except flag A, so the amount, the accounts and the sign
    // of the stored account field stay unchanged.
    const PostingToWrite flagged{t.DayCode,      t.Amount, t.Account, t.CounterAccount, stored.PostingText,
                                 flagA,          stored.CurrentFlagB};
    if (!WriteTransaction(session, bk, number, flagged)) return false;
    // The record counts as written only after Sync; a failing Sync is reported as a write failure.
    if (session.Transactions.Sync()) return true;
    ReportTransactionWriteFailure(session);
    return false;
}

int CheckPostingCapacity(Session& session, const Bookkeeping& bk, int quiet) {
    // Below kMaxTransactions one more posting fits; at the limit 1 is returned whether or not the
    // message was shown.
    if (bk.TransactionCount < kMaxTransactions) return 0;
    if (!quiet) ShowError(session.prompter, session.Language, kCapacityExhausted);
    return 1;
}

StoreOutcome StorePosting(Session& session, Bookkeeping& bk, StaleViews& views, const PostingEntry& entry) {
    // The capacity is checked before the texts are resolved, with its message.
    if (CheckPostingCapacity(session, bk, 0) != 0) return Refused(PostingRefusal::CapacityExhausted);
    const Resolved p = Resolve(session, bk, entry);
    if (!p.ok) return Refused(PostingRefusal::Unresolved);

    StoreOutcome r;
    // TransactionCount is raised only after the record was written, so a failed write leaves the
    // same number for the next attempt.
    r.CurrentNumber = bk.TransactionCount + 1;
    if (!WriteTransaction(session, bk, r.CurrentNumber, RecordToWrite(p, entry)))
        return Refused(PostingRefusal::WriteFailed);
    // Taken before the two entries are appended; the account-side entry is appended first and is
    // the one this names.
    r.Main = {bk.IndexCount() + 1, r.CurrentNumber};
    bk.TransactionCount = r.CurrentNumber;
    bk.PostingIndex.push_back(AccountSide(bk, p, r.CurrentNumber));
    bk.PostingIndex.push_back(CounterSide(bk, p, r.CurrentNumber));
    // The balances change only after the index holds both entries.
    Book(bk, p.Account, p.CounterAccount, p.Amount);
    bk.PostingsDirty = 1;
    views.MarkAfterPosting(bk, {NumberAt(bk, p.Account), NumberAt(bk, p.CounterAccount)});
    return r;
}

StoreOutcome ChangePosting(Session& session, Bookkeeping& bk, StaleViews& views, std::int32_t number,
                           const PostingEntry& entry) {
    if (bk.StrictMode != 0) return Refused(session, PostingRefusal::StrictMode, kStrictBooks, kPostingErrorTitle);
    // A posting deleted meanwhile has no entries; writing its record again
    // would bring it back and correct the balances a second time.
    const std::int32_t accountSide = number > 0 ? FindEntryOfRecord(bk, number) : 0;
    const std::int32_t counterSide = number > 0 ? FindEntryOfRecord(bk, -number) : 0;
    if (accountSide == 0 || counterSide == 0)
        return Refused(session, PostingRefusal::AlreadyDeleted, kAlreadyDeleted, kPostingErrorTitle);
    const Resolved p = Resolve(session, bk, entry);
    if (!p.ok) return Refused(PostingRefusal::Unresolved);
    // The old amount is read before the record is overwritten; it is needed to take the posting
    // off its old accounts.
    const ReadPosting old = ReadEntryAmount(session, number);
    if (!old.ok) {
        ReportTransactionReadFailure(session);
        return Refused(PostingRefusal::ReadFailed);
    }
    if (!WriteTransaction(session, bk, number, RecordToWrite(p, entry))) return Refused(PostingRefusal::WriteFailed);

    IndexEntry& accountEntry = bk.PostingIndex[static_cast<std::size_t>(accountSide)];
    // The old accounts come from the account-side entry, in absolute values because the account is
    // stored negated there.
    const int oldAccount = std::abs(accountEntry.IndexAccount);
    const int oldCounter = std::abs(accountEntry.IndexCounterAccount);
    // Only a new day or new accounts change the order of the postings; a changed amount or text
    // leaves PostingsDirty as it was.
    const bool moved = accountEntry.IndexDay != DayCodeToRelative(bk, p.DayCode) || oldAccount != p.Account ||
                       oldCounter != p.CounterAccount;
    accountEntry = AccountSide(bk, p, number);
    bk.PostingIndex[static_cast<std::size_t>(counterSide)] = CounterSide(bk, p, number);
    // Example: 100 between 5 and 9 changed to 150 between 5 and 7 leaves 5 at +50, 9 at +100 and 7
    // at -150 against before.
    Book(bk, oldAccount, oldCounter, -old.CurrentAmount);
    Book(bk, p.Account, p.CounterAccount, p.Amount);
    if (moved) bk.PostingsDirty = 1;
    // Old and new account numbers are both passed, so a sheet showing either account is marked.
    views.MarkAfterPosting(bk, {NumberAt(bk, p.Account), NumberAt(bk, p.CounterAccount), NumberAt(bk, oldAccount),
                                NumberAt(bk, oldCounter)});
    StoreOutcome r;
    r.CurrentNumber = number;
    return r;
}

StoreOutcome DeletePosting(Session& session, Bookkeeping& bk, StaleViews& views, std::int32_t number, bool askFirst,
                           SubPostingFollow follow) {
    if (bk.StrictMode != 0) return Refused(session, PostingRefusal::StrictMode, kStrictBooks, kPostingErrorTitle);
    const std::int32_t accountSide = number > 0 ? FindEntryOfRecord(bk, number) : 0;
    // Only the account-side entry has to exist; a missing counter side is tolerated below.
    if (accountSide == 0) return Refused(session, PostingRefusal::AlreadyDeleted, kAlreadyDeleted, kPostingErrorTitle);
    // Read before anything changes, for the amount to reverse and the line the question shows.
    const ReadPosting old = ReadTransaction(session, bk, number);
    if (!old.ok) {
        ReportTransactionReadFailure(session);
        return Refused(PostingRefusal::ReadFailed);
    }
    // The question names the posting, so that the user knows which one goes.
    if (askFirst && session.prompter.Show({session.Text(kReallyDelete) + "\n\n" + PostingLine(session, bk, number, old),
                                           session.Text(kQuestionTitle), MessageIcon::Question,
                                           MessageButtons::OkCancel}) != MessageAnswer::Ok)
        return Refused(PostingRefusal::Cancelled);
    // The sub-postings are collected and the user is asked about them before the record is
    // blanked; with Ask the question comes only when there are any, and a no deletes the main
    // posting alone.
    const std::vector<std::int32_t> subs =
        follow == SubPostingFollow::No ? std::vector<std::int32_t>{} : SubPostingsOf(session, bk, number);
    const bool withSubs =
        !subs.empty() && (follow == SubPostingFollow::Yes || AskDeleteSubPostings(session, bk, subs));
    // A default PostingToWrite is the blank record with day code 0.
    if (!WriteTransaction(session, bk, number, PostingToWrite{})) return Refused(PostingRefusal::WriteFailed);

    // A copy, because RemoveEntry overwrites that slot with the last entry.
    const IndexEntry removed = bk.PostingIndex[static_cast<std::size_t>(accountSide)];
    RemoveEntry(bk, accountSide);
    // Searched only after the first removal, since RemoveEntry may have moved the counter side
    // into the freed slot.
    if (const std::int32_t counterSide = FindEntryOfRecord(bk, -number); counterSide != 0) RemoveEntry(bk, counterSide);
    const int account = std::abs(removed.IndexAccount), counter = std::abs(removed.IndexCounterAccount);
    // The reversal uses the accounts from the index entry and the amount from the record.
    Book(bk, account, counter, -old.CurrentAmount);
    bk.StructureDirty = 1;
    bk.PostingsDirty = 1;
    // A deleted posting leaves the views as stale as a changed one.
    views.MarkAfterPosting(bk, {NumberAt(bk, account), NumberAt(bk, counter)});
    if (withSubs)
        for (std::int32_t sub : subs) DeletePosting(session, bk, views, sub, false, SubPostingFollow::Yes);
    StoreOutcome r;
    r.CurrentNumber = number;
    return r;
}

} // namespace velmora
