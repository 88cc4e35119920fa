#pragma once
// The selection dialog of the account sheet (Ansch_Konto_Form) without its
// widgets: which account, and which of the five selections with its month
// or date range. The same dialog starts the printout and the export of a
// single account. The selection is kept in the model's view state, so the
// dialog opens with the choice last made until another bookkeeping is
// opened; Abort forgets the selection kind.
#include "evaluations/account_sheet.h"
#include "model/bookkeeping.h"
#include "model/report_key.h"
#include "model/session.h"

#include <string>
#include <vector>

namespace velmora {


// The fields of the dialog: where the focus goes.
enum class SheetDialogField { None, AccountNumber, MonthList, FromDate, ToDate, Ok };

struct SheetDialogCaptions {
    std::string Window, AccountLabel, AccountListButton, OkButton, AbortButton;
    std::string Whole, Month, Period, OpenItems, CurrentBalance, FromDateLabel, ToDateLabel;
    bool CurrentBalanceEnabled = true; // a current balance is only shown, never printed or exported
};

struct SheetDialogResult {
    bool Closed = false;    // OK passed (or Abort): the dialog goes
    bool Aborted = false;
    SheetDialogField Focus = SheetDialogField::None; // where the focus goes while it stays open
    SheetSelection Selection; // after OK: what to show, print or export
    std::string Caption;      // after OK: the sheet's caption
};

inline constexpr std::size_t kAccountFieldMaxLength = 6;
inline constexpr std::size_t kDateFieldMaxLength = 5;

class SheetSelectionDialog {
public:
    SheetSelectionDialog(Session& session, Bookkeeping& bk, EvaluationMode mode = EvaluationMode::View);

    // On load: the month list starts at the latest posting's month; the
    // account field is empty.
    void Load();
    // On activation: the account last typed and the selection last made.
    void Activate();
    SheetDialogCaptions Captions() const;
    const std::vector<std::string>& MonthItems() const { return months_; }

    // The account field. Any change looks the number up.
    const std::string& AccountText() const { return accountText_; }
    void AccountChanged(const std::string& text);
    void AccountFocused(); // the label shows the name (ampersands doubled)
    // Enter in the field: the label shows the name as stored; true when the
    // focus moves on to OK.
    bool AccountEnter();
    const std::string& AccountLabel() const { return accountLabel_; }
    int SheetAccount() const { return sheetAccount_; }

    // The options and what they show.
    void ChooseWhole();
    void ChooseMonth();
    void ChoosePeriod();
    void ChooseBalance();
    void OpenItemsClicked(bool checked);
    // A month picked from the list (position 0 = January); true when the
    // focus moves on to OK.
    bool MonthPicked(int listPosition);
    void FromChanged(const std::string& text);
    void ToChanged(const std::string& text);
    // The text a key typed into a date field inserts: a comma becomes the
    // date separator.
    std::string DateKey(char typed) const;

    velmora::ReportKey ReportKey() const;
    bool WholeSelected() const { return ReportKey() == velmora::ReportKey::Whole; }
    bool MonthSelected() const { return ReportKey() == velmora::ReportKey::Month; }
    bool PeriodSelected() const { return ReportKey() == velmora::ReportKey::Period || ReportKey() == velmora::ReportKey::OpenItems; }
    bool BalanceSelected() const { return ReportKey() == velmora::ReportKey::CurrentBalance; }
    bool OpenItemsChecked() const { return openItems_; }
    const std::string& MonthText() const { return monthText_; }
    const std::string& FromText() const { return fromText_; }
    const std::string& ToText() const { return toText_; }
    int SelectedMonth() const;

    bool OkEnabled() const;
    SheetDialogResult Ok();
    SheetDialogResult Abort();

private:
    SheetDialogResult Stay(SheetDialogField focus) const;
    void ClearMonthAndDates(bool clearMonth);
    std::string NameOf(int position) const;

    Session& session_;
    Bookkeeping& bk_;
    EvaluationMode mode_;
    std::vector<std::string> months_;
    std::string accountText_;
    std::string accountLabel_;
    int sheetAccount_ = 0;
    bool openItems_ = false;
    std::string monthText_, fromText_, toText_;
};

} // namespace velmora
