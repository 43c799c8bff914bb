#pragma once
// The bend-bar check of slabs and pressure slabs: whether the bars of one direction include
// bend bars (top at the ends, bottom in the middle) or reverse bend bars, judged on a model
// panel of S x L = 8 x 10 m. The same panel tries the end settings when they are typed, so a
// setting that leaves the model's middle strip empty is warned about where the check would
// find one.

#include <cstdint>
#include <string>
#include <string_view>

namespace tesk {

struct ListMenu;

inline constexpr float kModelPanelS = 8;   // short side, m
inline constexpr float kModelPanelL = 10;  // long side, m

// The end settings of the slab page: top a, top b, bottom a, bottom b. The a settings give the
// end strips of the long-side bars (across S), the b settings those of the short-side bars.
enum EndSettingBox : int32_t { kEndTopA = 0, kEndTopB = 1, kEndBottomA = 2, kEndBottomB = 3 };

inline constexpr const char* kEndCharRefused = " は使用できません。初期値に戻します。";
inline constexpr const char* kEndZeroWarning = "端部の計算がゼロかマイナス値になる可能性があります。";
inline constexpr const char* kMiddleZeroWarning = "中央部の長さがゼロかマイナス値になる可能性があります。";

// Up to 100 times: the first `letter` of the text is replaced by `value`.
std::string ReplaceLetter(std::string_view text, char letter, std::string_view value);

// The width in m of one end strip of the model panel by an end setting, a fixed width or a
// formula in S and L; where the evaluator cannot evaluate it, the evaluator's own value.
float EvalZoneFormula(std::string_view text);

// Bars over a strip: the width rounded to whole mm, mm div pitch, plus 1 for a remainder, plus
// 1; 0 for a pitch of 0.
int32_t ZoneBarCount(float width, int32_t pitch);

// Direction 1 short side, 2 long side: 0 none, 1 bend bars, 2 reverse bend bars.
int32_t FindSlabBendBars(const ListMenu& m, int32_t direction);

// Sets the direction's bend flags of the working slab or pressure slab from FindSlabBendBars,
// unless the user has set that direction's boxes by hand.
void CheckSlabBendBars(ListMenu& m, int32_t direction);

// A bend box clicked: flag 0..3 (short bend, long bend, short reverse, long reverse) takes the
// box's state, and the automatic check leaves that direction alone from now on.
void SetBendFlagByHand(ListMenu& m, int32_t flag, uint8_t value);

// The check of a typed end setting: upper-cased; a character other than "()*+-./", a digit,
// S or L gives its message and the default "S/4". A trial on the model panel warns when the
// end strip or the middle strip would be zero or less; the text stays then. The result is
// stored in the working slab or pressure slab (at most 10 characters) and is the box's text.
std::string CheckEndSetting(ListMenu& m, int32_t box, std::string_view typed);

}  // namespace tesk
