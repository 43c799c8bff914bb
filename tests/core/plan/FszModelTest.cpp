#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/plan/FszModel.h"
#include "support/ListFixtures.h"

namespace tesk {
namespace {

template <class R>
std::string Image(const R& r) {
    RecordWriter w;
    r.Write(w);
    return w.Take();
}

template <class R>
R FromBytes(const std::string& bytes) {
    RecordReader in(bytes);
    R r;
    r.Read(in);
    EXPECT_TRUE(in.AtEnd());
    return r;
}

template <class T>
T At(const std::string& b, std::size_t at) {
    T v;
    std::memcpy(&v, b.data() + at, sizeof v);
    return v;
}

// Every byte of a record, padding and string tails included, survives a read and a write.
template <class R>
void ExpectExactImage(std::size_t size, unsigned seed) {
    EXPECT_EQ(R::Size, size);
    EXPECT_EQ(Image(R{}).size(), size);
    const std::string bytes = test::PatternBytes(size, seed);
    EXPECT_EQ(Image(FromBytes<R>(bytes)), bytes);
}

TEST(FszModelTest, RecordsHaveTheirSizesAndKeepEveryByte) {
    ExpectExactImage<FszPointRecord>(84, 1);
    ExpectExactImage<FszSpanRecord>(292, 2);
    ExpectExactImage<FszSlabRecord>(496, 3);
    ExpectExactImage<FixRecord>(72, 4);
    ExpectExactImage<FszIronRecord>(28, 5);
    ExpectExactImage<FszSRRecord>(8, 6);
    ExpectExactImage<FszSRDetailRecord>(17, 7);
}

TEST(FszModelTest, FieldsSitAtTheirOffsets) {
    FszPointRecord pt;
    pt.NodeState = -1;
    pt.Name.Set("C1");
    pt.EccModeY = 2;
    pt.RotationTurn = 0.25f;
    const std::string p = Image(pt);
    EXPECT_EQ(At<int32_t>(p, 4), -1);
    EXPECT_EQ(p.substr(44, 3), std::string("\x02"
                                           "C1"));
    EXPECT_EQ(At<int32_t>(p, 52), 3);
    EXPECT_EQ(At<int32_t>(p, 56), 2);
    EXPECT_FLOAT_EQ(At<float>(p, 72), 0.25f);
    EXPECT_FLOAT_EQ(At<float>(p, 76), 9999.0f);
    EXPECT_FLOAT_EQ(At<float>(p, 80), 9999.0f);

    FszSpanRecord sp;
    sp.SegType = kSegArc;
    sp.BeamArcEnd = 7;
    sp.BeamName.Set("FG1");
    sp.BeamEndCodeEnd.Set("C");
    sp.WallName.Set("W18");
    sp.WallArcEnd = 12;
    sp.LegacyOpenings[0] = 0xAB;
    const std::string s = Image(sp);
    EXPECT_EQ(At<int32_t>(s, 4), 2);
    EXPECT_EQ(At<int32_t>(s, 44), 7);
    EXPECT_EQ(s.substr(48, 4), std::string("\x03"
                                           "FG1"));
    EXPECT_EQ(s.substr(66, 2), std::string("\x01"
                                           "C"));
    EXPECT_EQ(At<int32_t>(s, 68), 3);
    EXPECT_EQ(s.substr(88, 4), std::string("\x03"
                                           "W18"));
    EXPECT_EQ(At<int32_t>(s, 104), 3);
    EXPECT_EQ(At<int32_t>(s, 116), 12);
    EXPECT_EQ(static_cast<uint8_t>(s[120]), 0xAB);

    FszSlabRecord sl;
    sl.Vertices[19] = 5;
    sl.EdgeStreets[0] = 4;
    sl.EdgeSegments[19] = 6;
    sl.Name.Set("S1");
    sl.Level = -0.1f;
    sl.OpeningTexts[4].Set("1*1");
    sl.OpeningCounts[0] = 2;
    sl.StepTexts[0].Set("0.1");
    sl.BelowCode = 17;
    const std::string b = Image(sl);
    EXPECT_EQ(At<int32_t>(b, 8 + 4 * 19), 5);
    EXPECT_EQ(At<int32_t>(b, 88), 4);
    EXPECT_EQ(At<int32_t>(b, 168 + 4 * 19), 6);
    EXPECT_EQ(b.substr(256, 3), std::string("\x02"
                                            "S1"));
    EXPECT_FLOAT_EQ(At<float>(b, 264), -0.1f);
    EXPECT_EQ(b.substr(292 + 13 * 4, 4), std::string("\x03"
                                                     "1*1"));
    EXPECT_EQ(At<int32_t>(b, 360), 2);
    EXPECT_EQ(b.substr(404, 4), std::string("\x03"
                                            "0.1"));
    EXPECT_EQ(At<int32_t>(b, 492), 17);

    FszSRDetailRecord d;
    d.OuterEnd = 1;
    d.SlabTally.Set("12");
    const std::string dd = Image(d);
    EXPECT_EQ(dd[0], 1);
    EXPECT_EQ(dd.substr(5, 3), std::string("\x02"
                                           "12"));

    FixRecord f;
    f.Name.Set("AW1");
    f.Street = 3;
    f.Segment = 4;
    const std::string ff = Image(f);
    EXPECT_EQ(ff.substr(8, 4), std::string("\x03"
                                           "AW1"));
    EXPECT_FLOAT_EQ(At<float>(ff, 28), 9999.0f);
    EXPECT_EQ(At<int32_t>(ff, 44), 9999);
    EXPECT_EQ(At<int32_t>(ff, 48), 3);
    EXPECT_EQ(At<int32_t>(ff, 52), 4);
    EXPECT_EQ(At<int32_t>(ff, 68), 1);
}

TEST(FszModelTest, ShortStringsCutAndDecode) {
    struct Case {
        const char* text;
        const char* expect;  // as read back
        std::size_t bytes;   // Shift-JIS length stored
    } cases[] = {
        {"", "", 0},
        {"G1", "G1", 2},
        {"ABCDEFGH", "ABCDEF", 6},
        {"基礎梁ab", "基礎梁", 6},
        {"C基礎梁", "C基礎", 5},  // a double-byte character is never split
    };
    for (const auto& c : cases) {
        FszStr<6> s;
        s.raw.fill(0xEE);
        s.Set(c.text);
        EXPECT_EQ(s.Text(), c.expect) << c.text;
        EXPECT_EQ(s.Length(), c.bytes) << c.text;
        EXPECT_EQ(s.Empty(), c.bytes == 0) << c.text;
        EXPECT_TRUE(s == c.expect);
        for (std::size_t k = 1 + c.bytes; k < s.raw.size(); ++k) EXPECT_EQ(s.raw[k], 0) << c.text;
    }
    // A damaged length byte never reads past the field.
    FszStr<6> bad;
    bad.raw = {200, 'A', 'B', 'C', 'D', 'E', 'F'};
    EXPECT_EQ(bad.Text(), "ABCDEF");
}

TEST(FszModelTest, OutlineListsEndAtTheirSentinels) {
    struct Case {
        int vertexAt;  // where kNoPoint is put, -1 none
        int edgeAt;    // where a value above 9000 is put, -1 none
        int vertices, edges;
    } cases[] = {{0, 0, 0, 0}, {4, 3, 4, 3}, {19, 19, 19, 19}, {-1, -1, 20, 20}};
    for (const auto& c : cases) {
        FszSlabRecord r;
        r.Vertices.fill(1);
        r.EdgeStreets.fill(kEdgeListEnd);  // 9000 itself is a street
        if (c.vertexAt >= 0) r.Vertices[c.vertexAt] = kNoPoint;
        if (c.edgeAt >= 0) r.EdgeStreets[c.edgeAt] = kEdgeListEnd + 1;
        EXPECT_EQ(r.VertexCount(), c.vertices);
        EXPECT_EQ(r.EdgeCount(), c.edges);
    }
}

TEST(FszModelTest, StaleCounts) {
    EXPECT_EQ(LiveSlabCount(3), 3);
    EXPECT_EQ(LiveSlabCount(3 - kStaleSlabOffset), 0);
    EXPECT_EQ(TrueSlabCount(3 - kStaleSlabOffset), 3);
    EXPECT_EQ(TrueSlabCount(0 - kStaleSlabOffset), 0);
    EXPECT_EQ(TrueSlabCount(7), 7);
}

TEST(FszModelTest, ClearingKeepsWhatTheFloorClearingKeeps) {
    FszSpanRecord s = FromBytes<FszSpanRecord>(test::PatternBytes(FszSpanRecord::Size, 9));
    const std::string codes = Image(s).substr(64, 4);
    const std::string legacy = Image(s).substr(120);
    ClearSpan(s);
    const std::string img = Image(s);
    EXPECT_EQ(img.substr(0, 48), std::string(48, '\0'));
    EXPECT_TRUE(s.BeamName.Empty());
    EXPECT_TRUE(s.WallName.Empty());
    EXPECT_EQ(s.BeamLevelStart, kPlanUnset);
    EXPECT_EQ(s.WallHeightEnd, kPlanUnset);
    EXPECT_EQ(s.BeamEccMode, kEccCentre);
    EXPECT_EQ(s.WallEccValue, 0);
    EXPECT_EQ(s.WallStart, 0);
    EXPECT_EQ(s.WallArcEnd, 0);
    EXPECT_EQ(img.substr(64, 4), codes);
    EXPECT_EQ(img.substr(120), legacy);

    struct Case {
        FszKind kind;
        int32_t below;
    } cases[] = {{kFszSlab, 0}, {kFszRPlate, 10}};
    for (const auto& c : cases) {
        FszSlabRecord r = FromBytes<FszSlabRecord>(test::PatternBytes(FszSlabRecord::Size, 10));
        ClearSlab(r, c.kind);
        EXPECT_EQ(r.Level, kSlabLevelUnset);
        EXPECT_EQ(r.BelowCode, c.below);
        EXPECT_TRUE(r.Name.Empty());
        EXPECT_EQ(r.Vertices[0], 0);
        EXPECT_EQ(r.OpeningCount, 0);
    }

    FszPointRecord p = FromBytes<FszPointRecord>(test::PatternBytes(FszPointRecord::Size, 11));
    ClearPoint(p);
    const std::string pi = Image(p);
    EXPECT_EQ(pi.substr(0, 52), std::string(52, '\0'));
    EXPECT_EQ(p.EccModeX, kEccCentre);
    EXPECT_EQ(p.EccModeY, kEccCentre);
    EXPECT_EQ(pi.substr(60, 16), std::string(16, '\0'));
    EXPECT_EQ(p.Level, kPlanUnset);
    EXPECT_EQ(p.GroundLevel, kPlanUnset);
}

TEST(FszModelTest, SpanCarriesItsSegment) {
    StreetSegmentRecord seg;
    seg.Mark = 5;
    seg.Type = kSegArc;
    seg.From = 1;
    seg.To = 2;
    seg.Rise = 0.5f;
    seg.ApexX = 3;
    seg.ApexY = 4;
    seg.Radius = 6;
    seg.CentreX = 7;
    seg.CentreY = 8;
    seg.ArcStart = 2;
    seg.ArcEnd = 1;
    FszSpanRecord s;
    s.BeamState = -2;
    s.SetSegment(seg);
    RecordWriter a, b;
    seg.Write(a);
    s.Write(b);
    EXPECT_EQ(b.Bytes().substr(4, 44), a.Bytes().substr(4, 44));
    EXPECT_EQ(s.BeamState, -2);  // the mark is the span's own
    StreetSegmentRecord back = s.Segment();
    RecordWriter c;
    back.Write(c);
    EXPECT_EQ(c.Bytes().substr(4), a.Bytes().substr(4));
}

}  // namespace
}  // namespace tesk
