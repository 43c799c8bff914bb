#include <gtest/gtest.h>

#include <string>

#include "core/base/EntryCheck.h"
#include "support/ComplexWindowFixture.h"

namespace tesk {
namespace {

using test::ComplexProject;

ComplexMain& FreeOpeningEntry(ComplexProject& p) {
    ComplexMain& w = p.Open();
    w.Button9Click();
    w.State().OpeningGhost = 0;
    w.CheckBox9Click(true);
    return w;
}

TEST(ComplexOpeningEntryTest, TickingShowsTheEntryAndForgetsTheLastSize) {
    ComplexProject p;
    ComplexMain& w = FreeOpeningEntry(p);
    const ComplexWindowState& s = w.State();
    EXPECT_TRUE(s.FreeOpeningEntryShown);
    EXPECT_EQ(s.FreeOpeningW, 9999);
    EXPECT_EQ(s.PlacingFixSize, kNoObject);
    EXPECT_EQ(s.OpeningGhost, 1);
    w.CheckBox9Click(false);
    EXPECT_FALSE(s.FreeOpeningEntryShown);
}

TEST(ComplexOpeningEntryTest, TypedSizesAreMillimetresAndWOrHTheWholeWall) {
    struct Case {
        const char* typed;
        float w, h;                 // m
        const char *wText, *hText;  // the size texts of the new entry
        const char* shown;          // its size in the list
    };
    // 900 mm is 0.9 m; W and H stand for the wall's whole size, 8888.
    const Case cases[] = {
        {"900*2100", 0.9f, 2.1f, "0.900", "2.100", "(0.900x2.100)"},
        {"W*1500", 8888, 1.5f, "8888", "1.500", "(Wx1.500)"},
        {"600*h", 0.6f, 8888, "0.600", "8888", "(0.600xH)"},
    };
    for (const Case& c : cases) {
        ComplexProject p;
        ComplexMain& w = FreeOpeningEntry(p);
        const std::size_t before = w.Store().FixSizeList.size();
        w.Edit4Enter(c.typed);
        const ComplexWindowState& s = w.State();
        EXPECT_FLOAT_EQ(s.FreeOpeningW, c.w) << c.typed;
        EXPECT_FLOAT_EQ(s.FreeOpeningH, c.h) << c.typed;
        ASSERT_EQ(w.Store().FixSizeList.size(), before + 1) << c.typed;
        const FixSizeRecord& added = w.Store().FixSizeList.back();
        EXPECT_EQ(added.Name.Text(), "Fx" + std::to_string(before)) << c.typed;
        EXPECT_EQ(added.Sizes[0].Text(), c.wText) << c.typed;
        EXPECT_EQ(added.Sizes[1].Text(), c.hText) << c.typed;
        EXPECT_EQ(s.PlacingFixSize, static_cast<int32_t>(before));
        EXPECT_EQ(s.FixtureIndex, static_cast<int32_t>(before));
        ASSERT_EQ(s.FixtureItems.size(), before + 1);
        EXPECT_EQ(s.FixtureItems.back(), " Fx" + std::to_string(before) + " " + c.shown + " ") << c.typed;
        EXPECT_FALSE(s.FreeOpeningEntryShown);
        EXPECT_FALSE(s.CheckBox9Checked);
    }
    // The outline of 900 x 2100 is half of it each side of the centre.
    ComplexProject p;
    ComplexMain& w = FreeOpeningEntry(p);
    w.Edit4Enter("900*2100");
    EXPECT_FLOAT_EQ(w.Store().FixSizeList.back().MaxX, 0.45f);
    EXPECT_FLOAT_EQ(w.Store().FixSizeList.back().MaxY, 1.05f);
}

TEST(ComplexOpeningEntryTest, AnIncompleteOrBadSizeAddsNothing) {
    ComplexProject p;
    ComplexMain& w = FreeOpeningEntry(p);
    const std::size_t before = w.Store().FixSizeList.size();
    for (const char* typed : {"900", "900*", "*2100", "9x0*2100", "900*abc"}) {
        p.messages.shown.clear();
        w.Edit4Enter(typed);
        EXPECT_EQ(w.Store().FixSizeList.size(), before) << typed;
        EXPECT_TRUE(w.State().FreeOpeningEntryShown) << typed;
    }
    // The texts that are no numbers got the re-enter message.
    EXPECT_EQ(p.messages.LastText(), kReenterMessage);
}

}  // namespace
}  // namespace tesk

namespace tesk {
namespace {

TEST(ComplexOpeningEntryTest, OpeningPositionsAreResetAfterBothQuestions) {
    test::ComplexProject p;
    ComplexMain& w = p.Open();
    w.Store().FixLists[1] = {FixRecord{}, FixRecord{}};
    w.Store().FixLists[2] = {FixRecord{}};
    for (int f = 1; f <= 2; ++f)
        for (FixRecord& fix : w.Store().FixLists[static_cast<std::size_t>(f)]) fix.CompositeA = 1.5f;
    // Yes then Cancel changes nothing.
    p.messages.Answer({MsgResult::Yes, MsgResult::Cancel});
    w.Button23Click();
    EXPECT_EQ(p.messages.LastText(), "基礎の開口位置を初期設定します。\r\n実行してよろしいですか？");
    EXPECT_FLOAT_EQ(w.Store().FixLists[1][0].CompositeA, 1.5f);
    p.messages.Answer({MsgResult::No});
    w.Button23Click();
    EXPECT_FLOAT_EQ(w.Store().FixLists[1][0].CompositeA, 1.5f);

    p.messages.Answer({MsgResult::Yes, MsgResult::Yes});
    w.Button23Click();
    for (const FixRecord& fix : w.Store().FixLists[1]) EXPECT_FLOAT_EQ(fix.CompositeA, 9999);
    EXPECT_FLOAT_EQ(w.Store().FixLists[2][0].CompositeA, 1.5f);  // other floors keep theirs
}

}  // namespace
}  // namespace tesk
