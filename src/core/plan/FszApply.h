#pragma once
// Taking the values typed into the plan window's function panel into every marked member of
// the current kind in one pass: the entry with its dispatch over kind and function, the rules
// every case shares (names, value words, entry checks), and the cases of footings, columns,
// slabs, pressure slabs and the slope height. Beams and walls are in FszApplyLine.h.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/plan/FszModel.h"
#include "core/plan/FszRuns.h"

namespace tesk {

inline constexpr const char* kNoCircleMessage = "円を作成できません";

// Function numbers of the kinds handled here.
inline constexpr FszFunc kFszFuncName = 1;
inline constexpr FszFunc kFszFuncFCEccentricity = 2;
inline constexpr FszFunc kFszFuncFCHeight = 4;
inline constexpr FszFunc kFszFuncFCSetback = 5;
inline constexpr FszFunc kFszFuncFCGroundLevel = 6;
inline constexpr FszFunc kFszFuncFCRubble = 11;
inline constexpr FszFunc kFszFuncSlabLevel = 2;
inline constexpr FszFunc kFszFuncSlabOpening = 3;
inline constexpr FszFunc kFszFuncSlabStep = 4;
inline constexpr FszFunc kFszFuncSlabBelow = 5;
inline constexpr FszFunc kFszFuncSlopeHeight = 22;

inline constexpr const char* kResetWord = "初期化";
inline constexpr const char* kNotSetWord = "*";
inline constexpr const char* kColumnCentreWord = "柱芯";
inline constexpr const char* kNoChangeWord = "無効";
inline constexpr const char* kBaseColumnOnlyWord = "基礎柱のみ";
inline constexpr const char* kFocusAfterApply = "edDumyDel";

inline constexpr const char* kDummyRefusedMessage = "布基礎があるところには、独立基礎は設定できません。";
inline constexpr const char* kColumnCentreMessage =
    "柱芯を選択できるのは基礎の芯を上の柱芯に\r\n合せたい時だけ使用できます\r\n柱に対して柱芯を選択した場合入"
    "力は無効です。";

// The drawing the plan window does while values are applied.
class FszApplyPainter : public FszMemberPainter {
  public:
    // Draws the footing or column at the point in the colour of its mark; a mark of kMarkErase
    // paints it in the background colour and puts the mark back to kMarkMarked.
    virtual void DrawFCPoint(int32_t point) = 0;
};

// Writes the panel's values into the marked members of MemberKind for FuncNo. A typed value
// that does not pass the entry check shows its message and changes nothing (marks included).
void ApplyInputValues(FszPlan& plan, FszApplyPainter* painter = nullptr);

// The name to store: the selected line of the name list (its Tag 1; cut before the first "<",
// trimmed) or the combo's text as typed. It is remembered in `lastName` (6 bytes); the word
// "初期化" gives the empty name.
std::string EnteredName(FszPlan& plan, std::string_view comboText, std::string& lastName);

// A word of a panel combo and the value it stands for.
struct FszValueWord {
    std::string_view Text;
    float Value;
};
// The value of a typed text: one of the words (compared exactly), kPlanUnset for any text
// beginning with "*" when starIsUnset, else the checked number; nullopt after the entry
// check's message.
std::optional<float> EnteredValue(std::string_view text, std::initializer_list<FszValueWord> words,
                                  bool starIsUnset = false);

// The point a run end or segment end stands for (a continuation value decoded); kNoPoint
// when it is no point of the floor.
int32_t FszEndPoint(const FszPlan& plan, int32_t value);

}  // namespace tesk
