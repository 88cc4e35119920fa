// The calculator window: typed keys reckon; from the main window nothing
// can be taken over; from the posting form the result, negated, goes into
// the amount field and the focus returns to it.
#ifndef Q_MOC_RUN
#include "posting/posting_form_controller.h"
#include "support/posting_books.h"
#include "support/posting_form_desk.h"
#endif
#include "ui/Calculator.h"

#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace velmora;
using namespace velmora::ui;

class TstCalculator : public QObject {
    Q_OBJECT
private slots:
    void keysReckonAndTheMainWindowTakesNothing() {
        // English is chosen so the button caption can be compared with "take over".
        test::BooksSession s;
        s.session.Language = UiLanguage::English;
        Calculator calc(s.session, "", false);
        calc.show();
        // 12+30 gives 42. 50% of that 42 gives 21, so the percent key works on the value already
        // shown.
        QTest::keyClicks(&calc, "12+30=");
        QCOMPARE(calc.Readout(), QString("42"));
        QTest::keyClicks(&calc, "50%");
        QCOMPARE(calc.Readout(), QString("21"));
        // The typed comma is read as a decimal point, and 1.236 shows as 1.24.
        QTest::keyClicks(&calc, "e1,236r");
        QCOMPARE(calc.Readout(), QString("1.24"));
        QVERIFY(!calc.findChild<QPushButton*>("TakeOver")->isEnabled());
        QCOMPARE(calc.findChild<QPushButton*>("TakeOver")->text(), QString("take over"));
        // No target field was given, so U leaves the window open.
        QTest::keyClick(&calc, Qt::Key_U); // nothing to take over to
        QVERIFY(calc.isVisible());
        QTest::keyClick(&calc, Qt::Key_A);
        QVERIFY(!calc.isVisible());
        // After A the window is closed, and Result() is false because nothing was taken over.
        QVERIFY(!calc.Result());
    }

    void theNegatedResultGoesIntoThePostingFormsAmount() {
        test::PostingFormDesk desk(test::PostingBooks(), UiLanguage::German);
        QLineEdit* amount = desk.Field("Betrag");
        amount->setFocus();
        QTest::keyClicks(amount, "12,50");
        // The button opens the calculator modally, and mouseClick does not return until it closes.
        // The queued call runs inside that modal loop, finds the window and presses N. A failed
        // check in it only leaves the lambda.
        QTimer::singleShot(0, [] {
            auto* calc = qobject_cast<Calculator*>(QApplication::activeModalWidget());
            QVERIFY(calc != nullptr);
            // 12,50 arrives as 12.5: the comma became a point and the trailing zero went.
            QCOMPARE(calc->Readout(), QString("12.5"));
            QTest::keyClick(calc, Qt::Key_N);
        });
        QTest::mouseClick(desk.form->findChild<QPushButton*>("Rechner_Button"), Qt::LeftButton);
        // The field and the controller's stored amount must agree, and focus must be back in the
        // amount field.
        QCOMPARE(amount->text(), QString("-12.5"));
        QCOMPARE(desk.form->Controller().Fields().Amount, std::string("-12.5"));
        QCOMPARE(desk.form->focusWidget(), static_cast<QWidget*>(amount));
    }
};

QTEST_MAIN(TstCalculator)
#include "tst_calculator.moc"
