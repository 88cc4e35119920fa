/*
 * Builds the account lists the user can choose, from a table of eight rules. Each rule gives the
 * ClassBounds positions that limit the rows scanned, the account kinds kept, a stored name and a
 * caption in three languages. BuildAccountList scans the chart between those bounds and keeps the
 * matching accounts; debtor and creditor lists are sorted by name, and all other lists are split
 * into blocks of five. The name and caption helpers read the same table, so a choice without a
 * rule gives an empty list, name or caption.
 */
#include "chart/account_list.h"

#include "chart/chart_classes.h"
#include "model/name_order.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace velmora {
namespace {

// Kinds holds the AccountKind values a row may have to be listed; kInterim appears in every rule
// except the debtor and creditor ones.
struct ChoiceRule {
    ListChoice Choice;
    const char* Name;
    int FirstBound, LastBound; // ClassBounds positions of the rows scanned
    std::initializer_list<int> Kinds;
    Text3 Caption;
};

// Built once on first use and shared by every lookup; each choice and each name appears only once,
// so the first match is the only match.
const std::array<ChoiceRule, 8>& Rules() {
    static const std::array<ChoiceRule, 8> rules{{
        {ListChoice::AlleAkt, "AlleAkt", kFirstAsset, kLastAsset, {kAsset, kDebtor, kInterim},
         {"Alle Aktivkonten", "All asset accounts", "Tous les comptes actifs"}},
        {ListChoice::ExklDeb, "ExklDeb", kFirstAsset, kLastAsset, {kAsset, kInterim},
         {"Aktivkonten exklusive Debitorenkonten", "Asset accounts excluding accounts receivable",
          "Comptes actifs sans comptes d\xE9" "biteur"}},
        {ListChoice::Debitoren, "Debitoren", kFirstDebtor, kLastDebtor, {kDebtor},
         {"Debitorenkonten, alphabetisch sortiert", "Accounts receivalble, sorted alphabetically",
          "Comptes d\xE9" "biteur, arrang\xE9 par ordre alphab\xE9tique"}},
        {ListChoice::AllePass, "AllePass", kFirstLiability, kLastLiability, {kLiability, kCreditor, kInterim, kCapital},
         {"Alle Passivkonten", "All liability accounts", "Tous les comptes passifs"}},
        {ListChoice::ExklKred, "ExklKred", kFirstLiability, kLastLiability, {kLiability, kInterim, kCapital},
         {"Passivkonten exklusive Kreditorenkonten", "Liability accounts excluding accounts payable",
          "Comptes passifs sans comptes cr\xE9" "ancier"}},
        {ListChoice::Kreditoren, "Kreditoren", kFirstCreditor, kLastCreditor, {kCreditor},
         {"Kreditorenkonten, alphabetisch sortiert", "Accounts payable, sorted alphabetically",
          "Comptes cr\xE9" "ancier, arrang\xE9 par ordre alphab\xE9tique"}},
        {ListChoice::Aufwand, "Aufwand", kFirstExpense, kLastExpense, {kExpense, kInterim},
         {"Aufwandkonten", "Expense accounts", "Comptes d\xE9pense"}},
        {ListChoice::Ertrag, "Ertrag", kFirstRevenue, kLastRevenue, {kRevenue, kInterim},
         {"Ertragskonten", "Revenue accounts", "Comptes revenu"}},
    }};
    return rules;
}

// Linear scan over the eight rules; returns nullptr for any choice without a rule, such as
// ListChoice::None.
const ChoiceRule* RuleOf(ListChoice choice) {
    for (const ChoiceRule& rule : Rules())
        if (rule.Choice == choice) return &rule;
    return nullptr;
}

constexpr Text3 kWindowCaption{"Kontenliste", "Chart of accounts", "Plan comptable"};
// A class list breaks after this many accounts with an empty entry.
constexpr std::size_t kAccountsPerBlock = 5;

// A row with number 0 or a level other than 4 is left out even when its kind matches.
bool Listed(const AccountRow& row, const ChoiceRule& rule) {
    if (row.AccountNumber == 0 || row.AccountLevel != 4) return false;
    return std::find(rule.Kinds.begin(), rule.Kinds.end(), row.AccountKind) != rule.Kinds.end();
}

} // namespace

AccountList BuildAccountList(const Bookkeeping& bk, ListChoice choice) {
    // ByName is set before the rule lookup, so an unknown choice still returns a list with a
    // defined order flag and no entries.
    AccountList list{choice, IsListedByName(choice), {}};
    const ChoiceRule* rule = RuleOf(choice);
    if (rule == nullptr) return list;
    // A class the chart lacks has both bounds 0; stored bounds never reach
    // beyond the chart, but a damaged file is no reason to read past it.
    const int first = std::max<int>(bk.ClassBounds[static_cast<std::size_t>(rule->FirstBound)], 1);
    const int last = std::min<int>(bk.ClassBounds[static_cast<std::size_t>(rule->LastBound)], bk.AccountCount);
    std::size_t accounts = 0;
    for (int p = first; p <= last; ++p) {
        const AccountRow& row = bk.Accounts[static_cast<std::size_t>(p)];
        if (!Listed(row, *rule)) continue;
        list.Entries.push_back({row.AccountNumber, row.AccountName});
        // Only lists in chart order get breaks: with 12 matching accounts, blanks follow the 5th
        // and 10th, giving 14 entries.
        if (!list.ByName && ++accounts % kAccountsPerBlock == 0) list.Entries.push_back({});
    }
    // Stable sort with account number as tie-break, so two accounts whose names compare equal
    // appear in ascending number order.
    if (list.ByName)
        std::stable_sort(list.Entries.begin(), list.Entries.end(), [](const auto& a, const auto& b) {
            if (NameBefore1252(a.Name, b.Name)) return true;
            return !NameBefore1252(b.Name, a.Name) && a.Number < b.Number;
        });
    return list;
}

bool IsListedByName(ListChoice choice) { return choice == ListChoice::Debitoren || choice == ListChoice::Kreditoren; }

// Maps a stored name back to its choice; an unknown or empty name gives nullopt.
std::optional<ListChoice> ListChoiceNamed(std::string_view name) {
    for (const ChoiceRule& rule : Rules())
        if (name == rule.Name) return rule.Choice;
    return std::nullopt;
}

const char* ListChoiceName(ListChoice choice) {
    const ChoiceRule* rule = RuleOf(choice);
    return rule != nullptr ? rule->Name : "";
}

std::string ListCaption(UiLanguage lang, ListChoice choice) {
    const ChoiceRule* rule = RuleOf(choice);
    return rule != nullptr ? Pick(lang, rule->Caption) : std::string();
}

std::string AccountListWindowCaption(UiLanguage lang, ListChoice choice) {
    const std::string window = Pick(lang, kWindowCaption);
    // For ListChoice::None only the window caption is shown; otherwise the list caption follows
    // after ": ".
    return choice == ListChoice::None ? window : window + ": " + ListCaption(lang, choice);
}

// Example: name "Muster" with number 1100 gives "Muster   (1100)".
std::string ByNameEntryText(const AccountListEntry& entry) {
    return entry.Name + "   (" + std::to_string(entry.Number) + ")";
}

} // namespace velmora
