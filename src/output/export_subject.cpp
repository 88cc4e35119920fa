/*
 * Builds ExportSubject values from the report windows' selections, builds the fixed subjects of
 * exports that need no window, and proposes a file name for a subject. Each SubjectOf sets only
 * the fields its report uses and leaves the rest at their defaults, so no value from another
 * report is carried along. The class listings' selection is a variant, which std::visit resolves
 * with one lambda per kind.
 */
#include "evaluations/account_sheet.h"
#include "evaluations/journal.h"
#include "output/listing_export.h"
#include "planning/class_listing.h"

namespace velmora {
namespace {

// Overloads for std::visit over the class listings' selections.
template <class... F> struct Visitor : F... { using F::operator()...; };
// This deduction guide lets Visitor{...} take the lambdas' types without naming them.
template <class... F> Visitor(F...) -> Visitor<F...>;

} // namespace

// Takes the report key the sheet window chose and the account's table position; AllAccounts stays
// false, so the export writes one sheet.
ExportSubject SubjectOf(const SheetSelection& selection) {
    ExportSubject s;
    s.ReportKey = selection.ReportKey;
    s.SheetAccount = selection.SheetAccount;
    return s;
}

ExportSubject SubjectOf(const JournalSelection& selection) {
    ExportSubject s;
    s.ReportKey = ReportKey::Journal;
    s.Order = selection.JournalSort;
    return s;
}

ExportSubject SubjectOf(const ClassListingSelection& selection) {
    ExportSubject s;
    // Each lambda sets the key and only the fields that report's title lines need; the year
    // overview needs none.
    std::visit(Visitor{
                   [&s](const BalanceSelection& b) {
                       s.ReportKey = ReportKey::BalanceSheet;
                       s.KeyDateText = b.KeyDateText;
                   },
                   [&s](const SumsSelection& m) {
                       // The totals-and-balances list is the only kind that carries both a month
                       // and a key date text.
                       s.ReportKey = ReportKey::SumsBalances;
                       s.Month = m.SelectedMonth;
                       s.KeyDateText = m.KeyDateText;
                   },
                   [&s](const MonthOverviewSelection& m) {
                       s.ReportKey = ReportKey::MonthOverview;
                       s.Month = m.SelectedMonth;
                   },
                   [&s](const MonthlySelection& m) {
                       s.ReportKey = ReportKey::MonthlyFigures;
                       s.Month = m.SelectedMonth;
                   },
                   [&s](const YearOverviewSelection&) { s.ReportKey = ReportKey::YearOverview; },
               },
               selection.Of);
    return s;
}

// Whole together with AllAccounts is the first case the export's Write checks, so it is handled
// before any listing is needed.
ExportSubject AllAccountSheetsSubject() {
    ExportSubject s;
    s.ReportKey = ReportKey::Whole;
    s.AllAccounts = true;
    return s;
}

ExportSubject ChartSubject() {
    ExportSubject s;
    s.ReportKey = ReportKey::ChartOfAccounts;
    return s;
}

ExportSubject PostingMemosSubject() {
    ExportSubject s;
    s.ReportKey = ReportKey::PostingMemos;
    return s;
}

ExportSubject PlanningMemosSubject() {
    ExportSubject s;
    s.ReportKey = ReportKey::PlanningMemos;
    return s;
}

std::string ProposedExportName(const ExportSubject& subject, const Bookkeeping& bk, UiLanguage lang) {
    switch (subject.ReportKey) {
    case ReportKey::Whole:
    case ReportKey::Month:
    case ReportKey::Period:
    case ReportKey::OpenItems: {
        // AllAccounts is checked before the sheet position, since this subject has no position.
        if (subject.AllAccounts) return Pick(lang, {"KONTEN.TXT", "ACCOUNTS.TXT", "COMPTES.TXT"});
        // A position outside 1..AccountCount leaves the number out, which gives "AC.TXT" in
        // English. With a known account numbered 1000, the name is "AC1000.TXT".
        const bool known = subject.SheetAccount >= 1 && subject.SheetAccount <= bk.AccountCount;
        const std::string number =
            known ? std::to_string(bk.Accounts[static_cast<std::size_t>(subject.SheetAccount)].AccountNumber) : "";
        return Pick(lang, {"KT", "AC", "CO"}) + number + ".TXT";
    }
    case ReportKey::Journal: return "JOURNAL.TXT";
    case ReportKey::BalanceSheet: return Pick(lang, {"BILANZ.TXT", "BALANCE.TXT", "BILAN.TXT"});
    case ReportKey::SumsBalances: return Pick(lang, {"SUMSAL.TXT", "SUMBAL.TXT", "SOMETSOL.TXT"});
    case ReportKey::MonthlyFigures: return Pick(lang, {"MONEA.TXT", "MONER.TXT", "DRMOIS.TXT"});
    case ReportKey::YearOverview: return Pick(lang, {"JAHRUE.TXT", "YEARPLAN.TXT", "PLANANN.TXT"});
    case ReportKey::MonthOverview: return Pick(lang, {"MONUE.TXT", "MONPLAN.TXT", "PLANMOIS.TXT"});
    case ReportKey::ChartOfAccounts: return Pick(lang, {"NAMEN.TXT", "CHART.TXT", "PLANCMPT.TXT"});
    // Every other key, both memo kinds among them, is offered as MEMOS.TXT.
    default: return "MEMOS.TXT";
    }
}

} // namespace velmora
