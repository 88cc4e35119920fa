// The journal as an export file: the title with the order's subtitle, the
// headings, one line per posting of the selection.
#include "evaluations/journal.h"
#include "output/export_parts.h"
#include "output/listing_printout.h"
#include "output/print_job.h"

namespace velmora {
namespace {

// The subtitle of the order, on the title line (one year) or a line of its
// own (two years); the order by account has none.
void Subtitle(ExportFields& f, JournalOrder order, UiLanguage lang) {
    f.Text(JournalPrintTitle(order, lang));
    for (int i = 0; i < (order == JournalOrder::ByNumber ? 3 : 1); ++i) f.Nothing();
}

void TitleLines(ExportContext& x, JournalOrder order) {
    ExportFields& f = x.fields;
    const bool twoYears = PeriodYearsText(x.bk).find('/') != std::string::npos;
    const bool subtitled = order != JournalOrder::ByAccount;
    f.Text(x.NameAndYears());
    if (twoYears) {
        f.Nothing();
        f.Nothing();
        f.Nothing();
        f.EndLine();
        if (subtitled) {
            Subtitle(f, order, x.Lang());
            f.EndLine();
        }
        f.EmptyLine();
    } else if (subtitled) {
        Subtitle(f, order, x.Lang());
        f.EndLine();
        f.EmptyLine();
    } else {
        // This line end closes the title line: no empty line follows.
        f.Nothing();
        f.EndLine();
    }
}

} // namespace

void ExportJournal(ExportContext& x, const Listing& journal, JournalOrder order) {
    ExportFields& f = x.fields;
    TitleLines(x, order);
    // The headings are the journal's own columns'.
    for (const ListingColumn& column : journal.Columns) f.Text(column.Title);
    f.EndLine();
    for (const ListingRow& row : journal.Rows) {
        if (row.Kind != ListingRowKind::Line) continue;
        for (std::size_t c = 0; c < kJournalColumns; ++c) {
            if (c == kJournalText) x.CellField(journal, row, c, true);
            else x.CellField(journal, row, c);
        }
        f.EndLine();
        if (row.EndsBlockOfFive) f.EmptyLine();
    }
}

} // namespace velmora
