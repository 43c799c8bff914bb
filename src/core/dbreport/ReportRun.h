#pragma once
// The print run of the report drawn from the merged tables: the chosen projects' tables are
// brought into their temporary folders, merged into the program folder's pair and printed as
// the project list, the totals sheet, the by-member page and the rebar and pressure-weld pages
// (each when it has something to show), numbered in a row. Nothing in the program starts it.

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "core/dbreport/PrintRecords.h"

namespace tesk {

class Canvas;

// Draws one page on a canvas of the printer's landscape page.
using ReportPageDrawer = std::function<void(Canvas&)>;

// The pages from the merged tables: the project list of the grid rows always, then each page
// whose sheet is not empty. Throws DbError when the tables cannot be used.
std::vector<ReportPageDrawer> Lvl_All_Print(const OpenTables& merged,
                                            const std::vector<ProjectGridRow>& grid);

// The whole run over the named grid rows. nullopt after the program's message when a project's
// tables or print conditions cannot be used or the projects differ in the rebar unit; nothing is
// printed then. The temporary folders are emptied in every case.
std::optional<std::vector<ReportPageDrawer>> DatabaseReportRun(const std::filesystem::path& programFolder,
                                                               const std::vector<ProjectGridRow>& grid);

}  // namespace tesk
