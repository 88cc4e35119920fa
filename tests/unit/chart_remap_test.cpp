// Closing the chart editor after rows moved: every stored position follows
// its account (transaction file, posting index, account memos, planning
// file), compared per account number; and a write failure half-way leaves
// every file as it was.
#include "chart/chart_editor.h"
#include "model/memo_file.h"
#include "model/password_change.h"
#include "model/structure_file.h"
#include "model/transaction_file.h"
#include "planning/plan_file.h"
#include "shell/open_bookkeeping.h"
#include "support/books_session.h"
#include "support/carry_books.h"
#include "support/sample_books.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <tuple>
#include <vector>

namespace velmora {
namespace {

// The sample chart with an empty line between the expense and revenue
// classes (row 11): 14 rows.
Bookkeeping ChartWithEmptyLine() {
    Bookkeeping bk = test::SampleBooks();
    for (std::size_t p = 13; p >= 11; --p) bk.Accounts[p + 1] = bk.Accounts[p];
    bk.Accounts[11] = AccountRow{};
    bk.AccountCount = 14;
    const std::int16_t bounds[13] = {0, 1, 4, 5, 8, 9, 10, 12, 14, 4, 4, 6, 6};
    for (int i = 1; i <= 12; ++i) bk.ClassBounds[static_cast<std::size_t>(i)] = bounds[i];
    for (auto& a : bk.Accounts) a.AccountMemoFlag = 0;
    for (int p : {10, 13, 14}) bk.Accounts[static_cast<std::size_t>(p)].AccountMemoFlag = 1;
    return bk;
}

std::string MemoBytes(std::int16_t owner, const std::string& text) {
    MemoRecord memo;
    memo.Owner = owner;
    memo.Text.replace(0, text.size(), text);
    const MemoRecordBytes b = EncodeMemoRecord(memo);
    return {reinterpret_cast<const char*>(b.data()), b.size()};
}

// DEMO on disk: postings on several accounts (one account field negated
// as the posting form writes it, one deleted record), a posting memo,
// three account memos and a free record, and a planning record per row
// whose values tell the rows apart.
void SaveMovedBooks(test::BooksSession& s) {
    Bookkeeping bk = ChartWithEmptyLine();
    ASSERT_EQ(WriteStructure(s.session, bk), 0);
    ASSERT_TRUE(OpenTransactionFile(s.session, "DEMO"));
    const PostingToWrite postings[] = {
        {187, Currency::FromUnits(1000), 3, 8, "Er\xF6" "ffnung Bank", "", ""},
        {190, Currency::FromUnits(120), 10, 2, "Material bar", "M", ""},
        {0, Currency(), 0, 0, "", "", ""},
        {195, Currency::FromUnits(80), 4, 13, "Rechnung 1", "", ""},
        {200, Currency::FromTicks(3000500), -3, 6, "Zahlung Kreditor", "", ""},
        {205, Currency::FromUnits(50), 2, 13, "Bar Verkauf", "", "D"},
        {210, Currency::FromUnits(25), 7, 2, "Sammel", "", ""},
    };
    std::int32_t n = 0;
    for (const auto& p : postings) ASSERT_TRUE(WriteTransaction(s.session, bk, ++n, p));
    s.session.Transactions.Close();
    test::WriteBytes(s.dir / "DEMO.MEM", MemoBytes(2, "Beleg 17") + MemoBytes(-10, "Budget Material\r\nohne Reserve") +
                                             MemoBytes(0, "") + MemoBytes(-13, "Verkauf Plan") +
                                             MemoBytes(-14, "Dienstleistung Plan"));
    ASSERT_TRUE(OpenPlanFile(s.session, "DEMO"));
    for (int p = 1; p <= 14; ++p) {
        PlanRecord r;
        if (p != 11) {
            r.LastYear[1] = p * 1000 + 1;
            r.Budget[2] = p * 1000 + 2;
            r.Estimate[12] = -(p * 1000 + 12);
        }
        ASSERT_TRUE(WritePlanRecord(s.session, p, r));
    }
    s.session.Plans.Close();
    s.session.StructureLock.Release();
}

// A stored position as the account it names: its number, with the sign.
std::int64_t Named(const Bookkeeping& bk, int v) {
    if (v == 0) return 0;
    const std::int64_t number = bk.Accounts[static_cast<std::size_t>(std::abs(v))].AccountNumber;
    return v < 0 ? -number : number;
}

using Posting = std::tuple<int, std::int64_t, std::int64_t, std::int64_t, std::string, char, char>;

std::vector<Posting> PostingsByNumber(const std::string& tra, const Bookkeeping& bk) {
    std::vector<Posting> out;
    for (std::size_t at = 0; at + kRecordSize <= tra.size(); at += kRecordSize) {
        RecordBytes b{};
        std::copy_n(tra.begin() + static_cast<std::ptrdiff_t>(at), kRecordSize, b.begin());
        const TransactionRecord r = DecodeRecord(b);
        out.emplace_back(r.DayCode, r.Amount.Ticks(), Named(bk, r.Account), Named(bk, r.CounterAccount), r.Text,
                         r.FlagA, r.FlagB);
    }
    return out;
}

// Owner as what it names: a posting's number, or an account's number
// (negated), 0 for a free record; with the text.
std::vector<std::pair<std::int64_t, std::string>> MemosByNumber(const std::string& mem, const Bookkeeping& bk) {
    std::vector<std::pair<std::int64_t, std::string>> out;
    for (std::size_t at = 0; at + kMemoRecordSize <= mem.size(); at += kMemoRecordSize) {
        MemoRecordBytes b{};
        std::copy_n(mem.begin() + static_cast<std::ptrdiff_t>(at), kMemoRecordSize, b.begin());
        const MemoRecord m = DecodeMemoRecord(b);
        out.emplace_back(m.Owner < 0 ? Named(bk, m.Owner) : m.Owner, m.Text);
    }
    return out;
}

std::map<std::int64_t, std::string> PlansByNumber(const std::string& pla, const Bookkeeping& bk) {
    std::map<std::int64_t, std::string> out;
    for (int p = 1; p <= bk.AccountCount; ++p)
        if (!bk.Accounts[static_cast<std::size_t>(p)].AccountName.empty())
            out[Named(bk, p)] = pla.substr(static_cast<std::size_t>(p - 1) * kPlanRecordSize, kPlanRecordSize);
    return out;
}

std::vector<std::tuple<int, std::int64_t, std::int64_t, std::int32_t>> IndexByNumber(const Bookkeeping& bk) {
    std::vector<std::tuple<int, std::int64_t, std::int64_t, std::int32_t>> out;
    for (std::int32_t i = 1; i <= bk.IndexCount(); ++i) {
        const IndexEntry& e = bk.PostingIndex[static_cast<std::size_t>(i)];
        out.emplace_back(e.IndexDay, Named(bk, e.IndexAccount), Named(bk, e.IndexCounterAccount), e.IndexRecord);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::map<std::int64_t, std::int64_t> BalancesByNumber(const Bookkeeping& bk) {
    std::map<std::int64_t, std::int64_t> out;
    for (int p = 1; p <= bk.AccountCount; ++p)
        if (bk.Accounts[static_cast<std::size_t>(p)].AccountNumber != 0)
            out[Named(bk, p)] = bk.Accounts[static_cast<std::size_t>(p)].AccountBalance.Ticks();
    return out;
}

std::vector<std::string> FilesIn(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct MovedDesk {
    test::BooksSession s;
    Bookkeeping bk;
    std::unique_ptr<ChartEditor> editor;
    Bookkeeping before;
    std::string tra, mem, pla, vlm;

    MovedDesk() {
        SaveMovedBooks(s);
        EXPECT_EQ(OpenBookkeeping(s.session, bk, "DEMO.VLM", test::NoPasswordEntry()).ErrorField, 0);
        before = bk;
        tra = Bytes("DEMO.TRA");
        mem = Bytes("DEMO.MEM");
        pla = Bytes("DEMO.PLA");
        vlm = Bytes("DEMO.VLM");
        editor = std::make_unique<ChartEditor>(s.session, bk);
    }
    // An empty line above Bank Ärzte (row 3), and the old empty line
    // between expense and revenue (now row 12) removed.
    void MoveRows() {
        ASSERT_EQ(editor->SelectRow(3).ErrorField, 0);
        ASSERT_EQ(editor->InsertLine().ErrorField, 0);
        ASSERT_EQ(editor->SelectRow(12).ErrorField, 0);
        ASSERT_EQ(editor->RemoveLine().ErrorField, 0);
        ASSERT_EQ(bk.Accounts[4].AccountNumber, 1020);
        ASSERT_EQ(bk.Accounts[12].AccountNumber, 4);
        s.prompter.shown.clear();
    }
    std::string Bytes(const std::string& file) const { return test::ReadBytes(s.dir / file); }
};

TEST(ChartRemap, StoredPositionsFollowTheirAccounts) {
    MovedDesk desk;
    desk.MoveRows();
    const ChartCloseResult closed = desk.editor->Close();
    ASSERT_TRUE(closed.Closed);
    EXPECT_TRUE(desk.s.prompter.shown.empty()) << desk.s.prompter.shown.front().text;
    const Bookkeeping& bk = desk.bk;

    EXPECT_EQ(PostingsByNumber(desk.Bytes("DEMO.TRA"), bk), PostingsByNumber(desk.tra, desk.before));
    EXPECT_EQ(MemosByNumber(desk.Bytes("DEMO.MEM"), bk), MemosByNumber(desk.mem, desk.before));
    EXPECT_EQ(PlansByNumber(desk.Bytes("DEMO.PLA"), bk), PlansByNumber(desk.pla, desk.before));
    EXPECT_EQ(IndexByNumber(bk), IndexByNumber(desk.before));
    EXPECT_EQ(BalancesByNumber(bk), BalancesByNumber(desk.before));
    EXPECT_EQ(bk.PostingsDirty, 0); // back in account order
    EXPECT_EQ(bk.CapitalAccount, 9);
    EXPECT_EQ(bk.InterimAccount, 8);

    // The new empty row 3 has a zero planning record, and so has row 15,
    // which the chart reached for a while.
    const std::string zeros(kPlanRecordSize, '\0');
    EXPECT_EQ(desk.Bytes("DEMO.PLA").size(), 15 * kPlanRecordSize);
    EXPECT_EQ(desk.Bytes("DEMO.PLA").substr(2 * kPlanRecordSize, kPlanRecordSize), zeros);
    EXPECT_EQ(desk.Bytes("DEMO.PLA").substr(14 * kPlanRecordSize, kPlanRecordSize), zeros);
    // Only the account fields changed: the files, byte for byte.
    EXPECT_TRUE(test::MatchesGolden("chart_remap.tra", desk.Bytes("DEMO.TRA")));
    EXPECT_TRUE(test::MatchesGolden("chart_remap.mem", desk.Bytes("DEMO.MEM")));
    EXPECT_TRUE(test::MatchesGolden("chart_remap.pla", desk.Bytes("DEMO.PLA")));
    EXPECT_TRUE(test::MatchesGolden("chart_remap.vlm", desk.Bytes("DEMO.VLM")));
    EXPECT_EQ(FilesIn(desk.s.dir.path()), (std::vector<std::string>{"DEMO.MEM", "DEMO.PLA", "DEMO.TRA", "DEMO.VLM"}));

    // Opened afresh, the books agree with what the editor left in memory,
    // and the session's transaction file is the new one.
    EXPECT_EQ(ReadTransaction(desk.s.session, bk, 4).CurrentTransaction.Account, 5);
    Bookkeeping again;
    ASSERT_EQ(OpenBookkeeping(desk.s.session, again, "DEMO.VLM", test::NoPasswordEntry()).ErrorField, 0);
    EXPECT_EQ(BalancesByNumber(again), BalancesByNumber(desk.before));
    EXPECT_EQ(IndexByNumber(again), IndexByNumber(desk.before));
}

std::map<std::int64_t, std::string> NamesByNumber(const Bookkeeping& bk) {
    std::map<std::int64_t, std::string> out;
    for (int p = 1; p <= bk.AccountCount; ++p) out[Named(bk, p)] = bk.Accounts[static_cast<std::size_t>(p)].AccountName;
    return out;
}

// In protected books a name is scrambled for its row, a posting text for
// its record and a memo for its memo record: moved rows are written anew
// from their plain names, records and memos stay where they are, and all
// read as before.
TEST(ChartRemap, ProtectedBooksReadTheSameAfterRowsMoved) {
    MovedDesk desk;
    ASSERT_EQ(ChangePassword(desk.s.session, desk.bk, "geheim7", PasswordHashCost::Minimum()), 0);
    desk.editor = std::make_unique<ChartEditor>(desk.s.session, desk.bk);
    desk.MoveRows();
    ASSERT_TRUE(desk.editor->Close().Closed);
    Bookkeeping again;
    ASSERT_EQ(OpenBookkeeping(desk.s.session, again, "DEMO.VLM",
                              [](const std::string& keyLine) { return VerifiedKey(keyLine, "GEHEIM7"); })
                  .ErrorField,
              0);
    EXPECT_EQ(NamesByNumber(again), NamesByNumber(desk.before));
    EXPECT_EQ(again.Accounts[4].AccountName, "Bank \xC4rzte");
    const std::pair<std::int32_t, std::string> texts[] = {
        {1, "Er\xF6" "ffnung Bank"}, {2, "Material bar"}, {5, "Zahlung Kreditor"}};
    for (const auto& [n, text] : texts) EXPECT_EQ(ReadTransaction(desk.s.session, again, n).PostingText, text);
    const std::string mem = desk.Bytes("DEMO.MEM");
    for (std::size_t n = 1; n <= 5; ++n) {
        MemoRecordBytes b{};
        std::copy_n(mem.begin() + static_cast<std::ptrdiff_t>((n - 1) * kMemoRecordSize), kMemoRecordSize, b.begin());
        const std::string plain = desk.mem.substr((n - 1) * kMemoRecordSize + 2, kMemoTextSize);
        EXPECT_EQ(MemoTextOf(DecodeMemoRecord(b), again.BookPassword, static_cast<std::int64_t>(n)), plain) << n;
    }
}

// The memo and planning record of a deleted account (Dienstleistung, row
// 14) stay with no row: the account typed into that row starts without them.
TEST(ChartRemap, DeletedAccountLeavesNothingToItsRow) {
    MovedDesk desk;
    ASSERT_EQ(desk.editor->SelectRow(14).ErrorField, 0);
    ASSERT_EQ(desk.editor->DeleteAccount().ErrorField, 0);
    ASSERT_TRUE(desk.s.prompter.shown.empty());
    desk.editor->NumberTyped("3400");
    desk.editor->EnterInNumber();
    desk.editor->NameTyped("Lizenzen");
    desk.editor->ChooseKind(kRevenue);
    desk.editor->ChooseLevel(4);
    ASSERT_EQ(desk.editor->EnterInName().ErrorField, 0);
    ASSERT_TRUE(desk.editor->Close().Closed);
    EXPECT_EQ(desk.Bytes("DEMO.PLA").substr(13 * kPlanRecordSize, kPlanRecordSize), std::string(kPlanRecordSize, '\0'));
    const auto memos = MemosByNumber(desk.Bytes("DEMO.MEM"), desk.bk);
    EXPECT_EQ(memos[4].first, 0); // "Dienstleistung Plan" is a free record now
    EXPECT_EQ(memos[3].first, -3000);
}

// A folder where a new file must go makes the rewrite fail: at the
// planning file's working copy before anything is renamed, or at the
// structure file after the other three are in place.
class ChartRemapFailure : public ::testing::TestWithParam<const char*> {};

TEST_P(ChartRemapFailure, LeavesEveryFileAsItWas) {
    const std::string blocked = GetParam();
    MovedDesk desk;
    desk.MoveRows();
    const auto index = IndexByNumber(desk.bk);
    const auto positions = desk.bk.PostingIndex;
    const std::filesystem::path file = desk.s.dir / blocked;
    if (std::filesystem::exists(file)) std::filesystem::rename(file, desk.s.dir / "kept");
    std::filesystem::create_directory(file);

    const ChartCloseResult closed = desk.editor->Close();
    EXPECT_FALSE(closed.Closed);
    ASSERT_FALSE(desk.s.prompter.shown.empty());
    const std::string notSaved = "Der Kontenplan wurde nicht gespeichert; die Dateien sind unver\xE4ndert.";
    EXPECT_EQ(desk.s.prompter.Last().text.substr(0, notSaved.size()), notSaved);

    std::filesystem::remove(file);
    if (std::filesystem::exists(desk.s.dir / "kept")) std::filesystem::rename(desk.s.dir / "kept", file);
    EXPECT_EQ(FilesIn(desk.s.dir.path()), (std::vector<std::string>{"DEMO.MEM", "DEMO.PLA", "DEMO.TRA", "DEMO.VLM"}));
    EXPECT_EQ(desk.Bytes("DEMO.TRA"), desk.tra);
    EXPECT_EQ(desk.Bytes("DEMO.MEM"), desk.mem);
    EXPECT_EQ(desk.Bytes("DEMO.PLA"), desk.pla);
    EXPECT_EQ(desk.Bytes("DEMO.VLM"), desk.vlm);
    EXPECT_EQ(IndexByNumber(desk.bk), index);
    ASSERT_EQ(desk.bk.PostingIndex.size(), positions.size());
    for (std::size_t i = 1; i < positions.size(); ++i)
        EXPECT_EQ(desk.bk.PostingIndex[i].IndexAccount, positions[i].IndexAccount) << i;
    EXPECT_TRUE(desk.editor->RowsMoved());
    // The transaction file the session holds is the one in place.
    EXPECT_EQ(ReadTransaction(desk.s.session, desk.bk, 4).CurrentTransaction.Account, 4);
    // A save on its own (the program ending with the editor open) must not
    // put the moved chart over stores that still hold the old positions.
    ASSERT_EQ(desk.bk.StructureDirty, 1);
    EXPECT_EQ(SaveStructureIfDirty(desk.s.session, desk.bk), 0);
    EXPECT_EQ(desk.Bytes("DEMO.VLM"), desk.vlm);

    // With the way clear, closing again does the whole rewrite.
    desk.s.prompter.shown.clear();
    ASSERT_TRUE(desk.editor->Close().Closed);
    EXPECT_FALSE(desk.bk.AccountPositionsMoved);
    EXPECT_EQ(desk.Bytes("DEMO.TRA"), test::Golden("chart_remap.tra"));
    EXPECT_EQ(desk.Bytes("DEMO.MEM"), test::Golden("chart_remap.mem"));
    EXPECT_EQ(desk.Bytes("DEMO.PLA"), test::Golden("chart_remap.pla"));
}

INSTANTIATE_TEST_SUITE_P(Blocked, ChartRemapFailure, ::testing::Values("DEMO.PLT", "DEMO.VLM"),
                         [](const auto& info) { return std::string(info.param).substr(5); });

} // namespace
} // namespace velmora
