// The backup window: OK waits for a folder; the folder chosen is offered
// first the next time; OK backs the open bookkeeping up there and says
// where; Esc leaves without copying.
#ifndef Q_MOC_RUN
#include "shell/backup.h"
#include "support/posting_books.h"
#endif
#include "ui/SichernForm.h"

#include <QComboBox>
#include <QPushButton>
#include <QtTest>

using namespace velmora;
using namespace velmora::ui;

// Checks the backup window through its widgets, with a real folder in the session directory
// standing in as the target.
class TstSichernForm : public QObject {
    Q_OBJECT
private slots:
    // `remembered` is handed to both forms, so it carries the folder chosen in the first form over
    // to the second. The folder chooser is replaced by a lambda that returns the stick folder at
    // once, so clicking Auswahl opens no file dialog.
    void aChosenFolderIsBackedUpTo() {
        test::PostingDesk desk;
        std::filesystem::path remembered;
        const std::filesystem::path stick = desk.s.dir / "stick";
        std::filesystem::create_directories(stick);
        {
            SichernForm form(desk.s.session, desk.bk, remembered);
            form.SetFolderChooser([&stick](const QString&) { return QString::fromStdString(stick.string()); });
            form.show();
            QCOMPARE(form.windowTitle(), QString("Backup copy to diskette"));
            auto* ok = form.findChild<QPushButton*>("OK");
            // The check that OK starts disabled runs only when the folder list starts empty.
            if (form.findChild<QComboBox*>("Combo1")->count() == 0) QVERIFY(!ok->isEnabled());
            QTest::mouseClick(form.findChild<QPushButton*>("Auswahl"), Qt::LeftButton);
            QCOMPARE(form.findChild<QComboBox*>("Combo1")->currentText(), QString::fromStdString(stick.string()));
            QVERIFY(ok->isEnabled());
            QTest::mouseClick(ok, Qt::LeftButton);
            QCOMPARE(form.result(), int(QDialog::Accepted));
        }
        QCOMPARE(remembered, stick);
        // rfind from position 0 tests for a prefix only: the message must begin with the folder
        // followed by "/DEMO-", and whatever comes after the dash is left open.
        QVERIFY(desk.s.prompter.Last().text.rfind("The backup is in:\n" + stick.string() + "/DEMO-", 0) == 0);
        // The stick folder must contain exactly one entry, and that entry must hold the file that
        // marks a complete backup.
        int backups = 0;
        for (const auto& folder : std::filesystem::directory_iterator(stick)) {
            ++backups;
            QVERIFY(std::filesystem::exists(folder.path() / kBackupCompleteFile));
        }
        QCOMPARE(backups, 1);

        SichernForm again(desk.s.session, desk.bk, remembered);
        // The folder remembered from the first form must be the first entry of the new form's
        // list.
        QCOMPARE(again.findChild<QComboBox*>("Combo1")->itemText(0), QString::fromStdString(stick.string()));
        again.show();
        QTest::keyClick(&again, Qt::Key_Escape);
        QVERIFY(!again.isVisible());
    }
};

QTEST_MAIN(TstSichernForm)
#include "tst_sichernform.moc"
