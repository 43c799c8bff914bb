#include "core/plan/FzCtoV.h"

#include <iterator>
#include <utility>

#include "core/base/FileErrorText.h"
#include "core/base/Messages.h"
#include "core/plan/FszOutline.h"
#include "core/plan/FszRuns.h"
#include "core/plan/FszSection.h"
#include "core/state/ProjectState.h"

namespace tesk {
namespace {

// A caption and a hint to set; nullptr leaves that text as it is.
struct Texts {
    const char* caption;
    const char* hint;
};

constexpr int kMemberButtons = 7;
constexpr int kGridButtons = 6;

// Member buttons on the main page, per kind 1..5.
constexpr Texts kMainPageTexts[5][kMemberButtons] = {
    {{"名称", "基礎／柱の名称"},
     {"偏芯", "基礎／柱の偏芯"},
     {"回転", "基礎／柱の回転"},
     {"高低", "基礎底／柱高(SL基準)"},
     {"S.B.", "柱のセットバック"},
     {"G.L.", "GL設定(SL基準)"},
     {"ﾗｯﾌﾟﾙ", "ﾗｯﾌﾟﾙの高さ"}},
    {{"名称", "梁の名称"},
     {"偏芯", "梁の偏芯"},
     {"高低", "梁天(SL基準)"},
     {"端部", "梁端部(外端・内端)"},
     {"", ""},
     {"ｽﾊﾟﾝ", "梁のスパン設定"},
     {"", nullptr}},
    {{"名称", "耐圧版の名称"},
     {"SL差", "耐圧版の天端(SL基準)"},
     {"開口", "耐圧版の開口設定"},
     {"段差", "段差のある耐圧版"},
     {" 底 ", "耐圧版下の状態"},
     {"再構", "耐圧版を囲むラインの設定"},
     {"外端", "外端の梁定着をとるライン"}},
    {{"名称", "スラブの名称"},
     {"SL差", "スラブの天端(SL基準)"},
     {"開口", "スラブの開口設定"},
     {"段差", "段差のあるスラブ"},
     {" 底 ", "スラブ下の状態"},
     {"再構", "スラブを囲むラインの設定"},
     {"外端", "外端の梁定着をとるライン"}},
    {{"名称", "名称入力"},
     {"偏芯", "通り線からの偏芯入力"},
     {"高さ", "高さ入力"},
     {"開口", "建具開口（計算式も可）の設定"},
     {"端補", "壁の端部補強筋"},
     {"ｽﾊﾟﾝ", "壁のスパン(分割･統合)"},
     {"", nullptr}},
};

// Point/line buttons XingOnLine..LineDel; the additional page's XingDel shows the input position.
constexpr Texts kGridTexts[2][kGridButtons] = {
    {{"線上", "線上の点追加"},
     {"線外", "線外の点追加"},
     {"直線", "直線の追加"},
     {"Ｒ線", "R（円弧）の追加"},
     {"点削", "点の削除"},
     {"線削", "線の削除"}},
    {{"通名", "通りの統合、名称変更など"},
     {"傾斜", "傾斜（屋根勾配）の設定"},
     {"断面", "断面確認表示"},
     {"印刷", "伏図の印刷"},
     {nullptr, nullptr},
     {"抹消", "注！ 再入力（通り芯の状態へ）！"}},
};

constexpr Texts kInputPositionTexts[kFszInputPositions] = {
    {"ﾏｳｽ", "マウス付近での入力(Slow!)"}, {"←↑", "左上での定位置入力(Fast!)"},
    {"→↑", "右上での定位置入力(Fast!)"},  {"→↓", "右下での定位置入力(Fast!)"},
    {"←↓", "左下での定位置入力(Fast!)"},
};

// The buttons whose captions no page changes: the two page switches, 全図, Zm and the angle line.
constexpr std::pair<FszButton, Texts> kFixedTexts[] = {
    {FszButton::ObjMaterial, {"→", nullptr}},
    {FszButton::StreetName, {"→", nullptr}},
    {FszButton::Zoom, {"Zm", "画面の拡大／縮小"}},
    {FszButton::SizeOrg, {"全図", "画面を全伏図に戻す"}},
    {FszButton::AngleLn, {"線外点（角度）", "角度指定、延長線上の点"}},
};

constexpr FszKind kPartKinds[] = {kFszFootingColumn, kFszBeam, kFszWall, kFszRPlate, kFszSlab};

constexpr int32_t kNameListWidth = 100;
constexpr int32_t kBelowLegendWidth = 120;
constexpr int32_t kRenamePanelHeight = 49;

void Set(FszButtonText& b, const Texts& t) {
    if (t.caption) b.Caption = t.caption;
    if (t.hint) b.Hint = t.hint;
}

FszButton ButtonAt(FszButton first, int offset) {
    return static_cast<FszButton>(static_cast<int>(first) + offset);
}

bool IsSlabKind(FszKind kind) { return kind == kFszRPlate || kind == kFszSlab; }

// The red button of a point/line function; none for the print, the floor reset and the steps.
FszButton PointsLinesButton(FszFunc func) {
    switch (func) {
        case kFszFuncPointOnLine:
        case kFszFuncStreetNames:
            return FszButton::XingOnLine;
        case kFszFuncPointOffLine:
        case kFszFuncSlope:
            return FszButton::XingOffLine;
        case kFszFuncStraightLine:
        case kFszFuncSection:
            return FszButton::StLineAdd;
        case kFszFuncArc:
            return FszButton::RLineAdd;
        case kFszFuncDeletePoints:
        case kFszExtraPage + kFszFuncDeletePoints:
            return FszButton::XingDel;
        case kFszFuncDeleteLines:
            return FszButton::LineDel;
        case kFszFuncZoom:
            return FszButton::Zoom;
        case kFszFuncAnglePoint:
            return FszButton::AngleLn;
        default:
            return FszButton::None;
    }
}

FszButton MemberButton(FszFunc func) {
    if (func >= 1 && func <= 6) return ButtonAt(FszButton::Item1, func - 1);
    return func == kFszFuncButton7 ? FszButton::Item7 : FszButton::None;
}

}  // namespace

FszKind KindOfPartIndex(int32_t index) {
    return index >= 0 && index < static_cast<int32_t>(std::size(kPartKinds)) ? kPartKinds[index]
                                                                             : kPartKinds[0];
}

int32_t PartIndexOfText(std::string_view text) {
    for (std::size_t i = 0; i < kFszPartItems.size(); ++i)
        if (text == kFszPartItems[i]) return static_cast<int32_t>(i);
    return 0;
}

FszFunctions::FszFunctions(FszPlan& plan, FszFunctionState& state, FszFunctionHooks& hooks,
                           std::filesystem::path dir)
    : plan_(plan), state_(state), hooks_(hooks), dir_(std::move(dir)) {}

void FszFunctions::cbPartChange(std::string_view text) {
    state_.Button2Shown = false;
    plan_.FuncNo = 0;
    HighlightFunctionButton();
    ClearFunctionPanels();
    state_.PartIndex = PartIndexOfText(text);
    plan_.MemberKind = KindOfPartIndex(state_.PartIndex);
    if (plan_.MemberKind == kFszFootingColumn) RebuildStripFootingNodes(plan_);
    plan_.FuncNo = 1;
    state_.MemberPage = kFszMainPage;
    SetFunctionCaptions();
}

void FszFunctions::bbItemClick(int button) {
    if (button < 1 || button > kMemberButtons) return;
    state_.Button2Shown = false;
    ClearFunctionPanels();
    const FszKind kind = KindOfPartIndex(state_.PartIndex);
    plan_.MemberKind = kind;
    plan_.FuncNo = button == kMemberButtons ? kFszFuncButton7 : state_.MemberPage + button;
    state_.FunctionActive = 1;
    if (button >= 2 && button <= 6) {
        state_.RenamePanelHeight = 0;
        if (button != 3) state_.Label7.clear();
    }
    switch (button) {
        case 1:
            ShowNameList(FszNameListKind::Names, kNameListWidth);
            state_.GroundLabel = kFszLabelRubble;
            break;
        case 3:
            if (IsSlabKind(kind)) OpenFixList(FszFixListKind::SlabOpenings);
            break;
        case 4:
            if (IsSlabKind(kind)) {
                OpenFixList(FszFixListKind::SlabSteps);
            } else if (kind == kFszWall) {
                OpenFixList(FszFixListKind::WallOpenings);
                if (state_.MemberPage == kFszMainPage) state_.RenamePanelHeight = kRenamePanelHeight;
            }
            break;
        case 5:
            if (kind == kFszWall) {
                plan_.FuncNo = kFszFuncButton7;
                ShowNameList(FszNameListKind::Names, kNameListWidth);
            } else if (IsSlabKind(kind)) {
                ShowNameList(FszNameListKind::BelowLegend, kBelowLegendWidth);
            }
            break;
        case 6:
            if (kind == kFszBeam) plan_.Panel.FocusedControl = kFszFocusField;
            if (IsSlabKind(kind)) ShowSlabEdgeMarks(plan_);
            state_.GroundLabel = kFszLabelGround;
            break;
        case kMemberButtons:
            state_.GroundLabel = kFszLabelRubble;
            if (IsSlabKind(kind)) {
                ShowSlabEdgeMarks(plan_);
                state_.Button2Shown = true;
            }
            break;
    }
    HighlightFunctionButton();
}

void FszFunctions::StartPointsLines(FszFunc func) {
    state_.Button2Shown = false;
    ClearFunctionPanels();
    plan_.MemberKind = kFszPointsLines;
    plan_.FuncNo = func;
}

void FszFunctions::GridButton(int number) {
    StartPointsLines(state_.GridPage + number);
    HighlightFunctionButton();
}

void FszFunctions::bbXingOnLineClick() {
    // The street selection of function 11 starts empty: the reset has emptied it.
    GridButton(kFszFuncPointOnLine);
}

void FszFunctions::bbXingOffLineClick() { GridButton(kFszFuncPointOffLine); }

void FszFunctions::bbStLineAddClick() {
    GridButton(kFszFuncStraightLine);
    if (plan_.FuncNo != kFszFuncSection) return;
    if (AppState().CurrentFloor < Building().ProjectHeader.FloorsBelow + 2) {
        Messages().Notice(kFszSectionRefusedMessage);
        return;
    }
    state_.SectionViewShown = !state_.SectionViewShown;
    state_.SectionPanelHeight = state_.SectionViewShown ? hooks_.PlanAreaHeight() / 3 : 0;
}

void FszFunctions::bbRLineAddClick() {
    GridButton(kFszFuncArc);
    if (plan_.FuncNo == kFszFuncPrint) {
        hooks_.OpenPrintSettings();
        plan_.FszPrinting = 0;
    }
    ++plan_.Panel.RepaintRequests;
}

void FszFunctions::bbXingDelClick() {
    state_.Button2Shown = false;
    if (state_.GridPage == kFszMainPage) {
        StartPointsLines(kFszFuncDeletePoints);
        HighlightFunctionButton();
    } else {
        state_.InputPosition = (state_.InputPosition + 1) % kFszInputPositions;
        SetInputPositionCaption();
        hooks_.ShowInfoPanel();
    }
    plan_.Panel.FocusedControl = kFszFocusField;
}

void FszFunctions::bbLineDelClick() {
    GridButton(kFszFuncDeleteLines);
    if (plan_.FuncNo != kFszFuncFloorReset) return;
    hooks_.ResetFloor();
    plan_.Panel.FocusedControl = kFszFocusField;
}

void FszFunctions::bbZoomClick() {
    StartPointsLines(kFszFuncZoom);
    state_.FunctionActive = 1;
    plan_.Panel.FocusedControl = kFszFocusField;
    HighlightFunctionButton();
}

void FszFunctions::bbSizeOrgClick() {
    hooks_.RealignPlan();
    // The info panel, the copy panel and the face marks go with the reset.
    ClearFunctionPanels();
    plan_.MemberKind = kFszPointsLines;
}

void FszFunctions::bbAngleLnClick() {
    StartPointsLines(kFszFuncAnglePoint);
    HighlightFunctionButton();
}

void FszFunctions::bbAngleLenClick() {
    plan_.AngleBaseEnd = plan_.AngleBaseEnd == 0 ? 1 : 0;
    state_.AngleEndRed = plan_.AngleBaseEnd == 0;
    state_.AngleEndCaption = state_.AngleEndRed ? kFszAngleEndRed : kFszAngleEndGreen;
    ++plan_.Panel.RepaintRequests;  // the segments are drawn again
}

void FszFunctions::bbObjMaterialClick() {
    state_.MemberPage = state_.MemberPage == kFszMainPage ? kFszExtraPage : kFszMainPage;
    plan_.MemberKind = KindOfPartIndex(state_.PartIndex);
    SetFunctionCaptions();
    plan_.FuncNo = 0;
    HighlightFunctionButton();
}

void FszFunctions::bbStreetNameClick() {
    state_.GridPage = state_.GridPage == kFszMainPage ? kFszExtraPage : kFszMainPage;
    SetFunctionCaptions();
    plan_.FuncNo = 0;
    HighlightFunctionButton();
    state_.Button2Shown = false;
}

void FszFunctions::SetMemberCaptions() {
    const FszKind kind = plan_.MemberKind;
    if (kind < kFszFootingColumn || kind > kFszWall) return;
    auto button = [&](int i) -> FszButtonText& {
        return state_.Buttons[static_cast<int>(ButtonAt(FszButton::Item1, i))];
    };
    if (state_.MemberPage == kFszMainPage) {
        for (int i = 0; i < kMemberButtons; ++i) Set(button(i), kMainPageTexts[kind - 1][i]);
        return;
    }
    for (int i = 0; i < kMemberButtons - 1; ++i) Set(button(i), {"", ""});
    if (kind == kFszFootingColumn) Set(button(0), {"ﾗｯﾌﾟﾙ", nullptr});
    if (kind == kFszWall)
        Set(button(0), {"端部", "壁の端部補強筋入力"});
    else
        Set(button(kMemberButtons - 1), {"", nullptr});
}

void FszFunctions::SetFunctionCaptions() {
    const bool extraMember = state_.MemberPage == kFszExtraPage;
    const bool extraGrid = state_.GridPage == kFszExtraPage;
    for (const auto& [button, texts] : kFixedTexts) Set(state_.Buttons[static_cast<int>(button)], texts);
    state_.Buttons[static_cast<int>(FszButton::ObjMaterial)].Hint =
        extraMember ? "各部材のメイン機能へ" : "その他の付加機能へ";
    state_.Buttons[static_cast<int>(FszButton::StreetName)].Hint =
        extraGrid ? "基本機能（点、線追加など）" : "追加機能（通り名、傾斜など）";
    SetMemberCaptions();
    for (int i = 0; i < kGridButtons; ++i)
        Set(state_.Buttons[static_cast<int>(ButtonAt(FszButton::XingOnLine, i))], kGridTexts[extraGrid][i]);
    if (extraGrid) SetInputPositionCaption();
    if (!IsSlabKind(plan_.MemberKind)) return;
    try {
        if (plan_.MemberKind == kFszRPlate)
            RebuildRPlateOutlines(plan_, dir_);
        else
            RebuildSlabOutlines(plan_, dir_);
    } catch (const FileError& e) {
        ShowFileError(e);
    }
    ++plan_.Panel.RepaintRequests;
}

void FszFunctions::SetInputPositionCaption() {
    if (state_.InputPosition < 0 || state_.InputPosition >= kFszInputPositions) state_.InputPosition = 0;
    Set(state_.Buttons[static_cast<int>(FszButton::XingDel)], kInputPositionTexts[state_.InputPosition]);
}

void FszFunctions::HighlightFunctionButton() {
    state_.Highlighted =
        plan_.MemberKind == kFszPointsLines ? PointsLinesButton(plan_.FuncNo) : MemberButton(plan_.FuncNo);
}

void FszFunctions::ClearFunctionPanels() {
    state_.NameList = FszNameListKind::None;
    state_.NameListWidth = 0;
    state_.FixList.Shown = false;
    state_.FunctionActive = 0;
    ResetInputState();
}

void FszFunctions::ResetInputState() {
    state_.AngleEndCaption = kFszAngleEndRed;
    state_.AngleEndRed = true;
    plan_.Panel.FocusedControl = kFszFocusField;
    state_.CopyPanelShown = false;
    state_.FaceMarksShown = false;
    state_.FunctionWorkList.clear();
    state_.DragRect = {};
    state_.StreetChain.ChainCount = 0;
    state_.OpeningMultiplierShown = true;
    tesk::ResetInputState(plan_);
}

void FszFunctions::OpenFixList(FszFixListKind list) {
    FszFixListForm& f = state_.FixList;
    f.Shown = true;
    f.List = list;
    f.CountCaption = list == FszFixListKind::SlabSteps ? "段差数" : "開口数";
    f.MultiplierShown = list != FszFixListKind::SlabSteps;
    if (list == FszFixListKind::WallOpenings) {
        f.PositionColour = kFszWallPositionColour;
        f.Caption = "開口補強";
        f.Legend = "建具符号(W*H)";
        f.EntryCaption = "建具(W*H)";
        return;
    }
    f.PositionColour = kFszSlabPositionColour;
    f.Legend = "L=長辺、S=短辺";
    const bool steps = list == FszFixListKind::SlabSteps;
    f.Caption = steps ? "段差位置" : "開口位置";
    f.EntryCaption = steps ? "横 * 縦 * 段差" : "横 * 縦";
}

void FszFunctions::ShowNameList(FszNameListKind kind, int32_t width) {
    state_.NameList = kind;
    state_.NameListWidth = width;
    if (kind == FszNameListKind::Names)
        hooks_.FillNameList();
    else
        hooks_.FillBelowLegend();
}

}  // namespace tesk
