// The row check, inserting, removing and emptying rows, and closing.
#include "chart/chart_editor.h"
#include "model/structure_file.h"
#include "posting/posting_rules.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr Text3 kNotNumeric{
    "Kontonummern sind numerisch und d\xFCrfen nur Zahlen enthalten.",
    "Account numbers are numerical and must not contain any characters other than numbers.",
    "Les num\xE9ros de compte sont de nature num\xE9rique et ne doivent pas contenir de caract\xE8res autres que "
    "des chiffres."};
constexpr Text3 kNumberExists{"Kontonummer existiert schon. Eine nicht schon existierende Nummer verwenden.",
                              "Account number already used. Use a new number.",
                              "Ce num\xE9ro a d\xE9j\xE0 \xE9t\xE9 utilis\xE9. Choisissez un autre num\xE9ro."};
constexpr Text3 kNameMissing{"Fehlende Kontobezeichnung", "Account name missing", "L'intitul\xE9 du compte manque"};
constexpr Text3 kLevelMissing{"Fehlende Leveldefinition", "Level definition missing",
                              "La d\xE9" "finition du niveau manque"};
constexpr Text3 kHasPostingsStaysDetail{
    "Das Konto enth\xE4lt Buchungen und muss ein Detailkonto bleiben!",
    "The account contains transactions and must remain a detail account!",
    "Le compte contient des transactions et doit rester un compte d\xE9tail!"};
constexpr Text3 kTypeMissing{"Fehlende Typdefinition", "Type definition missing", "La d\xE9" "finition du type manque"};
constexpr Text3 kKindMissing{"Fehlende Artdefinition", "Class definition missing",
                             "La d\xE9" "finition de la classe manque"};
constexpr Text3 kWrongOrder{
    "Falsche Reihenfolge der Kontenklassen. Halten Sie die Reihenfolge 'Aktiven', 'Passiven', 'Aufwand', "
    "'Ertrag' ein!",
    "Wrong sequence of the account classes. You must observe the following sequence: assets, liabilities, "
    "expenditure, revenue.",
    "Mauvaise s\xE9quence des classes de compte. Il faut adh\xE9rer \xE0 la s\xE9quence suivante: actif, passif, "
    "d\xE9penses, revenu."};
constexpr Text3 kDebtorBlock{
    "Die Debitoren-Konten m\xFCssen in einem Block unmittelbar aufeinander folgen.",
    "The accounts receivable must form a contiguous block within the asset accounts.",
    "Les comptes du type d\xE9" "biteur doivent se trouver dans un seul bloc parmi les comptes actifs."};
constexpr Text3 kCreditorBlock{
    "Die Kreditoren-Konten m\xFCssen in einem Block unmittelbar aufeinander folgen.",
    "The accounts payable must form a contiguous block within the liability accounts.",
    "Les comptes du type cr\xE9" "ancier doivent se trouver dans un seul bloc parmi les comptes passifs."};
constexpr Text3 kNoSpaceAtEnd{"Kein Platz am Listenende. Zuerst Platz machen!",
                              "Out of space at end of list. Make more space first!",
                              "Il manque de la place \xE0 la fin de la liste . Faites plus de place d'abord!"};
constexpr Text3 kNotEmptyLine{"Keine Leerzeile! Zuerst Konto l\xF6schen!",
                              "Not an empty line! Erase the account first.",
                              "La ligne n'est pas vide! Effacez le compte d'abord."};
constexpr Text3 kNotEmptyLineTitle{"Fehler!", "Error", "Erreur"};
constexpr Text3 kCannotDelete{"L\xF6schung unzul\xE4ssig! Konto enth\xE4lt Buchungen.",
                              "Deletion not permitted! The account contains transactions.",
                              "Effacement non permis! Le compte contient des transactions."};
constexpr Text3 kCannotDeleteTitle{"Fehler", "Error", "Erreur"};

bool DigitsOnly(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The digits' value; more digits than any account number has read as a
// number beyond the range.
std::int32_t NumberOf(const std::string& digits) {
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    if (digits.size() - first > 9) return 999999999;
    return static_cast<std::int32_t>(std::stol(digits.substr(first)));
}

// What closing stores besides the rows, to tell whether it changed.
struct ClassStructure {
    std::array<std::int16_t, 13> ClassBounds;
    std::array<std::int16_t, 5> LevelExcluded;
    std::int16_t CapitalAccount, InterimAccount, NoDebtors, NoCreditors;
    bool operator==(const ClassStructure&) const = default;
};

ClassStructure StructureOf(const Bookkeeping& bk) {
    return {bk.ClassBounds, bk.LevelExcluded, bk.CapitalAccount, bk.InterimAccount, bk.NoDebtors, bk.NoCreditors};
}

} // namespace

