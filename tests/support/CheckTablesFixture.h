#pragma once
// The totals fixture with 1F of 100 m2 holding 20 m3 of column concrete and 2F of 50 m2 holding
// 10 m3 of slab concrete, for the check-list tables and their outputs.

#include "support/TotalsCsvFixture.h"

namespace tesk::test {

class CheckTablesFixture : public TotalsCsvFixture {
  protected:
    void SetUp() override {
        TotalsCsvFixture::SetUp();
        Building().FloorAreas[1] = 100;
        Building().FloorAreas[2] = 50;
        TotalTables& t = *CalcMenu().Totals;
        t.ConcreteSumByTypeFloor[5][1] = "20.00";
        t.ConcreteSumByTypeFloor[8][2] = "10.00";
        t.ConcreteSumByFloor[1] = "20.00";
        t.ConcreteSumByFloor[2] = "10.00";
        t.ConcreteSumByType[5] = "20.00";
        t.ConcreteSumByType[8] = "10.00";
        t.ConcreteSum = "30.00";
    }
};

}  // namespace tesk::test
