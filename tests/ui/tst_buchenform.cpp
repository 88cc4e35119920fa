// The posting form as the user meets it: a posting typed with Enter from
// field to field, Esc, the Insert key and overtype, the options window.
#ifndef Q_MOC_RUN
#include "model/structure_file.h"
#include "posting/stale_views.h"
#include "shell/main_menu_state.h"
#include "shell/open_bookkeeping.h"
#include "support/posting_form_desk.h"
#include "support/sample_books.h"
#endif
#include "ui/BuchenForm.h"
#include "ui/HelpDesk.h"
#include "ui/MainMenu.h"
#include "ui/QtText.h"
#include "ui/TextmodeForm.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace velmora;
using namespace velmora::ui;

namespace {

using test::TypeInto;

// The sample books (1.7.26 to 30.6.27) saved and opened, with the main
// window whose status line counts the postings and the form shown from it.
Bookkeeping Saved(int overtype) {
    Bookkeeping saved = test::SampleBooks();
    saved.StrictMode = 0;
    // The parameter becomes the saved overtype mode, so Desk(1) opens the form with the overtype
    // caption in Label12 and Desk(0) with the insert caption.
    saved.OvertypeMode = static_cast<std::int16_t>(overtype);
    return saved;
}

struct Desk : test::PostingFormDesk {
    explicit Desk(int overtype = 0, UiLanguage lang = UiLanguage::German, NumberSettings numbers = {})
        : PostingFormDesk(Saved(overtype), lang, numbers) {
        // Refreshes the main window on each postingsChanged; without this connection the status
        // label would keep its starting count and Status() would not match StatusFor(1) after a
        // stored posting.
        QObject::connect(form, &BuchenForm::postingsChanged, menu.get(), [this] { menu->UpdateMainMenu(); });
    }
    QString Status() const { return menu->findChild<QLabel*>("StatusLabel")->text(); }
    // Builds the expected status text with the same StatusLineText call, number settings and
    // language the window uses, so comparisons check the count without restating the wording.
    QString StatusFor(int count) const {
        return ToQt(StatusLineText(count, s.session.Numbers, s.session.Language));
    }
};

} // namespace

class TstBuchenForm : public QObject {
    Q_OBJECT
private slots:
    void typedPostingIsStoredListedAndCounted() {
        Desk desk;
        QCOMPARE(desk.Status(), desk.StatusFor(0));
        QTRY_VERIFY(desk.Field("Datum")->hasFocus());
        QCOMPARE(desk.form->findChild<QLabel*>("Label1")->text(), QString("[TT.MM]:"));
        QCOMPARE(desk.form->windowTitle(), QString::fromUtf8("Buchungsformular (Hinzufügen)"));

        // The date is typed with a comma; the grid row and the next posting's date below show it
        // kept as 15.3.
        QVERIFY(TypeInto("Datum", "15,3"));
        QVERIFY(TypeInto("Betrag", "250,50"));
        QVERIFY(TypeInto("Kto", "1020"));
        // Leaving the account field fills Label8 with the account's name and SaldoK1 with its
        // balance, still 0.00 before anything is stored.
        QCOMPARE(desk.form->findChild<QLabel*>("Label8")->text(), QString::fromUtf8("Bank Ärzte"));
        QCOMPARE(desk.Field("SaldoK1")->text(), QString("0.00"));
        QVERIFY(TypeInto("Gkto", "1000"));
        QCOMPARE(desk.form->findChild<QLabel*>("Label9")->text(), QString("Kasse"));
        QVERIFY(TypeInto("Buchungstext", "Einzahlung"));

        // Enter in the text field, the last of the chain, is what stores the posting: the count is
        // 1 with no button pressed.
        QCOMPARE(desk.bk.TransactionCount, 1);
        auto* grid = desk.form->findChild<QTableWidget*>("Grid1");
        // Grid columns in order: date, amount, account, counter account, text, an empty column,
        // and the posting number.
        const QStringList expected{"15.3", "250.50", "1020", "1000", "Einzahlung", "", "1"};
        for (int c = 0; c < 7; ++c) QCOMPARE(grid->item(0, c)->text(), expected[c]);
        QCOMPARE(desk.Status(), desk.StatusFor(1));
        // The next posting: same day, the rest empty, the next number.
        QVERIFY(desk.Field("Datum")->hasFocus());
        QCOMPARE(desk.Field("Datum")->text(), QString("15.3"));
        QCOMPARE(desk.Field("Betrag")->text(), QString());
        QCOMPARE(desk.Field("Nummer")->text(), QString("2"));
        QCOMPARE(desk.form->findChild<QLabel*>("Label8")->text(), QString());
    }

