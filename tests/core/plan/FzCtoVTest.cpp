#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/plan/FszFiles.h"
#include "core/plan/FzCtoV.h"
#include "core/state/InputCondition.h"
#include "core/state/ProjectState.h"
#include "support/ListFixtures.h"
#include "support/PlanFixture.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

using B = FszButton;

class RecordingHooks final : public FszFunctionHooks {
  public:
    void FillNameList() override { calls.push_back("names"); }
    void FillBelowLegend() override { calls.push_back("below"); }
    void ShowInfoPanel() override { calls.push_back("info"); }
    void OpenPrintSettings() override { calls.push_back("print"); }
    void ResetFloor() override { calls.push_back("reset"); }
    void RealignPlan() override { calls.push_back("realign"); }
    int32_t PlanAreaHeight() const override { return 601; }

    std::vector<std::string> calls;
};

class FzCtoVTest : public ::testing::Test {
  protected:
    const FszButtonText& Text(B b) const { return state.Buttons[static_cast<int>(b)]; }

    // A fresh window state with the kind chosen in cbPart and the member page shown.
    void Start(int32_t partIndex, int32_t page) {
        state = FszFunctionState{};
        f.cbPartChange(kFszPartItems[partIndex]);
        if (page == kFszExtraPage) f.bbObjMaterialClick();
        hooks.calls.clear();
    }

    test::TempDir dir;
    test::ScriptedMessages messages;
    std::unique_ptr<FszPlan> plan = test::FixturePlan();
    FszFunctionState state;
    RecordingHooks hooks;
    FszFunctions f{*plan, state, hooks, dir.Path()};
};

TEST_F(FzCtoVTest, KindComboMapsItemsToKinds) {
    struct Case {
        const char* text;
        int32_t index;
        FszKind kind;
    } cases[] = {
        {"基礎・柱", 0, kFszFootingColumn}, {"   梁", 1, kFszBeam},  {"　 壁", 2, kFszWall},
        {"耐圧版", 3, kFszRPlate},          {"スラブ", 4, kFszSlab}, {"壁", 0, kFszFootingColumn},
    };
    for (const auto& c : cases) {
        state.MemberPage = kFszExtraPage;
        state.Button2Shown = true;
        state.FunctionActive = 1;
        plan->FuncNo = 6;
        f.cbPartChange(c.text);
        EXPECT_EQ(state.PartIndex, c.index) << c.text;
        EXPECT_EQ(plan->MemberKind, c.kind) << c.text;
        EXPECT_EQ(plan->FuncNo, 1) << c.text;
        EXPECT_EQ(state.MemberPage, kFszMainPage) << c.text;
        EXPECT_EQ(state.Highlighted, B::None) << c.text;  // lit before the function is set
        EXPECT_FALSE(state.Button2Shown) << c.text;
        EXPECT_EQ(state.FunctionActive, 0) << c.text;
        EXPECT_EQ(Text(B::Item1).Caption, "名称") << c.text;
    }
    EXPECT_EQ(KindOfPartIndex(-1), kFszFootingColumn);
    EXPECT_EQ(KindOfPartIndex(5), kFszFootingColumn);
}

