#include <gtest/gtest.h>

#include "core/base/EntryCheck.h"
#include "core/lists/LstColumnPage.h"
#include "core/lists/LstEntry.h"
#include "core/state/ProjectState.h"
#include "support/ListFixtures.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

using R = ColumnBody;

class LstColumnPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Defaults().MxRangeData.DiaNames[1] = "D10";
        Defaults().MxRangeData.DiaNames[2] = "D13";
    }
    static ListMenu Page(int32_t kind) {
        ListMenu m;
        m.LstKind = kind;
        return m;
    }
    test::ListGlobals globals{5, 1, 2};
    test::ScriptedMessages messages;
};

TEST_F(LstColumnPageTest, HoopShapeClicksKeepTheOtherShape) {
    for (int32_t kind : {kLstColumn, kLstBaseColumn}) {
        ListMenu m = Page(kind);
        WorkingColumnBody(m)->HoopShapes = 302;
        SetHoopShape(m, true, 3);  // 溶接２
        EXPECT_EQ(WorkingColumnBody(m)->HoopShapes, 304);
        SetHoopShape(m, false, 0);  // 標準
        EXPECT_EQ(WorkingColumnBody(m)->HoopShapes, 104);
        SetHoopShape(m, false, 8);  // no such item
        EXPECT_EQ(WorkingColumnBody(m)->HoopShapes, 104);
    }
    ListMenu girder = Page(kLstGirder);
    SetHoopShape(girder, true, 1);
    EXPECT_EQ(WorkingColumnBody(girder), nullptr);
}

TEST_F(LstColumnPageTest, ChoicesShownFromTheRecord) {
    struct Case {
        int32_t shape, hoops, range, baseTie;
        int32_t wantHoops;
        ColumnChoices want;
    } const cases[] = {
        {0, 0, 0, 0, 101, {1, 0, 0, 0, 0}},      // nothing set yet
        {3, 1, 101, 1, 201, {3, 1, 0, 1, 1}},    // older spiral code: standard G hoops
        {2, 3, 102, 0, 404, {2, 3, 3, 2, 0}},    // older single code 3
        {4, 305, 50, 0, 305, {4, 2, 4, 0, 0}},   // a range code below 100 shows item 0
        {1, 808, 100, 0, 808, {1, 7, 7, 0, 0}},  // the last items
    };
    for (const auto& c : cases) {
        ListMenu m = Page(kLstColumn);
        m.Work.Column.ShapeType = c.shape;
        m.Work.Column.HoopShapes = c.hoops;
        m.Work.Column.Rows[R::kCHoop].Multiplier = c.range;
        m.Work.Column.BaseTieAnswer = c.baseTie;
        const ColumnChoices got = ShowColumnChoices(m);
        EXPECT_EQ(m.Work.Column.HoopShapes, c.wantHoops) << c.hoops;
        EXPECT_EQ(got.Shape, c.want.Shape) << c.hoops;
        EXPECT_EQ(got.CHoop, c.want.CHoop) << c.hoops;
        EXPECT_EQ(got.GHoop, c.want.GHoop) << c.hoops;
        EXPECT_EQ(got.TieRange, c.want.TieRange) << c.hoops;
        EXPECT_EQ(got.BaseTie, c.want.BaseTie) << c.hoops;
        EXPECT_EQ(m.Work.Column.ShapeType, c.want.Shape);
    }
}

TEST_F(LstColumnPageTest, ShapeTieRangeAndBaseTies) {
    ListMenu m = Page(kLstBaseColumn);
    SetColumnShape(m, 3);
    SetColumnShape(m, 5);  // no such button
    EXPECT_EQ(m.Work.BaseColumn.ShapeType, 3);
    SetTieRange(m, 2);
    EXPECT_EQ(m.Work.BaseColumn.Rows[R::kCHoop].Multiplier, 102);
    SetTieRange(m, 3);
    EXPECT_EQ(m.Work.BaseColumn.Rows[R::kCHoop].Multiplier, 102);
    SetBaseTieAnswer(m, 1);
    EXPECT_EQ(m.Work.BaseColumn.BaseTieAnswer, 1);
    SetBaseTieAnswer(m, 0);
    EXPECT_EQ(m.Work.BaseColumn.BaseTieAnswer, 0);
}

