// Moving the periodic postings into the next period: each definition's
// first date becomes its first occurrence after the old period's end.
#include "model/periodic_intervals.h"
#include "shell/carry_forward.h"

#include <optional>

namespace velmora {
namespace {

constexpr Text3 kTransferringPeriodic{"Uebertrage periodische Automatikbuchungen...",
                                      "Transferring definitions of recurring transactions...",
                                      "Transmission des d\xE9" "finitions des transactions p\xE9riodiques..."};

// Walks the days from the first date through the rest of this period and
// the whole next one (relative days up to 744). Day codes give every month
// 31 days; a day its month does not have is skipped and not counted,
// judged by the old period's years up to its end and by the new period's
// years after it.
std::optional<MonthDay> FirstOccurrenceAfter(const Bookkeeping& next, int interval, int firstCode, int oldEnd,
                                             const PeriodYears& oldYears, const PeriodYears& newYears) {
    const int firstDay = DecodeDayCode(firstCode).Day;
    const int dayStep = DayStep(interval);
    const int monthStep = MonthStep(interval);
    int validDays = -1;   // counted from the first date, which is 0
    int sameDays = -1;    // days with the first date's day of month
    for (int j = DayCodeToRelative(next, firstCode); j <= 744; ++j) {
        const bool after = j > oldEnd;
        const PeriodYears& years = after ? newYears : oldYears;
        const MonthDay md = DecodeDayCode(RelativeToDayCode(next, j > 372 ? j - 372 : j));
        const int monthLength = DaysInMonth(md.Month, years);
        if (md.Day > monthLength) continue;
        ++validDays;
        if (md.Day == firstDay) ++sameDays;
        if (!after) continue;
        if (dayStep > 0 && validDays % dayStep == 0) return md;
        if (monthStep > 0 && md.Day == firstDay && sameDays % monthStep == 0) return md;
        if (interval == kMonthEnd && md.Day == monthLength) return md;
    }
    return std::nullopt;
}

} // namespace

void CarryPeriodicPostings(Session& session, Bookkeeping& next, const OldPeriod& old) {
    if (next.PeriodicPostingCount <= 0) return;
    session.status.ShowMessage(session.Text(kTransferringPeriodic));
    const int oldEnd = DayCodeToRelative(next, old.EndCode);
    const PeriodYears oldYears{old.StartMonth, old.StartYearText, old.EndYearText};
    const PeriodYears newYears{next.PeriodStartMonth, next.PeriodStartYearText, next.PeriodEndYearText};
    // The first dates belong to the old period and are read against it.
    const DateCheck check{session.Dates,
                          PeriodMonths{old.StartMonth, DecodeDayCode(old.EndCode).Month, 0, old.StartYearText,
                                       old.EndYearText},
                          session.Language, session.prompter};
    for (int i = 1; i <= next.PeriodicPostingCount; ++i) {
        PeriodicDefinition& def = next.Periodics[static_cast<std::size_t>(i)];
        std::string& firstDate = def.PeriodicPostingTable[1];
        if (firstDate.empty()) continue;
        const ShortDate first = ParseShortDate(firstDate, true, check);
        if (first.ErrorField != 0) continue;
        std::optional<MonthDay> moved;
        if (def.Interval == kDaily)
            moved = MonthDay{next.PeriodStartMonth, next.PeriodStartDay};
        else
            moved = FirstOccurrenceAfter(next, def.Interval, first.DayCode, oldEnd, oldYears, newYears);
        if (!moved) continue; // no occurrence found: the definition keeps its dates
        firstDate = FormatShortDate(moved->Day, moved->Month, session.Dates);
        def.PeriodicPostingTable[6].clear();
    }
    next.StructureDirty = 1;
    session.status.HideMessage();
}

} // namespace velmora
