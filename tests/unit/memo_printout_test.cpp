// The memo printouts: each memo under its heading (the posting's date and
// accounts, or the account's number and name), an open item's text marked,
// long lines broken at spaces and line ends kept, a new page when the page
// has no room left for a heading or a line.
#include "output/memo_printout.h"
#include "output/recording_surface.h"
#include "shell/open_bookkeeping.h"
#include "support/posting_cli.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

class MemoPrintout : public test::PostingCliTest {
protected:
    void SetUp() override {
        PostingCliTest::SetUp();
        ASSERT_EQ(Run({"post", "DEMO", "5.7", "10", "1000", "1020", "Einzahlung"}), 0) << err.str();
        ASSERT_EQ(Run({"post", "DEMO", "6.7", "20", "1000", "1100", "Rechnung"}), 0) << err.str();
        ASSERT_EQ(Run({"memo", "DEMO", "--posting", "2", "--set", "Beleg fehlt\\nbis Freitag", "--open-item", "yes"}),
                  0)
            << err.str();
        const std::string long_(60, 'x');
        ASSERT_EQ(Run({"memo", "DEMO", "--account", "4000", "--set", "Budget pruefen " + long_ + " und " + long_}), 0)
            << err.str();
        books.session.Language = UiLanguage::German;
        ASSERT_EQ(OpenBookkeeping(books.session, bk, "DEMO.VLM", {}, OpenMode::ReadOnly).ErrorField, 0);
    }
    void TearDown() override { CloseBookkeeping(books.session, bk); }
    Bookkeeping bk;
};

TEST_F(MemoPrintout, PostingMemosUnderTheirHeadings) {
    RecordingSurface surface;
    PrintJob job(books.session, bk, surface);
    ASSERT_TRUE(PrintPostingMemos(job));
    const std::string& r = surface.Recording();
    EXPECT_NE(r.find("at 12: DEMO: 2026/2027, MEMORANDA ZU BUCHUNGEN\n"), std::string::npos) << r;
    EXPECT_NE(r.find("-- progress: Drucke Memo zu Buchung Nr. 2\n"), std::string::npos) << r;
    EXPECT_NE(r.find("font Arial 11 bold\nat 12: Memo zu Buchung Nr. 2 v. 6.7, betr. Konten 1000 und 1100:\n"),
              std::string::npos)
        << r;
    EXPECT_NE(r.find("at 12: Offener Posten. Beleg fehlt\nnewline\nat 12: bis Freitag\n"), std::string::npos) << r;
    EXPECT_EQ(r.find("Budget"), std::string::npos); // a planning memo is not a posting's
    EXPECT_EQ(surface.Documents(), 1);
}

TEST_F(MemoPrintout, PlanningMemosBreakLongLinesAtSpaces) {
    RecordingSurface surface;
    PrintJob job(books.session, bk, surface);
    ASSERT_TRUE(PrintPlanningMemos(job));
    const std::string& r = surface.Recording();
    EXPECT_NE(r.find("at 12: Memo zu Konto Nr. 4000  Material:\n"), std::string::npos) << r;
    // 9999 twips hold 75 characters of 11 points here: the line breaks at
    // the last space before the 76th.
    EXPECT_NE(r.find("at 12: Budget pruefen " + std::string(60, 'x') + "\nnewline\nat 12: und " + std::string(60, 'x') +
                     "\n"),
              std::string::npos)
        << r;
}

} // namespace
} // namespace velmora
