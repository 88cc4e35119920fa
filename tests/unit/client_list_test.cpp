// The client window's rules without the window: the list, saving into the
// right record, new clients, renaming, deleting, searching and assigning
// bookkeepings; and velmora-cli clients.
#include "shell/client_file.h"
#include "shell/client_list.h"
#include "support/books_session.h"
#include "support/client_records.h"
#include "support/cli_run.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::BooksSession;
using test::ReadBytes;
using test::WriteBytes;

using test::ClientRecordOf;

// A free record: kClientRecordSize spaces.
std::string Blank() { return std::string(kClientRecordSize, ' '); }

std::string ClientFileOf(const BooksSession& s) { return ReadBytes(s.dir / "VELMORA.MAN"); }

void WriteClients(const BooksSession& s, const std::vector<std::string>& records) {
    std::string bytes;
    for (const auto& r : records) bytes += r;
    WriteBytes(s.dir / "VELMORA.MAN", bytes);
}

// The list only looks for the .VLM file, so one byte of content is enough.
void AddStructureFile(const BooksSession& s, const std::string& name) { WriteBytes(s.dir / (name + ".VLM"), "x"); }

TEST(ClientList, ListsTheNamesSortedWithoutRegardToCase) {
    BooksSession s;
    WriteClients(s, {ClientRecordOf("zeta"), Blank(), ClientRecordOf("\xC4rzte Bern"), ClientRecordOf("Alpha"), ClientRecordOf("beta")});
    ClientList list(s.session);
    list.Load();
    // Blank records are left out. \xC4 sorts with A, between Alpha and beta.
    EXPECT_EQ(list.Clients(), (std::vector<std::string>{"Alpha", "\xC4rzte Bern", "beta", "zeta"}));
    // Without a saved last client, nothing is selected and every button is off.
    EXPECT_FALSE(list.HasClient());
    const ClientButtons b = list.Buttons();
    EXPECT_FALSE(b.Open || b.Search || b.RemoveBook || b.Assign || b.Rename || b.Delete);
}

TEST(ClientList, LoadSelectsTheLastClientAndItsLastUsedBookkeeping) {
    BooksSession s;
    WriteClients(s, {ClientRecordOf("A"), ClientRecordOf("M\xFCller AG", {"ZED", "DEMO", "acme"}, "demo", "Adr.\r\nOrt", "Notiz")});
    // The last client's name is stored padded with spaces to 50 bytes.
    WriteBytes(s.dir / "LASTMAN.NAM", "M\xFCller AG" + std::string(41, ' '));
    ClientList list(s.session);
    list.Load();
    EXPECT_EQ(list.CurrentClient(), "M\xFCller AG");
    EXPECT_EQ(list.CurrentRow(), 1);
    // Bookkeepings are listed in case-insensitive order, whatever their order in the record.
    EXPECT_EQ(list.Books(), (std::vector<std::string>{"acme", "DEMO", "ZED"}));
    EXPECT_EQ(list.SelectedBook(), 1); // "demo" as the carry forward keeps it
    EXPECT_EQ(list.Address(), "Adr.\r\nOrt");
    EXPECT_EQ(list.Comment(), "Notiz");
    const ClientButtons b = list.Buttons();
    // With a client and a last-used bookkeeping selected, all six buttons are on.
    EXPECT_TRUE(b.Open && b.Search && b.RemoveBook && b.Assign && b.Rename && b.Delete);
}

