// Automatic definitions: the factor and text a rate and kind give, reading
// a row back, and the checks of OK in their order.
#include "model/structure_file.h"
#include "posting/automatic_definition.h"
#include "posting/standard_table.h"
#include "support/posting_books.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::PostingDesk;

struct FactorCase {
    AutomaticKind kind;
    const char* rate;
    bool gross;
    UiLanguage lang;
    const char* factor;
    int type;
    const char* templateText;
};

class AutomaticFactors : public ::testing::TestWithParam<FactorCase> {};

TEST_P(AutomaticFactors, RateBecomesFactorTypeAndTemplateAndReadsBack) {
    const FactorCase& c = GetParam();
    PostingDesk desk(test::PostingBooks(), c.lang);
    AutomaticDefinitionFields typed;
    typed.Kind = c.kind;
    typed.Rate = c.rate;
    // StBasis is set only for a gross Mwst, BenutzerBasis only for a gross Benutzer, and SkBasis
    // for every gross case.
    typed.StBasis = c.gross && c.kind == AutomaticKind::Mwst;
    typed.SkBasis = c.gross;
    typed.BenutzerBasis = c.gross && c.kind == AutomaticKind::Benutzer;
    // Discounts paid use 3800, discounts received use 4900, and every tax kind uses 2200.
    typed.AccountNumber = c.kind == AutomaticKind::SkontoAufw ? "3800" : c.kind == AutomaticKind::SkontoErtr ? "4900"
                                                                                                               : "2200";
    constexpr int kRow = 6;
    ASSERT_TRUE(BeginDefinition(desk.s.session, desk.bk, kRow));
    // Rows 2 and 4 record 2200 as their own account, which would make it taken, as the A1 check
    // shows.
    desk.bk.Standards[2].TaxAccountOfDef = desk.bk.Standards[4].TaxAccountOfDef = 0; // 2200 free for this row
    ASSERT_EQ(SaveAutomaticDefinition(desk.s.session, desk.bk, kRow, typed), AutomaticField::None)
        << (desk.s.prompter.shown.empty() ? "" : desk.s.prompter.Last().text);
    const StandardDefinition& row = desk.bk.Standards[kRow];
    // Slot 2 holds the factor, 3 the own account and 5 the template text. Slots 1 and 4 stay
    // empty.
    EXPECT_EQ(row.StandardPosting[2], c.factor);
    EXPECT_EQ(row.StandardType, c.type);
    EXPECT_EQ(row.StandardPosting[5], c.templateText);
    EXPECT_EQ(row.StandardPosting[3], typed.AccountNumber);
    EXPECT_TRUE(row.StandardPosting[1].empty() && row.StandardPosting[4].empty());

    const AutomaticDefinitionFields back = LoadAutomaticDefinition(desk.bk, kRow);
    EXPECT_EQ(back.Kind, c.kind);
    // The rate reads back in the form CleanedRateText gives it, not as typed.
    EXPECT_EQ(back.Rate, CleanedRateText(c.rate));
    EXPECT_EQ(back.StBasis, typed.StBasis);
    // SkBasis reads back true only for the two discount kinds, even though it was typed true for
    // every gross case.
    EXPECT_EQ(back.SkBasis, c.gross && (c.kind == AutomaticKind::SkontoAufw || c.kind == AutomaticKind::SkontoErtr));
    EXPECT_EQ(back.BenutzerBasis, typed.BenutzerBasis);
}

constexpr UiLanguage kDe = UiLanguage::German, kEn = UiLanguage::English, kFr = UiLanguage::French;

