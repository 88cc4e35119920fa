// The account list as the user meets it beside the posting form: the keys
// and buttons that choose a list, what each list shows, a pick that fills
// the posting form's field and moves on, Esc, and the account planning's
// and a chart without debtors' restrictions.
#ifndef Q_MOC_RUN
#include "support/posting_form_desk.h"
#include "support/sample_books.h"
#endif
#include "ui/AccountListOpeners.h"
#include "ui/AnschKontoForm.h"
#include "ui/EvaluationWindows.h"
#include "ui/BuchenForm.h"
#include "ui/KontenlisteForm.h"
#include "ui/KontenplanForm.h"
#include "ui/MainMenu.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

using namespace velmora;
using namespace velmora::ui;

namespace {

using test::TypeInto;

// Every Desk starts from the sample books with StrictMode and OvertypeMode set to 0. Only
// NoDebtors varies, narrowed to std::int16_t: Desk() keeps the debtor and creditor lists, and
// Desk(1) gives the chart that withoutDebtorsTheAssetKeyShowsAllAssets checks.
Bookkeeping Saved(int noDebtors) {
    Bookkeeping saved = test::SampleBooks();
    saved.StrictMode = 0;
    saved.OvertypeMode = 0;
    saved.NoDebtors = static_cast<std::int16_t>(noDebtors);
    return saved;
}

// The sample books with the posting form, the account list wired to it as
// the main window wires it.
struct Desk : test::PostingFormDesk {
    // The list is connected once, here, to this desk's session, books, menu and form. Every later
    // OpenListFrom or ShowAccountList call therefore finds the list already bound to this posting
    // form.
    explicit Desk(int noDebtors = 0) : PostingFormDesk(Saved(noDebtors)) {
        ConnectAccountList(s.session, bk, menu.get(), *form);
    }
    // The list is looked up through the menu on each call and never cached. After the chart editor
    // closes, this returns nullptr, which closingTheChartEditorUnloadsTheList relies on.
    KontenlisteForm* List() const { return AccountListOf(menu.get()); }
    // The two trees are tried in this order and the first visible one is returned, or nullptr when
    // neither shows. Key, Entry and Click all go through here, so they act on whichever tree is on
    // screen at the moment of the call.
    QTreeWidget* Shown() const {
        for (const char* name : {"Kontenliste(1)", "Kontenliste(2)"})
            if (auto* tree = List()->findChild<QTreeWidget*>(name); tree->isVisible()) return tree;
        return nullptr;
    }
    // The account field takes the focus and its list button is pressed.
    bool OpenListFrom(const char* field) {
        // Focus has to reach the field before the button is pressed, because the pick later fills
        // the field that had the focus. If focus never arrives within qWaitFor's timeout, this
        // returns false, so the caller's QVERIFY fails instead of clicking blind.
        Field(field)->setFocus();
        if (!QTest::qWaitFor([&] { return Field(field)->hasFocus(); })) return false;
        auto* button = form->findChild<QPushButton*>("Kontenliste_Button");
        // A disabled list button also counts as failure rather than a silent click that does
        // nothing.
        if (!button->isEnabled()) return false;
        QTest::mouseClick(button, Qt::LeftButton);
        // Opening counts as done only when the list exists and is visible after the click.
        return List() != nullptr && List()->isVisible();
    }
    void Key(char key) const { QTest::keyClick(Shown(), key); }
    // Entries are matched on the number stored under Qt::UserRole in column 0, not on the shown
    // text. The D and K lists show the name first and the number as "(1100)" in column 1, so the
    // text alone would not find them.
    QTreeWidgetItem* Entry(int number) const {
        QTreeWidget* tree = Shown();
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->data(0, Qt::UserRole).toInt() == number) return tree->topLevelItem(i);
        return nullptr;
    }
    // The click goes to the viewport at the centre of the item's rectangle, so it takes the real
    // mouse path, not a programmatic setCurrentItem.
    void Click(QTreeWidgetItem* item) const {
        QTreeWidget* tree = Shown();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    }
};

} // namespace

