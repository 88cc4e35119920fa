/*
 * Tests the password layer: which passwords are allowed, the salted key line that verifies a
 * password and yields the scrambling key, the parser that refuses malformed lines, and renewing
 * the books id. It also tests ChangePassword, which rewrites the structure, transaction and memo
 * files under a new key. The PasswordChange fixture writes sample books with two transactions and
 * one memo. Reread opens the structure again with a chosen key and MemoText decodes the first memo
 * record, so each test can compare both file bytes and texts read back. Case is ignored: a
 * password set in lower case matches in upper case.
 */
#include "model/memo_file.h"
#include "model/password.h"
#include "model/password_change.h"
#include "model/structure_file.h"
#include "model/text_helpers.h"
#include "model/transaction_file.h"
#include "support/books_session.h"
#include "support/sample_books.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

using test::ReadBytes;

// Whether the bytes hold three characters of the password in a row, in
// either case.
bool HoldsPartOf(const std::string& bytes, const std::string& password) {
    // Both sides are upper-cased with LocaleCapitals, then every run of three characters of the
    // password is searched for in the bytes. A password shorter than three characters never counts
    // as found.
    const std::string capitals = LocaleCapitals(bytes), typed = LocaleCapitals(password);
    for (std::size_t i = 0; i + 3 <= typed.size(); ++i)
        if (capitals.find(typed.substr(i, 3)) != std::string::npos) return true;
    return false;
}

// The empty password is allowed, since ChangePassword uses it to remove protection. The non-ASCII
// bytes, the space and the hyphen are refused.
TEST(Password, AllowsLettersAndDigitsOnly) {
    struct Case { std::string typed; bool allowed; };
    for (const Case& c : {Case{"abc12", true}, Case{"ABC12", true}, Case{"", true}, Case{"M\xFCller", false},
                          Case{"two words", false}, Case{"a-b", false}, Case{"\xC4", false}})
        EXPECT_EQ(IsAllowedPassword(c.typed), c.allowed) << c.typed;
}

TEST(Password, KeyLineVerifiesWithoutRevealingThePassword) {
    // The structure file keeps the key line between quotes on a line of its own, so it must hold
    // no quote or line break. It must also show no three-character run of the password.
    const auto made = ProtectionFor("abc12", PasswordHashCost::Minimum(), SystemRandomBytes());
    ASSERT_TRUE(made.has_value());
    const std::string& line = made->KeyLine;
    EXPECT_GT(line.size(), 40u);
    EXPECT_EQ(line.find_first_of("\"\r\n"), std::string::npos);
    EXPECT_FALSE(HoldsPartOf(line, "abc12"));
    EXPECT_TRUE(PasswordMatches(line, "abc12"));
    EXPECT_TRUE(PasswordMatches(line, "ABC12")) << "case is ignored";
    EXPECT_FALSE(PasswordMatches(line, "abc13"));
    EXPECT_FALSE(PasswordMatches(line, ""));
    // A line of 40 'F' characters, the filler stored for unprotected books, matches no password,
    // not even the empty one.
    EXPECT_FALSE(PasswordMatches(std::string(40, 'F'), ""));
    // VerifiedKey returns the same key that ProtectionFor produced, so checking the password and
    // deriving the key are one step.
    EXPECT_EQ(VerifiedKey(line, "ABC12"), made->Key) << "the key comes with the check";
    // Two key lines of one password differ, and so do their keys: the hash
    // is salted.
    const auto again = ProtectionFor("abc12", PasswordHashCost::Minimum(), SystemRandomBytes());
    EXPECT_NE(again->KeyLine, line);
    EXPECT_NE(again->Key, made->Key);
    EXPECT_TRUE(SamePassword("abc12", "ABC12"));
    EXPECT_FALSE(SamePassword("abc12", "abc13"));
}

// Fields splits on every '$' with no escaping, and starts with an empty field 0 when the line
// begins with '$'.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == '$') fields.emplace_back();
        else fields.back().push_back(c);
    }
    return fields;
}

// The line with one of its "$" fields replaced.
std::string WithField(const std::string& line, std::size_t field, const std::string& text) {
    std::vector<std::string> fields = Fields(line);
    fields[field] = text;
    std::string out = fields[0];
    for (std::size_t i = 1; i < fields.size(); ++i) out += "$" + fields[i];
    return out;
}

