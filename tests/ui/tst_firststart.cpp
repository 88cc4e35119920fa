// The first start as a new user meets it: after the start screen, the
// program offers the demo bookkeeping before the list of bookkeepings
// shows; yes puts DEMO into the list, no leaves it empty and is not asked
// again.
#include "support/scoped_environment.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"
#include "ui/FileForm.h"
#include "ui/MainMenu.h"
#include "ui/Program.h"
#include "ui/StartScreen.h"

#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace velmora;
using namespace velmora::ui;

namespace {

// Starts the program on an empty home directory with one scripted answer, then clicks through the
// start window if one appears.
struct Desk {
    test::TempDir home;
    test::TempDir config;
    test::ScopedEnvironment env;
    test::ScriptedPrompter prompter;
    StatusWindow status;
    // Declared after prompter and status, which it takes, so both are built before it.
    Program program{prompter, status};

    explicit Desk(MessageAnswer answer, const std::string& settings = "", const char* desktop = "de_DE.UTF-8") {
        env.Set("VELMORA_HOME", home.path().string());
        env.Set("VELMORA_CONFIG_DIR", config.path().string());
        // A German desktop: before any choice is saved the program speaks it.
        env.Set("LC_ALL", std::nullopt);
        // With LC_ALL removed, LC_MESSAGES decides the desktop language.
        env.Set("LC_MESSAGES", desktop);
        // Settings are written only when given; an empty string means a true first start.
        if (!settings.empty()) test::WriteBytes(home / "VELMORA.INI", settings);
        prompter.script = {answer};
        program.Start();
        if (program.StartWindow() != nullptr)
            QTest::mouseClick(program.StartWindow()->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    }
    QStringList Listed() {
        QStringList names;
        auto* list = program.MainWindow()->BookkeepingList()->findChild<QListWidget*>("FileList");
        for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
        return names;
    }
};

} // namespace

class TstFirstStart : public QObject {
    Q_OBJECT
private slots:
    void aFrenchDesktopIsOfferedTheDemoInFrench() {
        // A Swiss French desktop gets the offer in French.
        Desk desk(MessageAnswer::No, "", "fr_CH.UTF-8");
        QTRY_VERIFY(desk.program.MainWindow()->BookkeepingList() != nullptr);
        QCOMPARE(desk.prompter.shown.size(), std::size_t{1});
        QVERIFY(desk.prompter.Last().text.rfind("Bienvenue", 0) == 0);
    }

    void yesCreatesTheDemoAndTheListShowsIt() {
        Desk desk(MessageAnswer::Yes);
        QTRY_VERIFY(desk.program.MainWindow()->BookkeepingList() != nullptr);
        QCOMPARE(desk.prompter.shown.size(), std::size_t{1});
        QCOMPARE(desk.prompter.Last().buttons, MessageButtons::YesNo);
        QVERIFY(desk.prompter.Last().text.rfind("Willkommen bei Velmora!", 0) == 0);
        // Yes creates DEMO with its transaction file, and the list shows it as its only entry.
        QCOMPARE(desk.Listed(), QStringList{"DEMO.VLM"});
        QVERIFY(std::filesystem::exists(desk.home / "DEMO.TRA"));
    }

    void noLeavesTheListEmptyAndIsNotAskedAgain() {
        Desk desk(MessageAnswer::No);
        QTRY_VERIFY(desk.program.MainWindow()->BookkeepingList() != nullptr);
        QCOMPARE(desk.prompter.shown.size(), std::size_t{1});
        QVERIFY(desk.Listed().isEmpty());
        // A No still writes the settings file, and a settings file present at start is what keeps
        // the offer from coming again.
        QVERIFY(std::filesystem::exists(desk.home / "VELMORA.INI"));

        // A second program on the same home shares the prompter, so a count still at 1 shows that
        // no new question came.
        Program again(desk.prompter, desk.status);
        again.Start();
        if (again.StartWindow() != nullptr)
            QTest::mouseClick(again.StartWindow()->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        QTRY_VERIFY(again.MainWindow()->BookkeepingList() != nullptr);
        QCOMPARE(desk.prompter.shown.size(), std::size_t{1});
    }

    void notOfferedOnceTheProgramHasSettings() {
        // The settings bytes exist before Start, so the scripted Yes is never used and no demo is
        // made.
        Desk desk(MessageAnswer::Yes, std::string("44614\x01\x00", 7));
        QTRY_VERIFY(desk.program.MainWindow()->BookkeepingList() != nullptr);
        QVERIFY(desk.prompter.shown.empty());
        QVERIFY(desk.Listed().isEmpty());
    }
};

QTEST_MAIN(TstFirstStart)
#include "tst_firststart.moc"
