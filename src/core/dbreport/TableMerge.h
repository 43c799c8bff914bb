#pragma once
// Adds the report tables of chosen projects into one merged pair. Projects may name and order
// their quantity columns differently, so columns are matched by name (blanks trimmed, half and
// full width alike), never by position; names that find no free column, and quantities whose
// name is not in the merged list, go to the family's last column "その他".

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/dbreport/PrintSettings.h"
#include "core/dbreport/TeskData.h"

namespace tesk {

using ZatsuNameList = std::array<std::string, 3>;

// `部材名称` of member kind 1 .. 15: twelve fixed names, then the three miscellaneous groups.
std::string KindName(int32_t kind, const ZatsuNameList& zatsuNames);

// Merges the project's column names, areas and rebar unit into the merged row 1, and clears
// the merged weights and used flags that the level-2 merge gathers.
void Name_DataSyukei(DbTable& mergedName, DbTable& projectName);
// Puts the merged rebar columns (with their weights) and weld columns in order: plain names,
// names holding "/" (welds only), "その他", then the empty ones.
void Name_Data_Sort(DbTable& mergedName);
// Adds the project's level-4 rows into the merged rows and its rebar weights (net and with
// loss) into the merged columns; runs after every project's names are merged and sorted.
void Lvl2_DataSyukei(DbTable& mergedName, DbTable& mergedLevel2, DbTable& projectName, DbTable& projectLevel2,
                     const ZatsuNameList& zatsuNames);

struct ProjectTables {
    std::string Name;              // the project's name, for messages
    std::filesystem::path Folder;  // the folder that holds its `Name.DB` and `ﾚﾍﾞﾙ2.DB`
    PrintSettingsRecord Settings;  // its print conditions (Read_Data)
};

// One merge run. First every project's rebar unit (print conditions and `単位区分`) is
// compared with the first project's: a difference shows the message and returns nullopt with
// nothing merged. Then new empty merged tables in mergedFolder (so a second run never adds
// twice), the names of every project, one sort, the rows of every project; the merged tables
// are given open. Throws DbError (a project's tables or the merged ones cannot be used).
std::optional<OpenTables> MergeProjectTables(const std::filesystem::path& mergedFolder,
                                             const std::vector<ProjectTables>& projects,
                                             const ZatsuNameList& zatsuNames);

}  // namespace tesk
