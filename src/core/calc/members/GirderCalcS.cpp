#include "core/calc/members/GirderCalcS.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/base/RecordStream.h"
#include "core/base/ShiftJis.h"
#include "core/calc/CalcBarCounts.h"
#include "core/calc/CalcFormulas.h"
#include "core/calc/CalcFrame.h"
#include "core/calc/CalcJoints.h"
#include "core/calc/CalcOptions.h"
#include "core/calc/members/ColumnCalcS.h"
#include "core/calc/members/GirderBelowItems.h"
#include "core/calc/members/GirderLength.h"
#include "core/calc/members/GirderOtherBars.h"
#include "core/calc/members/GirderQuantities.h"
#include "core/calc/members/GirderTopBars.h"
#include "core/shiyo/ShiyoSelect.h"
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
        const FootingLstRecord* entry = LastNamed(s, s.Lists.Footings, e.name);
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
    s.Work.Setup.AddPart = g.AddPart;
    m.ListFlags = {g.CalcConcrete, g.CalcFormwork, g.CalcEarthwork};
    m.FormworkKind = g.FormworkType;
    // A kind outside the slots is reported and taken as not given.
    const bool ownKind = g.ConcreteType >= 1 && g.ConcreteType <= kTypeSlots;
    if (!ownKind && g.ConcreteType != 0)
        ReportOncePerFloor(s.Work, kConcreteSlotMessage + MemberLabel(s.Work));
    m.ConcreteKind = ownKind ? g.ConcreteType - 1 : 0;
    if (!ownKind && s.Work.Shiyo)
        m.ConcreteKind =
            s.Work.Shiyo->Types.ConcreteTypeOf(foundation ? ShiyoKind::GroundBeam : ShiyoKind::Beam,
                                               std::clamp(s.Work.CalcFloor, 1, kShiyoFloors));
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

