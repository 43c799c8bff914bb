#include <gtest/gtest.h>

#include "core/lists/LstCopy.h"
#include "core/lists/LstEntry.h"
#include "core/lists/LstNames.h"
#include "support/ListFixtures.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

class LstCopyTest : public ::testing::Test {
  protected:
    test::ListGlobals globals{5, 1, 3};
    test::ScriptedMessages messages;
    ListMenu m;
};

// "=" names the entry before the working one, checked against the floor it is copied from.
TEST_F(LstCopyTest, CopySourceOnTheCopyFloor) {
    m.LstKind = kLstGirder;
    m.Data.Girders[3].resize(4);
    m.Data.Girders[3][1].Name.text = "G2";
    m.Data.Girders[4].resize(1);
    m.Data.Girders[4][0].Name.text = "G2";
    struct Case {
        int32_t lstIndex, copyFloor;
        const char* text;
        int32_t want;
    } const cases[] = {
        {3, 3, "=", 2},          {3, 3, "-", 2},
        {0, 3, "=", kNotFound},  {3, 4, "=", kNotFound},  // floor 4 has no entry 2
        {1, 4, "=", 0},          {3, 4, "G2", 0},
        {1, 3, "G2", kNotFound}, {3, 5, "=", kNotFound},
    };
    for (const auto& c : cases) {
        m.LstIndex = c.lstIndex;
        m.CopyFloor = c.copyFloor;
        EXPECT_EQ(FindCopySource(m, c.text), c.want) << c.text << " " << c.lstIndex << " " << c.copyFloor;
    }
    m.LstKind = kLstColumn;
    EXPECT_EQ(FindCopySource(m, "G2"), kNotFound);  // refused by the prefix rule
}

TEST_F(LstCopyTest, CopiesAWholeEntryUnderTheWorkingName) {
    m.LstKind = kLstWall;
    m.Data.Walls.resize(4);
    m.Data.Walls[3].Name.text = "W3";
    m.Data.Walls[3].TopThickness = 0.2f;
    m.LstIndex = 4;
    EXPECT_FALSE(CopyLstEntry(m, 4, 3, 3, false));
    EXPECT_EQ(messages.LastText(), kCopyNoName);
    EXPECT_EQ(m.EntryCopied, 0);
    m.Work.Wall.Name.text = "W7";
    ASSERT_TRUE(CopyLstEntry(m, 4, 3, 3, false));
    EXPECT_EQ(m.EntryCopied, 1);
    ASSERT_EQ(m.Data.Walls.size(), 5u);
    EXPECT_EQ(m.Data.Walls[4].Name.text, "W7");
    EXPECT_EQ(m.Data.Walls[4].TopThickness, 0.2f);
    EXPECT_FALSE(CopyLstEntry(m, 4, 9, 3, false));  // no such source
}

TEST_F(LstCopyTest, GirdersFromAnotherFloorAndGroundGirders) {
    m.LstKind = kLstGirder;
    m.Data.Girders[4].resize(1);
    m.Data.Girders[4][0].Name.text = "G1";
    m.Data.Nunos[4].resize(1);
    m.Data.Nunos[4][0].Name.text = "N1";
    m.Work.Girder.Name.text = "FG1";
    ASSERT_TRUE(CopyLstEntry(m, 0, 0, 4, false));
    ASSERT_EQ(m.Data.Girders[3].size(), 1u);
    EXPECT_EQ(m.Data.Girders[3][0].Name.text, "FG1");
    EXPECT_EQ(m.Data.Girders[3][0].CalcEarthwork, 1);
    EXPECT_EQ(m.Data.Nunos[3][0].Name.text, "N1");
}

