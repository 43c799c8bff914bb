// The slab edge list of a project (two floors): the edge files of every floor for every item,
// the names of the saved lists and each saved list, with the areas worked out again.
#include <algorithm>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/results/SlabEdgeList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace tesk;
    const auto& dir = fuzz::UnpackFolder(fuzz::Bytes(data, size));
    fuzz::SetFloors(2, 0, 1);
    for (int32_t item : {0, 1, 6}) {
        std::vector<EdgeRow> rows = ShowEdgeList(2, 0, item, kEdgeListDefaultB, dir);
        RecalcEdgeAreas(rows);
    }
    ShowEdgeList(2, 2, 0, "", dir);
    const std::vector<std::string> names = ReadEdgeListNames(dir);
    // A few: each costs a search of the folder.
    for (std::size_t i = 0; i < std::min<std::size_t>(names.size(), 4); ++i)
        if (auto list = LoadEdgeList(names[i], dir)) RecalcEdgeAreas(list->Rows);
    return 0;
}
