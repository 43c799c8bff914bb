#include "core/options/Mice_Step.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/calc/CalcJoints.h"
#include "core/options/OptCalSub2.h"
#include "core/options/OptCalSub3.h"
#include "core/state/Global.h"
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

std::string F(float x) { return FloatToStr3(x); }
std::string T(float x) { return FloatToStrTrim(x); }
std::string N(int32_t x) { return std::to_string(x); }

// A concrete or formwork row: its type, formula, multiplier 1 and memo.
void PutTypedRow(OptCalState& s, int32_t kind, int32_t row, const char* type, const std::string& formula,
                 const char* memo) {
    PutFormulaCell(s, type, kind, kTypeCell, row);
    PutFormulaCell(s, formula, kind, kFormulaCell, row);
    PutFormulaCell(s, "1", kind, kCountCell, row);
    PutFormulaCell(s, memo, kind, kMemoCell, row);
}

// The anchorage text as a term: its first "m" and then its first "M" removed.
std::string AnchorTerm(const FszStr<5>& anchor) {
    if (anchor.Empty()) return {};
    std::string t = anchor.Text();
    for (const char m : {'m', 'M'})
        if (const std::size_t at = t.find(m); at != std::string::npos) t.erase(at, 1);
    return "+" + t;
}

// The rebar lines of a bar row, packed from rebar row `r` on: the first diameter, then the
// second, each when it has bars and `written` holds. Counts typed in count mode are taken
// `perStep` times.
struct BarLines {
    OptCalState& s;
    int32_t r = 0;

    void Put(const SectionBarRow& bar, float pitchLength, float length, const char* memo, bool written,
             int32_t perStep = 1) {
        BarRowResult c = BarRowCounts(bar, pitchLength);
        if (bar.PitchMode == 0) {
            c.RowCountA *= perStep;
            c.RowCountB *= perStep;
        }
        const std::string formula = T(length) + AnchorTerm(bar.Anchor1) + AnchorTerm(bar.Anchor2);
        for (const auto& [dia, count] :
             {std::pair{c.RowDiaA, c.RowCountA}, std::pair{c.RowDiaB, c.RowCountB}}) {
            if (dia <= 0 || count <= 0 || !written || r >= kOptRebarRows) continue;
            std::string name;
            BarDiaName(dia, 0, name);
            PutFormulaCell(s, name, kRebarGrid, kDiaCell, r);
            PutFormulaCell(s, formula, kRebarGrid, kFormulaCell, r);
            PutFormulaCell(s, N(count), kRebarGrid, kCountCell, r);
            PutFormulaCell(s, memo, kRebarGrid, kMemoCell, r);
            ++r;
        }
    }
};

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

