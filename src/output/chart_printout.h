#pragma once
// The chart of accounts on paper: the four classes under their titles,
// every named row with its number and its name indented by level, the
// special kinds noted.
#include "output/print_job.h"

namespace velmora {

// One document; stops after the page on which the job was cancelled.
void PrintChartOfAccounts(PrintJob& job);

} // namespace velmora
