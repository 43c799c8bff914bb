#include "core/options/OptPrint.h"

namespace tesk {

void PrintOptionFormulas(OptCalState&, Canvas&, int32_t) {}
void PrintFormulaFrame(Canvas&, int, int, int, int32_t, int) {}

}  // namespace tesk
