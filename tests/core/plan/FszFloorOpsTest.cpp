#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Files.h"
#include "core/grid/GridEdit.h"
#include "core/plan/FszFiles.h"
#include "core/plan/FszFloorOps.h"
#include "core/plan/FszRuns.h"
#include "core/plan/GridClose.h"
#include "core/state/ProjectState.h"
#include "support/GridFixture.h"
#include "support/PlanFixture.h"
#include "support/PlanWindowFixture.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

// While it lives the file cannot be deleted, also by root (the immutable flag); false when the
// file system has no such flag.
class Undeletable {
  public:
    explicit Undeletable(const fs::path& path) : fd_(::open(path.c_str(), O_RDONLY)) {
        held = Set(FS_IMMUTABLE_FL);
    }
    ~Undeletable() {
        if (held) Set(0);
        if (fd_ >= 0) ::close(fd_);
    }
    Undeletable(const Undeletable&) = delete;
    Undeletable& operator=(const Undeletable&) = delete;
    bool held = false;

  private:
    bool Set(int flag) {
        int flags = 0;
        if (fd_ < 0 || ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) != 0) return false;
        flags = (flags & ~FS_IMMUTABLE_FL) | flag;
        return ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
    }
    int fd_;
};

// Three floors 基礎 (1), 1F (2), 2F (3) on a bare grid; FillFloor puts the fixture plan on one.
class FszFloorOpsTest : public ::testing::Test {
  protected:
    FszFloorOpsTest() {
        Building().FloorCount = 3;
        Building().ProjectHeader.FloorsBelow = 0;
        Building().FloorNames[1] = "基礎";
        Building().FloorNames[2] = "1F";
        Building().FloorNames[3] = "2F";
        AppState().WorkDir = dir.Path();
        auto grid = std::make_unique<GridModel>();
        GridEditor ed(*grid);
        test::BuildBaseGridFromSpans(ed, *grid, {"6", "7"}, {"5"});
        CloseGrid(dir.Path(), *grid, 3);
        FillFloor(2);
        AppState().CurrentFloor = 2;
        LoadPlanFloor(*plan, dir.Path());
        messages.shown.clear();
    }

    void FillFloor(int32_t floor) {
        AppState().CurrentFloor = floor;
        auto fixture = test::FixturePlan();
        // No earthwork warnings when the copies are written to upper floors.
        fixture->Slabs[1].BelowCode = kBelowFormwork;
        fixture->RPlateCount = 0;
        WriteFloorPlan(*fixture, dir.Path());
    }
    // The floor as its files hold it.
    std::unique_ptr<FszPlan> Floor(int32_t floor) {
        const int32_t shown = AppState().CurrentFloor;
        AppState().CurrentFloor = floor;
        auto p = std::make_unique<FszPlan>();
        LoadPlanFloor(*p, dir.Path());
        AppState().CurrentFloor = shown;
        return p;
    }
    std::string Files() const {
        std::string all;
        for (int f = 1; f <= 3; ++f) all += test::ReadFile(dir / FszFileName(f));
        return all;
    }
    // The panel as bbFzDataCopyClick opens it, with the floors' items selected.
    FszCopyPanel Panel(int32_t condition, const std::vector<int32_t>& floors) {
        FszCopyPanel panel;
        EXPECT_TRUE(OpenFloorCopy(*plan, dir.Path(), panel));
        SetCopyCondition(panel, condition);
        for (int32_t f : floors) panel.Selected[static_cast<std::size_t>(3 - f)] = true;
        messages.shown.clear();
        return panel;
    }

    test::TempDir dir;
    test::ScriptedMessages messages;
    std::unique_ptr<FszPlan> plan = std::make_unique<FszPlan>();
};

