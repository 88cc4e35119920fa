/*
 * Tests the settings files kept in the program directory and the profile-string layer over a
 * win.ini store and the process locale. VELMORA.INI holds a seven-byte record: a five-character
 * start-screen flag, then a 16-bit language number with its low byte first. LASTSYS.NAM and
 * LASTMAN.NAM hold a last file name padded or cut to 12 bytes and a client name padded or cut to
 * 50. GetIniString falls back to the locale for four regional keys and then to the caller's
 * default. ReadDateSettingsFrom and ReadNumberSettingsFrom put the UI language's forms in place of
 * the C locale's. Each test works in its own TempDir and sets variables through ScopedEnvironment.
 */
#include "model/settings_files.h"

#include "model/ui_language.h"
#include "platform/locale_settings.h"
#include "support/scripted_prompter.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace velmora {
namespace {

using test::ReadBytes;
using test::ScriptedPrompter;
using test::TempDir;
using test::WriteBytes;

using test::ScopedEnvironment;

// ---- VELMORA.INI ----

TEST(SettingsFileTest, WritesTheSevenByteRecord) {
    // Each case gives the flag, the language and the exact file bytes. The language's two bytes
    // come low byte first, so 1 is stored as 01 00 and -2 as FE FF.
    const struct {
        std::string flag;
        std::int16_t language;
        std::string bytes;
    } cases[] = {
        {"44614", 1, std::string("44614\x01\x00", 7)},
        {"     ", 2, std::string("     \x02\x00", 7)},
        {"     ", 0, std::string("     \x00\x00", 7)},
        {"     ", -2, std::string("     \xfe\xff", 7)},
    };
    // Every case writes into a fresh TempDir and reads the record back, so a negative language
    // must also survive the round trip.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag + " " + std::to_string(c.language));
        TempDir dir;
        SettingsRecord record;
        record.StartScreenFlag = c.flag;
        record.Language = c.language;
        ASSERT_TRUE(WriteSettings(dir.path(), record));
        EXPECT_EQ(ReadBytes(dir / "VELMORA.INI"), c.bytes);

        // ReadSettings, like WriteSettings, takes the directory and not the file path.
        SettingsRecord back = ReadSettings(dir.path());
        EXPECT_EQ(back.StartScreenFlag, c.flag);
        EXPECT_EQ(back.Language, c.language);
    }
}

