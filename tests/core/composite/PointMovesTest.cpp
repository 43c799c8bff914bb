#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/Files.h"
#include "core/calc/CalcRecords.h"
#include "core/calc/CompositeCalcLoad.h"
#include "core/composite/ComplexData.h"
#include "core/composite/PointMoves.h"
#include "core/plan/FszFiles.h"
#include "support/FullDisk.h"
#include "support/ListFixtures.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedMessages.h"
#include "support/SectionFloors.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

template <class R>
std::vector<R> FileRecords(const test::TempDir& dir, const std::string& name) {
    return ReadCountedRecords<R>(dir.Read(name));
}

// Two floors alike: grid points (0, 0), (6, 0) and (0, 5); line X1 from (0, 0) to (6, 0) with
// beam G1 of width 0.4 between x 0.5 and 5.5; column C1 of half width 0.3 on (6, 0), column C2
// on (0, 5). The rectangle x 5..7, y -1..1 holds only the point (6, 0); the shift is 500 mm
// right and 250 mm down.
struct PointMoveProject : ::testing::Test {
    test::TempDir work;
    test::ScriptedMessages messages;
    test::ListGlobals globals{2, 0, 1};
    test::SectionFloors f{work.Path()};
    ComplexStore& store = f.Store;
    ThickeningEntry e;
    const MoveRectangle rect{5, -1, 7, 1};

    PointMoveProject() {
        for (int32_t fl = 1; fl <= 2; ++fl) {
            f.AddLine(fl, 0, "X1", {{0, 0}, {6, 0}});
            f.AddPoint(fl, 0, 5);
            f.AddAlong(fl, 2, "G1", 0, 0, 1, 0.5f, 5.5f, 3, 3, 0.2f);
            f.AddColumn(fl, "C1", 1, 0.3f, 3);
            f.AddColumn(fl, "C2", 2, 0.3f, 3);
        }
        store.AxisXList.resize(2);
        store.AxisXList[0].X = 6;
        store.AxisXList[1].Y = 3;
    }

    const ComplexVertexRecord& Vertex(int32_t floor, std::size_t i) {
        return store.VertexLists[static_cast<std::size_t>(floor)][i];
    }

    static MashiconRecord Thickening(int32_t object, float code, float startOffset, float length) {
        MashiconRecord r;
        r.ObjectIndex = object;
        r.SegmentCount = 1;
        r.EndMarker = code;
        r.StartOffset = startOffset;
        r.Length = length;
        r.FaceCount = 1;
        r.FaceCodes = {1, MashiconRecord::kNoFace};
        return r;
    }
};

TEST_F(PointMoveProject, PointsInsideMoveWithColumnsAndInsideBeamEndsOnAllFloors) {
    ASSERT_TRUE(MovePoints(store, rect, "500", "-250", e));
    for (int32_t fl = 1; fl <= 2; ++fl) {
        const auto& points = store.GridPointLists[static_cast<std::size_t>(fl)];
        EXPECT_FLOAT_EQ(points[1].X, 6.5f);
        EXPECT_FLOAT_EQ(points[1].Y, -0.25f);
        EXPECT_EQ(points[1].State, 1);
        EXPECT_FLOAT_EQ(points[0].X, 0);
        EXPECT_EQ(points[0].State, 0);
        // G1: vertices 0..3, only its far end (x 5.5) lies inside.
        EXPECT_FLOAT_EQ(Vertex(fl, 0).X, 0.5f);
        EXPECT_FLOAT_EQ(Vertex(fl, 1).X, 6.0f);
        EXPECT_FLOAT_EQ(Vertex(fl, 1).Y, -0.05f);
        EXPECT_FLOAT_EQ(Vertex(fl, 2).Y, -0.45f);
        EXPECT_FLOAT_EQ(Vertex(fl, 3).Y, -0.2f);
        // C1: vertices 4..7 round (6, 0) move whole, its centre with them.
        EXPECT_FLOAT_EQ(Vertex(fl, 4).X, 6.2f);
        EXPECT_FLOAT_EQ(Vertex(fl, 4).Y, -0.55f);
        EXPECT_FLOAT_EQ(Vertex(fl, 6).X, 6.8f);
        const ComplexObjectRecord& c1 = store.ObjectLists[static_cast<std::size_t>(fl)][1];
        EXPECT_FLOAT_EQ(c1.Tail.LabelX, 6.5f);
        EXPECT_FLOAT_EQ(c1.Tail.LabelY, -0.25f);
        // Reference locations: G1 from the start of its span to its far end, C1 at its point.
        const auto locs = FileRecords<ComplexObjectLocRecord>(work, ComplexObjectLocFileName(fl));
        ASSERT_EQ(locs.size(), 3u);
        EXPECT_EQ(locs[0].Kind, 2);
        EXPECT_FLOAT_EQ(locs[0].X1, 0);
        EXPECT_FLOAT_EQ(locs[0].X2, 6.5f);
        EXPECT_FLOAT_EQ(locs[0].Y2, -0.25f);
        EXPECT_EQ(locs[1].Kind, 1);
        EXPECT_FLOAT_EQ(locs[1].X1, 6.5f);
        EXPECT_FLOAT_EQ(locs[1].X2, 0);
        // The files hold the moved plan, without the marks.
        const auto filed = FileRecords<ComplexGridPointRecord>(work, ComplexGridPointFileName(fl));
        ASSERT_EQ(filed.size(), 3u);
        EXPECT_FLOAT_EQ(filed[1].X, 6.5f);
        EXPECT_EQ(filed[1].State, 0);
        EXPECT_FLOAT_EQ(FileRecords<ComplexVertexRecord>(work, ComplexVertexFileName(fl))[1].X, 6.0f);
        EXPECT_EQ(FileRecords<ComplexObjectRecord>(work, ComplexObjectFileName(fl)).size(), 3u);
        EXPECT_EQ(FileRecords<ComplexSpanRecord>(work, ComplexSpanFileName(fl)).size(), 1u);
    }
    // Per floor: 3 grid points and 3 objects, the gauge at 0, 3 and 9 of 9.
    EXPECT_EQ(messages.progressMaximum, 9);
    EXPECT_EQ(messages.progressValues, (std::vector<int64_t>{0, 3, 9, 0, 3, 9}));
    EXPECT_FALSE(messages.progressOpen);
    const auto axes = FileRecords<ComplexAxisRecord>(work, kComplexAxisXFile);
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_FLOAT_EQ(axes[0].X, 6.5f);
    EXPECT_FLOAT_EQ(axes[1].Y, 3);
}

