#pragma once
// The option formula window's member type as the member-list window shares it, and the names
// of the three miscellaneous groups: renamed in the window, saved in the work folder when it
// closes and, with the user's consent, as the shared names of the program folder.

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace tesk {

// LastMemberType holds a list kind of the member-list window (LstKind), or for the types without
// a member list (stairs, the miscellaneous groups) a value past the list kinds, which that window
// takes for footings. The member type the window opens on for it: kinds 1..8 give types 1, 3, 4,
// 5, 6, 7, 2, 6, the values 9..12 types 8..11; another value footings.
int32_t MemberTypeOfListKind(int32_t kind);
// The value to store when the window closes on member type `type`; `last` for another type.
int32_t ListKindOfMemberType(int32_t type, int32_t last);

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
