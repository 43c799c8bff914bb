#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/Canvas.h"
#include "gui/base/PagePrinter.h"
#include "support/PdfText.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

// One row of a table, 8 mm high from 30 mm down, with column lines at 20, 50 and 80 mm, and one
// text in it as a case places it.
struct TextInARow {
    const char* what;
    const char* text;
    double xMm;         // where the text starts; 0 or below: right-aligned to end that far left of 80 mm
    double yMm;         // its top, from the top of the row
    bool ground;        // drawn on a white ground
    const char* found;  // the word the checker finds, or nothing
};

PageDrawer RowPage(const TextInARow& t) {
    return [t](Canvas& c) {
        const double mm = c.PixelsPerInch() / 25.4;
        const auto at = [mm](double v) { return static_cast<int>(v * mm); };
        const int top = at(30), bottom = at(38);
        c.pen.width = 1;
        for (const int y : {top, bottom}) {
            c.MoveTo(at(20), y);
            c.LineTo(at(80), y);
        }
        for (const int x : {20, 50, 80}) {
            c.MoveTo(at(x), top);
            c.LineTo(at(x), bottom);
        }
        c.font.size = 9;
        c.brush.style = t.ground ? BrushStyle::Solid : BrushStyle::Clear;
        const int x = t.xMm <= 0 ? at(80 + t.xMm) - c.TextWidth(t.text) : at(t.xMm);
        c.TextOut(x, top + at(t.yMm), t.text);
    };
}

TEST(PdfRuledLines, FindsTheWordsThatARuleRunsIntoOrThatBreakARule) {
    if (HasDefaultPrinter()) GTEST_SKIP() << "this machine has a printer";
    test::ScriptedMessages messages;
    const TextInARow cases[] = {
        {"inside its cell", "ABC", 21.5, 2.5, true, nullptr},
        {"a figure with its margin", "12.50", -1.5, 2.5, false, nullptr},
        {"starting on its column line", "ABC", 20.2, 2.5, false, nullptr},
        {"across a column line", "ABCDEFGH", 40, 2.5, false, "ABCDEFGH"},
        {"a figure on its right line", "12.50", 0, 2.5, false, "12.50"},
        {"a ground over a column line", "ABCDEFGH", 40, 2.5, true, "ABCDEFGH"},
        {"a ground from a line's middle", "  D13", 50, 2.5, true, "D13"},
        {"on the line across", "ABC", 21.5, 6, false, "ABC"},
    };
    for (const TextInARow& t : cases) {
        const PrintOutcome outcome = PrintPagesAtOnce({RowPage(t)}, "罫線");
        ASSERT_TRUE(outcome.Done) << t.what;
        const std::vector<std::string> expected =
            t.found ? std::vector<std::string>{std::string("page 1: ") + t.found}
                    : std::vector<std::string>{};
        EXPECT_EQ(test::PdfWordsOnRuledLines(outcome.Pdf), expected) << t.what;
    }
}

}  // namespace
}  // namespace tesk
