// A child storing postings, saving the structure and rewriting the chart is
// killed (SIGKILL) at random moments, again and again: after each kill the
// books open (an interrupted rewrite is settled there), are sound, and hold
// every posting the child reported stored, with its amount.
#include "model/books_commit.h"
#include "shell/books_check.h"
#include "support/child_process.h"
#include "support/faulted_rewrites.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <random>
#include <thread>

namespace velmora {
namespace {

constexpr int kKills = 40;

using Reported = std::map<std::int32_t, std::int64_t>; // posting number -> amount in ticks

// Starts the child, lets it report a random number of postings and run on
// for a random moment, kills it; what it reported until then is collected.
void RunUntilKilled(const std::filesystem::path& dir, std::mt19937& random, Reported& reported) {
    test::ChildProcess child({VELMORA_CRASH_WORKER_PATH, dir.string(), std::to_string(random())});
    ASSERT_TRUE(child.Started());
    const int reportsBeforeKill = static_cast<int>(random() % 12);
    std::string line;
    bool running = true;
    for (int i = 0; i < reportsBeforeKill && running; ++i) {
        running = child.ReadLine(line);
        if (running) reported[std::stoi(line)] = std::stoll(line.substr(line.find(' ') + 1));
    }
    // Not a synchronisation: where the kill lands inside the child's work.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
    child.Kill();
    while (child.ReadLine(line)) reported[std::stoi(line)] = std::stoll(line.substr(line.find(' ') + 1));
    const int status = child.Wait();
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself, exit status " << WEXITSTATUS(status);
}

// The child posts from 1000 to 4000; opening may store a posting the other
// way round (balance-sheet account first) with the amount negated.
std::int64_t AmountOn4000(const Bookkeeping& bk, const ReadPosting& p) {
    const int position = std::abs(p.CurrentTransaction.Account);
    const bool turned = bk.Accounts[static_cast<std::size_t>(position)].AccountNumber != 4000;
    return turned ? -p.CurrentAmount.Ticks() : p.CurrentAmount.Ticks();
}

bool LeftoverIn(const std::filesystem::path& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".new") || name.ends_with(".commit") || name.ends_with(".PLT") || name[0] == '.')
            return true;
    }
    return false;
}

TEST(CrashKill, NoReportedPostingIsLostAndTheBooksStaySound) {
    test::OpenDemo demo;
    test::AddAccountMemo(demo);
    CloseBookkeeping(demo.s.session, demo.bk);
    std::mt19937 random(20261213);
    Reported reported;
    int completed = 0, removed = 0;
    for (int kill = 1; kill <= kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        RunUntilKilled(demo.s.dir.path(), random, reported);
        if (HasFatalFailure()) return;

        Bookkeeping bk;
        const OpenOutcome opened = OpenBookkeeping(demo.s.session, bk, "DEMO.VLM", {});
        ASSERT_EQ(opened.ErrorField, 0);
        completed += opened.Recovered == Recovery::RolledForward;
        removed += opened.Recovered == Recovery::RolledBack;
        EXPECT_FALSE(LeftoverIn(demo.s.dir.path()));
        const auto problems = CheckBooks(demo.s.session, bk, opened.Load);
        EXPECT_TRUE(problems.empty()) << problems.front();
        for (const auto& [number, ticks] : reported) {
            const ReadPosting p = ReadTransaction(demo.s.session, bk, number);
            ASSERT_TRUE(p.ok && number <= bk.TransactionCount) << "posting " << number << " is lost";
            EXPECT_EQ(AmountOn4000(bk, p), ticks) << "posting " << number;
        }
        CloseBookkeeping(demo.s.session, bk);
    }
    EXPECT_GE(reported.size(), static_cast<std::size_t>(kKills / 2));
    std::printf("%zu postings reported; interrupted rewrites completed %d, taken back %d\n", reported.size(),
                completed, removed);
}

} // namespace
} // namespace velmora
