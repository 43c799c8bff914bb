#pragma once
// The commit file a crash leaves behind (see AtomicFileSet), made by hand: the renames
// (temporary, target) and removals it records, as it holds them (the program writes plain
// names of the commit file's folder; a hostile one may hold anything), complete or not. And
// hostile commit files, as a folder received from elsewhere may hold them.
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/base/Files.h"
#include "support/TempDir.h"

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

// Every entry below `dir`: a file's bytes, a link as "-> " and where it points, a folder as
// "/" (links are not followed).
inline std::map<std::string, std::string> TreeListing(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> out;
    for (auto it = fs::recursive_directory_iterator(dir); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = fs::relative(it->path(), dir).string();
        if (it->is_symlink())
            out[name] = "-> " + fs::read_symlink(it->path()).string();
        else if (it->is_directory())
            out[name] = "/";
        else
            out[name] = ReadFile(it->path());
    }
    return out;
}

// A complete commit file in `folder` that reaches for `outside`/victim.tes (written by the
// case too), or that a recovery must not carry out for another reason.
struct HostileCommit {
    const char* what;
    std::function<void(const std::filesystem::path& folder, const std::filesystem::path& outside)> arrange;
};

inline std::vector<HostileCommit> HostileCommits() {
    namespace fs = std::filesystem;
    using P = const fs::path&;
    auto victim = [](P outside) {
        WriteFile(outside / "victim.tes", "the user's own file");
        return outside / "victim.tes";
    };
    auto commit = [](P folder, const std::string& bytes) { WriteFile(folder / kCommitFileName, bytes); };
    return {
        {"absolute path", [=](P f, P o) { commit(f, CommitFileBytes({}, {victim(o)}, true)); }},
        {"parent folder",
         [=](P f, P o) {
             victim(o);
             commit(f, CommitFileBytes({}, {fs::path("..") / o.filename() / "victim.tes"}, true));
         }},
        {"a name in another folder",
         [=](P f, P o) {
             victim(o);
             fs::create_directory_symlink(o, f / "sub");
             commit(f, CommitFileBytes({}, {"sub/victim.tes"}, true));
         }},
        {"a rename out of the folder",
         [=](P f, P o) {
             WriteFile(f / ".victim.tes.tmp1", "evil");
             commit(f, CommitFileBytes({{f / ".victim.tes.tmp1", victim(o)}}, {}, true));
         }},
        {"a target that is a symbolic link",
         [=](P f, P o) {
             fs::create_symlink(victim(o), f / "link.tes");
             WriteFile(f / ".link.tes.tmp1", "evil");
             commit(f, CommitFileBytes({{".link.tes.tmp1", "link.tes"}}, {"link.tes"}, true));
         }},
        {"a temporary that is a symbolic link",
         [=](P f, P o) {
             fs::create_symlink(victim(o), f / ".a.tes.tmp1");
             commit(f, CommitFileBytes({{".a.tes.tmp1", "a.tes"}}, {}, true));
         }},
        {"a temporary of another naming",
         [=](P f, P o) {
             victim(o);
             WriteFile(f / "evil.tes", "evil");
             commit(f, CommitFileBytes({{"evil.tes", "a.tes"}}, {}, true));
         }},
        {"a sound entry beside a hostile one",
         [=](P f, P o) {
             WriteFile(f / ".a.tes.tmp2", "evil");
             commit(f, CommitFileBytes({{".a.tes.tmp2", "a.tes"}}, {victim(o)}, true));
         }},
    };
}

}  // namespace tesk::test
