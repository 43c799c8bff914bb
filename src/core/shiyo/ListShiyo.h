#pragma once
// The shiyo names the member-list window offers: the concrete type names and the symbol
// names that the formulas of the additional parts know.

#include <array>
#include <filesystem>
#include <string>

#include "core/shiyo/ShiyoRecords.h"

namespace tesk {

struct ListMenu;

// The concrete type names of ShiyoTypeNew.tes in `dir`, all empty without it. A damaged or
// unreadable file shows its message, leaves the names empty and gives false.
bool ReadConcreteTypeNames(const std::filesystem::path& dir,
                           std::array<std::string, kConcreteTypeCount>& names);

// Reads the concrete type names of the project's ShiyoTypeNew.tes (none without it) and the
// symbol names of ShiyoKikaku3XX.tes, from the work folder or else the program folder, into
// the menu. A damaged or unreadable file shows its message and leaves its names empty.
void ReadListShiyo(ListMenu& m, const std::filesystem::path& progDir);

}  // namespace tesk
