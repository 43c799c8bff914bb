#include "core/calc/members/ColumnCalcS.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

#include "core/base/Files.h"
#include "core/base/Geometry.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/base/RecordStream.h"
#include "core/base/ShiftJis.h"
#include "core/calc/CalcBarCounts.h"
#include "core/calc/CalcFormulas.h"
#include "core/calc/CalcFrame.h"
#include "core/calc/CalcJoints.h"
#include "core/calc/CalcLength.h"
#include "core/calc/CalcOptions.h"
#include "core/calc/members/ColumnCalcS2.h"
#include "core/calc/members/ColumnHoops.h"
#include "core/calc/members/ColumnLookups.h"
#include "core/shiyo/ShiyoSelect.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"

namespace tesk {

using namespace members;

namespace {

constexpr int32_t kGirderLines = 10001;
constexpr float kBaseOnly = -5555;

// The first point of floor f - 1 at the placement's position that carries a name.
int32_t NamedPointBelow(const TCalcMenu& m, const FszPointRecord& p) {
    const auto& below = PointsOf(m, m.Work->CalcFloor - 1);
    for (std::size_t j = 0; j < below.size(); ++j)
        if (SamePlace(below[j], p) && !below[j].Name.Empty()) return static_cast<int32_t>(j);
    return kNoPointAtPlace;
}

bool SameRow(const IronRow& a, const IronRow& b) {
    return a.Dia1 == b.Dia1 && a.Dia2 == b.Dia2 && a.Number1 == b.Number1 && a.Number2 == b.Number2 &&
           a.PitchMode == b.PitchMode && a.NumberKind == b.NumberKind && a.Multiplier == b.Multiplier;
}

// 主筋Ａ, Ｂ, Ｃ, Ｄ, 柱脚補強, 柱頭補強 of a column entry and its add-record.
void ColumnRowsOf(const ColumnLstRecord& e, const ColumnAddRecord* add, std::array<IronRow, 6>& rows) {
    rows[0] = e.Rows[ColumnBody::kMainA];
    rows[1] = e.Rows[ColumnBody::kMainB];
    rows[4] = e.Rows[ColumnBody::kFootReinf];
    rows[5] = e.Rows[ColumnBody::kHeadReinf];
    rows[2] = add ? add->Rows[0] : IronRow{};
    rows[3] = add ? add->Rows[1] : IronRow{};
}

// The level of the girders of floor f - 1 under a point where that floor has none.
float GirderLevelUnderPoint(const TCalcMenu& m, float x, float y) {
    const int32_t g = m.Work->CalcFloor - 1;
    const auto& points = PointsOf(m, g);
    const auto& spans = SpansOf(m, g);
    if (g < 1) return 0;
    const std::vector<int32_t>& perLine = m.Plans->FszData[static_cast<std::size_t>(g)].SpansPerLine;
    const GeoSegment at{x, y, x, y};
    float first = 9999, second = 9999;
    bool found = false;
    const auto point = [&](int32_t node) { return At(points, node); };
    std::size_t n = 0;
    const std::size_t lines = std::min<std::size_t>(perLine.size(), kGirderLines);
    for (std::size_t line = 0; line < lines; ++line) {
        const std::size_t lineEnd = n + static_cast<std::size_t>(std::max(perLine[line], 0));
        for (std::size_t i = n; i < lineEnd && i < spans.size(); ++i) {
            const FszSpanRecord& s = spans[i].Span;
            if (s.BeamName.Empty()) continue;
            if (s.BeamStart == 9999 || s.BeamEnd == 9999) break;
            const int32_t a = NodeOf(s.BeamStart), b = NodeOf(s.BeamEnd);
            const float top = GirderEndSection(m, s.BeamName.Text(), "", g).Top;
            GeoPoint p{};
            bool hit = false;
            if (s.SegType != kSegArc) {
                const FszPointRecord* pa = a <= 9000 ? point(a) : nullptr;
                const FszPointRecord* pb = b <= 9000 ? point(b) : nullptr;
                if (!pa || !pb) break;
                hit = CrossSegments({pa->X, pa->Y, pb->X, pb->Y}, at, p, kIntersectTakeStartB);
            } else {
                const FszPointRecord* pa = point(NodeOf(s.BeamArcStart));
                const FszPointRecord* pb = point(NodeOf(s.BeamArcEnd));
                if (!pa || !pb) continue;
                const GeoArc arc{s.ArcCentreX, s.ArcCentreY, s.ArcRise, s.ArcApexX, s.ArcApexY,
                                 s.ArcRadius,  pa->X,        pa->Y,     pb->X,      pb->Y};
                bool f1 = false, f2 = false;
                GeoPoint p2{};
                hit = CrossArcSegment(arc, at, f1, f2, p, p2, kIntersectTakeStartB) && (f1 || f2);
            }
            if (!hit) continue;
            const float l1 = s.BeamLevelStart > 9000 ? top : s.BeamLevelStart;
            const float l2 = s.BeamLevelEnd > 9000 ? top : s.BeamLevelEnd;
            (found ? second : first) = (l1 + l2) / 2;
            found = true;
        }
        n = lineEnd;
    }
    if (first < 9000 && second < 9000) return std::max(first, second);
    if (first < 9000) return first;
    if (second < 9000) return second;
    return 0;
}

// Sets the head girders of the placement: the joint deduction, the girder zone by the range
// mode and where top-floor main bars stop. The lowest girder bottom, 9999 without girders.
float HeadGirders(TCalcMenu& m) {
    CalcWork& w = *m.Work;
    MemberWork& c = w.Member;
    c.JointDeductArea = 0;
    c.GirderDepthAbove = 0;
    float minBottom = 9999, maxBottom = -9999;
    float top1 = -9999, bottom1 = 9999, top2 = 9999, bottom2 = -9999;
    const int32_t mode = m.Cond.GRangeMode;
    for (const PlanSpanRecord& r : SpansOf(m, w.CalcFloor)) {
        const FszSpanRecord& s = r.Span;
        if (s.BeamName.Empty()) continue;
        for (int end = 0; end < 2; ++end) {
            const int32_t stored = end ? s.BeamEnd : s.BeamStart;
            if (NodeOf(stored) != c.PointIndex) continue;
            float level = end ? s.BeamLevelEnd : s.BeamLevelStart;
            if (level > 1000) level = 0;
            const GirderEnd g =
                GirderEndSection(m, s.BeamName.Text(),
                                 EndCode(end ? s.BeamEndCodeEnd : s.BeamEndCodeStart, stored), w.CalcFloor);
            if (g.Width * g.Depth > 1.0f || m.Cond.PanelMinus == 1) c.JointDeductArea += g.Width * g.Depth;
            c.GirderDepthAbove = std::max(c.GirderDepthAbove, g.Depth);
            const float bottom = level - g.Depth;
            minBottom = std::min(minBottom, bottom);
            maxBottom = std::max(maxBottom, bottom);
            w.Setup.TopGirderBottomLevel = 0;
            if (w.Setup.SpecTopStopAtGirder)
                w.Setup.TopGirderBottomLevel = w.Setup.SpecTopStopLowest == 1 ? minBottom : maxBottom;
            if (g.Depth > 0.001f) {
                if (mode == 1) {
                    top1 = std::max(top1, level);
                    bottom1 = std::min(bottom1, bottom);
                } else if (mode == 2) {
                    top2 = std::min(top2, level);
                    bottom2 = std::max(bottom2, bottom);
                }
            }
        }
    }
    if (mode == 1 && std::fabs(top1) != 9999 && std::fabs(bottom1) != 9999)
        c.GirderDepthAbove = std::fabs(top1 - bottom1);
    if (mode == 2) {
        c.GirderDepthAbove = 0;
        if (std::fabs(top2) != 9999 && std::fabs(bottom2) != 9999 && top2 > bottom2)
            c.GirderDepthAbove = std::fabs(top2 - bottom2);
    }
    return minBottom;
}

}  // namespace

std::string PlacementStepsMessage(int32_t floor, std::string_view typeName) {
    const std::string name =
        floor >= 0 && floor <= kMaxFloors ? Building().FloorNames[static_cast<std::size_t>(floor)] : "";
    return "配置の検索が" + std::to_string(kPlacementSteps) + "回で打ち切られました。\r階：" + name +
           "　部材：" + std::string(typeName) + "\r残りの配置は計算されません。";
}

GirderEnd GirderEndSection(const TCalcMenu& m, std::string_view beamName, std::string_view endCode,
                           int32_t g) {
    GirderEnd out;
    const auto& list = ListOf(m.Lists.Lists.Girders, m, OnFooting(beamName) ? 1 : g);
    const GirderLstRecord* e = EntryNamed(list, beamName);
    if (!e) return out;
    out.Top = e->Top;
    int section = -1;
    if (endCode == "A" || endCode == "a") section = 0;
    if (endCode == "B") section = 1;
    if (endCode == "C" || endCode == "c") section = 2;
    if (section >= 0) {
        out.Width = e->Sections[static_cast<std::size_t>(section)].Width;
        out.Depth = e->Sections[static_cast<std::size_t>(section)].Depth;
    }
    return out;
}

int32_t FindPointAtSameXY(const TCalcMenu& m, int32_t a, int32_t b, int32_t index) {
    const FszPointRecord* p = At(PointsOf(m, a), index);
    if (!p) return kNoPointAtPlace;
    const auto& on = PointsOf(m, b);
    for (std::size_t j = 0; j < on.size(); ++j)
        if (SamePlace(on[j], *p)) return static_cast<int32_t>(j);
    return kNoPointAtPlace;
}

bool FindNextColumnPlacement(TCalcMenu& m, int32_t& from) {
    CalcWork& w = *m.Work;
    MemberWork& c = w.Member;
    const int32_t f = w.CalcFloor;
    c.CarryTallyStart = 0;
    c.CarryTallyEnd = 0;
    w.Setup.TopGirderBottomLevel = 0;
    auto& points = m.Plans->Floors[static_cast<std::size_t>(f)].PlanPoints;
    const std::string name = Utf8ToSjis(c.MemberName);
    for (; from < static_cast<int32_t>(points.size()); ++from) {
        FszPointRecord& p = points[static_cast<std::size_t>(from)];
        if (p.Name.Sjis() != name || p.NodeState == -1 || p.State <= 9000 || p.Level == kBaseOnly) continue;
        c.PointIndex = from;
        p.State = 0;

        float h = p.Level;
        c.HeightFromFloor = 0;
        if (h > 9000) {
            h = FloorHeight(f);
            c.HeightFromFloor = 1;
        }
        TakePlace(m, c, p, f + 1);

        c.LowerMemberName.clear();
        c.LowerHeight = 0;
        if (const int32_t j = NamedPointBelow(m, p); j != kNoPointAtPlace) {
            const FszPointRecord& q = PointsOf(m, f - 1)[static_cast<std::size_t>(j)];
            c.LowerMemberName = q.Name.Text();
            c.LowerHeight = q.Level;
            if (c.LowerHeight > 9000 && IsColumnName(c.LowerMemberName)) c.LowerHeight = FloorHeight(f - 1);
            if (const ColumnCarryRecord* r = At(w.Setup.CarryBelowList, j)) {
                c.CarryTallyStart = r->StartTally;
                c.CarryTallyEnd = r->EndTally;
            }
            c.LowerSetBackX = q.SetbackX;
            c.LowerSetBackY = q.SetbackY;
        }
        // Once the member below is known: its footing's page counts too, and the page options
        // are needed from here on.
        LoadColumnSpec(m);

        float minBottom = HeadGirders(m);

        c.GirderDepthBelow = 0;
        float footTop = -9999;
        const int32_t j = f > 1 ? FindPointAtSameXY(m, f, f - 1, c.PointIndex) : kNoPointAtPlace;
        if (j > 8000) {
            footTop = 0;
        } else {
            for (const PlanSpanRecord& r : SpansOf(m, f - 1)) {
                const FszSpanRecord& s = r.Span;
                if (s.BeamName.Empty()) continue;
                for (int end = 0; end < 2; ++end) {
                    const int32_t stored = end ? s.BeamEnd : s.BeamStart;
                    if (NodeOf(stored) != j) continue;
                    const GirderEnd g =
                        GirderEndSection(m, s.BeamName.Text(),
                                         EndCode(end ? s.BeamEndCodeEnd : s.BeamEndCodeStart, stored), f - 1);
                    c.GirderDepthBelow = std::max(c.GirderDepthBelow, g.Depth);
                    float level = end ? s.BeamLevelEnd : s.BeamLevelStart;
                    if (level > 9000) level = g.Top;
                    footTop = std::max(footTop, level);
                }
            }
        }

        if (OnBase(c.LowerMemberName)) {
            LoadColumnEntry(m);
            if (footTop == -9999) footTop = 0;
            if (c.BaseColumnTop < 9999) footTop = c.BaseColumnTop;
            if (!(h > footTop)) continue;  // stands below the base-column top: taken, not computed
            c.LowerHeight = footTop;
        }

        if (w.Setup.SpecStudColumn && c.HeightFromFloor == 1) {
            if (minBottom == 9999) minBottom = 0;
            if (footTop < -9000) footTop = 0;
            h = h + minBottom - footTop;
            if (j > 8000) h -= GirderLevelUnderPoint(m, c.PointX, c.PointY);
        }
        c.ColumnHeight = h;
        ++from;
        return true;
    }
    return false;
}

void LoadColumnSpec(TCalcMenu& m) {
    CalcWork& w = *m.Work;
    MemberSetup& s = w.Setup;
    const ShiyoData& data = m.Shiyo.Shiyo;
    const int32_t f = w.CalcFloor;
    s.BaseSpecStopAtFooting = 0;
    if (OnFooting(w.Member.LowerMemberName)) {
        const int spec = SpecFor(data.Types, ShiyoPage::BaseColumn, f - 1);
        const int page = NamePageFor(data.Rules, ShiyoPage::BaseColumn, spec, w.Member.MemberName);
        for (int k = 0; k < kGradeColumns; ++k) {
            const ShiyoRule& r = data.Rules.At(ShiyoPage::BaseColumn, k, spec, page);
            s.BaseSpecExtraMain[static_cast<std::size_t>(k)] = r.Text(BaseColumnFields::ExtraMain);
            s.BaseSpecStopAtFooting = r.Flag(BaseColumnFields::StopAtFooting);
        }
    }
    s.ShiyoKind = static_cast<int32_t>(ShiyoPage::Column);
    s.ShiyoSet = SpecFor(data.Types, ShiyoPage::Column, f);
    s.ShiyoPageNo = NamePageFor(data.Rules, ShiyoPage::Column, s.ShiyoSet, w.Member.MemberName);
    for (int k = 0; k < kGradeColumns; ++k) {
        const ShiyoRule& r = data.Rules.At(ShiyoPage::Column, k, s.ShiyoSet, s.ShiyoPageNo);
        const auto i = static_cast<std::size_t>(k);
        LoadBarRule(s, i, r,
                    {ColumnFields::Cover, ColumnFields::ExtraMain, ColumnFields::ExtraSub,
                     ColumnFields::HookMain, ColumnFields::HookSub});
        s.SpecFootExt[i] = r.Text(ColumnFields::FootExtension);
        s.SpecHeadExt[i] = r.Text(ColumnFields::HeadExtension);
        s.SpecStudTop[i] = r.Text(ColumnFields::StudUpper);
        s.SpecStudBottom[i] = r.Text(ColumnFields::StudLower);
        s.SpecNoFloorJoint = r.Flag(ColumnFields::NoFloorJoint);
        s.SpecStudColumn = r.Flag(ColumnFields::StudHeight);
        s.SpecTopStopAtGirder = r.Flag(ColumnFields::TopStopAtBeam);
        s.SpecTopStopLowest = r.Flag(ColumnFields::TopStopLowest);
    }
}

void LoadBarRule(MemberSetup& s, std::size_t k, const ShiyoRule& r, const BarRuleFields& at) {
    LoadPageJointRule(s, k, r, at.Cover);
    s.SpecExtraMain[k] = r.Text(at.ExtraMain);
    s.SpecExtraOther[k] = r.Text(at.ExtraSub);
    s.SpecHookMain[k] = r.Flag(at.HookMain);
    s.SpecHookOther[k] = r.Flag(at.HookSub);
}

void LoadColumnSection(TCalcMenu& m, const ColumnBody& e, const AddPartBlock& added, ShiyoKind kind) {
    CalcWork& w = *m.Work;
    MemberWork& c = w.Member;
    c.SectionShape = e.ShapeType;
    c.SizeX = e.Size3[0];
    c.SizeY = e.Size3[1];
    c.SizeZ = e.Size3[2];
    c.HoopSizeX = e.HoopX;
    c.HoopSizeY = e.HoopY;
    c.DiaRow = e.Rows[ColumnBody::kDiamond];
    c.TieRowX = e.Rows[ColumnBody::kTieX];
    c.TieRowY = e.Rows[ColumnBody::kTieY];
    c.HoopKind = e.HoopShapes;
    w.Setup.AddPart = added;
    c.MemberConOn = e.CalcConcrete;
    c.MemberKataOn = e.CalcFormwork;
    c.MemberKataKind = e.FormworkType;
    c.MemberConKind = e.ConcreteType != 0 ? e.ConcreteType - 1
                                          : m.Shiyo.Shiyo.Types.ConcreteTypeOf(
                                                kind, std::clamp(w.CalcFloor, 1, kShiyoFloors));
}

void LoadLowerMember(TCalcMenu& m) {
    CalcWork& w = *m.Work;
    MemberWork& c = w.Member;
    const int32_t f = w.CalcFloor;
    c.FootingBottomLevel = 0;
    c.LowerRows = {};
    if (c.LowerMemberName.empty()) return;
    if (OnFooting(c.LowerMemberName)) {
        const FootingLstRecord* e = EntryNamed(m.Lists.Lists.Footings, c.LowerMemberName);
        if (!e) return;
        const FszPointRecord* p = At(PointsOf(m, f), c.PointIndex);
        const int32_t j = p ? NamedPointBelow(m, *p) : kNoPointAtPlace;
        const FszPointRecord* q = At(PointsOf(m, f - 1), j);
        c.FootingBottomLevel = q && q->Level <= 9000 ? q->Level : e->H3;
        return;
    }
    int32_t index = 0;
    if (const ColumnLstRecord* e =
            EntryNamed(ListOf(m.Lists.Lists.Columns, m, f - 1), c.LowerMemberName, &index))
        ColumnRowsOf(*e, At(ListOf(m.Lists.Lists.ColumnAdds, m, f - 1), index), c.LowerRows);
    if (w.Setup.SpecStudColumn) c.LowerRows = {};
}

void LoadColumnEntry(TCalcMenu& m) {
    CalcWork& w = *m.Work;
    MemberWork& c = w.Member;
    const int32_t f = w.CalcFloor;
    // An index past the list reads as an empty entry, so no row of the member before remains.
    static const ColumnLstRecord none;
    const ColumnLstRecord* found = At(ListOf(m.Lists.Lists.Columns, m, f), c.MemberIndex);
    const ColumnLstRecord& e = found ? *found : none;
    LoadColumnSection(m, e, e.AddPart, ShiyoKind::Column);
    c.ColumnRows[0] = e.Rows[ColumnBody::kMainA];
    c.ColumnRows[1] = e.Rows[ColumnBody::kMainB];
    c.ColumnRows[4] = e.Rows[ColumnBody::kFootReinf];
    c.ColumnRows[5] = e.Rows[ColumnBody::kHeadReinf];
    c.ColumnRows[6] = e.Rows[ColumnBody::kCHoop];
    c.GHoopRow = e.Rows[ColumnBody::kGHoop];
    const ColumnAddRecord* add = At(ListOf(m.Lists.Lists.ColumnAdds, m, f), c.MemberIndex);
    c.ColumnRows[2] = add ? add->Rows[0] : IronRow{};
    c.ColumnRows[3] = add ? add->Rows[1] : IronRow{};
    const ColumnHoopRecord* hoops = At(ListOf(m.Lists.Lists.ColumnHoops, m, f), c.MemberIndex);
    for (std::size_t i = 0; i < c.HoopRows.size(); ++i) c.HoopRows[i] = hoops ? hoops->Rows[i] : HoopRow{};
    c.BaseColumnTop = kNotSet;
    c.BaseBarRise = kNotSet;
    if (!OnBase(c.LowerMemberName)) return;
    if (const BaseColumnLstRecord* b = At(ListOf(m.Lists.Lists.BaseColumns, m, f), c.MemberIndex)) {
        const BaseColumnAddRecord* badd = At(ListOf(m.Lists.Lists.BaseAdds, m, f), c.MemberIndex);
        c.LowerRows[0] = b->Rows[ColumnBody::kMainA];
        c.LowerRows[1] = b->Rows[ColumnBody::kMainB];
        c.LowerRows[2] = badd ? badd->Rows[0] : IronRow{};
        c.LowerRows[3] = badd ? badd->Rows[1] : IronRow{};
        c.BaseColumnTop = b->TopLevel;
        c.BaseBarRise = b->BarRise;
        for (std::size_t i = 0; i < 4; ++i)
            if (SameRow(c.LowerRows[i], c.ColumnRows[i])) c.LowerRows[i] = IronRow{};
    }
    if (w.Setup.SpecStudColumn) c.LowerRows = {};
}

void LoadUpperColumn(TCalcMenu& m) {
    CalcWork& w = *m.Work;
    MemberWork& c = w.Member;
    c.UpperRows = {};
    if (c.UpperColumnName.empty()) return;
    const int32_t f = w.CalcFloor + 1;
    int32_t index = 0;
    if (const ColumnLstRecord* e = EntryNamed(ListOf(m.Lists.Lists.Columns, m, f), c.UpperColumnName, &index))
        ColumnRowsOf(*e, At(ListOf(m.Lists.Lists.ColumnAdds, m, f), index), c.UpperRows);
    if (w.Setup.SpecStudColumn) c.UpperRows = {};
}

void ApplyColumnSetBack(MemberWork& c, uint8_t studColumn) {
    if (OnBase(c.LowerMemberName) && !studColumn) c.ColumnHeight -= c.LowerHeight;
    if (std::fabs(c.SetBackX) > 0.001f || std::fabs(c.SetBackY) > 0.001f) {
        const float d = std::hypot(c.SetBackX - c.LowerSetBackX, c.SetBackY - c.LowerSetBackY);
        const float h = c.ColumnHeight, r = c.SetBackRise;
        c.ColumnHeight = r + std::sqrt((h - r) * (h - r) + d * d);
    }
}

void EmptyByRunOptions(MemoBlock& memo, const CalcConditions& cond) {
    const auto emptyPart = [](MemoPart& part) {
        part.Main.Formula.Clear();
        part.Main.Count.Clear();
        part.Main.Value.Clear();
        for (int i = 0; i < kMemoRows; ++i) {
            const auto r = static_cast<std::size_t>(i);
            part.RowFormulas[r].Clear();
            part.RowCounts[r].Clear();
            part.RowValues[r].Clear();
            part.RowNames[r].Clear();
        }
    };
    const auto emptyLine = [](MemoLine& line) {
        line.Formula.Clear();
        line.Count.Clear();
        line.Value.Clear();
    };
    if (cond.ConCalc == 0) emptyPart(memo.Concrete);
    if (cond.KataCalc == 0) emptyPart(memo.Formwork);
    if (cond.IronCalc == 0) {
        for (std::size_t r = 0; r < kMemoBarRows; ++r) ClearBarRow(memo, r);
        for (int i = 0; i < kMemoAddedBars; ++i) {
            const auto r = static_cast<std::size_t>(i);
            memo.AddedDias[r].Clear();
            memo.AddedFormulas[r].Clear();
            memo.AddedCounts[r].Clear();
            memo.AddedValues[r].Clear();
            memo.AddedNames[r].Clear();
            memo.AddedWelds[r].Clear();
        }
    }
    if (cond.SuteChiCalc == "0") {
        emptyLine(memo.Stecon);
        emptyLine(memo.SteconFormwork);
        emptyLine(memo.GroundWork);
    }
    if (cond.EarthMode == 1 || cond.EarthMode == 2) {
        emptyLine(memo.Excavation);
        emptyLine(memo.Backfill);
    }
    if (cond.EarthMode == 2) {
        emptyLine(memo.Surplus);
        emptyLine(memo.Fill);
    }
}

MemberAmounts MemoAmounts(CalcWork& w, CalcGasStrings& gas, bool starredWelds) {
    const AddPartBlock& added = w.Setup.AddPart;
    MemoBlock& memo = w.MemoWork;
    const MemberWork& c = w.Member;
    MemberAmounts a;
    const auto addType = [](std::array<float, kTypeSlots>& to, int32_t type, float v) {
        if (type >= 0 && type < kTypeSlots) to[static_cast<std::size_t>(type)] += v;
    };
    const auto addPart = [&](MemoPart& part, std::array<float, kTypeSlots>& to, int32_t memberKind,
                             bool concrete) {
        for (int i = 0; i < kMemoAddedRows; ++i) {
            const auto r = static_cast<std::size_t>(i);
            if (part.RowValues[r].Empty()) continue;
            const int32_t kind = concrete ? added.Concrete[r].Kind : added.Formwork[r].Kind;
            part.RowTypes[r] = kind != 0 ? kind - 1 : memberKind;
            addType(to, part.RowTypes[r], CloseQuantity(w, part.RowValues[r].Text()));
        }
        part.MainType = memberKind;
        addType(to, memberKind, CloseQuantity(w, part.Main.Value.Text()));
    };
    addPart(memo.Concrete, a.Concrete, c.MemberConKind, true);
    addPart(memo.Formwork, a.Formwork, c.MemberKataKind, false);
    const std::array<const MemoLine*, kEarthItems> earth{
        &memo.Stecon,     &memo.SteconFormwork, &memo.GroundWork, &memo.Rubble,   &memo.RubbleFormwork,
        &memo.Excavation, &memo.Fill,           &memo.Stripping,  &memo.Backfill, &memo.Surplus};
    for (std::size_t i = 0; i < earth.size(); ++i) a.Earthwork[i] = CloseQuantity(w, earth[i]->Value.Text());
    for (std::size_t i = 0; i < a.Below.size(); ++i)
        a.Below[i] = CloseQuantity(w, memo.BelowValues[i].Text());

    AddMemoBarAmounts(w, memo, gas, starredWelds, a);
    return a;
}

void AddMemoBarAmounts(CalcWork& w, const MemoBlock& memo, CalcGasStrings& gas, bool starredWelds,
                       MemberAmounts& a) {
    // Bar rows come in runs of one diameter: its row is looked up once a run.
    std::string_view runDia;
    int32_t runRow = 0;
    const auto addBar = [&](const FszStr<4>& dia, const FszStr<10>& value) {
        if (dia.Empty() || value.Empty()) return;
        if (dia.Sjis() != runDia) {
            runDia = dia.Sjis();
            runRow = DiameterRowOfName(dia.Text());
        }
        const int32_t row = runRow;
        if (row >= 1 && row <= kBarRowSlots)
            a.Rebar[static_cast<std::size_t>(row - 1)] += CloseQuantity(w, value.Text());
    };
    const auto addWeld = [&](const FszStr<4>& dia, const FszStr<10>& weld) {
        if (dia.Empty() || weld.Empty()) return;
        const int32_t slot = GasStringSlot(gas, dia.Text());
        if (slot >= 1 && slot <= kWeldSlots)
            a.Welds[static_cast<std::size_t>(slot - 1)] += CloseQuantity(w, weld.Text());
    };
    for (std::size_t i = 0; i < memo.BarDias.size(); ++i) addBar(memo.BarDias[i], memo.BarValues[i]);
    for (std::size_t i = 0; i < memo.AddedDias.size(); ++i) addBar(memo.AddedDias[i], memo.AddedValues[i]);
    for (std::size_t i = 0; i < memo.AddedDias.size(); ++i) addWeld(memo.AddedDias[i], memo.AddedWelds[i]);
    for (std::size_t i = 0; i < memo.BarDias.size(); ++i)
        if (starredWelds || memo.BarWelds[i].Sjis().find('*') == std::string_view::npos)
            addWeld(memo.BarDias[i], memo.BarWelds[i]);
}

std::string ColumnMemoHeader(const MemberWork& c) {
    static constexpr std::array<const char*, 5> kShapes{"", "角柱", "円柱", "角＋円柱", "台形柱"};
    const char* shape =
        c.SectionShape >= 1 && c.SectionShape <= 4 ? kShapes[static_cast<std::size_t>(c.SectionShape)] : "";
    return std::to_string(c.PointIndex) + "  " + shape + "   柱高 = " + FloatToStrUp2(c.ColumnHeight) + " m" +
           "   ↑梁成 = " + FloatToStrUp2(c.GirderDepthAbove) + " m";
}

void CloseColumnMember(TCalcMenu& m, const CalcRunSettings& run) {
    CalcWork& w = *m.Work;
    const MemberWork& c = w.Member;
    EmptyByRunOptions(w.MemoWork, m.Cond);
    w.MemoWork.Header.Set(ColumnMemoHeader(c));
    CloseMember(w, run, MemoAmounts(w, m.GasStrings, false));
    if (ColumnCarryRecord* r = At(w.Setup.CarryFloorList, c.PointIndex)) {
        r->StartTally = c.CarryTallyStart;
        r->EndTally = c.CarryTallyEnd;
    }
}

bool WalkPlacements(MemberWork& c, int32_t entries, const std::function<std::string(int32_t)>& nameOf,
                    const std::function<bool(int32_t&)>& findNext, const std::function<void()>& compute,
                    int32_t floor, std::string_view typeName, int32_t steps) {
    c.MemberIndex = 0;
    int32_t from = 0;
    for (int32_t step = 0; step < steps; ++step) {
        c.MemberName = nameOf(c.MemberIndex);
        if (!c.MemberName.empty() && findNext(from)) {
            compute();
            continue;
        }
        from = 0;
        if (++c.MemberIndex >= entries) return true;
    }
    Messages().Error(PlacementStepsMessage(floor, typeName));
    return false;
}

MemberTotalRecord ZeroWallJointRecord() {
    MemberTotalRecord t;
    FszStr<6> name;
    name.Set("壁接続");
    StartTotals(t, name);
    t.Q.Pieces = kDeductionPieces;
    return t;
}

void AddWallJointRecord(TCalcMenu& m) {
    CalcWork& w = *m.Work;
    if (m.Cond.KataCalc != 1) return;
    MemberTotalRecord t = ZeroWallJointRecord();
    bool any = false;
    for (std::size_t k = 0; k < w.Setup.WallColumnJointAreas.size(); ++k)
        if (w.Setup.WallColumnJointAreas[k] > 0) {
            t.Q.Formwork[k].Set(FloatToStrUp2(-w.Setup.WallColumnJointAreas[k]));
            any = true;
        }
    if (any) w.TotalList.push_back(t);
    ClearTotalWork(w);
}

CalcRunSettings StartColumnFloor(TCalcMenu& m, const std::filesystem::path& workDir) {
    CalcWork& w = *m.Work;
    FramePrologue(w);
    w.Member.RecalcPass = 0;
    w.Shiyo = &m.Shiyo.Shiyo;
    return m.RunSettings(workDir);
}

void UntakePoints(TCalcMenu& m, int32_t floor) {
    for (FszPointRecord& p : m.Plans->Floors[static_cast<std::size_t>(floor)].PlanPoints) p.State = 9999;
}

void FinishColumnFloor(TCalcMenu& m, const CalcRunSettings& run, std::string_view areaPrefix, float heightSum,
                       const EngineFilesStep& more) {
    CalcWork& w = *m.Work;
    CalcRunSettings epilogue = run;
    FrameEpilogue(
        w, epilogue, [&m, &epilogue](CalcWork& x) { CalcOptionItems(m, x, epilogue); },
        [&w, areaPrefix, heightSum, &more](ResultFileSet& files) {
            AddHonsuNumberData(files, w.CalcType, w.HonsuList);
            RecordWriter area;
            area.WriteSingle(heightSum);
            files.Whole(FloorFileName(areaPrefix, w.CalcFloor), area.Bytes());
            more(files);
        });
}

void CalcColumnFloor(TCalcMenu& m, const std::filesystem::path& workDir) {
    CalcWork& w = *m.Work;
    MemberWork& c = w.Member;
    const int32_t f = w.CalcFloor;
    ResetMemberWork(w);
    const bool hasColumns = f != 1 && !PointsOf(m, f).empty() && !ListOf(m.Lists.Lists.Columns, m, f).empty();
    CalcVars().ColumnJointHeight = LoadColumnJointHeight(workDir);
    const CalcRunSettings run = StartColumnFloor(m, workDir);
    w.Setup.ColumnSpiralText.clear();
    float heightSum = 0;

    if (hasColumns) {
        LoadColumnCarry(m, workDir);
        UntakePoints(m, f);
        const auto& list = m.Lists.Lists.Columns[static_cast<std::size_t>(f)];
        WalkPlacements(
            c, static_cast<int32_t>(list.size()),
            [&](int32_t i) { return list[static_cast<std::size_t>(i)].Name.text; },
            [&](int32_t& from) { return FindNextColumnPlacement(m, from); },
            [&] {
                FrameMember(w, [&] {
                    c.MemberPieces = 1;
                    LoadLowerMember(m);
                    LoadColumnEntry(m);
                    LoadUpperColumn(m);
                    ApplyColumnSetBack(c, w.Setup.SpecStudColumn);
                    heightSum += c.ColumnHeight;
                    ColumnConcrete(w, w.Formula1);
                    ColumnFormwork(w, w.Formula1);
                    c.ColumnFootDepth = c.LowerHeight - c.FootingBottomLevel;
                    c.RowNo = 0;
                    CalcMainBarPasses(m, PrepareColumnBarGroups, CalcColumnMainBars,
                                      [](TCalcMenu& x) { CalcWrappedColumnBars(x); });
                    CalcColumnEndBars(m);
                    CalcColumnHoopRows(w);
                    CalcAddFormulasByPageRule(w);
                    CloseColumnMember(m, run);
                });
            },
            f, "柱");
        SaveColumnCarry(m, workDir);
    }

    AddWallJointRecord(m);
    FinishColumnFloor(m, run, "CAreaLen_", heightSum, [&w, f](ResultFileSet& files) {
        files.Whole(FloorFileName("ColumnSpiral", f), Utf8ToSjis(w.Setup.ColumnSpiralText) + "\r\n");
    });
}

void RegisterColumnEngine(TCalcMenu& m) {
    m.RegisterEngine(kMemberColumn, [] { CalcColumnFloor(CalcMenu(), AppState().WorkDir); });
}

}  // namespace tesk
