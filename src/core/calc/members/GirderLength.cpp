#include "core/calc/members/GirderLength.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/base/Formula.h"
#include "core/base/Messages.h"
#include "core/calc/CalcJoints.h"
#include "core/calc/CalcLength.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

struct Corner {
    float x, y;
};

// Clear corners of the table order (face A start, face B start, face A end, face B end).
Corner CornerOf(const std::array<float, 8>& c, int i) { return {c[2 * i], c[2 * i + 1]}; }

float Distance(Corner a, Corner b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The mean length of the two faces between the start and end corners given.
float MeanFaceLength(const MemberWork& m, const std::array<float, 8>& start,
                     const std::array<float, 8>& end) {
    const Corner a0 = CornerOf(start, 0), b0 = CornerOf(start, 1);
    const Corner a1 = CornerOf(end, 2), b1 = CornerOf(end, 3);
    if (m.MemberShape == 2) {
        const float faceA = ArcLength(a0.x, a0.y, m.ArcCentreX, m.ArcCentreY, a1.x, a1.y, m.FaceRadiusA);
        const float faceB = ArcLength(b0.x, b0.y, m.ArcCentreX, m.ArcCentreY, b1.x, b1.y, m.FaceRadiusB);
        return (faceA + faceB) / 2;
    }
    return (Distance(a0, a1) + Distance(b0, b1)) / 2;
}

float PlanLength(const MemberWork& m) {
    if (m.MemberShape == 2)
        return ArcLength(m.StartX, m.StartY, m.ArcCentreX, m.ArcCentreY, m.EndX, m.EndY, m.ArcRadius);
    return std::hypot(m.EndX - m.StartX, m.EndY - m.StartY);
}

bool RunsToFloorAbove(const std::string& nodeName, int32_t nodeKind) {
    return nodeKind != 2 && !nodeName.empty();
}

// Mean distance of the two corners of one end between this floor and the floor above.
float OverFootingLength(const MemberWork& m, int first) {
    const float a = Distance(CornerOf(m.ClearCorners, first), CornerOf(m.ClearCornersAbove, first));
    const float b = Distance(CornerOf(m.ClearCorners, first + 1), CornerOf(m.ClearCornersAbove, first + 1));
    return std::min((a + b) / 2, m.SpanL);
}

}  // namespace

float RatioOrZero(float a, float b, float c) { return c == 0 ? 0 : b * a / c; }

void ClearLengthDeductions(CalcWork& w) {
    w.Member.ConcreteLengthDeduction = 0;
    w.Member.FormworkLengthDeduction = 0;
}

float EvalMemberFormula(CalcWork& w, std::string_view text) {
    return EvalMemberFormula(w, text, w.Member.SpanL);
}

float EvalMemberFormula(CalcWork& w, std::string_view text, float length) {
    if (text.find_first_not_of(' ') == std::string_view::npos) return 0;
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    // The girder letters, with L standing for the length asked for.
    const int32_t type = w.CalcType;
    const float clear = w.Member.SpanL;
    w.CalcType = kMemberGirder;
    w.Member.SpanL = length;
    const std::string expanded = SubstMemberLetters(w, upper);
    w.CalcType = type;
    w.Member.SpanL = clear;
    double value = 0;
    const FormulaOutcome outcome = EvaluateFormula(w.Formula1, expanded, value);
    if (outcome == FormulaOutcome::Value) return static_cast<float>(value);
    ReportFormulaFault(w, text, outcome);
    return 0;
}

float EvalGirderLengthText(CalcWork& w, std::string_view text, int32_t diameter) {
    FormulaOutcome fault = FormulaOutcome::Value;
    const float value = EvalLengthText(w, text, diameter, &fault);
    if (fault == FormulaOutcome::Value) return value;
    if (text.find_first_not_of(' ') != std::string_view::npos) ReportFormulaFault(w, text, fault);
    return 0;
}

void ReportFormulaFault(CalcWork& w, std::string_view text, FormulaOutcome outcome) {
    std::vector<std::string>& reported = w.Setup.ReportedFormulaTexts;
    if (std::find(reported.begin(), reported.end(), std::string(text)) != reported.end()) return;
    reported.emplace_back(text);
    Messages().Error(std::string(kMemberFormulaMessage) + MemberLabel(w) + " 「" + std::string(text) + "」 " +
                     (outcome == FormulaOutcome::DividedByZero ? kFormulaDivideByZero : kFormulaBadText));
}

void CalcLineMemberLength(LineMemberScene& s) {
    MemberWork& m = s.Work.Member;
    const bool above = s.Work.CalcFloor < s.FloorCount;
    const std::array<float, 8>& start =
        above && RunsToFloorAbove(m.StartNodeName, m.StartNodeKind) ? m.ClearCornersAbove : m.ClearCorners;
    const std::array<float, 8>& end =
        above && RunsToFloorAbove(m.EndNodeName, m.EndNodeKind) ? m.ClearCornersAbove : m.ClearCorners;
    const float plan = PlanLength(m);
    const float rise = m.TopLevelEnd - m.TopLevelStart;
    m.SlopeFactor = plan > 0 ? std::sqrt(1 + (rise / plan) * (rise / plan)) : 0;
    m.SpanL = m.SlopeFactor * MeanFaceLength(m, start, end);
    m.FloorClearLength = m.SlopeFactor * MeanFaceLength(m, m.ClearCorners, m.ClearCorners);
    m.SteepLength = plan > 0 && std::fabs(rise) / plan > 0.3f ? m.SpanL : 0;
    m.StartOverFootingLength = above ? OverFootingLength(m, 0) : 0;
    m.EndOverFootingLength = above ? OverFootingLength(m, 2) : 0;
    const bool listed = m.LineMemberMode == 1 && m.ListIndex >= 0;
    m.HaunchLengthStart = listed ? EvalMemberFormula(s.Work, m.HaunchTextStart) : 0;
    m.HaunchLengthEnd = listed ? EvalMemberFormula(s.Work, m.HaunchTextEnd) : 0;
    ClearLengthDeductions(s.Work);
}

}  // namespace tesk
