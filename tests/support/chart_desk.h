#pragma once
// The chart of accounts editor opened on a bookkeeping in memory, and the
// way a user types a row into it: number, Enter, name, kind, level, Enter.
#include "chart/chart_editor.h"
#include "support/books_session.h"
#include "support/sample_books.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace velmora::test {

struct ChartDesk {
    BooksSession s;
    Bookkeeping bk;
    std::unique_ptr<ChartEditor> editor;

    explicit ChartDesk(Bookkeeping books = SampleBooks(), UiLanguage lang = UiLanguage::German)
        : bk(std::move(books)) {
        s.session.Language = lang;
        Open();
    }
    void Open() { editor = std::make_unique<ChartEditor>(s.session, bk); }

    // level or kind 0: that option is not touched (the row keeps what the
    // previous one had).
    ChartStep Type(int row, const std::string& number, const std::string& name, int level, int kind) {
        if (row != editor->CurrentRow()) {
            const ChartStep moved = editor->SelectRow(row);
            EXPECT_EQ(moved.ErrorField, 0) << "moving to row " << row;
        }
        editor->NumberTyped(number);
        editor->EnterInNumber();
        editor->NameTyped(name);
        if (kind != 0) editor->ChooseKind(kind);
        if (level != 0) editor->ChooseLevel(level);
        return editor->EnterInName();
    }
    const ChartGridRow& Grid(int row) const { return editor->GridRow(row); }
    const AccountRow& Row(int row) const { return bk.Accounts[static_cast<std::size_t>(row)]; }
    const std::vector<Message>& Shown() const { return s.prompter.shown; }
};

// A chart given as kinds, one row each (0 = empty line); numbers 100, 101...
// and every account on level 4 except kind 0.
inline Bookkeeping ChartOfKinds(const std::vector<int>& kinds) {
    Bookkeeping bk = SampleBooks();
    for (auto& row : bk.Accounts) row = AccountRow{};
    bk.AccountCount = 0;
    int number = 100;
    for (int kind : kinds) {
        if (kind == 0) {
            ++bk.AccountCount;
            continue;
        }
        AddAccount(bk, number, "Konto " + std::to_string(number), 4, kind);
        ++number;
    }
    return bk;
}

} // namespace velmora::test