TEST(ClientList, ANewClientReusesTheFirstFreeRecord) {
    BooksSession s;
    WriteClients(s, {ClientRecordOf("A", {"DEMO"}), Blank(), ClientRecordOf("C"), Blank()});
    ClientList list(s.session);
    list.Load();
    ASSERT_TRUE(list.NewClient("Neu"));
    // The first blank record, the second, is reused, and the trailing blank stays as it was.
    EXPECT_EQ(ClientFileOf(s), ClientRecordOf("A", {"DEMO"}) + ClientRecordOf("Neu") + ClientRecordOf("C") + Blank());
    EXPECT_EQ(list.Clients(), (std::vector<std::string>{"A", "C", "Neu"}));
    EXPECT_EQ(list.CurrentClient(), "Neu");
    const ClientButtons b = list.Buttons();
    EXPECT_TRUE(b.Assign && b.Rename && b.Delete);
    // The new client has no bookkeepings yet, so Open and RemoveBook stay off.
    EXPECT_FALSE(b.Open || b.RemoveBook);
    EXPECT_TRUE(s.prompter.shown.empty());
}

TEST(ClientList, TheFirstClientOfAnEmptyFileIsRecordOne) {
    BooksSession s;
    ClientList list(s.session);
    list.Load();
    ASSERT_TRUE(list.NewClient("Erster"));
    // With no client file at all, the first client becomes record one.
    EXPECT_EQ(ClientFileOf(s), ClientRecordOf("Erster"));
}

TEST(ClientList, ANewClientWithoutAFreeRecordIsAppended) {
    BooksSession s;
    WriteClients(s, {ClientRecordOf("A")});
    ClientList list(s.session);
    list.Load();
    ASSERT_TRUE(list.NewClient("B"));
    // Without a blank record, the new client is appended after the last one.
    EXPECT_EQ(ClientFileOf(s), ClientRecordOf("A") + ClientRecordOf("B"));
}

TEST(ClientList, NewNamesAreRefusedWhenEmptyOrListed) {
    const struct {
        const char* typed;
        std::size_t messages;
    } cases[] = {{"", 0}, {"   ", 0}, {"A", 1}, {"A   ", 1}};
    for (const auto& c : cases) {
        BooksSession s;
        WriteClients(s, {ClientRecordOf("A")});
        ClientList list(s.session);
        list.Load();
        list.SelectClient("A");
        EXPECT_FALSE(list.NewClient(c.typed)) << c.typed;
        EXPECT_EQ(list.CurrentClient(), "A") << c.typed;
        EXPECT_EQ(ClientFileOf(s), ClientRecordOf("A")) << c.typed;
        ASSERT_EQ(s.prompter.shown.size(), c.messages) << c.typed;
        if (c.messages == 0) continue;
        EXPECT_EQ(s.prompter.Last().text, "Dieser Mandant existiert bereits!");
        EXPECT_EQ(s.prompter.Last().title, "Fehler!");
        EXPECT_EQ(s.prompter.Last().icon, MessageIcon::Exclamation);
    }
}

// A name longer than the record's field used to be kept whole in the
// window, so that it never equalled its record again and every save added
// another one. Typed names are cut to 50 before anything else.
TEST(ClientList, ALongNameIsCutAndFindsItsRecordAgain) {
    const std::string fifty = std::string("Genossenschaft der vereinigten Weinbauern am Bielersee").substr(0, 50);
    const struct {
        std::string typed, kept;
    } cases[] = {
        {fifty + "0123456789", fifty},
        {std::string(49, 'x') + " 0123456789", std::string(49, 'x')},
        {"Kurz  ", "Kurz"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClientNameOf(c.typed), c.kept) << c.typed;
        BooksSession s;
        AddStructureFile(s, "DEMO");
        ClientList list(s.session);
        list.Load();
        ASSERT_TRUE(list.NewClient(c.typed));
        EXPECT_EQ(list.CurrentClient(), c.kept);
        ASSERT_TRUE(list.AssignBook("DEMO.VLM"));
        ASSERT_TRUE(list.SaveClient());
        // The second save must find the same record, so the file still holds exactly one record.
        ASSERT_TRUE(list.SaveClient());
        EXPECT_EQ(ClientFileOf(s), ClientRecordOf(c.kept, {"DEMO"})) << c.typed;

        ClientList again(s.session);
        again.Load();
        EXPECT_EQ(again.Clients(), std::vector<std::string>{c.kept});
        // Reloaded, the typed long name cuts to the listed one and is refused as a duplicate.
        EXPECT_FALSE(again.NewClient(c.typed)) << "the same name, cut alike, is listed";
    }
}

