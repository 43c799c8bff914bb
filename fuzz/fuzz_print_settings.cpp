// FszMesuring.tes, the settings of the plan print: whatever the file holds, the window takes
// values inside the ranges of its controls, and what it writes back reads as the same.
#include <cstdlib>

#include "FuzzSupport.h"
#include "core/plan/FzPrtMain.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace tesk;
    const FszMesuringRecord r = DecodeFszMesuring(fuzz::Bytes(data, size));
    for (int s = 0; s < kPrtSpinCount; ++s) {
        const auto [lo, hi] = FszSpinRange(static_cast<FszPrtSpin>(s));
        const int32_t v = r.Spins[static_cast<std::size_t>(s)];
        if (v < lo || v > hi) std::abort();
    }
    const std::string bytes = EncodeFszMesuring(r);
    if (bytes.size() != FszMesuringRecord::Size || EncodeFszMesuring(DecodeFszMesuring(bytes)) != bytes)
        std::abort();
    return 0;
}
