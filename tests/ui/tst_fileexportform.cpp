// The export window: OK waits for a separator, the user's own separator is
// what is typed, the choices come back in the next window, OK writes the
// file the save dialog names (the bytes velmora-cli export writes), a
// cancelled dialog writes nothing, a failed write is told, Escape closes.
#ifndef Q_MOC_RUN
#include "cli/cli.h"
#include "output/listing_export.h"
#include "support/scoped_environment.h"
#include "support/sheet_books.h"
#endif
#include "ui/FileExportForm.h"
#include "ui/JournalForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <sstream>

using namespace velmora;
using namespace velmora::ui;

namespace {

// Every form opened from one Desk shares options, so choices made in one window reach the next.
// The save dialog is replaced by a hook that records the proposed path and returns answer.
struct Desk {
    test::SheetDesk d;
    ExportOptions options;
    QStringList proposed;
    QString answer; // what the save dialog answers

    // listing may be null. The caller keeps the Listing alive while the form uses it.
    std::unique_ptr<FileExportForm> Open(const ExportSubject& subject, const Listing* listing = nullptr) {
        auto form = std::make_unique<FileExportForm>(d.s.session, d.bk, options, subject, listing);
        // An empty answer stands for a cancelled save dialog.
        form->SetHooks({[this](const QString& path) {
            proposed << path;
            return answer;
        }});
        form->show();
        return form;
    }
    std::filesystem::path File(const std::string& name) const { return d.s.dir / name; }
};

template <typename T> T* Child(QWidget& form, const char* name) { return form.findChild<T*>(name); }

} // namespace

class TstFileExportForm : public QObject {
    Q_OBJECT
private slots:
    // Without a chosen separator OK stays disabled. Picking semicolon stores it at once and moves
    // the focus to OK.
    void okWaitsForASeparatorAndTheOwnOneIsWhatIsTyped() {
        Desk desk;
        auto form = desk.Open(ChartSubject());
        auto* ok = Child<QPushButton>(*form, "OK");
        auto* custom = Child<QLineEdit>(*form, "BenutzerSeparator");
        QVERIFY(!ok->isEnabled());
        QVERIFY(!custom->isVisible());
        Child<QRadioButton>(*form, "SemikolonOption")->click();
        QVERIFY(ok->isEnabled());
        QCOMPARE(form->focusWidget(), ok);
        QCOMPARE(desk.options.ExportSeparator, std::string(";"));
        // The own separator starts empty: OK waits for it.
        Child<QRadioButton>(*form, "CustomOption")->click();
        QVERIFY(custom->isVisible());
        QVERIFY(custom->text().isEmpty());
        QVERIFY(!ok->isEnabled());
        // Each typed character updates the stored separator, spaces included.
        QTest::keyClicks(custom, " | ");
        QVERIFY(ok->isEnabled());
        QCOMPARE(desk.options.ExportSeparator, std::string(" | "));
        // A character the file's character set cannot hold is refused with a word.
        QTest::sendKeyEvent(QTest::Click, custom, Qt::Key_unknown, QString::fromUtf8("\u2192"), Qt::NoModifier);
        QCOMPARE(desk.options.ExportSeparator, std::string(" | "));
        QCOMPARE(custom->text(), QString(" | "));
        QCOMPARE(desk.d.s.prompter.Last().text,
                 std::string("Dieses Zeichen kann nicht in die Exportdatei geschrieben werden."));
        // Leaving the own separator hides its field and stores a tab.
        Child<QRadioButton>(*form, "TabOption")->click();
        QCOMPARE(desk.options.ExportSeparator, std::string("\t"));
        QVERIFY(!custom->isVisible());
    }

    // The first form is destroyed at the end of the inner block. The second, on another subject,
    // must show the same choices because both forms write to desk.options.
    void theChoicesComeBackInTheNextWindow() {
        Desk desk;
        {
            auto form = desk.Open(ChartSubject());
            Child<QRadioButton>(*form, "CustomOption")->click();
            QTest::keyClicks(Child<QLineEdit>(*form, "BenutzerSeparator"), "##");
            Child<QCheckBox>(*form, "AnfZeichBox")->setChecked(true);
            Child<QRadioButton>(*form, "DOSOption")->click();
        }
        auto form = desk.Open(PostingMemosSubject());
        QVERIFY(Child<QRadioButton>(*form, "CustomOption")->isChecked());
        QCOMPARE(Child<QLineEdit>(*form, "BenutzerSeparator")->text(), QString("##"));
        QVERIFY(Child<QCheckBox>(*form, "AnfZeichBox")->isChecked());
        QVERIFY(Child<QRadioButton>(*form, "DOSOption")->isChecked());
        // OK is enabled at once because the restored own separator "##" is not empty.
        QVERIFY(Child<QPushButton>(*form, "OK")->isEnabled());
    }

