// velmora-cli print: each printout as a PDF file drawn by the program's
// own print surface (the renderer lies beside velmora-cli, so the test runs
// it as a program); the text on the pages read back with pdftotext, the
// pages and their orientation with pdfinfo.
#include "support/child_process.h"
#include "support/posting_cli.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <sys/wait.h>

namespace velmora {
namespace {

// What a command prints, or "" when it cannot run.
std::string Output(const std::string& command) {
    std::string text;
    // popen runs the command through the shell. pclose is the deleter, so the child is waited for
    // on every return.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    // If the shell cannot be started the result is empty, just as for a command that prints
    // nothing.
    if (!pipe) return text;
    std::array<char, 4096> buffer{};
    // Reads blocks of 4096 bytes until fread returns 0, which happens at the end of the output or
    // on an error.
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0;) text.append(buffer.data(), n);
    return text;
}

class PrintPdf : public test::PostingCliTest {
protected:
    void SetUp() override {
        PostingCliTest::SetUp();
        ASSERT_EQ(Run({"post", "DEMO", "5.7", "150", "1000", "3200", "Beratung"}), 0) << err.str();
        ASSERT_EQ(Run({"memo", "DEMO", "--posting", "1", "--set", "Rechnung folgt"}), 0) << err.str();
        // `command -v` prints nothing for a missing program, so empty output means pdftotext is
        // absent. The books are already set up by the time the test is skipped.
        if (Output("command -v pdftotext").empty()) GTEST_SKIP() << "poppler-utils is not installed";
    }
    // velmora-cli print KIND DEMO options --pdf file, in English.
    int Print(const std::vector<std::string>& kindAndOptions, const std::string& pdf) {
        // Runs the built velmora-cli on the test's books folder, with English text and a fixed
        // date format, so the expected strings stay stable.
        std::vector<std::string> argv = {VELMORA_CLI_PATH, "--dir", books.dir.path().string(), "--lang", "en",
                                         "--date-format", "dd.MM.yy", "print"};
        argv.insert(argv.end(), kindAndOptions.begin(), kindAndOptions.end());
        argv.insert(argv.end(), {"--pdf", pdf});
        test::ChildProcess cli(argv);
        const int status = cli.Wait();
        // Returns the exit code of a normal exit, or -1 when the child ended any other way, such
        // as by a signal.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // `-layout` keeps the page's columns, and `-` sends the text to standard output.
    std::string Text(const std::string& pdf) { return Output("pdftotext -layout '" + pdf + "' -"); }
    std::string Info(const std::string& pdf) { return Output("pdfinfo '" + pdf + "'"); }
};

TEST_F(PrintPdf, EveryPrintoutAsAFile) {
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"chart", "DEMO"}, "DEMO: 2026/2027, CHART OF ACCOUNTS"},
        {{"posting-memos", "DEMO"}, "Memo attached to transact. no. 1 of 5.7, concerning accs. 1000 and 3200:"},
        {{"balance", "DEMO", "--date", "31.12", "--level", "4"}, "ASSETS"},
        {{"journal", "DEMO", "--by-number"}, "Beratung"},
        {{"sheet", "DEMO", "--account", "1000", "--whole"}, "Beratung"},
        {{"sheets", "DEMO"}, "Beratung"},
        {{"monthly", "DEMO", "--month", "7", "--level", "4"}, "REVENUE"},
        {{"vat", "DEMO"}, "Page 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        const std::string pdf = (books.dir / (c.args.front() + ".pdf")).string();
        ASSERT_EQ(Print(c.args, pdf), 0);
        EXPECT_NE(Text(pdf).find(c.says), std::string::npos) << Text(pdf);
        // No `.part` file may remain beside the finished PDF.
        EXPECT_FALSE(std::filesystem::exists(pdf + ".part"));
    }
}

TEST_F(PrintPdf, TheTotalsAndBalancesListIsLandscape) {
    const std::string pdf = (books.dir / "sums.pdf").string();
    ASSERT_EQ(Print({"sums", "DEMO", "--month", "7", "--level", "4"}, pdf), 0);
    // 842 × 595 points is A4 with the long side across, so the page is landscape.
    EXPECT_NE(Info(pdf).find("842 x 595 pts (A4)"), std::string::npos) << Info(pdf);
    EXPECT_NE(Info(pdf).find("Pages:           1"), std::string::npos) << Info(pdf);
}

TEST_F(PrintPdf, WhatCannotBePrintedIsRefused) {
    // Status 2 is expected for a balance without `--date` and for an extra argument, and status 3
    // when the target folder is missing. None of these runs leaves a PDF behind.
    EXPECT_EQ(Print({"balance", "DEMO", "--level", "4"}, (books.dir / "x.pdf").string()), 2);
    EXPECT_EQ(Print({"chart", "DEMO", "EXTRA"}, (books.dir / "x.pdf").string()), 2);
    EXPECT_EQ(Print({"chart", "DEMO"}, (books.dir / "missing" / "x.pdf").string()), 3);
    EXPECT_FALSE(std::filesystem::exists(books.dir / "x.pdf"));
}

} // namespace
} // namespace velmora
