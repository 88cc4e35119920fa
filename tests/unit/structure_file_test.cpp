/*
 * Round-trip tests for the structure file. The sample books are written with WriteStructure, then
 * compared with a golden file or edited and put back with WriteBytes, and finally read with
 * LoadStructure into a fresh Bookkeeping. StructureBytes gives the bytes a model would be saved
 * as, so comparing it for the read and the written model checks that a read loses nothing. Older
 * layouts are simulated by cutting the current file after a given line with FirstLines. Each
 * shorter file must load, give later items their reset values, and save again in the full current
 * layout.
 */
#include "model/structure_file.h"
#include "support/books_session.h"
#include "support/sample_books.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace velmora {
namespace {

using test::BooksSession;
using test::ReadBytes;
using test::SampleBooks;
using test::WriteBytes;

// Gives the structure file's path: the name plus ".VLM" in the session's folder.
std::filesystem::path VlmOf(const BooksSession& s, const std::string& name = "DEMO") {
    return s.dir / (name + ".VLM");
}

TEST(StructureFile, WritesEverySectionByteForByte) {
    BooksSession s;
    Bookkeeping bk = SampleBooks();
    ASSERT_EQ(WriteStructure(s.session, bk), 0);
    const std::string bytes = ReadBytes(VlmOf(s));
    EXPECT_TRUE(test::MatchesGolden("structure_full.vlm", bytes)) << bytes;
    // Without a password the key line is fresh filler, exactly 40 characters.
    EXPECT_EQ(bk.PasswordKeyLine, std::string(40, 'F'));
    // A successful write clears StructureDirty.
    EXPECT_EQ(bk.StructureDirty, 0);
}

TEST(StructureFile, ReadsBackWhatItWrote) {
    BooksSession s;
    Bookkeeping written = SampleBooks();
    ASSERT_EQ(WriteStructure(s.session, written), 0);

    Bookkeeping bk;
    OpenedStructure opened = LoadStructure(s.session, bk, "DEMO");
    ASSERT_EQ(opened.ErrorField, 0);
    // Comparing the rendered bytes of both models covers every item, beyond the spot checks that
    // follow.
    EXPECT_EQ(StructureBytes(s.session, bk), StructureBytes(s.session, written));
    // The non-ASCII byte \xC4 survives write and read as the same single byte.
    EXPECT_EQ(bk.Accounts[3].AccountName, "Bank \xC4rzte");
    EXPECT_EQ(bk.Standards[1].LinkedAccounts[2], 3200);
    EXPECT_EQ(bk.LinkedMax, 2);
    // The period texts and the century are filled in by the load, in the two-digit day.month.year
    // form of this session.
    EXPECT_EQ(bk.PeriodStartText, "01.07.26");
    EXPECT_EQ(bk.PeriodEndText, "30.06.27");
    EXPECT_EQ(bk.PeriodStartCentury, "20");
    EXPECT_EQ(bk.LastCompleteMonth, 9);
    EXPECT_EQ(bk.PeriodMissing, 0);
    EXPECT_TRUE(s.prompter.shown.empty());
}

// Periodic posting dates are shown in the reader's date order and separator. They are computed
// from the day codes in the file, not from its stored texts.
TEST(StructureFile, PeriodicDatesFollowTheReadersDateOrder) {
    BooksSession dmy;
    Bookkeeping bk = SampleBooks();
    ASSERT_EQ(WriteStructure(dmy.session, bk), 0);
    // The texts of section 27 say something else: the day codes decide.
    std::string bytes = ReadBytes(VlmOf(dmy));
    // Replaces the quoted "5.3", five bytes with its quotes, by "9.9". Had the reader used the
    // texts, "5.3" and its reorderings would not appear.
    bytes.replace(bytes.find("\"5.3\""), 5, "\"9.9\"");

    struct Case { std::string order, separator, first, last; };
    for (const Case& c : {Case{"DMY", ".", "5.3", "31.12"}, Case{"MDY", "/", "3/5", "12/31"},
                          Case{"YMD", "-", "3-5", "12-31"}}) {
        // Each order gets its own session and folder, configured with that order and separator.
        BooksSession s(c.order, c.separator);
        WriteBytes(VlmOf(s), bytes);
        Bookkeeping read;
        ASSERT_EQ(LoadStructure(s.session, read, "DEMO").ErrorField, 0) << c.order;
        EXPECT_EQ(read.Periodics[1].PeriodicPostingTable[1], c.first) << c.order;
        EXPECT_EQ(read.Periodics[1].PeriodicPostingTable[6], c.last) << c.order;
        // Written again under this order, the day codes stay the same.
        EXPECT_NE(StructureBytes(s.session, read).find("\r\n 67  372 \r\n"), std::string::npos) << c.order;
    }
}

// The lines of the sample's file, so that a test can cut it where an
// older version of the format ended.
std::string FirstLines(const std::string& bytes, int lines) {
    size_t pos = 0;
    // Each step moves past the next CRLF, so the result ends with the CRLF of line `lines`. For
    // example, 0 gives an empty string.
    for (int i = 0; i < lines; ++i) pos = bytes.find("\r\n", pos) + 2;
    return bytes.substr(0, pos);
}

// Each case cuts the sample after the last line of an older layout. The check reads the last kept
// item and shows the first item past the cut at its reset value.
TEST(StructureFile, ReadsEveryOlderLayout) {
    BooksSession s;
    Bookkeeping full = SampleBooks();
    ASSERT_EQ(WriteStructure(s.session, full), 0);
    const std::string bytes = ReadBytes(VlmOf(s));
    // Line 50 holds the four numbers of item 25: " 2  1  1  1 ".
    struct Case {
        const char* endsAfter;
        std::string file;
        std::function<void(const Bookkeeping&)> check;
    };
    const std::vector<Case> cases = {
        {"first line of 24", FirstLines(bytes, 46), [](const Bookkeeping& b) {
             EXPECT_EQ(b.ClassLineCount[1][1], 1);
             EXPECT_EQ(b.ClassLineCount[4][4], 0);
         }},
        {"24", FirstLines(bytes, 49), [](const Bookkeeping& b) {
             EXPECT_EQ(b.ClassLineCount[4][4], 2);
             EXPECT_EQ(b.SummarizedLineCount[1], 0);
         }},
        {"two numbers of 25", FirstLines(bytes, 49) + " 2  1 \r\n", [](const Bookkeeping& b) {
             EXPECT_EQ(b.SummarizedLineCount[2], 1);
             EXPECT_EQ(b.OvertypeMode, 0);
         }},
        {"OvertypeMode", FirstLines(bytes, 49) + " 2  1  1 \r\n", [](const Bookkeeping& b) {
             EXPECT_EQ(b.OvertypeMode, 1);
             EXPECT_EQ(b.TextOptional, 0);
         }},
        {"25", FirstLines(bytes, 50), [](const Bookkeeping& b) {
             EXPECT_EQ(b.TextOptional, 1);
             EXPECT_EQ(b.PeriodicPostingCount, 0);
         }},
        {"27", FirstLines(bytes, 58), [](const Bookkeeping& b) {
             EXPECT_EQ(b.PeriodicPostingCount, 1);
             EXPECT_EQ(b.Periodics[1].PeriodicPostingTable[5], "Miete");
             EXPECT_EQ(b.SheetRecalcHintOff, 0);
         }},
        {"28", FirstLines(bytes, 59), [](const Bookkeeping& b) {
             EXPECT_EQ(b.SheetRecalcHintOff, 1);
             EXPECT_EQ(b.Standards[1].TaxAccountOfDef, 0);
         }},
        {"29", FirstLines(bytes, 59) + " 2000  2  3000  3200  0  0 \r\n", [](const Bookkeeping& b) {
             EXPECT_EQ(b.Standards[1].LinkedAccounts[2], 3200);
             EXPECT_EQ(b.LinkedMax, 2);
             EXPECT_EQ(b.VatLineText[1], "");
         }},
        {"31", FirstLines(bytes, 66), [](const Bookkeeping& b) {
             EXPECT_EQ(b.VatLineCount, 3);
             EXPECT_EQ(b.VatLineLong1[1], 2000);
             EXPECT_EQ(b.PrintHeaderText, "");
         }},
        {"32", FirstLines(bytes, 67), [](const Bookkeeping& b) {
             EXPECT_EQ(b.PrintHeaderText, "Muster AG, Z\xFCrich");
             EXPECT_EQ(b.Periodics[1].PeriodicPostingTable[6], "31.12");
             EXPECT_EQ(b.VatLineLong2[1], 0);
         }},
        {"33", FirstLines(bytes, 68), [](const Bookkeeping& b) {
             EXPECT_EQ(b.Periodics[1].PeriodicPostingTable[1], "5.3");
             EXPECT_EQ(b.VatLineLong2[1], 0);
         }},
        {"34", FirstLines(bytes, 71), [](const Bookkeeping& b) {
             EXPECT_EQ(b.VatLineLong2[1], 3000);
             EXPECT_EQ(b.StrictMode, 0);
         }},
        {"35", bytes, [](const Bookkeeping& b) { EXPECT_EQ(b.StrictMode, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("file ends after ") + c.endsAfter);
        WriteBytes(VlmOf(s), c.file);
        Bookkeeping bk;
        ASSERT_EQ(LoadStructure(s.session, bk, "DEMO").ErrorField, 0);
        EXPECT_GE(bk.VatLineCount, 2);
        c.check(bk);
        // Saving always writes the whole current layout.
        ASSERT_EQ(WriteStructure(s.session, bk), 0);
        const std::string saved = ReadBytes(VlmOf(s));
        Bookkeeping again;
        ASSERT_EQ(LoadStructure(s.session, again, "DEMO").ErrorField, 0);
        // Reloading the saved file renders the same bytes, so save and load agree for every
        // layout.
        EXPECT_EQ(StructureBytes(s.session, again), saved);
        // The last five bytes hold StrictMode's item, written last in every save; it is 0 for
        // files cut before item 35.
        EXPECT_EQ(saved.substr(saved.size() - 5), std::string(" ") + char('0' + bk.StrictMode) + " \r\n");
    }
    // No cut layout prompts the user.
    EXPECT_TRUE(s.prompter.shown.empty());
}

TEST(StructureFile, FileEndingAfterLine24SavesAllSections) {
    BooksSession s;
    Bookkeeping full = SampleBooks();
    ASSERT_EQ(WriteStructure(s.session, full), 0);
    WriteBytes(VlmOf(s), FirstLines(ReadBytes(VlmOf(s)), 49));
    Bookkeeping bk;
    ASSERT_EQ(LoadStructure(s.session, bk, "DEMO").ErrorField, 0);
    EXPECT_EQ(bk.VatLineCount, 2);
    ASSERT_EQ(WriteStructure(s.session, bk), 0);
    const std::string saved = ReadBytes(VlmOf(s));
    // Items 25 to 35 with their reset values, two VAT lines.
    EXPECT_EQ(saved.substr(FirstLines(saved, 49).size()),
              " 0  0  0  0 \r\n 0 \r\n 0 \r\n 0  0  0  0  2 \r\n\"\"\r\n 0 \r\n\"\"\r\n 0 \r\n\"\"\r\n 0 \r\n 0 \r\n 0 \r\n");
}

// A standard type of 1 in the file is read back as 0, while the type 2 of Standards[1] stays 2.
TEST(StructureFile, OldStandardTypeOneReadsAsZero) {
    BooksSession s;
    Bookkeeping bk = SampleBooks();
    bk.Standards[2].StandardType = 1;
    ASSERT_EQ(WriteStructure(s.session, bk), 0);
    Bookkeeping read;
    ASSERT_EQ(LoadStructure(s.session, read, "DEMO").ErrorField, 0);
    EXPECT_EQ(read.Standards[2].StandardType, 0);
    EXPECT_EQ(read.Standards[1].StandardType, 2);
}

TEST(StructureFile, NoExpenseOrRevenueClassKeepsOnePlanItem) {
    BooksSession s;
    Bookkeeping bk = SampleBooks();
    // Zeroing class bounds 5 to 8 leaves no expense or revenue class.
    bk.ClassBounds[5] = bk.ClassBounds[6] = bk.ClassBounds[7] = bk.ClassBounds[8] = 0;
    ASSERT_EQ(WriteStructure(s.session, bk), 0);
    const std::string bytes = ReadBytes(VlmOf(s));
    EXPECT_EQ(FirstLines(bytes, 29).substr(FirstLines(bytes, 28).size()), " 0  2 \r\n"); // position 0, StandardCount
    Bookkeeping read;
    ASSERT_EQ(LoadStructure(s.session, read, "DEMO").ErrorField, 0);
    EXPECT_EQ(read.StandardCount, 2);
    // The file read back renders byte for byte as it was written.
    EXPECT_EQ(StructureBytes(s.session, read), bytes);
}

// Texts in the file are delimited by double quotes, so double quotes inside texts are turned into
// single quotes before writing. The unchanged neighbouring name and StrictMode 1 show that the
// rest of the file still reads. KeepableText does the same for a bare string.
TEST(StructureFile, QuotesNeverReachTheFile) {
    BooksSession s;
    Bookkeeping bk = SampleBooks();
    bk.Accounts[2].AccountName = "Kasse \"Filiale\"";
    bk.PrintHeaderText = "\"M\xFCller\" & Co";
    ASSERT_EQ(WriteStructure(s.session, bk), 0);
    Bookkeeping read;
    ASSERT_EQ(LoadStructure(s.session, read, "DEMO").ErrorField, 0);
    EXPECT_EQ(read.Accounts[2].AccountName, "Kasse 'Filiale'");
    EXPECT_EQ(read.Accounts[3].AccountName, "Bank \xC4rzte");
    EXPECT_EQ(read.PrintHeaderText, "'M\xFCller' & Co");
    EXPECT_EQ(read.StrictMode, 1);
    EXPECT_EQ(KeepableText("a\"b"), "a'b");
}

TEST(StructureFile, FileWithoutPeriodIsMarkedMissing) {
    BooksSession s;
    Bookkeeping bk = SampleBooks();
    // A PeriodEndMonth of 0 is saved, and on reading it sets PeriodMissing and leaves the start
    // text empty.
    bk.PeriodEndMonth = 0;
    ASSERT_EQ(WriteStructure(s.session, bk), 0);
    Bookkeeping read;
    ASSERT_EQ(LoadStructure(s.session, read, "DEMO").ErrorField, 0);
    EXPECT_EQ(read.PeriodMissing, 1);
    EXPECT_EQ(read.PeriodStartText, "");
}

TEST(StructureFile, FindsAFileNamedInAnotherCase) {
    BooksSession s;
    Bookkeeping bk = SampleBooks();
    ASSERT_EQ(WriteStructure(s.session, bk), 0);
    // The file is renamed to lower case, yet the load by "DEMO" still reads all 13 accounts.
    std::filesystem::rename(VlmOf(s), s.dir / "demo.vlm");
    Bookkeeping read;
    EXPECT_EQ(LoadStructure(s.session, read, "DEMO").ErrorField, 0);
    EXPECT_EQ(read.AccountCount, 13);
}

} // namespace
} // namespace velmora
