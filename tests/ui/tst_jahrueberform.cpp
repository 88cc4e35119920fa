// The planning's year overview as the user meets it: OK gives the core's
// rows; at the detail level an account's line can be planned and opens
// its sheet or, from the "M" column, its planning memo; a stale overview
// is built again on return, keeping its place; opening initialises the
// planning file, asks for the last complete month and, with only the
// detail level left, builds at once.
#ifndef Q_MOC_RUN
#include "planning/year_overview.h"
#include "posting/stale_views.h"
#include "support/grid_text.h"
#include "support/listing_screen.h"
#include "support/plan_books.h"
#endif
#include "ui/JahrUeberForm.h"
#include "ui/QtText.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

using namespace velmora;
using namespace velmora::ui;

namespace {

// The grid draws the fixed account's warning as a picture, not as text.
QStringList CoreLines(test::SheetDesk& d, int level) {
    const YearOverviewSelection sel = PrepareYearOverview(d.s.session, d.bk, {level, false});
    QStringList lines;
    for (const std::string& line : test::ScreenLines(BuildYearOverview(d.s.session, d.bk, sel), d.s.session))
        lines << ToQt(line).replace(QString("\t") + kFixWarningText + "\t", "\t\t");
    return lines;
}

using test::PlannedDesk;

using test::GridLines;
using test::GridRowOf;

void Select(QTableView* grid, int row, int column = 1) { test::SelectCell(grid, row, column); }

} // namespace

class TstJahrUeberForm : public QObject {
    Q_OBJECT
private slots:
    void okBuildsTheCoresRows() {
        PlannedDesk d;
        JahrUeberForm form(d.s.session, d.bk, d.views);
        form.show();
        QCOMPARE(form.windowTitle(), QString("Anschauen Jahres\u00fcbersicht"));
        QCOMPARE(form.findChild<QPushButton*>("PlanenCtrl")->text(), QString("Konto &Planen"));
        QCOMPARE(form.findChild<QPushButton*>("DruckenButton")->text(), QString("Drucken"));
        QVERIFY(form.findChild<QRadioButton*>("Stufe4")->isChecked());
        QTest::mouseClick(form.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        QVERIFY(form.Grid()->isVisible());
        QCOMPARE(form.windowTitle(), QString("DEMO: Jahres\u00fcbersicht"));
        QCOMPARE(form.Grid()->model()->headerData(6, Qt::Horizontal).toString(), QString("Bisher\n(Jul.-Sep.)"));
        QCOMPARE(GridLines(form.Grid()), CoreLines(d, 4));
        // Material is fixed and short of its budget: the picture, no text.
        const QModelIndex mark = form.Grid()->model()->index(GridRowOf(form.Grid(), "4000"), kYearFixWarning);
        QVERIFY(!mark.data(Qt::DecorationRole).isNull());
        QCOMPARE(d.views.Marks.YearOverviewStale, 0);
    }

    void theDetailLevelPlansAndOpensTheSelectedAccount() {
        PlannedDesk d;
        JahrUeberForm form(d.s.session, d.bk, d.views);
        std::vector<std::int32_t> planned;
        std::vector<int> memos;
        int sheets = 0;
        form.SetHooks({[&sheets] { ++sheets; }, {}, {}, {}});
        form.SetPlanHooks({[&planned](std::int32_t n) { planned.push_back(n); }, {}, [&memos](int p) { memos.push_back(p); }});
        form.show();
        auto* planen = form.findChild<QPushButton*>("PlanenCtrl");
        auto* kontoblatt = form.findChild<QPushButton*>("KontoblattCtrl");
        QVERIFY(!planen->isEnabled());
        QTest::mouseClick(form.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        // The first line is selected: Material.
        QVERIFY(planen->isEnabled());
        QVERIFY(kontoblatt->isEnabled());
        QTest::mouseClick(planen, Qt::LeftButton);
        QCOMPARE(planned, std::vector<std::int32_t>{4000});

        QTableView* grid = form.Grid();
        const int verkauf = GridRowOf(grid, "3000");
        Select(grid, verkauf, kPlanMemo);
        emit grid->activated(grid->currentIndex());
        QCOMPARE(memos, std::vector<int>{12});
        Select(grid, verkauf, kPlanName);
        emit grid->activated(grid->currentIndex());
        QCOMPARE(sheets, 1);
        QCOMPARE(QString::fromStdString(d.bk.Views.AccountNumberInput), QString("3000"));
        QVERIFY(d.views.Origin.ReturnView == ReturnView::YearOverview);

        Select(grid, verkauf + 2); // the rule under the revenue lines
        QVERIFY(!planen->isEnabled());
        QVERIFY(!kontoblatt->isEnabled());

        // Group lines are neither planned nor opened.
        form.findChild<QRadioButton*>("Stufe1")->click();
        QVERIFY(!planen->isEnabled());
        QTest::mouseClick(form.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        QCOMPARE(GridLines(grid), CoreLines(d, 1));
        Select(grid, GridRowOf(grid, "3"), kPlanMemo);
        QVERIFY(!planen->isEnabled());
        emit grid->activated(grid->currentIndex());
        QCOMPARE(memos.size(), std::size_t{1});
        QCOMPARE(sheets, 1);
    }

    void aStaleOverviewIsBuiltAgainOnReturnInItsPlace() {
        PlannedDesk d;
        JahrUeberForm form(d.s.session, d.bk, d.views);
        form.show();
        QTest::mouseClick(form.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        QTableView* grid = form.Grid();
        const int verkauf = GridRowOf(grid, "3000");
        Select(grid, verkauf);
        test::PlanEveryMonth(d, 12, 200, 400, 300);
        form.Returned(); // not stale: nothing changes
        QCOMPARE(grid->model()->index(verkauf, kYearBudget).data().toString(), QString("3,000"));
        d.views.Mark(StaleView::YearOverview);
        form.Returned();
        QCOMPARE(grid->model()->index(verkauf, kYearBudget).data().toString(), QString("4,800"));
        QCOMPARE(d.views.Marks.YearOverviewStale, 0);
        QCOMPARE(grid->currentIndex().row(), verkauf);
    }

    void openingInitialisesAsksAndBuildsWithOnlyTheDetailLevel() {
        PlannedDesk d;
        d.bk.PlanFileReady = 0;
        d.s.session.Plans.Close();
        std::filesystem::remove(d.s.dir / "DEMO.PLA");
        d.bk.LastMonthAsked = 0;
        d.bk.LevelExcluded = {0, -1, -1, -1, 0};
        JahrUeberForm form(d.s.session, d.bk, d.views);
        QCOMPARE(int(d.bk.PlanFileReady), 1);
        QCOMPARE(std::filesystem::file_size(d.s.dir / "DEMO.PLA"), std::uintmax_t(d.bk.AccountCount) * kPlanRecordSize);
        int asked = 0;
        form.SetPlanHooks({{}, [&asked, &d] { ++asked; d.bk.LastMonthAsked = 1; }, {}});
        form.show();
        form.Start();
        QCOMPARE(asked, 1);
        QVERIFY(form.Grid()->isVisible());
        QCOMPARE(GridLines(form.Grid()), CoreLines(d, 4));
        // Planning is not wired: the button stays disabled on an account's line.
        QVERIFY(!form.findChild<QPushButton*>("PlanenCtrl")->isEnabled());
    }
};

QTEST_MAIN(TstJahrUeberForm)
#include "tst_jahrueberform.moc"
