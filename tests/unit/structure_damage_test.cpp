// A damaged, foreign, locked or unwritable structure file is reported and
// never half loaded or written over.
#include "model/structure_file.h"
#include "support/books_session.h"
#include "support/sample_books.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::BooksSession;
using test::ReadBytes;
using test::SampleBooks;
using test::WriteBytes;

// Writes the sample books, then releases the structure lock the write holds, so that a later
// LoadStructure in the same session is not refused as in use. Returns the bytes written, which
// each damage case starts from.
std::string SampleFile(BooksSession& s) {
    Bookkeeping bk = SampleBooks();
    EXPECT_EQ(WriteStructure(s.session, bk), 0);
    s.session.StructureLock.Release();
    return ReadBytes(s.dir / "DEMO.VLM");
}

// Replaces the line (1-based) of a file.
std::string WithLine(const std::string& bytes, int line, const std::string& text) {
    size_t start = 0;
    for (int i = 1; i < line; ++i) start = bytes.find("\r\n", start) + 2;
    size_t end = bytes.find("\r\n", start);
    // The CRLF that ended the old line is kept, so the file keeps its line count and later line
    // numbers still match the reported ones.
    return bytes.substr(0, start) + text + bytes.substr(end);
}

TEST(StructureDamage, RefusesEachKindOfDamage) {
    struct Case {
        const char* damage;
        std::function<std::string(const std::string&)> make;
        int line; // where the damage is reported
    };
    const std::vector<Case> cases = {
        {"more than 1000 accounts", [](const std::string& b) { return WithLine(b, 25, " 1001 "); }, 25},
        {"class bound beyond the chart", [](const std::string& b) { return WithLine(b, 20, " 14 "); }, 25},
        {"negative class bound", [](const std::string& b) { return WithLine(b, 13, "-1 "); }, 13},
        {"capital account beyond the chart", [](const std::string& b) { return WithLine(b, 4, " 14 "); }, 25},
        {"15 liquidity accounts",
         [](const std::string& b) {
             std::string s = b;
             // Finds the first line reading " 6  2 " and overwrites its second number, four bytes
             // in, with "15", giving " 6  15".
             s.replace(s.find(" 6  2 \r\n") + 4, 2, "15");
             return s;
         },
         26},
        {"201 standard postings", [](const std::string& b) { return WithLine(b, 29, " 0  1  0  1  0  201 "); }, 29},
        {"201 periodic postings", [](const std::string& b) { return WithLine(b, 51, " 201 "); }, 51},
        {"text without its closing quote", [](const std::string& b) { return b.substr(0, b.find("Kasse") + 3); }, 26},
        {"file ends inside the chart", [](const std::string& b) { return b.substr(0, b.find("\"Aufwand\"")); }, 26},
        {"truncated mandatory lines", [](const std::string& b) { return b.substr(0, b.find(" 0 -1 -1  0  1 ")); }, 44},
        {"letters where a number belongs", [](const std::string& b) { return WithLine(b, 14, " 1x "); }, 14},
        {"day code beyond the year", [](const std::string& b) { return WithLine(b, 68, " 67  400 "); }, 68},
        {"file ends inside the periodic postings", [](const std::string& b) { return b.substr(0, b.find("\"Miete\"")); }, 56},
        {"key line shorter than 40", [](const std::string& b) { return WithLine(b, 2, "\"" + std::string(39, 'F') + "\""); }, 3},
        {"negative password length", [](const std::string& b) { return WithLine(b, 3, "-1 "); }, 3},
        {"long key line without a password length",
         [](const std::string& b) { return WithLine(b, 2, "\"" + std::string(41, 'F') + "\""); }, 3},
    };
    // Each case gets a fresh session and folder, so prompts, locks and files from one case cannot
    // reach the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        BooksSession s;
        const std::string damaged = c.make(SampleFile(s));
        WriteBytes(s.dir / "DEMO.VLM", damaged);
        Bookkeeping bk;
        OpenedStructure opened = LoadStructure(s.session, bk, "DEMO");
        EXPECT_EQ(opened.ErrorField, 1);
        EXPECT_EQ(opened.Status, StructureStatus::Damaged);
        ASSERT_EQ(s.prompter.shown.size(), 1u);
        // The literal is split after \xE4 because a hex escape would otherwise also take the
        // following "d", which is a hex digit.
        EXPECT_EQ(s.prompter.Last().text, "Besch\xE4" "digte Strukturdatei: DEMO.VLM (Zeile " + std::to_string(c.line) + ").");
        EXPECT_EQ(s.prompter.Last().title, "Fehler!");
        // Nothing of the file stays in the model, and a save writes nothing.
        EXPECT_EQ(bk.BookkeepingName, "");
        EXPECT_EQ(bk.AccountCount, 0);
        // A refused load must not keep the lock.
        EXPECT_FALSE(s.session.StructureLock.Held());
        // With nothing loaded, the save returns 0, and the next line confirms the damaged bytes on
        // disk were not written over.
        EXPECT_EQ(SaveStructureIfDirty(s.session, bk), 0);
        EXPECT_EQ(ReadBytes(s.dir / "DEMO.VLM"), damaged);
    }
}

