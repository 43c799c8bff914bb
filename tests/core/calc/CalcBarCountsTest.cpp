#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/Files.h"
#include "core/base/ShiftJis.h"
#include "core/calc/CalcBarCounts.h"
#include "core/calc/CalcLevels.h"
#include "core/state/ProjectState.h"
#include "support/RecordBytes.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

using test::Int32;
using test::TextAt;
using test::ValueAt;

TEST(CalcBarCountRecordTest, RecordsHaveTheirSizesAndOffsets) {
    test::ExpectExactImage<HonsuNumberRecord>(156, 31);
    test::ExpectExactImage<SpecialSpecBarRecord>(156, 32);

    HonsuNumberRecord h;
    h.MemberName.Set("C1");
    h.DiaRow = 5;
    h.BarCount = 8;
    h.Marker = 3;
    h.BarRowName.Set("主筋");
    h.Place.Set("No.7");
    const std::string hb = RecordImage(h);
    EXPECT_EQ(TextAt(hb, 0), "C1");
    EXPECT_EQ(ValueAt<int32_t>(hb, 12), 5);
    EXPECT_EQ(ValueAt<int32_t>(hb, 16), 8);
    EXPECT_EQ(ValueAt<int32_t>(hb, 20), 3);
    EXPECT_EQ(TextAt(hb, 24), Utf8ToSjis("主筋"));
    EXPECT_EQ(TextAt(hb, 55), "No.7");

    SpecialSpecBarRecord s;
    s.BarName.Set("上端筋");
    s.DiaRow = 6;
    s.BarCount = 4;
    s.Formula.Set("1.16+5.00");
    s.Marker = 9;
    s.Length = 6.16f;
    s.Text.Set("A");
    const std::string sb = RecordImage(s);
    EXPECT_EQ(ValueAt<int32_t>(sb, 12), 6);
    EXPECT_EQ(ValueAt<int32_t>(sb, 16), 4);
    EXPECT_EQ(TextAt(sb, 20), "1.16+5.00");
    EXPECT_EQ(ValueAt<int32_t>(sb, 124), 9);
    EXPECT_EQ(ValueAt<float>(sb, 128), 6.16f);
    EXPECT_EQ(TextAt(sb, 132), "A");
}

PlanSpanRecord Straight(int32_t beamStart, int32_t beamEnd, int32_t wallStart, int32_t wallEnd) {
    PlanSpanRecord r;
    r.Span.SegType = 0;
    r.Span.BeamStart = beamStart;
    r.Span.BeamEnd = beamEnd;
    r.Span.WallStart = wallStart;
    r.Span.WallEnd = wallEnd;
    return r;
}

// Line X1 with two spans (nodes 0-1, 1-2), Y1 crossing at node 1, Y2 at node 2 (an arc whose
// girder runs on through node 2, stored as 2 - 10000).
class CalcBarCountTest : public ::testing::Test {
  protected:
    void SetUp() override {
        spans_ = {Straight(0, 1, 0, 1), Straight(1, 2, 1, 2), Straight(4, 1, 4, 1), Straight(0, 0, 0, 0)};
        PlanSpanRecord arc;
        arc.Span.SegType = 2;
        arc.Span.BeamArcStart = 2 - 10000;
        arc.Span.BeamArcEnd = 5;
        arc.Span.WallArcStart = 5;
        arc.Span.WallArcEnd = 2;
        spans_[3] = arc;
        plan_ = {counts_, spans_, names_};
        Defaults().MxRangeData.DiaNames[5] = "D22";
    }
    std::vector<int32_t> counts_ = {2, 1, 1};
    std::vector<PlanSpanRecord> spans_;
    std::vector<std::string> names_ = {"X1", "Y1", "Y2"};
    FloorSpans plan_;
    std::unique_ptr<CalcWork> work_ = std::make_unique<CalcWork>();
    CalcWork& w_ = *work_;
};

