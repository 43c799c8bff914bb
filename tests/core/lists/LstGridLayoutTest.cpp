#include <gtest/gtest.h>

#include "core/lists/LstFiles.h"
#include "core/lists/LstGridLayout.h"

namespace tesk {
namespace {

using Texts = std::vector<std::string>;

TEST(LstGridLayout, ShapesOfEveryType) {
    struct Case {
        int32_t kind;
        GridSize size, sizeE, iron, extra;
    } const cases[] = {
        {kLstFooting, {7, 2}, {5, 3}, {7, 3}, {4, 2}},     {kLstColumn, {6, 2}, {4, 2}, {13, 4}, {6, 9}},
        {kLstGirder, {7, 4}, {8, 4}, {14, 4}, {3, 2}},     {kLstRPlate, {2, 2}, {12, 2}, {13, 9}, {3, 2}},
        {kLstSlab, {2, 2}, {12, 2}, {13, 9}, {3, 2}},      {kLstWall, {4, 2}, {4, 2}, {11, 3}, {3, 2}},
        {kLstBaseColumn, {6, 2}, {4, 2}, {13, 4}, {0, 0}}, {kLstVoidSlab, {0, 0}, {0, 0}, {0, 0}, {3, 2}},
    };
    auto same = [](GridSize a, GridSize b) { return a.Rows == b.Rows && a.Cols == b.Cols; };
    for (const Case& c : cases) {
        const LstGridShapes s = SetLstGridSizes(c.kind);
        EXPECT_TRUE(same(s.Size, c.size)) << c.kind;
        EXPECT_TRUE(same(s.SizeE, c.sizeE)) << c.kind;
        EXPECT_TRUE(same(s.Iron, c.iron)) << c.kind;
        EXPECT_TRUE(same(s.Extra, c.extra)) << c.kind;
    }
}

TEST(LstGridLayout, SizeGridCaptions) {
    const LstGridCaptions footing = GridCaptionsOf(kLstFooting, kSizeGrid);
    EXPECT_EQ(footing.Left,
              (Texts{"", "ｻｲｽﾞ x ", "ｻｲｽﾞ y ", "ｻｲｽﾞ z ", "h1 (ﾍﾞｰｽ高)", "h2 (傾斜高)", "h3 (SL-ﾍﾞｰｽ底)"}));
    EXPECT_TRUE(footing.HideTopRow);
    EXPECT_FALSE(footing.HideLeftColumn);

    const LstGridCaptions girder = GridCaptionsOf(kLstGirder, kSizeGrid);
    EXPECT_EQ(girder.Top, (Texts{"", "外端（Ａ）", "中央（Ｂ）", "内端（Ｃ）"}));
    EXPECT_EQ(girder.Left, (Texts{"", "梁巾", "梁成", "ﾊﾝﾁ長 (L)", "梁天", "STP巾", "STP高"}));
    EXPECT_FALSE(girder.HideTopRow);

    // The two slab kinds differ in the blanks before the caption only.
    EXPECT_EQ(GridCaptionsOf(kLstRPlate, kSizeGrid).Top, (Texts{"", "  厚ｍ"}));
    EXPECT_EQ(GridCaptionsOf(kLstSlab, kSizeGrid).Top, (Texts{"", " 厚ｍ"}));
    EXPECT_TRUE(GridCaptionsOf(kLstSlab, kSizeGrid).HideLeftColumn);
    EXPECT_EQ(GridCaptionsOf(kLstWall, kSizeGrid).Left[3], "テーパー高 (H)");
}

TEST(LstGridLayout, IronGridCaptions) {
    // Girders caption only the first row of each bar and the web bars and ties.
    const LstGridCaptions girder = GridCaptionsOf(kLstGirder, kIronGrid);
    EXPECT_EQ(girder.Left, (Texts{"", "上端筋", "", "下端筋", "", "ＳＴＰ", "", "補助STP", "", "", "腹  筋",
                                  "巾止め", "", ""}));
    EXPECT_EQ(girder.Top, (Texts{"", "外  端", "中  央", "内  端"}));

    // Slabs and pressure slabs caption the bar rows on the grid itself; the zone labels above
    // it stand for the header row.
    for (int32_t kind : {kLstRPlate, kLstSlab}) {
        const LstGridCaptions slab = GridCaptionsOf(kind, kIronGrid);
        EXPECT_TRUE(slab.HideTopRow) << kind;
        EXPECT_FALSE(slab.HideLeftColumn) << kind;
        EXPECT_EQ(slab.Left, (Texts{"", "短.上", "*", "短.下", "*", "st巾止", "長.上", "*", "長.下", "*",
                                    "st巾止", "短.肩", "長.肩"}))
            << kind;
    }

    const LstGridCaptions base = GridCaptionsOf(kLstBaseColumn, kIronGrid);
    ASSERT_EQ(base.Left.size(), 13u);
    for (std::size_t row : {5, 6, 7, 12}) EXPECT_EQ(base.Left[row], "***") << row;
    EXPECT_EQ(base.Left[8], "ﾌｰﾌﾟ(外周のみ)");
    EXPECT_EQ(GridCaptionsOf(kLstColumn, kIronGrid).Left[12], "ｷｿ柱ﾌｰﾌﾟ");
    EXPECT_EQ(base.Top, (Texts{"", "径", "本数", "倍数"}));
}

TEST(LstGridLayout, CutOutAndExtraGridCaptions) {
    const LstGridCaptions footing = GridCaptionsOf(kLstFooting, kSizeEGrid);
    EXPECT_TRUE(footing.Written);
    EXPECT_EQ(footing.Top, (Texts{"異型欠落ｻｲｽﾞ", "   横", "   縦"}));
    EXPECT_EQ(footing.Left[0], "異型欠落ｻｲｽﾞ");
    EXPECT_EQ(footing.Left[4], "ｻｲｽﾞd (右下)");

    // Slabs show only the caption column, from the corner down.
    const LstGridCaptions slab = GridCaptionsOf(kLstRPlate, kSizeEGrid);
    EXPECT_EQ(slab.Left, (Texts{"短.上", "*", "短.下", "*", "st巾止", "長.上", "*", "長.下", "*", "st巾止",
                                "短.肩", "長.肩"}));
    EXPECT_EQ(slab.HiddenColumns, (std::vector<int32_t>{1}));
    EXPECT_FALSE(GridCaptionsOf(kLstColumn, kSizeEGrid).Written);

    const LstGridCaptions column = GridCaptionsOf(kLstColumn, kExtraGrid);
    EXPECT_EQ(column.Top, (Texts{"", "径", "ピッチ", "横本数", "縦本数", "補正m", "本", "補正m", "本"}));
    EXPECT_FALSE(column.HideTopRow);
    EXPECT_EQ(GridCaptionsOf(kLstFooting, kExtraGrid).Left, (Texts{"", "捨コン", "地  業", "ラップル"}));
    EXPECT_EQ(GridCaptionsOf(kLstWall, kExtraGrid).Left, (Texts{"", "捨コン", "地  業"}));
    EXPECT_TRUE(GridCaptionsOf(kLstWall, kExtraGrid).HideTopRow);
    EXPECT_FALSE(GridCaptionsOf(kLstBaseColumn, kExtraGrid).Written);
}

TEST(LstGridLayout, AdditionalPartGrids) {
    EXPECT_EQ(AddGridHeader(1)[2], "ｺﾝｸﾘ計算式 ");
    EXPECT_EQ(AddGridHeader(2)[2], "型枠計算式");
    const auto bars = AddGridHeader(3);
    EXPECT_EQ(Texts(bars.begin(), bars.end()), (Texts{"", "径", "鉄筋計算式", "本数", "結果", "メモ欄"}));
    EXPECT_EQ(AddLineNumber(1), " 1");
    EXPECT_EQ(AddLineNumber(10), " 10");

    struct Case {
        int32_t grid, width;
        bool memo;
        std::array<int32_t, 6> widths;
    } const cases[] = {
        {1, 415, false, {20, 20, 200, 100, 50, 0}},
        {2, 416, false, {20, 20, 200, 101, 50, 0}},
        {3, 425, true, {20, 30, 200, 100, 0, 50}},  // the memo hides the result
    };
    for (const Case& c : cases) EXPECT_EQ(AddGridColumnWidths(c.grid, c.width, c.memo), c.widths) << c.grid;
}

TEST(LstGridLayout, SlabZoneLabels) {
    // A panel of 403 x 101: quarters of 100, halves of 50.
    const auto labels = SlabZoneLabels(403, 101);
    struct Expected {
        const char* name;
        int32_t left, top, width, height;
    } const cases[] = {
        {"edShow2", 0, 0, 200, 50},    {"edShow3", 201, 0, 200, 50},  {"edShow4", 0, 50, 100, 50},
        {"edShow5", 100, 50, 100, 50}, {"edShow6", 200, 50, 100, 50}, {"edShow13", 300, 50, 100, 50},
    };
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const ZoneLabel& l = labels[i];
        EXPECT_STREQ(l.Name, cases[i].name);
        EXPECT_EQ(l.Left, cases[i].left) << l.Name;
        EXPECT_EQ(l.Top, cases[i].top) << l.Name;
        EXPECT_EQ(l.Width, cases[i].width) << l.Name;
        EXPECT_EQ(l.Height, cases[i].height) << l.Name;
    }
    EXPECT_EQ(labels[0].Text, "                  \u3000\u3000中央部(短辺ABA   長辺CBC)");
    EXPECT_EQ(labels[5].Text, "         中央(短辺C  長辺A)");
}

TEST(LstGridLayout, DefaultCellSizes) {
    struct Case {
        int32_t kind, grid;
        ClientSize own, parent;
        std::optional<CellSize> size;
    } const cases[] = {
        // (300 - 3) div 2; (200 - 7) div 6 - 1
        {kLstFooting, kSizeGrid, {300, 200}, {1, 1}, CellSize{148, 31}},
        // girders divide the height by all rows: (200 - 7) div 7 - 1
        {kLstGirder, kSizeGrid, {400, 200}, {1, 1}, CellSize{98, 26}},
        // slabs size by the parent, without the caption column: (100 - 3) div 1
        {kLstSlab, kSizeGrid, {1, 1}, {100, 60}, CellSize{97, 28}},
        {kLstRPlate, kSizeEGrid, {1, 1}, {120, 300}, CellSize{117, 24}},
        // the caption column as wide as the eight bar columns: (409 - 10) div 9; (250 - 13 + 1) div 12
        {kLstRPlate, kIronGrid, {1, 1}, {409, 250}, CellSize{44, 19}},
        // columns take the width from the parent, the height from the grid itself
        {kLstColumn, kIronGrid, {999, 300}, {200, 999}, CellSize{47, 21}},
        {kLstWall, kIronGrid, {999, 999}, {200, 120}, CellSize{64, 8}},
        {kLstFooting, kExtraGrid, {1, 1}, {100, 80}, CellSize{48, 22}},
        {kLstBaseColumn, kExtraGrid, {100, 100}, {100, 100}, std::nullopt},
        {kLstVoidSlab, kIronGrid, {100, 100}, {100, 100}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultCellSize(c.kind, c.grid, c.own, c.parent), c.size) << c.kind << " " << c.grid;
}

TEST(LstGridLayout, CaptionSwitches) {
    for (int32_t kind = kLstFooting; kind <= kLstVoidSlab; ++kind) {
        const LstCaptionSwitches s = CaptionSwitchesOf(kind);
        const bool perFloor = kind == kLstColumn || kind == kLstGirder || kind == kLstBaseColumn;
        EXPECT_EQ(s.FloorBoxesEnabled, perFloor) << kind;
        EXPECT_EQ(s.FloorBoxesShown, perFloor) << kind;
        EXPECT_EQ(s.HoopGroupsEnabled, kind == kLstColumn || kind == kLstBaseColumn) << kind;
        EXPECT_EQ(s.StrEnabled, kind == kLstGirder) << kind;
        EXPECT_EQ(s.WallEnabled, kind == kLstWall) << kind;
    }
}

TEST(LstGridLayout, PanelsOfEachPage) {
    std::array<uint8_t, 14> all;
    all.fill(1);
    const std::array<uint8_t, 14> none{};
    auto names = [](const LstPanelLayout& p) {
        std::vector<std::pair<std::string, int32_t>> r;
        for (const JointMarker& j : p.Markers) r.emplace_back(j.Name, j.Offset);
        return r;
    };
    using Markers = std::vector<std::pair<std::string, int32_t>>;
    EXPECT_EQ(names(LayoutLstPanels(kLstWall, false, all)),
              (Markers{{"pnJointW", 0}, {"pnJointH", 20}, {"pnJoint", 40}}));
    EXPECT_EQ(names(LayoutLstPanels(kLstFooting, false, all)), (Markers{{"pnJoint", 20}}));
    EXPECT_TRUE(LayoutLstPanels(kLstWall, false, none).Markers.empty());
    // Base columns follow the column flags.
    std::array<uint8_t, 14> column{};
    column[0] = 1;  // cbColumnJotL
    EXPECT_EQ(names(LayoutLstPanels(kLstBaseColumn, false, column)), (Markers{{"pnJointL", 0}}));
    std::array<uint8_t, 14> slabS{};
    slabS[5] = 1;  // cbSlabJotS
    EXPECT_EQ(names(LayoutLstPanels(kLstSlab, false, slabS)), (Markers{{"pnJointS", 20}}));
    EXPECT_TRUE(LayoutLstPanels(kLstRPlate, false, slabS).Markers.empty());

    EXPECT_FALSE(LayoutLstPanels(kLstGirder, false, none).Nbase);
    EXPECT_TRUE(LayoutLstPanels(kLstGirder, true, none).Nbase);

    const LstPanelLayout footing = LayoutLstPanels(kLstFooting, false, none);
    EXPECT_TRUE(footing.Size && footing.SizeE && footing.Iron && footing.Below);
    const LstPanelLayout column2 = LayoutLstPanels(kLstColumn, false, none);
    EXPECT_TRUE(column2.Hoop && column2.HoopColumnRows && column2.CHoop && column2.HabaRange);
    EXPECT_FALSE(column2.SizeE || column2.Below);
    EXPECT_STREQ(column2.GHoopCaption, "Ｇフープ形状");
    const LstPanelLayout base = LayoutLstPanels(kLstBaseColumn, false, none);
    EXPECT_TRUE(base.Hoop && base.GHoop && base.SameAsColumn);
    EXPECT_FALSE(base.HoopColumnRows || base.CHoop || base.HabaRange || base.EraseEnabled);
    EXPECT_STREQ(base.GHoopCaption, "フープ形状");
    const LstPanelLayout slab = LayoutLstPanels(kLstSlab, false, none);
    EXPECT_TRUE(slab.Iron && slab.KataSNote && slab.VoidNote);
    // The bar grid holds its captions: no caption grid beside it.
    EXPECT_FALSE(slab.SizeE || LayoutLstPanels(kLstRPlate, false, none).SizeE);
    EXPECT_TRUE(LayoutLstPanels(kLstFooting, false, none).SizeE);
    EXPECT_EQ(slab.SectionWidth, 100);
    EXPECT_EQ(slab.Pictures, (std::array<bool, 3>{}));
    const LstPanelLayout voidSlab = LayoutLstPanels(kLstVoidSlab, false, none);
    EXPECT_FALSE(voidSlab.Size || voidSlab.SizeE || voidSlab.Iron);
}

}  // namespace
}  // namespace tesk
