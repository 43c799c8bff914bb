#pragma once
// The keyboard of the plan window's info panel: one routine for every field by its field
// number, the remembering of typed values in the combos' lists, the reset item of a combo and
// the small buttons of the sub-panels.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/plan/FszApply.h"
#include "core/plan/FszInfoFill.h"
#include "core/plan/FszModel.h"

namespace tesk {

inline constexpr int32_t kKeyEnter = 13;
inline constexpr int32_t kKeyEsc = 27;
inline constexpr int32_t kKeyLeft = 37;
inline constexpr int32_t kKeyUp = 38;
inline constexpr int32_t kKeyRight = 39;
inline constexpr int32_t kKeyDown = 40;
inline constexpr int32_t kKeyDelete = 46;

// Field numbers.
inline constexpr int32_t kFieldHidden = 0;  // edDumyDel
inline constexpr int32_t kFieldFirst = 1;
inline constexpr int32_t kFieldSecond = 2;
inline constexpr int32_t kFieldThird = 3;
inline constexpr int32_t kFieldList = 4;  // lbxSPW

inline constexpr const char* kFoundationColumnMessage = "基礎階で柱は入力できません";

// The window's part of the keys.
class FszKeyHost {
  public:
    virtual ~FszKeyHost() = default;
    virtual FszApplyPainter* Painter() { return nullptr; }
    // The sub-panel loaded again from the member and shown with its caption.
    virtual void RefreshInfoPanel() = 0;
    // The streets picked for the rename step joined into one.
    virtual void MergeStreets() = 0;
    // The arc through the two picked points is ready for the right click.
    virtual void ArcReady() = 0;
    // The whole plan in view again, the street bars unscrolled.
    virtual void RestoreWholeView() = 0;
};

// The combo texts of the panel by control name; nullptr for another name.
std::string* ComboText(FszPanel& panel, std::string_view control);

// A key (Enter, Esc, the arrows, Delete) in field `field` of the info panel for the plan's kind
// and function; other keys are left to the control. `selected` is the member whose openings
// or steps the list shows.
void InfoPanelKeyDown(FszPlan& plan, FszKeyHost& host, int32_t key, int32_t field,
                      const FszInfoTarget& selected);

// The combo's text, trimmed, joins its list and lbxListName when no item equals it.
void RememberComboValue(FszPlan& plan, std::string_view control);
// "初期化" (and on floors 2 to the lowest above ground "基礎柱のみ" for cbxFCHeight) joins the
// combo's list when it is not there.
void AddResetItem(FszPlan& plan, std::string_view control);

// Panel buttons.
void ToggleBeamEnd(FszPlan& plan, bool second);  // bbExtSt, bbExtEd
void NextBelowChoice(FszPlan& plan);             // bbSBelow
// The items of cbBelow; cbBelowClick takes the picked one (another index changes nothing).
extern const std::array<const char*, 18> kBelowChoiceItems;
void ChooseBelow(FszPlan& plan, int32_t index);
void NextOnLineMode(FszPlan& plan);  // bbXingAddOnLine: 実長, 個数, X直, Y直 in turn
// The buttons of the footing, beam and wall sub-panels (acting only while the panel is shown)
// and 傾斜入力終了 (always), for the target's point or segment.
enum class FszPanelButton { RevRefLine, Revolve, FCRefFace1, FCRefFace2, LineRefFace, SlantEnd };
void PanelButtonClick(FszPlan& plan, FszFacePlacer& placer, FszPanelButton button,
                      const FszInfoTarget& target);
// cbComrade taken off: every member shown as the same member goes back to state 0.
void ClearSameMembers(FszPlan& plan);
// cbComradeClick: the box's state, the same members cleared when it goes off.
void ComradeClick(FszPlan& plan, bool checked);
// lbxListName's right release: the picked line's name applied to the selection.
void ApplyListName(FszPlan& plan, FszApplyPainter* painter);

// btCheck1: the diagnostic dump into sgrCheck (three columns, at most 10000 rows) of the
// points, the beam or wall spans by street, or the slab outlines, by the plan's kind.
inline constexpr std::size_t kCheckGridRows = 10000;
using FszCheckRow = std::array<std::string, 3>;
std::vector<FszCheckRow> CheckDump(const FszPlan& plan);

}  // namespace tesk
