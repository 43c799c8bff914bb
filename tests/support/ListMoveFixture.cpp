#include "support/ListMoveFixture.h"

#include <gtest/gtest.h>

#include "core/state/ProjectState.h"
#include "support/ListFixtures.h"

namespace tesk::test {

ListMoveProject::ListMoveProject(const std::filesystem::path& dir) {
    Building().ProjectHeader = ProjectHeaderRecord{};
    Building().ProjectHeader.FloorsAbove = 2;
    BuildFloorNames(0, 2, 0);

    LstData d;
    d.Footings = {PatternRecord<FootingLstRecord>(1, "F1")};
    d.Columns[2] = {PatternRecord<ColumnLstRecord>(2, "C1"), PatternRecord<ColumnLstRecord>(3, "C2")};
    d.ColumnHoops[2] = {PatternRecord<ColumnHoopRecord>(4), PatternRecord<ColumnHoopRecord>(5)};
    d.ColumnAdds[2] = {PatternRecord<ColumnAddRecord>(6), PatternRecord<ColumnAddRecord>(7)};
    d.Columns[3] = {PatternRecord<ColumnLstRecord>(8, "C3")};
    d.ColumnHoops[3] = {PatternRecord<ColumnHoopRecord>(9)};
    d.ColumnAdds[3] = {PatternRecord<ColumnAddRecord>(10)};
    d.Girders[1] = {PatternRecord<GirderLstRecord>(11, "FG1")};
    d.Nunos[1] = {PatternRecord<NunoLstName>(12)};
    d.Girders[2] = {PatternRecord<GirderLstRecord>(13, "G1"), PatternRecord<GirderLstRecord>(14, "G2")};
    d.Nunos[2] = {PatternRecord<NunoLstName>(15), PatternRecord<NunoLstName>(16)};
    d.Girders[3] = {PatternRecord<GirderLstRecord>(17, "G3")};
    d.Nunos[3] = {PatternRecord<NunoLstName>(18)};
    for (int32_t kind : {kLstFooting, kLstColumn, kLstGirder}) EXPECT_TRUE(WriteLstData(d, dir, kind));
    // The base columns of floor 2 with data of their own, which the unlinked flag keeps.
    d.BaseColumns[2] = {PatternRecord<BaseColumnLstRecord>(19, "C1"),
                        PatternRecord<BaseColumnLstRecord>(20, "C2")};
    d.BaseHoops[2] = {PatternRecord<BaseColumnHoopRecord>(21), PatternRecord<BaseColumnHoopRecord>(22)};
    d.BaseAdds[2] = {PatternRecord<BaseColumnAddRecord>(23), PatternRecord<BaseColumnAddRecord>(24)};
    EXPECT_TRUE(WriteLstData(d, dir, kLstBaseColumn));

    for (int32_t kind : {kLstFooting, kLstColumn, kLstBaseColumn, kLstGirder})
        EXPECT_TRUE(ReadLstData(before, dir, kind));
    BeginHeadData();
}

void ListMoveProject::ChangeFloors(int32_t below, int32_t above) {
    EXPECT_TRUE(TakeHeadEdit(HeadEdit::Kaisu1, std::to_string(below)));
    EXPECT_TRUE(TakeHeadEdit(HeadEdit::Kaisu2, std::to_string(above)));
}

}  // namespace tesk::test
