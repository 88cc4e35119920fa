// The definition of a standard posting as the user meets it from the
// standard-posting list: typing with Enter from field to field, the date's
// comma and the text's double quote, the hot key box, OK storing the
// posting in normal form, a hot key used elsewhere, and the account list.
#ifndef Q_MOC_RUN
#include "support/standard_list_desk.h"
#endif
#include "ui/AccountListOpeners.h"
#include "ui/Controls.h"
#include "ui/KontenlisteForm.h"
#include "ui/StaBuDefForm.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace velmora;
using namespace velmora::ui;

namespace {

using test::TypeInto;

// Opens the standard-posting list on StandardBooks in the given language, then presses Definieren
// with the Standard type chosen on `row`, and keeps the definition window this opens in `form`.
struct Desk : test::StandardListDesk {
    StaBuDefForm* form = nullptr;
    // A new standard posting in `row`.
    explicit Desk(int row = 4, UiLanguage lang = UiLanguage::German) : StandardListDesk(test::StandardBooks(), lang) {
        // Row 4 lies past the rows in use. Storing a posting there therefore raises StandardCount
        // to 4, as okStoresThePostingInNormalForm expects.
        Define("Standard_Button", row);
        form = Opened<StaBuDefForm>();
    }
    QLineEdit* Field(const char* name) const { return form->findChild<QLineEdit*>(name); }
    QLabel* Label(const char* name) const { return form->findChild<QLabel*>(name); }
    // The cast is unchecked, so it holds only while the Tastenfeld child really is a HotKeyBox.
    HotKeyBox* HotKey() const { return static_cast<HotKeyBox*>(form->findChild<QComboBox*>("Tastenfeld")); }
    QPushButton* Button(const char* name) const { return form->findChild<QPushButton*>(name); }
};

} // namespace

