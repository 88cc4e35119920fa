// The chart of accounts editor as the user meets it: a row typed and
// confirmed with Enter moves the editor on, an error puts the focus on the
// field or option in error, Esc closes and stores the chart, F1 asks the
// help topic of the field.
#ifndef Q_MOC_RUN
#include "chart/chart_editor.h"
#include "model/structure_file.h"
#include "support/books_session.h"
#include "support/sample_books.h"
#endif
#include "ui/HelpDesk.h"
#include "ui/KontenplanForm.h"
#include "ui/QtText.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

using namespace velmora;
using namespace velmora::ui;

namespace {

// A bookkeeping just created: named, without accounts.
struct Desk {
    test::BooksSession s;
    Bookkeeping bk;
    QPointer<KontenplanForm> form; // the window deletes itself when it closes
    // Counts calls of the callback given to ShowChartEditor. escapeClosesAndStoresTheChart expects
    // 1, and wrongRowKeepsTheWindowOpen expects 0.
    int closed = 0;

    // The language is set before the editor is built, so captions and grid texts come in that
    // language. The window is activated and waited for because the tests' first checks are on the
    // focus widget, which needs an active window.
    explicit Desk(Bookkeeping books, UiLanguage lang = UiLanguage::German) : bk(std::move(books)) {
        s.session.Language = lang;
        form = ShowChartEditor(s.session, bk, nullptr, [this] { ++closed; });
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
    // If the window has already deleted itself, the QPointer is null and deleting null does
    // nothing.
    ~Desk() { delete form; }

    // The child is found by object name. The tests pass only names of children the editor has.
    template <typename T> T* Child(const char* name) const { return form->findChild<T*>(name); }
    QLineEdit* Field(const char* name) const { return Child<QLineEdit>(name); }
    // The row is counted from 1, like Editor().CurrentRow(), and the column from 0 as in the
    // model. For example, Cell(1, 2) reads model index (0, 2), the name of the first row.
    QString Cell(int row, int column) const {
        const QAbstractItemModel* model = Child<QTableView>("Grid1")->model();
        return model->data(model->index(row - 1, column)).toString();
    }
    // Also counted from 1, with 0 when nothing is selected. Only the first selected index is used.
    int SelectedRow() const {
        const QModelIndexList rows = Child<QTableView>("Grid1")->selectionModel()->selectedIndexes();
        return rows.isEmpty() ? 0 : rows.front().row() + 1;
    }
    // selectAll makes the typed text replace the field's content. With an empty text nothing is
    // typed and the old text stays selected, which is why one test follows Type(..., "") with
    // Backspace.
    void Type(const char* field, const QString& text) {
        QLineEdit* f = Field(field);
        f->setFocus();
        f->selectAll();
        QTest::keyClicks(f, text);
    }
    // The focus is set first, so Return is handled as confirming the row from that field.
    void Enter(const char* field) {
        Field(field)->setFocus();
        QTest::keyClick(Field(field), Qt::Key_Return);
    }
    void Click(const char* name) { QTest::mouseClick(Child<QAbstractButton>(name), Qt::LeftButton); }
    QWidget* Focus() const { return QApplication::focusWidget(); }
};

// A bookkeeping with only a name and the key line set and no accounts. The name "NEU" is what the
// stored file NEU.VLM is named after in escapeClosesAndStoresTheChart.
Bookkeeping NewBooks() {
    Bookkeeping bk;
    bk.BookkeepingName = "NEU";
    bk.PasswordKeyLine = std::string(40, 'K');
    return bk;
}

} // namespace

class TstKontenplanForm : public QObject {
    Q_OBJECT
private slots:
    void enterMovesToTheNextRow() {
        Desk desk(NewBooks());
        QCOMPARE(desk.Focus(), desk.Field("KontoNr"));
        desk.Type("KontoNr", "1");
        // Return in the number field moves on to the name and already writes "1" into the grid.
        // AccountCount only changes when the whole row is confirmed.
        QTest::keyClick(desk.Field("KontoNr"), Qt::Key_Return);
        QCOMPARE(desk.Focus(), desk.Field("KontoName"));
        QCOMPARE(desk.Cell(1, 1), QString("1"));
        desk.Type("KontoName", "Aktiven");
        desk.Click("Level1");
        desk.Click("Aktiv_Button");
        desk.Enter("KontoName");

        QCOMPARE(desk.form->Editor().CurrentRow(), 2);
        QCOMPARE(desk.SelectedRow(), 2);
        QCOMPARE(desk.Focus(), desk.Field("KontoNr"));
        QCOMPARE(desk.Field("KontoNr")->text(), QString());
        QCOMPARE(desk.Cell(1, 2), QString("Aktiven"));
        // Level1 is shown as "Gruppe" in column 4 and the asset kind as "Aktivum" in column 5.
        QCOMPARE(desk.Cell(1, 4), QString("Gruppe"));
        QCOMPARE(desk.Cell(1, 5), QString("Aktivum"));
        QCOMPARE(desk.bk.AccountCount, std::int16_t{1});
        // The next row starts with the options of the one before.
        QVERIFY(desk.Child<QRadioButton>("Level1")->isChecked());
        QVERIFY(desk.Child<QRadioButton>("Aktiv_Button")->isChecked());

        desk.Type("KontoNr", "1000");
        QTest::keyClick(desk.Field("KontoNr"), Qt::Key_Return);
        QTest::keyClicks(desk.Field("KontoName"), QString::fromUtf8("Kasse \"bar\""));
        // A typed double quote reaches the field as a single quote.
        QCOMPARE(desk.Field("KontoName")->text(), QString("Kasse 'bar'"));
        desk.Click("Level4");
        desk.Enter("KontoName");
        QCOMPARE(desk.form->Editor().CurrentRow(), 3);
        // A level-4 row's name is indented with leading spaces in the grid and shown as "Detail"
        // in column 4.
        QCOMPARE(desk.Cell(2, 2), QString("               Kasse 'bar'"));
        QCOMPARE(desk.Cell(2, 4), QString("Detail"));
        // Accounts is used here from index 1: the second stored row, 1000, is Accounts[2].
        QCOMPARE(desk.bk.Accounts[2].AccountNumber, 1000);
    }

