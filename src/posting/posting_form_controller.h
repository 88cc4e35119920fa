#pragma once
// The posting form (Buchen_Form) without its widgets: what the fields hold,
// which mode the form is in (new posting, edit, copy, split posting, a
// sub-posting about to be stored), the list of the postings entered or
// changed while the form is open, and which buttons may be pressed. The
// window passes on what the user does and shows the state it is left with;
// every posting goes through the posting rules.
#include "model/bookkeeping.h"
#include "model/session.h"
#include "posting/automatic_entry.h"
#include "posting/posting_form_request.h"
#include "posting/posting_rules.h"
#include "posting/posting_store.h"
#include "posting/stale_views.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

// The list under the fields shows this many rows before it grows.
inline constexpr std::size_t kPostingListRowsShown = 6;

// The fields in the order of the Enter chain; the numbers are those of
// ErrorField and LastField.
enum class PostingField { None = 0, Date = 1, Amount = 2, Account = 3, CounterAccount = 4, Text = 5 };

// Today's day and month; the tests set their own.
using TodaySource = std::function<MonthDay()>;
MonthDay SystemToday();

// What the entry fields and the labels beside them show.
struct PostingFormFields {
    std::string Date, Amount, Account, CounterAccount, Text; // typed by the user
    std::string Number;                                      // the posting's number, read only
    std::string AccountName, CounterAccountName;
    std::string AccountBalance, CounterAccountBalance;       // "##,###,##0.00"
    std::string SplitTotal;                                  // the running total of a split posting
};

// One row of the list of postings entered or changed while the form is
// open. A deleted posting keeps only its number; a row that never held a
// posting has none.
struct PostingListRow {
    std::string Date, Amount, Account, CounterAccount, Text, FlagA;
    std::int32_t Number = 0;
    bool HasDate() const { return !Date.empty(); }
};

// Which buttons may be pressed: StandardPostings opens the list of
// standard postings, AccountList the chart for the account field in focus.
struct PostingFormButtons {
    bool Edit = false, Copy = false, Delete = false;
    bool StartSplit = true, EndSplit = false;
    bool StandardPostings = true, Memo = true, AccountList = false;
};

enum class PostingFormCaption { NewPosting, Edit, Copy };

// What the window does after an action.
struct PostingFormStep {
    PostingField Focus = PostingField::None; // None: the focus stays where it is
    bool OpenChartEditor = false; // the user wants the missing account opened now
    bool Hide = false;            // the form is done: control goes back to PostingCaller
};

// One posting of an open split posting: its number and its amount on the
// interim account.
struct SplitPart {
    std::int32_t Number = 0;
    Currency Amount;
};

// Copying a sub-posting is refused with this.
inline constexpr Text3 kCopyNotMainPosting{"Die letzte Buchung war keine Hauptbuchung!",
                                           "The last transaction was not a main transaction!",
                                           "La derni\xE8re transaction n'\xE9tait pas une transaction principale!"};

// A text with a reference to a main posting is a sub-posting's.
bool IsSubPostingText(const std::string& text);
// The number of the account at a table position (the sign ignored).
std::string AccountNumberAt(const Bookkeeping& bk, int position);

// Textmode_Form: each option takes effect at once and is kept with the
// structure (StructureDirty) when it changes.
void ChooseOvertypeMode(Bookkeeping& bk, int overtype);
void ChooseTextOptional(Bookkeeping& bk, int optional);

class PostingFormController {
public:
    PostingFormController(Session& session, Bookkeeping& bk, StaleViews& views, TodaySource today = SystemToday);

    // The form is shown for a caller: the fields are cleared, the modes
    // reset, the posting to edit or copy loaded. The list stays.
    PostingFormStep Open(const PostingFormRequest& request);
    // The form comes to the front again (after the chart editor, say).
    PostingFormStep Activate();

    PostingFormFields& Fields() { return fields_; }
    const PostingFormFields& Fields() const { return fields_; }
    const PostingFormButtons& Buttons() const { return buttons_; }
    const std::vector<PostingListRow>& ListRows() const { return rows_; }
    // The list's rows read again from the books, in the date and number
    // settings now in use (a deleted posting's row stays, emptied).
    void RefreshListRows();
    int ListRow() const { return listRow_; } // selected row, 1-based; 0 = none
    int UsedListRows() const { return usedRows_; }
    PostingFormCaption Caption() const;
    bool ListVisible() const { return listVisible_; }
    bool TextEnabled() const { return currentFlagB_ != "D"; }
    bool SplitLabelsVisible() const { return splitLabels_; }
    bool Overtype() const { return overtype_; }
    velmora::PostingCaller PostingCaller() const { return caller_; }
    // The field that gets the number picked in the account list.
    PostingField AccountListTarget() const { return accountListTarget_; }
    // "[TT.MM]:" and the like: the date format in the user's order.
    std::string DateFormatLabel() const;

