#include "core/lists/LstGridLayout.h"

#include <initializer_list>

#include "core/lists/LstFiles.h"

namespace tesk {

namespace {

bool IsSlabKind(int32_t k) { return k == kLstRPlate || k == kLstSlab; }
bool IsColumnKind(int32_t k) { return k == kLstColumn || k == kLstBaseColumn; }

GridSize SizeEShape(int32_t kind) {
    switch (kind) {
        case kLstFooting:
            return {5, 3};
        case kLstColumn:
        case kLstWall:
        case kLstBaseColumn:
            return {4, 2};
        case kLstGirder:
            return {8, 4};
        case kLstRPlate:
        case kLstSlab:
            return {12, 2};
        default:
            return {};
    }
}

GridSize ExtraShape(int32_t kind) {
    switch (kind) {
        case kLstFooting:
            return {4, 2};
        case kLstColumn:
            return {6, 9};
        case kLstGirder:
        case kLstRPlate:
        case kLstSlab:
        case kLstWall:
        case kLstVoidSlab:
            return {3, 2};
        default:
            return {};
    }
}

GridSize ShapeOf(int32_t kind, int32_t grid) {
    const LstGridShapes s = SetLstGridSizes(kind);
    switch (grid) {
        case kSizeGrid:
            return s.Size;
        case kSizeEGrid:
            return s.SizeE;
        case kIronGrid:
            return s.Iron;
        case kExtraGrid:
            return s.Extra;
        default:
            return {};
    }
}

// Captions of column 0 from row `first` on, and of row 0 from column 1 on.
void PutLeft(LstGridCaptions& c, int32_t first, std::initializer_list<const char*> texts) {
    auto row = static_cast<std::size_t>(first);
    for (const char* t : texts) {
        if (row < c.Left.size()) c.Left[row] = t;
        ++row;
    }
    if (first == 0 && !c.Top.empty()) c.Top[0] = c.Left[0];
}
void PutTop(LstGridCaptions& c, std::initializer_list<const char*> texts) {
    std::size_t col = 1;
    for (const char* t : texts) {
        if (col < c.Top.size()) c.Top[col] = t;
        ++col;
    }
}

void SizeCaptions(LstGridCaptions& c, int32_t kind) {
    switch (kind) {
        case kLstFooting:
            PutLeft(c, 1, {"ｻｲｽﾞ x ", "ｻｲｽﾞ y ", "ｻｲｽﾞ z ", "h1 (ﾍﾞｰｽ高)", "h2 (傾斜高)", "h3 (SL-ﾍﾞｰｽ底)"});
            c.HideTopRow = true;
            break;
        case kLstColumn:
        case kLstBaseColumn:
            PutLeft(c, 1, {"サイズ x", "サイズ y", "サイズ z", "フープ x", "フープ y"});
            c.HideTopRow = true;
            break;
        case kLstGirder:
            PutTop(c, {"外端（Ａ）", "中央（Ｂ）", "内端（Ｃ）"});
            PutLeft(c, 1, {"梁巾", "梁成", "ﾊﾝﾁ長 (L)", "梁天", "STP巾", "STP高"});
            break;
        case kLstRPlate:
            PutTop(c, {"  厚ｍ"});
            c.HideLeftColumn = true;
            break;
        case kLstSlab:
            PutTop(c, {" 厚ｍ"});
            c.HideLeftColumn = true;
            break;
        case kLstWall:
            PutLeft(c, 1, {"壁厚(上部)", "壁厚(底部)", "テーパー高 (H)"});
            c.HideTopRow = true;
            break;
        default:
            c.HideLeftColumn = true;
            break;
    }
    c.Written = true;
}

void SizeECaptions(LstGridCaptions& c, int32_t kind) {
    if (kind == kLstFooting) {
        PutLeft(c, 0, {"異型欠落ｻｲｽﾞ", "ｻｲｽﾞa (左上)", "ｻｲｽﾞb (右上)", "ｻｲｽﾞc (左下)", "ｻｲｽﾞd (右下)"});
        PutTop(c, {"   横", "   縦"});
        c.Written = true;
    } else if (IsSlabKind(kind)) {
        for (std::size_t row = 0; row < kSlabBarRowCaptions.size(); ++row)
            c.Left[row] = kSlabBarRowCaptions[row];
        c.Top[0] = c.Left[0];
        c.HiddenColumns = {1};
        c.Written = true;
    }
}

void ExtraCaptions(LstGridCaptions& c, int32_t kind) {
    switch (kind) {
        case kLstFooting:
            PutLeft(c, 1, {"捨コン", "地  業", "ラップル"});
            c.HideTopRow = true;
            break;
        case kLstColumn:
            PutLeft(c, 1, {"Cﾌｰﾌﾟ", "Cﾌｰﾌﾟ", "Gﾌｰﾌﾟ", "Gﾌｰﾌﾟ", "ｷ柱ﾌｰﾌﾟ"});
            PutTop(c, {"径", "ピッチ", "横本数", "縦本数", "補正m", "本", "補正m", "本"});
            break;
        case kLstBaseColumn:
            return;
        default:
            PutLeft(c, 1, {"捨コン", "地  業"});
            c.HideTopRow = true;
            break;
    }
    c.Written = true;
}

void IronCaptions(LstGridCaptions& c, int32_t kind) {
    switch (kind) {
        case kLstFooting:
            PutTop(c, {"径", "本数"});
            PutLeft(c, 1, {"横ベース", "縦ベース", "横ハカマ", "縦ハカマ", "ダイヤ", "フープ"});
            break;
        case kLstColumn:
            PutTop(c, {"径", "本数", "倍数"});
            PutLeft(c, 1,
                    {"主筋Ａ", "主筋Ｂ", "主筋Ｃ", "主筋Ｄ", "柱脚補強", "柱頭補強", "Cﾌｰﾌﾟ(外周のみ)",
                     "Gﾌｰﾌﾟ(外周のみ)", "ダイヤ", "横巾止", "縦巾止", "ｷｿ柱ﾌｰﾌﾟ"});
            break;
        case kLstGirder:
            PutTop(c, {"外  端", "中  央", "内  端"});
            for (auto [row, text] : {std::pair{1, "上端筋"},
                                     {3, "下端筋"},
                                     {5, "ＳＴＰ"},
                                     {7, "補助STP"},
                                     {10, "腹  筋"},
                                     {11, "巾止め"}})
                PutLeft(c, row, {text});
            break;
        case kLstRPlate:
        case kLstSlab:
            // The rows carry their captions as on the other types; the zone labels above the
            // grid stand for the header row.
            for (std::size_t row = 0; row < kSlabBarRowCaptions.size(); ++row)
                c.Left[row + 1] = kSlabBarRowCaptions[row];
            c.HideTopRow = true;
            break;
        case kLstWall:
            PutTop(c, {"径", "本数"});
            PutLeft(c, 1,
                    {"縦筋(外側)", "縦筋(内側)", "横筋(外側)", "横筋(内側)", "巾止筋", "縦筋テーパー部",
                     "横筋テーパー部", "開口補強縦", "開口補強横", "開口補強斜"});
            break;
        case kLstBaseColumn:
            // The column's row order; the rows a base column lacks read "***".
            PutTop(c, {"径", "本数", "倍数"});
            PutLeft(c, 1,
                    {"主筋Ａ", "主筋Ｂ", "主筋Ｃ", "主筋Ｄ", "***", "***", "***", "ﾌｰﾌﾟ(外周のみ)", "ダイヤ",
                     "横巾止", "縦巾止", "***"});
            break;
        default:
            break;
    }
    c.Written = true;
}

}  // namespace

LstGridShapes SetLstGridSizes(int32_t lstKind) {
    return {SizeGridSize(lstKind), SizeEShape(lstKind), IronGridSize(lstKind), ExtraShape(lstKind)};
}

LstGridCaptions GridCaptionsOf(int32_t lstKind, int32_t grid) {
    LstGridCaptions c;
    c.Shape = ShapeOf(lstKind, grid);
    c.Top.assign(static_cast<std::size_t>(c.Shape.Cols), std::string());
    c.Left.assign(static_cast<std::size_t>(c.Shape.Rows), std::string());
    switch (grid) {
        case kSizeGrid:
            SizeCaptions(c, lstKind);
            break;
        case kSizeEGrid:
            SizeECaptions(c, lstKind);
            break;
        case kIronGrid:
            IronCaptions(c, lstKind);
            break;
        case kExtraGrid:
            ExtraCaptions(c, lstKind);
            break;
        default:
            break;
    }
    return c;
}

std::array<std::string, kAddGridCols> AddGridHeader(int32_t grid) {
    switch (grid) {
        case 1:
            return {"", "種", "ｺﾝｸﾘ計算式 ", "倍数", "結果", "メモ欄"};
        case 2:
            return {"", "種", "型枠計算式", "倍数", "結果", "メモ欄"};
        case 3:
            return {"", "径", "鉄筋計算式", "本数", "結果", "メモ欄"};
        default:
            return {};
    }
}

std::string AddLineNumber(int32_t line) { return " " + std::to_string(line); }

LstCaptionSwitches CaptionSwitchesOf(int32_t lstKind) {
    LstCaptionSwitches s;
    s.FloorBoxesEnabled = lstKind == kLstGirder || IsColumnKind(lstKind);
    s.FloorBoxesShown = s.FloorBoxesEnabled;
    s.HoopGroupsEnabled = IsColumnKind(lstKind);
    s.StrEnabled = lstKind == kLstGirder;
    s.WallEnabled = lstKind == kLstWall;
    return s;
}

std::array<ZoneLabel, 6> SlabZoneLabels(int32_t width, int32_t height) {
    const int32_t q = width / 4, v = height / 2;
    const std::string wide = std::string(18, ' ') + "\u3000\u3000";
    return {{
        {"edShow2", 0, 0, 2 * q, v, wide + "中央部(短辺ABA   長辺CBC)"},
        {"edShow3", width / 2, 0, 2 * q, v, wide + "両端部(短辺DCD   長辺DAD)"},
        {"edShow4", 0, v, q, v, std::string(10, ' ') + "端部(短辺A  長辺C)"},
        {"edShow5", q, v, q, v, std::string(10, ' ') + "中央(短辺B  長辺B)"},
        {"edShow6", 2 * q, v, q, v, std::string(10, ' ') + "端部(短辺D  長辺D)"},
        {"edShow13", 3 * q, v, q, v, std::string(9, ' ') + "中央(短辺C  長辺A)"},
    }};
}

std::optional<CellSize> DefaultCellSize(int32_t kind, int32_t grid, ClientSize own, ClientSize parent) {
    const GridSize g = ShapeOf(kind, grid);
    const int32_t C = g.Cols, R = g.Rows;
    // Every divisor below is at least 1 with the shapes of types 1..7.
    if (C < 2 || R < 2) return std::nullopt;
    const bool slab = IsSlabKind(kind);
    switch (grid) {
        case kSizeGrid:
            if (slab) return CellSize{(parent.Width - C - 1) / (C - 1), (parent.Height - R) / R - 1};
            return CellSize{(own.Width - C - 1) / C,
                            kind == kLstGirder ? (own.Height - R) / R - 1 : (own.Height - R) / (R - 1) - 1};
        case kSizeEGrid:
            return CellSize{slab ? parent.Width - C - 1 : (parent.Width - C - 1) / C,
                            (parent.Height - R) / R};
        case kExtraGrid:
            return CellSize{(parent.Width - C - 1) / C, (parent.Height - R - 2) / (R - 1) - 2};
        case kIronGrid:
            // The caption column is as wide as a body column.
            if (slab) return CellSize{(parent.Width - C - 1) / C, (parent.Height - R + 1) / (R - 1)};
            return CellSize{(parent.Width - C - 1) / C - 1,
                            IsColumnKind(kind) ? (own.Height - R) / R - 1 : (parent.Height - R) / R - 1};
        default:
            return std::nullopt;
    }
}

std::array<int32_t, kAddGridCols> AddGridColumnWidths(int32_t grid, int32_t parentWidth, bool memoShown) {
    const bool bars = grid == 3;
    const int32_t fixed = bars ? 125 : 115;
    std::array<int32_t, kAddGridCols> w{20, bars ? 30 : 20, 0, 0, 50, 50};
    (memoShown ? w[4] : w[5]) = 0;
    w[2] = 2 * ((parentWidth - fixed) / 3);
    w[3] = parentWidth - fixed - w[2];
    return w;
}

LstPanelLayout LayoutLstPanels(int32_t kind, bool wallTypeMode, const std::array<uint8_t, 14>& flags) {
    // Indexes of the joint check boxes in the input defaults.
    enum {
        kColumnL,
        kGirderL,
        kRPlateL,
        kRPlateS,
        kSlabL,
        kSlabS,
        kWallW,
        kWallH,
        kFooting,
        kColumn,
        kGirder,
        kRPlate,
        kSlab,
        kWall
    };
    LstPanelLayout p;
    auto markers = [&](std::initializer_list<std::pair<JointMarker, int>> list) {
        for (const auto& [marker, flag] : list)
            if (flags[static_cast<std::size_t>(flag)] != 0) p.Markers.push_back(marker);
    };
    switch (kind) {
        case kLstFooting:
            p.Size = p.SizeE = p.Iron = p.Below = true;
            p.Pictures = {true, true, true};
            markers({{{"pnJoint", 20}, kFooting}});
            break;
        case kLstColumn:
            p.Size = p.Iron = p.Hoop = p.HoopColumnRows = true;
            p.CHoop = p.GHoop = p.HabaRange = true;
            p.Pictures = {false, true, true};
            p.LinkBox = true;
            p.GHoopCaption = "Ｇフープ形状";
            markers({{{"pnJointL", 0}, kColumnL}, {{"pnJoint", 20}, kColumn}});
            break;
        case kLstGirder:
            p.Size = p.Iron = p.Below = p.Str = true;
            p.Nbase = wallTypeMode;
            p.Pictures = {true, true, true};
            markers({{{"pnJointL", 0}, kGirderL}, {{"pnJoint", 20}, kGirder}});
            break;
        case kLstRPlate:
        case kLstSlab:
            // The bar grid captions its own rows: the caption grid beside it is not shown.
            p.Size = p.Iron = p.Below = true;
            p.KataSNote = p.VoidNote = true;
            p.SectionWidth = 100;
            if (kind == kLstRPlate)
                markers(
                    {{{"pnJointL", 0}, kRPlateL}, {{"pnJointS", 20}, kRPlateS}, {{"pnJoint", 40}, kRPlate}});
            else
                markers({{{"pnJointL", 0}, kSlabL}, {{"pnJointS", 20}, kSlabS}, {{"pnJoint", 40}, kSlab}});
            break;
        case kLstWall:
            p.Size = p.Iron = p.Below = p.Wall = true;
            markers({{{"pnJointW", 0}, kWallW}, {{"pnJointH", 20}, kWallH}, {{"pnJoint", 40}, kWall}});
            break;
        case kLstBaseColumn:
            p.Size = p.Iron = p.Hoop = p.GHoop = true;
            p.Pictures = {false, true, true};
            p.LinkBox = p.SameAsColumn = true;
            p.EraseEnabled = false;
            p.GHoopCaption = "フープ形状";
            markers({{{"pnJointL", 0}, kColumnL}, {{"pnJoint", 20}, kColumn}});
            break;
        case kLstVoidSlab:
            p.Below = true;
            p.SectionWidth = 100;
            markers({{{"pnJointL", 0}, kSlabL}, {{"pnJointS", 20}, kSlabS}, {{"pnJoint", 40}, kSlab}});
            break;
        default:
            break;
    }
    return p;
}

}  // namespace tesk
