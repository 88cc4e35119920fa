// The account sheet as the user meets it: choosing an account and a month
// opens the sheet; deleting a posting from it updates the sheet and the
// balances.
#ifndef Q_MOC_RUN
#include "evaluations/sheet_view.h"
#include "support/grid_text.h"
#include "support/sheet_books.h"
#endif
#include "ui/AnschKontoForm.h"
#include "ui/Kontoblatt.h"
#include "ui/KtoblattModeForm.h"
#include "ui/QtText.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

using namespace velmora;
using namespace velmora::ui;

namespace {

// The rows of the grid as text, one line a row.
using test::GridLines;

// Column 7 holds the posting number as text. The first matching row is returned, or -1 when none
// matches, which is how a deleted posting is shown to be gone.
int RowOfNumber(QTableView* grid, const QString& number) {
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        if (grid->model()->index(r, 7).data().toString() == number) return r;
    return -1;
}

} // namespace

class TstKontoblatt : public QObject {
    Q_OBJECT
private slots:
    // Other regional settings taken while the sheet is open: it shows its
    // dates and amounts in the new forms at once.
    void anOpenSheetFollowsTheRegionalSettings() {
        test::SheetDesk d;
        AnschKontoForm form(d.s.session, d.bk, d.views);
        form.show();
        QTest::keyClicks(form.findChild<QLineEdit*>("Konto_Nr"), "1020");
        QTest::keyClick(form.findChild<QLineEdit*>("Konto_Nr"), Qt::Key_Return);
        QTest::mouseClick(form.findChild<QRadioButton*>("Monat"), Qt::LeftButton);
        auto* months = form.findChild<QComboBox*>("Monatsliste");
        months->setCurrentIndex(0);
        // setCurrentIndex alone does not emit activated, which QComboBox emits only on user
        // choice, so the signal is emitted by hand.
        emit months->activated(0);
        QTest::mouseClick(form.findChild<QPushButton*>("OK"), Qt::LeftButton);
        Kontoblatt* sheet = form.Sheet();
        QVERIFY(sheet != nullptr);
        QCOMPARE(GridLines(sheet->Grid()).first(), QString("1.1\tSaldovortrag:\t\t\t20,720.00\t0.00\t20,720.00\t"));
        // Only the session's forms change. The grid shows them after FormatsChanged, so "1.1"
        // becomes "1/1" and "20,720.00" becomes "20'720,00".
        d.s.session.Dates = {"MDY", "/"};
        d.s.session.Numbers = {',', '\''};
        sheet->FormatsChanged();
        QCOMPARE(GridLines(sheet->Grid()).first(), QString("1/1\tSaldovortrag:\t\t\t20'720,00\t0,00\t20'720,00\t"));
    }

    void choosingAnAccountAndAMonthOpensTheSheet() {
        test::SheetDesk d;
        AnschKontoForm form(d.s.session, d.bk, d.views);
        form.show();
        QCOMPARE(form.windowTitle(), QString("Anschauen Kontoblatt"));
        auto* ok = form.findChild<QPushButton*>("OK");
        // OK stays disabled until an account and a month are chosen.
        QVERIFY(!ok->isEnabled());

        QTest::keyClicks(form.findChild<QLineEdit*>("Konto_Nr"), "1020");
        QTest::keyClick(form.findChild<QLineEdit*>("Konto_Nr"), Qt::Key_Return);
        // Return in the number field fills the account name label.
        QCOMPARE(form.findChild<QLabel*>("Kontoname")->text(), QString("Bank \u00C4rzte"));
        QTest::mouseClick(form.findChild<QRadioButton*>("Monat"), Qt::LeftButton);
        auto* months = form.findChild<QComboBox*>("Monatsliste");
        QCOMPARE(months->count(), 12);
        QCOMPARE(months->currentText(), QString("M\u00E4rz")); // the month of the latest posting
        months->setCurrentIndex(0);
        emit months->activated(0);
        QVERIFY(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);

        Kontoblatt* sheet = form.Sheet();
        QVERIFY(sheet != nullptr);
        QVERIFY(!form.isVisible());
        QCOMPARE(sheet->windowTitle(), QString("DEMO: Konto 1020 Bank \u00C4rzte,  Monat Januar"));
        const QStringList lines = GridLines(sheet->Grid());
        // Seven lines for January, from the carried-forward balance to the month total. In that
        // total, 800.00 minus 1,000.00 gives the -200.00 in the last column.
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines.first(), QString("1.1\tSaldovortrag:\t\t\t20,720.00\t0.00\t20,720.00\t"));
        QCOMPARE(lines.last(), QString("31.1\tUmsatztotal Monat:\t\t\t800.00\t1,000.00\t-200.00\t"));
        QCOMPARE(sheet->Grid()->model()->headerData(3, Qt::Horizontal).toString(), QString("GKto"));