TEST(ClientList, SavingWritesTheListInOrderAndTheSelectedBookkeeping) {
    BooksSession s;
    for (const char* name : {"ZED", "DEMO", "acme"}) AddStructureFile(s, name);
    WriteClients(s, {ClientRecordOf("A")});
    ClientList list(s.session);
    list.Load();
    list.SelectClient("A");
    // File names come with extensions in any case. The list shows them without the extension,
    // sorted without regard to case.
    for (const char* file : {"ZED.VLM", "DEMO.VLM", "acme.vlm"}) ASSERT_TRUE(list.AssignBook(file));
    EXPECT_EQ(list.Books(), (std::vector<std::string>{"acme", "DEMO", "ZED"}));
    // Index 2 after sorting is ZED, which becomes the record's last-used name.
    ASSERT_TRUE(list.SelectBook(2));
    list.SetAddress("Weg 1\r\nBern");
    list.SetComment(std::string(230, 'c'));
    ASSERT_TRUE(list.SaveClient());
    // The 230-character comment is stored cut to 200.
    EXPECT_EQ(ClientFileOf(s), ClientRecordOf("A", {"acme", "DEMO", "ZED"}, "ZED", "Weg 1\r\nBern", std::string(200, 'c')));
    EXPECT_FALSE(list.Changed());
}

TEST(ClientList, RenamingGivesTheOldRecordTheNewName) {
    BooksSession s;
    WriteClients(s, {ClientRecordOf("A"), ClientRecordOf("B", {"DEMO"}, "DEMO")});
    ClientList list(s.session);
    list.Load();
    list.SelectClient("B");
    ASSERT_TRUE(list.RenameClient("Aa"));
    // The record keeps its place, bookkeepings and last-used name; only the name changes.
    EXPECT_EQ(ClientFileOf(s), ClientRecordOf("A") + ClientRecordOf("Aa", {"DEMO"}, "DEMO"));
    EXPECT_EQ(list.Clients(), (std::vector<std::string>{"A", "Aa"}));
    EXPECT_EQ(list.CurrentClient(), "Aa");
}

TEST(ClientList, RenamingToAListedEmptyOrTheSameNameKeepsTheOld) {
    const struct {
        const char* typed;
        std::size_t messages;
    } cases[] = {{"A", 1}, {"B", 0}, {"", 0}, {"B  ", 0}};
    for (const auto& c : cases) {
        BooksSession s;
        WriteClients(s, {ClientRecordOf("A"), ClientRecordOf("B")});
        ClientList list(s.session);
        list.Load();
        list.SelectClient("B");
        EXPECT_FALSE(list.RenameClient(c.typed)) << c.typed;
        EXPECT_EQ(list.CurrentClient(), "B");
        EXPECT_EQ(list.Clients(), (std::vector<std::string>{"A", "B"}));
        EXPECT_EQ(ClientFileOf(s), ClientRecordOf("A") + ClientRecordOf("B"));
        ASSERT_EQ(s.prompter.shown.size(), c.messages) << c.typed;
        if (c.messages != 0) EXPECT_EQ(s.prompter.Last().text, "Dieser Mandant existiert bereits!");
    }
}

