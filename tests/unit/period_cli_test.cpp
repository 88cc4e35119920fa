/*
 * Runs velmora-cli's new, carry-forward and upgrade commands against a temporary program directory
 * seeded with the DEMO books, and checks exit status, standard output, standard error and the
 * files left behind. SetUp points the configuration and home variables into that directory before
 * the books are saved. Run clears both captured streams and puts the directory and a day-first
 * two-digit-year date format in front of every argument list, so each call's output stands alone
 * and dates are read the same way. Load reopens a bookkeeping through the library rather than the
 * CLI, so the fields it checks are those written to disk.
 */
#include "cli/cli.h"
#include "support/carry_books.h"
#include "support/scoped_environment.h"

#include <gtest/gtest.h>

#include <sstream>
#include <sys/stat.h>

namespace velmora {
namespace {

// velmora-cli new and carry-forward on a program directory holding DEMO
// at the end of its year (July 26 to June 27).
class PeriodCli : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before anything is saved, so any configuration or home lookup made by the CLI stays
        // inside the temporary directory.
        env.Set("VELMORA_CONFIG_DIR", (books.dir / "config").string());
        env.Set("VELMORA_HOME", (books.dir / "home").string());
        test::SaveCarryBooks(books);
    }
    int Run(std::vector<std::string> args) {
        // Both streams are emptied so that each assertion sees only the latest run, never text
        // left by an earlier one.
        out.str("");
        err.str("");
        // Global options go before the command. The dd.MM.yy format is why 01.01.27 parses while
        // 01.07.2027 is refused with a date-format error in later cases.
        args.insert(args.begin(), {"--dir", books.dir.path().string(), "--date-format", "dd.MM.yy"});
        return cli::RunCli(args, out, err);
    }
    bool Exists(const std::string& file) const { return std::filesystem::exists(books.dir / file); }
    Bookkeeping Load(const std::string& name) {
        Bookkeeping bk;
        // An ErrorField of 0 means the open succeeded. The close that follows lets the next Run
        // open the same books again.
        EXPECT_EQ(OpenBookkeeping(books.session, bk, name + ".VLM", test::NoPasswordEntry()).ErrorField, 0);
        CloseBookkeeping(books.session, bk);
        return bk;
    }
    test::ScopedEnvironment env;
    test::BooksSession books;
    std::ostringstream out, err;
};

TEST_F(PeriodCli, NewCreatesABookkeeping) {
    // The lower-case name comes out as NEU.VLM. The header's stored bytes differ from the
    // argument's, so the CLI re-encodes the header before saving it.
    ASSERT_EQ(Run({"new", "neu", "--from", "01.01.27", "--to", "31.12.27", "--header", "M\xC3\xBCller AG", "--strict"}),
              0)
        << err.str();
    EXPECT_EQ(out.str(), "NEU.VLM\n");
    // A new bookkeeping starts with a transactions file that exists but is empty.
    EXPECT_EQ(test::ReadBytes(books.dir / "NEU.TRA"), "");
    const Bookkeeping bk = Load("NEU");
    EXPECT_EQ(bk.PeriodStartText, "01.01.27");
    EXPECT_EQ(bk.PeriodEndText, "31.12.27");
    EXPECT_EQ(bk.PrintHeaderText, "M\xFCller AG");
    EXPECT_EQ(bk.StrictMode, 1);
    EXPECT_EQ(bk.AccountCount, 0);
}

