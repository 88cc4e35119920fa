// Importing postings from a text file: every kind of line the file may hold
// gives the records and the error log byte for byte, in English and German;
// the log can itself be imported again; numbers that do not fit are refused,
// never wrapped; the transaction file's limit stops the import.
#include "posting/posting_import.h"
#include "support/posting_cli.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::Amount;

// One line of each kind, with CR LF and LF line ends and a last line
// without one (period 1.7.26 to 30.6.27, text mandatory).
const std::string kImportFile =
    "77\t150.00\t1000\t3000\tSale\r\n"                 // entered, with the VAT of 3000's definition
    "77\t150,00\t1000\t1020\tComma decimal\r\n"        // entered
    "\r\n"                                             // day code 0
    "0\t10\t1000\t1020\tDay 0\r\n"
    "400\t10\t1000\t1020\tDay 400\n"
    "124\t10\t1000\t1020\t31 April\r\n"
    "200\t10\t2800\t1000\tCapital after the first day\r\n"
    "187\t10\t1000\t1020\tFirst day, ordinary accounts\r\n"  // entered
    "60\t10\t1000\t1020\t29 February 2027\r\n"
    "77\t0\t1000\t1020\tZero\r\n"
    "77\t\"150.00\"\t1000\t1020\tQuoted\r\n"
    "77\t200000000\t1000\t1020\tToo large\r\n"
    "77\t99999999999999999999999\t1000\t1020\tPast the currency range\r\n"
    "77\t10\t9999\t1020\tUnknown K1\r\n"
    "77\t10\t1000\t9999\tUnknown K2\r\n"
    "77\t10\t1000\t1000\tEqual accounts\r\n"
    "77\t10\t1\t1020\tGroup account\r\n"
    "77\t10\t1000\t1020\r\n"                           // no text while it is mandatory
    "77\t10\t1000\t1020\tA text of forty characters, cut to 30.\r\n"  // entered, cut
    "77\t10\t1000\t1020\tText\tsixth field\r\n"
    "77\t1,000.00\t1000\t1020\tGrouped as meant\r\n"   // entered: 1000.00
    "77\t1.000,00\t1000\t1020\tGrouped otherwise\r\n"
    "99999\t10\t1000\t1020\tHuge day code\r\n"
    "77\t25\t4000\t1000\tExpense first";               // entered, turned round

class PostingImport : public test::PostingCliTest {
protected:
    std::string ImportFile(const std::string& bytes, const std::string& name = "import.txt") {
        test::WriteBytes(books.dir / name, bytes);
        return (books.dir / name).string();
    }
    std::string Log() const { return test::ReadBytes(books.dir / kImportLogName); }
};

TEST_F(PostingImport, EveryKindOfLineInEnglish) {
    const std::string file = ImportFile(kImportFile);
    ASSERT_EQ(Run({"import", "DEMO", file}, "en"), 1) << err.str();
    EXPECT_EQ(out.str(), "entered 6, rejected 18\n" + (books.dir / kImportLogName).string() + "\n");
    EXPECT_TRUE(test::MatchesGolden("import_log_en.txt", Log()));
    EXPECT_TRUE(test::MatchesGolden("import_postings.tra", Tra()));

    const Bookkeeping bk = Reopened();
    EXPECT_EQ(bk.TransactionCount, 7); // six lines and the VAT of the sale
    EXPECT_EQ(bk.Accounts[FindAccount(bk, 2200)].AccountBalance, -Amount("10.47"));
    EXPECT_EQ(bk.Accounts[FindAccount(bk, 1020)].AccountBalance, -Amount("1170.00"));
    EXPECT_EQ(bk.Accounts[FindAccount(bk, 4000)].AccountBalance, Amount("25"));
    EXPECT_NE(Tra().find("A text of forty characters, cu"), std::string::npos);
    EXPECT_EQ(Tra().find("A text of forty characters, cut"), std::string::npos);
}

TEST_F(PostingImport, TheReasonsInGerman) {
    ASSERT_EQ(Run({"import", "DEMO", ImportFile(kImportFile)}, "de"), 1) << err.str();
    EXPECT_TRUE(test::MatchesGolden("import_log_de.txt", Log()));
    EXPECT_NE(Log().find("\tFehler: Unzul\xE4ssiges Datum\r\n"), std::string::npos);
    EXPECT_TRUE(test::MatchesGolden("import_postings.tra", Tra()));
}

