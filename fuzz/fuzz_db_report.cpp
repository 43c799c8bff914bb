// The report drawn from the database tables of two chosen projects, folders "a" and "b" of
// the input: each one's tables (or its archive) and print conditions, merged in the program
// folder and every page drawn.
#include <vector>

#include "FuzzSupport.h"
#include "core/dbreport/ReportRun.h"
#include "support/RecordingCanvas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace tesk;
    const auto& dir = fuzz::UnpackFolder(fuzz::Bytes(data, size), true);
    const std::vector<ProjectGridRow> grid{{"山田ビル", (dir / "a").string()},
                                           {"駅前計画", (dir / "b").string()}};
    if (const auto pages = DatabaseReportRun(dir / "program", grid)) {
        test::RecordingCanvas canvas(1123, 794);
        for (const ReportPageDrawer& page : *pages) page(canvas);
    }
    return 0;
}
