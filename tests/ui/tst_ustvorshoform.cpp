// The VAT pre-declaration's values as the user meets them: the range
// offered on opening, Enter computing the values into the grid under
// three-line headings, a wrong date refused with the focus back in its
// field, a faulty tax posting handed to the posting form when the user
// wants to correct it, and Esc closing the window.
#ifndef Q_MOC_RUN
#include "support/vat_books.h"
#endif
#include "ui/QtText.h"
#include "ui/UstVorShoForm.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace velmora;
using namespace velmora::ui;

namespace {

struct ValuesDesk {
    test::VatDesk d{"-6.976744186046512%", UiLanguage::English};
    std::vector<std::int32_t> edited;
    int cancelled = 0;
    std::unique_ptr<UstVorShoForm> window;

    ValuesDesk() {
        d.Sale("5.7", "107.50");          // 1, 2
        d.Sale("9.7", "100.00", "9.00");  // 3, 4: 9.00 for 6.98
        d.s.prompter.shown.clear();
        window = std::make_unique<UstVorShoForm>(d.s.session, d.bk, d.views);
        UstVorShoForm::Hooks hooks;
        hooks.EditPosting = [this](std::int32_t n) { edited.push_back(n); };
        hooks.CancelPostingForm = [this] { ++cancelled; };
        window->SetHooks(hooks);
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
    }
    template <typename W> W* Find(const char* name) { return window->findChild<W*>(name); }
    QString Cell(int row, int column) { return window->Grid()->model()->index(row, column).data().toString(); }
    void Enter(const char* field) {
        Find<QLineEdit>(field)->setFocus();
        QTest::keyClick(Find<QLineEdit>(field), Qt::Key_Return);
    }
};

} // namespace

class TstUstVorShoForm : public QObject {
    Q_OBJECT
private slots:
    void enterComputesTheValuesOfTheOfferedRange() {
        ValuesDesk p;
        QCOMPARE(p.window->windowTitle(), QString("DEMO: VAT summary report"));
        QCOMPARE(p.Find<QLabel>("VonDatumLabel")->text(), QString("From, [DD.MM]:"));
        // The period's first day to the latest posting.
        QCOMPARE(p.Find<QLineEdit>("VonDatum")->text(), QString("1.7"));
        QCOMPARE(p.Find<QLineEdit>("BisDatum")->text(), QString("9.7"));
        QVERIFY(!p.Find<QCheckBox>("Check1")->isChecked());
        QVERIFY(!p.Find<QPushButton>("DruckenButton")->isEnabled());
        QVERIFY(!p.window->Grid()->isVisible());

        p.Enter("VonDatum");
        QVERIFY(p.window->Grid()->isVisible());
        QCOMPARE(p.window->Grid()->model()->rowCount(), 7);
        QCOMPARE(p.window->Grid()->model()->headerData(2, Qt::Horizontal).toString(), QString("Turnover\nincluding\ntax"));
        QCOMPARE(p.Cell(1, 0), QString("2"));
        QCOMPARE(p.Cell(1, 4), QString("(16.50)"));
        QCOMPARE(p.Cell(0, 2), QString("(208)"));
        QCOMPARE(p.Cell(1, 5), QString()); // no checks asked for
        QVERIFY(p.d.s.prompter.shown.empty());

        // Esc closes, and takes an open posting form with it.
        QTest::keyClick(p.window.get(), Qt::Key_Escape);
        QVERIFY(!p.window->isVisible());
        QCOMPARE(p.cancelled, 1);
    }

    void aWrongDateKeepsTheFocusInItsField() {
        ValuesDesk p;
        p.Find<QLineEdit>("BisDatum")->setText("32.07");
        p.Enter("VonDatum");
        QVERIFY(!p.d.s.prompter.shown.empty());
        QVERIFY(!p.window->Grid()->isVisible());
        QTRY_VERIFY(p.Find<QLineEdit>("BisDatum")->hasFocus());
        // Both fields must hold something for OK.
        p.Find<QLineEdit>("VonDatum")->clear();
        QVERIFY(!p.Find<QPushButton>("OKButton")->isEnabled());
    }

    void aFaultyTaxPostingOpensInThePostingForm() {
        ValuesDesk p;
        p.Find<QCheckBox>("Check1")->click();
        // The turnover message, then the question on posting 4: Yes, correct it.
        p.d.s.prompter.script = {MessageAnswer::Ok, MessageAnswer::Yes};
        QTest::mouseClick(p.Find<QPushButton>("OKButton"), Qt::LeftButton);
        QCOMPARE(p.d.s.prompter.shown.size(), std::size_t{2});
        QCOMPARE(p.d.s.prompter.shown[1].buttons, MessageButtons::YesNoCancel);
        QTRY_COMPARE(p.edited, std::vector<std::int32_t>{4});
    }
};

QTEST_MAIN(TstUstVorShoForm)
#include "tst_ustvorshoform.moc"
