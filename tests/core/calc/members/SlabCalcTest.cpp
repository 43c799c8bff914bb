#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "core/base/Files.h"
#include "core/calc/CalcFrame.h"
#include "core/calc/CalcJoints.h"
#include "core/calc/members/SlabCalcS.h"
#include "core/calc/members/SlabCalcS2.h"
#include "core/state/ProjectState.h"
#include "support/BarRows.h"
#include "support/BarTable.h"
#include "support/CalcWorkFixture.h"
#include "support/FullDisk.h"
#include "support/Level1Rows.h"
#include "support/RecordBytes.h"
#include "support/ScriptedMessages.h"
#include "support/SlabFloorFixture.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

TEST(SlabEdgeRecordTest, ThirtyTwoBytesAtTheirOffsets) {
    SlabEdgeRecord r;
    r.SlabNo = 4;
    r.SlabName.Set("S1");
    r.SupportName.Set("G12345678");  // cut to six
    r.ItemMarks.Set("101000");
    r.Length = 2.5f;
    RecordWriter out;
    r.Write(out);
    const std::string b = out.Take();
    ASSERT_EQ(b.size(), SlabEdgeRecord::Size);
    EXPECT_EQ(test::ValueAt<int32_t>(b, 0), 4);
    EXPECT_EQ(test::TextAt(b, 4), "S1");
    EXPECT_EQ(test::TextAt(b, 11), "G12345");
    EXPECT_EQ(test::TextAt(b, 18), "101000");
    EXPECT_EQ(test::ValueAt<float>(b, 28), 2.5f);

    RecordReader in(b);
    SlabEdgeRecord back;
    back.Read(in);
    EXPECT_EQ(back.SlabNo, 4);
    EXPECT_EQ(back.SupportName.Text(), "G12345");
    EXPECT_EQ(back.ItemMarks.Text(), "101000");
    EXPECT_EQ(back.Length, 2.5f);
}