TEST(StructureDamage, DamageMessageInEachLanguage) {
    struct Case { UiLanguage lang; std::string text, title; };
    for (const Case& c : {Case{UiLanguage::English, "Damaged structure file: DEMO.VLM (line 25).", "Error!"},
                          Case{UiLanguage::French, "Fichier de structure endommag\xE9: DEMO.VLM (ligne 25).", "Erreur!"}}) {
        BooksSession s;
        s.session.Language = c.lang;
        WriteBytes(s.dir / "DEMO.VLM", WithLine(SampleFile(s), 25, " 5000 "));
        Bookkeeping bk;
        LoadStructure(s.session, bk, "DEMO");
        ASSERT_EQ(s.prompter.shown.size(), 1u);
        EXPECT_EQ(s.prompter.Last().text, c.text);
        EXPECT_EQ(s.prompter.Last().title, c.title);
    }
}

// A file whose first item is another magic word gets the old-format notice with an exclamation
// icon. MagicMatched is false, and neither the bytes nor the lock change.
TEST(StructureDamage, OldFormatIsLeftUntouched) {
    BooksSession s;
    const std::string old = "\"VLM2\"\r\n\"x\"\r\n";
    WriteBytes(s.dir / "DEMO.VLM", old);
    Bookkeeping bk;
    OpenedStructure opened = LoadStructure(s.session, bk, "DEMO");
    EXPECT_EQ(opened.Status, StructureStatus::OldFormat);
    EXPECT_FALSE(opened.MagicMatched);
    ASSERT_EQ(s.prompter.shown.size(), 1u);
    EXPECT_EQ(s.prompter.Last().text,
              "Altes Dateiformat !\nDiese Buchhaltung kann nicht ge\xF6" "ffnet werden: ihr Dateiformat wird nicht mehr gelesen.");
    EXPECT_EQ(s.prompter.Last().icon, MessageIcon::Exclamation);
    EXPECT_EQ(ReadBytes(s.dir / "DEMO.VLM"), old);
    EXPECT_FALSE(s.session.StructureLock.Held());
}

