#include "support/PlanFixture.h"

#include <initializer_list>

namespace tesk::test {
namespace {

void AddStreet(FszPlan& p, const char* name, std::initializer_list<int> points) {
    const int s = p.StreetCount++;
    p.SpanLineCount = p.StreetCount;
    p.StreetNames[s] = name;
    auto it = points.begin();
    int k = 0;
    for (auto next = it + 1; next != points.end(); ++it, ++next, ++k) {
        StreetSegmentRecord& seg = p.Segments[s][k];
        seg.From = *it;
        seg.To = *next;
        seg.ArcStart = *it;
        seg.ArcEnd = *next;
        FszSpanRecord& span = p.Spans[s][k];
        span.SetSegment(seg);
        span.WallStart = seg.From;
        span.WallEnd = seg.To;
        span.WallArcStart = seg.ArcStart;
        span.WallArcEnd = seg.ArcEnd;
        span.BeamEndCodeStart.Set(k == 0 ? kEndCodeOuter : kEndCodeInner);
        span.BeamEndCodeEnd.Set(next + 1 == points.end() ? kEndCodeOuter : kEndCodeInner);
        span.BeamName.Set("G1");
        span.BeamLevelStart = span.BeamLevelEnd = -0.05f;
    }
    p.SegmentCounts[s] = p.SpanCounts[s] = k;
}

void SetOutline(FszSlabRecord& r, std::initializer_list<int> vertices,
                std::initializer_list<std::pair<int, int>> edges) {
    r.Vertices.fill(kNoPoint);
    r.EdgeStreets.fill(kNoPoint);
    r.EdgeSegments.fill(kNoPoint);
    int k = 0;
    for (int v : vertices) r.Vertices[k++] = v;
    k = 0;
    for (auto [s, g] : edges) {
        r.EdgeStreets[k] = s;
        r.EdgeSegments[k++] = g;
    }
}

}  // namespace

std::unique_ptr<FszPlan> FixturePlan() {
    auto plan = std::make_unique<FszPlan>();
    FszPlan& p = *plan;
    const float xs[] = {0, 6, 13};
    const float ys[] = {0, 5};
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i) {
            const int n = j * 3 + i;
            GridNodeRecord& node = p.Nodes[n];
            node.BaseX = xs[i];
            node.BaseY = ys[j];
            FszPointRecord& pt = p.Points[n];
            pt.X = node.X();
            pt.Y = node.Y();
            pt.Name.Set(j == 0 ? "F1" : "C1");
            pt.Level = j == 0 ? -1.2f : 3.0f;
            p.RaValues[n] = j == 0 ? 0.05f : kPlanUnset;
        }
    p.NodeCount = p.PointCount = 6;
    p.Points[4].EccModeX = kEccFace1;
    p.Points[4].EccX = 0.1f;
    p.Points[5].RotationTurn = 0.25f;

    AddStreet(p, "Y1", {0, 1, 2});
    AddStreet(p, "Y2", {3, 4, 5});
    AddStreet(p, "X1", {0, 3});
    AddStreet(p, "X2", {1, 4});
    AddStreet(p, "X3", {2, 5});

    // A wall over both spans of Y1 as one run, with a door in its first span.
    for (int k = 0; k < 2; ++k) {
        FszSpanRecord& s = p.Spans[kFixtureStreetY1][k];
        s.WallName.Set("W15");
        s.WallHeightStart = s.WallHeightEnd = 2.8f;
        s.WallEccMode = kEccFace2;
        s.WallEccValue = 0.075f;
    }
    p.Spans[kFixtureStreetY1][0].WallEnd = 1 - kRunContinues;
    p.Spans[kFixtureStreetY1][1].WallStart = 1 - kRunContinues;
    FixRecord door;
    door.Name.Set("AD1");
    door.Position = 5;
    door.X = door.X2 = 3;
    door.Street = kFixtureStreetY1;
    door.Segment = 0;
    p.Fixes.push_back(door);
    p.FszIronData[1].Dia1 = 3;
    p.FszIronData[1].Count1 = 2;

