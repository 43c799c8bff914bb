#include "core/calc/members/RPlateCalcS.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "core/base/Files.h"
#include "core/calc/CalcBarCounts.h"
#include "core/calc/CalcFrame.h"
#include "core/calc/members/LineMemberEnds.h"
#include "core/calc/members/RPlateCalcS2.h"
#include "core/calc/members/RPlateFootings.h"
#include "core/state/ProjectState.h"

namespace tesk {

void RPlateSpecLookup(CalcWork& w, const ShiyoData& shiyo) { SlabSpecLookup(w, shiyo, ShiyoMember::RPlate); }

bool RPlateListEntry(CalcWork& w, const SlabDataSet& data, int32_t bottomCode, const ShiyoData& shiyo) {
    if (!SlabListEntry(w, data, bottomCode, shiyo)) return false;
    const std::size_t at = data.EntryOfName.at(w.Member.MemberName);
    const SlabLstRecord& e = (*data.Entries)[at];
    const SlabVoidPartRecord none;
    const SlabVoidPartRecord& part = data.Voids && at < data.Voids->size() ? (*data.Voids)[at] : none;
    MemberWork& m = w.Member;
    m.MemberEarthOn = e.CalcFlags[1];
    m.MemberKataOn = part.Flag0;
    m.VoidSlab = part.Flag1;
    return true;
}

namespace {

// What one floor run of the engine works on.
struct RPlateRun {
    TCalcMenu& menu;
    LineMemberScene& s;
    SlabDataSet& data;
    RPlateFloorWork& floor;
    const CalcFloorPlan& plan;
    CalcRunSettings& run;
    float area = 0;

    CalcWork& w() { return *menu.Work; }
};

// The outline pass with the tallies off and the rule's 必ず梁内でとる forced on: every member
// carries the slab. Its spans become OptionSpanL and OptionSpanS.
bool OptionOutline(RPlateRun& r, const FszSlabRecord& slot) {
    MemberWork& m = r.w().Member;
    uint8_t& option = r.w().Setup.SpecOutlineOption;
    const uint8_t saved = option;
    option = 1;
    m.RecalcPass = 0;
    m.TallyOff = 1;
    const bool formed = SlabPolygon(r.s, r.data, slot);
    if (formed) SlabOutline(r.s, r.data, slot);
    option = saved;
    m.TallyOff = 0;
    m.OptionSpanL = m.SlabL;
    m.OptionSpanS = m.SlabS;
    return formed;
}

// Registers every listed slab whose outline can be formed on the segments of its outline; the
// slots whose outline cannot be formed (named once, here) are not computed.
void PrepareRPlateFloor(RPlateRun& r) {
    CalcWork& w = r.w();
    MemberWork& m = w.Member;
    r.floor.Unformed.assign(r.plan.PlanRPlates.size(), 0);
    for (std::size_t i = 0; i < r.plan.PlanRPlates.size(); ++i) {
        const FszSlabRecord& slot = r.plan.PlanRPlates[i];
        if (slot.Name.Empty()) continue;
        m.MemberIndex = static_cast<int32_t>(i);
        m.MemberName = slot.Name.Text();
        RPlateSpecLookup(w, r.menu.Shiyo.Shiyo);
        if (!RPlateListEntry(w, r.data, SlabBottomCode(w, slot), r.menu.Shiyo.Shiyo)) continue;
        m.RecalcPass = 0;
        m.TallyOff = 1;
        r.floor.Unformed[i] = !SlabPolygon(r.s, r.data, slot);
        if (!r.floor.Unformed[i]) {
            SlabOutline(r.s, r.data, slot);
            r.floor.OutlineSegments = PrepareRPlateEdges(r.data, slot, r.plan.PlanSpans.size());
            RegisterRPlateSpans(w, r.data, r.floor);
        }
        m.TallyOff = 0;
    }
}

static_assert(kSlabEdges == kOutlineSlots, "the deduction takes every edge of the outline");

// The slab as the footing deduction sees it, on the outline the last pass left.
RPlateFootingInputs FootingInputs(const CalcWork& w, const SlabOutlineWork& o) {
    const MemberWork& m = w.Member;
    RPlateFootingInputs in;
    in.EdgeCount = std::clamp(o.EdgeCount, 0, kOutlineSlots);
    for (std::size_t i = 0; i < static_cast<std::size_t>(in.EdgeCount); ++i) {
        in.Vertex[i] = {o.OutlineX[i], o.OutlineY[i]};
        in.EdgeKind[i] = o.EdgeKind[i];
        in.EdgeArc[i] = o.EdgeFaceArc[i];
        in.EdgeForward[i] = o.EdgeForward[i];
    }
    in.SpanL = m.SlabL;
    in.SpanS = m.SlabS;
    in.TopLevel = m.SlabTopLevel;
    in.Thickness = m.SlabA;
    in.BelowItemsDepth = m.BelowItemsDepth;
    in.SlabIndex = m.MemberIndex;
    in.SlabName = m.MemberName;
    in.ConcreteKind = m.MemberConKind;
    return in;
}

// The footings' area of each deduction pass, taken once per slab on the outline of the moment
// it is first asked for.
class FootingPasses {
  public:
    FootingPasses(TCalcMenu& menu, const SlabOutlineWork& o, FootingFloorCache& cache)
        : menu_(menu), outline_(o), cache_(cache) {}

    float operator()(int32_t pass) {
        const auto k = static_cast<std::size_t>(std::clamp<int32_t>(pass, 0, kFootingDeductExcavation));
        if (!sums_[k]) {
            MemberWork& m = menu_.Work->Member;
            m.FootingDeductMode = pass;
            int32_t row = m.ConcreteRowNext;  // only the concrete pass writes rows
            DeductFootingOverlap(menu_, FootingInputs(*menu_.Work, outline_), row, cache_);
            sums_[k] = m.FootingDeductSum;
        }
        return *sums_[k];
    }

