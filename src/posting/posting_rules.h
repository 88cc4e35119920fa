#pragma once
// What makes a posting valid and the one normal form in which it is kept.
// A posting moves an amount from a counter-account to an account on one day
// of the period: a positive amount debits the account and credits the
// counter-account. The posting form, the import, the periodic postings and
// velmora-cli all hand in the posting as the texts the user typed.
#include "model/bookkeeping.h"
#include "model/session.h"

#include <cstdint>
#include <string>

namespace velmora {

// Title of the posting messages; unlike most errors of the program it
// carries no exclamation mark.
inline constexpr Text3 kPostingErrorTitle{"Fehler", "Error", "Erreur"};

// What an amount beyond the limits is told, here and for a sub-posting.
inline constexpr Text3 kIllegalAmount{"Unzul\xE4ssiger Betrag!", "Illegal amount!", "Montant ill\xE9gal!"};

// The largest amount a single posting may move.
inline constexpr Currency kMaxPostingAmount = Currency::FromUnits(100000000);

// A posting while it is being entered.
struct PostingEntry {
    std::string PostingDateText;    // day and month in the user's date order, no year
    std::string PostingAmountText;  // signed, as typed in the user's number settings (ReadAmount)
    std::string PostingAccountText; // number of the account (debited by a positive amount)
    std::string PostingCounterText; // number of the counter-account
    std::string PostingText;        // at most 30 characters are stored
    std::string CurrentFlagA;       // "", "M" memo attached, "O" open item
    std::string CurrentFlagB;       // "", "D" generated sub-posting
};

// The outcome of a validation. ErrorField names the field the user has to
// correct: 0 valid, 1 date, 2 amount, 3 account, 4 counter-account, 5 text.
// On success the other fields hold the posting as it will be stored.
struct PostingCheck {
    int ErrorField = 0;
    int AccountMissing = 0; // 1: the failing account does not exist (the form offers to open it)
    int DayCode = 0;
    Currency Amount;
    int Account = 0;        // table positions
    int CounterAccount = 0;
};

// Checks the posting field by field in a fixed order; the first failure
// ends it with its message (none when quiet). The amount and account texts
// are put into normal form in place, and may stay so after a failure.
// The posting form calls it with allowFirstDay 0 and quiet 0, the periodic
// posting definitions with 1 and 0, the import with 1 and 1.
PostingCheck ValidatePosting(Session& session, const Bookkeeping& bk, PostingEntry& entry, int allowFirstDay,
                             int quiet);

// Puts a posting into normal form without changing what it books: a
// posting between the balance sheet and the income statement gets the
// income-statement account as counter-account, one between an asset and a
// liability the asset as account. Account and counter-account are
// exchanged and the amount negated where needed. Nothing changes unless
// both numbers name detail accounts: an account that is missing has no
// class to order by.
void NormalisePosting(const Bookkeeping& bk, Currency& amount, std::string& accountText, std::string& counterText);

// The account checks, with the error state 34 their callers test.
inline constexpr int kAccountCheckFailed = 34;

struct DetailAccountCheck {
    int ErrorField = 0;     // 0 or kAccountCheckFailed
    int AccountMissing = 0; // 1: there is no such account
};

// The position must hold an account on the detail level (4).
DetailAccountCheck CheckDetailAccount(Session& session, const Bookkeeping& bk, int position, int quiet);

// Account numbers run from 1 to 999999: 0 or kAccountCheckFailed.
int CheckAccountNumberRange(Session& session, double number, int quiet);

// The table position of the account whose number a text names: the
// numeric value of the text must be a whole number of an account; 0 when
// it is not.
int AccountPositionOf(const Bookkeeping& bk, const std::string& numberText);

} // namespace velmora