    // Alt and a digit choose the level, Alt and the underlined letter the
    // kind, Enter on them stores the row: no mouse needed.
    void aRowIsTypedWithoutTheMouse() {
        Desk desk(NewBooks(), UiLanguage::English);
        // The caption "&4" makes Alt+4 the level shortcut in English.
        QCOMPARE(desk.Child<QRadioButton>("Level4")->text(), QString("&4"));
        desk.Type("KontoNr", "1");
        QTest::keyClick(desk.Field("KontoNr"), Qt::Key_Return);
        QTest::keyClicks(desk.Field("KontoName"), "Assets");
        // Through the window, as the keyboard's keys come: shortcuts are its.
        // An option's shortcut clicks it the way a button is seen pressed: a
        // moment later.
        QTest::keyClick(desk.form->windowHandle(), Qt::Key_A, Qt::AltModifier);
        QTRY_VERIFY(desk.Child<QRadioButton>("Aktiv_Button")->isChecked());
        QTest::keyClick(desk.form->windowHandle(), Qt::Key_1, Qt::AltModifier);
        QTRY_VERIFY(desk.Child<QRadioButton>("Level1")->isChecked());
        // Return goes to whatever widget holds the focus after the two shortcuts, not to a named
        // field.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(desk.bk.AccountCount, std::int16_t{1});
        QCOMPARE(desk.Cell(1, 2), QString("Assets"));
        QCOMPARE(desk.form->Editor().CurrentRow(), 2);
        QCOMPARE(desk.Focus(), desk.Field("KontoNr"));
    }

