// Several files put in place together: interrupted at any step (the disk
// goes away there), the next recovery leaves all of them old or all new;
// what it finds (a marker, staged files without one, a damaged marker) it
// completes, removes or refuses to touch.
#include "platform/file_commit.h"
#include "support/fault_plan.h"
#include "support/folder_state.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::FolderState;
using test::ReadBytes;
using test::WriteBytes;

// Member order matters: dir is declared first, so it exists when marker and guarded are
// initialised from it.
struct Books {
    test::TempDir dir;
    std::filesystem::path marker = dir / "A.VLM.commit";
    std::filesystem::path guarded = dir / "A.VLM";

    Books() {
        // Each file starts as "old" plus its name, so every file's version can be read from its
        // content.
        for (const char* name : {"A.VLM", "A.TRA", "A.MEM"}) WriteBytes(dir / name, std::string("old ") + name);
    }
    // New versions of all three staged beside them, ready to commit.
    FileCommit Staged() {
        // Files are added in the order TRA, MEM, VLM, with the guarded structure file last.
        // Files() returns them in this order, which the rename loop further down relies on.
        FileCommit commit(marker, guarded);
        for (const char* name : {"A.TRA", "A.MEM", "A.VLM"}) {
            WriteBytes(dir / (std::string(name) + ".new"), std::string("new ") + name);
            commit.Add(dir / (std::string(name) + ".new"), dir / name);
        }
        return commit;
    }
    // These are the staged names recovery may remove when it finds no marker.
    std::vector<std::filesystem::path> Leftovers() const {
        return {dir / "A.TRA.new", dir / "A.MEM.new", dir / "A.VLM.new"};
    }
    Recovery Recover(FileLock& lock) {
        std::string error;
        // The error text is dropped; the tests judge recovery only by its Recovery value and the
        // folder's state.
        return RecoverFileCommit(marker, guarded, Leftovers(), lock, error);
    }
    FolderState State() const { return test::StateOf(dir.path()); }
};

// The expected state holds only the three files. StateOf reads the whole folder, so a marker or a
// .new file left behind makes the comparison fail.
FolderState AllOf(const char* version) {
    FolderState s;
    for (const char* name : {"A.VLM", "A.TRA", "A.MEM"}) s[name] = std::string(version) + " " + name;
    return s;
}

TEST(FileCommit, PutsEveryFileInPlaceAndTheLockOnTheNewStructureFile) {
    Books books;
    FileLock lock;
    // The lock is taken on the old structure file before committing. The test then checks that it
    // still holds after the file is replaced, and that a second lock is refused.
    ASSERT_EQ(lock.Acquire(books.guarded), FileLock::Outcome::Locked);
    FileCommit commit = books.Staged();
    std::string error;
    ASSERT_EQ(commit.Commit(lock, error), CommitOutcome::Made) << error;
    EXPECT_EQ(books.State(), AllOf("new"));
    EXPECT_TRUE(lock.Holds(books.guarded));
    FileLock second;
    EXPECT_EQ(second.Acquire(books.guarded), FileLock::Outcome::InUse);
}

TEST(FileCommit, InterruptedAtAnyStepIsAllOldOrAllNewAfterRecovery) {
    // Step n makes the n-th file operation fail as though the disk went away. The loop ends at the
    // first step the plan never reaches, which is a commit run to its end. The bound of 100 stops
    // a runaway loop.
    for (int step = 1;; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        Books books;
        FileLock lock;
        ASSERT_EQ(lock.Acquire(books.guarded), FileLock::Outcome::Locked);
        FileCommit commit = books.Staged();
        test::FaultPlan plan(test::Fault::DiskGone, step);
        CommitOutcome outcome;
        {
            ScopedFileFaults faults(plan);
            std::string error;
            outcome = commit.Commit(lock, error);
        }
        ASSERT_NE(books.Recover(lock), Recovery::Failed);
        const FolderState state = books.State();
        // NotMade must leave the old files. Any other outcome means the commit point was passed,
        // and recovery must finish it.
        EXPECT_EQ(state, outcome == CommitOutcome::NotMade ? AllOf("old") : AllOf("new"));
        EXPECT_TRUE(lock.Holds(books.guarded));
        if (!plan.Fired()) break;
        ASSERT_LT(step, 100);
    }
}

