// The entry form of a periodic posting as the user meets it from the
// periodic postings' list: the captions, typing with Enter from field to
// field, the date's comma and the text's double quote, OK storing the
// definition, a field the posting rules refuse, a missing interval, the
// question about days some months lack, and the account list.
#ifndef Q_MOC_RUN
#include "support/periodic_list_desk.h"
#endif
#include "ui/KontenlisteForm.h"
#include "ui/PeribuDefForm.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace velmora;
using namespace velmora::ui;

namespace {

using test::TypeInto;

struct Desk : test::PeriodicListDesk {
    PeribuDefForm* form = nullptr;
    // A new definition in `row`.
    explicit Desk(int row = 3, UiLanguage lang = UiLanguage::German) : PeriodicListDesk(test::PeriodicBooks(), lang) {
        Define(row);
        form = Opened<PeribuDefForm>();
    }
    QLineEdit* Field(const char* name) const { return form->findChild<QLineEdit*>(name); }
    QLabel* Label(const char* name) const { return form->findChild<QLabel*>(name); }
    QComboBox* Interval() const { return form->findChild<QComboBox*>("PeriodizCombo"); }
    QPushButton* Button(const char* name) const { return form->findChild<QPushButton*>(name); }
    // Date, amount, accounts and text typed along the Enter chain.
    bool Type(const QString& date, const QString& amount, const QString& account, const QString& counter,
              const QString& text) const {
        return TypeInto("Datum", date) && TypeInto("Betrag", amount) && TypeInto("Kto", account) &&
               TypeInto("Gkto", counter) && TypeInto("Buchungstext", text);
    }
    void PressOk() const { QTest::mouseClick(Button("OKButton"), Qt::LeftButton); }
};

} // namespace

