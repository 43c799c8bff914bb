#include "core/state/Global.h"

#include <algorithm>

#include "core/base/Files.h"
#include "core/base/ShiftJis.h"
#include "core/state/ProjectState.h"

namespace tesk {

void BarDiaName(int32_t dia1, int32_t dia2, std::string& result) {
    if (dia1 > 100 || dia2 > 100 || dia1 < 0 || dia2 < 0) return;
    if (dia1 == 0 && dia2 == 0)
        result = "D";
    else if (dia2 == 0)
        result = Defaults().MxRangeData.DiaNames[dia1];
    else
        result = Defaults().MxRangeData.DiaNames[dia1] + "." + Defaults().MxRangeData.DiaNames[dia2];
}

bool BuildFloorNames(int32_t below, int32_t above, int32_t penthouse) {
    if (below < 0 || above < 0 || penthouse < 0) return false;
    int64_t count = int64_t{below} + above + penthouse + 1;
    if (count > kMaxFloors) return false;

    const int b = below, a = above, p = penthouse, n = static_cast<int>(count);
    std::array<std::string, kMaxFloors + 1> plain;
    plain[1] = "基礎";
    for (int f = 2; f <= n; ++f) {
        std::string name;
        if (f <= b + 1)
            name = "B" + std::to_string(b - f + 2) + "F";
        else if (f <= b + a + 1)
            name = std::to_string(f - b - 1) + "F";
        else
            name = "PH" + std::to_string(f - b - a - 1) + "F";
        plain[f] = SjisCut(name, 10);
    }
    Building().FloorCount = n;
    Building().FloorNames[1] = plain[1];
    for (int f = 2; f <= n; ++f) {
        std::string level;
        if (f < n)
            level = "/" + plain[f + 1].substr(0, plain[f + 1].size() - 1) + "G";
        else
            level = p > 0 ? "/PRG" : "/RG";
        Building().FloorNames[f] = SjisCut(plain[f] + level, 10);
    }
    return true;
}

void ReadFloorNames(const std::filesystem::path& workDir) {
    // Plain reads: whatever the file holds is taken, a short file stops early.
    if (auto path = FindFileNoCase(workDir, "FloorName.tes")) {
        if (auto bytes = TryReadWholeFile(*path)) {
            RecordReader in(*bytes);
            if (in.Remaining() >= 4) {
                int32_t n = std::clamp(in.ReadInt32(), 0, kMaxFloors);
                for (int f = 1; f <= n && in.Remaining() >= 11; ++f)
                    Building().FloorNames[f] = in.ReadShortString(10);
            }
        }
    }
    if (auto path = FindFileNoCase(workDir, "KaiArea.tes")) {
        if (auto bytes = TryReadWholeFile(*path)) {
            RecordReader in(*bytes);
            if (in.Remaining() >= 4) {
                int32_t n = std::clamp(in.ReadInt32(), 0, kMaxFloors);
                try {
                    for (int f = 1; f <= n && in.Remaining() >= 4; ++f)
                        Building().FloorAreas[f] = in.ReadSingle();
                } catch (const RecordError&) {
                    // an area that is no number ends the read, as the end of the file does
                }
            }
        }
    }
}

}  // namespace tesk
