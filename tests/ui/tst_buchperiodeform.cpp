// The period dialog as the user meets it: the date-form hints, where the
// focus goes after each kind of error, the comma in a date, Cancel.
#ifndef Q_MOC_RUN
#include "shell/open_bookkeeping.h"
#include "shell/period_dialog.h"
#include "support/posted_books.h"
#endif
#include "ui/BuchperiodeForm.h"
#include "ui/QtText.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace velmora;
using namespace velmora::ui;

namespace {

// Looks a line edit up by its object name; a wrong name gives a null pointer, which the callers
// use without a check.
QLineEdit* FieldOf(QWidget& form, const char* name) { return form.findChild<QLineEdit*>(name); }

// Selecting everything first makes the typed text replace what the field held. An empty text sends
// no key, so the field keeps its content, only selected.
void Type(QWidget& form, const char* field, const QString& text) {
    QLineEdit* f = FieldOf(form, field);
    f->selectAll();
    QTest::keyClicks(f, text);
}

// Clicks OK the way the user would, so the form's own checks run before anything is stored.
void PressOk(QWidget& form) { QTest::mouseClick(form.findChild<QPushButton*>("OK_Button"), Qt::LeftButton); }

} // namespace

// Each private slot is one test. Each builds its own session and Bookkeeping, so no state carries
// from one test to the next.
class TstBuchperiodeForm : public QObject {
    Q_OBJECT
private slots:
    // One row per date order and separator; the language column is cast to UiLanguage in the test
    // itself.
    void hintsFollowTheDateOrderAndLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("hint");
        // Only the end of the label is compared, so the text before the hint may vary. The leading
        // space in the first row is part of what must match.
        QTest::newRow("de DMY") << 0 << "DMY" << "." << " [TT.MM.JJ]:";
        QTest::newRow("en MDY") << 1 << "MDY" << "/" << "[MM/DD/YY]:";
        QTest::newRow("fr YMD") << 2 << "YMD" << "-" << "[AA-MM-JJ]:";
    }
    void hintsFollowTheDateOrderAndLanguage() {
        QFETCH(int, language);
        QFETCH(QString, order);
        QFETCH(QString, separator);
        QFETCH(QString, hint);
        // The session is built with the row's date order and separator, so the hint has to follow
        // both and not a fixed form.
        test::BooksSession s(order.toStdString(), separator.toStdString());
        s.session.Language = static_cast<UiLanguage>(language);
        Bookkeeping bk;
        bk.PeriodMissing = 1;
        BuchperiodeForm form(s.session, bk, BuchperiodeForm::Use::NewOrChange, ReturnForm::MainMenu);
        QVERIFY(form.findChild<QLabel*>("Label3")->text().endsWith(hint));
        QVERIFY(form.findChild<QLabel*>("Label4")->text().endsWith(hint));
    }

    // Each case differs from a valid entry in one field only, so the focus and the single message
    // point to that field.
    void focusGoesToTheFieldInError() {
        test::BooksSession s;
        Bookkeeping bk;
        bk.PeriodMissing = 1;
        BuchperiodeForm form(s.session, bk, BuchperiodeForm::Use::NewOrChange, ReturnForm::MainMenu);
        struct Case { const char* name; const char* start; const char* end; const char* focus; const char* says; };
        // Day 32 and the 31st of February are refused in the field that holds them. 01.01.26 to
        // 01.01.27 is one day past a year, and the focus goes back to the start date.
        const Case cases[] = {
            {"", "01.01.26", "31.12.26", "Buch_Name", "Unzul\xE4ssiger Buchhaltungsname"},
            {"A.B", "01.01.26", "31.12.26", "Buch_Name", "Name darf keinen Punkt enthalten!"},
            {"NEU", "32.01.26", "31.12.26", "StartDatum", "Unzul\xE4ssiger Tag im Datum"},
            {"NEU", "01.01.26", "31.02.26", "EndDatum", "Unzul\xE4ssiger Tag im Datum"},
            {"NEU", "01.01.26", "01.01.27", "StartDatum", "Zu lange Buchungsperiode (maximal 1 Jahr)!"},
        };
        for (const Case& c : cases) {
            Type(form, "Buch_Name", c.name);
            Type(form, "StartDatum", c.start);
            Type(form, "EndDatum", c.end);
            // Cleared before each press, so the single message counted belongs to this press
            // alone.
            s.prompter.shown.clear();
            PressOk(form);
            // A result of 0 shows the failed check kept the form open.
            QCOMPARE(form.result(), 0);
            QCOMPARE(form.focusWidget(), FieldOf(form, c.focus));
            QCOMPARE(s.prompter.shown.size(), std::size_t(1));
            QCOMPARE(s.prompter.Last().text, std::string(c.says));
        }
        // Three cases used the valid name NEU, yet none of them may have written its file.
        QVERIFY(!std::filesystem::exists(s.dir / "NEU.VLM"));
    }

    // FileList as the return target is accepted as well as MainMenu.
    void newBookkeepingIsCreatedAndLeadsToTheChart() {
        test::BooksSession s;
        Bookkeeping bk;
        bk.PeriodMissing = 1;
        BuchperiodeForm form(s.session, bk, BuchperiodeForm::Use::NewOrChange, ReturnForm::FileList);
        // The spy records each emission of finishedWith, so the test can count them and read their
        // arguments.
        QSignalSpy finished(&form, &BuchperiodeForm::finishedWith);
        Type(form, "Buch_Name", "neu");
        // Lower case is shown as upper case while it is typed.
        QCOMPARE(FieldOf(form, "Buch_Name")->text(), QString("NEU"));
        Type(form, "StartDatum", "1,1,26"); // a comma stands for the separator
        QCOMPARE(FieldOf(form, "StartDatum")->text(), QString("1.1.26"));
        Type(form, "EndDatum", "31.12.26");
        Type(form, "Detail", "Muster GmbH");
        // Return in the last field finishes the form as OK would.
        QTest::keyClick(FieldOf(form, "Detail"), Qt::Key_Return);
        QCOMPARE(finished.size(), 1);
        // finished[0][0] is the first argument of the first emission.
        QCOMPARE(finished[0][0].toInt(), int(AfterPeriodDialog::NewBookkeepingNotice));
        QCOMPARE(bk.BookkeepingName, std::string("NEU"));
        QCOMPARE(bk.PrintHeaderText, std::string("Muster GmbH"));
        QVERIFY(std::filesystem::exists(s.dir / "NEU.VLM"));
    }

    void cancelLeavesTheOpenBookkeepingAsItWas() {
        test::BooksSession s;
        test::SavePostedBooks(s);
        Bookkeeping bk;
        // ErrorField 0 means the sample opened without a complaint; the form then shows these
        // books.
        QCOMPARE(OpenBookkeeping(s.session, bk, "DEMO.VLM", {}).ErrorField, 0);
        // The file's bytes before the dialog, compared after Cancel to show nothing was written.
        const std::string vlm = test::ReadBytes(s.dir / "DEMO.VLM");
        BuchperiodeForm form(s.session, bk, BuchperiodeForm::Use::NewOrChange, ReturnForm::MainMenu);
        QCOMPARE(FieldOf(form, "Buch_Name")->text(), QString("DEMO"));
        QCOMPARE(FieldOf(form, "StartDatum")->text(), QString("01.07.26"));
        Type(form, "Buch_Name", "OTHER");
        Type(form, "StartDatum", "01.01.26");
        Type(form, "Detail", "anders");
        // Escape cancels. Name, start date and header text were all changed first, and none of the
        // three may reach the Bookkeeping.
        QTest::keyClick(&form, Qt::Key_Escape);
        QCOMPARE(bk.BookkeepingName, std::string("DEMO"));
        QCOMPARE(bk.PeriodStartText, std::string("01.07.26"));
        QCOMPARE(bk.PrintHeaderText, std::string("Muster AG, Z\xFCrich"));
        QCOMPARE(test::ReadBytes(s.dir / "DEMO.VLM"), vlm);
        QVERIFY(!std::filesystem::exists(s.dir / "OTHER.VLM"));
    }

    void hiddenLabelLetsStrictModeBeSwitchedOff() {
        test::BooksSession s;
        test::SavePostedBooks(s); // the sample is kept by strict rules
        Bookkeeping bk;
        QCOMPARE(OpenBookkeeping(s.session, bk, "DEMO.VLM", {}).ErrorField, 0);
        BuchperiodeForm form(s.session, bk, BuchperiodeForm::Use::NewOrChange, ReturnForm::MainMenu);
        auto* strict = form.findChild<QCheckBox*>("Check1");
        QVERIFY(strict->isChecked());
        QVERIFY(!strict->isEnabled());
        // The click on Label8 unchecks Check1 and enables it. OK then stores 0 in StrictMode.
        QTest::mouseClick(form.findChild<QLabel*>("Label8"), Qt::LeftButton);
        QVERIFY(!strict->isChecked());
        QVERIFY(strict->isEnabled());
        PressOk(form);
        QCOMPARE(bk.StrictMode, std::int16_t(0));
    }
};

// QTEST_MAIN provides main and runs every private slot. The moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(TstBuchperiodeForm)
#include "tst_buchperiodeform.moc"
