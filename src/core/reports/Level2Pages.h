#pragma once
// The level-2 pages (部位別階別集計表) of a floor and member type: every member of the level-2
// file with its pieces and quantities, eleven columns a page group, 36 members a page.

#include <filesystem>
#include <optional>
#include <vector>

#include "core/calc/CalcMenu.h"
#include "core/reports/ReportFrame.h"

namespace tesk {

struct Level2PageOptions {
    bool Concrete = true, Formwork = true, Rebar = true, Welds = true;
    bool GBSeparate = true;
};

// The pages of each report row of the member type (1..11) on the floor (1..FloorCount), each
// read again from its level-2 file in `workDir`; nullopt after the message when a file is
// damaged. ReportTextError when a text is no number.
std::optional<std::vector<ReportPage>> PrintLevel2Concrete(TCalcMenu& menu, int32_t floor, int32_t type,
                                                           const Level2PageOptions& o,
                                                           const std::filesystem::path& workDir);
std::optional<std::vector<ReportPage>> PrintLevel2Rebar(TCalcMenu& menu, int32_t floor, int32_t type,
                                                        const Level2PageOptions& o,
                                                        const std::filesystem::path& workDir);
std::optional<std::vector<ReportPage>> PrintLevel2Earthwork(TCalcMenu& menu, int32_t floor, int32_t type,
                                                            const std::filesystem::path& workDir);

}  // namespace tesk
