#include "posting/memo_editor.h"
#include "model/memo_store.h"
#include "posting/posting_store.h"

namespace velmora {
namespace {

constexpr Text3 kPostingMemo{"Memo zu Buchung Nr. ", "Memo attached to transaction no. ",
                             "M\xE9mo attach\xE9 \xE0 la transaction no. "};
constexpr Text3 kOpenItemBefore{"Buchung Nr. ", "Transaction no. ", " La transaction no. "};
constexpr Text3 kOpenItemAfter{" ist ein Offener Posten", " is an open item", " est un article non-r\xE9gl\xE9"};
constexpr Text3 kPlanningMemo{"Memo zur Planung f\xFCr Konto Nr.", "Memo on planning for acc. no.",
                              "M\xE9mo de planification pour compte no."};

bool RewritesAtOnce(MemoCaller caller) {
    return caller == MemoCaller::AccountSheet || caller == MemoCaller::PostingSearch || caller == MemoCaller::Journal ||
           caller == MemoCaller::CommandLine;
}

} // namespace

std::string MemoEditor::PostingCaption(const std::string& shownNumber) const {
    if (flagA_ == "O") return session_.Text(kOpenItemBefore) + shownNumber + session_.Text(kOpenItemAfter);
    return session_.Text(kPostingMemo) + shownNumber;
}

void MemoEditor::OpenForPosting(MemoCaller caller, std::int32_t number, const std::string& shownNumber,
                                const std::string& flagA) {
    caller_ = caller;
    number_ = number;
    position_ = 0;
    MemoRecordNumber = 0;
    FlagAAtOpening = flagA_ = flagA;
    text_.clear();
    caption_ = PostingCaption(shownNumber);
    buttons_ = {};
    buttons_.OpenItemShown = true;
    buttons_.OpenItemTicked = flagA == "O";
    unreadable_ = false;
    if (!flagA.empty()) {
        const FoundMemo found = FindMemo(session_, bk_, static_cast<std::int16_t>(number));
        MemoRecordNumber = found.MemoRecordNumber;
        text_ = found.Text;
        unreadable_ = !found.ok;
        buttons_.Delete = found.ok;
    }
    UpdateButtons();
}

void MemoEditor::OpenForPlanning(MemoCaller caller, int position) {
    caller_ = caller;
    number_ = 0;
    position_ = position;
    FlagAAtOpening = flagA_ = "";
    const AccountRow& account = bk_.Accounts[static_cast<std::size_t>(position)];
    caption_ = session_.Text(kPlanningMemo) + " " + std::to_string(account.AccountNumber);
    buttons_ = {};
    const FoundMemo found = FindMemo(session_, bk_, AccountMemoOwner(position));
    MemoRecordNumber = found.MemoRecordNumber;
    text_ = found.Text;
    unreadable_ = !found.ok;
    buttons_.Delete = MemoRecordNumber != 0 && found.ok;
    UpdateButtons();
}

// A memo file that could not be read (the user has been told) is not
// written over with what the window could not show.
void MemoEditor::UpdateButtons() {
    const bool enabled = !unreadable_ && (flagA_ == "O" || !text_.empty());
    buttons_.Ok = buttons_.Print = enabled;
}

bool MemoEditor::TextChanged(const std::string& text) {
    if (!MemoTextFits(text)) return false;
    text_ = text;
    UpdateButtons();
    return true;
}

void MemoEditor::OpenItemClicked(bool ticked) {
    buttons_.OpenItemTicked = ticked;
    flagA_ = ticked ? "O" : "M";
    UpdateButtons();
}

// Where the caller does not write the flag itself, the record gets it now.
MemoOutcome MemoEditor::Flagged(const std::string& flagA) {
    MemoOutcome r;
    r.FlagA = flagA;
    if (RewritesAtOnce(caller_)) {
        if (!ChangePostingFlag(session_, bk_, number_, flagA)) return r;
        r.FlagWritten = true;
    }
    flagA_ = flagA;
    r.Closed = true;
    return r;
}

MemoOutcome MemoEditor::Ok() {
    if (!buttons_.Ok) return {};
    const std::int16_t owner = ForPosting() ? static_cast<std::int16_t>(number_) : AccountMemoOwner(position_);
    const std::int64_t record = SaveMemo(session_, bk_, MemoRecordNumber, owner, text_);
    if (record == 0) return {};
    MemoRecordNumber = record;
    if (ForPosting()) return Flagged(buttons_.OpenItemTicked ? "O" : "M");
    bk_.Accounts[static_cast<std::size_t>(position_)].AccountMemoFlag = 1;
    bk_.StructureDirty = 1;
    MemoOutcome r;
    r.Closed = true;
    r.AccountMemoFlag = 1;
    return r;
}

// Only a record that was found is freed; the flag goes in any case, so
// that a mark without its memo can always be taken away.
MemoOutcome MemoEditor::Delete() {
    if (!buttons_.Delete) return {};
    if (!FreeMemo(session_, bk_, MemoRecordNumber)) return {};
    MemoRecordNumber = 0;
    // The text stays while the window does: a flag that could not be
    // written leaves the memo to be confirmed again, not emptied.
    if (ForPosting()) {
        MemoOutcome r = Flagged("");
        if (r.Closed) text_.clear();
        return r;
    }
    text_.clear();
    bk_.Accounts[static_cast<std::size_t>(position_)].AccountMemoFlag = 0;
    bk_.StructureDirty = 1;
    MemoOutcome r;
    r.Closed = true;
    return r;
}

MemoOutcome MemoEditor::Cancel() {
    flagA_ = FlagAAtOpening;
    MemoOutcome r;
    r.Closed = true;
    r.FlagA = flagA_;
    r.AccountMemoFlag = ForPosting() ? 0 : bk_.Accounts[static_cast<std::size_t>(position_)].AccountMemoFlag;
    return r;
}

} // namespace velmora
