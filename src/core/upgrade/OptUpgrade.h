#pragma once
// Option formula files of the two older generations brought up to the current entries, member
// type by member type, with their count table.

#include <filesystem>
#include <string>
#include <string_view>

#include "core/calc/CalcOptRecords.h"

namespace tesk {

// The 8200-byte second-generation entry of a 3392-byte first-generation one.
std::string OptEntrySecondImage(std::string_view first);
// The current 9492-byte entry of a second-generation one.
std::string OptEntryImage(std::string_view second);

void OptDataConvertToNew(const std::filesystem::path& dir);
void OptDataConvertToNew2(const std::filesystem::path& dir);

}  // namespace tesk
