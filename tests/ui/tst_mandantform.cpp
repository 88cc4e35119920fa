// The clients window as the user meets it: the last client shown at once,
// a new client named in the input box, bookkeepings assigned from the file
// list, a bookkeeping chosen without being opened, opened through the main
// window's hook, and Esc closing without saving.
#ifndef Q_MOC_RUN
#include "model/bookkeeping.h"
#include "shell/bookkeeping_list.h"
#include "shell/client_file.h"
#include "support/client_records.h"
#include "support/posted_books.h"
#endif
#include "ui/MandantForm.h"
#include "ui/QtText.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QtTest>

#include <memory>
#include <tuple>

using namespace velmora;
using namespace velmora::ui;

namespace {

// A name holding a byte above 0x7F. It is passed through ToQt wherever it is compared with Qt
// text.
const std::string kMueller = "M\xFCller AG";

using test::ClientRecordOf;

// A program directory with the bookkeepings DEMO and ZED, a client file and
// LASTMAN.NAM as the test writes them; the window opens over it. Opening a
// bookkeeping goes into `bk` as the main window's opening does.
struct Desk {
    // Holds the program directory, the session and the prompter whose messages the tests read.
    test::BooksSession books;
    // Receives the bookkeeping that the hook opens, and is closed in the destructor.
    Bookkeeping bk;
    // Every file name handed to the hook, in order, whether or not the opening succeeded.
    std::vector<std::string> opened;
    // When false, the hook reports failure without calling OpenFromList, because && stops early,
    // so bk stays as it was.
    bool openSucceeds = true;
    QStringList answers;                                   // the input boxes' answers, in turn
    std::vector<std::tuple<QString, QString, QString>> asked; // title, prompt, preset
    // Created in the constructor body, after bk and the other members it captures by this.
    std::unique_ptr<MandantForm> form;

    // Each record is appended as given, so a record of 618 spaces stands for a blank slot. An
    // empty record list writes no client file, and an empty lastClient writes no LASTMAN.NAM.
    // Otherwise LASTMAN.NAM holds the name padded to 50 bytes by ClientField.
    Desk(const std::vector<std::string>& records, const std::string& lastClient) {
        test::SavePostedBooks(books, "DEMO");
        test::SavePostedBooks(books, "ZED");
        std::string file;
        for (const auto& r : records) file += r;
        if (!file.empty()) test::WriteBytes(books.dir / "VELMORA.MAN", file);
        if (!lastClient.empty()) test::WriteBytes(books.dir / "LASTMAN.NAM", ClientField(lastClient, 50));
        // The hook succeeds only when openSucceeds is true and OpenFromList reports ErrorField 0,
        // mirroring how the main window opens a bookkeeping.
        form = std::make_unique<MandantForm>(books.session, [this](const std::string& fileName) {
            opened.push_back(fileName);
            return openSucceeds && OpenFromList(books.session, bk, fileName, {}).ErrorField == 0;
        });
        // When the queued answers run out, an empty QString is returned.
        form->SetInputAsker([this](const QString& title, const QString& prompt, const QString& preset) {
            asked.emplace_back(title, prompt, preset);
            return answers.isEmpty() ? QString() : answers.takeFirst();
        });
    }
    // The form is reset by hand, because members are destroyed only after this body runs, and the
    // form would otherwise outlive the closed bookkeeping.
    ~Desk() {
        form.reset();
        CloseBookkeeping(books.session, bk);
    }

    // Focus and key tests need an active window. A failed QVERIFY here leaves only this helper,
    // not the calling test.
    void ShowActive() {
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    // qFatal stops the whole run, because a reference cannot stand for a missing control.
    template <typename T> T& Child(const char* name) const {
        T* child = form->findChild<T*>(name);
        if (child == nullptr) qFatal("no control %s", name);
        return *child;
    }
    QListWidget& List(const char* name) const { return Child<QListWidget>(name); }
    QPushButton& ButtonNamed(const char* name) const { return Child<QPushButton>(name); }
    QPlainTextEdit& Field(const char* name) const { return Child<QPlainTextEdit>(name); }
    std::string ClientFile() const { return test::ReadBytes(books.dir / "VELMORA.MAN"); }
    // Clicks the centre of the row's rectangle inside the viewport, which is the widget that
    // receives mouse events.
    void ClickItem(const char* list, int row) {
        QListWidget& l = List(list);
        QCoreApplication::processEvents(); // a list just shown gets its place in the layout
        QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, l.visualItemRect(l.item(row)).center());
    }
};

// Item texts in display order, which is the order the tests compare against.
QStringList Entries(const QListWidget& list) {
    QStringList s;
    for (int i = 0; i < list.count(); ++i) s << list.item(i)->text();
    return s;
}

} // namespace

