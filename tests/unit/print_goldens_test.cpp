// The evaluations' printouts as golden recordings on the posting books: a
// sale and a purchase in July, the account sheet, the journal, the balance
// sheet, the totals and balances list, the month's expenditure and revenue,
// and every account's sheet in one document with its pages numbered anew.
#include "cli/cli.h"
#include "output/listing_printout.h"
#include "output/recording_surface.h"
#include "support/posting_cli.h"

#include <gtest/gtest.h>

#include <sstream>

namespace velmora {
namespace {

class PrintGoldens : public test::PostingCliTest {
protected:
    void SetUp() override {
        PostingCliTest::SetUp();
        ASSERT_EQ(Run({"post", "DEMO", "5.7", "107.50", "1000", "3000", "Barverkauf"}, "de"), 0) << err.str();
        ASSERT_EQ(Run({"post", "DEMO", "6.7", "40", "4000", "1020", "Material"}, "de"), 0) << err.str();
        books.session.Language = UiLanguage::German;
        books.session.Numbers = {'.', ','};
    }
    // The view's listing printed on a recording surface; `detail` as the
    // window gives it (empty: the caption's).
    std::string Printed(const std::vector<std::string>& view, const std::string& detail) {
        cli::Options options;
        options.Command = "view";
        options.Arguments = view;
        Bookkeeping bk;
        cli::ViewOutput built;
        built.ForOutput = true;
        std::ostringstream errors;
        EXPECT_EQ(cli::BuildViewListing(options, books.session, bk, built, errors), cli::kOk) << errors.str();
        const Listing& listing = built.Shown;
        const Evaluation evaluation = built.Evaluation;
        bk.PeriodStartCentury = bk.PeriodEndCentury = "20";
        RecordingSurface surface;
        PrintJob job(books.session, bk, surface);
        PrintListing(job, listing, PrintLayoutOf(evaluation), detail.empty() ? CaptionDetail(listing) : detail);
        CloseBookkeeping(books.session, bk);
        EXPECT_EQ(surface.Documents(), 1);
        return surface.Recording();
    }
};

TEST_F(PrintGoldens, EachEvaluationOnPaper) {
    const UiLanguage de = UiLanguage::German;
    const struct {
        std::vector<std::string> view;
        std::string detail;
        const char* golden;
    } cases[] = {
        {{"sheet", "DEMO", "--account", "1000", "--whole"}, "", "print_sheet_de.txt"},
        {{"journal", "DEMO", "--by-number"}, JournalPrintTitle(JournalOrder::ByNumber, de), "print_journal_de.txt"},
        {{"balance", "DEMO", "--date", "31.12", "--level", "4"}, "31.12.26", "print_balance_de.txt"},
        {{"sums", "DEMO", "--month", "7", "--level", "4"}, MonthDetail(de, 7), "print_sums_de.txt"},
        {{"monthly", "DEMO", "--month", "7", "--level", "4"}, MonthDetail(de, 7), "print_monthly_de.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        const std::string recording = Printed(c.view, c.detail);
        EXPECT_TRUE(test::MatchesGolden(c.golden, recording)) << recording;
    }
}

TEST_F(PrintGoldens, AllAccountSheetsNumberTheirPagesAnew) {
    Bookkeeping bk;
    ASSERT_EQ(OpenBookkeeping(books.session, bk, "DEMO.VLM", {}, OpenMode::ReadOnly).ErrorField, 0);
    bk.PeriodStartCentury = bk.PeriodEndCentury = "20";
    RecordingSurface surface;
    PrintJob job(books.session, bk, surface);
    PrintAllAccountSheets(job, books.session, bk);
    CloseBookkeeping(books.session, bk);
    const std::string& r = surface.Recording();
    EXPECT_EQ(surface.Documents(), 1);
    // Five accounts have postings (1000, 1020, the VAT's 2200, 4000 and
    // 3000): five pages, each its account's page 1.
    EXPECT_EQ(surface.Pages(), 5);
    std::size_t pages = 0;
    for (std::size_t p = r.find("at 116: Seite  1 \n"); p != std::string::npos; p = r.find("at 116: Seite  1 \n", p + 1))
        ++pages;
    EXPECT_EQ(pages, 5u);
    EXPECT_TRUE(test::MatchesGolden("print_sheets_de.txt", r)) << r;
}

} // namespace
} // namespace velmora