TEST(ClientList, DeletingBlanksTheWholeRecordAfterTheQuestion) {
    BooksSession s;
    WriteClients(s, {ClientRecordOf("A"), ClientRecordOf("B", {"DEMO", "ZED"}, "ZED", "Adr.", "Notiz"), ClientRecordOf("C")});
    ClientList list(s.session);
    list.Load();
    list.SelectClient("B");
    // The scripted Cancel answers the first question, so nothing is deleted.
    s.prompter.script = {MessageAnswer::Cancel};
    EXPECT_FALSE(list.ConfirmDeleteClient());
    ASSERT_EQ(s.prompter.shown.size(), 1u);
    EXPECT_EQ(s.prompter.Last().text, "Wollen Sie diesen Mandanten wirklich l\xF6schen?");
    EXPECT_EQ(s.prompter.Last().title, "Frage");
    EXPECT_EQ(s.prompter.Last().icon, MessageIcon::Question);
    EXPECT_EQ(s.prompter.Last().buttons, MessageButtons::OkCancel);

    // With the script used up, the second question is answered so that deletion goes ahead.
    EXPECT_TRUE(list.ConfirmDeleteClient());
    ASSERT_TRUE(list.DeleteClient());
    // The record is blanked in place, so the records after it keep their positions.
    EXPECT_EQ(ClientFileOf(s), ClientRecordOf("A") + Blank() + ClientRecordOf("C"));
    EXPECT_EQ(list.Clients(), (std::vector<std::string>{"A", "C"}));
    EXPECT_FALSE(list.HasClient());
    EXPECT_TRUE(list.Books().empty());
    EXPECT_TRUE(list.Address().empty());
    // Nothing brings the deleted client back.
    ASSERT_TRUE(list.SaveClient());
    EXPECT_EQ(ClientFileOf(s), ClientRecordOf("A") + Blank() + ClientRecordOf("C"));
    // and the next new client takes its record.
    ASSERT_TRUE(list.NewClient("D"));
    EXPECT_EQ(ClientFileOf(s), ClientRecordOf("A") + ClientRecordOf("D") + ClientRecordOf("C"));
}

TEST(ClientList, SearchFindsFragmentsIgnoringCaseInListOrder) {
    BooksSession s;
    WriteClients(s, {ClientRecordOf("M\xFCller AG"), ClientRecordOf("Schmidt GmbH"), ClientRecordOf("Agentur Meier"),
                     ClientRecordOf("B\xE4" "ckerei Huber")});
    ClientList list(s.session);
    list.Load();
    const struct {
        const char* fragment;
        std::vector<std::string> found;
    } cases[] = {
        {"ag", {"Agentur Meier", "M\xFCller AG"}},
        {"AG", {"Agentur Meier", "M\xFCller AG"}},
        {"M\xDCLLER", {"M\xFCller AG"}},
        {"xyz", {}},
        {"", {}},
    };
    // Matching ignores case, umlauts included (\xDC finds \xFC). Results follow the sorted list,
    // and an empty fragment finds nothing.
    for (const auto& c : cases) EXPECT_EQ(ClientsMatching(list.Clients(), c.fragment), c.found) << c.fragment;
}

TEST(ClientList, SearchMessages) {
    BooksSession s;
    // Texts follow the session language at the time each message is shown, titles as well.
    s.session.Language = UiLanguage::French;
    ClientList list(s.session);
    s.prompter.script = {MessageAnswer::Cancel};
    EXPECT_FALSE(list.ContinueSearch());
    EXPECT_EQ(s.prompter.Last().text, "Continuer la recherche?");
    EXPECT_EQ(s.prompter.Last().buttons, MessageButtons::OkCancel);
    list.SayTextNotFound();
    EXPECT_EQ(s.prompter.Last().text, "Texte ne pas trouv\xE9.");
    EXPECT_EQ(s.prompter.Last().title, "Message");
    EXPECT_EQ(s.prompter.Last().icon, MessageIcon::Information);
    s.session.Language = UiLanguage::German;
    list.SayTextNotFound();
    EXPECT_EQ(s.prompter.Last().text, "Text nicht gefunden.");
    EXPECT_EQ(s.prompter.Last().title, "Information");
}

