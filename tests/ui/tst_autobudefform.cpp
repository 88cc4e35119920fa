// The definition of an automatic posting as the user meets it from the
// standard-posting list: what each kind asks for, the rate typed as one
// states it and the factor and text the row keeps, the checks of OK and
// the field each puts the focus on, the additional text's room, Enter
// and Esc, and the account list.
#ifndef Q_MOC_RUN
#include "support/standard_list_desk.h"
#endif
#include "ui/AutoBuDefForm.h"
#include "ui/Controls.h"
#include "ui/KontenlisteForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>

using namespace velmora;
using namespace velmora::ui;

namespace {

// The list over the books with the VAT definition in row 3 and a new
// automatic definition in row 4.
struct Desk : test::StandardListDesk {
    AutoBuDefForm* form = nullptr;
    explicit Desk(UiLanguage lang = UiLanguage::German) : StandardListDesk(test::StandardBooks(true), lang) {
        Define("Automatik_Button", 4);
        form = Opened<AutoBuDefForm>();
    }
    template <class W = QWidget>
    W* Find(const char* name) const {
        return form->findChild<W*>(QString::fromUtf8(name));
    }
    QLineEdit* Field(const char* name) const { return Find<QLineEdit>(name); }
    QString Text(const char* label) const { return Find<QLabel>(label)->text(); }
    void Choose(const char* kind) const { Find<QRadioButton>(kind)->click(); }
    void Type(const char* field, const QString& text) const {
        Field(field)->setFocus();
        Field(field)->selectAll();
        QTest::keyClicks(Field(field), text);
    }
    void TypeHotKey(const QString& letter) const {
        auto* box = Find<QComboBox>("Tastenfeld");
        box->setFocus();
        QTest::keyClicks(box, letter);
    }
    void PressOk() const { QTest::mouseClick(Find<QPushButton>("OKButton"), Qt::LeftButton); }
    const std::string& Column(int row, int column) const {
        return bk.Standards[static_cast<std::size_t>(row)].StandardPosting[static_cast<std::size_t>(column)];
    }
    const std::string& Said() const { return s.prompter.Last().text; }
};

} // namespace

class TstAutoBuDefForm : public QObject {
    Q_OBJECT
private slots:
    void eachKindAsksForItsOwnAccountRateAndText() {
        Desk desk(UiLanguage::English);
        QVERIFY(desk.form != nullptr);
        QCOMPARE(desk.form->windowTitle(), QString("Entry form for automatic transactions"));
        QCOMPARE(desk.Find<QGroupBox>("Frame1")->title(), QString("Transaction type:"));
        QVERIFY(desk.Find<QRadioButton>("Vorsteuer")->isChecked()); // a new row starts with input tax
        QCOMPARE(desk.Text("Kontobezeichnung"), QString("Please enter the account no. that reprensents VAT-assets:"));

        desk.Choose("MwSt");
        QCOMPARE(desk.Find<QRadioButton>("MwSt")->text(), QString("Value added tax (VAT) &received"));
        QCOMPARE(desk.Text("Kontobezeichnung"),
                 QString("Please enter the account no. that reprensents VAT-liabilities:"));
        QCOMPARE(desk.Text("Satzbezeichnung"), QString("VAT rate, [%]:"));
        QVERIFY(desk.Find<QCheckBox>("StBasis")->isVisible());
        QCOMPARE(desk.Find<QCheckBox>("StBasis")->text() + desk.Text("Label3"),
                 QString("Swiss gross amount based special rate"));
        QVERIFY(!desk.Find<QCheckBox>("SkBasis")->isVisible());
        QVERIFY(!desk.Field("TextZusatz")->isVisible());

        desk.Choose("ErhSkonti");
        QCOMPARE(desk.Text("Satzbezeichnung"), QString("Discount rate, [%]:"));
        QCOMPARE(desk.Text("Label1"), QString("Additional text:"));
        QVERIFY(desk.Field("TextZusatz")->isVisible());
        QVERIFY(desk.Find<QCheckBox>("SkBasis")->isVisible());
        QVERIFY(!desk.Find<QCheckBox>("StBasis")->isVisible());

        desk.Choose("BenutzerOption");
        QCOMPARE(desk.Text("Kontobezeichnung"), QString("Please enter the account no. of the tax account:"));
        QCOMPARE(desk.Text("Satzbezeichnung"), QString("Tax rate, [%]:"));
        QCOMPARE(desk.Text("Label1"), QString("Description:"));
        QCOMPARE(desk.Text("Label2"), QString("(e.g. sales tax)"));
        QVERIFY(desk.Find<QCheckBox>("BenutzerBasis")->isVisible());
        QVERIFY(!desk.Find<QCheckBox>("SkBasis")->isVisible());
    }

