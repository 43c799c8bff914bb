#include <gtest/gtest.h>

#include "core/base/EntryCheck.h"
#include "core/lists/LstEntry.h"
#include "core/lists/LstSlabPage.h"
#include "support/ListFixtures.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

using Row = std::array<std::string, kOpeningCols>;

class LstSlabPageTest : public ::testing::Test {
  protected:
    static ListMenu Page(int32_t kind, const std::string& name = "S1") {
        ListMenu m;
        m.LstKind = kind;
        WorkingName(m) = name;
        return m;
    }
    static OpeningCells Filled() {
        OpeningCells cells;
        for (std::size_t i = 0; i < kOpenings; ++i)
            cells[i] = {std::to_string(i + 1), "1", "A", "1", "1", "1"};
        return cells;
    }
    test::ListGlobals globals{3, 0, 1};
    test::ScriptedMessages messages;
};

TEST_F(LstSlabPageTest, MeshQuestionOnlyForAnEntryWithoutMainBars) {
    struct Case {
        int32_t kind;
        const char* name;
        int barRow;  // a main bar row with a diameter, or -1
        MsgResult answer;
        std::optional<uint8_t> shown;
        bool asked;
    } const cases[] = {
        {kLstSlab, "S1", -1, MsgResult::Yes, 1, true},
        {kLstRPlate, "R1", -1, MsgResult::No, 0, true},
        {kLstSlab, "vs1", -1, MsgResult::Yes, 0, false},  // void slab: no mesh, no question
        {kLstSlab, "S1", 11, MsgResult::Yes, std::nullopt, false},
        {kLstSlab, "S1", 12, MsgResult::Yes, 1, true},  // a shoulder bar is no main bar
        {kLstGirder, "G1", -1, MsgResult::Yes, std::nullopt, false},
    };
    for (const auto& c : cases) {
        ListMenu m = Page(c.kind, c.name);
        if (SlabLstRecord* s = WorkingSlab(m)) {
            s->Mochi = 7;
            if (c.barRow >= 0) s->Rows[static_cast<std::size_t>(c.barRow)].Dia1 = 3;
        }
        messages.shown.clear();
        if (c.asked) messages.Answer({c.answer});
        EXPECT_EQ(AskMochiOnIronEnter(m), c.shown) << c.name << c.barRow;
        ASSERT_EQ(messages.shown.size(), c.asked ? 1u : 0u) << c.name << c.barRow;
        if (c.asked) {
            EXPECT_EQ(messages.LastText(), kMochiQuestion);
        }
        if (c.shown) {
            EXPECT_EQ(WorkingSlab(m)->Mochi, *c.shown);
        }
    }
}

TEST_F(LstSlabPageTest, EndTextsGoIntoTheirPagesVoidPart) {
    ListMenu slab = Page(kLstSlab);
    SetEndText(slab, 3, "S/4+L/10+12");
    EXPECT_EQ(slab.Work.SlabVoid.EndTexts[3].text, "S/4+L/10+1");
    ListMenu plate = Page(kLstRPlate);
    SetEndText(plate, 0, "L/5");
    SetEndText(plate, 4, "L/5");  // no such box
    EXPECT_EQ(plate.Work.RPlateVoid.EndTexts[0].text, "L/5");
    EXPECT_TRUE(plate.Work.SlabVoid.EndTexts[0].text.empty());
    SetMochi(plate, 1);
    EXPECT_EQ(plate.Work.RPlate.Mochi, 1);
}

