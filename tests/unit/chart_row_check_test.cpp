// The row check of the chart editor: each refusal with its message, the
// field it names and where the focus goes; what stays stored after a
// refusal; and the coupling of the level and kind options.
#include "support/chart_desk.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::ChartDesk;

enum class Start { Sample, EmptyChart, Row3WithoutType };

// Builds the starting books from the sample chart by default. EmptyChart replaces the sample with
// an empty chart of kinds. Row3WithoutType keeps the sample but clears row 3's AccountType to 0,
// so the type check has something to refuse.
Bookkeeping BooksFor(Start start) {
    Bookkeeping bk = test::SampleBooks();
    if (start == Start::EmptyChart) bk = test::ChartOfKinds({});
    if (start == Start::Row3WithoutType) bk.Accounts[3].AccountType = 0;
    return bk;
}

// One case of the parameterised row check: the start, the grid row typed into, the five values
// typed, and the ErrorField, focus and message expected back.
struct RowCase {
    const char* label;
    Start start;
    int row;
    const char* number;
    const char* name;
    int level;
    int kind;
    // ErrorField expected from the step, 0 meaning accepted; the cases use 1 for the number, 2 for
    // the name, 3 for the level and 5 for the kind.
    int error;
    ChartFocus focus;
    const char* message; // "" = none shown
};

// An empty number is refused only on a detail row. For example, row 14 with no number at level 4
// gives field 1 and the range message, while the same row at level 2 is accepted and moves on.
// Leading zeros are dropped before the duplicate check, so "001000" collides with 1000.
const RowCase kRowCases[] = {
    {"letters in the number, before the duplicate check", Start::Sample, 3, "12a", "Bank", 4, kAsset, 1,
     ChartFocus::AccountNumber, "Kontonummern sind numerisch und d\xFCrfen nur Zahlen enthalten."},
    {"number of another row", Start::Sample, 3, "1000", "Bank", 4, kAsset, 1, ChartFocus::AccountNumber,
     "Kontonummer existiert schon. Eine nicht schon existierende Nummer verwenden."},
    {"leading zeros name the same number", Start::Sample, 3, "001000", "Bank", 4, kAsset, 1, ChartFocus::AccountNumber,
     "Kontonummer existiert schon. Eine nicht schon existierende Nummer verwenden."},
    {"name missing", Start::Sample, 3, "1021", "", 4, kAsset, 2, ChartFocus::AccountName, "Fehlende Kontobezeichnung"},
    {"detail account without a number", Start::Sample, 14, "", "Zinsertrag", 4, kRevenue, 1, ChartFocus::AccountNumber,
     "Kontonummer ausserhalb des zul\xE4ssigen Bereichs! (1 - 999999)"},
    {"group account without a number", Start::Sample, 14, "", "Diverses", 2, kRevenue, 0, ChartFocus::AccountNumber, ""},
    {"level missing", Start::EmptyChart, 1, "1", "Aktiven", 0, kAsset, 3, ChartFocus::LevelOptions,
     "Fehlende Leveldefinition"},
    {"kind missing", Start::EmptyChart, 1, "1", "Aktiven", 1, 0, 5, ChartFocus::KindOptions,
     "Fehlende Artdefinition"},
    {"liability after the revenue", Start::Sample, 14, "2900", "R\xFC" "ckstellung", 4, kLiability, 5,
     ChartFocus::KindOptions,
     "Falsche Reihenfolge der Kontenklassen. Halten Sie die Reihenfolge 'Aktiven', 'Passiven', 'Aufwand', "
     "'Ertrag' ein!"},
    {"liability inside the assets", Start::Sample, 3, "1020", "Bank", 4, kLiability, 5, ChartFocus::KindOptions,
     "Falsche Reihenfolge der Kontenklassen. Halten Sie die Reihenfolge 'Aktiven', 'Passiven', 'Aufwand', "
     "'Ertrag' ein!"},
    {"debtors apart", Start::Sample, 2, "1000", "Kasse", 4, kDebtor, 5, ChartFocus::KindOptions,
     "Die Debitoren-Konten m\xFCssen in einem Block unmittelbar aufeinander folgen."},
    {"creditors apart, an interim account between", Start::Sample, 8, "2800", "Eigenkapital", 4, kCreditor, 5,
     ChartFocus::KindOptions, "Die Kreditoren-Konten m\xFCssen in einem Block unmittelbar aufeinander folgen."},
    {"second interim account", Start::Sample, 14, "9000", "Zweites Sammelkonto", 4, kInterim, 5,
     ChartFocus::KindOptions, "Nur ein Sammelkonto zul\xE4ssig"},
    {"second capital account", Start::Sample, 14, "9100", "Zweites Kapital", 4, kCapital, 5, ChartFocus::KindOptions,
     "Nur ein Startkapitalkonto zul\xE4ssig"},
    {"revenue account at the end", Start::Sample, 14, "3300", "Zinsertrag", 4, kRevenue, 0, ChartFocus::AccountNumber, ""},
};

