// Chart templates: the ones that come with the program set a bookkeeping up
// in each language without a single refusal and tax the first sale and
// purchase right; any bookkeeping written out as a template makes the same
// bookkeeping again; a template that no typing could produce is refused
// with its line, and nothing of it is half taken.
#include "cli/cli.h"
#include "model/currency.h"
#include "shell/chart_template.h"
#include "shell/open_bookkeeping.h"
#include "shell/template_folders.h"
#include "evaluations/vat_line_expressions.h"
#include "support/books_session.h"
#include "support/temp_dir.h"
#include "support/scoped_environment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>

namespace velmora {
namespace {

// The folder of the templates that come with the program, fixed at build time by
// VELMORA_TEMPLATE_DIR.
const std::filesystem::path kTemplates = VELMORA_TEMPLATE_DIR;

class ChartTemplateCli : public ::testing::Test {
protected:
    // Points the config, home and data folders into the temporary folder. The user's own template
    // folder is then looked up under data/velmora/templates there, and no outside settings are
    // read.
    void SetUp() override {
        env.Set("VELMORA_CONFIG_DIR", (books.dir / "config").string());
        env.Set("VELMORA_HOME", (books.dir / "home").string());
        env.Set("XDG_DATA_HOME", (books.dir / "data").string());
    }
    // Clears both streams, so out and err hold only this run's output. The folder, date format,
    // decimal point, thousands separator and language are then put in front of the arguments, so
    // "01.01.27" and "119.00" parse the same way in every language.
    int Run(std::vector<std::string> args, const std::string& lang = "de") {
        out.str("");
        err.str("");
        args.insert(args.begin(), {"--dir", books.dir.path().string(), "--date-format", "dd.MM.yy", "--decimal", ".",
                                   "--thousands", ",", "--lang", lang});
        return cli::RunCli(args, out, err);
    }
    // Writes the bytes under the bookkeeping folder and returns the full path. Commands take this
    // path, and the expected error messages start with it.
    std::string File(const std::string& name, const std::string& utf8) {
        test::WriteBytes(books.dir / name, utf8);
        return (books.dir / name).string();
    }
    // Opens the named bookkeeping read-only and closes it again, returning the loaded data. A
    // failed open is recorded, and whatever was loaded is still returned.
    Bookkeeping Reopened(const std::string& name) {
        Bookkeeping bk;
        EXPECT_EQ(OpenBookkeeping(books.session, bk, name + ".VLM", {}, OpenMode::ReadOnly).ErrorField, 0);
        CloseBookkeeping(books.session, bk);
        return bk;
    }
    test::ScopedEnvironment env;
    test::BooksSession books;
    std::ostringstream out, err;
};

// On a parse failure, records the file, line and problem, then returns an empty template so the
// caller can go on.
ChartTemplate Parsed(const std::filesystem::path& file) {
    TemplateProblem problem;
    std::optional<ChartTemplate> tpl = ReadChartTemplateFile(file, problem);
    EXPECT_TRUE(tpl) << file << ":" << problem.Line << ": " << problem.What;
    return tpl.value_or(ChartTemplate{});
}

// The first asset detail account that no tax definition uses: where the
// money of a sale goes and the money of a purchase comes from.
std::int32_t MoneyAccount(const ChartTemplate& tpl) {
    for (const TemplateChartRow& r : tpl.Rows) {
        // Only detail rows (level 4) of kind 1 qualify; empty rows are skipped.
        if (r.Empty || r.Level != 4 || r.Kind != 1) continue;
        const std::int32_t number = std::stoi(r.Number);
        bool taxAccount = false;
        // A row used as the account of any definition is excluded. The comparison is on the number
        // text as the template writes it.
        for (const TemplateAutomatic& a : tpl.Automatics) taxAccount |= a.Fields.AccountNumber == r.Number;
        if (!taxAccount) return number;
    }
    // Returns 0 when no row qualifies.
    return 0;
}

// Returns the first definition of the kind that has at least one linked account, or null when
// there is none.
const TemplateAutomatic* DefinitionOf(const ChartTemplate& tpl, AutomaticKind kind) {
    for (const TemplateAutomatic& a : tpl.Automatics)
        if (a.Fields.Kind == kind && !a.Linked.empty()) return &a;
    return nullptr;
}

// 100 net and its tax at the rate, as the gross amount the sale is posted with.
std::string GrossOf(const std::string& rate) {
    char text[32];
    // For example, rate "19" gives "119.00". The point matches the --decimal "." that Run passes.
    std::snprintf(text, sizeof text, "%.2f", 100 + std::stod(rate));
    return text;
}

// The tax on 100 net equals the rate in money units, so "19" gives 19.00.
Currency Tax(const std::string& rate) { return AmountFromText(rate); }

Currency BalanceOf(const Bookkeeping& bk, const std::string& number) {
    // A missing account (at not above 0) gives Currency::Max, so the comparison fails visibly
    // instead of reading row 0.
    const int at = FindAccount(bk, std::stoi(number));
    return at > 0 ? bk.Accounts[static_cast<std::size_t>(at)].AccountBalance : Currency::Max();
}

TEST_F(ChartTemplateCli, EveryTemplateSetsUpBooksThatTaxASaleAndAPurchase) {
    int seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kTemplates)) {
        const std::filesystem::path file = entry.path();
        const std::string stem = file.stem().string();             // "trade.de"
        const std::string lang = stem.substr(stem.rfind('.') + 1); // "de"
        SCOPED_TRACE(file.filename().string());
        // The counter also names the bookkeepings T1, T2 and so on, so each template gets its own.
        ++seen;
        const ChartTemplate tpl = Parsed(file);
        EXPECT_FALSE(tpl.Title.empty());
        EXPECT_GE(tpl.Rows.size(), 30u);
        const std::string name = "T" + std::to_string(seen);
        // Each template is set up in its own language, taken from the file name.
        ASSERT_EQ(Run({"new", name, "--from", "01.01.27", "--to", "31.12.27", "--template", file.string()}, lang), 0)
            << err.str();
        // Not one warning: every class, level 1 in each, the interim account.
        EXPECT_EQ(err.str(), "");
        ASSERT_EQ(Run({"check", name}, lang), 0) << out.str() << err.str();

        // The sale uses the Mwst definition, whose first linked account takes the revenue. The
        // purchase uses the Vorst definition, whose first linked account is the expense.
        const TemplateAutomatic* sale = DefinitionOf(tpl, AutomaticKind::Mwst);
        const TemplateAutomatic* purchase = DefinitionOf(tpl, AutomaticKind::Vorst);
        ASSERT_TRUE(sale && purchase);
        const std::string money = std::to_string(MoneyAccount(tpl));
        const std::string revenue = std::to_string(sale->Linked.front());
        const std::string expense = std::to_string(purchase->Linked.front());
        // The sale debits the money account and credits the revenue with 100 net plus tax; the
        // purchase debits the expense from the money account.
        ASSERT_EQ(Run({"post", name, "5.1", GrossOf(sale->Fields.Rate), money, revenue, "Sale"}, lang), 0) << err.str();
        ASSERT_EQ(Run({"post", name, "6.1", GrossOf(purchase->Fields.Rate), expense, money, "Purchase"}, lang), 0)
            << err.str();
        const Bookkeeping bk = Reopened(name);
        // Credits are negative. At 19%, the sale leaves -19.00 on the tax account and -100.00 on
        // the revenue, and the purchase leaves +19.00 and +100.00.
        EXPECT_EQ(BalanceOf(bk, sale->Fields.AccountNumber), -Tax(sale->Fields.Rate));
        EXPECT_EQ(BalanceOf(bk, revenue), -AmountFromText("100"));
        EXPECT_EQ(BalanceOf(bk, purchase->Fields.AccountNumber), Tax(purchase->Fields.Rate));
        EXPECT_EQ(BalanceOf(bk, expense), AmountFromText("100"));
        // The VAT pre-declaration lines came along.
        EXPECT_GE(bk.VatLineCount, 5);
    }
    EXPECT_EQ(seen, 9); // three templates in three languages
}

