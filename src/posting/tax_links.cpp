/*
 * Lets the user link an automatic definition's own account to turnover accounts, and builds the
 * texts of the link window. LinkableAccounts offers the level-4 accounts between two class bounds,
 * and LinkedItems lists a row's current links with their names. AddLink and RemoveLink edit the
 * list through StoreLinks, which sorts it, widens the table through ResizeLinkedAccounts when
 * needed and sets StructureDirty. Rows outside 1..kMaxStandardPostings are ignored.
 */
#include "posting/tax_links.h"
#include "model/dates.h"
#include "posting/standard_table.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr Text3 kCaption{"Verkn\xFCpfen Konto Nr. ", "Link account no. ", "Lier le compte no. "};
constexpr Text3 kPromptHead{"Geben Sie an, mit welchen Umsatzkonten das Konto ",
                            "Indicate the accounts to be linked to the account ",
                            "Indiquez les comptes qui doivent \xEAtre li\xE9 avec le compte "};
constexpr Text3 kPromptTail{" verkn\xFCpft werden soll:", ":", ":"};

StandardDefinition& Row(Bookkeeping& bk, int row) { return bk.Standards[static_cast<std::size_t>(row)]; }
const StandardDefinition& Row(const Bookkeeping& bk, int row) { return bk.Standards[static_cast<std::size_t>(row)]; }
bool InTable(int row) { return row >= 1 && row <= kMaxStandardPostings; }

// An unknown number gives an empty name rather than an error.
std::string NameOf(const Bookkeeping& bk, std::int32_t number) {
    const int position = FindAccount(bk, number);
    return position > 0 ? bk.Accounts[static_cast<std::size_t>(position)].AccountName : std::string();
}

// The own account of the definition: its number and name.
std::string OwnAccountText(const Bookkeeping& bk, int row) {
    if (!InTable(row)) return {};
    const std::string& number = Row(bk, row).StandardPosting[3];
    // The column 3 text is shown as typed, and its numeric value is used to look up the name.
    return number + " " + NameOf(bk, static_cast<std::int32_t>(NumericValue(number)));
}

// Rewrites the row's links from the list, widening the table when the
// row needs more room than any row before.
void StoreLinks(Bookkeeping& bk, int row, std::vector<std::int32_t> links) {
    // Sorting keeps the links in ascending number order, whatever order they were added in.
    std::sort(links.begin(), links.end());
    if (static_cast<int>(links.size()) > bk.LinkedMax) ResizeLinkedAccounts(bk, static_cast<int>(links.size()));
    StandardDefinition& def = Row(bk, row);
    // Slot 0 is left unused and the links occupy 1..LinkedCount, so a row needs LinkedMax + 1
    // slots. A row sized before the table widened is grown here.
    if (def.LinkedAccounts.size() < static_cast<std::size_t>(bk.LinkedMax) + 1)
        def.LinkedAccounts.resize(static_cast<std::size_t>(bk.LinkedMax) + 1);
    // Zeroing first clears the slot left behind by a removed link.
    std::fill(def.LinkedAccounts.begin(), def.LinkedAccounts.end(), 0);
    std::copy(links.begin(), links.end(), def.LinkedAccounts.begin() + 1);
    def.LinkedCount = static_cast<std::int16_t>(links.size());
    bk.StructureDirty = 1;
}

} // namespace

std::string LinkWindowCaption(const Bookkeeping& bk, int row, UiLanguage lang) {
    return Pick(lang, kCaption) + (InTable(row) ? Row(bk, row).StandardPosting[3] : std::string());
}

std::string LinkPrompt(const Bookkeeping& bk, int row, UiLanguage lang) {
    return Pick(lang, kPromptHead) + OwnAccountText(bk, row) + Pick(lang, kPromptTail);
}

std::vector<LinkItem> LinkableAccounts(const Bookkeeping& bk) {
    // The range starts at class bound 5, or bound 7 when that is 0. It ends at class bound 8, or
    // bound 6 when that is 0. A start of 0 yields no accounts.
    const int first = bk.ClassBounds[5] > 0 ? bk.ClassBounds[5] : bk.ClassBounds[7];
    const int last = bk.ClassBounds[8] > 0 ? bk.ClassBounds[8] : bk.ClassBounds[6];
    std::vector<LinkItem> items;
    // The end is clamped to AccountCount and the start to at least 1.
    for (int p = std::max(first, 1); first > 0 && p <= std::min<int>(last, bk.AccountCount); ++p) {
        const AccountRow& a = bk.Accounts[static_cast<std::size_t>(p)];
        if (a.AccountNumber != 0 && a.AccountLevel == 4) items.push_back({a.AccountNumber, a.AccountName});
    }
    return items;
}

std::vector<LinkItem> LinkedItems(const Bookkeeping& bk, int row) {
    std::vector<LinkItem> items;
    if (!InTable(row)) return items;
    for (const std::int32_t number : LinkedNumbers(Row(bk, row))) items.push_back({number, NameOf(bk, number)});
    return items;
}

bool AddLink(Session& session, Bookkeeping& bk, int row, std::int32_t number) {
    // A number of 0 or below is refused without a message; a duplicate shows kAlreadyLinked and
    // changes nothing.
    if (!InTable(row) || number <= 0) return false;
    std::vector<std::int32_t> links = LinkedNumbers(Row(bk, row));
    if (std::find(links.begin(), links.end(), number) != links.end()) {
        ShowError(session.prompter, session.Language, kAlreadyLinked);
        return false;
    }
    links.push_back(number);
    StoreLinks(bk, row, std::move(links));
    // Each added link also records the numeric value of column 3 as the definition's tax account.
    Row(bk, row).TaxAccountOfDef = static_cast<std::int32_t>(NumericValue(Row(bk, row).StandardPosting[3]));
    return true;
}

bool RemoveLink(Bookkeeping& bk, int row, std::int32_t number) {
    if (!InTable(row)) return false;
    std::vector<std::int32_t> links = LinkedNumbers(Row(bk, row));
    const auto at = std::find(links.begin(), links.end(), number);
    // Removing a number that is not linked returns false and leaves StructureDirty untouched.
    if (at == links.end()) return false;
    links.erase(at);
    StoreLinks(bk, row, std::move(links));
    return true;
}

} // namespace velmora
