#include <gtest/gtest.h>

#include <algorithm>

#include "core/shiyo/ShiyoPageView.h"
#include "core/shiyo/ShiyoPrint.h"
#include "core/state/ProjectState.h"
#include "support/RecordingCanvas.h"
#include "support/TextExtents.h"

namespace tesk {
namespace {

// A 3000 x 2100 page: W 2990, H 2000, unit 266, left 2, top 166, column width 249, row height 36,
// bottom 1964; cells at x = 6 + 249 c, y = 174 + 36 r.
class ShiyoPrintTest : public ::testing::Test {
  protected:
    ShiyoPrintTest() : canvas(3000, 2100) {
        data.Names = ShiyoNames::Defaults();
        data.Names.Names[1] = "標準";
        data.Rules.PageName(ShiyoPage::Beam, 1, 2) = "G1";
        const std::size_t anchor = kBeamFields.anchor;
        ShiyoRule& r = data.Rules.At(ShiyoPage::Beam, 1, 1, 2);  // grade column 1
        r.SetText(anchor + 11 * 1, "35d");
        r.SetText(anchor + BeamFields::TopBarOffset + 11 * 1, "35d");
        r.SetText(anchor + 11 * 14, "40d");  // shown in row 8 + 11
        r.SetText(anchor + BeamFields::TopBarOffset + 11 * 14, "45d");
    }
    // Grade names in row 0 of grid columns 2 and 3 only; every other cell names itself.
    static std::string Grid(int c, int r) {
        if (r == 0) return c == 2 ? "規格なし" : c == 3 ? "SD345" : c < 2 ? "項目" : "";
        return std::to_string(c) + "/" + std::to_string(r);
    }
    bool Has(const std::string& call) const {
        return std::find(canvas.calls.begin(), canvas.calls.end(), call) != canvas.calls.end();
    }
    bool HasTextAt(int x, int y) const {
        const std::string prefix = "text " + std::to_string(x) + "," + std::to_string(y) + " ";
        return std::any_of(canvas.calls.begin(), canvas.calls.end(),
                           [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
    }
    test::RecordingCanvas canvas;
    ShiyoData data;
};

TEST_F(ShiyoPrintTest, TheFrameIsRuledFromThePageSize) {
    PrintShiyoMemberPage(canvas, data, 1, ShiyoPage::Wall, 0, Grid);
    EXPECT_EQ(AppState().PrintUnit, 266);
    const char* lines[] = {
        "line 2,166 2989,166 pen 000000 w6",   "line 2989,166 2989,1963 pen 000000 w6",
        "line 2989,1963 2,1963 pen 000000 w6", "line 2,1963 2,166 pen 000000 w6",
        "line 251,166 251,1930 pen 000000 w2", "line 2741,166 2741,1930 pen 000000 w2",
        "line 2,202 2990,202 pen 000000 w6",   "line 2,238 2990,238 pen 000000 w2",
        "line 2,1894 2990,1894 pen 000000 w2",
    };
    for (const char* line : lines) EXPECT_TRUE(Has(line)) << line;
    EXPECT_FALSE(Has("line 2,1930 2990,1930 pen 000000 w2"));  // R - 1 rules only
    EXPECT_TRUE(Has("text 90,111 \"仕様 {標準}   壁/\" font 12 000000"));
    EXPECT_TRUE(Has("text 6,210 \"0/1\" font 8 000000"));
    EXPECT_TRUE(Has("text 753,1902 \"3/48\" font 8 000000"));
}

TEST_F(ShiyoPrintTest, GradeColumnsWithoutAGradeAreLeftOut) {
    PrintShiyoMemberPage(canvas, data, 1, ShiyoPage::Wall, 0, Grid);
    EXPECT_TRUE(HasTextAt(6 + 249 * 2, 174 + 36 * 5));
    EXPECT_TRUE(HasTextAt(6 + 249 * 3, 174 + 36 * 5));
    for (int c = 4; c < kShiyoGridColumns; ++c) EXPECT_FALSE(HasTextAt(6 + 249 * c, 174 + 36 * 5)) << c;
}

TEST_F(ShiyoPrintTest, BeamPagesPrintBothAnchoragesOfEveryRow) {
    PrintShiyoMemberPage(canvas, data, 1, ShiyoPage::Beam, 2, Grid);
    EXPECT_TRUE(Has("text 90,111 \"仕様 {標準}   梁/G1\" font 12 000000"));
    EXPECT_TRUE(Has("text 6,462 \"定着/主筋(トップ筋)\" font 8 000000"));
    EXPECT_TRUE(Has("text 753,498 \"35d(〃)\" font 8 000000"));   // row 9: anchorage 1
    EXPECT_TRUE(Has("text 753,858 \"40d(45d)\" font 8 000000"));  // row 19: anchorage 14
    EXPECT_FALSE(HasTextAt(6 + 249 * 2, 498));                    // 規格なし holds none
    EXPECT_FALSE(HasTextAt(753, 1218));  // row 29 shows its anchorages, and there are none
    EXPECT_TRUE(Has("text 753,1254 \"3/30\" font 8 000000"));  // past the anchorage rows: the grid
    EXPECT_TRUE(Has("text 255,498 \"1/9\" font 8 000000"));    // label columns: the grid
}

TEST_F(ShiyoPrintTest, PageEightIsTitledByItsSection) {
    PrintShiyoMemberPage(canvas, data, 1, ShiyoPage::Doma, 0, Grid);
    EXPECT_TRUE(Has("text 90,111 \"仕様 {標準}   土間/\" font 12 000000"));
}

TEST_F(ShiyoPrintTest, CoefficientColumnsWithoutASymbolAreLeftOut) {
    const auto table = [](int c, int r) -> std::string {
        if (r == 0) return c >= 1 && c <= 7 ? "L" + std::to_string(c) : "";
        return std::to_string(c) + "/" + std::to_string(r);
    };
    PrintShiyoCoefficients(canvas, data, 1, table);
    EXPECT_TRUE(Has("text 90,111 \"仕様 {標準} \" font 12 000000"));
    EXPECT_TRUE(Has("text 6,1254 \"0/30\" font 8 000000"));
    EXPECT_TRUE(HasTextAt(6 + 249 * 7, 174 + 36 * 30));
    EXPECT_FALSE(HasTextAt(6 + 249 * 8, 174 + 36 * 30));
    EXPECT_FALSE(HasTextAt(6 + 249 * 10, 174));
    EXPECT_FALSE(HasTextAt(6, 174 + 36 * 31));
}

// An A4 page at 300 dpi: W 3498, unit 311, left 2, column width 291, a margin of 311 / 60 = 5
// each side. A byte of a font of n points is n x 300 / 144 wide: 281 units hold 21 bytes at 6
// points (262) but not at 7 (306), and 19 bytes at 7 (277) but not at 8 (316).
TEST_F(ShiyoPrintTest, EveryCaptionStaysInsideItsColumn) {
    struct Case {
        ShiyoPage page;
        const char* longest;  // a caption too long for its column at 8 points
        int size;             // the size it is drawn in
    };
    const Case cases[] = {
        {ShiyoPage::Wall, "縦筋梁定着上部(外側）", 6},
        {ShiyoPage::Beam, "定着/主筋(トップ筋)", 7},
    };
    for (const Case& k : cases) {
        test::RecordingCanvas page(3508, 2480, 300);
        const auto grid = [&](int c, int r) -> std::string {
            if (c == 0) return r == 0 ? std::string() : ShiyoRowGroup(k.page, r, false);
            if (c == 1) return ShiyoRowCaption(k.page, r, false);
            return c == 2 && r == 0 ? "規格なし" : "";
        };
        PrintShiyoMemberPage(page, data, 1, k.page, 0, grid);
        ASSERT_GT(page.textBoxes.size(), 20u);
        EXPECT_EQ(test::TextsOnVerticalRules(page, 5), std::vector<std::string>{});
        bool longestSeen = false;
        for (const test::RecordedText& t : page.textBoxes) {
            if (t.text == k.longest) {
                longestSeen = true;
                EXPECT_EQ(t.size, k.size) << t.text;
            } else if (t.text == "継手(d,m)") {
                EXPECT_EQ(t.size, 8);  // a caption that fits keeps the size
            }
        }
        EXPECT_TRUE(longestSeen) << k.longest;
        EXPECT_EQ(page.font.size, 8);
    }
}

TEST(AnchorPairText, EqualTextsShowTheDittoMark) {
    EXPECT_EQ(AnchorPairText("35d", "35d"), "35d(〃)");
    EXPECT_EQ(AnchorPairText("35d", "40d"), "35d(40d)");
    EXPECT_EQ(AnchorPairText("35d", ""), "35d()");
    EXPECT_EQ(AnchorPairText("", ""), "");
}

}  // namespace
}  // namespace tesk