TEST_F(ChartTemplateCli, ABookkeepingWrittenAsATemplateMakesTheSameBookkeeping) {
    const std::filesystem::path source = kTemplates / "trade.en.txt";
    ASSERT_EQ(Run({"new", "ONE", "--from", "01.01.27", "--to", "31.12.27", "--template", source.string()}, "en"), 0)
        << err.str();
    const std::string saved = (books.dir / "one.txt").string();
    // Writes the first bookkeeping out as a template, which then sets up the second.
    ASSERT_EQ(Run({"chart", "ONE", "--save-template", saved}, "en"), 0) << err.str();
    ASSERT_EQ(Run({"new", "TWO", "--from", "01.01.27", "--to", "31.12.27", "--template", saved}, "en"), 0)
        << err.str();
    // The chart, standard and VAT-line listings of both bookkeepings must match exactly.
    for (const char* command : {"chart", "standard", "vat-lines"}) {
        SCOPED_TRACE(command);
        ASSERT_EQ(Run({command, "ONE"}, "en"), 0);
        const std::string one = out.str();
        ASSERT_EQ(Run({command, "TWO"}, "en"), 0);
        EXPECT_EQ(out.str(), one);
    }
    // Written out again, the second is byte for byte the first's template
    // (the title aside, which names the bookkeeping).
    const std::string again = (books.dir / "two.txt").string();
    ASSERT_EQ(Run({"chart", "TWO", "--save-template", again}, "en"), 0);
    const std::string first = test::ReadBytes(saved), second = test::ReadBytes(again);
    // Compares everything from the first newline on, which leaves out the title line.
    EXPECT_EQ(first.substr(first.find('\n')), second.substr(second.find('\n')));
    EXPECT_EQ(second.substr(0, second.find('\n')), "# TWO");
}