class RowCheck : public ::testing::TestWithParam<RowCase> {};

// Each case gets a fresh desk, so no refusal or stored value carries over from one case to the
// next.
TEST_P(RowCheck, MessageFieldAndFocus) {
    const RowCase& c = GetParam();
    ChartDesk desk(BooksFor(c.start));
    const ChartStep step = desk.Type(c.row, c.number, c.name, c.level, c.kind);
    EXPECT_EQ(step.ErrorField, c.error);
    EXPECT_EQ(step.Focus, c.focus);
    // An empty message means the row was accepted: nothing may be shown, and the current row must
    // have moved down by exactly one.
    if (*c.message == '\0') {
        // The streamed text is only evaluated when the expectation fails, that is when Shown is
        // not empty, so front() has an element to read.
        EXPECT_TRUE(desk.Shown().empty()) << desk.Shown().front().text;
        EXPECT_EQ(desk.editor->CurrentRow(), c.row + 1);
        return;
    }
    // ASSERT rather than EXPECT, so a missing message stops the test before Shown()[0] is read.
    ASSERT_EQ(desk.Shown().size(), 1u);
    EXPECT_EQ(desk.Shown()[0].text, c.message);
    // Every refusal in the table shows the same German title and icon; only the text differs.
    EXPECT_EQ(desk.Shown()[0].title, "Fehler!");
    EXPECT_EQ(desk.Shown()[0].icon, MessageIcon::Exclamation);
    // The row stays the current one, and nothing can be inserted or
    // removed until it is right.
    EXPECT_EQ(desk.editor->CurrentRow(), c.row);
    EXPECT_FALSE(desk.editor->InsertLineEnabled());
    EXPECT_FALSE(desk.editor->RemoveLineEnabled());
}

