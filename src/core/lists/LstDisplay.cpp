#include "core/lists/LstDisplay.h"

#include <cmath>
#include <tuple>

#include "core/base/EntryCheck.h"
#include "core/base/NumberFormat.h"
#include "core/lists/HoopMatrix.h"
#include "core/lists/LstBarRows.h"
#include "core/lists/LstCellEdit.h"
#include "core/lists/LstEntry.h"
#include "core/lists/LstGridLayout.h"
#include "core/state/ProjectState.h"

namespace tesk {

std::string FloatToStr3OrBlank(float value) { return value == 0 ? std::string() : FloatToStr3(value); }

CellTexts::CellTexts(GridSize shape)
    : rows_(std::max(shape.Rows - 1, 0)),
      cols_(std::max(shape.Cols - 1, 0)),
      cells_(static_cast<std::size_t>(rows_ * cols_)) {}

void CellTexts::Set(int32_t col, int32_t row, std::string text) {
    if (col < 1 || col > cols_ || row < 1 || row > rows_) return;
    cells_[static_cast<std::size_t>((row - 1) * cols_ + col - 1)] = std::move(text);
}

const std::string& CellTexts::At(int32_t col, int32_t row) const {
    static const std::string kEmpty;
    if (col < 1 || col > cols_ || row < 1 || row > rows_) return kEmpty;
    return cells_[static_cast<std::size_t>((row - 1) * cols_ + col - 1)];
}

int32_t ShapeButtonOf(int32_t lstKind, int32_t code) {
    const int32_t buttons = lstKind == kLstFooting                               ? 5
                            : lstKind == kLstColumn || lstKind == kLstBaseColumn ? 4
                                                                                 : 0;
    return code >= 1 && code <= buttons ? code : 0;
}

namespace {

constexpr const char* kNoValue = "***";

std::string F3Pad(float v, int32_t width) { return LeftPad(FloatToStr3(v), width); }

// Halves go to the even neighbour.
int32_t Nearest(float v) {
    const double r = std::nearbyint(static_cast<double>(v));
    return r < -1e9 || r > 1e9 ? -1 : static_cast<int32_t>(r);
}

// A location outside 1..15 becomes the type's default; the result is the box's item.
int32_t CorrectBelow(float& location, float fallback) {
    const int32_t n = Nearest(location);
    if (n < 1 || n > 15) location = fallback;
    return Nearest(location) - 1;
}

// The common part of the rebar grid: every cell by what IronCellOf says it holds.
void FillIron(ListMenu& m, CellTexts& g) {
    for (int32_t row = 1; row <= g.Rows(); ++row)
        for (int32_t col = 1; col <= g.Cols(); ++col) {
            const IronCellRef ref = IronCellOf(m.LstKind, col, row);
            if (ref.barRow == 0) continue;
            switch (ref.kind) {
                case kIronDiaCell:
                    g.Set(col, row, IronDiaText(m, ref.barRow));
                    break;
                case kIronNumberCell:
                    g.Set(col, row, IronNumberText(m, ref.barRow));
                    break;
                case kIronTimesCell:
                    g.Set(col, row, FormatTimesCount(GetIronMultiplier(m, ref.barRow)));
                    break;
                default:
                    break;
            }
        }
}

// An old single code k: C = G = k + 1, but 1 meant spiral C hoops with standard G hoops.
void ShowHoopShapes(int32_t& code, LstEntryView& v) {
    if (code <= 10) code = (code + 1) * 100 + (code == 1 ? 1 : code + 1);
    v.CHoopItem = code / 100 - 1;
    v.GHoopItem = code % 100 - 1;
}

HoopTexts HoopRowTexts(const HoopRow& r, bool baseColumnRow) {
    HoopTexts t;
    t[0] = DiaPairText({r.Dia, 0});
    t[1] = FormatHoopCount(r.Count, r.Dia == 0 || r.PitchFlag == 1);
    if (r.InUse > 0) {
        t[2] = std::to_string(r.LegsAcross);
        t[3] = std::to_string(r.LegsAlong);
        auto correction = [&](float value, int32_t places, std::size_t at) {
            t[at] = baseColumnRow ? FloatToStr3(value) : FloatToStr3OrBlank(value);
            if (!t[at].empty()) t[at + 1] = std::to_string(places);
        };
        correction(r.CorrAcross, r.CorrAcrossPlaces, 4);
        correction(r.CorrAlong, r.CorrAlongPlaces, 6);
    }
    return t;
}

void ShowColumnCommon(ListMenu& m, ColumnBody& c, LstEntryView& v) {
    v.LinkBoxEnabled = AppState().CurrentFloor <= Building().ProjectHeader.FloorsBelow + 2;
    v.LinkBoxChecked = m.Data.LinkFlag;
    for (int32_t row = 1; row <= 5; ++row) v.Size.Set(1, row, SizeCellText(m, row, 1));
    FillIron(m, v.Iron);
    for (int32_t row = 1; row <= v.Iron.Rows(); ++row)
        if (row != 10 && row != 11) v.Iron.Set(3, row, kNoValue);
    ShowHoopShapes(c.HoopShapes, v);
    const int32_t range = c.Rows[ColumnBody::kCHoop].Multiplier;
    v.HabaRangeItem = range >= 100 ? range - 100 : 0;
    if (c.ShapeType == 0) c.ShapeType = 1;
    v.ShapeButton = ShapeButtonOf(m.LstKind, c.ShapeType);
    m.PictureRedraw = 2;
}

void ShowFooting(ListMenu& m, LstEntryView& v) {
    auto& f = m.Work.Footing;
    for (int32_t row = 1; row <= v.Size.Rows(); ++row) v.Size.Set(1, row, SizeCellText(m, row, 1));
    for (int32_t i = 0; i < 4; ++i)
        for (int32_t j = 0; j < 2; ++j)
            v.SizeE.Set(j + 1, i + 1,
                        F3Pad(f.CutOut[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)], 10));
    v.BelowItem = CorrectBelow(f.BelowLocation, 1);
    v.Extra.Set(1, 1, F3Pad(f.BelowLocation, 10));
    v.Extra.Set(1, 2, F3Pad(f.SubBase, 10));
    v.Extra.Set(1, 3, F3Pad(f.Rubble, 10));
    FillIron(m, v.Iron);
    if (f.ShapeType == 0) f.ShapeType = 1;
    v.ShapeButton = ShapeButtonOf(kLstFooting, f.ShapeType);
    m.PictureRedraw = 2;
}

void ShowColumn(ListMenu& m, LstEntryView& v) {
    auto& c = m.Work.Column;
    ShowColumnCommon(m, c, v);
    v.BaseTieItem = c.BaseTieAnswer;
    for (std::size_t i = 0; i < 6; ++i) v.Hoops[i] = HoopRowTexts(m.Work.ColumnHoop.Rows[i], i >= 4);
}

void ShowBaseColumn(ListMenu& m, LstEntryView& v) {
    auto& c = m.Work.BaseColumn;
    ShowColumnCommon(m, c, v);
    for (int32_t row : {5, 6, 7, 12})
        for (int32_t col = 1; col <= 3; ++col) v.Iron.Set(col, row, kNoValue);
    auto choice = [](float value, int32_t& item, std::string& text) {
        item = value == kNotSet ? 0 : 1;
        text = value == kNotSet ? "0" : FloatToStr3(value);
    };
    choice(c.TopLevel, v.TopItem, v.TopText);
    choice(c.BarRise, v.BarRiseItem, v.BarRiseText);
    for (std::size_t i = 0; i < 2; ++i) v.Hoops[i + 4] = HoopRowTexts(m.Work.BaseHoop.Rows[i], true);
}

void ShowGirder(ListMenu& m, LstEntryView& v) {
    auto& g = m.Work.Girder;
    for (int32_t row : {1, 2, 5, 6})
        for (int32_t col = 1; col <= 3; ++col) v.Size.Set(col, row, SizeCellText(m, row, col));
    v.Size.Set(1, 3, g.HaunchA.text);
    v.Size.Set(2, 3, kNoValue);
    v.Size.Set(3, 3, g.HaunchC.text);
    v.Size.Set(1, 4, SizeCellText(m, 4, 1));
    v.Size.Set(2, 4, kNoValue);
    v.Size.Set(3, 4, kNoValue);
    v.BelowItem = CorrectBelow(g.BelowLocation, 2);
    v.Extra.Set(1, 1, F3Pad(g.BelowLocation, 10));
    v.Extra.Set(1, 2, F3Pad(g.SubBase, 10));
    v.StrItem = g.StrShape;
    FillIron(m, v.Iron);
    v.Iron.Set(3, 10, kNoValue);
    v.NunoName = m.Work.Nuno.Name.text;
    m.PictureRedraw = 2;
}

void ShowSlab(ListMenu& m, bool showName, LstEntryView& v) {
    const bool plate = m.LstKind == kLstRPlate;
    auto& rec = plate ? m.Work.RPlate : m.Work.Slab;
    auto& part = plate ? m.Work.RPlateVoid : m.Work.SlabVoid;
    v.Mochi = rec.Mochi;
    v.Bend = rec.Bend;
    if (showName) {
        const bool voidSlab = (plate ? part.Flag1 : part.Flag0) != 0;
        v.Section = voidSlab ? (plate ? "ボイド耐圧版" : "ボイドスラブ") : (plate ? "耐圧版" : "スラブ");
        v.VoidRows = voidSlab;
    }
    v.Size.Set(1, 1, SizeCellText(m, 1, 1));
    v.BelowItem = CorrectBelow(rec.BelowLocation, plate ? 3 : 4);
    v.Extra.Set(1, 1, F3Pad(rec.BelowLocation, 5));
    v.Extra.Set(1, 2, F3Pad(rec.SubBase, 5));
    FillIron(m, v.Iron);
    for (int32_t row : {2, 4, 7, 9})
        for (int32_t p = 1; p <= 4; ++p) v.Iron.Set(2 * p, row, "*****");
    for (std::size_t i = 0; i < 4; ++i) v.EndTexts[i] = part.EndTexts[i].text;
    for (std::size_t i = 0; i < 5; ++i) {
        if (part.OpeningX[i] == 0) continue;
        auto& row = v.Openings[i];
        row[0] = FloatToStr3(part.OpeningX[i]);
        row[1] = FloatToStr3(part.OpeningY[i]);
        row[2] = part.OpeningPos[i].text;
        row[3] = part.DeductConcrete[i] != 0 ? "1" : "0";
        row[4] = part.DeductFormwork[i] != 0 ? "1" : "0";
        row[5] = part.DeductRebar[i] != 0 ? "1" : "0";
        v.OpeningsShown = true;
    }
}

void ShowWall(ListMenu& m, LstEntryView& v) {
    auto& w = m.Work.Wall;
    v.Size.Set(1, 1, SizeCellText(m, 1, 1));
    v.Size.Set(1, 2, SizeCellText(m, 2, 1));
    v.Size.Set(1, 3, w.TaperHeight.text);
    v.BelowItem = CorrectBelow(w.BelowLocation, 5);
    v.Extra.Set(1, 1, F3Pad(w.BelowLocation, 10));
    v.Extra.Set(1, 2, F3Pad(w.SubBase, 10));
    FillIron(m, v.Iron);
    if (w.SingleDouble != 1 && w.SingleDouble != 2) {
        const auto prev = static_cast<std::size_t>(m.LstIndex - 1);
        w.SingleDouble = m.LstIndex > 0 && prev < m.Data.Walls.size() ? m.Data.Walls[prev].SingleDouble : 1;
    }
    v.WallItem = w.SingleDouble - 1;
}

// The formwork and concrete types of the working record.
std::pair<int32_t, int32_t> TypesOf(const ListMenu& m) {
    auto& w = const_cast<ListMenu&>(m);
    const int32_t* formwork = WorkingFormworkType(w);
    const int32_t* concrete = WorkingConcreteType(w);
    return {formwork ? *formwork : 0, concrete ? *concrete : 0};
}

// The symbols the additional-part formulas of a type may use (the wide blanks are U+3000).
std::pair<const char*, const char*> AddSymbolsOf(int32_t kind) {
    switch (kind) {
        case kLstFooting:
            return {"A=横サイズ:B=縦サイズ:C=ベース高", ""};
        case kLstColumn:
            return {"A=Xサイズ:B=Yサイズ:\u3000E=ﾌｰﾌﾟX:\u3000F=ﾌｰﾌﾟY",
                    "L=柱高:C=Cフープ範囲長:G=Gフープ範囲長"};
        case kLstGirder:
            return {"A=梁巾:B=梁成:\u3000E=Str巾:\u3000F=Str高", "L=梁スパン長"};
        case kLstRPlate:
        case kLstSlab:
            return {"A=厚さ", "S=短辺長:L=長辺長"};
        case kLstWall:
            return {"A=厚さ", "w=壁長:H=壁高"};
        case kLstBaseColumn:
            return {"A=Xサイズ:B=Yサイズ", "L=基礎柱高さ: G=ベース底からの高さ"};
        default:
            return {"", ""};
    }
}

}  // namespace

