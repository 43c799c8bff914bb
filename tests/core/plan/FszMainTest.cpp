#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/base/RecordStream.h"
#include "core/grid/GridEdit.h"
#include "core/lists/Tategu.h"
#include "core/plan/FszFiles.h"
#include "core/plan/FszMain.h"
#include "core/plan/GridClose.h"
#include "core/state/ProjectState.h"
#include "support/FullDisk.h"
#include "support/GridFixture.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

std::string Int32(int32_t v) {
    std::string s(4, '\0');
    std::memcpy(s.data(), &v, 4);
    return s;
}

int32_t At(const std::string& b, std::size_t at) {
    int32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

// What the plan routines asked of the window, with the floor shown at the time.
class RecordingHost final : public FszHost {
  public:
    void SetFunctionCaptions() override { Log("captions"); }
    void HighlightFunctionButton() override { Log("highlight"); }
    void ClearFunctionPanels() override { Log("clear"); }
    void FillInfoPanelLists() override { Log("fill"); }
    void FitAndRepaint() override { Log("fit"); }
    void CloseWindow() override { Log("close"); }
    std::vector<std::string> calls;

  private:
    void Log(const char* what) {
        calls.push_back(std::string(what) + std::to_string(AppState().CurrentFloor));
    }
};

// The grid with X spans 6 and 7 m and a Y span of 5 m: six intersections, streets Y1, Y2
// (two segments each) and X1..X3, on three floors; every floor empty.
class FszMainTest : public ::testing::Test {
  protected:
    FszMainTest() {
        Building().FloorCount = 3;
        Building().FloorNames[1] = "基礎";
        Building().FloorNames[2] = "1F";
        Building().FloorNames[3] = "2F";
        Building().ProjectHeader.Name = "テスト";
        AppState().WorkDir = dir.Path();
        AppState().CurrentFloor = 2;
        AppState().PlanDataDirty = 0;
        // Grid.tes and the empty floors of a first grid close.
        auto model = GridWithSpans({"6", "7"});
        CloseGrid(dir.Path(), *model, 3);
        messages.shown.clear();
    }
    ~FszMainTest() override { CompositeSlots() = {}; }

    static std::unique_ptr<GridModel> GridWithSpans(const std::vector<const char*>& xs) {
        auto model = std::make_unique<GridModel>();
        GridEditor ed(*model);
        test::BuildBaseGridFromSpans(ed, *model, xs, {"5"});
        return model;
    }
    void WriteGrid(const char* name, const std::vector<const char*>& xs) const {
        dir.Write(name, WriteGridBytes(*GridWithSpans(xs)));
    }
    std::unique_ptr<FszMain> Open() {
        auto w = std::make_unique<FszMain>(host);
        w->FormShow();
        host.calls.clear();
        return w;
    }

    test::TempDir dir;
    test::ScriptedMessages messages;
    RecordingHost host;
};

// Points 6 x 84 bytes and five streets with 2, 2, 1, 1, 1 spans of 292 bytes.
constexpr std::size_t kSnapshotSize = 4 + 6 * 84 + 4 + 5 * 4 + 7 * 292;
constexpr std::size_t kPoint0Name = 4 + 44;

TEST_F(FszMainTest, OpeningTakesTheGridAndFloorOne) {
    struct Case {
        const char* name;
        const char* veGrid;  // X span of VEGrid.tes, or none
        bool grid;           // Grid.tes present
        const char* gridBytes;
        bool loaded;
        std::vector<std::string> texts;
        float firstSpanX;
    } cases[] = {
        {"grid", nullptr, true, nullptr, true, {}, 6000.0f},
        {"moved grid first", "8", true, nullptr, true, {}, 8000.0f},
        {"no grid", "8", false, nullptr, false, {kFszNoGridMessage}, 0.0f},
        {"broken grid", nullptr, true, "xx", false, {std::string(kGridBrokenMessage) + "\r\nGrid.tes"}, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        fs::remove(dir / "VEGrid.tes", ec);
        WriteGrid("Grid.tes", {"6", "7"});
        if (c.veGrid) WriteGrid("VEGrid.tes", {c.veGrid, "7"});
        if (!c.grid) fs::remove(dir / "Grid.tes");
        if (c.gridBytes) dir.Write("Grid.tes", c.gridBytes);
        messages.shown.clear();
        host.calls.clear();
        AppState().CurrentFloor = 3;
        AppState().PlanDataDirty = 0;

        FszMain w(host);
        w.FormShow();
        EXPECT_EQ(messages.Texts(), c.texts);
        EXPECT_EQ(w.State().GridLoaded, c.loaded);
        EXPECT_EQ(AppState().CurrentFloor, 1);
        EXPECT_EQ(AppState().LastPlanFloor, 1);
        EXPECT_EQ(AppState().PlanDataDirty, 1);
        EXPECT_EQ(w.State().Caption, "伏図作成  (テスト)");
        EXPECT_FLOAT_EQ(w.Plan().AxisSpansX[0], c.firstSpanX);
        if (!c.loaded) {
            EXPECT_TRUE(host.calls.empty());
            continue;
        }
        EXPECT_EQ(w.State().FloorItems, (std::vector<std::string>{"2F", "1F", "基礎"}));
        EXPECT_EQ(w.State().FloorIndex, 2);
        EXPECT_EQ(w.Plan().PointCount, 6);
        EXPECT_EQ(w.Plan().MemberKind, kFszFootingColumn);
        EXPECT_EQ(w.Plan().OnLineMode, 1);
        EXPECT_EQ(host.calls, (std::vector<std::string>{"captions1", "fill1", "fit1"}));
    }
}

TEST_F(FszMainTest, SectionLineOfAClick) {
    // Five streets on the grid: lines 0..4; the view opens on line 0.
    auto w = Open();
    struct Case {
        int32_t line;
        bool changed;
        int32_t shown;
    } cases[] = {{3, true, 3}, {3, false, 3}, {-1, false, 3}, {5, false, 3}, {0, true, 0}, {4, true, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(w->SetSectionLine(c.line), c.changed) << c.line;
        EXPECT_EQ(w->State().SectionLine, c.shown) << c.line;
    }
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(FszMainTest, FixtureTypesStayOutOfTheOpeningList) {
    std::vector<TategRecord> types(4);
    types[0].Name = "AD1";
    types[1].Name = "fx2";
    types[2].Name = "SD3";
    types[3].Name = "WfX";
    RecordWriter t;
    WriteList(t, types);
    dir.Write(kTategFile, t.Bytes());
    std::vector<TategWallGName> walls(4);
    walls[2].Name = "WG1";
    walls[3].Name = "WG2";
    RecordWriter g;
    WriteList(g, walls);
    dir.Write(kTategWallGFile, g.Bytes());

    auto w = Open();
    EXPECT_EQ(w->Plan().Panel.lbxFixList, (std::vector<std::string>{"AD1", "SD3...WG1"}));
    EXPECT_EQ(w->Plan().Panel.lbxFixListIndex, 0);
}

TEST_F(FszMainTest, FloorSwitchSavesTheFloorLeft) {
    struct Case {
        FszKind kind;
        int32_t index;
        int32_t floor;
        FszKind kindAfter;
        std::string hint;
        std::vector<std::string> calls;
    } cases[] = {
        {kFszBeam, 0, 3, kFszBeam, "", {"highlight1", "fill3", "clear3"}},
        {kFszWall, 1, 2, kFszWall, "", {"highlight1", "fill2", "clear2"}},
        {kFszSlab,
         0,
         3,
         kFszFootingColumn,
         kFszItem1Hint,
         {"highlight1", "clear1", "captions1", "fill3", "clear3"}},
        {kFszRPlate,
         2,
         1,
         kFszFootingColumn,
         kFszItem1Hint,
         {"highlight1", "clear1", "captions1", "fill1", "clear1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        auto w = Open();
        w->Plan().MemberKind = c.kind;
        w->Plan().FuncNo = 3;
        w->Plan().Points[0].Name.Set("F1");
        w->FloorChange(c.index);
        EXPECT_EQ(AppState().CurrentFloor, c.floor);
        EXPECT_EQ(w->State().FloorIndex, c.index);
        EXPECT_EQ(w->Plan().MemberKind, c.kindAfter);
        EXPECT_EQ(w->Plan().FuncNo, 0);
        EXPECT_EQ(w->State().Item1Hint, c.hint);
        EXPECT_EQ(host.calls, c.calls);
        const std::string saved = dir.Read("Fsz1.tes");
        EXPECT_EQ(saved.substr(kPoint0Name, 3),
                  "\x02"
                  "F1");
        // The floor shown is the one read: floor 1 again has the name, the others not.
        EXPECT_EQ(w->Plan().Points[0].Name.Text(), c.floor == 1 ? "F1" : "");
        dir.Write("Fsz1.tes", dir.Read("Fsz3.tes"));
    }
}

// A name typed on one floor is not offered on another: the fields start empty there.
TEST_F(FszMainTest, FloorSwitchForgetsTheNamesLastTyped) {
    auto w = Open();
    FszPlan& p = w->Plan();
    p.LastFCName = "F1";
    p.LastBeamName = "FG1";
    p.LastSlabName = "S1";
    p.LastRPlateName = "FS1";
    p.LastWallName = "W15";
    w->FloorChange(1);
    ASSERT_EQ(AppState().CurrentFloor, 2);
    for (const std::string* last :
         {&p.LastFCName, &p.LastBeamName, &p.LastSlabName, &p.LastRPlateName, &p.LastWallName})
        EXPECT_EQ(*last, "");
}

TEST_F(FszMainTest, RefusedFloorIsNotWrittenBack) {
    dir.Write("Fsz1.tes", Int32(-5));
    auto w = Open();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kFszBrokenMessage});
    EXPECT_TRUE(w->State().FloorRefused);
    w->FloorChange(0);
    EXPECT_FALSE(w->State().FloorRefused);
    EXPECT_EQ(dir.Read("Fsz1.tes"), Int32(-5));
    w->FloorChange(2);
    EXPECT_TRUE(w->State().FloorRefused);
    // Closing on it: nothing saved; the reload pass meets the refusal once more.
    EXPECT_TRUE(w->FormClose());
    EXPECT_EQ(dir.Read("Fsz1.tes"), Int32(-5));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>(3, kFszBrokenMessage));
}

TEST_F(FszMainTest, FailedSaveKeepsTheFloor) {
    auto w = Open();
    w->Plan().Points[0].Name.Set("F1");
    const std::string before = dir.Read("Fsz1.tes");
    {
        test::FullDisk full(100);
        w->FloorChange(0);
        EXPECT_EQ(AppState().CurrentFloor, 1);
        EXPECT_EQ(w->State().FloorIndex, 2);
        EXPECT_FALSE(w->FormClose());
    }
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_NE(messages.shown[0].text.find("Fsz1.tes"), std::string::npos) << messages.shown[0].text;
    EXPECT_EQ(w->Plan().Points[0].Name.Text(), "F1");
    EXPECT_EQ(dir.Read("Fsz1.tes"), before);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"highlight1"}));
}

