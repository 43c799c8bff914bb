#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/RecordStream.h"
#include "core/calc/CalcFrame.h"
#include "core/calc/CalcLevels.h"
#include "core/calc/members/GirderBelowItems.h"
#include "core/state/ProjectState.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

std::string Text(const auto& field) { return field.Text(); }

MashiconRecord Thickening(const char* length, float width, float depth = 0, int32_t type = 3,
                          float marker = 0) {
    MashiconRecord t;
    t.LengthText.text = length;
    t.AddWidth = width;
    t.AddDepth = depth;
    t.ThickeningType = type;
    t.EndMarker = marker;
    return t;
}

// A foundation girder 1.00 wide and 0.80 deep over a clear length of 6.85 m, its start section
// 1.20 wide with a zone of 1.65 m reaching 1.20 m over the footing; levelling concrete 0.05
// projecting 0.05 m, rubble 0.30.
class GirderBelowItemsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m = MemberWork{};
        w->CalcType = kMemberGirder;
        w->CalcFloor = 1;
        m.MemberName = "FG1";
        m.GirderKind = 1;
        m.MemberPieces = 1;
        m.GirderA = m.WidthEnd = 1.0f;
        m.WidthStart = 1.2f;
        m.GirderB = m.DepthStart = m.DepthEnd = 0.8f;
        m.SpanL = m.FloorClearLength = 6.85f;
        m.HaunchLengthStart = 1.65f;
        m.HaunchLengthEnd = 1.0f;
        m.SlopeFactor = 1;
        m.StartOverFootingLength = 1.2f;
        m.LevellingProjection = 0.05f;
        m.LevellingThickness = 0.05f;
        m.RubbleThickness = 0.3f;
        InitMemoWork(*w);
    }
    void Use(std::vector<MashiconRecord> list) {
        records = std::move(list);
        pointers.clear();
        for (const MashiconRecord& t : records) pointers.push_back(&t);
        c.Thickenings = pointers;
    }

    test::ScriptedMessages messages;
    std::unique_ptr<CalcWork> w = std::make_unique<CalcWork>();
    MemberWork& m = w->Member;
    MemoBlock& memo = w->MemoWork;
    GirderBelowContext c{*w, 1, 1, ""};
    std::vector<MashiconRecord> records;
    std::vector<const MashiconRecord*> pointers;
};

TEST_F(GirderBelowItemsTest, LevellingAndRubbleRowsFollowTheEndZoneAndTheThickenings) {
    Use({Thickening("L", 0.2f), Thickening("1.2", 0.15f)});
    CalcGirderLevellingConcrete(c);
    CalcGirderLevellingFormwork(c);
    CalcGirderRubbleFormwork(c);
    const float before = m.HaunchLengthEnd;
    // 6.40*1.30*0.05 + 0.45*1.37*0.05 + 1.20*0.15*0.05 = 0.455825
    EXPECT_EQ(Text(memo.Stecon.Formula), "6.40*1.30*0.050+0.45*1.37*0.050+1.20*0.150*0.050");
    EXPECT_EQ(Text(memo.Stecon.Count), "=0.46*1");
    EXPECT_EQ(Text(memo.Stecon.Value), "0.46");
    EXPECT_EQ(Text(memo.SteconFormwork.Formula), "6.40*2+0.46*2");
    EXPECT_EQ(Text(memo.SteconFormwork.Value), "13.72");
    EXPECT_EQ(Text(memo.RubbleFormwork.Formula), "6.40*0.300*2+0.45*0.300*2");
    EXPECT_EQ(Text(memo.RubbleFormwork.Value), "4.11");
    EXPECT_FLOAT_EQ(m.HaunchLengthEnd, before);
}