// Layer row 5 holds item 1 (0.05 m), item 2 (0.1 m), item 7 without a name (0.2 m) and item 5
// (0.03 m); item 3 is named but not in the row.
void SetLayers() {
    InputDefaultsState& d = Defaults();
    for (int n = 1; n <= 10; ++n) d.BelowItemNames[static_cast<std::size_t>(n)] = n == 7 ? "" : "item";
    BelowLayerRecord& r = d.BelowLayers[5];
    r.Items = {1, 2, 7, 5, 0, 0, 0, 0, 0, 0};
    r.Thickness = {0.05f, 0.1f, 0.2f, 0.03f, 0, 0, 0, 0, 0, 0};
    d.BelowLayers[6].Items = {3, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    d.BelowLayers[6].Thickness = {0.4f, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}

TEST(SlabItemMarksTest, MarksTheNamedItemsOfTheLayersBelowTheSlab) {
    SetLayers();
    struct Case {
        int32_t code, location;
        const char* marks;
    };
    const Case cases[] = {
        {0, 5, "0000000000"},   // formed from below: no items
        {16, 5, "0000000000"},  // none
        {17, 5, "1100100000"},  // item 7 has no name
        {5, 5, "1100100000"},   {6, 6, "0010000000"},
        {17, 0, "0000000000"},  // a location outside 1..15 names no layers
        {17, 16, "0000000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SlabItemMarksFor(c.code, c.location), c.marks) << c.code << " " << c.location;
}

struct SlabLookupTest : ::testing::Test {
    void SetUp() override {
        w->CalcFloor = 3;
        shiyo->Types.SpecOf(ShiyoKind::Slab, 3) = 2;
        shiyo->Types.SpecOf(ShiyoKind::Doma, 3) = 4;
        shiyo->Types.ConcreteTypeOf(ShiyoKind::Slab, 3) = 6;
        shiyo->Types.ConcreteTypeOf(ShiyoKind::Doma, 3) = 8;
        shiyo->Rules.PageName(ShiyoPage::Slab, 2, 2) = " S ";
        shiyo->Rules.PageName(ShiyoPage::Slab, 2, 5) = "S1";
        shiyo->Rules.PageName(ShiyoPage::Doma, 4, 1) = "d";
    }
    std::unique_ptr<CalcWork> w = std::make_unique<CalcWork>();
    std::unique_ptr<ShiyoData> shiyo = std::make_unique<ShiyoData>();
};

TEST_F(SlabLookupTest, TheLongestPageNameThatBeginsTheNameChoosesThePage) {
    struct Case {
        const char* name;
        int32_t kind, set, page;
    };
    const Case cases[] = {
        {"S1A", 7, 2, 5}, {"S2", 7, 2, 2}, {"B1", 7, 2, 0},
        {"BDS", 7, 2, 0}, {"d1", 8, 4, 1}, {"D1", 8, 4, 0},
    };
    for (const Case& c : cases) {
        w->Member.MemberName = c.name;
        SlabSpecLookup(*w, *shiyo, ShiyoMember::Slab);
        EXPECT_EQ(w->Setup.ShiyoKind, c.kind) << c.name;
        EXPECT_EQ(w->Setup.ShiyoSet, c.set) << c.name;
        EXPECT_EQ(w->Setup.ShiyoPageNo, c.page) << c.name;
    }
}

TEST_F(SlabLookupTest, EveryGradeColumnCopiesItsTextsAndColumnNineTheOptions) {
    for (int k = 0; k < 10; ++k) {
        ShiyoRule& r = shiyo->Rules.At(ShiyoPage::Slab, k, 2, 5);
        r.SetText(shiyo_field::GradeName, "SD" + std::to_string(k));
        r.SetInt(shiyo_field::WeldFromRow, 10 + k);
        r.SetText(shiyo_field::Lap, "40d+" + std::to_string(k));
        r.SetText(SlabFields::ExtraTop, "x" + std::to_string(k));
        r.SetText(SlabFields::UpperGS, "gs" + std::to_string(k));
        r.SetText(SlabFields::LowerInner, "in" + std::to_string(k));
        r.SetFlag(SlabFields::Flags + 1, k == 9 ? 1 : 0);
        r.SetFlag(SlabFields::Flags + 3, k == 9 ? 0 : 1);
        r.SetFlag(SlabFields::LayoutFromDistance, k == 9 ? 1 : 0);
        r.SetText(SlabFields::LayoutDistance, k == 9 ? "0.1" : "0.075");
    }
    w->Member.MemberName = "S1";
    SlabSpecLookup(*w, *shiyo, ShiyoMember::Slab);
    const MemberSetup& s = w->Setup;
    EXPECT_EQ(s.SpecGrade[3], "SD3");
    EXPECT_EQ(s.SpecWeldFrom[7], 17);
    EXPECT_EQ(s.SpecLap[2], "40d+2");
    EXPECT_EQ(s.SpecHook[4], "x4");
    EXPECT_EQ(s.SlabAnchorTexts[1][2], "gs1");  // 上筋GS梁へ
    EXPECT_EQ(s.SlabAnchorTexts[8][9], "in8");  // 下筋梁へ(内端)
    EXPECT_EQ(s.SpecOutlineOption, 1);
    EXPECT_EQ(s.MeshNoPlusOne, 0);
    EXPECT_EQ(s.CentreOutBars, 1);
    EXPECT_EQ(s.CentreOutTolerance, "0.1");
}

SlabLstRecord Entry(const char* name, float thickness, float location, int32_t concrete) {
    SlabLstRecord e;
    e.Name.text = name;
    e.Thickness = thickness;
    e.BelowLocation = location;
    e.ConcreteType = concrete;
    e.CalcFlags = {1, 0, 1};
    e.FormworkType = 7;
    return e;
}

TEST_F(SlabLookupTest, TheLastEntryOfTheNameWithItsVoidPartAndLayers) {
    SetLayers();
    std::vector<SlabLstRecord> entries{Entry("S1", 0.15f, 5, 3), Entry("s1", 0.3f, 6, 0),
                                       Entry("S1", 0.18f, 5, 3), Entry("D1", 0.2f, 6, 0)};
    std::vector<SlabVoidPartRecord> voids(4);
    voids[2].Flag0 = 1;
    voids[2].OpeningX = {0.6f, 0, 0.5f, 0, 0};
    voids[2].OpeningY = {0.4f, 0.9f, 0.3f, 0, 0};
    voids[2].OpeningPos[0].text = "A";
    voids[2].OpeningPos[1].text = "B";  // a slot without X size stays empty
    voids[2].DeductConcrete = {1, 1, 0, 0, 0};
    voids[2].EndTexts[1].text = "S/3";
    SlabDataSet data;
    data.Entries = &entries;
    data.Voids = &voids;
    PrepareSlabData(data, FszFloorData{}, LstData{}, 3);

    MemberWork& m = w->Member;
    m.MemberName = "S1";
    ASSERT_TRUE(SlabListEntry(*w, data, 17, *shiyo));
    EXPECT_EQ(m.SlabA, 0.18f);
    EXPECT_EQ(m.MemberSpecType, 5);
    EXPECT_EQ(m.LevellingThickness, 0.05f);
    EXPECT_EQ(m.GroundWorkThickness, 0.1f);
    EXPECT_EQ(m.RubbleThickness, 0.0f);
    EXPECT_NEAR(m.BelowItemsDepth, 0.18f, 1e-6);
    EXPECT_EQ(m.MemberConKind, 2);
    EXPECT_EQ(m.MemberKataKind, 7);
    EXPECT_EQ(m.MemberConOn, 1);
    EXPECT_EQ(m.MemberKataOn, 0);
    EXPECT_EQ(m.VoidSlab, 1);
    EXPECT_EQ(m.SlabEndTexts[1], "S/3");
    EXPECT_EQ(m.ListOpeningX[0], 0.6f);
    EXPECT_EQ(m.ListOpeningPos[0], "A");
    EXPECT_EQ(m.ListOpeningDeductConcrete[0], 1);
    EXPECT_EQ(m.ListOpeningX[1], 0.0f);
    EXPECT_EQ(m.ListOpeningY[1], 0.0f);
    EXPECT_EQ(m.ListOpeningPos[1], "");
    EXPECT_EQ(m.ListOpeningDeductConcrete[1], 0);
    EXPECT_EQ(m.ListOpeningY[2], 0.3f);

    // The plan's bottom code replaces the entry's location; formwork below names no layers.
    ASSERT_TRUE(SlabListEntry(*w, data, 6, *shiyo));
    EXPECT_EQ(m.MemberSpecType, 6);
    EXPECT_EQ(m.RubbleThickness, 0.4f);
    EXPECT_EQ(m.LevellingThickness, 0.0f);
    ASSERT_TRUE(SlabListEntry(*w, data, 0, *shiyo));
    EXPECT_EQ(m.MemberSpecType, 0);
    EXPECT_EQ(m.BelowItemsDepth, 0.0f);

    // A slab on grade with kind 0 takes the floor's default of the slab-on-grade kind.
    m.MemberName = "D1";
    ASSERT_TRUE(SlabListEntry(*w, data, 17, *shiyo));
    EXPECT_EQ(m.MemberConKind, 8);
    EXPECT_EQ(m.VoidSlab, 0);

    // Another name is not in the list: nothing is copied.
    m.MemberName = "S9";
    EXPECT_FALSE(SlabListEntry(*w, data, 17, *shiyo));
    EXPECT_EQ(m.SlabA, 0.2f);
}

// A floor built in code for the outline: points, one segment per street in the order given
// (first end, second end, member), and the girders G1 (0.4 m wide, 0.6 m deep, top at 0).
struct SlabFloorTest : ::testing::Test {
    using Seg = test::PlanSegment;
    void SetUp() override {
        AppState().WorkDir = dir.Path();
        test::SetDefaultStockLengths();
        menu.FloorCount = 1;
        w.CalcFloor = 1;
        w.CalcType = kMemberSlab;
        menu.Lists.Lists.Girders[1].push_back(test::SlabFloorGirder("G1"));
        SlabLstRecord e = Entry("S1", 0.15f, 0, 0);
        menu.Lists.Lists.Slabs = {e, Entry("D1", 0.15f, 0, 0)};
        menu.Lists.Lists.SlabVoids.resize(2);
    }
    void Floor(const std::vector<GeoPoint>& pts, const std::vector<Seg>& segs) {
        test::AddSlabFloor(*menu.Plans, pts, segs);
        data.Entries = &menu.Lists.Lists.Slabs;
        PrepareSlabData(data, menu.Plans->FszData[1], menu.Lists.Lists, 1);
    }
    // The diameter from (0, 0) to (2r, 0) and the arc on `arcMember` back over the top.
    void HalfDisc(float r, const char* arcMember) {
        Floor({{0, 0}, {2 * r, 0}}, {{0, 1, ""}, {1, 0, arcMember}});
        FszSpanRecord& arc = menu.Plans->Floors[1].PlanSpans[1].Span;
        arc.SegType = kSegArc;
        arc.BeamArcStart = 1;
        arc.BeamArcEnd = 0;
        arc.ArcCentreX = r;
        arc.ArcRadius = r;
    }
    // A slot over the vertices, edge k on street k.
    static FszSlabRecord Slot(const char* name, int vertices, int32_t bottom = 0) {
        return test::RingSlot(name, vertices, bottom);
    }
    // Both outline passes before the spans, as the floor run makes them.
    void Outline(const FszSlabRecord& slot, uint8_t pass = 0, uint8_t below = 0) {
        w.Member.MemberName = slot.Name.Text();
        w.Member.SlabA = 0.15f;
        w.Member.RecalcPass = pass;
        w.Member.BelowItemPass = below;
        ASSERT_TRUE(SlabPolygon(scene, data, slot));
        ASSERT_TRUE(SlabPolygon(scene, data, slot));
        SlabOutline(scene, data, slot);
    }
    GeoPoint CornerAt(int i) const {
        return {data.Outline.OutlineX[static_cast<std::size_t>(i)],
                data.Outline.OutlineY[static_cast<std::size_t>(i)]};
    }

    const ProjectState saved = AppState();
    test::TempDir dir;
    test::ScriptedMessages messages;
    CalcMenuLifetime window{0};
    TCalcMenu& menu = CalcMenu();
    CalcWork& w = *menu.Work;
    LineMemberScene scene{w, *menu.Plans, menu.Lists.Lists, 1};
    SlabTallies tallies{};
    std::vector<SlabEdgeRecord> edges;
    SlabDataSet data = [this] {
        SlabDataSet d;
        d.Tallies = &tallies;
        d.Edges = &edges;
        d.ItemMarks = "0000000000";
        return d;
    }();

    void TearDown() override { AppState() = saved; }
};

// 6 m x 4 m between the axes, counter-clockwise; edges 2 and 3 run against their segments.
const std::vector<GeoPoint> kRectangle{{0, 0}, {6, 0}, {6, 4}, {0, 4}};

TEST_F(SlabFloorTest, ARectangleOnFourGirdersLiesOnTheirInnerFaces) {
    Floor(kRectangle, {{0, 1, "G1"}, {1, 2, "G1"}, {3, 2, "G1"}, {0, 3, "G1"}});
    Outline(Slot("S1", 4));
    const SlabOutlineWork& o = data.Outline;
    ASSERT_EQ(o.EdgeCount, 4);
    const GeoPoint expected[] = {{0.2f, 0.2f}, {5.8f, 0.2f}, {5.8f, 3.8f}, {0.2f, 3.8f}, {0.2f, 0.2f}};
    for (int i = 0; i <= 4; ++i) {
        EXPECT_NEAR(CornerAt(i).x, expected[i].x, 1e-5) << i;
        EXPECT_NEAR(CornerAt(i).y, expected[i].y, 1e-5) << i;
    }
    EXPECT_EQ(o.EdgeSupportSeg[0], 0);
    EXPECT_EQ(o.EdgeSupportSeg[3], 3);
    EXPECT_EQ(o.EdgeSupportSeg[4], kNoEdge);
    EXPECT_EQ(o.EdgeForward[0], 1);
    EXPECT_EQ(o.EdgeForward[2], 0);
    EXPECT_NEAR(w.Member.SlabL, 5.6f, 1e-5);
    EXPECT_NEAR(w.Member.SlabS, 3.6f, 1e-5);
    // L runs along edge 0: its bars end on edges 1 and 3, the bars along S on edges 0 and 2.
    EXPECT_EQ(o.SlabBarEnds, (std::array<int32_t, 4>{1, 3, 0, 2}));
    ASSERT_EQ(edges.size(), 4u);
    const float lengths[] = {5.6f, 3.6f, 5.6f, 3.6f};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(edges[i].Length, lengths[i], 1e-5);
        EXPECT_EQ(edges[i].SupportName.Text(), "G1");
        EXPECT_EQ(edges[i].ItemMarks.Text(), "000000");
    }
    // G1 is a girder (a G, no leading F) of formwork kind 0: 18.4 m x 0.15 m.
    EXPECT_NEAR(tallies[2][0], 2.76f, 1e-5);
    EXPECT_EQ(tallies[0][0] + tallies[1][0] + tallies[3][0], 0.0f);
}

TEST_F(SlabFloorTest, ABeamBelowTheSlabKeepsItsAxisUntilTheRecalculation) {
    Floor(kRectangle, {{0, 1, "G1"}, {1, 2, "G1"}, {3, 2, "G1"}, {0, 3, "G1"}});
    FszSpanRecord& low = menu.Plans->Floors[1].PlanSpans[2].Span;
    low.BeamLevelStart = low.BeamLevelEnd = -1.0f;  // its top 1 m below the slab
    Outline(Slot("S1", 4));
    EXPECT_EQ(data.Outline.EdgeSupportSeg[2], kNoSupport);
    EXPECT_NEAR(w.Member.SlabL, 5.6f, 1e-5);
    EXPECT_NEAR(w.Member.SlabS, 3.8f, 1e-5);
    EXPECT_EQ(data.Outline.SlabBarEnds[3], kNoSupport);
    EXPECT_EQ(edges.size(), 3u);  // no record of the edge nothing carries
    EXPECT_NEAR(tallies[2][0], (5.6f + 3.8f + 3.8f) * 0.15f, 1e-5);

    edges.clear();
    Outline(Slot("S1", 4), 1, 1);
    EXPECT_NEAR(w.Member.SlabS, 3.6f, 1e-5);
    EXPECT_TRUE(edges.empty());  // the recalculation records nothing

    // Every member carries the slab when the rule says so.
    w.Setup.SpecOutlineOption = 1;
    Outline(Slot("S1", 4));
    EXPECT_EQ(data.Outline.EdgeSupportSeg[2], 2);
    EXPECT_NEAR(w.Member.SlabS, 3.6f, 1e-5);
}

TEST_F(SlabFloorTest, TheSpansOfTrianglesAndTrapezoidsGiveTheirArea) {
    struct Case {
        std::vector<GeoPoint> pts;
        float l, s;
    };
    // Members without a name carry nothing: the outline runs on the axes.
    const Case cases[] = {
        {{{0, 0}, {4, 0}, {0, 3}}, 2.5f, 2.4f},          // base 5 m, height 2.4 m
        {{{0, 0}, {4, 0}, {2, 3}, {0, 3}}, 3.0f, 3.0f},  // parallel sides 4 and 2, 3 apart
        {{{0, 0}, {4, 0}, {4, 1}, {0, 3}}, 4.0f, 2.0f},  // parallel sides 1 and 3, 4 apart: mean 2
    };
    for (const Case& c : cases) {
        menu.Plans->Floors[1] = CalcFloorPlan{};
        menu.Plans->FszData[1] = FszFloorData{};
        std::vector<Seg> segs;
        const auto n = static_cast<int32_t>(c.pts.size());
        for (int32_t k = 0; k < n; ++k) segs.push_back({k, (k + 1) % n, ""});
        Floor(c.pts, segs);
        Outline(Slot("S1", n));
        EXPECT_NEAR(w.Member.SlabL, c.l, 1e-4) << c.pts.size();
        EXPECT_NEAR(w.Member.SlabS, c.s, 1e-4) << c.pts.size();
    }
}

TEST_F(SlabFloorTest, AnArcEdgeAddsItsSegmentToTheArea) {
    // A half disc of radius 2: the diameter from (0, 0) to (4, 0), the arc back over the top.
    HalfDisc(2, "");
    Outline(Slot("S1", 2));
    EXPECT_EQ(data.Outline.EdgeKind[1], 2);
    EXPECT_EQ(data.Outline.EdgeForward[1], 1);
    const float side = std::sqrt(static_cast<float>(2 * std::numbers::pi));  // sqrt(half of pi r^2)
    EXPECT_NEAR(w.Member.SlabL, side, 1e-3);
    EXPECT_NEAR(w.Member.SlabS, side, 1e-3);
}

TEST(ArcSegmentAreaTest, MinorAndMajorSegments) {
    // Unit circle round the origin; the walk from (1, 0) counter-clockwise to the second corner.
    struct Case {
        GeoPoint to;
        double area;
    };
    const double pi = std::numbers::pi;
    const Case cases[] = {
        {{0, 1}, pi / 4 - 0.5},       // a quarter turn: sector less the triangle
        {{-1, 0}, pi / 2},            // half a turn
        {{0, -1}, 3 * pi / 4 + 0.5},  // three quarters: sector and the triangle
    };
    for (const Case& c : cases) {
        SlabOutlineWork o;
        o.EdgeKind[0] = 2;
        o.EdgeForward[0] = 1;
        o.EdgeFaceArc[0].radius = 1;
        o.OutlineX[0] = 1;
        o.OutlineY[0] = 0;
        o.OutlineX[1] = c.to.x;
        o.OutlineY[1] = c.to.y;
        EXPECT_NEAR(ArcSegmentArea(o, 0), c.area, 1e-4) << c.area;
    }
}

TEST_F(SlabFloorTest, TheFloorRunClosesEachListedSlabAndWritesItsFiles) {
    Floor(kRectangle, {{0, 1, "G1"}, {1, 2, "G1"}, {3, 2, "G1"}, {0, 3, "G1"}});
    CalcFloorPlan& plan = menu.Plans->Floors[1];
    plan.PlanSlabs = {Slot("S1", 4), Slot("", 4), Slot("D1", 4, 16), Slot("S9", 4), Slot("S9", 4)};
    for (SlabLstRecord& e : menu.Lists.Lists.Slabs) e.CalcFlags[1] = 1;  // formwork computed
    RegisterSlabEngine(menu);
    menu.EngineOf(kMemberSlab)();

    ASSERT_EQ(w.MemoList.size(), 2u);
    EXPECT_EQ(w.MemoList[0].Name.Text(), "S1");
    EXPECT_EQ(w.MemoList[0].Header.Text(),
              "(#1)..   G1 (L0) ...G1 (L1) ...G1 (L2) ...G1 (L3) .....SL天 0.00m");
    EXPECT_EQ(w.MemoList[1].Header.Text().substr(0, 9), "(#3)..   ");
    // Formed from below: concrete and formwork over the rounded spans; D1 (bottom なし) has
    // concrete only.
    EXPECT_EQ(w.MemoList[0].Concrete.Main.Formula.Text(), "5.60*3.60*0.150");
    EXPECT_EQ(w.MemoList[0].Concrete.Main.Value.Text(), "3.02");
    EXPECT_EQ(w.MemoList[0].Formwork.Main.Formula.Text(), "5.60*3.60");
    EXPECT_EQ(w.MemoList[0].Formwork.Main.Value.Text(), "20.16");
    EXPECT_EQ(w.MemoList[1].Concrete.Main.Value.Text(), "3.02");
    EXPECT_TRUE(w.MemoList[1].Formwork.Main.Formula.Empty());
    ASSERT_EQ(w.TotalList.size(), 2u);
    EXPECT_EQ(w.TotalList[0].Q.Pieces, 1);
    // S9 has no list entry: named once for the floor, not computed.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("S9"), std::string::npos);
    EXPECT_NEAR(w.SlabGirderTallies[2][0], 2 * 2.76f, 1e-4);

    const std::string sheet = test::ReadFile(dir.Path() / "SlabSheetLen1.tes");
    ASSERT_EQ(sheet.size(), 4 + 8 * SlabEdgeRecord::Size);
    EXPECT_EQ(test::ValueAt<int32_t>(sheet, 0), 8);
    EXPECT_EQ(test::ValueAt<int32_t>(sheet, 4 + 4 * 32), 3);  // the slab of slot 2
    EXPECT_EQ(test::TextAt(sheet, 4 + 4 * 32 + 4), "D1");
    EXPECT_EQ(test::ValueAt<float>(test::ReadFile(dir.Path() / "SAreaLen_1.tes"), 0), 5.6f * 3.6f);
    EXPECT_EQ(test::ValueAt<float>(test::ReadFile(dir.Path() / "DoAreaLen_1.tes"), 0), 5.6f * 3.6f);
    EXPECT_EQ(test::ReadFile(dir.Path() / "S-HonsuNumberData1.tes"), std::string(4, '\0'));
}

TEST_F(SlabFloorTest, ASlabWithAnOpeningAndAStepAndAGroundSlabWriteTheirFilesByteForByte) {
    Floor(kRectangle, {{0, 1, "G1"}, {1, 2, "G1"}, {3, 2, "G1"}, {0, 3, "G1"}});
    FszSlabRecord slab = Slot("S1", 4);
    slab.OpeningCount = 1;
    slab.OpeningTexts[0].Set("1.0*0.8");
    slab.OpeningCounts[0] = 1;
    slab.OpeningPositions[0] = 5;
    slab.StepCount = 1;
    slab.StepTexts[0].Set("2.0*1.5*0.3");
    slab.StepPositions[0] = 5;
    menu.Plans->Floors[1].PlanSlabs = {slab, Slot("D1", 4)};
    RegisterSlabEngine(menu);
    menu.EngineOf(kMemberSlab)();

    // Spans 5.60 x 3.60 between the inner faces; the opening takes 0.80; the step in the middle
    // adds its four faces less the thickness, (2 * 2.0 + 2 * 1.5 - 4 * 0.15) * 0.3 = 1.92.
    // (20.16 - 0.80 + 1.92) * 0.15 = 3.192.
    ASSERT_EQ(w.MemoList.size(), 2u);
    const MemoLine& s1 = w.MemoList[0].Concrete.Main;
    EXPECT_EQ(s1.Formula.Text(), "(5.60*3.60-0.80+1.92)*0.150");
    EXPECT_EQ(s1.Count.Text(), "=3.19*1");
    EXPECT_EQ(s1.Value.Text(), "3.19");
    const MemoLine& d1 = w.MemoList[1].Concrete.Main;
    EXPECT_EQ(d1.Formula.Text(), "5.60*3.60*0.150");
    EXPECT_EQ(d1.Value.Text(), "3.02");  // 3.024

    const auto bytes = [](const auto& v) {
        std::string b(sizeof v, '\0');
        std::memcpy(b.data(), &v, sizeof v);
        return b;
    };
    const auto text7 = [](std::string_view t) {
        std::string b(7, '\0');
        b[0] = static_cast<char>(t.size());
        t.copy(b.data() + 1, t.size());
        return b;
    };
    const float area = 5.6f * 3.6f;
    EXPECT_EQ(test::ReadFile(dir.Path() / "SAreaLen_1.tes"), bytes(area));
    EXPECT_EQ(test::ReadFile(dir.Path() / "DoAreaLen_1.tes"), bytes(area));
    EXPECT_EQ(test::ReadFile(dir.Path() / "S-HonsuNumberData1.tes"), bytes(int32_t{0}));
    // Every edge of both slabs on G1, from edge 0 along x round the rectangle: each as long as
    // the distance of its corners on the inner faces, 0.2 and 5.8 (3.8) in single precision.
    std::string sheet = bytes(int32_t{8});
    const float alongX = 5.8f - 0.2f, alongY = 3.8f - 0.2f;
    for (const auto& [no, name] : {std::pair{1, "S1"}, {2, "D1"}})
        for (const float length : {alongX, alongY, alongX, alongY})
            sheet += bytes(int32_t{no}) + text7(name) + text7("G1") + text7("000000") + std::string(3, '\0') +
                     bytes(length);
    EXPECT_EQ(test::ReadFile(dir.Path() / "SlabSheetLen1.tes"), sheet);
}

// Where two file images first differ, npos when they are the same; sizes differing count.
std::size_t FirstDifference(const std::string& a, const std::string& b) {
    const auto [x, y] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return x == a.end() && y == b.end() ? std::string::npos : static_cast<std::size_t>(x - a.begin());
}

Level1Record Level1Row(int32_t code, const char* item, const char* kind, const char* dia, const char* formula,
                       const char* count, const char* value) {
    Level1Record r = test::Level1Row(code, item, kind, dia, formula, count, value, "");
    r.Head.MemberSortCode = 5;
    r.Head.TypeName.Set("スラブ");
    r.Head.Floor = 1;
    r.Head.FloorName.Set("1F");
    return r;
}

// The level-2 record of one piece of the name, "0.00" in every quantity.
Level2Record Level2Row(const char* name) {
    FszStr<6> stored;
    stored.Set(name);
    MemberTotalRecord t;
    StartTotals(t, stored);
    Level2Record r;
    r.Head = Level1Row(0, "", "", "", "", "", "").Head;
    r.Name = stored;
    r.Q = t.Q;
    r.Q.Pieces = 1;
    return r;
}

// One floor worked through by hand. S1 (6 m x 4 m on the axes of four 0.4 m girders G1, formed
// from below, 0.15 m thick) has a plan opening 1.0 x 0.8 in its centre cell, one mesh of D10 at
// 200 with four shoulder bars and ties across S, and zone bars along L: through, extra and bend
// bars. D1 beside it on the same outline is a slab on the ground without bars or formwork.
TEST_F(SlabFloorTest, AFloorWorkedOutByHandGivesItsMemosAndLevelFiles) {
    Floor(kRectangle, {{0, 1, "G1"}, {1, 2, "G1"}, {3, 2, "G1"}, {0, 3, "G1"}});
    Building().FloorNames[1] = "1F";
    InputDefaultsState& d = Defaults();
    d.MxRangeData.DiaNames[1] = "D10";
    d.MxRangeData.DiaNames[2] = "D13";
    d.MxRangeData.KataNames[7] = "普通";
    d.MxRangeData.UnitWeights[1] = 0.56f;
    d.MxRangeData.UnitWeights[2] = 0.995f;
    menu.Cond.KgOutput = 1;
    // D10 comes in 7 m bars, D13 in 4.5 m bars.
    d.TeiLengths[0] = 7.0f;
    d.TeiLengths[1] = 4.5f;
    d.TeiRange[1][1] = 0;
    d.TeiRange[1][2] = 1;
    ShiyoData& shiyo = menu.Shiyo.Shiyo;
    shiyo.Types.ConcreteNames[0] = "Fc24";
    shiyo.Types.SpecOf(ShiyoKind::Slab, 1) = 1;
    shiyo.Types.SpecOf(ShiyoKind::Wall, 1) = 1;
    ShiyoRule& rule = shiyo.Rules.At(ShiyoPage::Slab, 0, 1, 0);
    rule.SetText(SlabFields::UpperInner, "g-0.05");  // 0.35 on G1
    rule.SetText(SlabFields::LowerInner, "10d");
    rule.SetText(SlabFields::ExtraTop, "15d");
    rule.SetText(shiyo_field::Lap, "40d");
    shiyo.Rules.At(ShiyoPage::Wall, 0, 1, 0).SetReal(WallFields::Cover, 0.03f);

    SlabLstRecord& e = menu.Lists.Lists.Slabs[0];
    e.CalcFlags[1] = 1;
    for (int r = 0; r < 6; ++r) e.Rows[static_cast<std::size_t>(r)] = test::Pitched(1, 200);
    e.Rows[12].Dia1 = 1;  // 短.肩: four D10
    e.Rows[12].Number1 = 4;
    e.Rows[6] = test::Pitched(2, 100);   // top, centre strip, end part
    e.Rows[7] = test::Pitched(2, 200);   // top, centre strip, middle part
    e.Rows[8] = test::Pitched(1, 200);   // top, edge strips, end part
    e.Rows[9] = test::Pitched(2, 200);   // bottom, centre strip, end part
    e.Rows[10] = test::Pitched(2, 100);  // bottom, centre strip, middle part
    e.Rows[11] = test::Pitched(1, 100);  // bottom, edge strips, end part
    e.Bend[1] = 1;                       // long-direction bend bars
    SlabVoidPartRecord& v = menu.Lists.Lists.SlabVoids[0];
    v.Pos4 = {test::Pitched(1, 200), test::Pitched(1, 200), test::Pitched(1, 100), test::Pitched(1, 200)};
    v.ShortTies.fill(test::Pitched(1, 900));
    v.EndTexts[0].text = v.EndTexts[2].text = "S/4";
    v.EndTexts[1].text = v.EndTexts[3].text = "L/4";

    FszSlabRecord s1 = Slot("S1", 4);
    s1.OpeningCount = 1;
    s1.OpeningTexts[0].Set("1.0*0.8");
    s1.OpeningCounts[0] = 1;
    s1.OpeningPositions[0] = 5;
    menu.Plans->Floors[1].PlanSlabs = {s1, Slot("D1", 4, 16)};
    RegisterSlabEngine(menu);
    menu.EngineOf(kMemberSlab)();
    EXPECT_TRUE(messages.shown.empty());

    // Spans 5.60 x 3.60 between the inner faces. Concrete (20.16 - 0.80) x 0.15 = 2.904, formwork
    // 19.36; D1 5.60 x 3.60 x 0.15 = 3.024.
    const char* header1 = "(#1)..   G1 (L0) ...G1 (L1) ...G1 (L2) ...G1 (L3) .....SL天 0.00m";
    const char* header2 = "(#2)..   G1 (L0) ...G1 (L1) ...G1 (L2) ...G1 (L3) .....SL天 0.00m";
    std::vector<Level1Record> level1{
        Level1Row(0, "S1", "", "", header1, "", ""),
        Level1Row(101, "コンクリート", "Fc24", "", "(5.60*3.60-0.80)*0.150", "=2.90*1", "2.90"),
        Level1Row(201, "型枠", "普通", "", "5.60*3.60-0.80", "=19.36*1", "19.36"),
    };
    struct Bar {
        const char *name, *dia, *formula, *count, *value;
    };
    // Bars across S (prefix "*"), ends on G1 at y = 0 and y = 4: top anchorage g - 0.05 = 0.35,
    // bottom 10d. 5.60 / 0.2 + 1 = 29 mesh bars; four shoulder bars replace four on top. Ties
    // (3.60 / 0.9 + 1) x (5.60 / 0.9 rounded up + 1) = 5 x 8 = 40, 0.15 - 2 x 0.03 thick with
    // 12d hooks. The opening cuts 1.0 / 0.2 + 1 - 2 = 4 bars of each mesh over its 0.8.
    // Bars along L (prefix " ") between G1 at x = 6 and x = 0, spread over S = 3.60: end strips
    // S/4 = 0.90 wide, the centre strip 1.80; the ends L/4 = 1.40 long, the middle 2.80.
    //  centre top:    end D13 at 100: 19, middle D13 at 200: 10: 10 through, 9 end-only;
    //  centre bottom: end D13 at 200: 10, middle D13 at 100: 19: 10 through, 9 middle-only;
    //  the 9 top end-only and 9 bottom middle-only D13 become 9 bend bars (5.60 + 0.15).
    //  edge top:      end D10 at 200: 0.9 / 0.2 -> 6 less 1 = 5, middle D10 at 100: 10 - 1 = 9:
    //                 5 through, 4 middle-only (each strip, twice in the rows), 15d extra each end;
    //  edge bottom:   end D10 at 100: 9, middle D10 at 200: 5: 5 through, 4 end-only at each end.
    // D13 over 4.5 m gets one lap of 40d = 0.52. The opening (code 5) cuts the centre middle part:
    // 0.8 / 0.2 + 1 - 2 = 3 top, 0.8 / 0.1 + 1 - 2 = 7 bottom, each over 1.0.
    const Bar bars[] = {
        {"*モチアミ上筋/両ア", "D10", "0.35+3.60+0.35", "=4.30*25*1", "107.50"},
        {"*モチアミ下筋/両ア", "D10", "0.10+3.60+0.10", "=3.80*29*1", "110.20"},
        {"*肩筋/両ア", "D10", "0.35+3.60+0.35", "=4.30*4*1", "17.20"},
        {"st巾止", "D10", "0.09+0.12", "=0.21*40*1", "8.40"},
        {"開口/1.0*0.8(5)上", "D10", "-0.80", "=-0.80*4*1", "-3.20"},
        {"開口/1.0*0.8(5)下", "D10", "-0.80", "=-0.80*4*1", "-3.20"},
        {" (両端)上端筋/両ア", "D10", "0.35+5.60+0.35", "=6.30*10*1", "63.00"},
        {" (両端)中央ﾄｯﾌﾟ筋", "D10", "0.15+2.80+0.15", "=3.10*8*1", "24.80"},
        {" (中央)上端筋/両ア", "D13", "0.35+5.60+0.35+0.52*1.00", "=6.82*10*1", "68.20"},
        {" (中央)ベンド筋/両ア", "D13", "0.35+5.75+0.35+0.52*1.00", "=6.97*9*1", "62.73"},
        {" (両端)下端筋/両ア", "D10", "0.10+5.60+0.10", "=5.80*10*1", "58.00"},
        {" (両端)下ﾄｯﾌﾟ筋/ア", "D10", "0.10+1.40+0.15", "=1.65*8*1", "13.20"},
        {" (両端)下ﾄｯﾌﾟ筋/ア", "D10", "0.10+1.40+0.15", "=1.65*8*1", "13.20"},
        {" (中央)下端筋/両ア", "D13", "0.13+5.60+0.13+0.52*1.00", "=6.38*10*1", "63.80"},
        {"開口/1.0*0.8(5)上", "D13", "-1.00", "=-1.00*3*1", "-3.00"},
        {"開口/1.0*0.8(5)下", "D13", "-1.00", "=-1.00*7*1", "-7.00"},
    };
    for (const Bar& b : bars)
        level1.push_back(Level1Row(2101, "鉄筋", b.name, b.dia, b.formula, b.count, b.value));
    level1.push_back(Level1Row(0, "D1", "", "", header2, "", ""));
    level1.push_back(Level1Row(101, "コンクリート", "Fc24", "", "5.60*3.60*0.150", "=3.02*1", "3.02"));

    const std::vector<Level1Record> written =
        ReadCountedRecords<Level1Record>(test::ReadFile(dir.Path() / "S-Level1_1.tes"));
    ASSERT_EQ(written.size(), level1.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(written[i].Kind.Text(), level1[i].Kind.Text());
        EXPECT_EQ(written[i].Formula.Text(), level1[i].Formula.Text());
        EXPECT_EQ(written[i].Count.Text(), level1[i].Count.Text());
        EXPECT_EQ(written[i].Value.Text(), level1[i].Value.Text());
    }
    EXPECT_EQ(FirstDifference(test::ReadFile(dir.Path() / "S-Level1_1.tes"), CountedRecordsImage(level1)),
              std::string::npos);

    // D10: 107.50 + 110.20 + 17.20 + 8.40 - 6.40 + 63.00 + 24.80 + 58.00 + 26.40 = 409.10 m;
    // D13: 68.20 + 62.73 + 63.80 - 10.00 = 184.73 m. The level files give them in kg:
    // 409.10 x 0.56 = 229.096 and 184.73 x 0.995 = 183.806.
    Level2Record s = Level2Row("S1");
    s.Q.Concrete[0].Set("2.90");
    s.Q.Formwork[7].Set("19.36");
    s.Q.Rebar[0].Set("229.10");
    s.Q.Rebar[1].Set("183.81");
    Level2Record ground = Level2Row("D1");
    ground.Q.Concrete[0].Set("3.02");
    ASSERT_EQ(w.TotalList.size(), 2u);
    EXPECT_EQ(w.TotalList[0].Q.Rebar[0].Text(), "409.10");
    EXPECT_EQ(w.TotalList[0].Q.Rebar[1].Text(), "184.73");
    EXPECT_EQ(
        FirstDifference(test::ReadFile(dir.Path() / "S-Level2_1.tes"), CountedRecordsImage(std::vector{s})),
        std::string::npos);
    EXPECT_EQ(FirstDifference(test::ReadFile(dir.Path() / "Do-Level2_1.tes"),
                              CountedRecordsImage(std::vector{ground})),
              std::string::npos);
}

// A second floor by hand: S2 on the rectangle of four G1 whose far side lies 0.3 m higher, S3,
// a half disc whose chord lies on a member without a name and whose arc is G1, and Z1 of a
// miscellaneous group on the rectangle again.
TEST_F(SlabFloorTest, ASlopedSlabAndAnArcEdgedSlabByHand) {
    Floor({{0, 0}, {6, 0}, {6, 4}, {0, 4}, {10, 0}, {15, 0}},
          {{0, 1, "G1"}, {1, 2, "G1"}, {3, 2, "G1"}, {0, 3, "G1"}, {4, 5, ""}, {5, 4, "G1"}});
    CalcFloorPlan& plan = menu.Plans->Floors[1];
    const float levels[][2] = {{0, 0}, {0, 0.3f}, {0.3f, 0.3f}, {0, 0.3f}};
    for (std::size_t k = 0; k < 4; ++k) {
        plan.PlanSpans[k].Span.BeamLevelStart = levels[k][0];
        plan.PlanSpans[k].Span.BeamLevelEnd = levels[k][1];
    }
    FszSpanRecord& arc = plan.PlanSpans[5].Span;
    arc.SegType = kSegArc;
    arc.BeamArcStart = 5;
    arc.BeamArcEnd = 4;
    arc.ArcCentreX = 12.5f;
    arc.ArcRadius = 2.5f;
    Building().FloorNames[1] = "1F";
    Defaults().MxRangeData.KataNames[7] = "普通";
    menu.Shiyo.Shiyo.Types.ConcreteNames[0] = "Fc24";
    SlabLstRecord e = menu.Lists.Lists.Slabs[0];
    e.CalcFlags[1] = 1;
    e.Name.text = "S2";
    menu.Lists.Lists.Slabs = {e, e, e};
    menu.Lists.Lists.Slabs[1].Name.text = "S3";
    menu.Lists.Lists.Slabs[2].Name.text = "Z1";
    CalcVars().Zatsu.SlabName1.Set("Z");  // slabs named Z.. are tallied in group 1
    CalcVars().Zatsu.SlabTo1 = 1;
    FszSlabRecord sloped = Slot("S2", 4);
    sloped.Level = 7000;  // the top follows the members
    FszSlabRecord disc = Slot("S3", 0);
    disc.Vertices[0] = 4;
    disc.Vertices[1] = 5;
    disc.EdgeStreets[0] = 4;
    disc.EdgeStreets[1] = 5;
    disc.EdgeSegments[0] = disc.EdgeSegments[1] = 0;
    plan.PlanSlabs = {sloped, disc, Slot("Z1", 4)};
    RegisterSlabEngine(menu);
    menu.EngineOf(kMemberSlab)();
    EXPECT_TRUE(messages.shown.empty());

    // Z1 on the rectangle closes into group 1 alone: 5.60 x 3.60 x 0.15 = 3.024, formwork 20.16.
    ASSERT_EQ(w.ZMemoLists[0].size(), 1u);
    EXPECT_EQ(w.ZMemoLists[0][0].Name.Text(), "Z1");
    EXPECT_EQ(w.ZMemoLists[0][0].Concrete.Main.Value.Text(), "3.02");
    EXPECT_EQ(w.ZMemoLists[0][0].Formwork.Main.Value.Text(), "20.16");
    EXPECT_EQ(test::ValueAt<int32_t>(test::ReadFile(dir.Path() / "S-Level1Z1_1.tes"), 0), 1);

    // S2: inner faces 5.60 apart along x; across, 3.60 in plan rising 0.3:
    // sqrt(3.60^2 + 0.3^2) = 3.6125 -> 3.61. Concrete 5.60 x 3.61 x 0.15 = 3.0324, formwork
    // 20.216; a slope of 0.3 / 3.6 is under 0.3, so the top is not formed.
    // S3: the chord on the axis, the arc on G1's inner face of radius 2.5 - 0.2 = 2.3: a half
    // disc of pi x 2.3^2 / 2 = 8.3095, spans sqrt(8.3095) = 2.8826 -> 2.88. Concrete
    // 2.88 x 2.88 x 0.15 = 1.2442, formwork 8.2944.
    const std::vector<Level1Record> level1{
        Level1Row(0, "S2", "", "", "(#1)..   G1 (L0) ...G1 (L1) ...G1 (L2) ...G1 (L3) .....傾斜", "", ""),
        Level1Row(101, "コンクリート", "Fc24", "", "5.60*3.61*0.150", "=3.03*1", "3.03"),
        Level1Row(201, "型枠", "普通", "", "5.60*3.61", "=20.22*1", "20.22"),
        Level1Row(0, "S3", "", "", "(#2)..   (***)___G1 (L5) .....SL天 0.00m", "", ""),
        Level1Row(101, "コンクリート", "Fc24", "", "2.88*2.88*0.150", "=1.24*1", "1.24"),
        Level1Row(201, "型枠", "普通", "", "2.88*2.88", "=8.29*1", "8.29"),
    };
    const std::string bytes = test::ReadFile(dir.Path() / "S-Level1_1.tes");
    const std::vector<Level1Record> written = ReadCountedRecords<Level1Record>(bytes);
    ASSERT_EQ(written.size(), level1.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(written[i].Formula.Text(), level1[i].Formula.Text());
        EXPECT_EQ(written[i].Value.Text(), level1[i].Value.Text());
    }
    EXPECT_EQ(FirstDifference(bytes, CountedRecordsImage(level1)), std::string::npos);
    Level2Record s2 = Level2Row("S2"), s3 = Level2Row("S3");
    s2.Q.Concrete[0].Set("3.03");
    s2.Q.Formwork[7].Set("20.22");
    s3.Q.Concrete[0].Set("1.24");
    s3.Q.Formwork[7].Set("8.29");
    EXPECT_EQ(FirstDifference(test::ReadFile(dir.Path() / "S-Level2_1.tes"),
                              CountedRecordsImage(std::vector{s2, s3})),
              std::string::npos);
    EXPECT_EQ(test::ValueAt<float>(test::ReadFile(dir.Path() / "SAreaLen_1.tes"), 0),
              5.6f * 3.61f + 2.88f * 2.88f);

    // The plan lengths of S2's edges, the arc of S3 on G1, pi x 2.3 (the chord has no member),
    // then Z1's edges, as S2's: the group slab is still measured on its girders.
    const std::string sheet = test::ReadFile(dir.Path() / "SlabSheetLen1.tes");
    ASSERT_EQ(sheet.size(), 4 + 9 * SlabEdgeRecord::Size);
    const float arcLength = 2.3f * std::numbers::pi_v<float>;
    const float lengths[] = {5.6f, 3.6f, 5.6f, 3.6f, arcLength, 5.6f, 3.6f, 5.6f, 3.6f};
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_NEAR(test::ValueAt<float>(sheet, 4 + i * 32 + 28), lengths[i], 1e-4) << i;
        EXPECT_EQ(test::TextAt(sheet, 4 + i * 32 + 4), i < 4 ? "S2" : i == 4 ? "S3" : "Z1");
    }
    // Edge length x thickness into G1's tally: (2 x 18.4 + 2.3 pi) x 0.15.
    EXPECT_NEAR(w.SlabGirderTallies[2][0], (36.8f + arcLength) * 0.15f, 1e-4);
}

TEST_F(SlabFloorTest, AFloorWithoutSlabsWritesEmptyFiles) {
    RegisterSlabEngine(menu);
    menu.EngineOf(kMemberSlab)();
    EXPECT_TRUE(w.MemoList.empty());
    EXPECT_EQ(test::ReadFile(dir.Path() / "SlabSheetLen1.tes"), std::string(4, '\0'));
    EXPECT_EQ(test::ReadFile(dir.Path() / "SAreaLen_1.tes"), std::string(4, '\0'));
    EXPECT_EQ(test::ReadFile(dir.Path() / "DoAreaLen_1.tes"), std::string(4, '\0'));
    EXPECT_EQ(test::ReadFile(dir.Path() / "S-HonsuNumberData1.tes"), std::string(4, '\0'));
}

TEST_F(SlabFloorTest, ASlotOnAMissingStreetIsSkippedAndAnUnknownBottomCodeIsNone) {
    Floor(kRectangle, {{0, 1, "G1"}, {1, 2, "G1"}, {3, 2, "G1"}, {0, 3, "G1"}});
    menu.Lists.Lists.Slabs[0].CalcFlags[1] = 1;  // formwork computed when formed from below
    FszSlabRecord lost = Slot("S1", 4);
    lost.EdgeStreets[2] = 40;  // the floor has four streets
    menu.Plans->Floors[1].PlanSlabs = {lost, Slot("S1", 4, 25)};
    RegisterSlabEngine(menu);
    menu.EngineOf(kMemberSlab)();

    ASSERT_EQ(w.MemoList.size(), 1u);
    EXPECT_EQ(w.MemoList[0].Header.Text().substr(0, 4), "(#2)");
    EXPECT_EQ(w.MemoList[0].Concrete.Main.Value.Text(), "3.02");
    EXPECT_TRUE(w.MemoList[0].Formwork.Main.Formula.Empty());  // code 25 taken as none
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text.find(kSlabNotComputedMessage), 0u);
    EXPECT_NE(messages.shown[0].text.find("(#1)"), std::string::npos);
    EXPECT_NE(messages.shown[0].text.find(kSlabSegmentAdvice), std::string::npos);
    EXPECT_EQ(messages.shown[1].text.find(kSlabBottomCodeMessage), 0u);
    // Only the slab computed has edge records.
    EXPECT_EQ(test::ValueAt<int32_t>(test::ReadFile(dir.Path() / "SlabSheetLen1.tes"), 0), 4);
}

TEST_F(SlabFloorTest, AFullDiskEndsTheRunWithTheFileItCouldNotWrite) {
    Floor(kRectangle, {{0, 1, "G1"}, {1, 2, "G1"}, {3, 2, "G1"}, {0, 3, "G1"}});
    menu.Plans->Floors[1].PlanSlabs = {Slot("S1", 4)};
    RegisterSlabEngine(menu);
    test::FullDisk disk(100);
    try {
        menu.EngineOf(kMemberSlab)();
        ADD_FAILURE() << "no FileError";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path().parent_path(), dir.Path());
    }
}

