#pragma once
// Filling generated books the way a user fills them, so that they hold
// exactly what the program itself would have written: the chart is closed
// as the chart editor closes it, the files are created as a new
// bookkeeping's are, and every posting passes the posting form's checks and
// store, followed by the tax sub-posting of its linked counter-account.
#include "model/bookkeeping.h"
#include "model/session.h"
#include "posting/stale_views.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora::generator {

// An amount given in cents.
inline Currency Cents(std::int64_t cents) { return Currency::FromTicks(cents * 100); }

// Appends a row to the chart: level 4 rows are detail accounts, the others
// groups of the class their kind names.
void AddAccount(Bookkeeping& bk, std::int32_t number, const std::string& name, int level, int kind);

// A period from the first of startMonth to endDay.endMonth; the years as
// the period dialog keeps them, two digits.
void SetPeriod(Bookkeeping& bk, int startMonth, const std::string& startYear, int endDay, int endMonth,
               const std::string& endYear);

// An automatic definition in the standard-posting table, as its window
// stores it: the factor of the rate, the own (tax) account, the text
// template with the number placeholder, and the linked accounts.
struct TaxDefinition {
    int Row = 0;
    std::string FactorText;  // e.g. "-7.4930619796484736%"
    std::int32_t OwnAccount = 0;
    std::string Template;    // ends in "#####"
    std::int16_t StandardType = 0;
    std::vector<std::int32_t> Linked;
};
void DefineTax(Bookkeeping& bk, const TaxDefinition& definition);

// What closing the chart editor stores: class bounds, debtor and creditor
// blocks, the interim and capital accounts, the usable levels. False when
// the chart would have drawn a warning.
bool CloseChart(Session& session, Bookkeeping& bk);

// Enters postings into the open bookkeeping of the session.
class BookWriter {
public:
    BookWriter(Session& session, Bookkeeping& bk) : session_(session), bk_(bk) {}

    // One posting as typed into the posting form (a positive amount debits
    // the account), then its linked sub-posting. The number of records
    // written: 0 when refused, 1, or 2 with the sub-posting.
    int Post(int day, int month, Currency amount, std::int32_t account, std::int32_t counter, const std::string& text);
    // Deletes a posting as the form does once the user said yes.
    bool Delete(std::int32_t number);
    // Whether one more posting (and a sub-posting, when wanted) fits.
    bool Fits(int records) const { return bk_.TransactionCount + records <= kMaxTransactions; }
    const Bookkeeping& Books() const { return bk_; }

private:
    Session& session_;
    Bookkeeping& bk_;
    StaleViews views_; // no view is open to be marked
};

} // namespace velmora::generator
