// The planning's month overview as the user meets it: a month and a level
// give the core's rows, a month outside the period is refused and shows
// nothing; at the detail level an account's line can be planned and opens
// its planning memo from the "M" column; a stale overview is built again
// on return.
#ifndef Q_MOC_RUN
#include "planning/month_overview.h"
#include "posting/stale_views.h"
#include "support/grid_text.h"
#include "support/listing_screen.h"
#include "support/plan_books.h"
#endif
#include "ui/MonUeberForm.h"
#include "ui/QtText.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

using namespace velmora;
using namespace velmora::ui;

namespace {

// Expected grid text from the core for a month and level, with the request's third field passed as
// false; the selection from PrepareMonthOverview feeds BuildMonthOverview, and ScreenLines renders
// it for the session.
QStringList CoreLines(test::SheetDesk& d, int month, int level) {
    const MonthOverviewSelection sel = PrepareMonthOverview(d.s.session, d.bk, {month, level, false});
    QStringList lines;
    for (const std::string& line : test::ScreenLines(BuildMonthOverview(d.s.session, d.bk, sel), d.s.session))
        lines << ToQt(line);
    return lines;
}

using test::GridLines;

using test::PlannedDesk;

// Months count from 1 and the combo from 0, so month 8 selects index 7; activated is emitted by
// hand because setCurrentIndex does not emit it.
void ChooseMonth(MonUeberForm& form, int month) {
    auto* months = form.findChild<QComboBox*>("Monatsliste");
    months->setCurrentIndex(month - 1);
    emit months->activated(month - 1);
}

} // namespace

class TstMonUeberForm : public QObject {
    Q_OBJECT
private slots:
    void monthAndLevelGiveTheCoresRows() {
        PlannedDesk d;
        MonUeberForm form(d.s.session, d.bk, d.views);
        form.show();
        QCOMPARE(form.windowTitle(), QString("Anschauen Monats\u00fcbersicht"));
        QCOMPARE(form.findChild<QLabel*>("Label1")->text(), QString("&Monat:"));
        auto* ok = form.findChild<QPushButton*>("OKButton");
        QVERIFY(!ok->isEnabled()); // level 1 can be chosen: OK waits for a level
        ChooseMonth(form, 8);
        form.findChild<QRadioButton*>("Stufe4")->click();
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(form.Grid()->isVisible());
        QCOMPARE(form.windowTitle(), QString("DEMO: Uebersicht \u00fcber den Monat August"));
        QCOMPARE(GridLines(form.Grid()), CoreLines(d, 8, 4));
        // The chosen month is also stored in the books' Views, so it outlives the form.
        QCOMPARE(d.bk.Views.SelectedMonth, 8);
    }

    void aMonthOutsideThePeriodShowsNothing() {
        PlannedDesk d;
        // With the period's end set to month 12, month 3 is refused, as the prompt checked below
        // shows.
        d.bk.PeriodEndMonth = 12;
        MonUeberForm form(d.s.session, d.bk, d.views);
        form.show();
        ChooseMonth(form, 3);
        form.findChild<QRadioButton*>("Stufe4")->click();
        QTest::mouseClick(form.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        QCOMPARE(QString::fromStdString(d.s.prompter.Last().text), QString("Ausserhalb Buchungsperiode!"));
        // The refused month leaves the grid hidden instead of showing any listing.
        QVERIFY(!form.Grid()->isVisible());
    }

    void theDetailLevelPlansAndOpensTheMemoAndAStaleOverviewIsBuiltAgain() {
        PlannedDesk d;
        MonUeberForm form(d.s.session, d.bk, d.views);
        std::vector<std::int32_t> planned;
        std::vector<int> memos;
        // The hooks only record their calls: the first receives the account number to plan, the
        // second is left empty, the third receives the int the memo is opened with.
        form.SetPlanHooks({[&planned](std::int32_t n) { planned.push_back(n); }, {}, [&memos](int p) { memos.push_back(p); }});
        form.show();
        ChooseMonth(form, 8);
        form.findChild<QRadioButton*>("Stufe4")->click();
        QTest::mouseClick(form.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        QTableView* grid = form.Grid();
        // The row is found by the account number 4000; selecting its kPlanMemo cell enables Planen
        // and makes the activation below fall on the memo column.
        const int material = test::GridRowOf(grid, "4000");
        test::SelectCell(grid, material, kPlanMemo);
        auto* planen = form.findChild<QPushButton*>("PlanenCtrl");
        QVERIFY(planen->isEnabled());
        QTest::mouseClick(planen, Qt::LeftButton);
        QCOMPARE(planned, std::vector<std::int32_t>{4000});
        // Activating the current cell in the memo column calls the memo hook, expected here with
        // 10.
        emit grid->activated(grid->currentIndex());
        QCOMPARE(memos, std::vector<int>{10});

        // The plans change after the overview was built; marking MonthOverview stale and calling
        // Returned must rebuild it, shown by the new budget 700, the cleared mark and the row kept
        // current.
        test::PlanEveryMonth(d, 10, 100, 700, 50);
        d.views.Mark(StaleView::MonthOverview);
        form.Returned();
        QCOMPARE(grid->model()->index(material, kMonthBudget).data().toString(), QString("700"));
        QCOMPARE(d.views.Marks.MonthOverviewStale, 0);
        QCOMPARE(grid->currentIndex().row(), material);
    }
};

QTEST_MAIN(TstMonUeberForm)
#include "tst_monueberform.moc"
