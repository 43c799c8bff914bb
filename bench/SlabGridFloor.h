#pragma once
// The synthetic floor of the slab and pressure-slab benchmarks: 20 x 20 bays of 6 m x 7 m with a
// girder on every line and one slab per bay (an opening in every fourth column of bays, a step
// in every fifth row, formed from below in every third), with the list entries of its names.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/calc/CalcFsz.h"
#include "core/lists/LstFiles.h"

namespace tesk::bench {

inline constexpr int kGridBays = 20, kGridLines = kGridBays + 1;

inline IronRow PitchRow(int32_t dia, int32_t pitch) {
    IronRow r;
    r.Dia1 = dia;
    r.Number1 = pitch;
    r.PitchMode = 1;
    r.NumberKind = 1;
    return r;
}

// The points, the spans on streets 0..20 along x (girder `alongX`) and 21..41 along y (`alongY`)
// and one slot per bay named names[0] and names[1] in turn.
inline std::vector<FszSlabRecord> SlabGridPlan(CalcFloorPlan& plan, FszFloorData& counts, const char* alongX,
                                               const char* alongY, const std::array<const char*, 2>& names) {
    const auto point = [](int x, int y) { return y * kGridLines + x; };
    for (int y = 0; y < kGridLines; ++y)
        for (int x = 0; x < kGridLines; ++x) {
            FszPointRecord p;
            p.X = 6.0f * static_cast<float>(x);
            p.Y = 7.0f * static_cast<float>(y);
            plan.PlanPoints.push_back(p);
            plan.PlanRubble.push_back(kPlanUnset);
        }
    for (int line = 0; line < 2 * kGridLines; ++line) {
        for (int s = 0; s < kGridBays; ++s) {
            PlanSpanRecord r;
            const bool x = line < kGridLines;
            const int l = x ? line : line - kGridLines;
            r.Span.BeamStart = x ? point(s, l) : point(l, s);
            r.Span.BeamEnd = x ? point(s + 1, l) : point(l, s + 1);
            r.Span.BeamName.Set(x ? alongX : alongY);
            plan.PlanSpans.push_back(r);
        }
        counts.SpansPerLine.push_back(kGridBays);
        counts.StreetNames.push_back(std::to_string(line));
    }
    counts.SpanLineCount = 2 * kGridLines;
    std::vector<FszSlabRecord> slots;
    for (int y = 0; y < kGridBays; ++y)
        for (int x = 0; x < kGridBays; ++x) {
            FszSlabRecord r;
            r.Vertices.fill(9999);
            r.EdgeStreets.fill(9999);
            r.EdgeSegments.fill(9999);
            r.Vertices[0] = point(x, y);
            r.Vertices[1] = point(x + 1, y);
            r.Vertices[2] = point(x + 1, y + 1);
            r.Vertices[3] = point(x, y + 1);
            r.EdgeStreets[0] = y;
            r.EdgeSegments[0] = x;
            r.EdgeStreets[1] = kGridLines + x + 1;
            r.EdgeSegments[1] = y;
            r.EdgeStreets[2] = y + 1;
            r.EdgeSegments[2] = x;
            r.EdgeStreets[3] = kGridLines + x;
            r.EdgeSegments[3] = y;
            r.Name.Set(names[static_cast<std::size_t>((x + y) % 2)]);
            r.BelowCode = (x + y) % 3 == 0 ? 0 : 17;
            r.OpeningCount = x % 4 == 0 ? 1 : 0;
            r.OpeningTexts[0].Set("1.0*0.8");
            r.OpeningCounts[0] = 1;
            r.OpeningPositions[0] = 5;
            r.StepCount = y % 5 == 0 ? 1 : 0;
            r.StepTexts[0].Set("2.0*1.5*0.3");
            r.StepPositions[0] = 5;
            slots.push_back(r);
        }
    return slots;
}

// Girders 0.4 m x 0.8 m of these names on floor 1, formwork computed.
inline void SlabGridGirders(LstData& lists, const std::array<const char*, 2>& names) {
    for (const char* name : names) {
        GirderLstRecord g;
        g.Name.text = name;
        g.Sections = {GirderSection{0.4f, 0.8f, 0, 0}, {0.4f, 0.8f, 0, 0}, {0.4f, 0.8f, 0, 0}};
        g.CalcFormwork = 1;
        lists.Girders[1].push_back(g);
    }
}

// An entry with every switch on and, with `bars`, bars at 200 mm (D13 in every third row) bent
// in both directions.
inline SlabLstRecord SlabGridEntry(const char* name, float thickness, bool bars) {
    SlabLstRecord e;
    e.Name.text = name;
    e.Thickness = thickness;
    e.CalcFlags = {1, 1, 1};
    if (bars) {
        for (std::size_t k = 0; k < 12; ++k) e.Rows[k] = PitchRow(k % 3 == 0 ? 2 : 1, 200);
        e.Bend = {1, 1, 0, 0};
    }
    return e;
}

// A void part with end parts of S/4 and, with `bars`, ties at 600 mm.
inline SlabVoidPartRecord SlabGridVoid(bool bars) {
    SlabVoidPartRecord v;
    for (ShortStr<10>& t : v.EndTexts) t.text = "S/4";
    if (bars) v.ShortTies = {PitchRow(1, 600), PitchRow(1, 600), PitchRow(1, 600), PitchRow(1, 600)};
    return v;
}

}  // namespace tesk::bench
