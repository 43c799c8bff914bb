#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "core/grid/GridEdit.h"
#include "core/grid/GridModel.h"
#include "support/GridFixture.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

std::unique_ptr<GridModel> NewModel() {
    auto m = std::make_unique<GridModel>();
    ClearGridModel(*m);
    return m;
}

// X spans 6, 7 and Y span 5, then a diagonal from (0,0) to (13,5) and a name cut to size.
std::unique_ptr<GridModel> SampleGrid() {
    auto m = NewModel();
    GridEditor ed(*m);
    test::BuildBaseGridFromSpans(ed, *m, {"6", "7"}, {"5"});
    ed.PickFirstNode = 0;
    ed.PickSecondNode = 5;
    EXPECT_TRUE(ed.CheckNewStraightLine());
    ed.InsertNewLine(false);
    m->Nodes[2].MoveX = 0.25f;
    m->Nodes[4].Mark = kNodeMarkSelected;
    m->Segments[1][0].Mark = kSegMarkSelected;
    m->StreetNames[5] = GridName("通り芯ABC");
    return m;
}

int32_t IntAt(const std::string& b, std::size_t at) {
    int32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

void PutInt(std::string& b, std::size_t at, int32_t v) { std::memcpy(b.data() + at, &v, 4); }

TEST(GridModelTest, EmptyGridWrites34Bytes) {
    const auto m = NewModel();
    const std::string b = WriteGridBytes(*m);
    ASSERT_EQ(b.size(), 34u);
    EXPECT_EQ(b, std::string(34, '\0'));  // counts 0, two empty name slots, reserved 0
}

TEST(GridModelTest, SizeFollowsFormulaAndRoundTripsByteForByte) {
    const auto m = SampleGrid();
    const std::string b = WriteGridBytes(*m);
    int segments = 0;
    for (int s = 0; s < m->StreetCount; ++s) segments += m->SegmentCounts[s];
    const int nx = m->AxisCountX, ny = m->AxisCountY;
    EXPECT_EQ(b.size(), std::size_t(34 + 16 * nx * ny + 40 * m->NodeCount + 11 * m->StreetCount +
                                    48 * segments + 11 * nx + 11 * ny));
    EXPECT_EQ(IntAt(b, 0), 3);
    EXPECT_EQ(IntAt(b, 4), 2);
    EXPECT_EQ(IntAt(b, 8), 7);

    auto back = NewModel();
    ReadGridBytes(b, *back);
    EXPECT_EQ(WriteGridBytes(*back), b);
    EXPECT_EQ(back->StreetNames[5], "通り芯");
    EXPECT_EQ(back->StreetNames[0], "Y1");
    EXPECT_FLOAT_EQ(back->Nodes[2].X(), 13.25f);
    EXPECT_FLOAT_EQ(back->AxisSpansX[1], 7000);
    EXPECT_EQ(back->Segments[1][0].Mark, kSegMarkSelected);
}

TEST(GridModelTest, ReadingClearsWhatWasThere) {
    auto m = SampleGrid();
    ReadGridBytes(WriteGridBytes(*NewModel()), *m);
    EXPECT_EQ(m->NodeCount, 0);
    EXPECT_EQ(m->StreetCount, 0);
    EXPECT_EQ(m->Segments[0][0].To, 0);
    EXPECT_TRUE(m->StreetNames[0].empty());
}

TEST(GridModelTest, CountsBeyondTheTablesAreRefused) {
    const std::string good = WriteGridBytes(*SampleGrid());
    // Offsets in the sample file: counts at 0, 4, 8; streets after 12 + 6*16 + 7*40.
    const std::size_t streets = 12 + 6 * 16 + 7 * 40;
    struct Case {
        const char* what;
        std::size_t at;
        int32_t value;
    };
    const Case cases[] = {
        {"negative nx", 0, -1},
        {"nx past the name slots", 0, 501},
        {"crossings past 5001", 4, 2000},
        {"nodes past 5001", 8, 5002},
        {"negative nodes", 8, -3},
        {"streets past 501", streets, 502},
        {"segments past 101", streets + 4, 102},
        {"negative segments", streets + 4, -1},
        {"more nodes than bytes", 8, 4000},
    };
    for (const auto& c : cases) {
        std::string bad = good;
        PutInt(bad, c.at, c.value);
        auto m = SampleGrid();
        EXPECT_THROW(ReadGridBytes(bad, *m), RecordError) << c.what;
        EXPECT_EQ(m->NodeCount, 0) << c.what;
        EXPECT_EQ(m->StreetCount, 0) << c.what;
    }
    auto m = NewModel();
    EXPECT_THROW(ReadGridBytes(good.substr(0, good.size() - 30), *m), RecordError);
    // The reserved int32 at the end is not read.
    EXPECT_NO_THROW(ReadGridBytes(good.substr(0, good.size() - 4), *m));
}

TEST(GridModelTest, FileInTheWorkFolder) {
    test::TempDir dir;
    test::ScriptedMessages messages;
    auto m = SampleGrid();
    EXPECT_FALSE(LoadGridFile(dir.Path(), *m));  // missing: cleared, no message
    EXPECT_EQ(m->NodeCount, 0);
    EXPECT_TRUE(messages.shown.empty());

    const auto sample = SampleGrid();
    SaveGridFile(dir.Path(), *sample);
    EXPECT_EQ(dir.Read("Grid.tes"), WriteGridBytes(*sample));
    EXPECT_TRUE(LoadGridFile(dir.Path(), *m));
    EXPECT_EQ(m->StreetCount, 6);

    std::string bad = WriteGridBytes(*sample);
    PutInt(bad, 8, 6000);
    dir.Write("Grid.tes", bad);
    EXPECT_FALSE(LoadGridFile(dir.Path(), *m));
    EXPECT_EQ(m->NodeCount, 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.LastText(), kGridBrokenMessage);
}

TEST(GridModelTest, NamesAreCutToSixBytes) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"X12", "X12"}, {"ABCDEFGH", "ABCDEF"}, {"通り芯１", "通り芯"}, {"A通り芯", "A通り"}};
    for (const auto& c : cases) EXPECT_EQ(GridName(c.typed), c.kept) << c.typed;
}

}  // namespace
}  // namespace tesk
