#include "core/plan/TateguRename.h"

#include <limits>

#include "core/base/Files.h"
#include "core/lists/EasyTategu.h"
#include "core/plan/FszFiles.h"
#include "core/state/ProjectState.h"

namespace tesk {
namespace {

const TateguRename* RenameOf(const std::vector<TateguRename>& renames, std::string_view name) {
    for (const TateguRename& r : renames)
        if (r.From == name) return &r;
    return nullptr;
}

// The list file `name` with `rename` applied to every record; nothing when it is missing,
// broken or names no renamed type.
template <class R, class Rename>
void AddRenamed(AtomicFileSet& set, const std::filesystem::path& dir, const std::string& name,
                std::size_t capacity, Rename rename) {
    const auto bytes = ReadIfPresent(dir, name);
    if (!bytes) return;
    std::vector<R> records;
    try {
        RecordReader in(*bytes);
        records = ReadList<R>(in, capacity);
    } catch (const RecordError&) {
        return;
    }
    bool changed = false;
    for (R& r : records) changed = rename(r) || changed;
    if (!changed) return;
    RecordWriter out;
    WriteList(out, records);
    set.Add(ResolveFileNoCase(dir, name), out.Bytes());
}

}  // namespace

void AddTateguRenames(AtomicFileSet& set, const std::filesystem::path& workDir,
                      const std::vector<TateguRename>& renames) {
    if (renames.empty()) return;
    for (int floor = 1; floor <= kMaxFloors; ++floor) {
        AddRenamed<FixRecord>(set, workDir, FixAllFileName(floor), std::numeric_limits<int32_t>::max(),
                              [&](FixRecord& fix) {
                                  const TateguRename* r = RenameOf(renames, OpeningTypeName(fix));
                                  if (r) SetOpeningTypeName(fix, r->To);
                                  return r != nullptr;
                              });
        AddRenamed<EasyTateguRecord>(set, workDir, FloorFileName(kEasyTateguFilePrefix, floor),
                                     kEasyTateguMaxRows, [&](EasyTateguRecord& e) {
                                         const TateguRename* r = RenameOf(renames, e.TateguName);
                                         if (r) e.TateguName = r->To;
                                         return r != nullptr;
                                     });
    }
}

bool Tategu_Save(const std::filesystem::path& workDir, TateguRows& rows, bool wallTypeMode,
                 const std::vector<TateguRename>& renames) {
    AtomicFileSet set;
    const bool any = Tategu_AddFiles(set, workDir, rows, wallTypeMode);
    AddTateguRenames(set, workDir, renames);
    set.Commit();
    return any;
}

}  // namespace tesk
