/*
 * Holds the posting form's state: the typed fields, the list rows, the edit, copy and split modes,
 * the current posting number and its flags, and which buttons are enabled. Open resets the state
 * and hands over to Activate, which loads a posting given for editing or copying and numbers a new
 * one. LoadPosting, EntryFromFields and ShowEntry move data between the stored record, a
 * PostingEntry and the fields, and ShowAccount adds the account names and balances. The focus and
 * field events keep lastField_ and the buttons current, so that a return from the memo or the
 * chart editor can go back to the field the user left.
 */
#include "posting/posting_form_controller.h"
#include "model/amount_entry.h"
#include "model/text_helpers.h"
#include "model/number_format.h"
#include "model/posting_index.h"
#include "model/transaction_file.h"
#include "posting/sub_posting.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

namespace velmora {
namespace {

// "%1" is the number the user typed.
constexpr Text3 kOpenAccount{"Wollen Sie das Konto %1 jetzt er\xF6" "ffnen?",
                             "Do you want to establish the account %1 now?",
                             "Voulez vous \xE9tablir le compte %1 maintenant?"};
constexpr Text3 kOpenCounterAccount{"Wollen Sie das Gegenkonto %1 jetzt er\xF6" "ffnen?",
                                    "Do you want to establish the contra-account %1 now?",
                                    "Voulez vous \xE9tablir le compte %1 maintenant?"};
// A posting listed here may have been deleted from another window since.
constexpr Text3 kAlreadyDeleted{"Buchung schon gel\xF6scht!", "Transaction already deleted!",
                                "Transaction d\xE9j\xE0 effac\xE9" "e!"};

} // namespace

namespace {

// Only the flags "D", "M" and "O" survive; any other stored value becomes an empty flag.
std::string FlagOf(const std::string& stored) { return stored == "D" || stored == "M" || stored == "O" ? stored : ""; }

} // namespace

// A text is taken as a sub-posting's when any of the three language markers occurs anywhere in it;
// no position or case is checked.
bool IsSubPostingText(const std::string& text) {
    for (const char* marker : {"zu Nr.", "ref. #", "r\xE9" "f. #"})
        if (text.find(marker) != std::string::npos) return true;
    return false;
}

// The sign of a position is ignored, so -5 and 5 both give the number of the account at position
// 5; 0 or a position beyond kMaxAccounts gives an empty string.
std::string AccountNumberAt(const Bookkeeping& bk, int position) {
    const int p = std::abs(position);
    return p >= 1 && p <= kMaxAccounts ? std::to_string(bk.Accounts[static_cast<std::size_t>(p)].AccountNumber) : "";
}

// localtime_r fills tm_mon from 0, so the month is shifted to 1..12; the year is not returned.
MonthDay SystemToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_mon + 1, local.tm_mday};
}

// StructureDirty is set only on a real change, so choosing the current mode again marks nothing
// for saving.
void ChooseOvertypeMode(Bookkeeping& bk, int overtype) {
    if (bk.OvertypeMode == overtype) return;
    bk.OvertypeMode = static_cast<std::int16_t>(overtype);
    bk.StructureDirty = 1;
}

void ChooseTextOptional(Bookkeeping& bk, int optional) {
    if (bk.TextOptional == optional) return;
    bk.TextOptional = static_cast<std::int16_t>(optional);
    bk.StructureDirty = 1;
}

// The list starts with kPostingListRowsShown empty rows, whose number is 0; today is a callable so
// the date used for empty date fields can be supplied from outside.
PostingFormController::PostingFormController(Session& session, Bookkeeping& bk, StaleViews& views, TodaySource today)
    : session_(session), bk_(bk), views_(views), today_(std::move(today)), rows_(kPostingListRowsShown) {}

// Edit mode wins over copy mode when both flags are set.
PostingFormCaption PostingFormController::Caption() const {
    if (editMode_) return PostingFormCaption::Edit;
    return copyMode_ ? PostingFormCaption::Copy : PostingFormCaption::NewPosting;
}

std::string PostingFormController::DateFormatLabel() const { return ShortDateHint(session_.Language, session_.Dates); }

