// The search window as the user meets it: the option chosen by typing,
// Enter starting the search, the hits in the grid, a double click on a hit
// opening the posting form (never for a change in strict mode), its row
// read again after the posting form stored it, and the search within an
// account sheet's range.
#ifndef Q_MOC_RUN
#include "evaluations/search_form.h"
#include "posting/posting_store.h"
#include "support/sheet_books.h"
#endif
#include "ui/BuchSuchForm.h"
#include "ui/QtText.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

using namespace velmora;
using namespace velmora::ui;

namespace {

QString Cell(const BuchSuchForm& form, int row, int column) {
    return form.Grid()->model()->index(row, column).data().toString();
}

struct Opened {
    std::vector<std::int32_t> edited, copied, memos;
};

BuchSuchForm::Hooks RecordingHooks(Opened& opened) {
    BuchSuchForm::Hooks hooks;
    hooks.EditPosting = [&opened](std::int32_t n) { opened.edited.push_back(n); };
    hooks.CopyPosting = [&opened](std::int32_t n) { opened.copied.push_back(n); };
    hooks.OpenMemo = [&opened](std::int32_t n) {
        opened.memos.push_back(n);
        return false;
    };
    return hooks;
}

// The search opened from the main window (or the sheet `origin` names)
// on the sample books, its hooks noting what they were asked to open.
struct SearchDesk {
    test::SheetDesk d;
    SearchValues values;
    Opened opened;
    std::unique_ptr<BuchSuchForm> window;

    explicit SearchDesk(const SearchOrigin& origin = {}, int strictMode = 0) {
        d.bk.StrictMode = static_cast<std::int16_t>(strictMode);
        window = std::make_unique<BuchSuchForm>(d.s.session, d.bk, d.views, values, origin);
        window->SetHooks(RecordingHooks(opened));
        window->show();
    }
    BuchSuchForm& form() { return *window; }
    template <typename W> W* Find(const char* name) { return window->findChild<W*>(name); }
};

void TypeAndStart(BuchSuchForm& form, const char* text) {
    QLineEdit* field = form.findChild<QLineEdit*>("SuchText");
    field->setFocus();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

} // namespace

class TstBuchSuchForm : public QObject {
    Q_OBJECT
private slots:
    // Typing in the text field chooses the text search; Enter starts it and
    // the hits show, by date, with the first selected.
    void typingAWordAndEnterListsTheHits() {
        SearchDesk desk;
        auto& [d, values, opened, window] = desk;
        BuchSuchForm& form = desk.form();
        auto* start = form.findChild<QPushButton*>("StartButton");
        QVERIFY(!start->isEnabled());
        QVERIFY(form.Grid()->isHidden());
        TypeAndStart(form, "rechnung");
        QVERIFY(form.findChild<QRadioButton*>("TextOption")->isChecked());
        QVERIFY(form.Grid()->isVisible());
        QCOMPARE(Cell(form, 0, 1), QString("Rechnung 101"));
        QCOMPARE(Cell(form, 0, 7), QString("4"));
        QCOMPARE(Cell(form, 3, 1), QString("Zahlung Rechnung 102"));
        QCOMPARE(form.CurrentNumber(), 4);
        QCOMPARE(values.Text, std::string("rechnung"));
        QVERIFY(form.findChild<QPushButton*>("Aendern")->isEnabled());
        QCOMPARE(form.windowTitle(), QString("DEMO: Buchungen suchen"));
    }

    // A double click on a hit's text opens the posting form on it; on an
    // account, its name is told; on the memo column, the memo window.
    void aDoubleClickOpensTheHitInThePostingForm() {
        SearchDesk desk;
        auto& [d, values, opened, window] = desk;
        BuchSuchForm& form = desk.form();
        TypeAndStart(form, "Zahlung");
        const QModelIndex text = form.Grid()->model()->index(1, 1);
        form.Grid()->setCurrentIndex(text);
        emit form.Grid()->activated(text);
        QCOMPARE(opened.edited, (std::vector<std::int32_t>{11}));
        emit form.Grid()->activated(form.Grid()->model()->index(1, 2));
        QCOMPARE(opened.memos, (std::vector<std::int32_t>{11}));
        d.s.prompter.shown.clear();
        emit form.Grid()->activated(form.Grid()->model()->index(1, 3));
        QCOMPARE(d.s.prompter.shown.size(), std::size_t{1});
        QCOMPARE(ToQt(d.s.prompter.Last().text), QString("Das Konto heisst: Bank \u00C4rzte"));
        QTest::mouseClick(form.findChild<QPushButton*>("Kopieren"), Qt::LeftButton);
        QCOMPARE(opened.copied, (std::vector<std::int32_t>{11}));
    }

    // Books kept by strict rules: a hit can be copied, never changed.
    void inStrictModeAHitIsCopiedButNeverEdited() {
        SearchDesk desk({}, 1);
        auto& [d, values, opened, window] = desk;
        BuchSuchForm& form = desk.form();
        TypeAndStart(form, "Rechnung 101");
        QVERIFY(!form.findChild<QPushButton*>("Aendern")->isEnabled());
        const QModelIndex text = form.Grid()->model()->index(0, 1);
        emit form.Grid()->activated(text);
        QVERIFY(opened.edited.empty());
        auto* copy = form.findChild<QPushButton*>("Kopieren");
        QVERIFY(copy->isEnabled());
        QTest::mouseClick(copy, Qt::LeftButton);
        QCOMPARE(opened.copied, (std::vector<std::int32_t>{4}));
    }