TEST_F(FszMainTest, CloseSavesThenLoadsEveryFloor) {
    auto w = Open();
    w->FloorChange(1);
    w->Plan().Points[5].Name.Set("C2");
    host.calls.clear();
    const std::string floor1 = dir.Read("Fsz1.tes"), floor3 = dir.Read("Fsz3.tes");

    EXPECT_TRUE(w->FormClose());
    EXPECT_EQ(AppState().LastPlanFloor, 2);
    EXPECT_EQ(AppState().CurrentFloor, 3);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"clear1", "clear2", "clear3"}));
    EXPECT_EQ(dir.Read("Fsz2.tes").substr(4 + 5 * 84 + 44, 3),
              "\x02"
              "C2");
    EXPECT_EQ(dir.Read("Fsz1.tes"), floor1);
    EXPECT_EQ(dir.Read("Fsz3.tes"), floor3);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FszMainTest, WindowWithoutGridWritesNothing) {
    // A floor with a member on it, and no grid.
    {
        auto w = Open();
        w->Plan().Points[0].Name.Set("F1");
        ASSERT_TRUE(w->FormClose());
    }
    const std::string floor1 = dir.Read("Fsz1.tes");
    fs::remove(dir / "Grid.tes");
    fs::remove(dir / "Fsz.tes");
    AppState().CurrentFloor = 2;

    FszMain w(host);
    w.FormShow();
    host.calls.clear();
    w.FloorChange(0);
    EXPECT_TRUE(w.FormClose());
    w.FormDestroy();
    EXPECT_EQ(AppState().LastPlanFloor, 1);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(dir.Read("Fsz1.tes"), floor1);
    EXPECT_FALSE(fs::exists(dir / "Fsz.tes"));
}