TEST_F(FszFloorOpsTest, PanelMarksTheFloorsWithData) {
    FszCopyPanel panel;
    plan->FuncNo = 3;
    ASSERT_TRUE(OpenFloorCopy(*plan, dir.Path(), panel));
    EXPECT_EQ(panel.Items, (std::vector<std::string>{"  ×  2F", "  ○  1F", "  ×  基礎"}));
    EXPECT_EQ(panel.CurrentFloorName, "1F");
    EXPECT_TRUE(panel.Shown);
    EXPECT_EQ(plan->FuncNo, 0);
    EXPECT_EQ(AppState().CurrentFloor, 2);
    EXPECT_EQ(plan->Points[0].Name.Text(), "F1");  // the floor shown is loaded again

    struct Case {
        int32_t condition;
        int32_t item;
        std::vector<bool> selected;
        std::vector<std::string> warnings;
    } cases[] = {
        {kCopyFromOther, 1, {false, true, false}, {kCopySameFloorMessage}},
        {kCopyFromOther, 0, {true, false, false}, {kCopyEmptySourceMessage}},
        {kCopyFromOther, 2, {false, false, true}, {kCopyEmptySourceMessage}},
        {kCopyFromOther, 3, {false, false, false}, {}},  // no such item
        {kCopyToOthers, 1, {false, true, false}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        messages.shown.clear();
        panel.Selected.assign(3, false);
        SetCopyCondition(panel, c.condition);
        ClickCopyItem(panel, c.item);
        EXPECT_EQ(panel.Selected, c.selected);
        EXPECT_EQ(messages.Texts(), c.warnings);
    }
    // Several floors only for 他 階 へ; back to 他階から the first stays.
    ClickCopyItem(panel, 2);
    EXPECT_EQ(panel.Selected, (std::vector<bool>{false, true, true}));
    ClickCopyItem(panel, 1);
    EXPECT_EQ(panel.Selected, (std::vector<bool>{false, false, true}));
    ClickCopyItem(panel, 0);
    SetCopyCondition(panel, kCopyFromOther);
    EXPECT_EQ(panel.Selected, (std::vector<bool>{true, false, false}));

    // The floor shown is saved first, unless it was refused as broken.
    for (bool save : {false, true}) {
        plan->Points[0].Name.Set("X9");
        ASSERT_TRUE(OpenFloorCopy(*plan, dir.Path(), panel, save));
        EXPECT_EQ(Floor(2)->Points[0].Name.Text(), save ? "X9" : "F1") << save;
    }
}

TEST_F(FszFloorOpsTest, CopyFromAnotherFloor) {
    struct Case {
        const char* what;
        int32_t current, source;
        bool foundationHasData;
        std::optional<MsgResult> answer;  // to the overwrite question
        std::vector<std::string> messages;
        const char* beamOfCurrent;  // span 0 of Y1 after the copy, nullptr: no file changed
    } cases[] = {
        {"same floor", 2, 2, false, {}, {kCopySameFloorMessage}, nullptr},
        {"empty source", 2, 3, false, {}, {kCopyEmptySourceMessage}, nullptr},
        {"into an empty floor", 3, 2, false, {}, {}, "G1"},
        {"over data, No", 1, 2, true, MsgResult::No, {kCopyOverwriteQuestion}, nullptr},
        {"over data, Yes", 1, 2, true, MsgResult::Yes, {kCopyOverwriteQuestion}, "FG1"},
        {"into the empty foundation", 1, 2, false, {}, {}, "FG1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FillFloor(1);
        if (!c.foundationHasData) {
            AppState().CurrentFloor = 1;
            auto empty = std::make_unique<FszPlan>();
            LoadPlanFloor(*empty, dir.Path());
            empty->Fixes.clear();
            ASSERT_TRUE(ReloadGridForFloor(*empty, dir.Path()));
            WriteFloorPlan(*empty, dir.Path());
        }
        test::WriteFile(dir / FszSlabLocFileName(c.current), "x");
        AppState().CurrentFloor = c.current;
        LoadPlanFloor(*plan, dir.Path());
        FszCopyPanel panel = Panel(kCopyFromOther, {c.source});
        if (c.answer) messages.Answer({*c.answer});
        const std::string before = Files();

        EXPECT_EQ(ExecuteFloorCopy(*plan, dir.Path(), panel), c.beamOfCurrent != nullptr);
        EXPECT_EQ(messages.Texts(), c.messages);
        EXPECT_EQ(AppState().CurrentFloor, c.current);
        EXPECT_EQ(plan->FloorCopyActive, 0);
        EXPECT_FALSE(panel.Shown);
        if (!c.beamOfCurrent) {
            EXPECT_EQ(Files(), before);
            EXPECT_TRUE(fs::exists(dir / FszSlabLocFileName(c.current)));
            continue;
        }
        EXPECT_EQ(plan->Spans[test::kFixtureStreetY1][0].BeamName.Text(), c.beamOfCurrent);
        EXPECT_EQ(Floor(c.current)->Spans[test::kFixtureStreetY1][0].BeamName.Text(), c.beamOfCurrent);
        // The old outline file went before the save wrote the copy's own.
        EXPECT_NE(test::ReadFile(dir / FszSlabLocFileName(c.current)), "x");
        EXPECT_EQ(Floor(2)->Spans[test::kFixtureStreetY1][0].BeamName.Text(), "G1");  // the source stays
    }
}

TEST_F(FszFloorOpsTest, CopyToOtherFloorsAsksBeforeCoveringData) {
    FillFloor(1);  // the foundation holds data, 2F none
    AppState().CurrentFloor = 2;
    LoadPlanFloor(*plan, dir.Path());
    for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        SCOPED_TRACE(answer == MsgResult::Yes);
        FszCopyPanel panel = Panel(kCopyToOthers, {3, 1});
        messages.Answer({answer});
        const std::string before = Files();
        EXPECT_EQ(ExecuteFloorCopy(*plan, dir.Path(), panel), answer == MsgResult::Yes);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{kCopyOverwriteQuestion});
        if (answer == MsgResult::No) {
            EXPECT_EQ(Files(), before);
            continue;
        }
        EXPECT_EQ(Floor(3)->Spans[test::kFixtureStreetY1][0].BeamName.Text(), "G1");
        EXPECT_EQ(Floor(1)->Spans[test::kFixtureStreetY1][0].BeamName.Text(), "FG1");
        EXPECT_EQ(Floor(3)->Points[3].Name.Text(), "C1");
        EXPECT_EQ(Floor(1)->Points[3].Name.Text(), "F1");
    }
}

