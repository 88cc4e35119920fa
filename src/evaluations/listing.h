#pragma once
// A listing: what an evaluation computes, before any output gives it a
// form. Its columns say what they hold (an id, a title, a width in twips,
// an alignment); its rows have a kind (heading, line, balance forward,
// total, result, rules, empty) and typed fields: account numbers, names
// and labels, dates, transaction numbers, memo marks and amounts as
// Currency. The screen grid, velmora-cli view, the printout and the export
// file are presenters over the same rows: each picks its own texts, number
// formats and spacing, and none reads a figure back from text.
#include "model/currency.h"
#include "model/ui_language.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora {

// What a column holds, so that a presenter can pick and order columns
// without knowing which evaluation built the listing.
enum class ColumnId : std::uint8_t {
    Blank,            // a margin column without figures
    Date,             // the posting's date
    Text,             // the posting text, or the label of a closing line
    Memo,             // the memo mark of a posting ("M", "O")
    CounterAccount,   // the counter-account's number
    DebitAccount,     // the account debited (journal)
    CreditAccount,    // the account credited (journal)
    Debit,            // an amount on the debit side
    Credit,           // an amount on the credit side
    Balance,          // a running or closing balance, with its sign
    Amount,           // an amount without a side (journal)
    Record,           // the transaction number
    AccountNumber,    // the number of the line's account
    Name,             // the line's account name or label
    LatestMonth,      // the month of the latest posting among the line's accounts
    OpeningDebit,     // opening balance, debit side
    OpeningCredit,
    MonthDebit,       // turnover of the month
    MonthCredit,
    CumulativeDebit,  // sums up to the month's end
    CumulativeCredit,
    BalanceDebit,     // balance at the month's end
    BalanceCredit,
    LastYear,           // planning: last year's figures
    Budget,             // planning: the budget
    Estimate,           // planning: the estimate of the months to come
    Actual,             // planning: the actual figure from the postings
    ActualPlusEstimate, // planning: actual so far and the estimate of the rest
    FixWarning,         // planning: a fixed account falls short of its budget
    VatLine,            // VAT pre-declaration: the line's number
    TurnoverGross,      // VAT pre-declaration: turnover including tax
    TurnoverNet,        // VAT pre-declaration: turnover excluding tax
    Tax,                // VAT pre-declaration: the tax
    VatCheck,           // VAT pre-declaration: "OK" or the difference the checks found
};

enum class ListingAlign : std::uint8_t { Left, Right };

struct ListingColumn {
    ColumnId Id = ColumnId::Blank;
    // The heading, in the listing's language; a second heading row where
    // the listing has one (the debit/credit row under paired headings).
    std::string Title;
    std::string Title2;
    int Twips = 0;                                  // the width laid out on screen
    ListingAlign Align = ListingAlign::Left;        // of the figures
    ListingAlign TitleAlign = ListingAlign::Left;   // of the heading
    // How many characters a rule row draws in this column on screen; 0:
    // the column stays empty in rule rows.
    int RuleWidth = 0;
    std::string Title3; // a third heading row (the VAT pre-declaration's)
};

// A column as an evaluation lays it out, its heading in three languages.
struct ColumnSpec {
    ColumnId Id;
    Text3 Title;
    int Twips;
    ListingAlign Align;
    int RuleWidth = 0;
};
// The columns of a listing in the language given.
std::vector<ListingColumn> ColumnsOf(std::span<const ColumnSpec> specs, UiLanguage lang);

// A text field (a posting text, a name, a label), kept in the listing's
// Texts; Indent blanks stand before it where the screen centres a heading
// or sets a total's label apart.
struct ListingText {
    std::uint32_t Offset = 0;
    std::uint16_t Length = 0;
    std::uint16_t Indent = 0;
};

// An account number; 0 names no account (a computed line), Summary marks
// the line that sums all debtors or all creditors.
struct AccountNo {
    std::int32_t Number = 0;
    bool Summary = false;
};

// A day of the period as its calendar day code, (month - 1) x 31 + day;
// the year follows from the period.
struct PeriodDay {
    int DayCode = 0;
    int Day() const { return (DayCode - 1) % 31 + 1; }
    int Month() const { return (DayCode - 1) / 31 + 1; }
};
inline PeriodDay DayOf(int day, int month) { return {(month - 1) * 31 + day}; }

struct RecordNo {
    std::int32_t Number = 0;
};

// Flag A of a posting: 'M' it has a memo, 'O' the memo marks an open
// item, 0 neither.
struct MemoMark {
    char Flag = 0;
};

struct MonthNo {
    int Month = 0; // 0 = none
};

// A figure kept in whole currency units: planning values, and actual
// figures compared with them.
struct WholeAmount {
    std::int64_t Units = 0;
};

// The mark of a fixed planning account whose actual figure plus the
// estimate stays below its budget; the screen shows a picture.
struct FixWarningMark {};

