// Evaluations on paper: the year overview's 45 account lines a page with
// an empty row after every fifth, its revenue on a page of its own; the
// balance sheet's liabilities and income statement each starting a page;
// page numbers and the header on every page; the wide totals and balances
// list across the page.
#include "output/listing_printout.h"
#include "output/recording_surface.h"
#include "support/books_session.h"
#include "support/sample_books.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// A listing of the class headings given, each with that many account lines.
Listing ClassListing(const std::vector<std::pair<int, int>>& classes) {
    Listing l;
    l.Columns = {{ColumnId::AccountNumber, "Konto", "", 800},
                 {ColumnId::Name, "Bezeichnung", "", 3000},
                 {ColumnId::Budget, "Budget", "", 1250, ListingAlign::Right}};
    l.Caption = "DEMO: Test";
    for (const auto& [kind, lines] : classes) {
        std::vector<ListingValue> heading{std::monostate{}, l.AddText("Klasse " + std::to_string(kind))};
        l.Add({ListingRowKind::Heading, static_cast<std::uint8_t>(kind)}, heading);
        FifthLineSpacer spacer;
        for (int i = 1; i <= lines; ++i) {
            std::vector<ListingValue> values{AccountNo{4000 + i}, l.AddText("Konto " + std::to_string(i)),
                                             WholeAmount{i * 100}};
            AppendLine(l, {ListingRowKind::Line}, values, spacer);
        }
    }
    return l;
}

struct Printed {
    test::BooksSession s;
    Bookkeeping bk = Books();
    RecordingSurface surface;
    static Bookkeeping Books() {
        Bookkeeping b = test::SampleBooks();
        b.PeriodStartCentury = b.PeriodEndCentury = "20";
        return b;
    }
    std::string Of(const Listing& listing, Evaluation evaluation) {
        PrintJob job(s.session, bk, surface);
        PrintListing(job, listing, PrintLayoutOf(evaluation), "");
        return surface.Recording();
    }
    // The text of page n (from 1).
    std::string Page(int n) const {
        const std::string& r = surface.Recording();
        const std::size_t start = r.find("-- page " + std::to_string(n));
        const std::size_t end = r.find("-- page " + std::to_string(n + 1));
        return start == std::string::npos ? "" : r.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }
};

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

TEST(ListingPrintout, TheYearOverviewPrintsFortyFiveLinesAPage) {
    Printed p;
    p.Of(ClassListing({{3, 46}, {4, 2}}), Evaluation::YearOverview);
    ASSERT_EQ(p.surface.Pages(), 3);
    EXPECT_EQ(p.surface.Documents(), 1);
    EXPECT_EQ(Count(p.Page(1), "at 20: Konto "), 45);
    // An empty barred row after every fifth line; after the 45th the page ends instead.
    EXPECT_EQ(Count(p.Page(1), "newline\nat 18: \xA6 \nat 77: \xA6 \nnewline\nat 9: 40"), 8) << p.Page(1);
    EXPECT_NE(p.Page(2).find("at 20: Konto 46\n"), std::string::npos);
    EXPECT_NE(p.Page(2).find("at 120: Seite  2 \n"), std::string::npos);
    // The revenue starts a page of its own.
    EXPECT_EQ(p.Page(2).find("Klasse 4"), std::string::npos);
    EXPECT_NE(p.Page(3).find("Klasse 4"), std::string::npos);
    EXPECT_NE(p.Page(3).find("at 9: DEMO: 2026/2027, JAHRESUEBERSICHT\n"), std::string::npos) << p.Page(3);
}

TEST(ListingPrintout, TheBalanceSheetStartsLiabilitiesAndIncomeStatementOnNewPages) {
    Printed p;
    p.Of(ClassListing({{1, 3}, {2, 3}, {3, 2}, {4, 2}}), Evaluation::BalanceSheet);
    ASSERT_EQ(p.surface.Pages(), 3);
    EXPECT_NE(p.Page(1).find("Klasse 1"), std::string::npos);
    EXPECT_NE(p.Page(2).find("Klasse 2"), std::string::npos);
    EXPECT_NE(p.Page(3).find("Klasse 3"), std::string::npos);
    EXPECT_NE(p.Page(3).find("Klasse 4"), std::string::npos);
}

TEST(ListingPrintout, TheSumsAndBalancesListIsPrintedAcrossThePage) {
    Printed p;
    p.Of(ClassListing({{1, 2}}), Evaluation::SumsBalances);
    EXPECT_NE(p.Page(1).find("-- page 1 landscape"), std::string::npos);
    EXPECT_NE(p.Page(1).find("font Courier New 8"), std::string::npos);
}

} // namespace
} // namespace velmora