TEST(ClientList, AssigningRefusesADoubleAndATwentyFirstBookkeeping) {
    BooksSession s;
    WriteClients(s, {ClientRecordOf("A")});
    ClientList list(s.session);
    list.Load();
    list.SelectClient("A");
    // Twenty bookkeepings fill the list without a message.
    for (int i = 1; i <= 20; ++i) ASSERT_TRUE(list.AssignBook("B" + std::to_string(i) + ".VLM")) << i;
    EXPECT_EQ(list.Books().size(), 20u);
    EXPECT_TRUE(s.prompter.shown.empty());

    // b7.vlm matches B7.VLM regardless of case. It gives the duplicate message even though the
    // list is full, so duplicates are checked before the count.
    EXPECT_FALSE(list.AssignBook("b7.vlm"));
    EXPECT_EQ(s.prompter.Last().text, "Diese Datei ist schon zugewiesen!");
    EXPECT_EQ(s.prompter.Last().title, "Fehler!");
    EXPECT_FALSE(list.AssignBook("B21.VLM"));
    EXPECT_EQ(s.prompter.Last().text, "Sie k\xF6nnen nicht mehr als 20 Dateien zuweisen!");
    EXPECT_EQ(list.Books().size(), 20u);

    s.session.Language = UiLanguage::English;
    // Switching the session language changes the next message and its title.
    EXPECT_FALSE(list.AssignBook("B21.VLM"));
    EXPECT_EQ(s.prompter.Last().text, "You cannot allocate more than 20 files!");
    EXPECT_EQ(s.prompter.Last().title, "Error!");
}

TEST(ClientList, RemovingTheSelectedBookkeepingSavesAndShowsTheClientAgain) {
    BooksSession s;
    WriteClients(s, {ClientRecordOf("A", {"DEMO", "ZED"}, "DEMO")});
    ClientList list(s.session);
    list.Load();
    list.SelectClient("A");
    ASSERT_EQ(list.SelectedBook(), 0);
    // Removal saves at once and leaves no bookkeeping selected, so a second removal returns false.
    ASSERT_TRUE(list.RemoveSelectedBook());
    EXPECT_EQ(list.Books(), std::vector<std::string>{"ZED"});
    EXPECT_EQ(list.SelectedBook(), -1);
    EXPECT_EQ(ClientFileOf(s), ClientRecordOf("A", {"ZED"}));
    EXPECT_FALSE(list.RemoveSelectedBook());
}

// Choosing an entry only checks the file and selects it; a missing one
// can still be taken off the list.
TEST(ClientList, ChoosingABookkeepingChecksItsStructureFile) {
    BooksSession s;
    AddStructureFile(s, "DEMO");
    WriteClients(s, {ClientRecordOf("A", {"DEMO", "GONE"})});
    ClientList list(s.session);
    list.Load();
    list.SelectClient("A");
    // The record has no last-used name, so nothing is selected and Open is off.
    EXPECT_EQ(list.SelectedBook(), -1);
    EXPECT_FALSE(list.Buttons().Open);

    // Index 1 is GONE, which has no structure file. It is not selected, but it can still be
    // removed.
    EXPECT_FALSE(list.SelectBook(1));
    EXPECT_EQ(s.prompter.Last().text, "Diese Buchhaltung ist im VELMORA - Verzeichnis nicht vorhanden!");
    EXPECT_EQ(s.prompter.Last().title, "Fehler!");
    EXPECT_FALSE(list.Buttons().Open);
    EXPECT_TRUE(list.Buttons().RemoveBook);

    EXPECT_TRUE(list.SelectBook(0));
    EXPECT_TRUE(list.Buttons().Open);
    EXPECT_EQ(s.prompter.shown.size(), 1u);

    // A name with a directory part does not count as an existing bookkeeping.
    EXPECT_FALSE(list.BookExists("../DEMO"));
}

