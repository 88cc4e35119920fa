// The VAT pre-declaration's values for a date range: tax lines with the
// turnover derived from the rate, revenue lines, sum and difference lines,
// the figures as the form shows them, and the checks of the postings:
// correct postings pass, a missing, a wrong and an orphaned tax posting
// are found.
#include "evaluations/vat_values.h"
#include "shell/open_bookkeeping.h"
#include "support/cli_run.h"
#include "support/listing_screen.h"
#include "support/scoped_environment.h"
#include "support/vat_books.h"

#include <gtest/gtest.h>
#include <sstream>

namespace velmora {
namespace {

using test::Entry;

struct VatDesk : test::VatDesk {
    using test::VatDesk::VatDesk;
    VatValues Values(const char* from, const char* to, bool check) {
        VatValuesChoice choice{from, to, check};
        const VatValuesRange range = PrepareVatValues(s.session, bk, choice);
        EXPECT_EQ(range.Focus, VatValuesField::None);
        s.prompter.shown.clear();
        return BuildVatValues(s.session, bk, range, check);
    }
    std::string At(const VatValues& v, int line, int column) {
        return test::Cell(v.Shown, v.Shown.Rows[static_cast<std::size_t>(line - 1)], static_cast<std::size_t>(column),
                          s.session);
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const Message& m : s.prompter.shown) texts.push_back(m.text);
        return texts;
    }
};

TEST(VatValues, TaxLineDerivesTheTurnoverFromTheRateOfTheGrossPercentage) {
    // 7.5 % of the amount including tax: the rate is 750 / 92.5 on the net amount.
    VatDesk d("-7.5%");
    d.Sale("5.7", "1000.00");
    EXPECT_NEAR(VatRateOf(d.bk, test::kVatDefinition), 750.0 / 92.5, 1e-12);
    const VatValues v = d.Values("1.7", "31.7", false);
    ASSERT_EQ(v.Shown.Rows.size(), 7u);
    // Credit balances in parentheses; the turnover in whole units, the tax in cents.
    EXPECT_EQ(d.At(v, 2, kVatTax), "(75.00)");
    EXPECT_EQ(d.At(v, 2, kVatGross), "(1,000)");
    EXPECT_EQ(d.At(v, 2, kVatNet), "(925)");
    EXPECT_EQ(d.At(v, 1, kVatGross), "(1,000)"); // the revenue line: the sale as booked
    EXPECT_EQ(d.At(v, 1, kVatNet), "");
    EXPECT_EQ(d.At(v, 1, kVatTax), "");
    EXPECT_EQ(d.At(v, 2, kVatDescription), "Steuer");
    EXPECT_EQ(d.At(v, 2, kVatLineNo), "2");
}

TEST(VatValues, SumAndDifferenceLinesCombineTheLinesAbove) {
    VatDesk d("-7.5%");
    d.Sale("5.7", "1000.00");
    d.Post(Entry("6.7", "40.00", "1000", "1020", "Einlage"));
    const VatValues v = d.Values("1.7", "31.7", false);
    // 3 = 1 + 2; 4 = 1 - 2 - 3 (every term after a minus subtracted); 5
    // refers to 6, a sum line further down, which counts 0; 6 = 1.
    EXPECT_EQ(d.At(v, 3, kVatGross), "(2,000)");
    EXPECT_EQ(d.At(v, 3, kVatNet), "(925)");
    EXPECT_EQ(d.At(v, 3, kVatTax), "(75.00)");
    EXPECT_EQ(d.At(v, 4, kVatGross), "2,000"); // -1000 - (-1000) - (-2000)
    EXPECT_EQ(d.At(v, 4, kVatTax), "150.00");
    EXPECT_EQ(d.At(v, 5, kVatGross), "");
    EXPECT_EQ(d.At(v, 6, kVatGross), "(1,000)");
    // A tax account without a definition: only the tax column.
    EXPECT_EQ(d.At(v, 7, kVatTax), "1,040.00");
    EXPECT_EQ(d.At(v, 7, kVatGross), "");
    EXPECT_EQ(d.At(v, 7, kVatNet), "");
}

TEST(VatValues, AnAccountWithoutEntriesInTheRangeCountsNothing) {
    VatDesk d;
    d.Sale("5.8", "107.50");
    d.Post(Entry("6.7", "40.00", "1000", "1020", "Einlage"));
    // July holds postings of other accounts only: the quiet search must
    // not walk into them.
    const VatValues v = d.Values("1.7", "31.7", true);
    EXPECT_EQ(d.At(v, 1, kVatGross), "");
    EXPECT_EQ(d.At(v, 2, kVatTax), "");
    EXPECT_EQ(d.At(v, 2, kVatCheck), "");
    EXPECT_TRUE(d.s.prompter.shown.empty());
    // August holds the sale and its tax.
    const VatValues august = d.Values("1.8", "31.8", false);
    EXPECT_EQ(d.At(august, 1, kVatGross), "(108)");
    EXPECT_EQ(d.At(august, 2, kVatTax), "(7.50)");
}

TEST(VatValues, ChecksPassCorrectPostings) {
    VatDesk d;
    d.Sale("5.7", "107.50");
    d.Sale("9.7", "215.00");
    d.Sale("12.7", "1234.55");
    const VatValues v = d.Values("1.7", "31.7", true);
    EXPECT_TRUE(d.Messages().empty()) << d.Messages().front();
    EXPECT_EQ(d.At(v, 2, kVatCheck), "OK");
    EXPECT_FALSE(v.Aborted);
}

TEST(VatValues, ChecksFindAMissingAndAWrongTaxPosting) {
    VatDesk d;
    d.Post(Entry("3.7", "53.75", "1000", "3000", "Ohne Steuer")); // 1: no tax posting
    for (const char* day : {"4.7", "5.7", "6.7", "7.7", "8.7"}) d.Sale(day, "107.50"); // 2..11, "zu Nr. 10" among them
    d.Sale("14.7", "100.00", "9.00"); // 12, 13: 9.00 for 6.98
    d.s.prompter.script = {MessageAnswer::Ok, MessageAnswer::Ok, MessageAnswer::No};
    const VatValues v = d.Values("1.7", "31.7", true);
    const std::vector<std::string> messages = d.Messages();
    ASSERT_EQ(messages.size(), 3u);
    // No tax posting refers to number 1: "zu Nr. 10" does not count for it.
    EXPECT_EQ(messages[0], "Falsche oder fehlende Steuerbuchung zu Buchung Nr. 1 v. 3.7 in Konto Nr. 3000 Verkauf");
    EXPECT_EQ(messages[1], "Die auf Konto 2200 Mehrwertsteuer gebuchten Umsatzsteuern entsprechen nicht den "
                           "Ums\xE4tzen der verkn\xFCpften Konten!");
    EXPECT_EQ(messages[2], "Falsche Steuerbuchung (Nr. 13) f\xFCr Buchung Nr. 12 ! Gebuchte Steuer:9.00, Berechnete "
                           "Steuer:6.98\nWollen Sie die Buchung jetzt korrigieren?");
    EXPECT_EQ(d.s.prompter.shown[2].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(v.Findings, messages);
    // No: the difference is shown in the check column and the values are complete.
    EXPECT_EQ(d.At(v, 2, kVatCheck), "2.02");
    EXPECT_FALSE(v.Aborted);
    EXPECT_EQ(d.At(v, 3, kVatTax), "(46.50)");
}

TEST(VatValues, CorrectingAPostingStopsTheComputation) {
    for (const MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::Cancel}) {
        VatDesk d;
        d.Sale("14.7", "100.00", "9.00"); // 1, 2
        d.s.prompter.script = {MessageAnswer::Ok, answer}; // the turnover message, then the question
        const VatValues v = d.Values("1.7", "31.7", true);
        EXPECT_TRUE(v.Aborted);
        EXPECT_EQ(v.CorrectPosting, answer == MessageAnswer::Yes ? 2 : 0);
        EXPECT_EQ(d.At(v, 3, kVatTax), ""); // the sums are not computed
    }
}

TEST(VatValues, ATaxPostingWithoutItsMainPostingIsReported) {
    VatDesk d;
    const std::int32_t sale = d.Sale("5.7", "107.50"); // 1, 2
    d.Post(Entry("6.7", "-4.00", "2200", "3000", "7.5% MwSt.  zu Nr. 99")); // 3: names no posting
    ASSERT_EQ(DeletePosting(d.s.session, d.bk, d.views, sale, false, SubPostingFollow::No).ErrorField, 0);
    // The turnover message first (the linked accounts have no turnover left), then the two questions.
    d.s.prompter.script = {MessageAnswer::Ok, MessageAnswer::No, MessageAnswer::No};
    const VatValues v = d.Values("1.7", "31.7", true);
    std::vector<std::string> orphans;
    for (const std::string& m : d.Messages())
        if (m.rfind("Steuerbuchung Nr.", 0) == 0) orphans.push_back(m);
    ASSERT_EQ(orphans.size(), 2u);
    EXPECT_EQ(orphans[0], "Steuerbuchung Nr. 2 geh\xF6rt zu Buchung Nr. 1, die es nicht (mehr) gibt! Gebuchte "
                          "Steuer:7.50\nWollen Sie die Buchung jetzt korrigieren?");
    EXPECT_NE(orphans[1].find("Buchung Nr. 99"), std::string::npos);
    EXPECT_EQ(d.At(v, 2, kVatCheck), "11.50"); // the tax booked without a main posting
}

TEST(VatValues, DateFieldsAreCheckedAndDefaulted) {
    VatDesk d;
    d.Sale("9.7", "107.50");
    VatValuesChoice choice{"", "", false};
    EXPECT_EQ(PrepareVatValues(d.s.session, d.bk, choice).Focus, VatValuesField::None);
    EXPECT_EQ(choice.FromDateText, "1.7");
    EXPECT_EQ(choice.ToDateText, "9.7");
    choice = {"1.7", "32.7", false};
    EXPECT_EQ(PrepareVatValues(d.s.session, d.bk, choice).Focus, VatValuesField::ToDate);
    EXPECT_FALSE(d.s.prompter.shown.empty());
}

TEST(VatValues, RateOfAWholeAmountIsRefused) {
    VatDesk d("-100%");
    d.Post(Entry("5.7", "-50.00", "2200", "3000", "Steuer"));
    EXPECT_EQ(VatRateOf(d.bk, test::kVatDefinition), 0.0);
    const VatValues v = d.Values("1.7", "31.7", false);
    EXPECT_EQ(d.At(v, 2, kVatTax), "(50.00)");
    EXPECT_EQ(d.At(v, 2, kVatGross), "");
}

TEST(VatValues, HeadingsInThreeLanguages) {
    const std::vector<ListingColumn> de = VatValuesColumns(UiLanguage::German);
    EXPECT_EQ(de[kVatGross].Title + "|" + de[kVatGross].Title2 + "|" + de[kVatGross].Title3, "Ums\xE4tze|inklusive|Steuer");
    const std::vector<ListingColumn> fr = VatValuesColumns(UiLanguage::French);
    EXPECT_EQ(fr[kVatNet].Title3, " taxe");
    EXPECT_EQ(fr[kVatDescription].Title, "D\xE9scription");
    const std::vector<ListingColumn> en = VatValuesColumns(UiLanguage::English);
    EXPECT_EQ(en[kVatCheck].Title + en[kVatCheck].Title2 + en[kVatCheck].Title3, "Check:= OK ordifference");
    Bookkeeping bk;
    bk.BookkeepingName = "Demo";
    EXPECT_EQ(VatValuesCaption(bk, UiLanguage::English), "DEMO: VAT summary report");
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

// velmora-cli view vat: the values the window shows, and with --check the
// findings after the rows, the questions answered "continue".
TEST(VatValuesCli, PrintsTheValuesAndTheFindings) {
    test::ScopedEnvironment env;
    VatDesk d;
    env.Set("VELMORA_CONFIG_DIR", (d.s.dir / "config").string());
    d.Post(Entry("3.7", "53.75", "1000", "3000", "Ohne Steuer")); // 1: no tax posting
    d.Sale("5.7", "107.50");                                      // 2, 3
    d.Sale("14.7", "100.00", "9.00");                             // 4, 5
    CloseBookkeeping(d.s.session, d.bk);
    std::ostringstream out, err;
    ASSERT_EQ(test::RunCliOn(d.s, {"view", "vat", "DEMO", "--from", "1.7", "--to", "31.7", "--check"}, out, err), 0)
        << err.str();
    EXPECT_TRUE(test::MatchesGolden("vat_values_cli_de.txt", out.str())) << out.str();
    EXPECT_EQ(err.str(), "");
    // Without --check only the values; the default range without dates.
    ASSERT_EQ(test::RunCliOn(d.s, {"view", "vat", "DEMO"}, out, err), 0) << err.str();
    EXPECT_EQ(out.str().find("Falsche"), std::string::npos);
    EXPECT_NE(out.str().find("1\tUms\xC3\xA4tze\t(261)\t"), std::string::npos) << out.str();
    EXPECT_EQ(test::RunCliOn(d.s, {"view", "vat", "DEMO", "--from", "1.7"}, out, err), cli::kUsage);
    EXPECT_EQ(test::RunCliOn(d.s, {"view", "vat", "DEMO", "--from", "1.7", "--to", "32.7"}, out, err), cli::kRefused);
}

} // namespace
} // namespace velmora
