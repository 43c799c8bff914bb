#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/calc/CalcRecords.h"
#include "core/composite/ComplexList.h"
#include "core/composite/FixSizes.h"
#include "core/plan/FszFiles.h"
#include "core/shiyo/ShiyoFiles.h"
#include "support/ComplexWindowFixture.h"

namespace tesk {
namespace {

using test::ComplexProject;

const char* const kRuleFiles[] = {kComplexMashiBasisFile, kComplexMashiBasisSubFile, kComplexSlitTypeFile,
                                  kComplexSlitShiyoFile, kComplexSashiOptionFile};

std::vector<MashiconRecord> ThickeningsOf(const ComplexProject& p, int floor) {
    return ReadCountedRecords<MashiconRecord>(p.work.Read(MashiconFileName(floor)));
}

TEST(ComplexMainTest, OpensOnTheFoundationWithItsListsAndTheDefaultRulesWritten) {
    ComplexProject p;
    Defaults().MxRangeData.KataNames[0] = "普通";
    Defaults().MxRangeData.KataNames[1] = "打放";
    ComplexMain& w = p.Open();
    const ComplexWindowState& s = w.State();

    EXPECT_EQ(AppState().CurrentFloor, 1);  // also when the plan was left on 1F
    EXPECT_EQ(AppState().LastPlanFloor, 1);
    EXPECT_EQ(s.FloorItems, (std::vector<std::string>{"1F", "基礎"}));
    EXPECT_EQ(s.FloorIndex, 1);
    EXPECT_FALSE(s.ThickeningCopyShown);
    EXPECT_EQ(s.ThickeningCopyText, "梁増打階コピー");
    EXPECT_EQ(s.ComplexMode, kModeIdle);
    EXPECT_FALSE(s.ModeButtonsLocked);
    EXPECT_EQ(s.SnapDivisions, 100.0f);
    EXPECT_EQ(s.SnapIndex, 1);
    EXPECT_EQ(w.Store().ObjectLists[1].size(), 2u);
    EXPECT_EQ(w.Store().ObjectLists[2].size(), 1u);
    ASSERT_EQ(w.Store().MashiconList.size(), 1u);
    EXPECT_EQ(w.Store().MashiconList[0].Name.text, "G1");
    // No ShiyoTypeNew.tes: the concrete list has its first entry only.
    EXPECT_EQ(s.ConcreteKindItems, std::vector<std::string>{"0(*).リストと同じ"});
    EXPECT_EQ(s.FormworkKindItems, (std::vector<std::string>{"0(*).リストと同じ", "1.普通", "2.打放"}));
    EXPECT_EQ(s.SlitTypeItems, (std::vector<std::string>{"完全スリット", "部分スリット"}));
    EXPECT_EQ(s.SlitTypeIndex, 0);
    EXPECT_TRUE(s.PopupEnabled[static_cast<std::size_t>(ComplexPopup::SectionAll)]);
    EXPECT_FALSE(s.PopupEnabled[static_cast<std::size_t>(ComplexPopup::Group)]);

    // The five rule files are written with the defaults: slot 2 of the basis is "350".
    for (const char* name : kRuleFiles) EXPECT_TRUE(std::filesystem::exists(p.work.Path() / name)) << name;
    EXPECT_EQ(test::TextAt(p.work.Read(kComplexMashiBasisFile), 6), "350");
    EXPECT_TRUE(p.messages.shown.empty());
}

TEST(ComplexMainTest, RulesComeFromTheProjectElseTheSharedCopy) {
    ComplexProject p;
    CompositeRules project;
    project.MashiBasisData.NarrowWidth.Set("400");
    project.SlitTypes = {SlitTypeName{}};
    project.SlitTypes[0].Name.Set("耐震");
    SaveCompositeRules(project, p.work.Path());
    CompositeRules shared;
    shared.MashiBasisData.NarrowWidth.Set("500");
    SaveSharedThickeningRules(shared, p.prog.Path());
    const std::string basisBefore = p.work.Read(kComplexMashiBasisFile);

    ComplexMain& w = p.Open();
    EXPECT_EQ(w.Rules().MashiBasisData.NarrowWidth.Text(), "400");
    EXPECT_EQ(p.work.Read(kComplexMashiBasisFile), basisBefore);
    EXPECT_EQ(w.State().SlitTypeItems, std::vector<std::string>{"耐震"});

    // Without the project's copy the shared one is read and written into the project.
    ComplexProject q;
    SaveSharedThickeningRules(shared, q.prog.Path());
    ComplexMain& v = q.Open();
    EXPECT_EQ(v.Rules().MashiBasisData.NarrowWidth.Text(), "500");
    EXPECT_EQ(q.work.Read(kComplexMashiBasisFile), q.prog.Read(kComplexMashiBasisFile));
}

TEST(ComplexMainTest, ADamagedConcreteTypeFileIsReportedAndTheListKept) {
    ComplexProject p;
    ShiyoTypeRecord types;
    types.ConcreteNames[0] = "Fc24";
    p.work.Write(kShiyoTypeFile, RecordImage(types));
    ComplexMain& w = p.Open();
    const std::vector<std::string> kinds = {"0(*).リストと同じ", "1.Fc24"};
    EXPECT_EQ(w.State().ConcreteKindItems, kinds);

    // Cut short, and one byte too long: the message, and the list as the user had it.
    for (const std::string& bytes : {RecordImage(types).substr(0, 700), RecordImage(types) + "x"}) {
        p.messages.shown.clear();
        p.work.Write(kShiyoTypeFile, bytes);
        w.FormShow();
        ASSERT_EQ(p.messages.Texts().size(), 1u);
        EXPECT_EQ(p.messages.Texts()[0], "仕様データが壊れています。\r\nShiyoTypeNew.tes");
        EXPECT_EQ(p.messages.shown[0].kind, MsgKind::Error);
        EXPECT_EQ(w.State().ConcreteKindItems, kinds);
        EXPECT_EQ(p.work.Read(kShiyoTypeFile), bytes);
    }
}

TEST(ComplexMainTest, AFloorChangeSavesTheThickeningsOfTheFloorLeft) {
    ComplexProject p;
    ComplexMain& w = p.Open();
    w.Button1Click();
    w.Button4Click();
    ASSERT_TRUE(w.State().DataTableOpen);
    w.Store().MashiconList.push_back(test::Thickening(1, "G2"));

    w.ComboBox1Change(0);  // 1F
    EXPECT_EQ(AppState().CurrentFloor, 2);
    EXPECT_EQ(ThickeningsOf(p, 1).size(), 2u);
    ASSERT_EQ(w.Store().MashiconList.size(), 1u);
    EXPECT_EQ(w.Store().MashiconList[0].Name.text, "G3");
    const ComplexWindowState& s = w.State();
    EXPECT_FALSE(s.DataTableOpen);
    EXPECT_FALSE(s.ThickeningCopyShown);
    EXPECT_FALSE(s.ModeButtonsLocked);
    EXPECT_EQ(s.ComplexMode, kModeIdle);
    EXPECT_EQ(s.RepresentativeBeam, kNoObject);

    // Coming back reads the file again.
    w.ComboBox1Change(1);
    EXPECT_EQ(AppState().CurrentFloor, 1);
    EXPECT_EQ(w.Store().MashiconList.size(), 2u);
    // A line the list does not have changes nothing.
    w.ComboBox1Change(5);
    EXPECT_EQ(AppState().CurrentFloor, 1);
}

TEST(ComplexMainTest, ModeButtonsLockInAModeAndFlipOnEveryFinishWhileIdle) {
    ComplexProject p;
    ComplexMain& w = p.Open();
    const ComplexWindowState& s = w.State();
    w.Button1Click();
    EXPECT_EQ(s.ComplexMode, kModeThickening);
    EXPECT_TRUE(s.ModeButtonsLocked);
    EXPECT_TRUE(s.ThickeningCopyShown);
    EXPECT_TRUE(s.ThickeningOverlay);
    EXPECT_EQ(s.SidePage, 1);
    EXPECT_EQ(s.SidePanel, ComplexSidePanel::Thickening);
    EXPECT_FALSE(s.PopupEnabled[static_cast<std::size_t>(ComplexPopup::SectionFloor)]);
    w.Button3Click();
    EXPECT_EQ(s.ComplexMode, kModeIdle);
    EXPECT_FALSE(s.ModeButtonsLocked);
    EXPECT_FALSE(s.ThickeningCopyShown);
    EXPECT_FALSE(s.SidePanelShown);
    EXPECT_TRUE(s.PopupEnabled[static_cast<std::size_t>(ComplexPopup::SectionFloor)]);
    // 処理終了 while idle locks, a second press unlocks.
    w.Button3Click();
    EXPECT_TRUE(s.ModeButtonsLocked);
    w.Button3Click();
    EXPECT_FALSE(s.ModeButtonsLocked);

    w.Button9Click();
    EXPECT_EQ(s.ComplexMode, kModeOpenings);
    EXPECT_EQ(s.FreeOpeningW, 9999.0f);
    EXPECT_EQ(s.RadioGroup1Items, (std::vector<std::string>{"個別壁入力", "通り壁入力"}));
    w.Button3Click();
    w.Button2Click();
    EXPECT_EQ(s.ComplexMode, kModeSlits);
    EXPECT_EQ(s.RadioGroup1Items, (std::vector<std::string>{"階毎入力", "全階入力"}));
    w.Button3Click();
    w.Button22Click();
    EXPECT_EQ(s.ComplexMode, kModePointMove);
    EXPECT_EQ(s.SidePanel, ComplexSidePanel::PointMove);
    EXPECT_FALSE(s.MoveRangeSet);
}

TEST(ComplexMainTest, ClosingSavesAndKeepsTheFloorForThePlan) {
    ComplexProject p;
    ComplexMain& w = p.Open();
    w.ComboBox1Change(0);
    w.Store().MashiconList.clear();
    w.Store().ObjectLists[2].push_back(test::ComplexBeam("G4", 0, 0));
    ASSERT_TRUE(w.FormClose());
    EXPECT_EQ(AppState().LastPlanFloor, 2);
    EXPECT_TRUE(ThickeningsOf(p, 2).empty());
    EXPECT_EQ(ReadCountedRecords<ComplexObjectRecord>(p.work.Read(ComplexObjectFileName(2))).size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(p.work.Path() / "ComplexFixSize.tes"));
}

TEST(ComplexMainTest, TheRulesDialogKeepsTheChosenSlitTypeWhileItExists) {
    ComplexProject p;
    ComplexMain& w = p.Open();
    w.State().SlitTypeIndex = 1;
    w.Button10Click();
    EXPECT_EQ(p.host.rulesDialogs, 1);
    EXPECT_EQ(w.State().SlitTypeIndex, 1);
    p.host.editRules = [](CompositeRules& r) { r.SlitTypes.resize(1); };
    w.Button10Click();
    EXPECT_EQ(w.State().SlitTypeIndex, 0);
}

TEST(ComplexListTest, ThickeningTableShowsEveryRecordPastAHundredRows) {
    ComplexProject p;
    ComplexMain& w = p.Open();
    w.Button1Click();
    auto& list = w.Store().MashiconList;
    list.clear();
    for (int i = 0; i < 120; ++i) list.push_back(test::Thickening(i % 2, i % 2 ? "G2" : "G1"));
    list[1].ThickeningType = 3;
    list[1].AddWidth = 75;
    list[1].EndMarker = 11111;
    w.Button4Click();
    const ComplexWindowState& s = w.State();
    ASSERT_EQ(s.TableCells.size(), 121u);
    EXPECT_EQ(s.TableRowMap.size(), 120u);
    EXPECT_EQ(s.TableCells[0][4], "SL差mm");
    // G1 on X1 between Y1 and Y2, top face 50 mm, the whole length.
    EXPECT_EQ(s.TableCells[1], (TableRow{"1", "X1[Y1-Y2]", "G1", "上端", "50", "", "全域", "L"}));
    // G2 on Y1: its ends meet X1 (point 0) and nothing (point 2).
    EXPECT_EQ(s.TableCells[2], (TableRow{"2", "Y1[X1-++]", "G2", "側面", "", "75", "左付き", "L"}));
    EXPECT_EQ(s.TableCells[120][0], "120");
    EXPECT_EQ(s.TableCount, "登録数 120");
    EXPECT_EQ(s.TableFloor, "基礎");

    // Only the representative beam's rows; the count stays the list's.
    w.State().RepresentativeBeam = 1;
    w.State().ScopeIndex = 1;
    FillModeTable(w);
    EXPECT_EQ(s.TableRowMap.size(), 60u);
    EXPECT_EQ(s.TableRowMap[0], 1);
    EXPECT_EQ(s.TableCells[60][2], "G2");
    EXPECT_TRUE(s.TableCells[61][2].empty());
    EXPECT_EQ(s.TableCount, "登録数 120");
}

TEST(ComplexListTest, OpeningAndSlitTablesLeaveCellsOfMissingObjectsEmpty) {
    ComplexProject p;
    ComplexMain& w = p.Open();
    FixRecord fix;
    fix.Name.Set("AW1");
    fix.Position = 116;
    fix.CompositeA = 9999;  // not placed in the section yet
    fix.CompositeB = 1.5f;
    fix.X = 2.25f;
    fix.X2 = 7;             // the plan's own second point is not shown
    fix.WallObject = 9999;  // not on a wall yet
    w.Store().FixLists[1] = {fix};
    w.Button9Click();
    w.Button4Click();
    const ComplexWindowState& s = w.State();
    EXPECT_EQ(s.TableCells[1], (TableRow{"1", "", "AW1", "16", "*", "1.500", "2.250", "0.000"}));
    w.Button3Click();

    SlitRecord slit;
    slit.WallName.Set("W18");
    slit.Position = 4;
    slit.LengthText.Set("H");
    slit.TypeName.Set("完全スリット");
    slit.Pattern = 1;
    w.Store().SlitLists[1] = {slit, slit};
    w.Store().SlitLists[1][1].Position = 12;
    w.Button2Click();
    w.Button4Click();
    // No section picked yet: the table is left as it was.
    EXPECT_EQ(s.TableCells[1][2], "AW1");
    w.State().SectionFloor = 1;
    FillModeTable(w);
    EXPECT_EQ(s.TableCells[1],
              (TableRow{"1", "X1[Y1-Y2]", "W18", "4V左Fx", "H", "完全スリット", "ﾊﾟﾀﾝ2", ""}));
    EXPECT_EQ(s.TableCells[2][3], "");
    EXPECT_EQ(s.TableMemo.size(), 8u);
}

TEST(ComplexListTest, SpanPositionLabels) {
    // X1 in two spans 0-1-4; Y1 meets point 0, Y2 point 4; the unnamed line 3 from 1.
    const std::vector spans = {test::ComplexSpan(0, "X1", 0, 1), test::ComplexSpan(0, "X1", 1, 4),
                               test::ComplexSpan(1, "Y1", -10000, 2), test::ComplexSpan(2, "Y2", 4, 5),
                               test::ComplexSpan(3, "", 1, 6)};
    struct Case {
        int32_t line, span;
        const char* label;
    } cases[] = {
        {0, 0, "X1[Y1-Y2]"},  // the start node written -10000 is point 0
        {0, 1, "X1[Y1-Y2]"},  // walks back to the line's first span
        {1, 0, "Y1[X1-++]"}, {3, 0, "**[X1-++]"}, {7, 0, "[++-++]"},  // no span has the line
    };
    for (const Case& c : cases) EXPECT_EQ(SpanPositionLabel(spans, c.line, c.span), c.label) << c.line;
}

TEST(ComplexListTest, FindFixSizeIndexTellsAMissingNameFromTheFirstEntry) {
    std::vector<FixSizeRecord> sizes(2);
    sizes[0].Name.Set("AW1");
    sizes[1].Name.Set("aw1");
    EXPECT_EQ(FindFixSizeIndex(sizes, "AW1"), 0);
    EXPECT_EQ(FindFixSizeIndex(sizes, "aw1"), 1);
    EXPECT_EQ(FindFixSizeIndex(sizes, "AW2"), -1);
    EXPECT_EQ(FindFixSizeIndex({}, "AW1"), -1);
}

}  // namespace
}  // namespace tesk

