// The posting form's buttons and hot keys: storing, the list, split
// postings and sub-postings.
#include "model/amount_entry.h"
#include "model/number_format.h"
#include "model/posting_index.h"
#include "model/transaction_file.h"
#include "posting/held_postings.h"
#include "posting/posting_form_controller.h"
#include "posting/standard_table.h"
#include "posting/sub_posting.h"
#include "posting/sub_posting_follow.h"

#include <algorithm>
#include <cstdlib>

namespace velmora {
namespace {

// Only the main menu keeps the form open after a single edit; every other caller gets the form
// hidden once it is stored.
bool ReturnsToCaller(PostingCaller caller) {
    return caller != PostingCaller::MainMenu;
}

} // namespace

// A posting and the sub-postings made for it reach the file together;
// when they cannot, the list and the split forget them and the fields
// show again what the user typed.
PostingFormStep PostingFormController::WithHeldPostings(const std::function<PostingFormStep()>& action) {
    // The fields are copied before the action because storing clears them for the next posting. If
    // the held postings cannot be released, that copy is restored and the focus goes to the date.
    HeldPostings held(session_, bk_);
    const PostingFormFields typed = fields_;
    const PostingFormStep step = action();
    if (held.Release()) return step;
    ForgetUnwritten(held.CountBefore());
    fields_ = typed;
    return {PostingField::Date};
}

// Every posting number above countBefore was stored during the action, so its list rows and split
// parts are erased. The used rows are counted again and the list is padded back to its shown size.
// For example, with countBefore 40 and rows 39 to 42, rows 41 and 42 go and two used rows remain
// if those were all.
void PostingFormController::ForgetUnwritten(std::int32_t countBefore) {
    const auto unwritten = [countBefore](std::int32_t number) { return number > countBefore; };
    std::erase_if(rows_, [&](const PostingListRow& row) { return unwritten(row.Number); });
    std::erase_if(split_, [&](const SplitPart& part) { return unwritten(part.Number); });
    usedRows_ = static_cast<int>(std::count_if(rows_.begin(), rows_.end(),
                                               [](const PostingListRow& row) { return row.Number != 0; }));
    while (rows_.size() < kPostingListRowsShown) rows_.emplace_back();
    // The selection is never below row 1, even with an empty list.
    listRow_ = std::max(usedRows_, 1);
    if (unwritten(main_.MainNumber)) main_ = {};
    subPostingPending_ = false;
}

// StoreFromFields may also store linked tax sub-postings, so all of them are held and reach the
// file together or not at all.
PostingFormStep PostingFormController::Post() {
    return WithHeldPostings([this] { return StoreFromFields(); });
}

PostingFormStep PostingFormController::StoreFromFields() {
    // Without room for another posting, nothing is checked or stored.
    if (CheckPostingCapacity(session_, bk_, 0) != 0) return {};
    PostingEntry entry = EntryFromFields();
    // The split's first date is kept for its later parts and for the closing posting.
    if (splitMode_) splitDate_ = fields_.Date;
    const PostingCheck check = ValidatePosting(session_, bk_, entry, 0, 0);
    // A refused field gets the focus, and a missing account may be opened at once.
    if (check.ErrorField != 0) return FocusAfterRefusal(check.ErrorField, check.AccountMissing);

    // Outside a split, Start split is offered only when the books have an interim account.
    if (!splitMode_) {
        buttons_.StartSplit = bk_.InterimAccount > 0;
        splitLabels_ = false;
        fields_.SplitTotal.clear();
    }
    // The old record is read before it is changed, so that its sub-postings can be matched against
    // what the main posting was.
    const TransactionRecord before = editMode_ ? ReadTransaction(session_, bk_, currentNumber_).CurrentTransaction
                                               : TransactionRecord{};
    const StoreOutcome stored = editMode_ ? ChangePosting(session_, bk_, views_, currentNumber_, entry)
                                          : StorePosting(session_, bk_, views_, entry);
    // Only a changed main posting is followed; a sub-posting edited directly, with flag B "D", is
    // not.
    if (stored.ErrorField == 0 && editMode_ && editedFlagB_ != "D") {
        // Its tax or discount sub-postings follow a changed main posting if the user wants.
        if (!FollowChangedMainPosting(session_, bk_, views_, currentNumber_, before, SubPostingFollow::Ask).empty())
            RefreshListRows();
    }
    // The file is synced even when storing failed.
    EndAction();
    if (stored.ErrorField != 0) return {};
    // In edit mode main_ stays as FindMainPosting set it, so hot keys still refer to the edited
    // posting's main posting.
    if (!editMode_) main_ = stored.Main;
    if (splitMode_) RecordSplitPart(stored.CurrentNumber);
    currentFlagB_.clear();

    // A single posting edited for another window ends the form here, and the list is not updated.
    if (editOneAndReturn_ && ReturnsToCaller(caller_)) {
        LeaveEdit();
        editOneAndReturn_ = false;
        currentFlagA_.clear();
        listVisible_ = true;
        return {PostingField::None, false, true};
    }
    editFromList_ = false;
    // In edit mode the selected row is replaced; otherwise a row is appended.
    AddToList(stored.CurrentNumber, editMode_);
    // The next posting starts on the same day.
    carriedDate_ = fields_.Date;
    ClearForNextPosting();
    // Only a new, uncopied posting gets its linked tax sub-posting; the step this returns is not
    // used, and the focus goes to the date.
    if (!editMode_ && !copyMode_) GenerateAndStoreLinked();
    LeaveEdit();
    // A copy is one posting: what follows is new again.
    copyMode_ = false;
    PostingFormStep step{PostingField::Date};
    // In a split, the next part starts with the split's date, the interim account and the running
    // total shown, and the focus goes to the amount.
    if (splitMode_) {
        fields_.Date = splitDate_;
        fields_.Account = AccountNumberAt(bk_, bk_.InterimAccount);
        ShowAccount(PostingField::Account);
        fields_.SplitTotal = FormatAmount(SplitTotal(), session_.Numbers);
        step.Focus = PostingField::Amount;
    }
    return step;
}

// The tax sub-posting of a counter-account linked to a definition,
// stored right after its main posting.
PostingFormStep PostingFormController::GenerateAndStoreLinked() {
    // 0 means no definition is linked to main_, and then nothing more is stored.
    const int definition = FindLinkedDefinition(bk_, main_);
    if (definition == 0) return {PostingField::Date};
    const SubPosting sub = GenerateSubPosting(session_, bk_, definition, main_);
    // A sub-posting that cannot be generated is dropped without storing.
    if (sub.ErrorField != 0) return {PostingField::Date};
    ShowEntry(sub.Entry);
    subPostingPending_ = true;
    // The definition's type decides whether a further linked sub-posting follows.
    return StorePendingSubPosting(bk_.Standards[static_cast<std::size_t>(definition)].StandardType);
}

// Storing happens at most once per generated sub-posting, because the pending flag is cleared
// before anything else.
PostingFormStep PostingFormController::StorePendingSubPosting(int definitionType) {
    if (!subPostingPending_) return {};
    subPostingPending_ = false;
    currentFlagA_.clear();
    const PostingEntry entry = EntryFromFields();
    // Only a sub-posting replaces the sub-posting being edited; with a main
    // posting in the fields, the new sub-posting is a posting of its own.
    const bool change = editMode_ && editedFlagB_ == "D";
    const StoreOutcome stored = change ? ChangePosting(session_, bk_, views_, currentNumber_, entry)
                                       : StorePosting(session_, bk_, views_, entry);
    EndAction();
    currentFlagB_.clear();
    if (stored.ErrorField == 0) {
        if (!change) main_ = stored.Main;
        // A changed sub-posting with no row selected replaces the first row of the list.
        if (change && listRow_ == 0) listRow_ = 1;
        AddToList(stored.CurrentNumber, change);
    }
    ClearForNextPosting();
    PostingFormStep step{PostingField::Date};
    // As in StoreFromFields, a single edit for another caller hides the form.
    if (editOneAndReturn_ && ReturnsToCaller(caller_)) {
        editOneAndReturn_ = false;
        LeaveEdit();
        currentFlagA_.clear();
        listVisible_ = true;
        step.Hide = true;
        return step;
    }
    LeaveEdit();
    // The tax on a cash discount, when the discount's account is linked.
    if (stored.ErrorField == 0 && !change && IsDiscountType(definitionType)) return GenerateAndStoreLinked();
    return step;
}

// The rows of postings changed or deleted along with the one acted on.
void PostingFormController::RefreshListRows() {
    // Rows with number 0 are empty padding. A posting that is gone keeps its row and number but
    // shows no fields, so the rows below do not move.
    for (PostingListRow& row : rows_) {
        if (row.Number == 0) continue;
        const bool deleted = FindEntryOfRecord(bk_, row.Number) == 0;
        row = deleted ? PostingListRow{{}, {}, {}, {}, {}, {}, row.Number} : RowOf(row.Number);
    }
}

PostingListRow PostingFormController::RowOf(std::int32_t number) const {
    PostingListRow row;
    row.Number = number;
    const ReadPosting stored = ReadTransaction(session_, bk_, number);
    // When the record cannot be read, the row holds only the number.
    if (!stored.ok) return row;
    const TransactionRecord& t = stored.CurrentTransaction;
    const MonthDay date = DecodeDayCode(t.DayCode);
    row.Date = FormatShortDate(date.Day, date.Month, session_.Dates);
    row.Amount = FormatAmount(t.Amount, session_.Numbers);
    row.Account = AccountNumberAt(bk_, t.Account);
    row.CounterAccount = AccountNumberAt(bk_, t.CounterAccount);
    row.Text = stored.PostingText;
    row.FlagA = stored.CurrentFlagA;
    return row;
}

// The list shows the posting as the books hold it, in normal form.
void PostingFormController::AddToList(std::int32_t number, bool replace) {
    // The selected row is replaced only when it lies inside the list; otherwise the posting is
    // appended like a new one.
    if (replace && listRow_ >= 1 && listRow_ <= static_cast<int>(rows_.size())) {
        rows_[static_cast<std::size_t>(listRow_ - 1)] = RowOf(number);
        SelectRow(listRow_);
        return;
    }
    // Appending follows the used rows, and the list grows by one row once all rows are in use; no
    // row is selected here.
    listRow_ = ++usedRows_;
    if (listRow_ > static_cast<int>(rows_.size())) rows_.emplace_back();
    rows_[static_cast<std::size_t>(listRow_ - 1)] = RowOf(number);
}

void PostingFormController::SelectRow(int row) {
    // A row outside the list is ignored, and the selection and buttons stay as they were.
    if (row < 1 || row > static_cast<int>(rows_.size())) return;
    listRow_ = row;
    const bool posting = rows_[static_cast<std::size_t>(row - 1)].HasDate();
    // Standard postings and the memo are offered only on a row without a posting.
    buttons_.StandardPostings = buttons_.Memo = !posting;
    // Books kept by strict rules are never changed after the fact.
    const bool changeable = posting && bk_.StrictMode == 0;
    buttons_.Edit = buttons_.Delete = changeable;
    buttons_.Copy = posting;
}

void PostingFormController::NewPostingButtons() {
    buttons_.StartSplit = false;
    buttons_.Edit = buttons_.Copy = buttons_.Delete = false;
    buttons_.StandardPostings = buttons_.Memo = true;
}

// Editing needs a selected row with a posting and books not kept by strict rules.
PostingFormStep PostingFormController::Edit() {
    if (listRow_ < 1 || !rows_[static_cast<std::size_t>(listRow_ - 1)].HasDate() || bk_.StrictMode != 0) return {};
    editMode_ = true;
    editFromList_ = true;
    copyMode_ = false;
    // When the posting was deleted elsewhere or cannot be read, the form leaves edit mode.
    if (!LoadPosting(rows_[static_cast<std::size_t>(listRow_ - 1)].Number)) {
        LeaveEdit();
        return {};
    }
    // LoadPosting set main_ to the posting itself; the loaded text gives FindMainPosting the
    // reference to work from.
    FindMainPosting(bk_, fields_.Text, main_);
    NewPostingButtons();
    return {PostingField::Date};
}

PostingFormStep PostingFormController::Copy() {
    if (listRow_ < 1 || !rows_[static_cast<std::size_t>(listRow_ - 1)].HasDate()) return {};
    const PostingListRow& row = rows_[static_cast<std::size_t>(listRow_ - 1)];
    // Sub-postings, known by their reference marker in the text, cannot be copied, and Copy is
    // switched off for that row.
    if (IsSubPostingText(row.Text)) {
        ShowError(session_.prompter, session_.Language, kCopyNotMainPosting);
        buttons_.Copy = false;
        return {};
    }
    // Leaving edit mode first makes LoadPosting give the copy the next number and no flags.
    LeaveEdit();
    if (!LoadPosting(row.Number)) return {};
    NewPostingButtons();
    return {PostingField::Date};
}

PostingFormStep PostingFormController::Delete() {
    if (listRow_ < 1 || bk_.StrictMode != 0) return {};
    PostingListRow& row = rows_[static_cast<std::size_t>(listRow_ - 1)];
    // Empty padding rows have number 0 and cannot be deleted.
    if (row.Number == 0) return {};
    // The posting is shown while the user is asked; the main posting of
    // the next hot key stays what it was.
    const MainPosting main = main_;
    // Edit mode makes LoadPosting keep the posting's own number and flags for the display; a blank
    // row for a posting already gone is not loaded.
    editMode_ = true;
    if (row.HasDate() && FindEntryOfRecord(bk_, row.Number) != 0) LoadPosting(row.Number);
    // main_ is set back because LoadPosting points it at the deleted posting.
    main_ = main;
    const StoreOutcome deleted = DeletePosting(session_, bk_, views_, row.Number);
    EndAction();
    // Its sub-postings may have gone with it.
    if (deleted.ErrorField == 0) RefreshListRows();
    LeaveEdit();
    ClearForNextPosting();
    buttons_.Edit = buttons_.Copy = buttons_.Delete = false;
    return {PostingField::Date};
}

PostingFormStep PostingFormController::StartSplit() {
    // Splitting needs an interim account; without one nothing changes.
    if (bk_.InterimAccount <= 0) return {};
    splitMode_ = true;
    // Parts from an earlier split are dropped, and the total starts at zero.
    split_.clear();
    fields_.Account = AccountNumberAt(bk_, bk_.InterimAccount);
    ShowAccount(PostingField::Account);
    fields_.Amount.clear();
    fields_.CounterAccount.clear();
    ShowAccount(PostingField::CounterAccount);
    buttons_.EndSplit = true;
    buttons_.StartSplit = false;
    splitLabels_ = true;
    fields_.SplitTotal = FormatAmount(Currency(), session_.Numbers);
    return {PostingField::Date};
}

// Each posting of the split: its amount as it reaches the interim account.
void PostingFormController::RecordSplitPart(std::int32_t number) {
    const std::int32_t entry = FindEntryOfRecord(bk_, number);
    if (entry == 0) return;
    const IndexEntry& e = bk_.PostingIndex[static_cast<std::size_t>(entry)];
    const ReadPosting stored = ReadTransaction(session_, bk_, number);
    if (!stored.ok) return;
    Currency amount;
    // Index entries hold signed positions, so the sign is dropped before comparing; a posting on
    // neither side counts zero.
    if (std::abs(e.IndexAccount) == bk_.InterimAccount) amount = stored.CurrentTransaction.Amount;
    else if (std::abs(e.IndexCounterAccount) == bk_.InterimAccount) amount = -stored.CurrentTransaction.Amount;
    for (SplitPart& part : split_) {
        if (part.Number == number) {
            part.Amount = amount;
            return;
        }
    }
    split_.push_back({number, amount});
}

// The closing posting has the interim account as counter-account and the split's total as amount.
// The account is left empty for the user to fill, so a total of 70 books 70 from the interim
// account to the account typed.
PostingFormStep PostingFormController::EndSplit() {
    if (!splitMode_) return {};
    fields_.Date = splitDate_;
    fields_.Account.clear();
    ShowAccount(PostingField::Account);
    fields_.CounterAccount = AccountNumberAt(bk_, bk_.InterimAccount);
    ShowAccount(PostingField::CounterAccount);
    fields_.Amount = AmountEntryText(SplitTotal(), session_.Numbers);
    splitMode_ = false;
    buttons_.EndSplit = false;
    buttons_.StartSplit = true;
    return {PostingField::Account};
}

PostingFormStep PostingFormController::HotKey(char letter) {
    // Lower case letters are folded to upper case, and anything that is not a letter is ignored.
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'Z') return {};
    // 0 means no standard posting carries this hot key.
    const int row = HotKeyUser(bk_, letter, 0);
    return row == 0 ? PostingFormStep{} : CallStandardRow(row);
}