TEST_F(SlabFloorTest, BarRowsPastTheMemosLastAreDroppedAndNamedOnce) {
    Floor(kRectangle, {{0, 1, "G1"}, {1, 2, "G1"}, {3, 2, "G1"}, {0, 3, "G1"}});
    Outline(Slot("S1", 4));
    w.Member.MemberPieces = 1;
    w.Member.SlabL = 5.6f;
    w.Member.SlabS = 3.6f;
    Defaults().MxRangeData.DiaNames[1] = "D10";
    SlabBarTables& t = data.Bars;
    t.TopBarDia[kMeshSlot] = t.BottomBarDia[kMeshSlot] = t.TopBarDia[kShoulderSlot] = 1;
    t.TopBarCount[kMeshSlot] = t.BottomBarCount[kMeshSlot] = 20;
    t.TopBarCount[kShoulderSlot] = 4;
    w.Member.RowNo = kMemoBarRows - 1;
    SlabBarRows(scene, data, FszSlabRecord{}, 1);
    EXPECT_EQ(w.Member.RowNo, kMemoBarRows);
    EXPECT_EQ(w.MemoWork.BarNames[kMemoBarRows - 1].Text(), "*モチアミ上筋/両ア");
    // The bottom mesh and the shoulder bars are left out, named once.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text.find(kSlabBarRowsFullMessage), 0u);
}

