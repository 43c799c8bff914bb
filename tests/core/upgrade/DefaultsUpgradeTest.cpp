#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "core/base/ShiftJis.h"
#include "core/lists/LstRecords.h"
#include "core/project/InputDefaults.h"
#include "core/shiyo/ShiyoFiles.h"
#include "core/state/Global.h"
#include "core/upgrade/DefaultsUpgrade.h"
#include "core/upgrade/OldFiles.h"
#include "core/upgrade/OldImage.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {
namespace fs = std::filesystem;
using test::Put32;
using test::PutF;
using test::PutStr;

// RangeMax.tes: bar rows 1 and 20, formwork types 0 and 4, the five lean-concrete and
// sub-base thicknesses 0.01k and 0.1k, and the fields from the rubble to the tie-bar pitch.
std::string RangeMaxFirst() {
    std::string r(344, '\0');
    PutStr(r, 5 * 1, "D10");
    PutStr(r, 5 * 20, "D51");
    PutF(r, 108 + 4 * 1, 0.56f);
    PutF(r, 108 + 4 * 20, 15.9f);
    PutStr(r, 192, Utf8ToSjis("普通型枠"));
    PutStr(r, 192 + 9 * 4, "KATA4");
    for (int k = 0; k < 5; ++k) {
        PutF(r, 240 + 4 * static_cast<std::size_t>(k), 0.01f * static_cast<float>(k + 1));
        PutF(r, 260 + 4 * static_cast<std::size_t>(k), 0.1f * static_cast<float>(k + 1));
    }
    PutF(r, 280, 0.2f);  // rubble
    for (int i = 0; i < 5; ++i)
        PutF(r, 284 + 4 * static_cast<std::size_t>(i), static_cast<float>(i + 1));  // web bar from, to
    for (int i = 0; i < 8; ++i)
        Put32(r, 304 + 4 * static_cast<std::size_t>(i), 11 + i);  // web bar diameters, counts
    Put32(r, 336, 9);
    Put32(r, 340, 300);
    return r;
}

class DefaultsUpgrade : public ::testing::Test {
  protected:
    void SetUp() override {
        Defaults().MxRangeData.DiaNames[30] = "X";
        Defaults().MxRangeData.UnitWeights[30] = 1;
        Defaults().MxRangeData.KataNames[50] = "Y";
        Defaults().MxRangeData.KataNames[100] = "keep";
        Defaults().MxRangeData.JointFlags.fill(1);
        Defaults().BarGradeNames[5] = "SD390";
        Defaults().BelowItemUnits[1] = 2;
        Defaults().BelowLayers[12].Items[0] = 7;
    }
    test::TempDir dir;
    test::ScriptedMessages messages;
};

