/*
 * Runs velmora-cli post and delete through PostingCliTest's Run and checks the exit status, the
 * printed record numbers and the error text in the chosen language. Afterwards it checks the
 * transaction file's size and the reopened books' index count. The status is 0 on success, 1 when
 * the books refuse, 2 for a usage error and 3 when the books are not found. Strict books, and
 * posting texts with control characters or bad UTF-8, are covered as well.
 */
#include "cli/cli.h"
#include "model/transaction_file.h"
#include "shell/open_bookkeeping.h"
#include "support/posting_cli.h"

#include <gtest/gtest.h>

#include <sstream>

namespace velmora {
namespace {

using test::PostingCliTest;

TEST_F(PostingCliTest, PostStoresAsThePostingFormDoes) {
    struct Case {
        std::vector<std::string> args;
        std::string lang;
        int status;
        std::string printed;
        std::string says; // in the error stream
        std::int32_t stored;
    };
    // A sale against 3000 stores two records and prints both numbers, one of them its tax
    // sub-posting. 01000 counts as the same account as 1000, and each refusal prints and stores
    // nothing.
    const std::vector<Case> cases = {
        {{"post", "DEMO", "5.07", "50", "4000", "1000", "Material"}, "en", 0, "1\n", "", 1},
        {{"post", "DEMO", "5.7", "107.50", "1000", "3000", "Barverkauf"}, "en", 0, "1\n2\n", "", 2},
        {{"post", "DEMO", "5.7", "20", "1000", "1100", "Zahlung Müller"}, "en", 0, "1\n", "", 1},
        {{"post", "DEMO", "5.7", "0", "1000", "3000", "x"}, "en", 1, "", "Error Illegal amount!", 0},
        {{"post", "DEMO", "5.7", "0", "1000", "3000", "x"}, "de", 1, "", "Fehler Unzulässiger Betrag!", 0},
        {{"post", "DEMO", "1.7", "10", "1000", "3000", "x"}, "en", 1, "",
         "Error Transactions on the first day of the accounting period", 0},
        {{"post", "DEMO", "5.7", "10", "1000", "01000", "x"}, "fr", 1, "",
         "Erreur Les numéros de comptes doivent être uniques!", 0},
        {{"post", "DEMO", "5.7", "10", "1000", "3000", ""}, "en", 1, "", "Error Missing description!", 0},
        {{"post", "DEMO", "5.7", "10", "1000", "3000", "Pfeil \xE2\x86\x92"}, "en", 1, "", "cannot keep", 0},
        // A record keeps 30 characters (ü is one): a longer text is refused, not cut.
        {{"post", "DEMO", "5.7", "10", "1000", "1100", "Zahlung M\xC3\xBCller Rechnung 25-001"}, "en", 0, "1\n", "", 1},
        {{"post", "DEMO", "5.7", "10", "1000", "1100", "Zahlung M\xC3\xBCller Rechnung 25-0012"}, "en", 1, "",
         "the posting text has 31 characters; at most 30 are kept", 0},
        {{"post", "DEMO", "5.7", "10", "1000", "3000"}, "en", 2, "", "post takes NAME DATE", 0},
        {{"post", "NOWHERE", "5.7", "10", "1000", "3000", "x"}, "en", 3, "", "Bookkeeping not found", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[2] + " " + c.args[3] + " " + c.lang);
        // Each case starts from an empty transaction file, so the first record stored is always
        // number 1.
        test::WriteBytes(books.dir / "DEMO.TRA", "");
        EXPECT_EQ(Run(c.args, c.lang), c.status) << err.str();
        EXPECT_EQ(out.str(), c.printed);
        if (!c.says.empty()) {
            EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
        }
        // Each stored record takes kRecordSize bytes on disk and has two index entries.
        EXPECT_EQ(Tra().size(), static_cast<std::size_t>(c.stored) * kRecordSize);
        EXPECT_EQ(Reopened().IndexCount(), 2 * c.stored);
    }
}

TEST_F(PostingCliTest, DeleteNeedsYesAndDeletesOnce) {
    // The sale stores records 1 and 2, record 2 being its tax.
    ASSERT_EQ(Run({"post", "DEMO", "5.7", "107.50", "1000", "3000", "Barverkauf"}), 0) << err.str();
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string printed;
        std::string says;
    };
    // The cases run in order. The usage errors leave record 2 alone and the first real deletion
    // succeeds. A second deletion and number 9, which was never stored, both get the same refusal.
    const std::vector<Case> cases = {
        {{"delete", "DEMO", "2"}, 2, "", "--yes confirms the deletion"},
        {{"delete", "DEMO", "two", "--yes"}, 2, "", "delete takes NAME NUMBER --yes"},
        {{"delete", "DEMO", "--yes"}, 2, "", "delete takes NAME NUMBER --yes"},
        {{"post", "DEMO", "5.7", "1", "1000", "3200", "x", "--yes"}, 2, "", "--yes does not go with post"},
        {{"delete", "DEMO", "2", "--yes"}, 0, "2\n", ""},
        {{"delete", "DEMO", "2", "--yes"}, 1, "", "Error Transaction already deleted!"},
        {{"delete", "DEMO", "9", "--yes"}, 1, "", "Error Transaction already deleted!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        EXPECT_EQ(Run(c.args), c.status) << err.str();
        EXPECT_EQ(out.str(), c.printed);
        if (!c.says.empty()) {
            EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
        }
    }
    const Bookkeeping bk = Reopened();
    // The deleted record still counts, while the index keeps only the sale's two entries.
    EXPECT_EQ(bk.TransactionCount, 2);
    EXPECT_EQ(bk.IndexCount(), 2);
    EXPECT_EQ(bk.Accounts[14].AccountBalance, -AmountFromText("107.50")); // the sale stays, its tax is gone
}

// A line end or a tab in a posting text would forge rows in every listing
// made of it: control characters are stored as blanks. A text that is not
// UTF-8 in its shortest form is refused, not read as another character.
TEST_F(PostingCliTest, TextsAreTexts) {
    ASSERT_EQ(Run({"post", "DEMO", "5.7", "20", "1000", "1100", "a\tb\nc\r\x1B[1m"}), 0) << err.str();
    Bookkeeping bk = Reopened();
    ASSERT_EQ(OpenBookkeeping(books.session, bk, "DEMO.VLM", {}, OpenMode::ReadOnly).ErrorField, 0);
    // Worked: tab, line end, carriage return and escape each become one blank, so a\tb\nc\r\x1B[1m
    // is stored as "a b c  [1m" with two blanks before [1m.
    EXPECT_EQ(ReadTransaction(books.session, bk, 1).PostingText, "a b c  [1m");
    CloseBookkeeping(books.session, bk);
    // Each of these byte sequences is refused with status 1 and the "cannot keep" message.
    for (const char* overlong : {"\xC1\x81", "\xE0\x80\xA2", "\xED\xA0\x80", "\xC3"}) {
        SCOPED_TRACE(overlong);
        EXPECT_EQ(Run({"post", "DEMO", "5.7", "20", "1000", "1100", overlong}), 1);
        EXPECT_NE(err.str().find("cannot keep"), std::string::npos) << err.str();
    }
}

TEST_F(PostingCliTest, StrictBooksKeepTheirPostings) {
    ASSERT_EQ(Run({"post", "DEMO", "5.7", "10", "1000", "4000", "Material"}), 0) << err.str();
    Bookkeeping strict = test::PostingBooks();
    strict.StrictMode = 1;
    // The books are saved as strict after the posting was stored, so the posting exists but can no
    // longer be deleted; the transaction file stays byte for byte the same.
    Save(strict);
    const std::string tra = Tra();
    EXPECT_EQ(Run({"delete", "DEMO", "1", "--yes"}), 1);
    EXPECT_NE(err.str().find("kept by strict rules"), std::string::npos) << err.str();
    EXPECT_EQ(Tra(), tra);
    EXPECT_EQ(Reopened().IndexCount(), 2);
}

} // namespace
} // namespace velmora