TEST_F(LstCopyTest, SlabsWithAndWithoutOpenings) {
    m.LstKind = kLstSlab;
    m.Data.Slabs.resize(2);
    m.Data.SlabVoids.resize(2);
    m.Data.Slabs[0].Thickness = 0.15f;
    m.Data.SlabVoids[0].OpeningX[0] = 1.f;
    m.Data.SlabVoids[0].OpeningPos[0].text = "A";
    m.Data.SlabVoids[1].Flag0 = 1;  // a void slab
    struct Case {
        MsgResult answer;
        float openingX;
    } const cases[] = {{MsgResult::Yes, 1.f}, {MsgResult::No, 0.f}};
    for (const auto& c : cases) {
        m.Work.Slab = {};
        m.Work.SlabVoid = {};
        m.Work.Slab.Name.text = "S9";
        messages.Answer({c.answer});
        ASSERT_TRUE(CopyLstEntry(m, 2, 0, 3, false));
        EXPECT_EQ(m.Data.Slabs.back().Thickness, 0.15f);
        EXPECT_EQ(m.Data.SlabVoids.back().OpeningX[0], c.openingX);
        m.Data.Slabs.pop_back();
        m.Data.SlabVoids.pop_back();
    }
    m.Work.Slab.Name.text = "S9";
    EXPECT_FALSE(CopyLstEntry(m, 2, 1, 3, false));
    EXPECT_EQ(messages.LastText(), "通常のスラブとボイドスラブ間でコピーはできません。");
    EXPECT_EQ(m.Data.Slabs.size(), 2u);
}

TEST_F(LstCopyTest, AdditionalPartAppendOrOverwrite) {
    m.LstKind = kLstFooting;
    FootingLstRecord src;
    src.Name.text = "F1";
    for (std::size_t i = 0; i < 3; ++i) src.AddPart.Concrete[i].Formula.text = "s" + std::to_string(i);
    src.AddPart.Formwork[0].Formula.text = "k0";
    src.AddPart.Formwork[0].Kind = 4;
    m.Data.Footings = {src};
    struct Case {
        MsgResult answer;
        int usedConcrete, usedFormwork;
        const char* line9;      // concrete line 9 afterwards
        const char* formwork0;  // formwork line 0 afterwards
        const char* rebar0;
    } const cases[] = {
        {MsgResult::Yes, 9, 10, "s0", "w0", "r"},
        {MsgResult::Yes, 10, 2, "w9", "w0", "r"},
        {MsgResult::No, 9, 10, "", "k0", ""},
    };
    for (const auto& c : cases) {
        m.Work.Footing = {};
        m.Work.Footing.Name.text = "F2";
        for (int i = 0; i < c.usedConcrete; ++i)
            m.Work.Footing.AddPart.Concrete[static_cast<std::size_t>(i)].Formula.text =
                "w" + std::to_string(i);
        for (int i = 0; i < c.usedFormwork; ++i)
            m.Work.Footing.AddPart.Formwork[static_cast<std::size_t>(i)].Formula.text =
                "w" + std::to_string(i);
        m.Work.Footing.AddPart.Rebar[0].Formula.text = "r";
        m.Work.Footing.H1 = 0.3f;
        messages.Answer({c.answer});
        m.LstIndex = 1;
        ASSERT_TRUE(CopyLstAddPart(m, 1, 0, 3));
        const auto& a = m.Data.Footings.back().AddPart;
        EXPECT_EQ(a.Concrete[9].Formula.text, c.line9);
        EXPECT_EQ(a.Formwork[0].Formula.text, c.formwork0);
        EXPECT_EQ(a.Rebar[0].Formula.text, c.rebar0);
        EXPECT_EQ(m.Data.Footings.back().H1, 0.3f);  // the rest of the entry stays
        if (c.usedFormwork == 2) {
            EXPECT_EQ(a.Formwork[2].Formula.text, "k0");
            EXPECT_EQ(a.Formwork[2].Kind, 4);
            EXPECT_EQ(a.Concrete[9].Formula.text, "w9");
        }
        m.Data.Footings.pop_back();
    }
}

}  // namespace
}  // namespace tesk
