#include "core/options/Mice_Step.h"

#include <array>
#include <cmath>
#include <string>

#include "core/base/Messages.h"
#include "core/calc/CalcJoints.h"
#include "core/options/OptCalSub2.h"
#include "core/options/OptCalSub3.h"
#include "core/state/ProjectState.h"

namespace tesk {

int32_t PitchBarCount(float length, int32_t pitch) { return pitch <= 0 ? 0 : BarsAtPitch(length, pitch); }

BarRowResult BarRowCounts(const SectionBarRow& bar, float pitchLength) {
    BarRowResult r;
    if (bar.DiaCount == 0) return r;
    int32_t a = 0, b = 0;
    if (bar.PitchMode == 0) {
        a = bar.Count1;
        b = bar.Count2;
    } else if (bar.PitchMode == 1 && (bar.DiaCount == 1 || bar.DiaCount == 2)) {
        const int32_t c = PitchBarCount(pitchLength, bar.Count1);
        b = bar.DiaCount == 2 ? c / 2 : 0;
        a = c - b;
    }
    r.RowDiaA = bar.Dia1;
    r.RowCountA = a;
    if (bar.DiaCount == 2) {
        r.RowDiaB = bar.Dia2;
        r.RowCountB = b;
    }
    return r;
}

namespace {

void ShowTooLong(int32_t rowKind, int32_t row) {
    static constexpr std::array<const char*, 3> kGridNames{"コンクリート", "型枠", "鉄筋"};
    Messages().Error(std::string(kGeneratedTooLong) + "\r\n" +
                     kGridNames[static_cast<std::size_t>(rowKind - 1)] + " " + std::to_string(row + 1) +
                     "行目");
}

// A rebar row's joints from the length of one bar, its 定継余 counts still 0.
void PutRebarJoints(OptCalState& s, OptGridCells& grid, int32_t row) {
    std::string formula = grid.Cell(2, row + 1);
    s.Formula1.SetText(EvalOptionRow(s, formula, "1", row));
    const auto length = static_cast<float>(s.Formula1.Value());
    const int32_t dia = DiaRowOf(Defaults().MxRangeData.DiaNames, grid.Cell(1, row + 1), DiaMatch::Last);
    uint8_t welded = 0;
    const int32_t joints = JointCount(dia, 0, welded, length);
    s.WorkEntry.Rebar.at(static_cast<std::size_t>(row)).TsugiCount = joints;
    grid.Cell(4, row + 1) = std::to_string(joints);
}

}  // namespace

void PutFormulaCell(OptCalState& s, std::string_view text, int32_t rowKind, int32_t cellCode, int32_t row) {
    if (rowKind < kConcreteGrid || rowKind > kRebarGrid) return;
    s.CurGrid = rowKind;
    OptGridCells& grid = s.Grid(rowKind);
    const bool rebar = rowKind == kRebarGrid;
    switch (cellCode) {
        case kTypeCell:
            if (!rebar)
                grid.Cell(1, row + 1) =
                    rowKind == kConcreteGrid ? PutConcreteType(s, text, row) : PutFormworkType(s, text, row);
            return;
        case kDiaCell:
            if (rebar) grid.Cell(1, row + 1) = PutBarName(s, text, row);
            return;
        case kFormulaCell:
        case kCountCell: {
            const std::string checked = CheckOptionFormula(s, text);
            if (checked.empty()) return;
            const std::string stored = checked == "DEL" ? std::string() : checked;
            const bool formula = cellCode == kFormulaCell;
            if (!(formula ? PutRowFormula(s, stored, row) : PutRowCountFormula(s, stored, row))) {
                ShowTooLong(rowKind, row);
                return;
            }
            grid.Cell(formula ? 2 : (rebar ? 6 : 3), row + 1) = stored;
            try {
                if (rebar && formula) PutRebarJoints(s, grid, row);
            } catch (const TEEvaluateError&) {
                grid.Cell(4, row + 1).clear();
            }
            EvalGridRow(s, row);
            return;
        }
        case kMemoCell: {
            const auto r = static_cast<std::size_t>(row);
            if (rowKind == kConcreteGrid) s.WorkEntry.Concrete.at(r).Memo.Set(text);
            if (rowKind == kFormworkGrid) s.WorkEntry.Formwork.at(r).Memo.Set(text);
            if (rebar) s.WorkEntry.Rebar.at(r).Memo.Set(text);
            return;
        }
        default:
            return;
    }
}

}  // namespace tesk