// Sums the amounts recorded for the split's postings; with no part recorded yet the total is zero.
Currency PostingFormController::SplitTotal() const {
    Currency total;
    for (const SplitPart& part : split_) total += part.Amount;
    return total;
}

// Every mode flag is reset, but rows_ and listRow_ are kept, so the list from an earlier opening
// is still shown. EditOne also sets editOneAndReturn_, which makes the first store hide the form
// when a caller other than the main menu is waiting.
PostingFormStep PostingFormController::Open(const PostingFormRequest& request) {
    caller_ = request.PostingCaller;
    views_.Origin.PostingCaller = caller_;
    fields_ = {};
    currentFlagA_.clear();
    currentFlagB_.clear();
    splitMode_ = false;
    editMode_ = request.Use == PostingFormUse::EditOne;
    editOneAndReturn_ = editMode_;
    copyMode_ = request.Use == PostingFormUse::CopyOne;
    editFromList_ = false;
    returnFocus_ = false;
    subPostingPending_ = false;
    currentNumber_ = request.CurrentNumber;
    buttons_.StartSplit = bk_.InterimAccount > 0;
    buttons_.EndSplit = false;
    overtype_ = bk_.OvertypeMode != 0;
    return Activate();
}

// When the memo or the chart editor closes, returnFocus_ is set, and only the focus goes back to
// the field left; nothing is reloaded or cleared.
PostingFormStep PostingFormController::Activate() {
    if (returnFocus_) {
        returnFocus_ = false;
        PostingField f = lastField_ == PostingField::None ? PostingField::Date : lastField_;
        if (f == PostingField::Text && !TextEnabled()) f = PostingField::Date;
        return {f};
    }
    fields_.AccountName.clear();
    fields_.CounterAccountName.clear();
    fields_.AccountBalance.clear();
    fields_.CounterAccountBalance.clear();
    // The list is hidden only while a single posting handed over by another window is edited, not
    // when the edit started from the list.
    listVisible_ = !(editMode_ && !editFromList_);
    buttons_.AccountList = false;
    splitLabels_ = false;
    main_ = {};
    if (editMode_ || copyMode_) {
        buttons_.StartSplit = false;
        // If the posting can no longer be loaded, the form falls back to entering a new posting
        // with the list visible.
        if (!LoadPosting(currentNumber_)) {
            LeaveEdit();
            copyMode_ = false;
            editOneAndReturn_ = false;
            listVisible_ = true;
        } else if (copyMode_ && IsSubPostingText(fields_.Text)) {
            ShowError(session_.prompter, session_.Language, kCopyNotMainPosting);
            copyMode_ = false;
            ClearForNextPosting();
        }
    }
    // A new posting takes the next number: with 57 transactions stored the field shows 58.
    if (!editMode_) {
        currentNumber_ = bk_.TransactionCount + 1;
        currentFlagA_.clear();
        currentFlagB_.clear();
    } else {
        FindMainPosting(bk_, fields_.Text, main_);
    }
    fields_.Number = std::to_string(currentNumber_);
    // Sets the buttons for the row selected before, which may be left over from an earlier
    // opening.
    SelectRow(listRow_);
    // The list's commands wait until the posting handed over is done.
    if (editMode_ || copyMode_) buttons_.Edit = buttons_.Copy = buttons_.Delete = false;
    buttons_.StandardPostings = buttons_.Memo = true;
    return {PostingField::Date};
}