class TstMandantForm : public QObject {
    Q_OBJECT
private slots:
    // The client lists ZED before DEMO, but the list shows them sorted, so the chosen ZED ends up
    // at row 1. The stored CRLF in the address is shown as a plain line break.
    void loadingShowsTheLastClient() {
        Desk desk({ClientRecordOf("A"), ClientRecordOf(kMueller, {"ZED", "DEMO"}, "ZED", "Weg 1\r\nBern", "Notiz")}, kMueller);
        QCOMPARE(desk.form->windowTitle(), QString("Mandanten"));
        QCOMPARE(Entries(desk.List("MandList")), (QStringList{"A", ToQt(kMueller)}));
        QCOMPARE(desk.List("MandList").currentRow(), 1);
        QCOMPARE(Entries(desk.List("BuchhList")), (QStringList{"DEMO", "ZED"}));
        QCOMPARE(desk.List("BuchhList").currentRow(), 1);
        QCOMPARE(desk.Field("Adresse").toPlainText(), QString("Weg 1\nBern"));
        QCOMPARE(desk.Field("Bemerkungen").toPlainText(), QString("Notiz"));
        QVERIFY(desk.List("File1").isHidden());
        for (const char* name : {"OeffnenButton", "SuchenButton", "BuchhEntfernen", "ZuweisenButton", "NeuButton",
                                 "AendernButton", "LoeschenButton", "AbbrechenButton", "Hilfe"})
            QVERIFY2(desk.ButtonNamed(name).isEnabled(), name);
        QCOMPARE(desk.ButtonNamed("OeffnenButton").text(), QString::fromUtf8("Buchhaltung öffnen"));
        QCOMPARE(desk.ButtonNamed("LoeschenButton").text(), QString::fromUtf8("Mandant &löschen"));
    }

    // LASTMAN.NAM names a client that is not in the file, so none is selected and only New stays
    // enabled.
    void withoutALastClientOnlyNewIsOffered() {
        Desk desk({ClientRecordOf("A"), ClientRecordOf("B")}, "Gone");
        QCOMPARE(desk.List("MandList").currentRow(), -1);
        for (const char* name : {"OeffnenButton", "SuchenButton", "BuchhEntfernen", "ZuweisenButton",
                                 "AendernButton", "LoeschenButton"})
            QVERIFY2(!desk.ButtonNamed(name).isEnabled(), name);
        QVERIFY(desk.ButtonNamed("NeuButton").isEnabled());
    }

    void aNewClientIsNamedInTheInputBox() {
        // The blank 618-space record is not listed. The new client fills that slot, so the file is
        // A plus Neu rather than A, blank and Neu.
        Desk desk({ClientRecordOf("A"), std::string(618, ' ')}, "A");
        desk.answers = {"Neu"};
        desk.ButtonNamed("NeuButton").click();
        QCOMPARE(desk.asked.size(), std::size_t{1});
        QCOMPARE(std::get<0>(desk.asked[0]), QString("Mandant neu anlegen"));
        QCOMPARE(std::get<1>(desk.asked[0]), QString("Name/Bezeichnung:"));
        QCOMPARE(std::get<2>(desk.asked[0]), QString());
        QCOMPARE(Entries(desk.List("MandList")), (QStringList{"A", "Neu"}));
        QCOMPARE(desk.List("MandList").currentItem()->text(), QString("Neu"));
        QCOMPARE(desk.List("BuchhList").count(), 0);
        QVERIFY(desk.ButtonNamed("ZuweisenButton").isEnabled());
        QVERIFY(!desk.ButtonNamed("OeffnenButton").isEnabled());
        QVERIFY(!desk.ButtonNamed("BuchhEntfernen").isEnabled());
        QCOMPARE(desk.ClientFile(), ClientRecordOf("A") + ClientRecordOf("Neu"));

        // A duplicate name is refused with a message, and both the selection and the file stay
        // unchanged.
        desk.answers = {"A"};
        desk.ButtonNamed("NeuButton").click();
        QCOMPARE(desk.books.prompter.Last().text, std::string("Dieser Mandant existiert bereits!"));
        QCOMPARE(desk.List("MandList").currentItem()->text(), QString("Neu"));
        QCOMPARE(desk.ClientFile(), ClientRecordOf("A") + ClientRecordOf("Neu"));
    }

