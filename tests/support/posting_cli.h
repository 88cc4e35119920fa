#pragma once
// The posting books in a program directory of their own, and velmora-cli
// run on them in-process with a fixed date format and a chosen language.
#include "cli/cli.h"
#include "model/structure_file.h"
#include "shell/open_bookkeeping.h"
#include "support/posting_books.h"
#include "support/scoped_environment.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace velmora::test {

class PostingCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        env.Set("VELMORA_CONFIG_DIR", (books.dir / "config").string());
        env.Set("VELMORA_HOME", (books.dir / "home").string());
        Save(PostingBooks());
    }
    void Save(Bookkeeping bk) {
        ASSERT_EQ(WriteStructure(books.session, bk), 0);
        AddEmptyTransactionFile(books);
        books.session.StructureLock.Release();
    }
    int Run(std::vector<std::string> args, const std::string& lang = "en") {
        out.str("");
        err.str("");
        args.insert(args.begin(), {"--dir", books.dir.path().string(), "--date-format", "dd.MM.yy", "--decimal", ".",
                                   "--thousands", ",", "--lang", lang});
        return cli::RunCli(args, out, err);
    }
    // The books as the program opens them next.
    Bookkeeping Reopened() {
        Bookkeeping bk;
        EXPECT_EQ(OpenBookkeeping(books.session, bk, "DEMO.VLM", {}, OpenMode::ReadOnly).ErrorField, 0);
        CloseBookkeeping(books.session, bk);
        return bk;
    }
    std::string Tra() const { return ReadBytes(books.dir / "DEMO.TRA"); }
    std::string Vlm() const { return ReadBytes(books.dir / "DEMO.VLM"); }

    ScopedEnvironment env;
    BooksSession books;
    std::ostringstream out, err;
};

} // namespace velmora::test
