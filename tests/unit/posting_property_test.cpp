// Storing, changing and deleting postings in a random order: after every
// step each balance is what the postings add up to, the index holds two
// entries per posting, and the transaction file reloads to the same index
// and balances.
#include "model/amount_entry.h"
#include "model/posting_index.h"
#include "shell/books_check.h"
#include "posting/sub_posting.h"
#include "support/posting_books.h"
#include "support/posting_snapshot.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace velmora {
namespace {

using test::PostingDesk;
using test::SnapshotOf;

// The postings as the test believes them to be, kept apart from the index.
struct Booked {
    // Signed amount as ReadAmount gives it after validation; ExpectConsistent adds it to Account
    // and takes it off CounterAccount.
    Currency Amount;
    // One-based account position from AccountPositionOf, which is why ExpectConsistent indexes
    // with Account - 1.
    int Account = 0;
    int CounterAccount = 0;
};

// Makes typed postings from a seeded Mersenne Twister, so each test seed replays the same 150
// steps.
class RandomPostings {
public:
    explicit RandomPostings(unsigned seed) : rng_(seed) {}

    // About one date in ten is "1.7", the rest a day from 1 to 28 of any month. Some account
    // numbers, and pairs of equal numbers, are refused by ValidatePosting; Store and Change then
    // skip that step.
    PostingEntry Entry() {
        static const char* const numbers[] = {"1000", "1020", "1100", "2000", "2100", "2200", "2800",
                                              "4000", "4900", "3000", "3200", "3800", "3",    "9999"};
        PostingEntry e;
        const int month = Pick(1, 12), day = Pick(1, 28);
        e.PostingDateText = Pick(0, 9) == 0 ? "1.7" : std::to_string(day) + "." + std::to_string(month);
        // Cents run from -2000000 to 2000000. For -123405 the text is "-1234.05" or "-1234,05":
        // the fraction 5 gets a leading zero.
        const int cents = Pick(-2000000, 2000000);
        const int fraction = std::abs(cents) % 100;
        e.PostingAmountText = (cents < 0 ? "-" : "") + std::to_string(std::abs(cents) / 100) +
                              (Pick(0, 1) ? "," : ".") + (fraction < 10 ? "0" : "") + std::to_string(fraction);
        e.PostingAccountText = numbers[Pick(0, 13)];
        e.PostingCounterText = numbers[Pick(0, 13)];
        e.PostingText = "Buchung " + std::to_string(Pick(1, 999));
        return e;
    }
    // Both bounds are included, as uniform_int_distribution draws from the closed range.
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

private:
    std::mt19937 rng_;
};

// The test parameter is the random seed.
class PostingProperty : public ::testing::TestWithParam<unsigned> {
protected:
    PostingDesk desk;
    // The model of the test, keyed by transaction number, against which the index, balances and
    // file are checked.
    std::map<std::int32_t, Booked> booked;

    // Overwrites any earlier record for the number. It dereferences ReadAmount's result, so it is
    // only called after ValidatePosting has accepted the entry.
    void Keep(std::int32_t number, const PostingEntry& e) {
        booked[number] = {*ReadAmount(e.PostingAmountText, desk.s.session.Numbers),
                          AccountPositionOf(desk.bk, e.PostingAccountText),
                          AccountPositionOf(desk.bk, e.PostingCounterText)};
    }

    // ValidatePosting runs quietly with the first day allowed and may rewrite e, exchanging the
    // accounts and the amount's sign. Keep therefore records the posting in the form it is stored
    // in.
    void Store(PostingEntry e) {
        if (ValidatePosting(desk.s.session, desk.bk, e, 1, 1).ErrorField != 0) return;
        const StoreOutcome stored = StorePosting(desk.s.session, desk.bk, desk.views, e);
        ASSERT_EQ(stored.ErrorField, 0);
        Keep(stored.CurrentNumber, e);
        // As the posting form does: the linked tax sub-posting right after.
        if (const int definition = FindLinkedDefinition(desk.bk, stored.Main); definition != 0) {
            const SubPosting sub = GenerateSubPosting(desk.s.session, desk.bk, definition, stored.Main);
            ASSERT_EQ(sub.ErrorField, 0);
            const StoreOutcome subStored = StorePosting(desk.s.session, desk.bk, desk.views, sub.Entry);
            ASSERT_EQ(subStored.ErrorField, 0);
            Keep(subStored.CurrentNumber, sub.Entry);
        }
    }

