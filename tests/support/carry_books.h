#pragma once
// The sample bookkeeping DEMO (July 26 to June 27) at the end of its year:
// postings on balance-sheet, expense and revenue accounts, planning values,
// a periodic posting of every interval, and a client list naming it.
#include "model/structure_file.h"
#include "model/transaction_file.h"
#include "planning/plan_file.h"
#include "shell/client_file.h"
#include "shell/open_bookkeeping.h"
#include "support/books_session.h"
#include "support/sample_books.h"

#include <gtest/gtest.h>

namespace velmora::test {

// Day codes of the old period's dates.
inline std::int16_t Code(int day, int month) { return static_cast<std::int16_t>((month - 1) * 31 + day); }

inline Bookkeeping CarryBooks() {
    Bookkeeping bk = SampleBooks();
    const PeriodicDefinition periodics[] = {
        {{"", "15.8", "10.00", "4000", "1000", "Kaffee", "20.8"}, 1},
        {{"", "3.7", "20.00", "4000", "1000", "Reinigung", "24.7"}, 2},
        {{"", "5.3", "1200.00", "4000", "1020", "Miete", ""}, 3},
        {{"", "20.9", "50.00", "4000", "1020", "Abo", ""}, 4},
        {{"", "30.9", "5.00", "4000", "1020", "Geb\xFChren", ""}, 5},
        {{"", "15.8", "60.00", "4000", "1020", "Wartung", ""}, 6},
        {{"", "10.10", "300.00", "4000", "1020", "Versicherung", ""}, 7},
        {{"", "12.11", "80.00", "4000", "1020", "Lizenz", ""}, 8},
        {{"", "5.1", "400.00", "4000", "1020", "Steuer", ""}, 9},
    };
    bk.PeriodicPostingCount = 9;
    for (int i = 0; i < 9; ++i) bk.Periodics[static_cast<std::size_t>(i) + 1] = periodics[i];
    return bk;
}

// The client list: the first client holding DEMO gets the next period.
inline ClientRecord Client(const std::string& name, std::initializer_list<const char*> books,
                           const std::string& lastUsed) {
    ClientRecord r;
    r.ClientName = ClientField(name, 50);
    std::size_t slot = 0;
    for (const char* b : books) r.BookNames[slot++] = ClientField(b, 8);
    r.LastUsedBook = ClientField(lastUsed, 8);
    r.Address = ClientField("Bahnhofstrasse 1\r\n8001 Z\xFCrich", 200);
    return r;
}

inline void SaveClients(BooksSession& s) {
    ASSERT_TRUE(WriteClientRecord(s.session, 1, Client("Meier GmbH", {"MEIER25"}, "meier25")));
    ASSERT_TRUE(WriteClientRecord(s.session, 2, Client("Muster AG", {"ALT", "DEMO"}, "demo")));
    ASSERT_TRUE(WriteClientRecord(s.session, 3, Client("Dupont SA", {"DEMO"}, "demo")));
}

// Saves DEMO with its postings (balances: Kasse 130.25, Bank 1035.50,
// Debitor 0, Kreditor -300, Sammelkonto 0) and a budget in its planning file.
inline void SaveCarryBooks(BooksSession& s) {
    Bookkeeping bk = CarryBooks();
    ASSERT_EQ(WriteStructure(s.session, bk), 0);
    ASSERT_TRUE(OpenTransactionFile(s.session, "DEMO"));
    const PostingToWrite postings[] = {
        {Code(1, 7), Currency::FromUnits(1000), 3, 8, "Er\xF6" "ffnung", "", ""},
        {Code(4, 7), Currency::FromUnits(120), 10, 2, "Material bar", "", ""},
        {Code(15, 8), Currency::FromUnits(80), 4, 12, "Rechnung 1", "", ""},
        {Code(20, 1), Currency::FromUnits(80), 3, 4, "Zahlung 1", "", ""},
        {Code(12, 2), Currency::FromUnits(300), 10, 6, "Material auf Rechnung", "", ""},
        {Code(10, 3), Currency::FromTicks(445000), 10, 3, "Material Bank", "", ""},
        {Code(31, 5), Currency::FromTicks(-2502500), 13, 2, "Beratung bar", "", ""},
    };
    std::int32_t n = 0;
    for (const auto& p : postings) ASSERT_TRUE(WriteTransaction(s.session, bk, ++n, p));
    ASSERT_EQ(InitialisePlanFile(s.session, bk), 0);
    PlanRecord material;
    material.Budget[1] = 999;
    ASSERT_TRUE(WritePlanRecord(s.session, 10, material));
    s.session.Plans.Close();
    s.session.Transactions.Close();
    s.session.StructureLock.Release();
}

inline PasswordEntry NoPasswordEntry() {
    return [](const std::string&) -> std::optional<ScramblingKey> { return std::nullopt; };
}

} // namespace velmora::test
