// The planning window as the user meets it: an account typed and Enter
// shows its month table; a series typed into the input bar (amount, Von,
// Bis, each with Enter) fills its months and the totals; Abbrechen ends
// the input and marks the overviews stale; a refused entry keeps the
// focus in its field.
#ifndef Q_MOC_RUN
#include "planning/plan_file.h"
#include "posting/stale_views.h"
#include "support/sheet_books.h"
#endif
#include "ui/LAMonInputForm.h"
#include "ui/PlanKtoForm.h"
#include "ui/QtText.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace velmora;
using namespace velmora::ui;

namespace {

struct PlanDesk {
    test::SheetDesk d;
    std::unique_ptr<PlanKtoForm> form;
    int asked = 0;

    PlanDesk() {
        d.bk.PlanFileReady = 0;
        d.bk.LastMonthAsked = 0;
        form = std::make_unique<PlanKtoForm>(d.s.session, d.bk, d.views);
        PlanKtoForm::Hooks hooks;
        hooks.AskLastCompleteMonth = [this] {
            ++asked;
            d.bk.LastMonthAsked = 1;
        };
        form->SetHooks(hooks);
        form->show();
        form->activateWindow();
    }
    template <typename W> W* Find(const char* name) { return form->findChild<W*>(name); }
    QString Cell(QTableWidget* t, int row, int column) { return t->item(row, column) ? t->item(row, column)->text() : ""; }
    void Type(QWidget* field, const QString& text) {
        field->setFocus();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
};

} // namespace

class TstPlanKto : public QObject {
    Q_OBJECT
private slots:
    void aSeriesTypedIntoTheInputBarFillsItsMonthsAndTotals() {
        PlanDesk p;
        QTRY_COMPARE(p.asked, 1); // once, on opening
        QVERIFY(QTest::qWaitForWindowActive(p.form.get()));
        p.Type(p.Find<QLineEdit>("Konto_Nr"), "4000");
        QCOMPARE(p.Find<QLabel>("Label2")->text(), QString("Material  4000"));
        QTableWidget* table = p.form->MonthTable();
        QCOMPARE(p.Cell(table, 0, 0), QString("Jul"));
        QCOMPARE(p.Cell(table, 1, 3), QString("480.00"));  // August so far: actual
        QCOMPARE(p.Cell(table, 1, 4), QString("\u2022")); // marked 'Bisher'

        QTest::mouseClick(p.Find<QPushButton>("BudgetCtrl"), Qt::LeftButton);
        QVERIFY(p.Find<QFrame>("InputBar")->isVisible());
        QVERIFY(!p.Find<QLineEdit>("Konto_Nr")->isEnabled());
        QTRY_VERIFY(p.Find<QLineEdit>("MonatlBetrag")->hasFocus());
        QTest::keyClicks(p.Find<QLineEdit>("MonatlBetrag"), "1234.5");
        QTest::keyClick(p.Find<QLineEdit>("MonatlBetrag"), Qt::Key_Return);
        QTRY_VERIFY(p.Find<QComboBox>("Combo1")->hasFocus());
        p.Find<QComboBox>("Combo1")->setCurrentIndex(6); // Jul
        QTest::keyClick(p.Find<QComboBox>("Combo1"), Qt::Key_Return);
        p.Find<QComboBox>("Combo2")->setCurrentIndex(5); // Jun
        QTest::keyClick(p.Find<QComboBox>("Combo2"), Qt::Key_Return);
        QCOMPARE(p.Cell(table, 0, 2), QString("1,234"));
        QCOMPARE(p.Cell(table, 11, 2), QString("1,234"));
        QCOMPARE(p.Cell(table, 13, 2), QString("14,808")); // the total row
        QCOMPARE(p.Cell(p.form->Averages(), 1, 1), QString("1,234"));
        QVERIFY(p.Find<QLineEdit>("MonatlBetrag")->text().isEmpty());

        QTest::mouseClick(p.Find<QPushButton>("AbbrechenCtrl"), Qt::LeftButton);
        QVERIFY(!p.Find<QFrame>("InputBar")->isVisible());
        QVERIFY(p.Find<QLineEdit>("Konto_Nr")->isEnabled());
        QCOMPARE(p.d.views.Marks.YearOverviewStale, -1);
        QCOMPARE(p.d.views.Marks.MonthOverviewStale, -1);
    }

    // Clicking month rows: the first sets Von, the second Bis and enters.
    void clickedMonthsEnterAndRefusalsKeepTheirField() {
        PlanDesk p;
        QVERIFY(QTest::qWaitForWindowActive(p.form.get()));
        p.Type(p.Find<QLineEdit>("Konto_Nr"), "3000");
        QTest::mouseClick(p.Find<QPushButton>("BishSch\u00e4tzCtrl"), Qt::LeftButton);
        QTest::keyClicks(p.Find<QLineEdit>("MonatlBetrag"), "700");
        QTableWidget* table = p.form->MonthTable();
        emit table->cellClicked(4, 1); // November
        emit table->cellClicked(7, 1); // February
        QCOMPARE(p.Cell(table, 4, 3), QString("700.00"));
        QCOMPARE(p.Cell(table, 7, 3), QString("700.00"));
        QCOMPARE(p.Cell(table, 8, 3), QString("0.00"));
        // An estimate of a 'Bisher' month: refused, the focus on Von.
        QTest::keyClicks(p.Find<QLineEdit>("MonatlBetrag"), "5");
        p.Find<QComboBox>("Combo1")->setCurrentIndex(7); // Aug
        p.Find<QComboBox>("Combo2")->setCurrentIndex(7);
        QTest::mouseClick(p.Find<QPushButton>("InputOK"), Qt::LeftButton);
        QCOMPARE(ToQt(p.d.s.prompter.Last().text), QString("In Bereich 'Bisher'!"));
        QTRY_VERIFY(p.Find<QComboBox>("Combo1")->hasFocus());
        // Escape ends the input first, then closes the window.
        QTest::keyClick(p.form.get(), Qt::Key_Escape);
        QVERIFY(!p.Find<QFrame>("InputBar")->isVisible());
        QTest::keyClick(p.form.get(), Qt::Key_Escape);
        QVERIFY(!p.form->isVisible());
    }

    // The last complete month: the list shows the current one; Enter takes
    // the choice; a month outside the period is refused and the dialog stays.
    void theLastCompleteMonthIsChosenFromTheList() {
        test::SheetDesk d;
        d.bk.PeriodEndMonth = 12; // July to December
        d.bk.LastCompleteMonth = 9;
        LAMonInputForm form(d.s.session, d.bk);
        form.show();
        auto* combo = form.findChild<QComboBox*>("Combo1");
        QCOMPARE(combo->currentText(), QString("September"));
        QCOMPARE(combo->itemText(0), QString("Keiner"));
        combo->setCurrentIndex(1); // January: after the period
        QTest::keyClick(&form, Qt::Key_Return);
        QCOMPARE(ToQt(d.s.prompter.Last().text), QString("Ausserhalb Buchungsperiode!"));
        QVERIFY(form.isVisible());
        combo->setCurrentIndex(11);
        QTest::keyClick(&form, Qt::Key_Return);
        QVERIFY(!form.isVisible());
        QCOMPARE(d.bk.LastCompleteMonth, 11);
        QCOMPARE(d.bk.LastMonthAsked, 1);
    }
};

QTEST_MAIN(TstPlanKto)
#include "tst_plankto.moc"