    void captionsFollowTheLanguageAndTheMode_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("overtype");
        QTest::addColumn<QString>("header");
        // Language goes in as an int cast to UiLanguage (0 German, 1 English, 2 French); header is
        // the caption of grid column 3, the counter account.
        QTest::newRow("de") << 0 << QString::fromUtf8("Buchungsformular (Hinzufügen)") << "[Ueberschr.]" << "Gkto.";
        QTest::newRow("en") << 1 << "Transaction entry form (add)" << "[Overtype]" << "C.-Acc.";
        QTest::newRow("fr") << 2 << "Formulaire saisie transactions (adjonction)" << "[Remplacer]" << "C2";
    }
    void captionsFollowTheLanguageAndTheMode() {
        QFETCH(int, language);
        QFETCH(QString, caption);
        QFETCH(QString, overtype);
        QFETCH(QString, header);
        // Overtype 1, so Label12 shows each language's overtype caption.
        Desk desk(1, static_cast<UiLanguage>(language));
        QCOMPARE(desk.form->windowTitle(), caption);
        QCOMPARE(desk.form->findChild<QLabel*>("Label12")->text(), overtype);
        QCOMPARE(desk.form->findChild<QTableWidget*>("Grid1")->horizontalHeaderItem(3)->text(), header);
    }

    // The amount field shows what will be stored once it is left, in the
    // user's characters; what cannot be read whole is refused at Verbuchen
    // and the focus stays in the amount.
    void amountsAreReadAsMeantOrRefused_data() {
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("thousands");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Ticks are ten thousand to the unit: 1,250.00 gives 12500000 and 12.50 gives 125000; -1
        // marks an amount that must be refused.
        QTest::addColumn<qlonglong>("ticks"); // -1: refused
        QTest::newRow("English grouping") << "." << "," << "1,250.00" << "1,250.00" << 12500000LL;
        // Without decimals the grouped 1,250 is still read as 1250 and shown with two places.
        QTest::newRow("English grouping alone") << "." << "," << "1,250" << "1,250.00" << 12500000LL;
        // With a point as decimal mark, 12,5 is read as 12.5 rather than as grouped digits, and
        // shown with the point.
        QTest::newRow("English decimal comma") << "." << "," << "12,5" << "12.50" << 125000LL;
        QTest::newRow("German grouping") << "," << "." << "1.250,00" << "1.250,00" << 12500000LL;
        QTest::newRow("German decimal point") << "," << "." << "12.50" << "12,50" << 125000LL;
        QTest::newRow("Swiss grouping") << "." << "'" << "1'250.00" << "1'250.00" << 12500000LL;
        // Digit groups that are not three long between thousands marks make the amount unreadable,
        // so it is refused and left as typed.
        QTest::newRow("grouping out of place") << "." << "," << "1,25,000" << "1,25,000" << -1LL;
        QTest::newRow("two decimal marks") << "," << "." << "1,250.00" << "1,250.00" << -1LL;
    }
    void amountsAreReadAsMeantOrRefused() {
        QFETCH(QString, decimal);
        QFETCH(QString, thousands);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(qlonglong, ticks);
        // NumberSettings takes the first Latin-1 character of each column: decimal mark, then
        // thousands mark.
        Desk desk(0, UiLanguage::English, {decimal.toLatin1()[0], thousands.toLatin1()[0]});
        QTRY_VERIFY(desk.Field("Datum")->hasFocus());
        QVERIFY(TypeInto("Datum", "15.3"));
        QVERIFY(TypeInto("Betrag", typed));
        QCOMPARE(desk.Field("Betrag")->text(), shown);
        QVERIFY(TypeInto("Kto", "1020"));
        QVERIFY(TypeInto("Gkto", "1000"));
        QVERIFY(TypeInto("Buchungstext", "Einzahlung"));
        // A refused amount stores nothing, shows the English message through the scripted prompter
        // and keeps the focus in Betrag.
        if (ticks < 0) {
            QCOMPARE(desk.bk.TransactionCount, 0);
            QCOMPARE(desk.s.prompter.Last().text, std::string("Illegal amount!"));
            QVERIFY(desk.Field("Betrag")->hasFocus());
            return;
        }
        QCOMPARE(desk.bk.TransactionCount, 1);
        // 1020 is the account typed first and nothing else is posted, so its balance in ticks
        // equals the amount read.
        const auto bank = static_cast<std::size_t>(FindAccount(desk.bk, 1020));
        QCOMPARE(static_cast<qlonglong>(desk.bk.Accounts[bank].AccountBalance.Ticks()), ticks);
    }

    // Once the list has scrolled, clicking a row selects that row and no
    // other: the list stays where it is, and Aendern loads the posting of
    // the row highlighted.
    void theRowClickedIsTheRowEdited() {
        Desk desk;
        QTRY_VERIFY(desk.Field("Datum")->hasFocus());
        // Twelve postings are more than the grid shows at once, so it scrolls to keep the newest
        // in view.
        for (int i = 1; i <= 12; ++i) {
            QVERIFY(TypeInto("Datum", "15.3"));
            QVERIFY(TypeInto("Betrag", QString::number(i)));
            QVERIFY(TypeInto("Kto", "1020"));
            QVERIFY(TypeInto("Gkto", "1000"));
            QVERIFY(TypeInto("Buchungstext", QString("Einzahlung %1").arg(i)));
        }
        auto* grid = desk.form->findChild<QTableWidget*>("Grid1");
        QCOMPARE(grid->rowCount(), 12);
        QVERIFY(grid->rowAt(0) > 0); // scrolled: the newest rows are in view
        const int top = grid->rowAt(0);
        // One below the top visible row: had the click scrolled the list, rowAt(0) would no longer
        // equal top.
        const int clicked = top + 1;
        const QRect cell = grid->visualRect(grid->model()->index(clicked, 4));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(grid->rowAt(0), top);
        QCOMPARE(grid->currentRow(), clicked);
        // Column 6 holds the posting number; postings were numbered 1 to 12 in typing order, so
        // the number also names the expected text.
        const QString number = grid->item(clicked, 6)->text();
        QTest::mouseClick(desk.form->findChild<QPushButton*>("Aendern"), Qt::LeftButton);
        QCOMPARE(desk.Field("Nummer")->text(), number);
        QCOMPARE(desk.Field("Buchungstext")->text(), QString("Einzahlung %1").arg(number));
        QCOMPARE(grid->currentRow(), clicked);
    }

    void failedPostingPutsTheFocusOnTheFieldInError() {
        Desk desk;
        QTRY_VERIFY(desk.Field("Datum")->hasFocus());
        QVERIFY(TypeInto("Datum", "15.3"));
        QVERIFY(TypeInto("Betrag", "10"));
        QVERIFY(TypeInto("Kto", "1020"));
        // Same account on both sides: storing is refused, nothing is stored and the focus goes
        // back to Kto.
        QVERIFY(TypeInto("Gkto", "1020"));
        QVERIFY(TypeInto("Buchungstext", "Umbuchung"));
        QCOMPARE(desk.bk.TransactionCount, 0);
        QCOMPARE(desk.s.prompter.Last().text, std::string("Die Konten d\xFCrfen nicht gleich sein!"));
        QVERIFY(desk.Field("Kto")->hasFocus());
    }

    void escClosesTheFormAndHandsBackToTheCaller() {
        Desk desk;
        QTRY_VERIFY(desk.Field("Datum")->hasFocus());
        // The spy must exist before Esc so that it counts the closed signal.
        QSignalSpy closed(desk.form, &BuchenForm::closed);
        QTest::keyClick(desk.Field("Datum"), Qt::Key_Escape);
        QVERIFY(!desk.form->isVisible());
        QCOMPARE(closed.count(), 1);
        // Opened from the main menu, the form reports the main menu as the caller to hand back to.
        QVERIFY(desk.form->ReturnsTo() == PostingCaller::MainMenu);
    }

    void insertSwitchesTheModeAndOvertypeReplaces() {
        Desk desk;
        auto* mode = desk.form->findChild<QLabel*>("Label12");
        // Overtype 0 in the saved books, so the form starts in insert mode.
        QCOMPARE(mode->text(), QString::fromUtf8("[Einfügen]"));
        QLineEdit* amount = desk.Field("Betrag");
        amount->setFocus();
        QTest::keyClicks(amount, "1234");
        // Cursor after the 1; in overtype 99 replaces 23, giving 1994, and after the second Insert
        // the 5 goes in before the 4, giving 19954.
        amount->setCursorPosition(1);
        QTest::keyClick(amount, Qt::Key_Insert);
        QCOMPARE(mode->text(), QString("[Ueberschr.]"));
        QTest::keyClicks(amount, "99");
        QCOMPARE(amount->text(), QString("1994"));
        QTest::keyClick(amount, Qt::Key_Insert);
        QCOMPARE(mode->text(), QString::fromUtf8("[Einfügen]"));
        QTest::keyClicks(amount, "5");
        QCOMPARE(amount->text(), QString("19954"));
    }

    void textTakesAtMostThirtyCharacters() {
        Desk desk;
        QLineEdit* text = desk.Field("Buchungstext");
        text->setFocus();
        // Of forty characters typed only the first thirty are kept.
        QTest::keyClicks(text, QString(40, 'i'));
        QCOMPARE(text->text(), QString(30, 'i'));
        text->clear();
        QTest::keyClicks(text, QString(30, 'W'));
        QVERIFY(text->text().size() < 30); // wider than the list's text column
    }

    void optionsTakeEffectAtOnceAndAreSaved() {
        Desk desk;
        desk.form->hide();
        TextmodeForm options(desk.s.session, desk.bk);
        QVERIFY(options.findChild<QRadioButton*>("Option1")->isChecked());
        QVERIFY(options.findChild<QRadioButton*>("Option4")->isChecked()); // the sample books' text is optional
        // Each click applies at once: Option2 sets overtype mode 1, Option3 makes the text
        // required (TextOptional 0), and both mark the structure dirty.
        options.findChild<QRadioButton*>("Option2")->click();
        options.findChild<QRadioButton*>("Option3")->click();
        QCOMPARE(desk.bk.OvertypeMode, std::int16_t{1});
        QCOMPARE(desk.bk.TextOptional, std::int16_t{0});
        QCOMPARE(desk.bk.StructureDirty, 1);
        // Reject clears the dirty mark without undoing the choices, which the reread below still
        // finds.
        options.reject();
        QCOMPARE(desk.bk.StructureDirty, 0);

        Bookkeeping reread;
        // Closing and reopening into a fresh Bookkeeping makes the values come from the saved
        // file, not from desk.bk.
        CloseBookkeeping(desk.s.session, desk.bk);
        OpenBookkeeping(desk.s.session, reread, "DEMO.VLM", {});
        QCOMPARE(reread.OvertypeMode, std::int16_t{1});
        QCOMPARE(reread.TextOptional, std::int16_t{0});
    }
};

// QTEST_MAIN supplies main, creates the application and runs each private slot in turn, feeding
// each _data function's rows to the slot of the same name.
QTEST_MAIN(TstBuchenForm)
#include "tst_buchenform.moc"
