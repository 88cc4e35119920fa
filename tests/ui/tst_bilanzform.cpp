// The balance sheet and income statement as the user meets it: a key date
// and a level give the core's listing; an excluded level cannot be chosen.
#ifndef Q_MOC_RUN
#include "evaluations/balance_sheet.h"
#include "posting/stale_views.h"
#include "support/grid_text.h"
#include "support/listing_screen.h"
#include "support/sheet_books.h"
#endif
#include "ui/AnschKontoForm.h"
#include "ui/BilanzForm.h"
#include "ui/EvaluationWindows.h"
#include "ui/QtText.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QTableView>
#include <QtTest>

using namespace velmora;
using namespace velmora::ui;

namespace {

using test::GridLines;

QStringList CoreLines(test::SheetDesk& d, const BalanceRequest& request) {
    const BalanceSelection sel = PrepareBalanceSheet(d.s.session, d.bk, request);
    QStringList lines;
    for (const std::string& line : test::ScreenLines(BuildBalanceSheet(d.s.session, d.bk, sel), d.s.session))
        lines << ToQt(line);
    return lines;
}

} // namespace

class TstBilanzForm : public QObject {
    Q_OBJECT
private slots:
    void excludedLevelsCannotBeChosen() {
        test::SheetDesk d;
        BilanzForm form(d.s.session, d.bk, d.views);
        form.show();
        QCOMPARE(form.windowTitle(), QString("Anschauen Bilanz und Erfolgsrechnung"));
        QVERIFY(form.findChild<QRadioButton*>("Stufe1")->isEnabled());
        QVERIFY(!form.findChild<QRadioButton*>("Stufe2")->isEnabled());
        QVERIFY(!form.findChild<QRadioButton*>("Stufe3")->isEnabled());
        QVERIFY(form.findChild<QRadioButton*>("Stufe4")->isChecked());
        QVERIFY(form.findChild<QPushButton*>("OKButton")->isEnabled());
        QVERIFY(!form.findChild<QPushButton*>("DruckenButton")->isEnabled());
        QVERIFY(!form.Grid()->isVisible());
        // The latest posting's date is offered.
        QCOMPARE(form.findChild<QLineEdit*>("BilanzStichTag")->text(), QString("20.3"));
        QCOMPARE(form.findChild<QLabel*>("StichtagLabel")->text(), QString("Bilanzstichtag, [TT.MM]:"));
    }

    void keyDateAndLevelGiveTheCoresRows() {
        test::SheetDesk d;
        BilanzForm form(d.s.session, d.bk, d.views);
        form.show();
        auto* keyDate = form.findChild<QLineEdit*>("BilanzStichTag");
        keyDate->setText("31.12");
        QTest::mouseClick(form.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        QVERIFY(form.Grid()->isVisible());
        QVERIFY(form.windowTitle().startsWith("DEMO: Bilanz am "));
        QCOMPARE(GridLines(form.Grid()), CoreLines(d, {"31.12", 4, 0}));

        // Another level hides the listing until OK builds it again.
        form.findChild<QRadioButton*>("Stufe1")->click();
        QCOMPARE(form.DetailLevel(), 1);
        QVERIFY(!form.Grid()->isVisible());
        QTest::mouseClick(form.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        QVERIFY(form.Grid()->isVisible());
        QCOMPARE(GridLines(form.Grid()), CoreLines(d, {"31.12", 1, 0}));

        // Summing debtors and creditors goes with level 4.
        form.findChild<QCheckBox*>("ZusfassBox")->click();
        QVERIFY(form.findChild<QRadioButton*>("Stufe4")->isChecked());
        QCOMPARE(form.SummarizeDebtorsCreditors(), 1);
        QTest::mouseClick(form.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        QCOMPARE(GridLines(form.Grid()), CoreLines(d, {"31.12", 4, 1}));
    }

    // A posting made from an account sheet opened here must mark the
    // balance sheet stale, so the sheet's dialog keeps the balance sheet as
    // the view to return to.
    void anAccountLineOpensItsSheetForThisView() {
        test::SheetDesk d;
        const EvaluationDesk desk{d.s.session, d.bk, d.views, nullptr, nullptr, {}, {}};
        auto* form = qobject_cast<BilanzForm*>(OpenEvaluation(desk, Evaluation::BalanceSheet, EvaluationMode::View));
        QVERIFY(form != nullptr);
        QTest::mouseClick(form->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        auto* kontoblatt = form->findChild<QPushButton*>("KontoblattCtrl");
        QVERIFY(kontoblatt->isEnabled()); // the first heading's first line is an account's
        QTest::mouseClick(kontoblatt, Qt::LeftButton);
        QVERIFY(d.views.Origin.ReturnView == ReturnView::BalanceSheet);
        AnschKontoForm* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<AnschKontoForm*>(w)) dialog = found;
        QVERIFY(dialog != nullptr);
        QCOMPARE(QString::fromStdString(d.bk.Views.AccountNumberInput), QString("1020")); // the current line's
        dialog->close();
        form->close();
    }
};

QTEST_MAIN(TstBilanzForm)
#include "tst_bilanzform.moc"
