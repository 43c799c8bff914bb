#pragma once
// The own controls of the column and base-column pages: the hoop matrix, the hoop shapes, the
// tie-bar settings, the section shape, the link of base columns to their columns, and on the
// base-column page its top and the rise of its main bars, each also for the whole floor.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/lists/HoopMatrix.h"

namespace tesk {

struct ListMenu;
struct ColumnBody;

inline constexpr const char* kBaseTieHelp =
    "「はい」にチェックすると,巾止筋の入る範囲が「Ｃﾌｰﾌﾟの範囲のみ」\r\n"
    "となっていてもｷｿ柱に巾止筋がはいることになります";
inline constexpr const char* kColumnLinkHelp =
    "柱データを変更するとき、同時に基礎柱も変更したいときにチェックしてください。\r\n"
    "この階の全部の柱が対象です。チェックすると、すべての名称の柱リストが、基礎柱に送られます。\r\n"
    "* 基礎柱天端、主筋立ち上げ長、追加部は変更されません。\r\n"
    "\r\n"
    "一部の柱だけ基礎柱に反映させたい場合、このチェックをはずし、基礎柱のページで「柱と同じ」のボタンを押して"
    "くだ"
    "さい。\r\n"
    "\r\n"
    "新規入力の柱は常に(チェックしてもしなくても)基礎柱リストへデータが送られます。（追加部以外）";
inline constexpr const char* kBaseColumnLinkHelp =
    "柱データと異なるｻｲｽﾞ、鉄筋の径、本数に変更したい場合は、チェックをはずしてください。";
inline constexpr const char* kNoMinusValue = "マイナス値は入力できません！";

// The working column or base column; null on the other pages.
ColumnBody* WorkingColumnBody(ListMenu& m);

// Section shape 1..4.
void SetColumnShape(ListMenu& m, int32_t shape);
// Hoop shape item 0..7 ("標準", "ｽﾊﾟｲﾗﾙ", "溶接１" .. "溶接６") of the C or the G hoops; the
// other keeps its shape.
void SetHoopShape(ListMenu& m, bool gHoops, int32_t item);
// Tie-bar range item 0..2 ("柱全域", "Cﾌｰﾌﾟの範囲のみ", "Gﾌｰﾌﾟの範囲のみ").
void SetTieRange(ListMenu& m, int32_t item);
// "ｷｿ柱部に巾止筋を入れますか？": item 0 "はい", 1 "いいえ".
void SetBaseTieAnswer(ListMenu& m, int32_t item);

// What the page's radio groups and shape buttons show: an older single hoop code is first
// rewritten in the C × 100 + G form.
struct ColumnChoices {
    int32_t Shape = 1, CHoop = 0, GHoop = 0, TieRange = 0, BaseTie = 0;
};
ColumnChoices ShowColumnChoices(ListMenu& m);

// The eight texts of hoop row 1..6 as the matrix shows them.
std::array<std::string, 8> HoopRowTexts(const ListMenu& m, int32_t row);

// Space in a count box: "本" when the text holds none, else "@".
std::string HoopSpaceText(std::string_view text);

struct HoopEnterResult {
    bool Stored = false;  // the text was taken; Text is the box's new text
    std::string Text;
    bool ToNext = false;  // the focus leaves the matrix for the register button
    HoopCell Focus{};
};
// Enter in a hoop box: the text is stored, and an empty diameter skips the rest of its row.
HoopEnterResult EnterHoopCell(ListMenu& m, int32_t column, int32_t row, std::string_view text);

// The base column's top and the rise of its main bars: 9999 stands for "地中梁の天端まで" and
// "基礎柱天端まで" (radio item 0); any other value is the height in m (item 1, typed in the box).
enum class BaseLevel { Top, Rise };
struct LevelShown {
    int32_t Item = 0;
    std::string Text;
};
LevelShown ShowBaseLevel(const ListMenu& m, BaseLevel which);
// Radio item clicked; `box` is the box's text. The result is the box's new text.
std::string ClickBaseLevel(ListMenu& m, BaseLevel which, int32_t item, std::string_view box);
// Leaving the radio group or the box: the box's value is taken when the value is not 9999.
std::string LeaveBaseLevel(ListMenu& m, BaseLevel which, std::string_view box);
// Enter in the box: its value is taken whatever the radio group shows, and shown as F3.
struct LevelEntered {
    bool Taken = false;  // false: refused, the box keeps the focus
    std::string Text;    // the box's new text
};
LevelEntered EnterBaseLevel(ListMenu& m, BaseLevel which, std::string_view box);
// The value (taken from the box unless it is 9999) for every base column of CurrentFloor,
// after the question. False when nothing changed (answered Cancel, a refused box, or a floor
// the building does not have).
bool ApplyBaseLevelToFloor(ListMenu& m, BaseLevel which, std::string_view box);

// "柱と同じ": after the question, the working base column from the column of the same name,
// registered in the list. False when nothing changed.
bool BaseColumnFromColumn(ListMenu& m);

}  // namespace tesk
