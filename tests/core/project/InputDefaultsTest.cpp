#include "core/project/InputDefaults.h"

#include <gtest/gtest.h>

#include "core/app/Global.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

TEST(InputDefaults, BuiltInDefaultsLeaveOtherFieldsAlone) {
    MxRangeData.DiaNames[10] = "D38";
    MxRangeData.KataNames[5] = "特殊";
    MxRangeData.JointFlags.fill(1);
    SetMxRangeDefaults();
    EXPECT_EQ(MxRangeData.DiaNames[0], "   ");
    EXPECT_EQ(MxRangeData.DiaNames[9], "D35");
    EXPECT_EQ(MxRangeData.DiaNames[10], "D38");
    EXPECT_FLOAT_EQ(MxRangeData.UnitWeights[2], 0.995f);
    EXPECT_EQ(MxRangeData.KataNames[4], "型枠Ｂ＊");
    EXPECT_EQ(MxRangeData.KataNames[5], "特殊");
    EXPECT_FLOAT_EQ(MxRangeData.SubBaseThickness[4], 0.05f);
    EXPECT_EQ(MxRangeData.JointFlags[13], 0);
}

TEST(InputDefaults, ReadsWholeFilesAndIgnoresShortOnes) {
    test::TempDir dir;
    RecordWriter grades;
    for (int i = 1; i <= 100; ++i) grades.WriteShortString(i == 1 ? "SD295A" : "SD345", 10);
    dir.Write("reinbartypenew2.tes", grades.Bytes());
    RecordWriter below;
    for (int i = 1; i <= 10; ++i) below.WriteShortString(i == 4 ? "砕石" : "", 10);
    for (int i = 1; i <= 10; ++i) below.WriteInt32(i == 4 ? 2 : 3);
    for (int i = 1; i <= 15; ++i) {
        BelowLayerRecord r;
        r.Items[0] = i % 11;
        r.Thickness[0] = 0.1f;
        r.Write(below);
    }
    dir.Write("RangeBelowItem.tes", below.Bytes());
    dir.Write("RangeMaxNew2.tes", std::string(100, '\0'));  // short: refused
    RecordWriter zatsu;
    for (const char* n : {"手摺", "庇", "設備基礎"}) zatsu.WriteShortString(n, 10);
    dir.Write("ZatsuName.tes", zatsu.Bytes());

    MxRangeData.DiaNames[1] = "keep";
    EXPECT_FALSE(ReadRangeMax(dir.Path()));
    EXPECT_EQ(MxRangeData.DiaNames[1], "keep");
    EXPECT_TRUE(ReadBarGrades(dir.Path()));
    EXPECT_EQ(BarGradeNames[1], "SD295A");
    EXPECT_EQ(BarGradeNames[100], "SD345");
    EXPECT_TRUE(ReadBelowItems(dir.Path()));
    EXPECT_EQ(BelowItemNames[4], "砕石");
    EXPECT_EQ(BelowItemUnits[4], 2);
    EXPECT_EQ(BelowLayers[15].Items[0], 4);
    EXPECT_TRUE(ReadZatsuNames(dir.Path()));
    EXPECT_EQ(ZatsuNames[2], "設備基礎");
    EXPECT_FALSE(ReadZatsuNames(dir.Path() / "none"));
}

}  // namespace
}  // namespace tesk
