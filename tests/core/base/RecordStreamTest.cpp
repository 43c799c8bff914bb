#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

#include "core/base/RecordStream.h"

namespace tesk {
namespace {

struct Sample {
    static constexpr std::size_t Size = 4 + 2 + 1 + 4 + 8 + 11;
    int32_t i = 0;
    int16_t s = 0;
    uint8_t b = 0;
    float f = 0;
    double d = 0;
    std::string name;
    void Read(RecordReader& in) {
        i = in.ReadInt32();
        s = in.ReadInt16();
        b = in.ReadByte();
        f = in.ReadSingle();
        d = in.ReadDouble();
        name = in.ReadShortString(10);
    }
    void Write(RecordWriter& out) const {
        out.WriteInt32(i);
        out.WriteInt16(s);
        out.WriteByte(b);
        out.WriteSingle(f);
        out.WriteDouble(d);
        out.WriteShortString(name, 10);
    }
};

TEST(RecordStream, WritesLittleEndianFixedLayout) {
    RecordWriter w;
    Sample{-2, 0x1234, 7, 1.5f, 0.25, "基礎"}.Write(w);
    ASSERT_EQ(w.Size(), Sample::Size);
    const std::string expected(
        "\xFE\xFF\xFF\xFF\x34\x12\x07\x00\x00\xC0\x3F\x00\x00\x00\x00\x00\x00\xD0\x3F"
        "\x04\x8A\xEE\x91\x62\x00\x00\x00\x00\x00\x00",
        Sample::Size);
    EXPECT_EQ(w.Bytes(), expected);
}

TEST(RecordStream, ListRoundTrips) {
    std::vector<Sample> list{{1, 2, 3, 4.5f, 6.25, "ABC"}, {-7, -8, 255, -0.5f, 1e300, "ﾗｯﾌﾟﾙ"}};
    RecordWriter w;
    WriteList(w, list);
    RecordReader r(w.Bytes());
    auto back = ReadList<Sample>(r, 10);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].i, -7);
    EXPECT_EQ(back[1].b, 255);
    EXPECT_EQ(back[1].d, 1e300);
    EXPECT_EQ(back[1].name, "ﾗｯﾌﾟﾙ");
    EXPECT_TRUE(r.AtEnd());
}

// The writer's buffer runs ahead of what was written: room reserved, bytes read out between
// writes and a taken image must never show the spare room or lose a byte.
TEST(RecordStream, WriterShowsExactlyWhatWasWritten) {
    RecordWriter w;
    EXPECT_EQ(w.Bytes(), "");
    w.Reserve(1000);
    EXPECT_EQ(w.Size(), 0u);
    EXPECT_EQ(w.Bytes(), "");
    w.WriteByte(1);
    w.WriteBytes("");
    w.WriteZeros(0);
    EXPECT_EQ(w.Bytes(), std::string("\x01", 1));
    w.WriteInt16(0x0302);  // after a look at the bytes the writer goes on behind them
    w.WriteZeros(2);
    w.WriteBytes("ab");
    const std::string first(
        "\x01\x02\x03\x00\x00"
        "ab",
        7);
    EXPECT_EQ(w.Size(), first.size());
    EXPECT_EQ(w.Bytes(), first);
    // Many small fields grow the buffer past its reservation without a gap or a lost byte.
    std::string expected = first;
    for (int32_t k = 0; k < 5000; ++k) {
        w.WriteInt32(k);
        expected.append(reinterpret_cast<const char*>(&k), sizeof k);
    }
    EXPECT_EQ(w.Bytes(), expected);
    EXPECT_EQ(w.Take(), expected);
    // Taken, the writer starts again empty.
    EXPECT_EQ(w.Size(), 0u);
    w.WriteByte(9);
    EXPECT_EQ(w.Take(), std::string("\x09", 1));
}

// A writer kept for many images: each one shows only its own bytes, a short one after a long
// one none of the long one's, and the room stays for the next.
TEST(RecordStream, AClearedWriterShowsOnlyTheNextImage) {
    RecordWriter w;
    for (int32_t k = 0; k < 1000; ++k) w.WriteInt32(k);
    ASSERT_EQ(w.View().size(), 4000u);
    const char* room = w.View().data();
    w.Clear();
    EXPECT_EQ(w.View(), "");
    w.WriteShortString("ab", 3);
    w.WriteInt16(0x0201);
    EXPECT_EQ(w.View(), std::string("\x02"
                                    "ab\x00\x01\x02",
                                    6));
    EXPECT_EQ(w.View().data(), room);
    w.Clear();
    w.WriteZeros(3);
    EXPECT_EQ(w.View(), std::string(3, '\0'));
    EXPECT_EQ(w.Bytes(), std::string(3, '\0'));
}

TEST(RecordStream, ShortStringIsCutOnACharacterBoundary) {
    RecordWriter w;
    w.WriteShortString("基礎梁ABC", 5);  // 4 bytes of kanji fit, the third would split
    ASSERT_EQ(w.Size(), 6u);
    RecordReader r(w.Bytes());
    EXPECT_EQ(r.ReadShortString(5), "基礎");
}

