#pragma once
// What every printout shares: its fonts (a missing one is told and ends
// the job, the program goes on), the page number, the page header of the
// chart of accounts, the memos and the totals and balances list, the rule
// when a page is full, the bar between columns, amounts in fields that
// never lose a digit, and the check of the temporary folder's free space.
#include "model/bookkeeping.h"
#include "model/currency.h"
#include "model/session.h"
#include "output/print_surface.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace velmora {

// The period's year as four digits, or both years ("1996/1997").
std::string PeriodYearsText(const Bookkeeping& bk);
// "DEMO: 1996/1997": the bookkeeping's name in capitals and its year(s), as
// the printouts' and the export files' titles begin.
std::string NameAndYearsText(const Bookkeeping& bk);

// The absolute amount as "##,###,##0.00" with the user's characters,
// right-aligned in a field of `width` characters; an amount wider than the
// field is printed whole (never cut on the left).
std::string AmountField(int width, Currency amount, const NumberSettings& numbers);

// Printing needs this much free room in the temporary folder.
inline constexpr std::int64_t kPrintTempSpace = 700000;
// The message when there is less; nothing when there is enough.
std::string NoTempSpaceText(UiLanguage lang, const std::filesystem::path& folder, std::int64_t freeBytes);

class PrintJob {
public:
    PrintJob(Session& session, const Bookkeeping& bk, PrintSurface& surface)
        : session_(session), bk_(bk), surface_(surface) {}

    Session& session() { return session_; }
    const Bookkeeping& Books() const { return bk_; }
    PrintSurface& Surface() { return surface_; }
    UiLanguage Language() const { return session_.Language; }

    // The font for what follows; a font that is not there is told once
    // and stops the job.
    bool Font(FontFace face, int points, bool bold = false, bool underline = false);
    // The user cancelled, or a font was missing: the report stops.
    bool Stopped() const { return stopped_ || surface_.Cancelled(); }

    int PageNumber() const { return pageNumber_; }
    void ResetPageNumber() { pageNumber_ = 0; }
    void RaisePageNumber() { ++pageNumber_; }

    // The page header of the chart of accounts and the memo printouts
    // (Arial 10): the header text, the bold and underlined title line with
    // the name, the year or years and the title, the page number at column
    // 120, an empty line. False when the job stopped.
    bool PageHeader(const std::string& title);

    // Whether the print position has reached the page's height less eight
    // lines of "X": the page is full.
    bool PageFull() const;
    // The page ends; the next begins (the document goes on).
    void EndPage() { surface_.NewPage(); }

    // "¦ " at a print column, the line going on.
    void Bar(int column);

private:
    Session& session_;
    const Bookkeeping& bk_;
    PrintSurface& surface_;
    int pageNumber_ = 0;
    bool stopped_ = false;
};

} // namespace velmora