    // The number may belong to a deleted posting or one never used; the change must fail with
    // ErrorField 1 exactly when the model has no such posting.
    void Change(std::int32_t number, PostingEntry e) {
        if (ValidatePosting(desk.s.session, desk.bk, e, 1, 1).ErrorField != 0) return;
        const StoreOutcome changed = ChangePosting(desk.s.session, desk.bk, desk.views, number, e);
        EXPECT_EQ(changed.ErrorField, booked.count(number) ? 0 : 1) << number;
        if (changed.ErrorField == 0) Keep(number, e);
    }

    // Follows the same rule as Change; erasing a number the model lacks does nothing.
    void Delete(std::int32_t number) {
        // The sub-postings stay: the model of this test keeps each posting on its own.
        const StoreOutcome deleted =
            DeletePosting(desk.s.session, desk.bk, desk.views, number, true, SubPostingFollow::No);
        EXPECT_EQ(deleted.ErrorField, booked.count(number) ? 0 : 1) << number;
        booked.erase(number);
    }

    // Rebuilds every account's balance from the model alone and requires the books to match. It
    // also requires one index entry for each side of each posting and no problem from CheckBooks.
    void ExpectConsistent() {
        std::vector<Currency> expected(static_cast<std::size_t>(desk.bk.AccountCount));
        for (const auto& [number, b] : booked) {
            expected[static_cast<std::size_t>(b.Account - 1)] += b.Amount;
            expected[static_cast<std::size_t>(b.CounterAccount - 1)] -= b.Amount;
        }
        EXPECT_EQ(SnapshotOf(desk.bk).Balances, expected);
        EXPECT_EQ(desk.bk.IndexCount(), static_cast<std::int32_t>(2 * booked.size()));
        const auto problems = CheckBooks(desk.s.session, desk.bk, LoadReport{});
        EXPECT_TRUE(problems.empty()) << problems.front();
    }

    // The index entries are compared sorted, so a SortIndex step before the reload does not change
    // the outcome.
    void ExpectReloadGivesTheSame() {
        const auto before = SnapshotOf(desk.bk);
        desk.Reopen();
        const auto after = SnapshotOf(desk.bk);
        EXPECT_EQ(after.TransactionCount, before.TransactionCount);
        EXPECT_EQ(after.SortedEntries(), before.SortedEntries());
        EXPECT_EQ(after.Balances, before.Balances);
    }
};

// op 0 to 4 stores (half the steps), 5 and 6 change, 7 and 8 delete, and 9 sorts the index by a
// random key from kByAccount to kByNumber.
TEST_P(PostingProperty, BalancesFollowTheIndexAndTheFile) {
    RandomPostings random(GetParam());
    for (int step = 1; step <= 150; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const int op = random.Pick(0, 9);
        // It may run up to two past the count, so numbers not in use are tried too.
        const std::int32_t any = random.Pick(1, desk.bk.TransactionCount + 2);
        if (op <= 4) Store(random.Entry());
        else if (op <= 6) Change(any, random.Entry());
        else if (op <= 8) Delete(any);
        else SortIndex(desk.s.session, desk.bk, random.Pick(kByAccount, kByNumber));
        // A fatal assertion inside Store leaves a half-done step, so the run stops before
        // comparing the model.
        if (HasFatalFailure()) return;
        ExpectConsistent();
        // The file is reloaded after steps 50, 100 and 150.
        if (step % 50 == 0) ExpectReloadGivesTheSame();
    }
    // More than ten postings must remain at the end, so the checks ran on real data.
    EXPECT_GT(booked.size(), 10u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PostingProperty, ::testing::Values(1u, 7u, 2024u, 31337u));

} // namespace
} // namespace velmora
