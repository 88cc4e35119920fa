// A child storing postings, saving the structure and rewriting the chart is
// killed (SIGKILL) at random moments, again and again: after each kill the
// books open (an interrupted rewrite is settled there), are sound, and hold
// every posting the child reported stored, with its amount.
#include "cli/cli.h"
#include "model/books_commit.h"
#include "model/structure_file.h"
#include "shell/books_check.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/faulted_rewrites.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

namespace velmora {
namespace {

constexpr int kKills = 40;

using Reported = std::map<std::int32_t, std::int64_t>; // posting number -> amount in ticks

// Starts the child, lets it report a random number of postings and run on
// for a random moment, kills it; what it reported until then is collected.
void RunUntilKilled(const std::filesystem::path& dir, std::mt19937& random, Reported& reported,
                    const char* mode = nullptr) {
    std::vector<std::string> args{VELMORA_CRASH_WORKER_PATH, dir.string(), std::to_string(random())};
    if (mode != nullptr) args.emplace_back(mode);
    test::ChildProcess child(args);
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

// Cash sales on a revenue account linked to a 7.5% VAT definition.
void LinkSalesToVat(test::OpenDemo& demo) {
    StandardDefinition& vat = demo.bk.Standards[1];
    vat.StandardPosting = {"", "", "-6.976744186046512%", "2000", "", "7.5% MwSt.  zu Nr. #####"};
    vat.StandardType = 3;
    demo.bk.StructureDirty = 1;
    ASSERT_EQ(WriteStructure(demo.s.session, demo.bk), 0);
}

// Killed wherever it may land, a sale is never on the disk without the
// tax that was generated for it.
TEST(CrashKill, ASaleAndItsTaxSubPostingGoTogether) {
    test::OpenDemo demo;
    LinkSalesToVat(demo);
    if (HasFatalFailure()) return;
    CloseBookkeeping(demo.s.session, demo.bk);
    std::mt19937 random(20261214);
    Reported reported; // sale -> its sub-posting's number
    for (int kill = 1; kill <= kKills / 2; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        RunUntilKilled(demo.s.dir.path(), random, reported, "sales");
        if (HasFatalFailure()) return;

        Bookkeeping bk;
        const OpenOutcome opened = OpenBookkeeping(demo.s.session, bk, "DEMO.VLM", {});
        ASSERT_EQ(opened.ErrorField, 0);
        EXPECT_EQ(opened.Load.TrailingBytes, 0);
        for (std::int32_t n = 1; n <= bk.TransactionCount; ++n) {
            const ReadPosting p = ReadTransaction(demo.s.session, bk, n);
            ASSERT_TRUE(p.ok);
            if (!p.PostingText.starts_with("Verkauf ")) continue;
            const ReadPosting tax = ReadTransaction(demo.s.session, bk, n + 1);
            ASSERT_TRUE(n < bk.TransactionCount && tax.ok) << "sale " << n << " has lost its tax";
            EXPECT_EQ(tax.CurrentFlagB, "D") << "sale " << n;
        }
        for (const auto& [sale, sub] : reported) EXPECT_LE(sub, bk.TransactionCount) << "sale " << sale << " is lost";
        CloseBookkeeping(demo.s.session, bk);
    }
    EXPECT_GE(reported.size(), static_cast<std::size_t>(kKills / 4));
}

int Cli(const std::filesystem::path& dir, std::vector<std::string> args, std::string* said = nullptr) {
    args.insert(args.begin(), {"--dir", dir.string(), "--lang", "en"});
    std::ostringstream out, err;
    const int status = cli::RunCli(args, out, err);
    if (said) *said = out.str() + err.str();
    return status;
}

std::string LineOf(const std::string& text, const std::string& label) {
    const auto at = text.find(label);
    return at == std::string::npos ? "<none>" : text.substr(at, text.find('\n', at) - at);
}

std::vector<std::string> MakerArguments(const std::filesystem::path& dir, bool generate) {
    std::vector<std::string> args{VELMORA_CLI_PATH, "--dir", dir.string()};
    const std::vector<std::string> make = generate
                                              ? std::vector<std::string>{"generate", "GEN", "--size", "demo"}
                                              : std::vector<std::string>{"new", "GEN", "--from", "01.01.27", "--to",
                                                                         "31.12.27"};
    args.insert(args.end(), make.begin(), make.end());
    return args;
}

// A `generate` or `new` killed at any moment leaves the whole bookkeeping
// or nothing that counts as one: `info` finds it complete and sound, or
// does not find it, and the name is never blocked for the next maker.
TEST(CrashKill, AKilledMakerLeavesTheWholeBookkeepingOrNothing) {
    test::TempDir reference;
    ASSERT_EQ(Cli(reference.path(), {"generate", "GEN", "--size", "demo"}), 0);
    std::string info;
    ASSERT_EQ(Cli(reference.path(), {"info", "GEN"}, &info), 0);

    test::TempDir dir;
    std::mt19937 random(20261215);
    int whole = 0, none = 0;
    for (int kill = 1; kill <= kKills / 2; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const bool generate = kill % 3 != 0;
        test::ChildProcess maker(MakerArguments(dir.path(), generate));
        ASSERT_TRUE(maker.Started());
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (generate ? 400000 : 30000)));
        maker.Kill();
        maker.Wait();

        std::string said;
        const int status = Cli(dir.path(), {"check", "GEN"}, &said);
        if (status == 0) {
            ++whole;
            if (generate) {
                std::string now;
                EXPECT_EQ(Cli(dir.path(), {"info", "GEN"}, &now), 0);
                EXPECT_EQ(LineOf(now, "Transactions"), LineOf(info, "Transactions")) << "a part of the books";
            }
            for (const char* extension : {".VLM", ".TRA", ".PLA", ".MEM", ".ledger"})
                std::filesystem::remove(dir / ("GEN" + std::string(extension)));
        } else {
            ++none;
            EXPECT_EQ(status, cli::kFileProblem) << said;
            EXPECT_NE(said.find("not found"), std::string::npos) << said;
        }
    }
    std::printf("killed makers: %d left the whole books, %d nothing\n", whole, none);
    std::string said;
    EXPECT_EQ(Cli(dir.path(), {"generate", "GEN", "--size", "demo"}, &said), 0) << said;
}

} // namespace
} // namespace velmora
