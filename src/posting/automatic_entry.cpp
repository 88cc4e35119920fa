/*
 * Enters one generated posting the way the posting form does. The run's Yes or No is taken at most
 * once, and the amount is read as a plain number. The entry is built from text as if typed and
 * checked by ValidatePosting. Room for the whole group is checked before StoreWithSubPosting
 * writes the posting and any linked sub-postings. A stored posting moves its periodic slot's
 * last-entered date, marks the structure changed and is reported to the run's observer, if one is
 * set.
 */
#include "posting/automatic_entry.h"
#include "model/amount_entry.h"
#include "model/dates.h"
#include "posting/held_postings.h"
#include "posting/posting_rules.h"
#include "posting/sub_posting.h"

#include <optional>

namespace velmora {
namespace {

constexpr Text3 kEnteringRecurring{
    "VELMORA verbucht periodische Automatikbuchungen. Sie finden diese Buchungen im Buchungsformular, wo Sie "
    "allf\xE4llig notwendige Aenderungen vornehmen k\xF6nnen.",
    "VELMORA is entering recurring transactions. You can find these entries in the transaction entry form, where "
    "you may modify the entries as may be appropriate.",
    "VELMORA saisit des transactions p\xE9riodiques. Vous les trouverez dans le formulaire saisie transactions, ou "
    "vous pourrez les modifier si n\xE9" "cessaire."};
constexpr Text3 kInformationTitle{"Information", "Message", "Message"};

// The amount of a generated posting: a plain number whose first comma, if
// any, is its decimal point; never a thousands group.
std::optional<Currency> PlainAmount(std::string text) {
    // Only the first comma is turned into a point, so "1234,50" reads as 1234.50; any later comma
    // is left for ReadAmount to judge.
    if (const std::size_t comma = text.find(','); comma != std::string::npos) text[comma] = '.';
    return ReadAmount(text, NumberSettings{'.', 0});
}

} // namespace

bool ConfirmAutomaticEntry(Session& session, Bookkeeping& bk, AutomaticEntryRun& run) {
    // A No given earlier in the run ends every later call at once. A confirmation already kept in
    // the books' views, or a Yes earlier in the run, skips the question.
    if (run.Declined) return false;
    if (bk.Views.AutoEntryConfirmed != 0 || run.Accepted) return true;
    const MessageAnswer answer = session.prompter.Show({session.Text(kRecurringDueQuestion),
                                                        session.Text(kRecurringTitle), MessageIcon::Stop,
                                                        MessageButtons::YesNo});
    // Both flags are set from the one answer, so later calls neither ask again nor fall through to
    // the prompter.
    run.Accepted = answer == MessageAnswer::Yes;
    run.Declined = !run.Accepted;
    return run.Accepted;
}

AutomaticEntryResult EnterAutomaticPosting(Session& session, Bookkeeping& bk, StaleViews& views,
                                           AutomaticEntryRun& run, const AutomaticPosting& posting) {
    AutomaticEntryResult result;
    if (!ConfirmAutomaticEntry(session, bk, run)) {
        result.Declined = true;
        return result;
    }
    const MonthDay day = DecodeDayCode(posting.DayCode);
    const std::optional<Currency> amount = PlainAmount(posting.Amount);
    if (!amount) {
        // An unreadable amount is refused quietly with field 2, before any checks or writes.
        result.ErrorField = 2;
        return result;
    }
    PostingEntry entry;
    // The calendar day code becomes short-date text in the session's format, the same text that is
    // written as the slot's last-entered date.
    entry.PostingDateText = FormatShortDate(day.Day, day.Month, session.Dates);
    entry.PostingAmountText = AmountEntryText(*amount, session.Numbers);
    entry.PostingAccountText = posting.Account;
    entry.PostingCounterText = posting.CounterAccount;
    entry.PostingText = posting.Text;
    // The first day is allowed: a periodic posting may fall on it.
    result.ErrorField = ValidatePosting(session, bk, entry, 1, 1).ErrorField;
    if (result.ErrorField != 0) return result;
    // A posting and its sub-postings go in together or not at all: a
    // linked discount (older books may have one) brings the tax on it too.
    const int linked = DefinitionLinkedTo(bk, static_cast<std::int32_t>(NumericValue(entry.PostingCounterText)));
    // Records needed: 1 with no linked definition, 2 with a linked tax, 3 with a linked discount,
    // whose tax goes in too. The check comes before any write, so no posting is stored without its
    // sub-postings.
    const std::int32_t needed =
        1 + (linked == 0 ? 0 : IsDiscountType(bk.Standards[static_cast<std::size_t>(linked)].StandardType) ? 2 : 1);
    if (bk.TransactionCount + needed > kMaxTransactions) {
        result.CapacityReached = true;
        return result;
    }
    // The note is shown once for the books. Setting the flag here also makes ConfirmAutomaticEntry
    // skip its question in every later run.
    if (bk.Views.AutoEntryConfirmed == 0) {
        session.prompter.Show({session.Text(kEnteringRecurring), session.Text(kInformationTitle),
                               MessageIcon::Information, MessageButtons::Ok});
        bk.Views.AutoEntryConfirmed = 1;
    }
    const LinkedPostings stored = StoreWithSubPosting(session, bk, views, entry, true);
    result.Numbers = stored.Numbers;
    result.WriteFailed = stored.WriteFailed;
    if (stored.Refused.ErrorField != 0) result.ErrorField = stored.Refused.ErrorField;
    // When nothing was stored, the slot's date and the structure stay as they were, so the posting
    // is still due next time.
    if (result.Numbers.empty()) return result;
    if (posting.Slot >= 1 && posting.Slot <= kMaxPeriodicPostings)
        bk.Periodics[static_cast<std::size_t>(posting.Slot)].PeriodicPostingTable[6] = entry.PostingDateText;
    bk.StructureDirty = 1;
    if (run.Observer != nullptr)
        for (const std::int32_t number : result.Numbers) run.Observer->PostingEntered(number);
    return result;
}

} // namespace velmora
