#pragma once
// The marks of the composite window's plan: the members labelled as resembling the member under
// the mouse, the popup commands over them (group, ungroup, cut), and the representative's
// yellow returned to the group's colour.

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/composite/ComplexMain.h"

namespace tesk {

inline constexpr float kGroupMark = 9999;

// The commands of PopupCommand.
inline constexpr int32_t kPopupCut = 0;
inline constexpr int32_t kPopupPaste = 2;
inline constexpr int32_t kPopupGroup = 10;
inline constexpr int32_t kPopupUngroup = 11;
inline constexpr int32_t kPopupMemberNames = 20;
inline constexpr int32_t kPopupHeightLabels = 21;
inline constexpr int32_t kPopupSectionPick = 99;  // the next idle click on a line shows its section

// The slot of the current floor; none outside the floors.
std::optional<std::size_t> CurrentFloorSlot();

// LabelledObjects anew for the member under the mouse: its kind, plan line, name and mean level.
void MarkLabelledObjects(ComplexMain& w, int32_t kind, int32_t line, std::string_view name, float level);
// Appends object `index` of the current floor with its match code when a checked display
// matches it: 1 the same name, 20 the same level, 300 the same plan line.
void RateLabelledObject(ComplexMain& w, int32_t index, int32_t kind, int32_t line, float level,
                        std::string_view name);
// Carries out PopupCommand in the current mode; ComplexSubMode returns to 0.
void RunPopupCommand(ComplexMain& w);
// The yellow objects of the current floor back to lime (grouped) or none.
void RestoreRepresentativeColours(ComplexMain& w);

}  // namespace tesk
