#pragma once
// The writers of the export files, one per report, over the fields of
// ExportFields. Internal to the export: ExportText picks the writer.
#include "evaluations/listing.h"
#include "model/bookkeeping.h"
#include "model/session.h"
#include "output/chart_headings.h"
#include "output/export_fields.h"
#include "output/screen_listing.h"
#include "output/listing_export.h"

#include <string>

namespace velmora {

struct ExportContext {
    ExportContext(Session& s, const Bookkeeping& b, ExportFields& f)
        : session(s), bk(b), fields(f), format{s.Dates, s.Numbers} {}

    Session& session;
    const Bookkeeping& bk;
    ExportFields& fields;
    ScreenFormat format; // made once: every figure of the file is formatted with it

    UiLanguage Lang() const { return session.Language; }
    // "NAME: 1996" or "NAME: 1996/1997", the name in the character set chosen.
    std::string NameAndYears() const;
    // A value of the listing as the export writes it: a text without the
    // blanks the screen sets it apart with, a figure in the user's format.
    std::string Cell(const Listing& listing, const ListingRow& row, std::size_t column) const;
    // The same as a text field, made in place (in the DOS set if `converted`
    // and that was chosen).
    void CellField(const Listing& listing, const ListingRow& row, std::size_t column, bool converted = false);
};

void ExportAccountSheet(ExportContext& x, const Listing& sheet, ReportKey key, int position);
// False when a sheet stopped at a posting that could not be read.
bool ExportAllAccountSheets(ExportContext& x, Bookkeeping& bk);
void ExportJournal(ExportContext& x, const Listing& journal, JournalOrder order);
void ExportBalanceSheet(ExportContext& x, const Listing& balance, const std::string& KeyDateText);
void ExportMonthlyFigures(ExportContext& x, const Listing& monthly, int month);
void ExportSumsBalances(ExportContext& x, const Listing& sums, int month, const std::string& KeyDateText);
void ExportYearOverview(ExportContext& x, const Listing& overview);
void ExportMonthOverview(ExportContext& x, const Listing& overview, int month);
void ExportChart(ExportContext& x);
// False when a memo file could not be read (told).
bool ExportMemos(ExportContext& x, bool postings);

} // namespace velmora