// The stored record, not the list's text, so that an edit starts from
// what the books hold: date, amount, both accounts and the flags.
bool PostingFormController::LoadPosting(std::int32_t number) {
    // A number of 0 or below is reported like a posting that is no longer in the index.
    const std::int32_t entry = number > 0 ? FindEntryOfRecord(bk_, number) : 0;
    if (entry == 0) {
        ShowError(session_.prompter, session_.Language, kAlreadyDeleted);
        return false;
    }
    const ReadPosting stored = ReadTransaction(session_, bk_, number);
    if (!stored.ok) {
        ReportTransactionReadFailure(session_);
        return false;
    }
    const MonthDay date = DecodeDayCode(stored.CurrentTransaction.DayCode);
    fields_.Date = FormatShortDate(date.Day, date.Month, session_.Dates);
    fields_.Amount = AmountEntryText(stored.CurrentTransaction.Amount, session_.Numbers);
    fields_.Account = AccountNumberAt(bk_, stored.CurrentTransaction.Account);
    fields_.CounterAccount = AccountNumberAt(bk_, stored.CurrentTransaction.CounterAccount);
    fields_.Text = stored.PostingText;
    ShowAccount(PostingField::Account);
    ShowAccount(PostingField::CounterAccount);
    // main_ points at the loaded posting itself; Edit and Activate then let FindMainPosting work
    // from the text.
    main_ = {entry, number};
    // An edit keeps the stored number and its flags; a copy becomes a new posting with the next
    // number and no flags.
    if (editMode_) {
        currentNumber_ = number;
        currentFlagA_ = FlagOf(stored.CurrentFlagA);
        currentFlagB_ = FlagOf(stored.CurrentFlagB);
    } else {
        currentNumber_ = bk_.TransactionCount + 1;
        currentFlagA_.clear();
        currentFlagB_.clear();
    }
    // The flag B of the posting as loaded; "D" here makes a store replace a sub-posting and keeps
    // the tax sub-postings from following.
    editedFlagB_ = editMode_ ? currentFlagB_ : "";
    fields_.Number = std::to_string(currentNumber_);
    return true;
}

PostingEntry PostingFormController::EntryFromFields() const {
    PostingEntry e;
    e.PostingDateText = fields_.Date;
    e.PostingAmountText = fields_.Amount;
    e.PostingAccountText = fields_.Account;
    e.PostingCounterText = fields_.CounterAccount;
    e.PostingText = fields_.Text;
    e.CurrentFlagA = currentFlagA_;
    e.CurrentFlagB = currentFlagB_;
    return e;
}

// Flag A is left as it is; only flag B comes from the entry.
void PostingFormController::ShowEntry(const PostingEntry& e) {
    fields_.Date = e.PostingDateText;
    fields_.Amount = e.PostingAmountText;
    fields_.Account = e.PostingAccountText;
    fields_.CounterAccount = e.PostingCounterText;
    fields_.Text = e.PostingText;
    currentFlagB_ = e.CurrentFlagB;
    ShowAccount(PostingField::Account);
    ShowAccount(PostingField::CounterAccount);
}

// An account number that AccountPositionOf cannot place gives position 0, and the name and balance
// are blanked rather than kept from the previous account.
void PostingFormController::ShowAccount(PostingField field) {
    const bool counter = field == PostingField::CounterAccount;
    const int position = AccountPositionOf(bk_, counter ? fields_.CounterAccount : fields_.Account);
    std::string& name = counter ? fields_.CounterAccountName : fields_.AccountName;
    std::string& balance = counter ? fields_.CounterAccountBalance : fields_.AccountBalance;
    if (position == 0) {
        name.clear();
        balance.clear();
        return;
    }
    const AccountRow& row = bk_.Accounts[static_cast<std::size_t>(position)];
    name = row.AccountName;
    balance = FormatAmount(row.AccountBalance, session_.Numbers);
}

// lastField_ is the field a returning focus goes back to. An amount that reads is rewritten in the
// user's entry format on leaving, and one that does not read is left as typed for the posting
// check to refuse.
void PostingFormController::FieldLeft(PostingField field) {
    lastField_ = field;
    if (field != PostingField::Amount || IsBlank(fields_.Amount)) return;
    if (const std::optional<Currency> amount = ReadAmount(fields_.Amount, session_.Numbers))
        fields_.Amount = AmountEntryText(*amount, session_.Numbers);
}

// The memo shows the number in the field, but with no current number it is keyed to the next free
// one.
PostingFormController::PostingMemo PostingFormController::MemoOfFields() const {
    PostingMemo memo;
    memo.ShownNumber = fields_.Number;
    memo.Number = currentNumber_ > 0 ? currentNumber_ : bk_.TransactionCount + 1;
    memo.FlagA = currentFlagA_;
    return memo;
}

// The memo's flag A becomes the current posting's, and the focus returns to where the user was.
PostingFormStep PostingFormController::MemoClosed(const std::string& flagA) {
    currentFlagA_ = flagA;
    returnFocus_ = true;
    return Activate();
}

