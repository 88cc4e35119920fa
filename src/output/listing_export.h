#pragma once
// An evaluation as a text file for other programs: one line per printed
// line, the fields in the separator, quotes and character set chosen.
// What is written follows the listing the evaluation built (or, for the
// chart of accounts, the memos and every account's sheet, the books
// themselves); the subject says which report it is and what its title
// lines name besides.
#include "evaluations/journal_order.h"
#include "evaluations/listing.h"
#include "model/bookkeeping.h"
#include "model/report_key.h"
#include "model/session.h"
#include "output/export_options.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct SheetSelection;
struct JournalSelection;
struct ClassListingSelection;

struct ExportSubject {
    velmora::ReportKey ReportKey = ReportKey::None;
    bool AllAccounts = false;  // Whole: the sheets of every account in one file
    int SheetAccount = 0;      // one account's sheet: its table position
    JournalOrder Order = JournalOrder::None;
    std::string KeyDateText;   // the balance sheet's key date; the sums' month end
    int Month = 0;             // totals and balances, monthly figures, month overview
};

ExportSubject SubjectOf(const SheetSelection& selection);
ExportSubject SubjectOf(const JournalSelection& selection);
ExportSubject SubjectOf(const ClassListingSelection& selection);
// The exports that need no window's choices.
ExportSubject AllAccountSheetsSubject();
ExportSubject ChartSubject();
ExportSubject PostingMemosSubject();
ExportSubject PlanningMemosSubject();

// The file name offered for the export ("BILANZ.TXT", "AC1000.TXT").
std::string ProposedExportName(const ExportSubject& subject, const Bookkeeping& bk, UiLanguage lang);

// The whole file. `listing` is the one the window built for its subject
// (nullptr for the chart, the memos and every account's sheet). Nothing
// when there is nothing sound to write: a listing that stopped at a posting
// that could not be read, a memo file that could not be read (the user
// has been told).
std::optional<std::string> ExportText(Session& session, Bookkeeping& bk, const ExportSubject& subject,
                                      const Listing* listing, const ExportOptions& options);

// Replaces `file` with the bytes, whole or not at all; a failure is told
// ("Error writing file " and the path) and answered false.
bool WriteExportFile(Session& session, const std::filesystem::path& file, std::string_view bytes);

} // namespace velmora
