/*
 * Backs the list of periodic postings and its edit form. Rows of Periodics are shown as six
 * columns. Slots are begun, inserted, removed or deleted through the shared row helpers. A typed
 * definition is checked as an ordinary posting before it is written back. Slots run from 1 to
 * kMaxPeriodicPostings, and table entries 1 to 5 hold the first date, amount, account,
 * counter-account and text. A save raises PeriodicPostingCount to the slot and marks the structure
 * dirty.
 */
#include "posting/periodic_table.h"
#include "model/periodic_intervals.h"
#include "posting/posting_rules.h"
#include "posting/standard_posting_definition.h"

#include <array>

namespace velmora {
namespace {

// The column headers in list order, each in three languages; a column outside 0 to 5 gets an empty
// header.
constexpr std::array<Text3, 6> kHeaders{{
    {"Erstmals", "First on", "1\xE8re fois"},
    {"Betrag", "Amount", "Montant"},
    {"Kto.", "Acc.", "C1"},
    {"Gkto.", "C.-Acc.", "C2"},
    {"Buchungstext", "Description", "Libell\xE9"},
    {"Dann, jeweils", "Then, recurrring", "Apr\xE8s, p\xE9riodiq."},
}};

// The warning is built as head, a space, the day, then tail: day 30 in the second language reads
// "The 30th does not occur in all months...".
constexpr Text3 kDayWarningHead{"Der", "The", "La date du"};
constexpr Text3 kDayWarningTail{
    ". kommt nicht in allen Monaten vor. Damit VELMORA die Automatikbuchung immer verbuchen kann, sollten Sie die "
    "Daten 29er, 30er und 31er vermeiden! Wollen Sie dies jetzt korrigieren?",
    "th does not occur in all months. For VELMORA to always enter the transaction automatically, you should avoid "
    "the dates 29th, 30th and 31th! Do you want to edit your entry now?",
    "n'est pas pr\xE9sente dans tous les mois du calendrier.  Pour permettre que VELMORA puisse toujours entrer la "
    "transaction automatiquement, il faut \xE9viter les dates du 29, 30 et 31! Voulez vous corriger votre entr\xE9" "e "
    "maintenant?"};
constexpr Text3 kAttentionTitle{"Achtung", "Warning", "Attention"};

// Slot 0 is never part of the list.
bool InList(int slot) { return slot >= 1 && slot <= kMaxPeriodicPostings; }
PeriodicDefinition& Slot(Bookkeeping& bk, int slot) { return bk.Periodics[static_cast<std::size_t>(slot)]; }
const PeriodicDefinition& Slot(const Bookkeeping& bk, int slot) { return bk.Periodics[static_cast<std::size_t>(slot)]; }

void ClearSlot(Bookkeeping& bk, int slot) { Slot(bk, slot) = PeriodicDefinition{}; }

// Days a month may lack: the interval would then skip that month.
bool AsksAboutDay(int interval, int day) { return RepeatsOnDayOfMonth(interval) && day >= 29; }

} // namespace

bool PeriodicListRow::ShowsSomething() const {
    return !FirstDate.empty() || !Amount.empty() || !Account.empty() || !CounterAccount.empty() || !Text.empty() ||
           !Interval.empty();
}

// An out-of-range slot gives an empty row, for which ShowsSomething is false.
PeriodicListRow PeriodicListRowOf(const Bookkeeping& bk, int slot, UiLanguage lang) {
    if (!InList(slot)) return {};
    const PeriodicDefinition& def = Slot(bk, slot);
    const auto& t = def.PeriodicPostingTable;
    return {t[1], t[2], t[3], t[4], t[5], IntervalText(def.Interval, lang)};
}

std::string PeriodicListHeader(UiLanguage lang, int column) {
    return column >= 0 && column < static_cast<int>(kHeaders.size()) ? Pick(lang, kHeaders[static_cast<std::size_t>(column)])
                                                                      : std::string();
}

int PeriodicListRowCount(const Bookkeeping& bk) {
    // At least 23 rows. Past 20 definitions, the count (capped at 198) plus 3: 50 definitions give
    // 53 rows, 250 give 201.
    return bk.PeriodicPostingCount > 20 ? std::min(bk.PeriodicPostingCount, std::int16_t{198}) + 3 : 23;
}

bool IsEmptyPeriodicSlot(const PeriodicDefinition& slot) {
    // Only entries 1 to 5 count: a slot holding just an interval or entry 6 is empty.
    for (int f = 1; f <= 5; ++f)
        if (!slot.PeriodicPostingTable[static_cast<std::size_t>(f)].empty()) return false;
    return true;
}

bool BeginPeriodicDefinition(Session& session, Bookkeeping& bk, int slot) {
    return BeginDefinitionIn(session, bk.Periodics, bk.PeriodicPostingCount, slot, IsEmptyPeriodicSlot);
}

void DeletePeriodicSlot(Bookkeeping& bk, int slot) {
    DeleteRowIn(bk, bk.Periodics, bk.PeriodicPostingCount, slot, [&bk](int s) { ClearSlot(bk, s); });
}

bool InsertEmptyPeriodicSlot(Session& session, Bookkeeping& bk, int slot) {
    return InsertEmptyRowIn(session, bk, bk.Periodics, bk.PeriodicPostingCount, slot, IsEmptyPeriodicSlot,
                            [&bk](int s) { ClearSlot(bk, s); });
}

void RemoveEmptyPeriodicSlot(Bookkeeping& bk, int slot) {
    RemoveEmptyRowIn(bk, bk.Periodics, bk.PeriodicPostingCount, slot, [&bk](int s) { ClearSlot(bk, s); });
}

PeriodicFields LoadPeriodicDefinition(const Bookkeeping& bk, int slot) {
    if (!InList(slot)) return {};
    const PeriodicDefinition& def = Slot(bk, slot);
    const auto& t = def.PeriodicPostingTable;
    return {t[1], t[2], t[3], t[4], t[5], def.Interval};
}

PeriodicField SavePeriodicDefinition(Session& session, Bookkeeping& bk, int slot, const PeriodicFields& typed,
                                     bool editMode) {
    // An out-of-range slot is reported on the date field and nothing is saved.
    if (!InList(slot)) return PeriodicField::Date;
    PostingEntry entry;
    entry.PostingDateText = typed.FirstDate;
    entry.PostingAmountText = typed.Amount;
    entry.PostingAccountText = typed.Account;
    entry.PostingCounterText = typed.CounterAccount;
    entry.PostingText = typed.Text;
    // ValidatePosting's error field number is cast straight to PeriodicField, so the two
    // numberings have to match.
    const PostingCheck check = ValidatePosting(session, bk, entry, 1, 0);
    if (check.ErrorField != 0) return static_cast<PeriodicField>(check.ErrorField);
    // An interval outside 1 to kIntervalCount shows a message and points at the interval field.
    if (typed.Interval < 1 || typed.Interval > kIntervalCount) {
        session.prompter.Show({session.Text(kIntervalMissing), session.Text(kPostingErrorTitle), MessageIcon::Exclamation,
                               MessageButtons::Ok});
        return PeriodicField::Interval;
    }
    const int day = DecodeDayCode(check.DayCode).Day;
    // Asks only for intervals that repeat on a day of the month and a day of 29 or later. Yes
    // means the user wants to correct it, so nothing is saved; No saves as typed.
    if (AsksAboutDay(typed.Interval, day)) {
        const std::string text = session.Text(kDayWarningHead) + " " + std::to_string(day) + session.Text(kDayWarningTail);
        if (session.prompter.Show({text, session.Text(kAttentionTitle), MessageIcon::Stop, MessageButtons::YesNo}) ==
            MessageAnswer::Yes)
            return PeriodicField::Date;
    }
    PeriodicDefinition& def = Slot(bk, slot);
    // Date and text are kept through KeepableText, the amount as the validated amount in plain
    // form, and the accounts from entry.
    def.PeriodicPostingTable[1] = KeepableText(typed.FirstDate);
    def.PeriodicPostingTable[2] = PlainAmountText(check.Amount);
    def.PeriodicPostingTable[3] = entry.PostingAccountText;
    def.PeriodicPostingTable[4] = entry.PostingCounterText;
    def.PeriodicPostingTable[5] = KeepableText(typed.Text);
    // A new definition clears entry 6; editing keeps it.
    if (!editMode) def.PeriodicPostingTable[6].clear();
    def.Interval = static_cast<std::int16_t>(typed.Interval);
    // The count only grows: saving into a slot below it leaves it unchanged.
    if (slot > bk.PeriodicPostingCount) bk.PeriodicPostingCount = static_cast<std::int16_t>(slot);
    bk.StructureDirty = 1;
    return PeriodicField::None;
}

} // namespace velmora