    // The journal chosen in its window's export mode and written by the
    // export window: the same bytes as velmora-cli export with the same choices.
    void theWindowWritesWhatVelmoraCliWrites() {
        Desk desk;
        // The config folder is pointed inside the test folder.
        test::ScopedEnvironment env;
        env.Set("VELMORA_CONFIG_DIR", (desk.d.s.dir / "config").string());
        JournalForm journal(desk.d.s.session, desk.d.bk, desk.d.views, EvaluationMode::Export);
        std::unique_ptr<FileExportForm> form;
        JournalForm::Hooks hooks;
        Listing chosen;
        // The journal calls this hook on its OK. The listing is copied into chosen, and the export
        // form gets a pointer to that copy.
        hooks.Export = [&](const Listing& listing) {
            chosen = listing;
            form = desk.Open(journal.ExportWhat(), &chosen);
        };
        journal.SetHooks(hooks);
        journal.show();
        // Ordering by number matches --by-number. Semicolon and quotes below match --sep semicolon
        // and --quote.
        Child<QRadioButton>(journal, "NachNrButton")->click();
        QTest::mouseClick(Child<QPushButton>(journal, "OKButton"), Qt::LeftButton);
        QVERIFY(form != nullptr);
        Child<QRadioButton>(*form, "SemikolonOption")->click();
        Child<QCheckBox>(*form, "AnfZeichBox")->setChecked(true);
        desk.answer = QString::fromStdString(desk.File("window.txt").string());
        QTest::mouseClick(Child<QPushButton>(*form, "OK"), Qt::LeftButton);
        // The dialog proposed JOURNAL.TXT in the books folder but was answered with window.txt,
        // and the file goes there.
        QCOMPARE(desk.proposed, QStringList{QString::fromStdString(desk.File("JOURNAL.TXT").string())});
        QVERIFY(form->isVisible()); // ready for another export
        QVERIFY(Child<QLabel>(*form, "WrittenLabel")->text().endsWith("window.txt"));
        // The books are closed in the session before the CLI opens DEMO on its own.
        CloseBookkeeping(desk.d.s.session, desk.d.bk);

        std::ostringstream out, err;
        const std::string cliFile = desk.File("cli.txt").string();
        QCOMPARE(cli::RunCli({"--dir", desk.d.s.dir.path().string(), "--lang", "de", "--date-format", "dd.MM.yy",
                              "--decimal", ".", "--thousands", ",", "export", "journal", "DEMO", "--by-number",
                              "--sep", "semicolon", "--quote", "-o", cliFile},
                             out, err),
                 0);
        const std::string written = test::ReadBytes(desk.File("window.txt"));
        // Checking the title first shows the two files compared hold the journal and are not both
        // empty.
        QVERIFY(written.find("Journal nach Buchungsnummer geordnet") != std::string::npos);
        QCOMPARE(written, test::ReadBytes(cliFile));
    }

    void aCancelledDialogWritesNothingAndAFailedWriteIsTold() {
        Desk desk;
        auto form = desk.Open(ChartSubject());
        Child<QRadioButton>(*form, "TabOption")->click();
        // The cleared answer cancels the dialog: the path is proposed once, and no file and no
        // message follow.
        desk.answer.clear();
        QTest::mouseClick(Child<QPushButton>(*form, "OK"), Qt::LeftButton);
        QCOMPARE(desk.proposed.size(), 1);
        QVERIFY(desk.proposed.front().endsWith("/NAMEN.TXT"));
        QVERIFY(desk.d.s.prompter.shown.empty());
        // The folder does not exist, so the write fails.
        const std::filesystem::path missing = desk.File("no such folder") / "NAMEN.TXT";
        desk.answer = QString::fromStdString(missing.string());
        QTest::mouseClick(Child<QPushButton>(*form, "OK"), Qt::LeftButton);
        // Exactly one message, with the failing path in its text, an error title and the
        // exclamation icon.
        QCOMPARE(desk.d.s.prompter.shown.size(), std::size_t{1});
        QCOMPARE(desk.d.s.prompter.Last().text, "Fehler beim Schreiben der Datei " + missing.string());
        QCOMPARE(desk.d.s.prompter.Last().title, std::string("Fehler"));
        QCOMPARE(desk.d.s.prompter.Last().icon, MessageIcon::Exclamation);
        QVERIFY(!std::filesystem::exists(missing));
        // After the failure the window stays open for another try. Escape then closes it.
        QVERIFY(form->isVisible());
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QVERIFY(!form->isVisible());
    }
};

// QTEST_MAIN provides main and runs each private slot in turn.
QTEST_MAIN(TstFileExportForm)
#include "tst_fileexportform.moc"
