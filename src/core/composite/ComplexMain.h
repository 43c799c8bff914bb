#pragma once
// The composite member window (複合部材) without its controls: opening on floor 1 with the
// member lists, composite files and rule files loaded, the floor change that saves the floor
// left, the mode buttons, 処理終了, the data table button, the rules dialog and the close that
// saves. The window implements ComplexHost and copies ComplexWindowState into its controls
// after every call.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/composite/ComplexDraw.h"
#include "core/composite/ComplexStore.h"
#include "core/composite/CompositeRules.h"
#include "core/composite/FormworkRegions.h"
#include "core/composite/PointMoves.h"
#include "core/composite/Thickenings.h"
#include "core/composite/ViewPanels.h"
#include "core/shiyo/ShiyoRecords.h"

namespace tesk {

inline constexpr const char* kComplexCaption = "複合部材";
inline constexpr const char* kThickeningCopyText = "梁増打階コピー";
inline constexpr const char* kSpecChangeCaption = "仕様変更";
inline constexpr const char* kSameAsListKind = "0(*).リストと同じ";
inline constexpr int32_t kNoObject = 9999;
inline constexpr const char* kLengthUnitMessage = "長さの単位はｍです";
inline constexpr const char* kOpeningResetQuestion =
    "ここでは、開口部入力時やスリット入力時に開口表示位置がずれている場合\r\n開口位置の初期設定を行います。"
    "作業を行いますか？";
inline constexpr const char* kOpeningResetFloorQuestion =
    "の開口位置を初期設定します。\r\n実行してよろしいですか？";
inline constexpr const char* kFloorDeleteQuestion = "のﾃﾞｰﾀを全部抹消してよろしいですか？";
inline constexpr const char* kPlanOpeningsDeleteQuestion =
    "伏図の開口部も抹消されますが、実行してよろしいですか？";
inline constexpr const char* kMemberDeleteQuestion = "のﾃﾞｰﾀを抹消してよろしいですか？";
inline constexpr const char* kReloadAllOpeningsQuestion =
    "全階の壁開口部を伏図の最新のデータと置き換えます。\r\n\r\n複合部材で入力された開口部は抹消されます。\r\n"
    "\r\n"
    "実行してよろしいですか？";
inline constexpr const char* kReloadFloorOpeningsQuestion =
    "この階の壁開口部を伏図の最新のデータと置き換えます。\r\n\r\n複合部材で入力された開口部は抹消されます。\r"
    "\n\r\n"
    "実行してよろしいですか？";
inline constexpr const char* kAllDeleteQuestion =
    "全階の複合部材のデータ（梁増打、構造スリット）を抹消します。実行してよろしいですか？";
inline constexpr const char* kThickeningCopyQuestion = "　へ梁増打ﾃﾞｰﾀをコピーしてもよろしいですか？";
inline constexpr const char* kThickeningOverwriteQuestion =
    "(現階）に梁増打ﾃﾞｰﾀが存在しますが、上書きしてもよろしいですか？";
inline constexpr const char* kThickeningsNotCopiedMessage = "個の梁打ち増しがコピーされませんでした";
// The copy matches beams by their plan positions: without them it would keep the source floor's
// beam numbers, which on this floor are other beams.
inline constexpr const char* kThickeningCopyNoLocationsMessage =
    "梁の位置データがないため、梁増打ﾃﾞｰﾀをコピーできません。\r\n伏図で複合部材用データを作成してください。";

enum ComplexModeCode : int32_t {
    kModeIdle = 0,
    kModeThickening = 1,
    kModeOpenings = 2,
    kModeSlits = 3,
    kModeAuxiliary = 4,
    kModeFormwork = 20,
    kModePointMove = 9000,
};

// The entries of the plan's popup menu that the window enables and disables.
enum class ComplexPopup {
    MemberNames,   // 部材名称表示
    HeightLabels,  // 高さ情報表示
    SameLine,      // 同一通り（Red Line）
    Group,         // グループ化  [↑And条件]
    Ungroup,       // グループ解除
    SectionFloor,  // 断面確認（現階）
    SectionAll,    // 断面確認（全階）
    Cut,           // 切り取り
    Paste,         // 貼り付け
    Count
};

// The display entries of the plan's popup menu that carry a check mark.
enum class ComplexPopupCheck {
    MemberNames,   // 部材名称表示
    HeightLabels,  // 高さ情報表示
    SameLine,      // 同一通り（Red Line）
    SlabLabels,    // スラブ名称・天端表示
    RPlateLabels,  // 耐圧名称・天端表示
    Count
};

// The keys and buttons of a press.
enum MouseShiftBit : uint8_t {
    kMouseShift = 1,
    kMouseAlt = 2,
    kMouseCtrl = 4,
    kMouseLeft = 8,
    kMouseRight = 16,
    kMouseMiddle = 32,
    kMouseDouble = 64,
};
using MouseShift = uint8_t;

// A scroll bar of the plan.
struct PlanScrollBar {
    int32_t Max = 0, Position = 0, LargeChange = 0, SmallChange = 1;
};

// The page panel aligned to the side panel's client area.
enum class ComplexSidePanel { None, Thickening, Openings, Slits, PointMove };
// The page shown in the side panel: the mode's list, the thickening check page or the help.
enum class ComplexSidePageShown { None, List, Check, Help };
// The side panel's page tab drawn pressed: 概要 and the mode's list (Panel11), 仕様確認 (Panel26),
// ヘルプ (Panel8).
enum class ComplexSideTab { None, General, Check, Help };

inline constexpr int kTableColumns = 8;
inline constexpr int kTableFirstRows = 100;
using TableRow = std::array<std::string, kTableColumns>;

inline constexpr int kThickeningBarRows = 5;

// The entries of one bar row of the thickening panel (肩筋, 副帯, 副腹, 追加鉄筋１, 追加鉄筋２).
struct BarRowEntries {
    std::string Name, Size, CountPitch, Multiplier, Formula;
    bool Ruled = false;    // its check box: rows 1 to 3 follow the rules, rows 4 and 5 are taken
    bool Enabled = false;  // the row's entries take typing
};

// The range line clicked on the section: none yet, a reference line of the grid, a column face.
enum class RangeLineKind { None, Grid, Frame };

// The thickening panel: the bar rows, the kinds and calculation switches, the digit picker.
struct ThickeningPanelState {
    std::array<BarRowEntries, kThickeningBarRows> Rows{{
        {"", "D16", "本2", "", "L+35d*2", true, false},
        {"", "D13", "@200", "", "W+2*a+35d*2", true, false},
        {"", "D13", "@200", "", "W+2*a+35d*2", true, false},
        {"巾止筋", "D13", "@1000", "1", "W", false, false},
        {"", "D", "本", "1", "", false, false},
    }};
    bool SameAsStirrups = false;                                // CheckBox3
    int32_t ConcreteKindIndex = -1, FormworkKindIndex = -1;     // cbConKind, cbKataKind
    bool ConcreteOn = true, FormworkOn = true, RebarOn = true;  // cbIsCon, cbIsKata, cbIsIron
    // The range panel Panel30 below the section: the kind of range line clicked (Panel37
    // グリッド, Panel38 躯体線), the three rows round the section cursor with "x" where the digit
    // goes (Panel33 to 35, RangeRow the one under the mouse), the digit strip StringGrid3 of ten
    // columns and its marker Panel36.
    RangeLineKind ClickedRangeLine = RangeLineKind::None;
    std::array<std::string, 3> RangeRowTexts;
    int32_t RangeRow = 1;
    int32_t DigitColumnWidth = 0;
    int32_t DigitMarkerLeft = 0;  // Panel36
    bool RangePanelShown = false;
};

// The window's fields and the states of the controls it shows.
struct ComplexWindowState {
    int32_t ComplexMode = kModeIdle;
    int32_t ComplexSubMode = 0;
    bool ModeButtonsLocked = false;
    bool AuxButtonEnabled = false, FormworkButtonEnabled = false;  // as the form sets them
    bool DataTableOpen = false;
    int32_t TableScope = 1;
    int32_t SidePage = 0;
    bool SidePanelShown = false;
    ComplexSidePanel SidePanel = ComplexSidePanel::None;
    ViewPanels Panels;  // the section area, the detail view and the calculation sheet
    bool SectionShown = false;
    int32_t SectionFloor = 0;
    float PlanZoom = 1.0f;
    bool PlanZoomed = false;
    int32_t PlanScrollX = 0, PlanScrollY = 0;
    int32_t PlanBoxWidth = 0, PlanBoxHeight = 0;
    bool SpecChangeActive = false;
    bool ThickeningOverlay = false;
    int32_t RepresentativeBeam = kNoObject;
    int32_t HoveredObject = kNoObject;
    int32_t HoveredSectionPart = kNoObject;
    bool PlanHighlightOn = false, SectionHighlightOn = false, SectionHighlightThick = false;
    float FreeOpeningW = 9999, FreeOpeningH = 9999;  // m; 8888 the wall's whole size
    int32_t PlacingFixSize = kNoObject;              // the opening size being placed
    int32_t OpeningGhost = 0;
    bool TableLengthEdited = false;
    bool MoveRangeSet = false;
    int32_t AuxTargetKind = 0;
    float SnapDivisions = 100;