LstEntryView ShowLstEntry(ListMenu& m, bool showName) {
    const int32_t floor = AppState().CurrentFloor;
    if (m.LstKind == kLstBaseColumn) {
        const int32_t count = GetLstCount(m.Data, m.LstKind, floor);
        if (m.LstIndex >= count) m.LstIndex = count - 1;
        if (m.LstIndex < 0) m.LstIndex = 0;
    }
    FetchLstEntry(m);
    return ShowWorkingEntry(m, showName);
}

LstEntryView ShowWorkingEntry(ListMenu& m, bool showName) {
    const int32_t floor = AppState().CurrentFloor;
    LstEntryView v;
    v.Number = "No" + std::to_string(m.LstIndex + 1);
    v.Max = std::to_string(GetLstCount(m.Data, m.LstKind, floor));
    v.FloorItem = Building().FloorCount - floor;
    std::tie(v.FormworkItem, v.ConcreteItem) = TypesOf(m);
    for (int32_t i = 0; i < 3; ++i) v.CalcFlags[static_cast<std::size_t>(i)] = CalcFlagShown(m, i + 1);
    if (showName) v.Name = WorkingName(m);

    const LstGridShapes shapes = SetLstGridSizes(m.LstKind);
    v.Size = CellTexts(shapes.Size);
    v.Iron = CellTexts(shapes.Iron);
    v.SizeE = CellTexts(shapes.SizeE);
    v.Extra = CellTexts(shapes.Extra);
    switch (m.LstKind) {
        case kLstFooting:
            ShowFooting(m, v);
            break;
        case kLstColumn:
            ShowColumn(m, v);
            break;
        case kLstGirder:
            ShowGirder(m, v);
            break;
        case kLstRPlate:
        case kLstSlab:
            ShowSlab(m, showName, v);
            break;
        case kLstWall:
            ShowWall(m, v);
            break;
        case kLstBaseColumn:
            ShowBaseColumn(m, v);
            break;
        default:
            break;
    }
    v.Add = ShowAddPart(m);
    std::tie(v.Symbols1, v.Symbols2) = AddSymbolsOf(m.LstKind);
    return v;
}

}  // namespace tesk
