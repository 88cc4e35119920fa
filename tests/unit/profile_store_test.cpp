/*
 * Tests ProfileStore on win.ini-style files made of [section] lines and key=value lines. Get looks
 * a key up within its section and returns the given fallback when the file, the section or the key
 * is absent. Put rewrites the whole file, changing or adding one key and keeping every other line
 * as it was, and a later Get sees the new value. Each case runs in its own temporary folder.
 */
#include "platform/profile_store.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velmora {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

struct GetCase {
    const char* name;
    std::optional<std::string> file; // nullopt: no win.ini at all
    const char* section;
    const char* key;
    // This is what Get should return; "fallback" means the lookup found nothing.
    std::string expected;
};

TEST(ProfileStoreGet, ReadsValuesTheWayTheyWereWritten) {
    // The value is 300 characters long, more than the 255 that Get returns.
    const std::string longValue(300, 'x');
    // Sections and keys match regardless of case. Blanks around a key name are dropped, but blanks
    // in the value are kept. Only the first = splits the line, and a line starting with ; is no
    // key.
    const GetCase cases[] = {
        {"plain", "[intl]\nsDate=.\n", "intl", "sDate", "."},
        {"CR LF line ends", "[intl]\r\nsDate=-\r\nsDecimal=,\r\n", "intl", "sDate", "-"},
        {"section and key in any case", "[INTL]\nSDATE=/\n", "Intl", "sdate", "/"},
        {"blanks around the key name", "[intl]\n  sDate  =.\n", "intl", "sDate", "."},
        {"value kept with its own blanks", "[intl]\nsThousand= \n", "intl", "sThousand", " "},
        {"only the first = splits", "[x]\nk=a=b\n", "x", "k", "a=b"},
        {"empty value is a value", "[x]\nk=\n", "x", "k", ""},
        {"no line end at the end", "[x]\nk=v", "x", "k", "v"},
        {"key of another section", "[a]\nk=1\n[b]\nj=2\n", "b", "k", "fallback"},
        {"key found in its own section", "[a]\nk=1\n[b]\nk=2\n", "b", "k", "2"},
        {"commented-out key", "[x]\n;k=old\n", "x", "k", "fallback"},
        {"missing section", "[x]\nk=v\n", "y", "k", "fallback"},
        {"missing file", std::nullopt, "x", "k", "fallback"},
        {"value cut to 255", "[x]\nk=" + longValue + "\n", "x", "k", std::string(255, 'x')},
    };
    for (const GetCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // No file is written for the missing-file case.
        if (c.file) WriteBytes(dir / "win.ini", *c.file);
        ProfileStore store(dir / "win.ini");
        EXPECT_EQ(store.Get(c.section, c.key, "fallback"), c.expected);
    }
}

struct PutCase {
    const char* name;
    std::optional<std::string> before;
    const char* section;
    const char* key;
    const char* value;
    // These are the exact bytes of the file after Put.
    std::string after;
};

TEST(ProfileStorePut, ChangesOnlyTheKeyAndKeepsEverythingElse) {
    // A replaced value keeps the key's spelling and the blanks before =. A new key goes after its
    // section's last key line, before any blank line. A new section goes at the end. CR LF line
    // ends come out as LF.
    const PutCase cases[] = {
        {"new file", std::nullopt, "intl", "sDate", ".", "[intl]\nsDate=.\n"},
        {"value replaced in place",
         "; our settings\n[intl]\nsDate=/\nsDecimal=.\n\n[windows]\nspooler=yes\n", "intl", "sDate",
         "-", "; our settings\n[intl]\nsDate=-\nsDecimal=.\n\n[windows]\nspooler=yes\n"},
        {"key keeps its spelling and blanks", "[INTL]\n  SDATE = /\n", "intl", "sDate", ".",
         "[INTL]\n  SDATE =.\n"},
        {"key appended to its section, before the blank line",
         "[intl]\nsDate=.\n\n[windows]\nspooler=no\n", "intl", "sDecimal", ",",
         "[intl]\nsDate=.\nsDecimal=,\n\n[windows]\nspooler=no\n"},
        {"new section appended", "[intl]\nsDate=.\n", "windows", "spooler", "yes",
         "[intl]\nsDate=.\n[windows]\nspooler=yes\n"},
        {"CR LF file written with LF", "[intl]\r\nsDate=.\r\n", "intl", "sDate", "/",
         "[intl]\nsDate=/\n"},
        {"commented-out key left alone", "[x]\n;k=old\n", "x", "k", "new", "[x]\n;k=old\nk=new\n"},
    };
    for (const PutCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        if (c.before) WriteBytes(dir / "win.ini", *c.before);
        ProfileStore store(dir / "win.ini");
        ASSERT_TRUE(store.Put(c.section, c.key, c.value));
        EXPECT_EQ(ReadBytes(dir / "win.ini"), c.after);
        // Get must read back what Put wrote.
        EXPECT_EQ(store.Get(c.section, c.key, "fallback"), c.value);
    }
}

TEST(ProfileStorePut, CreatesTheMissingFolder) {
    TempDir dir;
    // Put makes both missing folders on the path.
    ProfileStore store(dir / "config/velmora/win.ini");
    ASSERT_TRUE(store.Put("intl", "sDate", "."));
    EXPECT_EQ(ReadBytes(dir / "config/velmora/win.ini"), "[intl]\nsDate=.\n");
}

TEST(ProfileStorePut, FailsWithoutTouchingAnythingWhenTheFolderCannotBeMade) {
    // A file where the folder should be: no permission check can let this
    // write through, not even for root.
    TempDir dir;
    WriteBytes(dir / "somefile", "not a folder");
    ProfileStore store(dir / "somefile/win.ini");
    EXPECT_FALSE(store.Put("intl", "sDate", "."));
    // The file that blocks the folder keeps its bytes, and no value was stored.
    EXPECT_EQ(ReadBytes(dir / "somefile"), "not a folder");
    EXPECT_EQ(store.Get("intl", "sDate", "fallback"), "fallback");
}

TEST(ProfileStorePut, RefusesAValueThatWouldBreakTheFileIntoOtherLines) {
    TempDir dir;
    WriteBytes(dir / "win.ini", "[x]\nk=v\n");
    ProfileStore store(dir / "win.ini");
    // A line break in the value would add an [intl] section to the file, so Put refuses it and
    // leaves the file unchanged.
    EXPECT_FALSE(store.Put("x", "k", "a\n[intl]\nsDate=?"));
    EXPECT_EQ(ReadBytes(dir / "win.ini"), "[x]\nk=v\n");
}

} // namespace
} // namespace velmora
