/*
 * Computes the VAT pre-declaration listing for a date range and, on request, checks the tax
 * postings behind it. BuildVatValues brings the index into account order, then
 * VatComputation::ComputeLine fills one LineFigures per line in line order. A tax line sums its
 * tax account and derives gross and net from the rate of its definition, and a revenue line sums
 * its account's turnover. With the check option the linked revenue accounts and each tax
 * sub-posting are checked first, and the questions asked may stop the run through
 * VatValues::Aborted. Only a complete run then evaluates the sum and difference lines, and AddRows
 * writes one row per line in every case.
 */
#include "evaluations/vat_values.h"

#include "evaluations/balance_walk.h"
#include "evaluations/period_months.h"
#include "evaluations/vat_line_expressions.h"
#include "model/dates.h"
#include "model/number_format.h"
#include "model/posting_index.h"
#include "model/text_helpers.h"
#include "model/transaction_file.h"
#include "posting/standard_table.h"
#include "posting/sub_posting.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <map>
#include <set>

namespace velmora {
namespace {

// Appended by VatValuesCaption after the bookkeeping's name in capitals.
constexpr Text3 kCaption{": Ausgabewerte f\xFCr Umsatzsteuervoranmeldung", ": VAT summary report",
                         ": Rapport sommaire TVA"};

// Fills the heading lines a column does not use, so its Title2 and Title3 come out empty.
constexpr Text3 kNoLine{"", "", ""};

struct ColumnHeading {
    ColumnId Id;
    std::array<Text3, 3> Lines;
    int Twips;
    ListingAlign Align;
};
// One entry per VatValuesColumn position, in that order; VatValuesColumns turns each into a
// ListingColumn in the session's language.
const ColumnHeading kColumns[kVatColumns] = {
    {ColumnId::VatLine, {{{"Zeile", "Line", "Ligne"}, kNoLine, kNoLine}}, 510, ListingAlign::Left},
    {ColumnId::Text, {{{"Bezeichnung", "Description", "D\xE9scription"}, kNoLine, kNoLine}}, 3630, ListingAlign::Left},
    {ColumnId::TurnoverGross,
     {{{"Ums\xE4tze", "Turnover", "Chiffre d' affai-"}, {"inklusive", "including", "res brut, avec"},
       {"Steuer", "tax", "taxe"}}},
     1360, ListingAlign::Right},
    {ColumnId::TurnoverNet,
     {{{"Ums\xE4tze", "Turnover", "Chiffre d' affai-"}, {"exklusive", "excluding", "res net, sans"},
       {"Steuer", "tax", " taxe"}}},
     1360, ListingAlign::Right},
    {ColumnId::Tax, {{{"Steuer", "Tax amount", "Montant taxe"}, kNoLine, kNoLine}}, 1260, ListingAlign::Right},
    {ColumnId::VatCheck,
     {{{"Pr\xFC" "fung:", "Check:", "Test:"}, {"= OK oder", "= OK or", "= OK ou"},
       {"Differenz", "difference", "diff\xE9rence"}}},
     1000, ListingAlign::Left},
};

// What the posting logic writes into the texts of the sub-postings: the
// tax markers, and the reference to the main posting with the mark that
// makes it a cash-discount sub-posting in the same language.
constexpr const char* kTaxMarkers[] = {"% Vorst.", "% VAT p.", "% TVA p.", "% MwSt.", "%VAT r.", "%TVA r."};
// A reference text paired with the discount mark written in the same language.
struct ReferenceMarker {
    const char* Reference;
    const char* Discount;
};
// The pairs are checked one by one, so a discount mark only cancels a reference of its own pair.
constexpr ReferenceMarker kReferenceMarkers[] = {{"zu Nr.", "Skto"}, {"ref. #", "Disc."}, {"r\xE9" "f. #", "Esco."}};

// Followed by the posting number, kOfDate and its date, kInAccount and the revenue account's
// number and name.
constexpr Text3 kMissingTaxPosting{"Falsche oder fehlende Steuerbuchung zu Buchung Nr. ",
                                   "Erroneous or missing tax transaction for transaction no. ",
                                   "Transaction de taxe mauvaise ou manquante pour transaction no. "};
constexpr Text3 kOfDate{" v. ", " of ", " du "};
constexpr Text3 kInAccount{" in Konto Nr. ", " in account no. ", " dans compte no. "};
// Mismatch1 and Mismatch2 are joined around the tax account's number and name.
constexpr Text3 kTurnoverMismatch1{"Die auf Konto ", "The taxes booked onto account ", "Les taxes charg\xE9" "es sur le compte "};
constexpr Text3 kTurnoverMismatch2{" gebuchten Umsatzsteuern entsprechen nicht den Ums\xE4tzen der verkn\xFCpften Konten!",
                                   " do not correspond to the turnovers of the linked accounts!",
                                   " ne correspondent pas aux totaux des comptes li\xE9s!"};
// The text names the sub-posting n, then the main posting m, the booked and calculated tax, and
// ends with the kCorrectNow question.
constexpr Text3 kWrongTax1{"Falsche Steuerbuchung (Nr. ", "Erroneous tax transaction (no. ",
                           "Mauvaise transaction de taxe (no. "};
constexpr Text3 kWrongTax2{") f\xFCr Buchung Nr. ", ") for transaction no. ", ") pour transaction no. "};
constexpr Text3 kBookedTax{" ! Gebuchte Steuer:", " ! Booked tax:", " ! Taxe charg\xE9" "e:"};
constexpr Text3 kCalculatedTax{", Berechnete Steuer:", ", Calculated tax:", ", Taxe calcul\xE9" "e:"};
constexpr Text3 kCorrectNow{"Wollen Sie die Buchung jetzt korrigieren?", "Do you want to correct the transaction now?",
                            "Voulez vous corriger la transaction maintenant?"};
// A tax sub-posting whose main posting was deleted since, or whose
// reference names no posting.
constexpr Text3 kOrphanTax1{"Steuerbuchung Nr. ", "Tax transaction no. ", "La transaction de taxe no. "};
// The orphan text joins sub-posting n, the referenced number m (0 when none could be read) and the
// full booked amount.
constexpr Text3 kOrphanTax2{" geh\xF6rt zu Buchung Nr. ", " belongs to transaction no. ", " appartient \xE0 la transaction no. "};
constexpr Text3 kOrphanTax3{", die es nicht (mehr) gibt!", ", which does not exist (any more)!",
                            ", qui n'existe pas (plus)!"};
constexpr Text3 kOrphanBookedTax{" Gebuchte Steuer:", " Booked tax:", " Taxe charg\xE9" "e:"};

// A plain, case-sensitive substring search.
bool Contains(std::string_view text, const char* part) { return text.find(part) != std::string_view::npos; }

// Used as the turnover filter: an entry whose text carries any tax marker is not counted as
// turnover.
bool HasTaxMarker(std::string_view text) {
    return std::any_of(std::begin(kTaxMarkers), std::end(kTaxMarkers), [&text](const char* m) { return Contains(text, m); });
}

// A sub-posting that is not a cash discount: the tax of another posting.
bool IsTaxSubPostingText(std::string_view text) {
    // For example a text with "zu Nr." and "Skto" is a cash discount for the German pair and so
    // not a tax sub-posting.
    return std::any_of(std::begin(kReferenceMarkers), std::end(kReferenceMarkers), [&text](const ReferenceMarker& m) {
        return Contains(text, m.Reference) && !Contains(text, m.Discount);
    });
}

// Unlike IsTaxSubPostingText this also accepts discount sub-postings, so CheckTaxPostings checks
// those as well.
bool HasReference(std::string_view text) {
    return std::any_of(std::begin(kReferenceMarkers), std::end(kReferenceMarkers),
                       [&text](const ReferenceMarker& m) { return Contains(text, m.Reference); });
}

// Half away from zero, to whole units or to cents.
Currency RoundedTo(long double ticks, std::int64_t step) {
    // std::round takes halves away from zero: ticks 250 with step 100 give 2.5, then 3, then 300;
    // -250 gives -300.
    const long double steps = std::round(ticks / static_cast<long double>(step));
    return Currency::FromTicks(static_cast<std::int64_t>(steps) * step);
}

// Anything outside 1..kMaxAccountNumber yields 0, which matches no tax number because ComputeLine
// only searches for numbers above 0. A fraction is cut off by the cast, so 1200.7 gives 1200.
std::int32_t NumberOfField(const std::string& field) {
    const double value = NumericValue(field);
    return value >= 1 && value <= kMaxAccountNumber ? static_cast<std::int32_t>(value) : 0;
}

// position indexes Accounts and is not an account number, so the caller must pass a found
// position.
std::string AccountText(const Bookkeeping& bk, int position) {
    const AccountRow& a = bk.Accounts[static_cast<std::size_t>(position)];
    return std::to_string(a.AccountNumber) + " " + a.AccountName;
}

// The computed figures of one line; unset columns stay empty.
struct LineFigures {
    // An unset figure shows an empty cell, while a set zero shows 0.
    std::optional<Currency> Gross, Net, Tax;
    // Left empty unless a check writes "OK", a whole-unit difference or a running difference.
    ListingValue Check;
};

// One instance serves a whole BuildVatValues run: it holds the session, the bookkeeping and the
// output by reference and copies the range.
class VatComputation {
public:
    VatComputation(Session& session, Bookkeeping& bk, const VatValuesRange& range, bool checkLinked, VatValues& out)
        : session_(session), bk_(bk), range_(range), checkLinked_(checkLinked), out_(out) {}

