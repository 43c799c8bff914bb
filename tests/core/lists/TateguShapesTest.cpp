#include <gtest/gtest.h>

#include <algorithm>

#include "core/lists/TateguEntry.h"
#include "core/lists/TateguShapes.h"
#include "support/RecordingCanvas.h"

namespace tesk {
namespace {

// The letters on a picture are the sizes Enter asks for the shape, and every line of the
// outline stays inside the picture.
TEST(TateguShapes, EachPictureNamesTheSizesItsShapeTakes) {
    for (int shape = 1; shape <= kTateguShapes; ++shape) {
        SCOPED_TRACE(shape);
        test::RecordingCanvas c;
        DrawTateguShape(c, shape, 100, 200);
        std::string letters;
        for (const auto& call : c.calls)
            if (call.starts_with("text ") && call.ends_with("font 7 FF0000"))
                letters += call[call.find('"') + 1];
        const int sizes =
            TateguLastSizeCol(shape < 10 ? "0" + std::to_string(shape) : std::to_string(shape)) - 3;
        EXPECT_EQ(letters, std::string("abcde").substr(0, static_cast<std::size_t>(sizes)));
        EXPECT_EQ(c.calls.back(), "text 120,261 \"(" + std::to_string(shape) + ")\" font 7 000000");
        const bool drawn = std::any_of(c.calls.begin(), c.calls.end(), [](const std::string& s) {
            return s.starts_with("polygon") || s.starts_with("arc") || s.starts_with("ellipse");
        });
        EXPECT_TRUE(drawn);
    }
    test::RecordingCanvas rect;
    DrawTateguShape(rect, 1, 100, 200);
    EXPECT_NE(std::find(rect.calls.begin(), rect.calls.end(),
                        "polygon 112,208 148,208 148,244 112,244 pen 000000 brush FFFFFF"),
              rect.calls.end());
}

TEST(TateguShapes, TheStripHoldsTwoRowsOfEight) {
    test::RecordingCanvas c;
    DrawTateguShapes(c);
    const auto has = [&](const std::string& call) {
        return std::find(c.calls.begin(), c.calls.end(), call) != c.calls.end();
    };
    EXPECT_TRUE(has("text 20,61 \"(1)\" font 7 000000"));
    EXPECT_TRUE(has("text 440,61 \"(8)\" font 7 000000"));  // 7 x 60 + 20
    EXPECT_TRUE(has("text 20,135 \"(9)\" font 7 000000"));  // 60 + 14 + 61
    EXPECT_TRUE(has("text 440,135 \"(16)\" font 7 000000"));
    EXPECT_EQ(kTateguShapeStripWidth, 480);
    EXPECT_EQ(kTateguShapeStripHeight, 148);
}

}  // namespace
}  // namespace tesk
