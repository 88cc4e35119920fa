/*
 * Derives the tax or cash-discount sub-posting that an automatic definition produces from a main
 * posting, and maps a sub-posting back to its main posting and its definition. GenerateSubPosting
 * finds the main posting by number and reads it. It computes the amount with SubPostingAmount and
 * builds an entry whose text is the definition's template with the main number put in place of
 * "#####". ReferencedPosting and FindMainPosting read that number back out of the text, and
 * DefinitionOfSubPosting matches the template and the own account. DefinitionLinkedTo and
 * FindLinkedDefinition choose a definition through the account links, and none of these functions
 * changes the Bookkeeping.
 */
#include "posting/sub_posting.h"
#include "model/amount_entry.h"
#include "model/number_scan.h"
#include "model/posting_index.h"
#include "model/transaction_file.h"
#include "posting/standard_table.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace velmora {
namespace {

// Wide enough for a 64-bit amount times a 64-bit factor.
__extension__ typedef unsigned __int128 Wide;

constexpr Text3 kNotAMainPosting{"Die letzte Buchung war keine Hauptbuchung!",
                                 "The last transaction was not a main transaction!",
                                 "La derni\xE8re transaction n\x92\xE9tait pas une transaction principale!"};

// The reference marker of each language and the mark of a cash-discount
// sub-posting in the same language. The French marker is looked for
// first, then the English, then the German.
struct Reference {
    const char* marker;
    const char* discount;
};
// ReferencedPosting walks this array front to back, so when a text holds several markers the first
// one listed decides.
constexpr Reference kReferences[] = {{"r\xE9" "f. #", "%Esco."}, {"ref. #", "%Disc."}, {"zu Nr.", "Skto"}};
// Each marker is six bytes long, and ReferencedPosting skips this many from the marker's start to
// reach the number.
constexpr std::size_t kMarkerLength = 6;
// Template and reference share this width: the last five characters of a template are cut off, and
// the main number is padded to five.
constexpr std::size_t kNumberWidth = 5; // the "#####" placeholder

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// A tax sub-posting cannot carry a further sub-posting; a discount one can.
bool IsTaxSubPosting(const std::string& text) {
    // Any language's marker found without that same language's discount mark makes a tax
    // sub-posting, because a discount sub-posting carries both.
    for (const Reference& r : kReferences)
        if (Contains(text, r.marker) && !Contains(text, r.discount)) return true;
    return false;
}

// The range is checked before Standards is indexed, so 0 or any number beyond the table is simply
// not automatic.
bool IsAutomaticDefinition(const Bookkeeping& bk, int definition) {
    return definition >= 1 && definition <= kMaxStandardPostings &&
           IsAutomaticRow(bk.Standards[static_cast<std::size_t>(definition)]);
}

// Shows the message and returns an entry with the error field set; flag B is cleared so the result
// is never marked as a sub-posting.
SubPosting Refuse(Session& session, const Text3& text, const Text3& title, int errorField) {
    session.prompter.Show({session.Text(text), session.Text(title), MessageIcon::Exclamation, MessageButtons::Ok});
    SubPosting r;
    r.ErrorField = errorField;
    r.Entry.CurrentFlagB = "";
    return r;
}

// Left-aligns the number in a five-character field, so 17 becomes "17   "; a number of five or
// more digits is kept whole.
std::string Padded(std::int32_t number) {
    std::string text = std::to_string(number);
    if (text.size() < kNumberWidth) text.resize(kNumberWidth, ' ');
    return text;
}

// Callers pass at most 38, since 10^38 is the largest power of ten that fits in 128 unsigned bits.
Wide PowerOfTen(std::int64_t n) {
    Wide p = 1;
    for (std::int64_t i = 0; i < n; ++i) p *= 10;
    return p;
}

} // namespace

