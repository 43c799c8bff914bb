#pragma once
// The commit file a crash leaves behind (see AtomicFileSet), made by hand: the renames
// (temporary, target) and removals it records, complete or not.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

namespace tesk::test {

inline std::string CommitFileBytes(
    std::initializer_list<std::pair<std::filesystem::path, std::filesystem::path>> renames,
    std::initializer_list<std::filesystem::path> removals, bool complete) {
    std::string out;
    for (const auto& [temp, target] : renames) out += 'R' + temp.string() + '\0' + target.string() + '\0';
    for (const auto& p : removals) out += 'D' + p.string() + '\0';
    if (complete) out += std::string("E\0", 2);
    return out;
}

}  // namespace tesk::test
