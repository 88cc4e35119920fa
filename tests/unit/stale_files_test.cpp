// What killed programs left in the program folder goes when the folder is
// next used; what belongs to a program at work, or is not ours, stays.
#include "platform/claim_file.h"
#include "shell/stale_files.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>

namespace velmora {
namespace {

void Touch(const std::filesystem::path& file, std::chrono::minutes age) {
    test::WriteBytes(file, "x");
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - age);
}

TEST(StaleFiles, OursGoTheOthersStay) {
    test::TempDir dir;
    const std::chrono::minutes old{60}, fresh{1};
    struct Case {
        const char* name;
        std::chrono::minutes age;
        bool goes;
    };
    const Case cases[] = {
        {".LASTSYS.NAM.x7Qa2z", old, true},
        {".VELMORA.MAN.Ab12Cd", old, true},
        {".DEMO.VLM.0aZ9bY", old, true},
        {".win.ini.qwErty", old, true},
        {".DEMO.TRA.bak2.k3k3k3", old, true},
        {".LASTSYS.NAM.x7Qa2y", fresh, false}, // a rewrite at work
        {".notes.txt.x7Qa2z", old, false},     // not a file of ours
        {".LASTSYS.NAM.x7Qa2", old, false},    // not a temporary name
        {"DEMO.VLM", old, false},
        {"DEMO.VLM.claim", old, false},        // blocks nothing; the next maker takes it over
    };
    for (const Case& c : cases) Touch(dir / c.name, c.age);
    std::filesystem::create_directory(dir / ".GEN.making");
    Touch(dir / ".GEN.making" / "GEN.TRA", old);
    std::filesystem::create_directory(dir / ".HELD.making");
    std::filesystem::create_directory(dir / ".a.b.making");
    ClaimFile held;
    ASSERT_EQ(held.Take(dir / "HELD.VLM.claim"), ClaimFile::Outcome::Claimed);

    RemoveStaleFiles(dir.path());

    for (const Case& c : cases) EXPECT_EQ(!std::filesystem::exists(dir / c.name), c.goes) << c.name;
    EXPECT_FALSE(std::filesystem::exists(dir / ".GEN.making"));
    EXPECT_FALSE(std::filesystem::exists(dir / "GEN.VLM.claim"));
    EXPECT_TRUE(std::filesystem::exists(dir / ".HELD.making")) << "its maker is at work";
    EXPECT_TRUE(std::filesystem::exists(dir / ".a.b.making")) << "no maker of ours has that name";
}

TEST(StaleFiles, AClaimIsOneHoldersAtATime) {
    test::TempDir dir;
    {
        ClaimFile first, second;
        ASSERT_EQ(first.Take(dir / "X.VLM.claim"), ClaimFile::Outcome::Claimed);
        EXPECT_EQ(second.Take(dir / "X.VLM.claim"), ClaimFile::Outcome::InUse);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "X.VLM.claim")) << "removed by its holder";
    test::WriteBytes(dir / "X.VLM.claim", ""); // left by a killed holder: claims nothing
    ClaimFile next;
    EXPECT_EQ(next.Take(dir / "X.VLM.claim"), ClaimFile::Outcome::Claimed);
}

} // namespace
} // namespace velmora
