// The print engine on a recording surface: the chart of accounts printout
// as a golden recording, the year or years of the title line, amount
// fields that never lose a digit, the page-full rule with a header on every
// page and one document for the whole printout, a cancelled job stopping
// after its page, a missing font told, and the free-space check in 64 bits.
#include "output/chart_printout.h"
#include "output/recording_surface.h"
#include "support/books_session.h"
#include "support/sample_books.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The title line depends on the header text and the centuries, so both are fixed before the output
// is compared with the golden recording.
TEST(ChartPrintout, TheSampleChartInGerman) {
    test::BooksSession s;
    Bookkeeping bk = test::SampleBooks();
    bk.PrintHeaderText = "Muster AG, Bern";
    bk.PeriodStartCentury = bk.PeriodEndCentury = "20";
    RecordingSurface surface;
    PrintJob job(s.session, bk, surface);
    PrintChartOfAccounts(job);
    EXPECT_TRUE(test::MatchesGolden("print_chart_de.txt", surface.Recording())) << surface.Recording();
    EXPECT_EQ(surface.Documents(), 1);
    EXPECT_TRUE(s.prompter.shown.empty());
}

// Every row is cleared and AccountCount reset, so the added rows start at row 1. Only the asset
// class bounds are set, covering the group row and all accounts.
Bookkeeping LongChart(int accounts) {
    Bookkeeping bk = test::SampleBooks();
    std::fill(bk.Accounts.begin(), bk.Accounts.end(), AccountRow{});
    bk.AccountCount = 0;
    test::AddAccount(bk, 1, "Aktiven", 1, kAsset);
    for (int i = 0; i < accounts; ++i) test::AddAccount(bk, 1000 + i, "Konto " + std::to_string(i), 4, kAsset);
    bk.ClassBounds.fill(0);
    bk.ClassBounds[1] = 1;
    bk.ClassBounds[2] = bk.AccountCount;
    return bk;
}

// 151 rows fill at least three pages. Each page must carry its own page header, all pages share
// one document, and the last account, Konto 149, must reach the recording.
TEST(ChartPrintout, FullPagesEachGetTheHeaderAndAllMakeOneDocument) {
    test::BooksSession s;
    const Bookkeeping bk = LongChart(150);
    RecordingSurface surface;
    PrintJob job(s.session, bk, surface);
    PrintChartOfAccounts(job);
    EXPECT_EQ(surface.Documents(), 1);
    ASSERT_GE(surface.Pages(), 3);
    const std::string& r = surface.Recording();
    for (int page = 1; page <= surface.Pages(); ++page)
        EXPECT_NE(r.find("at 120: Seite  " + std::to_string(page) + " \n"), std::string::npos) << page;
    EXPECT_NE(r.find("at 32:   Konto 149\n"), std::string::npos);
}

// With the surface built with 1, the printout ends after page 1 but still counts as the one
// document it began.
TEST(ChartPrintout, ACancelledJobStopsAfterItsPage) {
    test::BooksSession s;
    const Bookkeeping bk = LongChart(150);
    RecordingSurface surface(1);
    PrintJob job(s.session, bk, surface);
    PrintChartOfAccounts(job);
    EXPECT_EQ(surface.Pages(), 1);
    EXPECT_EQ(surface.Documents(), 1);
    EXPECT_EQ(surface.Recording().find("Seite  2"), std::string::npos);
}

// The missing font is reported as an Error! prompt, and the job stops before any document is
// opened.
TEST(ChartPrintout, AMissingFontIsToldAndStopsTheJob) {
    test::BooksSession s;
    s.session.Language = UiLanguage::English;
    const Bookkeeping bk = test::SampleBooks();
    RecordingSurface surface;
    surface.Lacks(FontFace::Arial);
    PrintJob job(s.session, bk, surface);
    PrintChartOfAccounts(job);
    ASSERT_EQ(s.prompter.shown.size(), 1u);
    EXPECT_EQ(s.prompter.Last().text, "The font 'Arial' is not installed on your system. VELMORA needs this font for "
                                      "its printouts. Install the font 'Arial'!");
    EXPECT_EQ(s.prompter.Last().title, "Error!");
    EXPECT_TRUE(job.Stopped());
    EXPECT_EQ(surface.Documents(), 0);
}

// Century and two-digit year are joined. A period within one year gives one year, and a period
// spanning two gives both, separated by a slash.
TEST(PrintEngine, TheYearOrYearsOfThePeriod) {
    Bookkeeping bk;
    const struct {
        const char *c1, *y1, *c2, *y2, *expected;
    } cases[] = {{"19", "96", "19", "96", "1996"}, {"19", "96", "19", "97", "1996/1997"}, {"20", "26", "20", "27", "2026/2027"}};
    for (const auto& c : cases) {
        bk.PeriodStartCentury = c.c1;
        bk.PeriodStartYearText = c.y1;
        bk.PeriodEndCentury = c.c2;
        bk.PeriodEndYearText = c.y2;
        EXPECT_EQ(PeriodYearsText(bk), c.expected);
    }
}

// The settings give '.' as the decimal point and ',' as the thousands separator, as the outputs
// show. Width 14 pads on the left. At width 12 the value 100,000,000.00 takes all 14 characters it
// needs instead of being cut.
TEST(PrintEngine, AmountFieldsNeverLoseADigit) {
    const NumberSettings n{'.', ','};
    EXPECT_EQ(AmountField(14, AmountFromText("699999.99"), n), "    699,999.99");
    EXPECT_EQ(AmountField(14, AmountFromText("700000"), n), "    700,000.00");
    EXPECT_EQ(AmountField(12, AmountFromText("100000000"), n), "100,000,000.00");
    EXPECT_EQ(AmountField(14, -AmountFromText("12.5"), n), "         12.50");
}

// Below 700000 the message appears, and at 700000 the text is empty. A free-space figure beyond 32
// bits must still count as enough, not wrap to a small number.
TEST(PrintEngine, FreeSpaceOfTheTemporaryFolder) {
    EXPECT_NE(NoTempSpaceText(UiLanguage::German, "/tmp", 699999).find("Zuwenig freier Platz auf der Festplatte /tmp."),
              std::string::npos);
    EXPECT_EQ(NoTempSpaceText(UiLanguage::German, "/tmp", 700000), "");
    EXPECT_EQ(NoTempSpaceText(UiLanguage::German, "/tmp", 5'000'000'000'000), ""); // beyond 32 bits
}

} // namespace
} // namespace velmora