void MakeStepFormulas(OptCalState& s) {
    const StepKindRecord& k = s.WorkStair;
    const int32_t n = k.StepCount;
    const auto slope = static_cast<float>(
        std::sqrt(static_cast<double>(k.Tread) * k.Tread + static_cast<double>(k.Riser) * k.Riser) * n);
    const float width = k.StairWidth;
    PutTypedRow(s, kConcreteGrid, 0, "*", F(k.Tread) + "*" + F(k.Riser) + "*" + N(n) + "/2*" + F(width),
                "段部");
    PutTypedRow(s, kConcreteGrid, 1, "*", F(slope) + "*" + F(k.StepSlabThick) + "*" + F(width), "段下");
    PutTypedRow(s, kConcreteGrid, 2, "*",
                F(k.LandingMainLen) + "*" + F(k.LandingDistLen) + "*" + F(k.LandingThick), "踊り場部");
    PutTypedRow(s, kConcreteGrid, 3, "*", F(k.RailThick) + "*" + F(k.RailHeight) + "*" + F(k.RailLength),
                "手摺");

    PutTypedRow(s, kFormworkGrid, 0, "1", T(k.Tread) + "*" + N(n) + "*" + T(width), "踏面");
    PutTypedRow(s, kFormworkGrid, 1, "1", T(k.Riser) + "*" + N(n) + "*" + T(width), "蹴上");
    PutTypedRow(s, kFormworkGrid, 2, "1", T(slope) + "*" + T(width), "段裏");
    const int32_t faces = k.StringerFaces;
    const int32_t shift = faces != 0 ? 0 : 2;
    if (faces != 0) {
        PutTypedRow(s, kFormworkGrid, 3, "1", T(k.Tread) + "*" + T(k.Riser) + "*" + N(n) + "/2*" + N(faces),
                    "ササラ桁");
        PutTypedRow(s, kFormworkGrid, 4, "1", T(slope) + "*" + T(k.StepSlabThick) + "*" + N(faces),
                    "ササラ桁");
    }
    PutTypedRow(s, kFormworkGrid, 5 - shift, "1", T(k.LandingMainLen) + "*" + T(k.LandingDistLen), "踊り場");
    PutFormulaCell(s, "1", kFormworkGrid, kTypeCell, 6 - shift);
    if (std::fabs(k.RailHeight * k.RailLength) > 0.0001f) {
        const float side = k.Tread * k.Riser / 2 * static_cast<float>(n) + slope * k.StepSlabThick;
        PutTypedRow(s, kFormworkGrid, 6 - shift, "1",
                    T(k.RailHeight) + "*" + T(k.RailLength) + "*2-" + T(side), "手摺");
    }

    const auto& b = k.Bars;
    BarLines lines{s};
    const bool steps = n != 0 && width != 0;
    lines.Put(b[0], width, slope, "上主筋", slope != 0);
    lines.Put(b[1], width, slope, "下主筋", slope != 0);
    lines.Put(b[2], width, (k.Tread + k.Riser) * static_cast<float>(n), "稲妻筋", n != 0);
    lines.Put(b[3], slope, width, "段鼻筋", steps, n);
    lines.Put(b[4], slope, width, "段補強", steps, n);
    lines.Put(b[5], width, slope, "段受筋", slope != 0);
    lines.Put(b[6], k.LandingDistLen, k.LandingMainLen, "踊場上主筋", k.LandingMainLen != 0);
    lines.Put(b[7], k.LandingDistLen, k.LandingMainLen, "踊場下主筋", k.LandingMainLen != 0);
    lines.Put(b[8], k.LandingMainLen, k.LandingDistLen, "踊場上配力筋", k.LandingDistLen != 0);
    lines.Put(b[9], k.LandingMainLen, k.LandingDistLen, "踊場下配力筋", k.LandingDistLen != 0);
    lines.Put(b[10], k.RailLength, k.RailHeight, "手摺外縦筋", k.RailHeight != 0);
    lines.Put(b[11], k.RailLength, k.RailHeight, "手摺内縦筋", k.RailHeight != 0);
    lines.Put(b[12], k.RailHeight, k.RailLength, "手摺外横筋", k.RailLength != 0);
    lines.Put(b[13], k.RailHeight, k.RailLength, "手摺内横筋", k.RailLength != 0);
    lines.Put(b[14], k.RailHeight, k.RailLength, "手摺端止筋", k.RailLength != 0);
}

void MakeParaFormulas(OptCalState& s) {
    const ParaKindRecord& p = s.WorkParapet;
    const float len = p.TotalLength;
    PutTypedRow(s, kConcreteGrid, 0, "*", F(p.SizeB) + "*" + F(p.SizeA) + "*" + F(len), "壁部");
    PutTypedRow(s, kConcreteGrid, 1, "*",
                "(" + T(p.SizeD + p.SizeE) + "+" + T(p.SizeE) + ")*" + T(p.SizeC) + "/2*" + T(len), "アゴ");
    PutTypedRow(s, kFormworkGrid, 0, "1", T(p.SizeB) + "*" + T(len), "外側");
    std::string inner = "(";
    if (p.SizeB > 0) inner += T(p.SizeB - p.SizeE - p.SizeD) + "+";
    if (p.SizeC > 0) inner += T(p.SizeC) + "+";
    PutTypedRow(s, kFormworkGrid, 1, "1", inner + T(p.SizeE) + ")*" + T(len), "内側");

    const float outer = p.SizeC > 0 ? static_cast<float>(std::sqrt(static_cast<double>(p.SizeC) * p.SizeC +
                                                                   static_cast<double>(p.SizeD) * p.SizeD)) +
                                          p.SizeB + p.SizeA
                                    : p.SizeB;
    BarLines lines{s};
    lines.Put(p.Bars[0], len, outer, "外側縦筋", true);
    lines.Put(p.Bars[1], len, p.SizeB, "内側縦筋", true);
    lines.Put(p.Bars[2], len, p.SizeB, "縦補強筋", true);
    lines.Put(p.Bars[3], p.SizeB, len, "外側横筋", true);
    lines.Put(p.Bars[4], p.SizeB, len, "内側横筋", true);
    lines.Put(p.Bars[5], len, len, "横補強筋", true);
}

}  // namespace tesk