TEST_F(DefaultsUpgrade, FirstGenerationDefaultsOfTheWorkFolderBecomeTheCurrentFiles) {
    dir.Write("RangeMax.tes", RangeMaxFirst());
    EXPECT_TRUE(RunConversion(MxRangeDataConvertForData, dir.Path()));
    EXPECT_EQ(dir.Read("RangeMaxNew.tes"), RangeMaxFirst() + std::string(16, '\0'));
    std::string now = dir.Read("RangeMaxNew2.tes");
    ASSERT_EQ(now.size(), 1944u);
    auto r = RecordFromImage<MxRangeRecord>(now);
    EXPECT_EQ(r.DiaNames[1], "D10");
    EXPECT_EQ(r.DiaNames[20], "D51");
    EXPECT_EQ(r.DiaNames[30], "");
    EXPECT_FLOAT_EQ(r.UnitWeights[20], 15.9f);
    EXPECT_FLOAT_EQ(r.UnitWeights[30], 0);
    EXPECT_EQ(r.KataNames[0], "普通型枠");
    EXPECT_EQ(r.KataNames[4], "KATA4");
    EXPECT_EQ(r.KataNames[50], "");
    EXPECT_EQ(r.KataNames[100], "keep");
    EXPECT_FLOAT_EQ(r.LeanConcreteThickness[4], 0.05f);
    EXPECT_FLOAT_EQ(r.SubBaseThickness[0], 0.1f);
    EXPECT_FLOAT_EQ(r.RubbleThickness, 0.2f);
    EXPECT_FLOAT_EQ(r.WebBarFrom[0], 1);
    EXPECT_FLOAT_EQ(r.WebBarTo[1], 5);
    EXPECT_EQ(r.WebBarDia[0], 11);
    EXPECT_EQ(r.WebBarCount[3], 18);
    EXPECT_EQ(r.TieBarDia, 9);
    EXPECT_EQ(r.TieBarPitch, 300);
    for (auto f : r.JointFlags) EXPECT_EQ(f, 0);
    EXPECT_EQ(Defaults().BarGradeNames[5], "");

    // The location table: the converted thicknesses in rows 1..5, two spare rows after.
    ASSERT_TRUE(ReadBelowItems(dir.Path()));
    EXPECT_EQ(Defaults().BelowItemNames[1], "捨コン");
    EXPECT_EQ(Defaults().BelowItemNames[3], "ﾗｯﾌﾟﾙ");
    EXPECT_EQ(Defaults().BelowItemUnits[1], 2);  // the work folder keeps the units held
    EXPECT_EQ(Defaults().BelowLayers[3].Items[1], 2);
    EXPECT_FLOAT_EQ(Defaults().BelowLayers[3].Thickness[0], 0.03f);
    EXPECT_FLOAT_EQ(Defaults().BelowLayers[3].Thickness[1], 0.3f);
    EXPECT_FLOAT_EQ(Defaults().BelowLayers[8].Thickness[0], 0.05f);
    EXPECT_FLOAT_EQ(Defaults().BelowLayers[8].Thickness[1], 0.06f);
    EXPECT_EQ(Defaults().BelowLayers[9].Items[0], 0);
    EXPECT_EQ(Defaults().BelowLayers[12].Items[0], 0);
    EXPECT_EQ(dir.Read("RangeMax.tes"), RangeMaxFirst());
}

// ShiyoType.tes: concrete names 0 and 4, and three elements of the 18 arrays.
std::string ShiyoTypeFirst() {
    std::string s(7236, '\0');
    PutStr(s, 0, "FC21");
    PutStr(s, 28, "FC36");
    Put32(s, 32 + 4 * 1, 7);              // types of kind 0, floor 1
    Put32(s, 32 + 400 * 9 + 4 * 100, 4);  // shiyo of kind 0, floor 100
    Put32(s, 32 + 400 * 17 + 4 * 50, 2);  // shiyo of kind 8, floor 50
    return s;
}

TEST_F(DefaultsUpgrade, TheProgramFolderUpgradesItsBarGradesAndConcreteTypes) {
    dir.Write("RangeMax.tes", RangeMaxFirst());
    std::string grades(220, '\0');
    PutStr(grades, 0, "SD295A");
    PutStr(grades, 19 * 11, "SD490");
    dir.Write("ReinBarType.tes", grades);
    dir.Write("ShiyoType.tes", ShiyoTypeFirst());
    EXPECT_TRUE(RunConversion(MxRangeDataConvertForProg, dir.Path()));
    ASSERT_TRUE(ReadBarGrades(dir.Path()));
    EXPECT_EQ(Defaults().BarGradeNames[1], "SD295A");
    EXPECT_EQ(Defaults().BarGradeNames[20], "SD490");
    EXPECT_EQ(Defaults().BarGradeNames[21], "");
    auto types = RecordFromImage<ShiyoTypeRecord>(dir.Read("ShiyoTypeNew.tes"));
    EXPECT_EQ(types.ConcreteNames[0], "FC21");
    EXPECT_EQ(types.ConcreteNames[4], "FC36");
    EXPECT_EQ(types.ConcreteNames[5], "");
    EXPECT_EQ(types.ConcreteType[0][0], 7);
    EXPECT_EQ(types.SpecNo[0][99], 4);
    EXPECT_EQ(types.SpecNo[8][49], 2);
    EXPECT_EQ(types.SpecNo[8][48], 0);
    ASSERT_TRUE(ReadBelowItems(dir.Path()));
    EXPECT_EQ(Defaults().BelowItemUnits[1], 3);  // the shared table starts in m³
    EXPECT_EQ(Defaults().BelowItemUnits[3], 3);
}

