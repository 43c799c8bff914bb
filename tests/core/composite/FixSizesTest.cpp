#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/composite/FixSizes.h"
#include "core/plan/FszFiles.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

using Points = std::vector<std::pair<float, float>>;

FixSizeRecord Sized(const char* shape, std::vector<const char*> sizes) {
    FixSizeRecord r;
    r.TypeName.Set("AW1");
    r.Shape.Set(shape);
    for (std::size_t i = 0; i < sizes.size(); ++i) r.Sizes[i].Set(sizes[i]);
    return r;
}

Points PointsOf(const FixSizeRecord& r) {
    Points p;
    for (int i = 0; i < r.PointCount; ++i)
        p.emplace_back(r.X[static_cast<std::size_t>(i)], r.Y[static_cast<std::size_t>(i)]);
    return p;
}

void ExpectPoints(const Points& got, const Points& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].first, want[i].first, 1e-6) << i;
        EXPECT_NEAR(got[i].second, want[i].second, 1e-6) << i;
    }
}

TEST(FixSizesTest, ShapesGiveTheirOutlinesAndExtents) {
    struct Case {
        const char* shape;
        std::vector<const char*> sizes;
        Points points;
        float minX, maxX, minY, maxY;
    } cases[] = {
        // a 0.9 x b 2.1: half 0.45, 1.05.
        {"1",
         {"0.9", "2.1"},
         {{-0.45f, -1.05f}, {-0.45f, 1.05f}, {0.45f, 1.05f}, {0.45f, -1.05f}},
         -0.45f,
         0.45f,
         -1.05f,
         1.05f},
        // 1 x 2 with a 0.2 x 0.5 corner cut at the upper left.
        {"2",
         {"1", "2", "0.2", "0.5"},
         {{-0.5f, -1}, {-0.5f, 0.5f}, {-0.3f, 0.5f}, {-0.3f, 1}, {0.5f, 1}, {0.5f, -1}},
         -0.5f,
         0.5f,
         -1,
         1},
        // A square round a circle of radius 0.3.
        {"15",
         {"0.3"},
         {{-0.3f, -0.3f}, {-0.3f, 0.3f}, {0.3f, 0.3f}, {0.3f, -0.3f}},
         -0.3f,
         0.3f,
         -0.3f,
         0.3f},
        {"16", {"1", "1"}, {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0, -0.5f}}, -0.5f, 0.5f, -0.5f, 0.5f},
        // Sizes that are not numbers count as 0.
        {"1", {"abc", ""}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        std::vector<FixSizeRecord> list{Sized(c.shape, c.sizes)};
        BuildFixtureShapes(list);
        ExpectPoints(PointsOf(list[0]), c.points);
        EXPECT_EQ(list[0].ShapeKind, std::stoi(c.shape));
        EXPECT_EQ(list[0].Name.Text(), "AW1");
        EXPECT_FLOAT_EQ(list[0].MinX, c.minX);
        EXPECT_FLOAT_EQ(list[0].MaxX, c.maxX);
        EXPECT_FLOAT_EQ(list[0].MinY, c.minY);
        EXPECT_FLOAT_EQ(list[0].MaxY, c.maxY);
    }
}

TEST(FixSizesTest, TheArchedShapeCarriesItsArc) {
    // a 1, b 1, rise c 0.2: k = 0.6; R = (0.5^2 + 0.2^2) / (2 * 0.2) = 0.725, centre (0, -0.6 + R).
    std::vector<FixSizeRecord> list{Sized("14", {"1", "1", "0.2"}), Sized("14", {"1", "1", "0"})};
    BuildFixtureShapes(list);
    ExpectPoints(PointsOf(list[0]), {{-0.5f, -0.4f}, {-0.5f, 0.6f}, {0.5f, 0.6f}, {0.5f, -0.4f}, {0, -0.6f}});
    EXPECT_NEAR(list[0].Y[6], 0.125f, 1e-6);
    EXPECT_NEAR(list[0].X[7], 0.725f, 1e-6);
    EXPECT_FLOAT_EQ(list[0].MinY, -0.6f);
    EXPECT_EQ(list[1].X[7], 0);  // no rise, no arc
}

