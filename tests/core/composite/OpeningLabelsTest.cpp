#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/composite/OpeningLabels.h"
#include "support/RecordingCanvas.h"

namespace tesk {
namespace {

using Calls = std::vector<std::string>;
using test::RecordingCanvas;

// Plan: x = 50 X + 10, y = 400 - 50 Y. Section: x = 10 X + 100, y = 500 - 10 Z.
ComplexView View() {
    ComplexView v;
    v.PlanScale = 0.05f;
    v.PlanOriginX = 10;
    v.PlanOriginY = 400;
    v.SectionScale = 0.01f;
    v.SectionOriginX = 100;
    v.SectionOriginY = 500;
    return v;
}

TEST(OpeningLabels, AnOpeningIsNamedAtItsLabelPointInTheColoursOfItsSelection) {
    // (2, 3) is (110, 250); three bytes are 18 pixels: the corner at (110 - 9, 250 - 4).
    std::vector<FixRecord> openings(2);
    openings[0].Reserved0 = 1;
    openings[0].Name.Set("AW1");
    openings[0].X2 = 2;
    openings[0].Y2 = 3;
    openings[1].Name.Set("窓");  // two bytes: 6 pixels to the left
    openings[1].X2 = 1;
    openings[1].Y2 = 1;
    RecordingCanvas canvas;
    DrawOpeningLabel(canvas, View(), openings, 0);
    EXPECT_EQ(canvas.calls, Calls{"text 101,246 \"AW1\" font 8 FFFFFF"});
    EXPECT_EQ(canvas.brush.color, clRed);
    canvas.calls.clear();
    DrawOpeningLabels(canvas, View(), openings);
    EXPECT_EQ(canvas.calls,
              (Calls{"text 101,246 \"AW1\" font 8 FFFFFF", "text 54,346 \"窓\" font 8 FF00FF"}));
    EXPECT_EQ(canvas.brush.color, clWhite);
    canvas.calls.clear();
    DrawOpeningLabel(canvas, View(), openings, 2);
    DrawOpeningLabel(canvas, View(), openings, -1);
    EXPECT_TRUE(canvas.calls.empty());
}

TEST(OpeningLabels, ASlitIsLabelledByItsDirectionAndThickenedTowardsItsSide) {
    // The line from (1, 2) to (1, 4) is (110, 480)-(110, 460) on the section.
    const struct {
        int32_t code;
        const char* label;
        int dx, dy;
    } cases[] = {
        {5, "H", 0, -1},  // 5 mod 4 = 1: up
        {6, "V", -1, 0},  // left
        {0, "V", 1, 0},   // right
        {11, "H", 0, 1},  // down
        {12, "", 0, 0},   // no side: three times in place
        {-1, "", 0, 0},
    };
    for (const auto& c : cases) {
        std::vector<SlitRecord> slits(1);
        slits[0].Position = c.code;
        slits[0].PlanX = 2;
        slits[0].PlanY = 3;
        RecordingCanvas labels;
        DrawSlitLabels(labels, View(), slits);
        const int half = c.label[0] ? 3 : 0;
        EXPECT_EQ(labels.calls,
                  Calls{"text " + std::to_string(110 - half) + ",246 \"" + c.label + "\" font 8 FF00FF"})
            << c.code;
        RecordingCanvas section;
        DrawThickSectionLine(section, View(), false, 1, 2, 1, 4, c.code);
        Calls expected;
        for (int pass = 0; pass < 3; ++pass)
            expected.push_back("line " + std::to_string(110 + pass * c.dx) + "," +
                               std::to_string(480 + pass * c.dy) + " " + std::to_string(110 + pass * c.dx) +
                               "," + std::to_string(460 + pass * c.dy) + " pen 008000 w1");
        EXPECT_EQ(section.calls, expected) << c.code;
    }
    RecordingCanvas flagged;
    DrawThickSectionLine(flagged, View(), true, 1, 2, 1, 4, 5);
    ASSERT_EQ(flagged.calls.size(), 3u);
    EXPECT_EQ(flagged.calls[0], "line 110,480 110,460 pen 0000FF w1");
}

TEST(OpeningLabels, ASelectedSlitIsWhiteOnRed) {
    std::vector<SlitRecord> slits(1);
    slits[0].Reserved0 = 1;
    slits[0].Position = 1;
    RecordingCanvas canvas;
    DrawSlitLabel(canvas, View(), slits, 0);
    DrawSlitLabel(canvas, View(), slits, 1);
    EXPECT_EQ(canvas.calls, Calls{"text 7,396 \"H\" font 8 FFFFFF"});
    EXPECT_EQ(canvas.brush.color, clRed);
}

}  // namespace
}  // namespace tesk
