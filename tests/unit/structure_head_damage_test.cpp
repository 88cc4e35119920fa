// The head of a structure file that is no structure file at all: whatever
// the first item holds, the user is told the format is not ours and the
// file is left closed and untouched.
#include "model/structure_file.h"
#include "support/books_session.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::BooksSession;
using test::ReadBytes;
using test::WriteBytes;

TEST(StructureHeadDamage, AFirstItemThatIsNoMagicWordIsAnOldFormat) {
    const std::string heads[] = {
        "\"WINVLM!\r\n 0 \r\n",      // the magic word's quote never closed
        "\"",                        // a lone quote
        "\"WINVLM",                  // cut inside the magic word
        "WINVLM\r\n",                // no quotes
        "",                          // an empty file
        "\"WINVLX\"\r\n\"FFFF\"\r\n", // another magic word
    };
    for (const std::string& head : heads) {
        SCOPED_TRACE(head);
        BooksSession s;
        WriteBytes(s.dir / "DEMO.VLM", head);
        Bookkeeping bk;
        const OpenedStructure opened = LoadStructure(s.session, bk, "DEMO");
        EXPECT_EQ(opened.ErrorField, 1);
        EXPECT_EQ(opened.Status, StructureStatus::OldFormat);
        ASSERT_EQ(s.prompter.shown.size(), 1u);
        EXPECT_EQ(s.prompter.Last().text.rfind("Altes Dateiformat !", 0), 0u);
        EXPECT_FALSE(s.session.StructureLock.Held());
        EXPECT_EQ(ReadBytes(s.dir / "DEMO.VLM"), head);
    }
}

} // namespace
} // namespace velmora
