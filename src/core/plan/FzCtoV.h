#pragma once
// The member kinds, the two pages of function buttons and the function buttons of the plan
// window, as state the window shows: which kind and function each button chooses, the captions
// and hints of the buttons, the one painted red, and the side panels a button opens. Every
// button first ends the input under way (ClearFunctionPanels, ResetInputState).

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/plan/FszEdit.h"
#include "core/plan/FszLines.h"
#include "core/plan/FszModel.h"

namespace tesk {

// Functions of the points and lines (kind 6) beyond those of FszLines.h.
inline constexpr FszFunc kFszFuncDeletePoints = 5;
inline constexpr FszFunc kFszFuncDeleteLines = 7;
inline constexpr FszFunc kFszFuncZoom = 9;
inline constexpr FszFunc kFszFuncStreetNames = 11;
inline constexpr FszFunc kFszFuncSlope = 12;
inline constexpr FszFunc kFszFuncSection = 13;
inline constexpr FszFunc kFszFuncPrint = 14;
inline constexpr FszFunc kFszFuncFloorReset = 17;
// The function of button 7 (and of button 5 of walls) on either page.
inline constexpr FszFunc kFszFuncButton7 = 11;

// Page bases of the member and of the point/line buttons.
inline constexpr int32_t kFszMainPage = 0;
inline constexpr int32_t kFszExtraPage = 10;

inline constexpr int kFszInputPositions = 5;  // 0 at the mouse, 1..4 the corners

inline constexpr const char* kFszSectionRefusedMessage =
    "地下階及び基礎伏図の断面は現在のところ対応しておりません！";
inline constexpr const char* kFszAngleEndRed = "赤→ｍ";
inline constexpr const char* kFszAngleEndGreen = "緑→ｍ";
inline constexpr const char* kFszFocusField = "edDumyDel";
inline constexpr const char* kFszLabelRubble = "ラ高";
inline constexpr const char* kFszLabelGround = "SL±GL";

// The items of cbPart in their order.
inline constexpr std::array<const char*, 5> kFszPartItems = {"基礎・柱", "   梁", "　 壁", "耐圧版",
                                                             "スラブ"};
// The kind of a cbPart item index; an index outside the list counts as 0.
FszKind KindOfPartIndex(int32_t index);
// The item index of a cbPart text; a text not in the list gives 0.
int32_t PartIndexOfText(std::string_view text);

// Every button whose caption the highlight paints, and the two page switches.
enum class FszButton : int {
    Item1,
    Item2,
    Item3,
    Item4,
    Item5,
    Item6,
    Item7,
    XingOnLine,
    XingOffLine,
    StLineAdd,
    RLineAdd,
    XingDel,
    LineDel,
    StreetName,
    Zoom,
    SizeOrg,
    AngleLn,
    ObjMaterial,
    None,
};
inline constexpr int kFszButtonCount = static_cast<int>(FszButton::None);

struct FszButtonText {
    std::string Caption, Hint;
    bool operator==(const FszButtonText&) const = default;
};

// The list the opening side panel shows.
enum class FszFixListKind { SlabOpenings, SlabSteps, WallOpenings };

// The opening side panel (pnFixList) as a function button sets it up.
struct FszFixListForm {
    bool Shown = false;
    FszFixListKind List = FszFixListKind::SlabOpenings;
    uint32_t PositionColour = 0;  // RGB of the position panels
    std::string Caption, Legend, CountCaption, EntryCaption;
    bool MultiplierShown = false;
};
inline constexpr uint32_t kFszSlabPositionColour = 0xE4B785;
inline constexpr uint32_t kFszWallPositionColour = 0xB8DBE9;

// What the name list panel (pnListName) holds.
enum class FszNameListKind { None, Names, BelowLegend };

// The window's side of the kinds and functions; the plan holds MemberKind and FuncNo.
struct FszFunctionState {
    int32_t PartIndex = 0;  // cbPart's selection
    int32_t MemberPage = kFszMainPage;
    int32_t GridPage = kFszMainPage;
    int32_t FunctionActive = 0;
    int32_t InputPosition = 0;
    std::array<FszButtonText, kFszButtonCount> Buttons;
    FszButton Highlighted = FszButton::None;  // the one button painted red

    bool Button2Shown = false;  // 外端自動設定, 80 pixels wide when shown
    FszNameListKind NameList = FszNameListKind::None;
    int32_t NameListWidth = 0;
    FszFixListForm FixList;
    int32_t RenamePanelHeight = 0;  // Panel30: 49 when open
    std::string Label7;
    std::string GroundLabel;  // lbGL

    // Reset by every input's end.
    std::string AngleEndCaption = kFszAngleEndRed;
    bool AngleEndRed = true;
    bool CopyPanelShown = false;
    bool FaceMarksShown = false;
    bool OpeningMultiplierShown = true;
    std::vector<float> FunctionWorkList;
    std::array<int32_t, 4> DragRect{};
    FszStreetChain StreetChain;  // the streets selected in functions 11 and 12

    bool SectionViewShown = false;
    int32_t SectionPanelHeight = 0;
};

// What the buttons ask of the rest of the window.
class FszFunctionHooks {
  public:
    virtual ~FszFunctionHooks() = default;
    // The member-list entries of the current kind into the name list.
    virtual void FillNameList() = 0;
    // The bottom-condition legend of the slab kinds into the name list.
    virtual void FillBelowLegend() = 0;
    // Shows the info panel again at InputPosition (the plan box's screen origin taken anew).
    virtual void ShowInfoPanel() = 0;
    // Function 14: the print settings window, modal.
    virtual void OpenPrintSettings() = 0;
    // Function 17: the floor back to the bare grid.
    virtual void ResetFloor() = 0;
    // The plan and both street bars fitted to their boxes again, their scroll positions 0.
    virtual void RealignPlan() = 0;
    // The height of the plan area in pixels.
    virtual int32_t PlanAreaHeight() const = 0;
};

// The handlers of the kind combo and of the function buttons over one plan.
class FszFunctions {
  public:
    FszFunctions(FszPlan& plan, FszFunctionState& state, FszFunctionHooks& hooks, std::filesystem::path dir);

    void cbPartChange(std::string_view text);
    void bbItemClick(int button);  // bbItem1Click .. bbItem7Click
    void bbXingOnLineClick();
    void bbXingOffLineClick();
    void bbStLineAddClick();
    void bbRLineAddClick();
    void bbXingDelClick();
    void bbLineDelClick();
    void bbZoomClick();
    void bbSizeOrgClick();
    void bbAngleLnClick();
    // bbAngleLen: the angle line's length measured from the segment's other end, its caption
    // and colour with it.
    void bbAngleLenClick();
    void bbObjMaterialClick();
    void bbStreetNameClick();

    // Captions and hints of the member buttons for MemberKind and MemberPage (the slab kinds'
    // outlines rebuilt on the way), and of the point/line buttons for GridPage.
    void SetFunctionCaptions();
    void SetInputPositionCaption();
    void HighlightFunctionButton();
    void ClearFunctionPanels();
    // The plan's reset (FszSection.h) and the window's.
    void ResetInputState();

  private:
    void GridButton(int number);
    void StartPointsLines(FszFunc func);
    void SetMemberCaptions();
    void OpenFixList(FszFixListKind list);
    void ShowNameList(FszNameListKind kind, int32_t width);

    FszPlan& plan_;
    FszFunctionState& state_;
    FszFunctionHooks& hooks_;
    std::filesystem::path dir_;
};

}  // namespace tesk