PostingFormStep PostingFormController::CallStandardRow(int row) {
    // Rows outside 1..kMaxStandardPostings and empty rows do nothing.
    if (row < 1 || row > kMaxStandardPostings) return {};
    const StandardDefinition& def = bk_.Standards[static_cast<std::size_t>(row)];
    if (IsEmptyStandardRow(def)) return {};

    if (!IsAutomaticRow(def)) {
        // A standard posting fills only the fields it defines.
        std::string* const targets[] = {&fields_.Date, &fields_.Amount, &fields_.Account, &fields_.CounterAccount,
                                        &fields_.Text};
        // StandardPosting[1] to [5] map to date, amount, account, counter-account and text, and
        // index 0 is not used here.
        for (std::size_t c = 0; c < 5; ++c)
            if (!def.StandardPosting[c + 1].empty()) *targets[c] = def.StandardPosting[c + 1];
        // The amount is kept in a form every number setting reads; the
        // field shows it in the user's.
        if (!def.StandardPosting[2].empty())
            if (const std::optional<Currency> amount = ReadAmount(def.StandardPosting[2], session_.Numbers))
                fields_.Amount = AmountEntryText(*amount, session_.Numbers);
        ShowAccount(PostingField::Account);
        ShowAccount(PostingField::CounterAccount);
        if (editMode_) {
            // Called into an edit, the standard posting is a new posting.
            LeaveEdit();
            currentFlagA_.clear();
            currentFlagB_.clear();
            // The new posting gets the next free number, not the number of the edited one.
            currentNumber_ = bk_.TransactionCount + 1;
            fields_.Number = std::to_string(currentNumber_);
        }
        // The amount is the field a standard posting usually leaves to the user.
        return {PostingField::Amount};
    }
    // An automatic row generates its sub-posting from main_ and stores it at once, held like a
    // normal posting.
    const SubPosting sub = GenerateSubPosting(session_, bk_, row, main_);
    if (sub.ErrorField != 0) return {};
    ShowEntry(sub.Entry);
    subPostingPending_ = true;
    const int type = def.StandardType;
    return WithHeldPostings([this, type] { return StorePendingSubPosting(type); });
}

// Cancel ends split, edit and copy mode and hides the form with the list visible again; the fields
// and rows are left as they are.
PostingFormStep PostingFormController::Cancel() {
    buttons_.AccountList = true;
    buttons_.StartSplit = bk_.InterimAccount > 0;
    buttons_.EndSplit = false;
    splitMode_ = false;
    LeaveEdit();
    copyMode_ = false;
    editOneAndReturn_ = false;
    returnFocus_ = false;
    currentFlagB_.clear();
    listVisible_ = true;
    PostingFormStep step;
    step.Hide = true;
    return step;
}

} // namespace velmora
