/*
 * Maps each report key to the short upper-case name its report design used. None, and any value no
 * case names, both give the empty string.
 */
#include "model/report_key.h"

namespace velmora {

const char* ReportKeyText(ReportKey key) {
    switch (key) {
    case ReportKey::None: return "";
    case ReportKey::Whole: return "GANZ";
    case ReportKey::Month: return "MONAT";
    case ReportKey::Period: return "PERIODE";
    case ReportKey::OpenItems: return "OP";
    case ReportKey::CurrentBalance: return "STAND";
    case ReportKey::Journal: return "JOURNAL";
    case ReportKey::BalanceSheet: return "BILANZ";
    case ReportKey::SumsBalances: return "SUMSAL";
    case ReportKey::MonthlyFigures: return "MONEA";
    case ReportKey::YearOverview: return "JAHRUE";
    case ReportKey::MonthOverview: return "MONUE";
    case ReportKey::ChartOfAccounts: return "NAMEN";
    case ReportKey::PostingMemos: return "BUCHMEMO";
    case ReportKey::PlanningMemos: return "PLANMEMO";
    }
    // Reached only when `key` holds a value outside the listed enumerators, such as a byte cast
    // into the enum.
    return "";
}

} // namespace velmora
