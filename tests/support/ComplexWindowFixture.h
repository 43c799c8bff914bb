#pragma once
// A two-floor composite project made in code (基礎 and 1F), with the window's core over it and
// a host that counts what the window asked for.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/calc/CompositeCalcLoad.h"
#include "core/composite/ComplexMain.h"
#include "core/state/ProjectState.h"
#include "support/ListFixtures.h"
#include "support/RecordBytes.h"
#include "support/ScriptedMessages.h"
#include "support/SectionFloors.h"
#include "support/TempDir.h"

namespace tesk::test {

class CountingComplexHost final : public ComplexHost {
  public:
    void RepaintPlan() override { ++planPaints; }
    void RepaintSection() override { ++sectionPaints; }
    void MeasurePlanBox(int32_t& width, int32_t& height) override {
        width = 900;
        height = 500;
    }
    void RunRulesDialog(CompositeRules& rules) override {
        ++rulesDialogs;
        if (editRules) editRules(rules);
    }

    void RepaintDetail() override { ++detailPaints; }
    void RepaintSketch() override { ++sketchPaints; }
    void LayOutViewPanels(const ViewPanels& panels) override { layouts.push_back(panels); }
    void MeasureSectionBox(int32_t& width, int32_t& height) override {
        width = sectionBoxWidth;
        height = sectionBoxHeight;
    }
    int32_t ViewAreaHeight() override { return viewAreaHeight; }

    // How often the section area was laid out open after being closed.
    int SectionOpens() const {
        int opens = 0;
        for (std::size_t i = 0; i < layouts.size(); ++i)
            if (layouts[i].SectionAreaHeight > 0 && (i == 0 || layouts[i - 1].SectionAreaHeight == 0))
                ++opens;
        return opens;
    }

