#pragma once
// The sample bookkeeping saved to a program directory with a few postings,
// among them one whose accounts the loader puts in balance-sheet order.
#include "model/structure_file.h"
#include "model/transaction_file.h"
#include "support/books_session.h"
#include "support/sample_books.h"

namespace velmora::test {

inline void SavePostedBooks(BooksSession& s, const std::string& name = "DEMO") {
    Bookkeeping bk = SampleBooks();
    bk.BookkeepingName = name;
    WriteStructure(s.session, bk);
    OpenTransactionFile(s.session, name);
    WriteTransaction(s.session, bk, 1, {187, Currency::FromUnits(1000), 3, 8, "Er\xF6" "ffnung Bank", "", ""});
    WriteTransaction(s.session, bk, 2, {190, Currency::FromUnits(120), 10, 2, "Material bar", "", ""});
    WriteTransaction(s.session, bk, 3, {0, Currency(), 0, 0, "", "", ""});
    WriteTransaction(s.session, bk, 4, {195, Currency::FromUnits(80), 4, 12, "Rechnung 1", "", ""});
    s.session.Transactions.Close();
    s.session.StructureLock.Release();
}

} // namespace velmora::test
