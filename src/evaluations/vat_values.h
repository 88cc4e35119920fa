#pragma once
// The values of the VAT pre-declaration for a date range (UstVorShoForm
// without its widgets): for every defined line the turnover including
// and excluding tax and the tax, a tax line's turnover derived from the
// rate of the automatic definition that books onto its tax account, and
// the sum and difference lines over the others. On request the tax booked
// is checked against the turnover of the linked revenue accounts and each
// tax sub-posting against its main posting; a faulty posting can be
// handed to the posting form.
//
// Rates: an automatic tax definition holds the tax contained in a gross
// amount, x % of it. Its rate on the net amount is 100 x / (100 - x), and
// tax = net x rate / 100 = gross x x / 100, which is how the sub-postings
// were computed; the checks compare on that basis.
#include "evaluations/listing.h"
#include "model/bookkeeping.h"
#include "model/session.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// The columns, by position.
enum VatValuesColumn { kVatLineNo, kVatDescription, kVatGross, kVatNet, kVatTax, kVatCheck, kVatColumns };
std::vector<ListingColumn> VatValuesColumns(UiLanguage lang);
std::string VatValuesCaption(const Bookkeeping& bk, UiLanguage lang);

// The rate on the net amount of automatic definition j (field 2, the
// percentage of the gross amount); 0 for j = 0 and for a percentage of
// 100 or more, which leaves no turnover to derive.
double VatRateOf(const Bookkeeping& bk, int j);

// The window's fields: what the user typed, the check option.
struct VatValuesChoice {
    std::string FromDateText;
    std::string ToDateText;
    bool CheckLinked = false;
};

enum class VatValuesField { None, FromDate, ToDate };

struct VatValuesRange {
    VatValuesField Focus = VatValuesField::None; // the field in error; None = ready
    int RangeFromCode = 0;
    int RangeToCode = 0;
};

// OK: empty fields get the default range (the period's first day to the
// latest posting), then both dates go through the date check.
VatValuesRange PrepareVatValues(Session& session, const Bookkeeping& bk, VatValuesChoice& choice);

struct VatValues {
    Listing Shown;
    // The user chose to correct a posting or cancelled a question: the
    // computation stopped, the sum lines are not computed.
    bool Aborted = false;
    std::int32_t CorrectPosting = 0; // the sub-posting to open in the posting form; 0 none
    // The checks' messages and questions as they were shown.
    std::vector<std::string> Findings;
};

// Computes the values; the index is brought into account order first.
VatValues BuildVatValues(Session& session, Bookkeeping& bk, const VatValuesRange& range, bool checkLinked);

} // namespace velmora
