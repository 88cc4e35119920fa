// The journal as the user meets it: choosing an order fills its range,
// OK shows the rows the core builds for that order and range.
#ifndef Q_MOC_RUN
#include "evaluations/journal.h"
#include "posting/memo_editor.h"
#include "support/grid_text.h"
#include "support/listing_screen.h"
#include "support/sheet_books.h"
#endif
#include "ui/JournalForm.h"
#include "ui/QtText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

using namespace velmora;
using namespace velmora::ui;

namespace {

using test::GridLines;

// Builds the expected rows for a request through the core's prepare and build steps, turned into
// text by ScreenLines so they compare with the grid's lines.
QStringList CoreLines(test::SheetDesk& d, const JournalRequest& request) {
    JournalMarks marks;
    const JournalSelection sel = PrepareJournal(d.s.session, d.bk, marks, request);
    QStringList lines;
    for (const std::string& line : test::ScreenLines(BuildJournal(d.s.session, d.bk, sel), d.s.session))
        lines << ToQt(line);
    return lines;
}

} // namespace

class TstJournalForm : public QObject {
    Q_OBJECT
private slots:
    // Activating a line's memo column asks for its memo; a memo confirmed
    // there flags the posting, and the journal's line is read again.
    void aMemoConfirmedFromALineShowsItsMark() {
        test::SheetDesk d;
        JournalForm form(d.s.session, d.bk, d.views);
        std::int32_t asked = 0;
        JournalForm::Hooks hooks;
        // The hook runs the memo editor itself on the asked posting, confirms an open-item flag,
        // marks the journal stale and calls Returned, as a memo window closing would.
        hooks.OpenMemo = [&](std::int32_t n) {
            asked = n;
            MemoEditor memo(d.s.session, d.bk);
            memo.OpenForPosting(MemoCaller::Journal, n, std::to_string(n), "");
            memo.TextChanged("Beleg nachreichen");
            memo.OpenItemClicked(true);
            QVERIFY(memo.Ok().FlagWritten);
            d.views.Mark(StaleView::Journal);
            form.Returned();
        };
        form.SetHooks(hooks);
        form.show();
        // Number order with the range 3 to 3 gives a journal of posting 3 alone.
        QTest::mouseClick(form.findChild<QRadioButton*>("NachNrButton"), Qt::LeftButton);
        form.findChild<QLineEdit*>("VonNummerField")->setText("3");
        form.findChild<QLineEdit*>("BisNummerField")->setText("3");
        QTest::mouseClick(form.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        int line = -1;
        // The first row whose first column holds a dot is taken as the posting's line, and the
        // loop stops once one is found.
        for (int r = 0; r < form.Grid()->model()->rowCount() && line < 0; ++r)
            if (form.Grid()->model()->index(r, 0).data().toString().contains('.')) line = r;
        QVERIFY(line >= 0);
        const QModelIndex memoCell = form.Grid()->model()->index(line, kJournalMemo);
        form.Grid()->setCurrentIndex(memoCell);
        emit form.Grid()->activated(memoCell);
        QCOMPARE(asked, 3);
        // Returned reads the stale journal again, so the line now shows the O mark.
        QCOMPARE(form.Grid()->model()->index(line, kJournalMemo).data().toString(), QString("O"));
    }

    void aNumberRangeShowsTheCoresRows() {
        test::SheetDesk d;
        JournalForm form(d.s.session, d.bk, d.views);
        form.show();
        QCOMPARE(form.windowTitle(), QString("Anschauen Journal"));
        auto* ok = form.findChild<QPushButton*>("OKButton");
        auto* from = form.findChild<QLineEdit*>("VonNummerField");
        auto* to = form.findChild<QLineEdit*>("BisNummerField");
        // Before an order is chosen, OK is disabled and neither the range fields nor the grid are
        // shown.
        QVERIFY(!ok->isEnabled());
        QVERIFY(!from->isVisible());
        QVERIFY(!form.Grid()->isVisible());

        QTest::mouseClick(form.findChild<QRadioButton*>("NachNrButton"), Qt::LeftButton);
        QVERIFY(form.JournalSort() == JournalOrder::ByNumber);
        QVERIFY(from->isVisible());
        QVERIFY(!form.findChild<QLineEdit*>("VonDatum")->isVisible());
        // Choosing number order fills the range from 1 to the transaction count.
        QCOMPARE(from->text(), QString("1"));
        QCOMPARE(to->text(), QString::number(d.bk.TransactionCount));
        QVERIFY(ok->isEnabled());
        to->clear();
        // An empty end of range disables OK again.
        QVERIFY(!ok->isEnabled());
        from->setText("3");
        to->setText("7");
        QTest::mouseClick(ok, Qt::LeftButton);

        QVERIFY(form.Grid()->isVisible());
        QCOMPARE(form.windowTitle(), QString("DEMO: Journal nach Buchungsnummer geordnet"));
        QCOMPARE(form.Grid()->model()->headerData(3, Qt::Horizontal).toString(), QString("Sollkonto"));
        const QStringList shown = GridLines(form.Grid());
        QVERIFY(!shown.isEmpty());
        // Postings 3 to 7 must show exactly the rows the core builds for the same request.
        QCOMPARE(shown, CoreLines(d, {JournalOrder::ByNumber, "3", "7"}));
    }

    void aDateRangeShowsTheCoresRows() {
        test::SheetDesk d;
        JournalForm form(d.s.session, d.bk, d.views);
        form.show();
        QTest::mouseClick(form.findChild<QRadioButton*>("NachDatNrButton"), Qt::LeftButton);
        auto* from = form.findChild<QLineEdit*>("VonDatum");
        auto* to = form.findChild<QLineEdit*>("BisDatum");
        QVERIFY(from->isVisible());
        QVERIFY(!from->text().isEmpty());
        // The label shows the format the date fields take.
        QCOMPARE(form.findChild<QLabel*>("VonDatumLabel")->text(), QString("Von, [TT.MM]:"));
        from->setText("20.12");
        // Dates are entered as day.month, without a year.
        to->setText("31.1");
        QTest::mouseClick(form.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        QCOMPARE(form.windowTitle(), QString("DEMO: Journal nach Datum/Buchungsnummer geordnet"));
        const QStringList shown = GridLines(form.Grid());
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown, CoreLines(d, {JournalOrder::ByDate, "20.12", "31.1"}));

        // A row with a posting can be deleted; the empty spacer rows cannot.
        form.Grid()->selectRow(0);
        // Row 0 holds a posting, so the delete button is enabled.
        QVERIFY(form.findChild<QPushButton*>(ToQt("L\xF6schen"))->isEnabled());
    }

    void anAccountRangeShowsTheCoresRows() {
        // A French session changes the window texts, here the title, while the rows must still
        // match the core's.
        test::SheetDesk d(UiLanguage::French);
        JournalForm form(d.s.session, d.bk, d.views);
        form.show();
        QCOMPARE(form.windowTitle(), QString("Voir: Journal"));
        QTest::mouseClick(form.findChild<QRadioButton*>("NachKtoDatNrButton"), Qt::LeftButton);
        auto* from = form.findChild<QLineEdit*>("VonKontoField");
        auto* to = form.findChild<QLineEdit*>("BisKontoField");
        from->setText("1100");
        to->setText("3000");
        QTest::mouseClick(form.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        QCOMPARE(GridLines(form.Grid()), CoreLines(d, {JournalOrder::ByAccount, "1100", "3000"}));
    }
};

QTEST_MAIN(TstJournalForm)
#include "tst_journalform.moc"