class TstStaBuDefForm : public QObject {
    Q_OBJECT
private slots:
    // The integer is cast to UiLanguage in the test. Each list gives the texts in the same order
    // as the list the test builds: caption, Label6, Label7, Label1, then the Kontenliste, Rechner
    // and Abbrechen buttons.
    void captionsFollowTheLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts"); // caption, Label6, Label7, Label1, Kontenliste, Rechner, Abbrechen
        QTest::newRow("de") << 0
                            << QStringList{QString::fromUtf8("Eingabeformular für Standardbuchungen"), "Taste, Ctrl...",
                                           "Datum,", "[TT.MM]:", "&Kontenliste", "&Taschenrechner", "Abbrechen"};
        QTest::newRow("en") << 1
                            << QStringList{"Entry form for standard transactions", "Key, Ctrl...:", "Date,", "[DD.MM]:",
                                           "&Chart of accs.", "C&alculator", "Cancel"};
        QTest::newRow("fr") << 2
                            << QStringList{QString::fromUtf8("Formulaire entrée transactions standard"),
                                           "Touche, Ctrl...:", "Date,", "[JJ.MM]:", "&Plan compt.", "C&alculatrice",
                                           "Annuler"};
    }
    void captionsFollowTheLanguage() {
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        Desk desk(4, static_cast<UiLanguage>(language));
        QVERIFY(desk.form != nullptr);
        // All seven texts are compared as one list, so a mismatch shows every caption of that
        // language at once.
        QCOMPARE((QStringList{desk.form->windowTitle(), desk.Label("Label6")->text(), desk.Label("Label7")->text(),
                              desk.Label("Label1")->text(), desk.Button("Kontenliste_Button")->text(),
                              desk.Button("Rechner_Button")->text(), desk.Button("Abbr_Button")->text()}),
                 texts);
        QVERIFY(desk.Button("Rechner_Button")->isEnabled()); // the calculator for the amount
    }

    // An expense paid in cash is kept the other way round, as every
    // posting is; the row shows what was stored.
    void okStoresThePostingInNormalForm() {
        Desk desk;
        QTRY_VERIFY(desk.Field("Datum")->hasFocus());
        // A comma typed into the date field comes out as a dot.
        QVERIFY(TypeInto("Datum", "3,7"));
        QCOMPARE(desk.Field("Datum")->text(), QString("3.7"));
        QVERIFY(TypeInto("Betrag", "50"));
        QVERIFY(TypeInto("Kto", "4000"));
        QCOMPARE(desk.Label("Label8")->text(), QString("Material"));
        QVERIFY(TypeInto("Gkto", "1000"));
        QCOMPARE(desk.Label("Label9")->text(), QString("Kasse"));
        // A double quote typed into the text field is stored as a single quote.
        QVERIFY(TypeInto("Buchungstext", "Porto \"bar\""));
        QCOMPARE(desk.Field("Buchungstext")->text(), QString("Porto 'bar'"));
        // Enter in the text field, the last one, takes the focus back to Datum.
        QVERIFY(desk.Field("Datum")->hasFocus()); // the Enter chain goes round
        desk.HotKey()->setFocus();
        QTest::keyClicks(desk.HotKey(), "p");
        QTest::mouseClick(desk.Button("OKButton"), Qt::LeftButton);
        QVERIFY(desk.list->OpenWindow() == nullptr);

        const StandardDefinition& row = desk.bk.Standards[4];
        QCOMPARE(row.StandardPosting[1], std::string("3.7"));
        // A worked example of the normal form: amount 50 with Kto 4000 and Gkto 1000 is stored as
        // -50.00 with 1000 and 4000. The sign flips and the two accounts swap places.
        QCOMPARE(row.StandardPosting[2], std::string("-50.00"));
        QCOMPARE(row.StandardPosting[3], std::string("1000"));
        QCOMPARE(row.StandardPosting[4], std::string("4000"));
        QCOMPARE(row.StandardPosting[5], std::string("Porto 'bar'"));
        // The small "p" typed into the box is stored as the capital 'P'.
        QCOMPARE(row.StandardHotKey, std::int16_t{'P'});
        QCOMPARE(desk.bk.StandardCount, std::int16_t{4});
        QCOMPARE(desk.Cell(4, 1), QString("-50.00"));
        // The list row shows the hot key as "Ctrl-P".
        QCOMPARE(desk.Cell(4, 5), QString("Ctrl-P"));
    }

    void aHotKeyUsedByAnotherRowIsRefused() {
        Desk desk;
        QTRY_VERIFY(desk.Field("Datum")->hasFocus());
        QVERIFY(TypeInto("Datum", "1.7"));
        QVERIFY(TypeInto("Betrag", "10"));
        desk.HotKey()->setFocus();
        QTest::keyClicks(desk.HotKey(), "v"); // row 1's, typed small
        QTest::mouseClick(desk.Button("OKButton"), Qt::LeftButton);
        // After the refusal the window stays open, the focus is back in the hot key box, and the
        // letter shows as the capital V. Row 4 still has no amount, so nothing was stored.
        QCOMPARE(desk.s.prompter.Last().text, std::string("Taste schon verwendet!"));
        QVERIFY(desk.list->OpenWindow() == desk.form);
        QTRY_VERIFY(desk.HotKey()->hasFocus());
        QCOMPARE(desk.HotKey()->Letter(), QString("V"));
        QCOMPARE(desk.bk.Standards[4].StandardPosting[2], std::string());
    }

    // Leaving the box with anything but a letter: a beep, the box cleared
    // and the focus kept; a small letter becomes its capital.
    void hotKeyBoxTakesOneLetterOnly() {
        Desk desk;
        HotKeyBox* box = desk.HotKey();
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        // A digit is not a letter. Leaving the box empties it and brings the focus straight back.
        QTest::keyClicks(box, "5");
        desk.Field("Betrag")->setFocus(Qt::TabFocusReason);
        QCOMPARE(box->Letter(), QString());
        QTRY_VERIFY(box->hasFocus());
        // Of "kx" the box keeps only the first letter. It becomes a capital only when the focus
        // leaves the box.
        QTest::keyClicks(box, "kx");
        QCOMPARE(box->Letter(), QString("k"));
        desk.Field("Betrag")->setFocus(Qt::TabFocusReason);
        QCOMPARE(box->Letter(), QString("K"));
        QVERIFY(desk.Field("Betrag")->hasFocus());
    }

    void changingARowShowsItAndCancelLeavesItAsItWas() {
        // Uses the plain list desk, because this test opens an existing row by double click
        // instead of pressing Definieren.
        test::StandardListDesk desk(test::StandardBooks());
        desk.DoubleClickRow(2);
        auto* form = desk.Opened<StaBuDefForm>();
        QVERIFY(form != nullptr);
        QStringList shown;
        for (const char* name : {"Datum", "Betrag", "Kto", "Gkto", "Buchungstext"})
            shown << form->findChild<QLineEdit*>(name)->text();
        QCOMPARE(shown, (QStringList{"1.7", "100.00", "4000", "1020", "Material"}));
        QCOMPARE(form->findChild<QLabel*>("Label8")->text(), QString("Material"));
        QCOMPARE(form->findChild<QLabel*>("Label9")->text(), QString::fromUtf8("Bank Ärzte"));
        // The date is edited and then the window is left with Escape. The stored row keeps "1.7",
        // and StructureDirty stays 0.
        QTest::keyClicks(form->findChild<QLineEdit*>("Datum"), "9");
        QTest::keyClick(form->findChild<QLineEdit*>("Datum"), Qt::Key_Escape);
        QTRY_VERIFY(desk.list->OpenWindow() == nullptr);
        QCOMPARE(desk.bk.Standards[2].StandardPosting[1], std::string("1.7"));
        QCOMPARE(desk.bk.StructureDirty, 0);
    }

    // The account list is there for the two account fields; the number
    // picked goes to the one that had the focus, and the form goes on.
    void accountListFillsTheAccountFieldThatAsked() {
        Desk desk;
        QPushButton* button = desk.Button("Kontenliste_Button");
        QTRY_VERIFY(desk.Field("Datum")->hasFocus());
        // The account-list button is off while the focus is on the date. It turns on in Kto, and
        // it is pressed here while Gkto has the focus.
        QVERIFY(!button->isEnabled());
        QVERIFY(TypeInto("Datum", "1.7"));
        QVERIFY(TypeInto("Betrag", "10"));
        QVERIFY(desk.Field("Kto")->hasFocus());
        QVERIFY(button->isEnabled());
        QVERIFY(TypeInto("Kto", "1000"));
        QVERIFY(desk.Field("Gkto")->hasFocus());
        QTest::mouseClick(button, Qt::LeftButton);
        KontenlisteForm* list = AccountListOf(desk.menu.get());
        QVERIFY(list != nullptr && list->isVisible());
        QVERIFY(list->Caller() == AccountListCaller::StandardDefinition);
        QTest::keyClick(list->findChild<QTreeWidget*>("Kontenliste(1)"), 'u');
        auto* expenses = list->findChild<QTreeWidget*>("Kontenliste(1)");
        QTreeWidgetItem* material = expenses->topLevelItem(0);
        QCOMPARE(material->text(0), QString("4000"));
        // Clicking the first entry, 4000, closes the list and fills Gkto, the field that had the
        // focus. Kto keeps 1000, and the focus moves on to the text field.
        QTest::mouseClick(expenses->viewport(), Qt::LeftButton, {}, expenses->visualItemRect(material).center());
        QVERIFY(!list->isVisible());
        QCOMPARE(desk.Field("Gkto")->text(), QString("4000"));
        QCOMPARE(desk.Label("Label9")->text(), QString("Material"));
        QCOMPARE(desk.Field("Kto")->text(), QString("1000"));
        QTRY_VERIFY(desk.Field("Buchungstext")->hasFocus());
        QVERIFY(!button->isEnabled());
    }
};

QTEST_MAIN(TstStaBuDefForm)
#include "tst_stabudefform.moc"