TEST(KeyLine, RefusesLinesNotInItsLayout) {
    // The line parses, and KeyLineText gives it back unchanged, so any refusal in the loop comes
    // from the one damaged part.
    const std::string line = ProtectionFor("abc12", PasswordHashCost::Minimum(), test::CountingBytes())->KeyLine;
    const auto parts = ParseKeyLine(line);
    ASSERT_TRUE(parts.has_value()) << line;
    EXPECT_EQ(KeyLineText(*parts), line);
    const std::string salt = Fields(line)[3];
    // Each damaged line changes one thing: the filler length, the scheme field, cost parameters
    // that are missing, out of range, negative or not numeric, a salt one character short, a quote
    // in field 4, an empty field 5, an extra or leading character, or a line in another layout.
    // Every one must fail to parse and match no password.
    for (const std::string& damaged :
         {std::string(40, 'F'), std::string(41, 'F'), WithField(line, 1, "vlm2"), WithField(line, 2, "m=8"),
          WithField(line, 2, "m=8,t=99"), WithField(line, 2, "m=99999999,t=1"), WithField(line, 2, "m=0,t=1"),
          WithField(line, 2, "m=8,t=-1"), WithField(line, 2, "m=8,t=1x"), WithField(line, 3, salt.substr(1)),
          WithField(line, 4, "\"" + salt.substr(1)), WithField(line, 5, ""), line + "$", "x" + line,
          "$argon2id$v=19$m=8,t=1,p=1$" + salt + "$" + salt + salt}) {
        EXPECT_FALSE(ParseKeyLine(damaged).has_value()) << damaged;
        EXPECT_FALSE(PasswordMatches(damaged, "abc12")) << damaged;
    }
}

// A carry forward gives the new books a books id of their own: the same
// password opens them and gives their key, which is not the old books'.
TEST(KeyLine, ANewBooksIdKeepsThePasswordButNotTheKey) {
    // RenewBooksId changes both the line and the key in place. The password still verifies against
    // the renewed line and gives exactly the renewed key.
    const RandomBytes random = test::CountingBytes();
    const auto made = ProtectionFor("abc12", PasswordHashCost::Minimum(), random);
    std::string line = made->KeyLine;
    ScramblingKey key = made->Key;
    RenewBooksId(line, key, random);
    EXPECT_NE(line, made->KeyLine);
    EXPECT_NE(key, made->Key);
    EXPECT_EQ(VerifiedKey(line, "abc12"), key);
    // The open books' key gives the other's without the hash.
    EXPECT_EQ(KeyOfSamePassword(line, made->KeyLine, made->Key), key);
    EXPECT_EQ(KeyOfSamePassword(made->KeyLine, line, key), made->Key);
    const auto other = ProtectionFor("abc12", PasswordHashCost::Minimum(), random);
    EXPECT_FALSE(KeyOfSamePassword(other->KeyLine, made->KeyLine, made->Key)) << "another salt: typed again";
    EXPECT_FALSE(KeyOfSamePassword(std::string(40, 'F'), made->KeyLine, made->Key));

    // On the 40-'F' filler, RenewBooksId leaves both the line and the empty key as they were.
    std::string filler(40, 'F');
    ScramblingKey none;
    RenewBooksId(filler, none, random);
    EXPECT_EQ(filler, std::string(40, 'F'));
    EXPECT_TRUE(none.IsEmpty());
}

// The memo holds a CR LF inside, so the round trip must keep line breaks.
const std::string kMemo = "Mahnung an Meier\r\nbis Freitag";

