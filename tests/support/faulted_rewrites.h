#pragma once
// The whole-file rewrites of a bookkeeping, each as the user starts it on
// books prepared on disk: a structure save, a password set, changed and
// removed (re-encoding every posting and memo text), the chart's rewrite
// of the four stores after a row was inserted, and a carry forward into a
// new and into an existing next period.
#include "chart/chart_editor.h"
#include "model/memo_file.h"
#include "model/password_change.h"
#include "support/open_demo.h"
#include "support/posted_books.h"

#include <memory>
#include <string>
#include <vector>

namespace velmora::test {

class Rewrite {
public:
    virtual ~Rewrite() = default;
    // Saves the books to the session's folder and opens them; no fault yet.
    virtual void Prepare() = 0;
    // The rewrite as the user starts it; true when it reported success.
    virtual bool Run() = 0;
    void Close() { CloseBookkeeping(demo.s.session, demo.bk); }

    OpenDemo demo;
};

struct RewriteCase {
    const char* name;
    std::vector<std::string> books;     // checked afterwards, where they exist
    std::vector<std::string> passwords; // tried in turn by the check
    std::unique_ptr<Rewrite> (*make)();
};

// The carry books' DEMO with an account memo, so that the chart's rewrite
// has all four stores to follow and a password change its memo texts.
inline void AddAccountMemo(OpenDemo& d) {
    MemoRecord memo;
    memo.Owner = AccountMemoOwner(10);
    memo.Text.replace(0, 8, "Material");
    const MemoRecordBytes b = EncodeMemoRecord(memo);
    WriteBytes(d.s.dir / "DEMO.MEM", std::string(reinterpret_cast<const char*>(b.data()), b.size()));
}

class StructureSave : public Rewrite {
    void Prepare() override {}
    bool Run() override {
        demo.bk.Accounts[3].AccountName = "Bank Neu";
        demo.bk.StructureDirty = 1;
        return WriteStructure(demo.s.session, demo.bk) == 0;
    }
};

class PasswordChange : public Rewrite {
public:
    PasswordChange(std::string from, std::string to) : from_(std::move(from)), to_(std::move(to)) {}

private:
    // With a memo, whose text is re-encoded with the postings' texts.
    void Prepare() override {
        Close();
        AddAccountMemo(demo);
        demo.Reopen("DEMO");
        if (!from_.empty()) ASSERT_EQ(ChangePassword(demo.s.session, demo.bk, from_, PasswordHashCost::Minimum()), 0);
    }
    bool Run() override { return ChangePassword(demo.s.session, demo.bk, to_, PasswordHashCost::Minimum()) == 0; }
    std::string from_, to_;
};

class ChartRewrite : public Rewrite {
    void Prepare() override {
        Close();
        AddAccountMemo(demo);
        demo.Reopen("DEMO");
        editor_ = std::make_unique<ChartEditor>(demo.s.session, demo.bk);
        ASSERT_EQ(editor_->SelectRow(3).ErrorField, 0);
        ASSERT_EQ(editor_->InsertLine().ErrorField, 0);
    }
    // Success is the editor closing on books that stay open: a rewrite put
    // in place only partly closes the editor with the books.
    bool Run() override { return editor_->Close().Closed && !demo.bk.BookkeepingName.empty(); }

public:
    ChartEditor& Editor() { return *editor_; }

private:
    std::unique_ptr<ChartEditor> editor_;
};

class CarryForwardInto : public Rewrite {
public:
    explicit CarryForwardInto(bool existing) : existing_(existing) {}

private:
    void Prepare() override {
        if (!existing_) return;
        ASSERT_TRUE(demo.CarryForward("DEMO27").Closed);
        Close();
        // A late posting of the old year: the update carries a new balance.
        ASSERT_TRUE(OpenTransactionFile(demo.s.session, "DEMO"));
        const Bookkeeping old = CarryBooks();
        ASSERT_TRUE(WriteTransaction(demo.s.session, old, 8,
                                     {Code(30, 6), Currency::FromUnits(10), 10, 2, "Nachtrag", "", ""}));
        demo.s.session.Transactions.Close();
        demo.Reopen("DEMO");
    }
    bool Run() override {
        const PeriodDialogResult r = demo.CarryForward("DEMO27");
        return r.Closed && !r.FileProblem;
    }
    bool existing_;
};

inline std::vector<RewriteCase> Rewrites() {
    std::vector<RewriteCase> cases;
    cases.push_back({"StructureSave", {"DEMO"}, {""}, [] { return std::unique_ptr<Rewrite>(new StructureSave); }});
    cases.push_back({"PasswordSet", {"DEMO"}, {"", "abc12"},
                     [] { return std::unique_ptr<Rewrite>(new PasswordChange("", "abc12")); }});
    cases.push_back({"PasswordChanged", {"DEMO"}, {"abc12", "xyz9"},
                     [] { return std::unique_ptr<Rewrite>(new PasswordChange("abc12", "xyz9")); }});
    cases.push_back({"PasswordRemoved", {"DEMO"}, {"", "abc12"},
                     [] { return std::unique_ptr<Rewrite>(new PasswordChange("abc12", "")); }});
    cases.push_back({"ChartRewrite", {"DEMO"}, {""}, [] { return std::unique_ptr<Rewrite>(new ChartRewrite); }});
    cases.push_back({"CarryForwardNew", {"DEMO", "DEMO27"}, {""},
                     [] { return std::unique_ptr<Rewrite>(new CarryForwardInto(false)); }});
    cases.push_back({"CarryForwardUpdate", {"DEMO", "DEMO27"}, {""},
                     [] { return std::unique_ptr<Rewrite>(new CarryForwardInto(true)); }});
    return cases;
}

} // namespace velmora::test