        // Closing the sheet brings the dialog back with the same choice.
        sheet->close();
        QVERIFY(form.isVisible());
        QVERIFY(form.findChild<QRadioButton*>("Monat")->isChecked());
        QCOMPARE(form.findChild<QLineEdit*>("Konto_Nr")->text(), QString("1020"));
    }

    void aMonthWithoutPostingsKeepsTheDialogOpen() {
        test::SheetDesk d;
        AnschKontoForm form(d.s.session, d.bk, d.views);
        form.show();
        QTest::keyClicks(form.findChild<QLineEdit*>("Konto_Nr"), "1100");
        QTest::mouseClick(form.findChild<QRadioButton*>("Monat"), Qt::LeftButton);
        // Index 3 is passed straight to activated, without setCurrentIndex.
        emit form.findChild<QComboBox*>("Monatsliste")->activated(3); // April
        QTest::mouseClick(form.findChild<QPushButton*>("OK"), Qt::LeftButton);
        QVERIFY(form.Sheet() == nullptr);
        QCOMPARE(ToQt(d.s.prompter.Last().text), QString("Das Konto enth\u00E4lt keine Buchungen f\u00FCr diese Periode!"));
        // The alternative allows runs where the dialog is not the active window and hasFocus
        // cannot be true.
        QVERIFY(form.findChild<QComboBox*>("Monatsliste")->hasFocus() || !form.isActiveWindow());
    }

    void deletingAPostingUpdatesTheSheetAndTheBalance() {
        test::SheetDesk d;
        AnschKontoForm form(d.s.session, d.bk, d.views);
        form.show();
        QTest::keyClicks(form.findChild<QLineEdit*>("Konto_Nr"), "1000");
        // Ganzes_Blatt shows the whole sheet, so posting 12 is present whatever its month.
        QTest::mouseClick(form.findChild<QRadioButton*>("Ganzes_Blatt"), Qt::LeftButton);
        QTest::mouseClick(form.findChild<QPushButton*>("OK"), Qt::LeftButton);
        Kontoblatt* sheet = form.Sheet();
        QVERIFY(sheet != nullptr);
        QTableView* grid = sheet->Grid();
        const int row = RowOfNumber(grid, "12");
        QVERIFY(row >= 0);
        QAction* remove = sheet->MenuEntry("L\xF6schen");
        // Deleting is only offered once a row is selected.
        QVERIFY(!remove->isEnabled());
        grid->selectRow(row);
        QVERIFY(remove->isEnabled());
        QVERIFY(!sheet->MenuEntry("Aendern")->isEnabled()); // no posting form yet

        const Currency cash = d.Balance(1000);
        // Two scripted Ok answers serve the two prompts that the delete is answered with here.
        d.s.prompter.script = {MessageAnswer::Ok, MessageAnswer::Ok};
        remove->trigger();
        QCOMPARE(RowOfNumber(grid, "12"), -1);
        // The account's balance falls by exactly FromUnits(1000), and the total row shows the
        // remaining sums.
        QCOMPARE(d.Balance(1000), cash - Currency::FromUnits(1000));
        QCOMPARE(GridLines(grid).last(), QString("\tT o t a l :\t\t\t5,500.25\t75.00\t5,425.25\t"));
    }

    void theOptionTakesEffectAtOnce() {
        test::SheetDesk d(UiLanguage::English);
        KtoblattModeForm form(d.s.session, d.bk);
        QCOMPARE(form.windowTitle(), QString("Account sheet option"));
        auto* never = form.findChild<QRadioButton*>("Option2");
        QVERIFY(form.findChild<QRadioButton*>("Option1")->isChecked());
        // The click alone stores the option and marks the structure dirty, with no OK pressed.
        QTest::mouseClick(never, Qt::LeftButton);
        QCOMPARE(int(d.bk.SheetRecalcHintOff), 1);
        QCOMPARE(d.bk.StructureDirty, 1);
        QTest::mouseClick(form.findChild<QPushButton*>("Abbrechen"), Qt::LeftButton);
        QCOMPARE(int(d.bk.SheetRecalcHintOff), 1); // Cancel only closes
    }
};

QTEST_MAIN(TstKontoblatt)
#include "tst_kontoblatt.moc"
