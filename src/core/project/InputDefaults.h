#pragma once
// The input-default files of a project (and their shared copies in the program folder):
// RangeMaxNew2.tes, ReinBarTypeNew2.tes, RangeBelowItem.tes, ZatsuName.tes and JointString.tes.

#include <filesystem>
#include <string>

namespace tesk {

class AtomicFileSet;

inline constexpr const char* kRangeMaxFile = "RangeMaxNew2.tes";
inline constexpr const char* kBarGradeFile = "ReinBarTypeNew2.tes";
inline constexpr const char* kBelowItemFile = "RangeBelowItem.tes";
inline constexpr const char* kZatsuNameFile = "ZatsuName.tes";
inline constexpr const char* kJointStringFile = "JointString.tes";

// Each reads its file from `folder` into the project-wide variables when the file exists and
// is whole; a missing or short file leaves the tables as they are. True when read.
bool ReadRangeMax(const std::filesystem::path& folder);     // MxRangeData
bool ReadBarGrades(const std::filesystem::path& folder);    // BarGradeNames 1..100
bool ReadBelowItems(const std::filesystem::path& folder);   // BelowItemNames, BelowItemUnits, BelowLayers
bool ReadZatsuNames(const std::filesystem::path& folder);   // ZatsuNames
bool ReadJointString(const std::filesystem::path& folder);  // JointDiaLimit, JointPitchSmall, JointPitchLarge

// Writes RangeMaxNew2.tes, ReinBarTypeNew2.tes and RangeBelowItem.tes into `folder` from the
// tables; the three change together or, when one cannot be written, none does (FileError).
void WriteInputDefaults(const std::filesystem::path& folder);
// The same three files added to a set that the caller commits.
void AddInputDefaults(AtomicFileSet& files, const std::filesystem::path& folder);
// The bytes of RangeBelowItem.tes from BelowItemNames, BelowItemUnits and BelowLayers, and of
// ReinBarTypeNew2.tes from BarGradeNames.
std::string BelowItemImage();
std::string BarGradeImage();
// Writes JointString.tes; the old file stays whole when it fails (FileError).
void WriteJointString(const std::filesystem::path& folder);
// Writes ZatsuName.tes from ZatsuNames, each cut to 10 bytes on a character boundary; the old
// file stays whole when it fails (FileError).
void WriteZatsuNames(const std::filesystem::path& folder);

// The built-in defaults that project start writes into MxRangeData (other fields keep theirs).
void SetMxRangeDefaults();
// The three fixed below-member items and empty names 4..10.
void ResetBelowItemNames();

}  // namespace tesk
