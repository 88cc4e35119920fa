// The picker of standard postings as the user meets it from the posting
// form's Standardbuchung button: a standard posting fills the fields and
// the form goes on in the field it was left in, an automatic definition
// stores its sub-posting for the posting stored last, an empty row keeps
// the picker open, Esc hands back.
#ifndef Q_MOC_RUN
#include "support/posting_form_desk.h"
#include "support/standard_list_desk.h"
#endif
#include "ui/StaBuShowForm.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace velmora;
using namespace velmora::ui;

namespace {

using test::TypeInto;

struct Desk : test::PostingFormDesk {
    explicit Desk(UiLanguage lang = UiLanguage::German) : PostingFormDesk(test::StandardBooks(true), lang) {}
    QLabel* Label(const char* name) const { return form->findChild<QLabel*>(name); }
    // The button pressed with the mouse, as the field in focus is left.
    StaBuShowForm* OpenPicker() const {
        auto* button = form->findChild<QPushButton*>("StandardButton");
        if (!button->isEnabled()) return nullptr;
        QTest::mouseClick(button, Qt::LeftButton);
        auto* picker = form->findChild<StaBuShowForm*>("StaBuShow_Form");
        if (picker != nullptr) QApplication::setActiveWindow(picker);
        return picker != nullptr && picker->isVisible() ? picker : nullptr;
    }
    static void ClickRow(StaBuShowForm* picker, int row) {
        auto* grid = picker->findChild<QTableWidget*>("Grid1");
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row - 1, 4)).center());
    }
    // Back in the posting form, as the window manager hands it the focus.
    void Back() const { QApplication::setActiveWindow(form); }
    QTableWidget* List() const { return form->findChild<QTableWidget*>("Grid1"); }
};

} // namespace

class TstStaBuShowForm : public QObject {
    Q_OBJECT
private slots:
    void pickerShowsTheTableWithItsShortHeaders() {
        Desk desk(UiLanguage::English);
        StaBuShowForm* picker = desk.OpenPicker();
        QVERIFY(picker != nullptr);
        QCOMPARE(picker->windowTitle(), QString("Standard transactions"));
        auto* grid = picker->findChild<QTableWidget*>("Grid1");
        QCOMPARE(grid->horizontalHeaderItem(6)->text(), QString("Link"));
        QCOMPARE(grid->rowCount(), 5); // three in use and two more
        QCOMPARE(grid->item(0, 5)->text(), QString("Ctrl-V"));
        QCOMPARE(grid->item(0, 6)->text(), QString("yes"));
        QCOMPARE(grid->currentRow(), 0);
        QCOMPARE(picker->findChild<QPushButton*>("Abbrechen")->text(), QString("Cancel"));
    }

    void standardPostingFillsTheFieldsAndTheFormGoesOnWhereItWas() {
        Desk desk;
        QTRY_VERIFY(desk.Field("Datum")->hasFocus());
        QVERIFY(TypeInto("Datum", "15.3"));
        QVERIFY(TypeInto("Betrag", "20"));
        QVERIFY(desk.Field("Kto")->hasFocus());
        StaBuShowForm* picker = desk.OpenPicker();
        QVERIFY(picker != nullptr);
        Desk::ClickRow(picker, 2);
        QVERIFY(!picker->isVisible());
        desk.Back();
        QCOMPARE(desk.Field("Datum")->text(), QString("1.7"));
        QCOMPARE(desk.Field("Betrag")->text(), QString("100.00"));
        QCOMPARE(desk.Field("Kto")->text(), QString("4000"));
        QCOMPARE(desk.Label("Label8")->text(), QString("Material"));
        QCOMPARE(desk.Field("Gkto")->text(), QString("1020"));
        QCOMPARE(desk.Label("Label9")->text(), QString::fromUtf8("Bank Ärzte"));
        QCOMPARE(desk.Field("Buchungstext")->text(), QString("Material"));
        QTRY_VERIFY(desk.Field("Kto")->hasFocus());
        QCOMPARE(desk.bk.TransactionCount, 0);
    }

    // A standard posting without amount leaves the amount as it was.
    void onlyTheFieldsTheStandardPostingDefinesChange() {
        Desk desk;
        QTRY_VERIFY(desk.Field("Datum")->hasFocus());
        QVERIFY(TypeInto("Datum", "15.3"));
        QVERIFY(TypeInto("Betrag", "20"));
        StaBuShowForm* picker = desk.OpenPicker();
        QVERIFY(picker != nullptr);
        Desk::ClickRow(picker, 1);
        desk.Back();
        QCOMPARE(desk.Field("Datum")->text(), QString("15.3"));
        QCOMPARE(desk.Field("Betrag")->text(), QString("20.00"));
        QCOMPARE(desk.Field("Gkto")->text(), QString("3000"));
        QCOMPARE(desk.Field("Buchungstext")->text(), QString("Barverkauf"));
    }

    void emptyRowKeepsThePickerOpenAndEscHandsBack() {
        Desk desk;
        QTRY_VERIFY(desk.Field("Datum")->hasFocus());
        QVERIFY(TypeInto("Datum", "15.3"));
        StaBuShowForm* picker = desk.OpenPicker();
        QVERIFY(picker != nullptr);
        Desk::ClickRow(picker, 4);
        QVERIFY(picker->isVisible());
        QTest::keyClick(picker->findChild<QTableWidget*>("Grid1"), Qt::Key_Escape);
        QVERIFY(!picker->isVisible());
        desk.Back();
        QTRY_VERIFY(desk.Field("Betrag")->hasFocus());
        QCOMPARE(desk.Field("Betrag")->text(), QString());
    }

    // The value-added tax contained in the sale stored last is stored at
    // once, as a sub-posting referring to it, and the next posting starts.
    void automaticDefinitionStoresTheSubPostingOfTheLastPosting() {
        Desk desk;
        QTRY_VERIFY(desk.Field("Datum")->hasFocus());
        QVERIFY(TypeInto("Datum", "15.3"));
        QVERIFY(TypeInto("Betrag", "107.50"));
        QVERIFY(TypeInto("Kto", "1000"));
        QVERIFY(TypeInto("Gkto", "3200"));
        QVERIFY(TypeInto("Buchungstext", "Beratung"));
        QCOMPARE(desk.bk.TransactionCount, 1);
        StaBuShowForm* picker = desk.OpenPicker();
        QVERIFY(picker != nullptr);
        Desk::ClickRow(picker, 3);
        desk.Back();
        QCOMPARE(desk.bk.TransactionCount, 2);
        QCOMPARE(desk.List()->item(1, 4)->text(), QString("7.5% MwSt. zu Nr. 1"));
        QCOMPARE(desk.List()->item(1, 1)->text(), QString("-7.50"));
        QCOMPARE(desk.List()->item(1, 2)->text(), QString("2800"));
        QCOMPARE(desk.List()->item(1, 3)->text(), QString("3200"));
        QTRY_VERIFY(desk.Field("Datum")->hasFocus());
        QCOMPARE(desk.Field("Nummer")->text(), QString("3"));
    }
};

QTEST_MAIN(TstStaBuShowForm)
#include "tst_stabushowform.moc"
