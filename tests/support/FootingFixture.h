#pragma once
// Footing floors made in code: a calculation store of a building of two floors (the foundation
// "基礎" and "1F") with the bar table of BarTable.h, into which a test puts footing-list entries,
// plan points, below-member locations and footing rules, then runs the footing engine of a
// floor into a fresh work folder.

#include <cstdint>
#include <string>

#include "core/calc/CalcMenu.h"
#include "core/calc/members/FootingCalcS.h"
#include "core/state/ProjectState.h"
#include "support/BarTable.h"
#include "support/TempDir.h"

namespace tesk::test {

class FootingFloor {
  public:
    FootingFloor() : window_(Prepare(dir.Path())), menu(CalcMenu()) {
        menu.Work->Shiyo = &menu.Shiyo.Shiyo;
        menu.Work->CalcType = kMemberFooting;
        menu.Work->CalcFloor = 1;
    }

    // An entry of shape `shape` with sizes x, y (A, B), base height h1 (C) and slope height
    // h2, computing concrete, formwork and earthwork.
    FootingLstRecord& AddEntry(const std::string& name, int32_t shape, float a, float b, float h1,
                               float h2 = 0) {
        FootingLstRecord& e = menu.Lists.Lists.Footings.emplace_back();
        e.Name.text = name;
        e.ShapeType = shape;
        e.Size3 = {a, b, 0};
        e.H1 = h1;
        e.H2 = h2;
        e.CalcConcrete = e.CalcFormwork = e.CalcEarthwork = 1;
        e.ConcreteType = 1;
        return e;
    }

    FszPointRecord& AddPoint(int32_t floor, const std::string& name, float x, float y,
                             float level = kPlanUnset, float groundLevel = kPlanUnset,
                             float rubble = kPlanUnset) {
        CalcFloorPlan& plan = menu.Plans->Floors[static_cast<std::size_t>(floor)];
        FszPointRecord& p = plan.PlanPoints.emplace_back();
        p.Name.Set(name);
        p.X = x;
        p.Y = y;
        p.Level = level;
        p.GroundLevel = groundLevel;
        plan.PlanRubble.push_back(rubble);
        return p;
    }

    // Below-member location `location`, slot 1..10: item 1..10 of `thickness` m.
    static void SetLayer(int32_t location, int32_t slot, int32_t item, float thickness) {
        BelowLayerRecord& r = Defaults().BelowLayers[static_cast<std::size_t>(location)];
        r.Items[static_cast<std::size_t>(slot - 1)] = item;
        r.Thickness[static_cast<std::size_t>(slot - 1)] = thickness;
    }

    // The footing rule of grade column `grade` on shiyo 0, name page 0.
    ShiyoRule& Rule(int grade = 0) { return menu.Shiyo.Shiyo.Rules.At(ShiyoPage::Footing, grade, 0, 0); }

    void Run() { CalcFootingFloor(menu); }

    TempDir dir;

  private:
    static uint8_t Prepare(const std::filesystem::path& work) {
        BuildingState& b = Building();
        b.FloorCount = 2;
        b.FloorNames[1] = "基礎";
        b.FloorNames[2] = "1F";
        AppState().WorkDir = work;
        SetBarTable();
        InputDefaultsState& d = Defaults();
        d.BelowItemNames[1] = "捨コン";
        d.BelowItemNames[2] = "地業";
        d.BelowItemNames[3] = "ラップル";
        d.BelowItemNames[4] = "砂利";
        d.BelowItemUnits[4] = 3;
        d.BelowItemNames[5] = "防湿";
        d.BelowItemUnits[5] = 2;
        for (auto& longest : d.TeiRange[1]) longest = 17;  // 12 m
        return 0;
    }

    CalcMenuLifetime window_;

  public:
    TCalcMenu& menu;
};

}  // namespace tesk::test
