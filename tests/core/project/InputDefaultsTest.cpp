#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "core/base/Files.h"
#include "core/project/InputDefaults.h"
#include "core/state/Global.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

TEST(InputDefaults, BuiltInDefaultsLeaveOtherFieldsAlone) {
    Defaults().MxRangeData.DiaNames[10] = "D38";
    Defaults().MxRangeData.KataNames[5] = "特殊";
    Defaults().MxRangeData.JointFlags.fill(1);
    SetMxRangeDefaults();
    EXPECT_EQ(Defaults().MxRangeData.DiaNames[0], "   ");
    EXPECT_EQ(Defaults().MxRangeData.DiaNames[9], "D35");
    EXPECT_EQ(Defaults().MxRangeData.DiaNames[10], "D38");
    EXPECT_FLOAT_EQ(Defaults().MxRangeData.UnitWeights[2], 0.995f);
    EXPECT_EQ(Defaults().MxRangeData.KataNames[4], "型枠Ｂ＊");
    EXPECT_EQ(Defaults().MxRangeData.KataNames[5], "特殊");
    EXPECT_FLOAT_EQ(Defaults().MxRangeData.SubBaseThickness[4], 0.05f);
    EXPECT_EQ(Defaults().MxRangeData.JointFlags[13], 0);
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

    Defaults().MxRangeData.DiaNames[1] = "keep";
    EXPECT_FALSE(ReadRangeMax(dir.Path()));
    EXPECT_EQ(Defaults().MxRangeData.DiaNames[1], "keep");
    EXPECT_TRUE(ReadBarGrades(dir.Path()));
    EXPECT_EQ(Defaults().BarGradeNames[1], "SD295A");
    EXPECT_EQ(Defaults().BarGradeNames[100], "SD345");
    EXPECT_TRUE(ReadBelowItems(dir.Path()));
    EXPECT_EQ(Defaults().BelowItemNames[4], "砕石");
    EXPECT_EQ(Defaults().BelowItemUnits[4], 2);
    EXPECT_EQ(Defaults().BelowLayers[15].Items[0], 4);
    EXPECT_TRUE(ReadZatsuNames(dir.Path()));
    EXPECT_EQ(Defaults().ZatsuNames[2], "設備基礎");
    EXPECT_FALSE(ReadZatsuNames(dir.Path() / "none"));
}

// Tables with something in every part, so that each byte range of the files is exercised.
void FillTables() {
    Defaults().MxRangeData = MxRangeRecord{};
    SetMxRangeDefaults();
    Defaults().MxRangeData.KataNames[100] = "最後型枠";
    Defaults().MxRangeData.WebBarFrom = {0.6f, 0.9f, 1.2f};
    Defaults().MxRangeData.WebBarTo = {0.9f, 1.2f};
    Defaults().MxRangeData.WebBarDia = {1, 2, 3, 4};
    Defaults().MxRangeData.TieBarPitch = 200;
    Defaults().MxRangeData.JointFlags[13] = 1;
    for (int i = 1; i <= 100; ++i) Defaults().BarGradeNames[i] = i == 100 ? "SD390" : "SD295A";
    ResetBelowItemNames();
    Defaults().BelowItemNames[10] = "防湿シート";
    for (int i = 1; i <= 10; ++i) Defaults().BelowItemUnits[i] = i == 10 ? 2 : 3;
    for (int i = 1; i <= 15; ++i) {
        Defaults().BelowLayers[i] = BelowLayerRecord{};
        Defaults().BelowLayers[i].Items[0] = i % 11;
        Defaults().BelowLayers[i].Thickness[9] = 0.01f * static_cast<float>(i);
    }
}

void ClearTables() {
    Defaults().MxRangeData = MxRangeRecord{};
    for (auto& g : Defaults().BarGradeNames) g.clear();
    for (auto& n : Defaults().BelowItemNames) n.clear();
    Defaults().BelowItemUnits = {};
    Defaults().BelowLayers = {};
}