    // Line t; false when the user stopped the computation or a read failed.
    bool ComputeLine(int t, LineFigures& line);

private:
    // A filter sees the entry and its posting's text.
    using EntryFilter = std::function<bool(const IndexEntry&, std::string_view text)>;
    // The account's index entries whose dates fall between the range's day codes; NotFound when
    // there are none.
    EntryRange RangeOf(int position) const {
        return FindRangeInAccount(bk_, AccountEntries(bk_, position), range_.RangeFromCode, range_.RangeToCode);
    }
    // The signed sum of the range's entries of an account that pass the filter.
    Currency Sum(int position, const EntryFilter& passes);
    // A full read of the posting and its texts; a failure sets the listing status, which Stopped()
    // then reports.
    std::optional<ReadPosting> Read(std::int32_t signedRecord);
    // The same without a string per field, for the passes over whole
    // accounts: the text is valid until the next ReadShown.
    std::optional<ShownPosting> ReadShown(std::int32_t signedRecord);
    // Every loop over lines and accounts ends on this, whether the user stopped the run or a read
    // failed.
    bool Stopped() const { return out_.Aborted || out_.Shown.Status == ListingStatus::ReadFailed; }

    bool CheckRevenuePostings(int revenuePosition, int taxPosition);
    // The main postings a tax account's sub-postings in the range refer
    // to, in order; read once per tax account, not once for each of the
    // hundreds of accounts linked to it. nullptr when a read failed.
    const std::vector<std::int32_t>* ReferencedBy(int taxPosition, const EntryRange& tax);
    void CheckTurnover(int taxPosition, int j, Currency turnover, Currency linkedTax, LineFigures& line);
    bool CheckTaxPostings(int taxPosition, int j, LineFigures& line);
    // A faulty tax posting's question: Yes opens it, Cancel stops, No adds
    // the difference to the line's check column.
    bool AskCorrection(const std::string& text, std::int32_t posting, Currency difference, LineFigures& line);
    void Tell(const std::string& text);

