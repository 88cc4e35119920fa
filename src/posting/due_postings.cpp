/*
 * Works out which periodic definitions are due up to today, or up to the period's last day once
 * today lies after it, and enters them. FindDuePostings parses each slot's first and last-entered
 * dates and runs a Walk that appends steps in slot order. A step is either a posting or a
 * pass-over that only moves the last-entered date. EnterDuePeriodicPostings asks once, works the
 * steps in order and skips the rest of any slot the posting rules refuse. It stops on a write
 * failure or a full file, reports afterwards, and saves unless a date failed to parse.
 */
#include "posting/due_postings.h"
#include "model/dates.h"
#include "model/periodic_intervals.h"
#include "model/structure_file.h"

#include <algorithm>
#include <ctime>

namespace velmora {
namespace {

constexpr Text3 kDateFormatChanged{
    "Die Darstellung der Daten in der Definition der periodischen Automatikbuchungen stimmt nicht mehr mit der "
    "Darstellung, die unter Optionen - L\xE4ndereinstellungen eingestellt ist, \xFC" "berein. Damit die Buchungsautomatik "
    "weierhin funktioniert m\xFCssen Sie die Darstellungen wieder zu Uebereinstimmung bringen. Aendern Sie die eine "
    "oder andere Darstellung.",
    "The date format in the definition of the recurring transactions differs from the date format selected in the "
    "regional settings (Options - Regional settings). You should use identical date formats for further automatic entry of recurring "
    "transactions. Change either date format.",
    "Le format de la date dans la d\xE9" "finition des transactions et diff\xE9rente de celle des param\xE8tres r\xE9gionaux (Options) "
    ". Il faut utiliser des formats identiques."};
constexpr Text3 kSlotsLeftOut{
    "Diese periodischen Automatikbuchungen wurden nicht verbucht, weil die Buchungsregeln sie nicht zulassen (fehlt "
    "ein Konto, oder ist es kein Detailkonto mehr?). Korrigieren Sie sie in der Liste der periodischen "
    "Automatikbuchungen; sie werden dann nachgeholt:",
    "These recurring transactions were not entered because the posting rules refuse them (is an account missing, or "
    "no longer a detail account?). Correct them in the list of recurring transactions; they will be entered then:",
    "Ces transactions p\xE9riodiques n'ont pas \xE9t\xE9 saisies, car les r\xE8gles de saisie les refusent (un compte "
    "manque-t-il, ou n'est-il plus un compte de d\xE9tail?). Corrigez-les dans la liste des transactions "
    "p\xE9riodiques; elles seront saisies ensuite:"};
constexpr Text3 kLine{"Zeile ", "line ", "ligne "};
constexpr Text3 kFileFull{
    "Die Buchungsdatei ist voll (32700 Buchungen): weitere f\xE4llige periodische Automatikbuchungen wurden nicht "
    "verbucht.",
    "The transaction file is full (32700 transactions): further recurring transactions that are due were not "
    "entered.",
    "Le fichier des transactions est plein (32700 transactions): d'autres transactions p\xE9riodiques \xE9" "chues "
    "n'ont pas \xE9t\xE9 saisies."};
constexpr Text3 kAfterPeriod{
    "Das heutige Datum liegt nach dem Ende der Buchungsperiode: die periodischen Automatikbuchungen wurden bis zum "
    "letzten Tag der Periode verbucht.",
    "Today lies after the end of the accounting period: recurring transactions were entered up to the period's last "
    "day.",
    "La date d'aujourd'hui est post\xE9rieure \xE0 la fin de la p\xE9riode comptable: les transactions p\xE9riodiques "
    "ont \xE9t\xE9 saisies jusqu'au dernier jour de la p\xE9riode."};

// Years, months and days as one number that orders dates (a month counted as 31 days).
long Ordinal(int year, int month, int day) { return static_cast<long>(year) * 372 + month * 31 + day; }

// A period's two-digit year in full: below 50 in this century, else the last.
int FullYear(const std::string& yearText) {
    // For example, "49" gives 2049 and "50" gives 1950.
    const int year = RoundToInteger(NumericValue(yearText));
    return (year < 50 ? 2000 : 1900) + year;
}

// One definition's walk over the period-relative days, as in the rules of
// its interval; only occurrences after `last` and up to `reference` are due,
// and never one before the first date.
class Walk {
public:
    // steps is held by reference and filled in place, so a Walk must not outlive the plan's
    // vector. The period's years fix the month lengths.
    Walk(const Bookkeeping& bk, int slot, int first, int firstDay, int last, int reference, std::vector<DueStep>& steps)
        : bk_(bk), years_(PeriodYearsOf(bk)), slot_(slot), first_(first), firstDay_(firstDay), last_(last),
          reference_(reference), steps_(steps) {}