// Every member button of every kind on both pages: kind, function, red button and the
// button's own caption and hint.
TEST_F(FzCtoVTest, MemberButtons) {
    struct Case {
        int32_t part, page;
        int button;
        FszKind kind;
        FszFunc func;
        B lit;
        const char* caption;
        const char* hint;
    } cases[] = {
        {0, 0, 1, kFszFootingColumn, 1, B::Item1, "名称", "基礎／柱の名称"},
        {0, 0, 2, kFszFootingColumn, 2, B::Item2, "偏芯", "基礎／柱の偏芯"},
        {0, 0, 3, kFszFootingColumn, 3, B::Item3, "回転", "基礎／柱の回転"},
        {0, 0, 4, kFszFootingColumn, 4, B::Item4, "高低", "基礎底／柱高(SL基準)"},
        {0, 0, 5, kFszFootingColumn, 5, B::Item5, "S.B.", "柱のセットバック"},
        {0, 0, 6, kFszFootingColumn, 6, B::Item6, "G.L.", "GL設定(SL基準)"},
        {0, 0, 7, kFszFootingColumn, 11, B::Item7, "ﾗｯﾌﾟﾙ", "ﾗｯﾌﾟﾙの高さ"},
        {1, 0, 1, kFszBeam, 1, B::Item1, "名称", "梁の名称"},
        {1, 0, 2, kFszBeam, 2, B::Item2, "偏芯", "梁の偏芯"},
        {1, 0, 3, kFszBeam, 3, B::Item3, "高低", "梁天(SL基準)"},
        {1, 0, 4, kFszBeam, 4, B::Item4, "端部", "梁端部(外端・内端)"},
        {1, 0, 5, kFszBeam, 5, B::Item5, "", ""},
        {1, 0, 6, kFszBeam, 6, B::Item6, "ｽﾊﾟﾝ", "梁のスパン設定"},
        {1, 0, 7, kFszBeam, 11, B::Item7, "", ""},
        {2, 0, 1, kFszWall, 1, B::Item1, "名称", "名称入力"},
        {2, 0, 2, kFszWall, 2, B::Item2, "偏芯", "通り線からの偏芯入力"},
        {2, 0, 3, kFszWall, 3, B::Item3, "高さ", "高さ入力"},
        {2, 0, 4, kFszWall, 4, B::Item4, "開口", "建具開口（計算式も可）の設定"},
        {2, 0, 5, kFszWall, 11, B::Item7, "端補", "壁の端部補強筋"},
        {2, 0, 6, kFszWall, 6, B::Item6, "ｽﾊﾟﾝ", "壁のスパン(分割･統合)"},
        {2, 0, 7, kFszWall, 11, B::Item7, "", ""},
        {3, 0, 1, kFszRPlate, 1, B::Item1, "名称", "耐圧版の名称"},
        {3, 0, 2, kFszRPlate, 2, B::Item2, "SL差", "耐圧版の天端(SL基準)"},
        {3, 0, 3, kFszRPlate, 3, B::Item3, "開口", "耐圧版の開口設定"},
        {3, 0, 4, kFszRPlate, 4, B::Item4, "段差", "段差のある耐圧版"},
        {3, 0, 5, kFszRPlate, 5, B::Item5, " 底 ", "耐圧版下の状態"},
        {3, 0, 6, kFszRPlate, 6, B::Item6, "再構", "耐圧版を囲むラインの設定"},
        {3, 0, 7, kFszRPlate, 11, B::Item7, "外端", "外端の梁定着をとるライン"},
        {4, 0, 1, kFszSlab, 1, B::Item1, "名称", "スラブの名称"},
        {4, 0, 2, kFszSlab, 2, B::Item2, "SL差", "スラブの天端(SL基準)"},
        {4, 0, 3, kFszSlab, 3, B::Item3, "開口", "スラブの開口設定"},
        {4, 0, 4, kFszSlab, 4, B::Item4, "段差", "段差のあるスラブ"},
        {4, 0, 5, kFszSlab, 5, B::Item5, " 底 ", "スラブ下の状態"},
        {4, 0, 6, kFszSlab, 6, B::Item6, "再構", "スラブを囲むラインの設定"},
        {4, 0, 7, kFszSlab, 11, B::Item7, "外端", "外端の梁定着をとるライン"},
        // The additional page: button 7's hint stays as the main page left it.
        {0, 10, 1, kFszFootingColumn, 11, B::Item7, "ﾗｯﾌﾟﾙ", ""},
        {0, 10, 2, kFszFootingColumn, 12, B::None, "", ""},
        {0, 10, 3, kFszFootingColumn, 13, B::None, "", ""},
        {0, 10, 4, kFszFootingColumn, 14, B::None, "", ""},
        {0, 10, 5, kFszFootingColumn, 15, B::None, "", ""},
        {0, 10, 6, kFszFootingColumn, 16, B::None, "", ""},
        {0, 10, 7, kFszFootingColumn, 11, B::Item7, "", "ﾗｯﾌﾟﾙの高さ"},
        {1, 10, 1, kFszBeam, 11, B::Item7, "", ""},
        {1, 10, 2, kFszBeam, 12, B::None, "", ""},
        {1, 10, 3, kFszBeam, 13, B::None, "", ""},
        {1, 10, 4, kFszBeam, 14, B::None, "", ""},
        {1, 10, 5, kFszBeam, 15, B::None, "", ""},
        {1, 10, 6, kFszBeam, 16, B::None, "", ""},
        {1, 10, 7, kFszBeam, 11, B::Item7, "", ""},
        {2, 10, 1, kFszWall, 11, B::Item7, "端部", "壁の端部補強筋入力"},
        {2, 10, 2, kFszWall, 12, B::None, "", ""},
        {2, 10, 3, kFszWall, 13, B::None, "", ""},
        {2, 10, 4, kFszWall, 14, B::None, "", ""},
        {2, 10, 5, kFszWall, 11, B::Item7, "", ""},
        {2, 10, 6, kFszWall, 16, B::None, "", ""},
        {2, 10, 7, kFszWall, 11, B::Item7, "", ""},
        {3, 10, 1, kFszRPlate, 11, B::Item7, "", ""},
        {3, 10, 2, kFszRPlate, 12, B::None, "", ""},
        {3, 10, 3, kFszRPlate, 13, B::None, "", ""},
        {3, 10, 4, kFszRPlate, 14, B::None, "", ""},
        {3, 10, 5, kFszRPlate, 15, B::None, "", ""},
        {3, 10, 6, kFszRPlate, 16, B::None, "", ""},
        {3, 10, 7, kFszRPlate, 11, B::Item7, "", "外端の梁定着をとるライン"},
        {4, 10, 1, kFszSlab, 11, B::Item7, "", ""},
        {4, 10, 2, kFszSlab, 12, B::None, "", ""},
        {4, 10, 3, kFszSlab, 13, B::None, "", ""},
        {4, 10, 4, kFszSlab, 14, B::None, "", ""},
        {4, 10, 5, kFszSlab, 15, B::None, "", ""},
        {4, 10, 6, kFszSlab, 16, B::None, "", ""},
        {4, 10, 7, kFszSlab, 11, B::Item7, "", "外端の梁定着をとるライン"},
    };
    for (const auto& c : cases) {
        Start(c.part, c.page);
        f.bbItemClick(c.button);
        const std::string at =
            std::to_string(c.part) + "/" + std::to_string(c.page) + "/" + std::to_string(c.button);
        EXPECT_EQ(state.MemberPage, c.page) << at;
        EXPECT_EQ(plan->MemberKind, c.kind) << at;
        EXPECT_EQ(plan->FuncNo, c.func) << at;
        EXPECT_EQ(state.FunctionActive, 1) << at;
        EXPECT_EQ(state.Highlighted, c.lit) << at;
        const FszButtonText& t = Text(static_cast<B>(static_cast<int>(B::Item1) + c.button - 1));
        EXPECT_EQ(t.Caption, c.caption) << at;
        EXPECT_EQ(t.Hint, c.hint) << at;
    }
}

