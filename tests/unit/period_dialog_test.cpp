/*
 * Drives PeriodDialog without widgets: the form that sets a bookkeeping's name, period dates,
 * print header and strict mode, either for the open books or for a next period when carrying
 * forward. Each test calls Activate, feeds field edits through NameChanged, StartChanged,
 * EndChanged and HeaderChanged, and then calls Ok or Cancel. It then inspects the returned result
 * (Closed, Focus, Next), the prompter's recorded messages and the files in the session directory.
 * The bound Bookkeeping changes only on a successful Ok. A refused Ok and Cancel both leave it as
 * loaded. OpenBooks supplies DEMO already open, with no messages recorded.
 */
#include "shell/period_dialog.h"
#include "support/carry_books.h"
#include "support/posted_books.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::BooksSession;
using test::ReadBytes;

// The same message in German, English and French. Pick selects one language's text from it.
const Text3 kFileExists{"Diese Datei existiert bereits", "This file is already existing", "Ce fichier existe d\xE9j\xE0"};

// DEMO (July 26 to June 27, strict, four postings) open in the session.
struct OpenBooks {
    BooksSession s;
    Bookkeeping bk;
    OpenBooks() {
        test::SavePostedBooks(s);
        EXPECT_EQ(OpenBookkeeping(s.session, bk, "DEMO.VLM", test::NoPasswordEntry()).ErrorField, 0);
        // Clears any messages shown while opening, so tests can require an exact count of their
        // own prompts.
        s.prompter.shown.clear();
    }
    // Each call builds a fresh dialog from the bookkeeping's present state, so a dialog made after
    // an Ok sees what that Ok applied.
    PeriodDialog Dialog(bool carryForward = false) {
        PeriodDialog::Setup setup;
        setup.CarryForwardMode = carryForward;
        PeriodDialog d(s.session, bk, setup);
        d.Activate();
        return d;
    }
};

TEST(PeriodDialog, DateHintsFollowLanguageAndDateOrder) {
    const struct {
        UiLanguage lang;
        const char* order;
        const char* separator;
        const char* label3;
        const char* label4;
    } cases[] = {
        {UiLanguage::German, "DMY", ".", "Buchungsperiode, Anfangsdatum [TT.MM.JJ]:",
         "Buchungsperiode,       Enddatum [TT.MM.JJ]:"},
        {UiLanguage::English, "MDY", "/", "Accounting period, start date[MM/DD/YY]:",
         "Accounting period,  end date[MM/DD/YY]:"},
        {UiLanguage::French, "YMD", "-", "D\xE9" "but de la p\xE9riode de l'exercice[AA-MM-JJ]:",
         "Fin de la p\xE9riode de l'exercice[AA-MM-JJ]:"},
        {UiLanguage::English, "DMY", ".", "Accounting period, start date [DD.MM.YY]:",
         "Accounting period,  end date [DD.MM.YY]:"},
    };
    for (const auto& c : cases) {
        // The session is built with the given date order and separator. The hint letters in each
        // label follow both, and the language picks their wording.
        BooksSession s(c.order, c.separator);
        s.session.Language = c.lang;
        Bookkeeping bk;
        PeriodDialog d(s.session, bk, {});
        d.Activate();
        const PeriodDialogCaptions captions = d.Captions();
        // Labels are compared exactly, spacing and brackets included.
        EXPECT_EQ(captions.StartDateLabel, c.label3);
        EXPECT_EQ(captions.EndDateLabel, c.label4);
    }
}

TEST(PeriodDialog, CaptionNamesTheNextPeriodWhenCarryingForward) {
    OpenBooks o;
    EXPECT_EQ(o.Dialog().Captions().Window, "Buchungsperiode");
    // In carry-forward mode the window caption names the next period, in both German and French.
    EXPECT_EQ(o.Dialog(true).Captions().Window, "N\xE4" "chste Buchungsperiode");
    o.s.session.Language = UiLanguage::French;
    EXPECT_EQ(o.Dialog(true).Captions().Window, "Prochaine p\xE9riode de l'exercice");
}

TEST(PeriodDialog, TypedCommaBecomesTheDateSeparator) {
    // A typed comma is replaced by the session's separator; any other key passes through
    // unchanged, as the digit 7 shows.
    EXPECT_EQ(DateFieldKey(',', DateSettings{"DMY", "."}), ".");
    EXPECT_EQ(DateFieldKey(',', DateSettings{"MDY", "/"}), "/");
    EXPECT_EQ(DateFieldKey('7', DateSettings{"MDY", "/"}), "7");
}

