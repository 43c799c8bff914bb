#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/calc/CalcWork.h"
#include "core/calc/members/ColumnHoops.h"
#include "core/shiyo/ShiyoData.h"
#include "support/BarTable.h"

namespace tesk {
namespace {

struct Row {
    std::string name, dia, formula, count, weld, value;
    bool operator==(const Row&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const Row& r) {
        return os << r.name << " | " << r.dia << " | " << r.formula << " | " << r.count << " | " << r.weld
                  << " | " << r.value;
    }
};

// A list row at a pitch in mm, one diameter or two alternating.
IronRow Pitch(int32_t dia1, int32_t pitch, int32_t dia2 = 0) {
    IronRow r;
    r.Dia1 = dia1;
    r.Dia2 = dia2;
    r.Number1 = pitch;
    r.PitchMode = 1;
    r.NumberKind = dia2 ? 2 : 1;
    return r;
}

IronRow Counted(int32_t dia1, int32_t n1, int32_t dia2 = 0, int32_t n2 = 0) {
    IronRow r = Pitch(dia1, n1, dia2);
    r.Number2 = n2;
    r.PitchMode = 0;
    return r;
}

HoopRow Matrix(int32_t dia, int32_t pitch, int32_t across, int32_t along) {
    HoopRow h;
    h.Dia = dia;
    h.Count = pitch;
    h.PitchFlag = 1;
    h.InUse = 1;
    h.LegsAcross = across;
    h.LegsAlong = along;
    return h;
}

constexpr int32_t D10 = 1, D13 = 2;

// Column C1 of 0.6 m × 0.6 m (角柱), 3.0 m high with a girder zone of 0.7 m and a cover of
// 0.04 m: the hoop inside the cover is 0.52 m × 0.52 m, one turn 2.08 m; the C zone of 2.3 m
// takes 24 bars at 100 mm, the girder zone 8.
struct HoopColumn {
    HoopColumn() {
        test::SetBarTable();
        w->CalcType = kMemberColumn;
        w->CalcFloor = 2;
        w->Setup.ShiyoKind = static_cast<int32_t>(ShiyoPage::Column);
        w->Setup.SpecCover[0] = 0.04f;
        MemberWork& c = C();
        c.MemberName = "C1";
        c.MemberPieces = 1;
        c.SectionShape = 1;
        c.SizeX = c.SizeY = 0.6f;
        c.ColumnHeight = 3.0f;
        c.GirderDepthAbove = 0.7f;
    }
    MemberWork& C() { return w->Member; }
    std::vector<Row> Rows() const {
        std::vector<Row> out;
        const MemoBlock& m = w->MemoWork;
        for (int32_t r = 0; r < w->Member.RowNo; ++r) {
            const auto i = static_cast<std::size_t>(r);
            out.push_back({m.BarNames[i].Text(), m.BarDias[i].Text(), m.BarFormulas[i].Text(),
                           m.BarCounts[i].Text(), m.BarWelds[i].Text(), m.BarValues[i].Text()});
        }
        return out;
    }
    std::unique_ptr<CalcWork> w = std::make_unique<CalcWork>();
};

// A base column of the same section 1.2 m high on a footing of 0.5 m and 0.3 m with a bottom
// cover of 0.1 m: its zone is 1.9 m, 14 bars at 150 mm.
struct HoopBaseColumn : HoopColumn {
    HoopBaseColumn() {
        w->CalcType = kMemberBaseColumn;
        w->Setup.ShiyoKind = static_cast<int32_t>(ShiyoPage::BaseColumn);
        C().ColumnHeight = 1.2f;
        C().GirderDepthAbove = 0;
        C().FootingBaseHeight = 0.5f;
        C().FootingSlopeHeight = 0.3f;
        w->Setup.BaseFootingCover = 0.1f;
    }
};

TEST(HoopKinds, TheCodeCarriesTheCAndGKindsOrOneForBoth) {
    struct Case {
        int32_t code, c, g;
    };
    for (const Case& k : {Case{0, 0, 0}, Case{1, 1, 0}, Case{3, 3, 3}, Case{7, 7, 7}, Case{201, 1, 0},
                          Case{102, 0, 1}, Case{308, 2, 7}, Case{101, 0, 0}}) {
        EXPECT_EQ(CHoopKind(k.code), k.c) << k.code;
        EXPECT_EQ(GHoopKind(k.code), k.g) << k.code;
    }
}

TEST(ColumnHoops, CHoopsAreCountedOverTheCZoneByKind) {
    struct Case {
        const char* what;
        IronRow row;
        int32_t kind, pieces;
        float girderZone;
        std::vector<Row> rows;
    };
    const Case cases[] = {
        {"standard",
         Pitch(D10, 100),
         0,
         1,
         0.7f,
         {{"Cフープ(標準)", "D10", "2.08+0.12", "=2.20*24*1", "", "52.80"}}},
        {"alternating",
         Pitch(D10, 100, D13),
         0,
         1,
         0.7f,
         {{"Cフープ(標準)", "D10", "2.08+0.12", "=2.20*12*1", "", "26.40"},
          {"Cフープ(標準)", "D13", "2.08+0.16", "=2.24*12*1", "", "26.88"}}},
        {"odd count, the first diameter takes the larger half",
         Pitch(D10, 100, D13),
         0,
         1,
         0.6f,
         {{"Cフープ(標準)", "D10", "2.08+0.12", "=2.20*13*1", "", "28.60"},
          {"Cフープ(標準)", "D13", "2.08+0.16", "=2.24*12*1", "", "26.88"}}},
        {"counts given",
         Counted(D10, 5, D13, 3),
         0,
         1,
         0.7f,
         {{"Cフープ(標準)", "D10", "2.08+0.12", "=2.20*5*1", "", "11.00"},
          {"Cフープ(標準)", "D13", "2.08+0.16", "=2.24*3*1", "", "6.72"}}},
        {"spiral: three turns more and its anchorage",
         Pitch(D13, 100),
         1,
         1,
         0.7f,
         {{"Cフープ(sprl)", "D13", "2.08*27+0.96", "=57.12*1*1", "", "57.12"}}},
        {"welded twice",
         Pitch(D10, 100),
         3,
         1,
         0.7f,
         {{"Cフープ(溶接2)", "D10", "2.08", "=2.08*24*1", "48", "49.92"}}},
        {"welded, two pieces",
         Pitch(D10, 100),
         7,
         2,
         0.7f,
         {{"Cフープ(溶接6)", "D10", "2.08", "=2.08*24*2", "288", "99.84"}}},
        {"another kind is plain",
         Pitch(D10, 100),
         9,
         1,
         0.7f,
         {{"Cフープ", "D10", "2.08", "=2.08*24*1", "", "49.92"}}},
        {"code 102: standard C hoops",
         Pitch(D10, 100),
         102,
         1,
         0.7f,
         {{"Cフープ(標準)", "D10", "2.08+0.12", "=2.20*24*1", "", "52.80"}}},
    };
    for (const Case& k : cases) {
        HoopColumn t;
        t.C().ColumnRows[6] = k.row;
        t.C().HoopKind = k.kind;
        t.C().MemberPieces = k.pieces;
        t.C().GirderDepthAbove = k.girderZone;
        CalcCHoopRows(*t.w);
        EXPECT_EQ(t.Rows(), k.rows) << k.what;
        EXPECT_EQ(t.C().CHoopWelded, k.kind >= 2 && k.kind <= 7 ? 1 : 0) << k.what;
        EXPECT_EQ(t.C().GHoopWelded, 0) << k.what;
    }
}

TEST(ColumnHoops, SpiralHoopsAddALineEachToTheFloorsSpiralText) {
    HoopColumn t;
    t.w->Setup.ColumnSpiralText = "earlier\r\n";
    t.C().ColumnRows[6] = Pitch(D13, 100);
    t.C().GHoopRow = Pitch(D13, 100);
    t.C().HoopKind = 1;  // spiral C hoops, standard G hoops
    CalcColumnHoopRows(*t.w);
    EXPECT_EQ(t.w->Setup.ColumnSpiralText, "earlier\r\n40,C1,2300,100,27,D13,1,600x600,520x520,2.08\r\n");
    // Spiral G hoops wind over the girder zone without extra turns; a stud column's C spiral
    // winds over its whole height, but its line still gives the C zone.
    HoopColumn g;
    g.C().ColumnRows[6] = Pitch(D13, 100);
    g.C().GHoopRow = Pitch(D13, 100);
    g.C().HoopKind = 202;
    CalcColumnHoopRows(*g.w);
    EXPECT_EQ(g.w->Setup.ColumnSpiralText,
              "40,C1,2300,100,27,D13,1,600x600,520x520,2.08\r\n"
              "40,C1,700,100,7,D13,1,600x600,520x520,2.08\r\n");
    EXPECT_EQ(g.Rows().at(1), (Row{"Gフープ(sprl)<0.700>", "D13", "2.08", "=2.08*7*1", "", "14.56"}));
    HoopColumn stud;
    stud.w->Setup.SpecStudColumn = 1;
    stud.C().ColumnRows[6] = Pitch(D13, 100);
    stud.C().HoopKind = 1;
    CalcCHoopRows(*stud.w);
    EXPECT_EQ(stud.Rows(),
              (std::vector<Row>{{"Cフープ(sprl)", "D13", "2.08*34+0.96", "=71.68*1*1", "", "71.68"}}));
    EXPECT_EQ(stud.w->Setup.ColumnSpiralText, "40,C1,2300,100,34,D13,1,600x600,520x520,2.08\r\n");
}

TEST(ColumnHoops, SpiralLinesGiveTheSectionOfEachShape) {
    struct Case {
        int32_t shape;
        float x, y, z, hoopX;
        const char* tail;  // shape, outer size, inner size, one turn
    };
    // Round: radius 0.3, outer 2π·0.3 = 1.885, inner 2π·0.26 = 1.634.
    // Arc side: chord 0.6, rise 0.3 (a half circle): outer 0.6 + 2·0.6 + π·0.3 = 2.742; the hoop
    // 0.52 + 2·0.56 + the half circle over 0.52 with rise 0.26 (0.817) = 2.457.
    // Trapezoid 0.6 and 0.4 over 0.6: outer √(0.04 + 0.36) + 1.6 = 2.232; the hoop
    // √(0.04 + 0.2704) + 0.52 + 0.52 + 0.32 = 1.917.
    // Round with a hoop size: a 0.5 × 0.6 rectangle, still shape 2 in the line.
    const Case cases[] = {
        {2, 0.3f, 0, 0, 0, "2,1885,1634,1.63"},
        {3, 0.6f, 0.6f, 0.3f, 0, "3,2742,2457,2.46"},
        {4, 0.6f, 0.6f, 0.4f, 0, "4,2232,1917,1.92"},
        {2, 0.3f, 0.6f, 0, 0.5f, "2,500x600,420x520,1.88"},
    };
    for (const Case& k : cases) {
        HoopColumn t;
        t.C().SectionShape = k.shape;
        t.C().SizeX = k.x;
        t.C().SizeY = k.y;
        t.C().SizeZ = k.z;
        t.C().HoopSizeX = k.hoopX;
        t.C().ColumnRows[6] = Counted(D10, 4);
        t.C().HoopKind = 1;
        CalcCHoopRows(*t.w);
        EXPECT_EQ(t.w->Setup.ColumnSpiralText, std::string("40,C1,2300,4,7,D10,") + k.tail + "\r\n")
            << k.shape;
    }
}

TEST(ColumnHoops, GHoopsAreOneLessThanTheGirderZoneTakes) {
    struct Case {
        const char* what;
        IronRow row;
        int32_t kind;
        std::vector<Row> rows;
    };
    const Case cases[] = {
        {"standard",
         Pitch(D10, 100),
         0,
         {{"Gフープ標準<0.700>", "D10", "2.08+0.12", "=2.20*7*1", "", "15.40"}}},
        {"alternating: the second diameter gives the hoop",
         Pitch(D10, 100, D13),
         0,
         {{"Gフープ標準<0.700>", "D10", "2.08+0.12", "=2.20*4*1", "", "8.80"},
          {"Gフープ標準<0.700>", "D13", "2.08+0.16", "=2.24*3*1", "", "6.72"}}},
        {"uneven counts: the first diameter gives it",
         Counted(D10, 4, D13, 2),
         0,
         {{"Gフープ標準<0.700>", "D10", "2.08+0.12", "=2.20*3*1", "", "6.60"},
          {"Gフープ標準<0.700>", "D13", "2.08+0.16", "=2.24*2*1", "", "4.48"}}},
        {"welded three times",
         Pitch(D10, 100),
         4,
         {{"Gフープ溶接3<0.700>", "D10", "2.08", "=2.08*7*1", "21", "14.56"}}},
        {"plain", Pitch(D10, 100), 109, {{"Gフープ0.700>", "D10", "2.08", "=2.08*7*1", "", "14.56"}}},
    };
    for (const Case& k : cases) {
        HoopColumn t;
        t.C().GHoopRow = k.row;
        t.C().HoopKind = k.kind;
        CalcGHoopRows(*t.w);
        EXPECT_EQ(t.Rows(), k.rows) << k.what;
        EXPECT_EQ(t.C().GHoopWelded, k.kind == 4 ? 1 : 0) << k.what;
    }
    HoopColumn stud;
    stud.w->Setup.SpecStudColumn = 1;
    stud.C().GHoopRow = Pitch(D10, 100);
    CalcGHoopRows(*stud.w);
    EXPECT_EQ(stud.C().RowNo, 0) << "a stud column has no G hoops from its row";
}

TEST(ColumnHoops, MatrixRowsWriteTheirClosedHoopsAndLegs) {
    struct Case {
        const char* what;
        HoopRow row;
        int32_t kind;
        std::vector<Row> rows;
    };
    HoopRow corrected = Matrix(D10, 100, 4, 2);
    corrected.CorrAcross = 0.2f;
    corrected.CorrAcrossPlaces = 3;
    HoopRow along = Matrix(D10, 100, 2, 5);
    along.CorrAlong = 0.1f;
    along.CorrAlongPlaces = 3;
    const Case cases[] = {
        {"four by four",
         Matrix(D10, 100, 4, 4),
         0,
         {{"Cフープ(標準)", "D10", "(0.52+0.52)*2+0.12", "=2.20*24*1", "", "52.80"},
          {"Cフープ(標準)", "D10", "0.52*2+0.12", "=1.16*24*1", "", "27.84"},
          {"Cフープ(標準)", "D10", "0.52*2+0.12", "=1.16*24*1", "", "27.84"}}},
        {"a correction across at three places",
         corrected,
         0,
         {{"Cフープ(標準)", "D10", "(0.52+0.52)*2+0.12", "=2.20*24*1", "", "52.80"},
          {"Cフープ(標準)", "D10", "(0.52+0.20)*2+0.20*1+0.12", "=1.76*24*1", "", "42.24"}}},
        {"a correction along, one leg left",
         along,
         9,
         {{"Cフープ", "D10", "(0.52+0.52)*2", "=2.08*24*1", "", "49.92"},
          {"Cフープ", "D10", "(0.52+0.10)*2", "=1.24*24*1", "", "29.76"},
          {"Cフープ", "D10", "0.52*1+0.10*1", "=0.62*24*1", "", "14.88"}}},
        {"spiral: the perimeter hoop winds, the legs count the turns",
         Matrix(D13, 100, 4, 4),
         1,
         {{"Cフープ(***)", "D13", "(0.52+0.52)*2*27+0.96", "=57.12*1*1", "", "57.12"},
          {"Cフープ(***)", "D13", "0.52*2", "=1.04*27*1", "", "28.08"},
          {"Cフープ(***)", "D13", "0.52*2", "=1.04*27*1", "", "28.08"}}},
    };
    for (const Case& k : cases) {
        HoopColumn t;
        t.C().HoopRows[0] = k.row;
        t.C().HoopRows[1] = Matrix(D10, 100, 4, 4);
        t.C().HoopRows[1].InUse = 2;  // only 1 counts
        t.C().HoopKind = k.kind;
        CalcCHoopMatrixRows(*t.w);
        EXPECT_EQ(t.Rows(), k.rows) << k.what;
        EXPECT_TRUE(t.w->Setup.ColumnSpiralText.empty()) << k.what;
    }
    // The spiral winds from the C-hoop row when that row is in use.
    HoopColumn used;
    used.C().ColumnRows[6] = Counted(0, 10);
    used.C().HoopRows[0] = Matrix(D13, 100, 2, 2);
    used.C().HoopKind = 1;
    CalcCHoopMatrixRows(*used.w);
    EXPECT_EQ(used.Rows(),
              (std::vector<Row>{{"Cフープ(***)", "D13", "(0.52+0.52)*2", "=2.08*24*1", "", "49.92"}}));
    // The girder zone's rows: one less, the zone in the name.
    HoopColumn g;
    g.C().HoopRows[0] = Matrix(D10, 100, 4, 4);
    g.C().HoopRows[3] = Matrix(D10, 100, 2, 2);
    CalcGHoopMatrixRows(*g.w);
    EXPECT_EQ(
        g.Rows(),
        (std::vector<Row>{{"Gﾌｰﾌﾟ標準<0.700>", "D10", "(0.52+0.52)*2+0.12", "=2.20*7*1", "", "15.40"}}));
}

TEST(ColumnHoops, OneWeldCountOfAZoneGoesOnItsRowOrItsFirstMatrixRow) {
    // 溶接２: two welds a hoop; 24 hoops in the C zone, 7 in the girder zone.
    for (const bool hoopRows : {true, false}) {
        HoopColumn t;
        if (hoopRows) t.C().ColumnRows[6] = t.C().GHoopRow = Pitch(D10, 100);
        t.C().HoopRows[0] = Matrix(D10, 100, 4, 4);
        t.C().HoopRows[2] = Matrix(D10, 100, 2, 2);
        t.C().HoopKind = 3;
        CalcColumnHoopRows(*t.w);
        std::vector<std::string> welds;
        for (const Row& r : t.Rows()) welds.push_back(r.name + ":" + r.weld);
        const std::string c = "Cフープ(溶接2):", g = "Gﾌｰﾌﾟ溶接2<0.700>:";
        const std::vector<std::string> expected =
            hoopRows ? std::vector<std::string>{c + "48", c, c, c, "Gフープ溶接2<0.700>:14", g}
                     : std::vector<std::string>{c + "48", c, c, g + "14"};
        EXPECT_EQ(welds, expected) << hoopRows;
    }
}

TEST(ColumnHoops, DiamondBarsCountTwiceAndTiesByTheirRangeAndMultiplier) {
    HoopColumn d;
    d.C().DiaRow = Counted(D10, 4);
    CalcDiaBarRows(*d.w);
    // √(0.52² + 0.52²) = 0.735, raised to 0.74.
    EXPECT_EQ(d.Rows(), (std::vector<Row>{{"ダイヤ筋", "D10", "0.74+0.15", "=0.89*8*1", "", "7.12"}}));
    HoopColumn round;
    round.C().SectionShape = 2;
    round.C().SizeX = 0.3f;
    round.C().DiaRow = Counted(D10, 4);
    CalcDiaBarRows(*round.w);
    EXPECT_EQ(round.Rows(), (std::vector<Row>{{"ダイヤ筋", "D10", "0.52+0.15", "=0.67*8*1", "", "5.36"}}));

    struct Case {
        int32_t mode;
        uint8_t stud;
        int32_t bars;  // at 150 mm, times 2
    };
    // L = 3.0: 21 bars; L - G = 2.3: 17; G = 0.7: 6.
    for (const Case& k : {Case{100, 0, 42}, Case{101, 0, 34}, Case{102, 0, 12}, Case{105, 0, 42},
                          Case{0, 0, 42}, Case{102, 1, 42}}) {
        HoopColumn t;
        t.w->Setup.SpecStudColumn = k.stud;
        t.C().ColumnRows[6].Multiplier = k.mode;
        t.C().TieRowX = Pitch(D10, 150);
        t.C().TieRowX.Multiplier = 2;
        CalcTieXRows(*t.w);
        const std::string n = std::to_string(k.bars);
        const float value = 0.64f * static_cast<float>(k.bars);
        ASSERT_EQ(t.Rows().size(), 1u) << k.mode;
        EXPECT_EQ(t.Rows()[0].name, "巾止筋X");
        EXPECT_EQ(t.Rows()[0].formula, "0.52+0.12");
        EXPECT_EQ(t.Rows()[0].count, "=0.64*" + n + "*1") << k.mode << " " << int(k.stud);
        EXPECT_NEAR(std::stof(t.Rows()[0].value), value, 0.005) << k.mode;
    }
}

TEST(ColumnHoops, TieLengthsTakeTheirOwnHoopSizeAndARoundColumnsDiameter) {
    struct Case {
        int32_t shape;
        float x, y, hoopX, hoopY;
        const char *tieX, *tieY;
    };
    for (const Case& k : {Case{1, 0.6f, 0.6f, 0, 0.5f, "0.52+0.12", "0.42+0.12"},
                          Case{1, 0.6f, 0.6f, 0.4f, 0, "0.32+0.12", "0.52+0.12"},
                          Case{2, 0.3f, 0, 0, 0, "0.52+0.12", "0.52+0.12"},
                          Case{2, 0.3f, 0, 0.4f, 0, "0.32+0.12", "0.52+0.12"}}) {
        HoopColumn t;
        MemberWork& c = t.C();
        c.SectionShape = k.shape;
        c.SizeX = k.x;
        c.SizeY = k.y;
        c.HoopSizeX = k.hoopX;
        c.HoopSizeY = k.hoopY;
        c.TieRowX = c.TieRowY = Counted(D10, 1);
        c.TieRowX.Multiplier = c.TieRowY.Multiplier = 1;
        CalcTieXRows(*t.w);
        CalcTieYRows(*t.w);
        ASSERT_EQ(t.Rows().size(), 2u) << k.shape;
        EXPECT_EQ(t.Rows()[0].formula, k.tieX) << k.shape << " " << k.hoopX;
        EXPECT_EQ(t.Rows()[1].name, "巾止筋Y");
        EXPECT_EQ(t.Rows()[1].formula, k.tieY) << k.shape << " " << k.hoopY;
    }
}

// Every row set on a column whose section or diameter rows are not usable.
void FillEveryRow(MemberWork& c, int32_t dia) {
    c.ColumnRows[6] = Pitch(dia, 100);
    c.GHoopRow = c.DiaRow = c.TieRowX = c.TieRowY = c.BaseHoopRow = Pitch(dia, 100);
    c.TieRowX.Multiplier = c.TieRowY.Multiplier = 1;
    for (HoopRow& h : c.HoopRows) h = Matrix(dia, 100, 4, 4);
    c.HoopKind = 1;
}

TEST(ColumnHoops, AnUnknownShapeOrADiameterRowOutsideTheTableWritesNothing) {
    struct Case {
        int32_t shape, dia;
    };
    for (const Case& k : {Case{0, D10}, Case{5, D10}, Case{-1, D10}, Case{1, 0}, Case{1, 101}, Case{1, -2}}) {
        HoopColumn t;
        t.C().SectionShape = k.shape;
        FillEveryRow(t.C(), k.dia);
        CalcColumnHoopRows(*t.w);
        CalcBaseColumnHoopRows(*t.w);
        EXPECT_EQ(t.C().RowNo, 0) << k.shape << " " << k.dia;
        EXPECT_TRUE(t.w->Setup.ColumnSpiralText.empty());
        EXPECT_TRUE(t.w->Setup.BaseColumnSpiralText.empty());
    }
}

TEST(BaseColumnHoops, HoopsAreCountedOverTheBaseColumnAndTheFootingByTheGKind) {
    struct Case {
        const char* what;
        int32_t kind, dia;
        Row row;
    };
    const Case cases[] = {
        {"standard", 0, D10, {"フープ(標準)", "D10", "2.08+0.12", "=2.20*14*1", "", "30.80"}},
        {"spiral C, standard G", 201, D10, {"フープ(標準)", "D10", "2.08+0.12", "=2.20*14*1", "", "30.80"}},
        {"spiral G: no anchorage, no turns more",
         102,
         D13,
         {"フープ(sprl)", "D13", "2.08", "=2.08*14*1", "", "29.12"}},
        {"welded twice", 3, D10, {"フープ(溶接2)", "D10", "2.08", "=2.08*14*1", "28", "29.12"}},
    };
    for (const Case& k : cases) {
        HoopBaseColumn t;
        t.C().BaseHoopRow = Pitch(k.dia, 150);
        t.C().ColumnRows[6] = Pitch(D10, 100);  // a column's row: not read here
        t.C().HoopKind = k.kind;
        CalcBaseColumnHoopRows(*t.w);
        EXPECT_EQ(t.Rows(), std::vector<Row>{k.row}) << k.what;
        EXPECT_EQ(t.C().GHoopWelded, k.kind == 3 ? 1 : 0) << k.what;
        EXPECT_EQ(t.w->Setup.BaseColumnSpiralText,
                  k.kind == 102 ? "40,C1,1900,150,14,D13,1,600x600,520x520,2.08\r\n" : "")
            << k.what;
        EXPECT_TRUE(t.w->Setup.ColumnSpiralText.empty());
    }
}

TEST(BaseColumnHoops, MatrixRowsDiamondsAndTiesCountOverTheWholeZone) {
    HoopBaseColumn t;
    t.C().HoopRows[0] = Matrix(D13, 100, 4, 4);  // a column's C-zone row: not read here
    t.C().HoopRows[2] = Matrix(D10, 150, 4, 4);
    t.C().DiaRow = Pitch(D10, 150);
    t.C().TieRowX = Pitch(D10, 150);
    t.C().TieRowX.Multiplier = 2;
    t.C().ColumnRows[6].Multiplier = 102;  // the tie range has no effect on base columns
    CalcBaseColumnHoopRows(*t.w);
    EXPECT_EQ(t.Rows(),
              (std::vector<Row>{{"Gﾌｰﾌﾟ(標準)", "D10", "(0.52+0.52)*2+0.12", "=2.20*14*1", "", "30.80"},
                                {"Gﾌｰﾌﾟ(標準)", "D10", "0.52*2+0.12", "=1.16*14*1", "", "16.24"},
                                {"Gﾌｰﾌﾟ(標準)", "D10", "0.52*2+0.12", "=1.16*14*1", "", "16.24"},
                                {"ダイヤ筋", "D10", "0.74+0.15", "=0.89*28*1", "", "24.92"},
                                {"巾止筋X", "D10", "0.52+0.12", "=0.64*28*1", "", "17.92"}}));
}

TEST(BaseColumnHoops, AZoneOfNothingGivesOneHoopAndNoTies) {
    HoopBaseColumn t;
    t.C().ColumnHeight = 0;
    t.C().FootingBaseHeight = t.C().FootingSlopeHeight = 0;
    t.w->Setup.BaseFootingCover = 0;
    t.C().BaseHoopRow = t.C().TieRowX = t.C().TieRowY = Pitch(D10, 150);
    t.C().TieRowX.Multiplier = t.C().TieRowY.Multiplier = 1;
    CalcBaseColumnHoopRows(*t.w);
    EXPECT_EQ(t.Rows(), (std::vector<Row>{{"フープ(標準)", "D10", "2.08+0.12", "=2.20*1*1", "", "2.20"}}));
}

TEST(BaseColumnHoops, ARoundBaseColumnsTiesCrossItsDiameter) {
    HoopBaseColumn t;
    MemberWork& c = t.C();
    c.SectionShape = 2;
    c.SizeX = 0.4f;
    c.HoopSizeX = 0.5f;
    c.HoopSizeY = 0.3f;
    t.w->Setup.SpecCover[0] = 0.05f;
    c.TieRowX = c.TieRowY = Counted(D10, 1);
    c.TieRowX.Multiplier = c.TieRowY.Multiplier = 1;
    CalcBaseColumnHoopRows(*t.w);
    // X: 2 × 0.5 - 2 × 0.05; Y: 2 × 0.4 - 2 × 0.05, whatever the hoop size Y.
    EXPECT_EQ(t.Rows(), (std::vector<Row>{{"巾止筋X", "D10", "0.90+0.12", "=1.02*1*1", "", "1.02"},
                                          {"巾止筋Y", "D10", "0.70+0.12", "=0.82*1*1", "", "0.82"}}));
}

}  // namespace
}  // namespace tesk
