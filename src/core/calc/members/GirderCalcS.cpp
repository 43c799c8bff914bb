#include "core/calc/members/GirderCalcS.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/base/RecordStream.h"
#include "core/base/ShiftJis.h"
#include "core/calc/CalcFrame.h"
#include "core/calc/CalcJoints.h"
#include "core/calc/CalcOptions.h"
#include "core/calc/members/GirderLength.h"
#include "core/calc/members/GirderOtherBars.h"
#include "core/calc/members/GirderTopBars.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

const CalcFloorPlan* PlanOf(const LineMemberScene& s, int32_t floor) {
    return floor >= 1 && floor <= kMaxFloors ? &s.Plans.Floors[floor] : nullptr;
}

const FszPointRecord* PointOf(const LineMemberScene& s, int32_t floor, int32_t node) {
    const CalcFloorPlan* plan = PlanOf(s, floor);
    if (!plan || node < 0 || static_cast<std::size_t>(node) >= plan->PlanPoints.size()) return nullptr;
    return &plan->PlanPoints[node];
}

bool IsFootingNode(std::string_view name) {
    return (!name.empty() && (name[0] == 'F' || name[0] == 'f')) || name == kStripFootingNode;
}

constexpr int32_t kDeletedPoint = -1;

float HeaderValue(const auto& values, int32_t floor) {
    return floor >= 0 && static_cast<std::size_t>(floor) < values.size() ? values[floor] : 0.0f;
}

// The values of one end that LoadEndNodeSizes fills.
struct EndNode {
    const std::string& name;
    int32_t kind;
    int32_t node;
    float& level;
    float& topLevel;
    float& upper;
    float& height;
    float& base;
    int32_t& code;
};

void LoadEndNode(LineMemberScene& s, const EndNode& e) {
    MemberWork& m = s.Work.Member;
    const int32_t floor = s.Work.CalcFloor;
    if (e.kind == 1) {
        const FootingLstRecord* entry = LastNamed(s.Lists.Footings, e.name);
        if (!entry) return;
        if (e.level > 9000) e.level = entry->H3;
        e.topLevel = e.level + entry->H1;
        e.upper = entry->H2;
        e.height = entry->H1;
        m.PlanBelowThickness = PlanRubbleAt(s, e.node);
        const bool planned = m.PlanBelowThickness < 9999;
        float depth = 0;
        bool rubbleItem = false;
        if (const BelowLayerRecord* layers = BelowLayersAt(entry->BelowLocation)) {
            for (int k = 0; k < 10; ++k) {
                const int32_t n = BelowItemAt(*layers, k);
                if (n == 0) continue;
                if (n == 3) rubbleItem = true;
                depth += n == 3 && planned ? m.PlanBelowThickness : layers->Thickness[k];
            }
        }
        if (!rubbleItem && planned) depth += m.PlanBelowThickness;
        e.base = e.level - depth;
        e.code = entry->CalcFormwork ? entry->FormworkType : kNoFormworkSlot;
        if (e.code < 0 || e.code >= kNoFormworkSlot) {
            if (e.code != kNoFormworkSlot || entry->CalcFormwork)
                ReportOncePerFloor(s.Work, kFormworkSlotMessage + MemberLabel(s.Work) + " " + e.name);
            e.code = kNoFormworkSlot;
        }
    } else if (e.kind == 2) {
        if (floor < 1 || floor > kMaxFloors) return;
        for (const ColumnLstRecord& c : s.Lists.Columns[floor]) {
            if (c.Name.text != e.name) continue;
            if (e.level > 9000) e.level = HeaderValue(Building().ProjectHeader.FloorHeights, floor);
            e.topLevel = e.level;
            e.upper = 0;
        }
    }
}

std::string NormalLetter(const FszStr<1>& letter) {
    std::string text = letter.Text();
    return text == "a" ? std::string("A") : text;
}

}  // namespace