TEST(PeriodDialog, TheTypedNameReachesTheModelOnlyAfterOk) {
    OpenBooks o;
    PeriodDialog d = o.Dialog();
    // The dialog upper-cases the typed name at once, but the bookkeeping keeps DEMO until an Ok
    // succeeds.
    d.NameChanged("neu");
    EXPECT_EQ(d.Name(), "NEU");
    EXPECT_EQ(o.bk.BookkeepingName, "DEMO");
    // A save meanwhile writes the open bookkeeping under its own name.
    o.bk.StructureDirty = 1;
    // A structure save made while the dialog is open still writes DEMO, so no NEU.VLM appears.
    ASSERT_EQ(SaveStructureIfDirty(o.s.session, o.bk), 0);
    EXPECT_FALSE(std::filesystem::exists(o.s.dir / "NEU.VLM"));
    // A refused OK changes nothing either.
    d.StartChanged("01.13.26");
    const PeriodDialogResult r = d.Ok();
    EXPECT_FALSE(r.Closed);
    EXPECT_EQ(r.Focus, PeriodDialogField::StartDate);
    EXPECT_EQ(o.bk.BookkeepingName, "DEMO");
    EXPECT_EQ(o.bk.TransactionCount, 4);
    EXPECT_FALSE(std::filesystem::exists(o.s.dir / "NEU.VLM"));
    EXPECT_FALSE(std::filesystem::exists(o.s.dir / "NEU.TRA"));
}

TEST(PeriodDialog, FocusAfterEachKindOfError) {
    const struct {
        const char* what;
        bool carryForward;
        const char* name;
        const char* start;
        const char* end;
        PeriodDialogField focus;
        const char* message;
        const char* title;
    } cases[] = {
        {"no name", false, "", "01.07.26", "30.06.27", PeriodDialogField::BookkeepingName,
         "Unzul\xE4ssiger Buchhaltungsname", "Fehler"},
        {"a period in the name", false, "A.B", "01.07.26", "30.06.27", PeriodDialogField::BookkeepingName,
         "Name darf keinen Punkt enthalten!", "Fehler!"},
        {"another existing bookkeeping", false, "OTHER", "01.07.26", "30.06.27", PeriodDialogField::BookkeepingName,
         "Diese Datei existiert bereits", "Fehler"},
        {"the open one as next period", true, "DEMO", "01.07.27", "30.06.28", PeriodDialogField::BookkeepingName,
         "Sie m\xFCssen einen neuen Buchhaltungsnamen verwenden!", "Fehler"},
        {"a month 13", false, "DEMO", "01.13.26", "30.06.27", PeriodDialogField::StartDate,
         "Unzul\xE4ssiger Monat im Datum!", "Fehler!"},
        {"31 June", false, "DEMO", "01.07.26", "31.06.27", PeriodDialogField::EndDate,
         "Unzul\xE4ssiger Tag im Datum", "Fehler!"},
        {"29 February of a common year", false, "DEMO", "01.03.26", "29.02.27", PeriodDialogField::EndDate,
         "Unzul\xE4ssiger Tag im Datum", "Fehler!"},
        {"no separator", false, "DEMO", "010726", "30.06.27", PeriodDialogField::StartDate,
         "Falsches Format des Datums!", "Fehler!"},
        {"end before start", false, "DEMO", "15.03.27", "10.03.27", PeriodDialogField::StartDate,
         "Ende vor Beginn der Buchungsperiode!", "Fehler!"},
        {"a four-digit end year", false, "DEMO", "01.07.26", "30.06.2027", PeriodDialogField::EndDate,
         "Falsches Format des Datums!", "Fehler!"},
    };
    // Each case gets freshly opened books. OTHER.VLM is given a header line, so that name counts
    // as an existing bookkeeping.
    for (const auto& c : cases) {
        OpenBooks o;
        test::WriteBytes(o.s.dir / "OTHER.VLM", "\"WINVLM\"\r\n");
        PeriodDialog d = o.Dialog(c.carryForward);
        d.NameChanged(c.name);
        d.StartChanged(c.start);
        d.EndChanged(c.end);
        const PeriodDialogResult r = d.Ok();
        EXPECT_FALSE(r.Closed) << c.what;
        EXPECT_EQ(r.Focus, c.focus) << c.what;
        // Each refusal shows exactly one message with an exclamation icon. The title is compared
        // exactly, since some errors use one with an exclamation mark and some do not.
        ASSERT_EQ(o.s.prompter.shown.size(), 1u) << c.what;
        EXPECT_EQ(o.s.prompter.Last().text, c.message) << c.what;
        EXPECT_EQ(o.s.prompter.Last().title, c.title) << c.what;
        EXPECT_EQ(o.s.prompter.Last().icon, MessageIcon::Exclamation) << c.what;
        // A refused Ok never touches the bookkeeping's period, whichever field failed.
        EXPECT_EQ(o.bk.PeriodStartText, "01.07.26") << c.what;
    }
}