void SelectGirderRulePage(LineMemberScene& s) {
    MemberSetup& setup = s.Work.Setup;
    const MemberWork& m = s.Work.Member;
    const ShiyoPage page = m.GirderKind == 1 ? ShiyoPage::GroundBeam : ShiyoPage::Beam;
    // Ground beams read the ground-beam grade names (GetKikakuNo), girders the beam names.
    setup.ShiyoKind = static_cast<int32_t>(page);
    if (!s.Work.Shiyo) return;
    const ShiyoData& data = *s.Work.Shiyo;
    const int spec = SpecFor(data.Types, page, std::clamp(s.Work.CalcFloor, 1, kShiyoFloors));
    setup.ShiyoSet = spec >= 0 && spec < kShiyoSpecCount ? spec : 0;
    setup.ShiyoPageNo = NamePageFor(data.Rules, page, setup.ShiyoSet, m.MemberName);
    (page == ShiyoPage::GroundBeam ? setup.GroundBeamBigColumnFormula : setup.BeamBigColumnFormula) =
        data.BigColumn.Of(page, setup.ShiyoSet);
    const int32_t key =
        (PageIndex(page) * kShiyoSpecCount + setup.ShiyoSet) * kShiyoNamePages + setup.ShiyoPageNo;
    if (key == setup.GirderRuleKey) return;
    setup.GirderRuleKey = key;
    const BeamFields& f = BeamFieldsOf(page);
    constexpr std::size_t kText = ShiyoRule::TextCapacity + 1;
    for (std::size_t k = 0; k < kGradeColumns; ++k) {
        const ShiyoRule& r = data.Rules.At(page, static_cast<int>(k), setup.ShiyoSet, setup.ShiyoPageNo);
        LoadPageJointRule(setup, k, r, f.cover);
        if (page == ShiyoPage::GroundBeam) setup.GroundBeamGrade[k] = setup.SpecGrade[k];
        GirderRuleValues& v = setup.GirderRuleCopy[k];
        v.WebLap = r.Text(f.webLap);
        for (std::size_t i = 0; i < BeamFields::AnchorCount; ++i) {
            v.MainAnchor[i] = r.Text(f.anchor + i * kText);
            v.TopAnchor[i] = r.Text(f.anchor + BeamFields::TopBarOffset + i * kText);
        }
        v.EndTopBar = r.Text(f.extra);
        v.CentreTopBar = r.Text(f.extra + kText);
        v.WebBar = r.Text(f.extra + 2 * kText);
        for (std::size_t i = 0; i < v.TopBarRange.size(); ++i) v.TopBarRange[i] = r.Text(f.range + i * kText);
        v.LevellingMargin = f.leanMargin ? r.Real(f.leanMargin) : 0;
        v.GroundWorkMargin = f.gravelMargin ? r.Real(f.gravelMargin) : 0;
        for (std::size_t i = 0; i < v.HookOn.size(); ++i) v.HookOn[i] = r.Flag(f.hookFlags + i);
        setup.FullAnchorage = r.Flag(f.fullAnchor);
        setup.NoJointStagger = r.Flag(f.noStagger);
    }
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

bool SetupGirderMember(LineMemberScene& s, const GirderMemberFrame& frame, bool rulePage) {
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
    if (rulePage) SelectGirderRulePage(s);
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
                SetupGirderMember(s, nextFrame, false)) {
                m.NextClearLength = m.SpanL;
                m.NextStartEndSize = m.SpanL != 0 ? m.StartEndSize : 0;
                m.NextStartLetter = m.StartLetter;
            }
        }
        const FszSpanRecord& first = plan->PlanSpans[frame.FirstSpan].Span;
        const bool named = walkable && first.SegType != kSegHidden && !first.BeamName.Empty();
        if (named) StartGirderSpanLine(s.Work, GetSpanLine(frame.FirstSpan, lines));
        if (named && SetupGirderMember(s, frame, true)) {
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

// The neighbour values SetupGirderSpan finds, all empty.
void ClearGirderNeighbours(MemberWork& m) {
    m.PrevGirderName.clear();
    m.NeighbourLetter.clear();
    m.NextGirderName.clear();
    m.PrevDepth = m.PrevTopLevel = m.PrevDimF = m.PrevOffsetValue = m.PrevAxisOffset = m.PrevBottomLevel = 0;
    m.NextDepth = m.NextTopLevel = m.NextDimF = m.NextOffsetValue = m.NextAxisOffset = m.NextBottomLevel = 0;
    m.PrevOffsetMode = m.NextOffsetMode = 0;
    m.PrevTopBars = m.PrevBottomBars = m.NextTopBars = m.NextBottomBars = {};
}

}  // namespace

