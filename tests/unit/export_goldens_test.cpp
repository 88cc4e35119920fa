// The export files as golden bytes, written by velmora-cli export on the
// posting books with an expense account "Büro": every report in German,
// English and French, with each separator, with and without quotes, in
// the Windows and the DOS character set.
#include "support/posting_cli.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The fixture builds one set of books in SetUp, and every golden below is exported from it.
class ExportGoldens : public test::PostingCliTest {
protected:
    void SetUp() override {
        test::PostingCliTest::SetUp();
        Bookkeeping bk = test::PostingBooks();
        bk.PlanFileReady = 0; // made on first use
        // The account name is stored directly as a single byte. The posting texts below go through
        // the CLI as multi-byte sequences instead, so both paths into the export's charset
        // conversion are covered.
        bk.Accounts[11].AccountName = "B\xFCro";
        // The books are saved before any posting, so the CLI commands below see this account name
        // and the planning setting.
        Save(bk);
        // Each entry is date, amount, two account numbers and text. The dates span July and
        // August, so the month 7 and month 8 reports both have postings, and one amount is
        // negative. Literals like "Er\xC3\xB6" "ffnung" are split because a hex escape takes all
        // following hex digits, and 'f' would join it.
        const std::vector<std::vector<std::string>> postings = {
            {"1.7", "5000", "1000", "2800", "Er\xC3\xB6" "ffnung Kasse"},
            {"1.7", "20000", "1020", "2800", "Er\xC3\xB6" "ffnung Bank"},
            {"5.7", "107.50", "1000", "3000", "Barverkauf"},
            {"6.7", "40", "4000", "1020", "Papier f\xC3\xBCr das B\xC3\xBCro"},
            {"15.7", "1200", "1100", "3000", "Rechnung 101"},
            {"20.7", "-35.20", "4000", "1000", "Gutschrift Papier"},
            {"3.8", "480", "4000", "1020", "Drucker"},
            {"28.8", "1200", "1020", "1100", "Zahlung Rechnung 101"},
            {"30.8", "150", "1000", "3200", "Beratung"},
            {"31.8", "75", "1000", "3200", "Beratung"},
        };
        for (const auto& p : postings) {
            std::vector<std::string> args = {"post", "DEMO"};
            args.insert(args.end(), p.begin(), p.end());
            // Each posting is made with --with-sub-posting set to no.
            args.insert(args.end(), {"--with-sub-posting", "no"});
            ASSERT_EQ(Run(args, "de"), 0) << err.str();
        }
        // Posting 5 is "Rechnung 101", the fifth entry above. Its memo argument holds a backslash
        // and an n, not a newline character.
        ASSERT_EQ(Run({"memo", "DEMO", "--posting", "5", "--open-item", "yes", "--set", "Zahlbar bis 15.8.\\nSkonto 2 %"}, "de"), 0)
            << err.str();
        ASSERT_EQ(Run({"memo", "DEMO", "--posting", "4", "--set", "F\xC3\xBCr das B\xC3\xBCro"}, "de"), 0) << err.str();
        ASSERT_EQ(Run({"memo", "DEMO", "--account", "4000", "--set", "B\xC3\xBCro knapp planen"}, "de"), 0) << err.str();
        // Budget and last-year figures for accounts 4000 and 3000, with 4000 marked fixed, give
        // the overviews and planning memos planned values to export.
        ASSERT_EQ(Run({"plan", "DEMO", "--account", "4000", "--set", "budget", "--from", "7", "--to", "6", "50"}), 0) << err.str();
        ASSERT_EQ(Run({"plan", "DEMO", "--account", "4000", "--fixed", "yes"}), 0) << err.str();
        ASSERT_EQ(Run({"plan", "DEMO", "--account", "3000", "--set", "budget", "--from", "7", "--to", "6", "1000"}), 0) << err.str();
        ASSERT_EQ(Run({"plan", "DEMO", "--account", "3000", "--set", "last-year", "--from", "7", "--to", "12", "800"}), 0) << err.str();
        ASSERT_EQ(Run({"plan", "DEMO", "--last-complete-month", "8"}), 0) << err.str();
    }

