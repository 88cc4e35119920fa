// The journal in its three orders and their ranges, against golden files,
// over a period from July to June; velmora-cli printing the same rows; and
// the range search staying right when the posting form changes the index
// while the journal is open.
#include "cli/cli.h"
#include "evaluations/journal.h"
#include "model/windows1252.h"
#include "posting/posting_store.h"
#include "shell/open_bookkeeping.h"
#include "support/scoped_environment.h"
#include "support/listing_screen.h"
#include "support/sheet_books.h"

#include "support/cli_run.h"

#include <gtest/gtest.h>

#include <sstream>

namespace velmora {
namespace {

struct JournalCase {
    const char* Name;
    JournalOrder JournalSort;
    const char* From;
    const char* To;
};

// The cases cover default bounds, bounds past the posting count, a range over a deleted posting, a
// date range across the year's end in a July-to-June period, single-day and single-account ranges,
// and a To below From; JournalText expects every one of them to be accepted.
const JournalCase kCases[] = {
    {"by number, defaults", JournalOrder::ByNumber, "", ""},
    {"by number, 0 and beyond the count", JournalOrder::ByNumber, "0", "99"},
    {"by number, a range over a deleted posting", JournalOrder::ByNumber, "7", "12"},
    {"by date, defaults", JournalOrder::ByDate, "", ""},
    {"by date over the turn of the year", JournalOrder::ByDate, "20.12", "5.1"},
    {"by date, one day", JournalOrder::ByDate, "1.7", "1.7"},
    {"by account, defaults", JournalOrder::ByAccount, "", ""},
    {"by account, assets to debtor", JournalOrder::ByAccount, "1000", "1100"},
    {"by account, capital alone", JournalOrder::ByAccount, "2800", "2800"},
    {"by account, to before from", JournalOrder::ByAccount, "3000", "1000"},
};

// Prepares the selection, expects it to be accepted with no field holding the focus (the order is
// printed on failure), then returns the caption, a line end and the listing's screen text.
std::string JournalText(test::SheetDesk& d, JournalMarks& marks, const JournalRequest& request) {
    const JournalSelection sel = PrepareJournal(d.s.session, d.bk, marks, request);
    EXPECT_EQ(sel.Focus, JournalField::None) << int(request.JournalSort);
    const Listing journal = BuildJournal(d.s.session, d.bk, sel);
    // The CLI test compares its output with exactly this caption-plus-screen text.
    return sel.Caption + "\n" + test::ScreenText(journal, d.s.session);
}

class JournalRowsGolden : public ::testing::TestWithParam<UiLanguage> {};

TEST_P(JournalRowsGolden, EveryOrderAndRange) {
    test::SheetDesk d(GetParam());
    JournalMarks marks;
    // One JournalMarks, loaded from the books once, is passed to every case in turn.
    marks.Load(d.bk);
    std::string all;
    for (const JournalCase& c : kCases)
        all += std::string("== ") + c.Name + "\n" + JournalText(d, marks, {c.JournalSort, c.From, c.To});
    // No case may show a prompt; on failure the last prompt's text is printed.
    EXPECT_TRUE(d.s.prompter.shown.empty()) << d.s.prompter.Last().text;
    // Each language has its own golden file, so captions and rows are checked in both German and
    // French.
    const std::string file = GetParam() == UiLanguage::German ? "journal_rows_de.txt" : "journal_rows_fr.txt";
    EXPECT_TRUE(test::MatchesGolden(file, all)) << all;
}

INSTANTIATE_TEST_SUITE_P(Languages, JournalRowsGolden, ::testing::Values(UiLanguage::German, UiLanguage::French),
                         [](const ::testing::TestParamInfo<UiLanguage>& info) {
                             // Names each instantiation by its language instead of a numeric
                             // index.
                             return info.param == UiLanguage::German ? "German" : "French";
                         });

// Both lines of a posting of 0 name the same debit and credit account.
TEST(JournalRows, APostingOfZeroTakesItsSidesFromTheEntries) {
    test::SheetDesk d;
    JournalMarks marks;
    const JournalSelection sel = PrepareJournal(d.s.session, d.bk, marks, {JournalOrder::ByAccount, "1100", "3000"});
    const Listing journal = BuildJournal(d.s.session, d.bk, sel);
    int seen = 0;
    for (const ListingRow& row : journal.Rows) {
        // Only the rows of posting 13 are checked; in this account range it must appear twice,
        // once under each of its two accounts.
        if (row.Record != 13) continue;
        ++seen;
        // Columns 3, 4 and 5 hold the debit account, the credit account and the amount, the same
        // layout as the screen line checked in ARowReadAgainShowsTheChangedPosting.
        EXPECT_EQ(test::Cell(journal, row, 3, d.s.session), "1100");
        EXPECT_EQ(test::Cell(journal, row, 4, d.s.session), "3000");
        EXPECT_EQ(test::Cell(journal, row, 5, d.s.session), "0.00");
    }
    EXPECT_EQ(seen, 2);
}

TEST(JournalRows, UnknownAndEmptyAccountsKeepTheFocusInTheirField) {
    test::SheetDesk d;
    JournalMarks marks;
    // 9999 names no account, so the focus returns to From; the bound "2" and the date 32.7 both
    // put the focus on To.
    EXPECT_EQ(PrepareJournal(d.s.session, d.bk, marks, {JournalOrder::ByAccount, "9999", "1000"}).Focus, JournalField::From);
    EXPECT_EQ(PrepareJournal(d.s.session, d.bk, marks, {JournalOrder::ByAccount, "1000", "2"}).Focus, JournalField::To);
    EXPECT_EQ(PrepareJournal(d.s.session, d.bk, marks, {JournalOrder::ByDate, "1.7", "32.7"}).Focus, JournalField::To);
}

// Stored or changed through the posting form while the journal is open,
// a posting is still found by the next range search of the same order.
TEST(JournalRows, PostingsChangedWhileOpenAreNotDropped) {
    test::SheetDesk d;
    JournalMarks marks;
    marks.Load(d.bk);
    // Each call prepares and builds a new selection with the same marks, so it sees the index as
    // the posting form left it.
    const auto dated = [&](const char* from, const char* to) {
        const JournalSelection sel = PrepareJournal(d.s.session, d.bk, marks, {JournalOrder::ByDate, from, to});
        return BuildJournal(d.s.session, d.bk, sel).Rows;
    };
    const auto holds = [](const std::vector<ListingRow>& rows, std::int32_t number) {
        for (const ListingRow& row : rows)
            if (row.Record == number) return true;
        return false;
    };
    ASSERT_FALSE(dated("1.8", "31.8").empty());
    // A posting is accepted when ErrorField is 0, and CurrentNumber then holds its new number.
    const StoreOutcome stored =
        StorePosting(d.s.session, d.bk, d.views, {"2.8", "10", "1000", "3000", "Nachtrag", "", ""});
    ASSERT_EQ(stored.ErrorField, 0);
    EXPECT_TRUE(holds(dated("1.8", "31.8"), stored.CurrentNumber));
    ASSERT_EQ(ChangePosting(d.s.session, d.bk, d.views, stored.CurrentNumber,
                            {"3.9", "10", "1000", "3000", "Nachtrag", "", ""})
                  .ErrorField,
              0);
    // Moving the date from 2.8 to 3.9 must take the posting out of August's range and into
    // September's.
    EXPECT_FALSE(holds(dated("1.8", "31.8"), stored.CurrentNumber));
    EXPECT_TRUE(holds(dated("1.9", "30.9"), stored.CurrentNumber));
    // The account views sort again.
    EXPECT_EQ(d.bk.PostingsDirty, 1);
}

TEST(JournalRows, ARowReadAgainShowsTheChangedPosting) {
    test::SheetDesk d;
    // Rewrites posting 5 with a negative amount from 1000 to 3000.
    ASSERT_EQ(ChangePosting(d.s.session, d.bk, d.views, 5, {"7.8", "-40", "1000", "3000", "Storno", "", ""}).ErrorField,
              0);
    const Listing line = JournalLineOf(d.s.session, d.bk, 5);
    ASSERT_EQ(line.Rows.size(), 1u);
    // The amount of -40 shows as 40.00 with the sides swapped: 3000 in the debit column, 1000 in
    // the credit column, then posting number 5.
    EXPECT_EQ(ScreenLine(line, &line.Rows[0], test::FormatOf(d.s.session)), "7.8\tStorno\t\t3000\t1000\t40.00\t5");
}

class JournalCli : public ::testing::Test {
protected:
    void SetUp() override {
        // Points the CLI's configuration directory at the desk's own directory.
        env.Set("VELMORA_CONFIG_DIR", (desk.s.dir / "config").string());
        JournalMarks marks;
        // The expected text is built in process with fresh marks, and the books are closed before
        // any CLI run.
        expected = JournalText(desk, marks, {JournalOrder::ByDate, "20.12", "5.1"});
        CloseBookkeeping(desk.s.session, desk.bk);
    }
    int Run(std::vector<std::string> args) { return test::RunCliOn(desk.s, std::move(args), out, err); }
    test::ScopedEnvironment env;
    test::SheetDesk desk;
    std::string expected;
    std::ostringstream out, err;
};

TEST_F(JournalCli, PrintsTheRowsTheWindowShows) {
    ASSERT_EQ(Run({"view", "journal", "DEMO", "--by-date", "--from", "20.12", "--to", "5.1"}), 0) << err.str();
    // The journal text is in Windows-1252, while the CLI prints UTF-8, so the text is converted
    // before comparing.
    EXPECT_EQ(out.str(), Utf8From1252(expected));
}

TEST_F(JournalCli, RefusesWhatTheWindowRefuses) {
    // An unknown From account is refused with kRefused, the same case that puts the window's focus
    // on From.
    EXPECT_EQ(Run({"view", "journal", "DEMO", "--by-account", "--from", "9999", "--to", "1000"}), cli::kRefused);
    // Two orders at once, or a From without a To, are usage errors rather than refusals.
    EXPECT_EQ(Run({"view", "journal", "DEMO", "--by-date", "--by-number"}), cli::kUsage);
    EXPECT_EQ(Run({"view", "journal", "DEMO", "--by-date", "--from", "1.7"}), cli::kUsage);
    // None of the three rejected runs writes anything to standard output.
    EXPECT_EQ(out.str(), "");
}

} // namespace
} // namespace velmora