TEST_F(CalcBarCountTest, OneRecordPerMarker) {
    w_.CalcType = kMemberFooting;
    w_.Member.PointIndex = 7;
    EvalLengthText(w_, "N5+N2+1", 22);
    AddHonsuRecords(w_, plan_, "F1", 5, 12, "ベース");
    ASSERT_EQ(w_.HonsuList.size(), 2u);
    EXPECT_EQ(w_.HonsuList[0].Marker, 2);
    EXPECT_EQ(w_.HonsuList[1].Marker, 5);
    for (const HonsuNumberRecord& r : w_.HonsuList) {
        EXPECT_EQ(r.MemberName.Text(), "F1");
        EXPECT_EQ(r.DiaRow, 5);
        EXPECT_EQ(r.BarCount, 12);
        EXPECT_EQ(r.BarRowName.Text(), "ベース");
        EXPECT_EQ(r.Place.Text(), "No.7");
    }
    EXPECT_EQ(w_.Member.HonsuMarkers, "N2N5");

    AppState().PlaceholderNoteOff = 555;
    EvalLengthText(w_, "N1+1", 22);
    AddHonsuRecords(w_, plan_, "F1", 5, 12, "ベース");
    EXPECT_EQ(w_.HonsuList.size(), 2u);
}

TEST_F(CalcBarCountTest, PlacesOfMembers) {
    w_.Member.PointIndex = 4;
    w_.Member.MemberIndex = 2;
    w_.Member.GirderSpanIndex = 1;
    w_.Member.GirderStartNode = 1;
    w_.Member.GirderEndNode = 2;
    w_.Setup.GirderNo = -3;
    w_.Member.WallSpanIndex = 1;
    w_.Member.WallStartNode = 1;
    w_.Member.WallEndNode = 2;
    w_.Setup.WallNo = 6;
    struct Case {
        int32_t calcType;
        const char* place;
    };
    const Case cases[] = {
        {kMemberColumn, "No.4"}, {kMemberBaseColumn, "No.4"},          {kMemberSlab, "No.3"},
        {kMemberRPlate, "No.3"}, {kMemberGirder, "No.3  X1:Y1～Y2.."}, {kMemberWall, "No.6  X1:Y1～Y2.."},
        {kMemberStair, ""},
    };
    for (const Case& c : cases) {
        w_.CalcType = c.calcType;
        EXPECT_EQ(HonsuPlaceText(w_, plan_), c.place) << c.calcType;
    }
    // A node no other line crosses leaves its name empty; walls also find their line.
    w_.Member.WallSpanIndex = 2;
    w_.Member.WallStartNode = 1;
    w_.Member.WallEndNode = 9;
    w_.CalcType = kMemberWall;
    EXPECT_EQ(HonsuPlaceText(w_, plan_), "No.6  Y1:X1～..");
    EXPECT_EQ(w_.Member.SpanLineNo, 1);
}

// The view of a floor of the store's plans reads its span lines, spans and street names.
TEST_F(CalcBarCountTest, TheFloorViewOfTheStoresPlans) {
    auto plans = std::make_unique<CalcFszInputs>();
    plans->FszData[3].SpansPerLine = counts_;
    plans->FszData[3].StreetNames = names_;
    plans->Floors[3].PlanSpans = spans_;
    w_.CalcType = kMemberGirder;
    w_.Member.GirderSpanIndex = 1;
    w_.Member.GirderStartNode = 1;
    w_.Member.GirderEndNode = 2;
    w_.Setup.GirderNo = -3;
    EXPECT_EQ(HonsuPlaceText(w_, FloorSpansOf(*plans, 3)), "No.3  X1:Y1～Y2..");
    // Another floor has no lines: every name is empty.
    EXPECT_EQ(HonsuPlaceText(w_, FloorSpansOf(*plans, 2)), "No.3  :～..");
    for (const int32_t floor : {0, kMaxFloors + 1}) {
        const FloorSpans none = FloorSpansOf(*plans, floor);
        EXPECT_TRUE(none.SpanCounts.empty() && none.Spans.empty() && none.LineNames.empty()) << floor;
    }
}

// Floor 2's ground beams use shiyo 3; its row 1 flags N0, row 2 flags N9. Row 1's lengths:
// 30d upper, 0.5 lower.
class CalcSpecialSpecTest : public CalcBarCountTest {
  protected:
    void SetUp() override {
        CalcBarCountTest::SetUp();
        shiyo_ = std::make_unique<ShiyoData>();
        shiyo_->Types.SpecOf(ShiyoKind::GroundBeam, 2) = 3;
        ShiyoEGRecord& eg = shiyo_->EG[3];
        eg.Rows[0].Markers[0] = 1;
        eg.Rows[1].Markers[9] = 1;
        eg.Rows[0].Upper = "30d";
        eg.Rows[0].Lower = "0.5";
        w_.Shiyo = shiyo_.get();
        w_.CalcType = kMemberGirder;
        w_.Setup.ShiyoKind = static_cast<int32_t>(ShiyoPage::GroundBeam);
        w_.CalcFloor = 2;
    }
    std::unique_ptr<ShiyoData> shiyo_;
};

