// The balance sheet with its income statement, and the monthly expenses
// and revenues, as export files: the lines of the listing in debit and
// credit fields, class lines with the plain class titles, "Total" lines,
// and an empty line after every fifth line of a class.
#include "evaluations/balance_sheet.h"
#include "evaluations/period_months.h"
#include "output/export_parts.h"

namespace velmora {
namespace {

constexpr Text3 kBalanceTitle{", BILANZ am ", ", BALANCE on ", ", BILAN au "};
constexpr Text3 kIncomeTitle{", ERFOLGSRECHNUNG ", ", INCOME STATEMENT ", ", COMPTE DE RESULTAT "};
constexpr Text3 kMonthlyTitle{", Aufw\xE4nde und Ertr\xE4ge im ", ", Expenditure and Revenue in ",
                              ", D\xE9penses et Revenus en "};

// A title line: the name and year(s), the report, a separator; an empty line.
void TitleLine(ExportContext& x, const std::string& report, bool converted) {
    ExportFields& f = x.fields;
    f.Text(x.NameAndYears());
    if (converted) f.Converted(report);
    else f.Text(report);
    f.Nothing();
    f.EndLine();
    f.EmptyLine();
}

// The index of the next row that is no rule, or the end.
std::size_t NextOutsideRules(const Listing& listing, std::size_t i) {
    while (i < listing.Rows.size() && (listing.Rows[i].Kind == ListingRowKind::Underline ||
                                       listing.Rows[i].Kind == ListingRowKind::DoubleUnderline))
        ++i;
    return i;
}

// Walks the rows of a debit/credit listing. In the balance sheet the
// income statement's title comes before the expense class.
class DebitCreditWalk {
public:
    DebitCreditWalk(ExportContext& x, const Listing& listing, bool balanceSheet, std::string incomeTitle)
        : x_(x), f_(x.fields), listing_(listing), balanceSheet_(balanceSheet), incomeTitle_(std::move(incomeTitle)) {}

    void Walk() {
        for (std::size_t i = 0; i < listing_.Rows.size(); ++i) {
            const ListingRow& row = listing_.Rows[i];
            switch (row.Kind) {
            case ListingRowKind::Heading: ClassLine(row); break;
            case ListingRowKind::Empty: EmptyRow(); break;
            case ListingRowKind::Line:
            case ListingRowKind::Result: AmountLine(row); break;
            case ListingRowKind::Total: TotalLine(row, i); break;
            default: break;
            }
        }
    }

private:
    void ClassLine(const ListingRow& row) {
        if (balanceSheet_ && row.Detail == 3) {
            f_.Text(x_.NameAndYears());
            f_.Text(incomeTitle_);
            f_.Nothing();
            End();
            f_.EmptyLine();
        }
        f_.Empty();
        f_.Text(ClassTitle(row.Detail, x_.Lang()));
        if (row.Detail <= 2) f_.Empty();
        else f_.Nothing();
        End();
        afterHeading_ = true;
    }

    // The screen's empty rows: the one under a class heading is not written,
    // and two in a row give one.
    void EmptyRow() {
        if (!afterHeading_) f_.BlockBreak();
        afterHeading_ = false;
    }

    void AmountLine(const ListingRow& row) {
        x_.CellField(listing_, row, kBalanceNumber);
        x_.CellField(listing_, row, kBalanceName, true);
        Sums(row);
        if (row.EndsBlockOfFive) f_.EmptyLine();
    }

    // A total before a profit or loss line of the income statement stands
    // apart from the lines above it.
    void TotalLine(const ListingRow& row, std::size_t i) {
        const std::size_t next = NextOutsideRules(listing_, i + 1);
        if (balanceSheet_ && next < listing_.Rows.size() && listing_.Rows[next].Kind == ListingRowKind::Result)
            f_.EmptyLine();
        f_.Empty();
        f_.Text("Total   ");
        Sums(row);
    }

    void Sums(const ListingRow& row) {
        x_.CellField(listing_, row, kBalanceDebit);
        x_.CellField(listing_, row, kBalanceCredit);
        End();
    }

    void End() {
        f_.EndLine();
        afterHeading_ = false;
    }

    ExportContext& x_;
    ExportFields& f_;
    const Listing& listing_;
    bool balanceSheet_;
    std::string incomeTitle_;
    bool afterHeading_ = false;
};

} // namespace

void ExportBalanceSheet(ExportContext& x, const Listing& balance, const std::string& KeyDateText) {
    TitleLine(x, Pick(x.Lang(), kBalanceTitle) + KeyDateText, false);
    const std::string income = Pick(x.Lang(), kIncomeTitle) + x.bk.PeriodStartText + "-" + KeyDateText;
    DebitCreditWalk(x, balance, true, income).Walk();
}

void ExportMonthlyFigures(ExportContext& x, const Listing& monthly, int month) {
    const std::optional<MonthNames> name = MonthName(x.Lang(), month);
    TitleLine(x, Pick(x.Lang(), kMonthlyTitle) + (name ? name->LongName : std::string()), true);
    DebitCreditWalk(x, monthly, false, {}).Walk();
}

} // namespace velmora