    int planPaints = 0, sectionPaints = 0, rulesDialogs = 0, detailPaints = 0, sketchPaints = 0;
    std::function<void(CompositeRules&)> editRules;
    std::vector<ViewPanels> layouts;  // every layout the window was given, in order
    int32_t sectionBoxWidth = 400, sectionBoxHeight = 180, viewAreaHeight = 701;
};

inline ComplexObjectRecord ComplexBeam(const std::string& name, int32_t line, int32_t span) {
    ComplexObjectRecord o;
    o.Kind = 2;
    o.Name.Set(name);
    o.Place.PointOrLine = line;
    o.Place.FirstSpan = span;
    return o;
}

inline ComplexSpanRecord ComplexSpan(int32_t line, const std::string& name, int32_t from, int32_t to) {
    ComplexSpanRecord s;
    s.LineIndex = line;
    s.LineName.Set(name);
    s.StartPoint = from;
    s.EndPoint = to;
    return s;
}

inline MashiconRecord Thickening(int32_t beam, const std::string& name) {
    MashiconRecord m;
    m.ObjectIndex = beam;
    m.Name.text = name;
    m.LengthText.text = "L";
    m.ThickeningType = 1;
    m.AddDepth = 50;
    m.EndMarker = 55555;
    return m;
}

// The lines, grid points, outline and objects of floor `floor` of `from` into `store`.
inline void TakeFloorPlan(ComplexStore& store, const ComplexStore& from, std::size_t floor) {
    store.SpanLists[floor] = from.SpanLists[floor];
    store.GridPointLists[floor] = from.GridPointLists[floor];
    store.VertexLists[floor] = from.VertexLists[floor];
    store.ObjectLists[floor] = from.ObjectLists[floor];
}

// Object 0 of the floor becomes beam `name` on line 0 "X1" from (0, 0) to (6, 0), its faces at
// x 0.5 and 5.5, 0.4 m wide: the line, grid points, outline and object the thickening refresh
// measures.
inline void LayStraightBeam(ComplexStore& store, int32_t floor, const std::string& name) {
    SectionFloors f;
    f.AddLine(floor, 0, "X1", {{0, 0}, {6, 0}});
    f.AddAlong(floor, 2, name, 0, 0, 1, 0.5f, 5.5f, 3.0f, 3.0f, 0.2f);
    TakeFloorPlan(store, f.Store, static_cast<std::size_t>(floor));
}

// The beams of SectionFloors::AddThickeningBeams on floor 1 of the store; no thickening.
inline void PlaceThickeningBeams(ComplexStore& store) {
    SectionFloors f;
    f.AddThickeningBeams();
    TakeFloorPlan(store, f.Store, 1);
    store.MashiconList.clear();
}

// The detail cut of a beam 300 wide whose top lies 50 and bottom 600 below an SL at 3.0 m.
inline DetailCut ThickeningBeamCut() {
    DetailCut cut;
    cut.D1 = -0.15f;
    cut.D2 = 0.15f;
    cut.Top = 2.95f;
    cut.Bottom = 2.4f;
    return cut;
}

inline ComplexVertexRecord CornerVertex(float x, float y) {
    ComplexVertexRecord v;
    v.Corner = 1;
    v.X = x;
    v.Y = y;
    return v;
}

// The grid points of the fixture's lines: 0 (0, 0), 1 (0, 6), 2 (8, 0), 3 (8, 6).
inline std::vector<ComplexGridPointRecord> FloorGridPoints() {
    std::vector<ComplexGridPointRecord> points(4);
    const float xy[4][2] = {{0, 0}, {0, 6}, {8, 0}, {8, 6}};
    for (std::size_t i = 0; i < 4; ++i) {
        points[i].X = xy[i][0];
        points[i].Y = xy[i][1];
    }
    return points;
}

// The thickening of G1 (object 2) in floor 1's file: its bottom face 100 deeper, from 0.3 to 5.7.
inline void ExpectG1BottomThickening(TempDir& work) {
    const auto saved = ReadCountedRecords<MashiconRecord>(work.Read(MashiconFileName(1)));
    const auto g1 = std::ranges::find_if(saved, [](const MashiconRecord& r) { return r.ObjectIndex == 2; });
    ASSERT_NE(g1, saved.end());
    EXPECT_EQ(g1->Name.text, "G1");
    EXPECT_EQ(g1->FaceCount, 1);
    EXPECT_EQ(g1->FaceCodes[0], 1);
    EXPECT_NEAR(g1->FaceThickness[0], 0.1f, 1e-5);
    EXPECT_FLOAT_EQ(g1->RangeStartX, 0.3f);
    EXPECT_FLOAT_EQ(g1->RangeEndX, 5.7f);
}

// Floor 1 (基礎): beams G1 on X1 between Y1 and Y2, G2 on Y1; one thickening of G1.
// Floor 2 (1F): beam G3 on X1; one thickening of it.
struct ComplexProject {
    ComplexProject() {
        Building().FloorNames[1] = "基礎";
        Building().FloorNames[2] = "1F";
        AppState().LastPlanFloor = 2;
        // Line 0 X1 from point 0 to 1; line 1 Y1 from 0 to 2, line 2 Y2 from 1 to 3.
        const std::vector spans = {ComplexSpan(0, "X1", 0, 1), ComplexSpan(1, "Y1", 0, 2),
                                   ComplexSpan(2, "Y2", 1, 3)};
        for (int f = 1; f <= 2; ++f) work.Write(ComplexSpanFileName(f), CountedRecordsImage(spans));
        work.Write(ComplexObjectFileName(1),
                   CountedRecordsImage(std::vector{ComplexBeam("G1", 0, 0), ComplexBeam("G2", 1, 0)}));
        work.Write(ComplexObjectFileName(2), CountedRecordsImage(std::vector{ComplexBeam("G3", 0, 0)}));
        work.Write(MashiconFileName(1), CountedRecordsImage(std::vector{Thickening(0, "G1")}));
        work.Write(MashiconFileName(2), CountedRecordsImage(std::vector{Thickening(0, "G3")}));
    }
    // The plan of floor 1 drawn: its grid points and the outlines of G1 (0.3 m wide along X1,
    // x = 0) and G2 (along Y1, y = 0).
    void WriteFloorOutlines() {
        work.Write(ComplexGridPointFileName(1), CountedRecordsImage(FloorGridPoints()));
        work.Write(ComplexVertexFileName(1),
                   CountedRecordsImage(std::vector{CornerVertex(-0.15f, 0), CornerVertex(0.15f, 0),
                                                   CornerVertex(0.15f, 6), CornerVertex(-0.15f, 6),
                                                   CornerVertex(0, -0.15f), CornerVertex(8, -0.15f),
                                                   CornerVertex(8, 0.15f), CornerVertex(0, 0.15f)}));
        std::vector objects{ComplexBeam("G1", 0, 0), ComplexBeam("G2", 1, 0)};
        objects[0].EndVertex = 4;
        objects[1].FirstVertex = 4;
        objects[1].EndVertex = 8;
        work.Write(ComplexObjectFileName(1), CountedRecordsImage(objects));
    }
    // Floor 1 with storeys of 3 m: the grid points of FloorGridPoints, columns C1 round point 0
    // and C2 round point 1 (half 0.3), G1 on X1 between them (x -0.15 .. 0.15, y 0.3 .. 5.7,
    // its top at 3.0 m) and G2 on Y1 (x 0.3 .. 7.7, y -0.15 .. 0.15).
    void WriteFloorWithColumns() {
        Building().ProjectHeader.FloorHeights[0] = 0;
        Building().ProjectHeader.FloorHeights[1] = 3.0f;
        Building().ProjectHeader.FloorHeights[2] = 3.0f;
        SectionFloors sections;
        ComplexStore& floor = sections.Store;
        floor.VertexLists[1].clear();
        floor.ObjectLists[1].clear();
        AddOutlinedObject(floor, 1, 1, "C1", 0, {{-0.3f, -0.3f}, {0.3f, -0.3f}, {0.3f, 0.3f}, {-0.3f, 0.3f}},
                          3, 3);
        AddOutlinedObject(floor, 1, 1, "C2", 1, {{-0.3f, 5.7f}, {0.3f, 5.7f}, {0.3f, 6.3f}, {-0.3f, 6.3f}}, 3,
                          3);
        AddOutlinedObject(floor, 1, 2, "G1", 0,
                          {{-0.15f, 0.3f}, {-0.15f, 5.7f}, {0.15f, 5.7f}, {0.15f, 0.3f}}, 3, 3)
            .Place.SpanCount = 1;
        AddOutlinedObject(floor, 1, 2, "G2", 1,
                          {{0.3f, 0.15f}, {7.7f, 0.15f}, {7.7f, -0.15f}, {0.3f, -0.15f}}, 3, 3)
            .Place.SpanCount = 1;
        work.Write(ComplexGridPointFileName(1), CountedRecordsImage(FloorGridPoints()));
        work.Write(ComplexVertexFileName(1), CountedRecordsImage(floor.VertexLists[1]));
        work.Write(ComplexObjectFileName(1), CountedRecordsImage(floor.ObjectLists[1]));
        work.Write(MashiconFileName(1), CountedRecordsImage(std::vector<MashiconRecord>{}));
    }
    // WriteFloorWithColumns with the wall W1 (0.2 thick, up to 3.0 m) in place of G1 on X1 between
    // C1 and C2: in the section along X1 its part runs from 0.3 to 5.7.
    void WriteFloorWithWall() {
        WriteFloorWithColumns();
        auto objects = ReadCountedRecords<ComplexObjectRecord>(work.Read(ComplexObjectFileName(1)));
        auto vertices = ReadCountedRecords<ComplexVertexRecord>(work.Read(ComplexVertexFileName(1)));
        ComplexObjectRecord& wall = objects.at(2);
        wall.Kind = 5;
        wall.Name.Set("W1");
        for (int32_t k = wall.FirstVertex; k < wall.EndVertex; ++k) {
            ComplexVertexRecord& v = vertices.at(static_cast<std::size_t>(k));
            v.X = v.X < 0 ? -0.1f : 0.1f;
        }
        work.Write(ComplexVertexFileName(1), CountedRecordsImage(vertices));
        work.Write(ComplexObjectFileName(1), CountedRecordsImage(objects));
    }
    ComplexMain& Open() {
        window->FormShow();
        return *window;
    }

    TempDir work, prog;
    ScriptedMessages messages;
    ListGlobals globals{2, 0, 1};
    CountingComplexHost host;
    std::unique_ptr<ComplexMain> window = std::make_unique<ComplexMain>(host, work.Path(), prog.Path());
};

}  // namespace tesk::test