    // Renaming presets the current name and keeps the client's bookkeepings in the rewritten
    // record.
    void renamingPresetsTheName() {
        Desk desk({ClientRecordOf("A"), ClientRecordOf("B", {"DEMO"})}, "B");
        desk.answers = {"C"};
        desk.ButtonNamed("AendernButton").click();
        QCOMPARE(std::get<0>(desk.asked[0]), QString::fromUtf8("Name/Bezeichnung ändern"));
        QCOMPARE(std::get<2>(desk.asked[0]), QString("B"));
        QCOMPARE(Entries(desk.List("MandList")), (QStringList{"A", "C"}));
        QCOMPARE(desk.ClientFile(), ClientRecordOf("A") + ClientRecordOf("C", {"DEMO"}));
    }

    // The file list shows the bookkeeping files with their extension, while the client's list
    // keeps the name without it. Picking ZED.VLM a second time is refused.
    void bookkeepingsAreAssignedFromTheFileList() {
        Desk desk({ClientRecordOf("A")}, "A");
        desk.ShowActive();
        desk.ButtonNamed("ZuweisenButton").click();
        QListWidget& files = desk.List("File1");
        QVERIFY(files.isVisible());
        QCOMPARE(Entries(files), (QStringList{"DEMO.VLM", "ZED.VLM"}));
        desk.ClickItem("File1", 1);
        QCOMPARE(Entries(desk.List("BuchhList")), QStringList{"ZED"});
        desk.ClickItem("File1", 1);
        QCOMPARE(desk.books.prompter.Last().text, std::string("Diese Datei ist schon zugewiesen!"));
        QCOMPARE(Entries(desk.List("BuchhList")), QStringList{"ZED"});
        // Leaving the file list hides it and saves the client.
        desk.Field("Adresse").setFocus(Qt::MouseFocusReason);
        // Hiding happens when focus leaves the list, so the check is repeated until the list is
        // hidden.
        QTRY_VERIFY(files.isHidden());
        QCOMPARE(desk.ClientFile(), ClientRecordOf("A", {"ZED"}));
    }

    // Choosing an entry selects it; the books' name changes only when it
    // is opened.
    void choosingABookkeepingDoesNotNameTheBooks() {
        // Sorted, the list reads DEMO, GONE, ZED, and only GONE has no file. DEMO is opened
        // directly first, so bk's name shows whether choosing an entry renames it.
        Desk desk({ClientRecordOf("A", {"DEMO", "ZED", "GONE"})}, "A");
        QCOMPARE(OpenFromList(desk.books.session, desk.bk, "DEMO.VLM", {}).ErrorField, 0);
        QVERIFY(!desk.ButtonNamed("OeffnenButton").isEnabled());
        desk.List("BuchhList").setCurrentRow(2); // ZED, after GONE in the sorted list
        QCOMPARE(desk.List("BuchhList").currentItem()->text(), QString("ZED"));
        QVERIFY(desk.ButtonNamed("OeffnenButton").isEnabled());
        QCOMPARE(desk.bk.BookkeepingName, std::string("DEMO"));
        QVERIFY(desk.opened.empty());

        desk.List("BuchhList").setCurrentRow(1); // GONE
        QCOMPARE(desk.books.prompter.Last().text,
                 std::string("Diese Buchhaltung ist im VELMORA - Verzeichnis nicht vorhanden!"));
        QVERIFY(!desk.ButtonNamed("OeffnenButton").isEnabled());
        QVERIFY(desk.ButtonNamed("BuchhEntfernen").isEnabled());
        QCOMPARE(desk.bk.BookkeepingName, std::string("DEMO"));

        // Removing the missing entry rewrites the client with the two remaining bookkeepings.
        desk.ButtonNamed("BuchhEntfernen").click();
        QCOMPARE(Entries(desk.List("BuchhList")), (QStringList{"DEMO", "ZED"}));
        QCOMPARE(desk.ClientFile(), ClientRecordOf("A", {"DEMO", "ZED"}));
    }