TEST_F(FszFloorOpsTest, ResetLeavesTheBareGridAndDeletesTheFloorFiles) {
    for (const char* prefix : kFloorPlanPrefixes) test::WriteFile(dir / FloorFileName(prefix, 2), "x");
    test::WriteFile(dir / FloorFileName("ComplexPt", 3), "x");  // another floor's
    Undeletable held(dir / FloorFileName("FixAll", 2));

    messages.Answer({MsgResult::No});
    EXPECT_FALSE(ResetFloorToGrid(*plan, dir.Path()));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kFloorResetQuestion});
    EXPECT_EQ(plan->Points[0].Name.Text(), "F1");
    EXPECT_TRUE(fs::exists(dir / FloorFileName("Complex", 2)));

    messages.shown.clear();
    messages.Answer({MsgResult::Yes});
    EXPECT_TRUE(ResetFloorToGrid(*plan, dir.Path()));
    // The file that stays is named; the others are deleted all the same.
    ASSERT_EQ(messages.shown.size(), held.held ? 2u : 1u);
    if (held.held) {
        EXPECT_NE(messages.shown[1].text.find("FixAll2.tes"), std::string::npos);
    }
    for (const char* prefix : kFloorPlanPrefixes)
        EXPECT_EQ(fs::exists(dir / FloorFileName(prefix, 2)), held.held && std::string(prefix) == "FixAll")
            << prefix;
    EXPECT_TRUE(fs::exists(dir / FloorFileName("ComplexPt", 3)));
    EXPECT_TRUE(fs::exists(dir / FszFileName(2)));
    EXPECT_EQ(plan->PointCount, 6);
    EXPECT_TRUE(plan->Points[0].Name.Empty());
    EXPECT_TRUE(plan->Fixes.empty());
    EXPECT_EQ(plan->SlabCount, 0);
    EXPECT_EQ(plan->Panel.FocusedControl, "edDumyDel");
}

