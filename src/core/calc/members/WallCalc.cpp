#include "core/calc/members/WallCalc.h"

#include "core/base/Files.h"
#include "core/calc/CalcBarCounts.h"
#include "core/calc/CalcFrame.h"
#include "core/calc/CalcOptions.h"

namespace tesk {

namespace {

// The areas where walls meet the other members of the floor: no rule adds to them yet, but
// the engines after the walls must not deduct what an earlier floor left.
void ClearWallConnections(CalcWork& w) {
    w.WallFootingDeduction.fill(0);
    w.Setup.WallColumnJointAreas.fill(0);
    w.Setup.WallBaseColumnJointAreas.fill(0);
    for (auto& tally : w.WallGirderTallies) tally.fill(0);
}

void AddSlitFiles(const CalcWork& w, ResultFileSet& files) {
    files.Counted("WallSlitLength", w.WallSlitLengthList);
    files.Counted("WallSlitLengthtmp", w.WallSlitDetailList);
}

}  // namespace

void CalcWallFloor(TCalcMenu& menu, const std::filesystem::path& workDir) {
    CalcWork& w = *menu.Work;
    FramePrologue(w);
    ClearWallConnections(w);
    CalcRunSettings run = menu.RunSettings(workDir);
    FrameEpilogue(
        w, run,
        [&menu, &run](CalcWork& x) {
            ClearWallSlitLists(x);
            CalcOptionItems(menu, x, run);
        },
        [&w](ResultFileSet& files) {
            AddHonsuNumberData(files, kMemberWall, w.HonsuList);
            AddSlitFiles(w, files);
        });
}

void RegisterWallEngine(TCalcMenu& menu, const std::filesystem::path& workDir) {
    menu.RegisterEngine(
        kMemberWall, [&menu, workDir] { CalcWallFloor(menu, workDir); }, EngineScope::Partial);
}

}  // namespace tesk