// A net rate r gives 100·r/(100+r): 7.5 gives -6.9767…% for Mwst and +6.9767…% for Vorst.
// Discounts use 100−r: 2 gives 2.0408…% and 3 gives -3.0928…%. A gross rate is the rate itself,
// and for both discount kinds its sign flips against the net factor. The type differs between net
// and gross, for example 3 against 13 for Mwst.
INSTANTIATE_TEST_SUITE_P(
    WorkedRates, AutomaticFactors,
    ::testing::Values(
        FactorCase{AutomaticKind::Mwst, "7.5", false, kEn, "-6.976744186046512%", 3, "7.5%VAT r.  ref. # #####"},
        FactorCase{AutomaticKind::Mwst, "7.5", false, kDe, "-6.976744186046512%", 3, "7.5% MwSt.  zu Nr. #####"},
        FactorCase{AutomaticKind::Mwst, "7.5", false, kFr, "-6.976744186046512%", 3,
                   "7.5%TVA r.  r\xE9" "f. # #####"},
        FactorCase{AutomaticKind::Mwst, "6.1", true, kDe, "-6.1%", 13, "6.1% MwSt.  zu Nr. #####"},
        FactorCase{AutomaticKind::Vorst, "7.5", false, kDe, "6.976744186046512%", 2, "7.5% Vorst.  zu Nr. #####"},
        FactorCase{AutomaticKind::SkontoAufw, "2", false, kEn, "2.0408163265306123%", 4, "2%Disc.g.  ref. # #####"},
        FactorCase{AutomaticKind::SkontoAufw, "2", true, kEn, "-2%", 6, "2%Disc.g.  ref. # #####"},
        FactorCase{AutomaticKind::SkontoErtr, "3", false, kDe, "-3.0927835051546393%", 5,
                   "3%ErhSkto  zu Nr. #####"},
        FactorCase{AutomaticKind::SkontoErtr, "3", true, kFr, "3%", 7, "3%Esco.r.  r\xE9" "f. # #####"},
        // A decimal comma is a decimal point, in the factor and in the text.
        FactorCase{AutomaticKind::Vorst, "2,5", false, kEn, "2.4390243902439024%", 2, "2.5% VAT p.  ref. # #####"},
        FactorCase{AutomaticKind::Benutzer, "8", true, kEn, "-8%", 9, "8%   ref. # #####"},
        FactorCase{AutomaticKind::Benutzer, "8", false, kEn, "-7.407407407407407%", 8, "8%   ref. # #####"}));

TEST(AutomaticDefinitionTexts, AdditionalTextSitsBetweenMarkerAndReferenceAndIsCutToFitAPosting) {
    // The additional text sits between the rate marker and the reference.
    EXPECT_EQ(TemplateText(AutomaticKind::SkontoAufw, kDe, "2", "Kunde"), "2%GewSkto Kunde zu Nr. #####");
    // Longer than a posting text keeps: the rate text goes first, then the
    // additional text, so that the reference always fits.
    EXPECT_EQ(TemplateText(AutomaticKind::SkontoAufw, kDe, "2.25", "ABCDEFGHIJ"), "2.25%GewSkto ABCD zu Nr. #####");
    // Leading blanks are dropped and the rate is cut to six decimals. The additional text then has
    // no room left, so the result is again 30 characters long.
    EXPECT_EQ(TemplateText(AutomaticKind::SkontoAufw, kDe, "  2.123456789012", "ABCDEFGHIJ"),
              "2.123456%GewSkto  zu Nr. #####");
}

TEST(AutomaticDefinitionTexts, AdditionalTextReadsBackInEveryLanguage) {
    PostingDesk desk(test::PostingBooks(), kFr);
    AutomaticDefinitionFields typed;
    typed.Kind = AutomaticKind::SkontoAufw;
    typed.Rate = "2";
    typed.AccountNumber = "3800";
    typed.AdditionalText = "Client";
    // The lowercase key is stored as uppercase 'S'.
    typed.HotKey = "s";
    ASSERT_EQ(SaveAutomaticDefinition(desk.s.session, desk.bk, 3, typed), AutomaticField::None);
    EXPECT_EQ(desk.bk.Standards[3].StandardPosting[5], "2%Esco.d. Client r\xE9" "f. # #####");
    EXPECT_EQ(desk.bk.Standards[3].StandardHotKey, 'S');
    desk.s.session.Language = kDe; // the row was made in French: it still reads back
    const AutomaticDefinitionFields back = LoadAutomaticDefinition(desk.bk, 3);
    EXPECT_EQ(back.AdditionalText, "Client");
    EXPECT_EQ(back.HotKey, "S");
    EXPECT_EQ(back.Rate, "2");
}

// The user's tax has a blank in its marker: editing the row again must not
// add one more each time.
TEST(AutomaticDefinitionTexts, TheUsersTaxKeepsItsTextThroughEdits) {
    PostingDesk desk;
    AutomaticDefinitionFields typed;
    typed.Kind = AutomaticKind::Benutzer;
    typed.Rate = "8";
    typed.AccountNumber = "2100";
    typed.AdditionalText = "Sales";
    ASSERT_EQ(SaveAutomaticDefinition(desk.s.session, desk.bk, 6, typed), AutomaticField::None);
    // Loads and saves the row twice. The marker's blank must not grow on the way.
    for (int edit = 0; edit < 2; ++edit) {
        const AutomaticDefinitionFields back = LoadAutomaticDefinition(desk.bk, 6);
        EXPECT_EQ(back.AdditionalText, "Sales");
        ASSERT_EQ(SaveAutomaticDefinition(desk.s.session, desk.bk, 6, back), AutomaticField::None);
    }
    EXPECT_EQ(desk.bk.Standards[6].StandardPosting[5], "8%  Sales ref. # #####");
}

