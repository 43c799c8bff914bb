#pragma once
// The project the total CSV writers are tested on: "物件" with the floors 1F and 2F, the
// miscellaneous groups 雑1..雑3, bar row 3 "D13" (SD295, 0.995 kg/m), concrete kind "Fc21",
// formwork kind "普通", weld label "D13", the girder switch on and rebar figures in metres.
// The level files go into `work`.

#include <gtest/gtest.h>

#include "core/calc/CalcMenu.h"
#include "core/calc/CalcSettings.h"
#include "core/state/ProjectState.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk::test {

class TotalsCsvFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        savedBuilding = Building();
        savedDefaults = Defaults();
        Building().ProjectHeader.Name = "物件";
        Building().FloorNames[1] = "1F";
        Building().FloorNames[2] = "2F";
        Defaults().ZatsuNames = {"雑1", "雑2", "雑3"};
        Defaults().MxRangeData.DiaNames[3] = "D13";
        Defaults().MxRangeData.UnitWeights[3] = 0.995f;
        Defaults().BarGradeNames[3] = "SD295";
        CalcVars().GBSeparate = 1;
        TCalcMenu& m = CalcMenu();
        m.FloorCount = 2;
        m.Cond.KgOutput = 0;
        m.Work->BukkenMainData.ConcreteNames[0].Set("Fc21");
        m.Work->BukkenMainData.FormworkNames[0].Set("普通");
        m.GasStrings.Labels.Slots[0].Set("D13");
    }
    void TearDown() override {
        Building() = savedBuilding;
        Defaults() = savedDefaults;
        CalcVars().GBSeparate = 0;
    }

    BuildingState savedBuilding;
    InputDefaultsState savedDefaults;
    CalcMenuLifetime window{0};
    TempDir work;
    ScriptedMessages messages;
};

}  // namespace tesk::test
