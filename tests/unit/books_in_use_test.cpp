// Two programs on one bookkeeping: while the first has it open, the second
// is told it is in use, also at every step of a carry forward (the new
// books are locked before their name appears) and of a password change
// (the structure file is replaced by a rename, and the lock goes with it).
// The second program is a forked child opening the books through the real
// open path; the steps are the first program's file calls, at each of which
// it waits for the child's answer.
#include "model/password_change.h"
#include "platform/file_calls.h"
#include "support/child_process.h"
#include "support/open_demo.h"

#include <gtest/gtest.h>

#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora {
namespace {

enum class Elsewhere { Opened, InUse, Missing, Other };

// What a second program opening `name` in `dir` meets just now.
Elsewhere OpenElsewhere(const std::filesystem::path& dir, const std::string& name) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        test::ScriptedPrompter prompter;
        StatusWindow status;
        Session session(prompter, status);
        session.ProgramDir = dir;
        Bookkeeping bk;
        const OpenOutcome opened = OpenBookkeeping(session, bk, name + ".VLM", test::NoPasswordEntry());
        const bool asked = opened.PasswordCancelled; // it got as far as the password: not in use
        ::_exit(opened.ErrorField == 0 || asked                  ? 0
                : opened.Status == StructureStatus::InUse   ? 1
                : opened.Status == StructureStatus::Missing ? 2
                                                              : 3);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? static_cast<Elsewhere>(WEXITSTATUS(status)) : Elsewhere::Other;
}

// Before each file call of the first program, a second one tries to open
// each of the books; what it met is kept per bookkeeping.
class SecondOpener : public FileFaults {
public:
    SecondOpener(std::filesystem::path dir, std::vector<std::string> names)
        : dir_(std::move(dir)), names_(std::move(names)), parent_(::getpid()) {}
    int Before(FileCall, std::size_t&) override {
        if (::getpid() != parent_) return 0; // the child's own calls
        std::vector<Elsewhere> now;
        for (const std::string& name : names_) now.push_back(OpenElsewhere(dir_, name));
        met.push_back(now);
        return 0;
    }
    // Per step, what the second program met for each of the names.
    std::vector<std::vector<Elsewhere>> met;
    std::set<Elsewhere> MetFor(std::size_t name) const {
        std::set<Elsewhere> all;
        for (const auto& step : met) all.insert(step[name]);
        return all;
    }

private:
    std::filesystem::path dir_;
    std::vector<std::string> names_;
    pid_t parent_;
};

TEST(BooksInUse, SecondProgramIsToldWhileTheFirstHasThemOpen) {
    test::OpenDemo demo;
    EXPECT_EQ(OpenElsewhere(demo.s.dir.path(), "DEMO"), Elsewhere::InUse);
    test::ChildProcess cli({VELMORA_CLI_PATH, "--dir", demo.s.dir.path().string(), "check", "DEMO"});
    EXPECT_NE(cli.Wait(), 0) << "velmora-cli must not open books in use";

    CloseBookkeeping(demo.s.session, demo.bk);
    EXPECT_EQ(OpenElsewhere(demo.s.dir.path(), "DEMO"), Elsewhere::Opened);
    test::ChildProcess again({VELMORA_CLI_PATH, "--dir", demo.s.dir.path().string(), "check", "DEMO"});
    EXPECT_EQ(again.Wait(), 0);
}

TEST(BooksInUse, AtEveryStepOfAPasswordChange) {
    test::OpenDemo demo;
    SecondOpener second(demo.s.dir.path(), {"DEMO"});
    {
        ScopedFileFaults steps(second);
        ASSERT_EQ(ChangePassword(demo.s.session, demo.bk, "abc12", PasswordHashCost::Minimum()), 0);
    }
    EXPECT_GT(second.met.size(), 5u);
    EXPECT_EQ(second.MetFor(0), std::set<Elsewhere>{Elsewhere::InUse});
    EXPECT_EQ(OpenElsewhere(demo.s.dir.path(), "DEMO"), Elsewhere::InUse) << "the new structure file is locked";
}

TEST(BooksInUse, AtEveryStepOfACarryForward) {
    test::OpenDemo demo;
    SecondOpener second(demo.s.dir.path(), {"DEMO", "DEMO27"});
    {
        ScopedFileFaults steps(second);
        ASSERT_TRUE(demo.CarryForward("DEMO27").Closed);
    }
    EXPECT_GT(second.met.size(), 10u);
    // The new books are not there, then in use, never open to a second
    // program; the old ones are let go only once the new ones are held.
    for (std::size_t step = 0; step < second.met.size(); ++step) {
        const Elsewhere old = second.met[step][0], next = second.met[step][1];
        EXPECT_TRUE(next == Elsewhere::Missing || next == Elsewhere::InUse) << "step " << step;
        EXPECT_TRUE(old == Elsewhere::InUse || next == Elsewhere::InUse) << "step " << step;
    }
    EXPECT_EQ(OpenElsewhere(demo.s.dir.path(), "DEMO27"), Elsewhere::InUse);
    EXPECT_EQ(OpenElsewhere(demo.s.dir.path(), "DEMO"), Elsewhere::Opened) << "the old year is let go";
}

} // namespace
} // namespace velmora