TEST_F(FszFloorOpsTest, RenameOpeningsOfTheFloor) {
    struct Case {
        const char* before;
        const char* after;
        std::optional<MsgResult> answer;
        std::vector<std::string> messages;
        const char* name;  // the opening afterwards
    } cases[] = {
        {"AD1", "SD2", MsgResult::Yes, {"AD1⇒SD2\r\n" + std::string(kRenameQuestion)}, "SD2"},
        {"AD1", "SD2", MsgResult::No, {"AD1⇒SD2\r\n" + std::string(kRenameQuestion)}, "AD1"},
        {"AD", "SD2", MsgResult::Yes, {"AD⇒SD2\r\n" + std::string(kRenameQuestion)}, "AD1"},
        {"AD1",
         "ABCDEFGHIJKLMNO",
         MsgResult::Yes,
         {"AD1⇒ABCDEFGHIJKLMNO\r\n" + std::string(kRenameQuestion)},
         "ABCDEFGHIJKL"},
        {"AD1", "", {}, {kRenameMissingMessage}, "AD1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before + std::string("/") + c.after);
        LoadPlanFloor(*plan, dir.Path());
        ASSERT_EQ(plan->Fixes.size(), 1u);
        messages.shown.clear();
        FszRenamePanel panel;
        ToggleRenameMode(panel);
        EXPECT_EQ(panel.RenameActive, 100);
        EXPECT_EQ(panel.Caption, kRenameEndCaption);
        panel.NameBefore = c.before;
        panel.NameAfter = c.after;
        if (c.answer) messages.Answer({*c.answer});
        RenameOpenings(*plan, panel);
        EXPECT_EQ(messages.Texts(), c.messages);
        EXPECT_EQ(plan->Fixes[0].Name.Text(), c.name);
        EXPECT_EQ(panel.RenameActive, 0);
        EXPECT_EQ(panel.Caption, kRenameStartCaption);
        EXPECT_TRUE(panel.NameBefore.empty() && panel.NameAfter.empty());
    }
}

// A click in the opening-type list fills the rename's names while the mode is on, else the
// opening entry.
TEST(FszRenameTest, FixListClicksByMode) {
    struct Case {
        const char* what;
        bool renaming;
        std::vector<int32_t> clicks;
        std::string before, after, entry, focus;
    };
    const Case cases[] = {
        {"mode off: the entry", false, {1}, "", "", "SD1", "edSPWFormulaEntry"},
        {"first click: the old name", true, {1}, "SD1", "", "", "edNameAfter"},
        {"second click: the new name", true, {1, 0}, "SD1", "AD1", "", "edNameAfter"},
        {"no such line", true, {2, -1}, "", "", "", "edNameBefore"},
    };
    for (const Case& c : cases) {
        auto plan = test::FixturePlan();
        plan->Panel.lbxFixList = {"AD1", "SD1"};
        FszRenamePanel panel;
        if (c.renaming) ToggleRenameMode(panel);
        for (int32_t index : c.clicks) ClickFixListLine(*plan, panel, index);
        EXPECT_EQ(panel.NameBefore, c.before) << c.what;
        EXPECT_EQ(panel.NameAfter, c.after) << c.what;
        EXPECT_EQ(plan->Panel.edSPWFormulaEntry, c.entry) << c.what;
        EXPECT_EQ(c.renaming ? panel.FocusedControl : plan->Panel.FocusedControl, c.focus) << c.what;
    }
}

TEST(FszOuterEndsTest, TwoSlabsSharingASide) {
    test::HeadlessPlanWindow w;
    FszPlan* plan = &w.main.Plan();
    *plan = *test::FixturePlan();
    FszFunctionState& state = w.functionState;
    FszFunctions& functions = w.functions;
    struct Case {
        int32_t partIndex;
        int32_t street, segment;
        const char* tally;
        uint8_t outer;
    } cases[] = {
        // Slabs S1 and S2 share X2; Y1's spans bound one each.
        {4, test::kFixtureStreetX2, 0, "2", 0},
        {4, test::kFixtureStreetY1, 1, "1", 1},
        {4, test::kFixtureStreetX1, 0, "1", 1},
    };
    for (const auto& c : cases) {
        state.PartIndex = c.partIndex;
        plan->MemberKind = kFszSlab;
        plan->SlabSRDetail[c.street][c.segment].OuterEnd = 7;
        SetOuterEndsClick(*plan, functions);
        EXPECT_EQ(plan->SlabSRDetail[c.street][c.segment].SlabTally.Text(), c.tally);
        EXPECT_EQ(plan->SlabSRDetail[c.street][c.segment].OuterEnd, c.outer);
        EXPECT_EQ(plan->FuncNo, 11);
        EXPECT_TRUE(state.Button2Shown);
    }
    // Another kind counts nothing.
    state.PartIndex = 0;
    plan->MemberKind = kFszFootingColumn;
    plan->SlabSRDetail[test::kFixtureStreetX2][0].OuterEnd = 5;
    SetOuterEndsClick(*plan, functions);
    EXPECT_EQ(plan->SlabSRDetail[test::kFixtureStreetX2][0].OuterEnd, 5);
}

}  // namespace
}  // namespace tesk
