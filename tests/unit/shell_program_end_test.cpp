/*
 * Checks ending the program through EndProgram and the close-box question through ConfirmCloseBox.
 * The fixture gives each test a session whose config folder lies inside its temporary folder, and
 * sample books marked as changed. Exit saves a changed structure to DEMO.VLM, writes spooler=no to
 * win.ini only when the spooler was off, and releases the structure lock; a failed save keeps the
 * program running and writes nothing.
 */
#include "shell/program_end.h"

#include "model/structure_file.h"
#include "support/books_session.h"
#include "support/sample_books.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::ReadBytes;

struct EndFixture : ::testing::Test {
    test::BooksSession s;
    Bookkeeping bk = test::SampleBooks();

    void SetUp() override {
        s.session.ConfigDir = s.dir / "config";
        // Every test starts from unsaved books unless it clears the flag itself.
        bk.StructureDirty = 1;
    }
    std::filesystem::path Structure() const { return s.dir / "DEMO.VLM"; }
    std::filesystem::path WinIni() const { return s.dir / "config" / "win.ini"; }
};

TEST_F(EndFixture, ExitSavesAChangedStructureAndWritesTheSpoolerBackWhenItWasOff) {
    ASSERT_TRUE(EndProgram(s.session, bk));
    EXPECT_EQ(bk.StructureDirty, 0);
    // The saved file must match StructureBytes for the same session and books byte for byte.
    EXPECT_EQ(ReadBytes(Structure()), StructureBytes(s.session, bk));
    EXPECT_EQ(ReadBytes(WinIni()), "[windows]\nspooler=no\n");
    EXPECT_FALSE(s.session.StructureLock.Held());
    EXPECT_TRUE(s.prompter.shown.empty());
}

TEST_F(EndFixture, ExitLeavesTheSpoolerAloneWhenItWasOnAndSavesNothingUnchanged) {
    s.session.SpoolerWasOn = true;
    bk.StructureDirty = 0;
    ASSERT_TRUE(EndProgram(s.session, bk));
    EXPECT_FALSE(std::filesystem::exists(Structure()));
    EXPECT_FALSE(std::filesystem::exists(WinIni()));
}

TEST_F(EndFixture, ExitStaysWhenTheStructureCannotBeSaved) {
    // A program folder that does not exist makes the save fail: the flag stays 1, one error titled
    // Fehler! is shown and win.ini is left unwritten.
    s.session.ProgramDir = s.dir / "gone";
    EXPECT_FALSE(EndProgram(s.session, bk));
    EXPECT_EQ(bk.StructureDirty, 1);
    ASSERT_EQ(s.prompter.shown.size(), 1u);
    EXPECT_EQ(s.prompter.Last().title, "Fehler!");
    EXPECT_FALSE(std::filesystem::exists(WinIni()));
}

TEST_F(EndFixture, CloseBoxAsksInTheLanguageAndOnlyOkEnds) {
    struct Row {
        UiLanguage lang;
        MessageAnswer answer;
        const char* text;
        const char* title;
        bool ends;
    };
    // Only Ok ends; Cancel keeps the program, and neither answer writes the structure file.
    for (const Row& r : {Row{UiLanguage::German, MessageAnswer::Ok, "Velmora beenden?", "Frage", true},
                         Row{UiLanguage::English, MessageAnswer::Cancel, "Do you want to exit from Velmora?",
                             "Question", false},
                         Row{UiLanguage::French, MessageAnswer::Ok, "Voulez vous quitter Velmora?", "Question",
                             true}}) {
        s.session.Language = r.lang;
        s.prompter.script = {r.answer};
        EXPECT_EQ(ConfirmCloseBox(s.session), r.ends);
        const Message& m = s.prompter.Last();
        EXPECT_EQ(m.text, r.text);
        EXPECT_EQ(m.title, r.title);
        EXPECT_EQ(m.icon, MessageIcon::Question);
        EXPECT_EQ(m.buttons, MessageButtons::OkCancel);
    }
    EXPECT_FALSE(std::filesystem::exists(Structure()));
}

} // namespace
} // namespace velmora
