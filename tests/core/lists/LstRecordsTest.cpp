#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "core/lists/LstRecords.h"
#include "support/ListFixtures.h"

namespace tesk {
namespace {

using test::PatternBytes;

template <class T>
T At(const std::string& image, std::size_t offset) {
    T v;
    std::memcpy(&v, image.data() + offset, sizeof(T));
    return v;
}

struct RecordCase {
    const char* name;
    std::size_t size;
    std::function<std::string(std::string_view)> roundTrip;
};

template <class R>
RecordCase Case(const char* name) {
    return {name, R::Size, [](std::string_view b) { return RecordImage(RecordFromImage<R>(b)); }};
}

const RecordCase kRecords[] = {
    Case<IronRow>("IronRow"),
    Case<HoopRow>("HoopRow"),
    Case<VoidSlabBarRow>("VoidSlabBarRow"),
    Case<FootingLstRecord>("FootingLstRecord"),
    Case<ColumnLstRecord>("ColumnLstRecord"),
    Case<ColumnHoopRecord>("ColumnHoopRecord"),
    Case<ColumnAddRecord>("ColumnAddRecord"),
    Case<BaseColumnLstRecord>("BaseColumnLstRecord"),
    Case<BaseColumnHoopRecord>("BaseColumnHoopRecord"),
    Case<GirderLstRecord>("GirderLstRecord"),
    Case<NunoLstName>("NunoLstName"),
    Case<SlabLstRecord>("SlabLstRecord"),
    Case<SlabVoidPartRecord>("SlabVoidPartRecord"),
    Case<VoidSlabLstRecord>("VoidSlabLstRecord"),
    Case<WallLstRecord>("WallLstRecord"),
    Case<SecNumTable>("SecNumTable"),
    {"AddPartBlock", AddPartBlock::Size,
     [](std::string_view b) {
         RecordReader in(b);
         AddPartBlock a;
         a.Read(in);
         RecordWriter w;
         a.Write(w);
         return w.Take();
     }},
};

TEST(LstRecords, SizesAreTheFileSizes) {
    const std::pair<const char*, std::size_t> expected[] = {
        {"IronRow", 28},
        {"HoopRow", 40},
        {"VoidSlabBarRow", 68},
        {"FootingLstRecord", 2152},
        {"ColumnLstRecord", 2224},
        {"ColumnHoopRecord", 240},
        {"ColumnAddRecord", 56},
        {"BaseColumnLstRecord", 2232},
        {"BaseColumnHoopRecord", 80},
        {"GirderLstRecord", 2448},
        {"NunoLstName", 7},
        {"SlabLstRecord", 2324},
        {"SlabVoidPartRecord", 580},
        {"VoidSlabLstRecord", 3528},
        {"WallLstRecord", 2224},
        {"SecNumTable", 824},
        {"AddPartBlock", 1892},
    };
    for (const auto& [name, size] : expected) {
        auto it = std::find_if(std::begin(kRecords), std::end(kRecords),
                               [&](const RecordCase& c) { return std::string(c.name) == name; });
        ASSERT_NE(it, std::end(kRecords)) << name;
        EXPECT_EQ(it->size, size) << name;
        // The codec reads and writes exactly that many bytes.
        EXPECT_EQ(it->roundTrip(std::string(size, '\0')).size(), size) << name;
    }
    EXPECT_EQ(RecordImage(RPlateLstRecord{}).size(), 2324u);
}

TEST(LstRecords, EveryRecordRoundTripsByteForByte) {
    for (const auto& c : kRecords) {
        for (unsigned seed : {1u, 2u, 3u}) {
            std::string image = PatternBytes(c.size, seed);
            EXPECT_EQ(c.roundTrip(image), image) << c.name << " seed " << seed;
        }
    }
}

TEST(LstRecords, ReadingAShortImageThrows) {
    for (const auto& c : kRecords)
        EXPECT_THROW(c.roundTrip(std::string(c.size - 1, '\0')), RecordError) << c.name;
}

TEST(LstRecords, FieldsSitAtTheirOffsets) {
    FootingLstRecord f;
    f.Name.text = "F1";
    f.ShapeType = 3;
    f.CutOut[3][1] = 1.5f;
    f.H3 = 2.5f;
    f.Rows[5].Dia1 = 7;
    f.BelowLocation = 4;
    f.CalcEarthwork = 1;
    f.ConcreteType = 9;
    f.AddPart.Concrete[0].Multiplier.text = "2";
    f.AddPart.Concrete[0].Formula.text = "A";
    f.AddPart.Rebar[9].Kind = 11;
    auto img = RecordImage(f);
    EXPECT_EQ(img.substr(0, 3), std::string("\x02"
                                            "F1",
                                            3));
    EXPECT_EQ(At<int32_t>(img, 8), 3);
    EXPECT_EQ(At<float>(img, 52), 1.5f);
    EXPECT_EQ(At<float>(img, 64), 2.5f);
    EXPECT_EQ(At<int32_t>(img, 208), 7);
    EXPECT_EQ(At<float>(img, 236), 4.f);
    EXPECT_EQ(img[250], 1);
    EXPECT_EQ(At<int32_t>(img, 256), 9);
    EXPECT_EQ(img.substr(260, 2), std::string("\x01"
                                              "2",
                                              2));  // footing order: multipliers first
    EXPECT_EQ(img.substr(260 + 480, 2), std::string("\x01"
                                                    "A",
                                                    2));
    EXPECT_EQ(At<int32_t>(img, 260 + 1852 + 36), 11);

    ColumnLstRecord c;
    c.Rows[ColumnBody::kCHoop].Multiplier = 102;
    c.Rows[ColumnBody::kBaseHoop].Dia1 = 5;
    c.BaseTieAnswer = 1;
    c.HoopShapes = 201;
    c.CalcFormwork = 1;
    c.AddPart.Formwork[1].Kind = 4;
    c.AddPart.Rebar[0].Memo.text = "メモ";
    c.AddPart.Formwork[2].Result = 3.25f;
    img = RecordImage(c);
    EXPECT_EQ(At<int32_t>(img, 168), 102);
    EXPECT_EQ(At<int32_t>(img, 284), 5);
    EXPECT_EQ(At<int32_t>(img, 312), 1);
    EXPECT_EQ(At<int32_t>(img, 316), 201);
    EXPECT_EQ(img[321], 1);
    EXPECT_EQ(At<int32_t>(img, 332 + 1300 + 4), 4);
    EXPECT_EQ(img.substr(332 + 1600, 5), "\x04\x83\x81\x83\x82");
    EXPECT_EQ(At<float>(img, 332 + 1772 + 8), 3.25f);

    BaseColumnLstRecord b;
    b.TopLevel = kNotSet;
    b.BarRise = 1.25f;
    b.AddPart.Concrete[0].Formula.text = "X";
    img = RecordImage(b);
    EXPECT_EQ(At<float>(img, 332), 9999.f);
    EXPECT_EQ(At<float>(img, 336), 1.25f);
    EXPECT_EQ(img.substr(340, 2), std::string("\x01X", 2));

    GirderLstRecord g;
    g.Top = 0.5f;
    g.HaunchA.text = "0.3";
    g.Sections[1].Width = 0.4f;
    g.Sections[2].StpHeight = 0.6f;
    g.HaunchC.text = "L";
    g.Rows[6].Dia1 = 3;  // web bars
    g.Rows[15].Multiplier = 2;
    g.StrShape = 4;
    g.CalcEarthwork = 1;
    g.ConcreteType = 2;
    img = RecordImage(g);
    EXPECT_EQ(At<float>(img, 24), 0.5f);
    EXPECT_EQ(img.substr(28, 4),
              "\x03"
              "0.3");
    EXPECT_EQ(At<float>(img, 40), 0.4f);
    EXPECT_EQ(At<float>(img, 68), 0.6f);
    EXPECT_EQ(img.substr(72, 2), "\x01L");
    EXPECT_EQ(At<int32_t>(img, 252), 3);
    EXPECT_EQ(At<int32_t>(img, 504 + 24), 2);
    EXPECT_EQ(At<int32_t>(img, 532), 4);
    EXPECT_EQ(img[546], 1);
    EXPECT_EQ(At<int32_t>(img, 552), 2);

    SlabLstRecord s;
    s.Rows[13].Dia2 = 6;
    s.Mochi = 1;
    s.Bend[3] = 1;
    s.CalcFlags[2] = 1;
    s.ConcreteType = 5;
    img = RecordImage(s);
    EXPECT_EQ(At<int32_t>(img, 12 + 28 * 13 + 4), 6);
    EXPECT_EQ(img[404], 1);
    EXPECT_EQ(img[408], 1);
    EXPECT_EQ(img[422], 1);
    EXPECT_EQ(At<int32_t>(img, 428), 5);

    SlabVoidPartRecord v;
    v.Flag1 = 1;
    v.Pos4[3].Dia1 = 2;
    v.ShortStarPairs[7][1] = 8;
    v.ShortTies[0].Dia1 = 3;
    v.LongStarPairs[0][0] = 9;
    v.LongTies[3].Multiplier = 4;
    v.EndTexts[3].text = "S/4";
    v.OpeningPos[4].text = "D";
    v.OpeningX[0] = 1.f;
    v.OpeningY[4] = 2.f;
    v.DeductRebar[4] = 1;
    img = RecordImage(v);
    EXPECT_EQ(img[1], 1);
    EXPECT_EQ(At<int32_t>(img, 88), 2);
    EXPECT_EQ(At<int32_t>(img, 116 + 60), 8);
    EXPECT_EQ(At<int32_t>(img, 180), 3);
    EXPECT_EQ(At<int32_t>(img, 292), 9);
    EXPECT_EQ(At<int32_t>(img, 440 + 24), 4);
    EXPECT_EQ(img.substr(501, 4), "\x03S/4");
    EXPECT_EQ(img.substr(520, 2),
              "\x01"
              "D");
    EXPECT_EQ(At<float>(img, 524), 1.f);
    EXPECT_EQ(At<float>(img, 560), 2.f);
    EXPECT_EQ(img[578], 1);

    VoidSlabLstRecord vs;
    vs.Thickness = 0.3f;
    vs.VoidWidth = 0.1f;
    vs.VoidPitch = 0.2f;
    vs.Blocks[1].VoidsPerPitch = 3;
    vs.Blocks[5].SideLabel.text = "CD";
    vs.Blocks[5].Spacing = 0.7f;
    vs.Blocks[5].Bars[1].Words[13] = 6;
    vs.RangeLetters[8].text = "D";
    vs.EndTexts[7].text = "S/4";
    vs.BelowLocation = 4;
    vs.CalcEarthwork = 1;
    vs.ConcreteType = 3;
    img = RecordImage(vs);
    EXPECT_EQ(At<float>(img, 8), 0.3f);
    EXPECT_EQ(At<float>(img, 16), 0.1f);
    EXPECT_EQ(At<float>(img, 32), 0.2f);
    EXPECT_EQ(At<int32_t>(img, 36 + 228), 3);
    EXPECT_EQ(img.substr(40 + 228 * 5, 3),
              "\x02"
              "CD");
    EXPECT_EQ(At<float>(img, 56 + 228 * 5), 0.7f);
    EXPECT_EQ(At<int32_t>(img, 1268 + 52), 6);
    EXPECT_EQ(img.substr(1420, 2),
              "\x01"
              "D");
    EXPECT_EQ(img.substr(1422 + 77, 4), "\x03S/4");
    EXPECT_EQ(At<float>(img, 1616), 4.f);
    EXPECT_EQ(img[1626], 1);
    EXPECT_EQ(At<int32_t>(img, 1632), 3);

    WallLstRecord w;
    w.BottomThickness = 0.2f;
    w.TaperHeight.text = "1.5";
    w.Rows[9].Dia1 = 4;
    w.SingleDouble = 2;
    w.CalcEarthwork = 1;
    w.FormworkType = 7;
    img = RecordImage(w);
    EXPECT_EQ(At<float>(img, 12), 0.2f);
    EXPECT_EQ(img.substr(16, 4),
              "\x03"
              "1.5");
    EXPECT_EQ(At<int32_t>(img, 28 + 28 * 9), 4);
    EXPECT_EQ(At<int32_t>(img, 308), 2);
    EXPECT_EQ(img[322], 1);
    EXPECT_EQ(At<int32_t>(img, 324), 7);
}

TEST(LstRecords, AChangedTextIsEncodedAnewAndTheRestKept) {
    std::string image = PatternBytes(WallLstRecord::Size, 7);
    auto w = RecordFromImage<WallLstRecord>(image);
    w.Name.text = "壁1";
    auto out = RecordImage(w);
    EXPECT_EQ(out.substr(0, 7), std::string("\x03\x95\xC7"
                                            "1\0\0\0",
                                            7));
    EXPECT_EQ(out.substr(7), image.substr(7));
}

TEST(LstRecords, CleaningZeroesCountsWithoutDiameter) {
    struct {
        int32_t dia1, dia2, n1, n2, want1, want2;
    } const cases[] = {
        {0, 0, 5, 3, 0, 0},
        {13, 0, 5, 3, 5, 0},
        {0, 10, 5, 3, 0, 3},
        {13, 10, 5, 3, 5, 3},
    };
    for (const auto& c : cases) {
        IronRow r;
        r.Dia1 = c.dia1;
        r.Dia2 = c.dia2;
        r.Number1 = c.n1;
        r.Number2 = c.n2;
        r.Clean();
        EXPECT_EQ(r.Number1, c.want1);
        EXPECT_EQ(r.Number2, c.want2);
    }
    VoidSlabBarRow v;
    v.Words[6] = 1;
    v.Words[10] = 4;
    v.Words[11] = 5;
    v.Words[0] = 9;  // hidden-page word, never touched
    v.Clean();
    EXPECT_EQ(v.Words[10], 4);
    EXPECT_EQ(v.Words[11], 0);
    EXPECT_EQ(v.Words[0], 9);

    BaseColumnLstRecord b;
    b.Rows[ColumnBody::kCHoop].Number1 = 7;  // reserved row of a base column: written as it is
    b.Rows[ColumnBody::kTieY].Number1 = 7;
    b.Clean();
    EXPECT_EQ(b.Rows[ColumnBody::kCHoop].Number1, 7);
    EXPECT_EQ(b.Rows[ColumnBody::kTieY].Number1, 0);
}

}  // namespace
}  // namespace tesk