TEST_F(DefaultsUpgrade, FoldersWithoutOldDefaultsAreLeftAlone) {
    dir.Write("ReinBarType.tes", std::string(220, '\0'));
    dir.Write("ShiyoType.tes", ShiyoTypeFirst());
    EXPECT_TRUE(RunConversion(MxRangeDataConvertForProg, dir.Path()));
    EXPECT_TRUE(RunConversion(MxRangeDataConvertForData, dir.Path()));
    EXPECT_FALSE(fs::exists(dir / "ReinBarTypeNew2.tes"));
    EXPECT_FALSE(fs::exists(dir / "ShiyoTypeNew.tes"));
    EXPECT_FALSE(fs::exists(dir / "RangeBelowItem.tes"));

    // A current project rewrites only its location table when that alone is missing.
    dir.Write("RangeMaxNew2.tes", "current");
    dir.Write("RangeBelowItem.tes", "current");
    dir.Write("ReinBarTypeNew2.tes", "current");
    dir.Write("ShiyoTypeNew.tes", "current");
    EXPECT_TRUE(RunConversion(MxRangeDataConvertForData, dir.Path()));
    EXPECT_EQ(dir.Read("RangeMaxNew2.tes"), "current");
    fs::remove(dir / "RangeBelowItem.tes");
    EXPECT_TRUE(RunConversion(MxRangeDataConvertForData, dir.Path()));
    EXPECT_EQ(dir.Read("RangeMaxNew2.tes"), RecordImage(Defaults().MxRangeData));
    EXPECT_EQ(dir.Read("RangeBelowItem.tes").size(), 1350u);
    EXPECT_EQ(dir.Read("ReinBarTypeNew2.tes"), "current");
}

TEST_F(DefaultsUpgrade, DamagedOldDefaultsAreRefusedWithoutWritingAnything) {
    std::string outOfRange = ShiyoTypeFirst();
    Put32(outOfRange, 36, 500);  // a concrete type past the table
    std::string nanWeight = RangeMaxFirst();
    PutF(nanWeight, 108 + 4 * 20, std::numeric_limits<float>::quiet_NaN());
    std::string infinitePitch = RangeMaxFirst() + std::string(16, '\0');
    PutF(infinitePitch, 284, std::numeric_limits<float>::infinity());
    struct Case {
        const char* what;
        const char* file;
        std::string bytes;
        std::string message;
    };
    const Case cases[] = {
        {"short defaults", "RangeMax.tes", RangeMaxFirst().substr(0, 300),
         std::string(kRangeMaxBroken) + "\r\nRangeMax.tes"},
        {"short second defaults", "RangeMaxNew.tes", std::string(344, '\0'),
         std::string(kRangeMaxBroken) + "\r\nRangeMaxNew.tes"},
        {"bar weight no number", "RangeMax.tes", nanWeight,
         std::string(kRangeMaxBroken) + "\r\nRangeMax.tes"},
        {"second defaults' web bar infinite", "RangeMaxNew.tes", infinitePitch,
         std::string(kRangeMaxBroken) + "\r\nRangeMaxNew.tes"},
        {"short bar grades", "ReinBarType.tes", std::string(100, '\0'),
         std::string(kRangeMaxBroken) + "\r\nReinBarType.tes"},
        {"short concrete types", "ShiyoType.tes", ShiyoTypeFirst().substr(0, 7000),
         std::string(kShiyoBrokenMessage) + "\r\nShiyoType.tes"},
        {"type out of range", "ShiyoType.tes", outOfRange,
         std::string(kShiyoBrokenMessage) + "\r\nShiyoType.tes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir project;
        if (std::string_view(c.file) != "RangeMaxNew.tes") project.Write("RangeMax.tes", RangeMaxFirst());
        project.Write(c.file, c.bytes);
        messages.shown.clear();
        EXPECT_FALSE(RunConversion(MxRangeDataConvertForData, project.Path()));
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.message});
        EXPECT_FALSE(fs::exists(project / "RangeMaxNew2.tes"));
        EXPECT_FALSE(fs::exists(project / "RangeBelowItem.tes"));
        EXPECT_EQ(Defaults().MxRangeData.KataNames[50], "Y");  // the tables as they were
        EXPECT_EQ(Defaults().BelowLayers[12].Items[0], 7);
    }
}

}  // namespace
}  // namespace tesk