TEST(SettingsFileTest, ReadsMissingShortAndLongFiles) {
    // Short files are filled out: a flag cut to three characters is padded with blanks to five,
    // and a file that ends after the language's low byte still yields that byte. In these cases
    // only the flag "44614" makes SkipsStartScreen true; the blank flag does not.
    const struct {
        const char* name;
        std::optional<std::string> bytes;
        std::string flag;
        std::int16_t language;
        bool skipsStartScreen;
    } cases[] = {
        {"missing file", std::nullopt, "     ", 0, false},
        {"empty file", "", "     ", 0, false},
        {"flag cut short", "446", "446  ", 0, false},
        {"low byte of the language only", "44614\x01", "44614", 1, true},
        {"bytes beyond the record ignored", std::string("44614\x02\x00" "garbage", 14), "44614", 2,
         true},
        {"language as stored, even unknown", std::string("     \x07\x00", 7), "     ", 7, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // A nullopt leaves the file absent, which must read like an empty file: a blank flag and
        // language 0.
        if (c.bytes) WriteBytes(dir / "VELMORA.INI", *c.bytes);
        SettingsRecord record = ReadSettings(dir.path());
        EXPECT_EQ(record.StartScreenFlag, c.flag);
        EXPECT_EQ(record.Language, c.language);
        EXPECT_EQ(record.SkipsStartScreen(), c.skipsStartScreen);
    }
}

TEST(SettingsFileTest, UnknownLanguageNumberLeavesTheProgramInGerman) {
    TempDir dir;
    // ReadSettings keeps the stored 7 as it is; only LanguageFromNumber maps it, here to German.
    WriteBytes(dir / "VELMORA.INI", std::string("     \x07\x00", 7));
    EXPECT_EQ(LanguageFromNumber(ReadSettings(dir.path()).Language), UiLanguage::German);
}

TEST(SettingsFileTest, WriteFailsWhenTheProgramDirIsAFile) {
    TempDir dir;
    // A plain file stands where the directory is expected, so each of the three writers must fail.
    // The final check shows that none of them altered that file.
    WriteBytes(dir / "notadir", "x");
    EXPECT_FALSE(WriteSettings(dir / "notadir", SettingsRecord{}));
    EXPECT_FALSE(WriteLastFile(dir / "notadir", "DEMO.VLM"));
    EXPECT_FALSE(WriteLastClient(dir / "notadir", "Muster"));
    EXPECT_EQ(ReadBytes(dir / "notadir"), "x");
}

// ---- LASTSYS.NAM and LASTMAN.NAM ----

TEST(LastNamesFileTest, WritesTheFixedLengthRecords) {
    // The expected bytes show the fixed widths: a file name is padded with blanks or cut to 12
    // bytes, a client name to 50. Case and 8-bit Windows-1252 bytes are written unchanged, and
    // reading strips only the trailing padding; the 14-character client gets 36 blanks.
    const struct {
        const char* name;
        bool client;
        std::string text;
        std::string bytes;
        std::string readBack;
    } cases[] = {
        {"file name padded", false, "DEMO.VLM", "DEMO.VLM    ", "DEMO.VLM"},
        {"file name case kept", false, "demo.Vlm", "demo.Vlm    ", "demo.Vlm"},
        {"long file name cut to 12", false, "BOOKKEEPING1.VLM", "BOOKKEEPING1", "BOOKKEEPING1"},
        {"no file name", false, "", "            ", ""},
        {"client padded to 50, 8-bit text kept", true, "M\xfcller & S\xf6hne",
         "M\xfcller & S\xf6hne" + std::string(36, ' '), "M\xfcller & S\xf6hne"},
        {"long client cut to 50", true, std::string(60, 'c'), std::string(50, 'c'),
         std::string(50, 'c')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // The client flag picks LASTMAN.NAM and its 50-byte width; otherwise the case uses
        // LASTSYS.NAM and its 12-byte width.
        if (c.client) {
            ASSERT_TRUE(WriteLastClient(dir.path(), c.text));
            EXPECT_EQ(ReadBytes(dir / "LASTMAN.NAM"), c.bytes);
            EXPECT_EQ(ReadLastClient(dir.path()), c.readBack);
        } else {
            ASSERT_TRUE(WriteLastFile(dir.path(), c.text));
            EXPECT_EQ(ReadBytes(dir / "LASTSYS.NAM"), c.bytes);
            EXPECT_EQ(ReadLastFile(dir.path()), c.readBack);
        }
    }
}

TEST(LastNamesFileTest, ReadsMissingShortAndLongFiles) {
    // Reading takes at most the first 12 bytes and drops trailing blanks. "DEMO.VLM
    // OLDNAME.VLM" gives DEMO.VLM, a 6-byte file gives its 6 bytes, and the blank inside "MY
    // BOOK.VLM" stays.
    const struct {
        const char* name;
        std::optional<std::string> bytes;
        std::string expected;
    } cases[] = {
        {"missing file", std::nullopt, ""},
        {"short file", "AB.VLM", "AB.VLM"},
        {"bytes beyond the record ignored", "DEMO.VLM    OLDNAME.VLM", "DEMO.VLM"},
        {"inner blanks kept", "MY BOOK.VLM ", "MY BOOK.VLM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        if (c.bytes) WriteBytes(dir / "LASTSYS.NAM", *c.bytes);
        EXPECT_EQ(ReadLastFile(dir.path()), c.expected);
    }
}

TEST(LastNamesFileTest, MissingClientFileReadsEmpty) {
    TempDir dir;
    EXPECT_EQ(ReadLastClient(dir.path()), "");
}

// ---- profile strings ----

TEST(IniStringTest, OurWinIniWinsOverTheLocale) {
    TempDir dir;
    // The CRLF line ends and the section spelled [Intl] must not stop the lookup. "yy-MM-dd"
    // yields the order YMD.
    WriteBytes(dir / "win.ini",
               "[Intl]\r\nsShortDate=yy-MM-dd\r\nSDATE=-\r\nsDecimal=,\r\nsThousand=.\r\n");
    ProfileStore store(dir / "win.ini");
    ScopedEnvironment env;
    // LC_ALL=C gives the locale's American forms, so every value here that differs from them came
    // from the file.
    env.Set("LC_ALL", "C");

    // The German language does not override what the file holds.
    DateSettings dates = ReadDateSettingsFrom(store, DateSettings{}, UiLanguage::German);
    EXPECT_EQ(dates.DateOrder, "YMD");
    EXPECT_EQ(dates.DateSeparator, "-");

    NumberSettings numbers = ReadNumberSettingsFrom(store, UiLanguage::English);
    EXPECT_EQ(numbers.Decimal, ',');
    EXPECT_EQ(numbers.Thousands, '.');
}

TEST(IniStringTest, MissingRegionalKeysComeFromTheLocale) {
    TempDir dir;
    // The file has an [intl] section but none of these keys, so the four regional keys come from
    // the C locale. Key names match in any case (sthousand), and sCurrency, which has no locale
    // counterpart, gets the caller's fallback.
    WriteBytes(dir / "win.ini", "[intl]\niDate=1\n");
    ProfileStore store(dir / "win.ini");
    ScopedEnvironment env;
    env.Set("LC_ALL", "C");

    const struct {
        const char* key;
        const char* expected;
    } cases[] = {
        {"sShortDate", "MM/dd/yy"},
        {"sDate", "/"},
        {"sDecimal", "."},
        {"sThousand", ","},
        {"sthousand", ","},
        // Only these four have a locale counterpart.
        {"sCurrency", "fallback"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(GetIniString(store, "intl", c.key, "fallback"), c.expected);
    }
    // A section other than intl gets no locale value, even for sDate.
    EXPECT_EQ(GetIniString(store, "other", "sDate", "fallback"), "fallback");

}

// The C locale says nothing about the user's region: the program then takes
// what a user of its language expects, not the C locale's American forms.
TEST(IniStringTest, WithoutARegionTheLanguageGivesTheForms) {
    TempDir dir;
    WriteBytes(dir / "win.ini", "[intl]\niDate=1\n");
    ProfileStore store(dir / "win.ini");
    ScopedEnvironment env;
    env.Set("LC_ALL", "C");
    const struct {
        UiLanguage lang;
        const char* order;
        const char* separator;
        char decimal, grouping;
    } cases[] = {{UiLanguage::German, "DMY", ".", ',', '.'},
                 {UiLanguage::English, "DMY", "/", '.', ','},
                 {UiLanguage::French, "DMY", "/", ',', ' '}};
    for (const auto& c : cases) {
        // The defaults passed in, MDY and '-', are replaced: with a C locale the language's forms
        // win over both these defaults and the locale.
        const DateSettings dates = ReadDateSettingsFrom(store, DateSettings{"MDY", "-"}, c.lang);
        EXPECT_EQ(dates.DateOrder, c.order);
        EXPECT_EQ(dates.DateSeparator, c.separator);
        const NumberSettings numbers = ReadNumberSettingsFrom(store, c.lang);
        EXPECT_EQ(numbers.Decimal, c.decimal);
        EXPECT_EQ(numbers.Thousands, c.grouping);
    }
    // What win.ini holds still wins.
    WriteBytes(dir / "win.ini", "[intl]\nsShortDate=MM/dd/yy\nsDate=/\n");
    // The store built before the rewrite reads the new contents, and sShortDate=MM/dd/yy then
    // gives MDY even in German.
    EXPECT_EQ(ReadDateSettingsFrom(store, DateSettings{}, UiLanguage::German).DateOrder, "MDY");
}

TEST(IniStringTest, TheFirstStartSpeaksTheLocalesLanguage) {
    ScopedEnvironment env;
    // LC_ALL beats LC_MESSAGES, which beats LANG, and an empty variable counts as unset. A
    // language other than German or French, the C locale, or no setting at all gives English.
    const struct {
        const char* all;
        const char* messages;
        const char* lang;
        UiLanguage expected;
    } cases[] = {{"", "", "de_DE.UTF-8", UiLanguage::German},  {"", "fr_CH.UTF-8", "de_DE.UTF-8", UiLanguage::French},
                 {"fr_FR", "de_DE", "", UiLanguage::French},     {"", "", "it_IT.UTF-8", UiLanguage::English},
                 {"", "", "C.UTF-8", UiLanguage::English},       {"", "", "", UiLanguage::English}};
    for (const auto& c : cases) {
        env.Set("LC_ALL", c.all);
        env.Set("LC_MESSAGES", c.messages);
        env.Set("LANG", c.lang);
        EXPECT_EQ(LanguageOfLocale(), c.expected) << c.all << "|" << c.messages << "|" << c.lang;
    }
}

TEST(IniStringTest, EmptyNumberCharactersKeepTheDefaults) {
    TempDir dir;
    // Empty sDecimal and sThousand values are not taken as characters, so NumberSettings' defaults
    // stay.
    WriteBytes(dir / "win.ini", "[intl]\nsDecimal=\nsThousand=\n");
    ProfileStore store(dir / "win.ini");
    NumberSettings numbers = ReadNumberSettingsFrom(store, UiLanguage::English);
    EXPECT_EQ(numbers.Decimal, NumberSettings{}.Decimal);
    EXPECT_EQ(numbers.Thousands, NumberSettings{}.Thousands);
}

TEST(IniStringTest, SpoolerReadsAsYesOrNo) {
    // Only the exact spellings "yes" and "Yes" read as yes. Any other stored text, an empty value
    // or a missing key reads as no, even though the fallback passed is yes.
    const struct {
        std::optional<std::string> stored;
        const char* expected;
    } cases[] = {
        {"yes", "yes"}, {"Yes", "yes"}, {"YES", "no"},     {"no", "no"},
        {"", "no"},     {" yes", "no"}, {std::nullopt, "no"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or("(missing)"));
        TempDir dir;
        // An empty file stands for the missing key.
        WriteBytes(dir / "win.ini", c.stored ? "[windows]\nspooler=" + *c.stored + "\n" : "");
        ProfileStore store(dir / "win.ini");
        EXPECT_EQ(GetIniString(store, "windows", "spooler", "yes"), c.expected);
    }
}

TEST(IniStringTest, FallbackIsCutLikeAnyValue) {
    TempDir dir;
    ProfileStore store(dir / "win.ini");
    // A 300-character fallback comes back cut to 255 characters.
    EXPECT_EQ(GetIniString(store, "x", "k", std::string(300, 'f')), std::string(255, 'f'));
}

TEST(IniStringTest, PutWritesThroughTheStoreWithoutAMessage) {
    TempDir dir;
    // The store creates win.ini on the first put and writes the section header and the key with LF
    // line ends. On success the prompter shows nothing.
    ProfileStore store(dir / "win.ini");
    ScriptedPrompter prompter;
    EXPECT_TRUE(PutIniString(store, prompter, "windows", "spooler", "no"));
    EXPECT_EQ(ReadBytes(dir / "win.ini"), "[windows]\nspooler=no\n");
    EXPECT_TRUE(prompter.shown.empty());
}

TEST(IniStringTest, FailedPutShowsTheEnglishErrorOnce) {
    TempDir dir;
    WriteBytes(dir / "somefile", "x");
    // The store's path runs through a plain file, so the write cannot succeed. The failure shows
    // exactly one English message, with a Stop icon and an OK button.
    ProfileStore store(dir / "somefile/win.ini");
    ScriptedPrompter prompter;
    EXPECT_FALSE(PutIniString(store, prompter, "intl", "sDate", "."));
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.Last().text, "Error updating INI file!");
    EXPECT_EQ(prompter.Last().title, "ERROR!");
    EXPECT_EQ(prompter.Last().icon, MessageIcon::Stop);
    EXPECT_EQ(prompter.Last().buttons, MessageButtons::Ok);
}

// ---- the locale ----

TEST(LocaleIntlTest, CLocaleAndTheProcessLocaleIsLeftAlone) {
    ScopedEnvironment env;
    env.Set("LC_ALL", "C");
    // The process locale is recorded before the read and compared after it, so ReadLocaleIntl must
    // leave it as it was.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    LocaleIntl intl = ReadLocaleIntl();
    EXPECT_EQ(intl.sShortDate, "MM/dd/yy");
    EXPECT_EQ(intl.sDate, "/");
    EXPECT_EQ(intl.sDecimal, ".");
    EXPECT_EQ(intl.sThousand, ",");
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
}

// glibc's newlocale never frees its copy of LOCPATH (a few bytes per call);
// the leak checker must not blame us for it.
class GlibcLocpathLeakAllowed {
public:
#if defined(__SANITIZE_ADDRESS__)
    // Under AddressSanitizer, leak detection is off while an instance lives and back on when the
    // instance goes out of scope. Without the sanitizer the class does nothing.
    GlibcLocpathLeakAllowed() { __lsan_disable(); }
    ~GlibcLocpathLeakAllowed() { __lsan_enable(); }
#else
    GlibcLocpathLeakAllowed() {}
#endif
    // Copying is deleted, so each disable pairs with exactly one enable.
    GlibcLocpathLeakAllowed(const GlibcLocpathLeakAllowed&) = delete;
    GlibcLocpathLeakAllowed& operator=(const GlibcLocpathLeakAllowed&) = delete;
};

// Real regional formats. The test machine need not have them installed, so
// they are compiled from the system's locale sources into a private folder
// (LOCPATH); without those sources the test is skipped.
TEST(LocaleIntlTest, ConvertsRegionalFormats) {
    // Each expected LocaleIntl lists sShortDate, sDate, sDecimal and sThousand in that order. The
    // C locale would give MM/dd/yy, so every case differs from it.
    const struct {
        const char* source;
        LocaleIntl expected;
    } cases[] = {
        {"de_DE", {"dd.MM.yyyy", ".", ",", "."}},
        // French groups with a (narrow) no-break space, two bytes or more in
        // UTF-8: it becomes a plain space.
        {"fr_FR", {"dd/MM/yyyy", "/", ",", " "}},
        {"sv_SE", {"yyyy-MM-dd", "-", ",", " "}},
    };
    TempDir dir;
    ScopedEnvironment env;
    // LOCPATH points the locale lookup at the temp folder, where localedef writes each compiled
    // locale.
    env.Set("LOCPATH", dir.path().string());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const std::string name = std::string(c.source) + ".UTF-8";
        const std::string command = "localedef -c -i " + std::string(c.source) + " -f UTF-8 '" +
                                    (dir / name).string() + "' >/dev/null 2>&1";
        // system returns -1 only when the shell cannot be run; a failing localedef is caught by
        // the missing output folder instead. Either way the rest of the test is skipped.
        if (std::system(command.c_str()) == -1 || !std::filesystem::exists(dir / name)) {
            GTEST_SKIP() << "cannot compile the locale " << name;
        }
        env.Set("LC_ALL", name);
        LocaleIntl intl;
        {
            // Only the read runs with leak checking off; the braces end that span right after it.
            GlibcLocpathLeakAllowed allowed;
            intl = ReadLocaleIntl();
        }
        EXPECT_EQ(intl.sShortDate, c.expected.sShortDate);
        EXPECT_EQ(intl.sDate, c.expected.sDate);
        EXPECT_EQ(intl.sDecimal, c.expected.sDecimal);
        EXPECT_EQ(intl.sThousand, c.expected.sThousand);
    }
}

TEST(LocaleIntlTest, UnknownLocaleFallsBackToC) {
    ScopedEnvironment env;
    // A locale name that cannot be loaded gives the same values as LC_ALL=C.
    env.Set("LC_ALL", "xx_NOWHERE.UTF-8");
    LocaleIntl intl = ReadLocaleIntl();
    EXPECT_EQ(intl.sShortDate, "MM/dd/yy");
    EXPECT_EQ(intl.sDate, "/");
    EXPECT_EQ(intl.sDecimal, ".");
    EXPECT_EQ(intl.sThousand, ",");
}

} // namespace
} // namespace velmora
