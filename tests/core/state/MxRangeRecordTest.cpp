#include <gtest/gtest.h>

#include "core/state/MxRangeRecord.h"

namespace tesk {
namespace {

template <class R>
std::string Encode(const R& r) {
    RecordWriter w;
    r.Write(w);
    return w.Take();
}

TEST(MxRangeRecord, HasItsFileSizeAndFieldOffsets) {
    MxRangeRecord r;
    r.DiaNames[1] = "D10";
    r.UnitWeights[0] = 1.0f;
    r.KataNames[0] = "普通型枠";
    r.LeanConcreteThickness[0] = 2.0f;
    r.TieBarPitch = 200;
    r.JointFlags[13] = 1;
    std::string bytes = Encode(r);
    ASSERT_EQ(bytes.size(), MxRangeRecord::Size);
    EXPECT_EQ(bytes.substr(5, 4),
              "\x03"
              "D10");
    EXPECT_EQ(bytes.substr(508, 4), std::string("\x00\x00\x80\x3F", 4));
    EXPECT_EQ(static_cast<unsigned char>(bytes[912]), 8u);  // 普通型枠 is 8 Shift-JIS bytes
    EXPECT_EQ(bytes.substr(1824, 4), std::string("\x00\x00\x00\x40", 4));
    EXPECT_EQ(bytes.substr(1924, 4), std::string("\xC8\x00\x00\x00", 4));
    EXPECT_EQ(bytes[1941], '\x01');
}

TEST(MxRangeRecord, RoundTripsByteForByte) {
    MxRangeRecord r;
    for (int i = 0; i <= 100; ++i) {
        r.DiaNames[i] = "D" + std::to_string(i);
        r.UnitWeights[i] = 0.01f * static_cast<float>(i);
        r.KataNames[i] = i % 2 ? "型枠Ａ＊" : "K" + std::to_string(i);
    }
    r.WebBarFrom = {0.6f, 0.9f, 1.2f};
    r.WebBarTo = {0.9f, 1.2f};
    r.WebBarDia = {1, 2, 3, 4};
    r.WebBarCount = {2, 4, 6, 8};
    r.TieBarDia = 1;
    r.JointFlags.fill(1);
    std::string bytes = Encode(r);
    RecordReader in(bytes);
    MxRangeRecord back;
    back.Read(in);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(Encode(back), bytes);
    EXPECT_EQ(back.KataNames[1], "型枠Ａ＊");
}

TEST(BelowLayerRecord, RoundTripsIn80Bytes) {
    BelowLayerRecord r;
    r.Items = {1, 2, 3};
    r.Thickness = {0.05f, 0.1f, 0.15f};
    std::string bytes = Encode(r);
    ASSERT_EQ(bytes.size(), BelowLayerRecord::Size);
    RecordReader in(bytes);
    BelowLayerRecord back;
    back.Read(in);
    EXPECT_EQ(back.Items, r.Items);
    EXPECT_EQ(back.Thickness, r.Thickness);
}

TEST(MxRangeRecord, DiaRowOfPicksTheFirstOrLastRowOfAName) {
    std::array<std::string, 101> names;  // rows 4..100 stay empty
    names[1] = "D10";
    names[2] = "D13";
    names[3] = "D10";
    struct Case {
        std::string_view name;
        DiaMatch match;
        int32_t row;
    };
    const Case cases[] = {
        {"D10", DiaMatch::First, 1},       {"D10", DiaMatch::Last, 3},
        {"D10", DiaMatch::LastOrBlank, 3}, {"D13", DiaMatch::First, 2},
        {"D16", DiaMatch::Last, 0},        {"", DiaMatch::First, 0},
        {"", DiaMatch::Last, 0},           {"", DiaMatch::LastOrBlank, 100},
        {"d10", DiaMatch::First, 0},  // names are matched exactly
    };
    for (const auto& c : cases)
        EXPECT_EQ(DiaRowOf(names, c.name, c.match), c.row) << c.name << " " << static_cast<int>(c.match);
    names[0] = "D19";  // row 0 is no bar
    EXPECT_EQ(DiaRowOf(names, "D19", DiaMatch::First), 0);
}

}  // namespace
}  // namespace tesk
