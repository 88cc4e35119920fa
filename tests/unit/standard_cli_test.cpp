// velmora-cli standard and post --standard: the table as the list shows
// it, definitions made with the windows' checks, links, and postings
// called up as their hot keys call them.
#include "cli/cli.h"
#include "model/transaction_file.h"
#include "shell/open_bookkeeping.h"
#include "support/posting_cli.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace velmora {
namespace {

// Fixture over the posting CLI fixture, adding a way to read a stored posting back by its number
// once the CLI has written it.
class StandardCliTest : public test::PostingCliTest {
protected:
    // A stored posting as "account counter cents text", numbers not positions.
    std::string Posting(std::int32_t number) {
        Bookkeeping bk;
        // Opens read-only so that reading back the posting claims nothing the next Run needs. A
        // status other than 0 fails the test but still goes on to read.
        EXPECT_EQ(OpenBookkeeping(books.session, bk, "DEMO.VLM", {}, OpenMode::ReadOnly).ErrorField, 0);
        const ReadPosting p = ReadTransaction(books.session, bk, number);
        CloseBookkeeping(books.session, bk);
        // The posting's account fields hold positions in bk.Accounts, with a sign that the abs
        // drops. The lambda turns a position into the chart's account number, so expectations can
        // name accounts as the user typed them.
        auto numberAt = [&bk](int position) {
            return std::to_string(bk.Accounts[static_cast<std::size_t>(std::abs(position))].AccountNumber);
        };
        // Ticks()/100 prints cents when a unit is 10000 ticks, as here. For example, 80.00 appears
        // as 8000.
        return numberAt(p.CurrentTransaction.Account) + " " + numberAt(p.CurrentTransaction.CounterAccount) + " " +
               std::to_string(p.CurrentTransaction.Amount.Ticks() / 100) + " " + p.PostingText; // cents
    }
};

TEST_F(StandardCliTest, TheTableAsTheListShowsIt) {
    // Status 0 is success. On failure the stream attached to the assertion shows what the CLI
    // wrote to err.
    ASSERT_EQ(Run({"standard", "DEMO"}), 0) << err.str();
    // The whole English output is compared: the title, the tab-separated header, then one line per
    // row in use. Row 3 has an empty Linked column because a discount row takes no links.
    EXPECT_EQ(out.str(),
              "Define standard (and automatic) transactions\n"
              "#\tDate\tAmount\tAcc.\tC.-Acc.\tDescription\tKey\tLinked\tType\n"
              "1\t\t\t1000\t3000\tBarverkauf\tCtrl-V\t3000,3200\t2\n"
              "2\t\t-6.976744186046512%\t2200\t\t7.5% MwSt.  zu Nr. #####\t\t3000\t3\n"
              "3\t\t2.040816%\t3800\t\t2%GewSkto  zu Nr. #####\t\t\t4\n"
              "4\t\t-3.33%\t2200\t\t3.33%  zu Nr. #####\t\t3000,3200\t9\n");
}

TEST_F(StandardCliTest, DefinitionsGoThroughTheWindowsChecks) {
    // Snapshot of the bookkeeping file, compared after each refusal below.
    const std::string before = Vlm();
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    } refused[] = {
        {{"--add-auto", "--kind", "vat-received", "--rate", "7.5", "--account", "2200"}, 1,
         "An automatic transaction has already been defined for this account"},
        {{"--add-auto", "--kind", "vat-received", "--rate", "100", "--account", "2100"}, 1, "Missing rate!"},
        {{"--add-auto", "--kind", "vat-received", "--rate", "7.5", "--account", ""}, 1, "Missing account number!"},
        {{"--add-auto", "--kind", "sales", "--rate", "7.5", "--account", "2100"}, 2, "standard takes NAME"},
        {{"--add-auto", "--kind", "vat-paid", "--gross", "--rate", "7.5", "--account", "2100"}, 2, "standard takes"},
        {{"--add", "--text", "Miete", "--row", "2"}, 1, "The line in the list is not empty."},
        {{"--add", "--text", "Miete", "--key", "BB"}, 2, "--key takes one letter"},
        {{"--link", "4"}, 2, "standard takes"},
        {{"--link", "3", "--accounts", "3000"}, 1, "Only an automatic tax transaction can be linked."},
        {{"--link", "2", "--accounts", "3200,3000"}, 1, "This account is already allocated!"},
        {{"--link", "2", "--accounts", "1000"}, 1, "not an expense or revenue account"},
    };
    // Each case is appended to "standard DEMO". Status 1 marks a refusal by the windows' checks,
    // and status 2 a usage error whose message quotes the usage text.
    for (const Case& c : refused) {
        std::vector<std::string> args{"standard", "DEMO"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(Run(args), c.status) << c.args[0] << " " << err.str();
        // The message is matched as a substring, so a longer sentence around it still passes.
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_EQ(Vlm(), before) << "a refusal writes nothing";
    }
}

TEST_F(StandardCliTest, DefinedLinkedAndRemovedRowsShowInTheTable) {
    ASSERT_EQ(Run({"standard", "DEMO", "--add-auto", "--kind", "vat-received", "--rate", "7.5", "--account", "2100",
                   "--key", "w"}),
              0)
        << err.str();
    // The new automatic row takes number 5, the first row after the four in use.
    EXPECT_EQ(out.str(), "5\n");
    ASSERT_EQ(Run({"standard", "DEMO", "--add", "--date", "1.7", "--amount", "50", "--account", "4000", "--counter",
                   "1000", "--text", "Miete", "--key", "M"}),
              0)
        << err.str();
    // The CLI prints the number of the row it defined.
    EXPECT_EQ(out.str(), "6\n");
    ASSERT_EQ(Run({"standard", "DEMO", "--link", "5", "--accounts", "3800,3200"}), 0) << err.str();
    // Removing row 3 leaves a gap: the table below shows rows 4 to 6 under their own numbers.
    ASSERT_EQ(Run({"standard", "DEMO", "--remove", "3"}), 0) << err.str();
    ASSERT_EQ(Run({"standard", "DEMO"}, "de"), 0) << err.str();
    // The links given as 3800,3200 show as 3200,3800, kept in ascending order. The Miete row is in
    // normal form: the accounts have swapped and the amount has become -50.00. Lower-case w shows
    // as Ctrl-W.
    EXPECT_EQ(out.str(),
              "Standardbuchungen definieren\n"
              "#\tDatum\tBetrag\tKto.\tGkto.\tBuchungstext\tTaste\tVerknüpft\tTyp\n"
              "1\t\t\t1000\t3000\tBarverkauf\tCtrl-V\t3000,3200\t2\n"
              "2\t\t-6.976744186046512%\t2200\t\t7.5% MwSt.  zu Nr. #####\t\t3000\t3\n"
              "4\t\t-3.33%\t2200\t\t3.33%  zu Nr. #####\t\t3000,3200\t9\n"
              "5\t\t-6.976744186046512%\t2100\t\t7.5%VAT r.  ref. # #####\tCtrl-W\t3200,3800\t3\n"
              "6\t1.7\t-50.00\t1000\t4000\tMiete\tCtrl-M\t\t0\n");
}

TEST_F(StandardCliTest, PostingAStandardPostingAndASubPostingAsTheirHotKeysDo) {
    ASSERT_EQ(Run({"standard", "DEMO", "--add", "--amount", "80", "--account", "1000", "--counter", "3200", "--text",
                   "Beratung"}),
              0)
        << err.str();
    // Its date is given; 3200 is linked to the user's tax of row 4.
    ASSERT_EQ(Run({"post", "DEMO", "--standard", "5", "5.7"}), 0) << err.str();
    // Posting number 1 is the main posting, and 2 is the tax sub-posting of row 4 that the link on
    // 3200 calls up.
    EXPECT_EQ(out.str(), "1\n2\n");
    EXPECT_EQ(Posting(1), "1000 3200 8000 Beratung");
    // -3.33% of 80.00 is about -2.66, printed as -266. The ##### in the text becomes the main
    // posting's number.
    EXPECT_EQ(Posting(2), "2200 3200 -266 3.33%  zu Nr. 1");
    // The amount given takes the place of its own.
    ASSERT_EQ(Run({"post", "DEMO", "--standard", "5", "6.7", "20"}), 0) << err.str();
    EXPECT_EQ(Posting(3), "1000 3200 2000 Beratung");

    // A payment less 2 % discount, the discount's account linked to the VAT:
    // the discount and the tax on it.
    ASSERT_EQ(Run({"standard", "DEMO", "--link", "2", "--accounts", "3800"}), 0) << err.str();
    ASSERT_EQ(Run({"post", "DEMO", "7.7", "98", "1000", "1100", "Zahlung"}), 0) << err.str();
    // Postings 3 and 4 came from the run above and 5 from the plain posting, so the discount is 6
    // and the tax on it, called up by the new 3800 link to row 2, is 7.
    ASSERT_EQ(Run({"post", "DEMO", "--standard", "3"}), 0) << err.str();
    EXPECT_EQ(out.str(), "6\n7\n");
    // 2.040816% of 98.00 is 2.00, the discount that brings the payment up to 100.
    EXPECT_EQ(Posting(6), "1100 3800 -200 2%GewSkto  zu Nr. 5");
    // -6.976744...% of the -2.00 discount is about 0.14.
    EXPECT_EQ(Posting(7), "2200 3800 14 7.5% MwSt.  zu Nr. 6");

    // A date after row 3, an automatic row, is a usage error.
    EXPECT_EQ(Run({"post", "DEMO", "--standard", "3", "7.7"}), 2);
    // Row 9 lies beyond the rows in use and holds nothing to post.
    EXPECT_EQ(Run({"post", "DEMO", "--standard", "9"}), 1);
    EXPECT_NE(err.str().find("is empty"), std::string::npos);
    // After a tax sub-posting there is no main posting to take a tax from.
    EXPECT_EQ(Run({"post", "DEMO", "--standard", "2"}), 1);
    EXPECT_NE(err.str().find("The last transaction was not a main transaction!"), std::string::npos) << err.str();
}

} // namespace
} // namespace velmora
