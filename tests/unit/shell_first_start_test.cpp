// The first start: when the demo is offered, and what each answer leaves.
#include "model/settings_files.h"
#include "shell/first_start.h"
#include "support/books_session.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// Each case lists the file names written into an empty folder and whether IsFirstStart should then
// report a first start.
struct FolderCase {
    std::vector<std::string> Files;
    bool FirstStart;
};

class FirstStartRule : public ::testing::TestWithParam<FolderCase> {};

TEST_P(FirstStartRule, OnlyAFolderWithoutSettingsAndBookkeepings) {
    TempDir dir;
    // Every file gets the one-byte content "x", so only the names decide: settings or bookkeeping
    // files in either letter case block a first start, and other names such as LASTSYS.NAM or
    // OLD.TRA leave the folder a first-start folder.
    for (const std::string& f : GetParam().Files) WriteBytes(dir / f, "x");
    EXPECT_EQ(IsFirstStart(dir.path()), GetParam().FirstStart);
}

INSTANTIATE_TEST_SUITE_P(Folders, FirstStartRule,
                         ::testing::Values(FolderCase{{}, true},
                                           FolderCase{{"LASTSYS.NAM", "notes.txt", "OLD.TRA"}, true},
                                           FolderCase{{"VELMORA.INI"}, false},
                                           FolderCase{{"velmora.ini"}, false},
                                           FolderCase{{"ACME.VLM"}, false},
                                           FolderCase{{"acme.vlm"}, false}));

// One answer to the demo question, the result the demo creator reports, and what
// OfferDemoBookkeeping should then return, whether VELMORA.INI exists afterwards and how many
// times the creator ran.
struct AnswerCase {
    MessageAnswer Answer;
    bool Created;            // what createDemo reports
    FirstStartChoice Choice;
    bool SettingsWritten;
    int CreateCalls;
};

class FirstStartOffer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(FirstStartOffer, AsksOnceAndKeepsTheAnswer) {
    const AnswerCase& c = GetParam();
    BooksSession s;
    s.session.Language = UiLanguage::French;
    s.prompter.script = {c.Answer};
    int calls = 0;
    // The creator callback counts its calls, checks that it gets the session whose program folder
    // is the test folder, and returns the case's Created value.
    const FirstStartChoice choice = OfferDemoBookkeeping(s.session, [&](Session& session) {
        ++calls;
        EXPECT_EQ(session.ProgramDir, s.dir.path());
        return c.Created;
    });
    EXPECT_EQ(choice, c.Choice);
    EXPECT_EQ(calls, c.CreateCalls);
    // Exactly one message is shown whatever the answer, so the offer is never repeated within one
    // call.
    ASSERT_EQ(s.prompter.shown.size(), 1u);
    EXPECT_EQ(s.prompter.Last().buttons, MessageButtons::YesNo);
    EXPECT_EQ(s.prompter.Last().icon, MessageIcon::Question);
    EXPECT_EQ(s.prompter.Last().title, "Question");
    EXPECT_EQ(s.prompter.Last().text.rfind("Bienvenue dans Velmora!", 0), 0u);
    EXPECT_EQ(std::filesystem::exists(s.dir / "VELMORA.INI"), c.SettingsWritten);
    // When settings are written, the stored language must read as 2 for the French session used
    // here.
    if (c.SettingsWritten) EXPECT_EQ(ReadSettings(s.dir.path()).Language, 2);
}

// Yes with a created demo writes no settings; Yes with a failed demo and No both write them, and
// No never calls the creator.
INSTANTIATE_TEST_SUITE_P(Answers, FirstStartOffer,
                         ::testing::Values(AnswerCase{MessageAnswer::Yes, true, FirstStartChoice::Demo, false, 1},
                                           AnswerCase{MessageAnswer::Yes, false, FirstStartChoice::DemoFailed, true, 1},
                                           AnswerCase{MessageAnswer::No, true, FirstStartChoice::EmptyList, true, 0}));

} // namespace
} // namespace velmora::test