// The grid row is copied, and the table row is written one field at a time, each stored before the
// next check. A refusal therefore leaves the earlier fields stored; for example, a new number is
// kept in the table even when the name is then found missing. The result is the field in error: 1
// number, 2 name, 3 level, 4 type, or 5 kind or class order.
int ChartEditor::ValidateChartRow() {
    const int r = CurrentRow_;
    const ChartGridRow g = grid_[static_cast<std::size_t>(r)];
    AccountRow& row = bk_.Accounts[static_cast<std::size_t>(r)];
    const std::string& numberText = g[1];
    const std::string name = WithoutLeadingBlanks(g[2]);
    const bool numeric = DigitsOnly(numberText);
    const std::int32_t number = numeric ? NumberOf(numberText) : 0;

    // Step 2: an empty line stores nothing. A number of letters is no empty
    // line: it is refused below rather than left standing in the grid.
    const bool noNumber = IsBlank(numberText) || (numeric && number == 0);
    // An empty line counts as one only when every column is blank and the number is absent or all
    // zeros. It is accepted without touching the table.
    if (noNumber && name.empty() && IsBlank(g[3]) && IsBlank(g[4]) && IsBlank(g[5])) return 0;
    if (!IsBlank(numberText) && !numeric) {
        Tell(kNotNumeric, kErrorTitle);
        return 1;
    }
    // Number 0 is never compared, so any number of rows may be without a number. The scan skips
    // the row being checked and looks only at rows within AccountCount.
    for (int p = 1; number != 0 && p <= bk_.AccountCount; ++p) {
        if (p != r && bk_.Accounts[static_cast<std::size_t>(p)].AccountNumber == number) {
            Tell(kNumberExists, kErrorTitle);
            return 1;
        }
    }
    row.AccountNumber = number;
    if (name.empty()) {
        Tell(kNameMissing, kErrorTitle);
        return 2;
    }
    row.AccountName = KeepableText(name);

    std::string typeText = g[4];
    int level = LevelOfText(g[3]);
    if (level == 0) {
        Tell(kLevelMissing, kErrorTitle);
        return 3;
    }
    // Postings are stored under the positions the accounts had when the editor opened, so the
    // row's opening position is asked, not the row itself.
    if (level != 4 && HasPostings(bk_, moves_.OpeningIndex[static_cast<std::size_t>(r)])) {
        // An account with postings stays a detail account: level and type
        // go back to 4 and detail in the table, the grid and the options,
        // and the rest of the row is checked as usual.
        Tell(kHasPostingsStaysDetail, kErrorTitle);
        ForceDetailLevel();
        // The type is read again from the grid because g is a copy taken before ForceDetailLevel
        // rewrote the row; g[4] would still hold the old type.
        typeText = grid_[static_cast<std::size_t>(r)][4];
        level = 4;
    }
    row.AccountLevel = static_cast<std::int16_t>(level);
    // Only detail accounts have their number range checked; a refusal there is reported as a
    // number error.
    if (level == 4 && CheckAccountNumberRange(session_, number, 0) != 0) return 1;

    if (IsBlank(typeText)) {
        Tell(kTypeMissing, kErrorTitle);
        return 4;
    }
    // A type text that TypeOfText does not recognise leaves the stored type as it was, and the
    // same holds for the kind below; only a blank column is refused.
    if (const int type = TypeOfText(typeText); type != 0) row.AccountType = static_cast<std::int16_t>(type);
    if (IsBlank(g[5])) {
        Tell(kKindMissing, kErrorTitle);
        return 5;
    }
    if (const int kind = KindOfText(g[5]); kind != 0) row.AccountKind = static_cast<std::int16_t>(kind);

    // The count must cover the current row before the class ranges are computed over the chart.
    // For example, a row typed at 12 in a chart of 10 makes the count 12 first.
    NoteGrowth();
    if (const int error = CheckClasses(); error != 0) return error;
    NoteGrowth();
    // Marking the structure changed is what makes closing write it.
    bk_.StructureDirty = 1;
    return 0;
}

// A row typed below the chart lengthens it; the planning file is to have a
// record for it.
void ChartEditor::NoteGrowth() {
    // The count only grows here, and PlanRecordsKnown is kept at its maximum. With a count of 10
    // and row 12 confirmed, both become 12, and a later RemoveLine does not lower
    // PlanRecordsKnown.
    if (CurrentRow_ > bk_.AccountCount) bk_.AccountCount = static_cast<std::int16_t>(CurrentRow_);
    moves_.PlanRecordsKnown = std::max<int>(moves_.PlanRecordsKnown, bk_.AccountCount);
}