namespace tesk {
namespace {

ComplexObjectLocRecord Location(int32_t kind, float x1, float y1, float x2, float y2) {
    ComplexObjectLocRecord l;
    l.Kind = kind;
    l.X1 = x1;
    l.Y1 = y1;
    l.X2 = x2;
    l.Y2 = y2;
    return l;
}

struct FloorCopyProject : test::ComplexProject {
    FloorCopyProject() {
        // 基礎 holds thickenings of G1 (beam 0) and G2 (beam 1); 1F's only beam lies where G2 does.
        work.Write(MashiconFileName(1),
                   CountedRecordsImage(std::vector{test::Thickening(0, "G1"), test::Thickening(1, "G2")}));
        work.Write(ComplexObjectFileName(2), CountedRecordsImage(std::vector{test::ComplexBeam("G3", 4, 2)}));
    }
    void WriteLocations() {
        work.Write(ComplexObjectLocFileName(1),
                   CountedRecordsImage(std::vector{Location(2, 0, 0, 6, 0), Location(2, 0, 0, 0, 5)}));
        // File names are matched without regard to case.
        work.Write("complexploc2.tes", CountedRecordsImage(std::vector{Location(2, 0, 0, 0, 5)}));
    }
};

// 1F's beam, where 基礎's G2 lies, laid out on its line: the copied thickening is measured on it
// and takes its name.
TEST(ComplexMainTest, TheFloorCopyRefreshesTheCopiedThickenings) {
    FloorCopyProject p;
    p.WriteLocations();
    ComplexMain& w = p.Open();
    w.ComboBox1Change(0);
    test::LayStraightBeam(w.Store(), 2, "G3");
    w.Button1Click();
    p.messages.Answer({MsgResult::Yes, MsgResult::Yes});
    w.ComboBox5Click(1);
    const auto& list = w.Store().MashiconList;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Name.text, "G3");
    EXPECT_EQ(list[0].Colour, kStoredThickeningColour);
    EXPECT_EQ(list[0].Street, 0);
    // A whole-beam thickening spans the beam's faces.
    EXPECT_NEAR(list[0].RangeStartX, 0.5f, 1e-5);
    EXPECT_NEAR(list[0].RangeEndX, 5.5f, 1e-5);
}

TEST(ComplexMainTest, TheFloorCopyWithoutLocationFilesChangesNothing) {
    FloorCopyProject p;
    ComplexMain& w = p.Open();
    w.ComboBox1Change(0);  // 1F
    w.Button1Click();
    p.messages.Answer({MsgResult::Yes, MsgResult::Yes});
    w.ComboBox5Click(1);  // from 基礎
    ASSERT_EQ(w.Store().MashiconList.size(), 1u);
    EXPECT_EQ(w.Store().MashiconList[0].Name.text, "G3");
    ASSERT_FALSE(p.messages.shown.empty());
    EXPECT_EQ(p.messages.shown.back().text, kThickeningCopyNoLocationsMessage);
    EXPECT_EQ(w.State().ThickeningCopyText, "梁増打階コピー");
}

TEST(ComplexMainTest, TheFloorCopyTiesEachThickeningToTheBeamAtItsPlace) {
    FloorCopyProject p;
    p.WriteLocations();
    ComplexMain& w = p.Open();
    w.ComboBox1Change(0);
    w.Button1Click();
    p.messages.Answer({MsgResult::Yes, MsgResult::Yes});
    w.ComboBox5Click(1);
    ASSERT_GE(p.messages.shown.size(), 3u);
    EXPECT_EQ(p.messages.shown[0].text, "基礎　から 1F　へ梁増打ﾃﾞｰﾀをコピーしてもよろしいですか？");
    EXPECT_EQ(p.messages.shown[1].text, "1F(現階）に梁増打ﾃﾞｰﾀが存在しますが、上書きしてもよろしいですか？");
    EXPECT_EQ(p.messages.shown[2].text, "1個の梁打ち増しがコピーされませんでした");  // G1 has no beam here
    const auto& list = w.Store().MashiconList;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Name.text, "G2");
    EXPECT_EQ(list[0].ObjectIndex, 0);
    EXPECT_EQ(list[0].Street, 4);  // G3's line and span
    EXPECT_EQ(list[0].FirstSegment, 2);
    EXPECT_EQ(w.State().ComplexMode, kModeThickening);
    EXPECT_FALSE(w.State().ModeButtonsLocked);  // the entry ran once more
    // The copy is not measured against a beam without outline.
    EXPECT_EQ(list[0].Colour, 0);

