#pragma once
// The files of small projects as the program's own writers leave them, for the seeds and for
// the targets that patch a fixed set of files: each writes into an empty folder.

#include <filesystem>
#include <string>

namespace tesk::fuzz {

// Bukken.tes of a project of one basement, three floors and a penthouse.
std::string HeaderBytes();
// The floor names and areas, the input defaults and settings of a project.
void ProjectFiles(const std::filesystem::path& dir);
// A list of each member kind (floors as SetFloors gave them).
void ListFiles(const std::filesystem::path& dir);
// Two opening types, the simple openings of floor 2 and a placed opening on floor 1.
void TateguFiles(const std::filesystem::path& dir);
// Two floors' plans and the composite data over them, as a calculation loads them.
void CalcPlanFiles(const std::filesystem::path& dir);
// The option formula files as the window saves them: two footing entries, one entry of the
// first miscellaneous group with a parapet and a balcony section, and two stair sections.
void WriteSampleOptionFiles(const std::filesystem::path& dir);
// What the composite window loads (three floors): the member lists and openings, the
// composite records of CalcPlanFiles without the plans, and what the window saves: a beam of
// one span on each of floors 1 and 2 with its outline, the grid points and the axes.
void CompositeFiles(const std::filesystem::path& dir);
// Two calculated projects of the integrated print in the folders "a" and "b", alike but for
// their areas.
void AllPrintFiles(const std::filesystem::path& dir);
// Two chosen projects of the database report in the folders "a" and "b": each one's name row,
// level-4 rows of a member kind and of all kinds, and its print conditions; those of "b" only
// in its archive.
void DbReportFiles(const std::filesystem::path& dir);
// The source of a merge: a project of HeaderBytes with lists, option formulas, openings and
// the plans of floors 1 and 2.
void MergeSourceFiles(const std::filesystem::path& dir);
// The ticks of a merge of everything ("ticks", pairs of list and item) and its source in the
// folder "src".
void MergeFiles(const std::filesystem::path& dir);
// The open project a merge writes into: the same floors, with lists.
void MergeWorkFiles(const std::filesystem::path& dir);

}  // namespace tesk::fuzz
