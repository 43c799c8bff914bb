#pragma once
// The controls of the calculation window as plain values, and what the window does with them:
// filling them from the store at opening (with the kept Print.ini choices), the saves of its
// close, the comparison with the last run before the stock-length print, the anchorage rules,
// the tally options, the span-basis panel, the progress lines and the help texts.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tesk {

class TCalcMenu;
struct AnchorRule;
struct CalcUnitState;
struct ZatsuOptionRecord;

// The state of the window's controls: item indexes of the radio groups and combos, checks and
// edit texts, named as the window names them.
struct CalcWindowControls {
    int32_t rgShiyoDrive = 0, rgPanelMinus = 1, rgKgOrM = 0, rgKisoCon = 1, rgSuteconPanel = 1,
            rgOpenInside = 1, rgUpKata = 1, rgLossRate = 0, rgYobori = 2, rgOpenLack = 0, rgEarth = 0;
    bool cbConCalc = false, cbKataCalc = false, cbIronCalc = false, cbSuteChiCalc = false;
    int32_t rgCalcType = 0, cbSection = 0, cbCalcFl = 0;
    std::string edSTRJoint = "1.5", edColumnJoint = "0";
    // The tally options: prefix edits and group combos of slab 1, wall 1, slab 2, wall 2.
    std::array<std::string, 4> TallyNames;
    std::array<int32_t, 4> TallyGroups{};
    int32_t RadioGroup1 = 0, RadioGroup3 = 0;
    bool CheckBox2 = false, CheckBox4 = true, cbRMinusF = true;
    int32_t rgGupAnc = 0, rgGdnAnc = 0;
    std::array<std::string, 3> TopAnchorEdits{"1", "6", "6"};     // Edit34, Edit35, Edit38
    std::array<std::string, 3> BottomAnchorEdits{"1", "6", "6"};  // Edit36, Edit37, Edit39
    std::array<bool, 2> clbSuteKata{};
    std::string YoboriFixItem = "ﾊﾟﾀﾝ4(固定)=0.5";  // the fourth item of rgYobori
    bool CustomizeOpen = false;                     // the span-basis panel is shown
};

// The fourth item of rgYobori for the fixed margin.
std::string YoboriFixItemText(std::string_view yoboriFix);

// The items of the radio groups Print.ini sets, in its line order.
inline constexpr std::array<int32_t, 8> kPrintIniItems{2, 2, 2, 2, 2, 2, 2, 6};
inline constexpr const char* kPrintIniFile = "Print.ini";

// The controls as the store and the unit values give them after the loading of an opening in
// calculation mode. The kept Print.ini choices apply, and the conditions of CalcCondition.tes
// of `workDir` over them when it exists.
CalcWindowControls ControlsAtOpening(const TCalcMenu& menu, const CalcUnitState& u,
                                     const std::filesystem::path& workDir);
// Print.ini of `workDir`: its first 8 lines as item indexes of their radio groups, each kept to
// the group's items; a line without a number counts as 0. A missing file changes nothing.
void ApplyPrintIni(CalcWindowControls& c, const std::filesystem::path& workDir);

inline constexpr const char* kJointEditNotNumberMessage = "継手の長さには数値を入力してください。";
inline constexpr const char* kAnchorNotNumberMessage = "定着の条件には数値を入力してください。";
inline constexpr const char* kTallyPrefixMessage = "この文字は使用できません。";

// The joint edits into StrJointDepth and ColumnJointLen: an empty edit shows the value it
// keeps; one that is no number shows kJointEditNotNumberMessage and the value it keeps.
void ReadJointEdits(CalcWindowControls& c, CalcUnitState& u);
// The tally options of the controls as ZatsuOption.tes holds them.
ZatsuOptionRecord TallyOptionsOf(const CalcWindowControls& c);
// The saves of the close in calculation mode: StrJoint.tes in the program folder and
// ZatsuOption.tes of the project, from the controls. A file that cannot be written is shown
// with its path; the other is still written.
void CalcFormCloseSaves(CalcWindowControls& c, const TCalcMenu& menu, const std::filesystem::path& workDir,
                        const std::filesystem::path& progDir);
// The conditions of the controls into the store, then compared with the last run: true when
// they agree or the user goes on.
bool RgBtnCheck(CalcWindowControls& c, TCalcMenu& menu, CalcUnitState& u);
// The differences with the last run, one line each with two carriage returns; empty when
// they agree. The store's conditions must be those of the controls.
std::string RunDifferences(const TCalcMenu& menu, const CalcUnitState& u);

// The girder, column and levelling-formwork options of the controls into the store's
// conditions, as their clicks copy them.
void ApplyOptionControls(const CalcWindowControls& c, TCalcMenu& menu);

// The rule of an anchorage radio group chosen: an empty edit of the rule gets 10 (rule 0) or
// 6, and the rule's value its whole number. No rule chosen (-1) changes the rule alone.
void AnchorRuleClick(AnchorRule& rule, int32_t index, std::array<std::string, 3>& edits);

// 雑部集計オプションの設定をクリアにする: every prefix empty, every group 0.
void ClearTallyOptions(CalcWindowControls& c, CalcUnitState& u);
// A prefix typed into a tally edit; one Shift-JIS cannot hold is refused with
// kTallyPrefixMessage.
bool AcceptTallyPrefix(std::string_view text);

// The text of the levelling-formwork label for the two exceptions.
std::string SuteKataLabel(const std::array<bool, 2>& checked);
std::string SpanBasisCaption(int32_t spanBasis);
// 決定 of the span-basis panel: CalcCustomize.tes of the program folder; a failure is shown.
void SaveSpanBasis(int32_t spanBasis, const std::filesystem::path& progDir);

// The four lines of the progress window before an engine of `type` runs on `floor`.
std::array<std::string, 4> CalcProgressLines(int32_t type, int32_t floor);

// The help texts of the three help buttons.
struct CalcHelpText {
    const char* ShowCaption;
    const char* CloseCaption;
    std::vector<std::string> Lines;
};
const CalcHelpText& CalcHelp(int index);  // 0..2
// A help button pressed with `caption`: true when its text opens (the caption becomes its
// close caption), false when the box closes (the show caption again).
bool ToggleCalcHelp(int index, std::string& caption);

}  // namespace tesk
