#include "core/calc/CalcBarCounts.h"

#include <optional>

#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/NumberFormat.h"
#include "core/calc/CalcFrame.h"
#include "core/calc/CalcJoints.h"
#include "core/calc/CalcLevels.h"

namespace tesk {

namespace {

bool HasMarker(std::string_view markers, int k) {
    const char marker[2] = {'N', static_cast<char>('0' + k)};
    return markers.find(std::string_view(marker, 2)) != std::string_view::npos;
}

// A node of a span record; a negative one is a point the girder runs on through.
int32_t NodeOf(int32_t node) { return node < 0 ? node + 10000 : node; }

std::pair<int32_t, int32_t> NodesOf(const FszSpanRecord& s, bool girder) {
    const bool arc = s.SegType == kSegArc;
    if (girder) return arc ? std::pair{s.BeamArcStart, s.BeamArcEnd} : std::pair{s.BeamStart, s.BeamEnd};
    return arc ? std::pair{s.WallArcStart, s.WallArcEnd} : std::pair{s.WallStart, s.WallEnd};
}

std::string LineName(const FloorSpans& plan, int32_t line) {
    return line >= 0 && static_cast<std::size_t>(line) < plan.LineNames.size()
               ? plan.LineNames[static_cast<std::size_t>(line)]
               : std::string();
}

// "No.", the number, the span line, and the lines crossing it at the start and the end node.
std::string SpanPlaceText(const FloorSpans& plan, bool girder, int32_t spanIndex, int32_t start, int32_t end,
                          int32_t number) {
    const int32_t line = GetSpanLine(spanIndex, plan.SpanCounts);
    std::string from, to;
    bool fromFound = false, toFound = false;
    std::size_t j = 0;
    for (std::size_t li = 0; li < plan.SpanCounts.size() && !(fromFound && toFound); ++li) {
        for (int32_t s = 0; s < plan.SpanCounts[li] && j < plan.Spans.size(); ++s, ++j) {
            if (static_cast<int32_t>(li) == line) continue;
            const auto [a, b] = NodesOf(plan.Spans[j].Span, girder);
            const int32_t na = NodeOf(a), nb = NodeOf(b);
            if (!fromFound && (na == start || nb == start)) {
                from = LineName(plan, static_cast<int32_t>(li));
                fromFound = true;
            }
            if (!toFound && (na == end || nb == end)) {
                to = LineName(plan, static_cast<int32_t>(li));
                toFound = true;
            }
        }
    }
    return "No." + std::to_string(number) + "  " + LineName(plan, line) + ":" + from + "～" + to + "..";
}

// The shiyo of the floor's girders, 0 for other kinds.
int32_t GirderShiyo(const CalcWork& w) {
    const int32_t floor = w.CalcFloor;
    if (!w.Shiyo || floor < 1 || floor > kShiyoFloors) return 0;
    ShiyoKind kind;
    if (w.Setup.ShiyoKind == static_cast<int32_t>(ShiyoPage::GroundBeam))
        kind = ShiyoKind::GroundBeam;
    else if (w.Setup.ShiyoKind == static_cast<int32_t>(ShiyoPage::Beam))
        kind = ShiyoKind::Beam;
    else
        return 0;
    const int32_t s = w.Shiyo->Types.SpecOf(kind, floor);
    return s >= 0 && s < kShiyoSpecCount ? s : 0;
}

// The length text of kind 0..3 of special-spec row r (1, 2); empty outside the tables.
std::string SpecialSpecText(const CalcWork& w, int32_t spec, int32_t row, int32_t kind) {
    if (!w.Shiyo || row < 1 || row > 2) return {};
    const ShiyoEGRecord::Row& r =
        w.Shiyo->EG[static_cast<std::size_t>(spec)].Rows[static_cast<std::size_t>(row - 1)];
    switch (kind) {
        case 0:
            return r.Upper;
        case 1:
            return r.Lower;
        case 2:
        case 3:
            return r.Unused[static_cast<std::size_t>(kind - 2)];
        default:
            return {};
    }
}

// The special-spec length of the bar, with KikakuNo set for the bar's grade.
float SpecialSpecValue(CalcWork& w, int32_t diaRow, int32_t code, int32_t kind) {
    const int32_t spec = GirderShiyo(w);
    w.Setup.KikakuNo = GetKikakuNo(w, w.Setup.ShiyoKind, diaRow);
    return EvalLengthText(w, SpecialSpecText(w, spec, code % 100, kind), DiameterOfRow(diaRow));
}

}  // namespace

FloorSpans FloorSpansOf(const CalcFszInputs& plans, int32_t floor) {
    if (floor < 1 || floor > kMaxFloors) return {};
    const auto f = static_cast<std::size_t>(floor);
    const FszFloorData& counts = plans.FszData[f];
    return {counts.SpansPerLine, plans.Floors[f].PlanSpans, counts.StreetNames};
}

void AddHonsuRecords(CalcWork& w, const FloorSpans& plan, std::string_view memberName, int32_t diaRow,
                     int32_t barCount, std::string_view barRowName) {
    std::optional<std::string> place;  // walks the floor's spans: once per bar row
    for (int k = 0; k <= 9; ++k) {
        if (!HasMarker(w.Member.HonsuMarkers, k)) continue;
        if (!place) place = HonsuPlaceText(w, plan);
        HonsuNumberRecord r;
        r.MemberName.Set(memberName);
        r.DiaRow = diaRow;
        r.BarCount = barCount;
        r.Marker = k;
        r.BarRowName.Set(barRowName);
        r.Place.Set(*place);
        w.HonsuList.push_back(r);
    }
}

std::string HonsuPlaceText(CalcWork& w, const FloorSpans& plan) {
    switch (w.CalcType) {
        case kMemberFooting:
        case kMemberBaseColumn:
        case kMemberColumn:
            return "No." + std::to_string(w.Member.PointIndex);
        case kMemberRPlate:
        case kMemberSlab:
            return "No." + std::to_string(w.Member.MemberIndex + 1);
        case kMemberGirder:
            return SpanPlaceText(plan, true, w.Member.GirderSpanIndex, w.Member.GirderStartNode,
                                 w.Member.GirderEndNode, -w.Setup.GirderNo);
        case kMemberWall: {
            std::string text = SpanPlaceText(plan, false, w.Member.WallSpanIndex, w.Member.WallStartNode,
                                             w.Member.WallEndNode, w.Setup.WallNo);
            GetSpanInLine(w.Member.WallSpanIndex, plan.SpanCounts, w.Member.SpanLineNo);
            return text;
        }
        default:
            return {};
    }
}

int32_t FindSpecialSpecMarker(const CalcWork& w) {
    if (!w.Shiyo) return 0;
    const ShiyoEGRecord& eg = w.Shiyo->EG[static_cast<std::size_t>(GirderShiyo(w))];
    for (int32_t row = 1; row <= 2; ++row)
        for (int k = 0; k <= 9; ++k)
            if (eg.Rows[static_cast<std::size_t>(row - 1)].Markers[static_cast<std::size_t>(k)] != 0 &&
                HasMarker(w.Member.HonsuMarkers, k))
                return (k + 1) * 100 + row;
    return 0;
}

std::string AddSpecialSpecBar(CalcWork& w, std::string_view formula, std::string_view barName, int32_t diaRow,
                              int32_t barCount, int32_t code, int32_t kind, std::string_view text) {
    std::string f(formula);
    if (kind == 0 || kind == 1) {
        const float len =
            SpecialSpecValue(w, diaRow, code, kind) + 0.25f * static_cast<float>(w.Setup.EGExtra);
        f = w.Setup.EGPlace == 1 ? f + "+" + FloatToStrUp2(len) : FloatToStrUp2(len) + "+" + f;
    } else {
        w.Setup.KikakuNo = GetKikakuNo(w, w.Setup.ShiyoKind, diaRow);
    }
    SpecialSpecBarRecord r;
    r.BarName.Set(barName);
    r.DiaRow = diaRow;
    r.BarCount = barCount;
    r.Marker = code / 100 - 1;
    r.Formula.Set(f.substr(0, 100));
    r.Text.Set(text);
    r.Length = static_cast<float>(EngineFormulaValue(w, f));
    w.SpecialSpecList.push_back(r);
    return f;
}

float SpecialSpecLength(CalcWork& w, std::string_view formula, int32_t diaRow, int32_t code, int32_t kind) {
    const float len = SpecialSpecValue(w, diaRow, code, kind);
    return static_cast<float>(EngineFormulaValue(w, std::string(formula) + "+" + FloatToStrUp2(len)));
}

std::string_view HonsuFilePrefix(int32_t calcType) {
    static constexpr std::string_view kPrefixes[] = {"F", "BC", "C", "G", "R", "S", "W"};
    return calcType >= kMemberFooting && calcType <= kMemberWall ? kPrefixes[calcType - 1]
                                                                 : std::string_view();
}

void AddHonsuNumberData(ResultFileSet& files, int32_t calcType, const std::vector<HonsuNumberRecord>& list) {
    const std::string_view prefix = HonsuFilePrefix(calcType);
    if (!prefix.empty()) files.Counted(std::string(prefix) + "-HonsuNumberData", list);
}

}  // namespace tesk
