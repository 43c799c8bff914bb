// The integrated print of two listed projects, the folders "a" and "b": each one's marker,
// run header and total tables summed, and the pages built from the sums. Small changes to a
// valid pair of projects.
#include "FuzzSupport.h"
#include "Patches.h"
#include "SampleFiles.h"
#include "core/reports/AllPrintRun.h"
#include "core/state/ProjectState.h"

TESK_FUZZ_PATCHES_ON(tesk::fuzz::AllPrintFiles)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace tesk;
    const auto& dir = Files().Apply(fuzz::Bytes(data, size));
    AllPrintList list;
    for (const char* project : {"a", "b"}) list.Add((dir / project).string(), kMarkerFileName);
    if (auto sums = SumAllPrintProjects(list)) AllPrintPages(*sums);
    Files().Restore();
    return 0;
}