// Only the text before "%" counts, and a comma is read as a decimal point. Example: 100.00 is
// 1,000,000 ticks and "7.7" gives digits 77 with exponent -1, so the product is 77,000,000 and the
// shift is 5. (77,000,000 + 50,000) / 100,000 gives 770 cents, returned as -7.70.
std::optional<Currency> SubPostingAmount(Currency mainAmount, std::string_view factorText) {
    std::string text(factorText.substr(0, factorText.find('%')));
    for (char& c : text)
        if (c == ',') c = '.';
    const ScannedNumber factor = ScanNumber(text);
    // Leading zeros are stripped so that the digit count measures significance; an all-zero factor
    // leaves digits empty and yields zero.
    std::string digits = factor.digits.substr(std::min(factor.digits.find_first_not_of('0'), factor.digits.size()));
    std::int64_t exponent = factor.exponent;
    // Nineteen significant digits of the factor are far more than an amount
    // of cents can show, and fit one 64-bit word.
    if (digits.size() > 19) {
        // The dropped digits raise the exponent by as many, keeping the scale: 25 digits keep 19
        // and the exponent grows by 6.
        exponent += static_cast<std::int64_t>(digits.size() - 19);
        digits.resize(19);
    }
    const std::int64_t ticks = mainAmount.Ticks();
    if (digits.empty() || ticks == 0) return Currency();
    // Negating in unsigned arithmetic keeps the magnitude of even the most negative tick count
    // representable.
    const std::uint64_t magnitude =
        ticks < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);

    // Cents = ticks * factor digits * 10^exponent / 100 (percent) / 100 (ticks per cent).
    const Wide product = static_cast<Wide>(magnitude) * std::stoull(digits);
    // Four powers of ten cover one hundred for the percentage and one hundred ticks per cent. A
    // positive shift divides, and zero or a negative shift multiplies.
    const std::int64_t shift = 4 - exponent;
    // The cents limit keeps the final multiplication by 100 ticks inside a signed 64-bit value.
    constexpr std::uint64_t kMaxCents = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) / 100;
    Wide cents = 0;
    if (shift > 38) {
        cents = 0; // the product is below 10^38: less than half a cent
    } else if (shift > 0) {
        const Wide divisor = PowerOfTen(shift);
        cents = (product + divisor / 2) / divisor; // halves upwards
    } else {
        cents = product;
        // The limit is checked before each multiplication, so a large factor fails instead of
        // wrapping.
        for (std::int64_t i = 0; i < -shift; ++i) {
            if (cents > kMaxCents) return std::nullopt;
            cents *= 10;
        }
    }
    if (cents > kMaxCents) return std::nullopt;
    const auto amount = Currency::FromTicks(static_cast<std::int64_t>(cents) * 100);
    // Only the factor's digits are used, so the result always takes the sign opposite to the main
    // amount.
    return ticks > 0 ? -amount : amount;
}

// Returns the first automatic row in table order whose links contain the number; rows that are not
// automatic are skipped even if they carry links.
int DefinitionLinkedTo(const Bookkeeping& bk, std::int32_t accountNumber) {
    for (int i = 1; i <= kMaxStandardPostings; ++i) {
        if (!IsAutomaticDefinition(bk, i)) continue;
        for (const std::int32_t linked : LinkedNumbers(bk.Standards[static_cast<std::size_t>(i)]))
            if (linked == accountNumber) return i;
    }
    return 0;
}

// Resolves the posting through the index by its record number, then turns its counter-account
// position (with the sign dropped) into an account number. 0 when the posting is not in the index.
int FindLinkedDefinition(const Bookkeeping& bk, const MainPosting& stored) {
    const std::int32_t entry = stored.MainNumber > 0 ? FindEntryOfRecord(bk, stored.MainNumber) : 0;
    if (entry == 0) return 0;
    const int counter = std::abs(bk.PostingIndex[static_cast<std::size_t>(entry)].IndexCounterAccount);
    return DefinitionLinkedTo(bk, bk.Accounts[static_cast<std::size_t>(counter)].AccountNumber);
}

