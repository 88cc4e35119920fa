#include "support/open_demo.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace velmora {
namespace {

using test::OpenDemo;

std::vector<std::string> FilesIn(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A directory where one of the new files must go makes its rename fail;
// the PLA and TRA are placed before the structure file, the VLM last.
class CarryForwardFailure : public ::testing::TestWithParam<const char*> {};

TEST_P(CarryForwardFailure, LeavesEverythingAsItWas) {
    OpenDemo demo;
    const std::string blocked = std::string("DEMO27") + GetParam();
    std::filesystem::create_directory(demo.s.dir / blocked);
    const std::vector<std::string> before = FilesIn(demo.s.dir.path());
    const std::string old[] = {demo.Bytes("DEMO.VLM"), demo.Bytes("DEMO.TRA"), demo.Bytes("DEMO.PLA"),
                               demo.Bytes("VELMORA.MAN")};

    const PeriodDialogResult r = demo.CarryForward("DEMO27");
    EXPECT_FALSE(r.Closed);
    EXPECT_TRUE(r.FileProblem);
    EXPECT_EQ(r.Focus, PeriodDialogField::BookkeepingName);
    const Message& reported = demo.s.prompter.Last();
    EXPECT_EQ(reported.title, "Fehler!");
    const std::string notCarried = "Die Buchhaltung wurde nicht \xFC" "bertragen; die Dateien sind unver\xE4ndert.\n";
    EXPECT_EQ(reported.text.substr(0, notCarried.size()), notCarried);
    EXPECT_NE(reported.text.find(blocked), std::string::npos) << reported.text;

    // No new file, no temporary file; the old files are as they were.
    EXPECT_EQ(FilesIn(demo.s.dir.path()), before);
    EXPECT_EQ(demo.Bytes("DEMO.VLM"), old[0]);
    EXPECT_EQ(demo.Bytes("DEMO.TRA"), old[1]);
    EXPECT_EQ(demo.Bytes("DEMO.PLA"), old[2]);
    EXPECT_EQ(demo.Bytes("VELMORA.MAN"), old[3]);

    // The old bookkeeping is still the open one, locked, and a save writes
    // it under its own name and period.
    EXPECT_EQ(demo.bk.BookkeepingName, "DEMO");
    EXPECT_EQ(demo.bk.PeriodStartYearText, "26");
    EXPECT_EQ(demo.bk.TransactionCount, 7);
    EXPECT_EQ(demo.bk.Periodics[3].PeriodicPostingTable[1], "5.3");
    FileLock other;
    EXPECT_EQ(other.Acquire(demo.s.dir / "DEMO.VLM"), FileLock::Outcome::InUse);
    EXPECT_EQ(ReadTransaction(demo.s.session, demo.bk, 2).PostingText, "Material bar");
}

INSTANTIATE_TEST_SUITE_P(BlockedFile, CarryForwardFailure, ::testing::Values(".PLA", ".TRA", ".VLM"));

} // namespace
} // namespace velmora