    // Controls.
    std::vector<std::string> FloorItems;  // ComboBox1 and ComboBox5, top floor first
    int32_t FloorIndex = -1;
    bool ThickeningCopyShown = false;  // ComboBox5
    std::string ThickeningCopyText = kThickeningCopyText;
    std::string SpecChangeCaption = kSpecChangeCaption;  // Button20
    bool SpecCommitShown = false;                        // 変更決定
    std::array<bool, static_cast<std::size_t>(ComplexPopup::Count)> PopupEnabled{};
    std::array<bool, 2> SectionCheckMarks{};  // 断面確認（現階）, 断面確認（全階）
    int32_t SnapIndex = 1;                    // ComboBox2: "100mm", "10mm", "1mm"
    std::vector<std::string> SlitTypeItems;   // ComboBox3
    int32_t SlitTypeIndex = -1;
    std::vector<std::string> ConcreteKindItems, FormworkKindItems;  // cbConKind, cbKataKind
    std::string Panel11Caption, Panel26Caption, Panel28Caption, CheckBox9Caption;
    bool CheckBox9Checked = false, CheckBox2Checked = false;
    std::vector<std::string> RadioGroup1Items;
    int32_t RadioGroup1Index = -1;
    int32_t RadioGroup7Index = 0;  // 作成対象
    int32_t ScopeIndex = 0;        // rgSlitGridMode
    bool FreeOpeningEntryShown = false;
    std::string FreeOpeningText;                       // Edit4
    bool ThicknessPanelWide = false;                   // Panel16 in the point moves
    std::vector<std::string> FixtureItems, SlitItems;  // ListBox1, ListBox3
    int32_t FixtureIndex = -1;
    ComplexSidePageShown SidePageShown = ComplexSidePageShown::None;
    std::vector<std::string> HelpLines;             // Memo1
    std::string ThicknessText1, ThicknessText2;     // edAtsu1, edAtsu2
    std::string CurrentWallName, Panel47Caption;    // the slit mode's wall and its data
    bool Panel11Shown = true, Panel26Shown = true;  // the side page tabs
    bool SideTabsShown = false;                     // the row of the tabs, Panel24
    ComplexSideTab PressedSideTab = ComplexSideTab::None;
    std::string RegionNameText;                // Edit21
    std::vector<std::string> RegionKindItems;  // ComboBox4
    int32_t RegionKindIndex = 0;
    std::string Panel55Caption;    // the region's kind
    float FrameLineStartX = 9999;  // the frame helper line's start; 9999 none
    bool CheckBox1Checked = false, CheckBox10Checked = true, CheckBox11Checked = false;
    int32_t RadioGroup4Index = 0;  // the slit bar pattern
    // Edit22 "FL+CH" and Edit23 "SL+FL" of 型枠指定, metres from the slab below.
    std::string CeilingText, FinishText;
    ThickeningPanelState Thick;
    ThickeningEntry Thickening;               // the range and the list lines (Edit2, Edit3, ListBox2)
    int32_t SpecChangeRecord = -1;            // the thickening whose bars are changed
    std::optional<DetailCut> DetailCutShown;  // the representative beam's cut in the detail view
    int32_t SavedSectionPart = kNoObject;
    // The section's range lines answer the mouse: from the thickness Enter until the beam
    // pick or the entry's clearing.
    bool RangePickActive = false;
    std::string MoveTextX, MoveTextY;  // Edit23ms, Edit22ms