// A figure that shows a negative value as its absolute value in
// parentheses and a zero not at all, in cents or in whole units: the
// columns of the VAT pre-declaration, as the tax office's form has them.
// Two types rather than a flag, so that no value of a listing needs more
// than eight bytes: a journal of 32,700 lines holds over 200,000 of them.
struct BracketedAmount {
    Currency Amount;
};
struct BracketedWholeAmount {
    Currency Amount;
};

using ListingValue = std::variant<std::monostate, ListingText, Currency, AccountNo, PeriodDay, RecordNo, MemoMark, MonthNo,
                                  WholeAmount, FixWarningMark, BracketedAmount, BracketedWholeAmount>;
static_assert(sizeof(ListingValue) == 16, "a listing value takes sixteen bytes");

enum class ListingRowKind : std::uint8_t {
    Empty,           // an empty line the layout asks for
    Heading,         // a class heading; Detail is the class 1..4
    Line,            // an account line, a posting line
    BalanceForward,  // the balance carried into a range
    Total,           // the totals of a block; Detail says which (account sheet)
    Result,          // a profit, loss or net-assets line
    Underline,       // the rule above a total
    DoubleUnderline, // the rule under a final total
};

struct ListingRow {
    ListingRowKind Kind = ListingRowKind::Empty;
    std::uint8_t Detail = 0;
    // The line closes a block of five: the screen and the export set an
    // empty line after it, so that the eye can follow a line across.
    bool EndsBlockOfFive = false;
    int Position = 0;        // the account's table position; 0 for computed and summed lines
    int CounterPosition = 0; // posting lines: the counter-account's table position
    std::int32_t Record = 0; // posting lines: the transaction number
    // The row's values by column stand in the listing's Values from
    // FirstValue on; columns beyond ValueCount are empty.
    std::uint32_t FirstValue = 0;
    std::uint16_t ValueCount = 0;
};

// What a builder reports besides its rows: whether there is anything to
// show, and what the user must be told (TellListingStatus).
enum class ListingStatus : std::uint8_t {
    Ready,
    NoPostings,        // the account has no postings: nothing to show
    NoPostingsInRange, // none in the chosen range: nothing to show
    TooLarge,          // the rows stop at the limit the caller gave, without totals
    ReadFailed,        // a posting could not be read: the rows stop there
    ResultsDisagree,   // balance sheet and income statement give different results
};

struct Listing {
    UiLanguage Language = UiLanguage::German;
    std::string Caption; // the window's caption and the first line of velmora-cli view
    std::vector<ListingColumn> Columns;
    int HeaderRows = 1;
    bool TotalsInBold = false;
    std::vector<ListingRow> Rows;
    // The values of all rows in one run each, and the characters of their
    // texts in one string: tens of thousands of rows cost no allocation of
    // their own.
    std::vector<ListingValue> Values;
    std::string Texts;
    ListingStatus Status = ListingStatus::Ready;

    // The value of a row in a column, empty where the row has none.
    const ListingValue& ValueAt(const ListingRow& row, std::size_t column) const {
        return column < row.ValueCount ? Values[row.FirstValue + column] : kNoValue;
    }
    static const ListingValue kNoValue;
    // Room for this many rows of as many values as there are columns.
    void Reserve(std::size_t rows);
    // A text for a value of this listing, and the text of such a value.
    ListingText AddText(std::string_view text, int indent = 0);
    std::string_view TextOf(const ListingText& text) const { return {Texts.data() + text.Offset, text.Length}; }
    // Appends a row with its values by column, moved in.
    void Add(ListingRow row, std::span<ListingValue> values = {});
    // Gives row `index` another row's kind and values (a posting read
    // again, a posting deleted); it keeps its place in the blocks of five.
    void Replace(std::size_t index, const Listing& from, const ListingRow& row);
};

// The rows of a listing as a grid shows them: each row, and an empty row
// after every line that ends a block of five.
class GridRows {
public:
    GridRows() = default;
    explicit GridRows(const Listing& listing);

    int Count() const { return static_cast<int>(rows_.size()); }
    // The listing row at a grid row (from 0, below the header); -1 for the
    // empty row after a block of five and for a row beyond the grid.
    int ListingRowAt(int gridRow) const;
    // The listing row itself; nullptr where ListingRowAt gives -1.
    const ListingRow* At(const Listing& listing, int gridRow) const;
    // The grid row that shows a listing row; -1 when none does.
    int GridRowOf(int listingRow) const;

private:
    std::vector<std::int32_t> rows_;
};

// Counts the lines of a listing in blocks of five. A listed line asks
// whether it ends a block; a total counts as a line but never ends one.
class FifthLineSpacer {
public:
    bool LineListed() { return ++RowCounter % 5 == 0; }
    void TotalListed() { ++RowCounter; }

private:
    int RowCounter = 0;
};

// A line of the listing: appends it and marks it when it ends a block of five.
void AppendLine(Listing& listing, ListingRow row, std::span<ListingValue> values, FifthLineSpacer& spacer);
void AppendEmpty(Listing& listing);
// A rule row: each column with a rule width draws it.
void AppendRule(Listing& listing, ListingRowKind kind);

} // namespace velmora
