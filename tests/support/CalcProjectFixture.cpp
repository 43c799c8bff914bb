#include "support/CalcProjectFixture.h"

#include <memory>
#include <string>

#include "core/base/Files.h"
#include "core/calc/CalcLoad.h"
#include "core/calc/CalcSettings.h"
#include "core/lists/LstFiles.h"
#include "core/lists/Tategu.h"
#include "core/plan/FszFiles.h"
#include "core/project/HeadData.h"
#include "core/project/InputDefaults.h"
#include "core/shiyo/ShiyoFiles.h"
#include "core/state/Global.h"
#include "support/ListFixtures.h"
#include "support/PlanFixture.h"

namespace tesk::test {

namespace {

std::unique_ptr<LstData> FixtureLists() {
    auto d = std::make_unique<LstData>();
    d->Footings.push_back(Named<FootingLstRecord>("F1"));
    AddColumn(*d, 2, Named<ColumnLstRecord>("C1"));
    for (int f = 1; f <= kCalcFixtureFloors; ++f) {
        d->Girders[f].push_back(Named<GirderLstRecord>("G1"));
        d->Nunos[f].resize(1);
    }
    d->RPlates.push_back(Named<RPlateLstRecord>("FS1"));
    d->RPlateVoids.resize(1);
    d->Slabs = {Named<SlabLstRecord>("S1"), Named<SlabLstRecord>("S2")};
    d->SlabVoids.resize(2);
    d->Walls.push_back(Named<WallLstRecord>("W15"));
    return d;
}

}  // namespace

void WriteCalcProjectBase(const std::filesystem::path& workDir, int floors) {
    ProjectHeaderRecord& header = Building().ProjectHeader;
    header.Name = "試験物件";
    header.FloorsBelow = 0;
    header.FloorsAbove = floors - 1;
    header.PenthouseFloors = 0;
    BuildFloorNames(header.FloorsBelow, header.FloorsAbove, header.PenthouseFloors);
    WriteFileAtomic(workDir / kHeaderFile, HeaderFileBytes());

    SetMxRangeDefaults();
    WriteInputDefaults(workDir);

    auto shiyo = std::make_unique<CalcShiyoInputs>();
    shiyo->Shiyo.Types.ConcreteNames[0] = "Fc24";
    SaveShiyoFiles(shiyo->Shiyo, shiyo->Joints, workDir);

    // Stock lengths: every bar row from 3.5 m (index 0) to 12.0 m (index 17).
    std::string tei;
    for (int32_t bound : {0, 17})
        for (int r = 1; r <= 100; ++r) tei.append(reinterpret_cast<const char*>(&bound), 4);
    WriteFileAtomic(workDir / kTeiRangeFile, tei);
}

void WriteCalcProject(const std::filesystem::path& workDir) {
    WriteCalcProjectBase(workDir, kCalcFixtureFloors);
    auto lists = FixtureLists();
    for (int32_t kind : {kLstFooting, kLstColumn, kLstGirder, kLstRPlate, kLstSlab, kLstWall})
        WriteLstData(*lists, workDir, kind);
    TateguRows openings = EmptyTateguRows();
    openings[0].Type.Name = "AD1";
    openings[0].Type.Shape = "01";
    openings[0].Type.Sizes = {"0.900", "2.000", "", "", ""};
    Tategu_Write(workDir, openings, true);

    const int32_t current = AppState().CurrentFloor;
    for (int f = 1; f <= kCalcFixtureFloors; ++f) {
        AppState().CurrentFloor = f;
        WriteFloorPlan(*FixturePlan(), workDir);
    }
    AppState().CurrentFloor = current;
}

void WriteColumnFloorsProject(const std::filesystem::path& dir, int floors, float columnSize) {
    WriteCalcProjectBase(dir, floors);

    auto lists = std::make_unique<LstData>();
    FootingLstRecord footing;
    footing.Name.text = "F1";
    footing.H1 = 0.5f;
    footing.H3 = -1.5f;
    lists->Footings.push_back(footing);
    for (int f = 2; f <= floors; ++f) {
        ColumnLstRecord c;
        c.Name.text = "C1";
        c.ShapeType = 1;
        c.Size3 = {columnSize, columnSize, 0};
        c.CalcConcrete = c.CalcFormwork = 1;
        IronRow& main = c.Rows[ColumnBody::kMainA];
        main.Dia1 = 5;  // D22
        main.Number1 = 12;
        main.NumberKind = 1;
        lists->Columns[f].push_back(c);
        lists->ColumnHoops[f].emplace_back();
        lists->ColumnAdds[f].emplace_back();
    }
    for (int32_t kind : {kLstFooting, kLstColumn}) WriteLstData(*lists, dir, kind);
    // A column save rewrites the base-column files from what they held: base columns after it.
    BaseColumnLstRecord b;
    b.Name.text = "C1";
    b.ShapeType = 1;
    b.Size3 = {0.7f, 0.7f, 0};
    b.CalcConcrete = b.CalcFormwork = 1;
    b.TopLevel = b.BarRise = kNotSet;
    for (int f = 2; f <= floors; ++f) {
        lists->BaseColumns[f] = {b};
        lists->BaseHoops[f].resize(1);
        lists->BaseAdds[f].resize(1);
    }
    WriteLstData(*lists, dir, kLstBaseColumn);

    const int32_t current = AppState().CurrentFloor;
    for (int f = 1; f <= floors; ++f) {
        auto plan = std::make_unique<FszPlan>();
        plan->NodeCount = plan->PointCount = 1;
        plan->Points[0].Name.Set(f == 1 ? "F1" : "C1");
        AppState().CurrentFloor = f;
        WriteFloorPlan(*plan, dir);
    }
    AppState().CurrentFloor = current;
}

}  // namespace tesk::test