    void openingCallsTheHookAndRemembersFileAndClient() {
        // The record stores the chosen bookkeeping as "zed". The hook gets "ZED.vlm", LASTSYS.NAM
        // gets it padded with spaces to 12 bytes, and the record is written back as "ZED".
        Desk desk({ClientRecordOf("A"), ClientRecordOf(kMueller, {"DEMO", "ZED"}, "zed")}, kMueller);
        desk.ButtonNamed("OeffnenButton").click();
        QVERIFY(desk.opened == std::vector<std::string>{"ZED.vlm"});
        QCOMPARE(desk.bk.BookkeepingName, std::string("ZED"));
        QCOMPARE(desk.form->result(), int(QDialog::Accepted));
        QCOMPARE(test::ReadBytes(desk.books.dir / "LASTSYS.NAM"), std::string("ZED.vlm     "));
        QCOMPARE(test::ReadBytes(desk.books.dir / "LASTMAN.NAM"), ClientField(kMueller, 50));
        QCOMPARE(desk.ClientFile(), ClientRecordOf("A") + ClientRecordOf(kMueller, {"DEMO", "ZED"}, "ZED"));
    }

    void aFailedOpeningKeepsTheWindow() {
        // A failing hook is called once, the window stays open and focus returns to the
        // bookkeeping list.
        Desk desk({ClientRecordOf("A", {"DEMO"}, "DEMO")}, "A");
        desk.ShowActive();
        desk.openSucceeds = false;
        desk.ButtonNamed("OeffnenButton").click();
        QCOMPARE(desk.opened.size(), std::size_t{1});
        QVERIFY(desk.form->isVisible());
        QTRY_VERIFY(desk.List("BuchhList").hasFocus());
    }

    // Enter opens, except in the address and the comment, where it is a
    // new line.
    void enterOpensExceptInTheTextFields() {
        // The address typed before Enter was pressed in the client list is saved with the opening,
        // with its line end stored as CRLF.
        Desk desk({ClientRecordOf("A", {"DEMO"}, "DEMO")}, "A");
        desk.ShowActive();
        QPlainTextEdit& address = desk.Field("Adresse");
        address.setFocus();
        QTest::keyClicks(&address, "Weg 1");
        QTest::keyClick(&address, Qt::Key_Return);
        QVERIFY(desk.opened.empty());
        QCOMPARE(address.toPlainText(), QString("Weg 1\n"));
        desk.List("MandList").setFocus();
        QTest::keyClick(&desk.List("MandList"), Qt::Key_Return);
        QVERIFY(desk.opened == std::vector<std::string>{"DEMO.vlm"});
        QCOMPARE(desk.ClientFile(), ClientRecordOf("A", {"DEMO"}, "DEMO", "Weg 1\r\n"));
    }

    // Esc rejects the window, so the edited address is never written and the file matches its
    // earlier bytes.
    void escClosesWithoutSaving() {
        Desk desk({ClientRecordOf("A", {"DEMO"}, "DEMO", "alt")}, "A");
        desk.ShowActive();
        const std::string before = desk.ClientFile();
        QPlainTextEdit& address = desk.Field("Adresse");
        address.setFocus();
        QTest::keyClicks(&address, " neu");
        QTest::keyClick(&address, Qt::Key_Escape);
        QCOMPARE(desk.form->result(), int(QDialog::Rejected));
        QVERIFY(!desk.form->isVisible());
        QCOMPARE(desk.ClientFile(), before);
        QVERIFY(desk.opened.empty());
    }