void LoadGirderSpanPlan(LineMemberScene& s) {
    MemberWork& m = s.Work.Member;
    const CalcFloorPlan* plan = PlanOf(s, s.Work.CalcFloor);
    if (!plan || m.FirstSpan < 0 || m.LastSpan < m.FirstSpan ||
        static_cast<std::size_t>(m.LastSpan) >= plan->PlanSpans.size())
        return;
    const std::span<const int32_t> lines = s.Plans.FszData[s.Work.CalcFloor].SpansPerLine;
    const FszSpanRecord& first = plan->PlanSpans[m.FirstSpan].Span;
    const FszSpanRecord& last = plan->PlanSpans[m.LastSpan].Span;
    m.MemberName = first.BeamName.Text();
    m.MemberPieces = 1;
    m.SpanInLine = GetSpanInLine(m.FirstSpan, lines, m.SpanLineNo);
    m.LineFirstSpan = GetLineFirstSpan(m.SpanLineNo, lines);
    const int32_t count = m.SpanLineNo < static_cast<int32_t>(lines.size()) ? lines[m.SpanLineNo] : 0;
    m.LineLastSpan = m.LineFirstSpan + count - 1;
    m.StartLetter = NormalLetter(first.BeamEndCodeStart);
    m.PlanTopLevelStart = first.BeamLevelStart;
    m.EndLetter = NormalLetter(last.BeamEndCodeEnd);
    m.PlanTopLevelEnd = last.BeamLevelEnd;
}

bool LoadGirderListEntry(LineMemberScene& s) {
    MemberWork& m = s.Work.Member;
    m.StripFootingHeight = m.StripFootingUpper = m.StripFootingWidth = 0;
    m.StripRubbleThickness = m.StripLevellingThickness = m.StripGroundWorkThickness = 0;
    if (m.MemberName.empty()) return false;
    const bool foundation = m.MemberName[0] == 'F' || m.MemberName[0] == 'f';
    m.GirderKind = foundation ? 1 : 2;
    int index = 0;
    const GirderLstRecord* entry = GirderEntryByName(s, m.MemberName, &index);
    if (!entry) {
        ReportOncePerFloor(s.Work, kGirderNotListedMessage + MemberLabel(s.Work));
        return false;
    }
    const GirderLstRecord& g = *entry;
    m.ListIndex = index;
    m.StirrupShape = g.StrShape;
    m.WebBars = g.Rows[6];
    m.MemberSpecType = static_cast<int32_t>(std::lround(g.BelowLocation));
    m.LevellingThickness = m.GroundWorkThickness = m.RubbleThickness = m.BelowItemsDepth = 0;
    if (const BelowLayerRecord* layers = BelowLayersAt(g.BelowLocation)) {
        for (int k = 0; k < 10; ++k) {
            const int32_t n = BelowItemAt(*layers, k);
            if (n == 0) continue;
            if (n <= 3)
                (n == 1   ? m.LevellingThickness
                 : n == 2 ? m.GroundWorkThickness
                          : m.RubbleThickness) = layers->Thickness[k];
            m.BelowItemsDepth += layers->Thickness[k];
        }
    }
    const int32_t listFloor = foundation ? 1 : s.Work.CalcFloor;
    const auto& nunos = s.Lists.Nunos[listFloor];
    m.StripFootingName =
        static_cast<std::size_t>(index) < nunos.size() ? nunos[index].Name.text : std::string();
    LoadStripFootingEntry(s, m.StripFootingName);
    m.ListFlags = {g.CalcConcrete, g.CalcFormwork, g.CalcEarthwork};
    m.FormworkKind = g.FormworkType;
    const GirderSection& centre = g.Sections[1];
    m.GirderA = centre.Width;
    m.GirderB = centre.Depth - m.StripFootingHeight;
    m.GirderE = centre.StpWidth;
    m.GirderF = centre.StpHeight;
    // Rows by section: top bars 0..2, bottom 3..5, web 6, ties 7..9, stirrups 10..12,
    // reinforcement 13..15; section A is row 0 of each group, B 1, C 2.
    const auto take = [&](int slot, int section) {
        m.TopBars[slot] = g.Rows[section];
        m.BottomBars[slot] = g.Rows[3 + section];
        m.WidthTies[slot] = g.Rows[7 + section];
        m.Stirrups[slot] = g.Rows[10 + section];
        m.StirrupReinforcement[slot] = g.Rows[13 + section];
    };
    take(1, 1);
    struct End {
        const std::string& letter;
        int slot;
        float& width;
        float& depth;
        std::string& haunch;
        float& dimE;
        float& dimF;
        float planTop;
        float& top;
        float& bottom;
    };
    const End ends[2] = {
        {m.StartLetter, 0, m.WidthStart, m.DepthStart, m.HaunchTextStart, m.DimEStart, m.DimFStart,
         m.PlanTopLevelStart, m.TopLevelStart, m.BottomLevelStart},
        {m.EndLetter, 2, m.WidthEnd, m.DepthEnd, m.HaunchTextEnd, m.DimEEnd, m.DimFEnd, m.PlanTopLevelEnd,
         m.TopLevelEnd, m.BottomLevelEnd},
    };
    for (const End& e : ends) {
        const int section = e.letter == "A" ? 0 : 2;
        const GirderSection& sec = g.Sections[section];
        e.width = sec.Width;
        e.depth = sec.Depth - m.StripFootingHeight;
        e.haunch = section == 0 ? g.HaunchA.text : g.HaunchC.text;
        e.dimE = sec.StpWidth;
        e.dimF = sec.StpHeight;
        take(e.slot, section);
        if ((m.GirderA != e.width || m.GirderB != e.depth) && e.haunch.empty()) e.haunch = "L/4";
        e.top = e.planTop > 9000 ? g.Top : e.planTop;
        e.bottom = e.top - e.depth;
    }
    return true;
}

