#include <gtest/gtest.h>

#include "core/lists/LstDisplay.h"
#include "core/lists/LstEntry.h"
#include "core/state/ProjectState.h"
#include "support/ListFixtures.h"

namespace tesk {
namespace {

IronRow Bars(int32_t dia1, int32_t dia2, int32_t n1, int32_t n2, uint8_t pitch = 0) {
    IronRow r;
    r.Dia1 = dia1;
    r.Dia2 = dia2;
    r.NumberKind = dia1 == 0 ? 0 : dia2 == 0 ? 1 : 2;
    r.Number1 = n1;
    r.Number2 = n2;
    r.PitchMode = pitch;
    return r;
}

HoopRow Hoop(int32_t dia, int32_t count, uint8_t pitch, int32_t inUse) {
    HoopRow h;
    h.Dia = dia;
    h.Count = count;
    h.PitchFlag = pitch;
    h.InUse = inUse;
    return h;
}

class LstDisplayTest : public ::testing::Test {
  protected:
    LstDisplayTest() {
        const char* names[] = {"", "D10", "D13", "D16", "D19", "D22", "D25"};
        for (std::size_t i = 0; i < std::size(names); ++i) Defaults().MxRangeData.DiaNames[i] = names[i];
    }
    ListMenu Menu(int32_t kind, int32_t index = 0) {
        ListMenu m;
        m.LstKind = kind;
        m.LstIndex = index;
        return m;
    }
    // The cells (1..cols, row) of a grid.
    static std::vector<std::string> Row(const CellTexts& g, int32_t row) {
        std::vector<std::string> r;
        for (int32_t col = 1; col <= g.Cols(); ++col) r.push_back(g.At(col, row));
        return r;
    }
    using Texts = std::vector<std::string>;
    test::ListGlobals globals_{5, 1, 2};
};

TEST(FloatToStr3OrBlank, BlankOnlyForZero) {
    struct Case {
        float value;
        const char* text;
    } const cases[] = {
        {0.0f, ""},      {-0.0f, ""},        {0.0004f, "0.000"},
        {1.5f, "1.500"}, {-0.25f, "-0.250"}, {12.3456f, "12.346"},
    };
    for (const Case& c : cases) EXPECT_EQ(FloatToStr3OrBlank(c.value), c.text) << c.value;
}

TEST(CellTexts, CellsOutsideTheGridAreIgnored) {
    CellTexts g(GridSize{3, 2});  // two body rows, one body column
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cols(), 1);
    g.Set(1, 2, "x");
    g.Set(2, 1, "lost");
    g.Set(1, 3, "lost");
    g.Set(0, 1, "lost");
    EXPECT_EQ(g.At(1, 2), "x");
    EXPECT_EQ(g.At(1, 1), "");
    EXPECT_EQ(g.At(2, 1), "");
}

TEST_F(LstDisplayTest, Footing) {
    FootingLstRecord f;
    f.Name.text = "F1";
    f.Size3 = {2.5f, 2.0f, 0};
    f.H1 = 0.6f;
    f.H2 = 0.2f;
    f.H3 = 1.2f;
    f.CutOut[0] = {0.5f, 0.25f};
    f.Rows[0] = Bars(2, 0, 10, 0);
    f.Rows[1] = Bars(2, 1, 5, 4);
    f.Rows[3] = Bars(3, 0, 200, 0, 1);
    f.SubBase = 0.05f;
    f.Rubble = 0.1f;
    f.FormworkType = 2;
    f.ConcreteType = 3;
    f.CalcConcrete = 1;
    f.CalcEarthwork = 1;
    ListMenu m = Menu(kLstFooting);
    m.Data.Footings = {f};

    const LstEntryView v = ShowLstEntry(m, true);
    EXPECT_EQ(v.Number, "No1");
    EXPECT_EQ(v.Max, "1");
    EXPECT_EQ(v.Name, "F1");
    EXPECT_EQ(v.FormworkItem, 2);
    EXPECT_EQ(v.ConcreteItem, 3);
    EXPECT_EQ(v.CalcFlags, (std::array<uint8_t, 3>{1, 0, 1}));
    ASSERT_EQ(v.Size.Rows(), 6);
    const char* sizes[] = {"     2.500", "     2.000", "     0.000",
                           "     0.600", "     0.200", "     1.200"};
    for (int32_t row = 1; row <= 6; ++row) EXPECT_EQ(v.Size.At(1, row), sizes[row - 1]) << row;
    EXPECT_EQ(Row(v.SizeE, 1), (Texts{"     0.500", "     0.250"}));
    EXPECT_EQ(Row(v.SizeE, 4), (Texts{"     0.000", "     0.000"}));
    EXPECT_EQ(Row(v.Iron, 1), (Texts{"D13", "本10"}));
    EXPECT_EQ(Row(v.Iron, 2), (Texts{"D13.D10", "本5.4"}));
    EXPECT_EQ(Row(v.Iron, 3), (Texts{"D", "本"}));
    EXPECT_EQ(Row(v.Iron, 4), (Texts{"D16", "@200"}));
    // A location of 0 is put right to "基礎下" in the working entry.
    EXPECT_EQ(v.BelowItem, 0);
    EXPECT_EQ(m.Work.Footing.BelowLocation, 1.0f);
    EXPECT_EQ(v.Extra.At(1, 1), "     1.000");
    EXPECT_EQ(v.Extra.At(1, 2), "     0.050");
    EXPECT_EQ(v.Extra.At(1, 3), "     0.100");
    EXPECT_EQ(v.ShapeButton, 1);
    EXPECT_EQ(m.Work.Footing.ShapeType, 1);
    EXPECT_EQ(m.PictureRedraw, 2);
    EXPECT_EQ(v.Symbols1, "A=横サイズ:B=縦サイズ:C=ベース高");
    EXPECT_EQ(v.Symbols2, "");
}

TEST_F(LstDisplayTest, AnEmptyListShowsTheClearedEntry) {
    ListMenu m = Menu(kLstFooting);
    m.Work.Footing.Name.text = "old";
    const LstEntryView v = ShowLstEntry(m, true);
    EXPECT_EQ(v.Number, "No1");
    EXPECT_EQ(v.Max, "0");
    EXPECT_EQ(v.Name, "");
    EXPECT_EQ(v.Size.At(1, 1), "     0.000");
    EXPECT_EQ(Row(v.Iron, 6), (Texts{"D", "本"}));
    EXPECT_EQ(v.ShapeButton, 1);
}

TEST_F(LstDisplayTest, ColumnWithHoops) {
    ColumnLstRecord c;
    c.Name.text = "C1";
    c.ShapeType = 3;
    c.Size3 = {0.6f, 0.55f, 0};
    c.HoopX = 0.5f;
    c.HoopY = 0.45f;
    c.Rows[ColumnBody::kMainA] = Bars(6, 0, 4, 0);
    c.Rows[ColumnBody::kTieX] = Bars(1, 0, 1000, 0, 1);
    c.Rows[ColumnBody::kTieX].Multiplier = 2;
    c.Rows[ColumnBody::kCHoop].Multiplier = 102;  // the tie-bar range code
    c.HoopShapes = 1;
    c.BaseTieAnswer = 1;
    ColumnAddRecord add;
    add.Rows[0] = Bars(5, 4, 2, 2);  // 主筋Ｃ
    ColumnHoopRecord hoops;
    hoops.Rows[0] = Hoop(2, 100, 1, 1);
    hoops.Rows[0].LegsAcross = 2;
    hoops.Rows[0].LegsAlong = 3;
    hoops.Rows[0].CorrAcrossPlaces = 4;  // not shown: its correction is 0
    hoops.Rows[0].CorrAlong = 0.15f;
    hoops.Rows[0].CorrAlongPlaces = 2;
    hoops.Rows[1] = Hoop(0, 150, 0, 0);  // no diameter: the pitch form
    hoops.Rows[2] = Hoop(1, 4, 0, 0);
    hoops.Rows[2].LegsAcross = 9;  // not in use: legs stay empty
    hoops.Rows[4] = Hoop(2, 0, 1, 1);
    hoops.Rows[4].LegsAcross = hoops.Rows[4].LegsAlong = 1;
    hoops.Rows[4].CorrAcrossPlaces = 3;
    ListMenu m = Menu(kLstColumn);
    m.Data.Columns[2] = {c};
    m.Data.ColumnHoops[2] = {hoops};
    m.Data.ColumnAdds[2] = {add};
    m.Data.LinkFlag = 1;

    const LstEntryView v = ShowLstEntry(m, true);
    EXPECT_EQ(v.FloorItem, 3);  // 5 floors listed from the top: floor 2 is item 3
    EXPECT_TRUE(v.LinkBoxEnabled);
    EXPECT_EQ(v.LinkBoxChecked, 1);
    const char* sizes[] = {"     0.600", "     0.550", "     0.000", "     0.500", "     0.450"};
    for (int32_t row = 1; row <= 5; ++row) EXPECT_EQ(v.Size.At(1, row), sizes[row - 1]) << row;
    EXPECT_EQ(Row(v.Iron, 1), (Texts{"D25", "本4", "***"}));
    EXPECT_EQ(Row(v.Iron, 3), (Texts{"D22.D19", "本2.2", "***"}));
    EXPECT_EQ(Row(v.Iron, 5), (Texts{"D", "本", "***"}));  // count row
    EXPECT_EQ(Row(v.Iron, 7), (Texts{"D", "@", "***"}));   // pitch row, its code not shown
    EXPECT_EQ(Row(v.Iron, 10), (Texts{"D10", "@1000", "×2"}));
    EXPECT_EQ(Row(v.Iron, 11), (Texts{"D", "@", "×"}));
    EXPECT_EQ(v.CHoopItem, 1);  // old code 1: spiral C hoops, standard G hoops
    EXPECT_EQ(v.GHoopItem, 0);
    EXPECT_EQ(m.Work.Column.HoopShapes, 201);
    EXPECT_EQ(v.HabaRangeItem, 2);
    EXPECT_EQ(v.BaseTieItem, 1);
    EXPECT_EQ(v.ShapeButton, 3);
    EXPECT_EQ(m.PictureRedraw, 2);
    ASSERT_TRUE(v.Hoops[0] && v.Hoops[1] && v.Hoops[2] && v.Hoops[4]);
    EXPECT_EQ(*v.Hoops[0], (HoopTexts{"D13", "@100", "2", "3", "", "", "0.150", "2"}));
    EXPECT_EQ(*v.Hoops[1], (HoopTexts{"D", "@150", "", "", "", "", "", ""}));
    EXPECT_EQ(*v.Hoops[2], (HoopTexts{"D10", "本4", "", "", "", "", "", ""}));
    // The base-column rows show a correction of 0 and its places.
    EXPECT_EQ(*v.Hoops[4], (HoopTexts{"D13", "@", "1", "1", "0.000", "3", "0.000", "0"}));
    EXPECT_EQ(v.Symbols1, "A=Xサイズ:B=Yサイズ:\u3000E=ﾌｰﾌﾟX:\u3000F=ﾌｰﾌﾟY");
}

TEST_F(LstDisplayTest, TheLinkBoxIsOffAboveTheBaseColumnFloors) {
    AppState().CurrentFloor = 4;  // one floor below ground: base columns up to floor 3
    ListMenu m = Menu(kLstColumn);
    EXPECT_FALSE(ShowLstEntry(m, true).LinkBoxEnabled);
    AppState().CurrentFloor = 3;
    EXPECT_TRUE(ShowLstEntry(m, true).LinkBoxEnabled);
}

TEST_F(LstDisplayTest, GirderWithThreePositions) {
    GirderLstRecord g;
    g.Name.text = "FG1";
    g.Sections[0] = {0.3f, 0.6f, 0.22f, 0.52f};
    g.Sections[1] = {0.3f, 0.55f, 0.22f, 0.47f};
    g.Sections[2] = {0.35f, 0.65f, 0.27f, 0.57f};
    g.Top = -0.05f;
    g.HaunchA.text = "0.5";
    g.HaunchC.text = "L/4";
    g.BelowLocation = 16;
    g.SubBase = 0.05f;
    g.StrShape = 3;
    g.Rows[0] = Bars(5, 0, 4, 0);        // top bars A
    g.Rows[1] = Bars(5, 0, 2, 0);        // top bars B
    g.Rows[2] = Bars(5, 4, 3, 2);        // top bars C
    g.Rows[6] = Bars(1, 0, 4, 0);        // web bars
    g.Rows[10] = Bars(1, 0, 200, 0, 1);  // stirrups A
    g.Rows[14] = Bars(1, 0, 2, 0);       // auxiliary stirrups B
    g.Rows[14].Multiplier = 3;
    NunoLstName nuno;
    nuno.Name.text = "FB1";
    ListMenu m = Menu(kLstGirder);
    m.Data.Girders[2] = {g};
    m.Data.Nunos[2] = {nuno};

    const LstEntryView v = ShowLstEntry(m, true);
    EXPECT_EQ(Row(v.Size, 1), (Texts{"     0.300", "     0.300", "     0.350"}));
    EXPECT_EQ(Row(v.Size, 2), (Texts{"     0.600", "     0.550", "     0.650"}));
    EXPECT_EQ(Row(v.Size, 3), (Texts{"0.5", "***", "L/4"}));
    EXPECT_EQ(Row(v.Size, 4), (Texts{"    -0.050", "***", "***"}));
    EXPECT_EQ(Row(v.Size, 5), (Texts{"     0.220", "     0.220", "     0.270"}));
    EXPECT_EQ(Row(v.Size, 6), (Texts{"     0.520", "     0.470", "     0.570"}));
    EXPECT_EQ(Row(v.Iron, 1), (Texts{"D22", "D22", "D22.D19"}));
    EXPECT_EQ(Row(v.Iron, 2), (Texts{"本4", "本2", "本3.2"}));
    EXPECT_EQ(Row(v.Iron, 3), (Texts{"D", "D", "D"}));
    EXPECT_EQ(Row(v.Iron, 4), (Texts{"本", "本", "本"}));
    EXPECT_EQ(Row(v.Iron, 5), (Texts{"D10", "D", "D"}));
    EXPECT_EQ(Row(v.Iron, 6), (Texts{"@200", "@", "@"}));
    EXPECT_EQ(Row(v.Iron, 7), (Texts{"D", "D10", "D"}));
    EXPECT_EQ(Row(v.Iron, 8), (Texts{"@", "本2", "@"}));
    EXPECT_EQ(Row(v.Iron, 9), (Texts{"×", "×3", "×"}));
    EXPECT_EQ(Row(v.Iron, 10), (Texts{"D10", "本4", "***"}));
    EXPECT_EQ(Row(v.Iron, 11), (Texts{"D", "D", "D"}));
    EXPECT_EQ(Row(v.Iron, 12), (Texts{"@", "@", "@"}));
    EXPECT_EQ(Row(v.Iron, 13), (Texts{"×", "×", "×"}));
    // A location of 16 is put right to "梁下".
    EXPECT_EQ(v.BelowItem, 1);
    EXPECT_EQ(m.Work.Girder.BelowLocation, 2.0f);
    EXPECT_EQ(v.Extra.At(1, 1), "     2.000");
    EXPECT_EQ(v.Extra.At(1, 2), "     0.050");
    EXPECT_EQ(v.StrItem, 3);
    EXPECT_EQ(v.NunoName, "FB1");
    EXPECT_EQ(m.PictureRedraw, 2);
}

TEST_F(LstDisplayTest, SlabWithVoidRowsAndOpenings) {
    SlabLstRecord s;
    s.Name.text = "VS1";
    s.Thickness = 0.25f;
    s.Rows[0] = Bars(2, 0, 200, 0, 1);  // short side top, position 1
    s.Mochi = 1;
    s.Bend = {1, 0, 0, 1};
    s.SubBase = 0.05f;
    SlabVoidPartRecord part;
    part.Flag0 = 1;  // a void slab
    part.ShortStarPairs[0] = {3, 0};
    part.EndTexts[0].text = "S/4";
    part.EndTexts[1].text = "S/5";
    part.OpeningX[1] = 1.0f;
    part.OpeningY[1] = 0.5f;
    part.OpeningPos[1].text = "C";
    part.DeductConcrete[1] = 1;
    part.DeductRebar[1] = 2;
    part.OpeningY[3] = 0.3f;  // no X size: no opening
    ListMenu m = Menu(kLstSlab);
    m.Data.Slabs = {s};
    m.Data.SlabVoids = {part};

    const LstEntryView v = ShowLstEntry(m, true);
    EXPECT_EQ(v.Section, "ボイドスラブ");
    EXPECT_EQ(v.VoidRows, true);
    EXPECT_EQ(v.Size.At(1, 1), "     0.250");
    EXPECT_EQ(Row(v.Iron, 1), (Texts{"D13", "@200", "D", "@", "D", "@", "D", "@"}));
    // The void counts take their main row's diameters; an empty one is the bare mark.
    EXPECT_EQ(Row(v.Iron, 2), (Texts{"本3", "*****", "本", "*****", "本", "*****", "本", "*****"}));
    EXPECT_EQ(Row(v.Iron, 11), (Texts{"D", "本", "", "", "", "", "", ""}));
    EXPECT_EQ(v.BelowItem, 3);
    EXPECT_EQ(v.Extra.At(1, 1), "4.000");
    EXPECT_EQ(v.Extra.At(1, 2), "0.050");
    EXPECT_EQ(v.Mochi, 1);
    EXPECT_EQ(v.Bend, (std::array<uint8_t, 4>{1, 0, 0, 1}));
    EXPECT_EQ(v.EndTexts, (std::array<std::string, 4>{"S/4", "S/5", "", ""}));
    EXPECT_TRUE(v.OpeningsShown);
    using Opening = std::array<std::string, 6>;
    EXPECT_EQ(v.Openings[0], Opening{});
    EXPECT_EQ(v.Openings[1], (Opening{"1.000", "0.500", "C", "1", "0", "1"}));
    EXPECT_EQ(v.Openings[3], Opening{});
    EXPECT_EQ(m.PictureRedraw, 0);
    EXPECT_EQ(v.Symbols2, "S=短辺長:L=長辺長");

    // After a copy the name box, the section and the void rows stay as they are.
    const LstEntryView kept = ShowLstEntry(m, false);
    EXPECT_FALSE(kept.Name);
    EXPECT_FALSE(kept.Section);
    EXPECT_FALSE(kept.VoidRows);
}

// The void flag is byte 1 of the void part for pressure slabs, byte 0 for slabs.
TEST_F(LstDisplayTest, TheVoidFlagOfEachSlabKind) {
    struct Case {
        int32_t kind;
        uint8_t flag0, flag1;
        const char* section;
        bool voidRows;
        bool openings;
    } const cases[] = {
        {kLstRPlate, 0, 1, "ボイド耐圧版", true, false},
        {kLstRPlate, 1, 0, "耐圧版", false, false},
        {kLstSlab, 0, 1, "スラブ", false, false},
    };
    for (const Case& c : cases) {
        SlabVoidPartRecord part;
        part.Flag0 = c.flag0;
        part.Flag1 = c.flag1;
        ListMenu m = Menu(c.kind);
        (c.kind == kLstRPlate ? m.Data.RPlates : m.Data.Slabs) = {SlabLstRecord{}};
        (c.kind == kLstRPlate ? m.Data.RPlateVoids : m.Data.SlabVoids) = {part};
        const LstEntryView v = ShowLstEntry(m, true);
        EXPECT_EQ(v.Section, c.section) << c.kind;
        EXPECT_EQ(v.VoidRows, c.voidRows) << c.kind;
        EXPECT_EQ(v.OpeningsShown, c.openings) << c.kind;
    }
}

TEST_F(LstDisplayTest, Wall) {
    WallLstRecord w;
    w.Name.text = "W1";
    w.TopThickness = 0.15f;
    w.BottomThickness = 0.2f;
    w.TaperHeight.text = "1.5";
    w.Rows[0] = Bars(2, 0, 200, 0, 1);
    w.BelowLocation = 7;
    w.SubBase = 0.06f;
    w.SingleDouble = 2;
    ListMenu m = Menu(kLstWall);
    m.Data.Walls = {w};

    const LstEntryView v = ShowLstEntry(m, true);
    EXPECT_EQ(Row(v.Size, 1), (Texts{"     0.150"}));
    EXPECT_EQ(Row(v.Size, 2), (Texts{"     0.200"}));
    EXPECT_EQ(Row(v.Size, 3), (Texts{"1.5"}));
    EXPECT_EQ(Row(v.Iron, 1), (Texts{"D13", "@200"}));
    EXPECT_EQ(Row(v.Iron, 7), (Texts{"D", "@"}));  // the last pitch row
    EXPECT_EQ(Row(v.Iron, 8), (Texts{"D", "本"}));
    EXPECT_EQ(v.BelowItem, 6);
    EXPECT_EQ(v.Extra.At(1, 1), "     7.000");
    EXPECT_EQ(v.Extra.At(1, 2), "     0.060");
    EXPECT_EQ(v.WallItem, 1);
    EXPECT_EQ(m.PictureRedraw, 0);
    EXPECT_EQ(v.Symbols2, "w=壁長:H=壁高");
}

TEST_F(LstDisplayTest, BaseColumn) {
    BaseColumnLstRecord b;
    b.Name.text = "C1";
    b.TopLevel = kNotSet;
    b.BarRise = 0.5f;
    b.Rows[ColumnBody::kMainA] = Bars(6, 0, 4, 0);
    b.Rows[ColumnBody::kTieY] = Bars(1, 0, 2, 0);
    b.Rows[ColumnBody::kTieY].Multiplier = 5;
    b.HoopShapes = 305;
    BaseColumnHoopRecord hoops;
    hoops.Rows[0] = Hoop(2, 100, 1, 1);
    ListMenu m = Menu(kLstBaseColumn);
    m.Data.BaseColumns[2] = {b};
    m.Data.BaseHoops[2] = {hoops};
    m.Data.BaseAdds[2] = {BaseColumnAddRecord{}};

    const LstEntryView v = ShowLstEntry(m, true);
    EXPECT_EQ(Row(v.Iron, 1), (Texts{"D25", "本4", "***"}));
    for (int32_t row : {5, 6, 7, 12}) EXPECT_EQ(Row(v.Iron, row), (Texts{"***", "***", "***"})) << row;
    EXPECT_EQ(Row(v.Iron, 8), (Texts{"D", "@", "***"}));
    EXPECT_EQ(Row(v.Iron, 11), (Texts{"D10", "本2", "×5"}));
    EXPECT_EQ(v.TopItem, 0);
    EXPECT_EQ(v.TopText, "0");
    EXPECT_EQ(v.BarRiseItem, 1);
    EXPECT_EQ(v.BarRiseText, "0.500");
    EXPECT_EQ(v.CHoopItem, 2);  // 305: 溶接１ and 溶接３
    EXPECT_EQ(v.GHoopItem, 4);
    EXPECT_EQ(m.Work.BaseColumn.HoopShapes, 305);
    EXPECT_EQ(v.ShapeButton, 1);
    // Only the base-column hoop rows are written.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(v.Hoops[i]) << i;
    ASSERT_TRUE(v.Hoops[4] && v.Hoops[5]);
    EXPECT_EQ(*v.Hoops[4], (HoopTexts{"D13", "@100", "0", "0", "0.000", "0", "0.000", "0"}));
    EXPECT_EQ(*v.Hoops[5], (HoopTexts{"D", "@", "", "", "", "", "", ""}));
    EXPECT_EQ(m.PictureRedraw, 2);
}

TEST_F(LstDisplayTest, ABaseColumnIndexIsHeldWithinTheList) {
    ListMenu m = Menu(kLstBaseColumn, 5);
    m.Data.BaseColumns[2].resize(3);
    m.Data.BaseColumns[2][2].Name.text = "C3";
    m.Data.BaseHoops[2].resize(3);
    m.Data.BaseAdds[2].resize(3);
    LstEntryView v = ShowLstEntry(m, true);
    EXPECT_EQ(m.LstIndex, 2);
    EXPECT_EQ(v.Name, "C3");
    EXPECT_EQ(v.Number, "No3");

    ListMenu empty = Menu(kLstBaseColumn, 4);
    v = ShowLstEntry(empty, true);
    EXPECT_EQ(empty.LstIndex, 0);
    EXPECT_EQ(v.Number, "No1");
}

TEST_F(LstDisplayTest, BelowLocationsOutOfRangeTakeTheTypesDefault) {
    struct Case {
        int32_t kind;
        float stored;
        float after;
        int32_t item;
    } const cases[] = {
        {kLstFooting, 0, 1, 0},       {kLstFooting, 15.4f, 15.4f, 14},
        {kLstFooting, 15.6f, 1, 0},   {kLstFooting, 0.5f, 1, 0},  // rounds to the even 0
        {kLstFooting, 2.5f, 2.5f, 1}, {kLstFooting, 1.5f, 1.5f, 1},
        {kLstFooting, -3, 1, 0},      {kLstGirder, 0, 2, 1},
        {kLstRPlate, 0, 3, 2},        {kLstSlab, 99, 4, 3},
        {kLstWall, 0, 5, 4},          {kLstWall, 3, 3, 2},
    };
    for (const Case& c : cases) {
        ListMenu m = Menu(c.kind);
        switch (c.kind) {
            case kLstFooting:
                m.Data.Footings.resize(1);
                m.Data.Footings[0].BelowLocation = c.stored;
                break;
            case kLstGirder:
                m.Data.Girders[2].resize(1);
                m.Data.Nunos[2].resize(1);
                m.Data.Girders[2][0].BelowLocation = c.stored;
                break;
            case kLstRPlate:
            case kLstSlab: {
                auto& list = c.kind == kLstRPlate ? m.Data.RPlates : m.Data.Slabs;
                list.resize(1);
                list[0].BelowLocation = c.stored;
                (c.kind == kLstRPlate ? m.Data.RPlateVoids : m.Data.SlabVoids).resize(1);
                break;
            }
            default:
                m.Data.Walls.resize(1);
                m.Data.Walls[0].BelowLocation = c.stored;
                m.Data.Walls[0].SingleDouble = 1;
                break;
        }
        const LstEntryView v = ShowLstEntry(m, true);
        const auto& w = m.Work;
        const float after = c.kind == kLstFooting  ? w.Footing.BelowLocation
                            : c.kind == kLstGirder ? w.Girder.BelowLocation
                            : c.kind == kLstRPlate ? w.RPlate.BelowLocation
                            : c.kind == kLstSlab   ? w.Slab.BelowLocation
                                                   : w.Wall.BelowLocation;
        EXPECT_EQ(after, c.after) << c.kind << " " << c.stored;
        EXPECT_EQ(v.BelowItem, c.item) << c.kind << " " << c.stored;
    }
}

TEST_F(LstDisplayTest, OldHoopCodesAndTieRangesAndShapes) {
    struct Case {
        int32_t kind;
        int32_t hoopCode, range, shape;
        int32_t codeAfter, cItem, gItem, rangeItem, shapeAfter, button;
    } const cases[] = {
        {kLstColumn, 0, 0, 0, 101, 0, 0, 0, 1, 1},
        {kLstColumn, 1, 99, 4, 201, 1, 0, 0, 4, 4},
        {kLstColumn, 3, 100, 2, 404, 3, 3, 0, 2, 2},
        {kLstColumn, 10, 101, 5, 1111, 10, 10, 1, 5, 0},  // a shape past the buttons lowers none
        {kLstColumn, 305, 102, 1, 305, 2, 4, 2, 1, 1},
        {kLstBaseColumn, 2, 103, 0, 303, 2, 2, 3, 1, 1},
    };
    for (const Case& c : cases) {
        ListMenu m = Menu(c.kind);
        ColumnBody& body = c.kind == kLstColumn ? static_cast<ColumnBody&>(m.Work.Column) : m.Work.BaseColumn;
        if (c.kind == kLstColumn) {
            m.Data.Columns[2].resize(1);
            m.Data.ColumnHoops[2].resize(1);
            m.Data.ColumnAdds[2].resize(1);
        } else {
            m.Data.BaseColumns[2].resize(1);
            m.Data.BaseHoops[2].resize(1);
            m.Data.BaseAdds[2].resize(1);
        }
        ColumnBody& stored =
            c.kind == kLstColumn ? static_cast<ColumnBody&>(m.Data.Columns[2][0]) : m.Data.BaseColumns[2][0];
        stored.HoopShapes = c.hoopCode;
        stored.Rows[ColumnBody::kCHoop].Multiplier = c.range;
        stored.ShapeType = c.shape;
        const LstEntryView v = ShowLstEntry(m, true);
        EXPECT_EQ(body.HoopShapes, c.codeAfter) << c.hoopCode;
        EXPECT_EQ(v.CHoopItem, c.cItem) << c.hoopCode;
        EXPECT_EQ(v.GHoopItem, c.gItem) << c.hoopCode;
        EXPECT_EQ(v.HabaRangeItem, c.rangeItem) << c.range;
        EXPECT_EQ(body.ShapeType, c.shapeAfter) << c.shape;
        EXPECT_EQ(v.ShapeButton, c.button) << c.shape;
        // The stored entry changes only when it is registered.
        EXPECT_EQ(stored.HoopShapes, c.hoopCode);
    }
}

TEST_F(LstDisplayTest, AWallNeitherSingleNorDoubleTakesThePreviousWalls) {
    ListMenu m = Menu(kLstWall);
    m.Data.Walls.resize(3);
    m.Data.Walls[0].SingleDouble = 0;
    m.Data.Walls[1].SingleDouble = 2;
    m.Data.Walls[2].SingleDouble = 0;
    struct Case {
        int32_t index, after, item;
    } const cases[] = {{0, 1, 0}, {1, 2, 1}, {2, 2, 1}};
    for (const Case& c : cases) {
        m.LstIndex = c.index;
        const LstEntryView v = ShowLstEntry(m, true);
        EXPECT_EQ(m.Work.Wall.SingleDouble, c.after) << c.index;
        EXPECT_EQ(v.WallItem, c.item) << c.index;
    }
}

TEST(ShapeButtonOf, ButtonsByType) {
    EXPECT_EQ(ShapeButtonOf(kLstFooting, 5), 5);
    EXPECT_EQ(ShapeButtonOf(kLstColumn, 5), 0);
    EXPECT_EQ(ShapeButtonOf(kLstBaseColumn, 4), 4);
    EXPECT_EQ(ShapeButtonOf(kLstGirder, 1), 0);
    EXPECT_EQ(ShapeButtonOf(kLstFooting, -1), 0);
}

}  // namespace
}  // namespace tesk
