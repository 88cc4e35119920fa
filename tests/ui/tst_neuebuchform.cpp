// The step after a new bookkeeping's period: the chart begun empty, from a
// chart template or from another bookkeeping's chart, and the chart editor
// opened on what was filled in.
#ifndef Q_MOC_RUN
#include "model/structure_file.h"
#include "shell/new_chart_start.h"
#include "shell/open_bookkeeping.h"
#include "shell/period_dialog.h"
#include "support/books_session.h"
#include "support/sample_books.h"
#endif
#include "ui/NeueBuchForm.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace velmora;
using namespace velmora::ui;

namespace {

// Folder of the chart templates, given at build time by the VELMORA_TEMPLATE_DIR macro.
const std::filesystem::path kTemplates = VELMORA_TEMPLATE_DIR;

// A bookkeeping just created by the period dialog, open and without accounts.
struct Desk {
    test::BooksSession s;
    Bookkeeping bk;
    // Counts calls of the first callback handed to SetNextSteps, which stands for opening the
    // chart editor.
    int chartEditorOpened = 0;

    // Makes the bookkeeping through the period dialog as a user would: PeriodMissing is set to 1
    // first, then name NEU and the period 01.01.27 to 31.12.27 are entered; if Ok leaves the
    // dialog open the run stops with qFatal, as every test needs this open bookkeeping.
    explicit Desk(UiLanguage lang) {
        s.session.Language = lang;
        ResetBookkeeping(bk);
        bk.PeriodMissing = 1;
        PeriodDialog dialog(s.session, bk, {});
        dialog.Activate();
        dialog.NameChanged("NEU");
        dialog.StartChanged("01.01.27");
        dialog.EndChanged("31.12.27");
        const PeriodDialogResult made = dialog.Ok();
        if (!made.Closed) qFatal("the new bookkeeping was not made");
    }
    // Closes the bookkeeping the constructor opened, so each test leaves its session without one.
    ~Desk() { CloseBookkeeping(s.session, bk); }

    // Checks the named option, picks entry `entry` in the named list unless `list` is nullptr,
    // then clicks OK as the user would.
    void Choose(NeueBuchForm& form, const char* option, const char* list, int entry) {
        form.findChild<QRadioButton*>(option)->setChecked(true);
        if (list != nullptr) form.findChild<QComboBox*>(list)->setCurrentIndex(entry);
        QTest::mouseClick(form.findChild<QPushButton*>("OK_Button"), Qt::LeftButton);
    }
};

} // namespace

class TstNeueBuchForm : public QObject {
    Q_OBJECT
private slots:
    void theTemplatesOfTheLanguageAreOffered() {
        Desk desk(UiLanguage::French);
        // The form is given the template folders and a folder "own" under the test directory.
        NeueBuchForm form(desk.s.session, desk.bk, {{kTemplates}, desk.s.dir / "own"});
        const auto* templates = form.findChild<QComboBox*>("Vorlage_Liste");
        // Three templates are expected for French, and the empty chart is the preselected option.
        QCOMPARE(templates->count(), 3);
        QVERIFY(form.findChild<QRadioButton*>("Leer_Option")->isChecked());
        // No other bookkeeping in the folder: nothing to take a chart from.
        QVERIFY(!form.findChild<QRadioButton*>("Andere_Option")->isEnabled());
        // The caption is French, following the session's language.
        QCOMPARE(form.findChild<QRadioButton*>("Vorlage_Option")->text(), QString("le &mod\u00E8le:"));
    }

    void aTemplateFillsTheChartBeforeTheEditorOpens() {
        Desk desk(UiLanguage::English);
        NeueBuchForm form(desk.s.session, desk.bk, {{kTemplates}, desk.s.dir / "own"});
        form.SetNextSteps([&desk] { ++desk.chartEditorOpened; }, {});
        const int trade = form.findChild<QComboBox*>("Vorlage_Liste")->findText("Small trading and service business");
        QVERIFY(trade >= 0);
        // After OK the editor is opened once, nothing is prompted, the chart holds over 60
        // accounts and at least 4 standards, and StructureDirty 0 shows it was saved.
        desk.Choose(form, "Vorlage_Option", "Vorlage_Liste", trade);
        QCOMPARE(desk.chartEditorOpened, 1);
        QVERIFY(desk.s.prompter.shown.empty());
        QVERIFY(desk.bk.AccountCount > 60);
        QVERIFY(desk.bk.StandardCount >= 4);
        QCOMPARE(desk.bk.StructureDirty, std::int16_t(0)); // saved
    }

    void anotherBookkeepingsChartIsTaken() {
        Desk desk(UiLanguage::German);
        Bookkeeping sample = test::SampleBooks();
        sample.BookkeepingName = "ALT";
        {
            test::BooksSession other;
            other.session.ProgramDir = desk.s.dir.path();
            QCOMPARE(WriteStructure(other.session, sample), 0);
        }
        // ALT also gets an empty transaction file, and the form then offers ALT in Andere_Liste.
        test::AddEmptyTransactionFile(desk.s, "ALT");
        // No template folders are passed here, only the own folder.
        NeueBuchForm form(desk.s.session, desk.bk, {{}, desk.s.dir / "own"});
        form.SetNextSteps([&desk] { ++desk.chartEditorOpened; }, {});
        QCOMPARE(form.findChild<QComboBox*>("Andere_Liste")->currentText(), QString("ALT"));
        desk.Choose(form, "Andere_Option", nullptr, 0);
        QCOMPARE(desk.chartEditorOpened, 1);
        QCOMPARE(desk.bk.AccountCount, sample.AccountCount);
        // Accounts are indexed from 1 up to AccountCount, and each number must match the sample's.
        for (int i = 1; i <= sample.AccountCount; ++i)
            QCOMPARE(desk.bk.Accounts[i].AccountNumber, sample.Accounts[i].AccountNumber);
    }

    void theEmptyChartStaysEmpty() {
        Desk desk(UiLanguage::German);
        NeueBuchForm form(desk.s.session, desk.bk, {{kTemplates}, desk.s.dir / "own"});
        form.SetNextSteps([&desk] { ++desk.chartEditorOpened; }, {});
        desk.Choose(form, "Leer_Option", nullptr, 0);
        QCOMPARE(desk.chartEditorOpened, 1);
        // The empty option still opens the chart editor, with zero accounts.
        QCOMPARE(desk.bk.AccountCount, std::int16_t(0));
    }
};

QTEST_MAIN(TstNeueBuchForm)
#include "tst_neuebuchform.moc"