    // The data table StringGrid4 (row 0 the header) and what is shown around it.
    std::vector<TableRow> TableCells = std::vector<TableRow>(kTableFirstRows);
    std::vector<int32_t> TableRowMap;
    int32_t TableTopRow = 1, TableLeftColumn = 1;  // the first scrollable cell shown
    std::string TableHint, TableTitle, TableFloor, TableCount, ScopeItem1,
        DeleteCaption;                   // Label18, 26, 24, 4
    std::vector<std::string> TableMemo;  // Memo2
    bool SpecChangeShown = false;        // Button20

    // The views: their transforms, the plan's press and band, the zooms and the popup.
    ComplexView View;
    SectionModel Section;
    PlanBand Band;  // plan pixels
    MouseShift MouseDownShift = 0;
    bool ModifierClick = false;
    int32_t ModifierKind = 0;  // 0 none, 1 Shift, 2 Shift with a band, 3 Alt
    bool ZoomBandActive = false;
    int32_t PlanShiftX = 0, PlanShiftY = 0;
    bool PlanScrollBarsShown = false;
    PlanScrollBar ScrollBar1, ScrollBar2;
    float SectionZoom = 1;
    int32_t SectionBoxWidth = 0, SectionBoxHeight = 0;
    int32_t SectionPaintLeft = 0, SectionPaintTop = 0, SectionPaintWidth = 0, SectionPaintHeight = 0;
    int32_t PopupCommand = 0;
    std::array<bool, static_cast<std::size_t>(ComplexPopupCheck::Count)> PopupChecks{};
    std::vector<MemberLabel> LabelledObjects;
    PerFloor<FixRecord> OpeningClipboard;
    PerFloor<SlitRecord> SlitClipboard;
    // The rectangle whose points the release that fixed the move range marked.
    std::optional<MoveRectangle> MoveRange;
    float SectionCursorX = 0, SectionCursorY = 0, RangeLineX = 0;  // section metres
};

// What the window does for these routines.
class ComplexHost {
  public:
    virtual ~ComplexHost() = default;
    virtual void RepaintPlan() = 0;
    virtual void RepaintSection() = 0;
    // The plan area's client size, measured with the plan box aligned to it.
    virtual void MeasurePlanBox(int32_t& width, int32_t& height) = 0;
    // The rules window over the rules, modal.
    virtual void RunRulesDialog(CompositeRules& rules) = 0;
    // The detail view of the beam and the sketch of the thickening type.
    virtual void RepaintDetail() {}
    virtual void RepaintSketch() {}
    // The view panels take the layout's sizes (0 closes one), the section's rulers beside it.
    virtual void LayOutViewPanels(const ViewPanels& panels) = 0;
    // The client size of the section's paint box as laid out.
    virtual void MeasureSectionBox(int32_t& width, int32_t& height) = 0;
    // The height the plan and the section area share.
    virtual int32_t ViewAreaHeight() = 0;
};

class ComplexMain {
  public:
    ComplexMain(ComplexHost& host, std::filesystem::path workDir, std::filesystem::path progDir);

