/*
 * Runs the command-line front end in-process through cli::RunCli, and once as a separate program,
 * against a temporary directory of books, checking its output, exit status and that it leaves
 * files untouched. Each fixture writes its books in SetUp. Each fixture's Run clears both captured
 * streams and puts --dir first, so every command acts on that directory and each assertion sees
 * only the latest run. CliTest uses the sample structure with an empty transaction file, and
 * CliBooksTest uses books saved with postings.
 */
#include "cli/cli.h"
#include "model/structure_file.h"
#include "support/books_session.h"
#include "support/sample_books.h"
#include "support/scoped_environment.h"
#include "support/posted_books.h"
#include "model/password_change.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <sys/wait.h>

namespace velmora {
namespace {

// A program directory holding the sample bookkeeping, and the CLI run on it.
class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Configuration and home are pointed inside the temporary directory, so the runs depend on
        // no settings outside it.
        env.Set("VELMORA_CONFIG_DIR", (books.dir / "config").string());
        env.Set("VELMORA_HOME", (books.dir / "home").string());
        Bookkeeping bk = test::SampleBooks();
        ASSERT_EQ(WriteStructure(books.session, bk), 0);
        test::AddEmptyTransactionFile(books);
        // Writing the structure took its lock. Released here, the CLI can lock the file itself;
        // held, a command ends in status 3, as ABookkeepingInUseIsNotTouched shows.
        books.session.StructureLock.Release();
    }
    int Run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        // --dir goes in front of the test's own global options and command, which may follow it in
        // any order.
        args.insert(args.begin(), {"--dir", books.dir.path().string()});
        return cli::RunCli(args, out, err);
    }
    test::ScopedEnvironment env;
    test::BooksSession books;
    std::ostringstream out, err;
};

TEST_F(CliTest, InfoAsJson) {
    // Global options come before the command, and --json after the bookkeeping name.
    ASSERT_EQ(Run({"--date-format", "dd.MM.yy", "info", "DEMO", "--json"}), 0) << err.str();
    const auto j = nlohmann::json::parse(out.str());
    EXPECT_EQ(j["name"], "DEMO");
    EXPECT_EQ(j["period"], (nlohmann::json{{"start", "01.07.26"}, {"end", "30.06.27"}}));
    EXPECT_EQ(j["class_bounds"], (nlohmann::json{1, 4, 5, 8, 9, 10, 11, 13, 4, 4, 6, 6}));
    EXPECT_EQ(j["capital_account"], 8);
    EXPECT_EQ(j["interim_account"], 7);
    EXPECT_EQ(j["transactions"], 0);
    EXPECT_EQ(j["index_entries"], 0);
    ASSERT_EQ(j["accounts"].size(), 13u);
    // The third account, index 2, has position 3. JSON prints the balance with four decimals; the
    // text report below prints two.
    EXPECT_EQ(j["accounts"][2], (nlohmann::json{{"position", 3}, {"number", 1020}, {"name", "Bank Ärzte"},
                                                {"level", 4}, {"type", 2}, {"kind", 1}, {"balance", "0.0000"}}));
}

