// The account sheet as an export file: a title line naming the account and
// the year(s), the headings, the balance carried into a range, one line
// per posting with an empty line after every fifth, and the closing line
// of the range's totals.
#include "evaluations/account_sheet.h"
#include "output/export_parts.h"
#include "output/print_job.h"

namespace velmora {
namespace {

constexpr Text3 kAccount{"Konto", "Account", "Compte"};
constexpr Text3 kHeadings[kSheetColumns] = {
    {"Datum", "Date", "Date"},   {"Buchungstext", "Description", "Libell\xE9"}, {"M", "M", "M"},
    {"Gkto", "C.-Acc.", "C2"},   {"Soll", "Debit", "D\xE9" "bit"},              {"Haben", "Credit", "Cr\xE9" "dit"},
    {"Saldo", "Balance", "Solde"}, {"Nr.", "No.", "No."}};

constexpr Text3 kWholeTotal{"T o t a l :", "T o t a l :", "T o t a l :"};
constexpr Text3 kMonthTotal{"Umsatztotal Monat:", "Turnover in month:", "Chiffre d'affaires du mois:"};
constexpr Text3 kPeriodTotal{"Umsatztotal Periode:", "Turnover in period:", "Chiffre d'affaires de la p\xE9riode:"};
constexpr Text3 kOpenItemsTotal{"Total Offene Posten Periode:", "Total open items in period:",
                                "Total articles non-r\xE9gl\xE9s de la p\xE9riode:"};

// The total row that closes the sheet of this selection, and its title.
int ClosingTotal(ReportKey key) {
    if (key == ReportKey::Month) return kMonthTurnover;
    if (key == ReportKey::Period || key == ReportKey::OpenItems) return kRangeTurnover;
    return kSheetTotal;
}
const Text3& ClosingTitle(ReportKey key) {
    switch (key) {
    case ReportKey::Month: return kMonthTotal;
    case ReportKey::Period: return kPeriodTotal;
    case ReportKey::OpenItems: return kOpenItemsTotal;
    default: return kWholeTotal;
    }
}

void TitleLines(ExportContext& x, int position) {
    ExportFields& f = x.fields;
    const AccountRow& a = x.bk.Accounts[static_cast<std::size_t>(position)];
    f.Text(Pick(x.Lang(), kAccount));
    f.Converted(" " + std::to_string(a.AccountNumber) + " " + a.AccountName);
    f.Nothing();
    f.Unquoted(PeriodYearsText(x.bk));
    for (int i = 0; i < 4; ++i) f.Nothing();
    f.EndLine();
    f.EmptyLine();
    for (const Text3& heading : kHeadings) f.Text(Pick(x.Lang(), heading));
    // Readers of these files have always found a carriage return after the last heading.
    f.Append("\r");
    f.EndLine();
}

// The balance carried forward, and the closing line: a date, the title,
// two empty fields and the three sums.
void SumsLine(ExportContext& x, const Listing& sheet, const ListingRow& row, bool withDate, const std::string& title) {
    ExportFields& f = x.fields;
    if (withDate) x.CellField(sheet, row, kSheetDate);
    else f.Empty();
    f.Converted(title);
    f.Empty();
    f.Empty();
    for (const std::size_t c : {kSheetDebit, kSheetCredit, kSheetBalance}) x.CellField(sheet, row, c);
}

void PostingLine(ExportContext& x, const Listing& sheet, const ListingRow& row) {
    ExportFields& f = x.fields;
    x.CellField(sheet, row, kSheetDate);
    x.CellField(sheet, row, kSheetText, true);
    for (const std::size_t c : {kSheetMemo, kSheetCounterAccount, kSheetDebit, kSheetCredit, kSheetBalance, kSheetRecord})
        x.CellField(sheet, row, c);
    f.EndLine();
}

} // namespace

void ExportAccountSheet(ExportContext& x, const Listing& sheet, ReportKey key, int position) {
    ExportFields& f = x.fields;
    TitleLines(x, position);
    int postings = 0;
    for (const ListingRow& row : sheet.Rows) {
        if (row.Kind == ListingRowKind::BalanceForward) {
            SumsLine(x, sheet, row, true, x.Cell(sheet, row, kSheetText));
            f.EndLine();
        } else if (row.Kind == ListingRowKind::Line) {
            PostingLine(x, sheet, row);
            if (++postings % 5 == 0) f.EmptyLine();
        } else if (row.Kind == ListingRowKind::Total && row.Detail == ClosingTotal(key)) {
            SumsLine(x, sheet, row, key != ReportKey::Whole, Pick(x.Lang(), ClosingTitle(key)));
            f.Nothing();
            f.EndLine();
            f.Empty();
            f.EndLine();
        }
    }
}

bool ExportAllAccountSheets(ExportContext& x, Bookkeeping& bk) {
    bool whole = true;
    ForEachWholeSheet(x.session, bk, [&x, &whole](const Listing& sheet, int position) {
        whole = sheet.Status != ListingStatus::ReadFailed;
        if (whole) ExportAccountSheet(x, sheet, ReportKey::Whole, position);
        return whole;
    });
    return whole;
}

} // namespace velmora
