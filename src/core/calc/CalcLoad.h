#pragma once
// The inputs a calculation reads from the project before it runs: the member lists of every
// kind and floor with their opening types, and the shiyo. Each load replaces what an earlier
// one left, so a second run sees the files as they are now.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/calc/CalcRecords.h"
#include "core/lists/LstFiles.h"
#include "core/lists/Tategu.h"
#include "core/shiyo/ShiyoData.h"
#include "core/shiyo/ShiyoRecords.h"

namespace tesk {

inline constexpr const char* kCheckShiyoMessage = "計算をかける前に仕様を確認してください！！！";

// The member lists as the engines take them. On floors 2..FloorCount the column, hoop, add-on
// and the three base-column lists all hold one record per column, by position.
struct CalcListInputs {
    LstData Lists;
    std::vector<TategRecord> Tategs;          // as Tateg.tes holds them
    std::vector<OpeningCalcRecord> Openings;  // one per opening type, by position
};

// Reads the lists of `workDir` for floors 1..FloorCount. A base column the files lack is
// derived from its column; without the column hoop file the hoops and add-ons are zero and
// every base column is derived. A refused file is shown with its message and leaves its lists
// empty, and so does a footing with a size or cut-out the list window would not take
// (kLstValueOutOfRange, the file, the footing and the value); the result is then false.
bool LoadListData(CalcListInputs& in, const std::filesystem::path& workDir);

struct CalcShiyoInputs {
    ShiyoData Shiyo;
    FootingJointTable Joints{};
};

// The folder the shiyo of a run comes from: the project's own copy for choice 2, else the
// shared one of the program folder.
const std::filesystem::path& ShiyoFolderFor(int32_t choice, const std::filesystem::path& workDir,
                                            const std::filesystem::path& progDir);

// Reads the shiyo of `folder`. Without its type file or its rule file kCheckShiyoMessage is
// shown, nothing is read and the result is false; a rule file shorter than the sheet writes it
// is named with kShiyoBrokenMessage and read neither. A refused file also gives false.
bool LoadShiyoData(CalcShiyoInputs& in, const std::filesystem::path& folder);

}  // namespace tesk