TEST(PeriodDialog, LeftoverFilesOfTheNameAreRefused) {
    // Any leftover .TRA, .MEM or .PLA under the chosen name blocks it, in both modes. The name
    // field gets the focus, and the leftover file is left untouched.
    for (const char* extension : {".TRA", ".MEM", ".PLA"}) {
        for (bool carryForward : {false, true}) {
            OpenBooks o;
            test::WriteBytes(o.s.dir / (std::string("NEU") + extension), "old");
            PeriodDialog d = o.Dialog(carryForward);
            d.NameChanged("NEU");
            d.StartChanged("01.07.27");
            d.EndChanged("30.06.28");
            const PeriodDialogResult r = d.Ok();
            EXPECT_FALSE(r.Closed) << extension;
            EXPECT_EQ(r.Focus, PeriodDialogField::BookkeepingName) << extension;
            // Exactly one message means no confirmation question comes before the refusal.
            ASSERT_EQ(o.s.prompter.shown.size(), 1u) << extension << " asks nothing first";
            EXPECT_EQ(o.s.prompter.Last().text, Pick(UiLanguage::German, kFileExists));
            EXPECT_EQ(ReadBytes(o.s.dir / (std::string("NEU") + extension)), "old");
            EXPECT_FALSE(std::filesystem::exists(o.s.dir / "NEU.VLM"));
        }
    }
}

TEST(PeriodDialog, CancelRestoresTheFieldsAndReturnsToTheCaller) {
    for (const ReturnForm returnForm : {ReturnForm::MainMenu, ReturnForm::FileList}) {
        OpenBooks o;
        // PeriodMissing is set so the test can check that Cancel clears it.
        o.bk.PeriodMissing = 1;
        PeriodDialog::Setup setup;
        setup.ReturnForm = returnForm;
        PeriodDialog d(o.s.session, o.bk, setup);
        d.Activate();
        d.NameChanged("NEU");
        d.StartChanged("01.01.27");
        d.EndChanged("31.12.27");
        d.HeaderChanged("Kopf");
        // Cancel puts every field back to the bookkeeping's values and closes without any prompt.
        // Next follows the caller: FileList returns to FileList, and MainMenu goes to MainWindow.
        const PeriodDialogResult r = d.Cancel();
        EXPECT_TRUE(r.Closed);
        EXPECT_EQ(r.Next, returnForm == ReturnForm::FileList ? AfterPeriodDialog::FileList
                                                               : AfterPeriodDialog::MainWindow);
        EXPECT_EQ(d.Name(), "DEMO");
        EXPECT_EQ(d.StartText(), "01.07.26");
        EXPECT_EQ(d.EndText(), "30.06.27");
        EXPECT_EQ(d.Header(), "Muster AG, Z\xFCrich");
        EXPECT_EQ(o.bk.BookkeepingName, "DEMO");
        EXPECT_EQ(o.bk.PeriodMissing, 0);
        EXPECT_TRUE(o.s.prompter.shown.empty());
    }
}

TEST(PeriodDialog, StrictModeStaysOnUnlessLabel8IsClicked) {
    OpenBooks o;
    ASSERT_EQ(o.bk.StrictMode, 1);
    PeriodDialog d = o.Dialog();
    // Strict books open with the box ticked and disabled, so StrictClicked has no effect. Only
    // HiddenUnlockClicked unticks and enables it.
    EXPECT_TRUE(d.StrictChecked());
    EXPECT_FALSE(d.StrictEnabled());
    d.StrictClicked();
    EXPECT_TRUE(d.StrictChecked());
    d.HiddenUnlockClicked();
    EXPECT_FALSE(d.StrictChecked());
    EXPECT_TRUE(d.StrictEnabled());
    EXPECT_EQ(o.bk.StrictMode, 1) << "only OK applies it";
    // Strict mode reaches the bookkeeping only through Ok.
    ASSERT_TRUE(d.Ok().Closed);
    EXPECT_EQ(o.bk.StrictMode, 0);

    // The second dialog reads strict mode as off, so the box can be ticked again. That Ok writes
    // the structure to disk, which the reload below confirms.
    PeriodDialog again = o.Dialog();
    EXPECT_FALSE(again.StrictChecked());
    again.StrictClicked();
    EXPECT_TRUE(again.StrictChecked());
    ASSERT_TRUE(again.Ok().Closed);
    Bookkeeping read;
    // The session still holds DEMO's structure lock; it must be released before LoadStructure can
    // take it.
    o.s.session.StructureLock.Release();
    ASSERT_EQ(LoadStructure(o.s.session, read, "DEMO").ErrorField, 0);
    EXPECT_EQ(read.StrictMode, 1);
}

