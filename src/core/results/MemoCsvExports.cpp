#include "core/results/MemoCsvExports.h"

#include "core/base/Files.h"
#include "core/calc/CalcSettings.h"
#include "core/results/HonsuReports.h"
#include "core/results/Level2Csv.h"
#include "core/results/Level3Csv.h"
#include "core/results/Level4Csv.h"
#include "core/results/LevelTotals.h"
#include "core/results/MemoPrintRun.h"
#include "core/results/MemoTableSheet.h"
#include "core/results/SlitReports.h"
#include "core/results/TotalCsv.h"

namespace tesk {

namespace fs = std::filesystem;

namespace {

struct FloorRange {
    int32_t Type, First, Last;
};

FloorRange RangeOf(const MemoCsvRequest& r, int32_t floors) {
    if (r.All) return {0, 1, floors};
    return {r.Section, floors - r.FromFloorItem, floors - r.ToFloorItem};
}

bool Write(const MemoCsvRequest& r, TCalcMenu& m, const fs::path& workDir) {
    const FloorRange range = RangeOf(r, m.FloorCount);
    switch (r.Kind) {
        case MemoCsv::Level4ByPart:
        case MemoCsv::Level4ByFloor:
            return SumLevel2Totals(m, workDir) &&
                   WriteLevel4Csv(m, r.Kind == MemoCsv::Level4ByFloor, workDir);
        case MemoCsv::Level1:
            return WriteLevel1Csv(m, range.Type, range.First, range.Last, r.Items, workDir);
        case MemoCsv::Level2:
            // The level-2 and level-3 writers sum the level files themselves.
            return WriteLevel2Csv(m, range.Type, range.First, range.Last, workDir);
        case MemoCsv::Level3Part:
            return WriteLevel3PartCsv(m, range.Type, range.First, range.Last, workDir);
        case MemoCsv::Level3Floor:
            return WriteLevel3FloorCsv(m, range.First, range.Last, workDir);
        case MemoCsv::Slit: {
            MemoTextGrid grid;
            return WriteSlitLengthFloorCsv(m, workDir, range.First, range.Last) &&
                   BuildSlitLengthTotals(m, workDir, false, 1, grid) &&
                   BuildSlitLengthTotals(m, workDir, false, 2, grid) && WriteSlitDetailCsv(m, workDir) &&
                   WriteSlitDowelCsv(m, workDir);
        }
        case MemoCsv::Honsu:
            return MakeHonsuSummary(m, workDir, false) && WriteHonsuDetailCsv(m, workDir);
        case MemoCsv::SpecialSpec:
            return MakeSpecialSpecSummary(m, workDir, false) && WriteSpecialSpecDetailCsv(m, workDir);
    }
    return false;
}

}  // namespace

std::optional<std::string> RunMemoCsv(const MemoCsvRequest& r, TCalcMenu& m, const fs::path& workDir) {
    const bool level3 =
        r.Kind == MemoCsv::Level3Part || r.Kind == MemoCsv::Level3Floor || r.Kind == MemoCsv::Level4ByFloor;
    CalcUnitState& u = CalcVars();
    if (level3) {
        u.GBSeparate = 1;
        if (const std::optional<std::string> b = ReadIfPresent(workDir, kGBSeparateFile); b && !b->empty())
            u.GBSeparate = static_cast<uint8_t>((*b)[0]);
    }
    if (level3 || r.Kind == MemoCsv::Level4ByPart) {
        m.TonDisplay = r.TonDisplay ? 1 : 0;
        u.YoboriFix = YoboriFixOf(workDir);
    }
    if (!ReadRunConditions(workDir, kCsvNoConditionMessage, kCsvNoCondition2Message)) return std::nullopt;
    if (!ReadBukkenMainIfPresent(*m.Work, workDir)) return std::nullopt;
    const WrittenCsvFiles written;
    if (!Write(r, m, workDir)) return std::nullopt;
    return written.DoneMessage();
}

}  // namespace tesk