TEST(AutomaticDefinitionTexts, FactorTextIsThePlainShortestNumber) {
    // The worked Mwst factor for 7.5 % net, written with the shortest digits that give the double.
    EXPECT_EQ(FactorText(-100 * 7.5 / 107.5), "-6.976744186046512%");
    EXPECT_EQ(FactorText(0.00001), "0.00001%"); // never "1e-05"
    EXPECT_EQ(FactorText(-2), "-2%");
}

// The stored factor of a rate at 100 % would divide by zero on the way back.
TEST(AutomaticDefinitionTexts, RowsFromOlderFilesWithImpossibleFactorsShowNoRate) {
    Bookkeeping bk = test::PostingBooks();
    // -100 % has no rate behind it, so the rate reads back empty instead of dividing by zero.
    bk.Standards[2].StandardPosting[2] = "-100%";
    EXPECT_EQ(LoadAutomaticDefinition(bk, 2).Rate, "");
}

struct CheckCase {
    const char* name;
    std::string account, rate, key;
    AutomaticField field;
    const char* message; // English; "" for none
};

class AutomaticChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(AutomaticChecks, FirstFailingCheckKeepsTheRowAsItWas) {
    const CheckCase& c = GetParam();
    Bookkeeping books = test::PostingBooks();
    // Row 1 gets a posting and hot key 'B', so a definition asking for 'b' clashes with it.
    books.Standards[1].StandardPosting = {"", "", "50.00", "1000", "4000", "Miete"};
    books.Standards[1].StandardHotKey = 'B';
    PostingDesk desk(books);
    AutomaticDefinitionFields typed;
    typed.Kind = AutomaticKind::Mwst;
    typed.AccountNumber = c.account;
    typed.Rate = c.rate;
    typed.HotKey = c.key;
    ASSERT_TRUE(BeginDefinition(desk.s.session, desk.bk, 6));
    EXPECT_EQ(SaveAutomaticDefinition(desk.s.session, desk.bk, 6, typed), c.field);
    // An empty message means no message is checked for that case.
    if (*c.message != 0) {
        ASSERT_EQ(desk.s.prompter.shown.size(), 1u);
        EXPECT_EQ(desk.s.prompter.Last().text, c.message);
        EXPECT_EQ(desk.s.prompter.Last().icon, MessageIcon::Exclamation);
    }
    // Whatever was refused, row 6 stays empty and the structure is not marked dirty.
    EXPECT_TRUE(IsEmptyStandardRow(desk.bk.Standards[6]));
    EXPECT_EQ(desk.bk.StructureDirty, 0);
}

