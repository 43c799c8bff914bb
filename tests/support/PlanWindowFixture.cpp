#include "support/PlanWindowFixture.h"

#include <fstream>
#include <iterator>

#include "core/grid/GridEdit.h"
#include "core/plan/FszFiles.h"
#include "core/plan/GridClose.h"
#include "core/state/ProjectState.h"
#include "support/GridFixture.h"
#include "support/PlanFixture.h"

namespace tesk::test {

void WritePlanProject(const std::filesystem::path& dir) {
    Building().FloorCount = 2;
    Building().FloorNames[1] = "1F";
    Building().FloorNames[2] = "2F";
    AppState().WorkDir = dir;
    GridModel model;
    GridEditor ed(model);
    BuildBaseGridFromSpans(ed, model, {"6", "7"}, {"5"});
    CloseGrid(dir, model, 2);
    AppState().CurrentFloor = 1;
    WriteFloorPlan(*FixturePlan(), dir);
}

std::map<std::string, std::string> FilesOf(const std::filesystem::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(e.path(), std::ios::binary);
        files[e.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
}

}  // namespace tesk::test
