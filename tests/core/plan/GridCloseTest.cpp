#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/base/RecordStream.h"
#include "core/grid/GridEdit.h"
#include "core/plan/EmptyPlan.h"
#include "core/plan/GridClose.h"
#include "support/GridFixture.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

constexpr const char* kResetQuestion = "入力済みの伏図データを初期化しますか？";
constexpr const char* kResetWarning = "伏図のデータがすべて抹消されますが、実行してよろしいですか？";

class GridCloseTest : public ::testing::Test {
  protected:
    GridCloseTest() : model(std::make_unique<GridModel>()), ed(*model) { Build(); }

    // X spans 6, 7, Y span 5, with the segment Y2 4->5 hidden.
    void Build() {
        ed.Clear();
        test::BuildBaseGridFromSpans(ed, *model, {"6", "7"}, {"5"});
        ed.ApplyPointMove(4, 0.5f, 0.25f);
        ed.ToggleSegment(1, 1);
        ed.HideMarkedSegments();
    }

    test::TempDir dir;
    test::ScriptedMessages messages;
    std::unique_ptr<GridModel> model;
    GridEditor ed;
};

template <class T>
T At(const std::string& b, std::size_t at) {
    T v;
    std::memcpy(&v, b.data() + at, sizeof v);
    return v;
}

TEST_F(GridCloseTest, EmptyPlanLayout) {
    const EmptyPlanFiles f = EmptyPlanFloor(*model);
    const int n = 6, s = 5, segs = 7;
    const std::size_t spans = 4 + 84 * n + 4 + 4 * s;
    const std::size_t grid = spans + 292 * segs + 8;
    ASSERT_EQ(f.fsz.size(), grid + 4 + 40 * n + 4 + 4 * s + 48 * segs + 7 * s);
    EXPECT_EQ(At<int32_t>(f.fsz, 0), n);

    // Point 4: its position with the move, eccentricity modes 3, levels unset.
    const std::size_t p = 4 + 84 * 4;
    EXPECT_EQ(At<int32_t>(f.fsz, p), 0);
    EXPECT_FLOAT_EQ(At<float>(f.fsz, p + 8), 6.5f);
    EXPECT_FLOAT_EQ(At<float>(f.fsz, p + 12), 5.25f);
    EXPECT_EQ(At<int32_t>(f.fsz, p + 52), 3);
    EXPECT_EQ(At<int32_t>(f.fsz, p + 56), 3);
    EXPECT_FLOAT_EQ(At<float>(f.fsz, p + 76), 9999.0f);
    EXPECT_FLOAT_EQ(At<float>(f.fsz, p + 80), 9999.0f);
    EXPECT_EQ(f.fsz.substr(p + 16, 36), std::string(36, '\0'));

    EXPECT_EQ(At<int32_t>(f.fsz, 4 + 84 * n), s);
    // Span records: Y1 0->1, 1->2, Y2 3->4, 4->5 (hidden), then the X streets.
    struct Case {
        int index;
        const char* start;
        const char* end;
        int from, to;
    };
    const Case cases[] = {{0, "A", "C", 0, 1},
                          {1, "C", "A", 1, 2},
                          {2, "A", "A", 3, 4},
                          {3, "C", "A", 4, 5},
                          {4, "A", "A", 0, 3}};
    for (const auto& c : cases) {
        const std::size_t r = spans + 292 * c.index;
        EXPECT_EQ(At<int32_t>(f.fsz, r), 0);
        EXPECT_EQ(At<int32_t>(f.fsz, r + 8), c.from) << c.index;
        EXPECT_EQ(At<int32_t>(f.fsz, r + 12), c.to) << c.index;
        EXPECT_FLOAT_EQ(At<float>(f.fsz, r + 56), 9999.0f);
        EXPECT_FLOAT_EQ(At<float>(f.fsz, r + 60), 9999.0f);
        EXPECT_EQ(f.fsz.substr(r + 64, 2), std::string("\x01") + c.start) << c.index;
        EXPECT_EQ(f.fsz.substr(r + 66, 2), std::string("\x01") + c.end) << c.index;
        EXPECT_EQ(At<int32_t>(f.fsz, r + 68), 3);
        EXPECT_EQ(At<int32_t>(f.fsz, r + 80), c.from);
        EXPECT_EQ(At<int32_t>(f.fsz, r + 84), c.to);
        EXPECT_FLOAT_EQ(At<float>(f.fsz, r + 96), 9999.0f);
        EXPECT_EQ(At<int32_t>(f.fsz, r + 104), 3);
        EXPECT_EQ(f.fsz.substr(r + 120, 152), std::string(152, '\0'));
        for (int i = 0; i < 5; ++i) EXPECT_EQ(At<int32_t>(f.fsz, r + 272 + 4 * i), 1);
    }
    EXPECT_EQ(At<int32_t>(f.fsz, spans + 292 * 3 + 4), kSegHidden);
    EXPECT_EQ(At<int32_t>(f.fsz, grid - 8), 0);
    EXPECT_EQ(At<int32_t>(f.fsz, grid - 4), 0);
    // The grid part is that of Grid.tes.
    RecordWriter w;
    WritePlanGridPart(w, *model);
    EXPECT_EQ(f.fsz.substr(grid), w.Bytes());

    EXPECT_EQ(f.ra.size(), 4u * n);
    EXPECT_FLOAT_EQ(At<float>(f.ra, 20), 9999.0f);
    EXPECT_EQ(f.iron, std::string(28 * n, '\0'));
    EXPECT_EQ(f.sr, std::string(16 * segs, '\0'));
    EXPECT_EQ(f.srDetail, std::string(34 * segs, '\0'));
}

