// The composite window's loads on a project of three floors: the member lists, the composite
// data of the plans, the opening sizes, thickenings, slits and placed openings, the thickenings
// of the second floor as a change of floor reloads them, and the general rules.
#include <memory>

#include "FuzzSupport.h"
#include "core/base/Files.h"
#include "core/composite/ComplexStore.h"
#include "core/composite/CompositeRules.h"
#include "core/state/Global.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace tesk;
    const auto& dir = fuzz::UnpackFolder(fuzz::Bytes(data, size));
    fuzz::SetFloors(3, 0, 1);
    const FolderListingScope listed(dir);  // the rules' commit keeps it up to date
    auto store = std::make_unique<ComplexStore>(dir);
    for (int32_t kind = kComplexFootings; kind <= kComplexOpeningTypes; ++kind) store->LoadMemberList(kind);
    store->LoadFixSizes();
    store->LoadGridPoints();
    store->LoadAxes();
    store->LoadSpans();
    store->LoadObjects();
    store->LoadVertices();
    store->LoadComplexData();
    AppState().CurrentFloor = 2;
    store->LoadMashicon();
    auto rules = std::make_unique<CompositeRules>();
    LoadCompositeRules(*rules, dir, dir / "program");
    return 0;
}
