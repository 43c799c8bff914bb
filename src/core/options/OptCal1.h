#pragma once
// The option formula window's names of the three miscellaneous groups: renamed in the window,
// saved in the work folder when it closes and, with the user's consent, as the shared names
// of the program folder.

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace tesk {

inline constexpr const char* kZatsuShareQuestion =
    "雑部の名称が編集されています。共有データとしても保存しますか？";

// Group `group` (1..3) takes the edited text cut to 10 bytes; an empty text keeps the old name
// (false).
bool RenameZatsuGroup(int32_t group, std::string_view text);

// Writes ZatsuName.tes into the work folder and, when a name was edited and the user agrees,
// into the program folder. A file that cannot be written is named in a message and keeps its
// old bytes; the other is written all the same. False after such a message.
bool SaveZatsuNames(const std::filesystem::path& workDir, const std::filesystem::path& programDir,
                    bool edited);

}  // namespace tesk