TEST_F(FszMainTest, DestroyWritesTheSnapshot) {
    auto w = Open();
    w->Plan().Points[0].Name.Set("F1");
    w->FormDestroy();
    const std::string snap = dir.Read("Fsz.tes");
    ASSERT_EQ(snap.size(), kSnapshotSize);
    EXPECT_EQ(At(snap, 0), 6);
    EXPECT_EQ(snap.substr(kPoint0Name, 3),
              "\x02"
              "F1");
    const std::size_t lines = 4 + 6 * 84;
    EXPECT_EQ(At(snap, lines), 5);
    for (int s = 0; s < 5; ++s) EXPECT_EQ(At(snap, lines + 4 + 4 * s), s < 2 ? 2 : 1);
    // The snapshot's sections are the first ones of the plan file of the floor.
    w->FloorChange(0);
    EXPECT_EQ(dir.Read("Fsz1.tes").substr(0, kSnapshotSize), snap);
}

TEST_F(FszMainTest, CompositeButtonClearsOldDataOnAnswers) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, std::string>> files;
        std::vector<MsgResult> answers;
        std::vector<std::string> questions;
        std::vector<const char*> kept, removed;
    } cases[] = {
        {"thickenings, yes",
         {{"ComplexMashiconGNew1.tes", Int32(2)}, {"ComplexMashiconGNew3.tes", Int32(0)}},
         {MsgResult::Yes},
         {kMashiconDeleteQuestion},
         {},
         {"ComplexMashiconGNew1.tes", "ComplexMashiconGNew3.tes"}},
        {"thickenings, no",
         {{"ComplexMashiconGNew1.tes", Int32(2)}},
         {MsgResult::No},
         {kMashiconDeleteQuestion},
         {"ComplexMashiconGNew1.tes"},
         {}},
        {"short file as zero",
         {{"ComplexMashiconGNew1.tes", std::string("\x05\0\0", 3)},
          {"ComplexMashiconGNew2.tes", Int32(-1)},
          {"ComplexRegSlit1.tes", Int32(-1)}},
         {},
         {},
         {"ComplexMashiconGNew1.tes", "ComplexMashiconGNew2.tes", "ComplexRegSlit1.tes"},
         {}},
        {"negative count as zero",
         {{"ComplexMashiconGNew1.tes", Int32(-3)}, {"ComplexMashiconGNew2.tes", Int32(1)}},
         {MsgResult::No},
         {kMashiconDeleteQuestion},
         {"ComplexMashiconGNew1.tes", "ComplexMashiconGNew2.tes"},
         {}},
        {"opening marker without openings",
         {{"ComplexFixFsz2.tes", Int32(-9999) + Int32(1)},
          {"ComplexRegFix1.tes", Int32(0)},
          {"ComplexFixSize.tes", "s"}},
         {},
         {},
         {},
         {"ComplexFixFsz2.tes", "ComplexRegFix1.tes", "ComplexFixSize.tes"}},
        {"openings, yes",
         {{"ComplexRegFix1.tes", Int32(1)}, {"ComplexFixFsz1.tes", Int32(4)}, {"ComplexFixSize.tes", "s"}},
         {MsgResult::Yes},
         {kFixUpdateQuestion},
         {},
         {"ComplexRegFix1.tes", "ComplexFixFsz1.tes", "ComplexFixSize.tes"}},
        {"openings, no, marker ignored",
         {{"ComplexRegFix1.tes", Int32(1)},
          {"ComplexFixFsz1.tes", Int32(-9999)},
          {"ComplexFixSize.tes", "s"}},
         {MsgResult::No},
         {kFixUpdateQuestion},
         {"ComplexRegFix1.tes", "ComplexFixFsz1.tes", "ComplexFixSize.tes"},
         {}},
        {"all three asked",
         {{"ComplexMashiconGNew2.tes", Int32(1)},
          {"ComplexRegFix3.tes", Int32(2)},
          {"ComplexRegSlit2.tes", Int32(3)}},
         {MsgResult::No, MsgResult::No, MsgResult::Yes},
         {kMashiconDeleteQuestion, kFixUpdateQuestion, kSlitDeleteQuestion},
         {"ComplexMashiconGNew2.tes", "ComplexRegFix3.tes"},
         {"ComplexRegSlit2.tes"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [name, bytes] : c.files) dir.Write(name, bytes);
        auto w = Open();
        w->Plan().Points[0].Name.Set("F1");
        messages.shown.clear();
        for (MsgResult a : c.answers) messages.Answer({a});

        w->Button1Click();
        std::vector<std::string> expected = c.questions;
        expected.push_back(kFszNoCompositeMessage);
        EXPECT_EQ(messages.Texts(), expected);
        for (const char* k : c.kept) EXPECT_TRUE(fs::exists(dir / k)) << k;
        for (const char* r : c.removed) EXPECT_FALSE(fs::exists(dir / r)) << r;
        EXPECT_EQ(host.calls, std::vector<std::string>{"close1"});
        EXPECT_EQ(dir.Read("Fsz1.tes").substr(kPoint0Name, 3),
                  "\x02"
                  "F1");

        // The close after it neither saves again nor loads the floors.
        w->Plan().Points[0].Name.Set("G1");
        host.calls.clear();
        EXPECT_TRUE(w->FormClose());
        EXPECT_TRUE(host.calls.empty());
        EXPECT_EQ(dir.Read("Fsz1.tes").substr(kPoint0Name, 3),
                  "\x02"
                  "F1");
        for (const auto& [name, bytes] : c.files) fs::remove(dir / name);
    }
}