    // A No to the first question changes nothing.
    p.messages.Answer({MsgResult::No});
    w.Store().MashiconList.clear();
    w.ComboBox5Click(1);
    EXPECT_TRUE(w.Store().MashiconList.empty());
}

}  // namespace
}  // namespace tesk

namespace tesk {
namespace {

std::vector<SlitRecord> SlitsOf(const test::ComplexProject& p, int floor) {
    return ReadCountedRecords<SlitRecord>(p.work.Read(RegSlitFileName(floor)));
}

SlitRecord SlitOn(int32_t wall) {
    SlitRecord r;
    r.WallObject = wall;
    return r;
}

TEST(ComplexMainTest, DeletingAllTakesTheThickeningsAndSlitsOfEveryFloorAndKeepsTheOpenings) {
    test::ComplexProject p;
    ComplexMain& w = p.Open();
    w.Store().SlitLists[1] = {SlitOn(0)};
    w.Store().SlitLists[2] = {SlitOn(0)};
    w.Store().FixLists[2] = {FixRecord{}};
    w.Button1Click();
    p.messages.Answer({MsgResult::No});
    w.Button18Click();
    EXPECT_EQ(w.Store().MashiconList.size(), 1u);
    EXPECT_EQ(ThickeningsOf(p, 2).size(), 1u);

    p.messages.Answer({MsgResult::Yes});
    w.Button18Click();
    EXPECT_EQ(p.messages.shown.back().text, kAllDeleteQuestion);
    for (int f = 1; f <= 2; ++f) {
        EXPECT_TRUE(ThickeningsOf(p, f).empty()) << f;
        EXPECT_TRUE(SlitsOf(p, f).empty()) << f;
    }
    EXPECT_EQ(ReadCountedRecords<FixRecord>(p.work.Read(FixAllFileName(2))).size(), 1u);
    EXPECT_TRUE(w.Store().MashiconList.empty());
    EXPECT_EQ(AppState().CurrentFloor, 1);
    EXPECT_EQ(w.State().ComplexMode, kModeIdle);
    EXPECT_FALSE(w.State().ModeButtonsLocked);
}

TEST(ComplexMainTest, FloorAndMemberDeletionsTakeOnlyTheirRecords) {
    test::ComplexProject p;
    ComplexMain& w = p.Open();
    w.Store().FixLists[1] = {FixRecord{}, FixRecord{}};
    w.Store().FixLists[1][0].WallObject = 1;
    w.Button9Click();
    w.State().RepresentativeBeam = 1;
    p.messages.Answer({MsgResult::Yes});
    w.Button16Click();
    EXPECT_EQ(p.messages.shown.back().text, "選択されている壁の開口のﾃﾞｰﾀを抹消してよろしいですか？");
    ASSERT_EQ(w.Store().FixLists[1].size(), 1u);
    EXPECT_NE(w.Store().FixLists[1][0].WallObject, 1);

    // The openings of the floor go only after the second question.
    p.messages.Answer({MsgResult::Yes, MsgResult::No});
    w.Button15Click();
    EXPECT_EQ(p.messages.shown[p.messages.shown.size() - 2].text,
              "基礎の壁開口のﾃﾞｰﾀを全部抹消してよろしいですか？");
    EXPECT_EQ(w.Store().FixLists[1].size(), 1u);
    p.messages.Answer({MsgResult::Yes, MsgResult::Yes});
    w.Button15Click();
    EXPECT_TRUE(w.Store().FixLists[1].empty());

    w.Button3Click();
    w.Button1Click();
    p.messages.Answer({MsgResult::Yes});
    w.Button15Click();
    EXPECT_TRUE(w.Store().MashiconList.empty());
    EXPECT_EQ(w.State().TableCount, "登録数 0");
}

}  // namespace
}  // namespace tesk