TEST_F(FzCtoVTest, UnknownMemberButtonChangesNothing) {
    Start(1, kFszMainPage);
    f.bbItemClick(3);
    for (int button : {0, 8}) {
        f.bbItemClick(button);
        EXPECT_EQ(plan->MemberKind, kFszBeam) << button;
        EXPECT_EQ(plan->FuncNo, 3) << button;
        EXPECT_EQ(state.Highlighted, B::Item3) << button;
        EXPECT_EQ(state.FunctionActive, 1) << button;
    }
}

// The panels, labels and lists each member button opens or closes.
TEST_F(FzCtoVTest, MemberButtonPanels) {
    using N = FszNameListKind;
    struct Case {
        int32_t part, page;
        int button;
        N nameList;
        int32_t nameWidth;
        bool fixShown;
        FszFixListKind fixList;
        bool button2;
        const char* groundLabel;
        int32_t renameHeight;
        const char* label7;
        std::vector<std::string> calls;
    } cases[] = {
        {0, 0, 1, N::Names, 100, false, {}, false, "ラ高", 49, "x", {"names"}},
        {0, 0, 2, N::None, 0, false, {}, false, "-", 0, "", {}},
        {0, 0, 3, N::None, 0, false, {}, false, "-", 0, "x", {}},
        {0, 0, 5, N::None, 0, false, {}, false, "-", 0, "", {}},
        {0, 0, 6, N::None, 0, false, {}, false, "SL±GL", 0, "", {}},
        {0, 0, 7, N::None, 0, false, {}, false, "ラ高", 49, "x", {}},
        {1, 0, 3, N::None, 0, false, {}, false, "-", 0, "x", {}},
        {1, 0, 4, N::None, 0, false, {}, false, "-", 0, "", {}},
        {2, 0, 4, N::None, 0, true, FszFixListKind::WallOpenings, false, "-", 49, "", {}},
        {2, 10, 4, N::None, 0, true, FszFixListKind::WallOpenings, false, "-", 0, "", {}},
        {2, 0, 5, N::Names, 100, false, {}, false, "-", 0, "", {"names"}},
        {3, 0, 3, N::None, 0, true, FszFixListKind::SlabOpenings, false, "-", 0, "x", {}},
        {4, 0, 3, N::None, 0, true, FszFixListKind::SlabOpenings, false, "-", 0, "x", {}},
        {3, 0, 4, N::None, 0, true, FszFixListKind::SlabSteps, false, "-", 0, "", {}},
        {4, 10, 4, N::None, 0, true, FszFixListKind::SlabSteps, false, "-", 0, "", {}},
        {3, 0, 5, N::BelowLegend, 120, false, {}, false, "-", 0, "", {"below"}},
        {4, 0, 5, N::BelowLegend, 120, false, {}, false, "-", 0, "", {"below"}},
        {4, 0, 7, N::None, 0, false, {}, true, "ラ高", 49, "x", {}},
        {3, 10, 7, N::None, 0, false, {}, true, "ラ高", 49, "x", {}},
        {1, 0, 7, N::None, 0, false, {}, false, "ラ高", 49, "x", {}},
    };
    for (const auto& c : cases) {
        Start(c.part, c.page);
        state.GroundLabel = "-";
        state.RenamePanelHeight = 49;
        state.Label7 = "x";
        state.Button2Shown = true;
        state.FixList.Shown = true;
        state.NameList = N::Names;
        f.bbItemClick(c.button);
        const std::string at =
            std::to_string(c.part) + "/" + std::to_string(c.page) + "/" + std::to_string(c.button);
        EXPECT_EQ(state.NameList, c.nameList) << at;
        EXPECT_EQ(state.NameListWidth, c.nameWidth) << at;
        EXPECT_EQ(state.FixList.Shown, c.fixShown) << at;
        if (c.fixShown) {
            EXPECT_EQ(state.FixList.List, c.fixList) << at;
        }
        EXPECT_EQ(state.Button2Shown, c.button2) << at;
        EXPECT_EQ(state.GroundLabel, c.groundLabel) << at;
        EXPECT_EQ(state.RenamePanelHeight, c.renameHeight) << at;
        EXPECT_EQ(state.Label7, c.label7) << at;
        EXPECT_EQ(hooks.calls, c.calls) << at;
    }
}

