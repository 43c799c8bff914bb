#pragma once
// Base columns derived from their columns: every column of the floors 2 .. basements + 2
// has one base column of the same name at the same position. The link flag decides whether
// a base column that still has its column keeps its own data or takes the column's again.

#include <filesystem>
#include <string_view>

#include "core/lists/LstFiles.h"

namespace tesk {

struct ListMenu;

// The base column of a column: `base` with the column's fields put over it.
BaseColumnLstRecord MapColumnToBaseColumn(const ColumnLstRecord& column, BaseColumnLstRecord base);
BaseColumnHoopRecord MapColumnHoop(const ColumnHoopRecord& hoop);
// A base column built afresh: top and bar rise not set, no additional part.
BaseColumnLstRecord NewBaseColumn(const ColumnLstRecord& column);

// Rebuilds the base-column lists of the linked floors from the columns in memory.
void SyncBaseColumnLists(LstData& data);
// Re-reads the column and base-column files of `dir` as the list window does
// (ReadLstDataToEdit), then rebuilds; false when a file was refused, the lists then holding
// what could be read of both, not rebuilt.
bool SyncBaseColumnListsFromFiles(LstData& data, const std::filesystem::path& dir);

// "柱と同じ": saves the current page, re-reads the columns and fills the working base column
// from the first column of CurrentFloor named `name`. False when no column has that name
// (the working entry is unchanged), the page may not change (MayChangeLists) or a save or
// read was refused.
bool CopyColumnToBaseColumn(ListMenu& menu, std::string_view name);

}  // namespace tesk