TEST_F(PostingImport, TheSameFileTwiceIsEnteredTwice) {
    const std::string file = ImportFile("77\t10\t1000\t1020\tOnce\r\n");
    ASSERT_EQ(Run({"import", "DEMO", file}), 0) << err.str();
    EXPECT_EQ(out.str(), "entered 1, rejected 0\n");
    EXPECT_EQ(Log(), "");
    ASSERT_EQ(Run({"import", "DEMO", file}), 0);
    EXPECT_EQ(Reopened().TransactionCount, 2);
}

// The log is read whole before the new one is written: importing it (to
// enter corrected lines) finds every line it held.
TEST_F(PostingImport, TheLogItselfCanBeImported) {
    ASSERT_EQ(Run({"import", "DEMO", ImportFile("0\t10\t1000\t1020\tDay 0\r\n124\t5\t1000\t1020\tX\r\n")}), 1);
    const std::string first = Log();
    ASSERT_EQ(Run({"import", "DEMO", (books.dir / kImportLogName).string()}), 1);
    EXPECT_EQ(out.str().substr(0, 22), "entered 0, rejected 2\n");
    // Each logged line has one field more now.
    EXPECT_EQ(Log(), "0\t10\t1000\t1020\tDay 0\tError: Illegal date\tError: More than five fields\r\n"
                     "124\t5\t1000\t1020\tX\tError: Illegal date\tError: More than five fields\r\n");
    EXPECT_NE(first, "");
}

TEST_F(PostingImport, TextOptionalAndALeapFebruary) {
    Bookkeeping bk = test::PostingBooks();
    bk.TextOptional = 1;
    bk.PeriodStartYearText = "27";
    bk.PeriodEndYearText = "28"; // February 2028
    Save(bk);
    ASSERT_EQ(Run({"import", "DEMO", ImportFile("77\t10\t1000\t1020\n60\t10\t1000\t1020\tLeap day")}), 0) << err.str();
    EXPECT_EQ(out.str(), "entered 2, rejected 0\n");
}

TEST_F(PostingImport, AFileThatCannotBeReadChangesNothing) {
    test::WriteBytes(books.dir / kImportLogName, "kept\r\n");
    EXPECT_EQ(Run({"import", "DEMO", (books.dir / "missing.txt").string()}), 3);
    EXPECT_NE(err.str().find("Error when trying to read data from "), std::string::npos) << err.str();
    EXPECT_EQ(Log(), "kept\r\n");
    EXPECT_EQ(Run({"import", "DEMO"}), 2);
}

// In the window: an empty file enters nothing and asks nothing; a full
// transaction file stops the import and says how many were entered.
TEST(PostingImportCore, EmptyFileAndFullFile) {
    test::PostingDesk desk;
    desk.bk.Views.AutoEntryConfirmed = 0;
    test::WriteBytes(desk.s.dir / "empty.txt", "");
    ImportOutcome outcome = ImportPostingFile(desk.s.session, desk.bk, desk.views, nullptr, desk.s.dir / "empty.txt");
    EXPECT_EQ(outcome.Entered + outcome.Rejected, 0);
    EXPECT_TRUE(desk.s.prompter.shown.empty());
    EXPECT_TRUE(outcome.LogWritten);

    desk.bk.TransactionCount = kMaxTransactions - 1;
    test::WriteBytes(desk.s.dir / "full.txt", "77\t10\t1000\t1020\tA\r\n77\t10\t1000\t1020\tB\r\n0\t1\t1\t1\t\r\n");
    outcome = ImportPostingFile(desk.s.session, desk.bk, desk.views, nullptr, desk.s.dir / "full.txt");
    EXPECT_TRUE(outcome.CapacityReached);
    EXPECT_EQ(outcome.Entered, 1);
    EXPECT_EQ(outcome.Rejected, 0); // the rest is neither entered nor logged
    ASSERT_FALSE(desk.s.prompter.shown.empty());
    EXPECT_NE(desk.s.prompter.Last().text.find(" 1 "), std::string::npos) << desk.s.prompter.Last().text;
}

} // namespace
} // namespace velmora
