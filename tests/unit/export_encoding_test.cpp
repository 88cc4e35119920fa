// How an export file writes its fields: the DOS character set (the
// conversion table, and what replaces a character the DOS set lacks),
// plain numbers, the separator as typed, the proposed file names, the
// journal's title on a period within one year, and a failed write.
#include "output/dos_charset.h"
#include "output/export_fields.h"
#include "output/listing_export.h"
#include "support/posting_cli.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(DosCharset, TheWindowsCharactersTheDosSetHasBecomeTheirCodes) {
    // Windows code, DOS code page 437 code.
    const std::pair<unsigned char, unsigned char> cases[] = {
        {0xA1, 0xAD}, {0xA3, 0x9C}, {0xA5, 0x9D}, {0xAA, 0xA6}, {0xAB, 0xAE}, {0xB0, 0xF8}, {0xB1, 0xF1},
        {0xB2, 0xFD}, {0xB5, 0xE6}, {0xBA, 0xA7}, {0xBB, 0xAF}, {0xBC, 0xAC}, {0xBD, 0xAB}, {0xBF, 0xA8},
        {0xC4, 0x8E}, {0xC5, 0x8F}, {0xC6, 0x92}, {0xC9, 0x90}, {0xD1, 0xA5}, {0xD6, 0x99}, {0xDC, 0x9A},
        {0xDF, 0xE1}, {0xE0, 0x85}, {0xE1, 0xA0}, {0xE2, 0x83}, {0xE4, 0x84}, {0xE5, 0x86}, {0xE6, 0x91},
        {0xE7, 0x87}, {0xE8, 0x8A}, {0xE9, 0x82}, {0xEA, 0x88}, {0xEB, 0x89}, {0xEC, 0x8D}, {0xEE, 0x8C},
        {0xEF, 0x8B}, {0xF1, 0xA4}, {0xF2, 0x95}, {0xF3, 0xA2}, {0xF4, 0x93}, {0xF6, 0x94}, {0xF9, 0x97},
        {0xFA, 0xA3}, {0xFB, 0x96}, {0xFC, 0x81}, {0xFF, 0x98},
        // ¶ where readers of these files look for it; the rest of the DOS set.
        {0xB6, 0xE3}, {0xC7, 0x80}, {0xED, 0xA1}, {0xF7, 0xF6}};
    for (const auto& [windows, dos] : cases) {
        // The code is traced as an int because, printed as a char, a byte above 0x7F would not be
        // readable in the failure message. Since windows is unsigned char, the trace shows 161 to
        // 255 and never a negative number.
        SCOPED_TRACE(int(windows));
        // std::string(1, char(windows)) builds a one-byte string, and the cast to char keeps the
        // bit pattern. The expected byte is built the same way, so the comparison is byte for
        // byte.
        EXPECT_EQ(ToDosCharset(std::string(1, char(windows))), std::string(1, char(dos)));
    }
}

TEST(DosCharset, WhatTheDosSetLacksIsReplacedNeverDropped) {
    const std::pair<const char*, const char*> cases[] = {
        {"B\xFCro \xC0 la carte", "B\x81ro A la carte"},
        {"Preis 5 \x80", "Preis 5 EUR"},
        {"\x93zitiert\x94", "'zitiert'"},        // never a double quote that would end a quoted field
        {"\x8C" "uvre \x96 \x85", "OEuvre - ..."},
        {"Tab\tund Text", "Tab\tund Text"},      // ASCII as it stands
        {"\x81\x8D", "??"},                      // codes Windows leaves undefined
    };
    // Streaming the input string on failure prints its raw bytes. The comparison is between a
    // std::string and a const char*, so it compares content.
    for (const auto& [windows, dos] : cases) EXPECT_EQ(ToDosCharset(windows), dos) << windows;
}