TEST_F(CalcSpecialSpecTest, MarkersFlaggedByTheFloorsShiyo) {
    struct Case {
        const char* markers;
        int32_t code;
    };
    const Case cases[] = {{"N0", 101}, {"N9", 1002}, {"N9N0", 101}, {"N5", 0}, {"", 0}};
    for (const Case& c : cases) {
        w_.Member.HonsuMarkers = c.markers;
        EXPECT_EQ(FindSpecialSpecMarker(w_), c.code) << c.markers;
    }
    w_.Member.HonsuMarkers = "N0";
    w_.CalcFloor = 3;  // shiyo 0 flags nothing
    EXPECT_EQ(FindSpecialSpecMarker(w_), 0);
    w_.CalcFloor = 0;
    EXPECT_EQ(FindSpecialSpecMarker(w_), 0);
}

TEST_F(CalcSpecialSpecTest, SpecialSpecBarsExtendTheirFormula) {
    struct Case {
        int32_t kind, place;
        const char* formula;
        float length;
    };
    // 30d of D22 is 0.66, with the extra 0.25 * 2.
    const Case cases[] = {{0, 1, "5.00+1.16", 6.16f},
                          {0, 0, "1.16+5.00", 6.16f},
                          {1, 1, "5.00+1.00", 6.0f},
                          {2, 1, "5.00", 5.0f}};
    w_.Setup.EGExtra = 2;
    for (const Case& c : cases) {
        w_.Setup.EGPlace = c.place;
        EXPECT_EQ(AddSpecialSpecBar(w_, "5.00", "上端筋", 5, 4, 101, c.kind, "端部"), c.formula) << c.kind;
        const SpecialSpecBarRecord& r = w_.SpecialSpecList.back();
        EXPECT_EQ(r.Formula.Text(), c.formula);
        EXPECT_FLOAT_EQ(r.Length, c.length);
        EXPECT_EQ(r.Marker, 0);
        EXPECT_EQ(r.BarName.Text(), "上端筋");
        EXPECT_EQ(r.DiaRow, 5);
        EXPECT_EQ(r.BarCount, 4);
        EXPECT_EQ(r.Text.Text(), "端部");
    }
    EXPECT_EQ(w_.SpecialSpecList.size(), 4u);

    EXPECT_FLOAT_EQ(SpecialSpecLength(w_, "5.00", 5, 101, 0), 5.66f);  // no extra, no record
    EXPECT_FLOAT_EQ(SpecialSpecLength(w_, "5.00", 5, 101, 1), 5.5f);
    EXPECT_FLOAT_EQ(SpecialSpecLength(w_, "5.00", 5, 1002, 0), 5.0f);  // row 2 has no lengths
    EXPECT_EQ(w_.SpecialSpecList.size(), 4u);
}

TEST(CalcHonsuFileTest, WrittenPerMemberTypeAndFloor) {
    test::TempDir dir;
    auto w = std::make_unique<CalcWork>();
    w->CalcFloor = 3;
    CalcRunSettings run;
    run.WorkDir = dir.Path();
    std::vector<HonsuNumberRecord> list(2);
    list[0].Marker = 2;
    list[1].Marker = 5;
    ResultFileSet files(*w, run);
    AddHonsuNumberData(files, kMemberGirder, list);
    AddHonsuNumberData(files, kMemberStair, list);  // stairs write none
    const std::string bytes = dir.Read("G-HonsuNumberData3.tes");
    ASSERT_EQ(bytes.size(), 4u + 2 * 156u);
    EXPECT_EQ(bytes.substr(0, 4), Int32(2));
    EXPECT_EQ(ValueAt<int32_t>(bytes, 4 + 156 + 20), 5);

    const char* prefixes[] = {"", "F", "BC", "C", "G", "R", "S", "W", "", ""};
    for (int32_t t = 0; t <= 9; ++t) EXPECT_EQ(HonsuFilePrefix(t), prefixes[t]) << t;
    EXPECT_FALSE(dir.Read("-HonsuNumberData3.tes").size() > 0);

    run.WorkDir = dir / "missing";
    ResultFileSet lost(*w, run);
    EXPECT_THROW(AddHonsuNumberData(lost, kMemberWall, list), FileError);
}

}  // namespace
}  // namespace tesk