TEST_F(GirderBelowItemsTest, LevellingConcreteVariants) {
    struct Case {
        const char* what;
        std::function<void(MemberWork&)> change;
        std::vector<MashiconRecord> thickenings;
        const char *formula, *value;
    };
    const auto even = [](MemberWork& x) { x.WidthStart = 1.0f; };
    const std::vector<MashiconRecord> eight(8, Thickening("1.0", 0.1f));
    const Case cases[] = {
        {"a beam", [](MemberWork& x) { x.GirderKind = 2; }, {}, "", ""},
        {"on a strip footing", [](MemberWork& x) { x.StripFootingName = "N1"; }, {}, "", ""},
        {"ends like the centre", even, {}, "6.85*1.10*0.050", "0.38"},
        {"zone ending over the footing",
         [](MemberWork& x) { x.HaunchLengthStart = 1.2f; },
         {},
         "6.85*1.10*0.050",
         "0.38"},
        {"two whole thickenings",
         even,
         {Thickening("l", 0.1f), Thickening("2", 0.15f, 0, 3, kWholeMember)},
         "6.85*1.35*0.050",
         "0.46"},
        {"from the start end",
         even,
         {Thickening("1.2", 0.1f, 0, 3, kFromStart), Thickening("2", 0.1f, 0, 3, kFromStart)},
         "6.85*1.10*0.050+0.80*0.100*0.050",
         "0.38"},
        {"many partial ones", even, eight, "6.85*1.10*0.050+0.04", "0.42"},
        {"strip width", [](MemberWork& x) { x.StripFootingWidth = 0.6f; }, {}, "6.85*0.70*0.05", "0.24"},
        {"no thickness",
         [](MemberWork& x) {
             x.WidthStart = 1.0f;
             x.LevellingThickness = 0;
         },
         {},
         "6.85*1.10*0.000",
         "0.00"},
    };
    for (const Case& k : cases) {
        SetUp();
        k.change(m);
        Use(k.thickenings);
        CalcGirderLevellingConcrete(c);
        EXPECT_EQ(Text(memo.Stecon.Formula), k.formula) << k.what;
        EXPECT_EQ(Text(memo.Stecon.Value), k.value) << k.what;
    }
}

TEST_F(GirderBelowItemsTest, AThickeningLengthThatDoesNotParseAddsNothingAndIsReportedOnce) {
    m.WidthStart = 1.0f;
    Use({Thickening("1.0+", 0.1f)});
    CalcGirderLevellingConcrete(c);
    CalcGirderGroundWork(c);
    EXPECT_EQ(Text(memo.Stecon.Formula), "6.85*1.10*0.050");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("1.0+"), std::string::npos);
}

TEST_F(GirderBelowItemsTest, LevellingFormworkOnlyWhenCountedAndThick) {
    m.WidthStart = 1.0f;
    struct Case {
        uint8_t panel;
        float thickness;
        const char* formula;
    };
    const Case cases[] = {{1, 0.05f, "6.85*2"}, {0, 0.05f, ""}, {1, 0, ""}};
    for (const Case& k : cases) {
        InitMemoWork(*w);
        c.SuteconPanel = k.panel;
        m.LevellingThickness = k.thickness;
        CalcGirderLevellingFormwork(c);
        EXPECT_EQ(Text(memo.SteconFormwork.Formula), k.formula) << int(k.panel) << " " << k.thickness;
    }
}

// Location 2: 捨コン, item 5 (an area), item 4 twice, a damaged item number and item 6 without a
// name, under a girder 1.00 wide over 5.00 m whose layers reach 0.10 m beyond its faces.
TEST_F(GirderBelowItemsTest, TheLayersOfTheLocationInOrder) {
    InputDefaultsState& d = Defaults();
    d.BelowItemNames[1] = "捨コン";
    d.BelowItemNames[4] = "砕石";
    d.BelowItemNames[5] = "防湿シート";
    d.BelowItemUnits[4] = 3;
    d.BelowItemUnits[5] = 2;
    d.BelowLayers[2].Items = {1, 5, 4, 4, 99, 6, 0, 0, 0, 0};
    d.BelowLayers[2].Thickness = {0.05f, 0.05f, 0.1f, 0.2f, 0.3f, 0.3f, 0, 0, 0, 0};
    m.MemberSpecType = 2;
    m.WidthStart = 1.0f;
    m.FloorClearLength = 5.0f;
    m.GroundWorkProjection = 0.1f;
    m.LevellingProjection = 0;
    CalcGirderBelowRows(c);
    EXPECT_EQ(Text(memo.Stecon.Formula), "5.00*1.00*0.050");
    EXPECT_EQ(Text(memo.BelowFormulas[1]), "5.00*1.20");
    EXPECT_EQ(Text(memo.BelowValues[1]), "6.00");
    EXPECT_EQ(Text(memo.BelowFormulas[0]), "5.00*1.20*0.200");
    EXPECT_EQ(Text(memo.BelowValues[0]), "1.20");
    EXPECT_EQ(Text(memo.BelowValues[2]), "0.00");  // item 6 has no name
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find(kBelowItemMessage), std::string::npos);
    CalcGirderBelowRows(c);
    EXPECT_EQ(messages.shown.size(), 1u);
    // Every item 4..10 as a volume: 0.30 + 0.60 + 1.20.
    EXPECT_FLOAT_EQ(SumGirderBelowItems(c), 2.1f);
    m.StripFootingName = "N1";
    EXPECT_FLOAT_EQ(SumGirderBelowItems(c), 0);
}

