// The totals and balances list as an export file: its figures as plain
// numbers, its empty fields as nothing between two separators, no empty
// lines, and no line whose figures are all zero.
#include "evaluations/period_months.h"
#include "evaluations/sums_balances.h"
#include "model/text_helpers.h"
#include "output/export_parts.h"

namespace velmora {
namespace {

// The title begins with ", " because it is appended to the name and years; a blank and the month's
// long name follow, or just the blank when MonthName finds no month.
constexpr Text3 kTitle{", SUMMEN- UND SALDENLISTE FUER:", ", SUMS AND BALANCES LIST FOR:",
                       ", LISTE DES SOMMES ET SOLDES POUR:"};
constexpr Text3 kAccount{"Konto", "Account", "Compte"};
constexpr Text3 kDescription{"Bezeichnung", "Description", "Intitul\xE9 du compte"};
constexpr Text3 kLatestMonth{"LB", "LM", "DM"};
constexpr Text3 kOpening{"Er\xF6" "ffnungsbilanzwerte", "Start balance", "Bilan au d\xE9" "but de l'exerc."};
constexpr Text3 kSumFor{"Summe f\xFC" "r ", "Sum in ", "Somme en "};
constexpr Text3 kSumOn{"Summe per ", "Sum on ", "Somme au "};
constexpr Text3 kBalanceOn{"Saldo per ", "Balance on ", "Solde au "};
constexpr Text3 kDebit{"Soll", "Debit", "D\xE9" "bit"};
constexpr Text3 kCredit{"Haben", "Credit", "Cr\xE9" "dit"};

// The first line gives each of the four figure groups one heading followed by an empty field, so
// it spans the debit and credit columns; the second line leaves account, description and month
// empty and then names debit and credit four times, giving eleven fields like an account line.
void Headings(ExportContext& x, const std::string& month, const std::string& KeyDateText) {
    ExportFields& f = x.fields;
    const UiLanguage lang = x.Lang();
    f.Text(Pick(lang, kAccount));
    f.Text(Pick(lang, kDescription));
    f.Text(Pick(lang, kLatestMonth));
    f.Text(Pick(lang, kOpening));
    f.Nothing();
    f.Text(Pick(lang, kSumFor) + month);
    f.Nothing();
    f.Text(Pick(lang, kSumOn) + KeyDateText);
    f.Nothing();
    f.Text(Pick(lang, kBalanceOn) + KeyDateText);
    f.EndLine();
    for (int i = 0; i < 3; ++i) f.Nothing();
    for (int i = 0; i < 4; ++i) {
        f.Text(Pick(lang, kDebit));
        f.Text(Pick(lang, kCredit));
    }
    f.EndLine();
}

// Null for any cell that does not hold an amount.
const Currency* AmountAt(const Listing& sums, const ListingRow& row, std::size_t column) {
    return std::get_if<Currency>(&sums.ValueAt(row, column));
}

// The eight figure fields, each a plain number or nothing; after a balance
// in the debit field the line ends.
void Figures(ExportFields& f, const Listing& sums, const ListingRow& row, bool endAfterDebitBalance) {
    // The eight figure columns are taken as consecutive indices from the opening debit to the
    // balance credit.
    for (std::size_t c = kSumsOpeningDebit; c <= kSumsBalanceCredit; ++c) {
        const Currency* amount = AmountAt(sums, row, c);
        // A zero amount and a cell without an amount both become an empty field.
        if (amount != nullptr && !amount->IsZero()) f.Plain(*amount);
        else f.Nothing();
        // On account lines a non-zero debit balance leaves out the balance credit field entirely;
        // totals pass false and always get all eight fields.
        if (c == kSumsBalanceDebit && endAfterDebitBalance && amount != nullptr && !amount->IsZero()) break;
    }
    f.EndLine();
}

// Cells without an amount count as zero, so a row with no amounts at all is skipped.
bool AllZero(const Listing& sums, const ListingRow& row) {
    for (std::size_t c = kSumsOpeningDebit; c <= kSumsBalanceCredit; ++c)
        if (const Currency* amount = AmountAt(sums, row, c); amount != nullptr && !amount->IsZero()) return false;
    return true;
}

void AccountLine(ExportContext& x, const Listing& sums, const ListingRow& row) {
    ExportFields& f = x.fields;
    x.CellField(sums, row, kSumsNumber);
    x.CellField(sums, row, kSumsName);
    const auto* month = std::get_if<MonthNo>(&sums.ValueAt(row, kSumsLatestMonth));
    // A latest month of 0, or a cell holding no month, gives an empty field.
    if (month != nullptr && month->Month != 0) f.Plain(std::int64_t{month->Month});
    else f.Nothing();
    Figures(f, sums, row, true);
}

} // namespace

void ExportSumsBalances(ExportContext& x, const Listing& sums, int month, const std::string& KeyDateText) {
    ExportFields& f = x.fields;
    const std::optional<MonthNames> name = MonthName(x.Lang(), month);
    const std::string monthName = name ? name->LongName : std::string();
    f.Text(x.NameAndYears() + Pick(x.Lang(), kTitle));
    f.Append(" " + monthName);
    f.EndLine();
    Headings(x, monthName, KeyDateText);
    // Headings print an empty account field and their label; other row kinds, such as rules, write
    // nothing, so the file has no empty lines.
    for (const ListingRow& row : sums.Rows) {
        switch (row.Kind) {
        case ListingRowKind::Heading:
            f.Nothing();
            x.CellField(sums, row, kSumsName);
            f.EndLine();
            break;
        case ListingRowKind::Line:
        case ListingRowKind::Result:
            if (!AllZero(sums, row)) AccountLine(x, sums, row);
            break;
        case ListingRowKind::Total:
            f.Nothing();
            // The word "Total" is written the same in every language, and the empty field after it
            // fills the month column.
            f.Text("Total");
            f.Nothing();
            Figures(f, sums, row, false);
            break;
        default: break;
        }
    }
}

} // namespace velmora
