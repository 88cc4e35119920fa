#pragma once
// The sheet books with planned figures: the planning file initialised and
// an account's three series set to the same value in every month, and
// what the tests read back from an overview: a line by its account
// number and its figures as typed values.
#include "evaluations/listing.h"
#include "planning/plan_file.h"
#include "posting/posting_rules.h"
#include "posting/posting_store.h"
#include "support/sheet_books.h"

#include <stdexcept>

namespace velmora::test {

inline void InitialisePlans(SheetDesk& d) {
    RequireSetUp(InitialisePlanFile(d.s.session, d.bk) == 0, "planning file");
}

// Every calendar month of the record gets the same three values.
inline void PlanEveryMonth(SheetDesk& d, int position, std::int32_t lastYear, std::int32_t budget,
                           std::int32_t estimate) {
    PlanRecord r;
    for (std::size_t m = 1; m <= 12; ++m) r.LastYear[m] = lastYear, r.Budget[m] = budget, r.Estimate[m] = estimate;
    RequireSetUp(WritePlanRecord(d.s.session, position, r), "planning record");
}

// Positions of the sheet books: 9 Aufwand, 10 Material 4000 (fixed),
// 11 Ertrag, 12 Verkauf 3000 (fixed), 13 Dienstleistung 3200. Postings
// within the 'Bisher' range (July to September): Material 480 debit in
// August, Verkauf 1,550 credit in July and 800 in September.
struct PlannedDesk : SheetDesk {
    PlannedDesk() {
        InitialisePlans(*this);
        PlanEveryMonth(*this, 10, 100, 100, 50);
        PlanEveryMonth(*this, 12, 200, 250, 300);
        PlanEveryMonth(*this, 13, 0, 100, 0); // variable: never marked
        bk.LastMonthAsked = 1; // the windows open without asking
    }
};

// A posting as the posting form stores it, the index put back in account order.
inline void Post(SheetDesk& d, const PostingEntry& entry) {
    RequireSetUp(StorePosting(d.s.session, d.bk, d.views, entry).ErrorField == 0, "posting");
    int flag = 1;
    EnsureAccountOrder(d.s.session, d.bk, flag);
}

// The line of an account, or of a group account at levels 1 to 3.
inline const ListingRow& LineOf(const Listing& listing, std::int32_t number) {
    for (const ListingRow& row : listing.Rows) {
        if (row.Kind != ListingRowKind::Line) continue;
        const auto* n = std::get_if<AccountNo>(&listing.ValueAt(row, 1));
        if (n != nullptr && n->Number == number) return row;
    }
    throw std::runtime_error("no line of account " + std::to_string(number));
}

// A row of a kind (a total, the result), the `skip` before it passed over.
inline const ListingRow& RowOfKind(const Listing& listing, ListingRowKind kind, std::size_t skip = 0) {
    for (const ListingRow& row : listing.Rows)
        if (row.Kind == kind && skip-- == 0) return row;
    throw std::runtime_error("no such row");
}

inline std::int64_t UnitsAt(const Listing& listing, const ListingRow& row, std::size_t column) {
    return std::get<WholeAmount>(listing.ValueAt(row, column)).Units;
}

} // namespace velmora::test