TEST_F(GirderBelowItemsTest, ThickeningLengthsByTypeAndFootingEndCase) {
    m.StartOverFootingLength = 0.3f;
    m.EndOverFootingLength = 0.4f;
    m.TopLevelStart = m.TopLevelEnd = -0.3f;
    m.StartNodeTopLevel = m.EndNodeTopLevel = -0.3f;
    struct Case {
        MashiconRecord t;
        int32_t start, end;
        float startNodeTop, expected;
    };
    const Case cases[] = {
        {Thickening("L", 0, 0.1f, 1), 5, 5, -0.3f, 6.0f},
        {Thickening("L", 0, 0.1f, 1), 5, 1, 0.0f, 5.7f},
        {Thickening("L", 0, 0.1f, 2), 4, 1, -0.3f, 5.7f},
        {Thickening("l", 0, 0.1f, 5), 1, 6, -0.3f, 5.6f},
        {Thickening("1", 0.1f, 0, 3, kWholeMember), 5, 5, -0.3f, 5.3f},
        {Thickening("2", 0, 0.1f, 2, kFromStart), 1, 2, -0.3f, 2.0f},
        {Thickening("2", 0, 0.1f, 2, kFromStart), 2, 1, -0.3f, 1.7f},
        {Thickening("2", 0, 0.1f, 4, kFromEnd), 5, 5, -0.3f, 2.0f},
        {Thickening("L", 0, 0.1f, 7), 5, 5, -0.3f, 6.0f},
        {Thickening("L", 0, 0.1f, 2, 12345), 2, 2, -0.3f, 5.3f},
    };
    for (const Case& k : cases) {
        m.StartNodeTopLevel = k.startNodeTop;
        EXPECT_NEAR(ThickeningLength(*w, k.t, 6.0f, k.start, k.end), k.expected, 1e-5f)
            << k.t.LengthText.text << " type " << k.t.ThickeningType << " cases " << k.start << k.end;
    }
}

// Ground at -0.30 over a girder 0.50 wide and 1.20 deep from -0.30 to -1.50 on 0.05 levelling
// concrete and 0.05 ground work, 6.00 m between its faces; margins of pattern 1.
class GirderEarthworkTest : public GirderBelowItemsTest {
  protected:
    void SetUp() override {
        GirderBelowItemsTest::SetUp();
        m.GirderA = m.WidthStart = m.WidthEnd = 0.5f;
        m.GirderB = m.DepthStart = m.DepthEnd = 1.2f;
        m.FloorClearLength = m.ClearLengthCopy = 6.0f;
        m.StartOverFootingLength = m.EndOverFootingLength = 0;
        m.TopLevelStart = m.TopLevelEnd = -0.3f;
        m.BottomLevelStart = m.BottomLevelEnd = -1.5f;
        Ground(-0.3f);
        m.LevellingThickness = m.GroundWorkThickness = 0.05f;
        m.RubbleThickness = 0;
        m.BelowItemsDepth = 0.1f;
        m.GroundWorkProjection = 0.1f;
        m.ListFlags = {1, 1, 1};
        memo.GroundWork.Value.Set("0.30");
        memo.Stecon.Value.Set("0.20");
        memo.Concrete.Main.Value.Set("7.20");
    }
    void Ground(float level) { m.StartPointHeight = m.EndPointHeight = level; }
};

