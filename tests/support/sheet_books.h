#pragma once
// Books to look at: the sample period 1.7.26 to 30.6.27 (over the turn of
// the year) with opening postings, a debtor with two invoices marked as
// open items, a posting of amount 0, a deleted posting, postings that the
// loader puts into balance-sheet order, and an interim account with a
// single posting. Saved and opened as the program opens them.
#include "model/posting_index.h"
#include "model/structure_file.h"
#include "model/transaction_file.h"
#include "posting/stale_views.h"
#include "shell/open_bookkeeping.h"
#include "support/books_session.h"
#include "support/sample_books.h"

#include <stdexcept>

namespace velmora::test {

// The books could not be set up: no test can go on (used by GoogleTest and
// QtTest tests alike).
inline void RequireSetUp(bool done, const char* what) {
    if (!done) throw std::runtime_error(std::string("sheet books: ") + what);
}

// Positions of SampleBooks: 2 Kasse 1000, 3 Bank 1020, 4 Debitor 1100,
// 6 Kreditor 2000, 7 Sammelkonto 2100, 8 Eigenkapital 2800, 10 Material
// 4000, 12 Verkauf 3000, 13 Dienstleistung 3200.
inline Bookkeeping SheetBooks() {
    Bookkeeping bk = SampleBooks();
    bk.StrictMode = 0;
    bk.SheetRecalcHintOff = 0;
    return bk;
}

// The fixture's postings, then `cashSales` more of 10.00 on 10 October.
inline void WriteSheetPostings(Session& session, const Bookkeeping& bk, int cashSales = 0) {
    const auto units = [](std::int64_t u) { return Currency::FromUnits(u); };
    const PostingToWrite postings[] = {
        {187, units(5000), 2, 8, "Er\xF6" "ffnung Kasse", "", ""},
        {187, units(20000), 3, 8, "Er\xF6" "ffnung Bank", "", ""},
        {187, units(1500), 8, 6, "Er\xF6" "ffnung Kreditor", "", ""},
        {201, units(1200), 4, 12, "Rechnung 101", "O", ""},
        {206, units(350), 2, 12, "Barverkauf", "", ""},
        {220, units(480), 10, 3, "Material Lieferung", "", ""}, // stored as Bank / Material, -480
        {245, units(1200), 3, 4, "Zahlung Rechnung 101", "", ""},
        {253, units(800), 4, 12, "Rechnung 102", "O", ""},
        {0, Currency(), 0, 0, "", "", ""}, // deleted
        {361, Currency::FromTicks(1502500), 2, 13, "Beratung", "M", ""},
        {5, units(800), 3, 4, "Zahlung Rechnung 102", "", ""},
        {31, units(1000), 2, 3, "Bargeldbezug", "", ""},
        {46, Currency(), 4, 12, "Gutschrift null", "", ""},
        {77, units(2500), 10, 6, "Einkauf Dupont", "O", ""}, // stored as Kreditor / Material, -2500
        {82, units(75), 7, 2, "Umbuchung", "", ""},          // stored as Kasse / Sammelkonto, -75
    };
    std::int32_t n = 0;
    for (const PostingToWrite& p : postings) RequireSetUp(WriteTransaction(session, bk, ++n, p), "posting");
    for (int i = 0; i < cashSales; ++i)
        RequireSetUp(WriteTransaction(session, bk, ++n, {289, Currency::FromUnits(10), 2, 12, "Kassenverkauf", "", ""}),
                     "cash sale");
}

struct SheetDesk {
    BooksSession s;
    Bookkeeping bk;
    StaleViews views;

    explicit SheetDesk(UiLanguage lang = UiLanguage::German, int cashSales = 0) {
        s.session.Language = lang;
        Bookkeeping saved = SheetBooks();
        RequireSetUp(WriteStructure(s.session, saved) == 0, "structure");
        RequireSetUp(OpenTransactionFile(s.session, "DEMO"), "transaction file");
        WriteSheetPostings(s.session, saved, cashSales);
        s.session.Transactions.Close();
        s.session.StructureLock.Release();
        RequireSetUp(OpenBookkeeping(s.session, bk, "DEMO.VLM", {}).ErrorField == 0, "opening");
        s.prompter.shown.clear();
    }
    Currency Balance(std::int32_t number) const {
        return bk.Accounts[static_cast<std::size_t>(FindAccount(bk, number))].AccountBalance;
    }
};

} // namespace velmora::test
