// Memos through the memo window's rules: the file's records, the posting's
// flag A as the window leaves it, the planning memo's flag, and the faults
// a memo must not have (a free record written at 0, a memo doubled, a
// protected memo readable, a text cut into a broken record).
#include "model/memo_store.h"
#include "model/password_change.h"
#include "chart/chart_editor.h"
#include "model/structure_file.h"
#include "model/transaction_file.h"
#include "posting/attached_memos.h"
#include "posting/memo_editor.h"
#include "support/open_demo.h"
#include "support/posting_books.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::Entry;
using test::PostingDesk;

// The posting books with postings 1..3 stored; memos through an editor
// opened as the account sheet opens it (the flag is written at once).
struct MemoDesk : PostingDesk {
    MemoDesk() {
        for (const char* amount : {"10", "20", "30"}) Post(Entry("5.7", amount, "1000", "1100", "Rechnung"));
        s.prompter.shown.clear();
    }
    std::string Flag(std::int32_t number) const { return ReadTransaction(s.session, bk, number).CurrentFlagA; }
    MemoEditor Opened(std::int32_t number) {
        MemoEditor editor(s.session, bk);
        editor.OpenForPosting(MemoCaller::AccountSheet, number, std::to_string(number), Flag(number));
        return editor;
    }
    MemoOutcome Write(std::int32_t number, const std::string& text, bool openItem = false) {
        MemoEditor editor = Opened(number);
        editor.TextChanged(text);
        if (openItem) editor.OpenItemClicked(true);
        return editor.Ok();
    }
    std::string Mem() const { return test::ReadBytes(s.dir / "DEMO.MEM"); }
};

TEST(Memo, FileRecordsForPostingsAndAccountsWithAFreedRecordReused) {
    MemoDesk desk;
    ASSERT_TRUE(desk.Write(2, "Rechnung folgt\r\nbis Ende Monat").Closed);
    MemoEditor planning(desk.s.session, desk.bk);
    planning.OpenForPlanning(MemoCaller::AccountPlanning, 11);
    planning.TextChanged("Budget mit Vertrieb abstimmen");
    ASSERT_TRUE(planning.Ok().Closed);
    ASSERT_TRUE(desk.Write(3, "Mahnung", true).Closed);
    ASSERT_TRUE(desk.Opened(2).Delete().Closed); // record 1 becomes free
    ASSERT_TRUE(desk.Write(1, "Skonto abgezogen").Closed); // and is taken again
    EXPECT_TRUE(test::MatchesGolden("memos.mem", desk.Mem()));
    EXPECT_EQ(desk.Mem().size(), 3 * kMemoRecordSize);
    EXPECT_EQ(desk.bk.Accounts[11].AccountMemoFlag, 1);
    EXPECT_EQ(desk.bk.StructureDirty, 1);
}

