#pragma once
// An evaluation's listing on paper: the rows the window shows, in the
// printout's font and orientation, their figures at the print columns of
// the report, under a header on every page (the header text, the title
// line with the name, the year or years and the report, the page number,
// the column headings), with a new page when the page is full.
#include "evaluations/listing.h"
#include "model/report_key.h"
#include "evaluations/journal_order.h"
#include "output/print_job.h"
#include "output/screen_listing.h"
#include "model/bookkeeping.h"
#include "model/session.h"

#include <vector>

namespace velmora {

struct PrintColumn {
    ColumnId Id = ColumnId::Blank;
    int Column = 0;     // print column where the cell starts
    int RightTwips = 0; // > 0: right-aligned, ending this far right of the column
};

struct ListingPrintLayout {
    FontFace Face = FontFace::Arial;
    int Points = 10;
    bool Landscape = false;
    int TitleColumn = 5;
    int PageColumn = 116;
    std::vector<PrintColumn> Columns;
    Text3 Title;              // after the name and the year(s), before the detail
    bool DetailInCapitals = false;
    bool WithYears = true;    // the VAT values name their period instead
    Text3 Progress;           // the print window's caption, the page number after it
    bool Bars = false;        // "¦" before every column but the first
    // Classes (1 assets .. 4 revenue) whose heading starts a new page: the
    // liabilities and the income statement, the overviews' revenue.
    std::vector<int> NewPageAtClasses;
    int MaxLinesPerPage = 0;        // the overviews: 45 account lines a page
    int TableIndentChars = 0;       // the landscape table starts this many columns in
};

// The layout of the report an evaluation prints.
ListingPrintLayout PrintLayoutOf(Evaluation evaluation);
// The VAT pre-declaration's values: 58 lines a page.
ListingPrintLayout VatValuesPrintLayout();

// The listing printed as one document; stops after the page on which the
// job was cancelled. `detail`: what the window chose (the month, the key
// date, the account) for the title line.
void PrintListing(PrintJob& job, const Listing& listing, const ListingPrintLayout& layout, const std::string& detail,
                  bool endDocument = true);

// The detail of a window's caption for the title line: what follows the
// bookkeeping's name ("Konto 1000 Kasse,  Monat Januar").
std::string CaptionDetail(const Listing& listing);
// The journal's title for its order ("Journal nach Buchungsnummer
// geordnet"); "" for an order the report names otherwise.
std::string JournalPrintTitle(JournalOrder order, UiLanguage lang);
// A month's long name, the detail of the monthly reports' titles.
std::string MonthDetail(UiLanguage lang, int month);

// The whole sheet of every detail account from the first asset on, each
// account on pages of its own numbered from 1, all in one document.
void PrintAllAccountSheets(PrintJob& job, Session& session, Bookkeeping& bk);

} // namespace velmora
