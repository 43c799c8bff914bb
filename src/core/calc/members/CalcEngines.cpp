#include "core/calc/members/CalcEngines.h"

#include "core/calc/members/BaseColumnCalcS.h"
#include "core/calc/members/ColumnCalcS.h"
#include "core/calc/members/FootingCalcS.h"
#include "core/calc/members/GirderCalcS.h"
#include "core/calc/members/RPlateCalcS.h"
#include "core/calc/members/SlabCalcS.h"
#include "core/calc/members/WallCalc.h"
#include "core/calc/members/ZatsuCalcS.h"

namespace tesk {

void RegisterCalcEngines(TCalcMenu& menu, const std::filesystem::path& workDir) {
    RegisterWallEngine(menu, workDir);
    RegisterFootingEngine(menu);
    RegisterGirderEngine(menu);
    RegisterBaseColumnEngine(menu);
    RegisterColumnEngine(menu);
    RegisterRPlateEngine(menu);
    RegisterSlabEngine(menu);
    RegisterStairAndZatsuEngines(menu, workDir);
}

}  // namespace tesk