TEST(PeriodDialog, ChangingTheStartMonthRebasesTheIndexAndSaves) {
    OpenBooks o;
    PeriodDialog d = o.Dialog();
    d.StartChanged("01.01.27");
    d.EndChanged("31.12.27");
    d.HeaderChanged("Neu \"AG\"");
    const PeriodDialogResult r = d.Ok();
    ASSERT_TRUE(r.Closed);
    EXPECT_EQ(r.Next, AfterPeriodDialog::MainWindow);
    // The period's first month code becomes 1 (January), and the posting index is rebased to count
    // days from it.
    EXPECT_EQ(o.bk.PeriodFirstMonthCode, 1);
    // The posting of 4 July (day code 190) was day 4 from July; from January it is day 190.
    bool found = false;
    // The record number's sign is ignored because the same posting appears once per side. The last
    // matching entry decides the result.
    for (std::int32_t i = 1; i <= o.bk.IndexCount(); ++i)
        if (std::abs(o.bk.PostingIndex[static_cast<std::size_t>(i)].IndexRecord) == 2)
            found = o.bk.PostingIndex[static_cast<std::size_t>(i)].IndexDay == 190;
    EXPECT_TRUE(found);
    Bookkeeping read;
    o.s.session.StructureLock.Release();
    ASSERT_EQ(LoadStructure(o.s.session, read, "DEMO").ErrorField, 0);
    EXPECT_EQ(read.PeriodStartText, "01.01.27");
    EXPECT_EQ(read.PeriodEndText, "31.12.27");
    // Double quotes in the header are saved as apostrophes.
    EXPECT_EQ(read.PrintHeaderText, "Neu 'AG'");
}

TEST(PeriodDialog, ANewBookkeepingGetsItsFiles) {
    for (const ReturnForm returnForm : {ReturnForm::MainMenu, ReturnForm::FileList}) {
        BooksSession s;
        Bookkeeping bk;
        // A reset model with PeriodMissing set stands for a brand-new bookkeeping; in that state
        // the strict box is enabled from the start.
        ResetBookkeeping(bk);
        bk.PeriodMissing = 1;
        PeriodDialog::Setup setup;
        setup.ReturnForm = returnForm;
        PeriodDialog d(s.session, bk, setup);
        d.Activate();
        EXPECT_TRUE(d.StrictEnabled());
        d.NameChanged("neu");
        std::string typed; // as the keys arrive, a comma taken for the separator
        // Typed key by key, 1,1,27 becomes 1.1.27, and single-digit day and month are accepted.
        for (char key : std::string("1,1,27")) typed += DateFieldKey(key, s.session.Dates);
        d.StartChanged(typed);
        d.EndChanged("31.12.27");
        const PeriodDialogResult r = d.Ok();
        ASSERT_TRUE(r.Closed) << (s.prompter.shown.empty() ? "" : s.prompter.Last().text);
        // A first bookkeeping closes with the new-bookkeeping notice as the next step, rather than
        // returning to the caller.
        EXPECT_EQ(r.Next, AfterPeriodDialog::NewBookkeepingNotice);
        EXPECT_EQ(bk.BookkeepingName, "NEU");
        EXPECT_TRUE(std::filesystem::is_regular_file(s.dir / "NEU.VLM"));
        EXPECT_EQ(ReadBytes(s.dir / "NEU.TRA"), "");
        // The session switches its transactions file to the new empty NEU.TRA.
        EXPECT_EQ(s.session.Transactions.Path(), s.dir / "NEU.TRA");
        FileLock other;
        // The session keeps NEU.VLM locked, so a second lock on it reports InUse.
        EXPECT_EQ(other.Acquire(s.dir / "NEU.VLM"), FileLock::Outcome::InUse);
    }
}