bool GirderMemberFrameAt(LineMemberScene& s, int32_t spanIndex, GirderMemberFrame& frame) {
    const CalcFloorPlan* plan = PlanOf(s, s.Work.CalcFloor);
    if (!plan || spanIndex < 0 || static_cast<std::size_t>(spanIndex) >= plan->PlanSpans.size()) return false;
    const std::span<const int32_t> lines = s.Plans.FszData[s.Work.CalcFloor].SpansPerLine;
    frame.FirstSpan = frame.LastSpan = spanIndex;
    const FszSpanRecord& first = plan->PlanSpans[spanIndex].Span;
    const bool arc = first.SegType == kSegArc;
    if (first.SegType != kSegStraight && !arc) return false;
    frame.StartPoint = arc ? first.BeamArcStart : first.BeamStart;
    if (frame.StartPoint < 0) frame.StartPoint += 10000;
    frame.EndPoint = arc ? first.BeamArcEnd : first.BeamEnd;
    if (frame.EndPoint >= 0) return true;
    // The girder runs through its end node: it ends at the first span of its line that ends at
    // a node.
    const int32_t line = GetSpanLine(spanIndex, lines);
    const int32_t last =
        GetLineFirstSpan(line, lines) + (line < static_cast<int32_t>(lines.size()) ? lines[line] : 0) - 1;
    for (int32_t i = spanIndex; i <= last && static_cast<std::size_t>(i) < plan->PlanSpans.size(); ++i) {
        const FszSpanRecord& sp = plan->PlanSpans[i].Span;
        const int32_t end = sp.SegType == kSegArc ? sp.BeamArcEnd : sp.BeamEnd;
        frame.LastSpan = i;
        if (end >= 0) {
            frame.EndPoint = end;
            return true;
        }
    }
    ReportOncePerFloor(s.Work,
                       kGirderNoEndMessage + FloorLabel(s.Work.CalcFloor) + " " + first.BeamName.Text());
    return false;
}

