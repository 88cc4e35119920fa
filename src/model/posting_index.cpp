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

} // namespace

void SortIndex(Session& session, Bookkeeping& bk, int order) {
    if (bk.IndexCount() <= 0 || order < kByAccount || order > kByNumber) return;
    session.status.ShowMessage(session.Text(kSortMessages[order - 1]));
    std::sort(bk.PostingIndex.begin() + 1, bk.PostingIndex.end(),
              [order](const IndexEntry& a, const IndexEntry& b) { return KeyOf(a, order) < KeyOf(b, order); });
    session.status.HideMessage();
}

void EnsureAccountOrder(Session& session, Bookkeeping& bk, int& flag) {
    if (flag == 0 || bk.IndexCount() < 2) return;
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
    flag = 0;
}

std::int32_t FindEntryOfRecord(const Bookkeeping& bk, std::int32_t signedRecord) {
    for (std::int32_t i = 1; i <= bk.IndexCount(); ++i)
        if (bk.PostingIndex[i].IndexRecord == signedRecord) return i;
    return 0;
}

} // namespace velmora