TEST_F(LstColumnPageTest, SpaceTogglesTheCountForm) {
    EXPECT_EQ(HoopSpaceText("@150"), "本");
    EXPECT_EQ(HoopSpaceText(""), "本");
    EXPECT_EQ(HoopSpaceText("本4"), "@");
}

TEST_F(LstColumnPageTest, EnterStoresAndMoves) {
    struct Case {
        int32_t kind, column, row;
        const char* text;
        bool stored, toNext;
        HoopCell focus;
        const char* shown;
    } const cases[] = {
        {kLstColumn, 1, 1, "D13", true, false, {2, 1}, "D13"},
        {kLstColumn, 1, 3, "D", true, false, {1, 4}, "D"},  // no bar: next row
        {kLstColumn, 1, 6, "D", true, true, {1, 6}, "D"},   // last row: the register button
        {kLstColumn, 8, 2, "3", true, false, {1, 3}, "3"},
        {kLstColumn, 2, 2, "本x", false, false, {2, 2}, ""},  // refused, the focus stays
        {kLstBaseColumn, 1, 5, "D", true, false, {1, 6}, "D"},
        {kLstBaseColumn, 1, 6, "D10", true, false, {2, 6}, "D10"},
    };
    for (const auto& c : cases) {
        ListMenu m = Page(c.kind);
        messages.shown.clear();
        const HoopEnterResult r = EnterHoopCell(m, c.column, c.row, c.text);
        EXPECT_EQ(r.Stored, c.stored) << c.column << "," << c.row;
        EXPECT_EQ(r.Text, c.shown) << c.column << "," << c.row;
        EXPECT_EQ(r.ToNext, c.toNext) << c.column << "," << c.row;
        EXPECT_EQ(r.Focus.column, c.focus.column) << c.column << "," << c.row;
        EXPECT_EQ(r.Focus.row, c.focus.row) << c.column << "," << c.row;
        EXPECT_EQ(messages.Texts(),
                  c.stored ? std::vector<std::string>{} : std::vector<std::string>{kReenterMessage});
    }
}

TEST_F(LstColumnPageTest, HoopRowTexts) {
    ListMenu m = Page(kLstColumn);
    HoopRow& c = m.Work.ColumnHoop.Rows[1];
    c = HoopRow{};
    c.Dia = 2;
    c.Count = 150;
    c.PitchFlag = 1;
    c.InUse = 1;
    c.LegsAcross = 2;
    c.LegsAlong = 3;
    c.CorrAcross = 0.25f;
    c.CorrAcrossPlaces = 2;
    c.CorrAlongPlaces = 4;  // hidden: its correction is 0
    m.Work.ColumnHoop.Rows[4] = c;
    m.Work.ColumnHoop.Rows[2].Count = 4;  // no diameter: shown as a pitch, nothing else
    using T = std::array<std::string, 8>;
    EXPECT_EQ(HoopRowTexts(m, 2), (T{"D13", "@150", "2", "3", "0.250", "2", "", ""}));
    EXPECT_EQ(HoopRowTexts(m, 5), (T{"D13", "@150", "2", "3", "0.250", "2", "0.000", "4"}));
    EXPECT_EQ(HoopRowTexts(m, 3), (T{"D", "@4", "", "", "", "", "", ""}));
    EXPECT_EQ(HoopRowTexts(m, 7), T{});

    ListMenu b = Page(kLstBaseColumn);
    b.Work.BaseHoop.Rows[0].Dia = 1;
    b.Work.BaseHoop.Rows[0].Count = 3;
    EXPECT_EQ(HoopRowTexts(b, 5), (T{"D10", "本3", "", "", "", "", "", ""}));
    EXPECT_EQ(HoopRowTexts(b, 1), T{});
}