// The expected strings give PlainNumber's format. A positive amount takes a leading blank where a
// negative one takes its minus, so "-5 " is as wide as " 5 " would be. A blank always follows. The
// decimal mark is the char passed in, so ',' gives " 150,25 ". Trailing zeros of the fraction go:
// "1234567.80" becomes "1234567.8". Up to four places stay, as in "0.0001". A whole amount has no
// point: 1500 gives " 1500 ".
TEST(ExportFields, PlainNumbersHaveABlankEachSideAndNoGrouping) {
    const struct {
        Currency amount;
        char decimal;
        const char* plain;
    } cases[] = {
        {Currency::FromUnits(1500), '.', " 1500 "},
        {AmountFromText("150.25"), ',', " 150,25 "},
        {AmountFromText("1234567.80"), '.', " 1234567.8 "},
        {AmountFromText("0.5"), '.', " 0.5 "},
        {AmountFromText("0.0001"), '.', " 0.0001 "},
        {Currency::FromUnits(-5), '.', "-5 "},
    };
    for (const auto& c : cases) EXPECT_EQ(PlainNumber(c.amount, c.decimal), c.plain);
}

TEST(ExportFields, AnOwnSeparatorStandsUnchangedBetweenEveryTwoFields) {
    // With these settings text fields come out in double quotes, as the expected bytes show.
    ExportFields f({" | ", 1, 1}, {',', '.'});
    f.Text("Datum");
    // Converted runs its text through the same DOS conversion as the table above, while Text
    // writes its bytes unchanged.
    f.Converted("B\xFCro");
    // Empty writes a pair of quotes with nothing inside, whereas Nothing writes no bytes at all
    // between its two separators.
    f.Empty();
    f.Nothing();
    f.Plain(Currency::FromUnits(7));
    f.EndLine();
    f.EmptyLine();
    f.Text("x");
    f.EndLine();
    // The bytes show the separator's rules: " | " is written with its blanks, and only between two
    // fields of one line. Nothing plus Plain gives " |  | " then " 7 ", because a plain number
    // brings its own blanks. EndLine writes CRLF without a trailing separator. EmptyLine adds a
    // bare CRLF, and the next line starts with no separator.
    EXPECT_EQ(f.Bytes(), "\"Datum\" | \"B\x81ro\" | \"\" |  |  7 \r\n\r\n\"x\"\r\n");
}

// Columns of names are German, English, French, and the loop casts 0, 1, 2 to UiLanguage. So the
// test relies on the enum's values following that order.
TEST(ExportFileNames, EachReportProposesItsNameInTheLanguage) {
    Bookkeeping bk;
    bk.AccountCount = 1;
    // Resized to two so that index 1 is valid. SheetAccount below is that index, and the sheet's
    // name is built from the account number stored there, giving "KT" plus 1020.
    bk.Accounts.resize(2);
    bk.Accounts[1].AccountNumber = 1020;
    ExportSubject sheet;
    sheet.ReportKey = ReportKey::Month;
    sheet.SheetAccount = 1;
    ExportSubject sums;
    sums.ReportKey = ReportKey::SumsBalances;
    ExportSubject year;
    year.ReportKey = ReportKey::YearOverview;
    const struct {
        ExportSubject subject;
        const char* names[3];
    } cases[] = {
        {AllAccountSheetsSubject(), {"KONTEN.TXT", "ACCOUNTS.TXT", "COMPTES.TXT"}},
        {sheet, {"KT1020.TXT", "AC1020.TXT", "CO1020.TXT"}},
        {sums, {"SUMSAL.TXT", "SUMBAL.TXT", "SOMETSOL.TXT"}},
        {year, {"JAHRUE.TXT", "YEARPLAN.TXT", "PLANANN.TXT"}},
        {ChartSubject(), {"NAMEN.TXT", "CHART.TXT", "PLANCMPT.TXT"}},
        {PlanningMemosSubject(), {"MEMOS.TXT", "MEMOS.TXT", "MEMOS.TXT"}},
    };
    // Six subjects times three languages gives 18 checks. The planning-memos name is the same in
    // each language.
    for (const auto& c : cases)
        for (int lang = 0; lang < 3; ++lang)
            EXPECT_EQ(ProposedExportName(c.subject, bk, static_cast<UiLanguage>(lang)), c.names[lang]);
}