    // Two slabs, the left bay and the right bay, and one pressure slab under both.
    SetOutline(p.Slabs[0], {0, 1, 4, 3},
               {{kFixtureStreetY1, 0}, {kFixtureStreetX2, 0}, {kFixtureStreetY2, 0}, {kFixtureStreetX1, 0}});
    p.Slabs[0].Name.Set("S1");
    p.Slabs[0].Level = -0.05f;
    p.Slabs[0].LabelX = 3;
    p.Slabs[0].LabelY = 2.5f;
    p.Slabs[0].OpeningCount = 1;
    p.Slabs[0].OpeningPositions[0] = 5;
    p.Slabs[0].OpeningTexts[0].Set("0.6*0.6");
    p.Slabs[0].OpeningCounts[0] = 1;
    SetOutline(p.Slabs[1], {1, 2, 5, 4},
               {{kFixtureStreetY1, 1}, {kFixtureStreetX3, 0}, {kFixtureStreetY2, 1}, {kFixtureStreetX2, 0}});
    p.Slabs[1].Name.Set("S2");
    p.Slabs[1].Level = kSlabLevelUnset;
    p.Slabs[1].BelowCode = kBelowFromList;
    p.SlabCount = 2;
    SetOutline(p.RPlates[0], {0, 1, 2, 5, 4, 3},
               {{kFixtureStreetY1, 0},
                {kFixtureStreetY1, 1},
                {kFixtureStreetX3, 0},
                {kFixtureStreetY2, 1},
                {kFixtureStreetY2, 0},
                {kFixtureStreetX1, 0}});
    p.RPlates[0].Name.Set("FS1");
    p.RPlates[0].Level = -1.0f;
    p.RPlates[0].BelowCode = kBelowRPlateDefault;
    p.RPlateCount = 1;

    p.SlabSR[kFixtureStreetX2][0].Excluded = 1;
    p.RPlateSR[kFixtureStreetX2][0].Excluded = 1;
    p.SlabSRDetail[kFixtureStreetY1][0].OuterEnd = 1;
    p.SlabSRDetail[kFixtureStreetY1][0].SlabTally.Set("1");
    p.RPlateSRDetail[kFixtureStreetX3][0].OuterEnd = 1;
    p.RPlateSRDetail[kFixtureStreetX3][0].SlabTally.Set("1");
    return plan;
}

std::unique_ptr<FszPlan> StreetPlan(const std::vector<PlanPt>& pts,
                                    const std::vector<std::vector<int32_t>>& streets) {
    auto plan = std::make_unique<FszPlan>();
    for (std::size_t i = 0; i < pts.size(); ++i) {
        plan->Points[i].X = pts[i].x;
        plan->Points[i].Y = pts[i].y;
        plan->Nodes[i].BaseX = pts[i].x;
        plan->Nodes[i].BaseY = pts[i].y;
    }
    plan->PointCount = plan->NodeCount = static_cast<int32_t>(pts.size());
    for (std::size_t s = 0; s < streets.size(); ++s) {
        const auto& chain = streets[s];
        const int32_t n = static_cast<int32_t>(chain.size()) - 1;
        for (int32_t k = 0; k < n; ++k) {
            StreetSegmentRecord& g = plan->Segments[s][k];
            g.Type = kSegStraight;
            g.From = g.ArcStart = chain[k];
            g.To = g.ArcEnd = chain[k + 1];
            FszSpanRecord& sp = plan->Spans[s][k];
            sp.SetSegment(g);
            sp.WallStart = sp.WallArcStart = g.From;
            sp.WallEnd = sp.WallArcEnd = g.To;
            sp.BeamEndCodeStart.Set(k == 0 ? kEndCodeOuter : kEndCodeInner);
            sp.BeamEndCodeEnd.Set(k == n - 1 ? kEndCodeOuter : kEndCodeInner);
        }
        plan->SegmentCounts[s] = plan->SpanCounts[s] = n;
        plan->StreetNames[s] = "S" + std::to_string(s);
    }
    plan->StreetCount = plan->SpanLineCount = static_cast<int32_t>(streets.size());
    return plan;
}

}  // namespace tesk::test