    // OK does what Enter did: the row is stored, the editor moves to row 2 with the focus on
    // KontoNr, and the name field is emptied.
    void okStoresTheRowAndMovesOn() {
        Desk desk(NewBooks());
        desk.Type("KontoNr", "1");
        desk.Type("KontoName", "Aktiven");
        desk.Click("Level1");
        desk.Click("Aktiv_Button");
        desk.Click("OK");
        QCOMPARE(desk.bk.AccountCount, std::int16_t{1});
        QCOMPARE(desk.form->Editor().CurrentRow(), 2);
        QCOMPARE(desk.Focus(), desk.Field("KontoNr"));
        QCOMPARE(desk.Field("KontoName")->text(), QString());
    }

    void errorPutsTheFocusOnTheFieldInError() {
        Desk desk(test::SampleBooks());
        // The sample books already hold 1000, so this number is refused.
        desk.Type("KontoNr", "1000");
        QTest::keyClick(desk.Field("KontoNr"), Qt::Key_Return);
        desk.Enter("KontoName");
        QCOMPARE(desk.s.prompter.Last().text, std::string("Kontonummer existiert schon. Eine nicht schon "
                                                          "existierende Nummer verwenden."));
        QCOMPARE(desk.Focus(), desk.Field("KontoNr"));
        QCOMPARE(desk.form->Editor().CurrentRow(), 1);
        // Insert_Ctrl stays disabled while the row is refused.
        QVERIFY(!desk.Child<QPushButton>("Insert_Ctrl")->isEnabled());

        desk.Type("KontoNr", "1");
        QTest::keyClick(desk.Field("KontoNr"), Qt::Key_Return);
        desk.Type("KontoName", "");
        // Type with an empty text leaves the old name selected, and Backspace then deletes it, so
        // the name is really empty.
        QTest::keyClick(desk.Field("KontoName"), Qt::Key_Backspace);
        desk.Enter("KontoName");
        QCOMPARE(desk.s.prompter.Last().text, std::string("Fehlende Kontobezeichnung"));
        QCOMPARE(desk.Focus(), desk.Field("KontoName"));

        // A refused row keeps the selection when another row is clicked.
        QTableView* grid = desk.Child<QTableView>("Grid1");
        // Model row 4 is row 5 in the 1-based count CurrentRow and SelectedRow use.
        const QRect cell = grid->visualRect(grid->model()->index(4, 2));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        // There is no condition to poll, since the state is expected to stay as it is, so a short
        // fixed wait lets the click be handled before reading.
        QTest::qWait(20);
        QCOMPARE(desk.form->Editor().CurrentRow(), 1);
        QCOMPARE(desk.SelectedRow(), 1);

        desk.Type("KontoName", "Aktiven");
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::qWait(20);
        // With the name filled, the same click is accepted and loads row 5, whose name is
        // Passiven.
        QCOMPARE(desk.form->Editor().CurrentRow(), 5);
        QCOMPARE(desk.Field("KontoName")->text(), QString("Passiven"));
        QCOMPARE(desk.Focus(), desk.Field("KontoNr"));
    }

    void missingLevelAndKindFocusTheirOptions() {
        Desk desk(NewBooks());
        desk.Type("KontoNr", "1");
        QTest::keyClick(desk.Field("KontoNr"), Qt::Key_Return);
        desk.Type("KontoName", "Aktiven");
        desk.Enter("KontoName");
        QCOMPARE(desk.s.prompter.Last().text, std::string("Fehlende Leveldefinition"));
        // Each missing choice puts the focus on the first option of its group: Level1 for the
        // level, Aktiv_Button for the kind.
        QCOMPARE(desk.Focus()->objectName(), QString("Level1"));
        desk.Click("Level2");
        desk.Enter("KontoName");
        QCOMPARE(desk.s.prompter.Last().text, std::string("Fehlende Artdefinition"));
        QCOMPARE(desk.Focus()->objectName(), QString("Aktiv_Button"));
        // A debtor is a detail account whatever level was chosen.
        desk.Click("Debitor_Button");
        QVERIFY(desk.Child<QRadioButton>("Level4")->isChecked());
        desk.Click("Level2");
        // Clicking Level2 after the debtor option leaves Level4 checked.
        QVERIFY(desk.Child<QRadioButton>("Level4")->isChecked());
    }

