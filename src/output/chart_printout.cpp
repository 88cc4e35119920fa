#include "output/chart_printout.h"

namespace velmora {
namespace {

constexpr Text3 kTitle{", KONTENPLAN", ", CHART OF ACCOUNTS", ", PLAN COMPTABLE"};
constexpr Text3 kProgress{"Drucke Kontenliste", "Printing chart of accounts", "Impression du plan comptable"};
constexpr Text3 kClassTitles[4] = {{"AKTIVEN", "ASSETS", "ACTIF"},
                                   {"PASSIVEN", "LIABILITIES", "PASSIF"},
                                   {"AUFWAND", "EXPENDITURE", "DEPENSES"},
                                   {"ERTRAG", "REVENUE", "REVENU"}};
// The notes of the special kinds, by kind code (debtor, creditor, interim, capital).
constexpr Text3 kKindNotes[9] = {{"", "", ""},
                                 {"", "", ""},
                                 {"(Debitor)", "(Account receivable)", "(D\xE9" "biteur)"},
                                 {"", "", ""},
                                 {"(Kreditor)", "(Account payable)", "(Cr\xE9" "ancier)"},
                                 {"", "", ""},
                                 {"", "", ""},
                                 {"(Sammelkonto)", "(Interim account)", "(Compte int\xE9rime)"},
                                 {"(Startkapitalkonto)", "(Capital account)", "(Compte capital)"}};

// The class whose first row this is (0 assets .. 3 revenue), or -1.
int ClassStartingAt(const Bookkeeping& bk, int row) {
    for (int c = 0; c < 4; ++c)
        if (bk.ClassBounds[static_cast<std::size_t>(1 + 2 * c)] == row) return c;
    return -1;
}

bool ClassTitle(PrintJob& job, int c) {
    if (!job.Font(FontFace::Arial, 10, true)) return false;
    job.Surface().TextAt(12, Pick(job.Language(), kClassTitles[c]));
    job.Surface().NewLine();
    job.Surface().NewLine();
    return job.Font(FontFace::Arial, 10);
}

void AccountLine(PrintJob& job, const AccountRow& a) {
    PrintSurface& s = job.Surface();
    if (a.AccountNumber != 0) s.TextAt(12, std::to_string(a.AccountNumber));
    const int level = a.AccountLevel >= 1 && a.AccountLevel <= 4 ? a.AccountLevel : 4;
    s.TextAt(20 + 3 * level, "  " + a.AccountName);
    const std::string note =
        a.AccountKind >= 0 && a.AccountKind <= 8 ? Pick(job.Language(), kKindNotes[a.AccountKind]) : std::string();
    if (!note.empty()) s.Text("  " + note);
    s.NewLine();
}

} // namespace

void PrintChartOfAccounts(PrintJob& job) {
    const Bookkeeping& bk = job.Books();
    const std::string title = Pick(job.Language(), kTitle);
    job.Surface().Progress(Pick(job.Language(), kProgress));
    job.ResetPageNumber();
    if (!job.PageHeader(title)) return;
    for (int row = 1; row <= bk.AccountCount; ++row) {
        const AccountRow& a = bk.Accounts[static_cast<std::size_t>(row)];
        if (const int c = ClassStartingAt(bk, row); c >= 0 && !ClassTitle(job, c)) return;
        if (a.AccountName.find_first_not_of(' ') == std::string::npos) continue; // an empty row prints nothing
        AccountLine(job, a);
        if (job.PageFull() && row < bk.AccountCount) {
            job.EndPage();
            if (job.Stopped() || !job.PageHeader(title)) break;
        }
    }
    job.Surface().EndDocument();
}

} // namespace velmora
