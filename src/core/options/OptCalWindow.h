#pragma once
// The option formula window's steps that are not a single field: opening and closing, the
// member-type switch, the moves between entries, the header's Enter chain, the memo columns,
// the earthwork item choice and the type strips. The window calls these and shows the state.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Canvas.h"
#include "core/options/OptCalSub.h"

namespace tesk {

inline constexpr const char* kSlitOnlyForWalls = "指定不可";

// Opening: concrete names of the work folder's shiyo, the slit types, the joint rules, the
// stock lengths and their ranges (defaults written atomically to the program folder; a
// failure is named and the window goes on), the member type from LastMemberType, the lists
// of that type and a new entry.
void OpenOptCal(OptCalState& s, const std::filesystem::path& workDir,
                const std::filesystem::path& programDir);
// The caption: "計算式  (" and the project name, cut to 49 bytes on a character, then ")".
std::string OptCalCaption(std::string_view projectName);
// The slit type names of ComplexSlitTypeV1.tes in the work folder; empty without it.
std::vector<std::string> ReadSlitTypeNames(const std::filesystem::path& workDir);

// Closing: the shown entry stored, the type saved, the group names written, LastMemberType
// set. False when the type's files could not be written (named in a message), so that the
// window can stay open with what was typed; group names that could not be written are named
// and do not keep it open.
bool CloseOptCal(OptCalState& s, bool zatsuNamesEdited);

// The member-type button `type`: nothing while the section page is open (false); otherwise
// the shown entry stored, the current type saved and `type` loaded with a new entry.
bool SwitchMemberType(OptCalState& s, int32_t type);
// 印刷 once the printer is chosen: the shown entry stored, the type saved and read again (a type
// that cannot be saved is printed as it is held, not read back over), every entry printed on
// `c`, then a new entry shown.
void PrintMemberType(OptCalState& s, Canvas& c);
// Ctrl+Tab: the type after `type`, 11 back to 1.
int32_t NextMemberType(int32_t type);

// F7, F1, F2 and their buttons. False when nothing happened (FollowingEntry: after its
// message).
bool NextEntry(OptCalState& s);
bool PrevEntry(OptCalState& s);
bool FollowingEntry(OptCalState& s);

// The items of the floor boxes: the top floor first, floor f at FloorCount - f.
std::vector<std::string> FloorBoxItems();

// The header fields in the order Enter moves through them.
enum class OptField : uint8_t {
    Name,
    Multiplier,
    FromFloor,
    ToFloor,
    NumeralA,
    NumeralB,
    NumeralC,
    Anchor,
    Joint,
    Extra,
    Gas,
    Memo,
    ConcreteGrid,  // after the memo on types 1..7: the concrete grid's editor on (1, 1)
    ToListButton,  // after the memo on types 8..11
};
// Where Enter in `field` sends the input; the concrete grid becomes the current grid.
OptField NextHeaderField(OptCalState& s, OptField field);

// The memo switch of grid 1..3 (button or F1): its caption ("Rt" shown, "ﾒﾓ" hidden).
std::string ToggleMemo(OptCalState& s, int32_t grid);

// The earthwork item `item` (1..19) for the open slot: Refused ("指定不可", the list stays),
// Chosen, or SlitList (items 11 and 12: the slit types open next). The slot's grid takes the
// item in its title cell.
enum class EarthChoice : uint8_t { Refused, Chosen, SlitList };
EarthChoice ChooseEarthItem(OptCalState& s, int32_t item);
// The slit type `name` for the open slot.
void ChooseSlitType(OptCalState& s, std::string_view name);

// The strips of the concrete and formwork types: "*.仕様通り" then "n.name" up to the first
// empty name, at most 100; and the first visible column after "←" or "→".
std::vector<std::string> ConcreteStripItems(const OptCalState& s);
std::vector<std::string> FormworkStripItems();
int32_t ScrollTypeStrip(int32_t first, bool right);

}  // namespace tesk
