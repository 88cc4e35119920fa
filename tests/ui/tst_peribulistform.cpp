// The periodic postings' list as the user meets it from the options menu:
// what the grid shows in each language, which buttons a row allows,
// Definieren on a row that has meanwhile been filled, deleting and the
// empty-line buttons, and closing, which offers what has fallen due.
#ifndef Q_MOC_RUN
#include "posting/posting_form_controller.h"
#include "support/periodic_list_desk.h"
#endif
#include "ui/BuchenForm.h"
#include "ui/PeribuDefForm.h"
#include "ui/PeriBuListForm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace velmora;
using namespace velmora::ui;

namespace {

using Desk = test::PeriodicListDesk;

QStringList RowCells(const Desk& desk, int row) {
    QStringList cells;
    for (int c = 0; c < 6; ++c) cells << desk.Cell(row, c);
    return cells;
}

// Which of the row buttons are enabled, in the order of the window.
QString Enabled(const Desk& desk) {
    QString marks;
    for (const char* name : {"Hinzuf\xC3\xBCgen", "Aendern", "Loesch__Ctrl", "Insert_Ctrl", "Entf_Ctrl"})
        marks += desk.Button(name)->isEnabled() ? '1' : '0';
    return marks;
}

} // namespace

class TstPeriBuListForm : public QObject {
    Q_OBJECT
private slots:
    void gridShowsTheDefinitionWithItsInterval_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("lastHeader");
        QTest::addColumn<QString>("interval");
        QTest::newRow("de") << 0 << "Periodische Automatikbuchungen definieren" << "Dann, jeweils"
                            << QString::fromUtf8("2-wöchentlich");
        QTest::newRow("en") << 1 << "Define periodically recurring transactions" << "Then, recurrring" << "2-weekly";
    }
    void gridShowsTheDefinitionWithItsInterval() {
        QFETCH(int, language);
        QFETCH(QString, caption);
        QFETCH(QString, lastHeader);
        QFETCH(QString, interval);
        Desk desk(test::PeriodicBooks(), static_cast<UiLanguage>(language));
        QVERIFY(desk.list != nullptr);
        QCOMPARE(desk.list->windowTitle(), caption);
        QCOMPARE(desk.Grid()->columnCount(), 6);
        QCOMPARE(desk.Grid()->horizontalHeaderItem(5)->text(), lastHeader);
        QCOMPARE(desk.Grid()->rowCount(), 23);
        // The last date dealt with is no column of the list.
        QCOMPARE(RowCells(desk, 1), (QStringList{"5.3", "1200.00", "4000", "1020", "Miete", interval}));
        QCOMPARE(RowCells(desk, 2), (QStringList{"", "", "", "", "", ""}));
        QVERIFY(desk.Grid()->item(0, 5)->isSelected());
        QVERIFY(!desk.Grid()->item(1, 0)->isSelected());
    }

    // Ändern and Löschen for a row that shows something, Definieren and
    // Leerzeile entfernen for one that does not.
    void buttonsFollowTheRow() {
        Desk desk(test::PeriodicBooks());
        QCOMPARE(Enabled(desk), QString("01110"));
        desk.ClickRow(4);
        QCOMPARE(Enabled(desk), QString("10011"));
    }

    // Definieren acts on the table as it is, not on the buttons as they
    // were drawn: a row filled meanwhile is refused.
    void definingIntoAnOccupiedRowIsRefused() {
        Desk desk(test::PeriodicBooks());
        desk.ClickRow(2);
        desk.bk.PeriodicPostingCount = 2;
        desk.bk.Periodics[2] = desk.bk.Periodics[1];
        QTest::mouseClick(desk.Button("Hinzuf\xC3\xBCgen"), Qt::LeftButton);
        QCOMPARE(desk.s.prompter.Last().text,
                 std::string("Listenplatz ist besetzt. Zuerst Cursor auf leere Zeile setzen!"));
        QCOMPARE(desk.s.prompter.Last().title, std::string("Fehler!"));
        QVERIFY(desk.list->OpenWindow() == nullptr);
    }

    // Definieren below the list takes the rows between into it, as empty
    // rows; Abbrechen keeps them there.
    void definingBelowTheListOpensAnEmptyForm() {
        Desk desk(test::PeriodicBooks());
        desk.Define(5);
        auto* form = desk.Opened<PeribuDefForm>();
        QVERIFY(form != nullptr);
        QCOMPARE(form->Slot(), 5);
        QCOMPARE(form->findChild<QLineEdit*>("Buchungstext")->text(), QString());
        QCOMPARE(desk.bk.PeriodicPostingCount, std::int16_t{5});
        QTest::keyClick(form, Qt::Key_Escape);
        QTRY_VERIFY(desk.list->OpenWindow() == nullptr);
        QCOMPARE(desk.bk.PeriodicPostingCount, std::int16_t{5});
        QCOMPARE(desk.list->focusWidget(), desk.Grid());
    }

    void changingOpensTheRowsDefinition() {
        Desk desk(test::PeriodicBooks());
        desk.DoubleClickRow(1);
        auto* form = desk.Opened<PeribuDefForm>();
        QVERIFY(form != nullptr);
        QCOMPARE(form->findChild<QLineEdit*>("Buchungstext")->text(), QString("Miete"));
        QCOMPARE(form->findChild<QComboBox*>("PeriodizCombo")->currentText(), QString::fromUtf8("2-wöchentlich"));
    }

    void deletingAndTheEmptyLineButtonsMoveTheRows() {
        Desk desk(test::PeriodicBooks(true));
        desk.ClickRow(1);
        QTest::mouseClick(desk.Button("Insert_Ctrl"), Qt::LeftButton);
        QCOMPARE(desk.Cell(1, 4), QString());
        QCOMPARE(desk.Cell(2, 4), QString("Miete"));
        QCOMPARE(desk.Cell(3, 4), QString("Bargeldbezug"));
        QCOMPARE(desk.bk.PeriodicPostingCount, std::int16_t{3});
        QVERIFY(desk.Button("Entf_Ctrl")->isEnabled());
        QTest::mouseClick(desk.Button("Entf_Ctrl"), Qt::LeftButton);
        QCOMPARE(desk.Cell(1, 4), QString("Miete"));
        QCOMPARE(desk.bk.PeriodicPostingCount, std::int16_t{2});

        QTest::mouseClick(desk.Button("Loesch__Ctrl"), Qt::LeftButton);
        QCOMPARE(RowCells(desk, 1), (QStringList{"", "", "", "", "", ""}));
        QCOMPARE(desk.bk.PeriodicPostingCount, std::int16_t{2}); // a gap, not the end
        QCOMPARE(Enabled(desk), QString("10011"));
    }

    // Esc closes: the question is asked anew though it was answered before
    // in this bookkeeping, and Yes enters what is due into the posting
    // form's list; the structure is saved with the dates dealt with.
    void closingEntersWhatHasFallenDue() {
        Desk desk(test::PeriodicBooks(true));
        desk.bk.Views.AutoEntryConfirmed = 1;
        QSignalSpy closed(desk.list, &PeriBuListForm::closed);
        QTest::keyClick(desk.Grid(), Qt::Key_Escape);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(desk.s.prompter.shown.size(), std::size_t{2});
        QCOMPARE(desk.s.prompter.shown[0].title, std::string("Periodische Automatikbuchungen"));
        QCOMPARE(desk.s.prompter.shown[0].buttons, MessageButtons::YesNo);
        QCOMPARE(desk.s.prompter.shown[1].title, std::string("Information"));
        QCOMPARE(desk.bk.TransactionCount, 2);
        QCOMPARE(desk.bk.Periodics[2].PeriodicPostingTable[6], std::string("1.9"));
        QCOMPARE(desk.bk.StructureDirty, 0);
        QTRY_VERIFY(desk.menu->findChild<PeriBuListForm*>("PeriBuList_Form") == nullptr);

        // Loaded hidden for them, the posting form shows them once opened.
        auto* form = desk.menu->findChild<BuchenForm*>("Buchen_Form");
        QVERIFY(form != nullptr);
        QVERIFY(!form->isVisible());
        QCOMPARE(form->Controller().UsedListRows(), 2);
        desk.menu->Entry("Buchen")->trigger();
        auto* list = form->findChild<QTableWidget*>("Grid1");
        QVERIFY(list != nullptr);
        QCOMPARE(list->item(0, 0)->text(), QString("1.8"));
        QCOMPARE(list->item(1, 0)->text(), QString("1.9"));
        QCOMPARE(list->item(1, 4)->text(), QString("Bargeldbezug"));
    }

    void closingWithNothingDueAsksNothing() {
        Desk desk(test::PeriodicBooks());
        QTest::mouseClick(desk.Button("Exit_Ctrl"), Qt::LeftButton);
        QVERIFY(desk.s.prompter.shown.empty());
        QCOMPARE(desk.bk.TransactionCount, 0);
        QVERIFY(desk.menu->findChild<BuchenForm*>("Buchen_Form") == nullptr);
    }
};

QTEST_MAIN(TstPeriBuListForm)
#include "tst_peribulistform.moc"