TEST(FixSizesTest, UnknownShapesKeepTheirOutline) {
    std::vector<FixSizeRecord> list{Sized("99", {"1", "1"})};
    list[0].PointCount = 2;
    list[0].X[1] = 7;
    BuildFixtureShapes(list);
    EXPECT_EQ(list[0].PointCount, 2);
    EXPECT_EQ(list[0].X[1], 7);
}

class FixSizesFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* n : {"AW1", "AW2"}) {
            TategRecord& t = types.emplace_back();
            t.Name = n;
            t.Shape = "1";
            t.Sizes = {"1.8", "", "", "", ""};
        }
        beams.emplace_back().Name = "G1";  // the second type has none
    }
    bool Load() { return LoadFixSizes(list, saved, types, beams, work.Path()); }

    test::TempDir work;
    test::ScriptedMessages messages;
    std::vector<TategRecord> types;
    std::vector<TategWallGName> beams;
    std::vector<FixSizeRecord> list;
    int32_t saved = -1;
};

TEST_F(FixSizesFileTest, TheOpeningTypesComeFirst) {
    ASSERT_TRUE(Load());
    EXPECT_EQ(saved, 0);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].Name.Text(), "AW2");
    EXPECT_EQ(list[1].TypeName.Text(), "AW2");
    EXPECT_EQ(list[0].WallBeamName.Text(), "G1");
    EXPECT_TRUE(list[1].WallBeamName.Empty());
    EXPECT_FLOAT_EQ(list[0].HalfWidth, 0.9f);
    EXPECT_FLOAT_EQ(list[0].HalfHeight, 0.9f);  // no height: the half width
}

TEST_F(FixSizesFileTest, FreeOpeningsArePastTheSavedTypes) {
    struct Case {
        int32_t head;
        std::size_t records, free;
    } cases[] = {{5, 5, 0}, {5, 7, 2}, {0, 3, 3}};
    for (const Case& c : cases) {
        FixSizeFile file;
        file.SavedCount = c.head;
        file.Records.resize(c.records);
        for (std::size_t i = 0; i < c.records; ++i) file.Records[i].Name.Set("R" + std::to_string(i));
        work.Write(kComplexFixSizeFile, FixSizeFileImage(file));
        ASSERT_TRUE(Load());
        EXPECT_EQ(saved, c.head);
        ASSERT_EQ(list.size(), 2 + c.free);
        if (c.free) {
            EXPECT_EQ(list.back().Name.Text(), "R" + std::to_string(c.records - 1));
        }
    }
    work.Write(kComplexFixSizeFile, std::string("\0\0\0\0\x10\0\0\0", 8));
    EXPECT_FALSE(Load());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kFszBrokenMessage});
    EXPECT_EQ(list.size(), 2u);
}

TEST_F(FixSizesFileTest, TheStandInOfAnUnregisteredOpeningIsNotSaved) {
    ASSERT_TRUE(Load());
    list.emplace_back().Name.Set("Fx2");
    FixSizeRecord& standIn = list.emplace_back();
    standIn.Name.Set("X9");
    standIn.Placeholder = true;
    list.emplace_back().Name.Set("Fx4");
    SaveFixSizes(list, 2, work.Path());
    ASSERT_TRUE(Load());
    EXPECT_EQ(saved, 2);
    std::vector<std::string> names;
    for (const auto& r : list) names.push_back(r.Name.Text());
    EXPECT_EQ(names, (std::vector<std::string>{"AW1", "AW2", "Fx2", "Fx4"}));
}

FixRecord Placed(const char* name) {
    FixRecord f;
    f.Name.Set(name);
    return f;
}

std::vector<std::string> NamesOf(const std::vector<FixRecord>& list) {
    std::vector<std::string> names;
    for (const auto& f : list) names.push_back(f.Name.Text());
    return names;
}

class PlacedOpeningsTest : public FixSizesFileTest {
  protected:
    void SetUp() override {
        FixSizesFileTest::SetUp();
        ASSERT_TRUE(Load());
    }
    PerFloor<FixRecord> fixes;
};