TEST_F(ChartTemplateCli, ATemplateIsFoundByItsNameInTheLanguage) {
    // "club" is a name, not a path: it is looked up among the templates of the language given,
    // here French.
    ASSERT_EQ(Run({"new", "FR", "--from", "01.01.27", "--to", "31.12.27", "--template", "club"}, "fr"), 0) << err.str();
    ASSERT_EQ(Run({"chart", "FR"}, "fr"), 0);
    const ChartTemplate club = Parsed(kTemplates / "club.fr.txt");
    EXPECT_NE(out.str().find(club.Rows.front().Name), std::string::npos);
    // The user's own folder comes first.
    std::filesystem::create_directories(books.dir / "data" / "velmora" / "templates");
    // The user's own club.txt has no language suffix, yet it wins over the program's club.fr.txt.
    File("data/velmora/templates/club.txt", "# Mine\n1\tAktiven\t1\t1\n1000\tKasse\t4\t1\n");
    ASSERT_EQ(Run({"new", "OWN", "--from", "01.01.27", "--to", "31.12.27", "--template", "club"}, "fr"), 0);
    ASSERT_EQ(Run({"chart", "OWN"}, "fr"), 0);
    EXPECT_NE(out.str().find("Kasse"), std::string::npos) << out.str();
    // An unknown name fails with exit code 1 and a message, and no bookkeeping file is created.
    EXPECT_EQ(Run({"new", "NONE", "--from", "01.01.27", "--to", "31.12.27", "--template", "nosuch"}), 1);
    EXPECT_EQ(err.str(), "velmora-cli: no chart template named nosuch\n");
    EXPECT_FALSE(std::filesystem::exists(books.dir / "NONE.VLM"));
}

// What no typing could produce is refused with its line before anything
// is made.
TEST_F(ChartTemplateCli, LinesOfTheSectionsAreCheckedAsTheyStand) {
    const std::string chart = "1\tAktiven\t1\t1\n1000\tKasse\t4\t1\n";
    const std::pair<std::string, std::string> cases[] = {
        {"[other]\n", ":3: unknown section: [other]"},
        {"[automatic]\nvat\t19\t\t2200\t\t\t3000\n", ":4: the kind is vat-received, vat-paid, discount-received, "
                                                     "discount-given or user-tax"},
        {"[automatic]\nvat-paid\t5,5\t\t1400\t\t\t4000\n", ":4: the rate is a number above 0 and below 100"},
        {"[automatic]\nvat-paid\t19\tgross\t1400\t\t\t4000\n", ":4: this kind has no such basis"},
        {"[automatic]\nvat-paid\t19\t\t1400\t\t\t4000;4100\n",
         ":4: the linked accounts are account numbers separated by commas"},
        {"[automatic]\nvat-paid\t19\t\t1400\n", ":4: seven fields separated by tabs expected: kind, rate, basis, account, "
                                               "extra, key, linked"},
        {"[vat-lines]\nText\t3000\t2200\textra\n",
         ":4: at most three fields separated by tabs expected: text, revenue account, tax account"},
    };
    for (const auto& [tail, problem] : cases) {
        SCOPED_TRACE(tail);
        // The same file name is rewritten for each case, so each run sees only its own tail.
        const std::string file = File("bad.txt", chart + tail);
        EXPECT_EQ(Run({"new", "BAD", "--from", "01.01.27", "--to", "31.12.27", "--template", file}), 1);
        EXPECT_EQ(err.str(), "velmora-cli: " + file + problem + "\n");
        EXPECT_FALSE(std::filesystem::exists(books.dir / "BAD.VLM"));
    }
}

