#include <gtest/gtest.h>

#include <string>

#include "core/base/EntryCheck.h"
#include "core/composite/ComplexList.h"
#include "core/composite/ViewPanels.h"
#include "core/plan/FszFiles.h"
#include "support/ComplexWindowFixture.h"

namespace tesk {
namespace {

using test::ComplexProject;

ComplexMain& FreeOpeningEntry(ComplexProject& p) {
    ComplexMain& w = p.Open();
    w.Button9Click();
    w.State().OpeningGhost = 0;
    w.CheckBox9Click(true);
    return w;
}

TEST(ComplexOpeningEntryTest, TickingShowsTheEntryAndForgetsTheLastSize) {
    ComplexProject p;
    ComplexMain& w = FreeOpeningEntry(p);
    const ComplexWindowState& s = w.State();
    EXPECT_TRUE(s.FreeOpeningEntryShown);
    EXPECT_EQ(s.FreeOpeningW, 9999);
    EXPECT_EQ(s.PlacingFixSize, kNoObject);
    EXPECT_EQ(s.OpeningGhost, 1);
    w.CheckBox9Click(false);
    EXPECT_FALSE(s.FreeOpeningEntryShown);
}

TEST(ComplexOpeningEntryTest, TypedSizesAreMillimetresAndWOrHTheWholeWall) {
    struct Case {
        const char* typed;
        float w, h;                 // m
        const char *wText, *hText;  // the size texts of the new entry
        const char* shown;          // its size in the list
    };
    // 900 mm is 0.9 m; W and H stand for the wall's whole size, 8888.
    const Case cases[] = {
        {"900*2100", 0.9f, 2.1f, "0.900", "2.100", "(0.900x2.100)"},
        {"W*1500", 8888, 1.5f, "8888", "1.500", "(Wx1.500)"},
        {"600*h", 0.6f, 8888, "0.600", "8888", "(0.600xH)"},
    };
    for (const Case& c : cases) {
        ComplexProject p;
        ComplexMain& w = FreeOpeningEntry(p);
        const std::size_t before = w.Store().FixSizeList.size();
        w.Edit4Enter(c.typed);
        const ComplexWindowState& s = w.State();
        EXPECT_FLOAT_EQ(s.FreeOpeningW, c.w) << c.typed;
        EXPECT_FLOAT_EQ(s.FreeOpeningH, c.h) << c.typed;
        ASSERT_EQ(w.Store().FixSizeList.size(), before + 1) << c.typed;
        const FixSizeRecord& added = w.Store().FixSizeList.back();
        EXPECT_EQ(added.Name.Text(), "Fx" + std::to_string(before)) << c.typed;
        EXPECT_EQ(added.Sizes[0].Text(), c.wText) << c.typed;
        EXPECT_EQ(added.Sizes[1].Text(), c.hText) << c.typed;
        EXPECT_EQ(s.PlacingFixSize, static_cast<int32_t>(before));
        EXPECT_EQ(s.FixtureIndex, static_cast<int32_t>(before));
        ASSERT_EQ(s.FixtureItems.size(), before + 1);
        EXPECT_EQ(s.FixtureItems.back(), " Fx" + std::to_string(before) + " " + c.shown + " ") << c.typed;
        EXPECT_FALSE(s.FreeOpeningEntryShown);
        EXPECT_FALSE(s.CheckBox9Checked);
    }
    // The outline of 900 x 2100 is half of it each side of the centre.
    ComplexProject p;
    ComplexMain& w = FreeOpeningEntry(p);
    w.Edit4Enter("900*2100");
    EXPECT_FLOAT_EQ(w.Store().FixSizeList.back().MaxX, 0.45f);
    EXPECT_FLOAT_EQ(w.Store().FixSizeList.back().MaxY, 1.05f);
}

TEST(ComplexOpeningEntryTest, AnIncompleteOrBadSizeAddsNothing) {
    ComplexProject p;
    ComplexMain& w = FreeOpeningEntry(p);
    const std::size_t before = w.Store().FixSizeList.size();
    for (const char* typed : {"900", "900*", "*2100", "9x0*2100", "900*abc"}) {
        p.messages.shown.clear();
        w.Edit4Enter(typed);
        EXPECT_EQ(w.Store().FixSizeList.size(), before) << typed;
        EXPECT_TRUE(w.State().FreeOpeningEntryShown) << typed;
    }
    // The texts that are no numbers got the re-enter message.
    EXPECT_EQ(p.messages.LastText(), kReenterMessage);
}

}  // namespace
}  // namespace tesk

