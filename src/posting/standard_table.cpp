/*
 * Works out what the standard-posting table shows and allows: which rows are empty, automatic or
 * tax definitions, the coding of the Ctrl hot keys, the list texts and column headings, the row
 * counts of the list and the picker, and which buttons a row enables. Inserting, deleting and
 * removing rows go to generic table helpers, which get ClearRow to reset a row.
 */
#include "posting/standard_table.h"

#include <algorithm>
#include <utility>

namespace velmora {
namespace {

constexpr Text3 kLinkedYes{"ja", "yes", "oui"};

struct Header {
    Text3 list;
    Text3 picker;
};
// Seven columns, 0 to 6; list and picker use the same headings except for the last column, where
// the picker's word is shorter.
constexpr Header kHeaders[] = {
    {{"Datum", "Date", "Date"}, {"Datum", "Date", "Date"}},
    {{"Betrag", "Amount", "Montant"}, {"Betrag", "Amount", "Montant"}},
    {{"Kto.", "Acc.", "C1"}, {"Kto.", "Acc.", "C1"}},
    {{"Gkto.", "C.-Acc.", "C2"}, {"Gkto.", "C.-Acc.", "C2"}},
    {{"Buchungstext", "Description", "Libell\xE9"}, {"Buchungstext", "Description", "Libell\xE9"}},
    {{"Taste", "Key", "T'che"}, {"Taste", "Key", "T'che"}},
    {{"Verkn\xFCpft", "Linked", "Liaison"}, {"Verk.", "Link", "Liais."}},
};

// No bounds check; callers keep row within 1..kMaxStandardPostings.
StandardDefinition& Row(Bookkeeping& bk, int row) { return bk.Standards[static_cast<std::size_t>(row)]; }
const StandardDefinition& Row(const Bookkeeping& bk, int row) { return bk.Standards[static_cast<std::size_t>(row)]; }

bool InTable(int row) { return row >= 1 && row <= kMaxStandardPostings; }

// A cleared row keeps the width of the linked-account table.
void ClearRow(Bookkeeping& bk, int row) {
    StandardDefinition& def = Row(bk, row);
    def = StandardDefinition{};
    // Slot 0 stays unused, so LinkedMax + 1 entries give slots 1 to LinkedMax; a negative
    // LinkedMax leaves a single slot.
    def.LinkedAccounts.assign(static_cast<std::size_t>(std::max<int>(bk.LinkedMax, 0)) + 1, 0);
}

} // namespace

bool IsTaxDefinitionType(int standardType) {
    // Only rows of these types offer the Link button, together with IsAutomaticRow.
    return standardType == 2 || standardType == 3 || standardType == 8 || standardType == 9 || standardType == 13;
}

bool IsEmptyStandardRow(const StandardDefinition& row) {
    // Only the five texts count; a hot key or linked accounts alone still leave the row empty.
    for (int f = 1; f <= 5; ++f)
        if (!row.StandardPosting[static_cast<std::size_t>(f)].empty()) return false;
    return true;
}

// A '%' anywhere in the amount text makes the row automatic.
bool IsAutomaticRow(const StandardDefinition& row) { return row.StandardPosting[2].find('%') != std::string::npos; }

std::vector<std::int32_t> LinkedNumbers(const StandardDefinition& row) {
    // Clamped to LinkedCount (negative counts as 0) and to the slots after slot 0: LinkedCount 5
    // with four slots gives three numbers.
    const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(std::max<int>(row.LinkedCount, 0)),
                                                    row.LinkedAccounts.empty() ? 0 : row.LinkedAccounts.size() - 1);
    return {row.LinkedAccounts.begin() + 1, row.LinkedAccounts.begin() + 1 + static_cast<std::ptrdiff_t>(count)};
}

bool StandardListRow::ShowsSomething() const {
    return !Date.empty() || !Amount.empty() || !Account.empty() || !CounterAccount.empty() || !Text.empty() ||
           !HotKey.empty();
}

