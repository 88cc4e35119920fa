// The links of a tax definition as the user meets them from the
// standard-posting list: the two lists, adding and removing with their
// enabling, an account added twice, closing, which saves; and what a
// link is for: the posting form stores the tax after a sale on a linked
// account.
#ifndef Q_MOC_RUN
#include "posting/standard_table.h"
#include "support/standard_list_desk.h"
#endif
#include "ui/BuchenForm.h"
#include "ui/VerknuepfForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

using namespace velmora;
using namespace velmora::ui;

namespace {

using test::TypeInto;

// The list with the VAT definition of row 3 on account 2800, its link
// window opened with Verknüpfen.
struct Desk : test::StandardListDesk {
    // Set by Opened once Verknüpfen has opened the link window; the caption test checks that it is
    // not null.
    VerknuepfForm* form = nullptr;
    explicit Desk(UiLanguage lang = UiLanguage::German) : StandardListDesk(test::StandardBooks(true), lang) {
        ClickRow(3);
        // Going through the list's own button keeps the path the user takes.
        QTest::mouseClick(Button("Verkn\xC3\xBCpfen"), Qt::LeftButton);
        form = Opened<VerknuepfForm>();
    }
    QTreeWidget* List(const char* name) const { return form->findChild<QTreeWidget*>(name); }
    // The object names hold umlauts written as UTF-8 escapes, so they are read with fromUtf8 to
    // match.
    QPushButton* FormButton(const char* name) const { return form->findChild<QPushButton*>(QString::fromUtf8(name)); }
    static QList<int> Numbers(const QTreeWidget* list) {
        QList<int> numbers;
        for (int i = 0; i < list->topLevelItemCount(); ++i) numbers << list->topLevelItem(i)->text(0).toInt();
        return numbers;
    }
    // Clicks the centre of the item's rectangle on the viewport, as a user would, so the form's
    // click handling runs. A number that is not listed leads to no click.
    void Click(const char* list, int number) const {
        QTreeWidget* tree = List(list);
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->text(0).toInt() == number)
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                                  tree->visualItemRect(tree->topLevelItem(i)).center());
    }
    // Adding always starts in the right list, List2; the left list, List1, holds the links.
    void Add(int number) const {
        Click("List2", number);
        QTest::mouseClick(FormButton("Hinzuf\xC3\xBCgen"), Qt::LeftButton);
    }
    // Reads the links from the books, so a test can see what the form has already written there.
    std::vector<std::int32_t> Links() const { return LinkedNumbers(bk.Standards[3]); }
};

} // namespace

