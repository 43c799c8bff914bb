#pragma once
// The input-default files of a project (and their shared copies in the program folder):
// RangeMaxNew2.tes, ReinBarTypeNew2.tes, RangeBelowItem.tes and ZatsuName.tes.

#include <filesystem>

namespace tesk {

inline constexpr const char* kRangeMaxFile = "RangeMaxNew2.tes";
inline constexpr const char* kBarGradeFile = "ReinBarTypeNew2.tes";
inline constexpr const char* kBelowItemFile = "RangeBelowItem.tes";
inline constexpr const char* kZatsuNameFile = "ZatsuName.tes";

// Each reads its file from `folder` into the project-wide variables when the file exists and
// is whole; a missing or short file leaves the tables as they are. True when read.
bool ReadRangeMax(const std::filesystem::path& folder);     // MxRangeData
bool ReadBarGrades(const std::filesystem::path& folder);    // BarGradeNames 1..100
bool ReadBelowItems(const std::filesystem::path& folder);   // BelowItemNames, BelowItemUnits, BelowLayers
bool ReadZatsuNames(const std::filesystem::path& folder);   // ZatsuNames

// The built-in defaults that project start writes into MxRangeData (other fields keep theirs).
void SetMxRangeDefaults();
// The three fixed below-member items and empty names 4..10.
void ResetBelowItemNames();

}  // namespace tesk
