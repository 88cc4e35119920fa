// The statistics window as the user meets it: an option, the button that
// shows the statistics, the table, the chart beside it and the averages
// panel; the liquidity accounts added in the picker and removed from the
// list; Esc leaving the picker first, then the window.
#ifndef Q_MOC_RUN
#include "support/posting_books.h"
#endif
#include "ui/QtText.h"
#include "ui/StatistikForm.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>

using namespace velmora;
using namespace velmora::ui;

namespace {

Bookkeeping WithoutLiquidityAccounts() {
    Bookkeeping bk = test::PostingBooks();
    bk.LiquidityAccountCount = 0;
    bk.LiquidityAccount = {};
    return bk;
}

struct StatisticsDesk {
    test::PostingDesk d{WithoutLiquidityAccounts(), UiLanguage::English};
    std::unique_ptr<StatistikForm> window;
    StatisticsDesk() {
        d.Post(test::Entry("1.7", "500.00", "1000", "2800", "Opening"));
        d.Post(test::Entry("5.7", "1000.00", "1000", "3000", "Sale"));
        d.Post(test::Entry("16.8", "300.00", "4000", "1020", "Material"));
        d.s.prompter.shown.clear();
        window = std::make_unique<StatistikForm>(d.s.session, d.bk);
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
    }
    template <typename W> W* Find(const char* name) { return window->findChild<W*>(name); }
    QString Cell(int row, int column) { return window->Grid()->model()->index(row, column).data().toString(); }
};

} // namespace

class TstStatistikForm : public QObject {
    Q_OBJECT
private slots:
    void revenueAndExpenditureShowTableChartAndAverages() {
        StatisticsDesk p;
        QVERIFY(!p.Find<QPushButton>("OK")->isEnabled());
        p.Find<QRadioButton>("AufwErtrOption")->click();
        QTest::keyClick(p.window.get(), Qt::Key_Return);
        QVERIFY(p.window->Grid()->isVisible());
        QCOMPARE(p.Cell(0, 0), QString("Jul"));
        QCOMPARE(p.Cell(0, 1), QString("1,000"));
        QCOMPARE(p.Cell(1, 2), QString("300"));
        QCOMPARE(p.Cell(3, 0), QString("Total"));
        QVERIFY(p.Find<QLabel>("DurchschnittLabel")->text().contains("Monthly averages (1.5 months):"));
        // Bars for revenue and expenditure, a line for the result.
        QVERIFY(p.window->Chart()->isVisible());
        QCOMPARE(p.window->Chart()->chart()->series().size(), 2);
    }

    void liquidityAccountsArePickedRemovedAndCharted() {
        StatisticsDesk p;
        p.Find<QRadioButton>("LiquidOption")->click();
        QTreeWidget* list = p.Find<QTreeWidget>("List1");
        QCOMPARE(list->topLevelItemCount(), 0);
        // Without accounts the statistics are refused with a message.
        QTest::mouseClick(p.Find<QPushButton>("OK"), Qt::LeftButton);
        QCOMPARE(p.d.s.prompter.shown.size(), std::size_t{1});
        QVERIFY(!p.window->Grid()->isVisible());

        QTest::mouseClick(p.Find<QPushButton>("KontenDefCtrl"), Qt::LeftButton);
        QComboBox* picker = p.Find<QComboBox>("Combo1");
        QVERIFY(picker->isVisible());
        QVERIFY(!p.Find<QPushButton>("OK")->isEnabled());
        for (const char* number : {"1020", "1000", "1020"}) {
            const int index = picker->findData(QString(number).toInt());
            QVERIFY(index >= 0);
            emit picker->activated(index);
        }
        QCOMPARE(p.d.s.prompter.Last().text, std::string("This account has already been allocated."));
        // Esc leaves the picker, not the window.
        QTest::keyClick(p.window.get(), Qt::Key_Escape);
        QVERIFY(p.window->isVisible());
        QVERIFY(list->isVisible());
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->topLevelItem(0)->text(0), QString("1000"));
        QCOMPARE(p.d.bk.StructureDirty, 1);

        QTest::mouseClick(p.Find<QPushButton>("OK"), Qt::LeftButton);
        QCOMPARE(p.Cell(1, 3), QString("1,200"));
        // A line per account and one for their sum.
        QCOMPARE(p.window->Chart()->chart()->series().size(), 3);

        list->setCurrentItem(list->topLevelItem(1));
        emit list->itemClicked(list->topLevelItem(1), 0);
        QTest::mouseClick(p.Find<QPushButton>("KtoL\u00f6schen"), Qt::LeftButton);
        QCOMPARE(list->topLevelItemCount(), 1);
        QCOMPARE(p.d.bk.LiquidityAccount[1], 1000);

        QTest::keyClick(p.window.get(), Qt::Key_Escape);
        QVERIFY(!p.window->isVisible());
    }
};

QTEST_MAIN(TstStatistikForm)
#include "tst_statistikform.moc"
