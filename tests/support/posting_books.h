#pragma once
// Books to post into: the sample period (1.7.26 to 30.6.27) with a chart
// that has a VAT account and discount accounts, automatic definitions for
// VAT, cash discount and a user-defined tax, saved to a program directory
// and opened as the program opens it.
#include "model/structure_file.h"
#include "posting/posting_rules.h"
#include "posting/posting_store.h"
#include "posting/stale_views.h"
#include "shell/open_bookkeeping.h"
#include "support/books_session.h"
#include "support/sample_books.h"

#include <gtest/gtest.h>

namespace velmora::test {

// Positions: 2 cash 1000, 3 bank 1020, 4 debtor 1100, 6 creditor 2000,
// 7 interim 2100, 8 VAT 2200, 9 capital 2800, 11 expense 4000, 12 discount
// received 4900, 14 revenue 3000, 15 revenue 3200, 16 discount given 3800;
// 1, 5, 10 and 13 are the group accounts 1, 2, 3 and 4.
inline Bookkeeping PostingBooks() {
    Bookkeeping bk = SampleBooks();
    bk.StrictMode = 0;
    bk.TextOptional = 0;
    std::fill(bk.Accounts.begin(), bk.Accounts.end(), AccountRow{});
    bk.AccountCount = 0;
    AddAccount(bk, 1, "Aktiven", 1, kAsset);
    AddAccount(bk, 1000, "Kasse", 4, kAsset);
    AddAccount(bk, 1020, "Bank", 4, kAsset);
    AddAccount(bk, 1100, "Debitor M\xFCller", 4, kDebtor);
    AddAccount(bk, 2, "Passiven", 1, kLiability);
    AddAccount(bk, 2000, "Kreditor Dupont", 4, kCreditor);
    AddAccount(bk, 2100, "Sammelkonto", 4, kInterim);
    AddAccount(bk, 2200, "Mehrwertsteuer", 4, kLiability);
    AddAccount(bk, 2800, "Eigenkapital", 4, kCapital);
    AddAccount(bk, 3, "Aufwand", 1, kExpense);
    AddAccount(bk, 4000, "Material", 4, kExpense);
    AddAccount(bk, 4900, "Erhaltene Skonti", 4, kExpense);
    AddAccount(bk, 4, "Ertrag", 1, kRevenue);
    AddAccount(bk, 3000, "Verkauf", 4, kRevenue);
    AddAccount(bk, 3200, "Dienstleistung", 4, kRevenue);
    AddAccount(bk, 3800, "Gew\xE4hrte Skonti", 4, kRevenue);
    const std::int16_t bounds[13] = {0, 1, 4, 5, 9, 10, 12, 13, 16, 4, 4, 6, 6};
    for (int i = 1; i <= 12; ++i) bk.ClassBounds[i] = bounds[i];
    bk.CapitalAccount = 9;
    bk.InterimAccount = 7;

    // Row 1 is an ordinary standard posting with links: only rows with a
    // factor are automatic definitions.
    bk.StandardCount = 4;
    bk.Standards[2].StandardPosting = {"", "", "-6.976744186046512%", "2200", "", "7.5% MwSt.  zu Nr. #####"};
    bk.Standards[2].StandardType = 3;
    bk.Standards[3].StandardPosting = {"", "", "2.040816%", "3800", "", "2%GewSkto  zu Nr. #####"};
    bk.Standards[3].StandardType = 4;
    bk.Standards[4].StandardPosting = {"", "", "-3.33%", "2200", "", "3.33%  zu Nr. #####"};
    bk.Standards[4].StandardType = 9;
    ResizeLinkedAccounts(bk, 2);
    bk.Standards[2].LinkedCount = 1;
    bk.Standards[2].LinkedAccounts[1] = 3000;
    bk.Standards[2].TaxAccountOfDef = 2200;
    bk.Standards[4].LinkedCount = 2;
    bk.Standards[4].LinkedAccounts[1] = 3000;
    bk.Standards[4].LinkedAccounts[2] = 3200;
    bk.Standards[4].TaxAccountOfDef = 2200;
    return bk;
}

// The posting books saved as DEMO in the session's program directory, and
// let go, for velmora-cli to open.
inline void SavePostingBooks(BooksSession& s) {
    Bookkeeping bk = PostingBooks();
    ASSERT_EQ(WriteStructure(s.session, bk), 0);
    AddEmptyTransactionFile(s);
    s.session.StructureLock.Release();
}

inline constexpr int kVatDefinition = 2, kDiscountDefinition = 3, kUserTaxDefinition = 4;

inline PostingEntry Entry(const std::string& date, const std::string& amount, const std::string& account,
                          const std::string& counter, const std::string& text = "Text") {
    PostingEntry e;
    e.PostingDateText = date;
    e.PostingAmountText = amount;
    e.PostingAccountText = account;
    e.PostingCounterText = counter;
    e.PostingText = text;
    return e;
}

// The books DEMO saved with `books` and opened, as the posting form sees them.
struct PostingDesk {
    BooksSession s;
    Bookkeeping bk;
    StaleViews views;

    explicit PostingDesk(const Bookkeeping& books = PostingBooks(), UiLanguage lang = UiLanguage::English) {
        s.session.Language = lang;
        Bookkeeping saved = books;
        EXPECT_EQ(WriteStructure(s.session, saved), 0);
        AddEmptyTransactionFile(s);
        s.session.StructureLock.Release();
        Reopen();
    }
    void Reopen() {
        EXPECT_EQ(OpenBookkeeping(s.session, bk, "DEMO.VLM", {}).ErrorField, 0);
        s.prompter.shown.clear();
    }
    // Entered as the posting form enters it: validated, then stored.
    StoreOutcome Post(PostingEntry e) {
        EXPECT_EQ(ValidatePosting(s.session, bk, e, 0, 0).ErrorField, 0) << e.PostingAmountText;
        return StorePosting(s.session, bk, views, e);
    }
    Currency Balance(std::int32_t number) const {
        return bk.Accounts[static_cast<std::size_t>(FindAccount(bk, number))].AccountBalance;
    }
    std::string Tra() const { return ReadBytes(s.dir / "DEMO.TRA"); }
};

inline Currency Amount(const char* text) { return AmountFromText(text); }

} // namespace velmora::test
