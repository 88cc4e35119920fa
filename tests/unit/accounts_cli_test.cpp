// velmora-cli accounts: an account list as the window shows it, an entry
// a line, from the books on disk.
#include "chart/chart_classes.h"
#include "cli/cli.h"
#include "model/structure_file.h"
#include "support/books_session.h"
#include "support/cli_run.h"
#include "support/sample_books.h"
#include "support/scoped_environment.h"

#include <gtest/gtest.h>

#include <sstream>

namespace velmora {
namespace {

class AccountsCli : public ::testing::Test {
protected:
    void SetUp() override {
        // Config and home are pointed into the temporary books directory, so the CLI reads no user
        // settings.
        env.Set("VELMORA_CONFIG_DIR", (books.dir / "config").string());
        env.Set("VELMORA_HOME", (books.dir / "home").string());
        Bookkeeping bk = test::SampleBooks();
        // Five revenue accounts: the class list breaks after the fifth.
        test::AddAccount(bk, 3400, "Zinsertrag", 4, kRevenue);
        test::AddAccount(bk, 3500, "M\xFCnzen", 4, kRevenue);
        test::AddAccount(bk, 3600, "Diverses", 4, kRevenue);
        bk.ClassBounds[kLastRevenue] = 16;
        // The structure is written to disk first, because the CLI reads the books from disk, not
        // from this object.
        ASSERT_EQ(WriteStructure(books.session, bk), 0);
        test::AddEmptyTransactionFile(books);
        // The lock is released so the CLI run can open the books itself.
        books.session.StructureLock.Release();
    }
    test::ScopedEnvironment env;
    test::BooksSession books;
    std::ostringstream out, err;
};

TEST_F(AccountsCli, PrintsAClassListWithItsEmptyEntry) {
    // Each entry is printed as number, tab, name. The list ends with one empty line, its empty
    // entry.
    ASSERT_EQ(test::RunCliOn(books, {"accounts", "DEMO", "--list", "Ertrag"}, out, err), cli::kOk) << err.str();
    EXPECT_EQ(out.str(), "3000\tVerkauf\n3200\tDienstleistung\n3400\tZinsertrag\n3500\tM\xC3\xBCnzen\n"
                         "3600\tDiverses\n\n");
}

TEST_F(AccountsCli, PrintsTheCreditorsByNameWithTheirNumbers) {
    // Creditors are printed as a padded name followed by the number in parentheses.
    ASSERT_EQ(test::RunCliOn(books, {"accounts", "DEMO", "--list", "Kreditoren"}, out, err), cli::kOk) << err.str();
    EXPECT_EQ(out.str(), "Kreditor Dupont   (2000)\n");
}

TEST_F(AccountsCli, RefusesAListItDoesNotKnowAsAUsageError) {
    // An unknown list name is a usage error, and its name appears in the error output.
    EXPECT_EQ(test::RunCliOn(books, {"accounts", "DEMO", "--list", "Alle"}, out, err), cli::kUsage);
    EXPECT_NE(err.str().find("Alle"), std::string::npos);
    // Leaving out --list is a usage error too, and nothing goes to standard output.
    EXPECT_EQ(test::RunCliOn(books, {"accounts", "DEMO"}, out, err), cli::kUsage);
    EXPECT_TRUE(out.str().empty());
}

} // namespace
} // namespace velmora