namespace tesk {
namespace {

TEST(ComplexOpeningEntryTest, OpeningPositionsAreResetAfterBothQuestions) {
    test::ComplexProject p;
    ComplexMain& w = p.Open();
    w.Store().FixLists[1] = {FixRecord{}, FixRecord{}};
    w.Store().FixLists[2] = {FixRecord{}};
    for (int f = 1; f <= 2; ++f)
        for (FixRecord& fix : w.Store().FixLists[static_cast<std::size_t>(f)]) fix.CompositeA = 1.5f;
    // Yes then Cancel changes nothing.
    p.messages.Answer({MsgResult::Yes, MsgResult::Cancel});
    w.Button23Click();
    EXPECT_EQ(p.messages.LastText(), "基礎の開口位置を初期設定します。\r\n実行してよろしいですか？");
    EXPECT_FLOAT_EQ(w.Store().FixLists[1][0].CompositeA, 1.5f);
    p.messages.Answer({MsgResult::No});
    w.Button23Click();
    EXPECT_FLOAT_EQ(w.Store().FixLists[1][0].CompositeA, 1.5f);

    p.messages.Answer({MsgResult::Yes, MsgResult::Yes});
    w.Button23Click();
    for (const FixRecord& fix : w.Store().FixLists[1]) EXPECT_FLOAT_EQ(fix.CompositeA, 9999);
    EXPECT_FLOAT_EQ(w.Store().FixLists[2][0].CompositeA, 1.5f);  // other floors keep theirs
}

}  // namespace
}  // namespace tesk