// The fixture posts once in SetUp, so each journal built from these books has one posting to list
// under its title.
class ExportFiles : public test::PostingCliTest {
protected:
    void SetUp() override {
        test::PostingCliTest::SetUp();
        // The posting is dated 5.7 with amount 100 between accounts 1000 and 1020, run with
        // language "de". A non-zero result fails the test with the CLI's error output.
        ASSERT_EQ(Run({"post", "DEMO", "5.7", "100", "1000", "1020", "Bar"}, "de"), 0) << err.str();
    }
    // The journal in `order` of a period within one year.
    std::string OneYearJournal(const char* order) {
        cli::Options options;
        options.Arguments = {"journal", "DEMO", order};
        Bookkeeping bk;
        cli::ViewOutput view;
        std::ostringstream errors;
        // BuildViewListing fills both bk and view, and view.Subject together with view.Shown is
        // what ExportText turns into bytes.
        EXPECT_EQ(cli::BuildViewListing(options, books.session, bk, view, errors), cli::kOk) << errors.str();
        // Setting the end year to the start year makes the period lie within one year. That is why
        // the titles below read "DEMO: 2026", where the next test, which leaves the years as
        // loaded, expects "2026/2027".
        bk.PeriodEndYearText = bk.PeriodStartYearText;
        // The export is written with ";" as its separator and the remaining settings 1 and 0. The
        // text fields come out quoted, as the expected strings show.
        const std::optional<std::string> text = ExportText(books.session, bk, view.Subject, &view.Shown, {";", 1, 0});
        CloseBookkeeping(books.session, bk);
        // A failed export yields "", so the prefix comparisons below fail visibly instead of the
        // test throwing on an empty optional.
        return text.value_or("");
    }
};

TEST_F(ExportFiles, TheJournalOfOneYearHasItsSubtitleOnTheTitleLine) {
    books.session.Language = UiLanguage::German;
    books.session.Numbers = {'.', ','};
    // Only the first 80 bytes are compared, which cuts the expected literal short inside its
    // second heading field. The three separators after the subtitle are empty fields on the title
    // line. A blank line follows before the headings.
    EXPECT_EQ(OneYearJournal("--by-number").substr(0, 80),
              std::string("\"DEMO: 2026\";\"Journal nach Buchungsnummer geordnet\";;;\r\n\r\n\"Datum\";\"Buchungstext\";")
                  .substr(0, 80));
    // In date order the title line ends after a single separator, fewer than in number order.
    EXPECT_EQ(OneYearJournal("--by-date").substr(0, 64),
              std::string("\"DEMO: 2026\";\"Journal nach Datum/Buchungsnummer geordnet\";\r\n\r\n\"Datum\"").substr(0, 64));
    // The order by account has no subtitle: the title line's end is all.
    EXPECT_EQ(OneYearJournal("--by-account").substr(0, 24), "\"DEMO: 2026\";\r\n\"Datum\";\"");
}

