#pragma once
// The calculated synthetic building of the whole-run benchmarks: its project written as the
// calculation tests write theirs, and the run as the calculation window starts it.

#include <chrono>
#include <ctime>
#include <filesystem>

#include "SyntheticBuilding.h"
#include "core/calc/CalcDriver.h"
#include "core/calc/members/CalcEngines.h"
#include "core/lists/LstFiles.h"
#include "core/plan/FszFiles.h"
#include "core/results/LevelTotals.h"
#include "core/state/ProjectState.h"
#include "support/CalcProjectFixture.h"
#include "support/CalcRunner.h"

namespace tesk::bench {

// 12 x 10 axes, about 510 members a floor.
inline BuildingSize CalcBuildingSize(int floors) {
    BuildingSize size;
    size.axesX = 12;
    size.axesY = 10;
    size.floors = floors;
    return size;
}

// The project of the building in the work folder; returns its members a floor (points, spans
// with a girder, spans with a wall).
inline int WriteBuildingProject(const std::filesystem::path& work, const BuildingSize& size) {
    test::WriteCalcProjectBase(work, size.floors);
    auto lists = SyntheticLists(size);
    for (int32_t kind : {kLstFooting, kLstColumn, kLstGirder, kLstSlab, kLstWall})
        WriteLstData(*lists, work, kind);
    auto plan = SyntheticFloor(size);
    const int32_t current = AppState().CurrentFloor;
    for (int f = 1; f <= size.floors; ++f) {
        AppState().CurrentFloor = f;
        WriteFloorPlan(*plan, work);
    }
    AppState().CurrentFloor = current;
    int members = plan->PointCount;
    for (int s = 0; s < plan->SpanLineCount; ++s)
        for (int k = 0; k < plan->SpanCounts[s]; ++k)
            members += 1 + (plan->Spans[s][k].WallName.Empty() ? 0 : 1);
    return members;
}

// The run as the calculation window starts it, with every engine and the totals; its wall and
// processor seconds.
inline CalcRunEnd RunBuilding(const std::filesystem::path& work, const std::filesystem::path& prog,
                              double& seconds, double& cpu) {
    test::CalcRunner runner(work, prog);
    RegisterCalcEngines(runner.Menu(), work);
    RegisterLevelTotals(runner.Menu(), work);
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    const CalcRunEnd end = runner.Run(1, 1, 1).End;
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    return end;
}

}  // namespace tesk::bench
