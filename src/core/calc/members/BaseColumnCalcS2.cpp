#include "core/calc/members/BaseColumnCalcS2.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/base/NumberFormat.h"
#include "core/calc/CalcFrame.h"
#include "core/calc/CalcLength.h"
#include "core/calc/members/ColumnCalcS2.h"

namespace tesk {

namespace {

constexpr double kPi = std::numbers::pi;

std::string F2(double x) { return FloatToStrUp2(static_cast<float>(x)); }

}  // namespace

void BaseColumnConcrete(CalcWork& w, TFormula& f) {
    const MemberWork& c = w.Member;
    MemoLine& line = w.MemoWork.Concrete.Main;
    w.MemoWork.Surplus.Formula.Set("0*");
    if (!c.MemberConOn) {
        line.Value.Clear();
        return;
    }
    const double t = w.Setup.BaseSpecFukashi[0], B = c.SizeX, D = c.SizeY, z = c.SizeZ;
    std::string area;
    switch (c.SectionShape) {
        case 1:
            area = F2(2 * t + B) + "*" + F2(2 * t + D) + "*";
            break;
        case 2:
            area = F2((t + B) * (t + B) * kPi) + "*";
            break;
        case 3:
            area = "(" + F2((2 * t + B) * (D + t)) + "+" +
                   F2(CircularSegmentArea(static_cast<float>(2 * t + B), static_cast<float>(z + t))) + ")*";
            break;
        case 4:
            area = F2((B + z + 4 * t) / 2) + "*" + F2(2 * t + D) + "*";
            break;
        default:
            line.Value.Clear();
            return;
    }
    line.Formula.Set(area + F2(c.ColumnHeight));
    w.MemoWork.Surplus.Formula.Set(area);
    FinishMemoLine(w, f, line, c.MemberPieces);
}

void BaseColumnFormwork(CalcWork& w, TFormula& f) {
    const MemberWork& c = w.Member;
    MemoLine& line = w.MemoWork.Formwork.Main;
    if (!c.MemberKataOn) {
        line.Value.Clear();
        return;
    }
    const double t = w.Setup.BaseSpecFukashi[0], B = c.SizeX, D = c.SizeY, z = c.SizeZ;
    const std::string tail = "*" + F2(c.ColumnHeight) + "-" + F2(c.JointDeductArea);
    std::string formula;
    switch (c.SectionShape) {
        case 1:
            formula = "(" + F2(2 * t + B) + "*2+" + F2(2 * t + D) + "*2)" + tail;
            break;
        case 2:
            formula = "2*" + F2(kPi) + "*" + F2(t + B) + tail;
            break;
        case 3:
            formula = "(" + F2(2 * t + B) + "+" + F2(t + D) + "*2+" +
                      F2(CircularArcLength(static_cast<float>(2 * t + B), static_cast<float>(z + t))) + ")" +
                      tail;
            break;
        case 4: {
            const double side = std::sqrt((2 * t + D) * (2 * t + D) +
                                          ((2 * t + B) - (2 * t + z)) * ((2 * t + B) - (2 * t + z)));
            formula = F2(side + (2 * t + z) + (2 * t + B) + (2 * t + D)) + tail;
            break;
        }
        default:
            break;
    }
    SetSectionLine(w, f, line, formula, c.MemberPieces);
}

void BaseColumnEarthwork(CalcWork& w, TFormula& f) {
    const MemberWork& c = w.Member;
    MemoBlock& memo = w.MemoWork;
    if (!c.MemberDoOn) {
        memo.Backfill.Value.Clear();
        memo.Surplus.Value.Clear();
        return;
    }
    memo.Surplus.Formula.Set(memo.Surplus.Formula.Text() + F2(c.BuriedLength));
    FinishMemoLine(w, f, memo.Surplus, c.MemberPieces);
    memo.Backfill.Formula.Set("-" + memo.Surplus.Formula.Text());
    const std::string count = "-" + memo.Surplus.Value.Text() + "*" + std::to_string(c.MemberPieces);
    memo.Backfill.Value.Set(F2(EngineFormulaValue(w, f, count)).substr(0, 10));
    memo.Backfill.Count.Set(("=" + count).substr(0, 20));
}

ColumnBarGroups PrepareBaseColumnBarGroups(MemberWork& c) { return PrepareColumnBarGroups(c); }

void CalcBaseColumnMainBars(TCalcMenu& m, ColumnBarGroups& g, MainBarRun run) {
    run.Member = BarMember::BaseColumn;
    CalcColumnMainBars(m, g, run);
}

float EvalBaseEndBarExtension(CalcWork& w, std::string_view text, int32_t diameter) {
    return EvalEndBarExtension(w, text, diameter, BarMember::BaseColumn);
}

void CalcBaseColumnEndBars(TCalcMenu& m) { CalcColumnEndBars(m, BarMember::BaseColumn); }

void CalcWrappedBaseColumnBars(TCalcMenu& m) { CalcWrappedColumnBars(m, BarMember::BaseColumn); }

}  // namespace tesk
