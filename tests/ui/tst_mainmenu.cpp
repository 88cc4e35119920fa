// The main window as the user meets it: captions per language, what can be
// chosen with and without an open bookkeeping, the toolbar, the status line,
// the language switch, F1 and the two ways to end.
// moc of Qt 6.4 cannot read <compare>, which the model headers use; it
// needs none of them to see the test class.
#ifndef Q_MOC_RUN
#include "model/bookkeeping.h"
#include "model/session.h"
#include "support/sample_books.h"
#endif
#include "shell/menu_texts.h"
#include "support/scoped_environment.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"
#include "ui/FileExportForm.h"
#include "ui/HelpDesk.h"
#include "ui/MainMenu.h"
#include "ui/Program.h"
#include "ui/QtText.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using namespace velmora;
using namespace velmora::ui;

namespace {

// The enumerators are compared with plain ints, because the data rows pass kinds as ints. Their
// order must match the states array and the Row columns in enablingRules_data: NoBooks 0,
// NoPostings 1, WithPostings 2, NoRevenueClass 3.
enum BooksKind { NoBooks, NoPostings, WithPostings, NoRevenueClass };

// Builds the books for one kind. NoBooks is a default Bookkeeping. Every other kind starts from
// the sample books, and NoPostings returns them untouched.
Bookkeeping MakeBooks(int kind) {
    if (kind == NoBooks) return Bookkeeping{};
    Bookkeeping bk = test::SampleBooks();
    // Adds two index entries that swap their second and third fields and have opposite last
    // fields. Together they are counted as one transaction, so TransactionCount is set to 1 to
    // agree with them.
    if (kind == WithPostings || kind == NoRevenueClass) {
        bk.PostingIndex.push_back(IndexEntry{1, 2, 12, 1});
        bk.PostingIndex.push_back(IndexEntry{1, 12, 2, -1});
        bk.TransactionCount = 1;
    }
    // Applied on top of the posted books, so this kind differs from WithPostings only in
    // ClassBounds[7] and [8] being zero.
    if (kind == NoRevenueClass) bk.ClassBounds[7] = bk.ClassBounds[8] = 0;
    return bk;
}

// A started program over fresh folders, with answers to its questions scripted.
struct Desk {
    // Members are initialized in declaration order, so the folders, environment, prompter and
    // status all exist before program is built from them. Being declared last, program is also
    // destroyed first.
    test::TempDir home;
    test::TempDir config;
    test::ScopedEnvironment env;
    test::ScriptedPrompter prompter;
    StatusWindow status;
    // Built here but not started. The constructor body starts it only after the environment and
    // the files are in place.
    Program program{prompter, status};

    // The default record has the same seven-byte shape that Record("44614", 0) gives. An empty
    // settingsRecord writes no VELMORA.INI, and an empty winIni writes no win.ini. Start runs last
    // so that it reads whatever was written.
    explicit Desk(const std::string& settingsRecord = std::string("44614\0\0", 7), const std::string& winIni = "") {
        env.Set("VELMORA_HOME", home.path().string());
        env.Set("VELMORA_CONFIG_DIR", config.path().string());
        if (!settingsRecord.empty()) test::WriteBytes(home / "VELMORA.INI", settingsRecord);
        if (!winIni.empty()) test::WriteBytes(config / "win.ini", winIni);
        program.Start();
    }
    // Dereferences without a check, so it is valid only after Start, which the constructor has
    // already called.
    MainMenu& Window() { return *program.MainWindow(); }
    QAction* Entry(const char* name) { return Window().Entry(name); }
};

std::string Record(const char* flag, char language) { return std::string(flag) + language + '\0'; }

} // namespace

