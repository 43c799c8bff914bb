#include "core/calc/CalcLoad.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/lists/ColumnLink.h"
#include "core/lists/LstEntry.h"
#include "core/shiyo/ShiyoFiles.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

namespace fs = std::filesystem;

// Brings the base-column lists of floor f to one record per column: the ones read stay, the
// rest are derived; hoops and add-ons without their file come from the column's.
void CompleteBaseColumns(LstData& d, std::size_t f, bool baseHoopFile, bool baseAddFile) {
    const auto& columns = d.Columns[f];
    const std::size_t n = columns.size();
    auto& bases = d.BaseColumns[f];
    auto& hoops = d.BaseHoops[f];
    auto& adds = d.BaseAdds[f];
    bases.resize(std::min(bases.size(), n));
    for (std::size_t j = bases.size(); j < n; ++j) bases.push_back(NewBaseColumn(columns[j]));
    if (!baseHoopFile) hoops.clear();
    hoops.resize(std::min(hoops.size(), n));
    for (std::size_t j = hoops.size(); j < n; ++j) hoops.push_back(MapColumnHoop(d.ColumnHoops[f][j]));
    if (!baseAddFile) adds.clear();
    adds.resize(std::min(adds.size(), n));
    for (std::size_t j = adds.size(); j < n; ++j) adds.push_back(d.ColumnAdds[f][j]);
}

void ClearBaseColumns(LstData& d) {
    for (auto& v : d.BaseColumns) v.clear();
    for (auto& v : d.BaseHoops) v.clear();
    for (auto& v : d.BaseAdds) v.clear();
}

// The column group. Base columns follow their columns: refused columns leave them empty too.
bool LoadColumnGroup(LstData& d, const fs::path& dir, int floors) {
    ClearBaseColumns(d);
    if (!ReadLstData(d, dir, kLstColumn)) return false;
    const bool hoopFile = FindFileNoCase(dir, kColumnHoopFile).has_value();
    if (!hoopFile) {
        // Hoops are already zero; the add-ons go with them and no base column is read.
        for (int f = 2; f <= floors; ++f)
            std::fill(d.ColumnAdds[f].begin(), d.ColumnAdds[f].end(), ColumnAddRecord{});
    } else if (FindFileNoCase(dir, kBaseColumnLstFile) && !ReadLstData(d, dir, kLstBaseColumn)) {
        return false;
    }
    const bool baseHoopFile = hoopFile && FindFileNoCase(dir, kBaseColumnHoopFile);
    const bool baseAddFile = hoopFile && FindFileNoCase(dir, kBaseColumnAddFile);
    for (int f = 2; f <= floors; ++f)
        CompleteBaseColumns(d, static_cast<std::size_t>(f), baseHoopFile, baseAddFile);
    return true;
}

OpeningCalcRecord OpeningOf(const TategRecord& t) {
    OpeningCalcRecord o;
    o.Name.Set(t.Name);
    o.Shape.Set(t.Shape);
    for (std::size_t k = 0; k < o.Sizes.size(); ++k) o.Sizes[k].Set(t.Sizes[k]);
    o.HokyoFlag.Set("0");
    return o;
}

// The opening types with their wall beams and flags; a companion shorter than the types
// leaves the rest of them empty and "0".
bool LoadOpenings(CalcListInputs& in, const fs::path& dir) {
    in.Tategs.clear();
    in.Openings.clear();
    bool broken = false;
    if (auto types = ReadTateguFile<TategRecord>(dir, kTategFile, broken)) in.Tategs = std::move(*types);
    for (const auto& t : in.Tategs) in.Openings.push_back(OpeningOf(t));
    const std::size_t n = in.Openings.size();
    if (auto beams = ReadTateguFile<TategWallGName>(dir, kTategWallGFile, broken))
        for (std::size_t i = 0; i < std::min(n, beams->size()); ++i)
            in.Openings[i].WallBeamName.Set((*beams)[i].Name);
    if (auto flags = ReadTateguFile<TategHokyoFlag>(dir, kTategHokyoFile, broken))
        for (std::size_t i = 0; i < std::min(n, flags->size()); ++i)
            in.Openings[i].HokyoFlag.Set((*flags)[i].Flag);
    in.Lists.SecNum.Counts[SecNumTable::kTategu] = static_cast<int32_t>(n);
    return !broken;
}

// A footing the list window would not take is named with its value: the engines would work
// out figures of no real footing from it. The footings are then left out, as a refused file.
bool FootingsInRange(LstData& d) {
    for (const FootingLstRecord& f : d.Footings)
        if (const std::string outside = FootingOutOfRange(f); !outside.empty()) {
            Messages().Error(std::string(kLstValueOutOfRange) + "\r\n" + kFootingLstFile + "\r\n" +
                             f.Name.text + " " + outside);
            d.Footings.clear();
            return false;
        }
    return true;
}

}  // namespace

bool LoadListData(CalcListInputs& in, const fs::path& workDir) {
    const int floors = std::clamp(Building().FloorCount, 1, kMaxFloors);
    LstData& d = in.Lists;
    bool ok = true;
    for (int32_t kind : {kLstFooting, kLstGirder, kLstRPlate, kLstSlab, kLstWall, kLstVoidSlab})
        ok = ReadLstData(d, workDir, kind) && ok;
    ok = FootingsInRange(d) && ok;
    ok = LoadColumnGroup(d, workDir, floors) && ok;
    ok = LoadOpenings(in, workDir) && ok;
    return ok;
}

const fs::path& ShiyoFolderFor(int32_t choice, const fs::path& workDir, const fs::path& progDir) {
    return choice == 2 ? workDir : progDir;
}

bool LoadShiyoData(CalcShiyoInputs& in, const fs::path& folder) {
    const auto rules = FindFileNoCase(folder, kShiyoKikakuFile);
    if (!FindFileNoCase(folder, kShiyoTypeFile) || !rules) {
        Messages().Error(kCheckShiyoMessage);
        return false;
    }
    // The sheet writes the rule file whole; the reader takes a shorter one as far as it goes,
    // which would leave the rules past its end empty.
    std::error_code ec;
    if (const auto size = fs::file_size(*rules, ec); !ec && size < kShiyoKikakuSize) {
        Messages().Error(std::string(kShiyoBrokenMessage) + "\r\n" + kShiyoKikakuFile);
        return false;
    }
    const bool types = ReadShiyoTypeFiles(in.Shiyo, folder);
    return ReadShiyoKikakuFiles(in.Shiyo, in.Joints, folder) && types;
}

}  // namespace tesk
