#include "support/CalcRunner.h"

#include <utility>

#include "core/calc/CalcSettings.h"

namespace tesk::test {

CalcRunner::CalcRunner(std::filesystem::path workDir, std::filesystem::path progDir)
    : work_(std::move(workDir)), prog_(std::move(progDir)) {
    opened_ = CalcMenu().FormShow(work_, prog_);
}

CalcWindowControls CalcRunner::Controls(int32_t range, int32_t type, int32_t floor) {
    CalcWindowControls c = ControlsAtOpening(CalcMenu(), CalcVars(), work_);
    c.rgCalcType = range - 1;
    c.cbSection = type - 1;
    c.cbCalcFl = CalcMenu().FloorCount - floor;
    return c;
}

CalcRunOutcome CalcRunner::Run(int32_t range, int32_t type, int32_t floor) {
    CalcWindowControls c = Controls(range, type, floor);
    return Run(c);
}

CalcRunOutcome CalcRunner::Run(CalcWindowControls& controls) {
    progress.clear();
    CalcRunContext context{work_,
                           prog_,
                           collate,
                           [this](int32_t f, int32_t t) {
                               progress.push_back({f, t});
                           },
                           {}};
    return RunCalculation(controls, context);
}

}  // namespace tesk::test
