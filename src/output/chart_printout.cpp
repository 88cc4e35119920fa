/*
 * Prints the chart of accounts. It writes a page header, then walks the table rows from 1 to
 * AccountCount, putting a bold class title before the row where a class begins and one line for
 * each row whose name is not all blanks. The header is repeated after each full page. A failed
 * header or class title returns at once without ending the document; a stopped job or a failed
 * later header breaks out of the loop, and the document is then ended.
 */
#include "output/chart_printout.h"
#include "output/chart_headings.h"

namespace velmora {
namespace {

constexpr Text3 kTitle{", KONTENPLAN", ", CHART OF ACCOUNTS", ", PLAN COMPTABLE"};
constexpr Text3 kProgress{"Drucke Kontenliste", "Printing chart of accounts", "Impression du plan comptable"};
// Writes the class title in bold with two line ends after it, then sets the regular font back. It
// answers false when either font change fails, which ends the whole printout.
bool PrintClassTitle(PrintJob& job, int cls) {
    if (!job.Font(FontFace::Arial, 10, true)) return false;
    job.Surface().TextAt(12, ClassTitle(cls, job.Language()));
    job.Surface().NewLine();
    job.Surface().NewLine();
    return job.Font(FontFace::Arial, 10);
}

void AccountLine(PrintJob& job, const AccountRow& a) {
    PrintSurface& s = job.Surface();
    if (a.AccountNumber != 0) s.TextAt(12, std::to_string(a.AccountNumber));
    // A level outside 1..4 is printed as 4. The name moves three columns per level, so it starts
    // at column 23 for level 1 and at column 32 for level 4.
    const int level = a.AccountLevel >= 1 && a.AccountLevel <= 4 ? a.AccountLevel : 4;
    s.TextAt(20 + 3 * level, "  " + a.AccountName);
    const std::string note = KindNote(a.AccountKind, job.Language());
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
        if (const int c = ClassStartingAt(bk, row); c > 0 && !PrintClassTitle(job, c)) return;
        if (a.AccountName.find_first_not_of(' ') == std::string::npos) continue; // an empty row prints nothing
        AccountLine(job, a);
        // No page break after the last row, so a full last page is not followed by a page that has
        // only a header.
        if (job.PageFull() && row < bk.AccountCount) {
            job.EndPage();
            if (job.Stopped() || !job.PageHeader(title)) break;
        }
    }
    job.Surface().EndDocument();
}

} // namespace velmora