namespace tesk {
namespace {

FixRecord Opening(const char* name, int32_t wall) {
    FixRecord f;
    f.Name.Set(name);
    f.WallObject = wall;
    return f;
}

FixSizeRecord SizeNamed(const char* name) {
    FixSizeRecord r;
    r.Name.Set(name);
    r.TypeName.Set(name);
    r.Shape.Set("1");
    r.Sizes[0].Set("900");
    r.Sizes[1].Set("2000");
    return r;
}

struct ReloadProject : test::ComplexProject {
    ComplexMain& w = Open();
    ReloadProject() {
        w.Store().FixSizeList = {SizeNamed("AW1"), SizeNamed("Fx1")};
        w.Store().FixLists[1] = {Opening("AW1", 0), Opening("Fx1", 1)};
        w.Store().FixLists[2] = {Opening("AW1", 0)};
        work.Write("ComplexFixFszRsv1.tes", CountedRecordsImage(std::vector{Opening("AW1", 1)}));
        w.Button9Click();
    }
};

TEST(ComplexOpeningReloadTest, TheFloorsOpeningsAreReplacedByTheReservedOnes) {
    ReloadProject p;
    ComplexMain& w = p.w;
    p.messages.Answer({MsgResult::Yes});
    w.Button19Click();
    EXPECT_EQ(p.messages.shown[0].text, kReloadFloorOpeningsQuestion);
    ASSERT_EQ(w.Store().FixLists[1].size(), 1u);
    EXPECT_EQ(w.Store().FixLists[1][0].WallObject, 1);
    EXPECT_EQ(w.Store().FixLists[2].size(), 1u);  // other floors stay
    EXPECT_EQ(w.Store().FixSizeList.size(), 2u);
    EXPECT_EQ(w.State().ComplexMode, kModeIdle);
    EXPECT_FALSE(w.State().ModeButtonsLocked);
    EXPECT_FALSE(w.State().SidePanelShown);
    EXPECT_EQ(AppState().CurrentFloor, 1);
}

TEST(ComplexOpeningReloadTest, AllFloorsRebuildTheSizesAndEmptyFloorsWithoutAFile) {
    ReloadProject p;
    ComplexMain& w = p.w;
    // No opening types in the project: the free opening goes, and with it every opening but
    // those the user keeps when asked.
    p.work.Write("ComplexFixFszRsv1.tes", CountedRecordsImage(std::vector{Opening("", 1)}));
    p.messages.Answer({MsgResult::Yes});
    w.Button12Click();
    EXPECT_EQ(p.messages.shown[0].text, kReloadAllOpeningsQuestion);
    EXPECT_TRUE(w.Store().FixSizeList.empty());
    EXPECT_TRUE(w.Store().FixLists[1].empty());  // its one opening has no name
    EXPECT_TRUE(w.Store().FixLists[2].empty());  // no file
}

TEST(ComplexOpeningReloadTest, ANoOrADamagedFileChangesNothing) {
    ReloadProject p;
    ComplexMain& w = p.w;
    p.messages.Answer({MsgResult::No});
    w.Button12Click();
    EXPECT_EQ(w.Store().FixLists[1].size(), 2u);
    EXPECT_EQ(w.State().ComplexMode, kModeOpenings);

    p.work.Write("ComplexFixFszRsv1.tes", test::Int32(-3));
    p.messages.shown.clear();
    p.messages.Answer({MsgResult::Yes});
    w.Button12Click();
    ASSERT_EQ(p.messages.shown.size(), 2u);
    EXPECT_EQ(p.messages.shown[1].text, kFszBrokenMessage);
    EXPECT_EQ(w.Store().FixLists[1].size(), 2u);
    EXPECT_EQ(w.Store().FixLists[2].size(), 1u);
    EXPECT_EQ(w.Store().FixSizeList.size(), 2u);
    EXPECT_EQ(w.State().ComplexMode, kModeOpenings);
}

TEST(ComplexSideControlsTest, ThroughLineInputLetsTheRepresentativeWallGo) {
    ComplexProject p;
    ComplexMain& w = p.Open();
    w.Button9Click();
    auto& objects = w.Store().ObjectLists[1];
    objects[1].Place.Colour = kSelectedColour;
    w.State().RepresentativeBeam = 1;
    w.State().PlanHighlightOn = true;
    w.RadioGroup1Click(0);
    EXPECT_EQ(w.State().RepresentativeBeam, kNoObject);
    EXPECT_FALSE(w.State().PlanHighlightOn);
    EXPECT_EQ(objects[1].Place.Colour, kSelectedColour);
    w.RadioGroup1Click(1);  // 通り壁入力
    EXPECT_EQ(objects[1].Place.Colour, 0);
}

TEST(ComplexSideControlsTest, TheAuxiliaryTargetChoiceRefillsTheList) {
    ComplexProject p;
    ComplexMain& w = p.Open();
    WallLstRecord wall;
    wall.Name.text = "W15";
    wall.TopThickness = wall.BottomThickness = 0.15f;
    w.Store().WallList = {wall};
    w.Button11Click();
    w.RadioGroup7Click(4);  // 壁
    EXPECT_EQ(w.State().AuxTargetKind, 5);
    EXPECT_EQ(w.State().FixtureItems, std::vector<std::string>{" W15 (T = 150) "});
    w.RadioGroup7Click(0);  // 交点
    EXPECT_EQ(w.State().AuxTargetKind, -1);
    EXPECT_TRUE(w.State().FixtureItems.empty());
}

TEST(ComplexSideControlsTest, ARegionChosenInTheListFillsItsEntries) {
    ComplexProject p;
    Defaults().MxRangeData.KataNames[1] = "打放";
    ComplexMain& w = p.Open();
    w.Button5Click();
    FormworkRegionRecord a, b;
    a.Name = "No.0 内部";
    b.Name = "No.1 外部";
    b.KindText = "2.打放";
    w.Formwork().FormworkRegionList = {a, b};
    FillRegionList(w);
    ComplexWindowState& s = w.State();
    s.PlanZoom = 2;
    w.ListBox1Click(1);
    EXPECT_EQ(s.ComplexSubMode, 10);
    EXPECT_EQ(w.Formwork().FormworkRegionItem, 1);
    EXPECT_EQ(s.RegionNameText, "No.1 外部");
    EXPECT_EQ(s.RegionKindIndex, 2);
    EXPECT_EQ(s.Panel55Caption, "打放");
    EXPECT_EQ(s.PlanZoom, 1.0f);
    EXPECT_EQ(s.Panels.SectionAreaHeight, 0);
    w.Edit21Enter("玄関");
    EXPECT_EQ(w.Formwork().FormworkRegionList[1].Name, "玄関");
    EXPECT_EQ(s.FixtureItems[1], "玄関");
    w.ComboBox4Change(0);
    EXPECT_EQ(w.Formwork().FormworkRegionList[1].KindText, "0(*).リストと同じ");
    // With the elevation ticked the section area opens on a choice; unticking closes it. The
    // window is given each layout.
    w.CheckBox1Click(true);
    EXPECT_EQ(s.Panels.SectionAreaHeight, kSectionAreaHeight);
    EXPECT_EQ(p.host.layouts.back().SectionAreaHeight, kSectionAreaHeight);
    EXPECT_EQ(p.host.layouts.back().DetailWidth, 0);
    w.CheckBox1Click(false);
    EXPECT_EQ(s.Panels.SectionAreaHeight, 0);
    EXPECT_EQ(p.host.layouts.back().SectionAreaHeight, 0);
    w.CheckBox1Click(true);
    w.ListBox1Click(0);
    EXPECT_EQ(s.Panels.SectionAreaHeight, kSectionAreaHeight);
    EXPECT_EQ(p.host.SectionOpens(), 2);
    EXPECT_EQ(s.RegionKindIndex, 0);  // a kind text that is empty
    // A line no region has changes nothing.
    w.ListBox1Click(5);
    EXPECT_EQ(w.Formwork().FormworkRegionItem, 0);
    // 計算調書を表示する with a region chosen; the frame helper line forgets its start.
    w.CheckBox11Click(true);
    EXPECT_EQ(s.Panels.CalcSheetHeight, kCalcSheetHeight);
    EXPECT_EQ(p.host.layouts.back().CalcSheetHeight, kCalcSheetHeight);
    w.CheckBox11Click(false);
    EXPECT_EQ(s.Panels.CalcSheetHeight, 0);
    EXPECT_EQ(p.host.layouts.back().CalcSheetHeight, 0);
    s.FrameLineStartX = 3;
    w.CheckBox9Click(true);
    EXPECT_EQ(s.FrameLineStartX, 9999);
    EXPECT_FALSE(s.FreeOpeningEntryShown);
}

TEST(ComplexSideControlsTest, ZoomAndDimensionSwitchesRefitThePlan) {
    ComplexProject p;
    ComplexMain& w = p.Open();
    ComplexWindowState& s = w.State();
    w.Button5Click();
    s.PlanZoom = 3;
    w.CheckBox2Click(true);  // ticked: only repainted
    EXPECT_EQ(s.PlanZoom, 3.0f);
    w.CheckBox2Click(false);
    EXPECT_EQ(s.PlanZoom, 1.0f);
    s.PlanZoom = 3;
    s.PlanScrollX = 40;
    w.CheckBox10Click(false);
    EXPECT_EQ(s.PlanZoom, 1.0f);
    EXPECT_EQ(s.PlanScrollX, 0);
    EXPECT_FALSE(s.CheckBox10Checked);
    // In the wall-opening mode 伏図内に開口名称を表示 only repaints.
    w.Button3Click();
    w.Button9Click();
    s.PlanZoom = 3;
    w.CheckBox2Click(false);
    EXPECT_EQ(s.PlanZoom, 3.0f);
}

}  // namespace
}  // namespace tesk