TEST_F(FzCtoVTest, OpeningSidePanelForms) {
    struct Case {
        int32_t part;
        int button;
        uint32_t colour;
        const char *caption, *legend, *count, *entry;
        bool multiplier;
    } cases[] = {
        {4, 3, 0xE4B785, "開口位置", "L=長辺、S=短辺", "開口数", "横 * 縦", true},
        {3, 4, 0xE4B785, "段差位置", "L=長辺、S=短辺", "段差数", "横 * 縦 * 段差", false},
        {2, 4, 0xB8DBE9, "開口補強", "建具符号(W*H)", "開口数", "建具(W*H)", true},
    };
    for (const auto& c : cases) {
        Start(c.part, kFszMainPage);
        f.bbItemClick(c.button);
        const FszFixListForm& form = state.FixList;
        EXPECT_EQ(form.PositionColour, c.colour) << c.caption;
        EXPECT_EQ(form.Caption, c.caption);
        EXPECT_EQ(form.Legend, c.legend);
        EXPECT_EQ(form.CountCaption, c.count);
        EXPECT_EQ(form.EntryCaption, c.entry);
        EXPECT_EQ(form.MultiplierShown, c.multiplier) << c.caption;
    }
}

TEST_F(FzCtoVTest, SlabEdgeButtonsMarkTheirLines) {
    // Outline lines: the excluded segment is marked; outer ends: every line that is not one.
    Start(4, kFszMainPage);
    f.bbItemClick(6);
    EXPECT_EQ(plan->Spans[test::kFixtureStreetX2][0].BeamState, kMarkOutline);
    EXPECT_EQ(plan->Spans[test::kFixtureStreetX1][0].BeamState, 0);
    f.bbItemClick(7);
    EXPECT_EQ(plan->Spans[test::kFixtureStreetY1][0].BeamState, 0);
    EXPECT_EQ(plan->Spans[test::kFixtureStreetX1][0].BeamState, kMarkOutline);
    EXPECT_EQ(plan->Spans[test::kFixtureStreetX2][0].BeamState, kMarkOutline);
}