PostingFormStep PostingFormController::DateFocused() {
    buttons_.StandardPostings = buttons_.Memo = true;
    buttons_.AccountList = false;
    // A sub-posting handed over by another window is stored as soon as
    // the form has control again; a hot key stores its own at once.
    if (subPostingPending_) return WithHeldPostings([this] { return StorePendingSubPosting(0); });
    return {};
}

// Only a date field that is empty or holds nothing but spaces gets today's date.
void PostingFormController::FillEmptyDate() {
    if (fields_.Date.find_first_not_of(' ') != std::string::npos) return;
    const MonthDay today = today_();
    fields_.Date = FormatShortDate(today.Day, today.Month, session_.Dates);
}

// Any field other than the counter-account makes the account list fill the account field.
void PostingFormController::AccountFocused(PostingField field) {
    accountListTarget_ = field == PostingField::CounterAccount ? PostingField::CounterAccount : PostingField::Account;
    buttons_.AccountList = true;
}

void PostingFormController::OtherFieldFocused() { buttons_.AccountList = false; }

void PostingFormController::AccountEntered(PostingField field) { ShowAccount(field); }

// The focus moves one field on: after the account to the counter-account, after the
// counter-account to the text.
PostingFormStep PostingFormController::AccountPicked(std::int32_t number) {
    const bool counter = accountListTarget_ == PostingField::CounterAccount;
    (counter ? fields_.CounterAccount : fields_.Account) = std::to_string(number);
    ShowAccount(counter ? PostingField::CounterAccount : PostingField::Account);
    return {counter ? PostingField::Text : PostingField::CounterAccount};
}

// The date is not cleared but set to carriedDate_, the date of the last posting stored.
void PostingFormController::ClearForNextPosting() {
    currentFlagA_.clear();
    currentFlagB_.clear();
    fields_.Amount.clear();
    fields_.Account.clear();
    fields_.CounterAccount.clear();
    fields_.Text.clear();
    fields_.Date = carriedDate_;
    fields_.AccountName.clear();
    fields_.CounterAccountName.clear();
    fields_.AccountBalance.clear();
    fields_.CounterAccountBalance.clear();
    currentNumber_ = bk_.TransactionCount + 1;
    fields_.Number = std::to_string(currentNumber_);
}

// Copy mode is not touched here; callers that end a copy clear it themselves.
void PostingFormController::LeaveEdit() {
    editMode_ = false;
    editFromList_ = false;
    editedFlagB_.clear();
}

// Called after every store, change and delete, whether or not it succeeded.
void PostingFormController::EndAction() { session_.Transactions.Sync(); }

// The error field number is cast directly to PostingField, so the posting check's field numbers
// must match that enumeration's order. A text error with the text disabled moves the focus to the
// date.
PostingFormStep PostingFormController::FocusAfterRefusal(int errorField, int accountMissing) {
    PostingFormStep step;
    step.Focus = static_cast<PostingField>(errorField);
    if (step.Focus == PostingField::Text && !TextEnabled()) step.Focus = PostingField::Date;
    const bool account = errorField == static_cast<int>(PostingField::Account);
    if (accountMissing != 0 && (account || errorField == static_cast<int>(PostingField::CounterAccount))) {
        const std::string& typed = account ? fields_.Account : fields_.CounterAccount;
        // The question shows the typed number without its leading spaces.
        const std::size_t from = typed.find_first_not_of(' ');
        const std::string text = FilledIn(session_.Text(account ? kOpenAccount : kOpenCounterAccount),
                                          {from == std::string::npos ? std::string() : typed.substr(from)});
        const Message ask{text, session_.Text(kQuestionTitle), MessageIcon::Question, MessageButtons::OkCancel};
        // With Cancel, only the focus goes to the refused field.
        if (session_.prompter.Show(ask) == MessageAnswer::Ok) {
            // Back from the chart editor, the user goes on in this field.
            returnFocus_ = true;
            lastField_ = step.Focus;
            step.OpenChartEditor = true;
        }
    }
    return step;
}

} // namespace velmora
