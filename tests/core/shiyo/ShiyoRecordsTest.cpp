#include <gtest/gtest.h>

#include <cstring>

#include "core/shiyo/ShiyoRecords.h"
#include "core/state/ProjectState.h"

namespace tesk {
namespace {

template <class R>
std::string Encode(const R& r) {
    RecordWriter out;
    r.Write(out);
    return out.Take();
}

template <class R>
R Decode(const std::string& bytes) {
    RecordReader in(bytes);
    R r;
    r.Read(in);
    EXPECT_TRUE(in.AtEnd());
    return r;
}

TEST(ShiyoRecordsTest, RecordsHaveTheirFileSizesAndRoundTrip) {
    ShiyoTypeRecord t;
    t.ConcreteNames[0] = "Fc21";
    t.ConcreteNames[99] = "Fc36";
    t.ConcreteTypeOf(ShiyoKind::Wall, 100) = 99;
    t.SpecOf(ShiyoKind::Doma, 3) = 4;
    auto tb = Encode(t);
    ASSERT_EQ(tb.size(), ShiyoTypeRecord::Size);
    // Kind 6 floor 3 of the shiyo numbers at 4308 + 400 * 6 + 4 * 2.
    EXPECT_EQ(tb[4308 + 2400 + 8], 4);
    EXPECT_EQ(tb[708 + 3200 + 396], 99);
    EXPECT_EQ(Decode<ShiyoTypeRecord>(tb), t);

    ShiyoNames names = ShiyoNames::Defaults();
    EXPECT_EQ(names.Names[4], "仕様5");
    names.Names[1] = "標準仕様";
    auto nb = Encode(names);
    ASSERT_EQ(nb.size(), ShiyoNames::Size);
    EXPECT_EQ(Decode<ShiyoNames>(nb), names);

    ShiyoEGRecord eg;
    eg.Rows[1].Upper = "L";
    eg.Rows[1].Lower = "0.5m";
    eg.Rows[1].Markers[9] = 1;
    auto eb = Encode(eg);
    ASSERT_EQ(eb.size(), ShiyoEGRecord::Size);
    EXPECT_EQ(eb[54 + 44 + 9], 1);
    EXPECT_EQ(Decode<ShiyoEGRecord>(eb), eg);

    FootingJointRule j;
    j.Limit2 = 0.3f;
    j.GroupC2 = {13, 10, 200, 2, 2, 1, "H+D-0.1"};
    auto jb = Encode(j);
    ASSERT_EQ(jb.size(), FootingJointRule::Size);
    EXPECT_EQ(jb[168], 13);
    EXPECT_EQ(jb[168 + 20], 1);
    EXPECT_EQ(Decode<FootingJointRule>(jb), j);

    BigColumnFormulas f;
    f.GroundBeam[0] = "L1+0.1m";
    f.Beam[4] = "0.6";
    auto fb = Encode(f);
    ASSERT_EQ(fb.size(), BigColumnFormulas::Size);
    EXPECT_EQ(fb[65 + 4 * 13], 3);  // beam conditions start at 65
    EXPECT_EQ(Decode<BigColumnFormulas>(fb), f);
}

TEST(ShiyoRecordsTest, SymbolBlockLayout) {
    ShiyoSymbolTable table;
    ShiyoMarkerNames markers;
    table.Symbols[1] = "L2";
    table.Values[1][29] = "10d&0.15m";
    table.GradeRows[0] = "規格なし";
    markers[9] = "定着板";
    RecordWriter out;
    ShiyoSymbolBlock::Write(out, table, markers);
    auto b = out.Take();
    ASSERT_EQ(b.size(), ShiyoSymbolBlock::Size);
    EXPECT_EQ(b.substr(336, 3), "\x02L2");
    EXPECT_EQ(b.substr(336 + 6 + 29 * 11, 10),
              "\x09"
              "10d&0.15m");
    EXPECT_EQ(b[3360], 8);
    EXPECT_EQ(b[3690 + 9 * 21], 6);

    RecordReader in(b);
    ShiyoSymbolTable t2;
    ShiyoMarkerNames m2;
    ShiyoSymbolBlock::Read(in, t2, m2);
    EXPECT_EQ(t2, table);
    EXPECT_EQ(m2, markers);
}

TEST(ShiyoRecordsTest, IndexesOutsideTheirTablesAreRefused) {
    struct Case {
        const char* what;
        std::size_t offset;
        int32_t value;
        bool ok;
    };
    const Case cases[] = {
        {"spec 4", 4308, 4, true},  {"spec 5", 4308, 5, false},     {"spec -1 last", 7904, -1, false},
        {"type 99", 708, 99, true}, {"type 100", 4304, 100, false},
    };
    for (const auto& c : cases) {
        auto b = Encode(ShiyoTypeRecord{});
        std::memcpy(b.data() + c.offset, &c.value, 4);
        RecordReader in(b);
        ShiyoTypeRecord t;
        if (c.ok)
            EXPECT_NO_THROW(t.Read(in)) << c.what;
        else
            EXPECT_THROW(t.Read(in), RecordError) << c.what;
    }

    const Case joints[] = {{"dia 100", 0, 100, true},
                           {"dia 101", 0, 101, false},
                           {"dia2 -1", 4, -1, false},
                           {"kind 2", 16, 2, true},
                           {"kind 3", 16, 3, false}};
    for (const auto& c : joints) {
        auto b = Encode(JointBarGroup{});
        std::memcpy(b.data() + c.offset, &c.value, 4);
        RecordReader in(b);
        JointBarGroup g;
        if (c.ok)
            EXPECT_NO_THROW(g.Read(in)) << c.what;
        else
            EXPECT_THROW(g.Read(in), RecordError) << c.what;
    }
}

TEST(ShiyoRecordsTest, GradeListTakesAtMostHundredAndChecksItsCount) {
    std::vector<std::string> names;
    for (int i = 0; i < 120; ++i) names.push_back("SD" + std::to_string(i));
    RecordWriter out;
    WriteGradeList(out, names);
    auto b = out.Take();
    EXPECT_EQ(b.size(), 4u + 100 * 11);
    RecordReader in(b);
    auto back = ReadGradeList(in);
    ASSERT_EQ(back.size(), 100u);
    EXPECT_EQ(back[99], "SD99");

    auto withCount = [&](int32_t count) {
        std::string bytes = b;
        std::memcpy(bytes.data(), &count, 4);
        return bytes;
    };
    struct Case {
        int32_t count;
        std::size_t taken;  // 0 with `refused`
        bool refused;
    };
    const Case cases[] = {{0, 0, false}, {100, 100, false}, {150, 100, false}, {-1, 0, true}};
    for (const auto& c : cases) {
        auto bytes = withCount(c.count);
        RecordReader r(bytes);
        if (c.refused) {
            EXPECT_THROW(ReadGradeList(r), RecordError) << c.count;
        } else {
            EXPECT_EQ(ReadGradeList(r).size(), c.taken) << c.count;
        }
    }
    // A count the file cannot hold.
    std::string shortFile = withCount(5).substr(0, 4 + 4 * 11);
    RecordReader r(shortFile);
    EXPECT_THROW(ReadGradeList(r), RecordError);
}

}  // namespace
}  // namespace tesk
