/*
 * Prints an evaluation's listing on pages, following a layout. The layout says which listing
 * column goes at which character column, in which font, and when a page ends. PrintLayoutOf and
 * VatValuesPrintLayout build the layouts. PrintListing places the table and runs a ListingPrinter,
 * which prints a header on every page (title, page number, column titles) and then the rows one by
 * one. A page ends at a heading whose detail is in NewPageAtClasses, after a number of posting
 * lines, or when the page is full. A failed font change or a stopped job ends the printing.
 */
#include "output/listing_printout.h"

#include "evaluations/account_sheet.h"
#include "evaluations/period_months.h"
#include "model/text_helpers.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr Text3 kPage{"Seite ", "Page ", "Page "};
constexpr int kAmount = 1300, kWholeAmount = 1250, kNumber = 600;

// The listing's column holding `id`, or -1.
int ColumnOf(const Listing& listing, ColumnId id) {
    // The first match wins. A result of -1 makes that print column be skipped in the header and in
    // every row.
    for (std::size_t c = 0; c < listing.Columns.size(); ++c)
        if (listing.Columns[c].Id == id) return static_cast<int>(c);
    return -1;
}

class ListingPrinter {
public:
    ListingPrinter(PrintJob& job, const Listing& listing, const ListingPrintLayout& layout, std::string detail)
        : job_(job), s_(job.Surface()), listing_(listing), layout_(layout), detail_(std::move(detail)),
          format_{job.session().Dates, job.session().Numbers} {
        // Which of the listing's columns each print column shows, looked up once.
        for (const PrintColumn& pc : layout_.Columns) shown_.push_back(ColumnOf(listing_, pc.Id));
    }

    // With endDocument false the document stays open, so several listings can share one document,
    // as every account's sheet does.
    void Print(bool endDocument) {
        job_.ResetPageNumber();
        if (!Header()) return;
        int lines = 0;
        for (const ListingRow& row : listing_.Rows) {
            // A heading whose detail is in NewPageAtClasses starts a new page. This does not
            // happen while nothing has been counted on the page yet, so a heading already at the
            // top of a page does not leave an empty page behind.
            if (row.Kind == ListingRowKind::Heading && rowsOnPage_ > 0 &&
                std::find(layout_.NewPageAtClasses.begin(), layout_.NewPageAtClasses.end(), row.Detail) !=
                    layout_.NewPageAtClasses.end()) {
                // The line count restarts with the new page, so MaxLinesPerPage counts from the
                // top of that page.
                lines = 0;
                if (!NextPage()) return;
            }
            ++rowsOnPage_;
            if (!Row(row)) return;
            // Only posting lines count toward MaxLinesPerPage; headings, totals, underlines and
            // empty rows do not.
            if (row.Kind == ListingRowKind::Line) ++lines;
            if (!AfterRow(row, lines)) return;
        }
        if (endDocument) s_.EndDocument();
    }

private:
    // Every character column is shifted by the layout's table indent, which PrintListing sets for
    // the centred wide table.
    int Col(int column) const { return layout_.TableIndentChars + column; }