    ComplexStore& Store() { return store_; }
    const ComplexStore& Store() const { return store_; }
    ComplexWindowState& State() { return state_; }
    const ComplexWindowState& State() const { return state_; }
    CompositeRules& Rules() { return rules_; }
    const ShiyoTypeRecord& ShiyoTypeCopy() const { return shiyoTypeCopy_; }
    ComplexHost& Host() { return host_; }
    FormworkModel& Formwork() { return formwork_; }

    // Opening on floor 1: member lists, composite files, rule files.
    void FormShow();
    // The floor of ComboBox1's line `index` (top floor first); the floor left is saved first,
    // and a failed save (its message shown) keeps the floor.
    void ComboBox1Change(int32_t index);
    // The mode buttons: 梁増打, 壁開口, 構造スリット, 付帯部材, 型枠指定, VE.
    void Button1Click();
    void Button9Click();
    void Button2Click();
    void Button11Click();
    void Button5Click();
    void Button22Click();
    // 梁増打階コピー: the thickenings of the floor of ComboBox5's line `index` (top floor first)
    // replace the current floor's, each tied to the beam at the same plan position; those
    // without such a beam are left out and counted. Without the location files of both floors
    // nothing changes.
    void ComboBox5Click(int32_t index);
    // 階ﾃﾞｰﾀ抹消: the mode's records of the current floor, after the question.
    void Button15Click();
    // この梁（壁）のみﾃﾞｰﾀ抹消: the mode's records of the representative member.
    void Button16Click();
    // 全ﾃﾞｰﾀ抹消: the thickenings and slits of every floor (the openings stay), written at once.
    void Button18Click();
    // 処理終了.
    void Button3Click();
    // Shift+Delete on data row `row` (from 1): its record leaves the mode's list. The new current
    // row, the table's last; the top row stays.
    int32_t DeleteTableRow(int32_t row);
    // Enter in a cell of data row `row` (from 1): SL差, 側面厚 and 長さ of a thickening, the
    // position code and the length text of a slit take the typed text; the table is refilled.
    void EnterTableCell(int32_t row, int32_t column, const std::string& text);
    // 仕様変更 with data row `currentRow` (from 1) current: starts a change of that row's
    // bar settings on the check page, or ends the change under way.
    void Button20Click(int32_t currentRow);
    // A mouse release on data row `row` while a change runs: that row's thickening is loaded.
    void StringGrid4MouseUp(int32_t row);
    // The mouse over data row `row`: the memo shows its thickening's bar settings; in the slit
    // table its wall is marked red.
    void StringGrid4MouseMove(int32_t row);
    // 変更決定.
    void Button21Click();
    // 閉じる of the data table.
    void Button14Click();
    // The table's scope: 0 every record, 1 those of the representative member.
    void rgSlitGridModeClick(int32_t index);
    // ListBox1's line `index` in the wall-opening mode: the size to place.
    void ListBox1Click(int32_t index);
    // 任意開口の作成と設定 in the wall-opening mode: the free-opening entry shown while ticked.
    void CheckBox9Click(bool ticked);
    // Enter in the free-opening entry: W*H typed in mm, W or H for the wall's whole size; the
    // new free opening is added to the sizes and chosen.
    void Edit4Enter(const std::string& text);
    // 断面設定 (in the wall-opening mode 個別壁入力 / 通り壁入力): the representative wall let go.
    void RadioGroup1Click(int32_t index);
    // 壁・スリット配筋パタン.
    void RadioGroup4Click(int32_t index);
    // 作成対象 of the auxiliary members: the target kind and its list.
    void RadioGroup7Click(int32_t index);
    // Enter in the region name (Edit21) and a kind chosen in ComboBox4: the chosen region takes
    // them.
    void Edit21Enter(const std::string& text);
    void ComboBox4Change(int32_t index);
    // 断面（起絵）を表示する: the section area with the region's elevation, or closed.
    void CheckBox1Click(bool ticked);
    // 自動で拡大図を表示する (伏図内に開口名称を表示 in the wall-opening mode).
    void CheckBox2Click(bool ticked);
    // 寸法その他情報の表示.
    void CheckBox10Click(bool ticked);
    // 計算調書を表示する.
    void CheckBox11Click(bool ticked);
    // 全階壁開口更新 and 壁開口更新: after the question the openings of every floor (and the
    // opening sizes, free openings left out) or of the current floor are replaced by those the
    // plan reserved; a damaged reserved file changes nothing.
    void Button12Click();
    void Button19Click();
    // 開口位置: after two questions every opening of the floor is placed afresh in the section.
    void Button23Click();
    // The side panel's page tabs: the mode's list, the check page, the help.
    void Panel11Click();
    void Panel26Click();
    void Panel8Click();
    // ﾃﾞｰﾀ表示.
    void Button4Click();
    // 一般仕様書　　確認・変更.
    void Button10Click();
    // Recomputes the current floor's thickenings from the plan; `keepTypedLength` while a length
    // typed into the data table is applied.
    void RefreshFloorThickenings(bool keepTypedLength);
    // Saves the floor's thickenings, the slits and openings, the opening sizes and the objects.
    // False (the message shown) when a file could not be written.
    bool FormClose();

