// The formula parser and evaluator on any text, with a few variables set.
#include <limits>

#include "FuzzSupport.h"
#include "core/base/Evaluate.h"
#include "core/base/Formula.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    tesk::TFormula f;
    f.SetVariable("A", 2.5);
    f.SetVariable("huge", 1e300);
    f.SetVariable("nan", std::numeric_limits<double>::quiet_NaN());
    try {
        f.SetText(tesk::fuzz::Bytes(data, size));
    } catch (const tesk::TEEvaluateError&) {
    }
    try {
        f.Evaluate();
    } catch (const tesk::TEEvaluateError&) {
    }
    return 0;
}
