#pragma once
// The printed total reports as routines of the memo window's print run.

#include "core/results/MemoPrintRun.h"

namespace tesk {

// Enters the report routines that exist into the table.
void AddReportHooks(MemoReportHooks& hooks);

// The process-wide table with the report routines entered, for the memo window's run.
MemoReportHooks& ReportRunHooks();

}  // namespace tesk