    Session& session_;
    Bookkeeping& bk_;
    VatValuesRange range_;
    bool checkLinked_;
    VatValues& out_;
    // Reset at the start of each CheckTaxPostings call and raised by each faulty posting the user
    // lets pass.
    Currency runningDifference_;
    // Keyed by tax account position; the range never changes during a run, so an entry stays valid
    // until the run ends.
    std::map<int, std::vector<std::int32_t>> referencedByTax_;
    std::string scratch_; // where ReadShown may leave a text
};

std::optional<ReadPosting> VatComputation::Read(std::int32_t signedRecord) {
    ReadPosting read = ReadTransaction(session_, bk_, signedRecord);
    // The caller sees this through Stopped() and ends the computation instead of using partial
    // figures.
    if (!read.ok) {
        out_.Shown.Status = ListingStatus::ReadFailed;
        return std::nullopt;
    }
    return read;
}

std::optional<ShownPosting> VatComputation::ReadShown(std::int32_t signedRecord) {
    ShownPosting read = ReadShownPosting(session_, bk_, signedRecord, scratch_);
    if (!read.ok) {
        out_.Shown.Status = ListingStatus::ReadFailed;
        return std::nullopt;
    }
    return read;
}

Currency VatComputation::Sum(int position, const EntryFilter& passes) {
    Accumulators sums;
    // FindAccount gives 0 for an unknown account, so such a line counts zero.
    if (position < 1) return sums.RunningBalance;
    // An empty range counts nothing: its flag is set whether or not the
    // user is told, so the walk never strays into other accounts.
    const EntryRange range = RangeOf(position);
    if (range.NotFound) return sums.RunningBalance;
    for (std::int32_t e = range.RangeFirst; e <= range.RangeLast; ++e) {
        const IndexEntry& entry = bk_.PostingIndex[static_cast<std::size_t>(e)];
        const std::optional<ShownPosting> read = ReadShown(entry.IndexRecord);
        // A failed read ends the sum early; the ReadFailed status makes ComputeLine return false,
        // so the partial sum is not used.
        if (!read) break;
        // The amount is signed by the entry's record number before it is added to the running
        // balance.
        if (passes(entry, read->Text)) sums.AccumulateEntry(SignedAmount(read->Figures.Amount, entry.IndexRecord));
    }
    return sums.RunningBalance;
}

void VatComputation::Tell(const std::string& text) {
    // Kept in Findings before it is shown with OK only; the computation goes on afterwards.
    out_.Findings.push_back(text);
    session_.prompter.Show({text, session_.Text(kErrorTitle), MessageIcon::Exclamation, MessageButtons::Ok});
}

// Every revenue posting of the range (sub-postings of tax aside) must be
// referred to by a tax posting on the tax account, by its number.
const std::vector<std::int32_t>* VatComputation::ReferencedBy(int taxPosition, const EntryRange& tax) {
    // A tax account linked to many revenue accounts is read only once per run.
    if (const auto known = referencedByTax_.find(taxPosition); known != referencedByTax_.end()) return &known->second;
    std::vector<std::int32_t> referenced;
    for (std::int32_t e = tax.RangeFirst; e <= tax.RangeLast; ++e) {
        const std::optional<ShownPosting> read = ReadShown(bk_.PostingIndex[static_cast<std::size_t>(e)].IndexRecord);
        if (!read) return nullptr;
        // Texts that name no posting add nothing.
        if (const std::optional<std::int32_t> number = ReferencedPosting(read->Text)) referenced.push_back(*number);
    }
    // Sorted so CheckRevenuePostings can use binary_search; duplicate numbers do no harm.
    std::sort(referenced.begin(), referenced.end());
    return &(referencedByTax_[taxPosition] = std::move(referenced));
}

bool VatComputation::CheckRevenuePostings(int revenuePosition, int taxPosition) {
    const EntryRange revenue = RangeOf(revenuePosition);
    const EntryRange tax = RangeOf(taxPosition);
    // With no entries on either account in the range there is nothing to compare, and that is not
    // a failure.
    if (revenue.NotFound || tax.NotFound) return true;
    const std::vector<std::int32_t>* referenced = ReferencedBy(taxPosition, tax);
    if (referenced == nullptr) return false;
    for (std::int32_t e = revenue.RangeFirst; e <= revenue.RangeLast; ++e) {
        const IndexEntry& entry = bk_.PostingIndex[static_cast<std::size_t>(e)];
        const std::optional<ShownPosting> read = ReadShown(entry.IndexRecord);
        if (!read) return false;
        // Tax sub-postings booked onto the revenue account are not themselves referred to by a tax
        // posting.
        if (IsTaxSubPostingText(read->Text)) continue;
        // The index stores the record number with a sign, so its absolute value is the posting's
        // number.
        const std::int32_t n = std::abs(entry.IndexRecord);
        if (std::binary_search(referenced->begin(), referenced->end(), n)) continue;
        const EntryDay day = EntryDate(bk_, e);
        // One message for each posting no tax posting refers to; the check carries on and still
        // returns true.
        Tell(session_.Text(kMissingTaxPosting) + std::to_string(n) + session_.Text(kOfDate) +
             FormatShortDate(day.Day, day.Month, session_.Dates) + session_.Text(kInAccount) +
             AccountText(bk_, revenuePosition));
    }
    return true;
}

// The tax booked against the linked accounts and the tax their turnover
// (gross, as booked) calls for may differ by rounding, not by two units.
void VatComputation::CheckTurnover(int taxPosition, int j, Currency turnover, Currency linkedTax, LineFigures& line) {
    // The tax the turnover calls for at definition j's percentage; no amount counts as zero.
    const std::optional<Currency> expected =
        SubPostingAmount(turnover, bk_.Standards[static_cast<std::size_t>(j)].StandardPosting[2]);
    // Magnitudes are compared and rounded to whole units: a linked tax of 19.40 against 19.00
    // expected rounds to 0 and is OK, while 21.60 against 19.00 gives 2.60, which rounds to 3 and
    // is reported.
    const Currency d = RoundedTo(static_cast<long double>((Abs(linkedTax) - Abs(expected.value_or(Currency()))).Ticks()),
                                 Currency::kTicksPerUnit);
    if (Abs(d) >= Currency::FromUnits(2)) {
        // The check column shows the rounded difference in whole units.
        line.Check = WholeAmount{d.Ticks() / Currency::kTicksPerUnit};
        Tell(session_.Text(kTurnoverMismatch1) + AccountText(bk_, taxPosition) + session_.Text(kTurnoverMismatch2));
    } else {
        // With zero turnover the column stays empty rather than showing OK.
        line.Check = turnover.IsZero() ? ListingValue{} : ListingValue{out_.Shown.AddText("OK")};
    }
}

bool VatComputation::AskCorrection(const std::string& text, std::int32_t posting, Currency difference,
                                   LineFigures& line) {
    const std::string question = text + "\n" + session_.Text(kCorrectNow);
    // The question is recorded as well as shown.
    out_.Findings.push_back(question);
    const MessageAnswer answer = session_.prompter.Show(
        {question, session_.Text(kErrorTitle), MessageIcon::Exclamation, MessageButtons::YesNoCancel});
    // Yes hands sub-posting number `posting` to the caller to open; Yes and Cancel both stop the
    // computation.
    if (answer == MessageAnswer::Yes) out_.CorrectPosting = posting;
    if (answer == MessageAnswer::Yes || answer == MessageAnswer::Cancel) {
        out_.Aborted = true;
        return false;
    }
    // With No, differences add up over a tax account's sub-postings and the column shows the
    // running total, replacing what CheckTurnover put there.
    runningDifference_ += difference;
    line.Check = runningDifference_;
    return true;
}

// Each tax sub-posting against the tax its main posting calls for, at the
// rate of the definition that generated it (of definition j when the table
// no longer holds that one).
bool VatComputation::CheckTaxPostings(int taxPosition, int j, LineFigures& line) {
    const EntryRange tax = RangeOf(taxPosition);
    if (tax.NotFound) return true;
    // Each tax account's faulty postings are totalled on their own line.
    runningDifference_ = Currency();
    for (std::int32_t e = tax.RangeFirst; e <= tax.RangeLast; ++e) {
        const IndexEntry& entry = bk_.PostingIndex[static_cast<std::size_t>(e)];
        const std::optional<ReadPosting> read = Read(entry.IndexRecord);
        if (!read) return false;
        // Tax-account postings that refer to no main posting are not checked.
        if (!HasReference(read->PostingText)) continue;
        const std::int32_t n = std::abs(entry.IndexRecord);
        const Currency booked = Abs(read->CurrentAmount);
        // 0 when no number can be read; 0 or a number beyond TransactionCount leaves `main` unset
        // and is reported as an orphan.
        const std::int32_t m = ReferencedPosting(read->PostingText).value_or(0);
        std::optional<ReadPosting> main;
        if (m >= 1 && m <= bk_.TransactionCount) {
            main = Read(m);
            if (!main) return false;
        }
        // A main posting with a day code of 0 or less is taken as deleted.
        if (!main || main->CurrentTransaction.DayCode <= 0) {
            const std::string orphan = session_.Text(kOrphanTax1) + std::to_string(n) + session_.Text(kOrphanTax2) +
                                       std::to_string(m) + session_.Text(kOrphanTax3) + session_.Text(kOrphanBookedTax) +
                                       FormatAmount(booked, session_.Numbers);
            // For an orphan the whole booked tax is the difference.
            if (!AskCorrection(orphan, n, booked, line)) return false;
            continue;
        }
        const TransactionRecord& t = read->CurrentTransaction;
        // Turns a signed account position into that account's number, or 0 when it lies out of
        // range.
        const auto numberAt = [this](std::int16_t position) {
            const int p = std::abs(position);
            return p >= 1 && p <= bk_.AccountCount ? bk_.Accounts[static_cast<std::size_t>(p)].AccountNumber : 0;
        };
        int definition = DefinitionOfSubPosting(bk_, read->PostingText, numberAt(t.Account), numberAt(t.CounterAccount));
        // The generating definition is no longer found, so the line's own definition j gives the
        // rate.
        if (definition == 0) definition = j;
        const Currency calculated = Abs(SubPostingAmount(main->CurrentTransaction.Amount,
                                                         bk_.Standards[static_cast<std::size_t>(definition)].StandardPosting[2])
                                            .value_or(Currency()));
        const Currency difference = booked - calculated;
        // Differences of up to 100 ticks are let pass.
        if (Abs(difference) <= Currency::FromTicks(100)) continue;
        const std::string wrongTax = session_.Text(kWrongTax1) + std::to_string(n) + session_.Text(kWrongTax2) +
                                     std::to_string(m) + session_.Text(kBookedTax) + FormatAmount(booked, session_.Numbers);
        if (!AskCorrection(wrongTax + session_.Text(kCalculatedTax) + FormatAmount(calculated, session_.Numbers), n,
                           difference, line))
            return false;
    }
    return true;
}

bool VatComputation::ComputeLine(int t, LineFigures& line) {
    const auto at = static_cast<std::size_t>(t);
    // VatLineLong1 holds the tax account number and VatLineLong2 the revenue account number; a tax
    // account takes precedence.
    const std::int32_t taxNumber = bk_.VatLineLong1[at];
    const std::int32_t revenueNumber = bk_.VatLineLong2[at];
    const EntryFilter all = [](const IndexEntry&, std::string_view) { return true; };
    // Leaves out tax sub-postings, so the revenue accounts' sums are turnover only.
    const EntryFilter turnover = [](const IndexEntry&, std::string_view text) { return !HasTaxMarker(text); };
    if (taxNumber > 0) {
        const int taxPosition = FindAccount(bk_, taxNumber);
        int j = 0;
        // j is the last definition whose field 3 names this tax account; a later one overrides an
        // earlier one.
        for (int k = 1; k <= bk_.StandardCount; ++k)
            if (NumberOfField(bk_.Standards[static_cast<std::size_t>(k)].StandardPosting[3]) == taxNumber) j = k;
        bool linked = false;
        // This looks at any definition with this tax account, so it need not be definition j.
        for (int k = 1; k <= bk_.StandardCount; ++k) {
            const StandardDefinition& def = bk_.Standards[static_cast<std::size_t>(k)];
            if (def.TaxAccountOfDef == taxNumber && !LinkedNumbers(def).empty()) linked = true;
        }
        // The checks run only when the option is set, definition j exists, the tax account exists
        // and some definition lists linked accounts.
        if (linked && checkLinked_ && j != 0 && taxPosition != 0) {
            const StandardDefinition& def = bk_.Standards[static_cast<std::size_t>(j)];
            const std::vector<std::int32_t> linkedNumbers = LinkedNumbers(def);
            Currency turnoverSum;
            for (const std::int32_t number : linkedNumbers) {
                const int revenuePosition = FindAccount(bk_, number);
                if (revenuePosition == 0) continue;
                // Each linked account's postings are checked for a tax reference before its
                // turnover is added.
                if (!CheckRevenuePostings(revenuePosition, taxPosition) || Stopped()) return false;
                turnoverSum += Sum(revenuePosition, turnover);
            }
            const int ownPosition = FindAccount(bk_, def.TaxAccountOfDef);
            // Counts only the tax entries whose counter account is one of the linked accounts, on
            // the account definition j names as its tax account.
            const Currency linkedTax = Sum(ownPosition, [this, &linkedNumbers](const IndexEntry& entry, std::string_view) {
                const int counter = std::abs(entry.IndexCounterAccount);
                const std::int32_t number =
                    counter >= 1 && counter <= bk_.AccountCount ? bk_.Accounts[static_cast<std::size_t>(counter)].AccountNumber : 0;
                return std::find(linkedNumbers.begin(), linkedNumbers.end(), number) != linkedNumbers.end();
            });
            if (Stopped()) return false;
            CheckTurnover(taxPosition, j, turnoverSum, linkedTax, line);
            if (!CheckTaxPostings(taxPosition, j, line) || Stopped()) return false;
        }
        // Definition j books onto this very account.
        if (j != 0) {
            const Currency r = Sum(taxPosition, all);
            line.Tax = r;
            const double rate = VatRateOf(bk_, j);
            if (rate != 0) {
                // Gross is tax × (1 + 100 / rate): a field of 16 % gives a rate of 1600 / 84 ≈
                // 19.05, so a tax of 16.00 gives a gross of 16 × 6.25 = 100.00 and a net of 84.00.
                const long double g = static_cast<long double>(r.Ticks()) * (1.0L + 100.0L / rate);
                line.Gross = RoundedTo(g, 1);
                line.Net = *line.Gross - r;
            }
        } else {
            // Without a definition only the tax column is filled, and gross and net stay empty.
            line.Tax = Sum(taxPosition, all);
        }
    } else if (revenueNumber > 0) {
        // A revenue line fills only the gross column, with tax-marked postings left out.
        line.Gross = Sum(FindAccount(bk_, revenueNumber), turnover);
    }
    // Also catches a stop during the last sums of this line.
    return !Stopped();
}

// Sum and difference lines in line order: from the first term after a
// minus on, every term is subtracted; a sum line further down, not yet
// computed, counts 0.
void ComputeSums(const Bookkeeping& bk, std::vector<LineFigures>& lines) {
    for (int t = 1; t <= bk.VatLineCount; ++t) {
        const std::string& text = bk.VatLineText[static_cast<std::size_t>(t)];
        if (VatLineKindOf(text) == VatLineKind::Text) continue;
        Currency gross, net, tax;
        int factor = 1;
        // VatTermsOf already drops terms outside 1..VatLineCount, so the indexing below stays in
        // range.
        for (const VatTerm& term : VatTermsOf(text, bk.VatLineCount)) {
            if (term.Sign < 0) factor = -1;
            const LineFigures& from = lines[static_cast<std::size_t>(term.Line)];
            const auto add = [factor](Currency& sum, const std::optional<Currency>& v) {
                if (v) sum += factor < 0 ? -*v : *v;
            };
            add(gross, from.Gross);
            add(net, from.Net);
            add(tax, from.Tax);
        }
        LineFigures& line = lines[static_cast<std::size_t>(t)];
        // All three figures are set, so a sum line shows 0 rather than empty even over empty
        // lines; its Check is kept.
        line.Gross = gross, line.Net = net, line.Tax = tax;
    }
}

void AddRows(const Bookkeeping& bk, const std::vector<LineFigures>& lines, Listing& listing) {
    for (int t = 1; t <= bk.VatLineCount; ++t) {
        const LineFigures& line = lines[static_cast<std::size_t>(t)];
        // Gross and net are shown as whole amounts and the tax with its fraction.
        const auto figure = [](const std::optional<Currency>& v, bool whole) {
            if (!v) return ListingValue{};
            return whole ? ListingValue{BracketedWholeAmount{*v}} : ListingValue{BracketedAmount{*v}};
        };
        // The line number and the stored text fill the first two columns, each added as text to
        // the listing.
        std::array<ListingValue, kVatColumns> values{
            listing.AddText(std::to_string(t)), listing.AddText(bk.VatLineText[static_cast<std::size_t>(t)]),
            figure(line.Gross, true), figure(line.Net, true), figure(line.Tax, false), line.Check};
        ListingRow row;
        row.Kind = ListingRowKind::Line;
        listing.Add(row, values);
    }
}

} // namespace

// The three heading lines come from the chosen language, and the column's alignment is used for
// both data and title.
std::vector<ListingColumn> VatValuesColumns(UiLanguage lang) {
    std::vector<ListingColumn> columns;
    for (const ColumnHeading& h : kColumns) {
        ListingColumn c;
        c.Id = h.Id;
        c.Title = Pick(lang, h.Lines[0]);
        c.Title2 = Pick(lang, h.Lines[1]);
        c.Title3 = Pick(lang, h.Lines[2]);
        c.Twips = h.Twips;
        c.Align = c.TitleAlign = h.Align;
        columns.push_back(std::move(c));
    }
    return columns;
}

std::string VatValuesCaption(const Bookkeeping& bk, UiLanguage lang) {
    return Capitals1252(bk.BookkeepingName) + Pick(lang, kCaption);
}

double VatRateOf(const Bookkeeping& bk, int j) {
    // This covers j = 0, a line without a definition.
    if (j < 1 || j > kMaxStandardPostings) return 0;
    std::string field = bk.Standards[static_cast<std::size_t>(j)].StandardPosting[2];
    // The last character is removed as the percent sign, and a comma is read as the decimal point.
    if (!field.empty()) field.pop_back(); // the "%"
    std::replace(field.begin(), field.end(), ',', '.');
    // With "7%" x is 7, giving 700 / 93 ≈ 7.53; the sign of the field is ignored.
    const double x = std::abs(NumericValue(field));
    // A tax of the whole amount or more leaves no turnover beside it.
    if (!(x > 0) || x >= 100) return 0;
    return 100 * x / (100 - x);
}

VatValuesRange PrepareVatValues(Session& session, const Bookkeeping& bk, VatValuesChoice& choice) {
    VatValuesRange range;
    // If either field is empty, both are replaced by the default range.
    if (choice.FromDateText.empty() || choice.ToDateText.empty())
        DefaultDateRange(bk, session.Dates, choice.FromDateText, choice.ToDateText);
    const DateCheck check{session.Dates, PeriodMonthsOf(bk), session.Language, session.prompter};
    const ShortDate from = ParseShortDate(choice.FromDateText, false, check);
    // The comma expression sets the focus and returns the range with both codes still 0.
    if (from.ErrorField != 0) return range.Focus = VatValuesField::FromDate, range;
    const ShortDate to = ParseShortDate(choice.ToDateText, false, check);
    if (to.ErrorField != 0) return range.Focus = VatValuesField::ToDate, range;
    range.RangeFromCode = from.DayCode;
    range.RangeToCode = to.DayCode;
    return range;
}

VatValues BuildVatValues(Session& session, Bookkeeping& bk, const VatValuesRange& range, bool checkLinked) {
    // RangeOf relies on the index being in account order.
    EnsureAccountOrder(session, bk);
    VatValues out;
    Listing& listing = out.Shown;
    listing.Language = session.Language;
    listing.Caption = VatValuesCaption(bk, session.Language);
    listing.Columns = VatValuesColumns(session.Language);
    listing.HeaderRows = 3;
    listing.Reserve(static_cast<std::size_t>(std::max<int>(bk.VatLineCount, 0)));
    // Indexed by line number 1..VatLineCount with slot 0 unused; max guards a negative count.
    std::vector<LineFigures> lines(static_cast<std::size_t>(std::max<int>(bk.VatLineCount, 0)) + 1);
    VatComputation computation(session, bk, range, checkLinked, out);
    bool complete = true;
    // The loop ends at the first line that fails, leaving later lines with empty figures.
    for (int t = 1; t <= bk.VatLineCount && complete; ++t)
        complete = computation.ComputeLine(t, lines[static_cast<std::size_t>(t)]);
    // Sum lines are only evaluated over a complete set of line figures.
    if (complete) ComputeSums(bk, lines);
    // Rows are added even after a stop, so the partial listing can still be shown.
    AddRows(bk, lines, listing);
    return out;
}

} // namespace velmora
