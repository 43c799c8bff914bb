#include "support/CalcRunner.h"

#include <utility>

#include "core/base/FileErrorText.h"
#include "core/base/Messages.h"
#include "core/calc/ResultOut4.h"
#include "core/state/ProjectState.h"

namespace tesk::test {

CalcRunner::CalcRunner(std::filesystem::path workDir, std::filesystem::path progDir)
    : work_(std::move(workDir)), prog_(std::move(progDir)) {
    opened_ = CalcMenu().FormShow(work_, prog_);
}

CalcRunEnd CalcRunner::Run(int32_t range, int32_t type, int32_t floor) {
    TCalcMenu& m = CalcMenu();
    CalcUnitState& u = CalcVars();
    ran.clear();
    u.ColumnJointHeight = 0.5f;
    AppState().CalcCancel = 0;
    if (!LoadStockLengths(work_, prog_)) return CalcRunEnd::NoStockLengths;
    if (!m.LoadShiyo(work_, prog_)) return CalcRunEnd::NoShiyo;
    u.CalcCond = MakeCalcCondition(m.Cond, u);
    u.CalcCond2 = MakeCalcCondition2(m.Cond, u);
    m.Cond.CalcRange = range;
    m.Cond.CalcType = type;
    m.Cond.CalcFloor = floor;
    m.LoadLists(work_);
    m.LoadPlans(work_, prog_);
    for (const CalcStep& step : CalcRangeSteps(range, type, floor, m.FloorCount)) {
        m.Work->CalcFloor = step.floor;
        m.Work->CalcType = step.type;
        try {
            if (const CalcEngine& engine = m.EngineOf(step.type)) engine();
        } catch (const FileError& e) {
            ShowFileError(e);
            return CalcRunEnd::WriteFailed;
        }
        ran.push_back(step);
        if (AppState().CalcCancel) return CalcRunEnd::Cancelled;
    }
    try {
        WriteResultOut4(*m.ResultOut4Data, work_);
        WriteRunSettingsFiles(m.Cond, m.GasStrings.Labels, u, work_);
    } catch (const FileError& e) {
        ShowFileError(e);
        return CalcRunEnd::WriteFailed;
    }
    Messages().Notice(kCalcFinishedMessage);
    return CalcRunEnd::Finished;
}

}  // namespace tesk::test