class TstVerknuepfForm : public QObject {
    Q_OBJECT
private slots:
    // The test casts these ints to UiLanguage, so 0 and 1 stand for the German and English rows.
    void captionsNameTheOwnAccount_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts"); // caption, prompt, the four buttons
        QTest::newRow("de") << 0
                            << QStringList{QString::fromUtf8("Verknüpfen Konto Nr. 2800"),
                                           QString::fromUtf8("Geben Sie an, mit welchen Umsatzkonten das Konto 2800 "
                                                             "Eigenkapital verknüpft werden soll:"),
                                           QString::fromUtf8("<< &Hinzufügen"), "&Entfernen", "Schliessen", "Hilfe"};
        QTest::newRow("en") << 1
                            << QStringList{"Link account no. 2800",
                                           "Indicate the accounts to be linked to the account 2800 Eigenkapital:",
                                           "<< &Add", "&Remove", "Quit", "Help"};
    }
    void captionsNameTheOwnAccount() {
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        Desk desk(static_cast<UiLanguage>(language));
        QVERIFY(desk.form != nullptr);
        // The close button is found by its name Zurück while its text reads Schliessen or Quit.
        // The literal is split after \xBC because a following c would be read as part of the hex
        // escape.
        QCOMPARE((QStringList{desk.form->windowTitle(), desk.form->findChild<QLabel*>("Label1")->text(),
                              desk.FormButton("Hinzuf\xC3\xBCgen")->text(), desk.FormButton("Entfernen")->text(),
                              desk.FormButton("Zur\xC3\xBC" "ck")->text(), desk.FormButton("Hilfe")->text()}),
                 texts);
    }

    // The right list: the expense and revenue detail accounts in chart
    // order, no balance-sheet or group account.
    void rightListHoldsTheTurnoverAccounts() {
        Desk desk;
        // The right list keeps chart order, not numeric order: 4000 comes before 3000.
        QCOMPARE(Desk::Numbers(desk.List("List2")), (QList<int>{4000, 3000, 3200}));
        QCOMPARE(desk.List("List2")->topLevelItem(1)->text(1), QString("Verkauf"));
        QCOMPARE(desk.List("List1")->topLevelItemCount(), 0);
    }

    void addingAndRemovingFollowTheClicks() {
        Desk desk;
        QPushButton* add = desk.FormButton("Hinzuf\xC3\xBCgen");
        QPushButton* remove = desk.FormButton("Entfernen");
        // Both buttons stay disabled until a click selects an account in their list.
        QVERIFY(!add->isEnabled());
        QVERIFY(!remove->isEnabled());
        desk.Add(3000);
        QVERIFY(add->isEnabled());
        QCOMPARE(Desk::Numbers(desk.List("List1")), QList<int>{3000});

        // Adding an account a second time brings a message and leaves the list as it was.
        desk.Add(3000);
        QCOMPARE(desk.s.prompter.Last().text, std::string("Dieses Konto ist schon zugewiesen!"));
        QCOMPARE(Desk::Numbers(desk.List("List1")), QList<int>{3000});

        desk.Add(4000);
        desk.Add(3200);
        // The left list is sorted by number, 3000, 3200, 4000, even though the accounts were added
        // as 3000, 4000, 3200.
        QCOMPARE(Desk::Numbers(desk.List("List1")), (QList<int>{3000, 3200, 4000}));
        QVERIFY(!remove->isEnabled());
        desk.Click("List1", 3200);
        QVERIFY(remove->isEnabled());
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(Desk::Numbers(desk.List("List1")), (QList<int>{3000, 4000}));
        // The links are stored in the books at once, before the window closes.
        QCOMPARE(desk.Links(), (std::vector<std::int32_t>{3000, 4000}));
        QCOMPARE(desk.bk.Standards[3].TaxAccountOfDef, 2800);

        // Each pass removes the first entry left, so two passes empty the list of 3000 and 4000.
        for (int i = 0; i < 2; ++i) {
            desk.Click("List1", Desk::Numbers(desk.List("List1")).front());
            QTest::mouseClick(remove, Qt::LeftButton);
        }
        QCOMPARE(desk.List("List1")->topLevelItemCount(), 0);
        QVERIFY(!remove->isEnabled());
    }

    void closingSavesAndTheListShowsTheLink() {
        Desk desk;
        desk.Add(3000);
        // Adding a link marks the structure as changed; closing saves and clears the mark.
        QCOMPARE(desk.bk.StructureDirty, 1);
        QTest::keyClick(desk.List("List1"), Qt::Key_Escape);
        // The window goes away only after its close has been handled, so the test polls for it.
        QTRY_VERIFY(desk.list->OpenWindow() == nullptr);
        QCOMPARE(desk.bk.StructureDirty, 0);
        // Column 6 of the list's row 3 tells that the definition now has a link.
        QCOMPARE(desk.Cell(3, 6), QString("ja"));
    }

    // A sale on the revenue account linked through the windows: the
    // posting form stores the tax contained in it right after it.
    void postingOnALinkedAccountStoresTheTax() {
        Desk desk;
        desk.Add(3000);
        QTest::mouseClick(desk.FormButton("Zur\xC3\xBC" "ck"), Qt::LeftButton);
        QTRY_VERIFY(desk.list->OpenWindow() == nullptr);
        QTest::mouseClick(desk.Button("Exit_Ctrl"), Qt::LeftButton);
        // The list is closed first and the test waits until it is gone, so the posting form then
        // opens on its own.
        QTRY_VERIFY(desk.menu->findChild<StaBuListForm*>("StaBuList_Form") == nullptr);

        desk.menu->Entry("Buchen")->trigger();
        auto* form = desk.menu->findChild<BuchenForm*>("Buchen_Form");
        QVERIFY(form != nullptr);
        // The posting form has to be the active window for Datum to get the focus the typing
        // needs.
        QApplication::setActiveWindow(form);
        QTRY_VERIFY(form->findChild<QLineEdit*>("Datum")->hasFocus());
        QVERIFY(TypeInto("Datum", "15.3"));
        QVERIFY(TypeInto("Betrag", "215"));
        QVERIFY(TypeInto("Kto", "1000"));
        QVERIFY(TypeInto("Gkto", "3000"));
        QVERIFY(TypeInto("Buchungstext", "Verkauf Meier"));
        // Two transactions: the sale and the tax posting stored after it.
        QCOMPARE(desk.bk.TransactionCount, 2);
        auto* grid = form->findChild<QTableWidget*>("Grid1");
        QCOMPARE(grid->item(1, 4)->text(), QString("7.5% MwSt. zu Nr. 1"));
        // 215 includes 7.5% tax: 215 / 1.075 = 200, leaving 15.00 of tax.
        QCOMPARE(grid->item(1, 1)->text(), QString("-15.00"));
        // From the revenue to the tax account: the books keep it the other way round.
        QCOMPARE(grid->item(1, 2)->text(), QString("2800"));
        QCOMPARE(grid->item(1, 3)->text(), QString("3000"));
    }
};

QTEST_MAIN(TstVerknuepfForm)
#include "tst_verknuepfform.moc"
