// Choosing and opening a bookkeeping, and the two password windows.
#ifndef Q_MOC_RUN
#include "model/password_change.h"
#include "model/dates.h"
#include "posting/due_postings.h"
#include "posting/posting_form_controller.h"
#include "shell/main_menu_state.h"
#include "shell/open_bookkeeping.h"
#include "support/posted_books.h"
#endif
#include "support/scoped_environment.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"
#include "ui/BuchSuchForm.h"
#include "ui/BuchenForm.h"
#include "ui/FileForm.h"
#include "ui/MainMenu.h"
#include "ui/PassWDefForm.h"
#include "ui/PassWEntForm.h"
#include "ui/Program.h"
#include "ui/QtText.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace velmora;
using namespace velmora::ui;

namespace {

// A program directory with three bookkeepings, the program started on it,
// on a day the test fixes: the sample's rent falls due every two weeks from
// 5 March 2027 on, dealt with up to 31 December.
struct Desk {
    test::BooksSession books;
    test::TempDir config;
    test::ScopedEnvironment env;
    Program program{books.prompter, books.status};

    // Everything the program reads at Start is written first. The environment points home and
    // config into the temporary directories, and three bookkeepings are saved, with acme.vlm a
    // byte copy of DEMO.VLM so the list holds names in mixed case. The last-opened name is written
    // as the caller passes it, padded to 12 characters, e.g. ZED.VLM plus five spaces.
    explicit Desk(const std::string& lastFile, CalendarDate today = {2026, 12, 14}) {
        env.Set("VELMORA_HOME", books.dir.path().string());
        env.Set("VELMORA_CONFIG_DIR", config.path().string());
        test::SavePostedBooks(books, "DEMO");
        test::SavePostedBooks(books, "ZED");
        test::WriteBytes(books.dir / "acme.vlm", test::ReadBytes(books.dir / "DEMO.VLM"));
        // With a settings file already there, the program makes no first-start demo offer, so the
        // prompter records only what each test itself triggers.
        test::WriteBytes(books.dir / "VELMORA.INI", std::string("44614\0\0", 7));
        test::WriteBytes(books.dir / "LASTSYS.NAM", lastFile);
        program.Start();
        // The clock is set after Start but before the list shows, so what falls due on opening is
        // reckoned from the test's day, 14 December 2026 unless a test passes another.
        program.MainWindow()->SetToday([today] { return today; });
        program.MainWindow()->ShowBookkeepingList();
    }
    MainMenu& Window() { return *program.MainWindow(); }
    FileForm& List() { return *Window().BookkeepingList(); }
    QListWidget& Files() { return *List().findChild<QListWidget*>("FileList"); }
    QPushButton& OpenButton() { return *List().findChild<QPushButton*>("Laden_Button"); }
};

// Collects the texts of the list's rows in display order.
QStringList Entries(QListWidget& list) {
    QStringList s;
    for (int i = 0; i < list.count(); ++i) s << list.item(i)->text();
    return s;
}

} // namespace

class TstFileForm : public QObject {
    Q_OBJECT
private slots:
    void listsBookkeepingsAndPreselectsTheLastOne() {
        Desk desk("ZED.VLM     ");
        // Byte order would put acme.vlm last, since capitals sort before small letters, so the
        // list is sorted ignoring case.
        QCOMPARE(Entries(desk.Files()), (QStringList{"acme.vlm", "DEMO.VLM", "ZED.VLM"}));
        // Row 2 is ZED.VLM: the padded last name still picks its entry, and a selection enables
        // the open button.
        QCOMPARE(desk.Files().currentRow(), 2);
        QVERIFY(desk.OpenButton().isEnabled());
        QCOMPARE(desk.List().windowTitle(), QString("Liste der Buchhaltungen"));
    }

    void enterWithoutASelectionDoesNothing() {
        Desk desk("demo.vlm    "); // another case than the list shows: no preselection
        QCOMPARE(desk.Files().currentRow(), -1);
        QVERIFY(!desk.OpenButton().isEnabled());
        // Return with no row chosen keeps the list open and opens nothing.
        QTest::keyClick(&desk.Files(), Qt::Key_Return);
        QVERIFY(desk.Window().BookkeepingList() != nullptr);
        QVERIFY(desk.program.Books().BookkeepingName.empty());
    }

    void openingFillsTheCaptionAndEnablesTheMenus() {
        // An empty last name preselects nothing, and the bookkeeping menus stay disabled until a
        // bookkeeping is open.
        Desk desk("");
        QVERIFY(!desk.Window().Entry("Struktur")->isEnabled());
        // Row 1 is DEMO.VLM in the case-insensitive order.
        desk.Files().setCurrentRow(1);
        QVERIFY(desk.OpenButton().isEnabled());
        QVERIFY2(desk.program.Books().BookkeepingName.empty(), "choosing alone opens nothing");
        QTest::keyClick(&desk.Files(), Qt::Key_Return);
        // The list closes after opening, which QTRY_VERIFY waits for rather than checking at once.
        QTRY_VERIFY(desk.Window().BookkeepingList() == nullptr);
        QCOMPARE(desk.Window().windowTitle(), QString("DEMO"));
        QVERIFY(desk.Window().Entry("Struktur")->isEnabled());
        QVERIFY(desk.Window().Entry("Anschauen")->isEnabled());
        // Opening writes the name back padded with spaces to 12 characters: DEMO.VLM is 8, plus 4.
        QCOMPARE(test::ReadBytes(desk.books.dir / "LASTSYS.NAM"), std::string("DEMO.VLM    "));
        // On 14 December 2026 the rent is not yet due, so the sample's 4 transactions stand
        // unchanged.
        QCOMPARE(desk.program.Books().TransactionCount, 4);
    }