void SetupGirderSpan(LineMemberScene& s) {
    MemberWork& m = s.Work.Member;
    LoadGirderSpanPlan(s);
    ClearGirderNeighbours(m);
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

SpanAddOnIndex IndexSpanAddOns(const std::vector<MashiconRecord>& thickenings,
                               std::span<const int32_t> spansPerLine) {
    std::vector<int32_t> lineFirst(spansPerLine.size() + 1, 0);
    for (std::size_t l = 0; l < spansPerLine.size(); ++l)
        lineFirst[l + 1] = lineFirst[l] + std::max(spansPerLine[l], int32_t{0});
    const auto spanOf = [&](const MashiconRecord& t) {
        if (t.Street < 0 || static_cast<std::size_t>(t.Street) >= spansPerLine.size() || t.FirstSegment < 0 ||
            t.FirstSegment >= spansPerLine[static_cast<std::size_t>(t.Street)])
            return -1;
        return lineFirst[static_cast<std::size_t>(t.Street)] + t.FirstSegment;
    };
    SpanAddOnIndex index;
    index.Start.assign(static_cast<std::size_t>(lineFirst.back()) + 1, 0);
    for (const MashiconRecord& t : thickenings)
        if (const int32_t span = spanOf(t); span >= 0) ++index.Start[static_cast<std::size_t>(span) + 1];
    for (std::size_t i = 1; i < index.Start.size(); ++i) index.Start[i] += index.Start[i - 1];
    index.Items.resize(static_cast<std::size_t>(index.Start.back()));
    std::vector<int32_t> next(index.Start.begin(), index.Start.end() - 1);
    for (std::size_t i = 0; i < thickenings.size(); ++i)
        if (const int32_t span = spanOf(thickenings[i]); span >= 0)
            index.Items[static_cast<std::size_t>(next[static_cast<std::size_t>(span)]++)] =
                static_cast<int32_t>(i);
    return index;
}

void LoadSpanAddOns(CalcWork& w, const SpanAddOnIndex& index, int32_t firstSpan) {
    std::array<int32_t, kSpanAddOns>& list = w.Setup.SpanAddOnIndexes;
    list.fill(kSpanAddOnEnd);
    if (firstSpan < 0 || static_cast<std::size_t>(firstSpan) + 1 >= index.Start.size()) return;
    const auto from = static_cast<std::size_t>(index.Start[static_cast<std::size_t>(firstSpan)]);
    const auto to = static_cast<std::size_t>(index.Start[static_cast<std::size_t>(firstSpan) + 1]);
    const std::size_t room = list.size() - 1;
    std::copy_n(index.Items.begin() + static_cast<std::ptrdiff_t>(from), std::min(to - from, room),
                list.begin());
    if (to - from > room) ReportOncePerFloor(w, kTooManyAddOnsMessage + MemberLabel(w));
}

StripFootingRecord* GirderSecondOutlinePass(LineMemberScene& s, GirderBelowContext& below) {
    MemberWork& m = s.Work.Member;
    const std::string stripFooting = m.StripFootingName;
    // The outline routines look strip footings up by name, which empties the member's name
    // when a neighbour has none.
    const auto outline = [&] {
        LineMemberOutline(s);
        m.StripFootingName = stripFooting;
        CalcLineMemberLength(s);
        m.StripFootingName = stripFooting;
    };
    m.WallGirderPass = 0;
    StripFootingRecord* segment = nullptr;
    if (!stripFooting.empty()) {
        m.RecalcPass = 0;
        m.StripFootingPass = 1;
        outline();
        segment = &AddStripFootingSegment(s, m.GirderConcreteVolume);
    } else {
        m.StripFootingPass = 0;
    }
    m.RecalcPass = 1;
    outline();
    CalcGirderEarthwork(below);
    if (segment) segment->ClearLength = m.ExcavationLength;
    return segment;
}

void AddGirderConnectionDeductions(CalcWork& w) {
    struct Deduction {
        const char* name;
        const std::array<float, kTypeSlots>& sums;
    };
    const auto& p = w.RPlateGirderTallies;
    const auto& f = w.SlabGirderTallies;
    const auto& j = w.WallGirderTallies;
    const std::array<Deduction, 12> rows{{{"耐1", p[0]},
                                          {"耐2", p[1]},
                                          {"耐3", p[2]},
                                          {"耐4", p[3]},
                                          {"床1", f[0]},
                                          {"床2", f[1]},
                                          {"床3", f[2]},
                                          {"床4", f[3]},
                                          {"壁接続", j[0]},
                                          {"壁接続", j[1]},
                                          {"壁接続", j[2]},
                                          {"壁接続", j[3]}}};
    const std::array<int32_t, 4> pieces{kDeductionPieces, kDeductionPiecesFB, kDeductionPiecesG,
                                        kDeductionPiecesB};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        MemberTotalRecord& t = w.TotalWork;
        FszStr<6> name;
        name.Set(rows[i].name);
        // Only the first record starts from "0.00" everywhere; the others from empty texts.
        if (i == 0) {
            StartTotals(t, name);
            t.Q.Below = {};
        } else {
            t = MemberTotalRecord{};
            t.Name = name;
        }
        t.Q.Pieces = pieces[i % 4];
        bool any = false;
        for (std::size_t k = 0; k < kTypeSlots; ++k)
            if (rows[i].sums[k] > 0) {
                t.Q.Formwork[k].Set(FloatToStrUp2(-rows[i].sums[k]));
                any = true;
            }
        if (any) w.TotalList.push_back(t);
    }
    ClearTotalWork(w);
}