void FindEndNodeMembers(LineMemberScene& s) {
    MemberWork& m = s.Work.Member;
    const int32_t floor = s.Work.CalcFloor;
    const ProjectHeaderRecord& head = Building().ProjectHeader;
    struct End {
        int32_t node;
        float& height;
        std::string& name;
        int32_t& kind;
        float& level;
        std::string& nameAbove;
        int32_t& kindAbove;
        float& levelAbove;
    };
    const End ends[2] = {
        {m.StartPoint, m.StartPointHeight, m.StartNodeName, m.StartNodeKind, m.StartPointLevel,
         m.StartNodeNameAbove, m.StartNodeKindAbove, m.StartPointLevelAbove},
        {m.EndPoint, m.EndPointHeight, m.EndNodeName, m.EndNodeKind, m.EndPointLevel, m.EndNodeNameAbove,
         m.EndNodeKindAbove, m.EndPointLevelAbove},
    };
    for (const End& e : ends) {
        const FszPointRecord* p = PointOf(s, floor, e.node);
        e.height = 0;
        if (p && floor < head.FloorsBelow + 2)
            e.height = p->GroundLevel > 9000 ? HeaderValue(head.GroundLevels, floor) : p->GroundLevel;
        if (!p || p->NodeState == kDeletedPoint || p->Name.Empty()) {
            e.name.clear();
            continue;
        }
        e.name = p->Name.Text();
        e.kind = IsFootingNode(e.name) ? 1 : 2;
        e.level = p->Level;
    }
    for (const End& e : ends) {
        e.nameAbove.clear();
        e.levelAbove = 0;
    }
    if (floor >= s.FloorCount) return;
    for (const End& e : ends) {
        const int32_t i = FindPointOnFloor(s, floor, e.node, floor + 1);
        const FszPointRecord* p = i > 9000 ? nullptr : PointOf(s, floor + 1, i);
        if (!p || p->NodeState == kDeletedPoint || p->Name.Empty()) continue;
        e.nameAbove = p->Name.Text();
        e.kindAbove = IsFootingNode(e.nameAbove) ? 1 : 2;
        if (e.kindAbove == 1) e.nameAbove.clear();
        e.levelAbove = p->Level;
    }
}

void LoadEndNodeSizes(LineMemberScene& s) {
    MemberWork& m = s.Work.Member;
    LoadEndNode(s, {m.StartNodeName, m.StartNodeKind, m.StartPoint, m.StartPointLevel, m.StartNodeTopLevel,
                    m.StartFootingUpper, m.StartFootingHeight, m.StartFootingBase, m.StartFootingCode});
    LoadEndNode(s, {m.EndNodeName, m.EndNodeKind, m.EndPoint, m.EndPointLevel, m.EndNodeTopLevel,
                    m.EndFootingUpper, m.EndFootingHeight, m.EndFootingBase, m.EndFootingCode});
}

GirderClass GirderClassOf(std::string_view name) {
    const bool foundation = !name.empty() && (name[0] == 'F' || name[0] == 'f');
    if (foundation) return IsGName(name) ? kClassFG : kClassFB;
    return IsGName(name) ? kClassG : kClassB;
}

bool SetupGirderMember(LineMemberScene& s, const GirderMemberFrame& frame) {
    MemberWork& m = s.Work.Member;
    m.FirstSpan = frame.FirstSpan;
    m.LastSpan = frame.LastSpan;
    m.StartPoint = frame.StartPoint;
    m.EndPoint = frame.EndPoint;
    m.StartMemberName.clear();
    m.EndMemberName.clear();
    LoadGirderSpanPlan(s);
    m.WallGirderPass = m.RecalcPass = m.StripFootingPass = 0;
    if (!LoadGirderListEntry(s)) return false;
    FindEndNodeMembers(s);
    LoadEndNodeSizes(s);
    if (!LineMemberOutline(s)) return false;
    CalcLineMemberLength(s);
    return true;
}