TEST_F(GirderEarthworkTest, TheGroundBandGivesTheSurplusSoil) {
    struct Case {
        float ground;
        const char *excavation, *fill, *surplus, *surplusValue, *backfill;
        float length;
    };
    // r = ground + 1.50 + 0.10; margins 0.3 r / 2 + 0.4.
    const Case cases[] = {
        {-0.3f, "(0.50+0.60*2)*6.00*1.30", "", "0.30+0.20+7.20+0.00", "7.70", "5.56", 6.0f},
        {-0.9f, "(0.50+0.51*2)*6.00*0.70", "", "0.30+0.20+3.60+0.00", "4.10", "2.28", 6.0f},
        {-1.52f, "(0.50+0.41*2)*6.00*0.08", "", "0.30+0.12+0.00", "0.42", "0.21", 6.0f},
        {-1.57f, "(0.50+0.40*2)*6.00*0.03", "", "+0.00", "0.00", "0.23", 6.0f},
        {-1.7f, "", "(0.50+0.10*2)*6.00*0.10", "+0.00", "0.00", "0.00", 0},
    };
    for (const Case& k : cases) {
        SetUp();
        m.ExcavationLength = 9;
        Ground(k.ground);
        CalcGirderEarthwork(c);
        EXPECT_EQ(Text(memo.Excavation.Formula), k.excavation) << k.ground;
        EXPECT_EQ(Text(memo.Fill.Formula), k.fill) << k.ground;
        EXPECT_EQ(Text(memo.Surplus.Formula), k.surplus) << k.ground;
        EXPECT_EQ(Text(memo.Surplus.Value), k.surplusValue) << k.ground;
        EXPECT_EQ(Text(memo.Backfill.Value), k.backfill) << k.ground;
        EXPECT_FLOAT_EQ(m.ExcavationLength, k.length) << k.ground;
    }
}

TEST_F(GirderEarthworkTest, ExcavationValueAndCount) {
    CalcGirderEarthwork(c);
    // (0.50 + 1.20) * 6.00 * 1.30
    EXPECT_EQ(Text(memo.Excavation.Value), "13.26");
    EXPECT_EQ(Text(memo.Excavation.Count), "=13.26*1");
    EXPECT_EQ(Text(memo.Backfill.Formula), "13.26-7.70");
}

TEST_F(GirderEarthworkTest, FootingsAtTheEndsKeepTheirOwnMargins) {
    m.StartNodeKind = m.EndNodeKind = 1;
    m.StartNodeName = "F1";
    m.EndNodeName = kStripFootingNode;
    m.StartFootingBase = -2.0f;
    m.EndFootingBase = -2.0f;
    CalcGirderEarthwork(c);
    // The start footing's margin for 1.70: 0.255 + 0.4.
    EXPECT_NEAR(m.ExcavationLength, 5.345f, 1e-5f);
    EXPECT_EQ(Text(memo.Excavation.Formula), "(0.50+0.60*2)*5.35*1.30");
}

TEST_F(GirderEarthworkTest, ThickeningsUnderTheBottomDeepenAndAreBuried) {
    MashiconRecord whole = Thickening("L", 0, 0.2f, 2);
    whole.ConcreteOn = 1;
    MashiconRecord part = Thickening("1.5", 0, 0.1f, 5, kFromStart);
    // The whole one is not counted again as a part.
    Use({whole, part});
    m.StartOverFootingLength = 0.5f;
    CalcGirderEarthwork(c);
    // r = 1.30 + 0.20; the part from the start end runs 1.50 - 0.50.
    EXPECT_EQ(Text(memo.Excavation.Formula), "(0.50+0.63*2)*6.00*1.50+(0.50+0.63*2)*1.00*0.100");
    // Buried: 0.50 * 0.20 * 6.00 of the whole one; the part has its concrete off.
    EXPECT_EQ(Text(memo.Surplus.Formula), "0.30+0.20+7.20+0.60");
}