// A definition refused by the definition window's checks leaves the chart
// (which passed) and takes none of the definitions and lines.
TEST_F(ChartTemplateCli, ARefusedDefinitionTakesNoneOfThem) {
    const std::string file = File("t.txt",
                                  "# T\n1\tAktiven\t1\t1\n1000\tKasse\t4\t1\n1400\tVorsteuer\t4\t1\n"
                                  "2\tPassiven\t1\t3\n2200\tMwSt\t4\t3\n2800\tKapital\t4\t8\n"
                                  "3\tAufwand\t1\t5\n4000\tMaterial\t4\t5\n5\tErtrag\t1\t6\n3000\tVerkauf\t4\t6\n"
                                  "1090\tSammel\t4\t7\n"
                                  "[automatic]\n"
                                  "vat-paid\t19\t\t1400\t\t\t4000\n"
                                  "vat-received\t19\t\t2200\t\t\t1000\n"
                                  "[vat-lines]\nUmsatz\t\t2200\n");
    // The command fails with exit code 1, yet the bookkeeping with its eleven chart rows is
    // created and can be reopened.
    ASSERT_EQ(Run({"new", "REF", "--from", "01.01.27", "--to", "31.12.27", "--template", file}), 1);
    EXPECT_NE(err.str().find(file + ":15: Fehler! Das Konto 1000 ist kein Aufwands- oder Ertragskonto"),
              std::string::npos)
        << err.str();
    const Bookkeeping bk = Reopened("REF");
    EXPECT_EQ(bk.AccountCount, 11);
    // No definitions were taken, not even the one that passed, and no VAT line text was taken
    // either.
    EXPECT_EQ(bk.StandardCount, 0);
    EXPECT_EQ(NormalisedVatLineText(bk.VatLineText[1]), "");
}

TEST(TemplateFolders, TheProgramsTemplatesOfTheLanguageThenTheUsersOwn) {
    test::TempDir dir;
    std::filesystem::create_directories(dir.path() / "own");
    test::WriteBytes(dir.path() / "own" / "zeta.txt", "# Zeta\n1\tA\t1\t1\n");
    test::WriteBytes(dir.path() / "own" / "notes.md", "not a template");
    // The program folders of the language come first, the user's folder last. The missing folder
    // adds nothing.
    const TemplateFolders folders{{kTemplates, dir.path() / "missing"}, dir.path() / "own"};
    const std::vector<TemplateChoice> choices = AvailableTemplates(folders, UiLanguage::English);
    // Three English program templates plus zeta.txt; notes.md is not counted.
    ASSERT_EQ(choices.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(choices[i].Own);
        EXPECT_NE(choices[i].File.filename().string().find(".en.txt"), std::string::npos);
    }
    EXPECT_TRUE(choices[3].Own);
    // The title is taken from the template's "# " line.
    EXPECT_EQ(choices[3].Title, "Zeta");
    EXPECT_EQ(FindTemplate(folders, "trade", UiLanguage::French), kTemplates / "trade.fr.txt");
    EXPECT_EQ(FindTemplate(folders, "zeta", UiLanguage::French), dir.path() / "own" / "zeta.txt");
    // A name that steps out of the folders is not resolved.
    EXPECT_EQ(FindTemplate(folders, "..", UiLanguage::French), std::nullopt);
}

} // namespace
} // namespace velmora
