#include "posting/posting_rules.h"
#include "model/amount_entry.h"
#include "model/text_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace velmora {
namespace {

constexpr Text3 kAccountsEqual{"Die Konten d\xFCrfen nicht gleich sein!", "The accounts must not be equal!",
                               "Les num\xE9ros de comptes doivent \xEAtre uniques!"};
constexpr Text3 kFirstDayCapitalOnly{
    "Buchungen am 1. Tag der Buchungsper. nur betr. Startkapital erlaubt!",
    "Transactions on the first day of the accounting period are permitted in connection with the capital "
    "account only!",
    "Des transactions au premier jour de la p\xE9riode de l\x92" "exercice ne sont permises qu'en connexion avec "
    "le compte 'capital'!"};
constexpr Text3 kCapitalFirstDayOnly{
    "Buchungen betr. Startkapital nur am 1. Tag der Buchungsperiode erlaubt!",
    "Transactions concerning the capital account are permitted on the first day of the accounting period only!",
    "Des transactions concernant le compte 'capital' ne sont permises qu'au premier jour de la p\xE9riode de "
    "l\x92" "exercice!"};
constexpr Text3 kMissingText{"Fehlender Buchungstext!", "Missing description!", "Libell\xE9 manquant!"};
constexpr Text3 kNotDetailAccount{"Kein Detailkonto!", "Not a detail account!", "Ce n'est pas un compte d\xE9tail!"};
constexpr Text3 kNoSuchAccount{"Das Konto existiert nicht!", "The account does not exist!",
                               "Le compte n'existe pas!"};
constexpr Text3 kNumberOutOfRange{"Kontonummer ausserhalb des zul\xE4ssigen Bereichs! (1 - 999999)",
                                  "Account number outside of permissible range! (1 - 999999)",
                                  "Le num\xE9ro est en dehors de la rang\xE9" "e valable! (1 - 999999)"};
// The chart editor's range message has always had the English title in French too.
constexpr Text3 kRangeTitle{"Fehler!", "Error!", "Error!"};

void Tell(Session& session, int quiet, const Text3& text, const Text3& title) {
    if (quiet) return;
    session.prompter.Show({session.Text(text), session.Text(title), MessageIcon::Exclamation, MessageButtons::Ok});
}

// A row the posting can book: a named account on the detail level.
bool IsDetailAccount(const Bookkeeping& bk, int position) {
    if (position < 1 || position > bk.AccountCount) return false;
    const AccountRow& row = bk.Accounts[static_cast<std::size_t>(position)];
    return !row.AccountName.empty() && row.AccountLevel == 4;
}

bool IsCapital(const Bookkeeping& bk, int position) { return position > 0 && position == bk.CapitalAccount; }

// The class tests compare table positions with the class bounds, as the
// loader does when it puts stored postings into the same order; a class
// that is not defined takes no part.
bool IncomeAgainstBalanceSheet(const Bookkeeping& bk, int account, int counter) {
    const auto& cb = bk.ClassBounds;
    return cb[5] > 0 && cb[4] > 0 && account >= cb[5] && counter <= cb[4];
}

bool LiabilityAgainstAsset(const Bookkeeping& bk, int account, int counter) {
    const auto& cb = bk.ClassBounds;
    return cb[3] > 0 && cb[2] > 0 && cb[3] <= account && account <= cb[4] && counter <= cb[2];
}

void Exchange(Currency& amount, std::string& accountText, std::string& counterText, int& account, int& counter) {
    std::swap(accountText, counterText);
    std::swap(account, counter);
    // An amount beyond the Currency range reads as its bound; the lower bound
    // has no negative, and the amount check refuses either.
    amount = amount == Currency::Min() ? Currency::Max() : -amount;
}

// Steps 6 and 7 of the validation: range, then existence and level.
int CheckPostingAccount(Session& session, const Bookkeeping& bk, const std::string& text, int quiet,
                        int& accountMissing) {
    if (CheckAccountNumberRange(session, NumericValue(text), quiet) != 0) return kAccountCheckFailed;
    const DetailAccountCheck detail = CheckDetailAccount(session, bk, AccountPositionOf(bk, text), quiet);
    accountMissing = detail.AccountMissing;
    return detail.ErrorField;
}

} // namespace

int AccountPositionOf(const Bookkeeping& bk, const std::string& numberText) {
    const double value = NumericValue(numberText);
    if (!(value >= 1 && value <= kMaxAccountNumber) || value != std::floor(value)) return 0;
    return FindAccount(bk, static_cast<std::int32_t>(value));
}

int CheckAccountNumberRange(Session& session, double number, int quiet) {
    if (number >= 1 && number <= kMaxAccountNumber) return 0;
    Tell(session, quiet, kNumberOutOfRange, kRangeTitle);
    return kAccountCheckFailed;
}

