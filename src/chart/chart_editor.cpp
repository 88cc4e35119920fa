// Opening the editor, the grid, the entry fields and options, and moving
// from row to row.
#include "chart/chart_editor.h"

#include <algorithm>

namespace velmora {
namespace {

// The grid shows two spare rows below the chart and at least fourteen
// rows; no row beyond the table's last can be reached.
int GridRowsFor(int accountCount) { return std::min(accountCount > 13 ? accountCount + 2 : 14, kMaxAccounts); }

} // namespace

ChartEditor::ChartEditor(Session& session, Bookkeeping& bk, ChartCaller chartCaller)
    : session_(session), bk_(bk), ChartCaller_(chartCaller), moves_(UnmovedChart(bk.AccountCount)) {
    grid_.resize(1);
    for (int c = 0; c < kChartGridColumns; ++c)
        grid_[0][static_cast<std::size_t>(c)] = ChartGridHeader(session_.Language, c);
    grid_.resize(static_cast<std::size_t>(GridRowsFor(bk_.AccountCount)) + 1);
    FillGrid(1);
    CurrentRow_ = 1;
    LoadRow();
    UpdateRemoveLineEnabled();
}

void ChartEditor::FillGridRow(int row) {
    ChartGridRow& g = grid_[static_cast<std::size_t>(row)];
    g = ChartGridRow{};
    g[0] = std::to_string(row);
    if (row > bk_.AccountCount) return;
    const AccountRow& a = bk_.Accounts[static_cast<std::size_t>(row)];
    const UiLanguage lang = session_.Language;
    g[1] = a.AccountNumber != 0 ? std::to_string(a.AccountNumber) : "";
    g[2] = IndentedName(a.AccountName, a.AccountLevel);
    g[3] = a.AccountLevel != 0 ? std::to_string(a.AccountLevel) : "";
    g[4] = TypeText(lang, a.AccountType);
    g[5] = KindText(lang, a.AccountKind);
}

void ChartEditor::FillGrid(int fromRow) {
    for (int row = fromRow; row <= GridRowCount(); ++row) FillGridRow(row);
}

// The grid follows the chart's length once it is longer than the screen's
// first page.
void ChartEditor::SizeGrid() {
    if (bk_.AccountCount <= 13) return;
    const int wanted = GridRowsFor(bk_.AccountCount);
    const int had = GridRowCount();
    if (wanted == had) return;
    grid_.resize(static_cast<std::size_t>(wanted) + 1);
    if (wanted > had) FillGrid(had + 1);
}

// The level, type and kind of a row without them stay as they were, so
// that a run of accounts of one level and kind is typed without touching
// the options.
void ChartEditor::LoadRow() {
    const ChartGridRow& g = grid_[static_cast<std::size_t>(CurrentRow_)];
    accountNumber_ = g[1];
    accountName_ = WithoutLeadingBlanks(g[2]);
    if (!IsBlank(g[3])) CurrentLevelText_ = g[3];
    if (!IsBlank(g[4])) CurrentTypeText_ = g[4];
    if (!IsBlank(g[5])) CurrentKindText_ = g[5];
    deleteAccountEnabled_ = !(IsBlank(g[1]) && IsBlank(g[2]) && IsBlank(g[3]) && IsBlank(g[4]) && IsBlank(g[5]));
}

int ChartEditor::LevelOfText(const std::string& text) const {
    return text.size() == 1 && text[0] >= '1' && text[0] <= '4' ? text[0] - '0' : 0;
}

int ChartEditor::LevelOption() const { return LevelOfText(CurrentLevelText_); }

void ChartEditor::NumberTyped(const std::string& text) {
    accountNumber_ = text;
    UpdateRemoveLineEnabled();
}

void ChartEditor::NameTyped(const std::string& text) {
    accountName_ = KeepableText(text);
    UpdateRemoveLineEnabled();
}

void ChartEditor::WriteBackNumber() {
    ChartGridRow& g = grid_[static_cast<std::size_t>(CurrentRow_)];
    g[0] = std::to_string(CurrentRow_);
    g[1] = accountNumber_;
    deleteAccountEnabled_ = true;
}

void ChartEditor::WriteBackName() {
    grid_[static_cast<std::size_t>(CurrentRow_)][2] = IndentedName(WithoutLeadingBlanks(accountName_), LevelOption());
    deleteAccountEnabled_ = true;
}

void ChartEditor::WriteBackLevel() {
    ChartGridRow& g = grid_[static_cast<std::size_t>(CurrentRow_)];
    AccountRow& a = bk_.Accounts[static_cast<std::size_t>(CurrentRow_)];
    g[3] = CurrentLevelText_;
    const int level = LevelOption();
    if (level != 0) {
        a.AccountType = static_cast<std::int16_t>(level == 4 ? 2 : 1);
        CurrentTypeText_ = TypeText(session_.Language, a.AccountType);
    }
    // The name moves with its level at once, not only when it is next typed.
    g[2] = IndentedName(WithoutLeadingBlanks(g[2]), level);
    deleteAccountEnabled_ = true;
}

void ChartEditor::WriteBackType() {
    ChartGridRow& g = grid_[static_cast<std::size_t>(CurrentRow_)];
    AccountRow& a = bk_.Accounts[static_cast<std::size_t>(CurrentRow_)];
    g[4] = CurrentTypeText_;
    const int type = TypeOfText(CurrentTypeText_);
    const int level = LevelOption();
    const int corrected = type == 1 && level == 4 ? 3 : type == 2 && level != 4 ? 4 : level;
    if (corrected != level) {
        a.AccountLevel = static_cast<std::int16_t>(corrected);
        CurrentLevelText_ = std::to_string(corrected);
        g[3] = CurrentLevelText_;
        g[2] = IndentedName(WithoutLeadingBlanks(g[2]), corrected);
    }
    deleteAccountEnabled_ = true;
}

void ChartEditor::WriteBackKind() {
    grid_[static_cast<std::size_t>(CurrentRow_)][5] = CurrentKindText_;
    deleteAccountEnabled_ = true;
}

void ChartEditor::ForceDetailLevel() {
    CurrentLevelText_ = "4";
    WriteBackLevel();
    WriteBackType();
}

void ChartEditor::LeaveNumber() { WriteBackNumber(); }

void ChartEditor::LeaveName() {
    if (JustAdvanced_) {
        JustAdvanced_ = false;
        return;
    }
    WriteBackName();
}

ChartStep ChartEditor::EnterInNumber() {
    WriteBackNumber();
    return {0, ChartFocus::AccountName};
}

// Group levels are refused while the kind is one that only a detail
// account can have: level 4 stays on.
void ChartEditor::ChooseLevel(int level) {
    if (level < 1 || level > 4) return;
    if (level < 4 && IsDetailOnlyKind(KindOption())) level = 4;
    CurrentLevelText_ = std::to_string(level);
    WriteBackLevel();
    WriteBackType();
}

void ChartEditor::ChooseKind(int kind) {
    if (kind < 1 || kind > 8) return;
    CurrentKindText_ = KindText(session_.Language, kind);
    if (IsDetailOnlyKind(kind)) ForceDetailLevel();
    WriteBackKind();
}

ChartStep ChartEditor::Refused(int errorField) {
    insertLineEnabled_ = removeLineEnabled_ = false;
    switch (errorField) {
    case 1: return {errorField, ChartFocus::AccountNumber};
    case 2: return {errorField, ChartFocus::AccountName};
    case 3:
    case 4: return {errorField, ChartFocus::LevelOptions};
    default: return {errorField, ChartFocus::KindOptions};
    }
}

ChartStep ChartEditor::EnterInName() {
    WriteBackName();
    WriteBackLevel();
    WriteBackType();
    WriteBackKind();
    if (const int error = ValidateChartRow(); error != 0) return Refused(error);
    return NextRow();
}

// After a row is stored, the next one is typed: the chart goes in from the
// keyboard, row after row.
ChartStep ChartEditor::NextRow() {
    if (CurrentRow_ < 999) ++CurrentRow_;
    SizeGrid();
    JustAdvanced_ = true;
    LoadRow();
    UpdateRemoveLineEnabled();
    insertLineEnabled_ = true;
    return {0, ChartFocus::AccountNumber};
}

ChartStep ChartEditor::SelectRow(int row) {
    if (row < 1 || row > GridRowCount() || row == CurrentRow_) return {};
    if (const int error = ValidateChartRow(); error != 0) return Refused(error);
    CurrentRow_ = row;
    JustAdvanced_ = false;
    SizeGrid();
    LoadRow();
    insertLineEnabled_ = true;
    UpdateRemoveLineEnabled();
    return {0, ChartFocus::AccountNumber};
}

ChartStep ChartEditor::Ok() {
    if (const int error = ValidateChartRow(); error != 0) return Refused(error);
    const ChartStep step = NextRow();
    // OK is pressed after the name field was left: nothing to suppress.
    JustAdvanced_ = false;
    return step;
}

void ChartEditor::Tell(const Text3& text, const Text3& title) {
    session_.prompter.Show({session_.Text(text), session_.Text(title), MessageIcon::Exclamation, MessageButtons::Ok});
}

} // namespace velmora