// A mark left by an earlier move on (0, 5) outside the rectangle does not move C2.
TEST_F(PointMoveProject, OnlyPointsMovedInThisRunCarryTheirColumns) {
    store.GridPointLists[1][2].State = 1;
    ASSERT_TRUE(MovePoints(store, rect, "500", "-250", e));
    EXPECT_FLOAT_EQ(Vertex(1, 8).X, -0.3f);
    EXPECT_FLOAT_EQ(Vertex(1, 8).Y, 4.7f);
}

// Slits and openings of the last floor reach their files in the same set as the plan.
TEST_F(PointMoveProject, SlitsAndOpeningsInsideMoveAndAreWrittenOnEveryFloor) {
    SlitRecord inside, outside;
    inside.PlanX = 6;
    inside.PlanY = 0.5f;
    outside.PlanX = 3;
    store.SlitLists[2] = {inside, outside};
    FixRecord fix, away;
    fix.X = fix.X2 = 6.2f;
    away.X = away.X2 = 4;
    store.FixLists[2] = {fix, away};
    ASSERT_TRUE(MovePoints(store, rect, "500", "-250", e));
    const auto slits = FileRecords<SlitRecord>(work, RegSlitFileName(2));
    ASSERT_EQ(slits.size(), 2u);
    EXPECT_FLOAT_EQ(slits[0].PlanX, 6.5f);
    EXPECT_FLOAT_EQ(slits[0].PlanY, 0.25f);
    EXPECT_FLOAT_EQ(slits[1].PlanX, 3);
    const auto fixes = FileRecords<FixRecord>(work, FixAllFileName(2));
    ASSERT_EQ(fixes.size(), 2u);
    EXPECT_FLOAT_EQ(fixes[0].X, 6.7f);
    EXPECT_FLOAT_EQ(fixes[0].X2, 6.7f);
    EXPECT_FLOAT_EQ(fixes[0].Y2, -0.25f);
    EXPECT_FLOAT_EQ(fixes[1].X, 4);
}

// G1's far face moves from 5.5 to 6.0 (its near and far corners share x 0.5 and 6.0 from the
// start node (0, 0)). A thickening to the end from 1.0 then runs 1.0 .. 6.0, 5.0 long. Floor 2's
// record on object 9 of 3 is dropped by the loading filter with its message.
TEST_F(PointMoveProject, ThickeningsOfEveryFloorAreFilteredAndRefreshed) {
    work.Write(MashiconFileName(2),
               CountedRecordsImage(std::vector{Thickening(0, kToEndCode, 1, 4.5f), Thickening(9, 0, 1, 1)}));
    store.MashiconList = {Thickening(0, kToEndCode, 1, 4.5f)};
    ASSERT_TRUE(MovePoints(store, rect, "500", "-250", e));
    for (int32_t fl = 1; fl <= 2; ++fl) {
        const auto got = FileRecords<MashiconRecord>(work, MashiconFileName(fl));
        ASSERT_EQ(got.size(), 1u) << fl;
        EXPECT_NEAR(got[0].RangeStartX, 1.0f, 1e-5) << fl;
        EXPECT_NEAR(got[0].RangeEndX, 6.0f, 1e-5) << fl;
        EXPECT_NEAR(got[0].Length, 5.0f, 1e-5) << fl;
    }
    EXPECT_NEAR(store.MashiconList[0].RangeEndX, 6.0f, 1e-5);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.LastText().find(std::string("1") + kThickeningsDroppedMessage), std::string::npos);
}