INSTANTIATE_TEST_SUITE_P(ChartRowCheck, RowCheck, ::testing::ValuesIn(kRowCases),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so every
                             // other character of the label becomes '_'. For example, "number,
                             // before" turns into "number__before".
                             std::string name;
                             for (const char* p = info.param.label; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

TEST(ChartRowCheck, TypeMissingOnARowWithoutType) {
    ChartDesk desk(BooksFor(Start::Row3WithoutType));
    // Selecting the row does not check its type; only Ok runs the full check, which reports field
    // 4 with the focus on the level options.
    ASSERT_EQ(desk.editor->SelectRow(3).ErrorField, 0);
    const ChartStep step = desk.editor->Ok();
    EXPECT_EQ(step.ErrorField, 4);
    EXPECT_EQ(step.Focus, ChartFocus::LevelOptions);
    ASSERT_EQ(desk.Shown().size(), 1u);
    EXPECT_EQ(desk.Shown()[0].text, "Fehlende Typdefinition");
}

TEST(ChartRowCheck, MessagesInEnglishAndFrench) {
    ChartDesk en(test::SampleBooks(), UiLanguage::English);
    // An empty number on a level-4 row gives the range message, here in English with an English
    // title.
    en.Type(14, "", "Interest", 4, kRevenue);
    ASSERT_EQ(en.Shown().size(), 1u);
    EXPECT_EQ(en.Shown()[0].text, "Account number outside of permissible range! (1 - 999999)");
    EXPECT_EQ(en.Shown()[0].title, "Error!");
    ChartDesk fr(test::SampleBooks(), UiLanguage::French);
    fr.Type(14, "", "Int\xE9r\xEAts", 4, kRevenue);
    ASSERT_EQ(fr.Shown().size(), 1u);
    EXPECT_EQ(fr.Shown()[0].text, "Le num\xE9ro est en dehors de la rang\xE9" "e valable! (1 - 999999)");
    // The range message has always had the English title in French.
    EXPECT_EQ(fr.Shown()[0].title, "Error!");
    // Clears the recorded prompts, so the next at(0) reads the interim message and not the range
    // message. Row 14 is still current after the refusal, so it can be typed into again.
    fr.s.prompter.shown.clear();
    fr.Type(14, "9000", "Deuxi\xE8me", 4, kInterim);
    // at(0) throws if nothing was shown, which fails the test instead of reading past the end.
    EXPECT_EQ(fr.Shown().at(0).text, "Seulement un compte 'int\xE9rim' n'est permis.");
    EXPECT_EQ(fr.Shown().at(0).title, "Erreur!");
}

TEST(ChartRowCheck, WhatWasStoredBeforeTheFailingStepStays) {
    ChartDesk desk;
    // StructureDirty is reset after the selection, so the check below sees only what the refused
    // typing did.
    ASSERT_EQ(desk.editor->SelectRow(3).ErrorField, 0);
    desk.bk.StructureDirty = 0;
    desk.Type(3, "1021", "", 4, kAsset);
    // The number, checked before the name, has been written into the row although the name was
    // refused. The old name stays, and the structure is still not marked dirty.
    EXPECT_EQ(desk.Row(3).AccountNumber, 1021);
    EXPECT_EQ(desk.Row(3).AccountName, "Bank \xC4rzte");
    EXPECT_EQ(desk.bk.StructureDirty, 0);
}

TEST(ChartRowCheck, EmptyRowPassesAndStoresNothing) {
    ChartDesk desk;
    ASSERT_EQ(desk.editor->SelectRow(14).ErrorField, 0);
    desk.bk.StructureDirty = 0;
    // Leaving the untouched row 14 for row 2 runs the check on an empty row. It passes, adds no
    // account (the count stays at the sample's 13) and shows nothing.
    EXPECT_EQ(desk.editor->SelectRow(2).ErrorField, 0);
    EXPECT_EQ(desk.bk.AccountCount, 13);
    EXPECT_EQ(desk.bk.StructureDirty, 0);
    EXPECT_TRUE(desk.Shown().empty());
}

TEST(ChartRowCheck, AcceptedRowIsStoredAndTheChartGrows) {
    ChartDesk desk;
    // Filling the first spare row makes it the chart's fourteenth account.
    ASSERT_EQ(desk.Type(14, "3300", "Zins \"bar\"", 4, kRevenue).ErrorField, 0);
    EXPECT_EQ(desk.bk.AccountCount, 14);
    EXPECT_EQ(desk.Row(14).AccountNumber, 3300);
    // The structure file keeps names between double quotes.
    EXPECT_EQ(desk.Row(14).AccountName, "Zins 'bar'");
    EXPECT_EQ(desk.Row(14).AccountLevel, 4);
    // A detail row (level 4) is stored with type 2; the option coupling test expects 1 for every
    // other level.
    EXPECT_EQ(desk.Row(14).AccountType, 2);
    EXPECT_EQ(desk.Row(14).AccountKind, kRevenue);
    EXPECT_EQ(desk.bk.StructureDirty, 1);
    // Grid column 2 indents the name by five spaces per level above 1, so level 4 gives fifteen
    // spaces.
    EXPECT_EQ(desk.Grid(14)[2], "               Zins 'bar'");
}

// A second interim account is the one being entered: the existing one,
// which may carry postings, keeps its kind.
TEST(ChartRowCheck, SecondInterimLosesItsKindNotTheFirst) {
    Bookkeeping bk = test::SampleBooks();
    // A posting pair between rows 7 and 2, the second entry mirroring the first with a minus sign,
    // gives the existing interim account at row 7 postings.
    bk.PostingIndex.push_back({1, 7, 2, 1});
    bk.PostingIndex.push_back({1, 2, 7, -1});
    ChartDesk desk(bk);
    // Entered above the existing interim account: table order would make
    // the existing one "the second".
    ASSERT_EQ(desk.editor->SelectRow(6).ErrorField, 0);
    // Inserting an empty line at row 6 pushes the existing interim account down to row 8, so in
    // table order it now stands after the new row.
    ASSERT_EQ(desk.editor->InsertLine().ErrorField, 0);
    EXPECT_EQ(desk.Type(6, "2050", "Sammel neu", 4, kInterim).ErrorField, 5);
    // The refused row loses its kind in the table, the grid and the kind option, while the account
    // with postings keeps its kind.
    EXPECT_EQ(desk.Row(6).AccountKind, 0);
    EXPECT_EQ(desk.Row(8).AccountKind, kInterim);
    EXPECT_EQ(desk.Grid(6)[5], "");
    EXPECT_EQ(desk.Grid(8)[5], "Sammel");
    EXPECT_EQ(desk.editor->KindOption(), 0);
}

// Changing the level of an account with postings: the message, and the
// row stays a detail account in the table, the grid and the options.
TEST(ChartRowCheck, AccountWithPostingsStaysOnLevelFour) {
    Bookkeeping bk = test::SampleBooks();
    // A posting pair gives row 10 postings; changing its level is then not allowed to turn it into
    // a group account.
    bk.PostingIndex.push_back({3, 10, 2, 1});
    bk.PostingIndex.push_back({3, 2, 10, -1});
    ChartDesk desk(bk);
    const ChartStep step = desk.Type(10, "4000", "Material neu", 2, 0);
    // This is no refusal: the step returns 0 and moves to row 11. One message is shown, the level
    // is forced back to 4 with type 2, and the new name is still stored and marks the structure
    // dirty.
    EXPECT_EQ(step.ErrorField, 0);
    ASSERT_EQ(desk.Shown().size(), 1u);
    EXPECT_EQ(desk.Shown()[0].text, "Das Konto enth\xE4lt Buchungen und muss ein Detailkonto bleiben!");
    EXPECT_EQ(desk.Row(10).AccountLevel, 4);
    EXPECT_EQ(desk.Row(10).AccountType, 2);
    EXPECT_EQ(desk.Row(10).AccountName, "Material neu");
    EXPECT_EQ(desk.Grid(10)[3], "4");
    EXPECT_EQ(desk.Grid(10)[4], "Detail");
    EXPECT_EQ(desk.Grid(10)[2], "               Material neu");
    EXPECT_EQ(desk.bk.StructureDirty, 1);
    EXPECT_EQ(desk.editor->CurrentRow(), 11);
}

struct CouplingCase {
    const char* label;
    UiLanguage lang;
    int firstKind, level, secondKind; // options clicked in this order (0 = none)
    int wantLevel;
    const char* wantType;
    const char* wantKind;
};

// Debtor, creditor, interim and capital force level 4, whether the kind is clicked before or after
// the level. Asset, liability and expense keep the level clicked, showing the group type. The
// expected type and kind texts are in the case's language.
const CouplingCase kCouplings[] = {
    {"debtor on a level-2 row", UiLanguage::German, 0, 2, kDebtor, 4, "Detail", "Debitor"},
    {"level 2 after debtor", UiLanguage::German, kDebtor, 2, 0, 4, "Detail", "Debitor"},
    {"level 1 after creditor, English", UiLanguage::English, kCreditor, 1, 0, 4, "Detail", "Payable"},
    {"level 3 after interim, French", UiLanguage::French, kInterim, 3, 0, 4, "D\xE9tail", "Int\xE9rim"},
    {"capital forces level 4", UiLanguage::German, 0, 1, kCapital, 4, "Detail", "Startkap."},
    {"asset keeps the level", UiLanguage::German, 0, 2, kAsset, 2, "Gruppe", "Aktivum"},
    {"liability keeps the level", UiLanguage::English, 0, 3, kLiability, 3, "Group", "Liability"},
    {"expense keeps the level", UiLanguage::French, 0, 1, kExpense, 1, "Groupe", "D\xE9pense"},
    {"revenue on level 4", UiLanguage::German, 0, 4, kRevenue, 4, "Detail", "Ertrag"},
};

class OptionCoupling : public ::testing::TestWithParam<CouplingCase> {};

TEST_P(OptionCoupling, LevelTypeAndKind) {
    const CouplingCase& c = GetParam();
    // An empty chart, so the options act on a blank row 1.
    ChartDesk desk(test::ChartOfKinds({}), c.lang);
    ChartEditor& e = *desk.editor;
    e.NameTyped("Konto");
    // The options are clicked in the case's order; a 0 kind means that click is skipped.
    if (c.firstKind) e.ChooseKind(c.firstKind);
    e.ChooseLevel(c.level);
    if (c.secondKind) e.ChooseKind(c.secondKind);
    EXPECT_EQ(e.LevelOption(), c.wantLevel);
    EXPECT_EQ(desk.Grid(1)[3], std::to_string(c.wantLevel));
    EXPECT_EQ(desk.Grid(1)[4], c.wantType);
    EXPECT_EQ(desk.Grid(1)[5], c.wantKind);
    // The stored type follows the level that resulted: 2 for level 4, otherwise 1.
    EXPECT_EQ(desk.Row(1).AccountType, c.wantLevel == 4 ? 2 : 1);
}

// Cases are named by position: case0, case1 and so on.
INSTANTIATE_TEST_SUITE_P(ChartOptions, OptionCoupling, ::testing::ValuesIn(kCouplings),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// The kind of a row is read back from any of the three languages, the
// French interim button's own spelling included.
TEST(ChartOptions, KindTextsOfAllLanguagesAreRead) {
    // Each text paired with the kind code it must give; a text that is no kind text in any
    // language gives 0.
    const std::pair<const char*, int> texts[] = {
        {"Aktivum", 1}, {"Receivab.", 2}, {"Passif", 3},      {"Cr\xE9" "ancier", 4}, {"Expense", 5},
        {"Ertrag", 6},  {"Interim", 7},   {"Int\xE9rim", 7}, {"Startkap.", 8},        {"Capital", 8},
        {"Sammelkonto", 0}};
    // The text is streamed, so a failure names the text that was read wrong.
    for (const auto& [text, kind] : texts) EXPECT_EQ(KindOfText(text), kind) << text;
    // TypeOfText works the same way: 1 for a group, 2 for a detail account, and 0 for a text it
    // does not know.
    EXPECT_EQ(TypeOfText("Groupe"), 1);
    EXPECT_EQ(TypeOfText("D\xE9tail"), 2);
    EXPECT_EQ(TypeOfText("Konto"), 0);
}

} // namespace
} // namespace velmora
