#include <gtest/gtest.h>

#include "core/state/Global.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

std::vector<std::string> Names() {
    return {Building().FloorNames.begin() + 1, Building().FloorNames.begin() + 1 + Building().FloorCount};
}

TEST(BuildFloorNames, NamesFloorsWithTheirLevels) {
    struct Case {
        int b, a, p;
        std::vector<std::string> names;
    } cases[] = {
        {1, 3, 1, {"基礎", "B1F/1G", "1F/2G", "2F/3G", "3F/PH1G", "PH1F/PRG"}},
        {0, 1, 0, {"基礎", "1F/RG"}},
        {0, 0, 0, {"基礎"}},
        {0, 0, 1, {"基礎", "PH1F/PRG"}},
        {2, 2, 0, {"基礎", "B2F/B1G", "B1F/1G", "1F/2G", "2F/RG"}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(BuildFloorNames(c.b, c.a, c.p));
        EXPECT_EQ(Building().FloorCount, static_cast<int>(c.names.size()));
        EXPECT_EQ(Names(), c.names) << c.b << " " << c.a << " " << c.p;
    }
}

TEST(BuildFloorNames, TopOfTenFloorsAndTenByteCut) {
    ASSERT_TRUE(BuildFloorNames(2, 10, 0));
    EXPECT_EQ(Building().FloorCount, 13);
    EXPECT_EQ(Building().FloorNames[2], "B2F/B1G");
    EXPECT_EQ(Building().FloorNames[13], "10F/RG");
    ASSERT_TRUE(BuildFloorNames(0, 98, 1));
    EXPECT_EQ(Building().FloorCount, 100);
    EXPECT_EQ(Building().FloorNames[99], "98F/PH1G");
    EXPECT_EQ(Building().FloorNames[98], "97F/98G");
    EXPECT_EQ(Building().FloorNames[100], "PH1F/PRG");
}

TEST(BuildFloorNames, RefusesCountsBeyondTheTables) {
    ASSERT_TRUE(BuildFloorNames(0, 2, 0));
    EXPECT_FALSE(BuildFloorNames(0, 100, 0));  // 101 floors with the foundation
    EXPECT_FALSE(BuildFloorNames(50, 50, 61));
    EXPECT_FALSE(BuildFloorNames(-1, 3, 0));
    EXPECT_FALSE(BuildFloorNames(INT32_MAX, INT32_MAX, INT32_MAX));
    EXPECT_EQ(Building().FloorCount, 3);
    EXPECT_EQ(Building().FloorNames[3], "2F/RG");
}

TEST(BarDiaName, UsesTheBarTable) {
    Defaults().MxRangeData.DiaNames[1] = "D10";
    Defaults().MxRangeData.DiaNames[2] = "D13";
    Defaults().MxRangeData.DiaNames[100] = "D51";
    struct Case {
        int d1, d2;
        const char* expected;
    } cases[] = {
        {0, 0, "D"},      {2, 0, "D13"},   {2, 1, "D13.D10"}, {100, 0, "D51"},
        {101, 0, "keep"}, {2, -1, "keep"}, {1, 101, "keep"},  {-1, 0, "keep"},
    };
    for (const auto& c : cases) {
        std::string r = "keep";
        BarDiaName(c.d1, c.d2, r);
        EXPECT_EQ(r, c.expected) << c.d1 << "," << c.d2;
    }
}

TEST(ReadFloorNames, OverridesNamesAndAreasFromTheWorkFolder) {
    ASSERT_TRUE(BuildFloorNames(0, 3, 0));
    Building().FloorAreas.fill(0);
    test::TempDir dir;
    RecordWriter names;
    names.WriteInt32(2);
    names.WriteShortString("地下", 10);
    names.WriteShortString("一階", 10);
    dir.Write("floorname.TES", names.Bytes());
    RecordWriter areas;
    areas.WriteInt32(3);
    areas.WriteSingle(100.5f);
    areas.WriteSingle(200.f);  // third value missing: the file is short
    dir.Write("KaiArea.tes", areas.Bytes());

    ReadFloorNames(dir.Path());
    EXPECT_EQ(Building().FloorNames[1], "地下");
    EXPECT_EQ(Building().FloorNames[2], "一階");
    EXPECT_EQ(Building().FloorNames[3], "2F/3G");
    EXPECT_EQ(Building().FloorAreas[1], 100.5f);
    EXPECT_EQ(Building().FloorAreas[2], 200.f);
    EXPECT_EQ(Building().FloorAreas[3], 0.f);
    EXPECT_EQ(Building().FloorCount, 4);
}

TEST(ReadFloorNames, HugeCountInAForeignFileStaysInTheTable) {
    test::TempDir dir;
    RecordWriter names;
    names.WriteInt32(100000);
    for (int i = 0; i < 150; ++i) names.WriteShortString("X" + std::to_string(i), 10);
    dir.Write("FloorName.tes", names.Bytes());
    ReadFloorNames(dir.Path());
    EXPECT_EQ(Building().FloorNames[100], "X99");
}

}  // namespace
}  // namespace tesk