class TstMainMenu : public QObject {
    Q_OBJECT
private slots:
    // The language byte selects the captions: 0 gives German, 1 English and 2 French. An ampersand
    // marks the following letter as the keyboard mnemonic.
    void captionsInTheStoredLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("caption");
        QTest::newRow("de Datei") << 0 << "Datei" << "&Datei";
        QTest::newRow("de Planen_JahrUe") << 0 << "Planen_JahrUe" << QString::fromUtf8("&Jahresübersicht");
        QTest::newRow("en Drucken_PlanMemos") << 1 << "Drucken_PlanMemos" << "&Memos attached to &planning";
        QTest::newRow("en Uebertrag") << 1 << "Uebertrag" << "&Carry_over";
        QTest::newRow("fr Datei_Ende") << 2 << "Datei_Ende" << "&Quitter";
        QTest::newRow("fr Struktur_Buchper") << 2 << "Struktur_Buchper" << QString::fromUtf8("Période de l'&exercice");
        QTest::newRow("fr Buchen") << 2 << "Buchen" << "&Transactions";
    }
    // Each row starts a fresh program over a stored record, so the captions must come from the
    // language read at Start rather than from a later switch.
    void captionsInTheStoredLanguage() {
        QFETCH(int, language);
        QFETCH(QString, entry);
        QFETCH(QString, caption);
        Desk desk(Record("44614", static_cast<char>(language)));
        QAction* action = desk.Window().Entry(entry.toStdString());
        QVERIFY(action != nullptr);
        // The object name stays the German key whatever the language, which is why entries can be
        // looked up by it.
        QCOMPARE(action->objectName(), entry);
        QCOMPARE(action->text(), caption);
    }

    // Language 1 gives English tooltips, while object names keep the Command1_ prefix followed by
    // the button's index.
    void toolbarTooltipsFollowTheLanguage() {
        Desk desk(Record("44614", 1));
        QCOMPARE(desk.Window().Button(0)->toolTip(), QString("Open"));
        QCOMPARE(desk.Window().Button(10)->toolTip(), QString("Exit"));
        QCOMPARE(desk.Window().Button(0)->objectName(), QString("Command1_0"));
        // Our own icons are there even where the desktop theme has none.
        for (int i = 0; i < 11; ++i) QVERIFY(!desk.Window().Button(i)->icon().pixmap(24, 24).isNull());
    }

    // Sixteen entries times four states give 64 rows. byRule is what the rules alone allow; the
    // test then combines it with whether the entry's window exists.
    void enablingRules_data() {
        QTest::addColumn<int>("books");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("byRule");
        // The four bools follow the states array and BooksKind in order, so byRule[s] belongs to
        // the books built from kind s.
        struct Row {
            const char* entry;
            bool none, noPostings, withPostings, noRevenue;
        };
        const Row rows[] = {
            {"Buchen", false, true, true, true},
            {"Anschauen", false, false, true, true},
            {"Datei_Drucken", false, true, true, true},
            {"Datei_Export", false, true, true, true},
            {"Datei_Sichern", false, true, true, true},
            {"Planen", false, true, true, true},
            {"Struktur", false, true, true, true},
            {"Uebertrag", false, false, true, true},
            {"Optionen_BuchSuch", false, false, true, true},
            {"Optionen_Passwort", false, true, true, true},
            {"Planen_Konto", false, true, true, false},
            {"Datei_Ende", true, true, true, true},
            {"Optionen_Sprache", true, true, true, true},
            {"Optionen_ProgStart", true, true, true, true},
            {"Hilfe_Ueber", true, true, true, true},
            {"Datei_Laden", true, true, true, true},
        };
        // Index s is used both for the row name and as the books kind, so this order must match
        // BooksKind.
        const char* states[] = {"no books", "no postings", "with postings", "no revenue class"};
        for (const Row& r : rows) {
            const bool byRule[] = {r.none, r.noPostings, r.withPostings, r.noRevenue};
            for (int s = 0; s < 4; ++s) {
                // Produces row names such as "no revenue class, Planen_Konto".
                QTest::addRow("%s, %s", states[s], r.entry) << s << QString(r.entry) << byRule[s];
            }
        }
    }
    // An entry can be chosen when the rules allow it and its window exists
    // (a menu opens whenever the rules allow it).
    void enablingRules() {
        QFETCH(int, books);
        QFETCH(QString, entry);
        QFETCH(bool, byRule);
        Desk desk;
        // The books are replaced after Start, and the menu keeps its startup state until
        // UpdateMainMenu recomputes it.
        desk.program.Books() = MakeBooks(books);
        desk.Window().UpdateMainMenu();
        const std::string name = entry.toStdString();
        // A menu with sub-entries counts as available even when it is not wired. For example,
        // Planen_Konto with no revenue class has byRule false, so it must be disabled however it
        // is wired.
        const bool available = desk.Window().IsWired(name) || HasSubEntries(name);
        QCOMPARE(desk.Window().Entry(name)->isEnabled(), byRule && available);
    }

    // Character i is '1' when button i is visible. With no books only buttons 0, 8, 9 and 10 show;
    // with postings all eleven do.
    void toolbarButtonsShown_data() {
        QTest::addColumn<int>("books");
        QTest::addColumn<QString>("visible");
        QTest::newRow("no books") << int(NoBooks) << "10000000111";
        QTest::newRow("no postings") << int(NoPostings) << "11100010111";
        QTest::newRow("with postings") << int(WithPostings) << "11111111111";
    }
    void toolbarButtonsShown() {
        QFETCH(int, books);
        QFETCH(QString, visible);
        Desk desk;
        // Shown first, because isVisible stays false for children of a window that was never
        // shown.
        desk.Window().show();
        desk.program.Books() = MakeBooks(books);
        desk.Window().UpdateMainMenu();
        // The toolbar lays its buttons out when the event loop next runs.
        QCoreApplication::processEvents();
        QString shown;
        for (int i = 0; i < 11; ++i) shown += desk.Window().Button(i)->isVisible() ? '1' : '0';
        QCOMPARE(shown, visible);
        // Only the exit button has its window so far.
        QVERIFY(desk.Window().Button(10)->isEnabled());
        // The open button is enabled exactly when Datei_Laden is wired, so this holds whichever
        // way that wiring stands.
        QCOMPARE(desk.Window().Button(0)->isEnabled(), desk.Window().IsWired("Datei_Laden"));
    }

    // The thousands separator comes from the sThousand key of win.ini's [intl] section. For
    // example, 1234 prints as 1,234 or 1'234, and only the separator and the wording vary between
    // rows.
    void statusLineAndCaption_data() {
        QTest::addColumn<QString>("thousands");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("status");
        QTest::newRow("comma") << "," << 0 << QString::fromUtf8("Eingegebene Buchungen: 1,234    Verfügbare Buchungen: 31,466");
        QTest::newRow("apostrophe") << "'" << 0 << QString::fromUtf8("Eingegebene Buchungen: 1'234    Verfügbare Buchungen: 31'466");
        QTest::newRow("english") << "," << 1 << "Transactions entered: 1,234    Transactions available: 31,466";
    }
    void statusLineAndCaption() {
        QFETCH(QString, thousands);
        QFETCH(int, language);
        QFETCH(QString, status);
        // win.ini is written before Start, so the separator is read when the program starts.
        Desk desk(Record("44614", static_cast<char>(language)),
                  "[intl]\nsThousand=" + thousands.toStdString() + "\nsDecimal=.\n");
        MainMenu& window = desk.Window();
        desk.program.Books() = test::SampleBooks();
        desk.program.Books().BookkeepingName = "demo";
        // The count is set directly rather than posted, so no index entries back it.
        desk.program.Books().TransactionCount = 1234;
        window.UpdateMainMenu();
        auto* label = window.findChild<QLabel*>("StatusLabel");
        QVERIFY(label != nullptr);
        QCOMPARE(label->text(), status);
        // The caption is the bookkeeping name in upper case: "demo" becomes "DEMO".
        QCOMPARE(window.windowTitle(), QString("DEMO"));
    }

    // The switch takes effect at once in the captions and the check marks. It is written as the
    // language byte of the stored record: 1 for English, then 2 for French.
    void languageSwitchHoldsAtOnceAndAtTheNextStart() {
        Desk desk;
        desk.Entry("Optionen_Sprache_Englisch")->trigger();
        QCOMPARE(desk.Entry("Datei")->text(), QString("&File"));
        QVERIFY(desk.Entry("Optionen_Sprache_Englisch")->isChecked());
        QVERIFY(!desk.Entry("Optionen_Sprache_Deutsch")->isChecked());
        QCOMPARE(test::ReadBytes(desk.home / "VELMORA.INI"), std::string("44614\x01\x00", 7));

        const std::string french = LanguageEntryName(UiLanguage::French);
        desk.Window().Entry(french)->trigger();
        QCOMPARE(test::ReadBytes(desk.home / "VELMORA.INI"), std::string("44614\x02\x00", 7));

        // A second program over the same environment and folders, so it reads the record that the
        // first one wrote.
        Program next(desk.prompter, desk.status);
        next.Start();
        QCOMPARE(next.MainWindow()->Entry("Datei")->text(), QString("&Fichiers"));
        QCOMPARE(next.MainWindow()->Entry("Hilfe_Ueber")->text(), QString("&A propos"));
        QVERIFY(next.MainWindow()->Entry(french)->isChecked());
        QVERIFY(!next.MainWindow()->Entry("Optionen_Sprache_Englisch")->isChecked());
        QCOMPARE(next.MainWindow()->Entry(french)->objectName(), QString::fromUtf8("Optionen_Sprache_Französisch"));
    }

    // The close box asks first. A Cancel answer makes close() return false, keeps the window
    // visible and emits no ended. The question is German because the default record stores
    // language 0.
    void closeBoxCancelKeepsTheProgram() {
        Desk desk;
        desk.Window().show();
        QSignalSpy ended(&desk.program, &Program::ended);
        // Answers are handed out in order, one for each question shown.
        desk.prompter.script = {MessageAnswer::Cancel};
        QVERIFY(!desk.Window().close());
        QVERIFY(desk.Window().isVisible());
        QCOMPARE(ended.count(), 0);
        const Message& asked = desk.prompter.Last();
        QCOMPARE(ToQt(asked.text), QString("Velmora beenden?"));
        QCOMPARE(ToQt(asked.title), QString("Frage"));
        QCOMPARE(asked.icon, MessageIcon::Question);
        QCOMPARE(asked.buttons, MessageButtons::OkCancel);
    }

    // Confirming the close box ends the program but writes neither the bookkeeping file nor
    // win.ini, and StructureDirty stays 1, unlike the exit command below.
    void closeBoxOkEndsWithoutSaving() {
        Desk desk;
        desk.Window().show();
        desk.program.Books() = test::SampleBooks();
        desk.program.Books().StructureDirty = 1;
        QSignalSpy ended(&desk.program, &Program::ended);
        desk.prompter.script = {MessageAnswer::Ok};
        QVERIFY(desk.Window().close());
        QCOMPARE(ended.count(), 1);
        QVERIFY(!std::filesystem::exists(desk.home / "DEMO.VLM"));
        QVERIFY(!std::filesystem::exists(desk.config / "win.ini"));
        QCOMPARE(desk.program.Books().StructureDirty, 1);
    }

    void exitCommandSavesAndEndsWithoutAsking_data() {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("menu") << false;
        QTest::newRow("button 10") << true;
    }
    // The menu entry and button 10 both end at once: nothing is shown, DEMO.VLM is saved and
    // win.ini gets exactly the shown text.
    void exitCommandSavesAndEndsWithoutAsking() {
        QFETCH(bool, byButton);
        Desk desk;
        desk.Window().show();
        desk.program.Books() = test::SampleBooks();
        desk.program.Books().StructureDirty = 1;
        desk.Window().UpdateMainMenu();
        QSignalSpy ended(&desk.program, &Program::ended);
        if (byButton) {
            // A real mouse click, so the button's clicked signal is wired to the same exit path as
            // the menu entry.
            QTest::mouseClick(desk.Window().Button(10), Qt::LeftButton);
        } else {
            desk.Entry("Datei_Ende")->trigger();
        }
        QCOMPARE(ended.count(), 1);
        QVERIFY(!desk.Window().isVisible());
        QVERIFY(desk.prompter.shown.empty());
        QVERIFY(std::filesystem::exists(desk.home / "DEMO.VLM"));
        QCOMPARE(test::ReadBytes(desk.config / "win.ini"), std::string("[windows]\nspooler=no\n"));
    }

    // Every export entry has its window; the chart of accounts goes to the
    // export window at once, which writes the file the save dialog names.
    void theChartIsExportedFromTheMenuAtOnce() {
        Desk desk;
        // Each entry's name is the failure message, so a failing row says which export entry is
        // not wired.
        for (const char* entry : {"Export_Konto_Einzel", "Export_Konto_Alle", "Export_Bilanz", "Export_SumSal",
                                  "Export_Journal", "Export_MonEA", "Export_JahrUe", "Export_MonUe",
                                  "Export_Namenliste", "Export_BuMemos", "Export_PlanMemos"})
            QVERIFY2(desk.Window().IsWired(entry), entry);
        // Books with one transaction, and a refreshed menu, before the export entry is triggered.
        desk.program.Books() = MakeBooks(WithPostings);
        desk.Window().UpdateMainMenu();
        const std::filesystem::path file = desk.home / "chart.txt";
        QString proposed;
        // Replaces the save dialog: the proposed path is recorded and the temp file is returned as
        // the user's choice.
        desk.Window().SetExportFileChooser([&](const QString& path) {
            proposed = path;
            return QString::fromStdString(file.string());
        });
        bool seen = false;
        // The export form is modal, so trigger below blocks in its loop. A zero timer fires inside
        // that loop and works on the form while it is up.
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<FileExportForm*>(QApplication::activeModalWidget());
            QVERIFY(form != nullptr);
            seen = true;
            QCOMPARE(form->windowTitle(), QString("Datenexport"));
            // OK starts disabled and is enabled only once a format option, here TabOption, is
            // picked.
            QVERIFY(!form->findChild<QPushButton*>("OK")->isEnabled());
            form->findChild<QRadioButton*>("TabOption")->click();
            QTest::mouseClick(form->findChild<QPushButton*>("OK"), Qt::LeftButton);
            // Ends the modal loop in case the form is still open after OK, so that trigger
            // returns.
            form->reject();
        });
        desk.Entry("Export_Namenliste")->trigger();
        // Proves the timer really found a modal export form, since a null form would fail the
        // check inside the lambda instead.
        QVERIFY(seen);
        QVERIFY(proposed.endsWith("/NAMEN.TXT"));
        // The exported chart uses CRLF line ends, and a blank line sits between the heading and
        // the first class.
        QVERIFY(test::ReadBytes(file).find(", KONTENPLAN\r\n\r\nAKTIVEN\r\n") != std::string::npos);
    }

    void f1AsksForTheTopicOfTheWindowAroundTheFocus() {
        Desk desk;
        desk.Window().show();
        // A topic other than the index is set first, so a correct F1 is told apart from a topic
        // that merely stayed unchanged.
        desk.program.Help().ShowHelp(41);
        QTest::keyClick(&desk.Window(), Qt::Key_F1);
        QCOMPARE(desk.program.Help().HelpTopic(), kHelpIndexTopic);

        // The child carries topic 12 and the label inside it takes the key. F1 on the label must
        // therefore reach the topic of the window that contains it.
        auto* child = new QWidget;
        HelpDesk::SetHelpTopic(*child, 12);
        auto* field = new QLabel("x", child);
        desk.Window().Workspace()->addSubWindow(child)->show();
        QTest::keyClick(field, Qt::Key_F1);
        // The topic is compared as a long, so the literal carries the L suffix to match its type.
        QCOMPARE(desk.program.Help().HelpTopic(), 12L);
    }
};

// The test class is declared in this file, so its moc output is included here after the class.
QTEST_MAIN(TstMainMenu)
#include "tst_mainmenu.moc"