    bool Header() {
        const UiLanguage lang = job_.Language();
        // The number is raised at the start of every header, so each page gets the next number,
        // the first page included.
        job_.RaisePageNumber();
        s_.Progress(Pick(lang, layout_.Progress) + " " + std::to_string(job_.PageNumber()));
        if (!job_.Font(layout_.Face, layout_.Points)) return false;
        s_.NewLine();
        s_.TextAt(Col(layout_.TitleColumn), job_.Books().PrintHeaderText);
        s_.NewLine();
        if (!job_.Font(layout_.Face, layout_.Points, true, true)) return false;
        // The title line holds the books' name (with the years, or in capitals without them), then
        // the report title, then the detail, in capitals when the layout asks for it.
        s_.TextAt(Col(layout_.TitleColumn), (layout_.WithYears ? NameAndYearsText(job_.Books())
                                                                : Capitals1252(job_.Books().BookkeepingName)) +
                                                Pick(lang, layout_.Title) +
                                                (layout_.DetailInCapitals ? Capitals1252(detail_) : detail_));
        if (!job_.Font(layout_.Face, layout_.Points)) return false;
        s_.TextAt(Col(layout_.PageColumn), Pick(lang, kPage) + " " + std::to_string(job_.PageNumber()) + " ");
        s_.NewLine();
        s_.NewLine();
        if (!job_.Font(layout_.Face, layout_.Points, true)) return false;
        // One line is printed per header row of the listing. Titles are trimmed before they are
        // placed, so a right-aligned title ends at its column's edge.
        for (int headerRow = 0; headerRow < listing_.HeaderRows; ++headerRow) {
            for (std::size_t i = 0; i < layout_.Columns.size(); ++i) {
                const PrintColumn& pc = layout_.Columns[i];
                const int c = shown_[i];
                if (c < 0) continue;
                Bar(pc);
                const std::string title = TrimmedBlanks(ScreenTitle(listing_, headerRow, static_cast<std::size_t>(c)));
                Cell(pc, title);
            }
            s_.NewLine();
        }
        return job_.Font(layout_.Face, layout_.Points);
    }

    void Bar(const PrintColumn& pc) {
        // There is no bar before the first column; each other bar stands two characters left of
        // the column it opens.
        if (layout_.Bars && &pc != &layout_.Columns.front()) job_.Bar(Col(pc.Column) - 2);
    }

    void Cell(const PrintColumn& pc, const std::string& text) {
        // For a right-aligned column the position is moved to the column first, and the text is
        // then aligned with RightTwips; a column without RightTwips is written from its column on.
        if (pc.RightTwips > 0) {
            s_.TextAt(Col(pc.Column), "");
            s_.RightAligned(text, pc.RightTwips);
        } else {
            s_.TextAt(Col(pc.Column), text);
        }
    }

    bool Row(const ListingRow& row) {
        switch (row.Kind) {
        case ListingRowKind::Empty: EmptyRow(); return true;
        case ListingRowKind::Underline:
        case ListingRowKind::DoubleUnderline:
            // Across the table: the portrait reports' width, the wide list's page.
            s_.Rule(s_.ColumnTwips(Col(layout_.Columns.front().Column)),
                    layout_.Landscape ? s_.ColumnTwips(Col(165)) : 10950);
            return true;
        // A heading is always bold, whatever TotalsInBold says, and the regular font is set back
        // after it.
        case ListingRowKind::Heading: {
            if (!job_.Font(layout_.Face, layout_.Points, true)) return false;
            Values(row);
            s_.NewLine();
            return job_.Font(layout_.Face, layout_.Points);
        }
        default: {
            // Totals and other rows that are not posting lines are bold only when the listing asks
            // for it, and the font is set back only if it was changed.
            const bool bold = row.Kind != ListingRowKind::Line && listing_.TotalsInBold;
            if (bold && !job_.Font(layout_.Face, layout_.Points, true)) return false;
            Values(row);
            s_.NewLine();
            return !bold || job_.Font(layout_.Face, layout_.Points);
        }
        }
    }

    void Values(const ListingRow& row) {
        for (std::size_t i = 0; i < layout_.Columns.size(); ++i) {
            const PrintColumn& pc = layout_.Columns[i];
            const int c = shown_[i];
            if (c < 0) continue;
            Bar(pc);
            const std::string text = ScreenCell(listing_, &row, static_cast<std::size_t>(c), format_);
            // Blanks around the screen text are trimmed before right-aligning, so they cannot
            // shift a figure away from its edge.
            Cell(pc, pc.RightTwips > 0 ? TrimmedBlanks(text) : text);
        }
    }