namespace tesk {
namespace {

FixSizeRecord Size(const char* type, int32_t kind, const char* shape, const char* w, const char* h) {
    FixSizeRecord f;
    f.TypeName.Set(type);
    f.ShapeKind = kind;
    f.Shape.Set(shape);
    f.Sizes[0].Set(w);
    f.Sizes[1].Set(h);
    return f;
}

TEST(ComplexListTest, TheOpeningListShowsWallSizesAsWAndH) {
    test::ComplexProject p;
    ComplexMain& w = p.Open();
    w.Store().FixSizeList = {Size("AW1", 1, "1", "8888", "2000"), Size("SD1", 15, "1", "8888", ""),
                             Size("AD2", 14, "2", "900", "8888"), Size("Fx1", 1, "1", "12a", "600")};
    w.Button9Click();
    const ComplexWindowState& s = w.State();
    EXPECT_EQ(s.FixtureItems, (std::vector<std::string>{" AW1 (Wx2000) ", " SD1 ( R=W) 円",
                                                        " AD2 (900xH) ☆ｱｰﾁ", " Fx1 (12ax600) "}));
    EXPECT_EQ(s.FixtureIndex, 0);
    EXPECT_EQ(s.OpeningGhost, 1);
}

TEST(ComplexListTest, TheSlitListLeavesOutSlitsOfNoLength) {
    test::ComplexProject p;
    ComplexMain& w = p.Open();
    const auto slit = [](const char* length, int32_t position) {
        SlitRecord r;
        r.WallName.Set("W18");
        r.LengthText.Set(length);
        r.Position = position;
        r.TypeName.Set("完全スリット");
        return r;
    };
    w.Store().SlitLists[1] = {slit("W", 0), slit("0", 1), slit("1.234", 3), slit("H", 2)};
    w.Button2Click();
    // The type name is cut to its first 4 bytes (two double-byte characters); 1.234 m to 2 decimals.
    EXPECT_EQ(w.State().SlitItems,
              (std::vector<std::string>{"X1[Y1-Y2] W18 縦 壁幅 完全 P1", "X1[Y1-Y2] W18 横 1.23m 完全 P1",
                                        "X1[Y1-Y2] W18 縦 壁高 完全 P1"}));
    // 階ﾃﾞｰﾀ抹消 empties the list too.
    p.messages.Answer({MsgResult::Yes});
    w.Button15Click();
    EXPECT_TRUE(w.State().SlitItems.empty());
}

TEST(ComplexListTest, SidePagesByModeAndTheHelpTexts) {
    test::ComplexProject p;
    ComplexMain& w = p.Open();
    ComplexWindowState& s = w.State();
    struct Case {
        int32_t mode, page;
        ComplexSidePageShown shown;
        std::size_t helpLines;
    } cases[] = {
        {kModeThickening, 1, ComplexSidePageShown::Check, 0},
        {kModeOpenings, 1, ComplexSidePageShown::None, 0},
        {kModeOpenings, 0, ComplexSidePageShown::List, 0},
        {kModeThickening, 2, ComplexSidePageShown::Help, 12},
        {kModeOpenings, 2, ComplexSidePageShown::Help, 25},
        {kModeSlits, 2, ComplexSidePageShown::Help, 23},
        {kModePointMove, 2, ComplexSidePageShown::Help, 0},
    };
    for (const Case& c : cases) {
        s.ComplexMode = c.mode;
        s.SidePage = c.page;
        ShowSidePage(w);
        EXPECT_EQ(s.SidePageShown, c.shown) << c.mode << " " << c.page;
        EXPECT_EQ(s.HelpLines.size(), c.helpLines) << c.mode << " " << c.page;
    }
    const std::vector<std::string> slits = ModeHelpText(kModeSlits);
    EXPECT_EQ(slits[0], "★　スリット設定モード　★");
    EXPECT_EQ(slits[1], "");
    EXPECT_EQ(slits[22], "★削除・コピー等ができます");
}

// Each mode's tabs and what a click on each shows, the tab of the page pressed. 壁開口 and
// 構造スリット have no check page, 型枠指定 neither a list page nor a help text; VE has no tabs.
TEST(ComplexListTest, TheTabsOfEachModeShowTheirPagesWithTheirTabPressed) {
    ComplexProject p;
    ComplexMain& w = p.Open();
    ComplexWindowState& s = w.State();
    using Page = ComplexSidePageShown;
    using Tab = ComplexSideTab;
    struct Shown {
        Page page;
        Tab pressed;
    };
    struct Case {
        void (ComplexMain::*enter)();
        const char *general, *check;  // nullptr: the tab is not shown
        Shown onEntry, general0, check1;
        const char* helpFirst;  // nullptr: an empty help page
        std::size_t helpLines;
    } cases[] = {
        {&ComplexMain::Button1Click,
         "概要",
         "仕様確認",
         {Page::Check, Tab::Check},
         {Page::List, Tab::General},
         {Page::Check, Tab::Check},
         "★　梁打増モード　★",
         12},
        {&ComplexMain::Button9Click,
         "建具リスト",
         nullptr,
         {Page::List, Tab::General},
         {Page::List, Tab::General},
         {Page::None, Tab::None},
         "★　開口部設定モード　★",
         25},
        {&ComplexMain::Button2Click,
         "パタン",
         nullptr,
         {Page::List, Tab::General},
         {Page::List, Tab::General},
         {Page::None, Tab::None},
         "★　スリット設定モード　★",
         23},
        {&ComplexMain::Button5Click,
         "指定部位",
         "計算条件",
         {Page::List, Tab::General},
         {Page::None, Tab::None},
         {Page::None, Tab::None},
         nullptr,
         0},
    };
    for (const Case& c : cases) {
        s.SidePage = 0;
        (w.*c.enter)();
        SCOPED_TRACE(c.general);
        EXPECT_TRUE(s.SideTabsShown);
        EXPECT_TRUE(s.Panel11Shown);
        EXPECT_EQ(s.Panel11Caption, c.general);
        EXPECT_EQ(s.Panel26Shown, c.check != nullptr);
        if (c.check != nullptr) {
            EXPECT_EQ(s.Panel26Caption, c.check);
        }
        EXPECT_EQ(s.SidePageShown, c.onEntry.page);
        EXPECT_EQ(s.PressedSideTab, c.onEntry.pressed);
        for (const auto& [click, shown] : {std::pair{&ComplexMain::Panel11Click, c.general0},
                                           std::pair{&ComplexMain::Panel26Click, c.check1}}) {
            (w.*click)();
            EXPECT_EQ(s.SidePageShown, shown.page);
            EXPECT_EQ(s.PressedSideTab, shown.pressed);
            EXPECT_TRUE(s.HelpLines.empty());
        }
        w.Panel8Click();
        EXPECT_EQ(s.SidePage, 2);
        EXPECT_EQ(s.SidePageShown, Page::Help);
        EXPECT_EQ(s.PressedSideTab, Tab::Help);
        ASSERT_EQ(s.HelpLines.size(), c.helpLines);
        if (c.helpFirst != nullptr) {
            EXPECT_EQ(s.HelpLines.front(), c.helpFirst);
        }
        w.Button3Click();
    }
    // The point moves have no tabs.
    w.Button22Click();
    EXPECT_FALSE(s.SideTabsShown);
    EXPECT_EQ(s.SidePageShown, Page::None);
    w.Button3Click();
    // 梁増打 ends on its check page or its help; 構造スリット and 付帯部材 entered next still show their
    // lists, not the empty page of a check page they do not have.
    for (void (ComplexMain::*tab)() : {&ComplexMain::Panel26Click, &ComplexMain::Panel8Click}) {
        for (void (ComplexMain::*enter)() : {&ComplexMain::Button2Click, &ComplexMain::Button11Click}) {
            w.Button1Click();
            (w.*tab)();
            w.Button3Click();
            s.RadioGroup7Index = 1;  // 梁
            (w.*enter)();
            EXPECT_EQ(s.SidePage, 0);
            EXPECT_EQ(s.SidePageShown, Page::List);
            EXPECT_EQ(s.PressedSideTab, Tab::General);
            w.Button3Click();
        }
    }
}

}  // namespace
}  // namespace tesk
