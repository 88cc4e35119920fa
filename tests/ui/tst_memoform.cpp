// The memo window as the user meets it: from the posting form's memo
// button, the open-item box, Enter and Esc, and what the text box does
// with more than a memo keeps.
#ifndef Q_MOC_RUN
#include "model/transaction_file.h"
#include "posting/memo_editor.h"
#include "posting/posting_form_controller.h"
#include "support/posting_form_desk.h"
#include "support/sample_books.h"
#endif
#include "ui/MemoForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace velmora;
using namespace velmora::ui;

namespace {

Bookkeeping Saved() {
    Bookkeeping books = test::SampleBooks();
    books.StrictMode = 0;
    return books;
}

struct Desk : test::PostingFormDesk {
    Desk() : PostingFormDesk(Saved(), UiLanguage::English) {}
};

// Runs `act` on the memo window once it is up (it is modal: exec() waits);
// a window that a failed check left open is closed, so the test goes on.
void OnMemoWindow(const std::function<void(MemoForm&)>& act) {
    QTimer::singleShot(0, [act] {
        auto* memo = qobject_cast<MemoForm*>(QApplication::activeModalWidget());
        QVERIFY(memo != nullptr);
        act(*memo);
        if (memo->isVisible()) memo->reject();
    });
}

} // namespace

class TstMemoForm : public QObject {
    Q_OBJECT
private slots:
    // A memo written while the posting is typed goes with it as an open
    // item; the form goes on in the field it was in.
    void memoFromThePostingFormMarksThePosting() {
        Desk desk;
        QTRY_VERIFY(desk.Field("Datum")->hasFocus());
        for (const auto& [field, text] : {std::pair{"Datum", "15.8"}, std::pair{"Betrag", "80"},
                                          std::pair{"Kto", "1100"}, std::pair{"Gkto", "3000"}}) {
            QTest::keyClicks(desk.Field(field), text);
            QTest::keyClick(desk.Field(field), Qt::Key_Return);
        }
        QVERIFY(desk.Field("Buchungstext")->hasFocus());
        auto* memoButton = desk.form->findChild<QPushButton*>("Memo");
        QVERIFY(memoButton->isEnabled());
        OnMemoWindow([](MemoForm& memo) {
            QCOMPARE(memo.windowTitle(), QString("Memo attached to transaction no. 1"));
            QVERIFY(!memo.findChild<QPushButton*>("OK")->isEnabled());
            QTest::keyClicks(memo.findChild<QPlainTextEdit*>("Text1"), "Rechnung 1");
            QVERIFY(memo.findChild<QPushButton*>("OK")->isEnabled());
            memo.findChild<QCheckBox*>("OPBox")->click();
            memo.findChild<QPushButton*>("OK")->click();
        });
        memoButton->click();
        QApplication::setActiveWindow(desk.form); // the window manager's part, offscreen
        QTRY_VERIFY(desk.Field("Buchungstext")->hasFocus());
        QTest::keyClicks(desk.Field("Buchungstext"), "Rechnung Meier");
        QTest::keyClick(desk.Field("Buchungstext"), Qt::Key_Return);

        QCOMPARE(desk.bk.TransactionCount, 1);
        QCOMPARE(QString::fromStdString(ReadTransaction(desk.s.session, desk.bk, 1).CurrentFlagA), QString("O"));
        QCOMPARE(desk.form->findChild<QTableWidget*>("Grid1")->item(0, 5)->text(), QString("O"));
    }

    // Esc drops what was typed, ticked or not.
    void escapeLeavesTheFlagAsItWas() {
        Desk desk;
        QTRY_VERIFY(desk.Field("Datum")->hasFocus());
        OnMemoWindow([](MemoForm& memo) {
            QTest::keyClicks(memo.findChild<QPlainTextEdit*>("Text1"), "nichts");
            memo.findChild<QCheckBox*>("OPBox")->click();
            QTest::keyClick(&memo, Qt::Key_Escape);
        });
        desk.form->findChild<QPushButton*>("Memo")->click();
        QTRY_VERIFY(qobject_cast<MemoForm*>(QApplication::activeModalWidget()) == nullptr);
        QCOMPARE(desk.form->Controller().MemoOfFields().FlagA, std::string());
        QVERIFY(!std::filesystem::exists(desk.s.dir / "DEMO.MEM"));
    }

    // Enter in the text is a new line; more than 500 bytes is cut there and
    // the user is told in the window.
    void theTextBoxKeepsWhatAMemoHolds() {
        Desk desk;
        MemoEditor editor(desk.s.session, desk.bk);
        editor.OpenForPosting(MemoCaller::PostingForm, 1, "1", "");
        MemoForm memo(desk.s.session, editor);
        memo.show();
        auto* text = memo.findChild<QPlainTextEdit*>("Text1");
        text->setFocus();
        QTest::keyClicks(text, "a");
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClicks(text, "b");
        QVERIFY(memo.isVisible());
        QCOMPARE(editor.Text(), std::string("a\r\nb"));

        text->setPlainText(QString(600, 'x'));
        QCOMPARE(text->toPlainText().size(), 500);
        QVERIFY(memo.findChild<QLabel*>("Hinweis")->isVisible());
        QCOMPARE(editor.Text().size(), std::size_t{500});
        // Typed into a full memo, a character is refused, not traded for
        // the memo's last one.
        QTextCursor middle = text->textCursor();
        middle.setPosition(10);
        text->setTextCursor(middle);
        QTest::keyClicks(text, "y");
        QCOMPARE(text->toPlainText(), QString(500, 'x'));
        QCOMPARE(text->textCursor().position(), 10);
        text->setPlainText(QString::fromUtf8("Pfeil \u2192"));
        QCOMPARE(text->toPlainText().size(), 500); // a character the books cannot keep is not taken
    }
};

QTEST_MAIN(TstMemoForm)
#include "tst_memoform.moc"