TEST_F(FzCtoVTest, SlabKindsRebuildTheirOutlines) {
    Start(3, kFszMainPage);
    EXPECT_TRUE(std::filesystem::exists(dir / FszRPlateLocFileName(1)));
    EXPECT_FALSE(std::filesystem::exists(dir / FszSlabLocFileName(1)));
    Start(4, kFszMainPage);
    EXPECT_TRUE(std::filesystem::exists(dir / FszSlabLocFileName(1)));
    EXPECT_GE(plan->SlabCount, 0);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FzCtoVTest, FailedOutlineWriteIsReported) {
    FszFunctions gone{*plan, state, hooks, dir / "missing" / "folder"};
    EXPECT_NO_THROW(gone.cbPartChange("スラブ"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MsgKind::Error);
    EXPECT_EQ(plan->MemberKind, kFszSlab);
}

// Every point/line button on both pages.
TEST_F(FzCtoVTest, PointLineButtons) {
    using Handler = void (FszFunctions::*)();
    struct Case {
        int32_t page;
        Handler handler;
        B button;
        FszKind kind;
        FszFunc func;
        B lit;
        int32_t active;
        const char *caption, *hint;
        std::vector<std::string> calls;
    } cases[] = {
        {0,
         &FszFunctions::bbXingOnLineClick,
         B::XingOnLine,
         kFszPointsLines,
         1,
         B::XingOnLine,
         0,
         "線上",
         "線上の点追加",
         {}},
        {0,
         &FszFunctions::bbXingOffLineClick,
         B::XingOffLine,
         kFszPointsLines,
         2,
         B::XingOffLine,
         0,
         "線外",
         "線外の点追加",
         {}},
        {0,
         &FszFunctions::bbStLineAddClick,
         B::StLineAdd,
         kFszPointsLines,
         3,
         B::StLineAdd,
         0,
         "直線",
         "直線の追加",
         {}},
        {0,
         &FszFunctions::bbRLineAddClick,
         B::RLineAdd,
         kFszPointsLines,
         4,
         B::RLineAdd,
         0,
         "Ｒ線",
         "R（円弧）の追加",
         {}},
        {0,
         &FszFunctions::bbXingDelClick,
         B::XingDel,
         kFszPointsLines,
         5,
         B::XingDel,
         0,
         "点削",
         "点の削除",
         {}},
        {0,
         &FszFunctions::bbLineDelClick,
         B::LineDel,
         kFszPointsLines,
         7,
         B::LineDel,
         0,
         "線削",
         "線の削除",
         {}},
        {0,
         &FszFunctions::bbZoomClick,
         B::Zoom,
         kFszPointsLines,
         9,
         B::Zoom,
         1,
         "Zm",
         "画面の拡大／縮小",
         {}},
        {0,
         &FszFunctions::bbAngleLnClick,
         B::AngleLn,
         kFszPointsLines,
         100,
         B::AngleLn,
         0,
         "線外点（角度）",
         "角度指定、延長線上の点",
         {}},
        {10,
         &FszFunctions::bbXingOnLineClick,
         B::XingOnLine,
         kFszPointsLines,
         11,
         B::XingOnLine,
         0,
         "通名",
         "通りの統合、名称変更など",
         {}},
        {10,
         &FszFunctions::bbXingOffLineClick,
         B::XingOffLine,
         kFszPointsLines,
         12,
         B::XingOffLine,
         0,
         "傾斜",
         "傾斜（屋根勾配）の設定",
         {}},
        {10,
         &FszFunctions::bbRLineAddClick,
         B::RLineAdd,
         kFszPointsLines,
         14,
         B::None,
         0,
         "印刷",
         "伏図の印刷",
         {"print"}},
        // The input position moves on; kind and function stay as the page switch left them.
        {10,
         &FszFunctions::bbXingDelClick,
         B::XingDel,
         kFszFootingColumn,
         0,
         B::None,
         0,
         "←↑",
         "左上での定位置入力(Fast!)",
         {"info"}},
        {10,
         &FszFunctions::bbLineDelClick,
         B::LineDel,
         kFszPointsLines,
         17,
         B::None,
         0,
         "抹消",
         "注！ 再入力（通り芯の状態へ）！",
         {"reset"}},
        {10,
         &FszFunctions::bbZoomClick,
         B::Zoom,
         kFszPointsLines,
         9,
         B::Zoom,
         1,
         "Zm",
         "画面の拡大／縮小",
         {}},
        {10,
         &FszFunctions::bbAngleLnClick,
         B::AngleLn,
         kFszPointsLines,
         100,
         B::AngleLn,
         0,
         "線外点（角度）",
         "角度指定、延長線上の点",
         {}},
    };
    for (const auto& c : cases) {
        state = FszFunctionState{};
        plan->MemberKind = kFszFootingColumn;
        plan->FuncNo = 3;
        f.SetFunctionCaptions();
        if (c.page == kFszExtraPage) f.bbStreetNameClick();
        state.Button2Shown = true;
        plan->FszPrinting = 1;
        hooks.calls.clear();
        (f.*c.handler)();
        const std::string at = std::to_string(c.page) + "/" + std::to_string(static_cast<int>(c.button));
        EXPECT_EQ(state.GridPage, c.page) << at;
        EXPECT_EQ(plan->MemberKind, c.kind) << at;
        EXPECT_EQ(plan->FuncNo, c.func) << at;
        EXPECT_EQ(state.Highlighted, c.lit) << at;
        EXPECT_EQ(state.FunctionActive, c.active) << at;
        EXPECT_EQ(Text(c.button).Caption, c.caption) << at;
        EXPECT_EQ(Text(c.button).Hint, c.hint) << at;
        EXPECT_EQ(hooks.calls, c.calls) << at;
        EXPECT_FALSE(state.Button2Shown) << at;
        EXPECT_EQ(plan->Panel.FocusedControl, kFszFocusField) << at;
        if (c.func == kFszFuncPrint) {
            EXPECT_EQ(plan->FszPrinting, 0);
        }
    }
}

TEST_F(FzCtoVTest, PageSwitchHints) {
    f.SetFunctionCaptions();
    EXPECT_EQ(Text(B::ObjMaterial).Hint, "その他の付加機能へ");
    EXPECT_EQ(Text(B::StreetName).Hint, "追加機能（通り名、傾斜など）");
    plan->FuncNo = 4;
    f.bbObjMaterialClick();
    EXPECT_EQ(state.MemberPage, kFszExtraPage);
    EXPECT_EQ(Text(B::ObjMaterial).Hint, "各部材のメイン機能へ");
    EXPECT_EQ(plan->FuncNo, 0);
    plan->FuncNo = 4;
    f.bbStreetNameClick();
    EXPECT_EQ(state.GridPage, kFszExtraPage);
    EXPECT_EQ(Text(B::StreetName).Hint, "基本機能（点、線追加など）");
    EXPECT_EQ(Text(B::XingDel).Caption, "ﾏｳｽ");
    EXPECT_EQ(plan->FuncNo, 0);
    f.bbObjMaterialClick();
    f.bbStreetNameClick();
    EXPECT_EQ(state.MemberPage, kFszMainPage);
    EXPECT_EQ(state.GridPage, kFszMainPage);
    EXPECT_EQ(Text(B::ObjMaterial).Hint, "その他の付加機能へ");
    EXPECT_EQ(Text(B::XingDel).Caption, "点削");
}

// The page switches, the zoom, the whole plan and the angle line carry their captions and
// hints on both pages.
TEST_F(FzCtoVTest, FixedButtonsHaveCaptions) {
    const struct {
        B button;
        const char* caption;
        const char* hint;
    } cases[] = {
        {B::ObjMaterial, "→", "その他の付加機能へ"},
        {B::StreetName, "→", "追加機能（通り名、傾斜など）"},
        {B::Zoom, "Zm", "画面の拡大／縮小"},
        {B::SizeOrg, "全図", "画面を全伏図に戻す"},
        {B::AngleLn, "線外点（角度）", "角度指定、延長線上の点"},
    };
    for (int page : {kFszMainPage, kFszExtraPage}) {
        Start(0, page);  // 基礎・柱
        if (page == kFszExtraPage) f.bbStreetNameClick();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.caption);
            EXPECT_EQ(Text(c.button).Caption, c.caption);
            if (page == kFszMainPage) {
                EXPECT_EQ(Text(c.button).Hint, c.hint);
            }
        }
    }
}