    // The main menu's search: a hit double-clicked opens in the posting
    // form for a change, which returns to the search.
    void theSearchOpensAHitInThePostingForm() {
        // DEMO.VLM is preselected, so Return alone opens it.
        Desk desk("DEMO.VLM    ");
        QTest::keyClick(&desk.Files(), Qt::Key_Return);
        QTRY_VERIFY(desk.Window().BookkeepingList() == nullptr);
        desk.program.Books().StrictMode = 0; // the sample is kept by strict rules
        QVERIFY(desk.Window().Entry("Optionen_BuchSuch")->isEnabled());
        desk.Window().Entry("Optionen_BuchSuch")->trigger();
        auto* search = desk.Window().findChild<BuchSuchForm*>("BuchSuchForm");
        QVERIFY(search != nullptr);
        QLineEdit* text = search->findChild<QLineEdit*>("SuchText");
        QTest::keyClicks(text, "rechnung");
        QTest::keyClick(text, Qt::Key_Return);
        // Searching for rechnung makes transaction 4 the current one.
        QCOMPARE(search->CurrentNumber(), 4);
        const QModelIndex hit = search->Grid()->model()->index(0, 1);
        // Emitting activated acts as the double-click on the first hit's cell in column 1.
        emit search->Grid()->activated(hit);
        auto* form = desk.Window().findChild<BuchenForm*>("Buchen_Form");
        QVERIFY(form != nullptr);
        QVERIFY(form->Controller().EditMode());
        QCOMPARE(form->Controller().CurrentNumber(), 4);
        // The form records the search as its caller, which is where it goes back to.
        QCOMPARE(form->ReturnsTo(), PostingCaller::PostingSearch);
    }

    // Opened, the books offer what has fallen due: Yes enters it into the
    // posting form's list and saves the dates dealt with.
    void openingEntersWhatHasFallenDue() {
        // On 20 March 2027 two rent dates have passed, 5 March and 19 March; the next, 2 April,
        // has not.
        Desk desk("DEMO.VLM    ", {2027, 3, 20});
        QTest::keyClick(&desk.Files(), Qt::Key_Return);
        // Two messages are shown, the question about the periodic postings and then an
        // information; the outcome checked below is that of a Yes.
        QCOMPARE(desk.books.prompter.shown.size(), std::size_t{2});
        QCOMPARE(desk.books.prompter.shown[0].title, std::string("Periodische Automatikbuchungen"));
        QCOMPARE(desk.books.prompter.shown[1].title, std::string("Information"));
        Bookkeeping& bk = desk.program.Books();
        QCOMPARE(bk.TransactionCount, 6); // 5 and 19 March
        // In the date order of the user's locale, which the program goes by here.
        QCOMPARE(bk.Periodics[1].PeriodicPostingTable[6], FormatShortDate(19, 3, desk.program.GetSession().Dates));
        // Zero means the moved date was saved on opening, leaving no structure change pending.
        QCOMPARE(bk.StructureDirty, 0);
        // The two postings entered fill two rows of the posting form's list.
        QCOMPARE(desk.Window().findChild<BuchenForm*>("Buchen_Form")->Controller().UsedListRows(), 2);
        // The expected status line comes from the same function with the new count of 6, so the
        // number format follows the session.
        QCOMPARE(desk.Window().findChild<QLabel*>("StatusLabel")->text(),
                 ToQt(StatusLineText(6, desk.program.GetSession().Numbers, desk.program.GetSession().Language)));
    }

    // No enters nothing and moves no date: the same is offered next time.
    void openingAnsweredNoEntersNothing() {
        Desk desk("DEMO.VLM    ", {2027, 3, 20});
        // A single scripted No answers the periodic question.
        desk.books.prompter.script = {MessageAnswer::No};
        QTest::keyClick(&desk.Files(), Qt::Key_Return);
        // Only the question appears; the information that follows entering is not shown.
        QCOMPARE(desk.books.prompter.shown.size(), std::size_t{1});
        Bookkeeping& bk = desk.program.Books();
        QCOMPARE(bk.TransactionCount, 4);
        // The dealt-with date stays at 31 December, so 5 and 19 March are offered again next time.
        QCOMPARE(bk.Periodics[1].PeriodicPostingTable[6], FormatShortDate(31, 12, desk.program.GetSession().Dates));
        // With nothing entered, no posting form is created.
        QVERIFY(desk.Window().findChild<BuchenForm*>("Buchen_Form") == nullptr);
    }

