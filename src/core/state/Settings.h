#pragma once
// Settings of the installation that every project shares: the text file teskqd.ini in the
// program folder, one "key=value" per line (Shift-JIS like every file of the program).

#include <string>
#include <string_view>

namespace tesk {

inline constexpr const char* kSharedSettingsFileName = "teskqd.ini";

// The value of `key` (matched without regard to case, blanks around key and value ignored)
// from teskqd.ini in AppState().ProgDir; defaultValue when the file, the key or its value is
// missing. The first line naming the key wins.
std::string ReadSharedSetting(std::string_view key, std::string_view defaultValue);

}  // namespace tesk
