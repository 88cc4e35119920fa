// Two programs on one bookkeeping: while the first has it open, the second
// is told it is in use, also at every step of a carry forward (the new
// books are locked before their name appears) and of a password change
// (the structure file is replaced by a rename, and the lock goes with it).
// The second program is a forked child opening the books through the real
// open path; the steps are the first program's file calls, at each of which
// it waits for the child's answer.
#include "generator/generate_books.h"
#include "model/password_change.h"
#include "shell/new_bookkeeping.h"
#include "platform/file_calls.h"
#include "support/child_process.h"
#include "support/open_demo.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora {
namespace {

enum class Elsewhere { Opened, InUse, Missing, Other };

// A second program, forked, working in `dir` just now; its exit status,
// or -1 when it did not end by itself.
int InSecondProgram(const std::filesystem::path& dir, const std::function<int(Session&)>& work) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        test::ScriptedPrompter prompter;
        StatusWindow status;
        Session session(prompter, status);
        session.ProgramDir = dir;
        ::_exit(work(session));
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What a second program opening `name` in `dir` meets just now.
Elsewhere OpenElsewhere(const std::filesystem::path& dir, const std::string& name) {
    const int status = InSecondProgram(dir, [&name](Session& session) {
        Bookkeeping bk;
        const OpenOutcome opened = OpenBookkeeping(session, bk, name + ".VLM", test::NoPasswordEntry());
        const bool asked = opened.PasswordCancelled; // it got as far as the password: not in use
        return opened.ErrorField == 0 || asked                  ? 0
               : opened.Status == StructureStatus::InUse   ? 1
               : opened.Status == StructureStatus::Missing ? 2
                                                             : 3;
    });
    return status < 0 ? Elsewhere::Other : static_cast<Elsewhere>(status);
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

// A second program making a bookkeeping of `name` in `dir` just now:
// true when it made one.
bool MadeElsewhere(const std::filesystem::path& dir, const std::string& name) {
    return InSecondProgram(dir, [&name](Session& session) {
               Bookkeeping bk = test::CarryBooks();
               bk.BookkeepingName = name;
               return CreateBookkeepingFiles(session, bk);
           }) == 0;
}

// Before a file call of the first maker once it has claimed the name, a
// second one tries to make the same name, and a third to open it: at each
// call while the files are put in place, and at every `every`-th call
// before (the hundreds of postings of generated books are alike).
class SecondMaker : public FileFaults {
public:
    SecondMaker(std::filesystem::path dir, std::string name, int every = 1)
        : dir_(std::move(dir)), name_(std::move(name)), every_(every), parent_(::getpid()) {}
    int Before(FileCall, std::size_t&) override {
        if (::getpid() != parent_) return 0;
        // Before the first maker holds its claim, a second one may come first.
        if (!std::filesystem::exists(dir_ / (name_ + ".VLM.claim"))) return 0;
        bool placing = false;
        for (const char* staged : {".TRA.new", ".VLM.new", ".VLM.commit"})
            placing = placing || std::filesystem::exists(dir_ / (name_ + staged));
        if (++calls % every_ != 0 && !placing) return 0;
        ++steps;
        if (MadeElsewhere(dir_, name_)) ++made;
        if (OpenElsewhere(dir_, name_) == Elsewhere::Opened) ++opened;
        return 0;
    }
    int steps = 0, made = 0, opened = 0;

private:
    std::filesystem::path dir_;
    std::string name_;
    int every_;
    int calls = 0;
    pid_t parent_;
};

// One maker of a name at a time, and nobody opens the books before the
// whole of them is in place: a second `new` or `generate` of the name
// fails at every step of the first one, which then succeeds.
TEST(BooksInUse, AtEveryStepOfMakingABookkeeping) {
    test::BooksSession s;
    {
        SecondMaker second(s.dir.path(), "NEU");
        Bookkeeping bk = test::CarryBooks();
        bk.BookkeepingName = "NEU";
        {
            ScopedFileFaults steps(second);
            ASSERT_EQ(CreateBookkeepingFiles(s.session, bk), 0);
        }
        EXPECT_GT(second.steps, 3);
        EXPECT_EQ(second.made, 0);
        EXPECT_EQ(second.opened, 0);
        CloseBookkeeping(s.session, bk);
    }
    {
        SecondMaker second(s.dir.path(), "GEN", 10);
        generator::GenerateOutcome made;
        {
            ScopedFileFaults steps(second);
            made = generator::GenerateBooks(s.session, {"GEN", generator::BooksSize::Demo, UiLanguage::English, 7});
        }
        ASSERT_EQ(made.ErrorField, 0);
        EXPECT_GT(second.steps, 50);
        EXPECT_EQ(second.made, 0);
        EXPECT_EQ(second.opened, 0);
        EXPECT_EQ(OpenElsewhere(s.dir.path(), "GEN"), Elsewhere::Opened);
    }
    for (const auto& entry : std::filesystem::directory_iterator(s.dir.path()))
        EXPECT_TRUE(entry.path().extension() != ".claim" && !entry.is_directory()) << entry.path().filename();
}

} // namespace
} // namespace velmora