    // At most 200 characters, a line end counting two.
    void theAddressTakesNoMoreThanTheRecordKeeps() {
        // 199 characters plus a line end would make 201, so Return is refused. Of "bcd", only the
        // b fits, reaching 200, and pasting 250 characters keeps the first 200.
        Desk desk({ClientRecordOf("A")}, "A");
        desk.ShowActive();
        QPlainTextEdit& address = desk.Field("Adresse");
        address.setFocus();
        address.setPlainText(QString(199, 'a'));
        address.moveCursor(QTextCursor::End);
        QTest::keyClick(&address, Qt::Key_Return);
        QCOMPARE(address.toPlainText(), QString(199, 'a'));
        QTest::keyClicks(&address, "bcd");
        QCOMPARE(address.toPlainText(), QString(199, 'a') + "b");
        address.setPlainText(QString());
        address.insertPlainText(QString(250, 'x'));
        QCOMPARE(address.toPlainText(), QString(200, 'x'));
    }

    void searchShowsEachClientFoundInTurn() {
        // "ag" matches "…AG" and "Agentur…" only by ignoring letter case. The first search asks
        // twice and then reports that nothing was found, ending on kMueller. The second search
        // starts from there, and Cancel leaves it on Agentur Meier.
        Desk desk({ClientRecordOf(kMueller), ClientRecordOf("Schmidt GmbH"), ClientRecordOf("Agentur Meier"),
                   ClientRecordOf("B\xE4" "ckerei Huber")},
                  "Schmidt GmbH");
        desk.answers = {"ag"};
        desk.books.prompter.script = {MessageAnswer::Ok, MessageAnswer::Ok};
        desk.ButtonNamed("SuchenButton").click();
        QCOMPARE(std::get<0>(desk.asked[0]), QString("Mandant suchen"));
        QCOMPARE(std::get<1>(desk.asked[0]), QString::fromUtf8("Textbruchstück von Name, Bezeichnung:"));
        const auto& shown = desk.books.prompter.shown;
        QCOMPARE(shown.size(), std::size_t{3});
        QCOMPARE(shown[0].text, std::string("Weitersuchen?"));
        QCOMPARE(shown[1].text, std::string("Weitersuchen?"));
        QCOMPARE(shown[2].text, std::string("Text nicht gefunden."));
        QCOMPARE(desk.List("MandList").currentItem()->text(), ToQt(kMueller));

        desk.answers = {"ag"};
        desk.books.prompter.script = {MessageAnswer::Cancel};
        desk.ButtonNamed("SuchenButton").click();
        QCOMPARE(shown.size(), std::size_t{4});
        QCOMPARE(desk.List("MandList").currentItem()->text(), QString("Agentur Meier"));
    }

    // The first Cancel keeps B. The second click asks under the title Frage and removes B: its
    // record becomes 618 spaces, so the file keeps its length, and Delete is then disabled.
    void deletingAsksAndBlanksTheRecord() {
        Desk desk({ClientRecordOf("A"), ClientRecordOf("B", {"DEMO"}, "DEMO")}, "B");
        desk.books.prompter.script = {MessageAnswer::Cancel};
        desk.ButtonNamed("LoeschenButton").click();
        QCOMPARE(Entries(desk.List("MandList")), (QStringList{"A", "B"}));
        desk.ButtonNamed("LoeschenButton").click();
        QCOMPARE(desk.books.prompter.Last().title, std::string("Frage"));
        QCOMPARE(Entries(desk.List("MandList")), QStringList{"A"});
        QCOMPARE(desk.List("BuchhList").count(), 0);
        QCOMPARE(desk.ClientFile(), ClientRecordOf("A") + std::string(618, ' '));
        QVERIFY(!desk.ButtonNamed("LoeschenButton").isEnabled());
    }
};

// The test class is declared in this file, so its moc output is included here after the class.
QTEST_MAIN(TstMandantForm)
#include "tst_mandantform.moc"
