#include "core/calc/members/StairCalcS.h"

#include "core/calc/CalcFrame.h"
#include "core/calc/CalcMenu.h"

namespace tesk {

void StairCalc(const std::filesystem::path& workDir) {
    TCalcMenu& m = CalcMenu();
    CalcRunSettings run = m.RunSettings(workDir);
    StairFrame(*m.Work, run, [&m, &run](CalcWork& w) { CalcOptionItems(m, w, run); });
}

}  // namespace tesk