    void frenchPromptsKeepTheirApostrophe() {
        Desk desk(UiLanguage::French);
        QCOMPARE(desk.Text("Kontobezeichnung"),
                 QString::fromUtf8("S’il vous plaît, entrez le numéro du compte qui représente la TVA payée:"));
        QCOMPARE(desk.Find<QRadioButton>("BenutzerOption")->text(), QString::fromUtf8("Taxe définie par l'&utilisateur"));
        QCOMPARE(desk.Find<QLabel>("Taste")->text(), QString("Touche: Ctrl-..."));
    }

    // 7.5 % value-added tax received: the row keeps the factor that takes
    // the tax out of a gross amount, and the English template; opened
    // again, the window shows the rate as it was typed.
    void vatReceivedKeepsItsFactorAndShowsTheRateAgain() {
        Desk desk(UiLanguage::English);
        desk.Choose("MwSt");
        desk.Type("Kontonummer", "2800");
        desk.Type("Prozentsatz", "7.5");
        QTest::keyClick(desk.Field("Prozentsatz"), Qt::Key_Return); // Enter is OK
        QTRY_VERIFY(desk.list->OpenWindow() == nullptr);
        QCOMPARE(desk.Column(4, 2), std::string("-6.976744186046512%"));
        QCOMPARE(desk.Column(4, 3), std::string("2800"));
        QCOMPARE(desk.Column(4, 5), std::string("7.5%VAT r.  ref. # #####"));
        QCOMPARE(desk.bk.Standards[4].StandardType, std::int16_t{3});
        QCOMPARE(desk.Cell(4, 1), QString("-6.976744186046512%"));
        QCOMPARE(desk.bk.StructureDirty, 1);

        desk.DoubleClickRow(4);
        desk.form = desk.Opened<AutoBuDefForm>();
        QVERIFY(desk.form != nullptr);
        QVERIFY(desk.Find<QRadioButton>("MwSt")->isChecked());
        QCOMPARE(desk.Field("Prozentsatz")->text(), QString("7.5"));
        QCOMPARE(desk.Field("Kontonummer")->text(), QString("2800"));
        QVERIFY(!desk.Find<QCheckBox>("StBasis")->isChecked());
    }

    // OK checks the account, then the rate, then the hot key; each refusal
    // keeps the window and puts the focus on the field to correct.
    void eachRefusalPutsTheFocusOnItsField() {
        Desk desk;
        desk.Choose("MwSt");
        desk.PressOk();
        QCOMPARE(desk.Said(), std::string("Kontonummer fehlt!"));
        QTRY_VERIFY(desk.Field("Kontonummer")->hasFocus());

        desk.Type("Kontonummer", "2000"); // row 1's own account, kept with its links
        desk.PressOk();
        QCOMPARE(desk.Said(), std::string("F\xFCr dieses Konto existiert bereits eine Automatikbuchung"));
        QTRY_VERIFY(desk.Field("Kontonummer")->hasFocus());

        desk.Type("Kontonummer", "2800");
        desk.PressOk();
        QCOMPARE(desk.Said(), std::string("Prozentsatz fehlt!"));
        QTRY_VERIFY(desk.Field("Prozentsatz")->hasFocus());

        // A4: the hot key of row 3, typed small; the rate typed with a comma
        // and a percent sign is shown as it will be read.
        desk.Type("Prozentsatz", "2,5 %");
        desk.TypeHotKey("m");
        desk.PressOk();
        QCOMPARE(desk.Said(), std::string("Taste schon verwendet!"));
        QCOMPARE(desk.Field("Prozentsatz")->text(), QString("2.5"));
        QTRY_VERIFY(desk.Find<QComboBox>("Tastenfeld")->hasFocus());
        QVERIFY(desk.list->OpenWindow() == desk.form);
        QVERIFY(desk.Column(4, 2).empty());
    }

