/*
 * Audits an opened bookkeeping without changing it, in three passes that each add texts in the
 * session's language to one shared list. CheckBalances recomputes every account's balance from the
 * posting index. CheckEntries counts each transaction record's index entries and reports the
 * damaged records and trailing bytes found by the load. CheckClasses judges the chart's class and
 * block bounds, the kinds of accounts inside them, and the capital and interim accounts.
 * CheckBooks runs the passes in that order.
 */
#include "shell/books_check.h"
#include "chart/chart_classes.h"
#include "model/text_helpers.h"

#include <cstdlib>
#include <map>

namespace velmora {
namespace {

constexpr Text3 kBalance{"Saldo von Konto %1 weicht von seinen Buchungen ab", "Balance of account %1 differs from its postings",
                         "Le solde du compte %1 diff\xE8re de ses transactions"};
constexpr Text3 kEntries{"Buchung %1 hat nicht genau zwei Indexeintr\xE4ge", "Transaction %1 does not have exactly two index entries",
                         "La transaction %1 n'a pas exactement deux entr\xE9" "es d'index"};
constexpr Text3 kDamaged{"Buchung %1 ist besch\xE4" "digt (Datum oder Konten ausserhalb des Bereichs)",
                         "Transaction %1 is damaged (date or accounts out of range)",
                         "La transaction %1 est endommag\xE9" "e (date ou comptes hors limites)"};
constexpr Text3 kTrailing{"Die Buchungsdatei endet mit einem unvollst\xE4ndigen Datensatz",
                          "The transaction file ends with an incomplete record",
                          "Le fichier des transactions se termine par un enregistrement incomplet"};
constexpr Text3 kBounds{"Klassengrenzen nicht in Ordnung: %1", "Class bounds out of order: %1", "Limites des classes en d\xE9sordre: %1"};
constexpr Text3 kKind{"Konto an Position %1 passt nicht zu seiner Klasse", "Account at position %1 does not fit its class",
                      "Le compte \xE0 la position %1 ne correspond pas \xE0 sa classe"};
constexpr Text3 kSpecial{"Sammel- oder Startkapitalkonto zeigt auf Position %1 der falschen Art",
                         "Interim or capital account points to position %1 of the wrong kind",
                         "Le compte int\xE9rim ou de capital pointe vers la position %1 d'un mauvais type"};

// Fills the text's one placeholder with the value.
std::string Say(const Session& s, const Text3& t, const std::string& value) { return FilledIn(s.Text(t), {value}); }

void CheckBalances(const Session& s, const Bookkeeping& bk, std::vector<std::string>& problems) {
    // One sum per chart position. The entry's account, taken without its sign, picks the sum to
    // add to.
    std::vector<Currency> sums(bk.Accounts.size());
    for (std::int32_t i = 1; i <= bk.IndexCount(); ++i) {
        const IndexEntry& e = bk.PostingIndex[i];
        sums[std::abs(e.IndexAccount)] += EntryAmount(s, e.IndexRecord);
    }
    // Every position from 1 to AccountCount is compared; each mismatch gives one problem, naming
    // the account number, not the position.
    for (int p = 1; p <= bk.AccountCount; ++p)
        if (sums[p] != bk.Accounts[p].AccountBalance) problems.push_back(Say(s, kBalance, std::to_string(bk.Accounts[p].AccountNumber)));
}

void CheckEntries(const Session& s, const Bookkeeping& bk, const LoadReport& load, std::vector<std::string>& problems) {
    // A positive record reference adds 1 and a negative one adds 2, so only one entry of each sign
    // gives 3. Two positive entries give 2 and two negative ones give 4, and both are reported.
    std::map<std::int32_t, int> sides; // +1 for the first side, +2 for the second
    for (std::int32_t i = 1; i <= bk.IndexCount(); ++i) {
        const std::int32_t r = bk.PostingIndex[i].IndexRecord;
        sides[std::abs(r)] += r > 0 ? 1 : 2;
    }
    std::size_t damaged = 0;
    for (std::int32_t n = 1; n <= bk.TransactionCount; ++n) {
        // DamagedRecords is walked with a single cursor, so it must list record numbers in
        // ascending order. A damaged record is reported as damaged and its index entries are not
        // counted.
        if (damaged < load.DamagedRecords.size() && load.DamagedRecords[damaged] == n) {
            ++damaged;
            problems.push_back(Say(s, kDamaged, std::to_string(n)));
            continue;
        }
        // An undated record (DayCode 0) must have no index entries; a dated one must total 3.
        const bool dated = ReadEntryAmount(s, n).CurrentTransaction.DayCode > 0;
        const int expected = dated ? 3 : 0;
        if (sides[n] != expected) problems.push_back(Say(s, kEntries, std::to_string(n)));
    }
    // Trailing bytes give one problem, however many there are.
    if (load.TrailingBytes > 0) problems.push_back(s.Text(kTrailing));
}

// The stored bounds are judged row by row by the chart editor's own rules,
// so that every chart the editor lets the user close passes: inside a
// class's bounds its own kinds, interim accounts and empty lines; inside
// the debtor or creditor block that kind and empty lines.
void CheckClasses(const Session& s, const Bookkeeping& bk, std::vector<std::string>& problems) {
    // Class c's bounds are at indices 2c-1 and 2c: class 1 uses 1 and 2, class 4 uses 7 and 8.
    // Indices 9..10 hold the debtor block and 11..12 the creditor block.
    const auto& cb = bk.ClassBounds;
    int previousLast = 0;
    for (int c = 1; c <= 4; ++c) {
        const int first = cb[2 * c - 1], last = cb[2 * c];
        // A class whose bounds are both zero is absent; it neither is checked nor moves
        // previousLast.
        if (first == 0 && last == 0) continue;
        // Classes must be ascending and not overlap. With class 1 at 1..20, class 2 at 15..30 is
        // reported as "15..30", its rows are not checked, and previousLast stays 20.
        if (first < 1 || first > last || first <= previousLast) {
            problems.push_back(Say(s, kBounds, std::to_string(first) + ".." + std::to_string(last)));
            continue;
        }
        previousLast = last;
        for (int p = first; p <= last; ++p)
            if (!MayStandInClass(bk.Accounts[p].AccountKind, c))
                problems.push_back(Say(s, kKind, std::to_string(p)));
    }
    // The blocks' rows are checked only while p is at least 1, so a block starting at 0 checks
    // nothing; the blocks' bounds themselves are not judged.
    for (auto [first, last, kind] : {std::tuple{cb[9], cb[10], int(kDebtor)}, std::tuple{cb[11], cb[12], int(kCreditor)}})
        for (int p = first; p >= 1 && p <= last; ++p)
            if (!MayStandInBlock(bk.Accounts[p].AccountKind, kind))
                problems.push_back(Say(s, kKind, std::to_string(p)));
    // A value of 0 means there is no such account; otherwise the row it points to must have the
    // matching kind.
    if (bk.CapitalAccount > 0 && bk.Accounts[bk.CapitalAccount].AccountKind != kCapital)
        problems.push_back(Say(s, kSpecial, std::to_string(bk.CapitalAccount)));
    if (bk.InterimAccount > 0 && bk.Accounts[bk.InterimAccount].AccountKind != kInterim)
        problems.push_back(Say(s, kSpecial, std::to_string(bk.InterimAccount)));
}

} // namespace

std::vector<std::string> CheckBooks(const Session& session, const Bookkeeping& bk, const LoadReport& load) {
    std::vector<std::string> problems;
    CheckBalances(session, bk, problems);
    CheckEntries(session, bk, load, problems);
    CheckClasses(session, bk, problems);
    return problems;
}

} // namespace velmora
