#include "core/reports/ReportHooks.h"

#include <string>

#include "core/base/Messages.h"
#include "core/calc/CalcLevels.h"
#include "core/calc/CalcSettings.h"
#include "core/reports/Level1Pages.h"
#include "core/reports/Level2Pages.h"
#include "core/reports/Level3Quantities.h"
#include "core/reports/Level3Rebar.h"
#include "core/reports/Level4Quantities.h"
#include "core/reports/Level4Rebar.h"
#include "core/reports/Level4Sheet.h"
#include "core/reports/ReportFrame.h"

namespace tesk {
namespace {

// The pages of a report join the run; a table text that is no number stops it, naming the file.
template <class Make>
bool Pages(MemoRunContext& c, Make make) {
    try {
        AddReportPages(make(), c);
    } catch (const ReportTextError& e) {
        Messages().Error(std::string(kResultBrokenMessage) + "\r" + e.File);
        return false;
    }
    return true;
}

// The same for a report that reads the level-2 files again: nullopt after its message stops
// the run.
template <class Make>
bool RereadPages(MemoRunContext& c, Make make) {
    bool read = true;
    const bool drawn = Pages(c, [&] {
        std::optional<std::vector<ReportPage>> pages = make();
        read = pages.has_value();
        return pages ? std::move(*pages) : std::vector<ReportPage>{};
    });
    return drawn && read;
}

QuantityOptions QuantitiesOf(const MemoRunContext& c) {
    const auto& items = c.Print.Items;
    return {
        .Concrete = items[1],
        .Formwork = items[2],
        .Earth = {.Earth = items[3], .NoEarth = c.Print.NoEarth, .GBSeparate = CalcVars().GBSeparate != 0}};
}

Level2PageOptions Level2Of(const MemoRunContext& c) {
    const auto& items = c.Print.Items;
    return {.Concrete = items[1],
            .Formwork = items[2],
            .Rebar = items[4],
            .Welds = items[5],
            .GBSeparate = CalcVars().GBSeparate != 0};
}

}  // namespace

void AddReportHooks(MemoReportHooks& hooks) {
    const auto at = [&hooks](MemoReport r) -> MemoReportHook& { return hooks[static_cast<std::size_t>(r)]; };
    at(MemoReport::PrintLevel4Sheet) = [](MemoRunContext& c, const MemoRunStep&) {
        return Pages(c, [&c] {
            return PrintLevel4Sheet(c.Menu, {.ByFloor = c.Print.Level4ByFloor != 0, .Scrap = c.Print.Scrap});
        });
    };
    at(MemoReport::PrintLevel4ByPart) = [](MemoRunContext& c, const MemoRunStep&) {
        return Pages(c, [&c] { return PrintLevel4ByPart(c.Menu, QuantitiesOf(c)); });
    };
    at(MemoReport::PrintLevel4ByFloor) = [](MemoRunContext& c, const MemoRunStep&) {
        return Pages(c, [&c] { return PrintLevel4ByFloor(c.Menu, QuantitiesOf(c)); });
    };
    at(MemoReport::PrintLevel3Floor) = [](MemoRunContext& c, const MemoRunStep& s) {
        return Pages(c, [&] { return PrintLevel3Floor(c.Menu, s.Floor, QuantitiesOf(c)); });
    };
    at(MemoReport::PrintLevel3Part) = [](MemoRunContext& c, const MemoRunStep& s) {
        return RereadPages(c, [&] { return PrintLevel3Part(c.Menu, s.Type, QuantitiesOf(c), c.WorkDir); });
    };
    at(MemoReport::PrintLevel3FloorRebar) = [](MemoRunContext& c, const MemoRunStep& s) {
        return Pages(c, [&] { return PrintLevel3FloorRebar(c.Menu, s.Floor); });
    };
    at(MemoReport::PrintLevel3PartRebar) = [](MemoRunContext& c, const MemoRunStep& s) {
        return RereadPages(c, [&] {
            return PrintLevel3PartRebar(c.Menu, s.Type, s.FirstFloor, s.LastFloor, CalcVars().GBSeparate != 0,
                                        c.WorkDir);
        });
    };
    at(MemoReport::PrintLevel2Concrete) = [](MemoRunContext& c, const MemoRunStep& s) {
        return RereadPages(
            c, [&] { return PrintLevel2Concrete(c.Menu, s.Floor, s.Type, Level2Of(c), c.WorkDir); });
    };
    at(MemoReport::PrintLevel2Rebar) = [](MemoRunContext& c, const MemoRunStep& s) {
        return RereadPages(c,
                           [&] { return PrintLevel2Rebar(c.Menu, s.Floor, s.Type, Level2Of(c), c.WorkDir); });
    };
    at(MemoReport::PrintLevel2Earthwork) = [](MemoRunContext& c, const MemoRunStep& s) {
        return RereadPages(c, [&] { return PrintLevel2Earthwork(c.Menu, s.Floor, s.Type, c.WorkDir); });
    };
    at(MemoReport::PrintLevel1) = [](MemoRunContext& c, const MemoRunStep& s) {
        return RereadPages(
            c, [&] { return PrintLevel1(c.Menu, s.Floor, s.Type, c.Print.Level1Items, c.WorkDir); });
    };
    at(MemoReport::PrintLevel4Rebar) = [](MemoRunContext& c, const MemoRunStep&) {
        return Pages(c, [&c] { return PrintLevel4Rebar(c.Menu, c.Print.Level4ByFloor != 0); });
    };
}

MemoReportHooks& ReportRunHooks() {
    static const bool entered = [] {
        AddReportHooks(MemoHooks());
        return true;
    }();
    (void)entered;
    return MemoHooks();
}

}  // namespace tesk