// Flag A through the window: OK gives M, the box O, clearing the box M
// again, deleting nothing; cancelling leaves the flag as it was.
TEST(Memo, FlagAFollowsTheWindow) {
    MemoDesk desk;
    struct Step {
        const char* name;
        std::function<MemoOutcome(MemoEditor&)> act;
        const char* flag;
    };
    const Step steps[] = {
        {"first memo", [](MemoEditor& e) { e.TextChanged("Beleg fehlt"); return e.Ok(); }, "M"},
        {"ticked", [](MemoEditor& e) { e.OpenItemClicked(true); return e.Ok(); }, "O"},
        {"ticked, then cancelled", [](MemoEditor& e) { e.OpenItemClicked(false); return e.Cancel(); }, "O"},
        {"cleared", [](MemoEditor& e) { e.OpenItemClicked(false); return e.Ok(); }, "M"},
        {"deleted", [](MemoEditor& e) { return e.Delete(); }, ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        MemoEditor editor = desk.Opened(2);
        const MemoOutcome outcome = step.act(editor);
        EXPECT_TRUE(outcome.Closed);
        EXPECT_EQ(desk.Flag(2), step.flag);
    }
    MemoEditor reopened = desk.Opened(2);
    EXPECT_EQ(reopened.Text(), "");
    EXPECT_FALSE(reopened.Buttons().Ok);
    EXPECT_FALSE(reopened.Buttons().Delete);
    EXPECT_TRUE(desk.s.prompter.shown.empty());
}

TEST(Memo, CaptionsAndButtonsAsTheWindowOpens) {
    MemoDesk desk;
    desk.Write(3, "  offen seit Mai  ", true);
    MemoEditor editor = desk.Opened(3);
    EXPECT_EQ(editor.Caption(), "Transaction no. 3 is an open item");
    EXPECT_EQ(editor.Text(), "offen seit Mai"); // trimmed on both sides
    EXPECT_TRUE(editor.Buttons().OpenItemShown && editor.Buttons().OpenItemTicked && editor.Buttons().Delete);
    editor.TextChanged("");
    EXPECT_TRUE(editor.Buttons().Ok) << "an open item may have no text";
    editor.OpenItemClicked(false);
    EXPECT_FALSE(editor.Buttons().Ok);
    EXPECT_FALSE(editor.TextChanged(std::string(501, 'x'))) << "more than a record keeps";
    EXPECT_TRUE(editor.TextChanged(std::string(500, 'x')));

    MemoEditor planning(desk.s.session, desk.bk);
    planning.OpenForPlanning(MemoCaller::AccountPlanning, 11);
    EXPECT_EQ(planning.Caption(), "Memo on planning for acc. no. 4000");
    EXPECT_FALSE(planning.Buttons().OpenItemShown || planning.Buttons().Delete);
}

// Deleting a memo whose record is gone clears the flag and writes no
// record; a memo whose flag was taken away is written over, not doubled.
TEST(Memo, NoRecordZeroAndNoSecondRecordOfAnOwner) {
    MemoDesk desk;
    ASSERT_TRUE(ChangePostingFlag(desk.s.session, desk.bk, 1, "M")); // a flag without its record
    EXPECT_TRUE(desk.Opened(1).Delete().Closed);
    EXPECT_EQ(desk.Flag(1), "");
    EXPECT_FALSE(std::filesystem::exists(desk.s.dir / "DEMO.MEM"));

    desk.Write(2, "alt");
    ASSERT_TRUE(ChangePostingFlag(desk.s.session, desk.bk, 2, "")); // the mark gone, the record stays
    EXPECT_EQ(desk.Opened(2).Text(), "") << "without a mark the memo window starts empty";
    desk.Write(2, "neu");
    EXPECT_EQ(desk.Mem().size(), kMemoRecordSize);
    EXPECT_EQ(desk.Opened(2).Text(), "neu");
}

// In a protected bookkeeping a memo is as unreadable in the file as the
// posting texts, and reads back exactly.
TEST(Memo, ProtectedBooksKeepMemosScrambled) {
    MemoDesk desk;
    ASSERT_EQ(ChangePassword(desk.s.session, desk.bk, "geheim7", PasswordHashCost::Minimum()), 0);
    const std::string text = "Kunde zahlt in Raten\r\nVertrag liegt bei";
    desk.Write(2, text);
    EXPECT_EQ(desk.Mem().find("Raten"), std::string::npos);
    EXPECT_EQ(desk.Opened(2).Text(), text);
    bool ok = false;
    const std::vector<AttachedMemo> memos = AttachedMemos(desk.s.session, desk.bk, ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(memos.size(), 1u);
    EXPECT_EQ(memos[0].Text, text);
}

// Memos listed as the books hold them: postings in number order with
// their flag, then accounts in chart order; a memo without its mark is
// none of the books'.
TEST(Memo, AttachedMemosInTheirOrder) {
    MemoDesk desk;
    desk.Write(3, "drei", true);
    desk.Write(1, "eins");
    desk.Write(2, "zwei");
    ChangePostingFlag(desk.s.session, desk.bk, 2, "");
    for (int position : {11, 2}) {
        MemoEditor planning(desk.s.session, desk.bk);
        planning.OpenForPlanning(MemoCaller::AccountPlanning, position);
        planning.TextChanged("Konto " + std::to_string(position));
        planning.Ok();
    }
    bool ok = false;
    std::string listed;
    for (const AttachedMemo& m : AttachedMemos(desk.s.session, desk.bk, ok))
        listed += std::to_string(m.Posting) + m.FlagA + "/" + std::to_string(m.AccountPosition) + ":" + m.Text + " ";
    EXPECT_TRUE(ok);
    EXPECT_EQ(listed, "1M/0:eins 3O/0:drei 0/2:Konto 2 0/11:Konto 11 ");
}

// A line inserted above an account in the chart editor moves its planning
// memo with it; posting memos keep their transaction numbers.
TEST(Memo, MemosFollowTheirAccountThroughAChartRewrite) {
    test::OpenDemo demo;
    MemoEditor posting(demo.s.session, demo.bk);
    posting.OpenForPosting(MemoCaller::Journal, 2, "2", "");
    posting.TextChanged("bar bezahlt");
    ASSERT_TRUE(posting.Ok().Closed);
    MemoEditor planning(demo.s.session, demo.bk);
    planning.OpenForPlanning(MemoCaller::AccountPlanning, 10);
    planning.TextChanged("Material teurer");
    ASSERT_TRUE(planning.Ok().Closed);
    const std::int32_t account = demo.bk.Accounts[10].AccountNumber;

    ChartEditor editor(demo.s.session, demo.bk);
    ASSERT_EQ(editor.SelectRow(3).ErrorField, 0);
    ASSERT_EQ(editor.InsertLine().ErrorField, 0);
    ASSERT_TRUE(editor.Close().Closed);

    ASSERT_EQ(demo.bk.Accounts[11].AccountNumber, account);
    EXPECT_EQ(demo.bk.Accounts[11].AccountMemoFlag, 1);
    MemoEditor moved(demo.s.session, demo.bk);
    moved.OpenForPlanning(MemoCaller::AccountPlanning, 11);
    EXPECT_EQ(moved.Text(), "Material teurer");
    MemoEditor same(demo.s.session, demo.bk);
    same.OpenForPosting(MemoCaller::Journal, 2, "2", "M");
    EXPECT_EQ(same.Text(), "bar bezahlt");
}

// A carry forward starts the next year without the old year's memos:
// their postings stay in the old year, where the open items are settled
// and searched; the next year's opening balances carry the sums.
TEST(Memo, MemosAndOpenItemsStayWithTheirYear) {
    test::OpenDemo demo;
    MemoEditor posting(demo.s.session, demo.bk);
    posting.OpenForPosting(MemoCaller::Journal, 3, "3", "");
    posting.TextChanged("Rechnung 1 offen");
    posting.OpenItemClicked(true);
    ASSERT_TRUE(posting.Ok().Closed);
    MemoEditor planning(demo.s.session, demo.bk);
    planning.OpenForPlanning(MemoCaller::AccountPlanning, 10);
    planning.TextChanged("Budget");
    ASSERT_TRUE(planning.Ok().Closed);

    ASSERT_EQ(SaveStructureIfDirty(demo.s.session, demo.bk), 0); // as the main menu does first
    ASSERT_TRUE(demo.CarryForward("DEMO27").Closed);
    EXPECT_EQ(demo.bk.BookkeepingName, "DEMO27");
    EXPECT_FALSE(std::filesystem::exists(demo.s.dir / "DEMO27.MEM"));
    for (int p = 1; p <= demo.bk.AccountCount; ++p) EXPECT_EQ(demo.bk.Accounts[static_cast<std::size_t>(p)].AccountMemoFlag, 0);

    demo.Reopen("DEMO");
    bool ok = false;
    const std::vector<AttachedMemo> old = AttachedMemos(demo.s.session, demo.bk, ok);
    ASSERT_EQ(old.size(), 2u);
    EXPECT_EQ(old[0].FlagA, "O");
    EXPECT_EQ(old[1].Text, "Budget");
}

} // namespace
} // namespace velmora
