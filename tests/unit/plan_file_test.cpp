/*
 * Checks the planning file byte by byte as well as through its read and write functions. A record
 * is 144 bytes: last year, budget and estimate, each twelve little-endian 32-bit values indexed
 * from 1, at offsets 0, 48 and 96. Record n starts at (n - 1) × 144. ReadPlanRecord zeroes and
 * reports a record holding a value beyond ±175000000, InitialisePlanFile writes a zero record per
 * account, and position 0 is never written. The file is closed before ReadBytes looks at it and
 * reopened before it is read again.
 */
#include "planning/plan_file.h"
#include "support/books_session.h"
#include "support/sample_books.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::BooksSession;
using test::ReadBytes;

// Little-endian 32-bit value at an offset of a record's bytes.
std::int32_t At(const std::string& bytes, std::size_t offset) {
    std::uint32_t v = 0;
    // Counting i from 3 down to 0 makes the last byte the most significant, so 01 00 00 00 gives 1
    // and FE FF FF FF gives -2 after the cast.
    for (std::size_t i = 4; i-- > 0;) v = (v << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return static_cast<std::int32_t>(v);
}

TEST(PlanFile, RecordHoldsThreeSeriesOfTwelveMonths) {
    BooksSession s;
    Bookkeeping bk = test::SampleBooks();
    ASSERT_TRUE(OpenPlanFile(s.session, "DEMO"));
    PlanRecord r;
    r.LastYear[1] = 1;
    r.LastYear[12] = -2;
    r.Budget[3] = 175000000;
    r.Estimate[12] = -175000000;
    ASSERT_TRUE(WritePlanRecord(s.session, 2, r));
    s.session.Plans.Close();

    const std::string bytes = ReadBytes(s.dir / "DEMO.PLA");
    // Writing position 2 into an empty file makes it exactly two records long.
    ASSERT_EQ(bytes.size(), 2 * kPlanRecordSize);
    EXPECT_EQ(bytes.substr(0, 144), std::string(144, '\0')) << "a gap before a written record reads as zeros";
    const std::size_t rec = 144;
    EXPECT_EQ(At(bytes, rec + 0), 1);
    EXPECT_EQ(At(bytes, rec + 44), -2);
    // Budget[3] sits 8 bytes into the budget series at 48, since month m lies at (m - 1) × 4.
    EXPECT_EQ(At(bytes, rec + 48 + 8), 175000000);
    EXPECT_EQ(At(bytes, rec + 96 + 44), -175000000);

    ASSERT_TRUE(OpenPlanFile(s.session, "DEMO"));
    const PlanRecord back = ReadPlanRecord(s.session, bk, 2);
    EXPECT_EQ(back.LastYear, r.LastYear);
    EXPECT_EQ(back.Budget, r.Budget);
    EXPECT_EQ(back.Estimate, r.Estimate);
    EXPECT_TRUE(s.prompter.shown.empty()) << "175000000 is still a planning value";
}

TEST(PlanFile, DamagedRecordIsReportedOnceAndZeroedOnDisk) {
    const struct {
        UiLanguage lang;
        const char* text;
        const char* title;
    } cases[] = {
        {UiLanguage::German,
         "Es trat ein Fehler beim Lesen der Datei DEMO.PLA auf. Die Planungswerte des Kontos  4000 werden auf Null "
         "gestellt.",
         "Fehler!"},
        {UiLanguage::English,
         "An error occurred when reading the file DEMO.PLA. The planning data of account  4000 will be set to zero.",
         "Error!"},
        {UiLanguage::French, "Erreur de lecture du fichier DEMO.PLA. Les donn\xE9" "es de planification du compte  4000 seront "
                             "annul\xE9" "es.",
         "Erreur!"},
    };
    for (const auto& c : cases) {
        BooksSession s;
        s.session.Language = c.lang;
        Bookkeeping bk = test::SampleBooks();
        // The file on disk becomes demo.PLA, yet each message names it DEMO.PLA.
        bk.BookkeepingName = "demo";
        ASSERT_EQ(InitialisePlanFile(s.session, bk), 0);
        PlanRecord r;
        r.Budget[2] = 5;
        r.Estimate[7] = -175000001;
        ASSERT_TRUE(WritePlanRecord(s.session, 10, r));

        // Estimate[7] at -175000001 is one beyond the limit, so the whole record comes back as
        // zeros, Budget[2] included, with a single exclamation message.
        const PlanRecord read = ReadPlanRecord(s.session, bk, 10);
        EXPECT_EQ(read.Budget[2], 0);
        EXPECT_EQ(read.Estimate[7], 0);
        ASSERT_EQ(s.prompter.shown.size(), 1u);
        EXPECT_EQ(s.prompter.Last().text, c.text);
        EXPECT_EQ(s.prompter.Last().title, c.title);
        EXPECT_EQ(s.prompter.Last().icon, MessageIcon::Exclamation);
        s.session.Plans.Close();
        // Record 10 starts at 9 × 144 and is all zeros on disk after the read.
        EXPECT_EQ(ReadBytes(s.dir / "demo.PLA").substr(9 * 144, 144), std::string(144, '\0'));
    }
}

TEST(PlanFile, InitialisingWritesAZeroRecordPerAccount) {
    BooksSession s;
    Bookkeeping bk = test::SampleBooks();
    bk.PlanFileReady = 0;
    ASSERT_EQ(InitialisePlanFile(s.session, bk), 0);
    EXPECT_EQ(bk.PlanFileReady, 1);
    EXPECT_EQ(bk.StructureDirty, 1);
    s.session.Plans.Close();
    // For the sample books this makes 13 zero records.
    EXPECT_EQ(ReadBytes(s.dir / "DEMO.PLA"), std::string(13 * 144, '\0'));
}

TEST(PlanFile, PositionZeroIsNeverWritten) {
    BooksSession s;
    ASSERT_TRUE(OpenPlanFile(s.session, "DEMO"));
    PlanRecord r;
    r.Budget[1] = 7;
    // Position 0 reports success, yet the file stays empty.
    EXPECT_TRUE(WritePlanRecord(s.session, 0, r));
    s.session.Plans.Close();
    EXPECT_EQ(ReadBytes(s.dir / "DEMO.PLA"), "");
}

} // namespace
} // namespace velmora
