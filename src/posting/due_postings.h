#pragma once
// The periodic postings that have fallen due (EnterDuePeriodicPostings):
// every occurrence of every definition after its LastEntered up to today
// (or the period's last day, when today lies beyond it) is entered as a
// posting, after one question. Answering No changes nothing, so the same
// postings are offered again next time.
#include "model/bookkeeping.h"
#include "model/session.h"
#include "posting/automatic_entry.h"
#include "posting/stale_views.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

// A full calendar date; the tests set their own "today".
struct CalendarDate {
    int Year = 0; // four digits
    int Month = 0;
    int Day = 0;
};
using CalendarSource = std::function<CalendarDate()>;
CalendarDate SystemCalendarDate();

// One step of a definition's walk: an occurrence to post, or a month that
// lacks the definition's day (LastEntered moves to its last day, nothing
// is posted).
struct DueStep {
    int Slot = 0;
    int DayCode = 0;     // calendar day code of the occurrence, or of the month's last day
    bool Posting = true; // false: only LastEntered moves
};

enum class DueReference { InPeriod, BeforePeriod, AfterPeriod };

struct DuePlan {
    std::vector<DueStep> Steps; // slot by slot, each slot's in ascending order
    DueReference Reference = DueReference::InPeriod;
    int DateFormatSlot = 0;     // a first or last date that cannot be read stopped the walk here; 0 = none
    bool HasPostings() const;
};

// What is due as of `today`; nothing is changed. A date that cannot be
// read is reported by the date reader, then with the date format message.
DuePlan FindDuePostings(Session& session, const Bookkeeping& bk, CalendarDate today);

struct DueRunResult {
    std::vector<std::int32_t> Numbers; // stored, in order
    bool Declined = false;
    std::vector<int> SkippedSlots;     // refused by the posting rules: left for the user to correct
    bool CapacityReached = false;
    bool WriteFailed = false;
    DueReference Reference = DueReference::InPeriod;
};

// Finds what is due, asks (unless AutoEntryConfirmed) and enters it.
// The user is told of slots left out and of a full transaction file. The
// structure is saved when anything changed.
DueRunResult EnterDuePeriodicPostings(Session& session, Bookkeeping& bk, StaleViews& views, CalendarDate today,
                                      AutomaticEntryObserver* observer = nullptr);

} // namespace velmora
