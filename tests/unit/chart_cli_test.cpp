// velmora-cli chart: the chart as the editor's grid shows it, and setting
// up a chart from a template through the editor's own row checks.
#include "cli/cli.h"
#include "model/structure_file.h"
#include "support/books_session.h"
#include "support/posted_books.h"
#include "support/sample_books.h"
#include "support/scoped_environment.h"

#include <gtest/gtest.h>

#include <sstream>
#include <sys/stat.h>

namespace velmora {
namespace {

// Each test runs the CLI against a fresh books folder, with VELMORA_CONFIG_DIR and VELMORA_HOME
// set to folders inside it.
class ChartCli : public ::testing::Test {
protected:
    void SetUp() override {
        env.Set("VELMORA_CONFIG_DIR", (books.dir / "config").string());
        env.Set("VELMORA_HOME", (books.dir / "home").string());
    }
    // Both streams are emptied first so that each call's output stands alone. The args vector is
    // taken by value, so inserting the global options does not touch the caller's list.
    int Run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        // The global options go before everything else. A test's own --lang then still comes ahead
        // of the command, and dates such as 01.01.27 parse as day, month, year.
        args.insert(args.begin(), {"--dir", books.dir.path().string(), "--date-format", "dd.MM.yy"});
        return cli::RunCli(args, out, err);
    }
    // Every call writes the same vorlage.txt, so a later template overwrites the earlier one.
    std::string Template(const std::string& utf8) {
        test::WriteBytes(books.dir / "vorlage.txt", utf8);
        return (books.dir / "vorlage.txt").string();
    }
    std::string Bytes(const std::string& file) { return test::ReadBytes(books.dir / file); }
    test::ScopedEnvironment env;
    test::BooksSession books;
    std::ostringstream out, err;
};

TEST_F(ChartCli, PrintsTheChartAsTheGridShowsIt) {
    Bookkeeping bk = test::SampleBooks();
    ASSERT_EQ(WriteStructure(books.session, bk), 0);
    test::AddEmptyTransactionFile(books);
    // The lock this session took while writing is given up before the CLI opens the same books.
    books.session.StructureLock.Release();
    // The output is tab-separated. Level 4 names are indented by spaces as in the grid, group rows
    // are not, and the kind column uses short words such as Startkap.
    ASSERT_EQ(Run({"chart", "DEMO"}), 0) << err.str();
    EXPECT_EQ(out.str(),
              "Index\tKto.-Nr.\tBezeichnung\tStufe\tKonto-Typ\tKonto-Art\n"
              "1\t1\tAktiven\t1\tGruppe\tAktivum\n"
              "2\t1000\t               Kasse\t4\tDetail\tAktivum\n"
              "3\t1020\t               Bank Ärzte\t4\tDetail\tAktivum\n"
              "4\t1100\t               Debitor Müller\t4\tDetail\tDebitor\n"
              "5\t2\tPassiven\t1\tGruppe\tPassivum\n"
              "6\t2000\t               Kreditor Dupont\t4\tDetail\tKreditor\n"
              "7\t2100\t               Sammelkonto\t4\tDetail\tSammel\n"
              "8\t2800\t               Eigenkapital\t4\tDetail\tStartkap.\n"
              "9\t3\tAufwand\t1\tGruppe\tAufwand\n"
              "10\t4000\t               Material\t4\tDetail\tAufwand\n"
              "11\t4\tErtrag\t1\tGruppe\tErtrag\n"
              "12\t3000\t               Verkauf\t4\tDetail\tErtrag\n"
              "13\t3200\t               Dienstleistung\t4\tDetail\tErtrag\n");
    // Only the header and the type and kind words follow the language; stored names such as
    // Sammelkonto stay as they are.
    ASSERT_EQ(Run({"--lang", "fr", "chart", "DEMO"}), 0) << err.str();
    EXPECT_NE(out.str().find("Index\tNuméro\tIntitulé du compte\tNiveau\tType\tClasse\n"), std::string::npos);
    EXPECT_NE(out.str().find("\n7\t2100\t               Sammelkonto\t4\tDétail\tIntérim\n"), std::string::npos);
}

// A new bookkeeping set up from a template with a byte order mark, CR LF
// line ends, an empty row, a double quote, and a debtor given level 2.
TEST_F(ChartCli, LoadsATemplate) {
    // The book is created as muster but addressed and stored as MUSTER.
    ASSERT_EQ(Run({"new", "muster", "--from", "01.01.27", "--to", "31.12.27"}), 0) << err.str();
    // The expected grid shows what loading does to this template. The byte order mark is skipped
    // and CR LF is read as a line end. The inner blank line becomes empty row 4, while the
    // trailing blank line adds no row. The double quotes come back as single quotes, and the
    // debtor given level 2 is stored at level 4.
    const std::string file = Template("\xEF\xBB\xBF"
                                      "1\tAktiven\t1\t1\r\n"
                                      "1000\tKasse \"Haupt\"\t4\t1\r\n"
                                      "1100\tDebitoren Zürich\t2\t2\r\n"
                                      "\r\n"
                                      "2\tPassiven\t1\t3\r\n"
                                      "2100\tSammelkonto\t4\t7\r\n"
                                      "2800\tEigenkapital\t4\t8\r\n"
                                      "3\tAufwand\t1\t5\r\n"
                                      "4000\tMaterial\t4\t5\r\n"
                                      "4\tErtrag\t1\t6\r\n"
                                      "3000\tVerkauf\t4\t6\r\n"
                                      "\r\n");
    // Nothing goes to err, because the template has every main class, level 1 in each, a capital
    // account and an interim account.
    ASSERT_EQ(Run({"chart", "MUSTER", "--load", file}), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    ASSERT_EQ(Run({"chart", "MUSTER"}), 0) << err.str();
    EXPECT_EQ(out.str(),
              "Index\tKto.-Nr.\tBezeichnung\tStufe\tKonto-Typ\tKonto-Art\n"
              "1\t1\tAktiven\t1\tGruppe\tAktivum\n"
              "2\t1000\t               Kasse 'Haupt'\t4\tDetail\tAktivum\n"
              "3\t1100\t               Debitoren Zürich\t4\tDetail\tDebitor\n"
              "4\t\t\t\t\t\n"
              "5\t2\tPassiven\t1\tGruppe\tPassivum\n"
              "6\t2100\t               Sammelkonto\t4\tDetail\tSammel\n"
              "7\t2800\t               Eigenkapital\t4\tDetail\tStartkap.\n"
              "8\t3\tAufwand\t1\tGruppe\tAufwand\n"
              "9\t4000\t               Material\t4\tDetail\tAufwand\n"
              "10\t4\tErtrag\t1\tGruppe\tErtrag\n"
              "11\t3000\t               Verkauf\t4\tDetail\tErtrag\n");
    Bookkeeping bk;
    ASSERT_EQ(LoadStructure(books.session, bk, "MUSTER").ErrorField, 0);
    books.session.StructureLock.Release();
    // The assets run 1 to 3 and the liabilities 5 to 7, so the empty row 4 belongs to no class.
    // The debtors are row 3 only, and the creditor bounds stay 0 because no creditor was given.
    const std::int16_t bounds[13] = {0, 1, 3, 5, 7, 8, 9, 10, 11, 3, 3, 0, 0};
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(bk.ClassBounds[i], bounds[i]) << i;
    EXPECT_EQ(bk.CapitalAccount, 7);
    EXPECT_EQ(bk.InterimAccount, 6);
    EXPECT_EQ(bk.NoCreditors, 1);
}

TEST_F(ChartCli, FirstRefusedRowEndsItAndNothingIsSaved) {
    ASSERT_EQ(Run({"new", "muster", "--from", "01.01.27", "--to", "31.12.27"}), 0) << err.str();
    const std::string before = Bytes("MUSTER.VLM");
    const std::string file = Template("1\tAktiven\t1\t1\n1000\tKasse\t4\t1\n001000\tBank\t4\t1\n1020\tPost\t4\t1\n");
    EXPECT_EQ(Run({"chart", "MUSTER", "--load", file}), 1);
    EXPECT_EQ(err.str(), "velmora-cli: " + file +
                             ":3: Fehler! Kontonummer existiert schon. Eine nicht schon existierende Nummer "
                             "verwenden.\n");
    EXPECT_EQ(Bytes("MUSTER.VLM"), before);

    const std::string order = Template("1\tAktiven\t1\t1\n5\tAufwand\t1\t5\n\n2\tPassiven\t1\t3\n");
    EXPECT_EQ(Run({"--lang", "en", "chart", "MUSTER", "--load", order}), 1);
    EXPECT_EQ(err.str(), "velmora-cli: " + order +
                             ":4: Error! Wrong sequence of the account classes. You must observe the following "
                             "sequence: assets, liabilities, expenditure, revenue.\n");
    EXPECT_EQ(Bytes("MUSTER.VLM"), before);
}

TEST_F(ChartCli, LinesNoTypingCouldProduceAreRefused) {
    ASSERT_EQ(Run({"new", "muster", "--from", "01.01.27", "--to", "31.12.27"}), 0) << err.str();
    const std::pair<const char*, const char*> lines[] = {
        {"1000\tKasse\t4\n", "four fields separated by tabs expected: number, name, level, kind"},
        {"1000\tKasse\t5\t1\n", "the level is 1, 2, 3 or 4"},
        {"1000\tKasse\t4\t9\n", "the kind is a code from 1 to 8"},
        {"1234567\tKasse\t4\t1\n", "the account number field takes at most 6 characters"},
        {"1000\tKasse \xE2\x82\xAC \xE2\x88\x9A\t4\t1\n", "not UTF-8, or a character the books cannot keep"},
    };
    for (const auto& [line, problem] : lines) {
        const std::string file = Template(std::string("1\tAktiven\t1\t1\n") + line);
        EXPECT_EQ(Run({"chart", "MUSTER", "--load", file}), 1) << line;
        EXPECT_EQ(err.str(), "velmora-cli: " + file + ":2: " + problem + "\n");
    }
}

// The books are written with postings, so the load is refused and DEMO.VLM stays byte for byte the
// same.
TEST_F(ChartCli, BooksWithPostingsAreNotReloaded) {
    test::SavePostedBooks(books);
    const std::string before = Bytes("DEMO.VLM");
    EXPECT_EQ(Run({"chart", "DEMO", "--load", Template("1\tAktiven\t1\t1\n")}), 1);
    EXPECT_NE(err.str().find("has postings"), std::string::npos) << err.str();
    EXPECT_EQ(Bytes("DEMO.VLM"), before);
}

// A template is a regular file of reasonable size holding accounts: a
// folder, a FIFO (never waited on), an empty file or a huge one is refused
// and the chart stays as it was.
TEST_F(ChartCli, WhatIsNoTemplateLeavesTheChart) {
    // The folder, the FIFO, the oversized file and the missing file end with status 3. The file of
    // blank lines ends with 1. In each case DEMO.VLM is unchanged.
    Bookkeeping bk = test::SampleBooks();
    ASSERT_EQ(WriteStructure(books.session, bk), 0);
    test::AddEmptyTransactionFile(books);
    books.session.StructureLock.Release();
    const std::string before = Bytes("DEMO.VLM");
    std::filesystem::create_directory(books.dir / "folder");
    // Opening a FIFO for reading blocks until a writer appears, so the test would hang unless the
    // file kind is checked before the file is read.
    ASSERT_EQ(::mkfifo((books.dir / "fifo").c_str(), 0600), 0);
    test::WriteBytes(books.dir / "empty.txt", "\n\n");
    // Template("") creates vorlage.txt empty, and resize_file then extends it to 3145728 zero
    // bytes.
    std::filesystem::resize_file(Template(""), 3 * 1024 * 1024);
    struct Case { std::string file; int status; const char* says; };
    for (const Case& c : {Case{(books.dir / "folder").string(), 3, "not a regular file"},
                          Case{(books.dir / "fifo").string(), 3, "not a regular file"},
                          Case{(books.dir / "empty.txt").string(), 1, "holds no account"},
                          Case{(books.dir / "vorlage.txt").string(), 3, "larger than"},
                          Case{(books.dir / "missing.txt").string(), 3, "missing.txt"}}) {
        // Failures are labelled with the file under test.
        SCOPED_TRACE(c.file);
        EXPECT_EQ(Run({"chart", "DEMO", "--load", c.file}), c.status);
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
        EXPECT_EQ(Bytes("DEMO.VLM"), before);
    }
}

// An existing chart is replaced as a user would: every account erased and
// its line removed, so that its planning values are gone with it.
TEST_F(ChartCli, ReplacesAChartWithoutPostings) {
    Bookkeeping bk = test::SampleBooks();
    ASSERT_EQ(WriteStructure(books.session, bk), 0);
    test::AddEmptyTransactionFile(books);
    books.session.StructureLock.Release();
    // The planning file is filled with nonzero bytes. After the replace, the same length reads as
    // all zeros, so the values went with the erased accounts.
    test::WriteBytes(books.dir / "DEMO.PLA", std::string(13 * 144, '\x01'));
    const std::string file = Template("1\tAktiven\t1\t1\n1000\tKasse\t4\t1\n2\tPassiven\t1\t3\n2800\tKapital\t4\t8\n");
    // Warnings go to err as single lines prefixed with Warning!, and the status is still 0.
    ASSERT_EQ(Run({"--lang", "en", "chart", "DEMO", "--load", file}), 0) << err.str();
    EXPECT_EQ(err.str(),
              "Warning! Not all main account classes (assets, liabilities, expense, revenue) have been defined.\n"
              "Warning! Level 1 account groups have not been defined for all main account classes (assets, "
              "liabilities, expense, revenue). If you want to display the balance sheet and the income statement "
              "for level 1 only, you must use that level in all main account classes.\n"
              "Warning! The interim account has not been defined. VELMORA cannot assist you when entering split "
              "transactions.\n");
    ASSERT_EQ(Run({"chart", "DEMO"}), 0);
    EXPECT_EQ(out.str(), "Index\tKto.-Nr.\tBezeichnung\tStufe\tKonto-Typ\tKonto-Art\n"
                         "1\t1\tAktiven\t1\tGruppe\tAktivum\n"
                         "2\t1000\t               Kasse\t4\tDetail\tAktivum\n"
                         "3\t2\tPassiven\t1\tGruppe\tPassivum\n"
                         "4\t2800\t               Kapital\t4\tDetail\tStartkap.\n");
    EXPECT_EQ(Bytes("DEMO.PLA"), std::string(13 * 144, '\0'));
}

// Status 2 covers a missing book name, an extra argument, --load without a file, and --from, which
// only the new command takes.
TEST_F(ChartCli, Usage) {
    EXPECT_EQ(Run({"chart"}), 2);
    EXPECT_EQ(Run({"chart", "DEMO", "OTHER"}), 2);
    EXPECT_EQ(Run({"chart", "DEMO", "--load"}), 2);
    EXPECT_EQ(Run({"chart", "DEMO", "--from", "1.1.27"}), 2);
}

} // namespace
} // namespace velmora