TEST_F(FzCtoVTest, InputPositionCycles) {
    f.bbStreetNameClick();
    f.bbXingOffLineClick();
    const char* captions[] = {"←↑", "→↑", "→↓", "←↓", "ﾏｳｽ", "←↑"};
    const char* hints[] = {"左上での定位置入力(Fast!)", "右上での定位置入力(Fast!)",
                           "右下での定位置入力(Fast!)", "左下での定位置入力(Fast!)",
                           "マウス付近での入力(Slow!)", "左上での定位置入力(Fast!)"};
    for (int i = 0; i < 6; ++i) {
        f.bbXingDelClick();
        EXPECT_EQ(state.InputPosition, (i + 1) % 5);
        EXPECT_EQ(Text(B::XingDel).Caption, captions[i]);
        EXPECT_EQ(Text(B::XingDel).Hint, hints[i]);
        EXPECT_EQ(plan->FuncNo, 12);
        EXPECT_EQ(state.Highlighted, B::XingOffLine);
    }
    EXPECT_EQ(hooks.calls.size(), 6u);
    state.InputPosition = 7;  // out of range: the mouse position
    f.SetInputPositionCaption();
    EXPECT_EQ(state.InputPosition, 0);
    EXPECT_EQ(Text(B::XingDel).Caption, "ﾏｳｽ");
}

