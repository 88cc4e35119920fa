/*
 * Checks how the data, config and temp folders are chosen from environment variables, and how free
 * disk space is reported. CheckDirectoryCases runs each table row in a fresh TempDir that is also
 * HOME. It sets the program's own variable and the XDG variable through a ScopedEnvironment, calls
 * the reader, and expects a path below that folder which exists as a directory. The temp folder
 * and disk space tests set TMPDIR directly, or query an existing and a missing path.
 */
#include "platform/directories.h"

#include "support/scoped_environment.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using test::TempDir;

using test::ScopedEnvironment;

// One row of a precedence table; the reader under test is passed separately, so the same rows can
// drive data and config folders alike.
struct DirCase {
    const char* name;
    std::optional<std::string> own;  // VELMORA_HOME / VELMORA_CONFIG_DIR, below the temp folder
    std::optional<std::string> xdg;  // XDG_DATA_HOME / XDG_CONFIG_HOME, below the temp folder
    bool relativeXdg;                // xdg given as it is, not below the temp folder
    std::string expected;            // below the temp folder, which is also $HOME
};

void CheckDirectoryCases(const char* ownVariable, const char* xdgVariable,
                         const std::function<std::filesystem::path()>& read,
                         const std::vector<DirCase>& cases) {
    for (const DirCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ScopedEnvironment env;
        // Unset and empty values pass through unchanged, so the reader sees the variable unset or
        // set to empty; any other value becomes an absolute path, e.g. "books" turns into
        // <temp>/books.
        auto below = [&](const std::optional<std::string>& v) -> std::optional<std::string> {
            if (!v || v->empty()) return v;
            return (dir.path() / *v).string();
        };
        env.Set("HOME", dir.path().string());
        env.Set(ownVariable, below(c.own));
        // With relativeXdg the bare relative text, e.g. "data", reaches the variable, and the
        // cases expect the home fallback instead.
        env.Set(xdgVariable, c.relativeXdg ? c.xdg : below(c.xdg));
        std::filesystem::path got = read();
        EXPECT_EQ(got, dir.path() / c.expected);
        // The returned folder must also exist as a directory after the call, not just be named.
        EXPECT_TRUE(std::filesystem::is_directory(got));
    }
}

TEST(DirectoriesTest, ProgramDirFollowsTheEnvironment) {
    // Precedence: VELMORA_HOME as given, then XDG_DATA_HOME plus "velmora", then
    // HOME/.local/share/velmora; an empty VELMORA_HOME falls through to XDG.
    CheckDirectoryCases("VELMORA_HOME", "XDG_DATA_HOME", ProgramDirFromEnvironment,
                        {
                            {"own variable first", "books", "data", false, "books"},
                            {"empty own variable ignored", "", "data", false, "data/velmora"},
                            {"XDG data folder", std::nullopt, "data", false, "data/velmora"},
                            {"relative XDG folder ignored", std::nullopt, "data", true,
                             ".local/share/velmora"},
                            {"home folder last", std::nullopt, std::nullopt, false,
                             ".local/share/velmora"},
                        });
}

TEST(DirectoriesTest, ConfigDirFollowsTheEnvironment) {
    // An empty XDG_CONFIG_HOME is treated like an unset one and gives HOME/.config/velmora.
    CheckDirectoryCases("VELMORA_CONFIG_DIR", "XDG_CONFIG_HOME", ConfigDirFromEnvironment,
                        {
                            {"own variable first", "cfg", "config", false, "cfg"},
                            {"empty own variable ignored", "", "config", false, "config/velmora"},
                            {"XDG config folder", std::nullopt, "config", false, "config/velmora"},
                            {"home folder last", std::nullopt, "", false, ".config/velmora"},
                        });
}

TEST(DirectoriesTest, TempDirIsTmpdirOrTmp) {
    const struct {
        std::optional<std::string> tmpdir;
        std::string expected;
    } cases[] = {
        {"/var/tmp/velmora", "/var/tmp/velmora"},
        {"", "/tmp"},
        {std::nullopt, "/tmp"},
    };
    for (const auto& c : cases) {
        // The trace label reads "(unset)" for the nullopt row.
        SCOPED_TRACE(c.tmpdir.value_or("(unset)"));
        ScopedEnvironment env;
        // An empty TMPDIR gives /tmp, just as an unset one does.
        env.Set("TMPDIR", c.tmpdir);
        EXPECT_EQ(TempDirFromEnvironment(), std::filesystem::path(c.expected));
    }
}

TEST(DirectoriesTest, FreeDiskSpaceOrMinusOne) {
    TempDir dir;
    // An existing folder reports zero or more bytes; a missing path gives -1 rather than an error.
    EXPECT_GE(FreeDiskSpace(dir.path()), 0);
    EXPECT_EQ(FreeDiskSpace(dir / "no/such/folder"), -1);
}

} // namespace
} // namespace velmora
