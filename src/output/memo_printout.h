#pragma once
// Memos on paper: the memos of postings, the planning memos of accounts,
// and the one memo the memo window prints. Each memo under its heading,
// its text broken at spaces into lines of at most 9999 twips.
#include "output/print_job.h"

#include <string>

namespace velmora {

// One memo's heading (bold) and text from column 12, a new page first when
// the page has no room left; an empty line after it. False when the job
// stopped (cancelled between pages, or a font missing).
bool PrintMemo(PrintJob& job, const std::string& heading, const std::string& text, const std::string& pageTitle);

// All memos of postings (in number order) or all planning memos (in chart
// order), each a document; false when a memo file could not be read (told).
bool PrintPostingMemos(PrintJob& job);
bool PrintPlanningMemos(PrintJob& job);

// The page title of the posting or the planning memos.
std::string MemoPrintoutTitle(UiLanguage lang, bool postings);
// "Offener Posten. " before an open item's text (flag A "O"), else "".
std::string OpenItemText(UiLanguage lang, const std::string& flagA);

// The words of a memo's heading: the printout and the export file word
// them a little differently.
struct MemoHeadingWords {
    Text3 Posting;    // "Memo zu Buchung Nr. "
    Text3 Of;         // " v. "
    Text3 Concerning; // ", betr. Konten"
    Text3 And;        // " und"
    Text3 Account;    // "Memo zu Konto Nr. "
};
// The printout's words.
extern const MemoHeadingWords kPrintedMemoHeading;

// "Memo zu Buchung Nr. 123 v. 1.4, betr. Konten 1000 und 3000:" and
// "Memo zu Konto Nr. 1000  Kasse:", in the language.
std::string PostingMemoHeading(const Session& session, const Bookkeeping& bk, std::int32_t posting,
                               const MemoHeadingWords& words);
std::string AccountMemoHeading(const Bookkeeping& bk, UiLanguage lang, int position, const MemoHeadingWords& words);

} // namespace velmora
