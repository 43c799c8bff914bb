#pragma once
// The upgrade sequences that run before the work windows, each a fixed order of conversions
// of the work folder's older files.

#include <filesystem>

namespace tesk {

enum class UpgradeSequence {
    L1,  // member lists, composite thickening, framing-plan openings (the lists first in L2)
    L2,
    O,  // option formulas
};

// Runs the conversions of the sequence in order and stops at the first that fails, with its
// message shown; what that one would have written is not written. True when all ran.
bool RunUpgradeSequence(UpgradeSequence sequence, const std::filesystem::path& workDir);

// TateguNameCheck before the composite window: false when an opening names no registered type
// or an opening file is damaged, with the message shown.
bool CheckOpeningNames(const std::filesystem::path& workDir);

}  // namespace tesk
