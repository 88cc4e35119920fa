#include "model/password.h"
#include "model/password_change.h"
#include "model/structure_file.h"
#include "model/transaction_file.h"
#include "support/books_session.h"
#include "support/sample_books.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::ReadBytes;

TEST(Password, AllowsLettersAndDigitsOnly) {
    struct Case { std::string typed; bool allowed; };
    for (const Case& c : {Case{"abc12", true}, Case{"ABC12", true}, Case{"", true}, Case{"M\xFCller", false},
                          Case{"two words", false}, Case{"a-b", false}, Case{"\xC4", false}})
        EXPECT_EQ(IsAllowedPassword(c.typed), c.allowed) << c.typed;
}

TEST(Password, KeyLineVerifiesWithoutRevealingThePassword) {
    const auto line = PasswordKeyLineFor("abc12", PasswordHashCost::Minimum());
    ASSERT_TRUE(line.has_value());
    EXPECT_GT(line->size(), 40u);
    EXPECT_EQ(line->find('"'), std::string::npos);
    EXPECT_EQ(line->find("ABC12"), std::string::npos);
    EXPECT_EQ(line->find(ScramblingKeyOf("abc12")), std::string::npos);
    EXPECT_TRUE(PasswordMatches(*line, "abc12"));
    EXPECT_TRUE(PasswordMatches(*line, "ABC12")) << "case is ignored";
    EXPECT_FALSE(PasswordMatches(*line, "abc13"));
    EXPECT_FALSE(PasswordMatches(std::string(40, 'F'), ""));
    // Two key lines of one password differ: the hash is salted.
    EXPECT_NE(*PasswordKeyLineFor("abc12", PasswordHashCost::Minimum()), *line);
    EXPECT_EQ(ScramblingKeyOf("abc12"), ScramblingKeyOf("ABC12"));
}

class PasswordChange : public ::testing::Test {
protected:
    void SetUp() override {
        bk = test::SampleBooks();
        ASSERT_EQ(WriteStructure(s.session, bk), 0);
        ASSERT_TRUE(OpenTransactionFile(s.session, "DEMO"));
        ASSERT_TRUE(WriteTransaction(s.session, bk, 1, {188, Currency::FromUnits(5), 2, 3, "Lohn Meier", "M", ""}));
        ASSERT_TRUE(WriteTransaction(s.session, bk, 2, {189, Currency::FromUnits(7), 3, 2, "Spesen", "", "D"}));
        bk.TransactionCount = 2;
    }
    // Reads the bookkeeping back from disk with the given key.
    Bookkeeping Reread(const std::string& key) {
        Bookkeeping read;
        read.BookkeepingName = "DEMO";
        s.session.StructureLock.Release();
        OpenedStructure opened = OpenStructureFile(s.session, read);
        EXPECT_EQ(opened.ErrorField, 0);
        read.BookPassword = key;
        EXPECT_EQ(ReadStructure(s.session, read, opened), 0);
        read.TransactionCount = 2;
        return read;
    }
    test::BooksSession s;
    Bookkeeping bk;
};

TEST_F(PasswordChange, ProtectsNamesAndTextsAndKeepsThemReadable) {
    const std::string plainVlm = ReadBytes(s.dir / "DEMO.VLM"), plainTra = ReadBytes(s.dir / "DEMO.TRA");
    ASSERT_EQ(ChangePassword(s.session, bk, "abc12", PasswordHashCost::Minimum()), 0);
    const std::string vlm = ReadBytes(s.dir / "DEMO.VLM"), tra = ReadBytes(s.dir / "DEMO.TRA");
    for (const char* secret : {"Eigenkapital", "abc12", "ABC12", "DEF45"}) EXPECT_EQ(vlm.find(secret), std::string::npos) << secret;
    for (const char* secret : {"Lohn Meier", "Spesen", "ABC12", "DEF45"}) EXPECT_EQ(tra.find(secret), std::string::npos) << secret;
    EXPECT_NE(vlm.find("\"\r\n 1 \r\n"), std::string::npos) << "line 3 only says that there is a password";
    EXPECT_EQ(tra.size(), plainTra.size());
    EXPECT_EQ(tra[44], 'M') << "flags stay as they were";
    EXPECT_EQ(tra[46 + 45], 'D');

    Bookkeeping read = Reread(ScramblingKeyOf("ABC12"));
    EXPECT_TRUE(PasswordMatches(read.PasswordKeyLine, "abc12"));
    EXPECT_EQ(read.Accounts[8].AccountName, "Eigenkapital");
    EXPECT_EQ(ReadTransaction(s.session, read, 1).PostingText, "Lohn Meier");

    // Another password: other bytes, same texts.
    ASSERT_EQ(ChangePassword(s.session, bk, "xyz", PasswordHashCost::Minimum()), 0);
    EXPECT_NE(ReadBytes(s.dir / "DEMO.TRA"), tra);
    read = Reread(ScramblingKeyOf("xyz"));
    EXPECT_EQ(read.Accounts[3].AccountName, "Bank \xC4rzte");
    EXPECT_EQ(ReadTransaction(s.session, read, 2).PostingText, "Spesen");

    // An empty password removes the protection: plain texts again.
    ASSERT_EQ(ChangePassword(s.session, bk, "", PasswordHashCost::Minimum()), 0);
    EXPECT_EQ(ReadBytes(s.dir / "DEMO.TRA"), plainTra);
    EXPECT_NE(ReadBytes(s.dir / "DEMO.VLM").find("\"" + std::string(40, 'F') + "\"\r\n 0 \r\n"), std::string::npos);
    EXPECT_EQ(ReadBytes(s.dir / "DEMO.VLM"), plainVlm);
}

TEST_F(PasswordChange, FailedReencodingKeepsTheOldPassword) {
    // The new file cannot be made where the copy would go.
    std::filesystem::create_directory(s.dir / "DEMO.TRA.new");
    const std::string vlm = ReadBytes(s.dir / "DEMO.VLM"), tra = ReadBytes(s.dir / "DEMO.TRA");
    EXPECT_EQ(ChangePassword(s.session, bk, "abc12", PasswordHashCost::Minimum()), 1);
    EXPECT_EQ(bk.BookPassword, "");
    EXPECT_EQ(ReadBytes(s.dir / "DEMO.VLM"), vlm);
    EXPECT_EQ(ReadBytes(s.dir / "DEMO.TRA"), tra);
    ASSERT_EQ(s.prompter.shown.size(), 1u);
    EXPECT_EQ(s.prompter.Last().title, "Fehler!");
}

} // namespace
} // namespace velmora
