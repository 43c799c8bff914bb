#pragma once
// What the column engine keeps between floors (the main-bar tallies of every column position
// and the joint height) and the concrete and formwork lines of a column's memo.

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/base/Formula.h"
#include "core/calc/CalcMenu.h"

namespace tesk {

inline constexpr const char* kColumnJointHeightFile = "VFUP4.tes";

// ColumnS&E<floor>.tes: one ColumnCarryRecord per plan point of the floor.
std::string ColumnCarryFileName(int32_t floor);

// The joint height the column engine starts a floor with: the value VFUP4.tes holds, 0.5 when
// the file is missing, shorter than 4 bytes or holds 0.
float LoadColumnJointHeight(const std::filesystem::path& workDir);

// The carry lists for the floor being computed: below, zeros for floor 2, else as many records
// as floor f - 1 has points from its file (zeros past its end; none without the file); the
// floor's own list one zero record per point.
void LoadColumnCarry(TCalcMenu& m, const std::filesystem::path& workDir);
// Writes the floor's carry list anew. Throws FileError when it cannot be written.
void SaveColumnCarry(const TCalcMenu& m, const std::filesystem::path& workDir);

// The area of the circular segment over chord c with rise r, and the length of its arc.
float CircularSegmentArea(float c, float r);
float CircularArcLength(float c, float r);

// A memo line from its formula: the formula's value times the pieces as the count, its value.
void FinishMemoLine(TFormula& f, MemoLine& line, int32_t pieces);

// The main concrete and formwork lines of a column by its section shape; a shape outside 1..4,
// or a switch of the entry off, leaves the line without a value.
void ColumnConcrete(CalcWork& w, TFormula& f);
void ColumnFormwork(CalcWork& w, TFormula& f);

}  // namespace tesk
