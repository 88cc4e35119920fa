#include "model/posting_index.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace velmora {
namespace {

constexpr Text3 kSortMessages[] = {
    {"Sortiere nach Konto, Datum und Buchungsnummer...",
     "Sorting according to account number, date and transaction number...",
     "Arrangement selon num\xE9ro de compte, date et num\xE9ro de transaction..."},
    {"Sortiere nach Datum und Buchungsnummer...", "Sorting according to date and transaction number...",
     "Arrangement selon date et num\xE9ro de transaction..."},
    {"Sortiere nach Buchungsnummer...", "Sorting according to transaction number...",
     "Arrangement selon num\xE9ro de transaction..."},
};

int Abs(int v) { return v < 0 ? -v : v; }

// The first side (positive record number) before the second.
int Side(const IndexEntry& e) { return e.IndexRecord < 0 ? 1 : 0; }

auto KeyOf(const IndexEntry& e, int order) {
    switch (order) {
    case kByAccount: return std::tuple(Abs(e.IndexAccount), int(e.IndexDay), Abs(e.IndexRecord), Side(e));
    case kByDate: return std::tuple(int(e.IndexDay), Abs(e.IndexRecord), Side(e), 0);
    default: return std::tuple(Abs(e.IndexRecord), Side(e), 0, 0);
    }
}

bool InAccountOrder(const Bookkeeping& bk) {
    const auto& ix = bk.PostingIndex;
    for (std::int32_t i = 1; i < bk.IndexCount(); ++i) {
        const IndexEntry &a = ix[i], &b = ix[i + 1];
        const int accA = Abs(a.IndexAccount), accB = Abs(b.IndexAccount);
        if (accB > accA) continue;
        if (accB < accA) return false;
        if (accA == bk.CapitalAccount) continue; // ordered by counter-account below
        if (b.IndexDay > a.IndexDay) continue;
        if (b.IndexDay < a.IndexDay || Abs(b.IndexRecord) < Abs(a.IndexRecord)) return false;
    }
    return true;
}

// One pass over the account-ordered index notes where each account's run
// begins and ends.
void BuildAccountBlocks(Bookkeeping& bk) {
    auto& table = bk.AccountBlocks;
    table.assign(bk.Accounts.size(), AccountBlock{0, 0, 1});
    for (std::int32_t i = 1; i <= bk.IndexCount(); ++i) {
        const std::size_t a = static_cast<std::size_t>(Abs(bk.PostingIndex[static_cast<std::size_t>(i)].IndexAccount));
        if (a >= table.size()) continue;
        AccountBlock& run = table[a];
        if (run.NotFound) run = {i, i, 0};
        run.BlockLast = i;
    }
    bk.AccountBlocksIndexCount = bk.IndexCount();
}

bool HoldsAccount(const Bookkeeping& bk, std::int32_t entry, int position) {
    return entry >= 1 && entry <= bk.IndexCount() &&
           Abs(bk.PostingIndex[static_cast<std::size_t>(entry)].IndexAccount) == position;
}

} // namespace

void SortIndex(Session& session, Bookkeeping& bk, int order) {
    if (bk.IndexCount() <= 0 || order < kByAccount || order > kByNumber) return;
    bk.AccountBlocksIndexCount = -1; // the runs are where EnsureAccountOrder puts them
    session.status.ShowMessage(session.Text(kSortMessages[order - 1]));
    std::sort(bk.PostingIndex.begin() + 1, bk.PostingIndex.end(),
              [order](const IndexEntry& a, const IndexEntry& b) { return KeyOf(a, order) < KeyOf(b, order); });
    session.status.HideMessage();
}

void EnsureAccountOrder(Session& session, Bookkeeping& bk, int& flag) {
    if (flag == 0) return;
    if (bk.IndexCount() < 2) {
        BuildAccountBlocks(bk);
        return;
    }
    if (!InAccountOrder(bk)) SortIndex(session, bk, kByAccount);
    if (bk.CapitalAccount > 0) {
        AccountBlock run = FindAccountBlock(bk, bk.CapitalAccount);
        if (!run.NotFound) {
            // Stable, like the two-way bubble sort it replaces: entries with the
            // same counter-account keep their date order.
            std::stable_sort(bk.PostingIndex.begin() + run.BlockFirst, bk.PostingIndex.begin() + run.BlockLast + 1,
                             [](const IndexEntry& a, const IndexEntry& b) {
                                 return Abs(a.IndexCounterAccount) < Abs(b.IndexCounterAccount);
                             });
        }
    }
    BuildAccountBlocks(bk);
    flag = 0;
}

std::int32_t FindEntryOfRecord(const Bookkeeping& bk, std::int32_t signedRecord) {
    for (std::int32_t i = 1; i <= bk.IndexCount(); ++i)
        if (bk.PostingIndex[i].IndexRecord == signedRecord) return i;
    return 0;
}

AccountBlock AccountEntries(const Bookkeeping& bk, int position) {
    if (bk.AccountBlocksIndexCount == bk.IndexCount() && position >= 0 &&
        static_cast<std::size_t>(position) < bk.AccountBlocks.size()) {
        const AccountBlock run = bk.AccountBlocks[static_cast<std::size_t>(position)];
        if (run.NotFound) return run;
        // Entries changed in place without a sort leave the table unsure.
        if (HoldsAccount(bk, run.BlockFirst, position) && HoldsAccount(bk, run.BlockLast, position) &&
            !HoldsAccount(bk, run.BlockFirst - 1, position) && !HoldsAccount(bk, run.BlockLast + 1, position))
            return run;
    }
    return FindAccountBlock(bk, position);
}

} // namespace velmora
