/*
 * Runs ValidatePosting over a table of typed postings in the demo books, each once with messages
 * and once quiet, and compares the failing field, the missing-account flag, the message and the
 * account and amount texts it leaves in the entry. The cases also pin the order of the checks: the
 * date first, then the amount, then both accounts, then the first-day and capital-day rules (which
 * report field 1), and the text last. Further tests cover the values a valid posting comes back
 * with, the German and French messages with their window titles, NormalisePosting on its own, and
 * the detail-account and number-range checks.
 */
#include "posting/posting_rules.h"
#include "support/books_session.h"
#include "support/posting_books.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmora {
namespace {

using test::Entry;

// One posting as typed, and what the validation makes of it.
struct ValidationCase {
    // Shown by SCOPED_TRACE when a case fails.
    const char* name;
    PostingEntry typed;
    // Passed as ValidatePosting's fourth argument. The value 1 lets ordinary accounts post on the
    // first day, but the capital account stays bound to that day.
    int allowFirstDay = 0;
    int textOptional = 0;
    // false sets bk.CapitalAccount to 0.
    bool capitalAccount = true;
    // 0 means valid, 1 the date or a first-day rule, 2 the amount, 3 the account, 4 the
    // counter-account, 5 the text.
    int errorField = 0;
    // 1 only when the number is in range but no account has it.
    int accountMissing = 0;
    const char* message = ""; // English; "" = none
    const char* amountAfter = nullptr;  // nullptr: as typed
    const char* accountAfter = nullptr;
    const char* counterAfter = nullptr;
};

constexpr const char* kIllegalAmountText = "Illegal amount!";
constexpr const char* kNotDetail = "Not a detail account!";
constexpr const char* kMissing = "The account does not exist!";
constexpr const char* kRange = "Account number outside of permissible range! (1 - 999999)";
// The first-day rule and the capital-day rule fail with different messages, both on field 1.
constexpr const char* kFirstDay =
    "Transactions on the first day of the accounting period are permitted in connection with the capital account "
    "only!";
constexpr const char* kCapitalDay =
    "Transactions concerning the capital account are permitted on the first day of the accounting period only!";

// The period starts on 1.7; 1000 cash, 2000 creditor, 2800 capital, 4000
// expense, 3000 revenue, 3 the expense group.
const std::vector<ValidationCase>& Cases() {
    // Omitted trailing fields keep their defaults. The bounds follow from the cases: 100000000
    // passes and one cent more fails in either sign; -0.01 passes and -0.004 fails. Zero is
    // accepted only when it opens the capital on the first day. An exchange writes the amount back
    // negated, with two decimals: 50 on 4000 against 1000 becomes -50.00 on 1000 against 4000. The
    // out-of-range amount is exchanged and rewritten too, yet still refused.
    static const std::vector<ValidationCase> cases = {
        {"largest amount", Entry("5.7", "100000000", "1000", "3000")},
        {"one cent too much", Entry("5.7", "100000000.01", "1000", "3000"), 0, 0, true, 2, 0, kIllegalAmountText},
        {"one cent too much, negative", Entry("5.7", "-100000000.01", "1000", "3000"), 0, 0, true, 2, 0,
         kIllegalAmountText},
        {"one cent", Entry("5.7", "-0.01", "1000", "3000")},
        {"below one cent", Entry("5.7", "-0.004", "1000", "3000"), 0, 0, true, 2, 0, kIllegalAmountText},
        {"zero between ordinary accounts", Entry("5.7", "0", "1000", "3000"), 0, 0, true, 2, 0, kIllegalAmountText},
        {"zero opening the capital", Entry("1.7", "0", "1000", "2800")},
        {"zero in books without a capital account", Entry("1.7", "0", "1000", "2800"), 0, 0, false, 2, 0,
         kIllegalAmountText},
        {"zero with the capital on a later day", Entry("5.7", "0", "1000", "2800"), 0, 0, true, 1, 0, kCapitalDay},
        {"decimal comma", Entry("5.7", "12,50", "1000", "3000")},
        {"grouped thousands", Entry("5.7", "1,250.00", "1000", "3000")},
        {"grouping out of place", Entry("5.7", "1,25,000", "1000", "3000"), 0, 0, true, 2, 0, kIllegalAmountText},
        {"characters left over", Entry("5.7", "12.50 EUR", "1000", "3000"), 0, 0, true, 2, 0, kIllegalAmountText},
        {"expense against cash", Entry("5.7", "50", "4000", "1000"), 0, 0, true, 0, 0, "", "-50.00", "1000", "4000"},
        {"liability against asset", Entry("5.7", "30", "2000", "1000"), 0, 0, true, 0, 0, "", "-30.00", "1000",
         "2000"},
        {"expense against liability", Entry("5.7", "12,5", "4000", "2000"), 0, 0, true, 0, 0, "", "-12.50", "2000",
         "4000"},
        {"revenue against expense stays", Entry("5.7", "20", "3000", "4000")},
        {"amount beyond any currency", Entry("5.7", "-99999999999999999999", "4000", "1000"), 0, 0, true, 2, 0,
         kIllegalAmountText, "922,337,203,685,477.5807", "1000", "4000"},
        {"group account as counter-account", Entry("5.7", "10", "1000", "3"), 0, 0, true, 4, 0, kNotDetail},
        {"group account as account is not exchanged", Entry("5.7", "10", "3", "1000"), 0, 0, true, 3, 0, kNotDetail},
        {"unknown account", Entry("5.7", "10", "9999", "1000"), 0, 0, true, 3, 1, kMissing},
        {"unknown counter-account is not exchanged", Entry("5.7", "10", "4000", "9999"), 0, 0, true, 4, 1, kMissing},
        {"account number 0", Entry("5.7", "10", "0", "1000"), 0, 0, true, 3, 0, kRange},
        {"counter-account number too large", Entry("5.7", "10", "1000", "1000000"), 0, 0, true, 4, 0, kRange},
        {"the same account twice", Entry("5.7", "10", "1000", "1000"), 0, 0, true, 3, 0,
         "The accounts must not be equal!"},
        {"the same account written twice differently", Entry("5.7", "10", "1000", "01000"), 0, 0, true, 3, 0,
         "The accounts must not be equal!"},
        {"first day from the posting form", Entry("1.7", "10", "1000", "3000"), 0, 0, true, 1, 0, kFirstDay},
        {"first day from the import", Entry("1.7", "10", "1000", "3000"), 1},
        {"capital on the first day", Entry("1.7", "1000", "1020", "2800")},
        {"capital on the second day, even from the import", Entry("2.7", "1000", "1020", "2800"), 1, 0, true, 1, 0,
         kCapitalDay},
        {"blank text while mandatory", Entry("5.7", "10", "1000", "3000", "   "), 0, 0, true, 5, 0,
         "Missing description!"},
        {"blank text while optional", Entry("5.7", "10", "1000", "3000", "   "), 0, 1},
        {"empty text while optional", Entry("5.7", "10", "1000", "3000", ""), 0, 1},
        {"date before amount", Entry("31.4", "0", "1000", "3000"), 0, 0, true, 1, 0, "Illegal day in date"},
        {"month 13", Entry("5.13", "10", "1000", "3000"), 0, 0, true, 1, 0, "Illegal month!"},
        {"amount before accounts", Entry("5.7", "0", "9999", "1000"), 0, 0, true, 2, 0, kIllegalAmountText},
        {"accounts before the first-day rule", Entry("1.7", "10", "1000", "9999"), 0, 0, true, 4, 1, kMissing},
        {"first-day rule before the text", Entry("1.7", "10", "1000", "3000", ""), 0, 0, true, 1, 0, kFirstDay},
    };
    return cases;
}

// Every case runs with messages and quietly. Fresh session and books per run keep the prompter's
// record and the settings from carrying over.
TEST(PostingValidation, ChecksEachFieldInOrderAndNormalises) {
    for (int quiet : {0, 1}) {
        for (const ValidationCase& c : Cases()) {
            SCOPED_TRACE(std::string(c.name) + (quiet ? " (quiet)" : ""));
            test::BooksSession s;
            s.session.Language = UiLanguage::English;
            Bookkeeping bk = test::PostingBooks();
            bk.TextOptional = static_cast<std::int16_t>(c.textOptional);
            if (!c.capitalAccount) bk.CapitalAccount = 0;
            PostingEntry entry = c.typed;

            // entry is passed by reference, so the expectations below read what the validation
            // left in it.
            const PostingCheck check = ValidatePosting(s.session, bk, entry, c.allowFirstDay, quiet);

            EXPECT_EQ(check.ErrorField, c.errorField);
            EXPECT_EQ(check.AccountMissing, c.accountMissing);
            // Quiet runs never show a message. Otherwise a failing case shows exactly one, with
            // the exclamation icon.
            if (quiet || std::string(c.message).empty()) {
                EXPECT_TRUE(s.prompter.shown.empty()) << s.prompter.Last().text;
            } else {
                ASSERT_EQ(s.prompter.shown.size(), 1u);
                EXPECT_EQ(s.prompter.Last().text, c.message);
                EXPECT_EQ(s.prompter.Last().icon, MessageIcon::Exclamation);
            }
            // The amount stays as typed unless the accounts were exchanged.
            EXPECT_EQ(entry.PostingAmountText, c.amountAfter ? c.amountAfter : c.typed.PostingAmountText);
            EXPECT_EQ(entry.PostingAccountText, c.accountAfter ? c.accountAfter : c.typed.PostingAccountText);
            EXPECT_EQ(entry.PostingCounterText, c.counterAfter ? c.counterAfter : c.typed.PostingCounterText);
            // The text is never changed, not even a blank one.
            EXPECT_EQ(entry.PostingText, c.typed.PostingText);
        }
    }
}

// A valid posting is returned as it will be stored: its day code, the amount with the sign after
// the exchange, and account positions rather than account numbers. 50 on 4000 against 1000 comes
// back as -50 on positions 2 and 11.
TEST(PostingValidation, AValidPostingComesBackAsItWillBeStored) {
    test::BooksSession s;
    const Bookkeeping bk = test::PostingBooks();
    PostingEntry entry = Entry("15.3", "50", "4000", "1000");
    const PostingCheck check = ValidatePosting(s.session, bk, entry, 0, 0);
    ASSERT_EQ(check.ErrorField, 0);
    EXPECT_EQ(check.DayCode, 77);
    EXPECT_EQ(check.Amount, test::Amount("-50"));
    EXPECT_EQ(check.Account, 2);
    EXPECT_EQ(check.CounterAccount, 11);
}

// The messages as the windows show them, byte for byte, with their titles.
TEST(PostingValidation, MessagesInEachLanguage) {
    struct Case {
        UiLanguage lang;
        PostingEntry typed;
        const char* text;
        const char* title;
    };
    // A literal is split after a hex escape when the next letter is a hex digit, as in "\x92"
    // "exercice"; otherwise the escape would swallow the "e". The account checks' titles end in
    // "!", unlike the others.
    const Case cases[] = {
        {UiLanguage::German, Entry("5.7", "0", "1000", "3000"), "Unzul\xE4ssiger Betrag!", "Fehler"},
        {UiLanguage::French, Entry("5.7", "0", "1000", "3000"), "Montant ill\xE9gal!", "Erreur"},
        {UiLanguage::German, Entry("5.7", "1", "1000", "1000"), "Die Konten d\xFCrfen nicht gleich sein!", "Fehler"},
        {UiLanguage::French, Entry("5.7", "1", "1000", "1000"), "Les num\xE9ros de comptes doivent \xEAtre uniques!",
         "Erreur"},
        {UiLanguage::German, Entry("1.7", "1", "1000", "3000"),
         "Buchungen am 1. Tag der Buchungsper. nur betr. Startkapital erlaubt!", "Fehler"},
        {UiLanguage::French, Entry("1.7", "1", "1000", "3000"),
         "Des transactions au premier jour de la p\xE9riode de l\x92" "exercice ne sont permises qu'en connexion avec "
         "le compte 'capital'!",
         "Erreur"},
        {UiLanguage::German, Entry("2.7", "1", "1000", "2800"),
         "Buchungen betr. Startkapital nur am 1. Tag der Buchungsperiode erlaubt!", "Fehler"},
        {UiLanguage::French, Entry("2.7", "1", "1000", "2800"),
         "Des transactions concernant le compte 'capital' ne sont permises qu'au premier jour de la p\xE9riode de "
         "l\x92" "exercice!",
         "Erreur"},
        {UiLanguage::German, Entry("5.7", "1", "1000", "3000", ""), "Fehlender Buchungstext!", "Fehler"},
        {UiLanguage::French, Entry("5.7", "1", "1000", "3000", ""), "Libell\xE9 manquant!", "Erreur"},
        {UiLanguage::German, Entry("5.7", "1", "1000", "3"), "Kein Detailkonto!", "Fehler!"},
        {UiLanguage::French, Entry("5.7", "1", "1000", "3"), "Ce n'est pas un compte d\xE9tail!", "Erreur!"},
        {UiLanguage::German, Entry("5.7", "1", "1000", "9999"), "Das Konto existiert nicht!", "Fehler!"},
        {UiLanguage::French, Entry("5.7", "1", "1000", "9999"), "Le compte n'existe pas!", "Erreur!"},
        {UiLanguage::German, Entry("5.7", "1", "0", "3000"),
         "Kontonummer ausserhalb des zul\xE4ssigen Bereichs! (1 - 999999)", "Fehler!"},
        {UiLanguage::French, Entry("5.7", "1", "0", "3000"),
         "Le num\xE9ro est en dehors de la rang\xE9" "e valable! (1 - 999999)", "Error!"},
    };
    // Each case must fail and show exactly one message with the expected text and title.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        test::BooksSession s;
        s.session.Language = c.lang;
        const Bookkeeping bk = test::PostingBooks();
        PostingEntry entry = c.typed;
        EXPECT_NE(ValidatePosting(s.session, bk, entry, 0, 0).ErrorField, 0);
        ASSERT_EQ(s.prompter.shown.size(), 1u);
        EXPECT_EQ(s.prompter.Last().text, c.text);
        EXPECT_EQ(s.prompter.Last().title, c.title);
    }
}

