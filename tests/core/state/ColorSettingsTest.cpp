#include <gtest/gtest.h>

#include <iterator>

#include "core/base/Files.h"
#include "core/state/ColorSettings.h"
#include "core/state/ProjectState.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

TEST(ParseColorNumber, ReadsDecimalAndDollarHex) {
    struct Case {
        const char* text;
        std::optional<Color> expected;
    } cases[] = {
        {"15326136", 0x00E9DBB8},
        {"$00E9DBB8", 0x00E9DBB8},
        {"$e2fbfe", 0x00E2FBFE},
        {"  12", 12},
        {"+5", 5},
        {"0", 0},
        {"-1", 0xFFFFFFFF},
        {"$FFFFFFFF", 0xFFFFFFFF},
        {"-$10", 0xFFFFFFF0},
        {"2147483647", 0x7FFFFFFF},
        {"", std::nullopt},
        {"$", std::nullopt},
        {"-", std::nullopt},
        {"12 ", std::nullopt},
        {"abc", std::nullopt},
        {"1.5", std::nullopt},
        {"$123456789", std::nullopt},
        {"$12G", std::nullopt},
        {"2147483648", std::nullopt},
        {"１２", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseColorNumber(c.text), c.expected) << '"' << c.text << '"';
}

class ColorFile : public ::testing::Test {
  protected:
    test::TempDir dir;
};

TEST_F(ColorFile, StartUpReadsTheFirstTwoLines) {
    struct Case {
        const char* what;
        const char* name;  // nullptr: no file
        std::string bytes;
        Color plan, message;
    } cases[] = {
        {"no file", nullptr, "", kDefaultPlanBackColor, kDefaultMessageBackColor},
        {"CR LF lines", "Color.Tes", "100\r\n200\r\n0\r\n", 100, 200},
        {"name in other case", "COLOR.TES", "100\r\n200\r\n0\r\n", 100, 200},
        {"LF lines", "Color.Tes", "1\n2\n", 1, 2},
        {"CR lines", "Color.Tes", "1\r2\r", 1, 2},
        {"no final line end", "Color.Tes", "7\r\n8", 7, 8},
        {"hex and negative", "Color.Tes", "$0000FF\r\n-1\r\n0\r\n", 0x0000FF, 0xFFFFFFFF},
        {"third line ignored", "Color.Tes", "3\r\n4\r\nnot a real\r\n", 3, 4},
        // Damaged files fall back line by line instead of stopping the start-up.
        {"first line not a number", "Color.Tes", "blue\r\n200\r\n0\r\n", kDefaultPlanBackColor, 200},
        {"second line not a number", "Color.Tes", "100\r\n2OO\r\n0\r\n", 100, kDefaultMessageBackColor},
        {"blank lines", "Color.Tes", "\r\n\r\n", kDefaultPlanBackColor, kDefaultMessageBackColor},
        {"one line only", "Color.Tes", "100\r\n", 100, kDefaultMessageBackColor},
        {"empty file", "Color.Tes", "", kDefaultPlanBackColor, kDefaultMessageBackColor},
        {"binary junk", "Color.Tes", std::string("\x00\xFF\x81", 3), kDefaultPlanBackColor,
         kDefaultMessageBackColor},
    };
    for (const auto& c : cases) {
        test::TempDir prog;
        if (c.name) prog.Write(c.name, c.bytes);
        Settings().PlanBackColor = 1;
        Settings().MessageBackColor = 2;
        ReadColorSettings(prog.Path());
        EXPECT_EQ(Settings().PlanBackColor, c.plan) << c.what;
        EXPECT_EQ(Settings().MessageBackColor, c.message) << c.what;
    }
}

TEST_F(ColorFile, WritesThreeCrLfLines) {
    struct Case {
        Color plan, message;
        double extra;
        const char* expected;
    } cases[] = {
        {kDefaultPlanBackColor, kDefaultMessageBackColor, 0, "15326136\r\n14875646\r\n0\r\n"},
        {0, 0xFFFFFF, 1.5, "0\r\n16777215\r\n1.5\r\n"},
        {0xFFFFFFFF, 1, -2, "-1\r\n1\r\n-2\r\n"},
        {1, 2, 0.1, "1\r\n2\r\n0.1\r\n"},
        {1, 2, 1e20, "1\r\n2\r\n1E20\r\n"},
        {1, 2, 1.5e-5, "1\r\n2\r\n1.5E-5\r\n"},
        {1, 2, 123456789012345.0, "1\r\n2\r\n123456789012345\r\n"},
        {1, 2, 1.0 / 3, "1\r\n2\r\n0.333333333333333\r\n"},
    };
    for (const auto& c : cases) {
        Settings().PlanBackColor = c.plan;
        Settings().MessageBackColor = c.message;
        Settings().ColorExtra = c.extra;
        WriteColorSettings(dir.Path());
        EXPECT_EQ(dir.Read("Color.Tes"), c.expected);
    }
}

TEST_F(ColorFile, WriteReplacesTheFileOfAnySpellingAndReadsBack) {
    dir.Write("color.tes", "1\r\n2\r\n0\r\n");
    Settings().PlanBackColor = 0x123456;
    Settings().MessageBackColor = 0xABCDEF;
    Settings().ColorExtra = 0;
    WriteColorSettings(dir.Path());
    auto entries = std::distance(std::filesystem::directory_iterator(dir.Path()), {});
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(dir.Read("color.tes"), "1193046\r\n11259375\r\n0\r\n");

    Settings().PlanBackColor = Settings().MessageBackColor = 0;
    ReadColorSettings(dir.Path());
    EXPECT_EQ(Settings().PlanBackColor, 0x123456u);
    EXPECT_EQ(Settings().MessageBackColor, 0xABCDEFu);
}

TEST_F(ColorFile, WriteIntoAMissingFolderThrows) {
    EXPECT_THROW(WriteColorSettings(dir / "missing"), FileError);
}

}  // namespace
}  // namespace tesk
