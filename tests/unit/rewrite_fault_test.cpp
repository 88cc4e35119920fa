// Every whole-file rewrite with a failure at every step, for every kind of
// failure: afterwards the books open, `velmora-cli check` finds them sound,
// and they hold either the old or the new state, never a mixture; a
// failure was told to the user, never reported as success.
#include "model/books_commit.h"
#include "model/password.h"
#include "platform/file_calls.h"
#include "shell/bookkeeping_list.h"
#include "support/fault_plan.h"
#include "support/faulted_rewrites.h"
#include "support/folder_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace velmora {
namespace {

using test::Fault;
using test::FolderState;
using test::RewriteCase;

// A step count no rewrite comes near: a loop that reaches it never ends.
constexpr int kStepsAtMost = 2000;

// The key line's salt differs from one run to the next: it stands for the
// password it verifies.
void NormaliseKeyLine(FolderState& state, const std::vector<std::string>& passwords) {
    for (auto& [name, bytes] : state) {
        if (name.size() < 4 || name.substr(name.size() - 4) != ".VLM") continue;
        const auto from = bytes.find("\r\n") + 2, to = bytes.find("\r\n", from);
        const std::string keyLine = bytes.substr(from + 1, to - from - 2);
        std::string verifies = "no password";
        for (const std::string& p : passwords)
            if (!p.empty() && PasswordMatches(keyLine, p)) verifies = "password " + p;
        bytes.replace(from, to - from, "<" + verifies + ">");
    }
}

// The books' files (NAME.*) all belong to one state; the settings beside
// them (client list, last file name) are each rewritten on their own, after
// the books, and each is either old or new.
struct Outcome {
    FolderState books, settings;
};

bool OfBooks(const RewriteCase& c, const std::string& file) {
    for (const std::string& name : c.books)
        if (file.compare(0, name.size() + 1, name + ".") == 0) return true;
    return false;
}

// Each bookkeeping that exists opens and is sound; the folder as it is then.
Outcome CheckedState(const RewriteCase& c, const std::filesystem::path& dir) {
    for (const std::string& name : c.books) {
        const bool exists = std::filesystem::exists(dir / (name + ".VLM")) ||
                            std::filesystem::exists(dir / (name + ".VLM.commit"));
        if (!exists) {
            // Staged files of books that were never made (the disk went away
            // before they could be removed) go with the next carry forward
            // into that name, which settles them first.
            test::BooksSession next;
            next.session.ProgramDir = dir;
            FileLock none;
            EXPECT_EQ(RecoverBooks(next.session, name, none), 0);
            continue;
        }
        const test::CheckRun run = test::CheckWithCli(dir, name, c.passwords);
        EXPECT_EQ(run.status, 0) << name << ": " << run.out << run.err;
    }
    FolderState state = test::StateOf(dir);
    NormaliseKeyLine(state, c.passwords);
    Outcome outcome;
    for (auto& [file, bytes] : state) (OfBooks(c, file) ? outcome.books : outcome.settings)[file] = std::move(bytes);
    return outcome;
}

// The folder before the rewrite, or after it ran without a fault.
Outcome Reference(const RewriteCase& c, bool rewritten) {
    auto rewrite = c.make();
    rewrite->Prepare();
    if (rewritten) EXPECT_TRUE(rewrite->Run());
    rewrite->Close();
    return CheckedState(c, rewrite->demo.s.dir.path());
}

std::string Of(const FolderState& state, const std::string& file) {
    const auto it = state.find(file);
    return it == state.end() ? "<none>" : it->second;
}

// Every settings file either as it was or as the rewrite leaves it.
bool SettingsOldOrNew(const FolderState& now, const FolderState& before, const FolderState& after) {
    FolderState names = before;
    names.insert(after.begin(), after.end());
    names.insert(now.begin(), now.end());
    for (const auto& [file, bytes] : names)
        if (Of(now, file) != Of(before, file) && Of(now, file) != Of(after, file)) return false;
    return true;
}

bool ToldOfFailure(const std::vector<Message>& shown) {
    for (const Message& m : shown)
        if (m.title == "Fehler!") return true;
    return false;
}

class RewriteUnderFaults : public ::testing::TestWithParam<std::tuple<int, Fault>> {};

TEST_P(RewriteUnderFaults, LeavesTheOldOrTheNewBooks) {
    const auto cases = test::Rewrites();
    const RewriteCase& c = cases[static_cast<std::size_t>(std::get<0>(GetParam()))];
    const Fault fault = std::get<1>(GetParam());
    const Outcome before = Reference(c, false), after = Reference(c, true);
    ASSERT_TRUE(before.books != after.books) << "the rewrite must change the books";

    int step = 1;
    for (; step < kStepsAtMost; ++step) {
        SCOPED_TRACE(std::string(c.name) + ", step " + std::to_string(step));
        auto rewrite = c.make();
        rewrite->Prepare();
        rewrite->demo.s.prompter.shown.clear();
        test::FaultPlan plan(fault, step);
        bool done = false;
        {
            ScopedFileFaults faults(plan);
            done = rewrite->Run();
        }
        const bool told = ToldOfFailure(rewrite->demo.s.prompter.shown);
        rewrite->Close();
        const Outcome now = CheckedState(c, rewrite->demo.s.dir.path());
        if (done) {
            EXPECT_TRUE(now.books == after.books) << test::NamesOf(now.books);
        } else {
            EXPECT_TRUE(told) << "a failure must be told";
            EXPECT_TRUE(now.books == before.books || now.books == after.books) << test::NamesOf(now.books);
        }
        EXPECT_TRUE(SettingsOldOrNew(now.settings, before.settings, after.settings)) << test::NamesOf(now.settings);
        if (!plan.Fired()) {
            EXPECT_TRUE(done);
            break;
        }
        if (HasFailure()) break; // one faulty step is enough to read
    }
    EXPECT_LT(step, kStepsAtMost);
}

// A chart rewrite that stops after its commit point closes the books; the
// editor then has nothing left to edit and must close with them, back to
// the main window, rather than stay open on a closed bookkeeping.
TEST(ChartRewriteUnderFaults, EditorClosesWithTheBooks) {
    bool seen = false;
    for (int step = 1; step < kStepsAtMost && !seen; ++step) {
        test::ChartRewrite rewrite;
        static_cast<test::Rewrite&>(rewrite).Prepare();
        test::FaultPlan plan(Fault::DiskGone, step);
        ChartCloseResult result;
        {
            ScopedFileFaults faults(plan);
            result = rewrite.Editor().Close();
        }
        if (!plan.Fired()) break;
        if (!rewrite.demo.bk.BookkeepingName.empty()) continue; // rolled back: the editor stays for another try
        seen = true;
        EXPECT_TRUE(result.Closed) << "step " << step;
        EXPECT_EQ(result.ReturnTo, ChartReturn::MainWindow);
        // Opened again from the list, the change is completed, and the user,
        // told it would be, is told that it is.
        auto& d = rewrite.demo;
        d.s.prompter.shown.clear();
        const OpenOutcome opened = OpenFromList(d.s.session, d.bk, "DEMO.VLM", test::NoPasswordEntry());
        ASSERT_EQ(opened.ErrorField, 0);
        EXPECT_EQ(opened.Recovered, Recovery::RolledForward);
        ASSERT_EQ(d.s.prompter.shown.size(), std::size_t{1});
        EXPECT_EQ(d.s.prompter.Last().text, "Eine unterbrochene \xC4nderung dieser Buchhaltung wurde jetzt abgeschlossen.");
        EXPECT_EQ(d.s.prompter.Last().title, "Mitteilung");
    }
    EXPECT_TRUE(seen) << "no step left the rewrite half done";
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<int, Fault>>& info) {
    std::ostringstream name;
    name << test::Rewrites()[static_cast<std::size_t>(std::get<0>(info.param))].name << "_" << std::get<1>(info.param);
    return name.str();
}

INSTANTIATE_TEST_SUITE_P(EveryStep, RewriteUnderFaults,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(test::Rewrites().size())),
                                            ::testing::Values(Fault::DiskFull, Fault::WriteFails, Fault::SyncFails,
                                                              Fault::RenameFails, Fault::AnyCallFails,
                                                              Fault::DiskGone)),
                         CaseName);

} // namespace
} // namespace velmora