namespace {

// The bar rows of a member after its concrete and formwork, in their order.
void GirderBarRows(const TCalcMenu& menu, LineMemberScene& s) {
    CalcWork& w = s.Work;
    PrepareTopBarGroups(w, menu.Cond.GAncCon.Top);
    PrepareBottomBarGroups(w, menu.Cond.GAncCon.Bottom);
    CalcGirderTopBars(s, menu.Cond.HunchToTop);
    CalcGirderBottomBars(s);
    CalcGirderShearBars(s, ShearBarKind::Stirrups);
    CalcGirderShearBars(s, ShearBarKind::StirrupReinforcement);
    CalcGirderWebBars(s);
    CalcGirderShearBars(s, ShearBarKind::WidthTies);
    CalcFootingJointBars(s);
}

// The memo without the rows the run leaves out, its amounts (bar lengths and welds too) into the
// member's totals.
void CloseGirderMember(TCalcMenu& menu, const CalcRunSettings& run) {
    CalcWork& w = *menu.Work;
    EmptyByRunOptions(w.MemoWork, menu.Cond);
    MemberAmounts amounts;
    SumMemoPart(w.MemoWork.Concrete, w.Setup.AddPart.Concrete, w.Member.ConcreteKind, amounts.Concrete);
    SumMemoPart(w.MemoWork.Formwork, w.Setup.AddPart.Formwork, w.Member.FormworkKind, amounts.Formwork);
    AddBelowAndEarthAmounts(w.MemoWork, amounts);
    AddMemoBarAmounts(w, w.MemoWork, menu.GasStrings, true, amounts);
    CloseMember(w, run, amounts);
}

// One member of the walk after its set-up, its steps in their order; the quantity and bar
// routines join here.
void ComputeGirderMember(TCalcMenu& menu, LineMemberScene& s, GirderBelowContext& below,
                         const SpanAddOnIndex& addOns, int32_t number, const CalcRunSettings& run) {
    CalcWork& w = s.Work;
    MemberWork& m = w.Member;
    w.Setup.StirrupZoneCount = 0;
    m.ClearLengthCopy = m.SpanL;
    LoadSpanAddOns(w, addOns, m.FirstSpan);
    const std::vector<const MashiconRecord*> thickenings = ThickeningsOfMember(
        w, menu.Composite->Thickenings[static_cast<std::size_t>(std::clamp(w.CalcFloor, 0, kMaxFloors))]);
    below.Thickenings = thickenings;
    CalcGirderConcrete(menu);
    CalcGirderFormwork(menu);
    below.StartFootingCase = m.StartFootingCase;
    below.EndFootingCase = m.EndFootingCase;
    CalcGirderBelowRows(below);
    m.RowNo = 0;
    SetupGirderSpan(s);
    m.GirderSpanIndex = m.FirstSpan;
    m.GirderStartNode = m.StartPoint;
    m.GirderEndNode = m.EndPoint;
    w.Setup.GirderNo = -number;
    GirderBarRows(menu, s);
    CalcOverpourConcrete(menu);
    CalcOverpourFormwork(menu);
    CalcOverpourShoulderBars(s);
    CalcAddFormulasByPageRule(w);
    StripFootingRecord* segment = GirderSecondOutlinePass(s, below);
    WriteGirderMemoHeader(s, number);
    CloseGirderMember(menu, run);
    if (segment) segment->Label.Set(m.SegmentLabel);
}

// A wall girder after its set-up: a girder of the opening's width between columns, without
// outline, below items, earthwork or over-pour.
void ComputeWallGirder(TCalcMenu& menu, LineMemberScene& s, const CalcRunSettings& run) {
    CalcWork& w = s.Work;
    MemberWork& m = w.Member;
    CalcGirderConcrete(menu);
    CalcGirderFormwork(menu);
    m.RowNo = 0;
    ClearGirderNeighbours(m);
    m.StartNodeNameAbove.clear();
    m.EndNodeNameAbove.clear();
    m.StartMemberName.clear();
    m.EndMemberName.clear();
    GirderBarRows(menu, s);
    CalcAddFormulasByPageRule(w);
    w.MemoWork.Header.Set("(壁梁) " + SjisCut(m.WallGirderLabel, 19));
    CloseGirderMember(menu, run);
}

}  // namespace