class TstPeribuDefForm : public QObject {
    Q_OBJECT
private slots:
    void captionsFollowTheLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts"); // caption, Label1, Label6, Abbrechen, Kontenliste, first and last interval
        QTest::newRow("de") << 0
                            << QStringList{QString::fromUtf8("Eingabeformular für periodische Automatikbuchungen"),
                                           "&Erstmals am", "&Dann, jeweils:", "Abbrechen", "&Kontenliste",
                                           QString::fromUtf8("täglich"), QString::fromUtf8("halbjährlich")};
        QTest::newRow("en") << 1
                            << QStringList{"Entry form for periodically recurring transactions", "First on:",
                                           "Then, recurring:", "Quit", "&Chart of accs.", "daily", "6-monthly"};
    }
    void captionsFollowTheLanguage() {
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        Desk desk(3, static_cast<UiLanguage>(language));
        QVERIFY(desk.form != nullptr);
        QComboBox* interval = desk.Interval();
        QCOMPARE(interval->count(), 9);
        QCOMPARE((QStringList{desk.form->windowTitle(), desk.Label("Label1")->text(), desk.Label("Label6")->text(),
                              desk.Button("Abbr_Button")->text(), desk.Button("Kontenliste_Button")->text(),
                              interval->itemText(0), interval->itemText(8)}),
                 texts);
        QCOMPARE(interval->currentIndex(), -1); // a new definition has none yet
        QVERIFY(desk.Button("Rechner_Button") != nullptr);
        QVERIFY(desk.Button("Rechner_Button")->isEnabled()); // the calculator for the amount
    }

    // Material paid from the bank is kept the other way round, as every
    // posting is; the row shows what was stored, its interval as named.
    void okStoresTheDefinitionInNormalForm() {
        Desk desk;
        QTRY_VERIFY(desk.Field("Datum")->hasFocus());
        QVERIFY(TypeInto("Datum", "25,7"));
        QCOMPARE(desk.Field("Datum")->text(), QString("25.7"));
        QVERIFY(TypeInto("Betrag", "300"));
        QVERIFY(TypeInto("Kto", "4000"));
        QCOMPARE(desk.Label("Label8")->text(), QString("Material"));
        QVERIFY(TypeInto("Gkto", "1020"));
        QCOMPARE(desk.Label("Label9")->text(), QString::fromUtf8("Bank Ärzte"));
        QVERIFY(TypeInto("Buchungstext", "Farbe \"Juli\""));
        QVERIFY(desk.Field("Datum")->hasFocus()); // round to the start
        QCOMPARE(desk.Field("Buchungstext")->text(), QString("Farbe 'Juli'"));
        desk.Interval()->setCurrentIndex(3);
        desk.PressOk();
        QTRY_VERIFY(desk.list->OpenWindow() == nullptr);
        QCOMPARE(desk.Cell(3, 0), QString("25.7"));
        QCOMPARE(desk.Cell(3, 1), QString("-300.00"));
        QCOMPARE(desk.Cell(3, 2), QString("1020"));
        QCOMPARE(desk.Cell(3, 3), QString("4000"));
        QCOMPARE(desk.Cell(3, 4), QString("Farbe 'Juli'"));
        QCOMPARE(desk.Cell(3, 5), QString("monatlich"));
        QCOMPARE(desk.bk.Periodics[3].Interval, std::int16_t{4});
        QCOMPARE(desk.bk.StructureDirty, 1);
    }

    void aRefusedFieldGetsTheFocus() {
        Desk desk;
        QVERIFY(desk.Type("1,8", "0", "1000", "1020", "Nichts"));
        desk.Interval()->setCurrentIndex(3);
        desk.PressOk();
        QCOMPARE(desk.s.prompter.Last().text, std::string("Unzul\xE4ssiger Betrag!"));
        QVERIFY(desk.list->OpenWindow() == desk.form);
        QTRY_VERIFY(desk.Field("Betrag")->hasFocus());
        QVERIFY(desk.bk.Periodics[3].PeriodicPostingTable[1].empty());
    }

    void okWithoutAnIntervalAsksForOne() {
        Desk desk;
        QVERIFY(desk.Type("1,8", "250", "1000", "1020", "Bargeld"));
        desk.PressOk();
        QCOMPARE(desk.s.prompter.Last().text, std::string("Periodizit\xE4t nicht definiert!"));
        QCOMPARE(desk.s.prompter.Last().title, std::string("Fehler"));
        QVERIFY(desk.list->OpenWindow() == desk.form);
        QTRY_VERIFY(desk.Interval()->hasFocus());
    }

    // The 30th every month: Yes, to correct it, keeps the form open in the
    // date; No stores it as it is.
    void aDayNotEveryMonthHasIsQuestioned() {
        Desk desk;
        QVERIFY(desk.Type("30,9", "250", "1000", "1020", "Bargeld"));
        desk.Interval()->setCurrentIndex(3);
        desk.Button("Abbr_Button")->setFocus();
        desk.s.prompter.script = {MessageAnswer::Yes};
        desk.PressOk();
        QCOMPARE(desk.s.prompter.Last().title, std::string("Achtung"));
        QVERIFY(desk.s.prompter.Last().text.rfind("Der 30. kommt nicht in allen Monaten vor.", 0) == 0);
        QVERIFY(desk.list->OpenWindow() == desk.form);
        QTRY_VERIFY(desk.Field("Datum")->hasFocus());
        QVERIFY(desk.bk.Periodics[3].PeriodicPostingTable[1].empty());

        desk.s.prompter.script = {MessageAnswer::No};
        desk.PressOk();
        QTRY_VERIFY(desk.list->OpenWindow() == nullptr);
        QCOMPARE(desk.bk.Periodics[3].PeriodicPostingTable[1], std::string("30.9"));
    }

    // Editing keeps the last date dealt with, so that nothing is entered
    // twice; the sample's rent is stored in normal form now.
    void editingKeepsWhatWasDealtWith() {
        test::PeriodicListDesk desk(test::PeriodicBooks());
        desk.DoubleClickRow(1);
        auto* form = desk.Opened<PeribuDefForm>();
        QVERIFY(form != nullptr);
        QLineEdit* amount = form->findChild<QLineEdit*>("Betrag");
        amount->selectAll();
        QTest::keyClicks(amount, "1250");
        QTest::mouseClick(form->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        QTRY_VERIFY(desk.list->OpenWindow() == nullptr);
        QCOMPARE(desk.Cell(1, 1), QString("-1250.00"));
        QCOMPARE(desk.Cell(1, 2), QString("1020"));
        QCOMPARE(desk.bk.Periodics[1].PeriodicPostingTable[6], std::string("31.12"));
    }

    // The list button serves the account fields only; the number picked
    // goes to the field that had the focus, and on to the next.
    void theAccountListFillsTheAccountField() {
        Desk desk;
        QPushButton* button = desk.Button("Kontenliste_Button");
        QTRY_VERIFY(desk.Field("Datum")->hasFocus());
        QVERIFY(!button->isEnabled());
        QVERIFY(TypeInto("Datum", "1,8"));
        QVERIFY(TypeInto("Betrag", "250"));
        QVERIFY(desk.Field("Kto")->hasFocus());
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        KontenlisteForm* list = AccountListOf(desk.menu.get());
        QVERIFY(list != nullptr && list->isVisible());
        QVERIFY(list->Caller() == AccountListCaller::PeriodicDefinition);
        QTest::keyClick(list->findChild<QTreeWidget*>("Kontenliste(1)"), 'u');
        auto* expenses = list->findChild<QTreeWidget*>("Kontenliste(1)");
        QTreeWidgetItem* material = expenses->topLevelItem(0);
        QCOMPARE(material->text(0), QString("4000"));
        QTest::mouseClick(expenses->viewport(), Qt::LeftButton, {}, expenses->visualItemRect(material).center());
        QCOMPARE(desk.Field("Kto")->text(), QString("4000"));
        QCOMPARE(desk.Label("Label8")->text(), QString("Material"));
        QTRY_VERIFY(desk.Field("Gkto")->hasFocus());
        desk.Interval()->setFocus();
        QTRY_VERIFY(!button->isEnabled());
    }
};

QTEST_MAIN(TstPeribuDefForm)
#include "tst_peribudefform.moc"
