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


// The first side (positive record number) before the second.
int Side(const IndexEntry& e) { return e.IndexRecord < 0 ? 1 : 0; }

auto KeyOf(const IndexEntry& e, int order) {
    switch (order) {
    case kByAccount: return std::tuple(std::abs(e.IndexAccount), int(e.IndexDay), std::abs(e.IndexRecord), Side(e));
    case kByDate: return std::tuple(int(e.IndexDay), std::abs(e.IndexRecord), Side(e), 0);
    default: return std::tuple(std::abs(e.IndexRecord), Side(e), 0, 0);
    }
}

bool InAccountOrder(const Bookkeeping& bk) {
    const auto& ix = bk.PostingIndex;
    for (std::int32_t i = 1; i < bk.IndexCount(); ++i) {
        const IndexEntry &a = ix[i], &b = ix[i + 1];
        const int accA = std::abs(a.IndexAccount), accB = std::abs(b.IndexAccount);
        if (accB > accA) continue;
        if (accB < accA) return false;
        if (accA == bk.CapitalAccount) continue; // ordered by counter-account below
        if (b.IndexDay > a.IndexDay) continue;
        if (b.IndexDay < a.IndexDay || std::abs(b.IndexRecord) < std::abs(a.IndexRecord)) return false;
    }
    return true;
}

// One pass over the account-ordered index notes where each account's run
// begins and ends.
void BuildAccountBlocks(Bookkeeping& bk) {
    auto& table = bk.AccountBlocks;
    table.assign(bk.Accounts.size(), AccountBlock{0, 0, 1});
    for (std::int32_t i = 1; i <= bk.IndexCount(); ++i) {
        const std::size_t a = static_cast<std::size_t>(std::abs(bk.PostingIndex[static_cast<std::size_t>(i)].IndexAccount));
        if (a >= table.size()) continue;
        AccountBlock& run = table[a];
        if (run.NotFound) run = {i, i, 0};
        run.BlockLast = i;
    }
    bk.AccountBlocksIndexCount = bk.IndexCount();
}

bool HoldsAccount(const Bookkeeping& bk, std::int32_t entry, int position) {
    return entry >= 1 && entry <= bk.IndexCount() &&
           std::abs(bk.PostingIndex[static_cast<std::size_t>(entry)].IndexAccount) == position;
}

// The keys of the orders, least significant first, each a small whole
// number: a record's two sides, the day, the account.
struct RecordKey {
    std::int64_t operator()(const IndexEntry& e) const { return 2 * std::abs(std::int64_t{e.IndexRecord}) + Side(e); }
};
struct DayKey {
    std::int64_t operator()(const IndexEntry& e) const { return e.IndexDay; }
};
struct AccountKey {
    std::int64_t operator()(const IndexEntry& e) const { return std::abs(e.IndexAccount); }
};

// One stable pass of a counting sort by a key; false, leaving the pass
// undone, when a key lies outside what a bookkeeping can hold (a damaged
// index): the comparison sort then takes over.
// The key is a type, so that each pass is compiled with its key inline:
// three calls through a pointer per entry made up most of a pass.
template <typename Key>
bool CountingPass(std::vector<IndexEntry>& index, std::vector<IndexEntry>& spare, Key key) {
    constexpr std::int64_t kKeyLimit = 4 * 65536;
    std::int64_t largest = 0;
    bool ordered = true; // as after loading, by record; and by day when postings were entered in date order
    for (std::size_t i = 1; i < index.size(); ++i) {
        const std::int64_t k = key(index[i]);
        if (k < 0 || k > kKeyLimit) return false;
        ordered = ordered && k >= largest;
        largest = std::max(largest, k);
    }
    if (ordered) return true;
    std::vector<std::int32_t> start(static_cast<std::size_t>(largest) + 2, 0);
    for (std::size_t i = 1; i < index.size(); ++i) ++start[static_cast<std::size_t>(key(index[i])) + 1];
    for (std::size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
    spare.resize(index.size());
    spare[0] = index[0];
    for (std::size_t i = 1; i < index.size(); ++i)
        spare[1 + static_cast<std::size_t>(start[static_cast<std::size_t>(key(index[i]))]++)] = index[i];
    index.swap(spare);
    return true;
}

// A radix sort, key by key from the least significant: a few passes over
// the index instead of a comparison sort, which at 65,000 entries made up
// much of opening a bookkeeping and of every change between the journal
// and the account views. Stable, so it gives exactly the order of the keys.
bool RadixSort(std::vector<IndexEntry>& index, int order) {
    std::vector<IndexEntry> spare;
    if (!CountingPass(index, spare, RecordKey{})) return false;
    if (order == kByNumber) return true;
    if (!CountingPass(index, spare, DayKey{})) return false;
    return order == kByDate || CountingPass(index, spare, AccountKey{});
}

} // namespace

void SortIndex(Session& session, Bookkeeping& bk, int order) {
    if (bk.IndexCount() <= 0 || order < kByAccount || order > kByNumber) return;
    bk.AccountBlocksIndexCount = -1; // the runs are where EnsureAccountOrder puts them
    session.status.ShowMessage(session.Text(kSortMessages[order - 1]));
    if (!RadixSort(bk.PostingIndex, order))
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
                                 return std::abs(a.IndexCounterAccount) < std::abs(b.IndexCounterAccount);
                             });
        }
    }
    BuildAccountBlocks(bk);
    flag = 0;
}

// Each signed record number stands in the index once, so the direction of
// the search does not change the answer. From the end: the posting stored
// last, whose sub-posting is generated next, has its entries there, and a
// year of postings entered one by one would otherwise pass over the whole
// index for each of them.
std::int32_t FindEntryOfRecord(const Bookkeeping& bk, std::int32_t signedRecord) {
    for (std::int32_t i = bk.IndexCount(); i >= 1; --i)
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
