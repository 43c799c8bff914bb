#include "core/calc/members/BaseColumnCalcS.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/base/Files.h"
#include "core/base/Formula.h"
#include "core/base/NumberFormat.h"
#include "core/base/RecordStream.h"
#include "core/base/ShiftJis.h"
#include "core/calc/CalcBarCounts.h"
#include "core/calc/CalcFormulas.h"
#include "core/calc/members/BaseColumnCalcS2.h"
#include "core/calc/members/ColumnCalcS2.h"
#include "core/calc/members/ColumnHoops.h"
#include "core/calc/members/ColumnLookups.h"
#include "core/lists/LstRecords.h"
#include "core/shiyo/ShiyoSelect.h"
#include "core/state/ProjectState.h"

namespace tesk {

using namespace members;

namespace {

constexpr float kBaseOnly = -5555;

float GroundLevelOf(int32_t floor) {
    const auto& levels = Building().ProjectHeader.GroundLevels;
    return floor >= 0 && static_cast<std::size_t>(floor) < levels.size()
               ? levels[static_cast<std::size_t>(floor)]
               : 0.0f;
}

// Every span end of floor g at point `node` with its end code and level (the girder's top level
// when the span has none).
template <class F>
void ForGirderEnds(const TCalcMenu& m, int32_t g, int32_t node, const F& f) {
    for (const PlanSpanRecord& r : SpansOf(m, g)) {
        const FszSpanRecord& s = r.Span;
        if (s.BeamName.Empty()) continue;
        for (int end = 0; end < 2; ++end) {
            const int32_t stored = end ? s.BeamEnd : s.BeamStart;
            if (NodeOf(stored) != node) continue;
            const BaseGirderEnd e = BaseGirderEndSection(
                m, s.BeamName.Text(), EndCode(end ? s.BeamEndCodeEnd : s.BeamEndCodeStart, stored), g);
            const float level = end ? s.BeamLevelEnd : s.BeamLevelStart;
            f(e, level > 9000 ? e.Top : level);
        }
    }
}

}  // namespace

BaseGirderEnd BaseGirderEndSection(const TCalcMenu& m, std::string_view beamName, std::string_view endCode,
                                   int32_t g) {
    BaseGirderEnd out;
    static_cast<GirderEnd&>(out) = GirderEndSection(m, beamName, endCode, g);
    const int32_t floor = OnFooting(beamName) ? 1 : g;
    int32_t index = 0;
    if (!EntryNamed(ListOf(m.Lists.Lists.Girders, m, floor), beamName, &index)) return out;
    const NunoLstName* nuno = At(ListOf(m.Lists.Lists.Nunos, m, floor), index);
    out.StripFooting = nuno ? nuno->Name.text : kNoNuno;
    return out;
}

float LookupFootingCover(const TCalcMenu& m, std::string_view footingName) {
    const ShiyoData& data = m.Shiyo.Shiyo;
    const int spec = SpecFor(data.Types, ShiyoPage::Footing, std::clamp(m.Work->CalcFloor, 1, kShiyoFloors));
    return FootingBottomCover(data, spec, NamePageFor(data.Rules, ShiyoPage::Footing, spec, footingName));
}

void LoadBaseColumnSpec(TCalcMenu& m) {
    CalcWork& w = *m.Work;
    MemberSetup& s = w.Setup;
    const ShiyoData& data = m.Shiyo.Shiyo;
    const int32_t f = std::clamp(w.CalcFloor, 1, kShiyoFloors);
    s.ShiyoKind = static_cast<int32_t>(ShiyoPage::BaseColumn);
    s.ShiyoSet = SpecFor(data.Types, ShiyoPage::BaseColumn, f);
    s.ShiyoPageNo = NamePageFor(data.Rules, ShiyoPage::BaseColumn, s.ShiyoSet, w.Member.MemberName);
    const int columnSpec = SpecFor(data.Types, ShiyoPage::Column, std::clamp(f + 1, 1, kShiyoFloors));
    for (int k = 0; k < kGradeColumns; ++k) {
        const ShiyoRule& r = data.Rules.At(ShiyoPage::BaseColumn, k, s.ShiyoSet, s.ShiyoPageNo);
        const ShiyoRule& col = data.Rules.At(ShiyoPage::Column, k, columnSpec, s.ShiyoPageNo);
        const auto i = static_cast<std::size_t>(k);
        LoadBarRule(s, i, r,
                    {BaseColumnFields::Cover, BaseColumnFields::ExtraMain, BaseColumnFields::ExtraSub,
                     BaseColumnFields::HookMain, BaseColumnFields::HookSub});
        s.BaseSpecFukashi[i] = r.Real(BaseColumnFields::Margin);
        s.BaseSpecStopAtFooting = r.Flag(BaseColumnFields::StopAtFooting);
        s.SpecFootExt[i] = col.Text(ColumnFields::FootExtension);
        s.ColumnExtraOther[i] = col.Text(ColumnFields::ExtraSub);
    }
}

void LoadBaseLowerMember(TCalcMenu& m, float stripHeight) {
    MemberWork& c = m.Work->Member;
    c.FootingBaseHeight = 0;
    c.FootingSlopeHeight = 0;
    c.FootingBottomLevel = 0;
    c.LowerRows = {};
    // A strip-footing node has no footing entry: no cover and no earthwork of its own.
    m.Work->Setup.BaseFootingCover = 0;
    c.MemberDoOn = 0;
    if (c.LowerMemberName.empty()) return;
    if (c.LowerMemberName == "DummyN") c.FootingBaseHeight = stripHeight;
    if (const FootingLstRecord* e = EntryNamed(m.Lists.Lists.Footings, c.LowerMemberName)) {
        c.FootingBaseHeight = e->H1;
        c.FootingSlopeHeight = e->H2;
        c.FootingBottomLevel = e->H3;
        m.Work->Setup.BaseFootingCover = LookupFootingCover(m, c.LowerMemberName);
        c.MemberDoOn = e->CalcEarthwork;
    }
}

void LoadBaseColumnEntry(TCalcMenu& m) {
    CalcWork& w = *m.Work;
    MemberWork& c = w.Member;
    const int32_t g = w.CalcFloor + 1;
    // An index past the list reads as an empty entry, so no row of the member before remains.
    static const BaseColumnLstRecord none = [] {
        BaseColumnLstRecord r;
        r.TopLevel = r.BarRise = kNotSet;
        return r;
    }();
    const BaseColumnLstRecord* found = At(ListOf(m.Lists.Lists.BaseColumns, m, g), c.MemberIndex);
    const BaseColumnLstRecord& e = found ? *found : none;
    LoadColumnSection(m, e, e.AddPart, ShiyoKind::BaseColumn);
    c.ColumnRows[0] = e.Rows[ColumnBody::kMainA];
    c.ColumnRows[1] = e.Rows[ColumnBody::kMainB];
    c.BaseHoopRow = e.Rows[ColumnBody::kBaseHoop];
    c.BaseColumnTop = e.TopLevel;
    c.BaseBarRise = e.BarRise;
    const BaseColumnHoopRecord* hoops = At(ListOf(m.Lists.Lists.BaseHoops, m, g), c.MemberIndex);
    c.HoopRows[2] = hoops ? hoops->Rows[0] : HoopRow{};
    c.HoopRows[3] = hoops ? hoops->Rows[1] : HoopRow{};
    const ColumnLstRecord* column = At(ListOf(m.Lists.Lists.Columns, m, g), c.MemberIndex);
    c.ColumnRows[4] = column ? column->Rows[ColumnBody::kFootReinf] : IronRow{};
    c.ColumnRows[5] = column ? column->Rows[ColumnBody::kHeadReinf] : IronRow{};
    const BaseColumnAddRecord* add = At(ListOf(m.Lists.Lists.BaseAdds, m, g), c.MemberIndex);
    c.ColumnRows[2] = add ? add->Rows[0] : IronRow{};
    c.ColumnRows[3] = add ? add->Rows[1] : IronRow{};
}

void LoadBaseUpperColumn(TCalcMenu& m) {
    MemberWork& c = m.Work->Member;
    const int32_t g = m.Work->CalcFloor + 1;
    c.UpperRows = {};
    int32_t index = 0;
    if (const ColumnLstRecord* e = EntryNamed(ListOf(m.Lists.Lists.Columns, m, g), c.MemberName, &index)) {
        c.UpperRows[0] = e->Rows[ColumnBody::kMainA];
        c.UpperRows[1] = e->Rows[ColumnBody::kMainB];
        if (const ColumnAddRecord* add = At(ListOf(m.Lists.Lists.ColumnAdds, m, g), index)) {
            c.UpperRows[2] = add->Rows[0];
            c.UpperRows[3] = add->Rows[1];
        }
    }
}

void MeasureColumnAboveBase(TCalcMenu& m) {
    MemberWork& c = m.Work->Member;
    if (std::fabs(c.SetBackX) > 0.001f || std::fabs(c.SetBackY) > 0.001f) {
        const float d = std::hypot(c.SetBackX, c.SetBackY);
        const float u = c.UpperColumnHeight, r = c.SetBackRise;
        c.UpperColumnHeight = r + std::sqrt((u - r) * (u - r) + d * d);
    }
    c.ColumnGirderDepth = 0;
    ForGirderEnds(m, m.Work->CalcFloor + 1, c.PointIndex, [&](const BaseGirderEnd& e, float) {
        c.ColumnGirderDepth = std::max(c.ColumnGirderDepth, e.Depth);
    });
}

bool FindNextBaseColumnPlacement(TCalcMenu& m, int32_t& from) {
    CalcWork& w = *m.Work;
    MemberWork& c = w.Member;
    const int32_t f = w.CalcFloor, g = f + 1;
    c.CarryTallyStart = c.CarryTallyEnd = 0;
    c.FootingBaseHeight = c.FootingSlopeHeight = c.FootingBottomLevel = c.LowerHeight = c.UpperColumnHeight =
        0;
    auto& points = m.Plans->Floors[static_cast<std::size_t>(g)].PlanPoints;
    const std::string name = Utf8ToSjis(c.MemberName);
    for (; from < static_cast<int32_t>(points.size()); ++from) {
        FszPointRecord& p = points[static_cast<std::size_t>(from)];
        if (p.Name.Sjis() != name || p.NodeState == -1 || p.State <= 9000) continue;
        c.PointIndex = from;
        p.State = 0;
        LoadBaseColumnSpec(m);
        const float h0 = p.Level > 9000 ? FloorHeight(g) : p.Level;
        const bool baseOnly = h0 == kBaseOnly;
        c.UpperColumnHeight = baseOnly ? 0 : h0;
        TakePlace(m, c, p, g + 1);
        LoadBaseColumnEntry(m);

        c.LowerMemberName.clear();
        float stripHeight = 0;
        for (const FszPointRecord& q : PointsOf(m, f)) {
            if (!SamePlace(q, p)) continue;
            const std::string n = q.Name.Text();
            if (!OnBase(n)) continue;
            c.LowerMemberName = n;
            c.LowerHeight = q.Level;
            c.GroundLevel = q.GroundLevel > 9000 ? GroundLevelOf(f) : q.GroundLevel;
            stripHeight = q.RotationAxis;
            break;
        }
        LoadBaseLowerMember(m, stripHeight);
        const bool dummy = c.LowerMemberName == "DummyN";
        if (c.LowerHeight > 9000 && !dummy) c.LowerHeight = c.FootingBottomLevel;

        c.JointDeductArea = 0;
        c.GirderDepthAbove = 0;
        float top = -9999;
        const int32_t j = FindPointAtSameXY(m, g, f, c.PointIndex);
        if (j == kNoPointAtPlace) {
            top = 0;
        } else {
            if (dummy)
                ForGirderEnds(m, f, j, [&](const BaseGirderEnd& e, float level) {
                    if (!e.StripFooting.empty() && e.StripFooting != kNoNuno && c.LowerHeight > 9000)
                        c.LowerHeight = level - (9999 - c.LowerHeight);
                });
            ForGirderEnds(m, f, j, [&](const BaseGirderEnd& e, float level) {
                c.GirderDepthAbove = std::max(c.GirderDepthAbove, e.Depth);
                top = std::max(top, level);
                const float bottom = level - e.Depth;
                const float footTop = c.LowerHeight + c.FootingBaseHeight + c.FootingSlopeHeight;
                // A footing reaching over the girder's top leaves no face of the column to it.
                const float exposed =
                    bottom >= footTop ? e.Depth : std::max(0.0f, e.Depth - (footTop - bottom));
                if (e.Width * exposed > 1.0f || m.Cond.PanelMinus == 1)
                    c.JointDeductArea += e.Width * exposed;
            });
            if (top == -9999) top = 0;
        }

        const float t = c.BaseColumnTop < 9999 ? c.BaseColumnTop : top;
        const float footTop = c.LowerHeight + c.FootingBaseHeight + c.FootingSlopeHeight;
        const float b = baseOnly || h0 > t ? t : h0;
        c.ColumnRiseAbove = !baseOnly && h0 > t ? h0 - t : 0;
        c.ColumnHeight = b - footTop;
        c.UpperColumnHeight = baseOnly ? 0 : h0 - t;
        c.BuriedLength = std::max(0.0f, c.ColumnHeight + c.GroundLevel - t);
        ++from;
        return true;
    }
    return false;
}

void CloseBaseColumnMember(TCalcMenu& m, const CalcRunSettings& run) {
    CalcWork& w = *m.Work;
    const MemberWork& c = w.Member;
    EmptyByRunOptions(w.MemoWork, m.Cond);
    std::string header = ColumnMemoHeader(c);
    header.insert(header.find("   柱高"), "↓" + c.LowerMemberName);
    w.MemoWork.Header.Set(header);
    CloseMember(w, run, MemoAmounts(w, m.GasStrings, true));
}

void AddBaseWallJointRecord(TCalcMenu& m) {
    CalcWork& w = *m.Work;
    if (m.Cond.KataCalc != 1) return;
    MemberTotalRecord t = ZeroWallJointRecord();
    for (std::size_t k = 0; k < w.Setup.WallBaseColumnJointAreas.size(); ++k)
        t.Q.Formwork[k].Set(FloatToStrUp2(-std::max(w.Setup.WallBaseColumnJointAreas[k], 0.0f)));
    w.TotalList.push_back(t);
    ClearTotalWork(w);
}

void CalcBaseColumnFloor(TCalcMenu& m, const std::filesystem::path& workDir) {
    CalcWork& w = *m.Work;
    MemberWork& c = w.Member;
    const int32_t f = w.CalcFloor, g = f + 1;
    ResetMemberWork(w);
    const bool hasBase = f <= Building().ProjectHeader.FloorsBelow + 1 && !PointsOf(m, g).empty() &&
                         !ListOf(m.Lists.Lists.BaseColumns, m, g).empty();
    const CalcRunSettings run = StartColumnFloor(m, workDir);
    w.Setup.BaseColumnSpiralText.clear();
    float heightSum = 0;

    if (hasBase) {
        UntakePoints(m, g);
        const auto& list = m.Lists.Lists.BaseColumns[static_cast<std::size_t>(g)];
        WalkPlacements(
            c, static_cast<int32_t>(list.size()),
            [&](int32_t i) { return list[static_cast<std::size_t>(i)].Name.text; },
            [&](int32_t& from) { return FindNextBaseColumnPlacement(m, from); },
            [&] {
                if (c.LowerMemberName.empty()) return;  // no footing under it: taken, not computed
                FrameMember(w, [&] {
                    c.MemberPieces = 1;
                    LoadBaseUpperColumn(m);
                    MeasureColumnAboveBase(m);
                    heightSum += c.ColumnHeight;
                    BaseColumnConcrete(w, w.Formula1);
                    BaseColumnFormwork(w, w.Formula1);
                    BaseColumnEarthwork(w, w.Formula1);
                    c.RowNo = 0;
                    CalcMainBarPasses(m, PrepareBaseColumnBarGroups, CalcBaseColumnMainBars,
                                      CalcWrappedBaseColumnBars);
                    CalcBaseColumnEndBars(m);
                    CalcBaseColumnHoopRows(w);
                    CalcAddFormulasByPageRule(w);
                    CloseBaseColumnMember(m, run);
                });
            },
            f, "基礎柱");
    }

    AddBaseWallJointRecord(m);
    FinishColumnFloor(m, run, "BCAreaLen_", heightSum, [&w, f](ResultFileSet& files) {
        RecordWriter joint;
        joint.WriteSingle(CalcVars().ColumnJointHeight);
        files.Whole(kColumnJointHeightFile, joint.Bytes());
        files.Whole(FloorFileName("BColumnSpiral", f), Utf8ToSjis(w.Setup.BaseColumnSpiralText) + "\r\n");
    });
}

void RegisterBaseColumnEngine(TCalcMenu& m) {
    m.RegisterEngine(kMemberBaseColumn, [] { CalcBaseColumnFloor(CalcMenu(), AppState().WorkDir); });
}

}  // namespace tesk