TEST(PeriodDialog, ANewNameStartsABookkeepingWithThePresentChart) {
    OpenBooks o;
    const std::string demoTra = ReadBytes(o.s.dir / "DEMO.TRA");
    const std::string demoVlm = ReadBytes(o.s.dir / "DEMO.VLM");
    PeriodDialog d = o.Dialog();
    d.NameChanged("NEU");
    d.StartChanged("01.01.27");
    d.EndChanged("31.12.27");

    // The scripted Cancel answers the question about starting from the present chart. Ok then
    // stays open with no field focused, and writes nothing.
    o.s.prompter.script = {MessageAnswer::Cancel};
    PeriodDialogResult r = d.Ok();
    EXPECT_FALSE(r.Closed);
    EXPECT_EQ(r.Focus, PeriodDialogField::None);
    EXPECT_FALSE(std::filesystem::exists(o.s.dir / "NEU.VLM"));

    // With no scripted answer left, the second Ok goes ahead, closes, and asks for the posting
    // window to be closed.
    r = d.Ok();
    ASSERT_TRUE(r.Closed);
    EXPECT_TRUE(r.ClosePostingWindow);
    EXPECT_EQ(r.Next, AfterPeriodDialog::MainWindow);
    const Message& asked = o.s.prompter.Last();
    EXPECT_EQ(asked.text,
              "Wollen Sie eine neue Buchhaltung unter Verwendung des bestehenden Kontenplans er\xF6" "ffnen?");
    EXPECT_EQ(asked.title, "Frage");
    EXPECT_EQ(asked.icon, MessageIcon::Question);
    EXPECT_EQ(asked.buttons, MessageButtons::OkCancel);

    const Bookkeeping& bk = o.bk;
    EXPECT_EQ(bk.BookkeepingName, "NEU");
    // The chart and the two standard postings carry over. Postings, index, balances, periodic
    // postings, the plan-file flag and the last complete month are all cleared.
    EXPECT_EQ(bk.AccountCount, 13);
    EXPECT_EQ(bk.StandardCount, 2);
    EXPECT_EQ(bk.TransactionCount, 0);
    EXPECT_EQ(bk.IndexCount(), 0);
    EXPECT_EQ(bk.Accounts[3].AccountBalance, Currency());
    EXPECT_EQ(bk.PeriodicPostingCount, 0);
    EXPECT_EQ(bk.PlanFileReady, 0);
    EXPECT_EQ(bk.LastCompleteMonthText, "");
    // LASTSYS.NAM records the new name in lower case, padded with spaces to 12 characters (7
    // characters of neu.vlm plus 5 spaces).
    EXPECT_EQ(ReadBytes(o.s.dir / "LASTSYS.NAM"), "neu.vlm     ");
    EXPECT_EQ(ReadBytes(o.s.dir / "NEU.TRA"), "");
    EXPECT_EQ(o.s.session.Transactions.Path(), o.s.dir / "NEU.TRA");
    // DEMO's own files stay byte-for-byte as they were.
    EXPECT_EQ(ReadBytes(o.s.dir / "DEMO.TRA"), demoTra);
    EXPECT_EQ(ReadBytes(o.s.dir / "DEMO.VLM"), demoVlm);
}

TEST(PeriodDialog, TheHeaderLineStaysWithinThePrintout) {
    BooksSession s;
    Bookkeeping bk;
    PeriodDialog::Setup setup;
    // The width function here charges 100 twips per character.
    setup.HeaderWidth = [](const std::string& text) { return static_cast<int>(text.size()) * 100; };
    PeriodDialog d(s.session, bk, setup);
    d.Activate();
    // HeaderMaxLength measures the present text plus the typed key. It returns 0 when that still
    // fits, and the present length when it does not. So 93 x's plus y is 9400 and fits, while 94
    // x's plus y is 9500 and does not.
    EXPECT_EQ(d.HeaderMaxLength(std::string(93, 'x'), 'y'), 0u);  // 9400 twips fit
    EXPECT_EQ(d.HeaderMaxLength(std::string(94, 'x'), 'y'), 94u); // 9500 do not
    PeriodDialog unmeasured(s.session, bk, {});
    // Without a width function nothing is measured, so even 200 characters give 0.
    EXPECT_EQ(unmeasured.HeaderMaxLength(std::string(200, 'x'), 'y'), 0u);
}

TEST(PeriodDialog, HelpTopics) {
    BooksSession s;
    Bookkeeping bk;
    PeriodDialog d(s.session, bk, {});
    // The name and both date fields share help topic 10; the header field has its own topic.
    EXPECT_EQ(d.HelpTopic(PeriodDialogField::BookkeepingName), 10);
    EXPECT_EQ(d.HelpTopic(PeriodDialogField::StartDate), 10);
    EXPECT_EQ(d.HelpTopic(PeriodDialogField::EndDate), 10);
    EXPECT_EQ(d.HelpTopic(PeriodDialogField::Header), kPeriodDialogHelpTopic);
}

} // namespace
} // namespace velmora