    // An empty row; in a barred table the bars go through it.
    void EmptyRow() {
        if (layout_.Bars)
            for (std::size_t i = 0; i < layout_.Columns.size(); ++i)
                if (shown_[i] >= 0) Bar(layout_.Columns[i]);
        s_.NewLine();
    }

    bool NextPage() {
        // This resets the count that the class-heading rule reads. No header follows if the job
        // was stopped while the page ended.
        rowsOnPage_ = 0;
        job_.EndPage();
        return !job_.Stopped() && Header();
    }

    bool AfterRow(const ListingRow& row, int& lines) {
        // With a line limit, only posting lines end a page, and a full page is not checked for
        // them. At 45, for example, the page ends after the 45th posting line counted since the
        // page began.
        if (layout_.MaxLinesPerPage > 0 && row.Kind == ListingRowKind::Line) {
            if (lines % layout_.MaxLinesPerPage == 0) {
                lines = 0;
                return NextPage();
            }
            // An empty row follows every fifth posting. It is skipped when that fifth line also
            // ended the page, because the break returns first.
            if (row.EndsBlockOfFive) EmptyRow();
            return true;
        }
        // With no line limit, and for every row that is not a posting line, the page ends when the
        // surface reports it full.
        if (row.EndsBlockOfFive) EmptyRow();
        return !job_.PageFull() || NextPage();
    }

    PrintJob& job_;
    PrintSurface& s_;
    const Listing& listing_;
    const ListingPrintLayout& layout_;
    std::string detail_;
    ScreenFormat format_;
    std::vector<int> shown_; // by print column: the listing's column, -1 for none
    int rowsOnPage_ = 0;
};

} // namespace

