// The standard-posting list as the user meets it from the options menu:
// what the grid shows, which buttons a row allows, defining into an
// occupied row, deleting and the empty-line buttons, and Esc, which saves
// what changed and hands back to the main window.
#ifndef Q_MOC_RUN
#include "support/standard_list_desk.h"
#endif
#include "ui/AutoBuDefForm.h"
#include "ui/StaBuDefForm.h"
#include "ui/StaBuListForm.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

using namespace velmora;
using namespace velmora::ui;

namespace {

using Desk = test::StandardListDesk;

QStringList RowCells(const Desk& desk, int row) {
    QStringList cells;
    for (int c = 0; c < 7; ++c) cells << desk.Cell(row, c);
    return cells;
}

// Which of the row buttons are enabled, in the order of the window.
QString Enabled(const Desk& desk) {
    QString marks;
    for (const char* name : {"Hinzuf\xC3\xBCgen", "Aendern", "Loesch__Ctrl", "Verkn\xC3\xBCpfen", "Insert_Ctrl", "Entf_Ctrl"})
        marks += desk.Button(name)->isEnabled() ? '1' : '0';
    return marks;
}

} // namespace

class TstStaBuListForm : public QObject {
    Q_OBJECT
private slots:
    void gridShowsTheTableWithHotKeysAndLinks_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("linkedHeader");
        QTest::addColumn<QString>("linked");
        QTest::newRow("de") << 0 << "Standardbuchungen definieren" << QString::fromUtf8("Verknüpft") << "ja";
        QTest::newRow("en") << 1 << "Define standard (and automatic) transactions" << "Linked" << "yes";
        QTest::newRow("fr") << 2 << QString::fromUtf8("Définition de transactions standard (et automatiques)")
                            << "Liaison" << "oui";
    }
    void gridShowsTheTableWithHotKeysAndLinks() {
        QFETCH(int, language);
        QFETCH(QString, caption);
        QFETCH(QString, linkedHeader);
        QFETCH(QString, linked);
        Desk desk(test::StandardBooks(true), static_cast<UiLanguage>(language));
        QVERIFY(desk.list != nullptr);
        QCOMPARE(desk.list->windowTitle(), caption);
        QCOMPARE(desk.Grid()->horizontalHeaderItem(6)->text(), linkedHeader);
        QCOMPARE(desk.Grid()->rowCount(), 23); // three in use: room for twenty-three
        QCOMPARE(RowCells(desk, 1), (QStringList{"", "", "1000", "3000", "Barverkauf", "Ctrl-V", linked}));
        QCOMPARE(RowCells(desk, 2), (QStringList{"1.7", "100.00", "4000", "1020", "Material", "", ""}));
        QCOMPARE(RowCells(desk, 3),
                 (QStringList{"", "-6.976744186046512%", "2800", "", "7.5% MwSt. zu Nr. #####", "Ctrl-M", ""}));
        QCOMPARE(desk.Grid()->currentRow(), 0);
        QVERIFY(desk.Grid()->item(0, 0)->isSelected());
    }

    // Ändern and Löschen for a row that shows something, Leerzeile
    // entfernen for one that does not, Verknüpfen for a tax definition
    // only, Definieren once a type is chosen.
    void buttonsFollowTheRowAndTheType() {
        Desk desk(test::StandardBooks(true));
        QCOMPARE(Enabled(desk), QString("011010"));
        desk.ClickRow(3);
        QCOMPARE(Enabled(desk), QString("011110"));
        desk.ClickRow(5);
        QCOMPARE(Enabled(desk), QString("000011"));
        desk.list->findChild<QRadioButton*>("Automatik_Button")->click();
        QCOMPARE(Enabled(desk), QString("100011"));
    }

    void definingIntoAnOccupiedRowIsRefused() {
        Desk desk(test::StandardBooks());
        desk.Define("Standard_Button", 2);
        QCOMPARE(desk.s.prompter.Last().text,
                 std::string("Listenplatz ist besetzt. Zuerst Cursor auf leere Zeile setzen!"));
        QCOMPARE(desk.s.prompter.Last().title, std::string("Fehler!"));
        QVERIFY(desk.list->OpenWindow() == nullptr);
        QCOMPARE(desk.bk.StandardCount, std::int16_t{2});
    }

    // Definieren on an empty row opens the window of the type chosen;
    // Ändern opens the one of the row's kind, as a double click does.
    void eachRowOpensTheWindowOfItsKind() {
        Desk desk(test::StandardBooks(true));
        desk.Define("Automatik_Button", 5);
        QVERIFY(desk.Opened<AutoBuDefForm>() != nullptr);
        QCOMPARE(desk.Opened<AutoBuDefForm>()->Row(), 5);
        desk.list->OpenWindow()->reject();
        QTRY_VERIFY(desk.list->OpenWindow() == nullptr);

        desk.DoubleClickRow(2);
        auto* standard = desk.Opened<StaBuDefForm>();
        QVERIFY(standard != nullptr);
        QCOMPARE(standard->findChild<QLineEdit*>("Buchungstext")->text(), QString("Material"));
        standard->reject();
        QTRY_VERIFY(desk.list->OpenWindow() == nullptr);

        desk.ClickRow(3);
        QTest::mouseClick(desk.Button("Aendern"), Qt::LeftButton);
        QVERIFY(desk.Opened<AutoBuDefForm>() != nullptr);
    }

    void deletingAndTheEmptyLineButtonsMoveTheRows() {
        Desk desk(test::StandardBooks(true));
        desk.ClickRow(2);
        QTest::mouseClick(desk.Button("Loesch__Ctrl"), Qt::LeftButton);
        QCOMPARE(desk.Cell(2, 4), QString()); // a middle row: left empty
        QCOMPARE(desk.bk.StandardCount, std::int16_t{3});
        QVERIFY(desk.Button("Entf_Ctrl")->isEnabled());
        QTest::mouseClick(desk.Button("Entf_Ctrl"), Qt::LeftButton);
        QCOMPARE(desk.Cell(2, 4), QString("7.5% MwSt. zu Nr. #####"));
        QCOMPARE(desk.bk.StandardCount, std::int16_t{2});

        desk.ClickRow(1);
        QTest::mouseClick(desk.Button("Insert_Ctrl"), Qt::LeftButton);
        QCOMPARE(desk.Cell(1, 4), QString());
        QCOMPARE(desk.Cell(2, 4), QString("Barverkauf"));
        QCOMPARE(desk.Cell(2, 6), QString("ja")); // the links move with their row
        QCOMPARE(desk.bk.StandardCount, std::int16_t{3});

        desk.ClickRow(3);
        QTest::mouseClick(desk.Button("Loesch__Ctrl"), Qt::LeftButton);
        QCOMPARE(desk.bk.StandardCount, std::int16_t{2}); // the last row in use: the table shortens
    }

    void escSavesWhatChangedAndHandsBackToTheMainWindow() {
        Desk desk(test::StandardBooks());
        QSignalSpy closed(desk.list, &StaBuListForm::closed);
        desk.ClickRow(2);
        QTest::mouseClick(desk.Button("Loesch__Ctrl"), Qt::LeftButton);
        QCOMPARE(desk.bk.StructureDirty, 1);
        QTest::keyClick(desk.Grid(), Qt::Key_Escape);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(desk.bk.StructureDirty, 0);
        QTRY_VERIFY(desk.menu->findChild<StaBuListForm*>("StaBuList_Form") == nullptr);

        Bookkeeping reread;
        CloseBookkeeping(desk.s.session, desk.bk);
        OpenBookkeeping(desk.s.session, reread, "DEMO.VLM", {});
        QCOMPARE(reread.StandardCount, std::int16_t{1});
        QCOMPARE(reread.Standards[1].StandardPosting[5], std::string("Barverkauf"));
    }
};

QTEST_MAIN(TstStaBuListForm)
#include "tst_stabulistform.moc"