// The standard-posting definitions put their postings into the same form.
TEST(PostingNormalForm, ExchangesOnlyBetweenDetailAccounts) {
    struct Case {
        const char *amount, *account, *counter, *amountAfter, *accountAfter, *counterAfter;
    };
    // Only some pairs of detail accounts are exchanged, with the amount negated. Unknown accounts,
    // groups and an empty counter-account are left as they are. The amount is not checked here:
    // 0.004 is exchanged and negated like any other.
    const Case cases[] = {
        {"50", "4000", "1000", "-50", "1000", "4000"},         // expense against cash
        {"-7.25", "3000", "1100", "7.25", "1100", "3000"},     // revenue against debtor
        {"30", "2000", "1020", "-30", "1020", "2000"},         // creditor against bank
        {"0.004", "3200", "2000", "-0.004", "2000", "3200"},   // revenue against creditor
        {"1.50", "1000", "2000", "1.50", "1000", "2000"},      // asset against liability stays
        {"1.50", "3000", "4000", "1.50", "3000", "4000"},      // within the income statement stays
        {"1.50", "4000", "9999", "1.50", "4000", "9999"},      // unknown counter-account
        {"1.50", "4", "1000", "1.50", "4", "1000"},            // revenue group
        {"1.50", "2000", "", "1.50", "2000", ""},              // counter-account missing
    };
    const Bookkeeping bk = test::PostingBooks();
    for (const Case& c : cases) {
        // Both the input and the expected amount are read with AmountFromText, so they share one
        // scale.
        Currency amount = AmountFromText(c.amount);
        std::string account = c.account, counter = c.counter;
        NormalisePosting(bk, amount, account, counter);
        EXPECT_EQ(amount, AmountFromText(c.amountAfter)) << c.account << " " << c.counter;
        EXPECT_EQ(account, c.accountAfter);
        EXPECT_EQ(counter, c.counterAfter);
    }
}

