/*
 * Tests the client file of fixed 618-byte records. Reading fills ClientRecord fields, writing puts
 * a record back byte for byte, the record count comes from the file length, and AssignToClient
 * enters a new bookkeeping name for the client that lists an old one. RecordBytes lays out records
 * by hand, so the expected bytes do not come from the writer under test.
 */
#include "shell/client_file.h"
#include "support/books_session.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::BooksSession;
using test::ReadBytes;
using test::WriteBytes;

// A record laid out by hand at the offsets of the format.
std::string RecordBytes(const std::string& name, const std::vector<std::string>& books, const std::string& lastUsed) {
    // Layout: the name is at 0, then 20 book slots of 8 bytes from 50 to 210, the last-used name
    // at 210, the address at 218 and the comment at 418, which fills the record to 618.
    std::string r(618, ' ');
    r.replace(0, name.size(), name);
    for (std::size_t i = 0; i < books.size(); ++i) r.replace(50 + 8 * i, books[i].size(), books[i]);
    r.replace(210, lastUsed.size(), lastUsed);
    r.replace(218, 6, "Adr.\r\n");
    r.replace(418, 5, "Notiz");
    return r;
}

std::vector<std::string> Full(const std::string& prefix) {
    std::vector<std::string> books;
    for (int i = 0; i < 20; ++i) books.push_back(prefix + std::to_string(i));
    return books;
}

TEST(ClientFile, RecordsKeepEveryByte) {
    BooksSession s;
    // The second record is all spaces, yet it still counts as a record when read.
    const std::string file = RecordBytes("M\xFCller AG", {"ALT", "DEMO"}, "demo") + RecordBytes("", {}, "");
    WriteBytes(s.dir / "VELMORA.MAN", file);
    const std::vector<ClientRecord> records = ReadClientRecords(s.session);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(ClientFieldText(records[0].ClientName), "M\xFCller AG");
    EXPECT_EQ(ClientFieldText(records[0].BookNames[1]), "DEMO");
    EXPECT_EQ(ClientFieldText(records[0].LastUsedBook), "demo");
    EXPECT_EQ(ClientFieldText(records[0].Address), "Adr.\r\n");
    // Record numbers start at 1. Writing the first record as record 2 leaves two identical copies.
    ASSERT_TRUE(WriteClientRecord(s.session, 2, records[0]));
    EXPECT_EQ(ReadBytes(s.dir / "VELMORA.MAN"), file.substr(0, 618) + file.substr(0, 618));
}

TEST(ClientFile, CountsRoundedRecords) {
    const struct {
        std::int64_t length, records;
    } cases[] = {{0, 0}, {617, 0}, {618, 1}, {926, 1}, {927, 2}, {1236, 2}, {1545, 2}, {2163, 4}};
    for (const auto& c : cases) EXPECT_EQ(ClientRecordCount(c.length), c.records) << c.length;
}

struct AssignCase {
    const char* what;
    std::vector<std::string> file;   // the records before
    std::vector<std::string> after;  // the records afterwards
};

TEST(ClientFile, AssignToClientEntersTheNewBookkeeping) {
    // The old name matches without regard to case, and only the first client holding it that has a
    // free slot gains the new name. The last-used field is set to the new name in lower case.
    const AssignCase cases[] = {
        {"the first free slot, and last used",
         {RecordBytes("A", {"X"}, "x"), RecordBytes("B", {"ALT", "demo"}, "alt"), RecordBytes("C", {"DEMO"}, "")},
         {RecordBytes("A", {"X"}, "x"), RecordBytes("B", {"ALT", "demo", "DEMO27"}, "demo27"),
          RecordBytes("C", {"DEMO"}, "")}},
        {"already in the list: only last used",
         {RecordBytes("B", {"DEMO27", "DEMO"}, "demo")},
         {RecordBytes("B", {"DEMO27", "DEMO"}, "demo27")}},
        {"a full list is passed over",
         {[] {
              auto full = Full("F");
              full[19] = "DEMO";
              return RecordBytes("Full", full, "");
          }(),
          RecordBytes("Next", {"DEMO"}, "")},
         {[] {
              auto full = Full("F");
              full[19] = "DEMO";
              return RecordBytes("Full", full, "");
          }(),
          RecordBytes("Next", {"DEMO", "DEMO27"}, "demo27")}},
        {"no client holds it", {RecordBytes("A", {"X"}, "x")}, {RecordBytes("A", {"X"}, "x")}},
    };
    // Each case starts from a fresh session. No case may show a message.
    for (const AssignCase& c : cases) {
        BooksSession s;
        std::string before;
        for (const auto& r : c.file) before += r;
        WriteBytes(s.dir / "VELMORA.MAN", before);
        EXPECT_EQ(AssignToClient(s.session, "DEMO", "DEMO27"), 0) << c.what;
        std::string after;
        for (const auto& r : c.after) after += r;
        EXPECT_EQ(ReadBytes(s.dir / "VELMORA.MAN"), after) << c.what;
        EXPECT_TRUE(s.prompter.shown.empty()) << c.what;
    }
}

TEST(ClientFile, ShortFileHoldsNoClient) {
    BooksSession s;
    // 304 bytes are shorter than one record, so the file holds no client, even though it contains
    // "DEMO".
    WriteBytes(s.dir / "VELMORA.MAN", std::string(300, ' ') + "DEMO");
    EXPECT_EQ(AssignToClient(s.session, "DEMO", "DEMO27"), 0);
    EXPECT_EQ(ReadBytes(s.dir / "VELMORA.MAN"), std::string(300, ' ') + "DEMO");
    // No file is written under a lower-case name either.
    EXPECT_FALSE(std::filesystem::exists(s.dir / "velmora.man"));
}

} // namespace
} // namespace velmora