TEST(ClientList, OpeningWritesTheLastFileAndClientAndSaves) {
    BooksSession s;
    AddStructureFile(s, "DEMO");
    WriteClients(s, {ClientRecordOf("M\xFCller AG", {"DEMO", "ZED"})});
    ClientList list(s.session);
    list.Load();
    list.SelectClient("M\xFCller AG");
    // With no bookkeeping selected, nothing is written and no name is returned.
    EXPECT_FALSE(list.PrepareOpening().has_value()) << "nothing selected";
    ASSERT_TRUE(list.SelectBook(0));
    list.SetComment("neu");
    // The name is returned with a lower-case extension. LASTSYS.NAM gets it padded to 12 bytes,
    // and the client name is padded to 50.
    EXPECT_EQ(list.PrepareOpening().value_or(""), "DEMO.vlm");
    EXPECT_EQ(ReadBytes(s.dir / "LASTSYS.NAM"), "DEMO.vlm    ");
    EXPECT_EQ(ReadBytes(s.dir / "LASTMAN.NAM"), "M\xFCller AG" + std::string(41, ' '));
    // The pending comment and the opened bookkeeping, as last used, are saved into the record.
    EXPECT_EQ(ClientFileOf(s), ClientRecordOf("M\xFCller AG", {"DEMO", "ZED"}, "DEMO", "", "neu"));
}

TEST(ClientList, OpeningAMissingBookkeepingIsRefused) {
    BooksSession s;
    WriteClients(s, {ClientRecordOf("A", {"GONE"}, "GONE")});
    ClientList list(s.session);
    list.Load();
    list.SelectClient("A");
    EXPECT_TRUE(list.Buttons().Open) << "the last used one is offered without a look at the folder";
    // Opening checks the folder, refuses, turns Open off and writes no last-file record.
    EXPECT_FALSE(list.PrepareOpening().has_value());
    EXPECT_EQ(s.prompter.Last().text, "Diese Buchhaltung ist im VELMORA - Verzeichnis nicht vorhanden!");
    EXPECT_FALSE(list.Buttons().Open);
    EXPECT_FALSE(std::filesystem::exists(s.dir / "LASTSYS.NAM"));
}

TEST(ClientText, LineEndsAndLength) {
    const struct {
        std::string typed, stored;
    } cases[] = {{"", ""}, {"a\nb", "a\r\nb"}, {"a\r\nb\n", "a\r\nb\r\n"}};
    for (const auto& c : cases) {
        // A lone \n becomes \r\n, and an existing \r\n stays as it is. Converting back to typed
        // text and storing again gives the same bytes.
        EXPECT_EQ(StoredClientText(c.typed), c.stored);
        EXPECT_EQ(StoredClientText(TypedClientText(c.stored)), c.stored);
    }
    EXPECT_TRUE(ClientTextFits(std::string(200, 'a')));
    EXPECT_FALSE(ClientTextFits(std::string(201, 'a')));
    EXPECT_EQ(FittedClientText(std::string(250, 'a')), std::string(200, 'a'));
    // 199 a's, \r\n and b make 202 characters. The cut keeps 199, not 200, so the line break is
    // dropped whole rather than split.
    EXPECT_EQ(FittedClientText(std::string(199, 'a') + "\r\nb"), std::string(199, 'a'));
}

class ClientsCliTest : public ::testing::Test {
protected:
    BooksSession books;
    std::ostringstream out, err;

    void SetUp() override {
        // Only DEMO and ZED exist, so --books may name just these two.
        for (const char* name : {"DEMO", "ZED"}) AddStructureFile(books, name);
    }
    int Run(std::vector<std::string> args) {
        // Every run is in German and goes to the clients command.
        args.insert(args.begin(), {"--lang", "de", "clients"});
        return test::RunCliOn(books, args, out, err);
    }
};

