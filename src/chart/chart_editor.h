#pragma once
// The chart of accounts editor (Kontenplan_Form) without its widgets. The
// editor works on the shared account table directly: every row the user
// confirms is checked (ValidateChartRow) and stored at once; rows can be
// inserted, removed and emptied; closing checks the whole chart, derives
// the class structure and, when rows moved, rewrites the stored positions.
//
// The grid is held here as the texts the user sees, because a row
// is checked as it stands in the grid: the fields and options are written
// into it first, and a failed check leaves the table with what was stored
// before the failing step. The window mirrors the grid, the two entry
// fields, the options and the enabling of the buttons.
#include "chart/chart_classes.h"
#include "chart/chart_remap.h"
#include "chart/chart_texts.h"
#include "model/bookkeeping.h"
#include "model/callers.h"
#include "model/session.h"
#include "model/text_helpers.h"

#include <string>
#include <vector>

namespace velmora {


inline constexpr std::size_t kAccountNumberMaxLength = 6;
// The window's name field takes at most 2950 twips of text in its font;
// this many characters is the same limit wherever no font measures it.
inline constexpr std::size_t kAccountNameMaxLength = 35;

// Where the focus goes after an action: the field or option in error.
enum class ChartFocus { Stay, AccountNumber, AccountName, LevelOptions, KindOptions };

struct ChartStep {
    int ErrorField = 0; // 0 accepted; 1 number, 2 name, 3 level, 4 type, 5 kind or order
    ChartFocus Focus = ChartFocus::Stay;
};

enum class ChartReturn { MainWindow, PostingForm };

struct ChartCloseResult {
    bool Closed = false;
    ChartStep Step;                              // why it stayed open
    ChartReturn ReturnTo = ChartReturn::MainWindow;
};

class ChartEditor {
public:
    // The caller gets control back when the editor closes.
    ChartEditor(Session& session, Bookkeeping& bk, ChartCaller chartCaller = ChartCaller::MainMenu);

    // The grid: row 0 is the header, rows 1..GridRowCount() the chart.
    int GridRowCount() const { return static_cast<int>(grid_.size()) - 1; }
    const ChartGridRow& GridRow(int row) const { return grid_.at(static_cast<std::size_t>(row)); }
    int CurrentRow() const { return CurrentRow_; }

    // The entry fields, the options switched on (0 = none) and the buttons:
    // a line can be removed only while both fields are blank, an account
    // deleted only from a row that shows something.
    const std::string& AccountNumber() const { return accountNumber_; }
    const std::string& AccountName() const { return accountName_; }
    int LevelOption() const;
    int KindOption() const { return KindOfText(CurrentKindText_); }
    bool InsertLineEnabled() const { return insertLineEnabled_; }
    bool RemoveLineEnabled() const { return removeLineEnabled_; }
    bool DeleteAccountEnabled() const { return deleteAccountEnabled_; }

    // Typing into the fields; a double quote in a name becomes an apostrophe.
    void NumberTyped(const std::string& text);
    void NameTyped(const std::string& text);
    void LeaveNumber();
    void LeaveName();
    ChartStep EnterInNumber();
    ChartStep EnterInName();
    void ChooseLevel(int level);
    void ChooseKind(int kind);

    ChartStep SelectRow(int row);
    // Checks and stores the row, then moves to the next one.
    ChartStep Ok();
    ChartStep InsertLine();
    ChartStep RemoveLine();
    ChartStep DeleteAccount();
    ChartCloseResult Close();

    // Checks the current grid row and stores it; 0 accepted, else the field.
    int ValidateChartRow();

    bool RowsMoved() const { return RowsMoved_; }
    const ChartMoves& Moves() const { return moves_; }

private:
    ChartStep NextRow();
    void FillGridRow(int row);
    void FillGrid(int fromRow);
    void SizeGrid();
    void LoadRow();
    void UpdateRemoveLineEnabled() { removeLineEnabled_ = IsBlank(accountNumber_) && IsBlank(accountName_); }
    ChartStep Refused(int errorField);
    void ShiftRows(int from, int to, int by);
    void ClearRow(int row);
    void NoteGrowth();

    void WriteBackNumber();
    void WriteBackName();
    void WriteBackLevel();
    void WriteBackType();
    void WriteBackKind();
    void ForceDetailLevel();
    int LevelOfText(const std::string& text) const;

    int CheckClasses();
    void Tell(const Text3& text, const Text3& title);

    Session& session_;
    Bookkeeping& bk_;
    velmora::ChartCaller ChartCaller_;
    std::vector<ChartGridRow> grid_;
    int CurrentRow_ = 1;
    bool RowsMoved_ = false;
    bool JustAdvanced_ = false;
    ChartMoves moves_;
    std::string CurrentLevelText_, CurrentTypeText_, CurrentKindText_;
    std::string accountNumber_, accountName_;
    bool insertLineEnabled_ = true;
    bool removeLineEnabled_ = false;
    bool deleteAccountEnabled_ = false;
};

} // namespace velmora
