#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/Files.h"
#include "core/base/ShiftJis.h"
#include "core/results/TotalCsv.h"
#include "core/state/ProjectState.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

TEST(TotalCsvTest, FigureTests) {
    struct Case {
        const char* text;
        bool listed, zeroValue, weldPresent;
    };
    for (const Case& c :
         {Case{"", false, true, false}, Case{"0.00", false, true, false}, Case{"0.000", true, true, false},
          Case{"-0.00", true, true, false}, Case{"0.0", true, true, false}, Case{"0.005", true, false, false},
          Case{"0.006", true, false, true}, Case{"-1.5", true, false, true}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsListed(c.text), c.listed);
        EXPECT_EQ(IsZeroValue(c.text), c.zeroValue);
        EXPECT_EQ(IsWeldPresent(c.text), c.weldPresent);
    }
}

TEST(TotalCsvTest, PartNamesFollowTheGirderSwitchAndTheFile) {
    const auto saved = Defaults().ZatsuNames;
    Defaults().ZatsuNames = {"雑1", "雑2", "雑3"};
    EXPECT_EQ(PartName(3, true, false), "地中大梁");
    EXPECT_EQ(PartName(3, false, false), "地中梁");
    EXPECT_EQ(PartName(4, false, false), "＊＊＊");
    EXPECT_EQ(PartName(6, false, true), "梁");
    EXPECT_EQ(PartName(7, true, true), "小梁");
    EXPECT_EQ(PartName(9, true, false), "土間スラブ");
    EXPECT_EQ(PartName(9, false, true), "土間");
    EXPECT_EQ(PartName(13, true, true), "雑2");
    EXPECT_EQ(PartName(15, true, true), "");
    Defaults().ZatsuNames = saved;
}

TEST(TotalCsvTest, PassesOfTheMemberTypes) {
    EXPECT_EQ(MemberTypePasses(4), (std::vector<int32_t>{3, 4, 6, 7}));
    EXPECT_EQ(MemberTypePasses(6), (std::vector<int32_t>{8, 9}));
    EXPECT_EQ(MemberTypePasses(11), (std::vector<int32_t>{14}));
    EXPECT_EQ(MemberTypePasses(0), (std::vector<int32_t>{0, 1, 5, 3, 4, 6, 7, 2, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_TRUE(MemberTypePasses(12).empty());
}

TEST(TotalCsvTest, RebarTonsAndWeldCounts) {
    EXPECT_EQ(RebarFigure("1234.5", true, true), "1.235");
    EXPECT_EQ(RebarFigure("1234.5", false, true), "1234.5");
    EXPECT_EQ(RebarFigure("1234.5", true, false), "1234.5");
    for (auto [in, out] :
         {std::pair{"12.0", "12"}, {"100.0", "100"}, {"12.05", "12"}, {"12.5", "12.5"}, {"12.50", "12.50"}}) {
        EXPECT_EQ(WeldCountCut(in), out) << in;
    }
}

TEST(TotalCsvTest, ColumnsAreTheListedKinds) {
    std::array<TotalCell, kTypeSlots> row;
    for (TotalCell& c : row) c = "0.00";
    row[2] = "1.00";
    row[7] = "-0.00";
    row[9] = "";
    EXPECT_EQ(SelectColumns(row), (std::vector<int32_t>{2, 7}));
}

class WeldColumnsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved = Defaults().MxRangeData.DiaNames;
        Defaults().MxRangeData.DiaNames[1] = "D10";
        Defaults().MxRangeData.DiaNames[2] = "D13";
        Defaults().MxRangeData.DiaNames[3] = "D16";
        for (TotalCell& c : welds) c = "0.0";
    }
    void TearDown() override { Defaults().MxRangeData.DiaNames = saved; }
    void Weld(int kind, const char* label, const char* count = "4.0") {
        labels.Slots[static_cast<std::size_t>(kind - 1)].Set(label);
        welds[static_cast<std::size_t>(kind - 1)] = count;
    }
    decltype(Defaults().MxRangeData.DiaNames) saved;
    std::array<TotalCell, kWeldSlots> welds;
    GasStringTable labels;
};

TEST_F(WeldColumnsTest, KindsAreOrderedByTheirDiametersAndUnknownLabelsComeLast) {
    Weld(1, "D13");
    Weld(2, "D10/D16");
    Weld(3, "X25");  // no such diameter: still shown, last
    Weld(4, "D10");
    Weld(5, "D10/D13");
    Weld(6, "D16", "0.004");  // not present
    EXPECT_EQ(SelectWeldColumns(welds, labels), (std::vector<int32_t>{4, 5, 2, 1, 3}));
}

TEST(TotalCsvFileTest, WritesShiftJisWithALastLineBreakAndRefusesNamesOutsideTheFolder) {
    test::TempDir work;
    test::ScriptedMessages messages;
    ASSERT_TRUE(WriteCsvFile(work.Path(), "物件鉄筋集計.csv", "基礎,1.00,\r\n"));
    EXPECT_EQ(work.Read("物件鉄筋集計.csv"), Utf8ToSjis("基礎,1.00,\r\n\r\n"));
    for (const char* bad : {"", ".", "..", "a/b.csv", "..\\x.csv", "a:b.csv", "x*.csv", "x.", "x ", "a\tb"}) {
        messages.shown.clear();
        EXPECT_FALSE(WriteCsvFile(work.Path(), bad, "x")) << bad;
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{std::string(kBadFileNameMessage) + "\r" + bad});
    }
}

}  // namespace
}  // namespace tesk