TEST_F(FzCtoVTest, SectionViewOnlyAboveGround) {
    struct Case {
        int32_t basements, floor;
        bool refused;
    } cases[] = {{0, 1, true}, {0, 2, false}, {2, 3, true}, {2, 4, false}};
    for (const auto& c : cases) {
        test::ListGlobals globals(6, c.basements, c.floor);
        state = FszFunctionState{};
        messages.shown.clear();
        f.bbStreetNameClick();
        f.bbStLineAddClick();
        const std::string at = std::to_string(c.basements) + "/" + std::to_string(c.floor);
        EXPECT_EQ(plan->FuncNo, kFszFuncSection) << at;
        EXPECT_EQ(state.Highlighted, B::StLineAdd) << at;
        if (c.refused) {
            ASSERT_EQ(messages.Texts(), std::vector<std::string>{kFszSectionRefusedMessage}) << at;
            EXPECT_FALSE(state.SectionViewShown) << at;
            EXPECT_EQ(state.SectionPanelHeight, 0) << at;
            continue;
        }
        EXPECT_TRUE(messages.shown.empty()) << at;
        EXPECT_TRUE(state.SectionViewShown) << at;
        EXPECT_EQ(state.SectionPanelHeight, 200) << at;  // a third of 601
        f.bbStLineAddClick();
        EXPECT_FALSE(state.SectionViewShown) << at;
        EXPECT_EQ(state.SectionPanelHeight, 0) << at;
    }
}

TEST_F(FzCtoVTest, WholePlanKeepsTheFunction) {
    Start(0, kFszMainPage);
    f.bbItemClick(3);
    state.CopyPanelShown = state.FaceMarksShown = true;
    f.bbSizeOrgClick();
    EXPECT_EQ(plan->MemberKind, kFszPointsLines);
    EXPECT_EQ(plan->FuncNo, 3);
    EXPECT_EQ(state.Highlighted, B::Item3);
    EXPECT_EQ(state.FunctionActive, 0);
    EXPECT_FALSE(state.CopyPanelShown || state.FaceMarksShown);
    EXPECT_EQ(hooks.calls, std::vector<std::string>{"realign"});
}