void WalkGirderFloor(LineMemberScene& s, GirderClassTotals& totals, const std::function<void()>& memberRows) {
    MemberWork& m = s.Work.Member;
    const CalcFloorPlan* plan = PlanOf(s, s.Work.CalcFloor);
    if (!plan) return;
    const std::span<const int32_t> lines = s.Plans.FszData[s.Work.CalcFloor].SpansPerLine;
    const int32_t spans = static_cast<int32_t>(plan->PlanSpans.size());
    m.LineMemberMode = 1;
    int32_t iterations = 0;
    for (int32_t index = 0; index < spans;) {
        GirderMemberFrame frame;
        const bool walkable = GirderMemberFrameAt(s, index, frame);
        // The next member of the line, for the values this one reads of it.
        m.NextClearLength = m.NextStartEndSize = 0;
        m.NextStartLetter.clear();
        const int32_t next = frame.LastSpan + 1;
        if (walkable && next < spans && GetSpanLine(next, lines) == GetSpanLine(frame.LastSpan, lines)) {
            const FszSpanRecord& sp = plan->PlanSpans[next].Span;
            GirderMemberFrame nextFrame;
            if (sp.SegType != kSegHidden && !sp.BeamName.Empty() && GirderMemberFrameAt(s, next, nextFrame) &&
                SetupGirderMember(s, nextFrame)) {
                m.NextClearLength = m.SpanL;
                m.NextStartEndSize = m.SpanL != 0 ? m.StartEndSize : 0;
                m.NextStartLetter = m.StartLetter;
            }
        }
        const FszSpanRecord& first = plan->PlanSpans[frame.FirstSpan].Span;
        if (walkable && first.SegType != kSegHidden && !first.BeamName.Empty() &&
            SetupGirderMember(s, frame)) {
            m.SpanL = std::stof(FloatToStrUp2(m.SpanL));
            const GirderClass c = GirderClassOf(m.MemberName);
            totals.Axis[c] += m.MemberShape == 2 ? ArcLength(m.StartX, m.StartY, m.ArcCentreX, m.ArcCentreY,
                                                             m.EndX, m.EndY, m.ArcRadius)
                                                 : std::hypot(m.EndX - m.StartX, m.EndY - m.StartY);
            totals.Clear[c] += m.SpanL;
            memberRows();
        }
        index = frame.LastSpan + 1;
        if (++iterations >= kGirderWalkLimit) {
            if (index < spans)
                ReportOncePerFloor(s.Work, kGirderWalkLimitMessage + FloorLabel(s.Work.CalcFloor));
            break;
        }
    }
}

namespace {

// What the member runs from (to): the girder found there, or the point member with the one
// above a footing in parentheses.
std::string EndDescription(const std::string& name, const std::string& above, int32_t kind,
                           const std::string& member) {
    if ((name.empty() || name == kStripFootingNode) && above.empty()) return member;
    if (kind != 1) return name;
    std::string text = name == kStripFootingNode ? std::string() : name;
    if (!above.empty()) text += "(" + above + ")";
    return text;
}

}  // namespace

void WriteGirderMemoHeader(LineMemberScene& s, int32_t memberNumber) {
    MemberWork& m = s.Work.Member;
    s.Work.MemoWork.Name.Set(m.MemberName);
    const FszFloorData& data = s.Plans.FszData[s.Work.CalcFloor];
    const int32_t line = GetSpanLine(m.FirstSpan, data.SpansPerLine);
    const auto streetName = [&](int32_t l) {
        return l >= 0 && static_cast<std::size_t>(l) < data.StreetNames.size() ? data.StreetNames[l]
                                                                               : std::string();
    };
    const auto crossing = [&](int32_t node) {
        for (int32_t i : SpansAtNode(s, node)) {
            const int32_t other = GetSpanLine(i, data.SpansPerLine);
            if (other != line) return streetName(other);
        }
        return std::string();
    };
    const std::string range = crossing(m.StartPoint) + "～" + crossing(m.EndPoint) + "..";
    const std::string own = streetName(line);
    const std::string from =
        EndDescription(m.StartNodeName, m.StartNodeNameAbove, m.StartNodeKind, m.StartMemberName);
    const std::string to = EndDescription(m.EndNodeName, m.EndNodeNameAbove, m.EndNodeKind, m.EndMemberName);
    s.Work.MemoWork.Header.Set(std::to_string(memberNumber) + "  " + own + ":" + range + "   " + from + "--" +
                               to + "左梁天" + FloatToStrUp2(m.TopLevelStart) + "m  右梁天" +
                               FloatToStrUp2(m.TopLevelEnd) + "m");
    int32_t lineNo = 0;
    const int32_t inLine = GetSpanInLine(m.FirstSpan, data.SpansPerLine, lineNo);
    m.SegmentLabel = SjisCut(SjisCut(own + ":" + range, 30) + "[#" + std::to_string(line + 1) + "." +
                                 std::to_string(inLine + 1) + "]",
                             30);
}

namespace {

std::array<int32_t, 4> BarsOf(const IronRow& r) { return {r.Dia1, r.Dia2, r.Number1, r.Number2}; }

}  // namespace