int HotKeyCodeOf(const std::string& typed) {
    if (typed.empty()) return 0;
    if (typed.size() != 1) return -1;
    char c = typed[0];
    // A lower-case letter counts as its capital: "b" gives 'B'.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return c >= 'A' && c <= 'Z' ? c : -1;
}

std::string HotKeyLetter(std::int16_t hotKey) {
    // A stored code outside A-Z shows as no key.
    return hotKey >= 'A' && hotKey <= 'Z' ? std::string(1, static_cast<char>(hotKey)) : std::string();
}

StandardListRow StandardListRowOf(const Bookkeeping& bk, int row, UiLanguage lang) {
    StandardListRow r;
    if (!InTable(row)) return r;
    const StandardDefinition& def = Row(bk, row);
    r.Date = def.StandardPosting[1];
    r.Amount = def.StandardPosting[2];
    r.Account = def.StandardPosting[3];
    r.CounterAccount = def.StandardPosting[4];
    r.Text = def.StandardPosting[5];
    const std::string letter = HotKeyLetter(def.StandardHotKey);
    if (!letter.empty()) r.HotKey = "Ctrl-" + letter;
    if (def.LinkedCount > 0) r.Linked = Pick(lang, kLinkedYes);
    return r;
}

std::string StandardListHeader(UiLanguage lang, int column, bool picker) {
    if (column < 0 || column >= static_cast<int>(std::size(kHeaders))) return {};
    const Header& h = kHeaders[column];
    return Pick(lang, picker ? h.picker : h.list);
}

int StandardListRowCount(const Bookkeeping& bk) {
    // At least 23 rows; past 20 used rows three spare rows follow, up to the table size: 30 used
    // gives 33, 10 used gives 23.
    return bk.StandardCount > 20 ? std::min(bk.StandardCount + 3, kMaxStandardPostings) : 23;
}
// The picker shows the used rows and two more.
int StandardPickerRowCount(const Bookkeeping& bk) { return bk.StandardCount + 2; }

StandardListButtons StandardListButtonsFor(const Bookkeeping& bk, int row, StandardKind kind) {
    StandardListButtons b;
    // Define depends only on the kind, even for a row outside the table.
    b.Define = kind != StandardKind::None;
    if (!InTable(row)) return b;
    // The language does not change the result: only the Linked text depends on it, and
    // ShowsSomething ignores that column.
    const bool shows = StandardListRowOf(bk, row, UiLanguage::German).ShowsSomething();
    b.Edit = b.Delete = shows;
    // A row that shows something can be edited or deleted; an empty one can only be removed.
    b.Remove = !shows;
    const StandardDefinition& def = Row(bk, row);
    b.Link = IsAutomaticRow(def) && IsTaxDefinitionType(def.StandardType);
    return b;
}

int HotKeyUser(const Bookkeeping& bk, char letter, int exceptRow) {
    if (letter == 0) return 0;
    // Every row of the table is searched, not only those up to StandardCount; the first other row
    // using the letter is returned.
    for (int i = 1; i <= kMaxStandardPostings; ++i)
        if (i != exceptRow && Row(bk, i).StandardHotKey == letter) return i;
    return 0;
}

bool BeginDefinition(Session& session, Bookkeeping& bk, int row) {
    return BeginDefinitionIn(session, bk.Standards, bk.StandardCount, row, IsEmptyStandardRow);
}

void DeleteStandardRow(Bookkeeping& bk, int row) {
    // ClearRow is the reset the helpers apply to a freed row.
    DeleteRowIn(bk, bk.Standards, bk.StandardCount, row, [&bk](int r) { ClearRow(bk, r); });
}

bool InsertEmptyStandardRow(Session& session, Bookkeeping& bk, int row) {
    return InsertEmptyRowIn(session, bk, bk.Standards, bk.StandardCount, row, IsEmptyStandardRow,
                            [&bk](int r) { ClearRow(bk, r); });
}

void RemoveEmptyStandardRow(Bookkeeping& bk, int row) {
    RemoveEmptyRowIn(bk, bk.Standards, bk.StandardCount, row, [&bk](int r) { ClearRow(bk, r); });
}

} // namespace velmora