    // Field events.
    PostingFormStep DateFocused();
    void FillEmptyDate();                  // the date left, or the text reached
    void AccountFocused(PostingField field);
    void OtherFieldFocused();              // the amount or the text
    void AccountEntered(PostingField field); // an account field left, or Enter in it
    // The account list hands over the number picked for AccountListTarget:
    // the field shows it with the account's name and balance, and the focus
    // moves on to the counter-account or the text.
    PostingFormStep AccountPicked(std::int32_t number);
    // A field is left. The amount field then shows the amount that will be
    // stored, in the user's characters; a text it cannot read stays as
    // typed, and Post refuses it.
    void FieldLeft(PostingField field);
    void ToggleOvertype() { overtype_ = !overtype_; }

    // Buttons and keys. Post stores the posting in the fields (or the
    // changed one); Cancel hides the form; Edit, Copy and Delete act on the
    // selected list row; StartSplit and EndSplit open and close a split
    // posting over the interim account.
    PostingFormStep Post();
    PostingFormStep Cancel();
    void SelectRow(int row);
    PostingFormStep Edit();
    PostingFormStep Copy();
    PostingFormStep Delete();
    PostingFormStep StartSplit();
    PostingFormStep EndSplit();
    // Ctrl and a letter "A" to "Z": the standard posting or automatic
    // definition with that hot key.
    PostingFormStep HotKey(char letter);
    // A posting the program entered by itself (a due periodic posting, an
    // imported line) joins the list, as one entered here does.
    void ShowEnteredPosting(std::int32_t number) { AddToList(number, false); }

    // A row picked in the standard-posting picker: a standard posting fills
    // the fields it defines, an automatic definition stores its sub-posting
    // for the last main posting. Nothing for an empty row.
    PostingFormStep CallStandardRow(int row);

    // The memo button: the posting in the fields, its number as shown and
    // its flag A, for the memo window.
    struct PostingMemo {
        std::int32_t Number = 0;
        std::string ShownNumber, FlagA;
    };
    PostingMemo MemoOfFields() const;
    // Back from the memo window: its flag goes with the posting when it is
    // stored, and the form goes on in the field it was in.
    PostingFormStep MemoClosed(const std::string& flagA);

    // The open split posting, for the tests and the total label.
    bool SplitMode() const { return splitMode_; }
    const std::vector<SplitPart>& SplitParts() const { return split_; }
    Currency SplitTotal() const;
    const MainPosting& Main() const { return main_; }
    std::int32_t CurrentNumber() const { return currentNumber_; }
    bool EditMode() const { return editMode_; }

private:
    PostingEntry EntryFromFields() const;
    void ShowEntry(const PostingEntry& entry);
    bool LoadPosting(std::int32_t number);
    void ShowAccount(PostingField field);
    void ClearForNextPosting();
    void LeaveEdit();
    void NewPostingButtons();
    void AddToList(std::int32_t number, bool replace);
    PostingListRow RowOf(std::int32_t number) const;
    void RecordSplitPart(std::int32_t number);
    PostingFormStep WithHeldPostings(const std::function<PostingFormStep()>& action);
    void ForgetUnwritten(std::int32_t countBefore);
    PostingFormStep StoreFromFields();
    PostingFormStep GenerateAndStoreLinked();
    PostingFormStep StorePendingSubPosting(int definitionType);
    PostingFormStep FocusAfterRefusal(int errorField, int accountMissing);
    void EndAction();

    Session& session_;
    Bookkeeping& bk_;
    StaleViews& views_;
    TodaySource today_;

    PostingFormFields fields_;
    PostingFormButtons buttons_;
    std::vector<PostingListRow> rows_;
    int listRow_ = 1;
    int usedRows_ = 0;

    velmora::PostingCaller caller_ = velmora::PostingCaller::MainMenu;
    bool editMode_ = false, editFromList_ = false, copyMode_ = false, editOneAndReturn_ = false;
    bool listVisible_ = true, splitLabels_ = false, overtype_ = false;
    bool splitMode_ = false;
    std::string splitDate_;
    std::vector<SplitPart> split_; // as many parts as the user enters
    std::string carriedDate_;
    std::int32_t currentNumber_ = 0;
    std::string currentFlagA_, currentFlagB_;
    std::string editedFlagB_; // flag B of the stored posting being edited
    MainPosting main_;
    bool subPostingPending_ = false;
    bool returnFocus_ = false;
    PostingField lastField_ = PostingField::Date;
    PostingField accountListTarget_ = PostingField::None;
};

// The posting form's list as the observer of postings the program enters.
class PostingListObserver : public AutomaticEntryObserver {
public:
    explicit PostingListObserver(PostingFormController& form) : form_(form) {}
    void PostingEntered(std::int32_t number) override { form_.ShowEnteredPosting(number); }

private:
    PostingFormController& form_;
};

} // namespace velmora
