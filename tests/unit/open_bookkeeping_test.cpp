/*
 * Opens saved demo books through OpenBookkeeping and checks what is left in the Bookkeeping and
 * the session. A successful open leaves the structure, the transactions and a posting index in
 * account order, and holds the lock. The failures tested leave an emptied Bookkeeping with the
 * lock released. Further cases cover a missing transaction file in both modes, a password asked
 * once through the PasswordEntry callback, a second process finding the books in use, and the
 * rules CheckBookName applies to names.
 */
#include "model/password_change.h"
#include "shell/open_bookkeeping.h"
#include "support/posted_books.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

namespace velmora {
namespace {

using test::BooksSession;

// A PasswordEntry that answers every key line with no key.
PasswordEntry NoPassword() {
    return [](const std::string&) -> std::optional<ScramblingKey> { return std::nullopt; };
}

TEST(OpenBookkeeping, LoadsStructureTransactionsAndIndex) {
    BooksSession s;
    test::SavePostedBooks(s);
    Bookkeeping bk;
    const OpenOutcome o = OpenBookkeeping(s.session, bk, "DEMO.VLM", NoPassword());
    ASSERT_EQ(o.ErrorField, 0);
    EXPECT_EQ(o.Status, StructureStatus::Opened);
    EXPECT_EQ(bk.BookkeepingName, "DEMO");
    EXPECT_EQ(bk.AccountCount, 13);
    EXPECT_EQ(bk.TransactionCount, 4);
    EXPECT_EQ(bk.IndexCount(), 6);
    EXPECT_EQ(bk.PostingsDirty, 0);
    EXPECT_EQ(bk.Accounts[2].AccountBalance, Currency::FromUnits(-120));
    EXPECT_EQ(bk.Accounts[3].AccountBalance, Currency::FromUnits(1000));
    // In account order.
    for (std::int32_t i = 1; i < bk.IndexCount(); ++i)
        EXPECT_LE(std::abs(bk.PostingIndex[i].IndexAccount), std::abs(bk.PostingIndex[i + 1].IndexAccount));
    // A successful open keeps the structure lock and the transaction file open until
    // CloseBookkeeping.
    EXPECT_TRUE(s.session.StructureLock.Held());
    EXPECT_TRUE(s.session.Transactions.IsOpen());
}

// Without its transaction file a bookkeeping is damaged, in either mode:
// read as an empty year it would lose every balance without a word.
TEST(OpenBookkeeping, AMissingTransactionFileIsDamageNotAnEmptyYear) {
    // Both modes must report Damaged, show exactly one message naming DEMO.TRA, and must not
    // create the file again.
    for (const OpenMode mode : {OpenMode::ReadWrite, OpenMode::ReadOnly}) {
        BooksSession s;
        test::SavePostedBooks(s);
        std::filesystem::remove(s.dir / "DEMO.TRA");
        Bookkeeping bk;
        const OpenOutcome o = OpenBookkeeping(s.session, bk, "DEMO.VLM", NoPassword(), mode);
        EXPECT_NE(o.ErrorField, 0);
        EXPECT_EQ(o.Status, StructureStatus::Damaged);
        EXPECT_FALSE(std::filesystem::exists(s.dir / "DEMO.TRA")) << "never made anew";
        ASSERT_EQ(s.prompter.shown.size(), 1u);
        EXPECT_NE(s.prompter.Last().text.find("DEMO.TRA"), std::string::npos) << s.prompter.Last().text;
    }
}

TEST(OpenBookkeeping, ProtectedBooksOpenOnlyWithThePassword) {
    BooksSession s;
    test::SavePostedBooks(s);
    {
        Bookkeeping bk;
        ASSERT_EQ(OpenBookkeeping(s.session, bk, "DEMO.VLM", NoPassword()).ErrorField, 0);
        ASSERT_EQ(ChangePassword(s.session, bk, "abc12", PasswordHashCost::Minimum()), 0);
        CloseBookkeeping(s.session, bk);
    }
    // typed builds a PasswordEntry that answers with a fixed password through VerifiedKey and
    // counts each call. The answer is copied into the lambda, while the counter is captured by
    // reference.
    int asked = 0;
    auto typed = [&asked](std::string answer) {
        return [&asked, answer](const std::string& keyLine) {
            ++asked;
            return VerifiedKey(keyLine, answer);
        };
    };
    Bookkeeping bk;
    // The password was set in lower case, and the upper-case answer still opens the books after
    // one question. Readable account names and posting texts show that the key was applied.
    OpenOutcome o = OpenBookkeeping(s.session, bk, "DEMO.VLM", typed("ABC12"));
    ASSERT_EQ(o.ErrorField, 0);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(bk.Accounts[8].AccountName, "Eigenkapital");
    EXPECT_EQ(ReadTransaction(s.session, bk, 2).PostingText, "Material bar");

    // Cancelled (or never right): nothing stays open.
    o = OpenBookkeeping(s.session, bk, "DEMO.VLM", typed("wrong"));
    EXPECT_EQ(o.ErrorField, 1);
    EXPECT_TRUE(o.PasswordCancelled);
    EXPECT_EQ(bk.BookkeepingName, "");
    EXPECT_TRUE(bk.BookPassword.IsEmpty());
    EXPECT_EQ(bk.PasswordKeyLine, "");
    EXPECT_EQ(bk.AccountCount, 0);
    EXPECT_FALSE(s.session.StructureLock.Held());
    EXPECT_FALSE(s.session.Transactions.IsOpen());
    // With the name cleared, SaveStructureIfDirty must return 1 even for a dirty structure.
    bk.StructureDirty = 1;
    EXPECT_EQ(SaveStructureIfDirty(s.session, bk), 1) << "nothing can be saved under no name";
}

TEST(OpenBookkeeping, FailedOpeningLeavesNothingOfThePreviousBooks) {
    BooksSession s;
    test::SavePostedBooks(s, "DEMO");
    // A file holding a single header line is opened after DEMO. It is reported as OldFormat, and
    // what DEMO loaded must be gone as well.
    test::WriteBytes(s.dir / "OLD.VLM", "\"VLM1\"\r\n");
    Bookkeeping bk;
    ASSERT_EQ(OpenBookkeeping(s.session, bk, "DEMO.VLM", NoPassword()).ErrorField, 0);
    const OpenOutcome o = OpenBookkeeping(s.session, bk, "OLD.VLM", NoPassword());
    EXPECT_EQ(o.Status, StructureStatus::OldFormat);
    EXPECT_EQ(bk.BookkeepingName, "");
    EXPECT_EQ(bk.AccountCount, 0);
    EXPECT_EQ(bk.IndexCount(), 0);
    EXPECT_FALSE(s.session.StructureLock.Held());
}

TEST(OpenBookkeeping, ASecondProgramFindsTheBooksInUse) {
    BooksSession s;
    test::SavePostedBooks(s);
    Bookkeeping bk;
    ASSERT_EQ(OpenBookkeeping(s.session, bk, "DEMO.VLM", NoPassword()).ErrorField, 0);
    // Runs the built command-line tool as a separate process on the same folder. While this
    // process holds the books, the tool exits with status 3 and writes the in-use message to
    // standard error. After CloseBookkeeping, the same command succeeds.
    const std::string command = std::string(VELMORA_CLI_PATH) + " --dir " + s.dir.path().string() +
                                " upgrade DEMO 2>" + (s.dir / "err.txt").string();
    const int rc = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 3);
    EXPECT_NE(test::ReadBytes(s.dir / "err.txt").find("wird gerade von anderer Stelle aus bearbeitet"), std::string::npos);
    CloseBookkeeping(s.session, bk);
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST(OpenBookkeeping, BookNamesAreLettersDigitsUnderscoreAndHyphen) {
    struct Case { std::string name; int error; };
    // One to eight letters, digits, underscores or hyphens give 0. Any name with a period gives 2,
    // even with other bad characters, and every other bad name gives 1. Each refusal shows exactly
    // one message, and valid names show none.
    for (const Case& c : {Case{"ACME", 0}, Case{"acme-96", 0}, Case{"A_B", 0}, Case{"12345678", 0},
                          Case{"123456789", 1}, Case{"", 1}, Case{"MY BOOK", 1}, Case{"A.B", 2}, Case{"C:X", 1},
                          Case{"a/b", 1}, Case{"..", 2}, Case{"x\\y.z", 2}, Case{"a=b", 1}, Case{"*", 1},
                          Case{"A\nB", 1}, Case{"A\tB", 1}, Case{"M\xFCller", 1}, Case{"\xC3\xA9t\xC3\xA9", 1}}) {
        BooksSession s;
        EXPECT_EQ(CheckBookName(s.session, c.name), c.error) << c.name;
        EXPECT_EQ(s.prompter.shown.size(), c.error ? 1u : 0u) << c.name;
    }
    // In English, the period error and the general name rule have distinct texts under the title
    // Error!.
    BooksSession s;
    s.session.Language = UiLanguage::English;
    CheckBookName(s.session, "A.B");
    EXPECT_EQ(s.prompter.Last().text, "The file name must not contain a period!");
    CheckBookName(s.session, "A B");
    EXPECT_EQ(s.prompter.Last().text, "A name is 1 to 8 of the letters A-Z, the digits 0-9, _ and -.");
    EXPECT_EQ(s.prompter.Last().title, "Error!");
}

} // namespace
} // namespace velmora