void SetupGirderSpan(LineMemberScene& s) {
    MemberWork& m = s.Work.Member;
    LoadGirderSpanPlan(s);
    m.PrevGirderName.clear();
    m.NeighbourLetter.clear();
    m.NextGirderName.clear();
    m.PrevDepth = m.PrevTopLevel = m.PrevDimF = m.PrevOffsetValue = m.PrevAxisOffset = m.PrevBottomLevel = 0;
    m.NextDepth = m.NextTopLevel = m.NextDimF = m.NextOffsetValue = m.NextAxisOffset = m.NextBottomLevel = 0;
    m.PrevOffsetMode = m.NextOffsetMode = 0;
    m.PrevTopBars = m.PrevBottomBars = m.NextTopBars = m.NextBottomBars = {};
    const CalcFloorPlan* plan = PlanOf(s, s.Work.CalcFloor);
    if (!plan || m.FirstSpan < 0 || static_cast<std::size_t>(m.LastSpan) >= plan->PlanSpans.size()) return;
    const FszSpanRecord& own = plan->PlanSpans[m.FirstSpan].Span;
    m.AxisOffset = AxisOffsetFor(own.BeamEccMode, own.BeamEccValue, m.GirderA, m.AxisOffset);
    m.FaceOffsetPlus = m.GirderA / 2 + m.AxisOffset;
    m.FaceOffsetMinus = m.AxisOffset - m.GirderA / 2;
    const auto usable = [](const FszSpanRecord& sp) {
        return sp.SegType != kSegHidden && !sp.BeamName.Empty();
    };
    if (m.FirstSpan > m.LineFirstSpan && usable(plan->PlanSpans[m.FirstSpan - 1].Span)) {
        const FszSpanRecord& sp = plan->PlanSpans[m.FirstSpan - 1].Span;
        m.PrevGirderName = sp.BeamName.Text();
        m.NeighbourLetter = NormalLetter(sp.BeamEndCodeEnd);
        m.PrevTopLevel = sp.BeamLevelEnd;
        m.PrevOffsetMode = sp.BeamEccMode;
        m.PrevOffsetValue = sp.BeamEccValue;
        if (const GirderLstRecord* g = GirderEntryByName(s, m.PrevGirderName)) {
            const bool a = m.NeighbourLetter == "A";
            m.PrevDepth = g->Sections[1].Depth;
            m.PrevDimF = g->Sections[1].StpHeight;
            if (m.PrevTopLevel > 9000) m.PrevTopLevel = g->Top;
            m.PrevTopBars = BarsOf(g->Rows[a ? 0 : 2]);
            m.PrevBottomBars = BarsOf(g->Rows[a ? 3 : 5]);
            const float w = g->Sections[1].Width;
            m.PrevAxisOffset = AxisOffsetFor(m.PrevOffsetMode, m.PrevOffsetValue, w, m.PrevAxisOffset);
            m.PrevFaceOffsetMinus = m.PrevAxisOffset - w / 2;
            m.PrevFaceOffsetPlus = m.PrevAxisOffset + w / 2;
            m.PrevBottomLevel = m.PrevTopLevel - g->Sections[1].Depth;
        }
    }
    if (m.LastSpan < m.LineLastSpan && usable(plan->PlanSpans[m.LastSpan + 1].Span)) {
        const FszSpanRecord& sp = plan->PlanSpans[m.LastSpan + 1].Span;
        m.NextGirderName = sp.BeamName.Text();
        m.NeighbourLetter = NormalLetter(sp.BeamEndCodeStart);
        m.NextEndLetter = NormalLetter(sp.BeamEndCodeEnd);
        m.NextTopLevel = sp.BeamLevelStart;
        m.NextOffsetMode = sp.BeamEccMode;
        m.NextOffsetValue = sp.BeamEccValue;
        if (const GirderLstRecord* g = GirderEntryByName(s, m.NextGirderName)) {
            const int joint = m.NeighbourLetter == "A" ? 0 : 2;
            const int far = m.NextEndLetter == "A" ? 0 : 2;
            m.NextDepth = g->Sections[1].Depth;
            m.NextDimF = g->Sections[1].StpHeight;
            if (m.NextTopLevel > 9000) m.NextTopLevel = g->Top;
            m.NextTopBars = BarsOf(g->Rows[joint]);
            m.NextBottomBars = BarsOf(g->Rows[3 + joint]);
            m.NextHaunchText = joint == 0 ? g->HaunchA.text : g->HaunchC.text;
            m.NextHaunchLength = EvalMemberFormula(s.Work, m.NextHaunchText, m.NextClearLength);
            m.NextTopBarsCentre = BarsOf(g->Rows[1]);
            m.NextBottomBarsCentre = BarsOf(g->Rows[4]);
            m.NextTopBarsFar = BarsOf(g->Rows[far]);
            m.NextBottomBarsFar = BarsOf(g->Rows[3 + far]);
            const float w = g->Sections[1].Width;
            m.NextAxisOffset = AxisOffsetFor(m.NextOffsetMode, m.NextOffsetValue, w, m.NextAxisOffset);
            m.NextFaceOffsetMinus = m.NextAxisOffset - w / 2;
            m.NextFaceOffsetPlus = m.NextAxisOffset + w / 2;
            m.NextBottomLevel = m.NextTopLevel - g->Sections[1].Depth;
        }
    }
}