namespace velmora {
namespace {

// Books whose files are symbolic links into a folder of their own: every
// rewrite replaces the files the links lead to, in that folder, and every
// link stays a link, so the books are never split between two places.
TEST(RewriteThroughLinks, EveryBooksFileIsRewrittenWhereItsLinkLeads) {
    for (const RewriteCase& c : test::Rewrites()) {
        SCOPED_TRACE(c.name);
        auto rewrite = c.make();
        rewrite->Prepare();
        const std::filesystem::path dir = rewrite->demo.s.dir.path(), store = dir / "store";
        std::filesystem::create_directory(store);
        std::vector<std::string> linked;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            if (!entry.is_regular_file() || !name.starts_with("DEMO.")) continue;
            // Renamed, the open books keep their descriptors and locks.
            std::filesystem::rename(entry.path(), store / name);
            std::filesystem::create_symlink(std::filesystem::path("store") / name, entry.path());
            linked.push_back(name);
        }
        ASSERT_FALSE(linked.empty());
        EXPECT_TRUE(rewrite->Run());
        rewrite->Close();
        for (const std::string& name : linked) {
            EXPECT_TRUE(std::filesystem::is_symlink(dir / name)) << name << " was replaced by a plain file";
            EXPECT_TRUE(std::filesystem::is_regular_file(store / name)) << name;
        }
        for (const std::string& name : c.books) {
            const test::CheckRun run = test::CheckWithCli(dir, name, c.passwords);
            EXPECT_EQ(run.status, 0) << name << ": " << run.out << run.err;
        }
        for (const auto& entry : std::filesystem::directory_iterator(store))
            EXPECT_TRUE(std::find(linked.begin(), linked.end(), entry.path().filename().string()) != linked.end())
                << "left in the store: " << entry.path().filename();
    }
}

} // namespace
} // namespace velmora