TEST_F(LstSlabPageTest, EnterChecksStoresAndMoves) {
    struct Case {
        OpeningCell at;
        const char* text;
        const char* cell;  // after the check
        const char* message;
        OpeningCell next;
    } const cases[] = {
        {{1, 1}, "1.5", "1.5", nullptr, {2, 1}},    {{2, 1}, "abc", "abc", kReenterMessage, {3, 1}},
        {{3, 1}, "b", "B", nullptr, {4, 1}},        {{3, 2}, "x", "A", kOpeningPosMessage, {4, 2}},
        {{4, 2}, "2", "1", kDeductMessage, {5, 2}}, {{4, 3}, "0", "0", nullptr, {5, 3}},
        {{5, 1}, "2", "2", nullptr, {6, 1}},        {{6, 1}, "1", "1", nullptr, {1, 2}},
        {{6, 5}, "1", "1", nullptr, {1, 5}},
    };
    for (const auto& c : cases) {
        ListMenu m = Page(kLstSlab);
        OpeningCells cells;
        auto& cell = cells[static_cast<std::size_t>(c.at.Row - 1)][static_cast<std::size_t>(c.at.Col - 1)];
        cell = c.text;
        messages.shown.clear();
        const OpeningCell next = EnterOpeningCell(m, cells, c.at);
        EXPECT_EQ(cell, c.cell) << c.text;
        EXPECT_EQ(messages.Texts(),
                  c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
            << c.text;
        EXPECT_EQ(next.Col, c.next.Col) << c.text;
        EXPECT_EQ(next.Row, c.next.Row) << c.text;
    }
    ListMenu m = Page(kLstSlab);
    OpeningCells cells;
    cells[1] = {"1.5", "0.8", "c", "2", "0", "x"};
    for (int32_t col = 1; col <= kOpeningCols; ++col) EnterOpeningCell(m, cells, {col, 2});
    const auto& part = m.Work.SlabVoid;
    EXPECT_EQ(part.OpeningX[1], 1.5f);
    EXPECT_EQ(part.OpeningY[1], 0.8f);
    EXPECT_EQ(part.OpeningPos[1].text, "C");
    EXPECT_EQ(part.DeductConcrete[1], 1);  // the default after the message
    EXPECT_EQ(part.DeductFormwork[1], 0);
    EXPECT_EQ(part.DeductRebar[1], 0);
}

TEST_F(LstSlabPageTest, ShiftDeleteMovesTheRowsUp) {
    OpeningCells cells = Filled();
    DeleteOpeningRow(cells, 2);
    EXPECT_EQ(cells[0][0], "1");
    EXPECT_EQ(cells[1][0], "3");
    EXPECT_EQ(cells[2][0], "4");
    EXPECT_EQ(cells[3][0], "5");
    EXPECT_EQ(cells[4], Row{});
    DeleteOpeningRow(cells, 5);
    DeleteOpeningRow(cells, 6);  // no such row
    EXPECT_EQ(cells[3][0], "5");
}

TEST_F(LstSlabPageTest, LeavingTheGridStoresEveryRow) {
    ListMenu m = Page(kLstRPlate);
    auto& part = m.Work.RPlateVoid;
    for (std::size_t i = 0; i < kOpenings; ++i) {
        part.OpeningX[i] = 9;
        part.DeductRebar[i] = 1;
    }
    OpeningCells cells;
    cells[0] = {"2", "3", "d", "0", "x", "1"};
    cells[1] = {"", "3", "B", "1", "1", "1"};  // no X size: cleared whatever the rest holds
    cells[2] = {"1", "1", "Q", "1", "1", "0"};
    messages.shown.clear();
    StoreOpenings(m, cells);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kOpeningPosMessage});
    EXPECT_EQ(cells[2][2], "A");
    EXPECT_EQ(part.OpeningX[0], 2.f);
    EXPECT_EQ(part.OpeningY[0], 3.f);
    EXPECT_EQ(part.OpeningPos[0].text, "D");
    EXPECT_EQ(part.DeductConcrete[0], 0);
    EXPECT_EQ(part.DeductFormwork[0], 0);
    EXPECT_EQ(part.DeductRebar[0], 1);
    for (std::size_t i : {1u, 3u, 4u}) {
        EXPECT_EQ(part.OpeningX[i], 0.f) << i;
        EXPECT_EQ(part.OpeningY[i], 0.f) << i;
        EXPECT_EQ(part.DeductRebar[i], 0) << i;
        EXPECT_TRUE(part.OpeningPos[i].text.empty()) << i;
    }
    EXPECT_EQ(part.OpeningPos[2].text, "A");
    EXPECT_TRUE(m.Work.SlabVoid.OpeningPos[0].text.empty());
}

TEST_F(LstSlabPageTest, ButtonsFillTheCurrentRow) {
    ListMenu m = Page(kLstSlab);
    OpeningCells cells;
    OpeningCell at = PressDeduction(m, cells, {2, 1}, true);
    EXPECT_EQ(cells[0][3], "1");
    EXPECT_EQ(at.Col, 5);
    EXPECT_EQ(at.Row, 1);
    at = PressDeduction(m, cells, {6, 5}, false);
    EXPECT_EQ(cells[4][5], "0");
    EXPECT_EQ(at.Col, 1);
    EXPECT_EQ(at.Row, 5);
    EXPECT_EQ(m.Work.SlabVoid.DeductConcrete[0], 1);

    at = PressPosition(m, cells, {1, 2}, 'C');
    EXPECT_EQ(cells[1][2], "C");
    EXPECT_EQ(m.Work.SlabVoid.OpeningPos[1].text, "C");
    EXPECT_EQ(at.Col, 4);  // the slab page goes on to the deductions
    ListMenu plate = Page(kLstRPlate);
    at = PressPosition(plate, cells, {1, 2}, 'B');
    EXPECT_EQ(at.Col, 1);
    EXPECT_EQ(cells[1][2], "B");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LstSlabPageTest, OpeningsShownFromTheRecord) {
    ListMenu m = Page(kLstSlab);
    EXPECT_FALSE(HasOpenings(m));
    auto& part = m.Work.SlabVoid;
    part.OpeningX[1] = 1.5f;
    part.OpeningY[1] = 2;
    part.OpeningPos[1].text = "C";
    part.DeductConcrete[1] = 1;
    part.DeductRebar[1] = 2;
    part.OpeningY[3] = 4;  // no X size: no opening
    const OpeningCells cells = ShowOpenings(m);
    EXPECT_EQ(cells[1], (Row{"1.500", "2.000", "C", "1", "0", "1"}));
    EXPECT_EQ(cells[3], Row{});
    EXPECT_EQ(cells[0], Row{});
    EXPECT_TRUE(HasOpenings(m));
}

}  // namespace
}  // namespace tesk