// Starts from the layout's defaults and sets only what differs for each evaluation; an evaluation
// not listed here keeps the defaults.
ListingPrintLayout PrintLayoutOf(Evaluation evaluation) {
    ListingPrintLayout l;
    switch (evaluation) {
    case Evaluation::AccountSheet:
        l.Points = 9;
        // Each entry holds the listing column, its character column and, for right-aligned
        // figures, the RightTwips value that Cell passes on.
        l.Columns = {{ColumnId::Date, 5},          {ColumnId::Text, 13},          {ColumnId::Memo, 50},
                     {ColumnId::CounterAccount, 55}, {ColumnId::Debit, 65, kAmount}, {ColumnId::Credit, 83, kAmount},
                     {ColumnId::Balance, 101, kAmount}, {ColumnId::Record, 119, kNumber}};
        l.Title = {", ", ", ", ", "};
        l.Progress = {"Drucke Kontoblatt, Seite", "Printing account sheet, page", "Impression de la feuille de compte, page"};
        break;
    case Evaluation::Journal:
        l.Points = 9;
        l.Columns = {{ColumnId::Date, 5},          {ColumnId::Text, 13},           {ColumnId::Memo, 50},
                     {ColumnId::DebitAccount, 55}, {ColumnId::CreditAccount, 65}, {ColumnId::Amount, 83, kAmount},
                     {ColumnId::Record, 101, kNumber}};
        l.Title = {", ", ", ", ", "};
        l.Progress = {"Drucke Journal, Seite", "Printing journal report, page", "Impression du journal, page"};
        break;
    case Evaluation::BalanceSheet:
    case Evaluation::MonthlyFigures:
        l.TitleColumn = 12;
        l.PageColumn = 120;
        l.Columns = {{ColumnId::AccountNumber, 12}, {ColumnId::Name, 22}, {ColumnId::Debit, 70, kAmount},
                     {ColumnId::Credit, 90, kAmount}};
        // The balance sheet starts a new page at headings whose detail is 2 or 3, unless the
        // heading is already at the top of a page.
        if (evaluation == Evaluation::BalanceSheet) l.NewPageAtClasses = {2, 3};
        if (evaluation == Evaluation::BalanceSheet) {
            l.Title = {", BILANZ am ", ", BALANCE per ", ", BILAN au "};
            l.Progress = {"Drucke Bilanz, Seite", "Printing balance sheet, page", "Impression du bilan, page"};
        } else {
            l.Title = {", Aufw\xE4nde und Ertr\xE4ge im ", ", Expenditure and revenue in ", ", D\xE9penses et revenu en "};
            l.Progress = {"Drucke Aufw\xE4nde und Ertr\xE4ge, Seite", "Printing expenditure and revenue, page",
                          "Impression des d\xE9penses et revenus, page"};
        }
        break;
    case Evaluation::SumsBalances:
        l.Face = FontFace::CourierNew;
        l.Points = 8;
        l.Landscape = true;
        l.TitleColumn = 0;
        l.PageColumn = 145;
        l.Bars = true;
        // 165 characters: number, name, month, then eight amounts of 15.
        l.Columns = {{ColumnId::AccountNumber, 0},            {ColumnId::Name, 9},
                     {ColumnId::LatestMonth, 41},             {ColumnId::OpeningDebit, 46, 1150},
                     {ColumnId::OpeningCredit, 61, 1150},     {ColumnId::MonthDebit, 76, 1150},
                     {ColumnId::MonthCredit, 91, 1150},       {ColumnId::CumulativeDebit, 106, 1150},
                     {ColumnId::CumulativeCredit, 121, 1150}, {ColumnId::BalanceDebit, 136, 1150},
                     {ColumnId::BalanceCredit, 151, 1150}};
        l.Title = {", SUMMEN- UND SALDENLISTE FUER: ", ", SUMS A BALANCES LIST FOR: ", ", LISTE DES SOMMES ET SOLDES POUR: "};
        l.Progress = {"Drucke Summen- und Saldenliste, Seite", "Printing sums and balances list, page",
                      "Impression des sommes et soldes, page"};
        break;
    case Evaluation::YearOverview:
    case Evaluation::MonthOverview:
        l.Points = 9;
        l.TitleColumn = 9;
        l.PageColumn = 120;
        l.Bars = true;
        // Planning reports end a page after 45 posting lines and also start one at the heading
        // whose detail is 4.
        l.MaxLinesPerPage = 45;
        l.NewPageAtClasses = {4};
        l.Columns = {{ColumnId::AccountNumber, 9},  {ColumnId::Name, 20},          {ColumnId::Memo, 58},
                     {ColumnId::LastYear, 63, 1150}, {ColumnId::Budget, 79, kWholeAmount},
                     {ColumnId::Estimate, 96, kWholeAmount}, {ColumnId::Actual, 96, kWholeAmount},
                     {ColumnId::ActualPlusEstimate, 113, kWholeAmount}, {ColumnId::FixWarning, 130}};
        if (evaluation == Evaluation::YearOverview) {
            l.Title = {", JAHRESUEBERSICHT", ", YEARLY PLANNING REPORT", ", RAPPORT ANNUEL DE PLANIFICATION"};
        } else {
            // The month overview replaces the whole column set: it has no last-year column and no
            // actual-plus-estimate column, and Actual moves to column 113.
            l.Columns = {{ColumnId::AccountNumber, 9},  {ColumnId::Name, 20}, {ColumnId::Memo, 58},
                         {ColumnId::Budget, 79, kWholeAmount}, {ColumnId::Estimate, 96, kWholeAmount},
                         {ColumnId::Actual, 113, kWholeAmount}};
            l.Title = {", UEBERSICHT UEBER DEN MONAT ", ", PLANNING REPORT FOR ", ", RAPPORT DE PLANIFICATION POUR "};
            l.DetailInCapitals = true;
        }
        l.Progress = {"Drucke \xDC" "bersicht, Seite", "Printing planning report, page",
                      "Impression du rapport de planification, page"};
        break;
    }
    return l;
}