    void escapeClosesAndStoresTheChart() {
        Desk desk(NewBooks());
        // The chartClosed signal and the constructor's callback are both counted, and each must
        // fire exactly once.
        QSignalSpy closed(desk.form, &KontenplanForm::chartClosed);
        desk.Type("KontoNr", "2800");
        QTest::keyClick(desk.Field("KontoNr"), Qt::Key_Return);
        desk.Type("KontoName", "Kapital");
        desk.Click("Startkap_Button");
        desk.Enter("KontoName");
        QTest::keyClick(desk.Field("KontoNr"), Qt::Key_Escape);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(desk.closed, 1);
        // The capital row is the only and first stored account, so CapitalAccount holds 1.
        QCOMPARE(desk.bk.CapitalAccount, std::int16_t{1});
        // StructureDirty back at 0 shows the chart was written, to NEU.VLM in the session's
        // directory.
        QCOMPARE(desk.bk.StructureDirty, 0);
        QVERIFY(std::filesystem::exists(desk.s.dir / "NEU.VLM"));
        // The missing classes and the interim account are warned about only.
        QCOMPARE(desk.s.prompter.shown.size(), std::size_t{2});
        QCOMPARE(desk.s.prompter.shown[0].title, std::string("Warnung!"));
    }

    void wrongRowKeepsTheWindowOpen() {
        Desk desk(test::SampleBooks());
        desk.Type("KontoNr", "12a");
        // Tab leaves the invalid number in the field without confirming it. The exit click then
        // meets the unstored row.
        QTest::keyClick(desk.Field("KontoNr"), Qt::Key_Tab);
        QTest::mouseClick(desk.Child<QPushButton>("Exit_Ctrl"), Qt::LeftButton);
        QVERIFY(desk.form->isVisible());
        QCOMPARE(desk.closed, 0);
        QCOMPARE(desk.s.prompter.Last().text,
                 std::string("Kontonummern sind numerisch und d\xFCrfen nur Zahlen enthalten."));
        // The refusal puts the focus back on KontoNr.
        QCOMPARE(desk.Focus(), desk.Field("KontoNr"));
    }

    void helpTopicsOfTheFields() {
        // A HelpDesk exists for the whole test, and HelpTopic() reads the topic that the last F1
        // asked for.
        HelpDesk help;
        Desk desk(test::SampleBooks());
        // KontoNr and KontoName share one topic. The option buttons and the grid each have their
        // own.
        const std::pair<QWidget*, long> topics[] = {{desk.Field("KontoNr"), 12},
                                                    {desk.Field("KontoName"), 12},
                                                    {desk.Child<QRadioButton>("Sammel_Button"), 8},
                                                    {desk.Child<QRadioButton>("Startkap_Button"), 29},
                                                    {desk.Child<QTableView>("Grid1"), 7}};
        for (const auto& [widget, topic] : topics) {
            widget->setFocus();
            QTest::keyClick(widget, Qt::Key_F1);
            QCOMPARE(help.HelpTopic(), topic);
        }
    }

    void captionsInEnglish() {
        Desk desk(test::SampleBooks(), UiLanguage::English);
        QCOMPARE(desk.form->windowTitle(), QString("DEMO: Chart of accounts"));
        QCOMPARE(desk.Child<QPushButton>("Exit_Ctrl")->text(), QString("Quit"));
        QCOMPARE(desk.Child<QRadioButton>("Debitor_Button")->text(), QString("Acc. recei&vable"));
        // The kind column is translated too: row 8 reads "Capital".
        QCOMPARE(desk.Cell(8, 5), QString("Capital"));
        const QAbstractItemModel* model = desk.Child<QTableView>("Grid1")->model();
        // Header column 2 is the name column that Cell(…, 2) reads.
        QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QString("Account name"));
    }
};

QTEST_MAIN(TstKontenplanForm)
#include "tst_kontenplanform.moc"