TEST_F(SlabFloorTest, AQuantityTextWithoutANumberIsNamedOnceAndCountsNothing) {
    Building().FloorNames[1] = "1F";
    Defaults().MxRangeData.DiaNames[1] = "D10";
    w.Member.MemberName = "S1";
    w.Member.MemberPieces = 1;
    MemoBlock& memo = w.MemoWork;
    memo.Concrete.Main.Value.Set("1.2.3");
    memo.Formwork.Main.Value.Set("x");
    memo.BarDias[0].Set("D10");
    memo.BarValues[0].Set("12.50");
    const CalcRunSettings run = menu.RunSettings(dir.Path());
    SlabMemoHeader(menu, data, run);
    SlabMemoHeader(menu, data, run);  // a second slab of the name on the floor
    ASSERT_EQ(messages.shown.size(), 1u);
    const std::string& text = messages.shown[0].text;
    EXPECT_EQ(text.find(kQuantityTextMessage), 0u);
    for (const char* part : {"1F", "S1", "1.2.3"}) EXPECT_NE(text.find(part), std::string::npos) << part;
    ASSERT_EQ(w.TotalList.size(), 1u);
    EXPECT_EQ(w.TotalList[0].Q.Concrete[0].Text(), "0.00");
    EXPECT_EQ(w.TotalList[0].Q.Rebar[0].Text(), "25.00");
}

