// Monthly income and expenses as the user meets it: a month and a level
// give the core's listing; another level hides it until OK builds it again.
#ifndef Q_MOC_RUN
#include "evaluations/monthly_figures.h"
#include "support/grid_text.h"
#include "support/listing_screen.h"
#include "support/sheet_books.h"
#endif
#include "ui/MonEinAusForm.h"
#include "ui/QtText.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

using namespace velmora;
using namespace velmora::ui;

namespace {

using test::GridLines;

// Builds the expected grid text straight from the core: PrepareMonthlyFigures turns the request
// into a selection, BuildMonthlyFigures lays out the listing for it, and test::ScreenLines renders
// it for the session, each line converted with ToQt so it compares directly with GridLines of the
// form.
QStringList CoreLines(test::SheetDesk& d, const MonthlyRequest& request) {
    const MonthlySelection sel = PrepareMonthlyFigures(d.s.session, d.bk, request);
    QStringList lines;
    for (const std::string& line : test::ScreenLines(BuildMonthlyFigures(d.s.session, d.bk, sel), d.s.session))
        lines << ToQt(line);
    return lines;
}

} // namespace

class TstMonEinAusForm : public QObject {
    Q_OBJECT
private slots:
    // Before any choice the print button is disabled and the grid hidden; picking a month alone
    // leaves OK disabled, and only a level enables it.
    void monthAndLevelGiveTheCoresRows() {
        test::SheetDesk d;
        MonEinAusForm form(d.s.session, d.bk, d.views);
        form.show();
        QCOMPARE(form.windowTitle(), QString("Anschauen: Aufw\u00e4nde und Ertr\u00e4ge eines Monats"));
        QCOMPARE(form.findChild<QLabel*>("Label1")->text(), QString("&Monat:"));
        QCOMPARE(form.findChild<QGroupBox*>("Frame1")->title(), QString("Detaillierungsgrad"));
        QVERIFY(!form.findChild<QPushButton*>("DruckenButton")->isEnabled());
        QVERIFY(!form.Grid()->isVisible());
        auto* ok = form.findChild<QPushButton*>("OKButton");
        // Level 1 can be chosen in these books, so OK waits for a level.
        QVERIFY(!ok->isEnabled());

        auto* months = form.findChild<QComboBox*>("Monatsliste");
        QCOMPARE(months->count(), 12);
        // setCurrentIndex does not emit activated, the signal of a user's choice, so the test
        // emits it by hand for index 11, the twelfth entry, which the title check below shows as
        // December.
        months->setCurrentIndex(11);
        emit months->activated(11);
        QVERIFY(!ok->isEnabled());
        form.findChild<QRadioButton*>("Stufe4")->click();
        QVERIFY(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(form.Grid()->isVisible());
        QVERIFY(form.windowTitle().endsWith(QString(": Aufw\u00e4nde und Ertr\u00e4ge im Dezember")));
        // The request {12, 4} is month 12 and level 4, the same December and Stufe4 chosen through
        // the form.
        QCOMPARE(GridLines(form.Grid()), CoreLines(d, {12, 4}));

        // Choosing another level hides the grid at once, so level 4 rows never stand under level
        // 1; only the second OK click builds the listing again.
        form.findChild<QRadioButton*>("Stufe1")->click();
        QCOMPARE(form.DetailLevel(), 1);
        QVERIFY(!form.Grid()->isVisible());
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(GridLines(form.Grid()), CoreLines(d, {12, 1}));
    }
};

QTEST_MAIN(TstMonEinAusForm)
#include "tst_moneinausform.moc"