void CalcGirderFloor(TCalcMenu& menu) {
    CalcWork& w = *menu.Work;
    w.Shiyo = &menu.Shiyo.Shiyo;
    w.Setup.GirderSpiralText.clear();
    w.Setup.ReportedFormulaTexts.clear();
    w.Setup.ReportedMessages.clear();
    w.Setup.GirderRuleKey = -1;
    // The footing faces this floor's girders cover, for the footing engine of the floor.
    w.GirderFootingDeduction = {};
    FramePrologue(w);
    ClearHonsuList(w);
    ClearSpecialSpecList(w);
    StartGirderTopBarsFloor(w);
    CalcRunSettings run = menu.RunSettings(AppState().WorkDir);
    LineMemberScene s{w, *menu.Plans, menu.Lists.Lists, menu.FloorCount};
    const int32_t floor = std::clamp(w.CalcFloor, 0, kMaxFloors);
    // At most one member per named span: the big memo records are placed once, not moved each
    // time the list grows.
    const auto& spans = menu.Plans->Floors[static_cast<std::size_t>(floor)].PlanSpans;
    const auto named = static_cast<std::size_t>(std::ranges::count_if(spans, [](const PlanSpanRecord& r) {
        return r.Span.SegType != kSegHidden && !r.Span.BeamName.Empty();
    }));
    w.MemoList.reserve(named);
    w.SubList.reserve(named);
    const SpanAddOnIndex addOns =
        IndexSpanAddOns(menu.Composite->Thickenings[static_cast<std::size_t>(floor)],
                        menu.Plans->FszData[static_cast<std::size_t>(floor)].SpansPerLine);
    GirderClassTotals totals;
    int32_t number = 0;
    w.StripFootings.clear();
    const CalcUnitState& vars = CalcVars();
    GirderBelowContext below(w, menu.Cond.SuteconPanel, vars.YoboriPattern, vars.YoboriFix);
    WalkGirderFloor(s, totals, [&] {
        if (FrameMember(w, [&] { ComputeGirderMember(menu, s, below, addOns, number, run); })) ++number;
    });
    if (menu.Cond.KataCalc == 1) AddGirderConnectionDeductions(w);
    w.Member.WallGirderPass = 1;
    CalcWallGirders(s, menu.Composite->FixAllLists[w.CalcFloor], menu.Composite->FixSizeList,
                    menu.Lists.Openings, [&] { FrameMember(w, [&] { ComputeWallGirder(menu, s, run); }); });
    w.Member.WallGirderPass = 0;
    FrameEpilogue(
        w, run, [&menu, &run](CalcWork& x) { CalcOptionItems(menu, x, run); },
        [&](ResultFileSet& files) {
            WriteStripFootingSegments(w, files);
            AddHonsuNumberData(files, kMemberGirder, w.HonsuList);
            files.Counted("G-EGLenShukei", w.SpecialSpecList);
            const std::array<const char*, 4> classFiles{"FGAreaLen_", "FBAreaLen_", "GAreaLen_", "BAreaLen_"};
            for (int c = 0; c < 4; ++c) {
                RecordWriter out;
                out.WriteSingle(totals.Axis[c]);
                out.WriteSingle(totals.Clear[c]);
                files.Whole(FloorFileName(classFiles[c], w.CalcFloor), out.Take());
            }
            files.Whole(FloorFileName("GirderSpiral", w.CalcFloor),
                        Utf8ToSjis(w.Setup.GirderSpiralText) + "\r\n");
        });
}

void RegisterGirderEngine(TCalcMenu& menu) {
    menu.RegisterEngine(
        kMemberGirder, [&menu] { CalcGirderFloor(menu); }, EngineScope::Partial);
}

}  // namespace tesk
