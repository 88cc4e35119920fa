// The windows around the main window: the start screen and its option,
// the about box, and the message and progress windows of long operations.
#include "shell/menu_texts.h"
#include "support/scoped_environment.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"
#include "ui/MainMenu.h"
#include "ui/Program.h"
#include "ui/StartScreen.h"
#include "ui/StatusWindows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace velmora;
using namespace velmora::ui;

namespace {

// Gives each test empty home and config folders through the environment and a German locale. A
// non-empty settings record is written to VELMORA.INI before the program starts.
struct Desk {
    test::TempDir home;
    test::TempDir config;
    test::ScopedEnvironment env;
    test::ScriptedPrompter prompter;
    StatusWindow status;
    Program program{prompter, status};

    explicit Desk(const std::string& settingsRecord) {
        env.Set("VELMORA_HOME", home.path().string());
        env.Set("VELMORA_CONFIG_DIR", config.path().string());
        // A German desktop: before any choice is saved the program speaks it.
        env.Set("LC_ALL", std::nullopt);
        env.Set("LC_MESSAGES", "de_DE.UTF-8");
        // An empty record means no settings file exists at all, as in the first test.
        if (!settingsRecord.empty()) test::WriteBytes(home / "VELMORA.INI", settingsRecord);
        program.Start();
    }
    std::string Settings() { return test::ReadBytes(home / "VELMORA.INI"); }
};

// Runs the check on the modal window the entry opens, then lets it close.
void WithModalOf(QAction* entry, const std::function<void(QDialog&)>& check) {
    bool seen = false;
    // The zero timer is queued before the entry is triggered. `seen` is checked right after
    // trigger returns, so the check only runs if trigger blocks in the modal window's event loop,
    // where the timer fires with that window active. Accepting the window ends that loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        seen = true;
        check(*dialog);
        dialog->accept();
    });
    entry->trigger();
    QVERIFY2(seen, "no modal window came up");
}

} // namespace

class TstStartScreen : public QObject {
    Q_OBJECT
private slots:
    void shownWithoutSettingsAndOkBringsTheMainWindow() {
        // Without a settings file the start screen is shown and the main window does not exist
        // yet. OK replaces the start screen with the main window, and no settings file is written.
        Desk desk("");
        StartScreen* start = desk.program.StartWindow();
        QVERIFY(start != nullptr && start->isVisible());
        QVERIFY(desk.program.MainWindow() == nullptr);
        auto* check = start->findChild<QCheckBox*>("Check1");
        QCOMPARE(check->text(), QString("Diesen Startbildschirm nicht mehr zeigen"));

        QTest::mouseClick(start->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        QVERIFY(desk.program.MainWindow() != nullptr && desk.program.MainWindow()->isVisible());
        QVERIFY(desk.program.StartWindow() == nullptr);
        QVERIFY(!std::filesystem::exists(desk.home / "VELMORA.INI"));
    }

    void checkBoxCaptionInTheStoredLanguageAndItsChoiceIsKeptAtOnce() {
        // The record is built with an explicit length of 7 so that the embedded zero byte is kept.
        // With 2 as the sixth byte, the caption is expected in French.
        Desk desk(std::string("     \x02\x00", 7));
        auto* check = desk.program.StartWindow()->findChild<QCheckBox*>("Check1");
        QCOMPARE(check->text(), QString::fromUtf8("Ne plus montrer cet écran en futur"));
        check->click();
        // Ticking the box writes "44614" over the first five bytes at once. Unticking it writes
        // the five spaces back, and the last two bytes stay as they were.
        QCOMPARE(desk.Settings(), std::string("44614\x02\x00", 7));
        check->click();
        QCOMPARE(desk.Settings(), std::string("     \x02\x00", 7));
    }

    void skippedWhenTheSettingsSay44614() {
        // A record starting with "44614" skips the start screen. With 1 as the sixth byte, the
        // menu shows the English "&File".
        Desk desk(std::string("44614\x01\x00", 7));
        QVERIFY(desk.program.StartWindow() == nullptr);
        QVERIFY(desk.program.MainWindow() != nullptr && desk.program.MainWindow()->isVisible());
        QCOMPARE(desk.program.MainWindow()->Entry("Datei")->text(), QString("&File"));
    }

    void startScreenOptionWritesEachChoice() {
        Desk desk(std::string("44614\x01\x00", 7));
        QAction* entry = desk.program.MainWindow()->Entry("Optionen_ProgStart");
        QVERIFY(entry->isEnabled());
        // Option1 starts checked because the record begins with "44614". Each click rewrites the
        // file while the dialog is still open.
        WithModalOf(entry, [&](QDialog& form) {
            QCOMPARE(form.objectName(), QString("StartOptForm"));
            QCOMPARE(form.windowTitle(), QString("Program start-up screen"));
            auto* doNotShow = form.findChild<QRadioButton*>("Option1");
            auto* show = form.findChild<QRadioButton*>("Option2");
            QVERIFY(doNotShow->isChecked());
            QCOMPARE(show->text(), QString("&Show"));
            show->click();
            QCOMPARE(desk.Settings(), std::string("     \x01\x00", 7));
            doNotShow->click();
            QCOMPARE(desk.Settings(), std::string("44614\x01\x00", 7));
        });
    }

    void aboutBoxNamesVersionAndQt() {
        Desk desk(std::string("44614\x00\x00", 7));
        WithModalOf(desk.program.MainWindow()->Entry("Hilfe_Ueber"), [](QDialog& box) {
            QCOMPARE(box.objectName(), QString("AboutBox"));
            // VELMORA_VERSION is joined to "Version " as a string literal at compile time. The Qt
            // label must end with the version qVersion reports at run time.
            QCOMPARE(box.findChild<QLabel*>("ProgramVersion")->text(), QString("Version " VELMORA_VERSION));
            QVERIFY(box.findChild<QLabel*>("QtVersion")->text().endsWith(QString::fromLatin1(qVersion())));
            QVERIFY(!box.findChild<QLabel*>("Licence")->text().isEmpty());
        });
    }

    void messageWindowIsUpWhileTheOperationRuns() {
        // The status window is used on its own, without a Program.
        QtStatusWindow status;
        status.ShowMessage("Lade Struktur...");
        QVERIFY(status.Messages().isVisible());
        QCOMPARE(status.Messages().Text(), QString("Lade Struktur..."));
        status.HideMessage();
        QVERIFY(!status.Messages().isVisible());
    }

    void progressBarMovesInSteps() {
        QtStatusWindow status;
        status.ShowProgress("Sortieren");
        QVERIFY(status.Progress().isVisible());
        QCOMPARE(status.Progress().windowTitle(), QString("Sortieren"));
        // Step 3 of 16 and step 4 of 16 both give a share of 0.125, so not every step moves the
        // bar.
        status.StepProgress(3, 16);
        QCOMPARE(status.Progress().Share(), 0.125);
        status.StepProgress(4, 16);
        QCOMPARE(status.Progress().Share(), 0.125);
        // FinishProgress sets the share to 1.0 whatever the last step was.
        status.FinishProgress();
        QCOMPARE(status.Progress().Share(), 1.0);
        status.HideProgress();
        QVERIFY(!status.Progress().isVisible());
    }
};

QTEST_MAIN(TstStartScreen)
#include "tst_startscreen.moc"
