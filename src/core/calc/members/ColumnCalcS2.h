#pragma once
// What the column engine keeps between floors (the main-bar tallies of every column position
// and the joint height) and the concrete and formwork lines of a column's memo.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/base/Formula.h"
#include "core/calc/CalcLength.h"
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
void FinishMemoLine(CalcWork& w, TFormula& f, MemoLine& line, int32_t pieces);

// The line of the formula finished; no formula leaves it without a value.
void SetSectionLine(CalcWork& w, TFormula& f, MemoLine& line, const std::string& formula, int32_t pieces);

// The main concrete and formwork lines of a column by its section shape; a shape outside 1..4,
// or a switch of the entry off, leaves the line without a value.
void ColumnConcrete(CalcWork& w, TFormula& f);
void ColumnFormwork(CalcWork& w, TFormula& f);

// The main bars of one pass split by kind: groups 0..3 from the first row, 4..7 from the
// second (through, independent, ending, starting bars), 8 and 9 the hooked corner bars of the
// top of a stack taken from groups 2 and 1. Each group has two slots of (diameter row, bars).
struct ColumnBarGroups {
    static constexpr int kGroups = 10;
    std::array<std::array<int32_t, 2>, kGroups> Dia{};
    std::array<std::array<int32_t, 2>, kGroups> Bars{};
};

// Compares the pass's first two rows of the column (ColumnRows) with those of the member below
// and the column above: equal diameters of a row are merged into its first pair and the rows
// below and above turned to the column's order, then the column's bars are served into the
// groups.
ColumnBarGroups PrepareColumnBarGroups(MemberWork& c);
// At the top of a stack, in the first pass: hook mode 1 moves the ending and independent bars
// of the first row into the corner groups, mode 0 only four of them (ending bars first).
void TakeCornerBars(ColumnBarGroups& g, int32_t hookMode);

// Whose bars the shared bar rows write: a base column's differ in their ends.
enum class BarMember { Column, BaseColumn };

// The run's main-bar settings: hook mode (0 corners hooked, 1 all, 2 none), the length from
// which bars get a joint, the joint height and the pass (0 主筋Ａ/Ｂ, 1 主筋Ｃ/Ｄ).
struct MainBarRun {
    int32_t HookMode = 0;
    float JointLen = 0;
    float JointHeight = 0.5f;
    int32_t Pass = 0;
    BarMember Member = BarMember::Column;
};

// Before the second pass: 主筋Ｃ and Ｄ over 主筋Ａ and Ｂ below, in the member and above.
void TakeSecondMainRows(MemberWork& c);
// The run's main-bar settings from the conditions and the unit's joint values, pass 0.
MainBarRun MainBarRunOf(const TCalcMenu& m);

// Both main-bar passes of a column or a base column (主筋Ａ/Ｂ, then Ｃ/Ｄ): the wrapped bars
// when the base-column page stops them at the footing top, else the rows of the groups.
template <class Prepare, class Rows, class Wrapped>
void CalcMainBarPasses(TCalcMenu& m, const Prepare& prepare, const Rows& rows, const Wrapped& wrapped) {
    MemberWork& c = m.Work->Member;
    MainBarRun run = MainBarRunOf(m);
    for (run.Pass = 0; run.Pass < 2; ++run.Pass) {
        if (run.Pass == 1) TakeSecondMainRows(c);
        if (m.Work->Setup.BaseSpecStopAtFooting) {
            wrapped(m);
            continue;
        }
        ColumnBarGroups groups = prepare(c);
        rows(m, groups, run);
    }
}

// All six fields of bar row `r` emptied.
void ClearBarRow(MemoBlock& memo, std::size_t r);

// The bar rows of the groups: through bars, stud-column bars, independent, ending and starting
// bars with their joints, halves and tallies. A base column (run.Member) writes only its
// independent and starting bars, always hooks four corners at the top of a stack, and on a
// footing blanks the upper rows of its splits where a column blanks the lower ones. The
// markers of the 余長, anchorage and hooked-top texts of a slot are counted once, its bars
// times the pieces, under the row that holds the text (laps and through bars count none).
void CalcColumnMainBars(TCalcMenu& m, ColumnBarGroups& g, const MainBarRun& run);

// A 柱脚補強伸び or 柱頭補強伸び text: its first h the clear height (the height of a stud
// column), its first g the girder zone at the head, its first c the larger side; 0 when empty.
// For a base column h is the height of the column above less the girders at the base
// column's head (the whole height when the girders are deeper, 0 without a column above).
float EvalEndBarExtension(CalcWork& w, std::string_view text, int32_t diameter,
                          BarMember who = BarMember::Column);
// The rows 脚補強筋 and 頭補強筋 of 柱脚補強 and 柱頭補強, one per pair with bars; the foot rows of
// a column on a footing are left blank (its base column has them). A base column writes the
// foot rows only, blank unless it stands on a footing. Markers of the 余長 and anchorage texts
// are counted by row.
void CalcColumnEndBars(TCalcMenu& m, BarMember who = BarMember::Column);
// When the base-column page stops the bars at the footing top: one row per pair of the pass's
// first two rows, from the footing up without joints between floors; the markers of its 余長
// count the row's bars, not times the pieces.
void CalcWrappedColumnBars(TCalcMenu& m, BarMember who = BarMember::Column);

}  // namespace tesk
