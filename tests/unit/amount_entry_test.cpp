// Typed amounts under English, German and Swiss number settings: what
// each stores, or that it is refused; what the entry field shows for an
// amount reads back as the same amount; and velmora-cli post storing the
// same as the reader says.
#include "cli/cli.h"
#include "model/amount_entry.h"
#include "model/transaction_file.h"
#include "support/regional_numbers.h"
#include "support/posting_books.h"
#include "support/scoped_environment.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <sstream>

namespace velmora {
namespace {

using test::kEnglish;
using test::kGerman;
using test::kSwiss;

struct AmountCase {
    const char* Typed;
    const char* English; // what it stores, nullptr: refused
    const char* German;
    const char* Swiss;
};

// The stored amounts as plain decimals with a point.
const AmountCase kCases[] = {
    {"1250", "1250", "1250", "1250"},
    {"1,250.00", "1250", nullptr, nullptr},      // two decimal marks where the comma does not group
    {"1.250,00", nullptr, "1250", nullptr},
    {"1'250.00", nullptr, nullptr, "1250"},
    {"1,250", "1250", "1.25", "1.25"},           // the comma groups only where it is the grouping character
    {"1.250", "1.25", "1250", "1.25"},
    {"12,50", "12.50", "12.50", "12.50"},        // a point or a comma before two digits: decimals everywhere
    {"12.50", "12.50", "12.50", "12.50"},
    {"-12,5", "-12.5", "-12.5", "-12.5"},
    {"+7", "7", "7", "7"},
    {"1,250,000.50", "1250000.50", nullptr, nullptr},
    {"1.250.000,50", nullptr, "1250000.50", nullptr},
    {"1'250'000.50", nullptr, nullptr, "1250000.50"},
    {"1 250,50", "1250.50", "1250.50", "1250.50"}, // blanks are passed over
    {"0,125", "0.125", "0.125", "0.125"},          // a group never starts with 0: the comma is decimal
    {"1234,567", "1234.567", "1234.567", "1234.567"}, // nor has four digits
    {"1,2500", "1.25", "1.25", "1.25"},            // more than three digits after it: decimal
    {".5", "0.5", "0.5", "0.5"},
    {"12.", "12", "12", "12"},
    {"", "0", "0", "0"},
    {"1,25,000", nullptr, nullptr, nullptr},       // a group of two after a grouping comma, or two decimal marks
    {"12.50 EUR", nullptr, nullptr, nullptr},      // characters left over
    {"12,50,3", nullptr, nullptr, nullptr},        // two decimal marks
    {"1,250.000,5", nullptr, nullptr, nullptr},
    {"12'5", nullptr, nullptr, nullptr},           // a grouping character in the wrong place
    {"1,,250", nullptr, nullptr, nullptr},
    {"-", nullptr, nullptr, nullptr},
    {"abc", nullptr, nullptr, nullptr},
    {"1e3", "1000", "1000", "1000"},
    {"1e", nullptr, nullptr, nullptr},
    {"1.2345678", "1.2346", "1.2346", "1.2346"},   // beyond four decimals: half to even
};

std::optional<Currency> Expected(const char* plain) {
    if (plain == nullptr) return std::nullopt;
    return AmountFromText(plain);
}

TEST(AmountEntry, ReadsWhatTheUserMeantOrRefuses) {
    for (const AmountCase& c : kCases) {
        SCOPED_TRACE(c.Typed);
        EXPECT_EQ(ReadAmount(c.Typed, kEnglish), Expected(c.English)) << "English";
        EXPECT_EQ(ReadAmount(c.Typed, kGerman), Expected(c.German)) << "German";
        EXPECT_EQ(ReadAmount(c.Typed, kSwiss), Expected(c.Swiss)) << "Swiss";
    }
}

TEST(AmountEntry, WhatTheFieldShowsReadsBackAsTheSameAmount) {
    const std::pair<const char*, const char*> shown[] = {
        {"1250", "1,250.00"}, {"-0.5", "-0.50"}, {"1234.567", "1,234.567"}, {"0.0001", "0.0001"},
        {"100000000", "100,000,000.00"}, {"-99999999.9999", "-99,999,999.9999"}};
    for (const auto& [plain, english] : shown) EXPECT_EQ(AmountEntryText(AmountFromText(plain), kEnglish), english);
    EXPECT_EQ(AmountEntryText(AmountFromText("1234.567"), kGerman), "1.234,567");
    EXPECT_EQ(AmountEntryText(AmountFromText("1234.5"), kSwiss), "1'234.50");

    std::mt19937_64 rng(2026);
    for (int i = 0; i < 20000; ++i) {
        const Currency amount = Currency::FromTicks(static_cast<std::int64_t>(rng() % 2000000000001ULL) - 1000000000000);
        for (const NumberSettings& ns : {kEnglish, kGerman, kSwiss, NumberSettings{',', ' '}})
            ASSERT_EQ(ReadAmount(AmountEntryText(amount, ns), ns), amount) << AmountEntryText(amount, ns);
    }
}

class AmountCli : public ::testing::Test {
protected:
    void SetUp() override {
        env.Set("VELMORA_CONFIG_DIR", (books.dir / "config").string());
        test::SavePostingBooks(books);
    }
    // The amount of the posting stored last, or nothing.
    std::optional<Currency> Post(const char* typed, const NumberSettings& ns) {
        out.str("");
        err.str("");
        const std::vector<std::string> args{"--dir",     books.dir.path().string(),    "--lang",
                                            "en",        "--date-format",              "dd.MM.yy",
                                            "--decimal", std::string(1, ns.Decimal),   "--thousands",
                                            std::string(1, ns.Thousands), "post", "DEMO", "5.7", typed, "1000",
                                            "4000",      "Material"};
        if (cli::RunCli(args, out, err) != 0) return std::nullopt;
        Bookkeeping bk;
        EXPECT_EQ(OpenBookkeeping(books.session, bk, "DEMO.VLM", {}, OpenMode::ReadOnly).ErrorField, 0);
        const ReadPosting stored = ReadTransaction(books.session, bk, bk.TransactionCount);
        CloseBookkeeping(books.session, bk);
        return stored.CurrentTransaction.Amount;
    }
    test::ScopedEnvironment env;
    test::BooksSession books;
    std::ostringstream out, err;
};

TEST_F(AmountCli, PostStoresWhatTheReaderReads) {
    for (const AmountCase& c : kCases) {
        // An empty amount or 0 is refused by the posting rules anyway.
        if (std::string(c.Typed).empty() || std::string(c.Typed) == "-") continue;
        SCOPED_TRACE(c.Typed);
        for (const auto& [ns, plain] : {std::pair{kEnglish, c.English}, std::pair{kGerman, c.German},
                                         std::pair{kSwiss, c.Swiss}}) {
            const std::optional<Currency> stored = Post(c.Typed, ns);
            EXPECT_EQ(stored, Expected(plain)) << ns.Decimal << ns.Thousands << " " << err.str();
            if (!plain) EXPECT_NE(err.str().find("Illegal amount!"), std::string::npos) << err.str();
        }
    }
}

} // namespace
} // namespace velmora