struct SlabQuantityTest : ::testing::Test {
    void SetUp() override {
        MemberWork& m = w->Member;
        m.MemberName = "S1";
        m.SlabL = 6;
        m.SlabS = 4.5f;
        m.SlabA = 0.15f;
        m.MemberPieces = 1;
        m.MemberConOn = m.MemberKataOn = 1;
        m.MemberConKind = 3;
        m.MemberKataKind = 4;
        data.Outline.EdgeSupportSeg.fill(kNoEdge);
        data.Outline.EdgeThickStart.fill(kNoEdge);
    }
    std::unique_ptr<CalcWork> w = std::make_unique<CalcWork>();
    SlabDataSet data;
    CalcConditions cond;
    test::ScriptedMessages messages;
};

TEST_F(SlabQuantityTest, SpansLessOpeningsPlusSteps) {
    struct Case {
        const char* opening;
        int32_t multiple;
        float listX;  // a list opening of listX x 0.4, deducted from concrete only
        const char* step;
        int32_t stepCode;
        uint8_t openLack;
        const char* concrete;
        const char* concreteValue;
        const char* formwork;
    };
    const Case cases[] = {
        {"", 0, 0, "", 0, 0, "6.00*4.50*0.150", "4.05", "6.00*4.50"},
        {"1.0*0.8", 2, 0, "", 0, 0, "(6.00*4.50-1.60)*0.150", "3.81", "6.00*4.50-1.60"},
        {"0.5*1.0", 1, 0, "", 0, 0, "6.00*4.50*0.150", "4.05", "6.00*4.50"},  // 0.5 m2 stays
        {"0.5*1.0", 1, 0, "", 0, 1, "(6.00*4.50-0.50)*0.150", "3.98", "6.00*4.50-0.50"},
        {"S*0.5", 1, 0.6f, "", 0, 0, "(6.00*4.50-2.25-0.24)*0.150", "3.68", "6.00*4.50-2.25"},
        // (4 + 3 - 0.6) x 0.3 in concrete; (4 + 3) x 0.3 + (3.4 + 2.4) x 0.3 in formwork.
        {"", 0, 0, "2.0*1.5*0.3", 5, 0, "(6.00*4.50+1.92)*0.150", "4.34", "6.00*4.50+3.84"},
        // Sides that are formulas: X 2, Y 1, H 0.3: (4 + 2 - 0.6) x 0.3 = 1.62 in concrete;
        // (4 + 2) x 0.3 + (3.4 + 1.4) x 0.3 = 3.24 in formwork.
        {"", 0, 0, "(1*2)*1*0.3", 5, 0, "(6.00*4.50+1.62)*0.150", "4.29", "6.00*4.50+3.24"},
        {"", 0, 0, "2*1*(1*0.3)", 5, 0, "(6.00*4.50+1.62)*0.150", "4.29", "6.00*4.50+3.24"},
        {"", 0, 0, "1.5*0.3", 10, 0, "6.00*4.50*0.150", "4.05", "6.00*4.50"},  // no X: nothing
        {"", 0, 0, "2.0*1.5*0.3", 16, 0, "6.00*4.50*0.150", "4.05", "6.00*4.50"},
    };
    for (const Case& c : cases) {
        FszSlabRecord slot;
        slot.OpeningCount = c.opening[0] ? 1 : 0;
        slot.OpeningTexts[0].Set(c.opening);
        slot.OpeningCounts[0] = c.multiple;
        slot.StepCount = c.step[0] ? 1 : 0;
        slot.StepTexts[0].Set(c.step);
        slot.StepPositions[0] = c.stepCode;
        w->Member.ListOpeningX[0] = c.listX;
        w->Member.ListOpeningY[0] = 0.4f;
        w->Member.ListOpeningDeductConcrete[0] = 1;
        cond.OpenLack = c.openLack;
        w->MemoWork = MemoBlock{};
        SlabConcrete(*w, data, slot, cond);
        SlabFormwork(*w, data, slot, cond);
        const MemoPart& con = w->MemoWork.Concrete;
        EXPECT_EQ(con.Main.Formula.Text(), c.concrete) << c.concrete;
        EXPECT_EQ(con.Main.Value.Text(), c.concreteValue) << c.concrete;
        EXPECT_EQ(con.Main.Count.Text(), std::string("=") + c.concreteValue + "*1") << c.concrete;
        EXPECT_EQ(w->MemoWork.Formwork.Main.Formula.Text(), c.formwork) << c.concrete;
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SlabQuantityTest, ABadSizeTextIsNamedOnceAndDeductsNothing) {
    FszSlabRecord slot;
    slot.OpeningCount = 2;
    slot.OpeningTexts[0].Set("1.0*");
    slot.OpeningTexts[1].Set("1.0*");
    slot.OpeningCounts = {1, 1, 0, 0, 0};
    SlabConcrete(*w, data, slot, cond);
    SlabFormwork(*w, data, slot, cond);
    EXPECT_EQ(w->MemoWork.Concrete.Main.Formula.Text(), "6.00*4.50*0.150");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("1.0*"), std::string::npos);
}