ListingPrintLayout VatValuesPrintLayout() {
    ListingPrintLayout l;
    l.Points = 9;
    l.TitleColumn = 9;
    l.PageColumn = 120;
    l.MaxLinesPerPage = 58;
    l.Columns = {{ColumnId::VatLine, 9},           {ColumnId::Text, 15},          {ColumnId::TurnoverGross, 62, kAmount},
                 {ColumnId::TurnoverNet, 80, kAmount}, {ColumnId::Tax, 98, kAmount}, {ColumnId::VatCheck, 116}};
    l.Title = {": Werte der Umsatzsteuervoranmeldung", ": VAT summary report", ": Rapport sommaire TVA"};
    // With WithYears false, the title starts with the books' name in capitals and no years.
    l.WithYears = false;
    l.Progress = {"Drucke Umsatzsteuervoranmeldung, Seite", "Printing VAT summary report, page",
                  "Impression du rapport sommaire TVA, page"};
    return l;
}

void PrintListing(PrintJob& job, const Listing& listing, const ListingPrintLayout& layout, const std::string& detail,
                  bool endDocument) {
    job.Surface().SetLandscape(layout.Landscape);
    // Works on a copy, so the caller's layout keeps its own table indent.
    ListingPrintLayout placed = layout;
    // The wide table is centred on the page: its 165 characters of the
    // fixed-width font in the middle of what the page holds.
    if (layout.Landscape && layout.Face == FontFace::CourierNew) {
        // For example, at 8 points a character takes 96 twips, so a page 19200 twips wide holds
        // 200 characters and the indent is (200 - 165) / 2 = 17. A page that holds 165 characters
        // or fewer gets no indent.
        const int characters = job.Surface().PageWidthTwips() / (layout.Points * 12);
        placed.TableIndentChars = characters > 165 ? (characters - 165) / 2 : 0;
    }
    ListingPrinter(job, listing, placed, detail).Print(endDocument);
}

std::string JournalPrintTitle(JournalOrder order, UiLanguage lang) {
    static constexpr Text3 kByNumber{"Journal nach Buchungsnummer geordnet",
                                     "Journal report, sorted according to transaction no.",
                                     "Journal, arrang\xE9 par ordre du no. de transaction"};
    static constexpr Text3 kByDate{"Journal nach Datum/Buchungsnummer geordnet",
                                   "Journal report, sorted according to date/transaction no.",
                                   "Journal, arrang\xE9 par ordre de date/no. de transaction"};
    if (order == JournalOrder::ByNumber) return Pick(lang, kByNumber);
    if (order == JournalOrder::ByDate) return Pick(lang, kByDate);
    // The order by account, or any other order, gets an empty title.
    return "";
}

std::string MonthDetail(UiLanguage lang, int month) {
    const std::optional<MonthNames> name = MonthName(lang, month);
    // A month without a name gives an empty detail.
    return name ? name->LongName : std::string();
}

std::string CaptionDetail(const Listing& listing) {
    const std::size_t colon = listing.Caption.find(": ");
    // Takes the text after the first ": " of the caption, so "Account: 1000 Cash" gives "1000
    // Cash". A caption without ": " is used whole.
    return colon == std::string::npos ? listing.Caption : listing.Caption.substr(colon + 2);
}

void PrintAllAccountSheets(PrintJob& job, Session& session, Bookkeeping& bk) {
    const ListingPrintLayout layout = PrintLayoutOf(Evaluation::AccountSheet);
    bool first = true;
    // Every sheet after the first starts on a new page. Returning false once the job is stopped
    // ends the walk over the sheets.
    ForEachWholeSheet(session, bk, [&](const Listing& sheet, int) {
        if (!first) job.EndPage();
        first = false;
        // false keeps the document open for the next sheet; the single EndDocument after the walk
        // closes all of them.
        PrintListing(job, sheet, layout, CaptionDetail(sheet), false);
        return !job.Stopped();
    });
    job.Surface().EndDocument();
}

} // namespace velmora
