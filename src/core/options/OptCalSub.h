#pragma once
// The option formula window's lists of one member type and the files that hold them: the
// entries of <Type>OptNew2.tes with their counts in OptSecNumNew2.tes, the stair sections
// shared by every type and the parapet and balcony sections of a miscellaneous group.

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/calc/CalcOptRecords.h"
#include "core/options/Mice_Var.h"

namespace tesk {

inline constexpr const char* kStepKindFile = "StepKind.tes";
inline constexpr int32_t kStairType = 8;
inline constexpr int32_t kFirstZatsuType = 9;

// The parapet and balcony files of the miscellaneous group of member type 9..11; nullptr for
// another type.
const char* ParaKindFileOf(int32_t type);
const char* BalconyKindFileOf(int32_t type);

// What the window holds between a read and the next write: the lists are the truth.
struct OptCalState {
    std::filesystem::path WorkDir;
    int32_t CurMemberType = 0;  // 1..11
    std::array<int32_t, kOptMemberTypes> EntryCounts{};
    std::vector<OptEntryRecord> Entries;
    std::vector<StepKindRecord> StairSections;
    std::vector<ParaKindRecord> ParapetSections;
    std::vector<BalconyKindRecord> BalconySections;
};

// The count of the current member type; 0 outside 1..11.
int32_t CurrentEntryCount(const OptCalState& s);

// Writes the entry file of the current type, its section files for a miscellaneous group,
// the count table and the stair sections as one commit. A failure is named in a message and
// leaves the old files and the counts as they were: false.
bool WriteOptionFiles(OptCalState& s);

// Reads the count table, then the lists of the current type and the stair sections. Without
// a table (or with a broken one) each type counts the whole records of its entry file. Only
// whole records are read: a file holding fewer than its count is named in a message, and
// what it holds is kept. False after such a message.
bool ReadOptionFiles(OptCalState& s);

}  // namespace tesk