    // German discount given: the marker and the reference leave eight
    // characters for the rate and the text; a character beyond is refused.
    void additionalTextTakesWhatTheTemplateHasRoomFor() {
        Desk desk;
        desk.Choose("GewSkonti");
        desk.Type("Kontonummer", "3200");
        desk.Type("Prozentsatz", "2");
        desk.Type("TextZusatz", "Lieferanten");
        QCOMPARE(desk.Field("TextZusatz")->text(), QString("Liefera"));
        desk.PressOk();
        QTRY_VERIFY(desk.list->OpenWindow() == nullptr);
        QCOMPARE(desk.Column(4, 5), std::string("2%GewSkto Liefera zu Nr. #####"));
        QVERIFY(desk.Column(4, 2).rfind("2.04081632653", 0) == 0); // 100 p / (100 - p)
        QCOMPARE(desk.bk.Standards[4].StandardType, std::int16_t{4});
    }

    void discountOnTheGrossAmountTakesTheRateItself() {
        Desk desk;
        desk.Choose("GewSkonti");
        desk.Find<QCheckBox>("SkBasis")->click();
        desk.Type("Kontonummer", "3200");
        desk.Type("Prozentsatz", "2");
        desk.Type("TextZusatz", "Kunde");
        desk.PressOk();
        QTRY_VERIFY(desk.list->OpenWindow() == nullptr);
        QCOMPARE(desk.Column(4, 2), std::string("-2%"));
        QCOMPARE(desk.bk.Standards[4].StandardType, std::int16_t{6});

        desk.DoubleClickRow(4);
        desk.form = desk.Opened<AutoBuDefForm>();
        QVERIFY(desk.Find<QRadioButton>("GewSkonti")->isChecked());
        QVERIFY(desk.Find<QCheckBox>("SkBasis")->isChecked());
        QCOMPARE(desk.Field("Prozentsatz")->text(), QString("2"));
        QCOMPARE(desk.Field("TextZusatz")->text(), QString("Kunde"));
    }

    // Enter in the hot key box is OK too, once the letter is one.
    void enterInTheHotKeyBoxStoresTheDefinition() {
        Desk desk;
        desk.Type("Kontonummer", "2800");
        desk.Type("Prozentsatz", "8");
        desk.TypeHotKey("%");
        auto* box = desk.Find<QComboBox>("Tastenfeld");
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(desk.list->OpenWindow() == desk.form);
        QCOMPARE(box->currentText(), QString());
        QTest::keyClicks(box, "k");
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_VERIFY(desk.list->OpenWindow() == nullptr);
        QCOMPARE(desk.bk.Standards[4].StandardHotKey, std::int16_t{'K'});
    }

    void escLeavesTheRowAsItWas() {
        Desk desk;
        desk.Type("Kontonummer", "2800");
        desk.Type("Prozentsatz", "8");
        QTest::keyClick(desk.Field("Prozentsatz"), Qt::Key_Escape);
        QTRY_VERIFY(desk.list->OpenWindow() == nullptr);
        QVERIFY(desk.Column(4, 2).empty());
        QCOMPARE(desk.Cell(4, 1), QString());
    }

    void accountListFillsTheOwnAccount() {
        Desk desk;
        QTest::mouseClick(desk.Find<QPushButton>("Kontenliste"), Qt::LeftButton);
        KontenlisteForm* list = AccountListOf(desk.menu.get());
        QVERIFY(list != nullptr && list->isVisible());
        QVERIFY(list->Caller() == AccountListCaller::AutomaticDefinition);
        auto* accounts = list->findChild<QTreeWidget*>("Kontenliste(1)");
        QTest::keyClick(accounts, 'p');
        QTreeWidgetItem* first = accounts->topLevelItem(0);
        const QString number = first->text(0);
        QTest::mouseClick(accounts->viewport(), Qt::LeftButton, {}, accounts->visualItemRect(first).center());
        QVERIFY(!list->isVisible());
        QCOMPARE(desk.Field("Kontonummer")->text(), number);
        QTRY_VERIFY(desk.Field("Prozentsatz")->hasFocus());
    }
};

QTEST_MAIN(TstAutoBuDefForm)
#include "tst_autobudefform.moc"