    void Run(int interval) {
        // Daily is tested first, then a day step, then a month step, then month ends. An interval
        // matching none of these adds no steps.
        if (interval == kDaily) Daily();
        else if (DayStep(interval) > 0) EveryDays(DayStep(interval));
        else if (MonthStep(interval) > 0) EveryMonths(MonthStep(interval));
        else if (interval == kMonthEnd) MonthEnds();
    }

private:
    MonthDay DateOf(int n) const { return DecodeDayCode(RelativeToDayCode(bk_, n)); }
    int MonthLength(const MonthDay& md) const { return DaysInMonth(md.Month, years_); }
    // A day code can name a day the calendar lacks, such as a 31st in a 30-day month. Only days
    // within the month's length count as real.
    bool Real(const MonthDay& md) const { return md.Day <= MonthLength(md); }
    // When nothing was entered yet, last is first minus one, so the first date itself is due.
    bool Due(int n) const { return n > last_ && n <= reference_ && n >= first_; }
    void Post(int n) { steps_.push_back({slot_, RelativeToDayCode(bk_, n), true}); }
    // LastEntered moves to the last day of a month that lacks the day,
    // unless it stands there already (a later run has nothing to change).
    void PassOver(const MonthDay& md) {
        const int lastDay = DayCodeOf(MonthLength(md), md.Month);
        // For example, monthly from the 31st: an unreal 31st in a 30-day month adds a non-posting
        // step to the 30th, but only when that is later than the stored last-entered day.
        if (DayCodeToRelative(bk_, lastDay) > last_) steps_.push_back({slot_, lastDay, false});
    }

    void Daily() {
        for (int n = std::max(last_ + 1, first_); n <= reference_; ++n)
            if (Real(DateOf(n))) Post(n);
    }
    // Weekly: the real days are counted from the first date on.
    void EveryDays(int step) {
        // The count starts at -1, so the first real day from the first date is occurrence 0. With
        // step 7, occurrences 0, 7, 14 post. Counting from the first date rather than from last
        // keeps the same rhythm in every run.
        int count = -1;
        for (int n = first_; n <= reference_; ++n) {
            if (!Real(DateOf(n))) continue;
            if (++count % step == 0 && Due(n)) Post(n);
        }
    }
    // Every month has the first date's day in day codes; a month that lacks
    // it in the calendar is passed over, LastEntered moving to its last day.
    void EveryMonths(int step) {
        int count = -1;
        // The scan starts at the period start, but days before the first date are not counted.
        for (int n = PeriodStart(); n <= reference_; ++n) {
            const MonthDay md = DateOf(n);
            if (md.Day != firstDay_ || n < first_) continue;
            // The count advances on every matching day, due or not. With step 3 from 31 January,
            // occurrence 3 is 31 April, which is unreal, so it becomes a pass-over to 30 April.
            if (++count % step != 0 || !Due(n)) continue;
            // Occurrence 0 is the parsed first date itself, so it is always posted as it stands.
            if (count > 0 && !Real(md)) PassOver(md);
            else Post(n);
        }
    }
    void MonthEnds() {
        for (int n = PeriodStart(); n <= reference_; ++n) {
            const MonthDay md = DateOf(n);
            // Only a month's real last day posts, such as the 30th of a 30-day month, never the
            // day code beyond it.
            if (md.Day == MonthLength(md) && Due(n)) Post(n);
        }
    }
    int PeriodStart() const { return DayCodeToRelative(bk_, bk_.PeriodStartCode); }