TEST_F(LstColumnPageTest, TopAndRiseFromTheBoxes) {
    ListMenu m = Page(kLstBaseColumn);
    auto& b = m.Work.BaseColumn;
    b.TopLevel = kNotSet;
    b.BarRise = 1;
    // Enter takes the value whatever the radio group shows.
    EXPECT_EQ(EnterBaseLevel(m, BaseLevel::Top, "2.5").Text, "2.500");
    EXPECT_TRUE(EnterBaseLevel(m, BaseLevel::Top, "2.5").Taken);
    EXPECT_EQ(b.TopLevel, 2.5f);
    EXPECT_EQ(ShowBaseLevel(m, BaseLevel::Top).Item, 1);
    EXPECT_EQ(ShowBaseLevel(m, BaseLevel::Top).Text, "2.500");
    // Item 0 sets 9999 and leaves the box alone; leaving then takes nothing.
    EXPECT_EQ(ClickBaseLevel(m, BaseLevel::Top, 0, "3"), "3");
    EXPECT_EQ(b.TopLevel, kNotSet);
    EXPECT_EQ(LeaveBaseLevel(m, BaseLevel::Top, "3"), "3");
    EXPECT_EQ(b.TopLevel, kNotSet);
    EXPECT_EQ(ShowBaseLevel(m, BaseLevel::Top).Item, 0);
    EXPECT_EQ(ShowBaseLevel(m, BaseLevel::Top).Text, "0");
    // Item 1 with an empty box: 0.
    EXPECT_EQ(ClickBaseLevel(m, BaseLevel::Top, 1, ""), "0");
    EXPECT_EQ(b.TopLevel, 0.f);
    // A negative top is a height below SL.
    EXPECT_EQ(LeaveBaseLevel(m, BaseLevel::Top, "-0.5"), "-0.5");
    EXPECT_EQ(b.TopLevel, -0.5f);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LstColumnPageTest, NegativeOrWrongRiseIsRefused) {
    struct Case {
        const char* text;
        bool enter;
        const char* box;
        const char* message;
    } const cases[] = {
        {"-1", false, "0", kNoMinusValue},
        {"-1", true, "0", kNoMinusValue},
        {"x", false, "x", kReenterMessage},
        {"x", true, "x", kReenterMessage},
    };
    for (const auto& c : cases) {
        ListMenu m = Page(kLstBaseColumn);
        m.Work.BaseColumn.BarRise = 1.5f;
        messages.shown.clear();
        std::string box;
        if (c.enter) {
            const LevelEntered e = EnterBaseLevel(m, BaseLevel::Rise, c.text);
            EXPECT_FALSE(e.Taken) << c.text;
            box = e.Text;
        } else {
            box = LeaveBaseLevel(m, BaseLevel::Rise, c.text);
        }
        EXPECT_EQ(box, c.box) << c.text << c.enter;
        EXPECT_EQ(m.Work.BaseColumn.BarRise, 1.5f) << c.text << c.enter;
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.message}) << c.text << c.enter;
    }
}

