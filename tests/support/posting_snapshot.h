#pragma once
// What a posting operation may change in the model, taken as a whole so
// that a test can say "nothing changed" or "the reload gives the same".
#include "model/bookkeeping.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <vector>

namespace velmora::test {

// One index entry with the signs the readers ignore taken off: record
// number (signed: the side), day, account and counter-account positions.
using EntryKey = std::tuple<std::int32_t, int, int, int>;

struct PostingSnapshot {
    std::int32_t TransactionCount = 0;
    std::vector<EntryKey> Entries; // in index order
    std::vector<Currency> Balances;
    int PostingsDirty = 0;
    int StructureDirty = 0;

    bool operator==(const PostingSnapshot&) const = default;

    // The same postings, whatever order the index is in.
    std::vector<EntryKey> SortedEntries() const {
        std::vector<EntryKey> sorted = Entries;
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }
};

inline PostingSnapshot SnapshotOf(const Bookkeeping& bk) {
    PostingSnapshot s;
    s.TransactionCount = bk.TransactionCount;
    for (std::int32_t i = 1; i <= bk.IndexCount(); ++i) {
        const IndexEntry& e = bk.PostingIndex[static_cast<std::size_t>(i)];
        s.Entries.emplace_back(e.IndexRecord, e.IndexDay, std::abs(e.IndexAccount), std::abs(e.IndexCounterAccount));
    }
    for (int p = 1; p <= bk.AccountCount; ++p)
        s.Balances.push_back(bk.Accounts[static_cast<std::size_t>(p)].AccountBalance);
    s.PostingsDirty = bk.PostingsDirty;
    s.StructureDirty = bk.StructureDirty;
    return s;
}

} // namespace velmora::test
