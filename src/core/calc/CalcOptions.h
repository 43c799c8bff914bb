#pragma once
// The option items of a member type: the named entries of the formula window that apply to the
// floor become level-1 rows after the engine's own and add to the totals of their name, shared
// with a member of that name. Every engine runs them between its first and its second level-2
// records; stairs have no other rows.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc/CalcLevels.h"
#include "core/calc/CalcOptRecords.h"
#include "core/calc/CalcRunNotes.h"
#include "core/calc/CalcSettings.h"
#include "core/calc/CalcWork.h"
#include "core/shiyo/ShiyoRecords.h"

namespace tesk {

class TCalcMenu;

// The entry counts of every type, kept while the window is open, and the entries of the type
// being computed.
using RunOptionEntries = std::array<std::vector<OptEntryRecord>, kOptMemberTypes>;
struct CalcOptionInputs {
    std::array<int32_t, kOptMemberTypes> OptSecNum{};
    std::vector<OptEntryRecord> OptionList;
    // The entries of every type (1..11) as the run read them before its engines; none outside a
    // run, where each engine reads its own.
    std::optional<RunOptionEntries> RunEntries;
};

inline constexpr const char* kOptFileMissing = "計算式データのファイルがありません。";
inline constexpr const char* kOptValueOutOfRange = "計算式データに入力できる範囲を超えた値があります。";

// The first count or multiplier of the entry that the formula window would not take: its
// caption and value ("倍数 2147483647"); empty when every one lies within.
std::string OptEntryOutOfRange(const OptEntryRecord& e);

// The counts from OptSecNumNew2.tes when it exists, then the entries of member type `type` from
// its option file. A refused file, a missing one that the counts promise entries of and an
// entry outside the window's ranges are named in a message and leave no entries.
void LoadOptionFiles(CalcOptionInputs& in, int32_t type, const std::filesystem::path& workDir);

// The option files of every type read once for a run, as LoadOptionFiles reads each, into
// RunEntries while it lives.
class RunOptionFiles {
  public:
    RunOptionFiles(CalcOptionInputs& in, const std::filesystem::path& workDir);
    ~RunOptionFiles();
    RunOptionFiles(const RunOptionFiles&) = delete;
    RunOptionFiles& operator=(const RunOptionFiles&) = delete;

  private:
    CalcOptionInputs& in_;
};

// Every "A"/"a", "B"/"b" and "C"/"c" of the text replaced by the entry's numerals.
std::string SubstOptionNumerals(const OptEntryRecord& entry, std::string_view text);

// Whether the entry applies to the floor: a missing bound takes the other, and the floor lies
// between the two in either order; with neither bound given it applies nowhere.
bool OptionAppliesTo(const OptEntryRecord& entry, int32_t floor);

// What the option rows read besides the work.
struct OptionRunInputs {
    const CalcConditions& Cond;
    const ShiyoTypeRecord& Types;  // concrete type per kind and floor, and the type names
    CalcGasStrings& GasStrings;
    CalcRunNotes& Notes;  // a label without a weld slot is named once per run
};

// The option rows and totals of the work's type and floor, from the entries already loaded.
void AddOptionItems(CalcWork& w, const std::vector<OptEntryRecord>& entries, const OptionRunInputs& in);

// LoadOptionFiles for the work's type into the store, then AddOptionItems with the store's
// conditions, shiyo, weld labels and run notes.
void CalcOptionItems(TCalcMenu& m, CalcWork& w, const CalcRunSettings& run);

}  // namespace tesk
