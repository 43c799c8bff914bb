#include "core/plan/GridClose.h"

#include <array>
#include <system_error>

#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/plan/EmptyPlan.h"

namespace tesk {

const std::array<const char*, 15> kFloorPlanPrefixes = {"ComplexMashiconGNew",
                                                        "ComplexRegFix",
                                                        "ComplexRegSlit",
                                                        "ComplexPLoc",
                                                        "FixAll",
                                                        "Complex",
                                                        "ComplexPt",
                                                        "ComplexGX",
                                                        "ComplexGL",
                                                        "FszSlabLoc",
                                                        "FszRPlateLoc",
                                                        "FszIron",
                                                        "FszRa",
                                                        "FszSR",
                                                        "FszSRDetail"};

namespace {

constexpr const char* kResetPlanQuestion = "入力済みの伏図データを初期化しますか？";
constexpr const char* kResetPlanWarning = "伏図のデータがすべて抹消されますが、実行してよろしいですか？";

void RemoveIfPresent(const std::filesystem::path& dir, std::string_view name) {
    if (const auto p = FindFileNoCase(dir, name)) {
        std::error_code ec;
        std::filesystem::remove(*p, ec);
    }
}

}  // namespace

void CloseGrid(const std::filesystem::path& workDir, GridModel& m, int floorCount) {
    SaveGridFile(workDir, m);
    const EmptyPlanFiles plan = EmptyPlanFloor(m);
    bool planExists = false;
    for (int fl = 1; fl <= floorCount && !planExists; ++fl)
        planExists = FileExistsNoCase(workDir, FloorFileName("Fsz", fl));
    bool write = !planExists;
    if (planExists && Messages().Confirm(kResetPlanQuestion) == MsgResult::Yes &&
        Messages().Show(MsgKind::Warning, kResetPlanWarning, MsgButtons::YesNo, MsgResult::Yes) ==
            MsgResult::Yes) {
        RemoveIfPresent(workDir, "VEGrid.tes");
        RemoveIfPresent(workDir, "ComplexFixSize.tes");
        for (int fl = 1; fl <= floorCount; ++fl)
            for (const char* prefix : kFloorPlanPrefixes) RemoveIfPresent(workDir, FloorFileName(prefix, fl));
        write = true;
    }
    if (write) {
        AtomicFileSet files;
        for (int fl = 1; fl <= floorCount; ++fl) {
            files.Add(ResolveFileNoCase(workDir, FloorFileName("Fsz", fl)), plan.fsz);
            files.Add(ResolveFileNoCase(workDir, FloorFileName("FszRa", fl)), plan.ra);
            files.Add(ResolveFileNoCase(workDir, FloorFileName("FszIron", fl)), plan.iron);
            files.Add(ResolveFileNoCase(workDir, FloorFileName("FszSR", fl)), plan.sr);
            files.Add(ResolveFileNoCase(workDir, FloorFileName("FszSRDetail", fl)), plan.srDetail);
        }
        files.Add(ResolveFileNoCase(workDir, "FszVer.tes"), PlanVersionBytes());
        files.Commit();
    }
    ClearGridModel(m);
}

}  // namespace tesk
