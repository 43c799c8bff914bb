#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/composite/MemberLookup.h"

namespace tesk {
namespace {

struct Lookups {
    SectionMemberValues values;
    std::unique_ptr<FootingLstRecord> footing = std::make_unique<FootingLstRecord>();
    std::unique_ptr<GirderLstRecord> girder = std::make_unique<GirderLstRecord>();
    std::unique_ptr<WallLstRecord> wall = std::make_unique<WallLstRecord>();
};

GirderLstRecord Girder(const char* name, float width, float depth, int32_t stirrupDia) {
    GirderLstRecord g;
    g.Name.text = name;
    g.Sections[1].Width = width;
    g.Sections[1].Depth = depth;
    g.Rows[11].Dia1 = stirrupDia;     // stirrups at the middle
    g.Rows[6].Dia1 = stirrupDia + 1;  // web bars
    return g;
}

TEST(MemberLookupTest, FoundationBeamsAreListedOnFloorOne) {
    auto lists = std::make_unique<PerFloor<GirderLstRecord>>();
    (*lists)[1].push_back(Girder("FG1", 0.5f, 1.2f, 3));
    (*lists)[3].push_back(Girder("G1", 0.30f, 0.7f, 2));
    (*lists)[3].push_back(Girder("G1", 0.35f, 0.8f, 4));  // the last of a repeated name wins
    Lookups l;
    FindGirderInList(*lists, 3, "FG1", l.values, *l.girder);
    EXPECT_FLOAT_EQ(l.values.SectionBeamWidthB, 0.5f);
    EXPECT_FLOAT_EQ(l.values.SectionBeamDepthB, 1.2f);
    EXPECT_EQ(l.values.SectionStirrupRow.Dia1, 3);
    EXPECT_EQ(l.values.SectionWebBarRow.Dia1, 4);
    FindGirderInList(*lists, 3, "G1", l.values, *l.girder);
    EXPECT_FLOAT_EQ(l.values.SectionBeamWidthB, 0.35f);
    EXPECT_FLOAT_EQ(l.values.SectionBeamDepthB, 0.8f);
    EXPECT_EQ(l.girder->Sections[1].Width, 0.35f);

    // Absent names and floors outside the lists give the default sizes, bar rows kept.
    for (int floor : {1, -1, 1000}) {
        l.values.SectionBeamWidthB = 1;
        FindGirderInList(*lists, floor, "G1", l.values, *l.girder);
        EXPECT_EQ(l.values.SectionBeamWidthB, 0.3f) << floor;
        EXPECT_EQ(l.values.SectionBeamDepthB, 0.6f);
        EXPECT_EQ(l.values.SectionStirrupRow.Dia1, 4);
    }
    FindGirderInList(*lists, 3, "g1", l.values, *l.girder);  // case-sensitive
    EXPECT_EQ(l.values.SectionBeamWidthB, 0.3f);
}

TEST(MemberLookupTest, AbsentFootingKeepsThePreviousHeights) {
    std::vector<FootingLstRecord> footings(1);
    footings[0].Name.text = "F1";
    footings[0].H1 = 0.8f;
    footings[0].H2 = 0.2f;
    Lookups l;
    FindFootingInList(footings, "F1", l.values, *l.footing);
    FindFootingInList(footings, "F9", l.values, *l.footing);
    EXPECT_EQ(l.values.SectionFootingBaseHeight, 0.8f);
    EXPECT_EQ(l.values.SectionFootingSlopeHeight, 0.2f);
    EXPECT_EQ(l.footing->Name.text, "F1");
}

TEST(MemberLookupTest, AbsentWallGivesTheDefaultThickness) {
    std::vector<WallLstRecord> walls(1);
    walls[0].Name.text = "W18";
    walls[0].TopThickness = 0.18f;
    Lookups l;
    FindWallInList(walls, "W18", l.values, *l.wall);
    EXPECT_EQ(l.values.SectionBeamWidthB, 0.18f);
    l.values.SectionBeamWidthB = 0.45f;  // a beam lookup just before
    FindWallInList(walls, "W20", l.values, *l.wall);
    EXPECT_EQ(l.values.SectionBeamWidthB, 0.15f);
}

}  // namespace
}  // namespace tesk