// The bookkeeping's name in capitals, converted once in every title.
TEST_F(ExportFiles, TheNameInTheTitlesIsConvertedOnce) {
    Bookkeeping plain = test::PostingBooks();
    plain.PlanFileReady = 0; // the overview then needs no planning file
    // These books replace the fixture's ones for this test, so each view below is built from them.
    Save(plain);
    books.session.Language = UiLanguage::German;
    for (const char* view : {"journal", "balance", "monthly", "year-overview", "sums"}) {
        SCOPED_TRACE(view);
        cli::Options options;
        options.Arguments = {view, "DEMO"};
        // Each view gets the options it needs to build: the journal an order, the balance a date,
        // all but the journal level 4, the monthly and sums views month 7.
        if (std::string(view) == "journal") options.Arguments.push_back("--by-number");
        if (std::string(view) == "balance") options.Arguments.insert(options.Arguments.end(), {"--date", "31.7"});
        if (std::string(view) != "journal") options.Arguments.insert(options.Arguments.end(), {"--level", "4"});
        if (std::string(view) == "monthly" || std::string(view) == "sums")
            options.Arguments.insert(options.Arguments.end(), {"--month", "7"});
        Bookkeeping bk;
        cli::ViewOutput built;
        std::ostringstream errors;
        ASSERT_EQ(cli::BuildViewListing(options, books.session, bk, built, errors), cli::kOk) << errors.str();
        // The name is set after the listing is built and before export, so every title is made
        // from this mixed-case name with its non-ASCII byte.
        bk.BookkeepingName = "M\xFCller";
        // With these options the name in the title comes out in capitals and in the DOS codes, as
        // the expected bytes show.
        const std::optional<std::string> text = ExportText(books.session, bk, built.Subject, &built.Shown, {"\t", 0, 1});
        CloseBookkeeping(books.session, bk);
        ASSERT_TRUE(text.has_value());
        // rfind(..., 0) == 0 checks that the text starts with the title. The end year is left as
        // loaded here, hence "2026/2027".
        EXPECT_EQ(text->rfind("M\x9ALLER: 2026/2027", 0), 0u) << text->substr(0, 40);
    }
}

TEST_F(ExportFiles, AFailedWriteIsToldAndLeavesNoFile) {
    books.session.Language = UiLanguage::English;
    const std::filesystem::path missing = books.dir / "gone" / "CHART.TXT";
    // The folder "gone" is never created, so the file cannot be opened for writing and the call
    // returns false.
    EXPECT_FALSE(WriteExportFile(books.session, missing, "bytes"));
    // Exactly one message is shown, so the failure is reported once and not for each step of the
    // write.
    ASSERT_EQ(books.prompter.shown.size(), 1u);
    EXPECT_EQ(books.prompter.Last().text, "Error writing file " + missing.string());
    EXPECT_EQ(books.prompter.Last().title, "Error");
    EXPECT_FALSE(std::filesystem::exists(missing));
    // An existing file is replaced whole.
    const std::filesystem::path file = books.dir / "CHART.TXT";
    // The older content is longer than "new". Reading back exactly "new" shows that the file is
    // truncated and no tail of the older bytes remains.
    test::WriteBytes(file, "an older and longer export");
    EXPECT_TRUE(WriteExportFile(books.session, file, "new"));
    EXPECT_EQ(test::ReadBytes(file), "new");
}

TEST_F(ExportFiles, VelmoraCliRefusesWhatItCannotWrite) {
    // Status 2 covers refused arguments: an unknown export, an unknown charset and an empty
    // separator. Status 3 covers the failed write. A separator like " | " is taken elsewhere, so
    // only the empty one is refused.
    EXPECT_EQ(Run({"export", "vat", "DEMO"}), 2);
    EXPECT_EQ(Run({"export", "chart", "DEMO", "--charset", "oem"}), 2);
    EXPECT_EQ(Run({"export", "chart", "DEMO", "--sep", ""}), 2);
    EXPECT_EQ(Run({"export", "chart", "DEMO", "-o", (books.dir / "gone" / "x.txt").string()}), 3);
    EXPECT_NE(err.str().find("Error writing file"), std::string::npos) << err.str();
    // Without -o: the proposed name in the program folder.
    EXPECT_EQ(Run({"export", "chart", "DEMO"}, "fr"), 0) << err.str();
    // With "fr" the proposed name is the French one from the names test, and the CLI prints the
    // full path followed by a newline.
    EXPECT_EQ(out.str(), (books.dir / "PLANCMPT.TXT").string() + "\n");
    EXPECT_TRUE(std::filesystem::exists(books.dir / "PLANCMPT.TXT"));
}

} // namespace
} // namespace velmora