DetailAccountCheck CheckDetailAccount(Session& session, const Bookkeeping& bk, int position, int quiet) {
    DetailAccountCheck check;
    const bool exists = position >= 1 && position <= bk.AccountCount &&
                        !bk.Accounts[static_cast<std::size_t>(position)].AccountName.empty();
    if (!exists) {
        check.ErrorField = kAccountCheckFailed;
        check.AccountMissing = 1;
        Tell(session, quiet, kNoSuchAccount, kErrorTitle);
    } else if (!IsDetailAccount(bk, position)) {
        check.ErrorField = kAccountCheckFailed;
        Tell(session, quiet, kNotDetailAccount, kErrorTitle);
    }
    return check;
}

void NormalisePosting(const Bookkeeping& bk, Currency& amount, std::string& accountText, std::string& counterText) {
    int account = AccountPositionOf(bk, accountText);
    int counter = AccountPositionOf(bk, counterText);
    // An unknown number (position 0) would pass for a balance-sheet account
    // and have the posting exchanged, so that the error would name the
    // field the user did not get wrong.
    if (!IsDetailAccount(bk, account) || !IsDetailAccount(bk, counter)) return;
    if (IncomeAgainstBalanceSheet(bk, account, counter)) Exchange(amount, accountText, counterText, account, counter);
    if (LiabilityAgainstAsset(bk, account, counter)) Exchange(amount, accountText, counterText, account, counter);
}

PostingCheck ValidatePosting(Session& session, const Bookkeeping& bk, PostingEntry& entry, int allowFirstDay,
                             int quiet) {
    PostingCheck r;
    const DateCheck dateCheck{session.Dates, PeriodMonthsOf(bk), session.Language, session.prompter};
    const ShortDate date = ParseShortDate(entry.PostingDateText, quiet != 0, dateCheck);
    if (date.ErrorField != 0) {
        r.ErrorField = 1;
        return r;
    }
    r.DayCode = date.DayCode;

    // The amount as the user meant it, or refused: never a part of the text.
    const std::optional<Currency> typed = ReadAmount(entry.PostingAmountText, session.Numbers);
    if (!typed) {
        Tell(session, quiet, kIllegalAmount, kPostingErrorTitle);
        r.ErrorField = 2;
        return r;
    }
    r.Amount = *typed;
    NormalisePosting(bk, r.Amount, entry.PostingAccountText, entry.PostingCounterText);
    // Exchanged accounts carry the negated amount; the text says so.
    if (r.Amount != *typed) entry.PostingAmountText = AmountEntryText(r.Amount, session.Numbers);
    r.Account = AccountPositionOf(bk, entry.PostingAccountText);
    r.CounterAccount = AccountPositionOf(bk, entry.PostingCounterText);

    // A zero amount only opens an account against the capital account.
    const bool withCapital = IsCapital(bk, r.Account) || IsCapital(bk, r.CounterAccount);
    const std::int64_t ticks = r.Amount.Ticks(), limit = kMaxPostingAmount.Ticks(), cent = 100;
    const bool tooLarge = ticks > limit || ticks < -limit;
    const bool belowOneCent = ticks > -cent && ticks < cent;
    if (tooLarge || (belowOneCent && !withCapital)) {
        Tell(session, quiet, kIllegalAmount, kPostingErrorTitle);
        r.ErrorField = 2;
        return r;
    }
    if (CheckPostingAccount(session, bk, entry.PostingAccountText, quiet, r.AccountMissing) != 0) {
        r.ErrorField = 3;
        return r;
    }
    if (CheckPostingAccount(session, bk, entry.PostingCounterText, quiet, r.AccountMissing) != 0) {
        r.ErrorField = 4;
        return r;
    }
    // Positions, not texts: "1000" and "01000" are the same account.
    if (r.Account == r.CounterAccount) {
        Tell(session, quiet, kAccountsEqual, kPostingErrorTitle);
        r.ErrorField = 3;
        return r;
    }
    const bool firstDay = r.DayCode == bk.PeriodStartCode;
    if (firstDay && allowFirstDay == 0 && !withCapital) {
        Tell(session, quiet, kFirstDayCapitalOnly, kPostingErrorTitle);
        r.ErrorField = 1;
        return r;
    }
    if (withCapital && !firstDay) {
        Tell(session, quiet, kCapitalFirstDayOnly, kPostingErrorTitle);
        r.ErrorField = 1;
        return r;
    }
    if (bk.TextOptional == 0 && IsBlank(entry.PostingText)) {
        Tell(session, quiet, kMissingText, kPostingErrorTitle);
        r.ErrorField = 5;
        return r;
    }
    return r;
}

} // namespace velmora