    const Bookkeeping& bk_;
    PeriodYears years_;
    int slot_, first_, firstDay_, last_, reference_;
    std::vector<DueStep>& steps_;
};

void TellSlotsLeftOut(Session& session, const Bookkeeping& bk, const std::vector<int>& slots) {
    std::string text = session.Text(kSlotsLeftOut);
    // Each refused slot is listed by its number and its posting text.
    for (const int slot : slots)
        text += "\n" + session.Text(kLine) + std::to_string(slot) + ": " +
                bk.Periodics[static_cast<std::size_t>(slot)].PeriodicPostingTable[5];
    ShowNotice(session.prompter, session.Language, text);
}

} // namespace

CalendarDate SystemCalendarDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r gives the local calendar date, with the year and month moved from struct tm's
    // offsets.
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

bool DuePlan::HasPostings() const {
    // Pass-over steps alone only rewrite dates, so they need no question.
    return std::any_of(Steps.begin(), Steps.end(), [](const DueStep& s) { return s.Posting; });
}

DuePlan FindDuePostings(Session& session, const Bookkeeping& bk, CalendarDate today) {
    DuePlan plan;
    // With no definitions the plan is empty and its reference keeps its default.
    if (bk.PeriodicPostingCount <= 0) return plan;
    const long t = Ordinal(today.Year, today.Month, today.Day);
    const long start = Ordinal(FullYear(bk.PeriodStartYearText), bk.PeriodStartMonth, bk.PeriodStartDay);
    const long end = Ordinal(FullYear(bk.PeriodEndYearText), bk.PeriodEndMonth, bk.PeriodEndDay);
    // Ordinals compare whole dates, so a today before the period start makes nothing due.
    if (t < start) {
        plan.Reference = DueReference::BeforePeriod;
        return plan;
    }
    plan.Reference = t > end ? DueReference::AfterPeriod : DueReference::InPeriod;
    // An after-period run is clamped to the period's last day.
    const int referenceCode = t > end ? DayCodeOf(bk.PeriodEndDay, bk.PeriodEndMonth) : DayCodeOf(today.Day, today.Month);
    const int reference = DayCodeToRelative(bk, referenceCode);
    const DateCheck check{session.Dates, PeriodMonthsOf(bk), session.Language, session.prompter};
    for (int slot = 1; slot <= bk.PeriodicPostingCount; ++slot) {
        const PeriodicDefinition& def = bk.Periodics[static_cast<std::size_t>(slot)];
        const std::string& firstText = def.PeriodicPostingTable[1];
        const std::string& lastText = def.PeriodicPostingTable[6];
        // A slot without a first date is not defined and is skipped.
        if (firstText.empty()) continue;
        const ShortDate first = ParseShortDate(firstText, false, check);
        const ShortDate last = lastText.empty() ? ShortDate{} : ParseShortDate(lastText, false, check);
        // One unparsable date stops the search for every later slot. Steps already gathered for
        // earlier slots stay in the plan, and DateFormatSlot later prevents the save.
        if (first.ErrorField != 0 || last.ErrorField != 0) {
            session.prompter.Show({session.Text(kDateFormatChanged), session.Text(kNoticeTitle),
                                   MessageIcon::Exclamation, MessageButtons::Ok});
            plan.DateFormatSlot = slot;
            return plan;
        }
        const int f = DayCodeToRelative(bk, first.DayCode);
        const int l = lastText.empty() ? f - 1 : DayCodeToRelative(bk, last.DayCode);
        Walk(bk, slot, f, first.Day, l, reference, plan.Steps).Run(def.Interval);
    }
    return plan;
}

DueRunResult EnterDuePeriodicPostings(Session& session, Bookkeeping& bk, StaleViews& views, CalendarDate today,
                                      AutomaticEntryObserver* observer) {
    DueRunResult result;
    const DuePlan plan = FindDuePostings(session, bk, today);
    result.Reference = plan.Reference;
    AutomaticEntryRun run;
    run.Observer = observer;
    // A No discards the whole plan, pass-over steps included.
    if (plan.HasPostings() && !ConfirmAutomaticEntry(session, bk, run)) {
        result.Declined = true;
        return result;
    }
    for (const DueStep& step : plan.Steps) {
        // Once a slot is refused, its later steps are skipped too. Its last-entered date then
        // stays before the refused day, so the slot is tried again next time.
        if (std::find(result.SkippedSlots.begin(), result.SkippedSlots.end(), step.Slot) != result.SkippedSlots.end())
            continue;
        PeriodicDefinition& def = bk.Periodics[static_cast<std::size_t>(step.Slot)];
        if (!step.Posting) {
            const MonthDay md = DecodeDayCode(step.DayCode);
            // A pass-over only rewrites the slot's last-entered date in the session's date format.
            def.PeriodicPostingTable[6] = FormatShortDate(md.Day, md.Month, session.Dates);
            bk.StructureDirty = 1;
            continue;
        }
        const auto& t = def.PeriodicPostingTable;
        const AutomaticEntryResult entered =
            EnterAutomaticPosting(session, bk, views, run, {step.DayCode, t[2], t[3], t[4], t[5], step.Slot});
        result.Numbers.insert(result.Numbers.end(), entered.Numbers.begin(), entered.Numbers.end());
        if (entered.WriteFailed) {
            result.WriteFailed = true;
            // The user has already been told, and the remaining steps stay due.
            break;
        }
        if (entered.CapacityReached) {
            result.CapacityReached = true;
            ShowNotice(session.prompter, session.Language, kFileFull);
            // The remaining steps stay due for a later run.
            break;
        }
        if (entered.ErrorField != 0) result.SkippedSlots.push_back(step.Slot);
    }
    if (!result.SkippedSlots.empty()) TellSlotsLeftOut(session, bk, result.SkippedSlots);
    // The after-period note appears only when something was actually entered.
    if (plan.Reference == DueReference::AfterPeriod && !result.Numbers.empty())
        ShowNotice(session.prompter, session.Language, kAfterPeriod);
    // A date that failed to parse leaves the structure unsaved, even after entries from earlier
    // slots.
    if (plan.DateFormatSlot == 0) SaveStructureIfDirty(session, bk);
    return result;
}

} // namespace velmora