TEST_F(GirderEarthworkTest, GirdersWithoutEarthwork) {
    struct Case {
        const char* what;
        std::function<void(MemberWork&)> change;
        bool formulas;
        float length;
    };
    const Case cases[] = {
        {"a beam", [](MemberWork& x) { x.GirderKind = 2; }, false, 0},
        {"switched off", [](MemberWork& x) { x.ListFlags[2] = 0; }, false, 0},
        {"on a strip footing", [](MemberWork& x) { x.StripFootingName = "N1"; }, true, 6.0f},
    };
    for (const Case& k : cases) {
        SetUp();
        m.ExcavationLength = 9;
        k.change(m);
        CalcGirderEarthwork(c);
        EXPECT_EQ(memo.Excavation.Formula.Empty(), !k.formulas) << k.what;
        for (const MemoLine* line : {&memo.Excavation, &memo.Fill, &memo.Surplus, &memo.Backfill})
            EXPECT_TRUE(line->Value.Empty()) << k.what;
        EXPECT_FLOAT_EQ(m.ExcavationLength, k.length) << k.what;
    }
}

TEST(StripFootingSegmentTest, TheSegmentAndItsFile) {
    test::TempDir dir;
    auto w = std::make_unique<CalcWork>();
    auto plans = std::make_unique<CalcFszInputs>();
    auto lists = std::make_unique<LstData>();
    w->CalcFloor = 1;
    LineMemberScene s{*w, *plans, *lists, 1};
    CalcRunSettings run;
    run.WorkDir = dir.Path();
    const auto write = [&] {
        ResultFileSet files(*w, run);
        WriteStripFootingSegments(*w, files);
    };
    write();
    EXPECT_EQ(test::ReadFile(dir.Path() / kStripFootingFile), std::string(4, '\0'));

    MemberWork& m = w->Member;
    m.StripFootingName = "N1";
    m.FloorClearLength = 5.4f;
    m.GirderA = 0.4f;
    m.GirderB = 0.9f;
    m.StartPointHeight = -0.5f;
    m.EndPointHeight = -0.7f;
    m.BottomLevelStart = -1.5f;
    m.BottomLevelEnd = -1.7f;
    StripFootingRecord& r = AddStripFootingSegment(s, 1.94f);
    r.ClearLength = 5.0f;
    r.Label.Set("X1:Y1～Y2..[#1.1]");
    write();
    const std::string bytes = test::ReadFile(dir.Path() / kStripFootingFile);
    ASSERT_EQ(bytes.size(), 4 + StripFootingRecord::Size);
    RecordReader in(bytes);
    EXPECT_EQ(in.ReadInt32(), 1);
    StripFootingRecord back;
    back.Read(in);
    EXPECT_EQ(back.Name.Text(), "N1");
    EXPECT_FLOAT_EQ(back.Length, 5.4f);
    EXPECT_FLOAT_EQ(back.GrossLength, 5.4f);  // no girders at its ends
    EXPECT_FLOAT_EQ(back.GirderWidth, 0.4f);
    EXPECT_FLOAT_EQ(back.GirderDepth, 0.9f);
    EXPECT_NEAR(back.LevelDiff, -1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(back.GirderConcrete, 1.94f);
    EXPECT_FLOAT_EQ(back.ClearLength, 5.0f);
    EXPECT_NEAR(back.MeanLevel, -0.6f, 1e-6f);
    EXPECT_EQ(back.Label.Text(), "X1:Y1～Y2..[#1.1]");
}

FixRecord Opening(const char* name, int32_t code, int32_t line, int32_t inLine) {
    FixRecord f;
    f.Name.Set(name);
    f.Position = code;
    f.Street = line;
    f.Segment = inLine;
    return f;
}

OpeningCalcRecord OpeningType(const char* name, const char* girder, const char* kind, const char* width) {
    OpeningCalcRecord t;
    t.Name.Set(name);
    t.WallBeamName.Set(girder);
    t.Shape.Set(kind);
    t.Sizes[0].Set(width);
    return t;
}

// Floor 1: a wall line of two spans and another line; the wall girders WG1 and AW1WG1 listed.
class WallGirderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        w->CalcFloor = 1;
        w->CalcType = kMemberGirder;
        plans->FszData[1].SpansPerLine = {2, 1};
        for (const char* name : {"WG1", "AW1WG1"}) {
            GirderLstRecord& g = lists->Girders[1].emplace_back();
            g.Name.text = name;
            g.Sections = {GirderSection{0.3f, 0.6f, 0, 0}, {0.3f, 0.6f, 0, 0}, {0.3f, 0.6f, 0, 0}};
        }
    }
    test::ScriptedMessages messages;
    std::unique_ptr<CalcWork> w = std::make_unique<CalcWork>();
    std::unique_ptr<CalcFszInputs> plans = std::make_unique<CalcFszInputs>();
    std::unique_ptr<LstData> lists = std::make_unique<LstData>();
    LineMemberScene s{*w, *plans, *lists, 1};
};