    // Leaves the mode's panels and marks: the common part of 処理終了, the floor change and the
    // deletions.
    void ResetModeView();
    // Sets the popup entries as at show.
    void PopupAsAtShow();
    // SaveComplexData; false (the message shown) when it could not be written.
    bool SaveComplexData();
    // 仕様変更 as at show: its caption back, 変更決定 hidden.
    void RestoreSpecChange();

  private:
    void EnterThickeningMode();
    void ReloadOpenings(bool allFloors);
    void SetAuxTargetKind();
    void ReadShiyoTypeCopy();
    void FillFloorItems();
    void FillKindLists();
    void FillSlitTypeItems(int32_t keep);
    void ScrollTableHome();
    void HideThickeningCopy();
    // The record of data row `row` (from 1) in the mode's list; -1 when the row has none.
    int32_t TableRecord(int32_t row) const;
    void EnterThickeningCell(MashiconRecord& m, int32_t column, const std::string& text);
    void EnterSlitCell(SlitRecord& r, int32_t column, const std::string& text);
    // Column 0 numbered 1.. and `row` marked as the one being changed; its thickening loaded.
    void PickSpecChangeRow(int32_t row);

    ComplexHost& host_;
    std::filesystem::path progDir_;
    ComplexStore store_;
    CompositeRules rules_;
    ShiyoTypeRecord shiyoTypeCopy_;
    ComplexWindowState state_;
    FormworkModel formwork_;
};

}  // namespace tesk