int ChartEditor::CheckClasses() {
    const ClassRanges ranges = ComputeClassRanges(session_, bk_, CurrentRow_, true);
    // ComputeClassRanges may clear a refused kind in the table. The current row takes that through
    // its kind option and write-back; any other row named by ClearedRow is refilled from the
    // table.
    if (ranges.ErrorField != 0) {
        // The grid shows the refused kind gone, as the table has it.
        if (ranges.ClearedRow == CurrentRow_) {
            CurrentKindText_.clear();
            WriteBackKind();
        } else if (ranges.ClearedRow != 0) {
            FillGridRow(ranges.ClearedRow);
        }
        return ranges.ErrorField;
    }
    // The three rules are tried in this order and only the first one broken is reported. Every one
    // of them is refused as field 5.
    const Text3* refusal = !ClassOrderHolds(ranges)             ? &kWrongOrder
                           : !DebtorBlockHolds(bk_, ranges)     ? &kDebtorBlock
                           : !CreditorBlockHolds(bk_, ranges)   ? &kCreditorBlock
                                                                : nullptr;
    if (refusal == nullptr) return 0;
    Tell(*refusal, kErrorTitle);
    return 5;
}

// Only the sign of by is used: positive moves rows from..to up to from+1..to+1, negative moves
// them down to from-1..to-1. Each loop runs so that every row is copied before it is overwritten.
// OpeningIndex moves with the rows so the remap can follow each account.
void ChartEditor::ShiftRows(int from, int to, int by) {
    auto& rows = bk_.Accounts;
    auto& opening = moves_.OpeningIndex;
    if (by > 0) {
        for (int p = to; p >= from; --p) {
            rows[static_cast<std::size_t>(p + 1)] = rows[static_cast<std::size_t>(p)];
            opening[static_cast<std::size_t>(p + 1)] = opening[static_cast<std::size_t>(p)];
        }
    } else {
        for (int p = from; p <= to; ++p) {
            rows[static_cast<std::size_t>(p - 1)] = rows[static_cast<std::size_t>(p)];
            opening[static_cast<std::size_t>(p - 1)] = opening[static_cast<std::size_t>(p)];
        }
    }
}

// A cleared row holds no account of the time the editor opened: nothing
// stored under an old position may follow it there.
void ChartEditor::ClearRow(int row) {
    bk_.Accounts[static_cast<std::size_t>(row)] = AccountRow{};
    moves_.OpeningIndex[static_cast<std::size_t>(row)] = 0;
}

// The current row is checked and stored first, so an insertion never drops what the user typed.
// Nothing happens below the chart or when it is full. For example, with 5 accounts and row 3
// current, rows 3..5 become 4..6 and row 3 is left empty with count 6.
ChartStep ChartEditor::InsertLine() {
    if (const int error = ValidateChartRow(); error != 0) return Refused(error);
    if (CurrentRow_ > bk_.AccountCount || bk_.AccountCount >= kMaxAccounts) return {};
    // The row after the last possible account must be free, since the shift can reach it.
    if (!bk_.Accounts[kMaxAccounts + 1].AccountName.empty()) {
        Tell(kNoSpaceAtEnd, kErrorTitle);
        return {};
    }
    ShiftRows(CurrentRow_, bk_.AccountCount, +1);
    ClearRow(CurrentRow_);
    RowsMoved_ = bk_.AccountPositionsMoved = true;
    ++bk_.AccountCount;
    FindInterimAndCapital(bk_);
    NoteGrowth();
    bk_.StructureDirty = 1;
    SizeGrid();
    FillGrid(CurrentRow_);
    LoadRow();
    UpdateRemoveLineEnabled();
    // ErrorField 0 with the focus on the number field, ready for the new line.
    return {0, ChartFocus::AccountNumber};
}

ChartStep ChartEditor::RemoveLine() {
    // A row below the chart is no line of it; an empty step leaves everything as it is.
    if (CurrentRow_ > bk_.AccountCount) return {};
    const ChartGridRow& g = grid_[static_cast<std::size_t>(CurrentRow_)];
    const AccountRow& a = bk_.Accounts[static_cast<std::size_t>(CurrentRow_)];
    const bool shown = !(IsBlank(g[1]) && IsBlank(g[2]) && IsBlank(g[3]) && IsBlank(g[4]) && IsBlank(g[5]));
    // The line must be empty both in the grid and in the table. The row is not validated first, so
    // a half-typed row is refused rather than stored.
    if (shown || a.AccountNumber != 0 || !a.AccountName.empty()) {
        Tell(kNotEmptyLine, kNotEmptyLineTitle);
        return {};
    }
    // For example, with 6 accounts and row 3 current, rows 4..6 become 3..5, and row 6 is cleared
    // and dropped, leaving count 5.
    ShiftRows(CurrentRow_ + 1, bk_.AccountCount, -1);
    ClearRow(bk_.AccountCount);
    RowsMoved_ = bk_.AccountPositionsMoved = true;
    --bk_.AccountCount;
    FindInterimAndCapital(bk_);
    bk_.StructureDirty = 1;
    SizeGrid();
    FillGrid(CurrentRow_);
    LoadRow();
    UpdateRemoveLineEnabled();
    return {0, ChartFocus::AccountNumber};
}

