#include <gtest/gtest.h>

#include <algorithm>

#include "core/lists/TateguPrint.h"
#include "support/RecordingCanvas.h"

namespace tesk {
namespace {

// Types T1..Tn of shape 01; T1 has a wall beam and a zero size b.
std::vector<TateguRow> Types(int n) {
    std::vector<TateguRow> types(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        types[i].Type.Name = "T" + std::to_string(i + 1);
        types[i].Type.Shape = "01";
        types[i].Type.Sizes = {"0.900", "2.100", "", "", ""};
    }
    types[0].WallBeam.Name = "G1";
    types[0].Type.Sizes[1] = "0.000";
    return types;
}

bool Has(const test::RecordingCanvas& c, const std::string& call) {
    return std::find(c.calls.begin(), c.calls.end(), call) != c.calls.end();
}

std::string Text(int x, int y, const std::string& s) {
    return "text " + std::to_string(x) + "," + std::to_string(y) + " \"" + s + "\" font 8 000000";
}

// A page of 2000 x 1400: T = 175, column width (2000 - 200) / 18 = 100, row height
// (1400 - 175) / 32 = 38, bottom edge 1400 - 38 = 1362.
TEST(TateguPrint, LaysOutTheFrameHeadersAndTypesOfAPage) {
    const std::vector<TateguRow> types = Types(61);
    EXPECT_EQ(TateguPageCount(0), 0);
    EXPECT_EQ(TateguPageCount(60), 1);
    EXPECT_EQ(TateguPageCount(61), 2);

    test::RecordingCanvas c(2000, 1400);
    DrawTateguPage(c, types, 0, "物件A");
    const std::vector<std::string> expected = {
        "rect 200,175 1999,1361 pen 000000 brush FFFFFF",
        "line 300,175 300,1361 pen 000000 w3",
        "line 1900,175 1900,1361 pen 000000 w3",
        "line 200,213 2000,213 pen 000000 w3",
        "line 200,1315 2000,1315 pen 000000 w3",
        Text(210, 146, "建具開口　"),  // T - T/6
        Text(210, 1364, "物件A"),      // B + T/75
        Text(1600, 1364, "建具開口"),
        Text(210, 180, "No"),  // T + T/30, each column line + 10
        Text(310, 180, "建具名称"),
        Text(410, 180, "形状"),
        Text(510, 180, ""),
        Text(610, 180, "a"),
        Text(1010, 180, "e"),
        Text(1110, 180, "No"),
        Text(1910, 180, "e"),
        // type 1: row 1 of block 1 at T + R + T/60, each cell padded to 8 and 5 right of its line
        Text(205, 215, "       1"),
        Text(305, 215, "      T1"),
        Text(405, 215, "      01"),
        Text(505, 215, "      G1"),
        Text(605, 215, "   0.900"),
        Text(705, 215, "     ..."),  // a zero size
        Text(805, 215, "        "),
        // type 30 at the foot of block 1, type 31 at the head of block 2
        Text(205, 1317, "      30"),
        Text(1105, 215, "      31"),
        Text(1205, 215, "     T31"),
        Text(1105, 1317, "      60"),
    };
    for (const auto& call : expected) EXPECT_TRUE(Has(c, call)) << call;
    // 1 frame, 17 + 30 lines, 3 titles, 18 headers, 60 types of 9 cells.
    EXPECT_EQ(c.calls.size(), 1u + 47u + 3u + 18u + 60u * 9u);
    EXPECT_FALSE(Has(c, Text(205, 253, "      61")));

    test::RecordingCanvas second(2000, 1400);
    DrawTateguPage(second, types, 1, "物件A");
    EXPECT_TRUE(Has(second, Text(205, 215, "      61")));
    EXPECT_TRUE(Has(second, Text(305, 215, "     T61")));
    EXPECT_EQ(second.calls.size(), 1u + 47u + 3u + 18u + 9u);
}

TEST(TateguPrint, PrintsTheRowsWithAShape) {
    TateguRows rows = EmptyTateguRows();
    rows[0].Type = {"W1", "01", {"1.000", "", "", "", ""}, {}};
    rows[2].Type = {"W3", "14", {"1.000", "", "", "", ""}, {}};
    rows[3].Type.Name = "N4";  // no shape
    const std::vector<TateguRow> list = TateguPrintList(rows);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].Type.Name, "W3");
}

}  // namespace
}  // namespace tesk