TEST(FileCommit, RecoveryCompletesAMarkedChangeAndRemovesAnUnmarkedOne) {
    struct Case {
        const char* what;
        bool marked;
        int renamedBefore; // files already renamed when the crash came
        FolderState expected;
        Recovery recovery;
    };
    const Case cases[] = {
        {"staged, no marker", false, 0, AllOf("old"), Recovery::RolledBack},
        {"marked, none renamed", true, 0, AllOf("new"), Recovery::RolledForward},
        {"marked, two renamed", true, 2, AllOf("new"), Recovery::RolledForward},
        {"marked, all renamed", true, 3, AllOf("new"), Recovery::RolledForward},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Books books;
        FileCommit commit = books.Staged();
        // The marker is written by hand, with no call to Commit: a header, one tab-separated
        // staged and target pair per line, and END.
        if (c.marked)
            WriteBytes(books.marker, "VELMORA COMMIT 1\nA.TRA.new\tA.TRA\nA.MEM.new\tA.MEM\nA.VLM.new\tA.VLM\nEND\n");
        // Renaming the first files in Files() order stands for a crash partway through the
        // renames. With two, TRA and MEM are new while VLM is still staged.
        for (int i = 0; i < c.renamedBefore; ++i)
            std::filesystem::rename(commit.Files()[static_cast<std::size_t>(i)].Staged,
                                    commit.Files()[static_cast<std::size_t>(i)].Target);
        FileLock lock;
        EXPECT_EQ(books.Recover(lock), c.recovery);
        EXPECT_EQ(books.State(), c.expected);
        // A recovery that finished leaves no marker and no staged file, so running it again finds
        // nothing to do.
        EXPECT_EQ(books.Recover(lock), Recovery::Clean) << "a second recovery finds nothing";
    }
}

TEST(FileCommit, DamagedMarkerIsRefusedAndNothingTouched) {
    // The markers are damaged in different ways: empty, missing END, a staged name leading out of
    // the folder, and a wrong header.
    for (const char* marker : {"", "VELMORA COMMIT 1\nA.TRA.new\tA.TRA\n", "VELMORA COMMIT 1\n../x\tA.TRA\nEND\n",
                               "something else\nEND\n"}) {
        Books books;
        books.Staged();
        WriteBytes(books.marker, marker);
        // The state before recovery includes the marker and the staged files, so "nothing touched"
        // also means none of them was removed.
        const FolderState before = books.State();
        FileLock lock;
        EXPECT_EQ(books.Recover(lock), Recovery::Failed) << marker;
        EXPECT_EQ(books.State(), before);
    }
}

TEST(FileCommit, TargetThatIsNotAFileIsRefusedBeforeTheCommitPoint) {
    Books books;
    std::filesystem::remove(books.dir / "A.MEM");
    // A folder in place of A.MEM must be caught before the commit point; otherwise some files
    // would already be renamed.
    std::filesystem::create_directory(books.dir / "A.MEM");
    FileCommit commit = books.Staged();
    FileLock lock;
    std::string error;
    EXPECT_EQ(commit.Commit(lock, error), CommitOutcome::NotMade);
    EXPECT_NE(error.find("A.MEM"), std::string::npos) << error;
    const FolderState state = books.State();
    // Only three entries remain, so the marker and the staged files were removed when the commit
    // was refused.
    EXPECT_EQ(state.size(), 3u) << test::NamesOf(state) << " (no marker, no staged file)";
    EXPECT_EQ(state.at("A.TRA"), "old A.TRA");
}

} // namespace
} // namespace velmora