// The account is refused when its opening position has postings. Otherwise the row is emptied in
// place, without shifting, and the count stays as it is.
ChartStep ChartEditor::DeleteAccount() {
    const auto row = static_cast<std::size_t>(CurrentRow_);
    if (HasPostings(bk_, moves_.OpeningIndex[row])) {
        Tell(kCannotDelete, kCannotDeleteTitle);
        return {};
    }
    // Column 0 is left alone; only the columns the row check reads are cleared.
    for (int c = 1; c < kChartGridColumns; ++c) grid_[row][static_cast<std::size_t>(c)].clear();
    accountNumber_.clear();
    accountName_.clear();
    bk_.Accounts[row] = AccountRow{};
    // The account is gone: its memo and planning record are not to be found
    // by the next account typed into this row.
    if (CurrentRow_ <= bk_.AccountCount && moves_.OpeningIndex[row] != 0) {
        moves_.OpeningIndex[row] = 0;
        RowsMoved_ = bk_.AccountPositionsMoved = true;
    }
    FindInterimAndCapital(bk_);
    deleteAccountEnabled_ = false;
    // Both fields are now blank, so the line may be removed; the account can't be deleted twice.
    removeLineEnabled_ = insertLineEnabled_ = true;
    bk_.StructureDirty = 1;
    return {0, ChartFocus::AccountNumber};
}

ChartCloseResult ChartEditor::Close() {
    ChartCloseResult result;
    // A refused current row keeps the editor open with the focus on the field in error.
    if (const int error = ValidateChartRow(); error != 0) {
        result.Step = Refused(error);
        return result;
    }
    // This time the class ranges are computed for the whole chart, and a kind the table cleared is
    // shown again in its grid row.
    const ClassRanges ranges = ComputeClassRanges(session_, bk_, CurrentRow_, true);
    if (ranges.ErrorField != 0) {
        if (ranges.ClearedRow != 0) FillGridRow(ranges.ClearedRow);
        result.Step = Refused(ranges.ErrorField);
        return result;
    }
    // The stored class structure is compared before and after, so an unchanged structure is not
    // marked for saving.
    const ClassStructure before = StructureOf(bk_);
    if (bk_.AccountCount > 0) {
        StoreClassStructure(session_, bk_, ranges);
    } else {
        // An emptied chart keeps no bounds, which would point beyond it.
        bk_.ClassBounds.fill(0);
        bk_.InterimAccount = bk_.CapitalAccount = 0;
        bk_.NoDebtors = bk_.NoCreditors = 1;
    }
    if (!(StructureOf(bk_) == before)) bk_.StructureDirty = 1;

    // RemapAccountReferences writes the structure file in the same commit, so it is not saved
    // again here. After a failure the editor stays open on the unchanged files, unless the
    // bookkeeping was closed.
    if (RowsMoved_) {
        if (RemapAccountReferences(session_, bk_, moves_) != 0) {
            // A rewrite put in place only partly closed the bookkeeping (the
            // next opening completes it): there is no chart left to edit.
            if (bk_.BookkeepingName.empty()) {
                result.Closed = true;
                ChartCaller_ = ChartCaller::MainMenu;
            }
            return result;
        }
        RowsMoved_ = bk_.AccountPositionsMoved = false;
    } else {
        // Without moved rows, positions are unchanged: new rows only need zero planning records,
        // and the structure is saved if anything marked it.
        ExtendPlanFile(session_, bk_, moves_);
        SaveStructureIfDirty(session_, bk_);
    }
    // From here the files and the table agree on every position.
    moves_ = UnmovedChart(bk_.AccountCount);

    result.Closed = true;
    result.ReturnTo = ChartCaller_ == ChartCaller::PostingForm ? ChartReturn::PostingForm : ChartReturn::MainWindow;
    // The caller is reset, so the next opening that gives none returns to the main window.
    ChartCaller_ = ChartCaller::MainMenu;
    return result;
}

} // namespace velmora