TEST(RecordStream, DamagedLengthByteIsCutToCapacity) {
    std::string bytes(
        "\xFF"
        "ABCD",
        5);
    RecordReader r(bytes);
    EXPECT_EQ(r.ReadShortString(4), "ABCD");
}

TEST(RecordStream, RefusesCountsThatDoNotFit) {
    struct Case {
        int32_t count;
        std::size_t records;  // records actually present
        std::size_t capacity;
        bool ok;
    } cases[] = {
        {0, 0, 5, true},
        {2, 2, 5, true},
        {5, 5, 5, true},
        {6, 6, 5, false},
        {-1, 0, 5, false},
        {3, 2, 5, false},
        {INT32_MAX, 1, SIZE_MAX, false},
    };
    for (const auto& c : cases) {
        RecordWriter w;
        w.WriteInt32(c.count);
        for (std::size_t i = 0; i < c.records; ++i) Sample{}.Write(w);
        RecordReader r(w.Bytes());
        if (c.ok)
            EXPECT_EQ(ReadList<Sample>(r, c.capacity).size(), static_cast<std::size_t>(c.count));
        else
            EXPECT_THROW(ReadList<Sample>(r, c.capacity), RecordError) << c.count;
    }
}

TEST(RecordStream, ReadingPastTheEndThrows) {
    std::string bytes("\x01\x02\x03", 3);
    RecordReader r(bytes);
    EXPECT_THROW(r.ReadInt32(), RecordError);
    EXPECT_EQ(r.ReadInt16(), 0x0201);
    EXPECT_THROW(r.ReadShortString(4), RecordError);
}

// A short string read whole, or cut by the end of the file at each of its bytes: a cut one
// fails where the length byte or the field would have been read, and a whole one leaves the
// reader after its field.
TEST(RecordStream, AShortStringCutByTheEndSaysWhere) {
    const std::string bytes(
        "\x07"
        "ABC"
        "\x01"
        "D",
        6);  // length 7 is cut to the capacity 3
    const struct {
        std::size_t length;
        const char* text;   // nullptr: refused
        const char* error;  // the refusal's words
    } cases[] = {
        {6, "ABC", nullptr},
        {4, "ABC", nullptr},
        {3, nullptr, "file ends inside a record (needs 3 bytes at offset 1)"},
        {1, nullptr, "file ends inside a record (needs 3 bytes at offset 1)"},
        {0, nullptr, "file ends inside a record (needs 1 bytes at offset 0)"},
    };
    for (const auto& c : cases) {
        RecordReader r(std::string_view(bytes).substr(0, c.length));
        std::string out = "kept";
        if (c.text) {
            r.ReadShortString(out, 3);
            EXPECT_EQ(out, c.text) << c.length;
            EXPECT_EQ(r.Position(), 4u) << c.length;
            continue;
        }
        try {
            r.ReadShortString(out, 3);
            ADD_FAILURE() << c.length;
        } catch (const RecordError& e) {
            EXPECT_STREQ(e.what(), c.error) << c.length;
        }
        EXPECT_EQ(out, "kept") << c.length;
    }
}

// A real that is no number comes only from a damaged file: it is refused as a cut record is,
// through every path that reads reals (plain reads and record fields). Finite values, however
// large or small, are read as they stand and left to the data check.
TEST(RecordStream, RealsThatAreNotNumbersAreRefused) {
    using F = std::numeric_limits<float>;
    using D = std::numeric_limits<double>;
    for (float bad : {F::quiet_NaN(), -F::quiet_NaN(), F::signaling_NaN(), F::infinity(), -F::infinity()}) {
        RecordWriter w;
        w.WriteSingle(bad);
        RecordReader r(w.Bytes());
        EXPECT_THROW(r.ReadSingle(), RecordError) << bad;
        Sample rec;
        rec.f = bad;
        RecordWriter wr;
        rec.Write(wr);
        RecordReader rr(wr.Bytes());
        EXPECT_THROW(rec.Read(rr), RecordError) << bad;
    }
    for (double bad : {D::quiet_NaN(), D::infinity(), -D::infinity()}) {
        RecordWriter w;
        w.WriteDouble(bad);
        RecordReader r(w.Bytes());
        EXPECT_THROW(r.ReadDouble(), RecordError) << bad;
        std::array<double, 2> field{};
        const std::string two = std::string(8, '\0') + w.Bytes();
        RecordReader rf(two);
        FieldReader io(rf);
        EXPECT_THROW(io.Field(field), RecordError) << bad;
    }
    for (float fine : {F::max(), F::lowest(), F::denorm_min(), -0.0f, 1e30f}) {
        RecordWriter w;
        w.WriteSingle(fine);
        RecordReader r(w.Bytes());
        EXPECT_EQ(r.ReadSingle(), fine);
    }
    for (double fine : {D::max(), D::lowest(), D::denorm_min(), 1e300}) {
        RecordWriter w;
        w.WriteDouble(fine);
        RecordReader r(w.Bytes());
        EXPECT_EQ(r.ReadDouble(), fine);
    }
}

}  // namespace
}  // namespace tesk
