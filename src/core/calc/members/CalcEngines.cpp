#include "core/calc/members/CalcEngines.h"

#include "core/calc/members/BaseColumnCalcS.h"
#include "core/calc/members/ColumnCalcS.h"
#include "core/calc/members/FootingCalcS.h"
#include "core/calc/members/SlabCalcS.h"
#include "core/calc/members/ZatsuCalcS.h"

namespace tesk {

// The girder engine walks its members but computes no quantities yet: it joins when it does,
// so that until then a run names the girders as not computed instead of writing zeros.
void RegisterCalcEngines(TCalcMenu& menu, const std::filesystem::path& workDir) {
    RegisterFootingEngine(menu);
    RegisterBaseColumnEngine(menu);
    RegisterColumnEngine(menu);
    RegisterSlabEngine(menu);
    RegisterStairAndZatsuEngines(menu, workDir);
}

}  // namespace tesk
