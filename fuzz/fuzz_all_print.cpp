// The integrated print of two listed projects, folders "a" and "b" of the input: each one's
// marker, run header and total tables summed, and the pages built from the sums.
#include "FuzzSupport.h"
#include "core/reports/AllPrintRun.h"
#include "core/state/ProjectState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace tesk;
    const auto& dir = fuzz::UnpackFolder(fuzz::Bytes(data, size), true);
    AllPrintList list;
    for (const char* project : {"a", "b"}) list.Add((dir / project).string(), kMarkerFileName);
    if (auto sums = SumAllPrintProjects(list)) AllPrintPages(*sums);
    return 0;
}
