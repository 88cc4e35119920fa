// The account picker's lists: which accounts each of the eight lists holds,
// in which order, with the empty entries of the class lists; the debtors
// and creditors by name as a user reads names; the buttons a chart without
// debtors or the account planning leaves.
#include "chart/account_list.h"
#include "chart/account_list_buttons.h"
#include "model/name_order.h"
#include "model/windows1252.h"
#include "support/sample_books.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace velmora {
namespace {

using test::AddAccount;

// Assets with more than five accounts, an empty row, an interim account
// inside the assets, debtors and creditors whose numbers run against their
// names, and a group on level 2 among the expense accounts.
Bookkeeping SmallChart() {
    Bookkeeping bk;
    AddAccount(bk, 1, "Aktiven", 1, kAsset);
    AddAccount(bk, 1000, "Kasse", 4, kAsset);
    AddAccount(bk, 1010, "Post", 4, kAsset);
    AddAccount(bk, 1020, "Bank", 4, kAsset);
    ++bk.AccountCount; // an empty row
    AddAccount(bk, 1030, "Wertschriften", 4, kAsset);
    AddAccount(bk, 1040, "Vorrat", 4, kAsset);
    AddAccount(bk, 1050, "Mobiliar", 4, kAsset);
    AddAccount(bk, 1100, "Zeller", 4, kDebtor);
    AddAccount(bk, 1101, "\xC4rni AG", 4, kDebtor); // Ärni AG
    AddAccount(bk, 1102, "ameisen", 4, kDebtor);
    AddAccount(bk, 1900, "Sammelkonto", 4, kInterim);
    AddAccount(bk, 2, "Passiven", 1, kLiability);
    AddAccount(bk, 2000, "B\xE4r", 4, kCreditor); // Bär
    AddAccount(bk, 2001, "Adler", 4, kCreditor);
    AddAccount(bk, 2100, "Bankschuld", 4, kLiability);
    AddAccount(bk, 2800, "Kapital", 4, kCapital);
    AddAccount(bk, 3, "Aufwand", 1, kExpense);
    AddAccount(bk, 4000, "Material", 4, kExpense);
    AddAccount(bk, 40, "Personal", 2, kExpense);
    AddAccount(bk, 4100, "L\xF6hne", 4, kExpense);
    AddAccount(bk, 4, "Ertrag", 1, kRevenue);
    AddAccount(bk, 3000, "Verkauf", 4, kRevenue);
    const std::int16_t bounds[13] = {0, 1, 12, 13, 17, 18, 21, 22, 23, 9, 11, 14, 15};
    for (int i = 1; i <= 12; ++i) bk.ClassBounds[static_cast<std::size_t>(i)] = bounds[i];
    bk.InterimAccount = 12;
    bk.CapitalAccount = 17;
    return bk;
}

// The entries as "number name", the empty entry as "".
std::vector<std::string> Shown(const AccountList& list) {
    std::vector<std::string> shown;
    for (const AccountListEntry& e : list.Entries)
        shown.push_back(e.IsEmpty() ? "" : std::to_string(e.Number) + " " + e.Name);
    return shown;
}

struct ListCase {
    ListChoice Choice;
    bool ByName;
    std::vector<std::string> Entries;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << ListChoiceName(c.Choice); }

class EachList : public ::testing::TestWithParam<ListCase> {};

TEST_P(EachList, HoldsTheDetailAccountsOfItsKindsInItsOrder) {
    const AccountList list = BuildAccountList(SmallChart(), GetParam().Choice);
    EXPECT_EQ(list.ByName, GetParam().ByName);
    EXPECT_EQ(Shown(list), GetParam().Entries);
}

INSTANTIATE_TEST_SUITE_P(
    SmallChart, EachList,
    ::testing::Values(
        ListCase{ListChoice::AlleAkt, false,
                 {"1000 Kasse", "1010 Post", "1020 Bank", "1030 Wertschriften", "1040 Vorrat", "", "1050 Mobiliar",
                  "1100 Zeller", "1101 \xC4rni AG", "1102 ameisen", "1900 Sammelkonto", ""}},
        ListCase{ListChoice::ExklDeb, false,
                 {"1000 Kasse", "1010 Post", "1020 Bank", "1030 Wertschriften", "1040 Vorrat", "", "1050 Mobiliar",
                  "1900 Sammelkonto"}},
        ListCase{ListChoice::Debitoren, true, {"1102 ameisen", "1101 \xC4rni AG", "1100 Zeller"}},
        ListCase{ListChoice::AllePass, false, {"2000 B\xE4r", "2001 Adler", "2100 Bankschuld", "2800 Kapital"}},
        ListCase{ListChoice::ExklKred, false, {"2100 Bankschuld", "2800 Kapital"}},
        ListCase{ListChoice::Kreditoren, true, {"2001 Adler", "2000 B\xE4r"}},
        ListCase{ListChoice::Aufwand, false, {"4000 Material", "4100 L\xF6hne"}},
        ListCase{ListChoice::Ertrag, false, {"3000 Verkauf"}}));

// Closing the chart editor widens a class's bounds over an interim account
// beside it: the account is then in every class list of that range, and
// never among the debtors or creditors.
struct InterimCase {
    int Row; // where the interim account stands in SampleBooks' chart
    std::vector<ListChoice> ListedIn;
};

void PrintTo(const InterimCase& c, std::ostream* os) { *os << "row " << c.Row; }

class InterimAccount : public ::testing::TestWithParam<InterimCase> {};

TEST_P(InterimAccount, IsInEveryClassListWhoseRangeHoldsIt) {
    Bookkeeping bk = test::SampleBooks();
    // The interim account (row 7) changes places with the row given.
    std::swap(bk.Accounts[7], bk.Accounts[static_cast<std::size_t>(GetParam().Row)]);
    for (const ListChoice choice : {ListChoice::AlleAkt, ListChoice::ExklDeb, ListChoice::Debitoren,
                                    ListChoice::AllePass, ListChoice::ExklKred, ListChoice::Kreditoren,
                                    ListChoice::Aufwand, ListChoice::Ertrag}) {
        const std::vector<std::string> shown = Shown(BuildAccountList(bk, choice));
        const bool listed = std::find(shown.begin(), shown.end(), "2100 Sammelkonto") != shown.end();
        const auto& in = GetParam().ListedIn;
        EXPECT_EQ(listed, std::find(in.begin(), in.end(), choice) != in.end()) << ListChoiceName(choice);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SampleBooks, InterimAccount,
    ::testing::Values(InterimCase{3, {ListChoice::AlleAkt, ListChoice::ExklDeb}},
                      InterimCase{7, {ListChoice::AllePass, ListChoice::ExklKred}},
                      InterimCase{10, {ListChoice::Aufwand}}, InterimCase{13, {ListChoice::Ertrag}}));

TEST(AccountList, ListsNoGroupAccountWhateverItsKind) {
    for (const ListChoice choice : {ListChoice::AlleAkt, ListChoice::AllePass, ListChoice::Aufwand, ListChoice::Ertrag})
        for (const std::string& entry : Shown(BuildAccountList(SmallChart(), choice))) {
            EXPECT_NE(entry, "1 Aktiven");
            EXPECT_NE(entry, "2 Passiven");
            EXPECT_NE(entry, "40 Personal");
            EXPECT_NE(entry, "4 Ertrag");
        }
}

TEST(AccountList, DebtorEntryShowsTheNumberInBracketsAfterTheName) {
    EXPECT_EQ(ByNameEntryText({1101, "\xC4rni AG"}), "\xC4rni AG   (1101)");
}

TEST(AccountList, CaptionNamesTheListInTheUsersLanguage) {
    EXPECT_EQ(AccountListWindowCaption(UiLanguage::German, ListChoice::None), "Kontenliste");
    EXPECT_EQ(AccountListWindowCaption(UiLanguage::German, ListChoice::ExklDeb),
              "Kontenliste: Aktivkonten exklusive Debitorenkonten");
    EXPECT_EQ(AccountListWindowCaption(UiLanguage::English, ListChoice::Kreditoren),
              "Chart of accounts: Accounts payable, sorted alphabetically");
    EXPECT_EQ(AccountListWindowCaption(UiLanguage::French, ListChoice::Aufwand), "Plan comptable: Comptes d\xE9pense");
}

// A chart without debtors (NoDebtors, as closing the editor stores it).
TEST(AccountListButtons, WithoutDebtorsTheAssetButtonShowsAllAssetsAndTheDebtorButtonGoes) {
    Bookkeeping bk = test::SampleBooks();
    EXPECT_EQ(ChoiceOfButton(bk, ListButton::Assets), ListChoice::ExklDeb);
    bk.NoDebtors = 1;
    EXPECT_EQ(ChoiceOfButton(bk, ListButton::Assets), ListChoice::AlleAkt);
    EXPECT_FALSE(ButtonShown(bk, ListButton::Debtors, false));
    EXPECT_FALSE(ChoiceUsable(bk, ListChoice::Debitoren, false));
    EXPECT_FALSE(ChoiceUsable(bk, ListChoice::ExklDeb, false));
    EXPECT_TRUE(ChoiceUsable(bk, ListChoice::AlleAkt, false));
    EXPECT_TRUE(ButtonShown(bk, ListButton::Creditors, false));
    EXPECT_EQ(ChoiceOfButton(bk, ListButton::Liabilities), ListChoice::ExklKred);
}

TEST(AccountListButtons, ThePlanningLeavesExpenseAndRevenueOnly) {
    const Bookkeeping bk = test::SampleBooks();
    for (const ListButton button : kListButtons) {
        const bool usable = button == ListButton::Expense || button == ListButton::Revenue;
        EXPECT_EQ(ButtonShown(bk, button, true), usable);
        EXPECT_EQ(ChoiceUsable(bk, ChoiceOfButton(bk, button), true), usable);
    }
    EXPECT_FALSE(ChoiceUsable(bk, ListChoice::AlleAkt, true));
    EXPECT_FALSE(ChoiceUsable(bk, ListChoice::AllePass, true));
}

struct OrderCase {
    const char* Before;
    const char* After;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << Utf8From1252(c.Before) << " < " << Utf8From1252(c.After); }

class NameOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(NameOrder, PutsNamesWhereAUserLooksForThem) {
    EXPECT_TRUE(NameBefore1252(GetParam().Before, GetParam().After));
    EXPECT_FALSE(NameBefore1252(GetParam().After, GetParam().Before));
}

INSTANTIATE_TEST_SUITE_P(
    Windows1252, NameOrder,
    ::testing::Values(OrderCase{"ameisen", "Bern"},         // small and capital letters alike
                      OrderCase{"\xC4rni", "Bern"},         // Ä with the A
                      OrderCase{"Arni", "\xC4rni"},         // the plain letter first where all else is alike
                      OrderCase{"Bern", "bern"},            // then the capital
                      OrderCase{"Stra\xDF" "e", "Strat"},  // ß as ss
                      OrderCase{"\xC9tienne", "Fabre"},     // É with the E
                      OrderCase{"\x8Akoda", "Tal"},         // Š with the S
                      OrderCase{"\xD6l", "Pfeffer"}));      // Ö with the O

} // namespace
} // namespace velmora