TEST_F(PointMoveProject, ABadShiftOrTheOriginInsideMovesNothing) {
    EXPECT_FALSE(MovePoints(store, rect, "5OO", "0", e));
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(work.Path() / ComplexGridPointFileName(1)));
    EXPECT_FALSE(std::filesystem::exists(work.Path() / RegSlitFileName(1)));
    EXPECT_FLOAT_EQ(store.GridPointLists[1][1].X, 6);

    EXPECT_FALSE(MovePoints(store, {-1, -1, 7, 1}, "500", "", e));
    EXPECT_EQ(messages.LastText(), kOriginPointMessage);
    EXPECT_FLOAT_EQ(store.GridPointLists[1][1].X, 6);
    EXPECT_FALSE(std::filesystem::exists(work.Path() / ComplexGridPointFileName(1)));

    // An empty shift is 0: Y stays while X moves.
    ASSERT_TRUE(MovePoints(store, rect, "500", "", e));
    EXPECT_FLOAT_EQ(store.GridPointLists[1][1].X, 6.5f);
    EXPECT_FLOAT_EQ(store.GridPointLists[1][1].Y, 0);
}

// A file that cannot be written leaves every file as it was, the early ones of the set too.
TEST_F(PointMoveProject, AFullDiskReplacesNoFile) {
    work.Write(ComplexGridPointFileName(1), "old");
    store.MashiconList = {Thickening(0, kToEndCode, 1, 4.5f)};  // 2008 bytes in its file
    {
        test::FullDisk disk(1000);
        EXPECT_THROW(MovePoints(store, rect, "500", "-250", e), FileError);
    }
    EXPECT_EQ(work.Read(ComplexGridPointFileName(1)), "old");
    EXPECT_FALSE(std::filesystem::exists(work.Path() / ComplexObjectLocFileName(1)));
    EXPECT_FALSE(std::filesystem::exists(work.Path() / MashiconFileName(1)));
}

// A rectangle over no point still rewrites the files.
TEST_F(PointMoveProject, AnEmptyRectangleMovesNothingButWritesTheFiles) {
    ASSERT_TRUE(MovePoints(store, {20, 20, 30, 30}, "500", "500", e));
    EXPECT_FLOAT_EQ(FileRecords<ComplexGridPointRecord>(work, ComplexGridPointFileName(2))[1].X, 6);
    EXPECT_EQ(FileRecords<ComplexObjectLocRecord>(work, ComplexObjectLocFileName(2)).size(), 3u);
}

// 0.05 pixels per mm (50 per m), origin at (100, 500): the band (150, 500) - (250, 400) is the
// plan rectangle x 1..3, y 0..2, drawn as two filled triangles and a red frame.
TEST(PointMoveDrawTest, BandIsFilledAndFramedOnThePlan) {
    test::SectionFloors f;
    f.AddPoint(1, 0, 0);
    f.Store.GridPointLists[1][static_cast<std::size_t>(f.AddPoint(1, 2, 1))].State = 1;
    test::RecordingCanvas canvas;
    std::vector<int32_t> marks;
    const PlanScreen view{0.05, 100, 500};
    const MoveRectangle r = PlanRectangle(view, {150, 500, 250, 400});
    EXPECT_FLOAT_EQ(r.X1, 1);
    EXPECT_FLOAT_EQ(r.Y1, 0);
    EXPECT_FLOAT_EQ(r.X2, 3);
    EXPECT_FLOAT_EQ(r.Y2, 2);
    DrawMoveRectangle(canvas, f.Store, 1, view, {150, 500, 250, 400}, [&](int32_t p) { marks.push_back(p); });
    EXPECT_EQ(marks, std::vector<int32_t>{1});
    ASSERT_EQ(canvas.calls.size(), 3u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(canvas.calls[i].rfind("polygon ", 0), 0u) << canvas.calls[i];
        EXPECT_NE(canvas.calls[i].find("pen FFFFF0 brush FFFFF0"), std::string::npos) << canvas.calls[i];
    }
    EXPECT_EQ(canvas.calls[2], "polyline 250,400 250,500 150,500 150,400 250,400 pen 0000FF xor");
}

TEST(PointMoveSnapTest, VerticesWithinACentimetreSnapAndTheCentreFollows) {
    test::SectionFloors f;
    ComplexObjectRecord& o = f.AddObject(1, 2, "G1", 0, {{1, 0}, {5, 0.004f}, {5.004f, 1}, {1.009f, 1}});
    SnapObjectVertices(f.Store, 1, o);
    RecentreObject(f.Store, 1, o);
    const auto& v = f.Store.VertexLists[1];
    EXPECT_FLOAT_EQ(v[1].Y, 0);
    EXPECT_FLOAT_EQ(v[2].X, 5);
    EXPECT_FLOAT_EQ(v[3].X, 1);
    EXPECT_FLOAT_EQ(o.Tail.LabelX, 3);
    EXPECT_FLOAT_EQ(o.Tail.LabelY, 0.5f);
}

}  // namespace
}  // namespace tesk