    void cancelledPasswordLeavesNothingOpen() {
        test::BooksSession books;
        test::SavePostedBooks(books);
        // The minimum hashing cost keeps the password work short in the test.
        books.session.PasswordCost = PasswordHashCost::Minimum();
        Bookkeeping bk;
        // The sample is opened, given the password abc, then closed and reset, so bk is empty and
        // only the list can open it again.
        QCOMPARE(OpenBookkeeping(books.session, bk, "DEMO.VLM", {}).ErrorField, 0);
        QCOMPARE(ChangePassword(books.session, bk, "abc", PasswordHashCost::Minimum()), 0);
        CloseBookkeeping(books.session, bk);
        ResetBookkeeping(bk);

        int asked = 0;
        // The key callback counts how often a password is asked and returns no key, which is how a
        // cancelled password window answers.
        FileForm list(books.session, bk, [&asked](const std::string&) {
            ++asked;
            return std::optional<ScramblingKey>();
        });
        list.findChild<QListWidget*>("FileList")->setCurrentRow(0);
        // Row 0 is opened through OpenSelected directly; the password is asked once, and its
        // refusal leaves bk empty with no accounts loaded.
        list.OpenSelected();
        QCOMPARE(asked, 1);
        QVERIFY(bk.BookkeepingName.empty());
        QCOMPARE(bk.AccountCount, std::int16_t(0));
        // The structure lock taken for opening is released again when no key comes back.
        QVERIFY(!books.session.StructureLock.Held());
        QCOMPARE(list.result(), int(QDialog::Rejected)); // the list stays
    }

    void passwordEntryRetriesUntilRight() {
        test::ScriptedPrompter prompter;
        // A key line is made for abc12 with fresh random bytes, and the form checks each entry
        // against it.
        const std::string keyLine = ProtectionFor("abc12", PasswordHashCost::Minimum(), SystemRandomBytes())->KeyLine;
        PassWEntForm form(UiLanguage::English, prompter, keyLine);
        auto* field = form.findChild<QLineEdit*>("PassField");
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        field->setText("wrong");
        QTest::mouseClick(form.findChild<QPushButton*>("OK"), Qt::LeftButton);
        QCOMPARE(prompter.shown.size(), std::size_t(1));
        QCOMPARE(prompter.Last().text, std::string("Wrong password!"));
        // A wrong password shows one message, clears the field and yields no key.
        QVERIFY(field->text().isEmpty());
        QVERIFY(!form.Key().has_value());
        // ABC12 is accepted, and its key equals the one for abc12, so the check ignores case.
        field->setText("ABC12");
        QTest::mouseClick(form.findChild<QPushButton*>("OK"), Qt::LeftButton);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QVERIFY(form.Key() == VerifiedKey(keyLine, "abc12"));
    }

    void passwordDefinitionAsksTwiceAndReencodes() {
        test::BooksSession books;
        test::SavePostedBooks(books);
        books.session.PasswordCost = PasswordHashCost::Minimum();
        Bookkeeping bk;
        QCOMPARE(OpenBookkeeping(books.session, bk, "DEMO.VLM", {}).ErrorField, 0);
        // The definition form works on the bookkeeping open in bk and writes the new password
        // there.
        PassWDefForm form(books.session, bk);
        auto* field = form.findChild<QLineEdit*>("PassWordField");
        auto* prompt = form.findChild<QLabel*>("Label1");
        auto* ok = form.findChild<QPushButton*>("OK");
        const QString first = prompt->text();

        // An umlaut is refused with a message, and the prompt stays at the first request.
        field->setText(QString::fromUtf8("Müller"));
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(books.prompter.Last().text, std::string("Bitte nur Buchstaben und Zahlen!\nBitte keine Umlaute !"));
        QCOMPARE(prompt->text(), first);

        // An accepted first entry switches the prompt to ask for the password again.
        field->setText("abc12");
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(prompt->text(), QString("Bitte geben Sie Ihr Passwort nochmals ein:"));
        // A second entry that differs, abc13 against abc12, is reported and starts the pair over
        // from the first prompt.
        field->setText("abc13");
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(books.prompter.Last().text.find("stimmen nicht") != std::string::npos);
        QCOMPARE(prompt->text(), first);

        field->setText("abc12");
        QTest::mouseClick(ok, Qt::LeftButton);
        // The repeat in capitals matches abc12, so this comparison also ignores case, and the form
        // closes accepted.
        field->setText("ABC12");
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        // The new key line verifies abc12 to the very key the bookkeeping now uses.
        QVERIFY(VerifiedKey(bk.PasswordKeyLine, "abc12") == bk.BookPassword);
        // Transaction 2 still reads as Material bar, so the postings were encoded again under the
        // new password.
        QCOMPARE(ReadTransaction(books.session, bk, 2).PostingText, std::string("Material bar"));
    }
};

QTEST_MAIN(TstFileForm)
#include "tst_fileform.moc"