TEST_F(FzCtoVTest, PointLineCaptionsLeaveMemberButtons) {
    Start(1, kFszMainPage);
    f.bbZoomClick();
    f.bbStreetNameClick();  // kind 6 has no member captions of its own
    EXPECT_EQ(Text(B::Item1).Hint, "梁の名称");
    EXPECT_EQ(Text(B::Item6).Caption, "ｽﾊﾟﾝ");
}

TEST_F(FzCtoVTest, BeamsKeepButtonSevenHintOfTheKindBefore) {
    f.cbPartChange("基礎・柱");
    f.cbPartChange("   梁");
    EXPECT_EQ(Text(B::Item7).Caption, "");
    EXPECT_EQ(Text(B::Item7).Hint, "ﾗｯﾌﾟﾙの高さ");
}

TEST_F(FzCtoVTest, AngleLengthEndTogglesWithItsCaption) {
    const int32_t repaints = plan->Panel.RepaintRequests;
    f.bbAngleLenClick();
    EXPECT_EQ(plan->AngleBaseEnd, 1);
    EXPECT_EQ(state.AngleEndCaption, "緑→ｍ");
    EXPECT_FALSE(state.AngleEndRed);
    EXPECT_EQ(plan->Panel.RepaintRequests, repaints + 1);
    f.bbAngleLenClick();
    EXPECT_EQ(plan->AngleBaseEnd, 0);
    EXPECT_EQ(state.AngleEndCaption, "赤→ｍ");
    EXPECT_TRUE(state.AngleEndRed);
}

TEST_F(FzCtoVTest, ResetEndsTheInputOfTheWindow) {
    state.AngleEndCaption = kFszAngleEndGreen;
    state.AngleEndRed = false;
    state.CopyPanelShown = state.FaceMarksShown = true;
    state.OpeningMultiplierShown = false;
    state.FunctionWorkList = {1.0f, 2.0f};
    state.DragRect = {1, 2, 3, 4};
    state.StreetChain.ChainCount = 2;
    state.FunctionActive = 1;
    state.NameList = FszNameListKind::Names;
    state.FixList.Shown = true;
    plan->Panel.FocusedControl = "cbxFCName";
    plan->Panel.InfoPanelShown = true;
    plan->AngleBaseEnd = 1;
    plan->Points[2].State = kMarkMarked;
    plan->PickFirst = 1;

    f.ResetInputState();
    EXPECT_EQ(state.AngleEndCaption, "赤→ｍ");
    EXPECT_TRUE(state.AngleEndRed);
    EXPECT_FALSE(state.CopyPanelShown || state.FaceMarksShown);
    EXPECT_TRUE(state.OpeningMultiplierShown);
    EXPECT_TRUE(state.FunctionWorkList.empty());
    EXPECT_EQ(state.DragRect, (std::array<int32_t, 4>{}));
    EXPECT_EQ(state.StreetChain.ChainCount, 0);
    EXPECT_EQ(plan->Panel.FocusedControl, kFszFocusField);
    EXPECT_FALSE(plan->Panel.InfoPanelShown);
    EXPECT_EQ(plan->AngleBaseEnd, 0);
    EXPECT_EQ(plan->Points[2].State, 0);
    EXPECT_EQ(plan->PickFirst, kNoPoint);
    // The panels of the function stay for ClearFunctionPanels.
    EXPECT_EQ(state.FunctionActive, 1);
    EXPECT_EQ(state.NameList, FszNameListKind::Names);
    EXPECT_TRUE(state.FixList.Shown);

    f.ClearFunctionPanels();
    EXPECT_EQ(state.FunctionActive, 0);
    EXPECT_EQ(state.NameList, FszNameListKind::None);
    EXPECT_FALSE(state.FixList.Shown);
}

TEST_F(FzCtoVTest, SkippedRepaintComesAtTheNextButton) {
    Settings().InpCondData.RedrawEachInput = 0;
    plan->FullRepaint = 0;  // an applied entry drew its change itself
    plan->Panel.RepaintRequests = 0;
    f.bbXingOffLineClick();
    EXPECT_EQ(plan->Panel.RepaintRequests, 0);
    f.bbXingOffLineClick();
    EXPECT_EQ(plan->Panel.RepaintRequests, 1);
}

}  // namespace
}  // namespace tesk
