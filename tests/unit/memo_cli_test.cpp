// velmora-cli memo and view memos on the posting books.
#include "support/cli_run.h"
#include "support/posting_books.h"
#include "support/scoped_environment.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

class MemoCli : public ::testing::Test {
protected:
    void SetUp() override {
        env.Set("VELMORA_CONFIG_DIR", (books.dir / "config").string());
        test::SavePostingBooks(books);
        // Stores postings 1 to 3, so posting 2 exists and posting 9 does not.
        for (const char* amount : {"10", "20", "30"})
            ASSERT_EQ(Run({"post", "DEMO", "5.7", amount, "1000", "1100", "Rechnung"}), 0) << err.str();
    }
    int Run(std::vector<std::string> args) {
        // Prepends the English language option so that the messages checked in err are the English
        // ones.
        args.insert(args.begin(), {"--lang", "en"});
        return test::RunCliOn(books, std::move(args), out, err);
    }
    test::ScopedEnvironment env;
    test::BooksSession books;
    std::ostringstream out, err;
};

TEST_F(MemoCli, SetPrintAndClearAsTheWindowDoes) {
    // The argument holds a backslash followed by n, which the CLI stores as a line end: reading
    // the memo back prints two lines.
    ASSERT_EQ(Run({"memo", "DEMO", "--posting", "2", "--set", "Beleg fehlt\\nbis Freitag", "--open-item", "yes"}), 0)
        << err.str();
    ASSERT_EQ(Run({"memo", "DEMO", "--posting", "2"}), 0);
    EXPECT_EQ(out.str(), "Beleg fehlt\nbis Freitag\n");
    // The open-items sheet of account 1000 over the whole period must show posting 2 with O in a
    // tab-separated column.
    ASSERT_EQ(Run({"view", "sheet", "DEMO", "--account", "1000", "--open-items", "--from", "1.7.26", "--to",
                   "30.6.27"}),
              0)
        << err.str();
    EXPECT_NE(out.str().find("\tO\t"), std::string::npos) << out.str();

    // Unticking the open item keeps the memo, and the listing below then shows posting 2 with flag
    // M.
    ASSERT_EQ(Run({"memo", "DEMO", "--posting", "2", "--open-item", "no"}), 0) << err.str();
    // The literal is split after \xBC because a following f would be read as part of the hex
    // escape.
    ASSERT_EQ(Run({"memo", "DEMO", "--account", "4000", "--set", "Budget pr\xC3\xBC" "fen"}), 0) << err.str();
    ASSERT_EQ(Run({"view", "memos", "DEMO"}), 0) << err.str();
    // Each memo prints as a heading line, its text and an empty line, with postings listed before
    // accounts.
    EXPECT_EQ(out.str(), "posting 2\tM\nBeleg fehlt\nbis Freitag\n\naccount 4000\nBudget pr\xC3\xBC" "fen\n\n");

    ASSERT_EQ(Run({"memo", "DEMO", "--posting", "2", "--clear"}), 0) << err.str();
    ASSERT_EQ(Run({"memo", "DEMO", "--account", "4000", "--clear"}), 0) << err.str();
    ASSERT_EQ(Run({"view", "memos", "DEMO"}), 0);
    EXPECT_EQ(out.str(), "");
    // After the memo is cleared, reading it still exits 0, prints nothing to out and reports "no
    // memo" on err.
    ASSERT_EQ(Run({"memo", "DEMO", "--posting", "2"}), 0);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("no memo"), std::string::npos);
}

TEST_F(MemoCli, WhatAMemoCannotKeepIsRefused) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;
    };
    // Status 1 refuses the content, status 2 a wrong combination of options. In the second case
    // 250 + 249 characters plus a line end counted as two make 501.
    const Case cases[] = {
        {{"--posting", "2", "--set", std::string(501, 'x')}, 1, "at most 500"},
        {{"--posting", "2", "--set", std::string(250, 'x') + "\\n" + std::string(249, 'x')}, 1, "a line end counts two"},
        {{"--posting", "2", "--set", "Pfeil \xE2\x86\x92"}, 1, "cannot keep"},
        {{"--posting", "2", "--set", "\xC1\x81"}, 1, "cannot keep"},
        {{"--posting", "9", "--set", "x"}, 1, "no posting 9"},
        {{"--posting", "2", "--set", ""}, 1, "empty memo is kept only for an open item"},
        {{"--posting", "2", "--open-item", "no"}, 1, "empty memo is kept only for an open item"},
        {{"--posting", "2", "--clear"}, 1, "no memo to delete"},
        {{"--account", "3", "--set", "x"}, 1, "no detail account 3"},
        {{"--account", "4000", "--open-item", "yes"}, 2, "memo takes"},
        {{"--posting", "2", "--set", "x", "--clear"}, 2, "memo takes"},
        {{"--posting", "2", "--open-item", "maybe"}, 2, "yes or no"},
    };
    for (const Case& c : cases) {
        // Labels any failure with the message that case expects.
        SCOPED_TRACE(c.says);
        std::vector<std::string> args{"memo", "DEMO"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(Run(args), c.status) << err.str();
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
        // No memo is stored before the loop, so no refused call may have created the memo file.
        EXPECT_FALSE(std::filesystem::exists(books.dir / "DEMO.MEM"));
    }
    // Exactly 500 characters are accepted, so the limit is checked from both sides; this runs
    // after the loop so that the file check above still holds.
    EXPECT_EQ(Run({"memo", "DEMO", "--posting", "2", "--set", std::string(500, 'x')}), 0) << "500 fit";
}

} // namespace
} // namespace velmora
