/*
 * Drives the posting store through a PostingDesk fixture: storing, changing and deleting postings,
 * then checking index entries, balances, dirty flags and the transaction file against what each
 * step should leave. SnapshotOf captures the model, so a test can check either that an operation
 * changed exactly the expected parts or, for refusals and failed writes, that nothing changed at
 * all. Reopen reloads the books from disk. Comparing snapshots across it shows that the stored
 * file reproduces the same index and balances. Questions and errors go to a scripted prompter
 * whose shown list records each message, so the wording and the number of dialogs are checked too.
 */
#include "model/posting_index.h"
#include "model/transaction_file.h"
#include "posting/posting_store.h"
#include "support/posting_books.h"
#include "support/posting_snapshot.h"

#include "support/fault_plan.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace velmora {
namespace {

using test::Amount;
using test::Entry;
using test::PostingDesk;
using test::SnapshotOf;

// Positions in the posting books: 2 cash 1000, 3 bank 1020, 11 expense
// 4000, 14 revenue 3000, 15 revenue 3200.
TEST(PostingStore, StoresRecordIndexEntriesAndBalancesAtOnce) {
    PostingDesk desk;
    // Cleared first, so the check further down shows that this one store set the flag.
    desk.bk.PostingsDirty = 0;
    // Entered as 4000 against 1000 on day 15.3, for 50; the store turns it into the normal form
    // checked below.
    const StoreOutcome stored = desk.Post(Entry("15.3", "50", "4000", "1000", "Material bar"));

    ASSERT_EQ(stored.ErrorField, 0);
    EXPECT_EQ(stored.CurrentNumber, 1);
    EXPECT_EQ(stored.Main.MainEntry, 1);
    EXPECT_EQ(stored.Main.MainNumber, 1);
    const auto snapshot = SnapshotOf(desk.bk);
    EXPECT_EQ(snapshot.TransactionCount, 1);
    // Stored in normal form: cash is the account, the amount negated; the
    // entries of a posting made here carry the account negated.
    const IndexEntry& accountSide = desk.bk.PostingIndex[1];
    // Each posting puts two entries in the index. The account side carries the record number and
    // the counter side carries it negated, and each names the other side's position as its counter
    // account.
    const IndexEntry& counterSide = desk.bk.PostingIndex[2];
    EXPECT_EQ(std::tuple(accountSide.IndexDay, accountSide.IndexAccount, accountSide.IndexCounterAccount,
                         accountSide.IndexRecord),
              std::tuple(std::int16_t{263}, std::int16_t{-2}, std::int16_t{11}, 1));
    EXPECT_EQ(std::tuple(counterSide.IndexDay, counterSide.IndexAccount, counterSide.IndexCounterAccount,
                         counterSide.IndexRecord),
              std::tuple(std::int16_t{263}, std::int16_t{-11}, std::int16_t{2}, -1));
    // Balances follow the entry as typed: the debit account 4000 rises by 50 and cash 1000 falls
    // by 50.
    EXPECT_EQ(desk.Balance(1000), Amount("-50"));
    EXPECT_EQ(desk.Balance(4000), Amount("50"));
    EXPECT_EQ(desk.bk.PostingsDirty, 1);
    // Storing alone leaves the structure flag untouched; the deletion test below shows deletion
    // setting it.
    EXPECT_EQ(desk.bk.StructureDirty, 0);

    const ReadPosting record = ReadTransaction(desk.s.session, desk.bk, 1);
    ASSERT_TRUE(record.ok);
    // The day code is (month - 1) * 31 + day, so 15.3 gives 2 * 31 + 15 = 77.
    EXPECT_EQ(record.CurrentTransaction.DayCode, 77);
    EXPECT_EQ(record.CurrentTransaction.Amount, Amount("-50"));
    EXPECT_EQ(record.CurrentTransaction.Account, -2);
    EXPECT_EQ(record.CurrentTransaction.CounterAccount, 11);
    EXPECT_EQ(record.PostingText, "Material bar");
    EXPECT_EQ(record.CurrentFlagB, " ");

    // Reloading from disk must give back the same sorted entries and balances, which shows the
    // record and the index were written consistently.
    desk.Reopen();
    EXPECT_EQ(SnapshotOf(desk.bk).SortedEntries(), snapshot.SortedEntries());
    EXPECT_EQ(SnapshotOf(desk.bk).Balances, snapshot.Balances);
}

TEST(PostingStore, ChangingMovesTheAmountBetweenAccounts) {
    struct Case {
        const char* name;
        PostingEntry changed;
        int postingsDirty;              // the index order depends on date and accounts only
        const char* balances[4];        // of 1000, 3000, 1020 and 3200
    };
    // Both setup postings book 1000 against 3000 (100 and 5), so 1000 starts at 105 and 3000 at
    // -105. Moving posting 1 to 1020/3200 for 80 leaves 5 and -5 on the old pair and 80 and -80 on
    // the new one.
    const Case cases[] = {
        {"other accounts", Entry("20.3", "80", "1020", "3200", "Beratung"), 1, {"5", "-5", "80", "-80"}},
        {"other date", Entry("21.3", "100", "1000", "3000", "Verkauf"), 1, {"105", "-105", "0", "0"}},
        {"other amount", Entry("20.3", "70", "1000", "3000", "Verkauf"), 0, {"75", "-75", "0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PostingDesk desk;
        ASSERT_EQ(desk.Post(Entry("20.3", "100", "1000", "3000", "Verkauf")).ErrorField, 0);
        ASSERT_EQ(desk.Post(Entry("22.3", "5", "1000", "3000", "Verkauf")).ErrorField, 0);
        // Reset after the setup posts, so the flag reflects only the change.
        desk.bk.PostingsDirty = 0;
        PostingEntry changed = c.changed;
        // Validated on a modifiable copy first, and only then passed to ChangePosting.
        ASSERT_EQ(ValidatePosting(desk.s.session, desk.bk, changed, 0, 0).ErrorField, 0);

        ASSERT_EQ(ChangePosting(desk.s.session, desk.bk, desk.views, 1, changed).ErrorField, 0);

        const std::int32_t numbers[4] = {1000, 3000, 1020, 3200};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(desk.Balance(numbers[i]), Amount(c.balances[i])) << numbers[i];
        // A change replaces the posting's entries rather than adding to them: still two entries
        // for each of the two postings.
        EXPECT_EQ(desk.bk.IndexCount(), 4);
        EXPECT_EQ(desk.bk.TransactionCount, 2);
        EXPECT_EQ(desk.bk.PostingsDirty, c.postingsDirty);

        const auto before = SnapshotOf(desk.bk);
        desk.Reopen();
        EXPECT_EQ(SnapshotOf(desk.bk).SortedEntries(), before.SortedEntries());
        EXPECT_EQ(SnapshotOf(desk.bk).Balances, before.Balances);
        // The text is read back after reopening, because the comparisons above cover only entries
        // and balances.
        EXPECT_EQ(ReadTransaction(desk.s.session, desk.bk, 1).PostingText, changed.PostingText);
    }
}

TEST(PostingStore, DeletingTwiceIsRefusedTheSecondTime) {
    PostingDesk desk;
    ASSERT_EQ(desk.Post(Entry("20.3", "100", "1000", "3000", "Verkauf")).ErrorField, 0);
    ASSERT_EQ(desk.Post(Entry("22.3", "5", "1020", "3000", "Verkauf")).ErrorField, 0);
    SortIndex(desk.s.session, desk.bk, kByAccount); // entries are found by number, wherever they stand

    // No answer is scripted, yet the deletion still goes ahead after the OkCancel question checked
    // below.
    const StoreOutcome deleted = DeletePosting(desk.s.session, desk.bk, desk.views, 1);
    ASSERT_EQ(deleted.ErrorField, 0);
    ASSERT_EQ(desk.s.prompter.shown.size(), 1u);
    EXPECT_EQ(desk.s.prompter.Last().text,
              "Do you really want to delete this transaction?\n\nNo. 1   20.3   100.00   1000 / 3000   Verkauf");
    EXPECT_EQ(desk.s.prompter.Last().title, "Question");
    EXPECT_EQ(desk.s.prompter.Last().icon, MessageIcon::Question);
    EXPECT_EQ(desk.s.prompter.Last().buttons, MessageButtons::OkCancel);
    EXPECT_EQ(desk.bk.IndexCount(), 2);
    EXPECT_EQ(desk.Balance(1000), Currency());
    // Only posting 2 (5 from 1020 to 3000) remains, so 1000 is back to zero and 3000 holds -5.
    EXPECT_EQ(desk.Balance(3000), -Amount("5"));
    // Unlike storing, deletion sets the structure flag as well.
    EXPECT_EQ(desk.bk.StructureDirty, 1);
    EXPECT_EQ(desk.bk.PostingsDirty, 1);
    // The deleted record is blanked rather than removed: 14 zero bytes then 32 spaces form the
    // first 46 bytes of the file contents.
    const std::string blank = std::string(14, '\0') + std::string(32, ' ');
    EXPECT_EQ(desk.Tra().substr(0, 46), blank);

    const StoreOutcome again = DeletePosting(desk.s.session, desk.bk, desk.views, 1);
    EXPECT_EQ(again.Refusal, PostingRefusal::AlreadyDeleted);
    EXPECT_EQ(desk.s.prompter.Last().text, "Transaction already deleted!");
    EXPECT_EQ(desk.s.prompter.Last().title, "Error");

    desk.Reopen();
    // The transaction count is not lowered by a deletion, so numbers stay tied to their records;
    // only the index shrinks.
    EXPECT_EQ(desk.bk.TransactionCount, 2);
    EXPECT_EQ(desk.bk.IndexCount(), 2);
    EXPECT_EQ(desk.Balance(1000), Currency());
}

// Each refusal leaves the model and the file exactly as they were.
TEST(PostingStore, RefusalsChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(PostingDesk&)> prepare;
        std::function<StoreOutcome(PostingDesk&)> act;
        PostingRefusal refusal;
        const char* message; // English, "" when the refusal is the user's own answer
    };
    auto change = [](PostingDesk& d) {
        return ChangePosting(d.s.session, d.bk, d.views, 1, Entry("20.3", "1", "1020", "3200", "x"));
    };
    auto remove = [](PostingDesk& d) { return DeletePosting(d.s.session, d.bk, d.views, 1); };
    auto nothing = [](PostingDesk&) {};
    const char* strict = "This bookkeeping is kept by strict rules: transactions can be neither changed nor deleted.";
    const Case cases[] = {
        {"change in strict mode", [](PostingDesk& d) { d.bk.StrictMode = 1; }, change, PostingRefusal::StrictMode,
         strict},
        {"delete in strict mode", [](PostingDesk& d) { d.bk.StrictMode = 1; }, remove, PostingRefusal::StrictMode,
         strict},
        // Writing the record of a deleted posting again would bring it back
        // and correct the balances twice.
        {"change of a deleted posting",
         [](PostingDesk& d) { ASSERT_EQ(DeletePosting(d.s.session, d.bk, d.views, 1).ErrorField, 0); }, change,
         PostingRefusal::AlreadyDeleted, "Transaction already deleted!"},
        {"change of a posting never stored", nothing,
         [](PostingDesk& d) {
             // Number 9 was never written, and it is refused the same way as a deleted posting.
             return ChangePosting(d.s.session, d.bk, d.views, 9, Entry("2.8", "1", "1000", "3000"));
         },
         PostingRefusal::AlreadyDeleted, "Transaction already deleted!"},
        {"deletion cancelled", [](PostingDesk& d) { d.s.prompter.script.push_back(MessageAnswer::Cancel); }, remove,
         PostingRefusal::Cancelled, ""},
        {"store beyond the capacity", [](PostingDesk& d) { d.bk.TransactionCount = kMaxTransactions; },
         [](PostingDesk& d) { return StorePosting(d.s.session, d.bk, d.views, Entry("2.8", "1", "1000", "3000")); },
         PostingRefusal::CapacityExhausted, "Transaction capacity exhausted!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PostingDesk desk;
        ASSERT_EQ(desk.Post(Entry("20.3", "100", "1000", "3000", "Verkauf")).ErrorField, 0);
        // Prepare runs before the snapshot, so its own changes, such as an earlier deletion, are
        // part of the baseline.
        c.prepare(desk);
        // Cleared so that the message check sees only what act shows.
        desk.s.prompter.shown.clear();
        const auto before = SnapshotOf(desk.bk);
        const std::string tra = desk.Tra();

        const StoreOutcome outcome = c.act(desk);

        EXPECT_EQ(outcome.ErrorField, 1);
        EXPECT_EQ(outcome.Refusal, c.refusal);
        // Equality of the whole snapshot and of the raw file text shows that a refusal writes
        // nothing to the model or to disk.
        EXPECT_EQ(SnapshotOf(desk.bk), before);
        EXPECT_EQ(desk.Tra(), tra);
        // An empty message means no dialog text is checked, as for a cancellation the user chose.
        if (*c.message) {
            ASSERT_FALSE(desk.s.prompter.shown.empty());
            EXPECT_EQ(desk.s.prompter.Last().text, c.message);
        }
    }
}

// A full disk: the write fails, the user is told, and index, balances and
// counters stay as they were.
TEST(PostingStore, AFailedWriteLeavesTheModelAsItWas) {
    using Act = std::function<StoreOutcome(PostingDesk&)>;
    const std::pair<const char*, Act> cases[] = {
        {"store", [](PostingDesk& d) { return d.Post(Entry("2.8", "1", "1000", "3000")); }},
        {"change",
         [](PostingDesk& d) {
             return ChangePosting(d.s.session, d.bk, d.views, 1, Entry("2.8", "1", "1020", "3200"));
         }},
        {"delete", [](PostingDesk& d) { return DeletePosting(d.s.session, d.bk, d.views, 1, false); }},
    };
    for (const auto& [name, act] : cases) {
        SCOPED_TRACE(name);
        PostingDesk desk;
        ASSERT_EQ(desk.Post(Entry("20.3", "100", "1000", "3000", "Verkauf")).ErrorField, 0);
        desk.s.prompter.shown.clear();
        const auto before = SnapshotOf(desk.bk);
        // Record count taken before the fault, so the file length can be compared afterwards.
        const std::int64_t records = desk.s.session.Transactions.RecordCount();

        test::FaultPlan diskFull(test::Fault::DiskFull, 1); // the write stops half-way
        StoreOutcome outcome;
        {
            // Faults apply only within this block, so the checks below read the file normally.
            ScopedFileFaults faults(diskFull);
            outcome = act(desk);
        }
        // What a failed append wrote is cut off again: no torn record.
        EXPECT_EQ(desk.s.session.Transactions.RecordCount(), records);
        EXPECT_EQ(desk.s.session.Transactions.TrailingBytes(), 0);

        EXPECT_EQ(outcome.Refusal, PostingRefusal::WriteFailed);
        EXPECT_EQ(SnapshotOf(desk.bk), before);
        ASSERT_EQ(desk.s.prompter.shown.size(), 1u);
        EXPECT_EQ(desk.s.prompter.Last().text, "The transaction file could not be written:\nNo space left on device");
    }
}

TEST(PostingStore, CapacityIsCheckedBeforeAnything) {
    test::BooksSession s;
    Bookkeeping bk = test::PostingBooks();
    bk.TransactionCount = kMaxTransactions - 1;
    // One slot short of the limit there is still room, so this returns no refusal.
    EXPECT_EQ(CheckPostingCapacity(s.session, bk, 0), 0);
    bk.TransactionCount = kMaxTransactions;
    // With the third argument 1 the refusal is returned without any message.
    EXPECT_EQ(CheckPostingCapacity(s.session, bk, 1), 1);
    EXPECT_TRUE(s.prompter.shown.empty());
    // With 0 the same refusal is also shown to the user, in the wording and title recorded by the
    // prompter.
    EXPECT_EQ(CheckPostingCapacity(s.session, bk, 0), 1);
    EXPECT_EQ(s.prompter.Last().text, "Die Buchungskapazit\xE4t ist ersch\xF6pft!");
    EXPECT_EQ(s.prompter.Last().title, "Fehler!");
}

} // namespace
} // namespace velmora