TEST_F(FszMainTest, CompositeSlotsRunTheBatchModes) {
    struct Case {
        uint8_t all, grid;
        bool filled;
        std::vector<std::string> texts;
        uint8_t dirty, saved;
        int runs;
    } cases[] = {
        {1, 0, false, {kFszNoCompositeMessage}, 1, 0, 0},
        {0, 1, false, {kFszNoCompositeMessage}, 1, 0, 0},
        {1, 0, true, {}, 0, 1, 1},
        {0, 1, true, {}, 1, 0, 1},
        {0, 0, true, {}, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.all) << int(c.grid) << c.filled);
        int runs = 0;
        CompositeSlots() = {};
        if (c.filled) {
            auto slot = [&runs](FszMain& w) {
                EXPECT_EQ(w.Plan().PointCount, 6);
                ++runs;
                return true;
            };
            CompositeSlots().BuildAllFloors = slot;
            CompositeSlots().SyncFromComplex = slot;
        }
        AppState().ComplexBuildAll = c.all;
        AppState().ComplexBuildGrid = c.grid;
        messages.shown.clear();
        const std::string floor1 = dir.Read("Fsz1.tes");
        FszMain w(host);
        w.FormShow();
        EXPECT_EQ(messages.Texts(), c.texts);
        EXPECT_EQ(AppState().PlanDataDirty, c.dirty);
        EXPECT_EQ(w.State().SavedForBuild, c.saved);
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(dir.Read("Fsz1.tes"), floor1);
    }
    AppState().ComplexBuildAll = AppState().ComplexBuildGrid = 0;
}

