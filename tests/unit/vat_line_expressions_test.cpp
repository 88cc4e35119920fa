// The VAT pre-declaration's sum and difference lines: what is typed is
// normalised or refused, only a text that starts with the word is an
// expression, its terms are read safely, and inserting, removing and
// erasing lines keep the references right.
#include "evaluations/vat_line_expressions.h"
#include "support/books_session.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Each case holds the typed text, the number of lines that exist, and the stored form. An empty
// optional means the text is refused.
struct TypedCase {
    const char* typed;
    int lineCount;
    std::optional<std::string> stored;
};

class TypedTerms : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedTerms, AreNormalisedOrRefused) {
    const TypedCase& c = GetParam();
    test::BooksSession s;
    // A refusal must show exactly one German error message. An accepted text must show none.
    EXPECT_EQ(NormaliseVatTerms(s.session, c.typed, c.lineCount), c.stored) << c.typed;
    if (!c.stored) {
        ASSERT_EQ(s.prompter.shown.size(), 1u);
        EXPECT_EQ(s.prompter.Last().text, "Zeile existiert nicht!");
        EXPECT_EQ(s.prompter.Last().title, "Fehler!");
    }
}

// "1+2+" loses its trailing plus and gains a leading one. Spaces are dropped. Texts with no digits
// give an empty result.
INSTANTIATE_TEST_SUITE_P(Typed, TypedTerms,
                         ::testing::Values(TypedCase{"1+2+", 5, "+1+2"}, TypedCase{"+5-7", 7, "+5-7"},
                                           TypedCase{"1 + 2 - 3", 5, "+1+2-3"}, TypedCase{"", 5, ""},
                                           TypedCase{"abc", 5, ""},
                                           // a comma runs the numbers together: line 12 does not exist
                                           TypedCase{"1,2", 5, std::nullopt}, TypedCase{"+8", 7, std::nullopt},
                                           TypedCase{"+0", 7, std::nullopt},
                                           TypedCase{"+99999999999999999999", 7, std::nullopt}));

TEST(VatLineExpressions, OnlyATextStartingWithTheWordIsAnExpression) {
    // Leading spaces are allowed before the keyword. The keyword must stand alone, so "@Summe"
    // stays text.
    EXPECT_EQ(VatLineKindOf("          @Sum +1+2"), VatLineKind::Sum);
    EXPECT_EQ(VatLineKindOf("@Diff +5-7"), VatLineKind::Difference);
    EXPECT_EQ(VatLineKindOf("Umsatz @Sum +1"), VatLineKind::Text);
    EXPECT_EQ(VatLineKindOf("@Summe"), VatLineKind::Text);
    // An expression is stored with exactly ten spaces before the keyword. Plain text keeps its
    // spacing.
    EXPECT_EQ(NormalisedVatLineText("  @Sum +1+2"), "          @Sum +1+2");
    EXPECT_EQ(NormalisedVatLineText("  Umsatz"), "  Umsatz");
}

TEST(VatLineExpressions, TermsBeyondTheLinesCountNothing) {
    const std::vector<VatTerm> terms = VatTermsOf("          @Diff +5-7+99+99999999999999999999", 10);
    ASSERT_EQ(terms.size(), 2u);
    EXPECT_EQ(terms[0].Line, 5);
    EXPECT_EQ(terms[1].Sign, -1);
    EXPECT_EQ(terms[1].Line, 7);
    EXPECT_TRUE(VatTermsOf("Umsatz +1+2", 10).empty());
}

struct RenumberCase {
    const char* text;
    int r;
    VatLineChange change;
    const char* expected;
};

class Renumbering : public ::testing::TestWithParam<RenumberCase> {};

TEST_P(Renumbering, KeepsTheReferencesRight) {
    const RenumberCase& c = GetParam();
    EXPECT_EQ(RenumberedVatExpression(c.text, c.r, c.change), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, Renumbering,
    ::testing::Values(RenumberCase{"          @Sum +3+4", 3, VatLineChange::Insert, "          @Sum +4+5"},
                      RenumberCase{"          @Sum +1+2", 3, VatLineChange::Insert, "          @Sum +1+2"},
                      RenumberCase{"          @Sum +1+3+5", 3, VatLineChange::Erase, "          @Sum +1+5"},
                      RenumberCase{"          @Diff +3-5", 3, VatLineChange::Erase, "          @Diff -5"},
                      // the removed line's reference goes; later ones move up, earlier ones stay
                      RenumberCase{"          @Sum +2+3+4", 3, VatLineChange::Remove, "          @Sum +2+3"},
                      RenumberCase{"          @Diff +5-7", 3, VatLineChange::Remove, "          @Diff +4-6"},
                      RenumberCase{"Zeile 3 bleibt", 3, VatLineChange::Remove, "Zeile 3 bleibt"}));

TEST(VatLineExpressions, LineOperationsMoveTheLinesAndTheirReferences) {
    Bookkeeping bk;
    bk.VatLineCount = 5;
    ResizeVatLines(bk);
    bk.VatLineText = {"", "Umsatz", "Vorsteuer", "Steuer", "          @Sum +1+3", ""};
    bk.VatLineLong1[3] = 2200;
    InsertEmptyVatLine(bk, 3);
    EXPECT_EQ(bk.VatLineCount, 6);
    EXPECT_EQ(bk.VatLineText[3], "");
    EXPECT_EQ(bk.VatLineText[4], "Steuer");
    EXPECT_EQ(bk.VatLineLong1[4], 2200);
    EXPECT_EQ(bk.VatLineText[5], "          @Sum +1+4");
    EXPECT_EQ(bk.StructureDirty, 1);

    EXPECT_FALSE(RemoveEmptyVatLine(bk, 2)); // not empty
    EXPECT_TRUE(RemoveEmptyVatLine(bk, 3));
    EXPECT_EQ(bk.VatLineCount, 5);
    EXPECT_EQ(bk.VatLineText[3], "Steuer");
    EXPECT_EQ(bk.VatLineText[4], "          @Sum +1+3");

    // Erasing keeps the line count, clears the text and tax account, and drops references to the
    // line. The last line can never be removed.
    EraseVatLine(bk, 3);
    EXPECT_EQ(bk.VatLineText[3], "");
    EXPECT_EQ(bk.VatLineLong1[3], 0);
    EXPECT_EQ(bk.VatLineText[4], "          @Sum +1");
    EXPECT_FALSE(RemoveEmptyVatLine(bk, 5)); // the last line stays
}

} // namespace
} // namespace velmora