class TstKontenlisteForm : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a key with the caption it must set, the one tool button that must be lit, and
    // the two leading columns of the first entry. For example 'D' gives the debtor list, whose
    // first row shows the name padded with spaces and then "(1100)".
    void keysChooseTheListAndItsIcon_data() {
        QTest::addColumn<char>("key");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("first");
        QTest::newRow("a") << 'a' << "Kontenliste: Aktivkonten exklusive Debitorenkonten" << "Command1"
                           << QStringList{"1000", "Kasse"};
        QTest::newRow("D") << 'D' << "Kontenliste: Debitorenkonten, alphabetisch sortiert" << "Command2"
                           << QStringList{QString::fromUtf8("Debitor Müller   "), "(1100)"};
        QTest::newRow("p") << 'p' << "Kontenliste: Passivkonten exklusive Kreditorenkonten" << "Command3"
                           << QStringList{"2100", "Sammelkonto"};
        QTest::newRow("K") << 'K' << "Kontenliste: Kreditorenkonten, alphabetisch sortiert" << "Command4"
                           << QStringList{"Kreditor Dupont   ", "(2000)"};
        QTest::newRow("u") << 'u' << "Kontenliste: Aufwandkonten" << "Command5" << QStringList{"4000", "Material"};
        QTest::newRow("E") << 'E' << "Kontenliste: Ertragskonten" << "Command6" << QStringList{"3000", "Verkauf"};
    }
    void keysChooseTheListAndItsIcon() {
        QFETCH(char, key);
        QFETCH(QString, caption);
        QFETCH(QString, button);
        QFETCH(QStringList, first);
        Desk desk;
        QVERIFY(desk.OpenListFrom("Kto"));
        // Before any key is pressed, the list carries the bare caption, so no kind of account is
        // chosen yet.
        QCOMPARE(desk.List()->windowTitle(), QString("Kontenliste"));
        desk.Key(key);
        QCOMPARE(desk.List()->windowTitle(), caption);
        QTreeWidgetItem* top = desk.Shown()->topLevelItem(0);
        QCOMPARE((QStringList{top->text(0), top->text(1)}), first);
        // All six buttons are checked: only the button named in the row carries the lit colour
        // string in its style sheet, and the other five carry the unlit one. The object name is
        // the failure message, to show which button is wrong.
        for (int b = 1; b <= 6; ++b) {
            const auto* icon = desk.List()->findChild<QToolButton*>(QStringLiteral("Command%1").arg(b));
            const bool lit = icon->objectName() == button;
            QVERIFY2(icon->styleSheet().contains(lit ? "#ffff00" : "#c0c0c0"), qPrintable(icon->objectName()));
        }
    }

    // The first posting of 100 between 1000 and 3000 gives account 3000 a balance before the list
    // is used. TransactionCount of 1 confirms it was stored.
    void pickForTheCounterAccountFillsItAndMovesToTheText() {
        Desk desk;
        QTRY_VERIFY(desk.Field("Datum")->hasFocus());
        QVERIFY(TypeInto("Datum", "15,3"));
        QVERIFY(TypeInto("Betrag", "100"));
        QVERIFY(TypeInto("Kto", "1000"));
        QVERIFY(TypeInto("Gkto", "3000"));
        QVERIFY(TypeInto("Buchungstext", "Verkauf"));
        QCOMPARE(desk.bk.TransactionCount, 1);

        QVERIFY(TypeInto("Datum", ""));
        QVERIFY(TypeInto("Betrag", "40"));
        QVERIFY(TypeInto("Kto", "1020"));
        // The list is opened from Gkto, so the pick is expected to land there and leave Kto as
        // typed.
        QVERIFY(desk.OpenListFrom("Gkto"));
        desk.Key('e');
        desk.Click(desk.Entry(3000));

        QCOMPARE(desk.Field("Gkto")->text(), QString("3000"));
        QCOMPARE(desk.form->findChild<QLabel*>("Label9")->text(), QString("Verkauf"));
        // SaldoK2 shows -100.00, which is only the first posting of 100 on account 3000. The 40
        // being entered is not posted yet.
        QCOMPARE(desk.Field("SaldoK2")->text(), QString("-100.00"));
        QCOMPARE(desk.Field("Kto")->text(), QString("1020"));
        // Focus moves after the pick is handled, so it is polled with QTRY rather than checked at
        // once.
        QTRY_VERIFY(desk.Field("Buchungstext")->hasFocus());
        // The list stays beside the posting form for the next account.
        QVERIFY(desk.List()->isVisible());
    }

    void enterOnAnEntryPicksItAsAClickDoes() {
        Desk desk;
        QVERIFY(desk.OpenListFrom("Kto"));
        desk.Key('A');
        // The first entry of the asset list is 1000, so one Down reaches 1020, and that is what
        // Return must put into Kto.
        QTest::keyClick(desk.Shown(), Qt::Key_Down);
        QTest::keyClick(desk.Shown(), Qt::Key_Return);
        QCOMPARE(desk.Field("Kto")->text(), QString("1020"));
        // A pick into Kto moves the focus on to Gkto, where a pick into Gkto moved it to
        // Buchungstext.
        QTRY_VERIFY(desk.Field("Gkto")->hasFocus());
    }

    void escClosesTheListAndTheFieldHasTheFocusAgain() {
        Desk desk;
        QVERIFY(desk.OpenListFrom("Gkto"));
        desk.Key('u');
        QTest::keyClick(desk.Shown(), Qt::Key_Escape);
        QVERIFY(!desk.List()->isVisible());
        // Esc picks nothing: Gkto stays empty and the focus goes back to it.
        QCOMPARE(desk.Field("Gkto")->text(), QString());
        QTRY_VERIFY(desk.Field("Gkto")->hasFocus());
    }

    void planningLeavesOnlyExpenseAndRevenueUsable() {
        Desk desk;
        // The planning window opens the list for itself, the posting form is not about.
        desk.form->hide();
        // A null form and a default Request open the list as a plain list, so the planning request
        // that follows has an asset list to clear.
        ShowAccountList(desk.s.session, desk.bk, desk.menu.get(), nullptr, {});
        desk.Key('a');
        QCOMPARE(desk.List()->windowTitle(), QString("Kontenliste: Aktivkonten exklusive Debitorenkonten"));
        KontenlisteForm::Request planning;
        planning.Planning = true;
        ShowAccountList(desk.s.session, desk.bk, desk.menu.get(), nullptr, planning);
        // The asset list shown before is cleared.
        QCOMPARE(desk.List()->windowTitle(), QString("Kontenliste"));
        QCOMPARE(desk.Shown()->topLevelItemCount(), 0);
        // b >= 5 is true only for Command5 and Command6, the expense and revenue buttons in the
        // data rows, so the other four must be hidden.
        for (int b = 1; b <= 6; ++b)
            QCOMPARE(desk.List()->findChild<QToolButton*>(QStringLiteral("Command%1").arg(b))->isVisible(), b >= 5);
        QVERIFY(!desk.List()->findChild<QMenu*>("Aktiven")->menuAction()->isEnabled());
        QVERIFY(!desk.List()->findChild<QMenu*>("Passiven")->menuAction()->isEnabled());
        // Each of these four keys chooses a list outside planning, and here each one leaves the
        // bare caption unchanged.
        for (char key : {'a', 'd', 'p', 'k'}) {
            desk.Key(key);
            QCOMPARE(desk.List()->windowTitle(), QString("Kontenliste"));
        }
        desk.Key('e');
        QCOMPARE(desk.List()->windowTitle(), QString("Kontenliste: Ertragskonten"));
    }

    void withoutDebtorsTheAssetKeyShowsAllAssets() {
        Desk desk(1);
        QVERIFY(desk.OpenListFrom("Kto"));
        // With NoDebtors set, the debtor button is hidden and 'd' chooses no list.
        QVERIFY(!desk.List()->findChild<QToolButton*>("Command2")->isVisible());
        desk.Key('d');
        QCOMPARE(desk.List()->windowTitle(), QString("Kontenliste"));
        desk.Key('a');
        QCOMPARE(desk.List()->windowTitle(), QString("Kontenliste: Alle Aktivkonten"));
        // The debtor now appears among all assets at index 2, with its name in column 1 and
        // without the trailing spaces the D list gives it.
        QCOMPARE(desk.Shown()->topLevelItem(2)->text(1), QString::fromUtf8("Debitor Müller"));
    }

    // The account sheet's selection gets the number and the focus in its
    // field; the list goes away, as only the posting form keeps it.
    void pickForTheSheetSelectionFillsItsNumberField() {
        Desk desk;
        desk.form->hide();
        // Only the session, books, views and menu are passed; the remaining members are null or
        // empty.
        const EvaluationDesk evaluations{desk.s.session, desk.bk, desk.views, desk.menu.get(), nullptr, {}, {}};
        auto* selection = qobject_cast<AnschKontoForm*>(
            OpenEvaluation(evaluations, Evaluation::AccountSheet, EvaluationMode::View));
        QVERIFY(selection != nullptr);
        QTest::mouseClick(selection->findChild<QPushButton*>("Get_Kontenliste"), Qt::LeftButton);
        // The sheet selection reaches the same list the menu holds, so desk.List() sees it.
        QVERIFY(desk.List() != nullptr && desk.List()->isVisible());
        desk.Key('u');
        // The 'u' list starts with 4000 Material, the entry picked here.
        desk.Click(desk.Entry(4000));
        QVERIFY(!desk.List()->isVisible());
        auto* number = selection->findChild<QLineEdit*>("Konto_Nr");
        QCOMPARE(number->text(), QString("4000"));
        QCOMPARE(selection->findChild<QLabel*>("Kontoname")->text(), QString("Material"));
        QTRY_VERIFY(number->hasFocus());
    }

    // The list shows the chart it was built from: the editor's closing
    // unloads it, wherever it stands.
    void closingTheChartEditorUnloadsTheList() {
        Desk desk;
        QVERIFY(desk.OpenListFrom("Kto"));
        // A QPointer is used because the list object is destroyed after the editor closes. A raw
        // pointer would dangle, while the QPointer turns null and can be polled.
        QPointer<KontenlisteForm> before = desk.List();
        KontenplanForm* editor = ShowChartEditor(desk.s.session, desk.bk, desk.menu.get(), {});
        QTest::mouseClick(editor->findChild<QPushButton*>("Exit_Ctrl"), Qt::LeftButton);
        // The menu drops the list at once, while the object itself is only gone later, hence QTRY
        // for the QPointer.
        QCOMPARE(desk.List(), nullptr);
        QTRY_VERIFY(before.isNull());
    }
};

// QTEST_MAIN makes the application object and runs each private slot in turn, the data-driven test
// once for each row of its _data slot.
QTEST_MAIN(TstKontenlisteForm)
#include "tst_kontenlisteform.moc"