TEST_F(FszMainTest, CountLabelPerKind) {
    auto w = Open();
    FszPlan& p = w->Plan();
    p.Fixes.resize(2);
    p.RPlateCount = 3;
    p.RPlates[1].Name.Set("P1");
    p.RPlates[2].Name.Set("P2");
    p.RPlates[3].Name.Set("P3");  // past the count
    p.SlabCount = 1;
    p.Slabs[0].Name.Set("S1");
    struct Case {
        FszKind kind;
        int32_t slabCount;
        std::string label;
    } cases[] = {
        {kFszWall, 1, "開口登録数2"},       {kFszRPlate, 1, "耐圧版登録数2"}, {kFszSlab, 1, "スラブ登録数1"},
        {kFszSlab, -9999, "スラブ登録数0"}, {kFszFootingColumn, 1, ""},       {kFszPointsLines, 1, ""},
    };
    for (const auto& c : cases) {
        p.MemberKind = c.kind;
        p.SlabCount = c.slabCount;
        EXPECT_EQ(w->CountLabel(), c.label);
    }
}

TEST_F(FszMainTest, StreetBarsFollowThePlanScroll) {
    auto w = Open();
    const auto first = w->StreetBarScroll(40, 60);
    EXPECT_EQ(first.dx, -40);
    EXPECT_EQ(first.dy, -60);
    const auto back = w->StreetBarScroll(20, 60);
    EXPECT_EQ(back.dx, 20);
    EXPECT_EQ(back.dy, 0);
}

}  // namespace
}  // namespace tesk
