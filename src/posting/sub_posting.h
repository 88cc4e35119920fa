#pragma once
// Sub-postings: the value-added tax or cash discount that an automatic
// definition derives from a main posting. A sub-posting carries flag B "D"
// and a text ending in a reference to its main posting ("zu Nr. 17   ",
// "ref. # 17   ", "réf. # 17   "). A cash-discount sub-posting may itself be
// the main posting of a tax sub-posting (the tax on the discount).
//
// An automatic definition is a row of the standard-posting table whose
// column 2 holds a factor followed by "%": column 3 is its own (tax or
// discount) account, column 5 the text template ending in "#####".
#include "model/bookkeeping.h"
#include "model/session.h"
#include "posting/posting_rules.h"
#include "posting/posting_store.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Standard types 4 to 7 are cash-discount definitions, the others tax
// definitions. A discount books the main posting's counter-account against
// its own account, a tax its own account against it.
inline bool IsDiscountType(int standardType) { return standardType >= 4 && standardType <= 7; }

// The first automatic definition (in table order) linked to the
// counter-account of the posting just stored; 0 when none is.
int FindLinkedDefinition(const Bookkeeping& bk, const MainPosting& stored);
// The first automatic definition linked to the account number; 0 when none.
int DefinitionLinkedTo(const Bookkeeping& bk, std::int32_t accountNumber);

struct SubPosting {
    int ErrorField = 0; // 0: Entry holds the sub-posting, ready for StorePosting
    PostingEntry Entry;
};

// The sub-posting of automatic definition `definition` for the main
// posting, which is found by its number (an index position may have gone
// stale with a sort). Refused with "the last posting was not a main
// posting" when there is no main posting or when the posting stored last
// is itself a tax sub-posting; refused as an illegal amount when the
// amount does not fit.
SubPosting GenerateSubPosting(Session& session, const Bookkeeping& bk, int definition, const MainPosting& main);

// The main posting named by the reference at the end of a sub-posting's
// text; a text without a reference leaves `main` as it is.
void FindMainPosting(const Bookkeeping& bk, const std::string& postingText, MainPosting& main);
// The number the reference at the end of a sub-posting's text names (0 for
// one that names no possible posting); nothing for a text without one.
std::optional<std::int32_t> ReferencedPosting(std::string_view postingText);
// The automatic definition that generated a sub-posting: its text
// template starts the text and its own account is the posting's (a tax's
// account, a discount's counter-account; numbers, not positions). 0 when
// no definition fits, the table having changed since.
int DefinitionOfSubPosting(const Bookkeeping& bk, const std::string& postingText, std::int32_t account,
                           std::int32_t counterAccount);

// The amount of a sub-posting: the main amount times the factor (a
// percentage, its sign ignored), rounded half up to whole cents, with the
// opposite sign of the main amount. Nothing when it does not fit an amount.
std::optional<Currency> SubPostingAmount(Currency mainAmount, std::string_view factorText);

} // namespace velmora