class PasswordChange : public ::testing::Test {
protected:
    // Writes the structure and two transactions with flags 'M' and 'D', then a memo file of two
    // records. Memo 1 is stored under the books' key, which is still empty here, and the second
    // record is empty.
    void SetUp() override {
        bk = test::SampleBooks();
        ASSERT_EQ(WriteStructure(s.session, bk), 0);
        ASSERT_TRUE(OpenTransactionFile(s.session, "DEMO"));
        ASSERT_TRUE(WriteTransaction(s.session, bk, 1, {188, Currency::FromUnits(5), 2, 3, "Lohn Meier", "M", ""}));
        ASSERT_TRUE(WriteTransaction(s.session, bk, 2, {189, Currency::FromUnits(7), 3, 2, "Spesen", "", "D"}));
        bk.TransactionCount = 2;
        std::string memos;
        for (const MemoRecord& memo : {MemoToStore(1, kMemo, bk.BookPassword, 1), MemoRecord{}}) {
            const MemoRecordBytes b = EncodeMemoRecord(memo);
            memos.append(reinterpret_cast<const char*>(b.data()), b.size());
        }
        test::WriteBytes(s.dir / "DEMO.MEM", memos);
    }
    // Reads the bookkeeping back from disk with the given key.
    Bookkeeping Reread(const ScramblingKey& key) {
        Bookkeeping read;
        read.BookkeepingName = "DEMO";
        // The structure lock is released first so OpenStructureFile can take it again.
        s.session.StructureLock.Release();
        OpenedStructure opened = OpenStructureFile(s.session, read);
        EXPECT_EQ(opened.ErrorField, 0);
        // The key is set before ReadStructure so the names are decoded with it. The transaction
        // count is set to the two transactions the fixture wrote.
        read.BookPassword = key;
        EXPECT_EQ(ReadStructure(s.session, read, opened), 0);
        read.TransactionCount = 2;
        return read;
    }
    ScramblingKey KeyOf(const std::string& typed) { return VerifiedKey(bk.PasswordKeyLine, typed).value(); }
    std::string MemoText(const ScramblingKey& key) {
        MemoRecordBytes b{};
        const std::string bytes = ReadBytes(s.dir / "DEMO.MEM");
        // Only the first kMemoRecordSize bytes, the record of memo 1, are decoded. Trailing blanks
        // are cut so the padded text compares equal to kMemo.
        std::copy(bytes.begin(), bytes.begin() + kMemoRecordSize, b.begin());
        const std::string text = MemoTextOf(DecodeMemoRecord(b), key, 1);
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }
    test::BooksSession s;
    Bookkeeping bk;
};

TEST_F(PasswordChange, ProtectsNamesAndTextsAndKeepsThemReadable) {
    const std::string plainVlm = ReadBytes(s.dir / "DEMO.VLM"), plainTra = ReadBytes(s.dir / "DEMO.TRA");
    const std::string plainMem = ReadBytes(s.dir / "DEMO.MEM");
    ASSERT_EQ(ChangePassword(s.session, bk, "abc12", PasswordHashCost::Minimum()), 0);
    const std::string vlm = ReadBytes(s.dir / "DEMO.VLM"), tra = ReadBytes(s.dir / "DEMO.TRA");
    EXPECT_NE(vlm.find("\"\r\n 1 \r\n"), std::string::npos) << "line 3 only says that there is a password";
    EXPECT_EQ(tra.size(), plainTra.size());
    EXPECT_EQ(tra[44], 'M') << "flags stay as they were";
    EXPECT_EQ(tra[46 + 45], 'D');

    Bookkeeping read = Reread(KeyOf("ABC12"));
    EXPECT_EQ(read.Accounts[8].AccountName, "Eigenkapital");
    EXPECT_EQ(ReadTransaction(s.session, read, 1).PostingText, "Lohn Meier");
    EXPECT_EQ(MemoText(read.BookPassword), kMemo);

    // The same password again changes nothing.
    ASSERT_EQ(ChangePassword(s.session, bk, "ABC12", PasswordHashCost::Minimum()), 0);
    EXPECT_EQ(ReadBytes(s.dir / "DEMO.VLM"), vlm);
    EXPECT_EQ(ReadBytes(s.dir / "DEMO.TRA"), tra);

    // Another password: other bytes, same texts.
    ASSERT_EQ(ChangePassword(s.session, bk, "xyz", PasswordHashCost::Minimum()), 0);
    EXPECT_NE(ReadBytes(s.dir / "DEMO.TRA"), tra);
    read = Reread(KeyOf("xyz"));
    EXPECT_EQ(read.Accounts[3].AccountName, "Bank \xC4rzte");
    EXPECT_EQ(ReadTransaction(s.session, read, 2).PostingText, "Spesen");
    EXPECT_EQ(MemoText(read.BookPassword), kMemo);

    // An empty password removes the protection: plain texts again.
    ASSERT_EQ(ChangePassword(s.session, bk, "", PasswordHashCost::Minimum()), 0);
    EXPECT_EQ(ReadBytes(s.dir / "DEMO.TRA"), plainTra);
    EXPECT_EQ(ReadBytes(s.dir / "DEMO.MEM"), plainMem);
    EXPECT_NE(ReadBytes(s.dir / "DEMO.VLM").find("\"" + std::string(40, 'F') + "\"\r\n 0 \r\n"), std::string::npos);
    EXPECT_EQ(ReadBytes(s.dir / "DEMO.VLM"), plainVlm);
}