TEST_F(WallGirderTest, OpeningsOfTheWallAreMergedAndFxNamesTakeTheirSizes) {
    const std::vector<FixRecord> fixes{Opening("AW1WG1", 300, 0, 0), Opening("fx1", 0, 0, 0),
                                       Opening("FX2", 0, 0, 0),      Opening("AW1WG1", 300, 0, 1),
                                       Opening("AW1WG1", 300, 1, 0), Opening("AW1WG1", 200, 0, 1)};
    std::vector<FixSizeRecord> sizes(2);
    sizes[0].Name.Set("fx1");
    sizes[0].Sizes[0].Set("0.8");
    sizes[1].Name.Set("fx1");
    sizes[1].Sizes[0].Set("0.9");
    sizes[1].Sizes[1].Set("2.1");
    const std::vector<WallGirderRecord> records =
        CollectWallGirders(*w, OpeningsBySpan(fixes), sizes, plans->FszData[1].SpansPerLine, 0, 1);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].Name, "AW1WG1");
    EXPECT_EQ(records[0].Count, 2);
    EXPECT_EQ(records[1].Name, "0.9*2.1");
    EXPECT_EQ(records[2].Name, "FX2");
    EXPECT_EQ(records[3].NameCode, 200);
    EXPECT_EQ(records[3].Count, 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, std::string(kFxMessage) + " FX2");
}

TEST_F(WallGirderTest, EachWallGirderTakesItsOpeningType) {
    const std::vector<OpeningCalcRecord> types{
        OpeningType("AW1", "WG1", "", ""),     OpeningType("AW2", "WG1", "15", "0.9"),
        OpeningType("AW3", "WG1", "2", "1.0"), OpeningType("AW3", "WG1", "3", "1.2"),
        OpeningType("AW3", "WG2", "4", "2.0"),
    };
    struct Case {
        WallGirderRecord r;
        bool computed;
        const char *girder, *label;
        int32_t kind;
        float length;
        std::size_t messages;
    };
    const Case cases[] = {
        {{"AW1WG1", 300, 2}, true, "WG1", "AW1", 1, 0, 0},
        {{"AW2WG1", 300, 1}, true, "WG1", "AW2", 15, 1.8f, 0},
        {{"AW3WG1", 300, 1}, true, "WG1", "AW3", 3, 1.2f, 0},
        {{"AW3WG1", 99, 1}, false, "", "AW3WG1", 7, 5, 0},
        {{"AW3ZZ9", 300, 1}, false, "ZZ9", "AW3ZZ9", 7, 5, 1},
        {{"AW1WG1", 900, 1}, true, "AW1WG1", "", 0, 0, 1},
    };
    for (const Case& k : cases) {
        MemberWork& m = w->Member;
        m.OpeningKind = 7;
        m.SpanL = 5;
        messages.shown.clear();
        w->Setup.ReportedMessages.clear();
        EXPECT_EQ(SetupWallGirder(s, k.r, types), k.computed) << k.r.Name << " " << k.r.NameCode;
        EXPECT_EQ(m.MemberName, k.girder) << k.r.Name;
        EXPECT_EQ(m.WallGirderLabel, k.label) << k.r.Name;
        EXPECT_EQ(m.MemberPieces, k.r.Count) << k.r.Name;
        EXPECT_EQ(m.OpeningKind, k.kind) << k.r.Name;
        EXPECT_NEAR(m.SpanL, k.length, 1e-6f) << k.r.Name;
        EXPECT_EQ(messages.shown.size(), k.messages) << k.r.Name;
    }
}

}  // namespace
}  // namespace tesk