TEST_F(SlabQuantityTest, SteepSlabsFormTheirTopAndSwitchedOffRowsStayEmpty) {
    const FszSlabRecord slot;
    w->Member.SlabMaxSlope = 0.3f;
    SlabFormwork(*w, data, slot, cond);
    EXPECT_EQ(w->MemoWork.Formwork.Main.Formula.Text(), "6.00*4.50");
    cond.UpKata = 1;
    SlabFormwork(*w, data, slot, cond);
    EXPECT_EQ(w->MemoWork.Formwork.Main.Formula.Text(), "(6.00*4.50)*2");
    EXPECT_EQ(w->MemoWork.Formwork.Main.Value.Text(), "54.00");
    EXPECT_EQ(w->Member.FormworkSlope, 0.3f);

    w->MemoWork = MemoBlock{};
    w->Member.MemberConOn = 0;
    SlabConcrete(*w, data, slot, cond);
    EXPECT_TRUE(w->MemoWork.Concrete.Main.Value.Empty());
    EXPECT_TRUE(w->MemoWork.Concrete.Main.Formula.Empty());
}

TEST_F(SlabQuantityTest, ASideThickeningOnTheSlabsSideDeductsItsOverPour) {
    SlabOutlineWork& o = data.Outline;
    o.EdgeSupportSeg[0] = 0;
    o.EdgeThickStart[0] = 0;
    o.ThickPieceCount = 3;
    // Piece 0: side 0 of a 0.65 m beam from 0.05 above the slab top; piece 1 has no side face;
    // piece 2 lies wholly within the slab's depth, from 0.02 to 0.1 below its top.
    o.ThickPieceSide = {0, 9999, 0};
    o.ThickPieceLength = {2.0f, 3.0f, 1.0f};
    o.ThickPieceSideWidth = {0.1f, 0.1f, 0.1f};
    o.ThickPieceTop1 = {0.05f, 0.05f, -0.02f};
    o.ThickPieceBottom1 = {-0.6f, -0.6f, -0.1f};
    w->Member.SlabTopLevel = 0;
    w->Member.SlabBottomLevel = -0.15f;
    const FszSlabRecord slot;
    SlabConcrete(*w, data, slot, cond);
    SlabFormwork(*w, data, slot, cond);
    const MemoPart& con = w->MemoWork.Concrete;
    EXPECT_EQ(con.RowFormulas[10].Text(), "-(2.00*0.100*0.150)");
    EXPECT_EQ(con.RowValues[10].Text(), "-0.03");
    EXPECT_EQ(con.RowNames[10].Text(), "梁側面打増分");
    EXPECT_EQ(con.RowTypes[10], 3);
    EXPECT_EQ(con.RowFormulas[11].Text(), "-(1.00*0.100*0.080)");
    EXPECT_TRUE(con.RowFormulas[12].Empty());
    const MemoPart& form = w->MemoWork.Formwork;
    EXPECT_EQ(form.RowFormulas[10].Text(), "-(2.00*0.100)");
    EXPECT_EQ(form.RowValues[10].Text(), "-0.20");
    EXPECT_EQ(form.RowTypes[10], 4);
    EXPECT_TRUE(form.RowFormulas[11].Empty());  // its bottom lies above the slab's

    // Walked the other way the slab lies on side 2: side 0 is not its side.
    o.EdgeForward[0] = 1;
    w->MemoWork = MemoBlock{};
    SlabConcrete(*w, data, slot, cond);
    EXPECT_TRUE(w->MemoWork.Concrete.RowFormulas[10].Empty());
}

TEST_F(SlabQuantityTest, TheLayersBelowTheSlabInTheirOrder) {
    InputDefaultsState& d = Defaults();
    for (int n = 1; n <= 10; ++n) d.BelowItemNames[static_cast<std::size_t>(n)] = "item";
    d.BelowItemUnits[5] = 2;  // m2
    d.BelowItemUnits[6] = 3;  // m3
    d.BelowLayers[4].Items = {1, 5, 6, 3, 0, 0, 0, 0, 0, 0};
    d.BelowLayers[4].Thickness = {0.05f, 0.03f, 0.03f, 0.4f, 0, 0, 0, 0, 0, 0};
    MemberWork& m = w->Member;
    m.MemberSpecType = 4;
    m.LevellingThickness = 0.05f;
    m.RubbleThickness = 0.4f;
    FszSlabRecord slot;
    slot.OpeningCount = 1;
    slot.OpeningTexts[0].Set("1.0*0.8");
    slot.OpeningCounts[0] = 1;
    cond.SuteconPanel = 1;
    SlabBelowItems(*w, slot, 4, cond);
    const MemoBlock& memo = w->MemoWork;
    EXPECT_EQ(memo.Stecon.Formula.Text(), "(6.00*4.50-0.80)*0.050");
    EXPECT_EQ(memo.Stecon.Value.Text(), "1.31");
    EXPECT_EQ(memo.SteconFormwork.Formula.Text(), "6.00*2+4.50*2");
    EXPECT_EQ(memo.SteconFormwork.Value.Text(), "21.00");
    EXPECT_EQ(memo.BelowFormulas[1].Text(), "6.00*4.50-0.80");  // item 5 in m2
    EXPECT_EQ(memo.BelowValues[1].Text(), "26.20");
    EXPECT_EQ(memo.BelowFormulas[2].Text(), "(6.00*4.50-0.80)*0.030");  // item 6 in m3
    EXPECT_EQ(memo.Rubble.Formula.Text(), "(6.00*4.50-0.80)*0.400");
    EXPECT_EQ(memo.RubbleFormwork.Formula.Text(), "(6.00*2+4.50*2)*0.400");
    EXPECT_EQ(memo.RubbleFormwork.Value.Text(), "8.40");
    EXPECT_TRUE(memo.GroundWork.Formula.Empty());

    // Slabs leave out the levelling formwork when the run says so; formwork below: no layers.
    w->MemoWork = MemoBlock{};
    cond.SuteKataOff[1] = 1;
    SlabBelowItems(*w, slot, 4, cond);
    EXPECT_TRUE(w->MemoWork.SteconFormwork.Value.Empty());
    EXPECT_TRUE(w->MemoWork.SteconFormwork.Formula.Empty());
    w->MemoWork = MemoBlock{};
    SlabBelowItems(*w, slot, 0, cond);
    EXPECT_TRUE(w->MemoWork.Stecon.Formula.Empty());
}

TEST_F(SlabQuantityTest, EarthworkDigsOverTheExcavationOutlineOrFillsBelowTheSlab) {
    auto plans = std::make_unique<CalcFszInputs>();
    w->CalcFloor = 1;
    // The ground at the outline: F1 at -0.3, a bare point at the floor's level 0; C1 does not count.
    for (const auto& [name, ground] : {std::pair{"F1", -0.3f}, {"", kPlanUnset}, {"C1", 5.0f}}) {
        FszPointRecord p;
        p.Name.Set(name);
        p.GroundLevel = ground;
        plans->Floors[1].PlanPoints.push_back(p);
    }
    FszSlabRecord slot;
    slot.Vertices.fill(9999);
    slot.Vertices[0] = 0;
    slot.Vertices[1] = 1;
    slot.Vertices[2] = 2;
    MemberWork& m = w->Member;
    m.MemberEarthOn = 1;
    m.SlabBottomLevel = -0.8f;
    m.BelowItemsDepth = 0.1f;
    m.RecalcSpanL = 5;
    m.RecalcSpanS = 4;
    SlabEarthwork(*w, data, slot, 4, *plans);  // depth -0.15 + 0.8 + 0.1
    const MemoBlock& memo = w->MemoWork;
    EXPECT_EQ(memo.Excavation.Formula.Text(), "5.00*4.00*0.75");
    EXPECT_EQ(memo.Excavation.Value.Text(), "15.00");
    EXPECT_EQ(memo.Backfill.Formula.Text(), "-7.00*0.75");
    EXPECT_EQ(memo.Backfill.Count.Text(), "=-5.25*1");
    EXPECT_EQ(memo.Surplus.Formula.Text(), "15.00+5.25");
    EXPECT_EQ(memo.Surplus.Value.Text(), "20.25");
    EXPECT_TRUE(memo.Fill.Formula.Empty());

    w->MemoWork = MemoBlock{};
    m.SlabBottomLevel = 0.2f;
    m.BelowItemsDepth = 0;
    slot.Vertices[0] = 1;  // the bare point alone: the floor's ground 0
    slot.Vertices[1] = 9999;
    SlabEarthwork(*w, data, slot, 4, *plans);
    EXPECT_EQ(memo.Fill.Formula.Text(), "6.00*4.50*0.20");
    EXPECT_EQ(memo.Fill.Count.Text(), "=5.40");
    EXPECT_TRUE(memo.Excavation.Formula.Empty());

    // Above the floors below ground, or on formwork, nothing is dug.
    w->CalcFloor = 2;
    SlabEarthwork(*w, data, slot, 4, *plans);
    EXPECT_TRUE(memo.Fill.Value.Empty());
    w->CalcFloor = 1;
    w->MemoWork = MemoBlock{};
    SlabEarthwork(*w, data, slot, 0, *plans);
    EXPECT_TRUE(memo.Fill.Formula.Empty());
}

// A pressure slab backfills between its excavation outline (XL x XS) and its outline on every
// member carrying it (OL x OS): 埋戻 = "-" + G + "*" + H with G = OL x OS - XL x XS, less the
// footings' area A times H; 残土 = 根伐 less 埋戻 (plus its magnitude when 埋戻 is negative). The
// ground is the floor's (0), so H = -bottom + layers.
TEST_F(SlabQuantityTest, APressureSlabBackfillsTheExcavationOutsideItsOutline) {
    struct Case {
        const char* what;
        float outerL, outerS, digL, digS, bottom, layers, footings;
        const char* dig;
        const char* backfill;
        const char* backfillCount;
        const char* surplus;
        const char* surplusValue;
    } cases[] = {
        // Dug wider than the outline: G = 35 - 48 = -13.00, so the text has two minus signs and
        // reads +13.00 x 1.45 = 18.85; 残土 69.60 - 18.85.
        {"excavation wider", 7, 5, 8, 6, -1.2f, 0.25f, 0, "8.00*6.00*1.45", "--13.00*1.45", "=18.85*1",
         "69.60-18.85", "50.75"},
        // The same with 2.00 m2 of footings: 18.85 - 2.00 x 1.45 = 15.95; 根伐 (48 - 2) x 1.45.
        {"with footings", 7, 5, 8, 6, -1.2f, 0.25f, 2, "(8.00*6.00-2.00)*1.45", "--13.00*1.45-2.00*1.45",
         "=15.95*1", "66.70-15.95", "50.75"},
        // Dug inside the girders' margin: G = 5.3 x 4 - 4 x 3 = 9.20, the backfill -9.20 x 0.11 =
        // -1.012, written -1.01; 残土 1.32 + 1.01. This is the rule's own figure, not a fault.
        {"excavation narrower", 5.3f, 4, 4, 3, -0.11f, 0, 0, "4.00*3.00*0.11", "-9.20*0.11", "=-1.01*1",
         "1.32+1.01", "2.33"},
    };
    auto plans = std::make_unique<CalcFszInputs>();
    plans->Floors[1].PlanPoints.emplace_back();  // a bare point at the floor's ground
    FszSlabRecord slot;
    slot.Vertices.fill(9999);
    slot.Vertices[0] = 0;
    data.Member = ShiyoMember::RPlate;
    w->CalcFloor = 1;
    MemberWork& m = w->Member;
    m.MemberEarthOn = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w->MemoWork = MemoBlock{};
        m.OptionSpanL = c.outerL;
        m.OptionSpanS = c.outerS;
        m.RecalcSpanL = c.digL;
        m.RecalcSpanS = c.digS;
        m.SlabBottomLevel = c.bottom;
        m.BelowItemsDepth = c.layers;
        const float area = c.footings;
        SlabEarthwork(*w, data, slot, 4, *plans,
                      area != 0 ? FootingDeduction([area](int32_t) { return -area; }) : FootingDeduction{});
        const MemoBlock& memo = w->MemoWork;
        EXPECT_EQ(memo.Excavation.Formula.Text(), c.dig);
        EXPECT_EQ(memo.Backfill.Formula.Text(), c.backfill);
        EXPECT_EQ(memo.Backfill.Count.Text(), c.backfillCount);
        EXPECT_EQ(memo.Surplus.Formula.Text(), c.surplus);
        EXPECT_EQ(memo.Surplus.Value.Text(), c.surplusValue);
    }
}