TEST_F(PasswordChange, FilesHoldNoTraceOfThePasswordNorThePlainTexts) {
    ASSERT_EQ(ChangePassword(s.session, bk, "GEHEIM7", PasswordHashCost::Minimum()), 0);
    const std::string vlm = ReadBytes(s.dir / "DEMO.VLM"), tra = ReadBytes(s.dir / "DEMO.TRA");
    const std::string mem = ReadBytes(s.dir / "DEMO.MEM");
    // No three-character run of the password, and none of the listed plain names or texts, appears
    // in any of the three files.
    for (const std::string* file : {&vlm, &tra, &mem}) EXPECT_FALSE(HoldsPartOf(*file, "geheim7"));
    // Names that stand nowhere else in the file in plain.
    for (const char* name : {"Eigenkapital", "Kreditor Dupont", "Sammelkonto", "Dienstleistung", "Debitor M\xFCller"})
        EXPECT_EQ(vlm.find(name), std::string::npos) << name;
    for (const char* text : {"Lohn", "Meier", "Spesen"}) EXPECT_EQ(tra.find(text), std::string::npos) << text;
    for (const char* text : {"Mahnung", "Meier", "Freitag"}) EXPECT_EQ(mem.find(text), std::string::npos) << text;
}

TEST_F(PasswordChange, AWrongPasswordReadsNoText) {
    ASSERT_EQ(ChangePassword(s.session, bk, "GEHEIM7", PasswordHashCost::Minimum()), 0);
    EXPECT_FALSE(VerifiedKey(bk.PasswordKeyLine, "GEHEIM8").has_value());
    // Nor does the key of another password, however it was come by.
    const ScramblingKey other = ProtectionFor("GEHEIM8", PasswordHashCost::Minimum(), s.session.KeyLineRandom)->Key;
    const Bookkeeping read = Reread(other);
    for (int p = 1; p <= bk.AccountCount; ++p)
        EXPECT_NE(read.Accounts[p].AccountName, bk.Accounts[p].AccountName) << p;
    EXPECT_NE(ReadTransaction(s.session, read, 1).PostingText, "Lohn Meier");
    EXPECT_NE(ReadTransaction(s.session, read, 2).PostingText, "Spesen");
    EXPECT_NE(MemoText(other), kMemo);
}

// A directory named DEMO.TRA.new blocks the new transaction file. ChangePassword then returns 1,
// keeps the empty key, leaves all three files byte for byte and shows one Fehler! message.
TEST_F(PasswordChange, FailedReencodingKeepsTheOldPassword) {
    // The new file cannot be made where the copy would go.
    std::filesystem::create_directory(s.dir / "DEMO.TRA.new");
    const std::string vlm = ReadBytes(s.dir / "DEMO.VLM"), tra = ReadBytes(s.dir / "DEMO.TRA");
    const std::string mem = ReadBytes(s.dir / "DEMO.MEM");
    EXPECT_EQ(ChangePassword(s.session, bk, "abc12", PasswordHashCost::Minimum()), 1);
    EXPECT_TRUE(bk.BookPassword.IsEmpty());
    EXPECT_EQ(ReadBytes(s.dir / "DEMO.VLM"), vlm);
    EXPECT_EQ(ReadBytes(s.dir / "DEMO.TRA"), tra);
    EXPECT_EQ(ReadBytes(s.dir / "DEMO.MEM"), mem);
    ASSERT_EQ(s.prompter.shown.size(), 1u);
    EXPECT_EQ(s.prompter.Last().title, "Fehler!");
}

} // namespace
} // namespace velmora