TEST_F(PlacedOpeningsTest, FreeSizesFindOrMakeTheirEntry) {
    // H or h marks the height, W or w the width; either stands for the wall's full size 8888.
    struct Case {
        const char* placed;
        const char* width;
        const char* height;
    } cases[] = {{"0.9*2.1", "0.900", "2.100"},
                 {"H*0.9", "0.900", "8888.0"},
                 {"W*H", "8888.0", "8888.0"},
                 {"2.0*W", "8888.0", "2.000"},
                 {"0*0", "0", "0"},
                 {"1.2*h", "1.200", "8888.0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placed);
        fixes[1] = {Placed(c.placed), Placed(c.placed)};
        const std::size_t before = list.size();
        CheckPlacedOpenings(fixes, 1, list);
        ASSERT_EQ(list.size(), before + 1);  // the second opening takes the same entry
        const FixSizeRecord& made = list.back();
        EXPECT_EQ(made.Name.Text(), "Fx" + std::to_string(before));
        EXPECT_EQ(made.Sizes[0].Text(), c.width);
        EXPECT_EQ(made.Sizes[1].Text(), c.height);
        EXPECT_EQ(made.Shape.Text(), "1");
        EXPECT_TRUE(made.WallBeamName.Empty());
        EXPECT_EQ(made.PointCount, 4);
        EXPECT_EQ(NamesOf(fixes[1]), std::vector<std::string>(2, made.Name.Text()));
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PlacedOpeningsTest, AFreeOpeningNamesItsEntryWhenTheListMovesToTakeIt) {
    list.shrink_to_fit();  // the new entry moves the list
    const std::size_t before = list.size();
    fixes[1] = {Placed("0.9*2.1")};
    CheckPlacedOpenings(fixes, 1, list);
    ASSERT_EQ(list.size(), before + 1);
    EXPECT_EQ(NamesOf(fixes[1]), std::vector<std::string>{"Fx" + std::to_string(before)});
}

TEST_F(PlacedOpeningsTest, AFreeOpeningNameIsNeverTakenTwice) {
    // Kept from the last session: Fx3 as the third entry, so the entry count 3 is its number.
    list.push_back(list[0]);
    list.back().Name.Set("Fx3");
    list.back().Sizes[0].Set("5.000");
    fixes[1] = {Placed("1*1")};
    CheckPlacedOpenings(fixes, 1, list);
    EXPECT_EQ(list.back().Name.Text(), "Fx4");
    EXPECT_EQ(NamesOf(fixes[1]), std::vector<std::string>{"Fx4"});
}

TEST_F(PlacedOpeningsTest, UnregisteredOpeningsAreRemovedOnlyWhenTheUserAgrees) {
    fixes[1] = {Placed("AW1"), Placed("ZZ1"), Placed(""), Placed("ZZ2")};
    FixRecord withBeam = Placed("AW2G12");
    withBeam.Position = 301;  // "G12" is the wall beam appended to AW2
    fixes[2] = {withBeam};
    messages.Answer({MsgResult::Yes, MsgResult::No});
    CheckPlacedOpenings(fixes, 2, list);
    EXPECT_EQ(NamesOf(fixes[1]), (std::vector<std::string>{"AW1", "ZZ2"}));
    EXPECT_EQ(NamesOf(fixes[2]), std::vector<std::string>{"AW2G12"});
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text,
              "建具ﾘｽﾄに登録されていないZZ1が配置されています。抹消していいですか？\r\n\r\n"
              "抹消しない場合、建具開口で登録してから、再度、複合部材の作業をはじめてください。");
    ASSERT_EQ(list.size(), 3u);
    const FixSizeRecord& standIn = list.back();
    EXPECT_EQ(standIn.Name.Text(), "ZZ2");
    EXPECT_TRUE(standIn.Placeholder);
    EXPECT_FLOAT_EQ(standIn.HalfWidth, 5000);
    EXPECT_FLOAT_EQ(standIn.MinY, -5000);

    // The stand-in draws, but the next session does not find it as a free opening.
    SaveFixSizes(list, 2, work.Path());
    ASSERT_TRUE(Load());
    EXPECT_EQ(list.size(), 2u);
}

}  // namespace
}  // namespace tesk