// Position 2 is a detail account and position 1 is not. Positions 0 and 17 find no account and set
// AccountMissing; all four calls are quiet.
TEST(PostingAccountChecks, DetailAccountAndRange) {
    test::BooksSession s;
    s.session.Language = UiLanguage::English;
    const Bookkeeping bk = test::PostingBooks();
    struct Case {
        int position, errorField, accountMissing;
    };
    for (const Case& c : {Case{2, 0, 0}, Case{1, kAccountCheckFailed, 0}, Case{0, kAccountCheckFailed, 1},
                          Case{17, kAccountCheckFailed, 1}}) {
        const DetailAccountCheck check = CheckDetailAccount(s.session, bk, c.position, 1);
        EXPECT_EQ(check.ErrorField, c.errorField) << c.position;
        EXPECT_EQ(check.AccountMissing, c.accountMissing) << c.position;
    }
    // 1 and 999999 are the inclusive bounds. A fraction such as 0.5 fails like 0 and 1000000.
    for (double n : {1.0, 999999.0}) EXPECT_EQ(CheckAccountNumberRange(s.session, n, 0), 0);
    for (double n : {0.0, 0.5, -3.0, 1000000.0})
        EXPECT_EQ(CheckAccountNumberRange(s.session, n, 1), kAccountCheckFailed) << n;
    // Passing checks show nothing even when not quiet, and the failing ones were quiet, so nothing
    // was shown.
    EXPECT_TRUE(s.prompter.shown.empty());
}

} // namespace
} // namespace velmora