TEST_F(PeriodCli, NewLikeAnotherTakesItsChartWithoutPostings) {
    const std::string demo = test::ReadBytes(books.dir / "DEMO.TRA");
    // --like copies DEMO's chart and header into the new books, but not its postings or periodic
    // postings.
    ASSERT_EQ(Run({"new", "NEU", "--like", "DEMO", "--from", "01.07.27", "--to", "30.06.28"}), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    const Bookkeeping bk = Load("NEU");
    EXPECT_EQ(bk.AccountCount, 13);
    // With 13 accounts, index 13 holds the last one.
    EXPECT_EQ(bk.Accounts[13].AccountName, "Dienstleistung");
    EXPECT_EQ(bk.TransactionCount, 0);
    EXPECT_EQ(bk.PeriodicPostingCount, 0);
    EXPECT_EQ(bk.PrintHeaderText, "Muster AG, Z\xFCrich");
    // Copying the chart leaves DEMO's own transactions byte-for-byte unchanged.
    EXPECT_EQ(test::ReadBytes(books.dir / "DEMO.TRA"), demo);
}

TEST_F(PeriodCli, NewRefusesWhatTheDialogRefuses) {
    // A lone .MEM file is enough to make the name OLD count as taken, as the fourth case shows.
    test::WriteBytes(books.dir / "OLD.MEM", "memo");
    const struct {
        std::vector<std::string> args;
        int status;
        const char* says;
    } cases[] = {
        {{"new", "NEU", "--from", "01.01.2027", "--to", "31.12.27"}, 1, "Falsches Format des Datums!"},
        {{"new", "NEU", "--from", "15.03.27", "--to", "10.03.27"}, 1, "Ende vor Beginn der Buchungsperiode!"},
        {{"new", "DEMO", "--from", "01.01.27", "--to", "31.12.27"}, 1, "Diese Datei existiert bereits"},
        {{"new", "OLD", "--from", "01.01.27", "--to", "31.12.27"}, 1, "Diese Datei existiert bereits"},
        {{"new", "NEU", "--like", "DEMO", "--from", "01.01.27", "--to", "01.01.28"}, 1, "Zu lange Buchungsperiode"},
        {{"new", "NEU", "--like", "MISSING", "--from", "01.01.27", "--to", "31.12.27"}, 3, "nicht gefunden"},
        {{"new", "NEU", "--from", "01.01.27"}, 2, "--to"},
        {{"new", "--from", "01.01.27", "--to", "31.12.27"}, 2, "one bookkeeping name"},
        {{"new", "NEU", "--update", "--from", "01.01.27", "--to", "31.12.27"}, 2, "--update"},
        {{"info", "DEMO", "--strict"}, 2, "one bookkeeping name"},
    };
    // Status 1 means the input was refused as the dialog would refuse it, 2 means wrong arguments,
    // and 3 means a missing source bookkeeping. In every case nothing is printed to stdout and no
    // NEU file is left behind.
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.args), c.status) << c.says;
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
        EXPECT_EQ(out.str(), "");
        EXPECT_FALSE(Exists("NEU.VLM") || Exists("NEU.TRA")) << c.says;
    }
}

// With no --from or --to, the next period starts the day after DEMO's end, 01.07.27, and runs a
// year to 30.06.28.
TEST_F(PeriodCli, CarryForwardIntoTheNextYear) {
    ASSERT_EQ(Run({"carry-forward", "DEMO", "DEMO27"}), 0) << err.str();
    EXPECT_EQ(out.str(), "DEMO27.VLM\n");
    // The success notice goes to stderr; stdout carries only the created file name.
    EXPECT_NE(err.str().find("Mitteilung Die Buchhaltung wurde übertragen"), std::string::npos) << err.str();
    const Bookkeeping bk = Load("DEMO27");
    EXPECT_EQ(bk.PeriodStartText, "01.07.27");
    EXPECT_EQ(bk.PeriodEndText, "30.06.28");
    EXPECT_EQ(bk.TransactionCount, 5);
    EXPECT_EQ(bk.Periodics[2].PeriodicPostingTable[1], "2.7");
}

// The default next period follows the present one without a gap, also
// after a period shorter than a year.
TEST_F(PeriodCli, TheNextPeriodStartsTheDayAfter) {
    ASSERT_EQ(Run({"new", "KURZ", "--from", "01.03.27", "--to", "31.12.27"}), 0) << err.str();
    // KURZ runs ten months, 01.03.27 to 31.12.27, so the next period starts 01.01.28 and still
    // lasts a full year.
    ASSERT_EQ(Run({"carry-forward", "KURZ", "KURZ28"}), 0) << err.str();
    Bookkeeping bk = Load("KURZ28");
    EXPECT_EQ(bk.PeriodStartText, "01.01.28");
    EXPECT_EQ(bk.PeriodEndText, "31.12.28");
}

