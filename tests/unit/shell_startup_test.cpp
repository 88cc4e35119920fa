/*
 * Checks how ReadStartupSettings fills a session from the environment, VELMORA.INI and the config
 * folder's win.ini, and how StoreLanguage and StoreStartScreenChoice rewrite the seven-byte
 * settings record. The fixture points VELMORA_HOME, VELMORA_CONFIG_DIR and TMPDIR into a temporary
 * folder, so each test reads only the files it wrote itself.
 */
#include "shell/startup.h"

#include "model/settings_files.h"
#include "support/scoped_environment.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::ReadBytes;
using test::ScopedEnvironment;
using test::TempDir;
using test::WriteBytes;

struct StartupFixture : ::testing::Test {
    TempDir dir;
    ScopedEnvironment env;
    test::ScriptedPrompter prompter;
    StatusWindow status;
    // Members are constructed in declaration order, so the prompter and status window exist before
    // the session that is given them.
    Session session{prompter, status};

    void SetUp() override {
        env.Set("VELMORA_HOME", (dir / "books").string());
        env.Set("VELMORA_CONFIG_DIR", (dir / "config").string());
        env.Set("TMPDIR", (dir / "tmp").string());
    }
};

// The program folder is created when missing, and without a win.ini the spooler counts as off.
TEST_F(StartupFixture, FoldersComeFromTheEnvironmentAndTheProgramDirectoryIsCreated) {
    ReadStartupSettings(session);
    EXPECT_EQ(session.ProgramDir, dir / "books");
    EXPECT_TRUE(std::filesystem::is_directory(session.ProgramDir));
    EXPECT_EQ(session.ConfigDir, dir / "config");
    EXPECT_EQ(session.TempDir, dir / "tmp");
    EXPECT_FALSE(session.SpoolerWasOn);
}

// Before any choice is saved the program speaks the desktop's language;
// once VELMORA.INI is there, even empty, the Part's rule holds: German
// unless the record says otherwise.
TEST_F(StartupFixture, TheFirstStartSpeaksTheDesktopsLanguage) {
    // Both variables are cleared so that only LANG changes between the rows.
    env.Set("LC_ALL", std::nullopt);
    env.Set("LC_MESSAGES", std::nullopt);
    for (const auto& [lang, expected] : {std::pair{"fr_FR.UTF-8", UiLanguage::French},
                                         std::pair{"de_AT.UTF-8", UiLanguage::German},
                                         std::pair{"C", UiLanguage::English}}) {
        env.Set("LANG", lang);
        ReadStartupSettings(session);
        EXPECT_EQ(session.Language, expected) << lang;
    }
    // Once VELMORA.INI exists, even empty, LANG no longer counts and the language is German.
    env.Set("LANG", "fr_FR.UTF-8");
    WriteBytes(dir / "books" / "VELMORA.INI", "");
    ReadStartupSettings(session);
    EXPECT_EQ(session.Language, UiLanguage::German);
}

TEST_F(StartupFixture, LanguageFromTheSettingsRecord) {
    struct Row {
        std::string record;
        UiLanguage expected;
    };
    // The language is the sixth byte of the record: 1 gives English, 2 French, while 7 and an
    // empty record give German.
    for (const Row& r : {Row{std::string("     \x01\x00", 7), UiLanguage::English},
                         Row{std::string("44614\x02\x00", 7), UiLanguage::French},
                         Row{std::string("     \x07\x00", 7), UiLanguage::German},
                         Row{"", UiLanguage::German}}) {
        // The fixture only sets the path, so the folder is created before writing.
        std::filesystem::create_directories(dir / "books");
        WriteBytes(dir / "books" / "VELMORA.INI", r.record);
        ReadStartupSettings(session);
        EXPECT_EQ(session.Language, r.expected);
    }
}

TEST_F(StartupFixture, DateNumberAndSpoolerSettingsFromOurWinIni) {
    std::filesystem::create_directories(dir / "config");
    // The yyyy-MM-dd short date becomes order YMD, and spooler=Yes sets SpoolerWasOn.
    WriteBytes(dir / "config" / "win.ini",
               "[intl]\nsShortDate=yyyy-MM-dd\nsDate=-\nsDecimal=,\nsThousand='\n[windows]\nspooler=Yes\n");
    ReadStartupSettings(session);
    EXPECT_EQ(session.Dates.DateOrder, "YMD");
    EXPECT_EQ(session.Dates.DateSeparator, "-");
    EXPECT_EQ(session.Numbers.Decimal, ',');
    EXPECT_EQ(session.Numbers.Thousands, '\'');
    EXPECT_TRUE(session.SpoolerWasOn);
}

// Each store keeps the field it does not set: the first five bytes change only with the
// start-screen choice, the sixth only with the language. Passing false makes SkipsStartScreen
// true; passing true puts the five spaces back.
TEST(StartupSettings, EachChoiceKeepsTheOtherFieldOfTheRecord) {
    TempDir dir;
    EXPECT_FALSE(SkipsStartScreen(dir.path()));
    ASSERT_TRUE(StoreLanguage(dir.path(), UiLanguage::French));
    EXPECT_EQ(ReadBytes(dir / "VELMORA.INI"), std::string("     \x02\x00", 7));
    ASSERT_TRUE(StoreStartScreenChoice(dir.path(), false));
    EXPECT_EQ(ReadBytes(dir / "VELMORA.INI"), std::string("44614\x02\x00", 7));
    EXPECT_TRUE(SkipsStartScreen(dir.path()));
    ASSERT_TRUE(StoreLanguage(dir.path(), UiLanguage::English));
    EXPECT_EQ(ReadBytes(dir / "VELMORA.INI"), std::string("44614\x01\x00", 7));
    ASSERT_TRUE(StoreStartScreenChoice(dir.path(), true));
    EXPECT_EQ(ReadBytes(dir / "VELMORA.INI"), std::string("     \x01\x00", 7));
    // Storing into a folder that does not exist returns false.
    EXPECT_FALSE(StoreLanguage(dir / "missing" / "folder", UiLanguage::English));
}

} // namespace
} // namespace velmora
