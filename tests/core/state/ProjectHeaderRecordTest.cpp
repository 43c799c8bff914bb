#include <gtest/gtest.h>

#include "core/state/ProjectHeaderRecord.h"

namespace tesk {
namespace {

TEST(ProjectHeaderRecord, LaysOutBukkenTes) {
    ProjectHeaderRecord h;
    h.Name = "テストビル新築工事";
    h.Site = "東京都";
    h.FloorsBelow = 1;
    h.FloorsAbove = 10;
    h.PenthouseFloors = 2;
    h.Person = "山田";
    h.FloorHeights[1] = 3.5f;
    h.GroundLevels[21] = -0.5f;
    h.Reserved = 7;
    RecordWriter w;
    h.Write(w);
    const std::string& b = w.Bytes();
    ASSERT_EQ(b.size(), ProjectHeaderRecord::Size);
    EXPECT_EQ(static_cast<unsigned char>(b[0]), 18u);
    EXPECT_EQ(b.substr(96, 12), std::string("\x01\0\0\0\x0A\0\0\0\x02\0\0\0", 12));
    EXPECT_EQ(static_cast<unsigned char>(b[120]), 4u);
    EXPECT_EQ(b.substr(148, 4), std::string("\x00\x00\x60\x40", 4));
    EXPECT_EQ(b.substr(1344 + 84, 4), std::string("\x00\x00\x00\xBF", 4));
    EXPECT_EQ(b[1432], '\x07');

    RecordReader in(b);
    ProjectHeaderRecord back;
    back.Read(in);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(back.Name, h.Name);
    EXPECT_EQ(back.Person, h.Person);
    EXPECT_EQ(back.FloorsAbove, 10);
    EXPECT_EQ(back.FloorHeights[1], 3.5f);
    RecordWriter again;
    back.Write(again);
    EXPECT_EQ(again.Bytes(), b);
}

}  // namespace
}  // namespace tesk
