#include "core/project/InputDefaults.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "core/app/Global.h"
#include "core/base/Files.h"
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

// Tables with something in every part, so that each byte range of the files is exercised.
void FillTables() {
    MxRangeData = MxRangeRecord{};
    SetMxRangeDefaults();
    MxRangeData.KataNames[100] = "最後型枠";
    MxRangeData.WebBarFrom = {0.6f, 0.9f, 1.2f};
    MxRangeData.WebBarTo = {0.9f, 1.2f};
    MxRangeData.WebBarDia = {1, 2, 3, 4};
    MxRangeData.TieBarPitch = 200;
    MxRangeData.JointFlags[13] = 1;
    for (int i = 1; i <= 100; ++i) BarGradeNames[i] = i == 100 ? "SD390" : "SD295A";
    ResetBelowItemNames();
    BelowItemNames[10] = "防湿シート";
    for (int i = 1; i <= 10; ++i) BelowItemUnits[i] = i == 10 ? 2 : 3;
    for (int i = 1; i <= 15; ++i) {
        BelowLayers[i] = BelowLayerRecord{};
        BelowLayers[i].Items[0] = i % 11;
        BelowLayers[i].Thickness[9] = 0.01f * static_cast<float>(i);
    }
}

void ClearTables() {
    MxRangeData = MxRangeRecord{};
    for (auto& g : BarGradeNames) g.clear();
    for (auto& n : BelowItemNames) n.clear();
    BelowItemUnits = {};
    BelowLayers = {};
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
    EXPECT_EQ(MxRangeData.KataNames[100], "最後型枠");
    EXPECT_EQ(BarGradeNames[100], "SD390");
    EXPECT_EQ(BelowItemNames[10], "防湿シート");
    EXPECT_FLOAT_EQ(BelowLayers[15].Thickness[9], 0.15f);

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
    JointDiaLimit = "16";
    JointPitchSmall = "5.5";
    JointPitchLarge = "123456";  // cut to string[5]
    WriteJointString(dir.Path());
    const std::string bytes = dir.Read("JointString.tes");
    EXPECT_EQ(bytes, std::string("\x02"
                                 "16\0\0\0"
                                 "\x03"
                                 "5.5\0\0"
                                 "\x05"
                                 "12345",
                                 18));

    JointDiaLimit = JointPitchSmall = JointPitchLarge = "";
    ASSERT_TRUE(ReadJointString(dir.Path()));
    EXPECT_EQ(JointDiaLimit, "16");
    EXPECT_EQ(JointPitchSmall, "5.5");
    EXPECT_EQ(JointPitchLarge, "12345");

    struct Case {
        const char* what;
        std::string bytes;
    } const refused[] = {{"short", bytes.substr(0, 17)}, {"empty", ""}};
    for (const auto& c : refused) {
        test::TempDir other;
        other.Write("JointString.tes", c.bytes);
        JointDiaLimit = "13";
        EXPECT_FALSE(ReadJointString(other.Path())) << c.what;
        EXPECT_EQ(JointDiaLimit, "13") << c.what;
    }
    EXPECT_FALSE(ReadJointString(dir.Path() / "none"));
    JointDiaLimit = "13";
    JointPitchSmall = "6";
    JointPitchLarge = "7";
}

}  // namespace
}  // namespace tesk
