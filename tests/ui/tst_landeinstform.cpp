// Options > Regional settings: the preview follows every choice; OK keeps
// the forms in win.ini and in the session at once, and the dates the open
// bookkeeping keeps as texts are written in the new form; a choice that
// cannot work is refused with the focus on it.
#ifndef Q_MOC_RUN
#include "model/dates.h"
#include "model/settings_files.h"
#include "shell/regional_settings.h"
#include "support/books_session.h"
#include "support/sample_books.h"
#include "support/scoped_environment.h"
#endif
#include "ui/LandEinstForm.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace velmora;
using namespace velmora::ui;

namespace {

struct Desk {
    test::BooksSession s;
    test::ScopedEnvironment env;
    Bookkeeping bk = test::SampleBooks();

    // The config directory is the test's own directory, so win.ini is written there. Numbers start
    // with ',' as decimal and '.' as grouping character, which gives the first preview
    // 1.234.567,89. Two periodic date texts, "5.3" and "31.12", show how stored dates are
    // rewritten.
    Desk() {
        s.session.ConfigDir = s.dir.path();
        s.session.Language = UiLanguage::English;
        s.session.Numbers = {',', '.'};
        bk.PeriodicPostingCount = 1;
        bk.Periodics[1].PeriodicPostingTable[1] = "5.3";
        bk.Periodics[1].PeriodicPostingTable[6] = "31.12";
    }
    // findText gives -1 for a missing text, and setCurrentIndex(-1) clears the box, so the texts
    // used must be entries of the box.
    void Pick(LandEinstForm& form, const char* box, const QString& text) {
        auto* combo = form.findChild<QComboBox*>(box);
        combo->setCurrentIndex(combo->findText(text));
    }
    QString Label(LandEinstForm& form, const char* name) { return form.findChild<QLabel*>(name)->text(); }
};

} // namespace

class TstLandEinstForm : public QObject {
    Q_OBJECT
private slots:
    void fromGermanToEnglishForms() {
        Desk desk;
        LandEinstForm form(desk.s.session, desk.bk);
        QCOMPARE(desk.Label(form, "Betrag_Beispiel"), QString("1.234.567,89"));
        desk.Pick(form, "Reihenfolge", "DD MM YY");
        desk.Pick(form, "Datumstrenner", "/");
        desk.Pick(form, "Dezimalzeichen", ".");
        desk.Pick(form, "Tausendertrenner", ",");
        // The amount preview follows the picks at once, before OK.
        QCOMPARE(desk.Label(form, "Betrag_Beispiel"), QString("1,234,567.89"));
        QVERIFY(desk.Label(form, "Datum_Beispiel").contains('/'));
        QTest::mouseClick(form.findChild<QPushButton*>("OK_Button"), Qt::LeftButton);
        QCOMPARE(form.result(), int(QDialog::Accepted));

        QCOMPARE(desk.s.session.Dates.DateSeparator, std::string("/"));
        QCOMPARE(desk.s.session.Numbers.Decimal, '.');
        QCOMPARE(ShortDateHint(UiLanguage::English, desk.s.session.Dates), std::string("[DD/MM]:"));
        // The stored date texts change separator: "5.3" becomes "5/3", and "31.12" becomes
        // "31/12".
        QCOMPARE(desk.bk.Periodics[1].PeriodicPostingTable[1], std::string("5/3"));
        QCOMPARE(desk.bk.Periodics[1].PeriodicPostingTable[6], std::string("31/12"));
        // What the next start reads.
        desk.env.Set("LC_ALL", "C");
        // The store is read afresh from the written win.ini, with LC_ALL pinned to C and a
        // different language than the dialog used, so the checked '/' and ',' are the values in
        // the file.
        const ProfileStore store(desk.s.dir / "win.ini");
        QCOMPARE(ReadDateSettingsFrom(store, {}, UiLanguage::German).DateSeparator, std::string("/"));
        QCOMPARE(ReadNumberSettingsFrom(store, UiLanguage::German).Thousands, ',');
    }

    void theSameCharacterTwiceIsRefused() {
        Desk desk;
        LandEinstForm form(desk.s.session, desk.bk);
        form.show();
        desk.Pick(form, "Dezimalzeichen", ".");
        desk.Pick(form, "Tausendertrenner", ".");
        QTest::mouseClick(form.findChild<QPushButton*>("OK_Button"), Qt::LeftButton);
        // The dialog is not accepted: the session keeps ',' as decimal, and no win.ini is written.
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QCOMPARE(desk.s.prompter.Last().text,
                 std::string("The decimal character and the grouping character must differ."));
        QCOMPARE(desk.s.session.Numbers.Decimal, ',');
        QVERIFY(!std::filesystem::exists(desk.s.dir / "win.ini"));
    }
};

QTEST_MAIN(TstLandEinstForm)
#include "tst_landeinstform.moc"