TEST_F(GridCloseTest, FirstCloseWritesEveryFloorWithoutAsking) {
    const std::string gridBytes = WriteGridBytes(*model);
    const EmptyPlanFiles plan = EmptyPlanFloor(*model);
    CloseGrid(dir.Path(), *model, 3);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(dir.Read("Grid.tes"), gridBytes);
    EXPECT_EQ(dir.Read("FszVer.tes"), std::string("\x23\0\0\0", 4));
    for (const char* fl : {"1", "2", "3"}) {
        EXPECT_EQ(dir.Read(std::string("Fsz") + fl + ".tes"), plan.fsz);
        EXPECT_EQ(dir.Read(std::string("FszRa") + fl + ".tes"), plan.ra);
        EXPECT_EQ(dir.Read(std::string("FszIron") + fl + ".tes"), plan.iron);
        EXPECT_EQ(dir.Read(std::string("FszSR") + fl + ".tes"), plan.sr);
        EXPECT_EQ(dir.Read(std::string("FszSRDetail") + fl + ".tes"), plan.srDetail);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "Fsz4.tes"));
    EXPECT_EQ(model->NodeCount, 0);
    EXPECT_EQ(model->StreetCount, 0);
}

TEST_F(GridCloseTest, LaterClosesAskBeforeResettingThePlans) {
    struct Case {
        std::initializer_list<MsgResult> answers;
        bool reset;
        int questions;
    };
    const Case cases[] = {
        {{}, false, 1},  // the default No
        {{MsgResult::Yes, MsgResult::No}, false, 2},
        {{MsgResult::Yes, MsgResult::Yes}, true, 2},
    };
    for (const auto& c : cases) {
        test::TempDir work;
        work.Write("Fsz2.tes", "old plan");
        work.Write("FixAll1.tes", "openings");
        work.Write("ComplexGX2.tes", "x");
        work.Write("VEGrid.tes", "v");
        work.Write("Other.tes", "kept");
        Build();
        messages.shown.clear();
        messages.Answer(c.answers);
        CloseGrid(work.Path(), *model, 2);
        ASSERT_EQ(messages.shown.size(), std::size_t(c.questions));
        EXPECT_EQ(messages.shown[0].text, kResetQuestion);
        EXPECT_EQ(messages.shown[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(messages.shown[0].caption, "確認");
        if (c.questions > 1) {
            EXPECT_EQ(messages.shown[1].text, kResetWarning);
            EXPECT_EQ(messages.shown[1].caption, "");  // the program's name
        }
        EXPECT_TRUE(std::filesystem::exists(work / "Grid.tes"));
        EXPECT_EQ(std::filesystem::exists(work / "FszVer.tes"), c.reset);
        EXPECT_EQ(std::filesystem::exists(work / "Fsz1.tes"), c.reset);
        EXPECT_EQ(work.Read("Fsz2.tes") == "old plan", !c.reset);
        EXPECT_EQ(std::filesystem::exists(work / "FixAll1.tes"), !c.reset);
        EXPECT_EQ(std::filesystem::exists(work / "ComplexGX2.tes"), !c.reset);
        EXPECT_EQ(std::filesystem::exists(work / "VEGrid.tes"), !c.reset);
        EXPECT_TRUE(std::filesystem::exists(work / "Other.tes"));
        EXPECT_EQ(model->NodeCount, 0);
    }
}

TEST_F(GridCloseTest, CloseQueryWithDuplicates) {
    EXPECT_TRUE(GridCloseQuery(*model));
    EXPECT_TRUE(messages.shown.empty());
    model->Nodes[model->NodeCount++] = model->Nodes[2];
    struct Case {
        std::initializer_list<MsgResult> answers;
        bool closes;
    };
    const Case cases[] = {{{MsgResult::Ok}, false}, {{MsgResult::Cancel}, true}};
    for (const auto& c : cases) {
        messages.shown.clear();
        messages.Answer(c.answers);
        EXPECT_EQ(GridCloseQuery(*model), c.closes);
        ASSERT_EQ(messages.shown.size(), 2u);
        EXPECT_EQ(messages.shown[0].text, "#2と#6が重複");
        EXPECT_EQ(messages.shown[1].text, kDuplicateNodesMessage);
        EXPECT_EQ(messages.shown[1].buttons, MsgButtons::OkCancel);
    }
}

}  // namespace
}  // namespace tesk