// The account is checked before the rate and the rate before the key: A2 has an empty rate and a
// taken key too, yet only the account is reported. Rates of 100, -100, 0 and "1.2.3" all count as
// missing. "b" clashes with row 1's 'B' regardless of case.
INSTANTIATE_TEST_SUITE_P(
    InOrder, AutomaticChecks,
    ::testing::Values(
        // 2200 is the recorded own account of the linked rows 2 and 4.
        CheckCase{"A1", "2200", "", "B", AutomaticField::Account,
                  "An automatic transaction has already been defined for this account"},
        // Rows without links record 0: an empty number is missing, not taken.
        CheckCase{"A2", "", "", "B", AutomaticField::Account, "Missing account number!"},
        CheckCase{"A2Blank", "  ", "7.5", "", AutomaticField::Account, "Missing account number!"},
        CheckCase{"NoSuchAccount", "9999", "", "", AutomaticField::Account, ""},
        CheckCase{"GroupAccount", "3", "7.5", "", AutomaticField::Account, ""},
        CheckCase{"A3", "2100", "", "B", AutomaticField::Rate, "Missing rate!"},
        CheckCase{"A3Hundred", "2100", "100", "", AutomaticField::Rate, "Missing rate!"},
        CheckCase{"A3MinusHundred", "2100", "-100", "", AutomaticField::Rate, "Missing rate!"},
        CheckCase{"A3Zero", "2100", "0", "", AutomaticField::Rate, "Missing rate!"},
        CheckCase{"A3NotANumber", "2100", "1.2.3", "", AutomaticField::Rate, "Missing rate!"},
        CheckCase{"A4", "2100", "7.5", "b", AutomaticField::HotKey, "Key already used!"},
        CheckCase{"NotALetter", "2100", "7.5", "1", AutomaticField::HotKey, ""}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

TEST(AutomaticDefinitionLinks, OwnAccountChangedOnALinkedRowMovesItsRecordedAccount) {
    PostingDesk desk;
    AutomaticDefinitionFields typed = LoadAutomaticDefinition(desk.bk, 2);
    typed.AccountNumber = "2100";
    // The row keeps its one link while its recorded own account moves to 2100.
    ASSERT_EQ(SaveAutomaticDefinition(desk.s.session, desk.bk, 2, typed), AutomaticField::None);
    EXPECT_EQ(desk.bk.Standards[2].TaxAccountOfDef, 2100);
    EXPECT_EQ(desk.bk.Standards[2].LinkedCount, 1);
    // The old number is free again for another definition.
    AutomaticDefinitionFields other;
    other.Kind = AutomaticKind::Mwst;
    other.Rate = "2.5";
    other.AccountNumber = "2200";
    // Row 4 records 2200 as well and is cleared, so only row 2's change decides whether 2200 is
    // free.
    desk.bk.Standards[4].TaxAccountOfDef = 0;
    EXPECT_EQ(SaveAutomaticDefinition(desk.s.session, desk.bk, 7, other), AutomaticField::None);
}

TEST(AutomaticDefinitionLinks, ARowWhoseLinksAreGoneFreesItsOldAccountWhenItTakesAnother) {
    PostingDesk desk;
    // Even with no links left, saving the row under 2100 must still free 2200.
    desk.bk.Standards[2].LinkedCount = 0; // its one link removed
    desk.bk.Standards[4].TaxAccountOfDef = 0;
    AutomaticDefinitionFields typed = LoadAutomaticDefinition(desk.bk, 2);
    typed.AccountNumber = "2100";
    ASSERT_EQ(SaveAutomaticDefinition(desk.s.session, desk.bk, 2, typed), AutomaticField::None);
    AutomaticDefinitionFields other;
    other.Kind = AutomaticKind::Mwst;
    other.Rate = "2.5";
    other.AccountNumber = "2200";
    EXPECT_EQ(SaveAutomaticDefinition(desk.s.session, desk.bk, 7, other), AutomaticField::None);
}

TEST(AutomaticDefinitionLinks, ARowTurnedIntoADiscountLosesItsLinks) {
    PostingDesk desk;
    AutomaticDefinitionFields typed = LoadAutomaticDefinition(desk.bk, 2);
    typed.Kind = AutomaticKind::SkontoAufw;
    typed.AccountNumber = "3800";
    desk.bk.Standards[3] = StandardDefinition{}; // 3800's own row out of the way
    desk.bk.Standards[3].LinkedAccounts.resize(3);
    // Once the row is a discount, its link count, recorded account and linked numbers are all
    // cleared.
    ASSERT_EQ(SaveAutomaticDefinition(desk.s.session, desk.bk, 2, typed), AutomaticField::None);
    EXPECT_EQ(desk.bk.Standards[2].LinkedCount, 0);
    EXPECT_EQ(desk.bk.Standards[2].TaxAccountOfDef, 0);
    EXPECT_TRUE(LinkedNumbers(desk.bk.Standards[2]).empty());
}

TEST(AutomaticDefinitionTexts, AQuoteInTheAdditionalTextNeverReachesTheStructureFile) {
    PostingDesk desk;
    AutomaticDefinitionFields typed;
    typed.Kind = AutomaticKind::SkontoAufw;
    typed.Rate = "2";
    typed.AccountNumber = "3800";
    typed.AdditionalText = "\"Kd\"";
    ASSERT_EQ(SaveAutomaticDefinition(desk.s.session, desk.bk, 3, typed), AutomaticField::None);
    // No double quote is kept in the posting text, even before saving.
    EXPECT_EQ(desk.bk.Standards[3].StandardPosting[5].find('"'), std::string::npos);
    ASSERT_EQ(SaveStructureIfDirty(desk.s.session, desk.bk), 0);
    // The lock is released before reopening the books.
    desk.s.session.StructureLock.Release();
    desk.Reopen();
    // After saving and reopening, the double quotes read back as single quotes.
    EXPECT_EQ(LoadAutomaticDefinition(desk.bk, 3).AdditionalText, "'Kd'");
}

} // namespace
} // namespace velmora
