#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/options/Mice_Mouse.h"
#include "support/RecordingCanvas.h"

namespace tesk {
namespace {

class MiceMouseTest : public ::testing::Test {
  protected:
    void Paint() {
        canvas.calls.clear();
        rail.calls.clear();
        PaintSectionPictures(s, canvas, 680, 360, &rail, 280, 360);
    }
    bool Has(const test::RecordingCanvas& c, std::string_view head) const {
        return std::any_of(c.calls.begin(), c.calls.end(),
                           [&](const std::string& x) { return x.starts_with(head); });
    }
    OptCalState s;
    test::RecordingCanvas canvas{680, 360}, rail{280, 360};
};

TEST_F(MiceMouseTest, TheStairPictureStandsOnItsUnit) {
    s.CurMemberType = kStairType;
    Paint();
    // u = (680 - 20) / 13 = 50.8, rounded 51; X0 = 670, Y0 = 360 div 2 + 3 * 51 = 333.
    // Mark ① at (-3.5u + 7, -0.5u + 7): 178.5 and 25.5 round to the even 178 and 26: (499, 314).
    ASSERT_EQ(s.LabelAnchors.size(), 20u);
    EXPECT_EQ(s.LabelAnchors[0].x, 499);
    EXPECT_EQ(s.LabelAnchors[0].y, 314);
    EXPECT_TRUE(Has(canvas, "text 492,307 \"①\""));
    // The floor in silver from (670, 333) to (670 - 102, 333).
    EXPECT_TRUE(Has(canvas, "line 670,333 568,333 pen C0C0C0"));
    // The handrail: v = 280 / 7 = 40, X2 = 160, Y2 = 180 + 120 = 300; its wall a green outline.
    EXPECT_TRUE(Has(rail, "polyline 160,300 120,300 120,60 160,60 160,300 pen 008000"));
    // Mark 13 (①) at (-2.5v + 7, -2v + 7) = (67, 227).
    EXPECT_EQ(s.LabelAnchors[13].x, 67);
    EXPECT_EQ(s.LabelAnchors[13].y, 227);
}

TEST_F(MiceMouseTest, AMarkWithinTenPixelsIsHighlightedAndStays) {
    s.CurMemberType = kStairType;
    Paint();
    const CanvasPoint a = s.LabelAnchors[0];
    EXPECT_FALSE(HoverSectionPicture(s, a.x + 10, a.y));  // 10 is not below 10
    EXPECT_EQ(s.HighlightLabel, 0);
    EXPECT_TRUE(HoverSectionPicture(s, a.x + 9, a.y));
    EXPECT_EQ(s.HighlightLabel, 1);
    EXPECT_FALSE(HoverSectionPicture(s, 5, 5));  // off every mark: it stays red
    EXPECT_EQ(s.HighlightLabel, 1);
    EXPECT_FALSE(HoverSectionPicture(s, a.x, a.y));  // back on the same mark: nothing anew
    Paint();
    EXPECT_TRUE(Has(canvas, "text 492,307 \"①\" font 9 0000FF"));
    const CanvasPoint r = s.LabelAnchors[15];
    EXPECT_TRUE(HoverRailPicture(s, r.x, r.y + 3));
    EXPECT_EQ(s.HighlightLabel, 16);
}

TEST_F(MiceMouseTest, TheLowerMarkWinsWhereTwoAreInReach) {
    s.CurMemberType = 9;
    Paint();
    // Parapet marks ② and ③ at -1.5u + 14 and -u + 14: u = (360 - 80) / 6 = 46.7, 47; -70.5
    // rounds to the even -70, so they stand 23 apart.
    const CanvasPoint two = s.LabelAnchors[1], three = s.LabelAnchors[2];
    EXPECT_EQ(three.x - two.x, 23);
    s.LabelAnchors[2] = {two.x + 5, two.y};
    EXPECT_TRUE(HoverSectionPicture(s, two.x + 3, two.y));
    EXPECT_EQ(s.HighlightLabel, 2);
}

TEST_F(MiceMouseTest, TheParapetsInnerBarStaysRedFromMarkTwoToThree) {
    s.CurMemberType = 10;
    Paint();
    ASSERT_EQ(s.LabelAnchors.size(), 11u);
    // X0 = 340 + 94 = 434, Y0 = 180 + 141 = 321; the inner bar from (-1.5u - 6, -6u + 12) =
    // (434 - 70 - 6, 321 - 282 + 12) down to the slab.
    const std::string innerBar = "polyline 358,51 358,321 pen ";
    s.HighlightLabel = 2;
    Paint();
    EXPECT_TRUE(Has(canvas, innerBar + "0000FF"));
    s.HighlightLabel = 3;
    Paint();
    EXPECT_TRUE(Has(canvas, innerBar + "0000FF"));
    s.HighlightLabel = 4;
    Paint();
    EXPECT_TRUE(Has(canvas, innerBar + "000000"));
    EXPECT_TRUE(Has(canvas, "text 434,307 \"アゴなしの場合、AとBのみ入力\""));
}

// The two notes under the parapet stand 0.45 u apart; on a picture 200 pixels high (u = 20)
// that is less than a line, and the second goes a line below the first.
TEST_F(MiceMouseTest, TheParapetNotesDoNotOverlapOnALowPicture) {
    s.CurMemberType = 9;
    for (const int height : {360, 200}) {
        SCOPED_TRACE(height);
        test::RecordingCanvas low{680, height};
        PaintSectionPictures(s, low, 680, height, nullptr, 0, 0);
        std::vector<int> ys;
        for (const std::string& call : low.calls)
            if (call.find("アゴ") != std::string::npos)
                ys.push_back(std::stoi(call.substr(call.find(',') + 1)));
        ASSERT_EQ(ys.size(), 2u);
        EXPECT_GE(ys[1] - ys[0], low.TextHeight("アゴなしの場合、AとBのみ入力"));
    }
}

TEST_F(MiceMouseTest, TheBalconyPageHasNoPicture) {
    s.CurMemberType = 11;
    s.SectionPage = 2;
    Paint();
    EXPECT_TRUE(canvas.calls.empty());
    EXPECT_FALSE(HoverSectionPicture(s, 10, 10));
}

}  // namespace
}  // namespace tesk