void CalcGirderFloor(TCalcMenu& menu) {
    CalcWork& w = *menu.Work;
    w.Setup.GirderSpiralText.clear();
    w.Setup.ReportedFormulaTexts.clear();
    w.Setup.ReportedMessages.clear();
    FramePrologue(w);
    ClearHonsuList(w);
    ClearSpecialSpecList(w);
    StartGirderTopBarsFloor(w);
    const std::filesystem::path& dir = AppState().WorkDir;
    CalcRunSettings run = menu.RunSettings(dir);
    LineMemberScene s{w, *menu.Plans, menu.Lists.Lists, menu.FloorCount};
    GirderClassTotals totals;
    int32_t number = 0;
    WalkGirderFloor(s, totals, [&] {
        w.Setup.StirrupZoneCount = 0;
        const bool closed = FrameMember(w, [&] {
            SetupGirderSpan(s);
            PrepareTopBarGroups(w, menu.Cond.GAncCon.Top);
            PrepareBottomBarGroups(w, menu.Cond.GAncCon.Bottom);
            CalcGirderTopBars(s, menu.Cond.HunchToTop);
            CalcGirderBottomBars(s);
            CalcGirderShearBars(s, ShearBarKind::Stirrups);
            CalcGirderShearBars(s, ShearBarKind::StirrupReinforcement);
            CalcGirderWebBars(s);
            CalcGirderShearBars(s, ShearBarKind::WidthTies);
            CalcFootingJointBars(s);
            CalcOverpourShoulderBars(s);
            WriteGirderMemoHeader(s, number);
            CloseMember(w, run, MemberAmounts{});
        });
        if (closed) ++number;
    });
    FrameEpilogue(w, run, [&menu, &run](CalcWork& x) { CalcOptionItems(menu, x, run); });
    const std::string floor = std::to_string(w.CalcFloor);
    WriteFileAtomic(dir / ("G-HonsuNumberData" + floor + ".tes"), CountedRecordsImage(w.HonsuList));
    WriteFileAtomic(dir / ("G-EGLenShukei" + floor + ".tes"), CountedRecordsImage(w.SpecialSpecList));
    const std::array<const char*, 4> classFiles{"FGAreaLen_", "FBAreaLen_", "GAreaLen_", "BAreaLen_"};
    for (int c = 0; c < 4; ++c) {
        RecordWriter out;
        out.WriteSingle(totals.Axis[c]);
        out.WriteSingle(totals.Clear[c]);
        WriteFileAtomic(dir / (classFiles[c] + floor + ".tes"), out.Take());
    }
    WriteFileAtomic(dir / ("GirderSpiral" + floor + ".tes"), Utf8ToSjis(w.Setup.GirderSpiralText) + "\r\n");
}

void RegisterGirderEngine(TCalcMenu& menu) {
    menu.RegisterEngine(
        kMemberGirder, [&menu] { CalcGirderFloor(menu); }, EngineScope::Partial);
}

}  // namespace tesk
