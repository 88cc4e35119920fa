// Defining the VAT pre-declaration's lines: each edit stored on OK after
// its checks (an account per line, a tax account once, detail accounts
// only, descriptions that cannot pass for expressions), a free line after
// the last one edited, and the revenue accounts linked to a tax line.
#include "evaluations/vat_line_definitions.h"
#include "support/posting_books.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct VatDesk : test::PostingDesk {
    VatDesk() : test::PostingDesk(test::PostingBooks(), UiLanguage::German) {
        bk.VatLineCount = 3;
        ResizeVatLines(bk);
        bk.VatLineText = {"", "Umsatz 7.5%", "Steuer", ""};
        bk.VatLineLong1 = {0, 0, 2200, 0};
        bk.VatLineLong2 = {0, 3000, 0, 0};
        // One tax definition on 2200, linked to the sales and to a number the chart lost.
        for (StandardDefinition& def : bk.Standards) def.TaxAccountOfDef = 0;
        ResizeLinkedAccounts(bk, 2);
        bk.Standards[2].TaxAccountOfDef = 2200;
        bk.Standards[2].LinkedCount = 2;
        bk.Standards[2].LinkedAccounts = {0, 3000, 3999};
    }
    VatLineStore Store(int r, VatLineEdit edit, const char* typed) { return StoreVatLine(s.session, bk, r, edit, typed); }
    std::string Message() const { return s.prompter.shown.empty() ? "" : s.prompter.Last().text; }
};

TEST(VatLineDefinitions, EditsAreCheckedAndStoredOnConfirmation) {
    VatDesk d;
    EXPECT_TRUE(d.Store(3, VatLineEdit::Sum, "1+2+").Stored);
    EXPECT_EQ(d.bk.VatLineText[3], "          @Sum +1+2");
    EXPECT_EQ(d.bk.VatLineCount, 4); // the last line edited: a free one after it
    EXPECT_EQ(VatLineEditorText(d.bk, 3, VatLineEdit::Sum), "+1+2");
    EXPECT_EQ(VatLineEditOf(d.bk, 3, 1), VatLineEdit::Sum);

    // A tax account on a revenue line, or twice: the edit is given up.
    EXPECT_TRUE(d.Store(1, VatLineEdit::TaxAccount, "2200").Cancelled);
    EXPECT_EQ(d.Message(), "Pro Zeile k\xF6nnen Sie nur entweder ein Umsatzkonto oder ein Steuerkonto angeben!");
    EXPECT_TRUE(d.Store(4, VatLineEdit::TaxAccount, "2200").Cancelled);
    EXPECT_EQ(d.Message(), "Ein Steuerkonto darf nicht zweimal vorkommen!");
    EXPECT_EQ(d.bk.VatLineLong1[4], 0);
    // Unknown and group accounts are refused; the editor stays open.
    const VatLineStore unknown = d.Store(4, VatLineEdit::RevenueAccount, "3999");
    EXPECT_FALSE(unknown.Stored || unknown.Cancelled);
    EXPECT_EQ(d.Message(), "Das Konto existiert nicht!");
    EXPECT_FALSE(d.Store(4, VatLineEdit::RevenueAccount, "4").Stored);
    EXPECT_EQ(d.bk.VatLineLong2[4], 0);
    EXPECT_TRUE(d.Store(4, VatLineEdit::RevenueAccount, "3200").Stored);
    EXPECT_EQ(d.bk.VatLineLong2[4], 3200);

    EXPECT_FALSE(d.Store(2, VatLineEdit::Description, "  @Sum +1").Stored);
    EXPECT_TRUE(d.Store(2, VatLineEdit::Description, "Steuer @Sum").Stored);
    EXPECT_EQ(d.Store(2, VatLineEdit::Difference, "1,2").Stored, false);
    EXPECT_EQ(d.Message(), "Zeile existiert nicht!");
    EXPECT_EQ(d.bk.StructureDirty, 1);
}

TEST(VatLineDefinitions, ATaxLineListsItsLinkedRevenueAccountsOrTheHint) {
    VatDesk d;
    LinkedRevenueAccounts linked = LinkedRevenueAccountsOf(d.bk, 2, UiLanguage::German);
    EXPECT_FALSE(linked.Hint);
    EXPECT_EQ(linked.Entries, (std::vector<std::string>{"3000\tVerkauf", "3999\tDieses Konto existiert nicht!"}));
    d.bk.VatLineLong1[2] = 2000;
    linked = LinkedRevenueAccountsOf(d.bk, 2, UiLanguage::English);
    EXPECT_TRUE(linked.Hint);
    EXPECT_EQ(linked.Entries.size(), 7u);
    EXPECT_TRUE(LinkedRevenueAccountsOf(d.bk, 1, UiLanguage::English).Entries.empty());
    EXPECT_EQ(VatLineAccountName(d.bk, 1), "Verkauf");
}

} // namespace
} // namespace velmora

#include "support/posting_cli.h"

namespace velmora {
namespace {

using VatLinesCli = test::PostingCliTest;

TEST_F(VatLinesCli, LinesLoadedThroughTheWindowsChecksOrNotAtAll) {
    const std::filesystem::path file = books.dir / "lines.txt";
    test::WriteBytes(file, "Umsatz 7.5%\t3000\t\nMehrwertsteuer\t\t2200\n@Diff 1-2\n");
    ASSERT_EQ(Run({"vat-lines", "DEMO", "--load", file.string()}), 0) << err.str();
    EXPECT_EQ(out.str(),
              "Define VAT summary report\n"
              "Line\tDescription/Sum/Difference\tGeneral account\tTax account\n"
              "1\tUmsatz 7.5%\t3000\t\n"
              "2\tMehrwertsteuer\t\t2200\n"
              "3\t          @Diff +1-2\t\t\n"
              "4\t\t\t\n");
    const std::string saved = Vlm();
    // A reference beyond the lines: the line is named, nothing is saved.
    test::WriteBytes(file, "Umsatz\t3000\t\n@Sum 1+5\n");
    EXPECT_EQ(Run({"vat-lines", "DEMO", "--load", file.string()}), 1);
    EXPECT_NE(err.str().find("lines.txt:2:"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("Line does not exist!"), std::string::npos) << err.str();
    EXPECT_EQ(Vlm(), saved);
}

} // namespace
} // namespace velmora