TEST(InputDefaults, WritesTheThreeTablesInTheirSizesAndReadsThemBack) {
    test::TempDir dir;
    FillTables();
    WriteInputDefaults(dir.Path());

    const std::string range = dir.Read("RangeMaxNew2.tes");
    const std::string grades = dir.Read("ReinBarTypeNew2.tes");
    const std::string below = dir.Read("RangeBelowItem.tes");
    ASSERT_EQ(range.size(), 1944u);
    ASSERT_EQ(grades.size(), 1100u);
    ASSERT_EQ(below.size(), 1350u);
    EXPECT_EQ(grades.substr(0, 7), "\x06SD295A");
    EXPECT_EQ(grades.substr(1089, 6), "\x05SD390");
    EXPECT_EQ(static_cast<unsigned char>(below[0]), 6u);             // 捨コン in Shift-JIS
    EXPECT_EQ(below.substr(22, 6), "\x05\xD7\xAF\xCC\xDF\xD9");      // ﾗｯﾌﾟﾙ, half-width
    EXPECT_EQ(below.substr(110, 4), std::string("\x03\0\0\0", 4));   // unit of item 1
    EXPECT_EQ(below.substr(146, 4), std::string("\x02\0\0\0", 4));   // unit of item 10
    EXPECT_EQ(below.substr(150, 4), std::string("\x01\0\0\0", 4));   // first layer of location 1
    EXPECT_EQ(below.substr(1270, 4), std::string("\x04\0\0\0", 4));  // first layer of location 15

    ClearTables();
    ASSERT_TRUE(ReadRangeMax(dir.Path()));
    ASSERT_TRUE(ReadBarGrades(dir.Path()));
    ASSERT_TRUE(ReadBelowItems(dir.Path()));
    EXPECT_EQ(Defaults().MxRangeData.KataNames[100], "最後型枠");
    EXPECT_EQ(Defaults().BarGradeNames[100], "SD390");
    EXPECT_EQ(Defaults().BelowItemNames[10], "防湿シート");
    EXPECT_FLOAT_EQ(Defaults().BelowLayers[15].Thickness[9], 0.15f);

    test::TempDir again;
    WriteInputDefaults(again.Path());
    EXPECT_EQ(again.Read("RangeMaxNew2.tes"), range);
    EXPECT_EQ(again.Read("ReinBarTypeNew2.tes"), grades);
    EXPECT_EQ(again.Read("RangeBelowItem.tes"), below);
}

TEST(InputDefaults, OverwritesFilesOfAnySpelling) {
    test::TempDir dir;
    dir.Write("rangemaxnew2.tes", "old");
    dir.Write("REINBARTYPENEW2.TES", "old");
    FillTables();
    WriteInputDefaults(dir.Path());
    EXPECT_EQ(dir.Read("rangemaxnew2.tes").size(), 1944u);
    EXPECT_EQ(dir.Read("REINBARTYPENEW2.TES").size(), 1100u);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path())) ++files;
    EXPECT_EQ(files, 3);
}

TEST(InputDefaults, AFailedWriteChangesNoneOfTheThreeFiles) {
    test::TempDir dir;
    const std::pair<const char*, const char*> old[] = {{"RangeMaxNew2.tes", "old range"},
                                                       {"ReinBarTypeNew2.tes", "old grades"},
                                                       {"RangeBelowItem.tes", "old below"}};
    for (const auto& [name, bytes] : old) dir.Write(name, bytes);
    FillTables();

    // A file size limit between the sizes of the files lets some of them be written, but not all.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limit = saved;
    limit.rlim_cur = 1500;
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    bool threw = false;
    try {
        WriteInputDefaults(dir.Path());
    } catch (const FileError&) {
        threw = true;
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(threw);
    for (const auto& [name, bytes] : old) EXPECT_EQ(dir.Read(name), bytes) << name;
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path())) ++files;
    EXPECT_EQ(files, 3);  // no temporary left behind
}

TEST(InputDefaults, JointStringRoundTripsIn18Bytes) {
    test::TempDir dir;
    Defaults().JointDiaLimit = "16";
    Defaults().JointPitchSmall = "5.5";
    Defaults().JointPitchLarge = "123456";  // cut to string[5]
    WriteJointString(dir.Path());
    const std::string bytes = dir.Read("JointString.tes");
    EXPECT_EQ(bytes, std::string("\x02"
                                 "16\0\0\0"
                                 "\x03"
                                 "5.5\0\0"
                                 "\x05"
                                 "12345",
                                 18));

    Defaults().JointDiaLimit = Defaults().JointPitchSmall = Defaults().JointPitchLarge = "";
    ASSERT_TRUE(ReadJointString(dir.Path()));
    EXPECT_EQ(Defaults().JointDiaLimit, "16");
    EXPECT_EQ(Defaults().JointPitchSmall, "5.5");
    EXPECT_EQ(Defaults().JointPitchLarge, "12345");

    struct Case {
        const char* what;
        std::string bytes;
    } const refused[] = {{"short", bytes.substr(0, 17)}, {"empty", ""}};
    for (const auto& c : refused) {
        test::TempDir other;
        other.Write("JointString.tes", c.bytes);
        Defaults().JointDiaLimit = "13";
        EXPECT_FALSE(ReadJointString(other.Path())) << c.what;
        EXPECT_EQ(Defaults().JointDiaLimit, "13") << c.what;
    }
    EXPECT_FALSE(ReadJointString(dir.Path() / "none"));
    Defaults().JointDiaLimit = "13";
    Defaults().JointPitchSmall = "6";
    Defaults().JointPitchLarge = "7";
}

}  // namespace
}  // namespace tesk
