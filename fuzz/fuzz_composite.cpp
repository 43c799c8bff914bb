// The composite window's loads on a project of three floors: the member lists, the composite
// data of the plans, the opening sizes, thickenings, slits and placed openings, and the
// thickenings of the second floor as a change of floor reloads them. Small changes to a valid
// set of files, which the loads only read.
#include <memory>

#include "FuzzSupport.h"
#include "Patches.h"
#include "SampleFiles.h"
#include "core/base/Files.h"
#include "core/composite/ComplexStore.h"
#include "core/state/Global.h"

TESK_FUZZ_PATCHES_ON(tesk::fuzz::CompositeFiles)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace tesk;
    const auto& dir = Files().Apply(fuzz::Bytes(data, size));
    fuzz::SetFloors(3, 0, 1);
    {
        const FolderListingScope listed(dir);  // as the window's loads could hold it
        auto store = std::make_unique<ComplexStore>(dir);
        for (int32_t kind = kComplexFootings; kind <= kComplexOpeningTypes; ++kind)
            store->LoadMemberList(kind);
        store->LoadFixSizes();
        store->LoadGridPoints();
        store->LoadAxes();
        store->LoadSpans();
        store->LoadObjects();
        store->LoadVertices();
        store->LoadComplexData();
        AppState().CurrentFloor = 2;
        store->LoadMashicon();
    }
    Files().Restore();
    return 0;
}