SubPosting GenerateSubPosting(Session& session, const Bookkeeping& bk, int definition, const MainPosting& main) {
    SubPosting r;
    if (!IsAutomaticDefinition(bk, definition)) {
        r.ErrorField = 1; // no window offers a row that is not an automatic definition
        return r;
    }
    const StandardDefinition& def = bk.Standards[static_cast<std::size_t>(definition)];
    // A MainNumber of 0, or one the index does not hold, refuses the sub-posting.
    const std::int32_t mainEntry = main.MainNumber > 0 ? FindEntryOfRecord(bk, main.MainNumber) : 0;
    if (mainEntry == 0) return Refuse(session, kNotAMainPosting, kErrorTitle, 1);
    const ReadPosting stored = ReadTransaction(session, bk, main.MainNumber);
    if (!stored.ok) {
        ReportTransactionReadFailure(session);
        r.ErrorField = 1;
        return r;
    }
    // Only the posting stored last is checked, so a tax sub-posting just stored cannot serve as
    // main, while a discount sub-posting can.
    if (main.MainNumber == bk.TransactionCount && IsTaxSubPosting(stored.PostingText))
        return Refuse(session, kNotAMainPosting, kErrorTitle, 1);
    // The amount comes from the stored main posting and the factor in column 2, not from anything
    // the caller entered.
    const std::optional<Currency> amount = SubPostingAmount(stored.CurrentTransaction.Amount, def.StandardPosting[2]);
    if (!amount) return Refuse(session, kIllegalAmount, kPostingErrorTitle, 2);

    const int counter = std::abs(bk.PostingIndex[static_cast<std::size_t>(mainEntry)].IndexCounterAccount);
    const std::string mainCounter = std::to_string(bk.Accounts[static_cast<std::size_t>(counter)].AccountNumber);
    const std::string& own = def.StandardPosting[3];
    const MonthDay date = DecodeDayCode(stored.CurrentTransaction.DayCode);
    const std::string& tmpl = def.StandardPosting[5];

    PostingEntry& e = r.Entry;
    e.PostingDateText = FormatShortDate(date.Day, date.Month, session.Dates);
    e.PostingAmountText = AmountEntryText(*amount, session.Numbers);
    // A discount books the main counter-account against its own account; a tax books its own
    // account against the main counter-account.
    e.PostingAccountText = IsDiscountType(def.StandardType) ? mainCounter : own;
    e.PostingCounterText = IsDiscountType(def.StandardType) ? own : mainCounter;
    // The template ends in the "#####" placeholder of the number.
    e.PostingText = tmpl.substr(0, tmpl.size() >= kNumberWidth ? tmpl.size() - kNumberWidth : 0);
    // The padded main number is what ReferencedPosting later reads back.
    e.PostingText += Padded(main.MainNumber);
    // Flag B "D" is what SubPostingsOf looks for when sub-postings follow their main posting.
    e.CurrentFlagB = "D";
    return r;
}

// The number is read from just past the marker. A value outside 1..kMaxTransactions yields 0; any
// other value is rounded to the nearest whole number.
std::optional<std::int32_t> ReferencedPosting(std::string_view postingText) {
    for (const Reference& r : kReferences) {
        const std::size_t at = postingText.find(r.marker);
        if (at == std::string_view::npos) continue;
        const double value = NumericValue(postingText.substr(at + kMarkerLength));
        return value >= 1 && value <= kMaxTransactions ? static_cast<std::int32_t>(std::nearbyint(value)) : 0;
    }
    return std::nullopt;
}

void FindMainPosting(const Bookkeeping& bk, const std::string& postingText, MainPosting& main) {
    const std::optional<std::int32_t> number = ReferencedPosting(postingText);
    if (!number) return;
    // MainNumber is taken from the index record rather than from the parsed number, so both fields
    // become 0 when the index lacks that number.
    main.MainEntry = *number > 0 ? FindEntryOfRecord(bk, *number) : 0;
    main.MainNumber = main.MainEntry > 0 ? bk.PostingIndex[static_cast<std::size_t>(main.MainEntry)].IndexRecord : 0;
}

// The text must begin with the template minus "#####", and the numeric value of column 3 must
// equal the account, or the counter-account for a discount. The first row in table order that fits
// wins.
int DefinitionOfSubPosting(const Bookkeeping& bk, const std::string& postingText, std::int32_t account,
                           std::int32_t counterAccount) {
    for (int i = 1; i <= kMaxStandardPostings; ++i) {
        if (!IsAutomaticDefinition(bk, i)) continue;
        const StandardDefinition& def = bk.Standards[static_cast<std::size_t>(i)];
        const std::string& tmpl = def.StandardPosting[5];
        const std::string prefix = tmpl.substr(0, tmpl.size() >= kNumberWidth ? tmpl.size() - kNumberWidth : 0);
        const double own = NumericValue(def.StandardPosting[3]);
        const bool ownAccount = own == (IsDiscountType(def.StandardType) ? counterAccount : account);
        if (ownAccount && postingText.compare(0, prefix.size(), prefix) == 0) return i;
    }
    return 0;
}

} // namespace velmora
