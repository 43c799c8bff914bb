// The general rules of composite members as the composite window loads them: the project's
// five rule files, none in the program folder; what the load writes back goes into the input's
// folder.
#include <memory>

#include "FuzzSupport.h"
#include "core/composite/CompositeRules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const auto& dir = tesk::fuzz::UnpackFolder(tesk::fuzz::Bytes(data, size));
    auto rules = std::make_unique<tesk::CompositeRules>();
    tesk::LoadCompositeRules(*rules, dir, dir / "program");
    return 0;
}
