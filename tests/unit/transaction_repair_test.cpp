// Damaged records are not carried on silently: the carry forward refuses
// books that hold them, velmora-cli repair (and the program's offer when
// opening) keeps a copy of the transaction file and marks them deleted,
// after which the books check clean and carry forward.
#include "shell/open_bookkeeping.h"
#include "shell/transaction_repair.h"
#include "support/cli_run.h"
#include "support/posting_books.h"
#include "support/scoped_environment.h"

#include <gtest/gtest.h>

#include <cstring>

namespace velmora {
namespace {

class TransactionRepairTest : public ::testing::Test {
protected:
    void SetUp() override {
        env.Set("VELMORA_CONFIG_DIR", (books.dir / "config").string());
        test::SavePostingBooks(books);
        for (const char* amount : {"10", "20", "30"})
            ASSERT_EQ(Run({"post", "DEMO", "5.7", amount, "1000", "1100", "x"}), 0) << err.str();
    }
    int Run(std::vector<std::string> args) {
        // Every run is forced to English, so the test can match the English output texts.
        args.insert(args.begin(), {"--lang", "en"});
        return test::RunCliOn(books, std::move(args), out, err);
    }
    std::string Tra() const { return test::ReadBytes(books.dir / "DEMO.TRA"); }
    // Puts an account position past the chart into record n.
    void Damage(int n) {
        std::string bytes = Tra();
        const std::int16_t beyond = 900;
        // Offset 10 within the record is the account field, so the account position becomes 900,
        // beyond the chart.
        std::memcpy(bytes.data() + (n - 1) * kRecordSize + 10, &beyond, sizeof beyond);
        test::WriteBytes(books.dir / "DEMO.TRA", bytes);
    }

    test::ScopedEnvironment env;
    test::BooksSession books;
    std::ostringstream out, err;
};

TEST_F(TransactionRepairTest, CarryForwardRefusesDamagedBooks) {
    Damage(2);
    // Exit code 3 means the carry forward was refused. Neither file of the new books may be
    // created.
    EXPECT_EQ(Run({"carry-forward", "DEMO", "NEXT"}), 3);
    EXPECT_NE(err.str().find("velmora-cli repair DEMO --yes"), std::string::npos) << err.str();
    EXPECT_FALSE(std::filesystem::exists(books.dir / "NEXT.VLM"));
    EXPECT_FALSE(std::filesystem::exists(books.dir / "NEXT.TRA"));
}

TEST_F(TransactionRepairTest, ReadingCommandsNameTheRepair) {
    Damage(2);
    for (std::vector<std::string> args : {std::vector<std::string>{"info", "DEMO"},
                                          {"view", "journal", "DEMO", "--by-number"},
                                          {"post", "DEMO", "6.7", "5", "1000", "1100", "y"}}) {
        SCOPED_TRACE(args[0]);
        Run(args);
        // Each command must name damaged record 2 and the exact repair command, whether it reads
        // or posts.
        EXPECT_NE(err.str().find("2"), std::string::npos);
        EXPECT_NE(err.str().find("repair DEMO --yes"), std::string::npos) << err.str();
    }
}

TEST_F(TransactionRepairTest, RepairKeepsACopyAndMarksTheRecordsDeleted) {
    Damage(2);
    const std::string damaged = Tra() + std::string(8, 'x'); // and a torn last record
    test::WriteBytes(books.dir / "DEMO.TRA", damaged);
    // Without --yes the repair only reports and exits with 2, and the file keeps both the damaged
    // record and the torn tail.
    EXPECT_EQ(Run({"repair", "DEMO"}), 2);
    EXPECT_EQ(Tra(), damaged);

    ASSERT_EQ(Run({"repair", "DEMO", "--yes"}), 0) << err.str();
    EXPECT_NE(out.str().find("No. 2: day code"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("account positions 900 / "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("8 bytes"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("DEMO.TRA.bak"), std::string::npos);
    EXPECT_EQ(test::ReadBytes(books.dir / "DEMO.TRA.bak"), damaged);
    const std::string repaired = Tra();
    // The 8 torn bytes are dropped, which leaves three whole records.
    ASSERT_EQ(repaired.size(), 3 * kRecordSize);
    EXPECT_EQ(repaired.substr(0, kRecordSize), damaged.substr(0, kRecordSize));
    // A damaged record is marked deleted by zeroing its day code. The other records keep their
    // bytes.
    EXPECT_EQ(repaired.substr(kRecordSize, 2), std::string(2, '\0')); // day code 0: deleted
    EXPECT_EQ(repaired.substr(2 * kRecordSize), damaged.substr(2 * kRecordSize, kRecordSize));

    EXPECT_EQ(Run({"check", "DEMO"}), 0) << out.str() << err.str();
    // On books that are already sound, the repair writes nothing and reports only that there is
    // nothing to do.
    EXPECT_EQ(Run({"repair", "DEMO", "--yes"}), 0);
    EXPECT_EQ(out.str(), "nothing to repair\n");
    EXPECT_EQ(Run({"carry-forward", "DEMO", "NEXT"}), 0) << err.str();

    // A second repair keeps the first copy.
    Damage(3);
    ASSERT_EQ(Run({"repair", "DEMO", "--yes"}), 0) << err.str();
    EXPECT_EQ(test::ReadBytes(books.dir / "DEMO.TRA.bak"), damaged);
    // An existing .bak is never overwritten; the next copy gets the suffix .bak2.
    EXPECT_TRUE(std::filesystem::exists(books.dir / "DEMO.TRA.bak2"));
}

TEST_F(TransactionRepairTest, TheProgramOffersTheRepairWhenOpening) {
    Damage(2);
    for (MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        SCOPED_TRACE(answer == MessageAnswer::Yes ? "Yes" : "No");
        const std::string before = Tra();
        Bookkeeping bk;
        books.prompter.shown.clear();
        // The answers are, in order, OK to the warning on opening, the tested answer to the repair
        // question, and OK to the closing report. The question is therefore message index 1.
        books.prompter.script = {MessageAnswer::Ok, answer, MessageAnswer::Ok};
        ASSERT_EQ(OpenBookkeeping(books.session, bk, "DEMO.VLM", {}).ErrorField, 0);
        ASSERT_EQ(bk.DamagedRecords, std::vector<std::int32_t>{2});
        OfferRepair(books.session, bk);
        const Message& question = books.prompter.shown.at(1);
        EXPECT_EQ(question.buttons, MessageButtons::YesNo);
        EXPECT_NE(question.text.find("Nr. 2: Tagescode"), std::string::npos) << question.text;
        if (answer == MessageAnswer::No) {
            // Answering No leaves the file byte-identical and keeps the damaged list. Yes empties
            // the list and names the backup.
            EXPECT_EQ(Tra(), before);
            EXPECT_FALSE(bk.DamagedRecords.empty());
        } else {
            EXPECT_TRUE(bk.DamagedRecords.empty());
            EXPECT_NE(books.prompter.Last().text.find("DEMO.TRA.bak"), std::string::npos);
        }
        CloseBookkeeping(books.session, bk);
    }
}

} // namespace
} // namespace velmora
