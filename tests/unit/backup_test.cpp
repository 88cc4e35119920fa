// Backups and restores: every file of a bookkeeping copied byte for byte
// into a folder of its own, marked complete only when all are there; the
// system's errors told as the backup's messages with the file that failed,
// nothing partial left; a restore gives the backup's bytes back, keeps the
// present files aside and refuses a damaged backup before replacing
// anything.
#include "platform/file_calls.h"
#include "shell/backup.h"
#include "support/posting_cli.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace velmora {
namespace {

// Every file-system call of one kind fails with one error from the k-th on.
class FailingCalls : public FileFaults {
public:
    // With the default from of 1 the first matching call already fails; with from 2 the first call
    // of that kind passes and the second and every later one fails.
    FailingCalls(FileCall call, int err, int from = 1) : call_(call), err_(err), from_(from) {}
    // Because of the short-circuit &&, seen_ counts only calls of the chosen kind; other kinds
    // never advance it. With from 2, the first Write makes seen_ 1 and returns 0, and the second
    // makes it 2 and returns err_. The size argument is left untouched.
    int Before(FileCall call, std::size_t&) override { return call == call_ && ++seen_ >= from_ ? err_ : 0; }

private:
    FileCall call_;
    int err_, from_, seen_ = 0;
};

// Run, out, err and books all come from PostingCliTest; the helpers below build on them.
class Backup : public test::PostingCliTest {
protected:
    // create_directories does not fail on an existing folder, so each call returns the same
    // "stick" path inside the books folder.
    std::filesystem::path Target() {
        std::filesystem::create_directories(books.dir / "stick");
        return books.dir / "stick";
    }
    // Takes the backup's printed output less its last character, the closing newline, as the new
    // folder's path. A failed run is recorded but the test goes on.
    std::filesystem::path BackedUp() {
        EXPECT_EQ(Run({"backup", "DEMO", "--to", Target().string()}), 0) << err.str();
        return std::filesystem::path(out.str().substr(0, out.str().size() - 1));
    }
    std::string Bytes(const std::filesystem::path& file) const { return test::ReadBytes(file); }
};

TEST_F(Backup, AllFourFilesByteForByteInAFolderOfTheirOwn) {
    test::WriteBytes(books.dir / "DEMO.MEM", std::string(300, 'm'));
    test::WriteBytes(books.dir / "DEMO.PLA", std::string(144, '\1'));
    ASSERT_EQ(Run({"post", "DEMO", "5.7", "10", "1000", "1020", "Cash to bank"}), 0) << err.str();
    const std::filesystem::path folder = BackedUp();
    EXPECT_EQ(folder.parent_path(), Target());
    // rfind with position 0 is a prefix test: the folder name must begin with the books' name, a
    // dash and a year starting "20".
    EXPECT_EQ(folder.filename().string().rfind("DEMO-20", 0), 0u) << folder;
    for (const char* ext : {".VLM", ".MEM", ".PLA", ".TRA"})
        EXPECT_EQ(Bytes(folder / (std::string("DEMO") + ext)), Bytes(books.dir / (std::string("DEMO") + ext))) << ext;
    // The completion marker lists the copied files one per line, in the order VLM, MEM, PLA, TRA.
    EXPECT_EQ(Bytes(folder / kBackupCompleteFile), "DEMO.VLM\nDEMO.MEM\nDEMO.PLA\nDEMO.TRA\n");
}

// Only the VLM and TRA files exist here, so the marker names just those two.
TEST_F(Backup, WithoutMemosAndPlansOnlyTheTwoFilesAndNoMessage) {
    const std::filesystem::path folder = BackedUp();
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(Bytes(folder / kBackupCompleteFile), "DEMO.VLM\nDEMO.TRA\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "DEMO.MEM"));
}

TEST(BackupFolders, ASecondBackupInTheSameMinuteGetsANumber) {
    test::TempDir dir;
    test::WriteBytes(dir / "DEMO.VLM", "structure");
    std::filesystem::create_directory(dir / "to");
    const BackupTime t{2026, 12, 13, 14, 5};
    // The same BackupTime in each call: 14:05 on 13 December 2026 gives "DEMO-2026-12-13-1405".
    // The second and third copies then take -2 and -3 rather than reusing the folder.
    EXPECT_EQ(CopyBookkeepingFiles("DEMO", dir.path(), dir / "to", t).Folder, dir / "to" / "DEMO-2026-12-13-1405");
    EXPECT_EQ(CopyBookkeepingFiles("DEMO", dir.path(), dir / "to", t).Folder, dir / "to" / "DEMO-2026-12-13-1405-2");
    EXPECT_EQ(CopyBookkeepingFiles("DEMO", dir.path(), dir / "to", t).Folder, dir / "to" / "DEMO-2026-12-13-1405-3");
}

// The system's errors as the backup tells them, with the file it failed
// on; the partial file is gone and the backup is not marked complete.
TEST_F(Backup, AMissingTargetIsNotReady) {
    // The "de" argument makes the message German. Exit code 3 is also what the refused restores
    // below return.
    EXPECT_EQ(Run({"backup", "DEMO", "--to", (books.dir / "missing").string()}, "de"), 3);
    EXPECT_NE(err.str().find("Diskette nicht bereit!"), std::string::npos) << err.str();
}

TEST(BackupFailures, AreToldAndLeaveNoCompleteLookingBackup) {
    // Each case names the call kind to fail, its errno, the call it starts failing from, and the
    // message and file expected. For Write with from 2, the first write passes and the failure
    // lands on DEMO.TRA.
    const struct {
        FileCall call;
        int err;
        int from;
        const char* says;
        const char* file;
    } cases[] = {{FileCall::Write, ENOSPC, 2, "Diskette full!", "DEMO.TRA"},
                 {FileCall::Create, EROFS, 1, "The diskette is write protected!", "DEMO.VLM"},
                 {FileCall::Create, EACCES, 1, "The diskette is write protected!", "DEMO.VLM"},
                 {FileCall::Sync, EIO, 1, "Device I/O error! The diskette may not be formatted!", "DEMO.VLM"},
                 {FileCall::Rename, EXDEV, 1, "Error when trying to copy file!", "DEMO.VLM"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        test::PostingDesk desk;
        desk.Post(test::Entry("5.7", "10", "1000", "1020"));
        // Clearing what the post displayed makes Last() the backup's own message.
        desk.s.prompter.shown.clear();
        const std::filesystem::path target = desk.s.dir / "stick";
        std::filesystem::create_directories(target);
        FailingCalls failing(c.call, c.err, c.from);
        BackupOutcome outcome;
        {
            // The faults are active only for BackupBookkeeping; the checks after the block use the
            // real file calls.
            ScopedFileFaults faults(failing);
            outcome = BackupBookkeeping(desk.s.session, desk.bk, target, BackupTime{2026, 12, 13, 14, 5});
        }
        EXPECT_FALSE(outcome.Done);
        ASSERT_FALSE(desk.s.prompter.shown.empty());
        // The message is the error text, a newline, then "File: " and the failing file's name.
        EXPECT_EQ(desk.s.prompter.Last().text, std::string(c.says) + "\nFile: " + c.file);
        EXPECT_EQ(desk.s.prompter.Last().title, "Error");
        // Even after a failure, outcome.Folder names the folder that was started, so it can be
        // checked for a marker and for leftovers.
        EXPECT_FALSE(std::filesystem::exists(outcome.Folder / kBackupCompleteFile));
        // Temporary files start with a dot; none may remain after a failure.
        for (const auto& file : std::filesystem::directory_iterator(outcome.Folder))
            EXPECT_NE(file.path().filename().string()[0], '.') << "a temporary file was left: " << file.path();
    }
}

TEST_F(Backup, ARestoreGivesTheBackupsBytesBackAndKeepsThePresentAside) {
    test::WriteBytes(books.dir / "DEMO.MEM", std::string(300, 'm'));
    const std::filesystem::path folder = BackedUp();
    // Both files are read just after the backup, before the post below changes DEMO.TRA.
    const std::string vlm = Bytes(books.dir / "DEMO.VLM"), tra = Bytes(books.dir / "DEMO.TRA");
    ASSERT_EQ(Run({"post", "DEMO", "5.7", "10", "1000", "1020", "After the backup"}), 0) << err.str();
    test::WriteBytes(books.dir / "DEMO.PLA", std::string(144, '\1')); // not in the backup
    const std::string changedTra = Bytes(books.dir / "DEMO.TRA");

    ASSERT_EQ(Run({"restore", "DEMO", "--from", folder.string()}), 0) << err.str();
    EXPECT_EQ(Bytes(books.dir / "DEMO.VLM"), vlm);
    EXPECT_EQ(Bytes(books.dir / "DEMO.TRA"), tra);
    EXPECT_EQ(Bytes(books.dir / "DEMO.MEM"), std::string(300, 'm'));
    EXPECT_FALSE(std::filesystem::exists(books.dir / "DEMO.PLA"));
    // The present files, kept aside as a backup of their own.
    const std::string printed = out.str();
    // The kept-aside folder is the second output line. For "A\nB\n", find gives 1, so substr(2, 4
    // - 1 - 2) yields "B", leaving out both newlines.
    const std::filesystem::path aside(printed.substr(printed.find('\n') + 1, printed.size() - printed.find('\n') - 2));
    EXPECT_EQ(aside.parent_path(), books.dir / "backups");
    EXPECT_EQ(Bytes(aside / "DEMO.TRA"), changedTra);
    EXPECT_TRUE(std::filesystem::exists(aside / "DEMO.PLA"));
    // The restored books must also pass the check command.
    EXPECT_EQ(Run({"check", "DEMO"}), 0) << out.str();
}

TEST_F(Backup, ADamagedOrForeignBackupReplacesNothing) {
    const std::filesystem::path folder = BackedUp();
    ASSERT_EQ(Run({"post", "DEMO", "5.7", "10", "1000", "1020", "After the backup"}), 0);
    const std::string vlm = Bytes(books.dir / "DEMO.VLM"), tra = Bytes(books.dir / "DEMO.TRA");

    // A DEMO.VLM that is not a structure file makes the restore refuse, with exit code 3.
    test::WriteBytes(folder / "DEMO.VLM", "not a structure file\r\n");
    EXPECT_EQ(Run({"restore", "DEMO", "--from", folder.string()}), 3);
    EXPECT_NE(err.str().find("This backup is incomplete or damaged; nothing was replaced."), std::string::npos)
        << err.str();
    std::filesystem::remove(folder / kBackupCompleteFile); // an interrupted backup
    EXPECT_EQ(Run({"restore", "DEMO", "--from", folder.string()}), 3);
    // After both refusals the books are unchanged and no "backups" folder exists: nothing is kept
    // aside before the backup passes its checks.
    EXPECT_EQ(Bytes(books.dir / "DEMO.VLM"), vlm);
    EXPECT_EQ(Bytes(books.dir / "DEMO.TRA"), tra);
    EXPECT_FALSE(std::filesystem::exists(books.dir / "backups"));

    const std::filesystem::path good = BackedUp();
    // A good backup restored under another name gives exit code 1. A restore without --from gives
    // 2.
    EXPECT_EQ(Run({"restore", "OTHER", "--from", good.string()}), 1);
    EXPECT_NE(err.str().find("is a backup of DEMO, not of OTHER"), std::string::npos) << err.str();
    EXPECT_EQ(Run({"restore", "DEMO"}), 2);
}

} // namespace
} // namespace velmora
