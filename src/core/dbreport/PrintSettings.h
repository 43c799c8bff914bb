#pragma once
// A project's print conditions (`Print.ini`: nine lines, each the item of one choice; line 6 is
// the rebar output unit) and the check that merged projects share one rebar unit.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tesk {

struct PrintSettingsRecord {
    std::string Name;  // a label for the message: the project's name
    std::array<int32_t, 9> Values{};
};

inline constexpr const char* kPrintSettingsFile = "Print.ini";

// The nine values of folder/Print.ini, nine zeros when there is none. Fewer than nine lines, a
// line that is no integer or a file that cannot be read throws DbError naming the project.
PrintSettingsRecord Read_Data(const std::filesystem::path& folder, std::string_view projectName);

// True when both have the same rebar output unit (line 6); otherwise shows the message naming
// both and returns false.
bool Data_Check(const PrintSettingsRecord& first, const PrintSettingsRecord& second);
// The message that two projects do not share one rebar output unit.
void ShowRebarUnitMismatch(std::string_view firstName, std::string_view secondName);

}  // namespace tesk