TEST_F(ClientsCliTest, AddsListsAndRemovesClients) {
    // Arguments are UTF-8. The address's backslash-n becomes \r\n, umlauts are stored as one byte
    // each, bookkeepings are sorted, and last used stays empty.
    ASSERT_EQ(Run({"--add", "M\xC3\xBCller AG", "--address", "Hauptstr. 1\\n8000 Z\xC3\xBCrich", "--comment",
                   "Stammkunde", "--books", "ZED,DEMO"}),
              0)
        << err.str();
    EXPECT_EQ(out.str(), "M\xC3\xBCller AG\n");
    ASSERT_EQ(Run({"--add", "Agentur Meier"}), 0) << err.str();
    EXPECT_EQ(ClientFileOf(books), ClientRecordOf("M\xFCller AG", {"DEMO", "ZED"}, "", "Hauptstr. 1\r\n8000 Z\xFCrich",
                                            "Stammkunde") +
                                       ClientRecordOf("Agentur Meier"));

    ASSERT_EQ(Run({}), 0) << err.str();
    // Each line holds the name, a tab and the bookkeepings joined by commas. A client without any
    // ends at the tab, and clients are sorted by name.
    EXPECT_EQ(out.str(), "Agentur Meier\t\nM\xC3\xBCller AG\tDEMO,ZED\n");

    ASSERT_EQ(Run({"--remove", "M\xC3\xBCller AG"}), 0) << err.str();
    // Removing blanks the record, so the second client keeps its place.
    EXPECT_EQ(ClientFileOf(books), Blank() + ClientRecordOf("Agentur Meier"));
    ASSERT_EQ(Run({}), 0);
    EXPECT_EQ(out.str(), "Agentur Meier\t\n");
}

TEST_F(ClientsCliTest, RefusesWhatTheWindowRefusesAndWritesNothing) {
    std::string many;
    for (int i = 1; i <= 21; ++i) {
        // Twenty-one existing structure files, so only the limit of 20 refuses the long list.
        AddStructureFile(books, "B" + std::to_string(i));
        many += (i > 1 ? "," : "") + std::string("B") + std::to_string(i);
    }
    ASSERT_EQ(Run({"--add", "A"}), 0);
    const std::string before = ClientFileOf(books);
    const struct {
        std::vector<std::string> args;
        const char* said;
    } cases[] = {
        {{"--add", "A"}, "Dieser Mandant existiert bereits!"},
        {{"--add", "B", "--books", "DEMO,GONE"}, "Diese Buchhaltung ist im VELMORA - Verzeichnis nicht vorhanden!"},
        {{"--add", "B", "--books", "DEMO,demo"}, "Diese Datei ist schon zugewiesen!"},
        {{"--add", "B", "--books", many}, "Sie k\xC3\xB6nnen nicht mehr als 20 Dateien zuweisen!"},
        {{"--add", "B", "--address", std::string(201, 'a')}, "at most 200"},
        {{"--add", "   "}, "needs a name"},
        {{"--remove", "Niemand"}, "no client"},
    };
    for (const auto& c : cases) {
        // Each refusal exits 1 with the message on stderr. The file stays unchanged, so a partly
        // valid --books list adds nothing.
        EXPECT_EQ(Run(c.args), 1) << c.said;
        EXPECT_NE(err.str().find(c.said), std::string::npos) << err.str();
        EXPECT_EQ(ClientFileOf(books), before) << c.said;
    }
}

TEST_F(ClientsCliTest, UsageErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {"--add"}, {"--address", "x"}, {"--add", "A", "--remove", "B"}, {"A"}, {"--books", "DEMO"},
        {"--add", "A", "B"}, {"--text", "x"}};
    // Usage errors exit 2: a missing value, options without --add, --add together with --remove,
    // extra or bare names, and an unknown option. None of them creates the client file.
    for (const auto& args : cases) EXPECT_EQ(Run(args), 2) << args.size();
    EXPECT_FALSE(std::filesystem::exists(books.dir / "VELMORA.MAN"));
}

} // namespace
} // namespace velmora