    // The posting form stored the selected hit: coming back, its row shows
    // the posting as it is now.
    void theRowOfAnEditedHitIsReadAgain() {
        SearchDesk desk;
        auto& [d, values, opened, window] = desk;
        BuchSuchForm& form = desk.form();
        TypeAndStart(form, "Barverkauf");
        QCOMPARE(form.CurrentNumber(), 5);
        d.views.Origin.PostingCaller = PostingCaller::PostingSearch;
        const PostingEntry changed{"25.7", "400", "1000", "3000", "Barverkauf Markt", "", ""};
        QCOMPARE(ChangePosting(d.s.session, d.bk, d.views, 5, changed).ErrorField, 0);
        QCOMPARE(d.views.Marks.SearchNeedsRefresh, 1);
        form.Returned();
        QCOMPARE(Cell(form, 0, 1), QString("Barverkauf Markt"));
        QCOMPARE(Cell(form, 0, 5), QString("400.00"));
        QCOMPARE(d.views.Marks.SearchNeedsRefresh, 0);
    }

    // Nothing found: the message, no list, nothing to act on.
    void nothingFoundHidesTheList() {
        SearchDesk desk;
        auto& [d, values, opened, window] = desk;
        BuchSuchForm& form = desk.form();
        TypeAndStart(form, "Rechnung");
        TypeAndStart(form, " 999");
        QVERIFY(form.Grid()->isHidden());
        QCOMPARE(ToQt(d.s.prompter.Last().text), QString("Keine Buchungen gefunden."));
        QVERIFY(!form.findChild<QPushButton*>("Aendern")->isEnabled());
        QVERIFY(!form.findChild<QPushButton*>("Kopieren")->isEnabled());
    }

    // The open-item search fills its dates; a wrong date keeps the focus
    // in its field. In the date and amount fields letters are the keys.
    void openItemsFillTheirDatesAndLettersAreKeys() {
        SearchDesk desk;
        auto& [d, values, opened, window] = desk;
        BuchSuchForm& form = desk.form();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::mouseClick(form.findChild<QRadioButton*>("OPOption"), Qt::LeftButton);
        auto* from = form.findChild<QLineEdit*>("VonDatum");
        auto* to = form.findChild<QLineEdit*>("BisDatum");
        QVERIFY(from->isVisible());
        QCOMPARE(from->text(), QString("1.7"));
        QCOMPARE(to->text(), QString("20.3"));
        QTest::mouseClick(form.findChild<QPushButton*>("StartButton"), Qt::LeftButton);
        QCOMPARE(form.Grid()->model()->rowCount(), 3);
        QTRY_VERIFY(form.Grid()->hasFocus());

        to->setText("31.13");
        to->setFocus();
        QTest::keyClick(to, Qt::Key_Return);
        QTRY_VERIFY(to->hasFocus());

        QTest::keyClick(to, Qt::Key_W);
        QVERIFY(form.findChild<QCheckBox*>("GanzWortBox")->isChecked());
        QTest::keyClick(to, Qt::Key_B);
        QVERIFY(form.findChild<QRadioButton*>("BetragOption")->isChecked());
        QVERIFY(to->isHidden());
        auto* amount = form.findChild<QLineEdit*>("BetragFeld");
        QTest::keyClicks(amount, "-1200");
        QTest::keyClick(amount, Qt::Key_Return);
        // Both signs: the invoice and its payment.
        QCOMPARE(form.Grid()->model()->rowCount(), 2);
        QTest::keyClick(amount, Qt::Key_K);
        QCOMPARE(opened.copied, (std::vector<std::int32_t>{4}));
    }

    // From an account sheet: only its entries (both sides), no open-item
    // option, its account in the caption, and the sheet shows the hit.
    void withinASheetTheSearchKeepsToItsEntries() {
        SearchOrigin origin;
        origin.FromSheet = true;
        origin.Sheet.ReportKey = ReportKey::Whole;
        origin.Sheet.SheetAccount = FindAccount(test::SheetBooks(), 1020);
        SearchDesk desk(origin);
        auto& [d, values, opened, window] = desk;
        BuchSuchForm& form = desk.form();
        QVERIFY(!form.findChild<QRadioButton*>("OPOption")->isEnabled());
        QCOMPARE(form.windowTitle(), QString("DEMO: Kto. 1020 Bank \u00C4rzte: Buchungen suchen"));
        TypeAndStart(form, "Zahlung");
        QCOMPARE(form.Grid()->model()->rowCount(), 2);
        // The material bought is on the bank sheet as its counter-account side.
        QTest::mouseClick(form.findChild<QRadioButton*>("BetragOption"), Qt::LeftButton);
        QTest::keyClicks(form.findChild<QLineEdit*>("BetragFeld"), "480");
        QTest::keyClick(form.findChild<QLineEdit*>("BetragFeld"), Qt::Key_Return);
        QCOMPARE(form.Grid()->model()->rowCount(), 1);
        QCOMPARE(Cell(form, 0, 3), QString("1020"));
        QCOMPARE(Cell(form, 0, 6), QString("480.00"));
        QCOMPARE(d.bk.Views.SearchHitNumber, 6);
    }
};

QTEST_MAIN(TstBuchSuchForm)
#include "tst_buchsuchform.moc"
