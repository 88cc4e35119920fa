/*
 * Keeps the state of the account sheet's selection dialog: the account typed, the report kind
 * chosen with its month or date texts, and on OK the SheetSelection and caption built from them.
 * The report key, selected month, account input and date texts live in bk_.Views, so each Choose
 * method and field change writes them there, and Activate replays them when the dialog comes back.
 * Load runs on loading and Activate on each activation, choosing the option from the stored key.
 * OK checks the account, its postings and the month or dates in that order and, on the first
 * failure, stays open with the field to focus; Abort sets the key to None.
 */
#include "evaluations/sheet_selection.h"
#include "evaluations/balance_walk.h"
#include "evaluations/labels.h"
#include "evaluations/listing_status.h"
#include "evaluations/period_months.h"
#include "model/posting_index.h"
#include "posting/posting_rules.h"

namespace velmora {
namespace {

constexpr Text3 kWindowView{"Anschauen Kontoblatt", "View account sheet", "Voir: Feuille de compte"};
constexpr Text3 kWindowPrint{"Drucken Einzel-Konto", "Print individual account",
                             "Imprimer: Feuille de compte particuli\xE8re"};
constexpr Text3 kWindowExport{"Exportieren Einzel-Konto", "Export individual account",
                              "Exportation: Feuille de compte particuli\xE8re"};
constexpr Text3 kLabel1{"Konto-Nr.:", "Acc.-No.:", "Num\xE9ro:"};
constexpr Text3 kAccountList{"&Kontenliste", "Chart of &accs", "&Plan comptable"};
constexpr Text3 kOk{"OK", "OK", "OK"};
constexpr Text3 kAbort{"Abbrechen", "&Cancel", "&Annuler"};
constexpr Text3 kWhole{"&Ganzes Blatt", "&Entire sheet", "&Feuille enti\xE8re"};
constexpr Text3 kMonth{"&Monat:", "&Month", "&Mois"};
constexpr Text3 kPeriod{"&Periode:", "&Period", "&P\xE9riode"};
constexpr Text3 kOpenItems{"&Offene Posten", "&Open items", "Articles &non-r\xE9gl\xE9s"};
constexpr Text3 kBalance{"Konto&stand", "Current &balance", "&Solde"};
// Day codes give every month 31 codes: month m starts at m*31-30 and ends at m*31+days-31. For
// February with 28 days that is codes 32 to 59, from day 1 of month 2 to day 28 of month 2.
SheetRange MonthRange(const Bookkeeping& bk, int month) {
    const int days = DaysInMonth(bk, month);
    return {month * 31 - 30, month * 31 + days - 31, 1, month, days, month};
}

} // namespace

SheetSelectionDialog::SheetSelectionDialog(Session& session, Bookkeeping& bk, EvaluationMode mode)
    : session_(session), bk_(bk), mode_(mode) {}

void SheetSelectionDialog::Load() {
    // Only the dialog's own account text is cleared; the account kept in the view state stays, so
    // Activate can show it again.
    EnsureSelectedMonth(bk_);
    months_ = MonthList(session_.Language);
    accountText_.clear();
}

void SheetSelectionDialog::Activate() {
    months_ = MonthList(session_.Language);
    // The stored account goes through AccountChanged, which truncates it and looks the number up
    // again.
    if (!bk_.Views.AccountNumberInput.empty()) AccountChanged(bk_.Views.AccountNumberInput);
    const velmora::ReportKey key = bk_.Views.ReportKey;
    if (key == velmora::ReportKey::Month) {
        ChooseMonth();
    } else if (key == velmora::ReportKey::OpenItems || key == velmora::ReportKey::Period) {
        // Period and open items share the date fields; openItems_ is taken from the stored key
        // first because ChoosePeriod writes the key back from it.
        openItems_ = key == velmora::ReportKey::OpenItems;
        ChoosePeriod();
    } else if (key == velmora::ReportKey::CurrentBalance && mode_ == EvaluationMode::View) {
        ChooseBalance();
    } else {
        ChooseWhole();
    }
}

SheetDialogCaptions SheetSelectionDialog::Captions() const {
    const UiLanguage lang = session_.Language;
    SheetDialogCaptions c;
    // Any mode other than Print or Export gets the viewing caption.
    c.Window = Pick(lang, mode_ == EvaluationMode::Print    ? kWindowPrint
                          : mode_ == EvaluationMode::Export ? kWindowExport
                                                            : kWindowView);
    c.AccountLabel = Pick(lang, kLabel1);
    c.AccountListButton = Pick(lang, kAccountList);
    c.OkButton = Pick(lang, kOk);
    c.AbortButton = Pick(lang, kAbort);
    c.Whole = Pick(lang, kWhole);
    c.Month = Pick(lang, kMonth);
    c.Period = Pick(lang, kPeriod);
    c.OpenItems = Pick(lang, kOpenItems);
    c.CurrentBalance = Pick(lang, kBalance);
    // The date labels show the order in which day and month are typed.
    c.FromDateLabel = DateRangeLabel(lang, session_.Dates, false);
    c.ToDateLabel = DateRangeLabel(lang, session_.Dates, true);
    c.CurrentBalanceEnabled = mode_ == EvaluationMode::View;
    return c;
}

std::string SheetSelectionDialog::NameOf(int position) const {
    // Accounts are indexed from 1; position 0, which stands for an empty or unknown number, and
    // any position past AccountCount give an empty name.
    return position >= 1 && position <= bk_.AccountCount ? bk_.Accounts[static_cast<std::size_t>(position)].AccountName
                                                         : std::string();
}

void SheetSelectionDialog::AccountChanged(const std::string& text) {
    // The text is cut to kAccountFieldMaxLength characters before it is stored, so the view state
    // never holds a longer number.
    accountText_ = text.substr(0, kAccountFieldMaxLength);
    bk_.Views.AccountNumberInput = accountText_;
    sheetAccount_ = accountText_.empty() ? 0 : AccountPositionOf(bk_, accountText_);
    // The label stays empty while typing; it is filled only when the field gets the focus or Enter
    // is pressed.
    accountLabel_.clear();
}

void SheetSelectionDialog::AccountFocused() {
    sheetAccount_ = accountText_.empty() ? 0 : AccountPositionOf(bk_, accountText_);
    // Unlike AccountEnter, the name shown here has its ampersands doubled.
    accountLabel_ = DoubleAmpersands(NameOf(sheetAccount_));
}

bool SheetSelectionDialog::AccountEnter() {
    sheetAccount_ = accountText_.empty() ? 0 : AccountPositionOf(bk_, accountText_);
    // The looked-up position is kept in sheetAccount_; an unknown number leaves it 0 and the label
    // empty.
    accountLabel_ = NameOf(sheetAccount_);
    return OkEnabled();
}

velmora::ReportKey SheetSelectionDialog::ReportKey() const { return bk_.Views.ReportKey; }

int SheetSelectionDialog::SelectedMonth() const { return bk_.Views.SelectedMonth; }

void SheetSelectionDialog::ClearMonthAndDates(bool clearMonth) {
    // ChooseMonth passes false so the month text it has just set survives while the date texts are
    // emptied.
    if (clearMonth) monthText_.clear();
    fromText_.clear();
    toText_.clear();
}

void SheetSelectionDialog::ChooseWhole() {
    bk_.Views.ReportKey = velmora::ReportKey::Whole;
    ClearMonthAndDates(true);
}

void SheetSelectionDialog::ChooseBalance() {
    if (mode_ != EvaluationMode::View) return;
    bk_.Views.ReportKey = velmora::ReportKey::CurrentBalance;
    ClearMonthAndDates(true);
}

void SheetSelectionDialog::ChooseMonth() {
    bk_.Views.ReportKey = velmora::ReportKey::Month;
    const auto name = MonthName(session_.Language, bk_.Views.SelectedMonth);
    // Without a selected month, or when MonthName has no entry for it, the month text is empty.
    monthText_ = bk_.Views.SelectedMonth != 0 && name ? name->LongName : std::string();
    ClearMonthAndDates(false);
}

void SheetSelectionDialog::ChoosePeriod() {
    bk_.Views.ReportKey = openItems_ ? velmora::ReportKey::OpenItems : velmora::ReportKey::Period;
    // DefaultDateRange fills the stored date texts and the dialog copies them, so dates typed
    // earlier reappear when the period option is chosen again.
    DefaultDateRange(bk_, session_.Dates, bk_.Views.ViewDateFromText, bk_.Views.ViewDateToText);
    fromText_ = bk_.Views.ViewDateFromText;
    toText_ = bk_.Views.ViewDateToText;
    monthText_.clear();
}

// Ticking or unticking open items switches the key between OpenItems and Period through
// ChoosePeriod.
void SheetSelectionDialog::OpenItemsClicked(bool checked) {
    openItems_ = checked;
    ChoosePeriod();
}

bool SheetSelectionDialog::MonthPicked(int listPosition) {
    // List positions run from 0 to 11 and months from 1 to 12; position 0 selects month 1. Any
    // other position changes nothing.
    if (listPosition < 0 || listPosition > 11) return false;
    bk_.Views.SelectedMonth = listPosition + 1;
    ChooseMonth();
    return OkEnabled();
}

void SheetSelectionDialog::FromChanged(const std::string& text) {
    // Date texts are cut to kDateFieldMaxLength characters and stored in the view state at once.
    fromText_ = text.substr(0, kDateFieldMaxLength);
    bk_.Views.ViewDateFromText = fromText_;
}

void SheetSelectionDialog::ToChanged(const std::string& text) {
    toText_ = text.substr(0, kDateFieldMaxLength);
    bk_.Views.ViewDateToText = toText_;
}

std::string SheetSelectionDialog::DateKey(char typed) const {
    // A comma becomes the session's date separator; every other key inserts itself.
    return typed == ',' ? session_.Dates.DateSeparator : std::string(1, typed);
}

bool SheetSelectionDialog::OkEnabled() const {
    // Whole and CurrentBalance need only an account text; a period or open items also needs both
    // dates, and a month needs a selected month.
    if (accountText_.empty() || ReportKey() == velmora::ReportKey::None) return false;
    if (PeriodSelected() && (fromText_.empty() || toText_.empty())) return false;
    if (MonthSelected() && bk_.Views.SelectedMonth == 0) return false;
    return true;
}

SheetDialogResult SheetSelectionDialog::Stay(SheetDialogField focus) const {
    SheetDialogResult r;
    r.Focus = focus;
    return r;
}

SheetDialogResult SheetSelectionDialog::Ok() {
    // OK is refused without moving the focus when the fields are incomplete.
    if (!OkEnabled()) return Stay(SheetDialogField::None);
    // The index is put into account order before the account's block of entries is looked up.
    EnsureAccountOrder(session_, bk_);
    sheetAccount_ = AccountPositionOf(bk_, accountText_);
    // An account that fails the detail-account check keeps the dialog open on the account field.
    if (CheckDetailAccount(session_, bk_, sheetAccount_, 0).ErrorField != 0)
        return Stay(SheetDialogField::AccountNumber);
    const AccountBlock block = AccountEntries(bk_, sheetAccount_);
    // An account without postings is reported with the listing's NoPostings message.
    if (block.NotFound) {
        TellListingStatus(session_, ListingStatus::NoPostings);
        return Stay(SheetDialogField::AccountNumber);
    }

    SheetSelection sel;
    sel.ReportKey = ReportKey();
    sel.SheetAccount = sheetAccount_;
    sel.AccountNumberInput = accountText_;
    const DateCheck check{session_.Dates, PeriodMonthsOf(bk_), session_.Language, session_.prompter};
    if (sel.ReportKey == velmora::ReportKey::Month) {
        sel.SelectedMonth = bk_.Views.SelectedMonth;
        // A month outside the bookkeeping's period keeps the focus on the month list.
        if (CheckMonthInPeriod(sel.SelectedMonth, 1, 1, false, check) != 0) return Stay(SheetDialogField::MonthList);
        sel.Range = MonthRange(bk_, sel.SelectedMonth);
    } else if (sel.ReportKey == velmora::ReportKey::Period || sel.ReportKey == velmora::ReportKey::OpenItems) {
        sel.FromDateText = fromText_;
        sel.ToDateText = toText_;
        const ShortDate from = ParseShortDate(fromText_, false, check);
        if (from.ErrorField != 0) return Stay(SheetDialogField::FromDate);
        const ShortDate to = ParseShortDate(toText_, false, check);
        if (to.ErrorField != 0) return Stay(SheetDialogField::ToDate);
        // The range carries both day codes plus the day and month of each date, in the same order
        // MonthRange uses.
        sel.Range = {from.DayCode, to.DayCode, from.Day, from.Month, to.Day, to.Month};
    }
    // Whole and CurrentBalance skip the range check and keep the default range.
    if (sel.ReportKey == velmora::ReportKey::Month || sel.ReportKey == velmora::ReportKey::Period ||
        sel.ReportKey == velmora::ReportKey::OpenItems) {
        const EntryRange range =
            FindRangeInAccount(session_, bk_, block, sel.Range.RangeFromCode, sel.Range.RangeToCode, false);
        // When no entry of the account falls in the range, the dialog stays open on the month list
        // for a month and on the from date for a date range.
        if (range.NotFound)
            return Stay(sel.ReportKey == velmora::ReportKey::Month ? SheetDialogField::MonthList
                                                                   : SheetDialogField::FromDate);
    }
    SheetDialogResult r;
    r.Closed = true;
    r.Selection = sel;
    r.Caption = SheetCaption(bk_, session_.Language, sel);
    return r;
}

SheetDialogResult SheetSelectionDialog::Abort() {
    // With the key at None, OkEnabled is false until an option is chosen again, and the next
    // Activate falls through to Whole.
    bk_.Views.ReportKey = velmora::ReportKey::None;
    SheetDialogResult r;
    r.Closed = true;
    r.Aborted = true;
    return r;
}

} // namespace velmora
