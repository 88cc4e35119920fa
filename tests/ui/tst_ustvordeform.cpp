// The VAT pre-declaration's lines as the user defines them: an option,
// Eingeben/Aendern, the text typed and Enter; clicked lines added to a
// sum; a line inserted above a sum's lines moves its references; the
// line buttons follow what the line holds.
#ifndef Q_MOC_RUN
#include "support/sheet_books.h"
#endif
#include "ui/QtText.h"
#include "ui/UstVordeForm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

using namespace velmora;
using namespace velmora::ui;

namespace {

struct LinesDesk {
    test::SheetDesk d;
    std::unique_ptr<UstVordeForm> form;
    LinesDesk() {
        d.bk.VatLineCount = 2;
        ResizeVatLines(d.bk);
        d.bk.VatLineText = {"", "", ""};
        d.bk.VatLineLong1 = {0, 0, 0};
        d.bk.VatLineLong2 = {0, 0, 0};
        form = std::make_unique<UstVordeForm>(d.s.session, d.bk);
        form->show();
        (void)QTest::qWaitForWindowExposed(form.get());
    }
    template <typename W> W* Find(const char* name) { return form->findChild<W*>(name); }
    void Edit(int line, const char* option, const char* editor, const QString& text) {
        form->Grid()->setCurrentCell(line - 1, 1);
        Find<QRadioButton>(option)->click();
        QTest::mouseClick(Find<QPushButton>("EinfAendButton"), Qt::LeftButton);
        QLineEdit* field = Find<QLineEdit>(editor);
        QVERIFY(field->isVisible());
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    QString Cell(int line, int column) { return form->Grid()->item(line - 1, column)->text(); }
};

} // namespace

class TstUstVordeForm : public QObject {
    Q_OBJECT
private slots:
    void linesAreTypedSummedAndRenumbered() {
        LinesDesk p;
        p.Edit(1, "OptionBezeichnung", "Bezeichnung", "Umsatz");
        QCOMPARE(p.Cell(1, 1), QString("Umsatz"));
        QCOMPARE(p.form->Grid()->rowCount(), 2);
        p.Edit(2, "OptionUmsatzKto", "UStKto", "3000");
        QCOMPARE(p.Cell(2, 2), QString("3000"));
        QCOMPARE(p.form->Grid()->rowCount(), 3); // a free line after the last one edited

        // A sum of clicked lines.
        p.form->Grid()->setCurrentCell(2, 1);
        p.Find<QRadioButton>("OptionSumme")->click();
        QTest::mouseClick(p.Find<QPushButton>("EinfAendButton"), Qt::LeftButton);
        emit p.form->Grid()->cellClicked(0, 1);
        emit p.form->Grid()->cellClicked(1, 1);
        QCOMPARE(p.Find<QLineEdit>("Summanden")->text(), QString("+1+2"));
        QTest::mouseClick(p.Find<QPushButton>("OKButton"), Qt::LeftButton);
        QCOMPARE(p.Cell(3, 1), QString("          @Sum +1+2"));

        // An empty line above line 2 moves the sum's reference to it.
        p.form->Grid()->setCurrentCell(1, 1);
        emit p.form->Grid()->cellClicked(1, 1);
        QVERIFY(p.Find<QPushButton>("ZeileL\u00f6schButton")->isEnabled());
        QTest::mouseClick(p.Find<QPushButton>("ZeileEinfButton"), Qt::LeftButton);
        QCOMPARE(p.Cell(4, 1), QString("          @Sum +1+3"));
        QVERIFY(p.Find<QPushButton>("ZeileEntfButton")->isEnabled());
        QVERIFY(!p.Find<QPushButton>("ZeileL\u00f6schButton")->isEnabled());
        QCOMPARE(p.d.bk.StructureDirty, 1);
    }

    // A refused entry keeps the editor open; a tax account twice gives up the edit.
    void refusalsKeepOrEndTheEdit() {
        LinesDesk p;
        p.Edit(1, "OptionUStKto", "UStKto", "1000");
        QCOMPARE(p.Cell(1, 3), QString("1000"));
        p.Edit(2, "OptionUStKto", "UStKto", "1000");
        QCOMPARE(ToQt(p.d.s.prompter.Last().text), QString("Ein Steuerkonto darf nicht zweimal vorkommen!"));
        QVERIFY(!p.Find<QLineEdit>("UStKto")->isVisible());
        QCOMPARE(p.Cell(2, 3), QString(""));
        p.Edit(2, "OptionSumme", "Summanden", "1,2");
        QCOMPARE(ToQt(p.d.s.prompter.Last().text), QString("Zeile existiert nicht!"));
        QVERIFY(p.Find<QLineEdit>("Summanden")->isVisible());
    }
};

QTEST_MAIN(TstUstVordeForm)
#include "tst_ustvordeform.moc"
