// The plans and composite data of a project (three floors) as a calculation loads them, over
// the lists it loads first.
#include <memory>

#include "FuzzSupport.h"
#include "core/calc/CalcFsz.h"
#include "core/calc/CalcLoad.h"
#include "core/calc/CompositeCalcLoad.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const auto& dir = tesk::fuzz::UnpackFolder(tesk::fuzz::Bytes(data, size));
    tesk::fuzz::SetFloors(3, 0, 1);
    auto lists = std::make_unique<tesk::CalcListInputs>();
    auto plans = std::make_unique<tesk::CalcFszInputs>();
    auto composite = std::make_unique<tesk::CalcCompositeInputs>();
    tesk::LoadListData(*lists, dir);
    tesk::LoadFszData(*plans, dir);
    tesk::LoadComplexForCalc(*composite, dir, dir / "program", *plans, *lists);
    return 0;
}