  private:
    TCalcMenu& menu_;
    const SlabOutlineWork& outline_;
    FootingFloorCache& cache_;
    std::array<std::optional<float>, kFootingDeductExcavation + 1> sums_{};
};

void ComputeRPlate(RPlateRun& r, std::size_t index) {
    const FszSlabRecord& slot = r.plan.PlanRPlates[index];
    CalcWork& w = r.w();
    MemberWork& m = w.Member;
    TCalcMenu& menu = r.menu;
    m.TallyOff = 0;
    m.ConcreteRowNext = 10;
    RPlateSpecLookup(w, menu.Shiyo.Shiyo);
    const int32_t bottom = SlabBottomCode(w, slot);
    if (!RPlateListEntry(w, r.data, bottom, menu.Shiyo.Shiyo)) {
        ReportOncePerFloor(w, kRPlateNotListedMessage + MemberLabel(w));
        return;
    }
    m.RecalcPass = 0;
    m.FormworkSlope = 0;
    if (!SlabPolygon(r.s, r.data, slot) || !SlabPolygon(r.s, r.data, slot)) return;
    SlabOutline(r.s, r.data, slot);
    r.floor.OutlineSegments = PrepareRPlateEdges(r.data, slot, r.plan.PlanSpans.size());
    if (r.data.Outline.EdgeCount == 4)
        for (int e = 0; e < 4; ++e)
            MeasureEdgeContinuity(w, r.data.Outline, r.floor, r.plan.PlanPoints, r.plan.PlanSpans, e);
    float spanL = 0, spanS = 0;
    bool closed = false;
    FrameMember(w, [&] {
        StartSlabRows(w);
        spanL = m.SlabL;
        spanS = m.SlabS;
        SlabConcrete(w, r.data, slot, menu.Cond);
        FootingPasses passes(menu, r.data.Outline, r.floor.Footings);
        const FootingDeduction footings = menu.Cond.RMinusF ? FootingDeduction(std::ref(passes)) : nullptr;
        if (footings && m.MemberConOn) {
            m.FootingDeductMode = kFootingDeductConcrete;
            DeductFootingOverlap(menu, FootingInputs(w, r.data.Outline), m.ConcreteRowNext, r.floor.Footings);
        }
        if (bottom == 0) SlabFormwork(w, r.data, slot, menu.Cond);
        // The layers below on the spans of the main outline, before the bars.
        SlabBelowItems(w, slot, bottom, menu.Cond, footings);
        SlabBarsAndAddedFormulas(r.s, r.data, slot, menu.Cond);
        if (!OptionOutline(r, slot)) throw MemberStopped();
        m.RecalcPass = 1;
        m.BelowItemPass = 0;
        if (!SlabPolygon(r.s, r.data, slot)) throw MemberStopped();
        SlabOutline(r.s, r.data, slot);
        m.RecalcSpanL = m.SlabL;
        m.RecalcSpanS = m.SlabS;
        m.SlabL = spanL;
        m.SlabS = spanS;
        // The footings widened by their excavation margins, on the excavation outline.
        SlabEarthwork(w, r.data, slot, bottom, *menu.Plans, footings);
        SlabMemoHeader(menu, r.data, r.run);
        closed = true;
    });
    if (closed) r.area += spanL * spanS;
}

}  // namespace

void CalcRPlateFloor(TCalcMenu& menu) {
    CalcWork& w = *menu.Work;
    w.Setup.ReportedMessages.clear();
    FramePrologue(w);
    w.Member.RecalcPass = 0;
    for (auto& tally : w.RPlateGirderTallies) tally.fill(0);
    const std::filesystem::path& dir = AppState().WorkDir;
    CalcRunSettings run = menu.RunSettings(dir);
    float area = 0;
    const int32_t floor = w.CalcFloor;
    if (floor >= 1 && floor <= kMaxFloors) {
        const CalcFloorPlan& plan = menu.Plans->Floors[static_cast<std::size_t>(floor)];
        SlabDataSet data;
        PrepareFloorSlabData(data, menu, ShiyoMember::RPlate);
        LineMemberScene s{w, *menu.Plans, menu.Lists.Lists, menu.FloorCount};
        RPlateFloorWork work;
        RPlateRun r{menu, s, data, work, plan, run, 0};
        if (!data.Entries->empty() && !plan.PlanRPlates.empty()) {
            work.Spans.resize(plan.PlanSpans.size());
            PrepareRPlateFloor(r);
            for (std::size_t i = 0; i < plan.PlanRPlates.size(); ++i) {
                const FszSlabRecord& slot = plan.PlanRPlates[i];
                w.Member.MemberIndex = static_cast<int32_t>(i);
                if (slot.Name.Empty() || work.Unformed[i]) continue;
                w.Member.MemberName = slot.Name.Text();
                ComputeRPlate(r, i);
            }
        }
        area = r.area;
    }
    FrameEpilogue(
        w, run, [&menu, &run](CalcWork& x) { CalcOptionItems(menu, x, run); },
        [&w, &area, floor](ResultFileSet& files) {
            AddHonsuNumberData(files, kMemberRPlate, w.HonsuList);
            files.Whole(FloorFileName("RAreaLen_", floor), AreaLenImage(area));
        });
}

void RegisterRPlateEngine(TCalcMenu& menu) {
    menu.RegisterEngine(kMemberRPlate, [&menu] { CalcRPlateFloor(menu); });
}

}  // namespace tesk
