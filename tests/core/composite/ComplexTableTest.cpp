#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/EntryCheck.h"
#include "core/composite/ComplexList.h"
#include "core/composite/ViewPanels.h"
#include "support/ComplexWindowFixture.h"

namespace tesk {
namespace {

using test::ComplexProject;

// The thickening table of 基礎 with three records: G1, G2, G1.
ComplexMain& ThickeningTable(ComplexProject& p) {
    ComplexMain& w = p.Open();
    w.Button1Click();
    w.Store().MashiconList = {test::Thickening(0, "G1"), test::Thickening(1, "G2"),
                              test::Thickening(0, "G1")};
    w.Button4Click();
    return w;
}

float FixedLength(const MashiconRecord& m) { return m.Length; }

TEST(ComplexTableTest, ShiftDeleteTakesTheRowsRecordAndEndsOnTheLastRow) {
    ComplexProject p;
    ComplexMain& w = ThickeningTable(p);
    const int paints = p.host.planPaints;
    w.State().TableTopRow = 2;
    // Row 2 is G2: G1 and G1 remain, the table keeps its hundred rows, the last one current.
    EXPECT_EQ(w.DeleteTableRow(2), 99);
    ASSERT_EQ(w.Store().MashiconList.size(), 2u);
    EXPECT_EQ(w.Store().MashiconList[1].Name.text, "G1");
    EXPECT_EQ(w.State().TableCells[2][2], "G1");
    EXPECT_TRUE(w.State().TableCells[3][2].empty());
    EXPECT_EQ(w.State().TableTopRow, 2);
    EXPECT_GT(p.host.planPaints, paints);
    EXPECT_GT(p.host.sectionPaints, 0);

    // Rows without a record and the header row change nothing.
    for (int row : {0, 3, 99, -1}) EXPECT_EQ(w.DeleteTableRow(row), row);
    EXPECT_EQ(w.Store().MashiconList.size(), 2u);
}

TEST(ComplexTableTest, ShiftDeletePastAHundredRowsKeepsAnEmptyLastRow) {
    ComplexProject p;
    ComplexMain& w = p.Open();
    w.Button1Click();
    w.Store().MashiconList.assign(101, test::Thickening(0, "G1"));
    w.Button4Click();
    ASSERT_EQ(w.State().TableCells.size(), 102u);
    // 100 records then fill 101 rows; the empty row added keeps one below the last record.
    EXPECT_EQ(w.DeleteTableRow(101), 101);
    EXPECT_EQ(w.State().TableCells.size(), 102u);
    EXPECT_EQ(w.State().TableRowMap.size(), 100u);
    EXPECT_TRUE(w.State().TableCells[101][2].empty());
}

// G1 (faces 0.5 .. 5.5 on its line) thickened from 1 m past its start to its end: 1 .. 5.5. A
// length of 1.5 typed into the table keeps the end and moves the start: 5.5 - 1.5 = 4.
TEST(ComplexTableTest, ATypedLengthRefreshesTheThickeningKeepingTheLength) {
    ComplexProject p;
    ComplexMain& w = p.Open();
    test::LayStraightBeam(w.Store(), 1, "G1");
    MashiconRecord m = test::Thickening(0, "G1");
    m.SegmentCount = 1;
    m.EndMarker = kToEndCode;
    m.StartOffset = 1;
    m.Length = 4.5f;
    m.LengthText.text = "4.500";
    m.FaceCount = 1;
    m.FaceCodes = {1, MashiconRecord::kNoFace};  // the bottom face
    m.FaceThickness = {0.1f, 0};
    w.Button1Click();
    w.Store().MashiconList = {m};
    w.Button4Click();

    w.EnterTableCell(1, 7, "1.5");
    const MashiconRecord& got = w.Store().MashiconList[0];
    EXPECT_NEAR(got.StartOffset, 4, 1e-5);
    EXPECT_NEAR(got.RangeStartX, 4, 1e-5);
    EXPECT_NEAR(got.RangeEndX, 5.5f, 1e-5);
    EXPECT_NEAR(got.Length, 1.5f, 1e-5);
    EXPECT_EQ(got.Colour, kStoredThickeningColour);
    EXPECT_EQ(w.State().TableCells[1][7], "1.500");
    EXPECT_FALSE(w.State().Thickening.KeepTypedLength);

    // "L" keeps the length and still refreshes: a moved beam end is followed.
    w.Store().VertexLists[1][1].X = w.Store().VertexLists[1][2].X = 5;
    w.EnterTableCell(1, 7, "L");
    EXPECT_NEAR(got.RangeEndX, 5, 1e-5);
}

TEST(ComplexTableTest, ThickeningCellsTakeTheTypedNumbers) {
    ComplexProject p;
    ComplexMain& w = ThickeningTable(p);
    w.EnterTableCell(1, 4, "75.5");
    w.EnterTableCell(3, 5, "120");
    EXPECT_FLOAT_EQ(w.Store().MashiconList[0].AddDepth, 75.5f);
    EXPECT_FLOAT_EQ(w.Store().MashiconList[2].AddWidth, 120);
    EXPECT_EQ(w.State().TableCells[1][4], "76");  // shown in whole mm

    // A text that is no number gets its message and changes nothing.
    p.messages.shown.clear();
    w.EnterTableCell(1, 4, "7x");
    EXPECT_FLOAT_EQ(w.Store().MashiconList[0].AddDepth, 75.5f);
    EXPECT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(w.State().TableCells[1][4], "76");  // shown in whole mm
    // Other columns and rows without a record are left alone.
    w.EnterTableCell(1, 2, "G9");
    w.EnterTableCell(4, 4, "10");
    EXPECT_EQ(w.Store().MashiconList[0].Name.text, "G1");
    EXPECT_EQ(w.Store().MashiconList.size(), 3u);
}

TEST(ComplexTableTest, TheLengthColumnIsInMetresAndKeepsL) {
    ComplexProject p;
    ComplexMain& w = ThickeningTable(p);
    w.Store().ObjectLists[1][0].Tail.GroupMark = 9999;
    w.Store().ObjectLists[1][0].Place.Colour = 255;
    w.Store().ObjectLists[1][1].Tail.GroupMark = 9000;
    w.Store().ObjectLists[1][1].Place.Colour = 255;
    ShowSectionView(w);

    w.EnterTableCell(2, 7, "2.5");
    const MashiconRecord& m = w.Store().MashiconList[1];
    EXPECT_EQ(m.LengthText.text, "2.5");
    EXPECT_FLOAT_EQ(FixedLength(m), 2.5f);
    EXPECT_EQ(w.State().TableCells[2][7], "2.5");
    EXPECT_EQ(w.State().Panels.SectionAreaHeight, 0);
    EXPECT_EQ(p.host.layouts.back().SectionAreaHeight, 0);
    // The group of marks above 9000 is dissolved; 9000 itself stays.
    EXPECT_EQ(w.Store().ObjectLists[1][0].Tail.GroupMark, 0);
    EXPECT_EQ(w.Store().ObjectLists[1][0].Place.Colour, 0);
    EXPECT_EQ(w.Store().ObjectLists[1][1].Tail.GroupMark, 9000);

    struct Case {
        const char* typed;
        const char* message;  // nullptr: none
    };
    // Each leaves 2.5 m as it was.
    for (const Case& c : {Case{"150", kLengthUnitMessage}, Case{"L-0.3", nullptr}, Case{"l", nullptr},
                          Case{"", nullptr}, Case{"abc", kReenterMessage}}) {
        p.messages.shown.clear();
        w.EnterTableCell(2, 7, c.typed);
        EXPECT_EQ(m.LengthText.text, "2.5") << c.typed;
        EXPECT_FLOAT_EQ(FixedLength(m), 2.5f) << c.typed;
        EXPECT_EQ(w.State().TableCells[2][7], "2.5") << c.typed;
        if (c.message)
            ASSERT_EQ(p.messages.shown.size(), 1u) << c.typed;
        else
            EXPECT_TRUE(p.messages.shown.empty()) << c.typed;
    }
    EXPECT_EQ(p.messages.shown.size(), 1u);

    // 99 m is still a length; the text is cut to its 20 bytes.
    w.EnterTableCell(2, 7, "99.0000000000000000001");
    EXPECT_FLOAT_EQ(FixedLength(m), 99);
    EXPECT_EQ(m.LengthText.text, "99.00000000000000000");
}

// The slit table of 基礎 with two slits of 1F shown as the section floor.
TEST(ComplexTableTest, SlitCellsTakeThePositionCodeAndTheLengthText) {
    ComplexProject p;
    ComplexMain& w = p.Open();
    SlitRecord slit;
    slit.WallName.Set("W18");
    slit.Position = 2;
    slit.LengthText.Set("H");
    w.Store().SlitLists[2] = {slit, slit};
    w.Button2Click();
    w.State().SectionFloor = 2;
    w.Button4Click();
    FillModeTable(w);
    ASSERT_EQ(w.State().TableRowMap.size(), 2u);

    w.EnterTableCell(2, 3, "7");
    w.EnterTableCell(2, 4, "H-0.5abc");
    const SlitRecord& r = w.Store().SlitLists[2][1];
    EXPECT_EQ(r.Position, 7);
    EXPECT_EQ(r.LengthText.Text(), "H-0.5a");  // six bytes
    EXPECT_EQ(w.State().TableCells[2][4], "H-0.5a");
    EXPECT_EQ(w.Store().SlitLists[2][0].Position, 2);

    // 8 is no position code: the slit keeps 7 and the cell shows it again.
    const std::string shown = w.State().TableCells[2][3];
    p.messages.shown.clear();
    w.EnterTableCell(2, 3, "8");
    EXPECT_EQ(r.Position, 7);
    EXPECT_EQ(w.State().TableCells[2][3], shown);
    EXPECT_EQ(p.messages.shown.size(), 1u);

    // Shift+Delete takes the slit of the section floor, the one in the row.
    w.DeleteTableRow(1);
    ASSERT_EQ(w.Store().SlitLists[2].size(), 1u);
    EXPECT_EQ(w.Store().SlitLists[2][0].Position, 7);
}

TEST(ComplexTableTest, TheScopeShowsTheRepresentativeBeamsRowsFromTheTop) {
    ComplexProject p;
    ComplexMain& w = ThickeningTable(p);
    w.State().RepresentativeBeam = 0;
    w.State().TableTopRow = 40;
    w.rgSlitGridModeClick(1);
    // G1 is beam 0: records 0 and 2.
    EXPECT_EQ(w.State().TableRowMap, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(w.State().TableTopRow, 1);
    w.rgSlitGridModeClick(0);
    EXPECT_EQ(w.State().TableRowMap.size(), 3u);
}

TEST(ComplexTableTest, CloseHidesTheTableAndEndsTheSpecChange) {
    ComplexProject p;
    ComplexMain& w = ThickeningTable(p);
    w.State().SpecChangeActive = true;
    w.State().SpecCommitShown = true;
    w.State().SpecChangeCaption = "変更終了";
    w.State().Band.BandDrawn = true;
    w.Button14Click();
    const ComplexWindowState& s = w.State();
    EXPECT_FALSE(s.DataTableOpen);
    EXPECT_FALSE(s.SpecChangeActive);
    EXPECT_FALSE(s.SpecCommitShown);
    EXPECT_EQ(s.SpecChangeCaption, "仕様変更");
    EXPECT_FALSE(s.Band.BandDrawn);
}

}  // namespace
}  // namespace tesk