// Two sessions on one folder. The first holds the lock from its load, so the second is refused
// with InUse and an information notice titled "Mitteilung", not an error.
TEST(StructureDamage, SecondOpenerIsToldItIsInUse) {
    BooksSession first;
    SampleFile(first);
    Bookkeeping held;
    ASSERT_EQ(LoadStructure(first.session, held, "DEMO").ErrorField, 0);
    ASSERT_TRUE(first.session.StructureLock.Held());
    const std::string before = ReadBytes(first.dir / "DEMO.VLM");

    test::ScriptedPrompter prompter;
    StatusWindow status;
    Session second(prompter, status);
    // Pointing the second session at the same folder makes both sessions resolve the same
    // DEMO.VLM.
    second.ProgramDir = first.dir.path();
    Bookkeeping other;
    OpenedStructure opened = LoadStructure(second, other, "DEMO");
    EXPECT_EQ(opened.Status, StructureStatus::InUse);
    EXPECT_EQ(opened.ErrorField, 1);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.Last().text,
              "Diese Buchhaltung wird gerade von anderer Stelle aus bearbeitet und ist deshalb zur Zeit nicht zug\xE4nglich.");
    EXPECT_EQ(prompter.Last().title, "Mitteilung");
    EXPECT_EQ(prompter.Last().icon, MessageIcon::Information);

    // The lock survives a rewrite: it moves to the new file.
    held.StructureDirty = 1;
    // Setting StructureDirty makes the save really write. The bytes still equal `before` because
    // the model did not change, and the second opener is still refused.
    ASSERT_EQ(SaveStructureIfDirty(first.session, held), 0);
    EXPECT_EQ(LoadStructure(second, other, "DEMO").Status, StructureStatus::InUse);
    EXPECT_EQ(ReadBytes(first.dir / "DEMO.VLM"), before);

    // Only once the first session releases its lock does the second open succeed.
    first.session.StructureLock.Release();
    EXPECT_EQ(LoadStructure(second, other, "DEMO").ErrorField, 0);
}

// A directory occupies the file's path, so the save fails. It returns 1 and keeps StructureDirty
// at 1, so a later save tries again. It shows an error containing "nicht gespeichert" and leaves
// the directory in place.
TEST(StructureDamage, FailedSaveKeepsTheOldFileAndTheDirtyFlag) {
    BooksSession s;
    Bookkeeping bk = SampleBooks();
    // A folder where the file should be: the new file cannot take its place.
    std::filesystem::create_directory(s.dir / "DEMO.VLM");
    bk.StructureDirty = 1;
    EXPECT_EQ(SaveStructureIfDirty(s.session, bk), 1);
    EXPECT_EQ(bk.StructureDirty, 1);
    ASSERT_EQ(s.prompter.shown.size(), 1u);
    EXPECT_EQ(s.prompter.Last().title, "Fehler!");
    EXPECT_NE(s.prompter.Last().text.find("nicht gespeichert"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(s.dir / "DEMO.VLM"));
    // No temporary file is left behind.
    int files = 0;
    // The directory is not a regular file, so a count of 0 means no file written during the failed
    // save remains.
    for (auto& e : std::filesystem::directory_iterator(s.dir.path())) files += e.is_regular_file();
    EXPECT_EQ(files, 0);
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

// Two refusals by WriteStructure itself. While another FileLock holds DEMO.VLM, it returns 1,
// leaves the bytes unchanged and shows a "Mitteilung" notice. With an empty BookkeepingName it
// returns 1 and creates no file named ".VLM".
TEST(StructureDamage, NeverWritesOverBooksHeldElsewhereOrWithoutAName) {
    test::BooksSession s;
    Bookkeeping bk = test::SampleBooks();
    ASSERT_EQ(WriteStructure(s.session, bk), 0);
    // The session's own lock is released so that the separate FileLock below can acquire the file.
    s.session.StructureLock.Release();
    const std::string before = test::ReadBytes(s.dir / "DEMO.VLM");

    FileLock elsewhere;
    ASSERT_EQ(elsewhere.Acquire(s.dir / "DEMO.VLM"), FileLock::Outcome::Locked);
    bk.PrintHeaderText = "changed";
    EXPECT_EQ(WriteStructure(s.session, bk), 1);
    EXPECT_EQ(test::ReadBytes(s.dir / "DEMO.VLM"), before);
    EXPECT_EQ(s.prompter.Last().title, "Mitteilung");

    bk.BookkeepingName.clear();
    EXPECT_EQ(WriteStructure(s.session, bk), 1);
    EXPECT_FALSE(std::filesystem::exists(s.dir / ".VLM"));
}

} // namespace
} // namespace velmora
