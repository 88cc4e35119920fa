// Totals and balances as the user meets it: a month and a level give the
// core's listing; another level hides it until OK builds it again.
#ifndef Q_MOC_RUN
#include "evaluations/sums_balances.h"
#include "support/grid_text.h"
#include "support/listing_screen.h"
#include "support/sheet_books.h"
#endif
#include "ui/QtText.h"
#include "ui/SumSalForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

using namespace velmora;
using namespace velmora::ui;

namespace {

using test::GridLines;

QStringList CoreLines(test::SheetDesk& d, const SumsRequest& request) {
    const SumsSelection sel = PrepareSumsBalances(d.s.session, d.bk, request);
    QStringList lines;
    for (const std::string& line : test::ScreenLines(BuildSumsBalances(d.s.session, d.bk, sel), d.s.session))
        lines << ToQt(line);
    return lines;
}

} // namespace

class TstSumSalForm : public QObject {
    Q_OBJECT
private slots:
    void monthAndLevelGiveTheCoresRows() {
        test::SheetDesk d;
        SumSalForm form(d.s.session, d.bk, d.views);
        form.show();
        QCOMPARE(form.windowTitle(), QString("Anschauen Summen und Salden"));
        QCOMPARE(form.findChild<QLabel*>("Label1")->text(), QString("&Monat:"));
        QCOMPARE(form.findChild<QCheckBox*>("ZusfassBox")->text(),
                 QString("Debitoren/Kreditorenkonten &zusammenfassen (Stufe 4)"));
        QVERIFY(form.findChild<QRadioButton*>("Stufe4")->isChecked());
        QVERIFY(!form.findChild<QPushButton*>("DruckenButton")->isEnabled());
        QVERIFY(!form.Grid()->isVisible());
        auto* months = form.findChild<QComboBox*>("Monatsliste");
        QCOMPARE(months->count(), 12);
        QCOMPARE(months->itemText(11), QString("Dezember"));

        // The form reacts to activated, which setCurrentIndex alone does not emit, so the test
        // sets the index and emits it as a user's pick would. Index 11 is the twelfth month, which
        // the books store as 12.
        months->setCurrentIndex(11);
        emit months->activated(11);
        QCOMPARE(d.bk.Views.SelectedMonth, 12);
        QTest::mouseClick(form.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        QVERIFY(form.Grid()->isVisible());
        QVERIFY(form.windowTitle().endsWith(": Summen und Salden f\u00fcr Dezember"));
        QCOMPARE(GridLines(form.Grid()), CoreLines(d, {12, 4, 0}));

        // Picking another level hides the grid, so the listing shown never belongs to settings
        // other than the current ones.
        form.findChild<QRadioButton*>("Stufe1")->click();
        QCOMPARE(form.DetailLevel(), 1);
        QVERIFY(!form.Grid()->isVisible());
        QTest::mouseClick(form.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        // The request is month, level, summarizing: here December at level 1 without summarizing.
        QCOMPARE(GridLines(form.Grid()), CoreLines(d, {12, 1, 0}));

        // Ticking the box also checks Stufe4, so the level goes from 1 back to 4 and the core is
        // asked for {12, 4, 1}.
        form.findChild<QCheckBox*>("ZusfassBox")->click();
        QVERIFY(form.findChild<QRadioButton*>("Stufe4")->isChecked());
        QCOMPARE(form.SummarizeDebtorsCreditors(), 1);
        QTest::mouseClick(form.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        QCOMPARE(GridLines(form.Grid()), CoreLines(d, {12, 4, 1}));
    }

    // The eleven columns fit a window 1024 pixels wide; the name column
    // takes what is left, and gives it back when the user widens another
    // column, whose width then stays through a new build and a wider window.
    void theColumnsUseTheWindowAndKeepTheUsersWidths() {
        test::SheetDesk d;
        SumSalForm form(d.s.session, d.bk, d.views);
        form.resize(1024, 700);
        form.show();
        // The widths are only fitted once the window is laid out at its real size, so the test
        // waits for it to be exposed before building.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mouseClick(form.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        QTableView* grid = form.Grid();
        auto columnsWidth = [grid] {
            int sum = 0;
            for (int c = 0; c < grid->model()->columnCount(); ++c) sum += grid->columnWidth(c);
            return sum;
        };
        // The fitting follows resize events, so the comparison is retried until the columns fill
        // the viewport exactly.
        QTRY_COMPARE(columnsWidth(), grid->viewport()->width());
        // A maximum of 0 means nothing is hidden to the right.
        QCOMPARE(grid->horizontalScrollBar()->maximum(), 0);

        const int name = grid->columnWidth(1);
        const int figures = grid->columnWidth(3);
        // Widening column 3 by 30 takes the same 30 pixels from the name column, so the total
        // still matches the viewport.
        grid->horizontalHeader()->resizeSection(3, figures + 30);
        QCOMPARE(grid->columnWidth(1), name - 30);
        QCOMPARE(columnsWidth(), grid->viewport()->width());

        form.resize(1366, 700);
        // Widening the window from 1024 to 1366 adds 342 pixels, and all of them go to the name
        // column, on top of the 30 it already gave up.
        QTRY_COMPARE(grid->columnWidth(1), name - 30 + 342);
        // A new build keeps the width the user gave column 3.
        QTest::mouseClick(form.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        QCOMPARE(grid->columnWidth(3), figures + 30);
        QCOMPARE(columnsWidth(), grid->viewport()->width());
    }
};

QTEST_MAIN(TstSumSalForm)
#include "tst_sumsalform.moc"
