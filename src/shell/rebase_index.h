#pragma once
// The posting index keeps period-relative day numbers, counted from the
// first month of the period. When the period's first month changes, every
// entry must be counted again from the new first month.
#include "model/bookkeeping.h"
#include "model/session.h"

namespace velmora {

// Re-keys every index entry from the base oldFirstMonthCode to
// newFirstMonthCode (both day codes of a month's first day) and sorts the
// index by account; PeriodFirstMonthCode becomes the new base. Nothing is
// touched when the base stays.
void RebaseIndex(Session& session, Bookkeeping& bk, int oldFirstMonthCode, int newFirstMonthCode);

} // namespace velmora
