#include <gtest/gtest.h>

#include "core/lists/HoopMatrix.h"
#include "core/lists/LstEntry.h"
#include "core/state/ProjectState.h"
#include "support/ListFixtures.h"

namespace tesk {
namespace {

TEST(HoopMatrix, ParsesCells) {
    test::ListGlobals globals(5, 1);
    Defaults().MxRangeData.DiaNames[1] = "D10";
    Defaults().MxRangeData.DiaNames[2] = "D13";
    struct Case {
        int32_t column;
        const char* text;
        std::optional<std::string> shown;
    } const cases[] = {
        {1, "D13", "D13"},        {1, "D99", "D"},  {2, "@150", "@150"},
        {2, "本4", "本4"},        {2, "本", "本0"}, {2, "5", "本5"},
        {2, "本x", std::nullopt}, {3, "", "0"},     {4, " 3 ", "3"},
        {5, "0.25m", "0.25"},     {7, "", "0"},     {6, "2", "2"},
        {8, "x", std::nullopt},
    };
    for (const auto& c : cases) {
        ListMenu m;
        m.LstKind = kLstColumn;
        EXPECT_EQ(ParseHoopCell(m, c.column, 2, c.text), c.shown) << c.column << " " << c.text;
    }
    ListMenu m;
    m.LstKind = kLstColumn;
    ParseHoopCell(m, 1, 2, "D13");
    ParseHoopCell(m, 2, 2, "@150");
    ParseHoopCell(m, 5, 2, "0.25m");
    ParseHoopCell(m, 8, 2, "3");
    const HoopRow& r = m.Work.ColumnHoop.Rows[1];
    EXPECT_EQ(r.Dia, 2);
    EXPECT_EQ(r.InUse, 1);
    EXPECT_EQ(r.Count, 150);
    EXPECT_EQ(r.PitchFlag, 1);
    EXPECT_EQ(r.CorrAcross, 0.25f);
    EXPECT_EQ(r.CorrAlongPlaces, 3);
    ParseHoopCell(m, 2, 2, "本4");
    EXPECT_EQ(r.Count, 4);
    EXPECT_EQ(r.PitchFlag, 0);
}

TEST(HoopMatrix, BaseColumnPageHasRowsFiveAndSix) {
    ListMenu m;
    m.LstKind = kLstBaseColumn;
    EXPECT_EQ(ParseHoopCell(m, 3, 2, "4"), std::nullopt);
    EXPECT_EQ(ParseHoopCell(m, 3, 6, "4"), "4");
    EXPECT_EQ(m.Work.BaseHoop.Rows[1].LegsAcross, 4);
    m.LstKind = kLstFooting;
    EXPECT_EQ(ParseHoopCell(m, 3, 1, "4"), std::nullopt);
}

TEST(HoopMatrix, FocusMoves) {
    struct Case {
        int32_t column, row, code;
        bool base;
        int32_t wantColumn, wantRow;
    } const cases[] = {
        {8, 6, 1, false, 1, 6}, {8, 2, 1, false, 1, 3}, {3, 2, 1, false, 4, 2}, {1, 3, 4, false, 8, 3},
        {8, 3, 5, false, 1, 3}, {2, 1, 2, false, 2, 1}, {2, 6, 3, false, 2, 1}, {4, 4, 0, false, 4, 4},
        {2, 5, 2, true, 2, 5},  {2, 6, 3, true, 2, 5},
    };
    for (const auto& c : cases) {
        HoopCell to = MoveHoopFocus(c.column, c.row, c.code, c.base);
        EXPECT_EQ(to.column, c.wantColumn) << c.column << "," << c.row << " code " << c.code;
        EXPECT_EQ(to.row, c.wantRow) << c.column << "," << c.row << " code " << c.code;
    }
}

TEST(HoopMatrix, CountText) {
    EXPECT_EQ(FormatHoopCount(150, true), "@150");
    EXPECT_EQ(FormatHoopCount(4, false), "本4");
    EXPECT_EQ(FormatHoopCount(0, false), "本");
    EXPECT_EQ(FormatHoopCount(0, true), "@");
}

}  // namespace
}  // namespace tesk