TEST_F(SlabLookupTest, KindsBeyondTheTablesAreNamedAndNotTaken) {
    test::ScriptedMessages messages;
    std::vector<SlabLstRecord> entries{Entry("K1", 0.15f, 0, 101)};
    entries[0].FormworkType = -1;
    SlabDataSet data;
    data.Entries = &entries;
    PrepareSlabData(data, FszFloorData{}, LstData{}, 3);
    w->Member.MemberName = "K1";
    ASSERT_TRUE(SlabListEntry(*w, data, 0, *shiyo));
    EXPECT_EQ(w->Member.MemberKataKind, 0);
    EXPECT_EQ(w->Member.MemberConKind, 6);  // the floor's slab concrete
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("K1"), std::string::npos);
}

TEST_F(SlabQuantityTest, MoreThanFiveOpeningsAreNamedAndNoneTaken) {
    FszSlabRecord slot;
    slot.OpeningCount = 6;
    slot.OpeningTexts[0].Set("1.0*1.0");
    slot.OpeningCounts[0] = 1;
    SlabConcrete(*w, data, slot, cond);
    EXPECT_EQ(w->MemoWork.Concrete.Main.Formula.Text(), "6.00*4.50*0.150");
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(SlabFloorTest, BarRowsAnchorAtTheMembersCarryingTheirEnds) {
    Floor(kRectangle, {{0, 1, "G1"}, {1, 2, "G1"}, {3, 2, "G1"}, {0, 3, "G1"}});
    Outline(Slot("S1", 4));
    w.CalcType = kMemberSlab;
    w.Member.MemberPieces = 1;
    w.Member.SlabL = 5.6f;
    w.Member.SlabS = 3.6f;
    Defaults().MxRangeData.DiaNames[1] = "D10";
    Defaults().MxRangeData.DiaNames[2] = "D13";
    std::array<std::string, 10>& texts = w.Setup.SlabAnchorTexts[0];
    texts[8] = "g-0.05";  // 上筋梁へ(内端): 0.05 short of the girder's far face
    texts[2] = "0.50";    // 上筋GS梁へ
    texts[9] = "0.25";    // 下筋梁へ(内端)
    // Direction 1 runs along S from edge 0 (end 1) to edge 2 (end 2), here on a GS girder.
    menu.Plans->Floors[1].PlanSpans[2].Span.BeamName.Set("FGS1");
    SlabBarTables& t = data.Bars;
    t.TopBarDia[kMeshSlot] = 1;
    t.TopBarCount[kMeshSlot] = 20;
    t.TopBarDia[kShoulderSlot] = 1;
    t.TopBarCount[kShoulderSlot] = 4;
    SlabBarRows(scene, data, FszSlabRecord{}, 1);
    ASSERT_EQ(w.Member.RowNo, 2);
    const MemoBlock& memo = w.MemoWork;
    EXPECT_EQ(memo.BarNames[1].Text(), "*肩筋/両ア");  // last, with the top anchorage
    EXPECT_EQ(memo.BarFormulas[1].Text(), "0.50+3.60+0.35");
    EXPECT_EQ(memo.BarCounts[1].Text(), "=4.45*4*1");
    EXPECT_EQ(memo.BarNames[0].Text(), "*モチアミ上筋/両ア");
    EXPECT_EQ(memo.BarDias[0].Text(), "D10");
    EXPECT_EQ(memo.BarFormulas[0].Text(), "0.50+3.60+0.35");
    EXPECT_EQ(memo.BarCounts[0].Text(), "=4.45*16*1");  // the shoulder bars replace four
    EXPECT_EQ(memo.BarValues[0].Text(), "71.20");
    EXPECT_TRUE(memo.BarWelds[0].Empty());

    // Direction 2 along L between edges 1 and 3: a reverse bend is the span and the thickness.
    t = SlabBarTables{};
    t.BottomBarDia[kCentreBendSlot] = 2;
    t.BottomBarCount[kCentreBendSlot] = 3;
    t.BottomBarDia[kEdgeThroughSlot] = 2;
    t.BottomBarCount[kEdgeThroughSlot] = 5;
    SlabBarRows(scene, data, FszSlabRecord{}, 2);
    ASSERT_EQ(w.Member.RowNo, 4);
    EXPECT_EQ(memo.BarNames[2].Text(), " (両端)下端筋/両ア");
    EXPECT_EQ(memo.BarFormulas[2].Text(), "0.25+5.60+0.25");
    EXPECT_EQ(memo.BarCounts[2].Text(), "=6.10*10*1");           // both edge strips
    EXPECT_EQ(memo.BarNames[3].Text(), " (中央)逆ベンド筋/両");  // cut at 20 bytes
    EXPECT_EQ(memo.BarFormulas[3].Text(), "0.25+5.75+0.25");
    EXPECT_EQ(memo.BarValues[3].Text(), "18.75");

    // Centre-strip extra bars of direction 1 over end parts of S/4 with 0.15 extra length:
    // three at each end, two in the 1.8 m middle.
    t = SlabBarTables{};
    t.TopBarDia[kCentreEndSlot] = 1;
    t.TopBarCount[kCentreEndSlot] = 3;
    t.TopBarDia[kCentreMiddleSlot] = 2;
    t.TopBarCount[kCentreMiddleSlot] = 2;
    w.Member.SlabEndTexts[0] = "S/4";
    w.Setup.SpecHook[0] = "0.15";
    SlabBarRows(scene, data, FszSlabRecord{}, 1);
    ASSERT_EQ(w.Member.RowNo, 7);
    EXPECT_EQ(memo.BarNames[4].Text(), "*(中央)ﾄｯﾌﾟ筋/ア");
    EXPECT_EQ(memo.BarFormulas[4].Text(), "0.35+0.90+0.15");
    EXPECT_EQ(memo.BarCounts[4].Text(), "=1.40*3*1");
    EXPECT_EQ(memo.BarFormulas[5].Text(), "0.50+0.90+0.15");  // the other end on the GS girder
    EXPECT_EQ(memo.BarNames[6].Text(), "*(中央)中央ﾄｯﾌﾟ筋");
    EXPECT_EQ(memo.BarFormulas[6].Text(), "0.15+1.80+0.15");
    EXPECT_EQ(memo.BarValues[6].Text(), "4.20");

    // End parts longer than half the span leave no middle part: named, and taken as 0.
    w.Member.SlabEndTexts[0] = "S";
    SlabBarRows(scene, data, FszSlabRecord{}, 1);
    EXPECT_EQ(memo.BarFormulas[9].Text(), "0.15+0.00+0.15");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("S1"), std::string::npos);
}

TEST_F(SlabFloorTest, TiesSpanTheThicknessWithinTheWallCover) {
    Floor(kRectangle, {{0, 1, "G1"}, {1, 2, "G1"}, {3, 2, "G1"}, {0, 3, "G1"}});
    Outline(Slot("S1", 4));
    auto shiyo = std::make_unique<ShiyoData>();
    shiyo->Types.SpecOf(ShiyoKind::Wall, 1) = 3;
    shiyo->Rules.At(ShiyoPage::Wall, 0, 3, 2).SetReal(WallFields::Cover, 0.03f);
    w.Shiyo = shiyo.get();
    w.Setup.ShiyoPageNo = 2;  // the name page the slab matched
    w.CalcType = kMemberSlab;
    w.Member.MemberPieces = 1;
    w.Member.SlabA = 0.2f;
    Defaults().MxRangeData.DiaNames[1] = "D10";
    data.Bars = SlabBarTables{};
    data.Bars.TieDia[0] = 1;
    data.Bars.TieCount[0] = 651;
    SlabBarRows(scene, data, FszSlabRecord{}, 1);
    w.Shiyo = nullptr;
    ASSERT_EQ(w.Member.RowNo, 1);
    const MemoBlock& memo = w.MemoWork;
    EXPECT_EQ(memo.BarNames[0].Text(), "st巾止");
    EXPECT_EQ(memo.BarFormulas[0].Text(), "0.14+0.12");  // twelve diameters of hook
    EXPECT_EQ(memo.BarCounts[0].Text(), "=0.26*651*1");
    EXPECT_EQ(memo.BarValues[0].Text(), "169.26");
    EXPECT_TRUE(memo.BarWelds[0].Empty());
}

TEST_F(SlabFloorTest, TheBarsOpeningsCutAreDeducted) {
    w.Member.MemberPieces = 1;
    Defaults().MxRangeData.DiaNames[1] = "D10";
    FszSlabRecord slot;
    slot.OpeningTexts[0].Set("1.0*l");
    slot.OpeningPositions[0] = 12;
    data.Bars = SlabBarTables{};
    data.Bars.TopPlanOpeningCuts[0][0][0] = {1, 4, 1.2f};
    data.Bars.BottomListOpeningCuts[0][1] = {1, 7, 0.6f};
    w.Member.ListOpeningX[0] = 1.5f;
    w.Member.ListOpeningY[0] = 0.6f;
    w.Member.ListOpeningPos[0] = "B";
    SlabBarRows(scene, data, slot, 1);
    ASSERT_EQ(w.Member.RowNo, 2);
    const MemoBlock& memo = w.MemoWork;
    EXPECT_EQ(memo.BarNames[0].Text(), "開口/1.0*L(C)上");
    EXPECT_EQ(memo.BarFormulas[0].Text(), "-1.20");
    EXPECT_EQ(memo.BarCounts[0].Text(), "=-1.20*4*1");
    EXPECT_EQ(memo.BarValues[0].Text(), "-4.80");
    EXPECT_EQ(memo.BarNames[1].Text(), "開口/1.500*0.600B下");
    EXPECT_EQ(memo.BarValues[1].Text(), "-4.20");
}

TEST_F(SlabFloorTest, ThickenedBeamsForSlabsGivePiecesOnTheirEdges) {
    Floor(kRectangle, {{0, 1, "G1"}, {1, 2, "G1"}, {3, 2, "G1"}, {0, 3, "G1"}});
    // On G1 of edge 0 (street 0): a side thickening 0.1 wide from x = 1 to x = 3, a top one
    // 0.2 high from x = 4 on past the girder's end, and one not for slabs.
    std::vector<MashiconRecord> thickenings(3);
    for (MashiconRecord& t : thickenings) {
        t.SegmentCount = 1;
        t.ConcreteOn = 1;
        t.Level1 = t.Level2 = 0.05f;
        t.Length = 2.0f;
    }
    thickenings[0].Segment = {1, 0, 3, 0};
    thickenings[0].ThickeningType = 3;
    thickenings[0].Side = 2;
    thickenings[0].AddWidth = 0.1f;
    thickenings[1].Segment = {4, 0, 8, 0};
    thickenings[1].ThickeningType = 1;
    thickenings[1].AddDepth = 0.2f;
    thickenings[2].Segment = {1, 0, 3, 0};
    thickenings[2].ConcreteOn = 0;
    data.Thickenings = &thickenings;
    Outline(Slot("S1", 4));
    const SlabOutlineWork& o = data.Outline;
    ASSERT_EQ(o.ThickPieceCount, 2);
    EXPECT_EQ(o.EdgeThickStart[0], 0);
    EXPECT_EQ(o.EdgeThickStart[1], kNoEdge);
    EXPECT_FLOAT_EQ(o.ThickPieceLength[0], 2.0f);
    EXPECT_FLOAT_EQ(o.ThickPieceTop1[0], 0.05f);
    EXPECT_FLOAT_EQ(o.ThickPieceBottom1[0], 0.05f - 0.6f);
    EXPECT_EQ(o.ThickPieceSide[0], 2);
    EXPECT_FLOAT_EQ(o.ThickPieceSideWidth[0], 0.1f);
    EXPECT_FLOAT_EQ(o.ThickPieceLength[1], 2.0f);  // from x = 4 to the girder's end at 6
    EXPECT_FLOAT_EQ(o.ThickPieceTop1[1], 0.25f);
    EXPECT_EQ(o.ThickPieceSide[1], kNoEdge);
}

