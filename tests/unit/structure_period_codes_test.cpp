// The period's day codes in the structure file repeat its dates; the
// posting index counts days from the first month's code. A file whose codes
// disagree with its dates is damaged: it is refused with the line, and
// nothing of it is loaded.
#include "model/structure_file.h"
#include "support/books_session.h"
#include "support/sample_books.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::BooksSession;
using test::ReadBytes;
using test::WriteBytes;

// Replaces line `line` (1-based) of the file.
std::string WithLine(const std::string& bytes, int line, const std::string& text) {
    std::size_t start = 0;
    for (int i = 1; i < line; ++i) start = bytes.find("\r\n", start) + 2;
    return bytes.substr(0, start) + text + bytes.substr(bytes.find("\r\n", start));
}

TEST(StructurePeriodCodes, CodesThatDisagreeWithTheDatesAreRefused) {
    // Line 5: start day, month, start code, first month code; line 7: end
    // day, month, end code. The sample period runs from 1.7 (187) to 30.6 (185).
    struct Case {
        const char* what;
        int line;
        const char* text;
        int refusedAt; // 0 = opens
    };
    const Case cases[] = {
        {"the sample as written", 5, " 1  7  187  187 ", 0},
        {"start code of another day", 5, " 1  7  188  187 ", 7},
        {"first month code inside a month", 5, " 1  7  187  188 ", 7},
        {"first month code of another month", 5, " 1  7  187  156 ", 7},
        {"no first month code", 5, " 1  7  187  0 ", 7},
        {"start day 0 with its code", 5, " 0  7  186  187 ", 7},
        {"end code of another day", 7, " 30  6  186 ", 7},
        {"a period starting mid-month", 5, " 15  7  201  187 ", 0},
        {"no period yet, codes left", 7, " 0  0  185 ", 0},
        {"no period yet, first month code inside a month", 5, " 0  0  0  2 ", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BooksSession s;
        Bookkeeping sample = test::SampleBooks();
        ASSERT_EQ(WriteStructure(s.session, sample), 0);
        s.session.StructureLock.Release();
        const std::string file = WithLine(ReadBytes(s.dir / "DEMO.VLM"), c.line, c.text);
        WriteBytes(s.dir / "DEMO.VLM", file);

        Bookkeeping bk;
        const OpenedStructure opened = LoadStructure(s.session, bk, "DEMO");
        if (c.refusedAt == 0) {
            EXPECT_EQ(opened.ErrorField, 0);
            EXPECT_TRUE(s.prompter.shown.empty());
            continue;
        }
        EXPECT_EQ(opened.Status, StructureStatus::Damaged);
        ASSERT_EQ(s.prompter.shown.size(), 1u);
        EXPECT_EQ(s.prompter.Last().text,
                  "Besch\xE4" "digte Strukturdatei: DEMO.VLM (Zeile " + std::to_string(c.refusedAt) + ").");
        EXPECT_EQ(bk.AccountCount, 0);
        EXPECT_FALSE(s.session.StructureLock.Held());
        EXPECT_EQ(ReadBytes(s.dir / "DEMO.VLM"), file);
    }
}

} // namespace
} // namespace velmora