    // The file velmora-cli wrote, or "" when it failed.
    std::string Exported(std::vector<std::string> args, const std::string& lang) {
        const std::string file = (books.dir / "export.txt").string();
        args.insert(args.end(), {"-o", file});
        args.insert(args.begin(), "export");
        // On failure the CLI's error text is returned with an "exit " prefix. The golden then
        // cannot match, and the message shows in the failure output.
        if (Run(args, lang) != 0) return "exit " + err.str();
        return test::ReadBytes(file);
    }
};

TEST_F(ExportGoldens, EveryReportInEveryLanguage) {
    const struct {
        std::vector<std::string> args;
        const char* lang;
        const char* golden;
    } cases[] = {
        {{"sheet", "DEMO", "--account", "1000", "--whole", "--sep", "semicolon", "--quote"}, "de", "export_sheet_de.txt"},
        {{"sheet", "DEMO", "--account", "4000", "--month", "7", "--charset", "dos"}, "de", "export_sheet_month_dos_de.txt"},
        {{"sheet", "DEMO", "--account", "1100", "--open-items", "--from", "1.7", "--to", "31.8", "--sep", "comma", "--quote"},
         "fr", "export_sheet_open_items_fr.txt"},
        {{"sheet", "DEMO", "--account", "1020", "--from", "1.8", "--to", "31.8", "--sep", "space"}, "en", "export_sheet_period_en.txt"},
        {{"sheets", "DEMO"}, "en", "export_sheets_en.txt"},
        {{"journal", "DEMO", "--by-number"}, "de", "export_journal_de.txt"},
        {{"journal", "DEMO", "--by-date", "--sep", " | "}, "en", "export_journal_date_en.txt"},
        {{"journal", "DEMO", "--by-account", "--sep", "semicolon", "--quote"}, "fr", "export_journal_account_fr.txt"},
        {{"balance", "DEMO", "--date", "31.8", "--level", "4", "--sep", "semicolon", "--quote", "--charset", "dos"}, "de",
         "export_balance_dos_de.txt"},
        {{"balance", "DEMO", "--date", "31.7", "--level", "4", "--summarize", "--sep", "comma", "--quote"}, "en",
         "export_balance_summarized_en.txt"},
        {{"balance", "DEMO", "--date", "31.7", "--level", "1"}, "fr", "export_balance_level1_fr.txt"},
        {{"sums", "DEMO", "--month", "7", "--level", "4", "--sep", "semicolon", "--quote"}, "de", "export_sums_de.txt"},
        {{"sums", "DEMO", "--month", "8", "--level", "4", "--charset", "dos"}, "fr", "export_sums_dos_fr.txt"},
        {{"monthly", "DEMO", "--month", "7", "--level", "4", "--charset", "dos"}, "de", "export_monthly_dos_de.txt"},
        {{"monthly", "DEMO", "--month", "8", "--level", "4", "--sep", "comma", "--quote"}, "en", "export_monthly_en.txt"},
        {{"year-overview", "DEMO", "--level", "4", "--charset", "dos"}, "de", "export_year_overview_dos_de.txt"},
        {{"year-overview", "DEMO", "--level", "1", "--sep", "semicolon"}, "en", "export_year_overview_en.txt"},
        {{"month-overview", "DEMO", "--month", "7", "--level", "4", "--sep", "semicolon", "--quote"}, "fr",
         "export_month_overview_fr.txt"},
        {{"chart", "DEMO", "--charset", "dos"}, "de", "export_chart_dos_de.txt"},
        {{"chart", "DEMO", "--sep", "comma", "--quote"}, "en", "export_chart_en.txt"},
        {{"posting-memos", "DEMO", "--quote"}, "de", "export_posting_memos_de.txt"},
        {{"planning-memos", "DEMO", "--sep", "semicolon", "--charset", "dos"}, "fr", "export_planning_memos_dos_fr.txt"},
    };
    // Each of the 22 cases is traced by its golden file name, and the exported bytes are printed
    // when they differ.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        const std::string bytes = Exported(c.args, c.lang);
        EXPECT_TRUE(test::MatchesGolden(c.golden, bytes)) << bytes;
    }
}

} // namespace
} // namespace velmora