// Books are their owner's alone when made; a file the owner opened up to
// others keeps its mode when it is written again.
TEST_F(PeriodCli, NewBooksAreReadableByTheirOwnerOnly) {
    ::umask(022);
    // With umask 022, files would normally be readable by group and others. The test requires
    // exactly owner read and write for all three files, whatever the umask.
    ASSERT_EQ(Run({"carry-forward", "DEMO", "DEMO27"}), 0) << err.str();
    namespace fs = std::filesystem;
    for (const char* file : {"DEMO27.VLM", "DEMO27.TRA", "DEMO27.PLA"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(fs::status(books.dir / file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
    // Widening DEMO27.VLM to group-readable and then rewriting it through upgrade shows that an
    // existing file keeps the mode its owner gave it.
    fs::permissions(books.dir / "DEMO27.VLM", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(Run({"upgrade", "DEMO27"}), 0) << err.str();
    EXPECT_EQ(fs::status(books.dir / "DEMO27.VLM").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(PeriodCli, AnExistingNextPeriodIsUpdatedOnlyWhenAsked) {
    ASSERT_EQ(Run({"carry-forward", "DEMO", "DEMO27"}), 0) << err.str();
    const std::string tra = test::ReadBytes(books.dir / "DEMO27.TRA");
    // Without --update, a second carry-forward into existing books stops with status 1 and prints
    // the question about revising the file.
    EXPECT_EQ(Run({"carry-forward", "DEMO", "DEMO27"}), 1);
    EXPECT_NE(err.str().find("Warnung Diese Datei existiert bereits. Soll sie revidiert werden"), std::string::npos)
        << err.str();
    // --update revises without asking, and it leaves the already carried transactions file exactly
    // as it was.
    EXPECT_EQ(Run({"carry-forward", "DEMO", "DEMO27", "--update"}), 0) << err.str();
    EXPECT_EQ(err.str().find("revidiert"), std::string::npos) << "--update asks nothing";
    EXPECT_EQ(test::ReadBytes(books.dir / "DEMO27.TRA"), tra);
}

TEST_F(PeriodCli, UpdateRefusesDifferentCharts) {
    ASSERT_EQ(Run({"carry-forward", "DEMO", "DEMO27"}), 0) << err.str();
    Bookkeeping next;
    ASSERT_EQ(LoadStructure(books.session, next, "DEMO27").ErrorField, 0);
    // Changing one account's level in DEMO27 is enough to make its chart differ from DEMO's.
    next.Accounts[12].AccountLevel = 3;
    ASSERT_EQ(WriteStructure(books.session, next), 0);
    // The structure lock taken by LoadStructure is released here; otherwise the CLI run below
    // could not open DEMO27.
    books.session.StructureLock.Release();
    const std::string vlm = test::ReadBytes(books.dir / "DEMO27.VLM");

    // --lang en selects English messages. The refusal writes nothing to stdout and leaves
    // DEMO27.VLM byte-for-byte unchanged.
    EXPECT_EQ(Run({"--lang", "en", "carry-forward", "DEMO", "DEMO27", "--update"}), 1);
    EXPECT_NE(err.str().find("Error The charts of accounts are not identical! You cannot update this system."),
              std::string::npos)
        << err.str();
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(test::ReadBytes(books.dir / "DEMO27.VLM"), vlm);
}

TEST_F(PeriodCli, CarryForwardTakesAnotherPeriod) {
    // A four-digit year fails the dd.MM.yy format; the message comes in French, and no file is
    // created.
    EXPECT_EQ(Run({"--lang", "fr", "carry-forward", "DEMO", "D27", "--from", "01.07.2027", "--to", "30.06.28"}), 1);
    EXPECT_NE(err.str().find("Mauvais format de la date!"), std::string::npos) << err.str();
    EXPECT_FALSE(Exists("D27.VLM"));
    ASSERT_EQ(Run({"carry-forward", "DEMO", "D27", "--from", "01.01.28", "--to", "31.12.28"}), 0) << err.str();
    EXPECT_EQ(Load("D27").PeriodStartText, "01.01.28");
    // --from without --to is an argument error, status 2, not a refused date.
    EXPECT_EQ(Run({"carry-forward", "DEMO", "D28", "--from", "01.01.28"}), 2);
}

} // namespace
} // namespace velmora