TEST_F(CliTest, InfoFollowsTheDateFormatAndLanguage) {
    // The name is also accepted lower case and with its extension. Even with yyyy-MM-dd, the year
    // comes out as 26, as the expectation pins.
    ASSERT_EQ(Run({"--date-format", "yyyy-MM-dd", "info", "demo.vlm", "--json"}), 0) << err.str();
    EXPECT_EQ(nlohmann::json::parse(out.str())["period"]["start"], "26-07-01");

    // M/d/yy still gives 07/01/26, a two-digit month and day. Text rows are tab-separated.
    ASSERT_EQ(Run({"--lang", "en", "--date-format", "M/d/yy", "info", "DEMO"}), 0) << err.str();
    EXPECT_NE(out.str().find("Period: 07/01/26 - 06/30/27\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("3\t1020\tBank Ärzte\t4\t2\t1\t0.00\n"), std::string::npos) << out.str();

    // Without --date-format, only the language of the labels is checked.
    ASSERT_EQ(Run({"--lang", "fr", "info", "DEMO"}), 0);
    EXPECT_NE(out.str().find("Comptabilité: DEMO\n"), std::string::npos) << out.str();
}

TEST_F(CliTest, UpgradeWritesTheFullLayout) {
    const auto vlm = books.dir / "DEMO.VLM";
    std::string bytes = test::ReadBytes(vlm);
    size_t pos = 0;
    // Keeps the bytes up to the 49th \r\n and drops the rest of the structure file, so upgrade has
    // fields to add back.
    for (int i = 0; i < 49; ++i) pos = bytes.find("\r\n", pos) + 2; // ends after line 24
    test::WriteBytes(vlm, bytes.substr(0, pos));
    ASSERT_EQ(Run({"upgrade", "DEMO"}), 0) << err.str();
    EXPECT_EQ(out.str(), "DEMO.VLM\n");
    const std::string upgraded = test::ReadBytes(vlm);
    // The first 10 bytes of the head survive the rewrite unchanged.
    EXPECT_EQ(upgraded.substr(0, pos).substr(0, 10), bytes.substr(0, 10));
    EXPECT_EQ(upgraded.substr(upgraded.size() - 12), "\r\n 0 \r\n 0 \r\n"); // VatLineLong2, StrictMode
    Bookkeeping read;
    // The upgraded file loads without error (ErrorField 0) and yields two VAT lines.
    EXPECT_EQ(LoadStructure(books.session, read, "DEMO").ErrorField, 0);
    EXPECT_EQ(read.VatLineCount, 2);
}

TEST_F(CliTest, ExitStatusSaysWhatWentWrong) {
    test::WriteBytes(books.dir / "BAD.VLM", "\"WINVLM\"\r\n\"" + std::string(40, 'F') + "\"\r\n 0 \r\n 1x \r\n");
    // Each case gives the arguments, the exit status and a fragment that stderr must contain.
    // Usage errors give 2, missing or damaged files give 3, and refused names give 1.
    struct Case { std::vector<std::string> args; int status; const char* says; };
    const std::vector<Case> cases = {
        {{}, 2, "no command"},
        {{"info"}, 2, "takes one bookkeeping name"},
        {{"info", "A", "B"}, 2, "takes one bookkeeping name"},
        {{"--frobnicate", "info", "DEMO"}, 2, "unknown option"},
        {{"--lang", "xx", "info", "DEMO"}, 2, "--lang"},
        {{"--decimal", ",,", "info", "DEMO"}, 2, "one character"},
        {{"launch", "DEMO"}, 2, "unknown command"},
        {{"info", "NOWHERE"}, 3, "Buchhaltung nicht gefunden"},
        {{"info", "BAD"}, 3, "Beschädigte Strukturdatei: BAD.VLM (Zeile 4)"},
        {{"info", "../DEMO"}, 1, "Unzulässiger Name"},
        {{"info", "TOOLONGNAME"}, 1, "Unzulässiger Name"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.args), c.status) << c.says;
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
        // No failing case writes to standard output.
        EXPECT_EQ(out.str(), "");
    }
}

TEST_F(CliTest, ABookkeepingInUseIsNotTouched) {
    // The test takes the structure lock before the CLI runs, so the upgrade meets a file already
    // in use.
    FileLock held;
    ASSERT_EQ(held.Acquire(books.dir / "DEMO.VLM"), FileLock::Outcome::Locked);
    const std::string before = test::ReadBytes(books.dir / "DEMO.VLM");
    EXPECT_EQ(Run({"upgrade", "DEMO"}), 3);
    EXPECT_NE(err.str().find("wird gerade von anderer Stelle"), std::string::npos);
    // The file stays byte for byte as it was, so upgrade wrote nothing while the lock was held
    // elsewhere.
    EXPECT_EQ(test::ReadBytes(books.dir / "DEMO.VLM"), before);
}

TEST_F(CliTest, TheProgramReportsItsExitStatus) {
    // A macro holding the path of the built program, run here as its own process.
    const std::string cli = VELMORA_CLI_PATH;
    const std::string dir = books.dir.path().string();
    auto status = [](const std::string& command) {
        // std::system returns a wait status. WEXITSTATUS extracts the exit code, and a run ended
        // any other way counts as -1. All output is discarded, so only the status is checked.
        int rc = std::system((command + " >/dev/null 2>&1").c_str());
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    };
    EXPECT_EQ(status(cli + " --dir " + dir + " info DEMO --json"), 0);
    EXPECT_EQ(status(cli + " --dir " + dir + " info MISSING"), 3);
    // With no arguments at all, the program exits with status 2, the usage status.
    EXPECT_EQ(status(cli), 2);
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

// The sample books with postings, one of them in the order the loader swaps.
class CliBooksTest : public ::testing::Test {
protected:
    // Only the configuration directory is redirected here; SavePostedBooks writes the structure
    // and the posted transactions.
    void SetUp() override {
        env.Set("VELMORA_CONFIG_DIR", (books.dir / "config").string());
        test::SavePostedBooks(books);
    }
    int Run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        args.insert(args.begin(), {"--dir", books.dir.path().string()});
        return cli::RunCli(args, out, err);
    }
    test::ScopedEnvironment env;
    test::BooksSession books;
    std::ostringstream out, err;
};

TEST_F(CliBooksTest, InfoReportsPostingsAndBalances) {
    ASSERT_EQ(Run({"info", "DEMO", "--json"}), 0) << err.str();
    const auto j = nlohmann::json::parse(out.str());
    // Four transactions give six index entries. The two balances below are equal and opposite,
    // -120 and 120.
    EXPECT_EQ(j["transactions"], 4);
    EXPECT_EQ(j["index_entries"], 6);
    EXPECT_EQ(j["accounts"][1]["balance"], "-120.0000");
    EXPECT_EQ(j["accounts"][9]["balance"], "120.0000");
}

TEST_F(CliBooksTest, CheckFindsSoundBooksSoundAndWritesNothing) {
    // A byte snapshot of the transaction file proves that check keeps the loader's in-memory swap
    // of record 2 out of the file.
    const std::string tra = test::ReadBytes(books.dir / "DEMO.TRA");
    EXPECT_EQ(Run({"check", "DEMO"}), 0) << out.str() << err.str();
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(test::ReadBytes(books.dir / "DEMO.TRA"), tra) << "the swap of record 2 is not written";
}

TEST_F(CliBooksTest, CheckListsEachProblem) {
    // Record 3 gets a day beyond the year; position 10 (an expense account)
    // is turned into an asset.
    std::string tra = test::ReadBytes(books.dir / "DEMO.TRA");
    // Record 3 begins at offset 2 * 46, since records are 46 bytes long; the following lines
    // overwrite bytes of that record only.
    tra[2 * 46] = static_cast<char>(0x90);
    tra[2 * 46 + 1] = 0x01; // day code 400
    tra[2 * 46 + 10] = 2;
    tra[2 * 46 + 12] = 3;
    // The two extra bytes form a partial record at the end of the file.
    test::WriteBytes(books.dir / "DEMO.TRA", tra + "xx");
    std::string vlm = test::ReadBytes(books.dir / "DEMO.VLM");
    // The replacement has the same 31 characters and differs only in the last number, so the rest
    // of the file keeps its layout.
    vlm.replace(vlm.find("\"Material\" 4000  0  0  4  2  5 "), 31, "\"Material\" 4000  0  0  4  2  1 ");
    test::WriteBytes(books.dir / "DEMO.VLM", vlm);

    // Check exits 1 and prints one line per problem to stdout: the damaged transaction, then the
    // short file end, then the account.
    EXPECT_EQ(Run({"--lang", "en", "check", "DEMO"}), 1);
    EXPECT_EQ(out.str(),
              "Transaction 3 is damaged (date or accounts out of range)\n"
              "The transaction file ends with an incomplete record\n"
              "Account at position 10 does not fit its class\n");
}

TEST_F(CliBooksTest, PasswordFileOpensProtectedBooks) {
    {
        Bookkeeping bk;
        ASSERT_EQ(OpenBookkeeping(books.session, bk, "DEMO.VLM", {}).ErrorField, 0);
        // Sets a password on the books with the smallest hash cost, then closes them, so the runs
        // below meet protected books.
        ASSERT_EQ(ChangePassword(books.session, bk, "geheim7", PasswordHashCost::Minimum()), 0);
        CloseBookkeeping(books.session, bk);
    }
    // The file holds the password in upper case with a trailing newline and still opens the books.
    // The password is lower case when set.
    test::WriteBytes(books.dir / "right.txt", "GEHEIM7\n");
    test::WriteBytes(books.dir / "wrong.txt", "geheim8\n");
    EXPECT_EQ(Run({"--password-file", (books.dir / "right.txt").string(), "check", "DEMO"}), 0) << err.str();
    EXPECT_EQ(Run({"--password-file", (books.dir / "right.txt").string(), "info", "DEMO"}), 0);
    EXPECT_NE(out.str().find("Eigenkapital"), std::string::npos);
    EXPECT_EQ(Run({"--password-file", (books.dir / "wrong.txt").string(), "info", "DEMO"}), 1);
    EXPECT_NE(err.str().find("Falsches Passwort!"), std::string::npos);
    // Without --password-file, protected books give status 1, and the message names the option.
    EXPECT_EQ(Run({"info", "DEMO"}), 1);
    EXPECT_NE(err.str().find("--password-file"), std::string::npos);
    // A password file that does not exist gives status 3, like other missing files.
    EXPECT_EQ(Run({"--password-file", (books.dir / "none.txt").string(), "info", "DEMO"}), 3);
}

} // namespace
} // namespace velmora
