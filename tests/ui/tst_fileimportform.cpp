// The import window: OK chooses a file and imports it, the posting form's
// list shows the postings entered, I1 tells of them and I2 offers the log
// of the refused lines; Yes opens it and leaves the window open, No closes
// it; Escape goes back.
#ifndef Q_MOC_RUN
#include "posting/posting_import.h"
#include "posting/posting_form_controller.h"
#include "support/posting_books.h"
#endif
#include "ui/BuchenForm.h"
#include "ui/FileImportForm.h"

#include <QPushButton>
#include <QtTest>

using namespace velmora;
using namespace velmora::ui;

namespace {

struct Desk {
    test::PostingDesk d;
    QWidget main; // the main window the posting form belongs to
    std::unique_ptr<FileImportForm> form;
    QStringList shownLogs;

    explicit Desk(const std::string& bytes) {
        test::WriteBytes(d.s.dir / "import.txt", bytes);
        form = std::make_unique<FileImportForm>(d.s.session, d.bk, d.views, &main);
        const QString file = QString::fromStdString((d.s.dir / "import.txt").string());
        form->SetHooks({[file](const QString&) { return file; },
                        [this](const QString& path) {
                            shownLogs << path;
                            return true;
                        }});
        form->show();
    }
    void PressOk() { QTest::mouseClick(form->findChild<QPushButton*>("OK"), Qt::LeftButton); }
    // The list of the posting form, loaded hidden for the postings entered.
    const std::vector<PostingListRow>* PostingList() {
        auto* posting = main.findChild<BuchenForm*>();
        return posting ? &posting->Controller().ListRows() : nullptr;
    }
};

} // namespace

class TstFileImportForm : public QObject {
    Q_OBJECT
private slots:
    void importedPostingsJoinThePostingList() {
        Desk desk("77\t150.00\t1000\t1020\tImported\r\n");
        desk.PressOk();
        QCOMPARE(desk.d.s.prompter.shown.size(), std::size_t{1});
        QCOMPARE(desk.d.s.prompter.Last().icon, MessageIcon::Information);
        QVERIFY(desk.d.s.prompter.Last().text.rfind("VELMORA has imported transactions.", 0) == 0);
        QCOMPARE(desk.form->result(), int(QDialog::Accepted));
        const std::vector<PostingListRow>* list = desk.PostingList();
        QVERIFY(list != nullptr && !list->empty());
        QCOMPARE(list->front().Text, std::string("Imported"));
        QCOMPARE(list->front().Amount, std::string("150.00"));
    }

    void yesToTheLogQuestionOpensItAndStays() {
        Desk desk("0\t10\t1000\t1020\tDay 0\r\n");
        desk.d.s.prompter.script = {MessageAnswer::Yes};
        desk.PressOk();
        QCOMPARE(desk.d.s.prompter.Last().buttons, MessageButtons::YesNo);
        QCOMPARE(desk.shownLogs.size(), 1);
        QVERIFY(desk.shownLogs.front().endsWith("/IMPERR.TXT"));
        QVERIFY(desk.form->isVisible());
    }

    void noClosesAndEscapeGoesBack() {
        Desk desk("0\t10\t1000\t1020\tDay 0\r\n");
        desk.d.s.prompter.script = {MessageAnswer::No};
        desk.PressOk();
        QVERIFY(desk.shownLogs.isEmpty());
        QCOMPARE(desk.form->result(), int(QDialog::Accepted));

        Desk again("");
        QTest::keyClick(again.form.get(), Qt::Key_Escape);
        QVERIFY(!again.form->isVisible());
        QVERIFY(again.d.s.prompter.shown.empty());
    }
};

QTEST_MAIN(TstFileImportForm)
#include "tst_fileimportform.moc"
