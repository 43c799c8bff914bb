#include "core/calc/members/ZatsuCalcS.h"

#include "core/calc/CalcFrame.h"
#include "core/calc/members/StairCalcS.h"

namespace tesk {

void ZatsuCalc(const std::filesystem::path& workDir) {
    TCalcMenu& m = CalcMenu();
    CalcRunSettings run = m.RunSettings(workDir);
    MiscGroupFrame(*m.Work, run, [&m, &run](CalcWork& w) { CalcOptionItems(m, w, run); });
}

void RegisterStairAndZatsuEngines(TCalcMenu& menu, const std::filesystem::path& workDir) {
    menu.RegisterEngine(kMemberStair, [workDir] { StairCalc(workDir); });
    for (const int32_t type : {kMemberZatsu1, kMemberZatsu2, kMemberZatsu3})
        menu.RegisterEngine(type, [workDir] { ZatsuCalc(workDir); });
}

}  // namespace tesk