TEST_F(SlabFloorTest, ThickenedArcBeamsGivePiecesAlongTheirArc) {
    // A half disc of radius 2.5: the diameter from (0, 0) to (5, 0), G1 on the arc from (5, 0)
    // back over the top. (4, 2) and (1, 2) lie on it, atan(4 / 3) from its ends.
    HalfDisc(2.5f, "G1");
    const float endPiece = 2.5f * std::atan(4.0f / 3.0f);
    struct Case {
        GeoPoint t1, t2;
        float own;  // the thickening's own length
        float length;
    };
    const Case cases[] = {
        {{4, 2}, {1, 2}, 1.6f, 1.6f},       // both ends on the arc: its own length
        {{1, 2}, {-1, 0}, 9.0f, endPiece},  // from its first end round to the arc's end
        {{1, 2}, {-1, 0}, 1.0f, 1.0f},      // likewise, cut to its own length
        {{7, 0}, {4, 2}, 9.0f, endPiece},   // from the arc's start to its second end
        {{4, -2}, {1, -2}, 9.0f, 5.0f},     // round the whole arc the other way: its chord
        {{4, -2}, {6, 1}, 9.0f, 0.0f},      // covers its start only: no piece
    };
    for (const Case& c : cases) {
        std::vector<MashiconRecord> thickenings(1);
        MashiconRecord& t = thickenings[0];
        t.Street = 1;
        t.SegmentCount = 1;
        t.ConcreteOn = 1;
        t.Level1 = t.Level2 = 0.05f;
        t.Length = c.own;
        t.Segment = {c.t1.x, c.t1.y, c.t2.x, c.t2.y};
        t.ThickeningType = 2;
        t.AddDepth = 0.1f;
        data.Thickenings = &thickenings;
        Outline(Slot("S1", 2));
        const SlabOutlineWork& o = data.Outline;
        SCOPED_TRACE(c.length);
        if (c.length == 0) {
            EXPECT_EQ(o.ThickPieceCount, 0);
            continue;
        }
        ASSERT_EQ(o.ThickPieceCount, 1);
        EXPECT_EQ(o.EdgeThickStart[0], kNoEdge);
        EXPECT_EQ(o.EdgeThickStart[1], 0);
        EXPECT_NEAR(o.ThickPieceLength[0], c.length, 1e-3);
        EXPECT_FLOAT_EQ(o.ThickPieceTop1[0], 0.05f);
        EXPECT_FLOAT_EQ(o.ThickPieceBottom2[0], 0.05f - 0.6f - 0.1f);
    }
}

TEST_F(SlabQuantityTest, ASlopedSlabsUndersideFollowsTheMeanOfAllItsEdges) {
    auto plans = std::make_unique<CalcFszInputs>();
    w->CalcFloor = 1;
    for (const char* name : {"", "C1", "C2"}) {
        FszPointRecord p;
        p.Name.Set(name);
        plans->Floors[1].PlanPoints.push_back(p);
    }
    FszSlabRecord slot;
    slot.Vertices.fill(9999);
    slot.Vertices[0] = 0;  // only the bare point counts for the ground
    slot.Vertices[1] = 1;
    slot.Vertices[2] = 2;
    SlabOutlineWork& o = data.Outline;
    o.EdgeCount = 3;
    o.EdgeStartLevel = {0, 0, 0.3f};
    o.EdgeEndLevel = {0, 0.3f, 0.3f};
    MemberWork& m = w->Member;
    m.MemberEarthOn = 1;
    m.SlabSloped = kSlopedSlab;
    m.SlabMaxSlope = 0.1f;
    m.RecalcSpanL = 5;
    m.RecalcSpanS = 4;
    m.BelowItemsDepth = 0.1f;
    SlabEarthwork(*w, data, slot, 4, *plans);
    // Mean top (0 + 0.15 + 0.3) / 3 = 0.15 less the 0.15 thickness: the underside at the ground,
    // the layers dug below it.
    EXPECT_NEAR(m.SlabBottomLevel, 0.0f, 1e-6);
    EXPECT_EQ(w->MemoWork.Excavation.Formula.Text(), "5.00*4.00*0.10");
}

TEST_F(SlabFloorTest, AMemberNotInTheGirderListIsTalliedInKindZero) {
    Floor(kRectangle, {{0, 1, "G1"}, {1, 2, "G1"}, {3, 2, "G1"}, {0, 3, "G1"}});
    w.Setup.SpecOutlineOption = 1;  // every member carries the slab
    menu.Plans->Floors[1].PlanSpans[2].Span.BeamName.Set("B7");
    Outline(Slot("S1", 4));
    // B7 has no entry: width 0, its edge on the axis (5.6 m less nothing), a beam name, kind 0.
    ASSERT_EQ(edges.size(), 4u);
    EXPECT_EQ(edges[2].SupportName.Text(), "B7");
    EXPECT_NEAR(tallies[3][0], edges[2].Length * 0.15f, 1e-5);
    EXPECT_NEAR(edges[2].Length, 5.6f, 1e-5);
}

// S1 and its copy in slot 2 on the rectangle, each with one plan opening or step of `size` (when
// not empty) in the centre cell; a D10 mesh at 200 top and bottom across S, no other bars. The floor is run.
struct SizeTextFloor {
    const char* size;
    bool step;
    const char* named = nullptr;  // the text the message names, when it is the whole one
};
void RunSizeTextFloor(SlabFloorTest& t, const SizeTextFloor& c) {
    t.Floor(kRectangle, {{0, 1, "G1"}, {1, 2, "G1"}, {3, 2, "G1"}, {0, 3, "G1"}});
    Defaults().MxRangeData.DiaNames[1] = "D10";
    SlabLstRecord& e = t.menu.Lists.Lists.Slabs[0];
    e.CalcFlags[1] = 1;
    for (std::size_t r = 0; r < 6; ++r) e.Rows[r] = test::Pitched(1, 200);
    FszSlabRecord s1 = SlabFloorTest::Slot("S1", 4);
    const bool given = c.size[0] != '\0';
    if (given && c.step) {
        s1.StepCount = 1;
        s1.StepTexts[0].Set(c.size);
        s1.StepPositions[0] = 5;
    } else if (given) {
        s1.OpeningCount = 1;
        s1.OpeningTexts[0].Set(c.size);
        s1.OpeningCounts[0] = 1;
        s1.OpeningPositions[0] = 5;
    }
    t.menu.Plans->Floors[1].PlanSlabs = {s1, s1};
    RegisterSlabEngine(t.menu);
    t.menu.EngineOf(kMemberSlab)();
}

// The opening rows of a slab's memo: name and value.
std::vector<std::pair<std::string, std::string>> OpeningRows(const MemoBlock& memo) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (std::size_t r = 0; r < memo.BarNames.size(); ++r)
        if (memo.BarNames[r].Text().starts_with("開口/"))
            rows.emplace_back(memo.BarNames[r].Text(), memo.BarValues[r].Text());
    return rows;
}

TEST_F(SlabFloorTest, AnOpeningSizeOfFormulasCutsTheBarsItDeducts) {
    // Spans 5.60 x 3.60. Each size is 2.0 along L and 0.4 along S: 0.80 m2 off the concrete, and
    // 2.0 / 0.2 + 1 - 2 = 9 bars of each mesh cut over 0.4, -0.40 x 9 = -3.60.
    struct Case {
        const char* size;
        const char *top, *bottom;  // the row names, cut at 20 bytes
    };
    const Case cases[] = {
        {"(2*1)*0.4", "開口/(2*1)*0.4(5)上", "開口/(2*1)*0.4(5)下"},
        {"(l/2.8)*0.4", "開口/(L/2.8)*0.4(5)", "開口/(L/2.8)*0.4(5)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        menu.Plans->Floors[1] = CalcFloorPlan{};
        menu.Plans->FszData[1] = FszFloorData{};
        w.MemoList.clear();
        RunSizeTextFloor(*this, {c.size, false});
        EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
        ASSERT_EQ(w.MemoList.size(), 2u);
        for (const MemoBlock& memo : w.MemoList) {
            EXPECT_EQ(memo.Concrete.Main.Formula.Text(), "(5.60*3.60-0.80)*0.150");
            const std::vector<std::pair<std::string, std::string>> expected{{c.top, "-3.60"},
                                                                            {c.bottom, "-3.60"}};
            EXPECT_EQ(OpeningRows(memo), expected);
        }
    }
}

TEST_F(SlabFloorTest, ASizeTextThatDoesNotParseIsWorthNothingAndNamedOncePerSlab) {
    const SizeTextFloor cases[] = {
        {"(2*1*0.4", false, "(2*1*0.4"},  // an opening: nothing off the concrete, no bars cut
        {"(2*1)0.4", false, "(2*1)0.4"},
        {"2.0*1.5*(", true},  // a step of height 0: nothing added
    };
    for (const SizeTextFloor& c : cases) {
        SCOPED_TRACE(c.size);
        messages.shown.clear();
        menu.Plans->Floors[1] = CalcFloorPlan{};
        menu.Plans->FszData[1] = FszFloorData{};
        w.MemoList.clear();
        RunSizeTextFloor(*this, c);
        ASSERT_EQ(w.MemoList.size(), 2u);
        for (const MemoBlock& memo : w.MemoList) {
            EXPECT_EQ(memo.Concrete.Main.Formula.Text(), "5.60*3.60*0.150");
            EXPECT_EQ(memo.Formwork.Main.Formula.Text(), "5.60*3.60");
            EXPECT_TRUE(OpeningRows(memo).empty());
        }
        // Once for each slot, whatever the rows and directions that read it.
        ASSERT_EQ(messages.shown.size(), 2u);
        for (std::size_t k = 0; k < 2; ++k) {
            const std::string& text = messages.shown[k].text;
            EXPECT_NE(text.find("(#" + std::to_string(k + 1) + ")"), std::string::npos) << text;
            EXPECT_NE(text.find("S1"), std::string::npos) << text;
            EXPECT_NE(text.find(kFormulaBadText), std::string::npos) << text;
            if (c.named) {
                EXPECT_NE(text.find(std::string("「") + c.named + "」"), std::string::npos) << text;
            }
        }
    }
}

TEST_F(SlabFloorTest, BarsWithoutStockLengthsHaveNoJointsAndAreNamedOnceInTheRun) {
    // Both slabs, D10 across S and D13 along L, none of them with a stock length.
    Defaults().TeiLengths.fill(0);
    Defaults().MxRangeData.DiaNames[2] = "D13";
    SlabLstRecord& e = menu.Lists.Lists.Slabs[0];
    for (std::size_t r = 6; r < 12; ++r) e.Rows[r] = test::Pitched(2, 200);
    RunSizeTextFloor(*this, {"", false});
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{std::string(kNoStockLengthMessage) + "D10"});
    ASSERT_EQ(w.MemoList.size(), 2u);
    // Each slab has rows of both diameters.
    for (const MemoBlock& memo : w.MemoList)
        for (const char* dia : {"D10", "D13"})
            EXPECT_NE(std::ranges::find_if(memo.BarDias, [&](const FszStr<4>& d) { return d.Text() == dia; }),
                      memo.BarDias.end())
                << dia;
}

}  // namespace
}  // namespace tesk
