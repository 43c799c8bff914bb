// The report drawn from the database tables of two chosen projects, the folders "a" and "b":
// each one's tables and print conditions, taken into its temporary folder, merged in the
// program folder and every page drawn. Small changes to a valid pair of projects, which the
// run only reads.
#include <vector>

#include "FuzzSupport.h"
#include "Patches.h"
#include "SampleFiles.h"
#include "core/dbreport/ReportRun.h"
#include "support/RecordingCanvas.h"

TESK_FUZZ_PATCHES_ON(tesk::fuzz::DbReportFiles)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace tesk;
    const auto& dir = Files().Apply(fuzz::Bytes(data, size));
    const std::vector<ProjectGridRow> grid{{"山田ビル", (dir / "a").string()},
                                           {"駅前計画", (dir / "b").string()}};
    if (const auto pages = DatabaseReportRun(dir / ".program", grid)) {
        test::RecordingCanvas canvas(1123, 794);
        for (const ReportPageDrawer& page : *pages) page(canvas);
    }
    Files().Restore();
    return 0;
}