TEST_F(LstColumnPageTest, ApplyToTheFloor) {
    ListMenu m = Page(kLstBaseColumn);
    m.Data.BaseColumns[2].resize(3);
    m.Data.BaseColumns[3].resize(1);
    m.Work.BaseColumn.TopLevel = kNotSet;
    EXPECT_TRUE(ApplyBaseLevelToFloor(m, BaseLevel::Top, "5"));
    EXPECT_EQ(messages.LastText(), "この階のすべての基礎柱の天端は、基礎梁の天端までとしてよろしいですか？");
    for (const auto& b : m.Data.BaseColumns[2]) EXPECT_EQ(b.TopLevel, kNotSet);
    EXPECT_EQ(m.Data.BaseColumns[3][0].TopLevel, 0.f);

    m.Work.BaseColumn.BarRise = 1;
    EXPECT_TRUE(ApplyBaseLevelToFloor(m, BaseLevel::Rise, "1.5"));
    EXPECT_EQ(messages.LastText(),
              "この階のすべての基礎柱の主筋の立ち上げは、基礎柱の天端から1.5mの位置としてよろしいですか？");
    EXPECT_EQ(m.Work.BaseColumn.BarRise, 1.5f);
    for (const auto& b : m.Data.BaseColumns[2]) EXPECT_EQ(b.BarRise, 1.5f);

    messages.Answer({MsgResult::Cancel});
    EXPECT_FALSE(ApplyBaseLevelToFloor(m, BaseLevel::Rise, "2"));
    for (const auto& b : m.Data.BaseColumns[2]) EXPECT_EQ(b.BarRise, 1.5f);

    const std::size_t asked = messages.shown.size();
    EXPECT_FALSE(ApplyBaseLevelToFloor(m, BaseLevel::Rise, "-2"));
    EXPECT_EQ(messages.shown.size(), asked + 1);  // the refusal only, no question
    EXPECT_EQ(messages.LastText(), kNoMinusValue);
}

TEST_F(LstColumnPageTest, FloorButtonsNeedTheFloor) {
    struct Case {
        int32_t floors, current;
    } const cases[] = {{1, 1}, {0, 1}, {5, 6}, {5, 0}};
    for (const auto& c : cases) {
        Building().FloorCount = c.floors;
        AppState().CurrentFloor = c.current;
        ListMenu m = Page(kLstBaseColumn);
        m.Work.BaseColumn.Name.text = "C1";
        m.Work.BaseColumn.TopLevel = 2;
        messages.shown.clear();
        EXPECT_FALSE(ApplyBaseLevelToFloor(m, BaseLevel::Top, "3")) << c.floors << "/" << c.current;
        EXPECT_FALSE(BaseColumnFromColumn(m)) << c.floors << "/" << c.current;
        EXPECT_TRUE(messages.shown.empty()) << c.floors << "/" << c.current;
        EXPECT_EQ(m.Work.BaseColumn.TopLevel, 2.f);
    }
}

TEST_F(LstColumnPageTest, SameAsColumnRegistersTheBaseColumn) {
    test::TempDir dir;
    ListMenu m = Page(kLstBaseColumn);
    m.Dir = dir.Path();
    ColumnLstRecord column;
    column.Name.text = "C1";
    column.Rows[R::kMainA].Dia1 = 2;
    column.HoopShapes = 305;
    m.Data.Columns[2] = {column};
    m.Data.ColumnHoops[2].resize(1);
    m.Data.ColumnAdds[2].resize(1);
    ASSERT_TRUE(WriteLstData(m.Data, dir.Path(), kLstColumn));
    m.Data.BaseColumns[2] = {BaseColumnLstRecord{}};  // its own data, unlike the column's
    m.Data.BaseColumns[2][0].Name.text = "C1";
    m.Data.BaseHoops[2] = {BaseColumnHoopRecord{}};
    m.Data.BaseAdds[2] = {BaseColumnAddRecord{}};
    m.LstIndex = 0;
    FetchLstEntry(m);

    messages.Answer({MsgResult::Cancel});
    EXPECT_FALSE(BaseColumnFromColumn(m));
    EXPECT_EQ(messages.LastText(), "基礎柱C1に柱と同じデータを設定してよろしいですか？");
    EXPECT_EQ(m.Data.BaseColumns[2][0].Rows[R::kMainA].Dia1, 0);

    EXPECT_TRUE(BaseColumnFromColumn(m));
    EXPECT_EQ(m.Data.BaseColumns[2][0].Rows[R::kMainA].Dia1, 2);
    EXPECT_EQ(m.Data.BaseColumns[2][0].HoopShapes, 305);
    EXPECT_EQ(m.Data.BaseColumns[2].size(), 1u);
}

}  // namespace
}  // namespace tesk
