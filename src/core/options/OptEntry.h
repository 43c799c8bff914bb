#pragma once
// The shown option entry of the formula window: its working copy, how it is registered,
// loaded, started new, cleared and erased, and the header fields it takes from the window.
// The grids' cells are filled here; the window shows what these give.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/options/OptCalSub.h"

namespace tesk {

inline constexpr const char* kOptNoMoreEntries = "これ以上は登録されていません";
inline constexpr const char* kOptNothingRegistered = "登録データがありません";
inline constexpr const char* kOptNothingToErase = "抹消データがありません";
inline constexpr const char* kOptAskInitialize = "値を初期化します";  // after the name
inline constexpr const char* kOptAskErase = " を抹消します";          // after the name

// The name of floor `floor`, taken as 1..FloorCount.
std::string EntryFloorName(int32_t floor);

// Section kinds 1 stairs, 2 parapets, 3 balconies: the current position in the kind's list, its
// count (0 for another kind), the working record cleared, record `at` removed.
bool IsSectionKind(int32_t kind);
int32_t& SectionPosition(OptCalState& s, int32_t kind);
int32_t SectionCount(const OptCalState& s, int32_t kind);
void ClearWorkSection(OptCalState& s, int32_t kind);
void RemoveSectionRecord(OptCalState& s, int32_t kind, int32_t at);

// Stores the working entry (and the working section record of its kind) into the lists.
void PutWorkEntry(OptCalState& s);
// Loads entry EntryIndex with its section record; nothing when the index lies past the list.
void GetWorkEntry(OptCalState& s);
// Zeroes the rows of the working entry (and its section record unless QuietClear); the header
// stays.
void ClearWorkRows(OptCalState& s);
// PutWorkEntry, ClearWorkRows, then the next position.
void RegisterEntry(OptCalState& s);
// A registered shown entry (EntryIndex below the count).
bool ShownEntryRegistered(const OptCalState& s);
// The new entry after the last: EntryIndex = count, no section positions, its header defaults
// and the grids filled.
void ShowNewEntry(OptCalState& s);
// The header defaults of a new entry (first of its type, or after the one before it).
void SetNewEntryDefaults(OptCalState& s);
// When the shown entry is the new one, its type counts one more (true).
bool RegisterNewEntry(OptCalState& s);

// The texts of the header controls; FromItem and ToItem are the floor boxes' items (floor f at
// FloorCount - f). Applies the new entry's defaults and sets the symbols A to C.
struct OptHeaderTexts {
    std::string Number, Name, Multiplier, NumeralA, NumeralB, NumeralC;
    std::string Anchor, Joint, Extra, Gas, Memo;
    int32_t FromItem = 0, ToItem = 0;
    bool operator==(const OptHeaderTexts&) const = default;
};
OptHeaderTexts ShowEntryHeader(OptCalState& s);
// Every grid's cells from the working entry, with their results; formwork type 0 becomes 1.
void ShowEntryRows(OptCalState& s);
// Empties rows 1.. of every grid from column 1 on.
void ClearFormulaGrids(OptCalState& s);
// The eleven counts as the count fields show them.
std::array<std::string, kOptMemberTypes> ShowEntryCounts(const OptCalState& s);
// The nineteen earthwork items (EarthItemList); 11 and 12 are offered for walls only.
std::array<std::string, 19> EarthItemNames(int32_t memberType);

// Header fields. Each gives the text the control shows; nullopt when the text does not
// convert (a message was shown, the field keeps its value).
std::string PutEntryName(OptCalState& s, std::string_view text);
std::optional<std::string> PutMultiplier(OptCalState& s, std::string_view text);
std::optional<std::string> PutAnchorFactor(OptCalState& s, std::string_view text);
std::optional<std::string> PutJointFactor(OptCalState& s, std::string_view text);
std::optional<std::string> PutExtraFactor(OptCalState& s, std::string_view text);
std::optional<std::string> PutNumeralA(OptCalState& s, std::string_view text);
std::optional<std::string> PutNumeralB(OptCalState& s, std::string_view text);
std::optional<std::string> PutNumeralC(OptCalState& s, std::string_view text);
// The floor boxes: `item` the chosen position, -1 for an empty box; the item to select.
int32_t PutFromFloor(OptCalState& s, int32_t item);
int32_t PutToFloor(OptCalState& s, int32_t item, int32_t fromItem);
void PutEntryMemo(OptCalState& s, std::string_view text);

// 初期化 after the question (none with QuietClear): false when cancelled.
bool InitializeEntry(OptCalState& s, std::string_view shownName);
// 抹消 after the question (none with QuietErase): false when refused or cancelled.
bool EraseEntry(OptCalState& s, std::string_view shownName);
void DeleteShownEntry(OptCalState& s);
void DecrementEntryCount(OptCalState& s);

}  // namespace tesk
