#include "core/lists/LstPrint.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "core/base/BaseSub.h"
#include "core/base/Canvas.h"
#include "core/base/EntryCheck.h"
#include "core/base/NumberFormat.h"
#include "core/lists/ColumnLink.h"
#include "core/lists/IronRowStore.h"
#include "core/lists/LstAddFormula.h"
#include "core/lists/LstBarRows.h"
#include "core/lists/LstCellEdit.h"
#include "core/lists/LstCopy.h"
#include "core/lists/LstEntry.h"
#include "core/lists/MemberLstView.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

constexpr int32_t kPageRows = 31;  // heading rows included

// ---- page frame ----

struct Frame {
    int W = 0, H = 0, Left = 0, Unit = 0, Top = 0, Cols = 1, ColW = 0, RowH = 0, Bottom = 0;
    int X(int col) const { return Left + col * ColW; }
    // The text line of page row `row`.
    int Y(int row) const { return Top + Top / 60 + (row % kPageRows) * RowH; }
    int HeadY(int row = 0) const { return Top + Top / 30 + row * RowH; }
};

Frame SetUpFrame(Canvas& c, int cols, int left, int penWidth) {
    Frame f;
    f.W = c.PageWidth();
    f.H = c.PageHeight();
    f.Unit = f.W * 89 / 1000;
    AppState().PrintUnit = f.Unit;
    f.Left = left;
    f.Top = f.H * 25 / 200;
    f.Cols = cols;
    f.ColW = (f.W - f.Left) / cols;
    f.RowH = (f.H - f.Top) / 32;
    f.Bottom = f.H - f.RowH;
    c.font.size = 8;
    c.pen.width = penWidth;
    // The cells are ruled before they are written: a text's ground would wipe the rules it meets.
    c.brush.style = BrushStyle::Clear;
    return f;
}

void Line(Canvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

void DrawOuterFrame(Canvas& c, const Frame& f) {
    c.Polyline({{f.Left, f.Top},
                {f.W - 1, f.Top},
                {f.W - 1, f.Bottom - 1},
                {f.Left, f.Bottom - 1},
                {f.Left, f.Top}});
}

void DrawColumnLines(Canvas& c, const Frame& f, const std::vector<int>& cols, int y1, int y2) {
    for (int i : cols) Line(c, f.X(i), y1, f.X(i), y2);
}

std::vector<int> Range(int from, int to, int step = 1) {
    std::vector<int> v;
    for (int i = from; i <= to; i += step) v.push_back(i);
    return v;
}

void DrawRowLines(Canvas& c, const Frame& f) {
    for (int i = 1; i <= 30; ++i) Line(c, f.Left, f.Top + i * f.RowH, f.W, f.Top + i * f.RowH);
}

void DrawTitles(Canvas& c, const Frame& f, const std::string& title, const std::string& foot) {
    c.TextOut(f.Left + f.Unit / 60, f.Top - f.Top / 6, title);
    c.TextOut(f.Left + f.Unit / 60, f.Bottom + f.Top / 75, Building().ProjectHeader.Name);
    c.TextOut(f.W / 5 * 4, f.Bottom + f.Top / 75, foot);
}

// A text at x of a cell whose rule stands at `right`: it keeps the inset of PrintUnit / 120 from
// the rule, in a smaller font where it is too long.
void TextInCell(Canvas& c, const Frame& f, int x, int y, int right, const std::string& text) {
    TextOutWithin(c, x, y, right - f.Unit / 120 - x, text);
}

struct Caption {
    int Col;
    const char* Text;
};

// Each caption stays left of the first of the column lines `cols` after it.
void DrawCaptions(Canvas& c, const Frame& f, const std::vector<Caption>& captions,
                  const std::vector<int>& cols) {
    for (const Caption& cap : captions) {
        const auto next = std::find_if(cols.begin(), cols.end(), [&](int col) { return col > cap.Col; });
        TextInCell(c, f, f.X(cap.Col) + f.Unit / 60, f.HeadY(), next == cols.end() ? f.W - 1 : f.X(*next),
                   cap.Text);
    }
}

// The standard frame: outer box, column lines at `cols`, row lines, titles, captions.
void DrawStandardPage(Canvas& c, const Frame& f, const std::vector<int>& cols, const std::string& title,
                      const std::string& foot, const std::vector<Caption>& captions) {
    DrawOuterFrame(c, f);
    DrawColumnLines(c, f, cols, f.Top, f.Bottom - 1);
    DrawRowLines(c, f);
    DrawTitles(c, f, title, foot);
    DrawCaptions(c, f, captions, cols);
}

// ---- cell texts ----

std::string NumberText(int32_t index) { return LeftPad(std::to_string(index + 1), 4); }

std::string StoredText(const std::string& s) { return LeftPad(s == "0.000" ? "..." : s, 8); }
std::string LengthText(float v) { return StoredText(FloatToStr3(v)); }
std::string AsteriskText() { return LeftPad("*", 8); }
std::string FlagText(uint8_t flag) { return flag ? "○" : "  "; }

std::string FormworkName(int32_t k) {
    return k >= 0 && k <= 100 ? Defaults().MxRangeData.KataNames[static_cast<std::size_t>(k)] : std::string();
}

std::string ConcreteName(const ConcreteTypeNames& names, int32_t k, const char* none) {
    if (k == 0) return none;
    return k >= 1 && k <= 100 ? names[static_cast<std::size_t>(k - 1)] : std::string();
}

std::string DiaName(int32_t dia) {
    std::string s;
    BarDiaName(dia, 0, s);
    return s;
}

// Sets CurrentFloor for the fetches of a per-floor page and puts it back afterwards.
class FloorForFetch {
  public:
    FloorForFetch(int32_t kind, int32_t floor) : saved_(AppState().CurrentFloor) {
        if (OverviewPerFloor(kind)) AppState().CurrentFloor = floor;
    }
    ~FloorForFetch() { AppState().CurrentFloor = saved_; }
    FloorForFetch(const FloorForFetch&) = delete;
    FloorForFetch& operator=(const FloorForFetch&) = delete;

  private:
    int32_t saved_;
};

void Fetch(ListMenu& m, int32_t index) {
    m.LstIndex = index;
    FetchLstEntry(m);
}

// ---- base-data pages ----

bool PrintableKind(int32_t kind) { return kind >= kLstFooting && kind <= kLstBaseColumn; }

const char* KindName(int32_t kind) {
    static const std::array<const char*, 7> names{"基礎", "柱", "梁", "耐圧版", "スラブ", "壁", "基礎柱"};
    return PrintableKind(kind) ? names[static_cast<std::size_t>(kind - 1)] : "";
}

// The title of the per-floor types' pages: "柱 <1F>   < 鉄筋 >" and the like.
std::string PerFloorTitle(int32_t kind, int32_t floor, const char* sheet) {
    return std::string(KindName(kind)) + " <" + FloorNameOf(floor) + ">   < " + sheet + " >";
}

std::string BaseTitle(int32_t kind, int32_t floor, bool foot) {
    switch (kind) {
        case kLstFooting:
            return "基礎 < 基本データ >　";
        case kLstRPlate:
            return "耐圧版 < 基本データ > < 鉄筋 >　";
        case kLstSlab:
            return "スラブ < 基本データ > < 鉄筋 >　";
        case kLstWall:
            return foot ? "壁 < 基本データ > < 鉄筋 >　" : "壁　< 基本データ > < 鉄筋 >　";
        default:
            return PerFloorTitle(kind, floor, "基本データ") + "　";
    }
}

struct BaseKind {
    int Cols, Left, HeadingRows, RowsPerEntry;
};

BaseKind BaseKindOf(int32_t kind) {
    switch (kind) {
        case kLstFooting:
            return {25, 0, 1, 1};
        case kLstColumn:
            return {13, 0, 1, 1};
        case kLstGirder:
            return {24, 200, 1, 1};
        case kLstRPlate:
        case kLstSlab:
            return {26, 0, 3, 4};
        case kLstWall:
            return {28, 0, 1, 1};
        default:
            return {14, 0, 1, 1};
    }
}

// A cell of an entry row: the text at column `col` + PrintUnit / 120.
void Cell(Canvas& c, const Frame& f, int col, int y, const std::string& text) {
    TextInCell(c, f, f.X(col) + f.Unit / 120, y, f.X(col + 1), text);
}

// The name takes the columns up to the rule at `nameEnd`.
void NumberAndName(Canvas& c, const Frame& f, int y, int32_t index, const std::string& name,
                   int nameEnd = 2) {
    TextInCell(c, f, f.X(0) + f.Unit / 60, y, f.X(1), NumberText(index));
    TextInCell(c, f, f.X(1) + f.Unit / 120, y, f.X(nameEnd), name);
}

void SmallCell(Canvas& c, const Frame& f, int col, int y, const std::string& text) {
    c.font.size = 7;
    Cell(c, f, col, y, text);
    c.font.size = 8;
}

void FootingBaseRow(Canvas& c, const Frame& f, int y, const FootingLstRecord& r,
                    const ConcreteTypeNames& names) {
    const float values[] = {r.Size3[0],     r.Size3[1],     r.Size3[2],     r.H1,           r.H2,
                            r.H3,           r.CutOut[0][0], r.CutOut[0][1], r.CutOut[1][0], r.CutOut[1][1],
                            r.CutOut[2][0], r.CutOut[2][1], r.CutOut[3][0], r.CutOut[3][1]};
    for (int i = 0; i < 14; ++i) Cell(c, f, 3 + i, y, LengthText(values[i]));
    for (int col = 17; col <= 19; ++col) Cell(c, f, col, y, AsteriskText());
    Cell(c, f, 20, y, FlagText(r.CalcConcrete));
    Cell(c, f, 21, y, FlagText(r.CalcFormwork));
    Cell(c, f, 22, y, FlagText(r.CalcEarthwork));
    SmallCell(c, f, 23, y, FormworkName(r.FormworkType));
    SmallCell(c, f, 24, y, ConcreteName(names, r.ConcreteType, "  *"));
}

void ColumnBaseRow(Canvas& c, const Frame& f, int y, const ColumnBody& r, const ConcreteTypeNames& names) {
    const float values[] = {r.Size3[0], r.Size3[1], r.Size3[2], r.HoopX, r.HoopY};
    for (int i = 0; i < 5; ++i) Cell(c, f, 3 + i, y, LengthText(values[i]));
    Cell(c, f, 8, y, FlagText(r.CalcConcrete));
    Cell(c, f, 9, y, FlagText(r.CalcFormwork));
    Cell(c, f, 10, y, "  ");
    Cell(c, f, 11, y, FormworkName(r.FormworkType));
    Cell(c, f, 12, y, ConcreteName(names, r.ConcreteType, "  *"));
}

void GirderBaseRow(Canvas& c, const Frame& f, int y, const GirderLstRecord& r,
                   const ConcreteTypeNames& names) {
    const auto& s = r.Sections;
    const float first[] = {s[0].Width, s[1].Width, s[2].Width, s[0].Depth, s[1].Depth, s[2].Depth};
    for (int i = 0; i < 6; ++i) Cell(c, f, 2 + i, y, LengthText(first[i]));
    Cell(c, f, 8, y, StoredText(r.HaunchA.text));
    Cell(c, f, 9, y, StoredText(r.HaunchC.text));
    const float second[] = {r.Top,          s[0].StpWidth,  s[1].StpWidth, s[2].StpWidth,
                            s[0].StpHeight, s[1].StpHeight, s[2].StpHeight};
    for (int i = 0; i < 7; ++i) Cell(c, f, 10 + i, y, LengthText(second[i]));
    Cell(c, f, 17, y, AsteriskText());
    Cell(c, f, 18, y, AsteriskText());
    Cell(c, f, 19, y, FlagText(r.CalcConcrete));
    Cell(c, f, 20, y, FlagText(r.CalcFormwork));
    Cell(c, f, 21, y, FlagText(r.CalcEarthwork));
    SmallCell(c, f, 22, y, FormworkName(r.FormworkType));
    SmallCell(c, f, 23, y, ConcreteName(names, r.ConcreteType, "  *"));
}

// ---- slab and pressure-slab pages ----

// Bar and count texts of a slab or wall row as these pages print them: no diameter and a
// bare count mark print empty.
std::string PlainDia(const ListMenu& m, int32_t barRow) {
    std::string s = IronDiaText(m, barRow);
    return s == "D" ? std::string() : s;
}
std::string PlainCount(ListMenu& m, int32_t barRow) {
    std::string s = IronNumberText(m, barRow);
    return s == "@" || s == "本" ? std::string() : s;
}

constexpr std::array<int32_t, 8> kShortRows{1, 2, 3, 15, 7, 8, 9, 17};
constexpr std::array<int32_t, 8> kLongRows{4, 5, 6, 16, 10, 11, 12, 18};

// The per-diameter counts of slab row k (0..7) of one direction.
const std::array<int32_t, 2>& ExtraCounts(const SlabVoidPartRecord& v, bool longSide, int k) {
    const auto i = static_cast<std::size_t>(k % 4 + (longSide ? 4 : 0));
    return k < 4 ? v.ShortStarPairs[i] : v.LongStarPairs[i];
}

void SlabBarCells(Canvas& c, const Frame& f, int y, ListMenu& m, const SlabLstRecord& r,
                  const SlabVoidPartRecord& v, bool longSide) {
    const auto& rows = longSide ? kLongRows : kShortRows;
    // Cell k takes the two columns up to the rule at column 2k + 6.
    auto x = [&](int k) { return f.X(2 * k + 4) + f.Unit / 86; };
    auto text = [&](int k, int at, int line, const std::string& s) {
        TextInCell(c, f, at, line, f.X(2 * k + 6), s);
    };
    for (int k = 1; k <= 8; ++k) {
        const int32_t barRow = rows[static_cast<std::size_t>(k - 1)];
        std::string bar = PlainDia(m, barRow);
        const std::string count = PlainCount(m, barRow);
        const auto& extra = ExtraCounts(v, longSide, k - 1);
        const IronRow* row = IronRowOf(m, barRow);
        std::string perDia;
        if (extra[0] >= 1 && row) {
            if (row->NumberKind >= 1) perDia = std::to_string(extra[0]) + "-" + DiaName(row->Dia1);
            if (row->NumberKind == 2) perDia += "," + std::to_string(extra[1]) + "-" + DiaName(row->Dia2);
            bar = perDia;
        }
        if (!perDia.empty()) {
            text(k, x(k), y, bar);
            text(k, x(k) + f.ColW, y + f.RowH / 2, count);
        } else {
            text(k, x(k), y, bar + " " + count);
        }
    }
    const int32_t shoulder = longSide ? 14 : 13;
    text(9, x(9), y, PlainDia(m, shoulder) + " " + PlainCount(m, shoulder));
    const std::size_t side = longSide ? 1 : 0;
    const char* bend = r.Bend[2 + side] ? (longSide ? "(長辺)逆ﾍﾞﾝﾄﾞ" : "(短辺)逆ﾍﾞﾝﾄﾞ")
                       : r.Bend[side] ? (longSide ? "(長辺)ﾍﾞﾝﾄﾞ" : "(短辺)ﾍﾞﾝﾄﾞ")
                                      : "";
    TextInCell(c, f, x(10), y, f.W - 1, bend);
}

void DrawSlabFrame(Canvas& c, const Frame& f) {
    DrawOuterFrame(c, f);
    std::vector<int> cols{1, 2, 6};
    for (int i : Range(8, 24, 2)) cols.push_back(i);
    DrawColumnLines(c, f, cols, f.Top + 2 * f.RowH, f.Bottom - 1);
    // Columns 3 to 5 are ruled for the figures of an entry's first row only: the concrete type
    // below them and the end-zone settings below that take the columns up to 6.
    const int body = f.Top + 3 * f.RowH;
    DrawColumnLines(c, f, {3, 4, 5}, f.Top + 2 * f.RowH, body);
    for (int entry = 0; entry < (kPageRows - 3) / 4; ++entry) {
        const int first = body + 4 * entry * f.RowH;
        DrawColumnLines(c, f, {3}, first, first + 2 * f.RowH);
        DrawColumnLines(c, f, {4, 5}, first, first + f.RowH);
    }
    DrawColumnLines(c, f, {6, 14, 22}, f.Top, f.Top + 2 * f.RowH);
    DrawColumnLines(c, f, {10, 18}, f.Top + f.RowH, f.Top + 2 * f.RowH);
    DrawRowLines(c, f);
}

void DrawSlabHeadings(Canvas& c, const Frame& f) {
    c.TextOut(f.X(9) + f.Unit / 60, f.HeadY(0), "短辺方向　＜主筋＞");
    c.TextOut(f.X(16) + f.Unit / 60, f.HeadY(0), "長辺方向　＜配力筋＞");
    const int quarter = 3 * (f.ColW / 4);
    c.TextOut(f.X(7) + quarter, f.HeadY(1), "中央部");
    c.TextOut(f.X(15) + quarter, f.HeadY(1), "中央部");
    c.TextOut(f.X(11) + quarter, f.HeadY(1), "両端部");
    c.TextOut(f.X(19) + quarter, f.HeadY(1), "両端部");
    const std::vector<Caption> captions{{0, "No"},     {1, "名称"},   {2, "厚さ"},  {3, "捨ｺﾝ厚"},
                                        {4, "地業厚"}, {5, "コ型土"}, {6, "端部"},  {8, "中央"},
                                        {10, "端部"},  {12, "中央"},  {14, "端部"}, {16, "中央"},
                                        {18, "端部"},  {20, "中央"},  {22, "肩筋"}, {24, "ﾍﾞﾝﾄﾞ"}};
    for (const Caption& cap : captions) c.TextOut(f.X(cap.Col) + f.Unit / 40, f.HeadY(2), cap.Text);
}

void SlabEntryRows(Canvas& c, const Frame& f, int row, int32_t index, ListMenu& m,
                   const ConcreteTypeNames& names) {
    const bool plate = m.LstKind == kLstRPlate;
    const SlabLstRecord& r = plate ? m.Work.RPlate : m.Work.Slab;
    const SlabVoidPartRecord& v = plate ? m.Work.RPlateVoid : m.Work.SlabVoid;
    const int at86 = f.Unit / 86;
    // Short-direction row.
    int y = f.Y(row);
    NumberAndName(c, f, y, index, r.Name.text);
    Cell(c, f, 2, y, LengthText(r.Thickness));
    Cell(c, f, 3, y, AsteriskText());
    Cell(c, f, 4, y, AsteriskText());
    const uint8_t formwork = plate ? v.Flag0 : r.CalcFlags[1];
    const uint8_t earthwork = plate ? r.CalcFlags[1] : r.CalcFlags[2];
    auto mark = [](uint8_t b) { return std::string(b ? "○" : "×"); };
    Cell(c, f, 5, y, mark(r.CalcFlags[0]) + mark(formwork) + mark(earthwork));
    SlabBarCells(c, f, y, m, r, v, false);
    // Long-direction row.
    y = f.Y(row + 1);
    c.font.size = 7;
    Cell(c, f, 2, y, FormworkName(r.FormworkType));
    TextInCell(c, f, f.X(3) + f.Unit / 120, y, f.X(6),
               ConcreteName(names, r.ConcreteType, "コンクリ種類は仕様による"));
    c.font.size = 8;
    SlabBarCells(c, f, y, m, r, v, true);
    // End-zone row.
    // The texts from column c take the columns up to the next rule, at `right`.
    const auto text = [&](int col, int right, const std::string& s) {
        TextInCell(c, f, f.X(col) + at86, y, f.X(right), s);
    };
    y = f.Y(row + 2);
    text(2, 6, "端部設定上筋(a=" + v.EndTexts[0].text + "  b=" + v.EndTexts[1].text + ")");
    for (int k = 1; k <= 8; ++k) {
        const int32_t barRow = 34 + k;
        const std::string dia = IronDiaText(m, barRow);
        text(2 * k + 4, 2 * k + 6, (dia == "D" ? "なし" : dia) + " " + PlainCount(m, barRow) + "(st)");
    }
    // Bottom settings and openings.
    y = f.Y(row + 3);
    text(2, 6, "端部設定下筋(a=" + v.EndTexts[2].text + "  b=" + v.EndTexts[3].text + ")");
    if (std::none_of(v.OpeningX.begin(), v.OpeningX.end(), [](float x) { return x > 0; })) {
        text(6, 8, "開口なし");
        return;
    }
    for (int n = 1; n <= 5; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        if (v.OpeningX[i] == 0) break;
        text(4 * n + 2, 4 * n + 4,
             "(" + std::to_string(n) + ")" + FloatToStr3(v.OpeningX[i]) + "*" + FloatToStr3(v.OpeningY[i]));
        auto bit = [](uint8_t b) { return std::string(b ? "1" : "0"); };
        text(4 * n + 4, 4 * n + 6,
             "(" + v.OpeningPos[i].text + ") コ" + bit(v.DeductConcrete[i]) + "型" +
                 bit(v.DeductFormwork[i]) + "鉄" + bit(v.DeductRebar[i]));
    }
}

// ---- wall pages ----

int WallShift(const Frame& f, int i) {
    switch (i) {
        case 1:
        case 8:
            return f.ColW / 4;
        case 9:
            return (f.ColW / 4) * 2;
        case 10:
            return (f.ColW / 4) * 3;
        case 11:
            return f.ColW / 3;
        default:
            return 0;
    }
}

void DrawWallFrame(Canvas& c, const Frame& f) {
    DrawOuterFrame(c, f);
    std::vector<int> cols = Range(1, 12);
    for (int i : Range(14, 26, 2)) cols.push_back(i);
    for (int i : cols) Line(c, f.X(i) - WallShift(f, i), f.Top, f.X(i) - WallShift(f, i), f.Bottom - 1);
    DrawRowLines(c, f);
}

void DrawWallCaptions(Canvas& c, const Frame& f) {
    const std::vector<Caption> captions{
        {0, "No"},           {1, "名称"},      {2, "壁厚1"},        {3, "壁厚2"},        {4, "ﾃｰﾊﾟｰ"},
        {5, "捨コ厚"},       {6, "地業厚"},    {7, "コ"},           {8, "型"},           {9, "土"},
        {10, "型枠種類"},    {11, "ｺﾝｸﾘ種類"}, {12, "縦筋 (外側)"}, {14, "縦筋 (内側)"}, {16, "横筋 (外側)"},
        {18, "横筋 (内側)"}, {20, "巾止筋"},   {22, "開口部 (縦)"}, {24, "開口部 (横)"}, {26, "開口部 (斜)"}};
    for (const Caption& cap : captions)
        c.TextOut(f.X(cap.Col) + f.Unit / 40 - WallShift(f, cap.Col), f.HeadY(), cap.Text);
}

void WallRow(Canvas& c, const Frame& f, int y, int32_t index, ListMenu& m, const ConcreteTypeNames& names) {
    const WallLstRecord& r = m.Work.Wall;
    const auto line = [&](int i) { return f.X(i) - WallShift(f, i); };
    auto cell = [&](int i, const std::string& text) {
        TextInCell(c, f, line(i) + f.Unit / 120, y, line(i + 1), text);
    };
    TextInCell(c, f, f.Left + f.Unit / 60, y, line(1), NumberText(index));
    cell(1, r.Name.text);
    cell(2, LengthText(r.TopThickness));
    cell(3, LengthText(r.BottomThickness));
    cell(4, StoredText(r.TaperHeight.text));
    cell(5, AsteriskText());
    cell(6, AsteriskText());
    cell(7, FlagText(r.CalcConcrete));
    cell(8, FlagText(r.CalcFormwork));
    cell(9, FlagText(r.CalcEarthwork));
    cell(10, FormworkName(r.FormworkType));
    cell(11, ConcreteName(names, r.ConcreteType, "   *"));
    constexpr std::array<int32_t, 8> kWallRows{1, 2, 3, 4, 5, 8, 9, 10};
    for (int k = 1; k <= 8; ++k) {
        const int32_t barRow = kWallRows[static_cast<std::size_t>(k - 1)];
        // The bar text and the count share the two columns up to the rule.
        TextInCell(c, f, f.X(2 * k + 10) + f.Unit / 86, y, f.X(2 * k + 11) + f.Unit / 120,
                   PlainDia(m, barRow));
        TextInCell(c, f, f.X(2 * k + 11) + f.Unit / 86, y, f.X(2 * k + 12), PlainCount(m, barRow));
    }
}

void DrawBasePage(ListMenu& m, const LstPrintPage& p, const ConcreteTypeNames& names, Canvas& c) {
    const BaseKind k = BaseKindOf(p.Kind);
    const Frame f = SetUpFrame(c, k.Cols, k.Left, 3);
    const std::string title = BaseTitle(p.Kind, p.Floor, false), foot = BaseTitle(p.Kind, p.Floor, true);
    switch (p.Kind) {
        case kLstRPlate:
        case kLstSlab:
            DrawSlabFrame(c, f);
            DrawTitles(c, f, title, foot);
            DrawSlabHeadings(c, f);
            break;
        case kLstWall:
            DrawWallFrame(c, f);
            DrawTitles(c, f, title, foot);
            DrawWallCaptions(c, f);
            break;
        case kLstFooting:
            DrawStandardPage(
                c, f, Range(1, k.Cols - 1), title, foot,
                {{0, "No"},      {1, "名称"},    {2, "形状"},    {3, "ｻｲｽﾞX"},     {4, "ｻｲｽﾞY"},
                 {5, "ｻｲｽﾞZ"},   {6, "ﾍﾞｰｽ高"},  {7, "傾斜高"},  {8, "ﾍﾞｰｽ底"},    {9, "左上横"},
                 {10, "左上縦"}, {11, "右上横"}, {12, "右上縦"}, {13, "左下横"},   {14, "左下縦"},
                 {15, "右下横"}, {16, "右下縦"}, {17, "捨ｺﾝ厚"}, {18, "地業厚"},   {19, "ﾗｯﾌﾟﾙ厚"},
                 {20, "コ"},     {21, "型"},     {22, "土"},     {23, "型枠種類"}, {24, "ｺﾝｸﾘ種類"}});
            break;
        case kLstGirder:
            DrawStandardPage(
                c, f, Range(1, k.Cols - 1), title, foot,
                {{0, "No"},       {1, "名称"},     {2, "巾(外)"},    {3, "巾(中)"},   {4, "巾(内)"},
                 {5, "成(外)"},   {6, "成(中)"},   {7, "成(内)"},    {8, "ハ長(外)"}, {9, "ハ長(内)"},
                 {10, "梁天"},    {11, "S巾(外)"}, {12, "S巾(中)"},  {13, "S巾(内)"}, {14, "S高(外)"},
                 {15, "S高(中)"}, {16, "S高(内)"}, {17, "捨ｺﾝ厚"},   {18, "地業厚"},  {19, "コ"},
                 {20, "型"},      {21, "土"},      {22, "型枠種類"}, {23, "ｺﾝｸﾘ種類"}});
            break;
        default: {
            std::vector<Caption> captions{{0, "No"},       {1, "名称"},  {2, "形状"},     {3, "ｻｲｽﾞX"},
                                          {4, "ｻｲｽﾞY"},    {5, "ｻｲｽﾞZ"}, {6, "フープ x"}, {7, "フープ y"},
                                          {8, "コ"},       {9, "型"},    {10, "土"},      {11, "型枠種類"},
                                          {12, "ｺﾝｸﾘ種類"}};
            if (p.Kind == kLstBaseColumn) captions.push_back({13, "基礎柱天端"});
            DrawStandardPage(c, f, Range(1, k.Cols - 1), title, foot, captions);
            break;
        }
    }
    for (int32_t i = p.First; i < p.End; ++i) {
        Fetch(m, i);
        const int row = k.HeadingRows + (i - p.First) * k.RowsPerEntry;
        const int y = f.Y(row);
        switch (p.Kind) {
            case kLstFooting:
                NumberAndName(c, f, y, i, m.Work.Footing.Name.text);
                FootingBaseRow(c, f, y, m.Work.Footing, names);
                break;
            case kLstColumn:
                NumberAndName(c, f, y, i, m.Work.Column.Name.text);
                ColumnBaseRow(c, f, y, m.Work.Column, names);
                break;
            case kLstGirder:
                NumberAndName(c, f, y, i, m.Work.Girder.Name.text);
                GirderBaseRow(c, f, y, m.Work.Girder, names);
                break;
            case kLstRPlate:
            case kLstSlab:
                SlabEntryRows(c, f, row, i, m, names);
                break;
            case kLstWall:
                WallRow(c, f, y, i, m, names);
                break;
            default: {
                const BaseColumnLstRecord& r = m.Work.BaseColumn;
                NumberAndName(c, f, y, i, r.Name.text);
                ColumnBaseRow(c, f, y, r, names);
                Cell(c, f, 13, y,
                     r.TopLevel == kNotSet ? "基礎梁天端" : "SL " + FloatToStr3(r.TopLevel) + "m");
                break;
            }
        }
    }
}

// ---- rebar pages ----

// Diameter and count of a bar row, and the multiplier.
std::string DN(ListMenu& m, int32_t barRow) { return IronDiaText(m, barRow) + IronNumberText(m, barRow); }
std::string DNX(ListMenu& m, int32_t barRow) {
    return DN(m, barRow) + FormatTimesCount(GetIronMultiplier(m, barRow));
}

// The column pages leave a bar row without entries empty.
std::string Entered(std::string s) {
    static const std::array<std::string, 7> empty{"D", "@", "本", "D@", "D本", "D本×", "D@×"};
    return std::find(empty.begin(), empty.end(), s) != empty.end() ? std::string() : s;
}

std::string HoopLine(ListMenu& m, const HoopRow& h) {
    const std::string dia = DiaName(h.Dia);
    if (dia == "D") return {};
    return dia + FormatIronCell(m, h.Count, 0, h.InUse, h.PitchFlag, 0) + " (" +
           std::to_string(h.LegsAcross) + "," + std::to_string(h.LegsAlong) + ")";
}

std::string HoopCorrections(const HoopRow& h) {
    std::string s;
    if (h.CorrAcross != 0 && h.CorrAcrossPlaces != 0)
        s = FloatToStrUp2(h.CorrAcross) + "×" + std::to_string(h.CorrAcrossPlaces);
    if (h.CorrAlong != 0 && h.CorrAlongPlaces != 0)
        s += "   " + FloatToStrUp2(h.CorrAlong) + "×" + std::to_string(h.CorrAlongPlaces);
    return s;
}

struct RebarKind {
    int Cols, Pen, RowsPerEntry;
};

RebarKind RebarKindOf(int32_t kind) {
    switch (kind) {
        case kLstFooting:
            return {15, 3, 1};
        case kLstColumn:
            return {50, 2, 1};
        case kLstGirder:
            return {18, 3, 3};
        default:
            return {50, 3, 1};
    }
}

std::string RebarTitle(int32_t kind, int32_t floor) {
    return kind == kLstFooting ? "基礎 < 鉄筋 >" : PerFloorTitle(kind, floor, "鉄筋");
}

const std::vector<int> kColumnRebarLines{1, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 35, 40, 45};

std::vector<Caption> RebarCaptions(int32_t kind) {
    switch (kind) {
        case kLstFooting:
            return {{0, "No"},         {1, "名称"},     {2, "形状"},       {3, "横ﾍﾞｰｽ径"},
                    {4, "横ﾍﾞｰｽ本数"}, {5, "縦ﾍﾞｰｽ径"}, {6, "縦ﾍﾞｰｽ本数"}, {7, "横ﾊｶﾏ径"},
                    {8, "横ﾊｶﾏ本数"},  {9, "縦ﾊｶﾏ径"},  {10, "縦ﾊｶﾏ本数"}, {11, "ﾀﾞｲﾔ径"},
                    {12, "ﾀﾞｲﾔ本数"},  {13, "ﾌｰﾌﾟ径"},  {14, "ﾌｰﾌﾟ本数"}};
        case kLstColumn:
            return {{0, "No"},        {1, "名称"},      {3, "主筋Ａ"},       {6, "主筋Ｂ"},
                    {9, "柱脚補強"},  {12, "柱頭補強"}, {15, "CHoop(外周)"}, {18, "GHoop(外周)"},
                    {21, "ダイヤ筋"}, {24, "横巾止"},   {27, "縦巾止"},      {30, "CHoop"},
                    {35, "CHoop"},    {40, "GHoop"},    {45, "GHoop"}};
        case kLstGirder:
            return {{0, "No"},         {1, "名称"},    {3, "上筋径"},    {4, "上筋本数"}, {5, "下筋径"},
                    {6, "下筋本数"},   {7, "STP径"},   {8, "STP本数"},   {9, "補STP径"},  {10, "補STP本数"},
                    {11, "補STP倍数"}, {12, "腹筋径"}, {13, "腹筋本数"}, {14, "巾止径"},  {15, "巾止本数"},
                    {16, "巾止倍数"},  {17, "STP形状"}};
        default:
            return {{0, "No"},        {1, "名称"},    {3, "主筋Ａ/Ｂ"}, {6, "主筋Ｃ/Ｄ"},
                    {9, "***"},       {12, "***"},    {15, "***"},      {18, "BCHoop(外周)"},
                    {21, "ダイヤ筋"}, {24, "横巾止"}, {27, "縦巾止"},   {30, "主筋立ち上げ"},
                    {35, "***"},      {40, "BCHoop"}, {45, "BCHoop"}};
    }
}

void FootingRebarRow(Canvas& c, const Frame& f, int y, ListMenu& m) {
    for (int k = 1; k <= 12; ++k) {
        const int32_t barRow = (k + 1) / 2;
        const std::string s = k % 2 ? IronDiaText(m, barRow) : IronNumberText(m, barRow);
        c.TextOut(f.Unit / 120 + (k + 2) * f.ColW + f.Left, y, "  " + (s.empty() ? std::string("...") : s));
    }
}

// A cell of two lines in font 7 (main bars): a blanked line prints nothing.
void TwoLineCell(Canvas& c, const Frame& f, int slot, int y, const std::string& first,
                 const std::string& second) {
    const int x = f.Unit / 120 + slot * f.ColW + f.Left;
    c.font.size = 7;
    if (!first.empty()) c.TextOut(x, y, first);
    if (!second.empty()) c.TextOut(x, y + (f.RowH / 20) * 9, second);
    c.font.size = 8;
}

void SlotText(Canvas& c, const Frame& f, int slot, int y, const std::string& text) {
    if (!text.empty()) c.TextOut(f.Unit / 120 + slot * f.ColW + f.Left, y, text);
}

void HoopCell(Canvas& c, const Frame& f, int slot, int y, ListMenu& m, const HoopRow& h) {
    const std::string first = HoopLine(m, h);
    if (first.empty()) return;
    SlotText(c, f, slot, y, first);
    const std::string second = HoopCorrections(h);
    c.font.size = 7;
    SlotText(c, f, slot, y + (f.RowH / 20) * 9, second);
    c.font.size = 8;
}

void ColumnRebarRow(Canvas& c, const Frame& f, int y, ListMenu& m) {
    const bool base = m.LstKind == kLstBaseColumn;
    TwoLineCell(c, f, 3, y, Entered(DN(m, 1)), Entered(DN(m, 2)));
    TwoLineCell(c, f, 6, y, Entered(DN(m, 3)), Entered(DN(m, 4)));
    if (!base) {
        const int slots[] = {9, 12, 15, 18, 21};
        for (int i = 0; i < 5; ++i) SlotText(c, f, slots[i], y, Entered(DN(m, 5 + i)));
    } else {
        SlotText(c, f, 18, y, Entered(DN(m, 12)));
        SlotText(c, f, 21, y, Entered(DN(m, 9)));
    }
    SlotText(c, f, 24, y, Entered(DNX(m, 10)));
    SlotText(c, f, 27, y, Entered(DNX(m, 11)));
    if (!base) {
        const int slots[] = {30, 35, 40, 45};
        for (std::size_t i = 0; i < 4; ++i) HoopCell(c, f, slots[i], y, m, m.Work.ColumnHoop.Rows[i]);
    } else {
        const float rise = m.Work.BaseColumn.BarRise;
        SlotText(c, f, 30, y, rise == kNotSet ? "天端まで" : FloatToStr3(rise) + "m");
        HoopCell(c, f, 40, y, m, m.Work.BaseHoop.Rows[0]);
        HoopCell(c, f, 45, y, m, m.Work.BaseHoop.Rows[1]);
    }
}

const char* StirrupShape(int32_t code) {
    static const std::array<const char*, 5> names{"標準", "ラッキョ", "スパイラル", "１点溶接", "２点溶接"};
    return code >= 0 && code <= 4 ? names[static_cast<std::size_t>(code)] : "";
}

void GirderRebarRows(Canvas& c, const Frame& f, int row, int32_t index, ListMenu& m) {
    static const std::array<const char*, 3> labels{"外端", "中央", "内端"};
    for (int p = 0; p < 3; ++p) {
        const int y = f.Y(row + p);
        const bool outer = p == 0;
        if (outer) NumberAndName(c, f, y, index, m.Work.Girder.Name.text);
        c.TextOut(2 * f.ColW + f.Left, y, labels[static_cast<std::size_t>(p)]);
        const int32_t top = 1 + p, bottom = 4 + p, stirrup = 7 + p, aux = 10 + p, tie = 14 + p;
        const std::array<std::string, 14> cells{IronDiaText(m, top),
                                                IronNumberText(m, top),
                                                IronDiaText(m, bottom),
                                                IronNumberText(m, bottom),
                                                IronDiaText(m, stirrup),
                                                IronNumberText(m, stirrup),
                                                IronDiaText(m, aux),
                                                IronNumberText(m, aux),
                                                FormatTimesCount(GetIronMultiplier(m, aux)),
                                                outer ? IronDiaText(m, 13) : std::string(),
                                                outer ? IronNumberText(m, 13) : std::string(),
                                                IronDiaText(m, tie),
                                                IronNumberText(m, tie),
                                                FormatTimesCount(GetIronMultiplier(m, tie))};
        for (int k = 1; k <= 14; ++k) {
            const std::string& s = cells[static_cast<std::size_t>(k - 1)];
            c.TextOut((k + 2) * f.ColW + f.Left, y, "  " + (s.empty() && outer ? std::string("...") : s));
        }
        if (outer) c.TextOut(f.Unit / 120 + 17 * f.ColW + f.Left, y, StirrupShape(m.Work.Girder.StrShape));
    }
}

void DrawRebarPage(ListMenu& m, const LstPrintPage& p, Canvas& c) {
    const RebarKind k = RebarKindOf(p.Kind);
    const Frame f = SetUpFrame(c, k.Cols, 0, k.Pen);
    const bool columns = p.Kind == kLstColumn || p.Kind == kLstBaseColumn;
    const std::string title = RebarTitle(p.Kind, p.Floor);
    DrawStandardPage(c, f, columns ? kColumnRebarLines : Range(1, k.Cols - 1), title,
                     p.Kind == kLstFooting ? title + "　" : title, RebarCaptions(p.Kind));
    if (p.Kind == kLstGirder)
        for (int i = 1; i <= 28; i += 3) Line(c, f.Left, f.Top + i * f.RowH + 8, f.W, f.Top + i * f.RowH + 8);
    for (int32_t i = p.First; i < p.End; ++i) {
        Fetch(m, i);
        const int row = 1 + (i - p.First) * k.RowsPerEntry;
        const int y = f.Y(row);
        if (p.Kind == kLstGirder) {
            GirderRebarRows(c, f, row, i, m);
            continue;
        }
        NumberAndName(c, f, y, i, WorkingName(m), columns ? 3 : 2);
        if (p.Kind == kLstFooting)
            FootingRebarRow(c, f, y, m);
        else
            ColumnRebarRow(c, f, y, m);
    }
}

// ---- additional-part pages ----

std::string AddTitle(int32_t kind, int32_t floor) {
    if (kind == kLstFooting) return "基礎 < 追加 >";
    if (OverviewPerFloor(kind)) return PerFloorTitle(kind, floor, "追加");
    return std::string(KindName(kind)) + "   < 追加 >";
}

struct OwnTypes {
    int32_t Formwork = 0, Concrete = 0;
};

OwnTypes OwnTypesOf(const ListMenu& m) {
    auto& w = const_cast<ListMenu&>(m);
    const int32_t* formwork = WorkingFormworkType(w);
    const int32_t* concrete = WorkingConcreteType(w);
    return {formwork ? *formwork : 0, concrete ? *concrete : 0};
}

void DrawAddFrame(Canvas& c, const Frame& f, const std::string& title) {
    DrawOuterFrame(c, f);
    const std::vector<int> heading{1, 2, 3, 9, 15};
    DrawColumnLines(c, f, heading, f.Top, f.Top + f.RowH);
    std::vector<int> body;
    for (int i = 1; i <= 20; ++i)
        if (i != 5 && i != 11 && i != 17) body.push_back(i);
    DrawColumnLines(c, f, body, f.Top + f.RowH, f.Bottom - 1);
    DrawRowLines(c, f);
    DrawTitles(c, f, title, title);
    DrawCaptions(c, f, {{0, "No"}, {1, "名称"}, {2, "形状"}, {3, "コンクリート"}, {9, "型枠"}, {15, "鉄筋"}},
                 heading);
}

void AddBlock(Canvas& c, const Frame& f, int col, int y, const std::string& type, const AddPartLine& l,
              const std::string& value) {
    auto x = [&](int cc) { return f.Unit / 120 + cc * f.ColW + f.Left; };
    c.font.size = 8;
    c.TextOut(x(col), y, type);
    c.font.size = 7;
    c.TextOut(x(col + 1), y, l.Formula.text);
    c.TextOut(x(col + 3), y, l.Multiplier.text);
    c.TextOut(x(col + 4), y, " = " + value);
    c.TextOut(x(col + 5), y, l.Memo.text);
    c.font.size = 8;
}

void DrawAddPage(ListMenu& m, const LstPrintPage& p, const ConcreteTypeNames& names, Canvas& c) {
    const Frame f = SetUpFrame(c, 21, 0, 3);
    DrawAddFrame(c, f, AddTitle(p.Kind, p.Floor));
    int32_t fetched = -1;
    for (std::size_t n = 0; n < p.Lines.size(); ++n) {
        const AddPrintLine& pl = p.Lines[n];
        if (pl.Entry != fetched) Fetch(m, fetched = pl.Entry);
        const int y = f.Y(static_cast<int>(n) + 1);
        if (pl.FirstOfEntry) {
            NumberAndName(c, f, y, pl.Entry, WorkingName(m));
            Line(c, f.Left, y - 2, f.W, y - 2);
        }
        const AddPartBlock& part = *WorkingAddPart(m);
        const auto i = static_cast<std::size_t>(pl.Line);
        const OwnTypes own = OwnTypesOf(m);
        if (!pl.Values[0].empty()) {
            const int32_t k = part.Concrete[i].Kind;
            AddBlock(c, f, 3, y, ConcreteName(names, k >= 1 ? k : own.Concrete, "  *"), part.Concrete[i],
                     pl.Values[0]);
        }
        if (!pl.Values[1].empty()) {
            const int32_t k = part.Formwork[i].Kind;
            AddBlock(c, f, 9, y,
                     k >= 1 ? (k <= 101 ? FormworkName(k - 1) : std::string()) : FormworkName(own.Formwork),
                     part.Formwork[i], pl.Values[1]);
        }
        if (!pl.Values[2].empty())
            AddBlock(c, f, 15, y, DiaName(part.Rebar[i].Kind), part.Rebar[i], pl.Values[2]);
    }
}

// ---- print runs ----

void PlanEntryPages(ListMenu& m, LstSheet sheet, int32_t floor, int32_t kind, int headingRows,
                    int rowsPerEntry, std::vector<LstPrintPage>& pages) {
    const int32_t count = std::min(GetLstCount(m.Data, kind, floor), kMaxPrintedEntries);
    if (count <= 0) return;
    const int32_t perPage = (kPageRows - headingRows) / rowsPerEntry;
    for (int32_t first = 0; first < count; first += perPage)
        pages.push_back({sheet, kind, floor, first, std::min(first + perPage, count), {}});
    if (OverviewPerFloor(kind)) AppState().CurrentFloor = floor;
    Fetch(m, count - 1);
}

}  // namespace

void PrintLstBase(ListMenu& m, int32_t floor, int32_t kind, std::vector<LstPrintPage>& pages) {
    m.LstKind = kind;
    if (!PrintableKind(kind)) return;
    const BaseKind k = BaseKindOf(kind);
    PlanEntryPages(m, LstSheet::Base, floor, kind, k.HeadingRows, k.RowsPerEntry, pages);
}

void PrintLstRebar(ListMenu& m, int32_t floor, int32_t kind, std::vector<LstPrintPage>& pages) {
    m.LstKind = kind;
    if (kind != kLstFooting && kind != kLstColumn && kind != kLstGirder && kind != kLstBaseColumn) return;
    PlanEntryPages(m, LstSheet::Rebar, floor, kind, 1, RebarKindOf(kind).RowsPerEntry, pages);
}

std::string AddPartValueText(ListMenu& m, int32_t grid, int32_t line) {
    const std::string shown = EvalAddLine(m, grid, line);
    const AddPartBlock* part = WorkingAddPart(m);
    if (shown == kAddOpenResult || !part) return shown;
    const auto i = static_cast<std::size_t>(line);
    const float product = grid == kAddConcrete   ? part->Concrete[i].Result
                          : grid == kAddFormwork ? part->Formwork[i].Result
                                                 : part->Rebar[i].Result;
    return std::fabs(product) < 0.0001f ? std::string() : FloatToStr3(product);
}

void PrintLstAddPart(ListMenu& m, int32_t floor, int32_t kind, std::vector<LstPrintPage>& pages) {
    m.LstKind = kind;
    if (!PrintableKind(kind)) return;
    // Entries are fetched from CurrentFloor, which the callers set to `floor`.
    const int32_t count = GetLstCount(m.Data, kind, AppState().CurrentFloor);
    std::vector<AddPrintLine> lines;
    for (int32_t e = 0; e < count; ++e) {
        Fetch(m, e);
        if (e >= kMaxPrintedEntries) continue;  // counted, not printed
        bool first = true;
        for (int32_t l = 0; l < kAddLines; ++l) {
            AddPrintLine pl{e, l, false, {}};
            for (int32_t g = kAddConcrete; g <= kAddRebar; ++g)
                pl.Values[static_cast<std::size_t>(g - 1)] = AddPartValueText(m, g, l);
            if (std::all_of(pl.Values.begin(), pl.Values.end(),
                            [](const std::string& s) { return s.empty(); }))
                continue;
            pl.FirstOfEntry = std::exchange(first, false);
            lines.push_back(std::move(pl));
        }
    }
    constexpr std::size_t kLinesPerPage = kPageRows - 1;
    for (std::size_t at = 0; at < lines.size(); at += kLinesPerPage) {
        LstPrintPage page{LstSheet::AddPart, kind, floor, 0, 0, {}};
        const auto end = std::min(at + kLinesPerPage, lines.size());
        page.Lines.assign(lines.begin() + static_cast<std::ptrdiff_t>(at),
                          lines.begin() + static_cast<std::ptrdiff_t>(end));
        pages.push_back(std::move(page));
    }
}

void DrawLstPage(ListMenu& lists, const LstPrintPage& page, const ConcreteTypeNames& concrete, Canvas& c) {
    const FloorForFetch floor(page.Kind, page.Floor);
    lists.LstKind = page.Kind;
    switch (page.Sheet) {
        case LstSheet::Base:
            DrawBasePage(lists, page, concrete, c);
            break;
        case LstSheet::Rebar:
            DrawRebarPage(lists, page, c);
            break;
        case LstSheet::AddPart:
            DrawAddPage(lists, page, concrete, c);
            break;
    }
}

std::vector<std::function<void(Canvas&)>> LstPageDrawers(const ListMenu& m,
                                                         const std::vector<LstPrintPage>& pages,
                                                         const ConcreteTypeNames& concrete) {
    auto lists = std::make_shared<ListMenu>(m);
    auto names = std::make_shared<ConcreteTypeNames>(concrete);
    std::vector<std::function<void(Canvas&)>> drawers;
    drawers.reserve(pages.size());
    for (const LstPrintPage& p : pages)
        drawers.push_back([lists, names, p](Canvas& c) { DrawLstPage(*lists, p, *names, c); });
    return drawers;
}

const std::array<LstPrintCommand, 10> kLstPrintCommands{{
    {"N7", "全部位印刷　　　　　　　　全項目", LstPrintScope::AllKinds, LstPrintItems::All},
    {"N8", "全部位印刷　　　　　　　　基本データのみ", LstPrintScope::AllKinds, LstPrintItems::Basic},
    {"N9", "全部位印刷　　　　　　　　鉄筋のみ", LstPrintScope::AllKinds, LstPrintItems::Rebar},
    {"N11", "部位毎印刷（全階）　　　　全項目", LstPrintScope::KindAllFloors, LstPrintItems::All},
    {"N12", "部位毎印刷(全階）　　　　基本データのみ", LstPrintScope::KindAllFloors, LstPrintItems::Basic},
    {"N13", "部位毎印刷（全階）　　　　鉄筋のみ", LstPrintScope::KindAllFloors, LstPrintItems::Rebar},
    {"N15", "部位毎印刷（指定階）　　全項目", LstPrintScope::KindFloor, LstPrintItems::All},
    {"N16", "部位毎印刷（指定階）　　基本データのみ", LstPrintScope::KindFloor, LstPrintItems::Basic},
    {"N17", "部位毎印刷（指定階）　　鉄筋のみ", LstPrintScope::KindFloor, LstPrintItems::Rebar},
    {"N18", "部位毎印刷（指定階）　　追加部のみ", LstPrintScope::KindFloor, LstPrintItems::Add},
}};

namespace {

const char* ItemsWord(LstPrintItems items) {
    switch (items) {
        case LstPrintItems::All:
            return "全項目";
        case LstPrintItems::Basic:
            return "基本データのみ";
        case LstPrintItems::Rebar:
            return "鉄筋のみ";
        default:
            return "追加部のみ";
    }
}

std::string ItemsText(LstPrintItems items) { return std::string("（") + ItemsWord(items) + "）"; }

// The ideographic blanks before the items of the types printed once.
std::string KindBlanks(int32_t kind) {
    std::string s;
    for (int i = 0, n = kind == kLstWall ? 7 : 5; i < n; ++i) s += "　";
    return s;
}

// The floors of a per-floor type, lowest first.
std::pair<int32_t, int32_t> KindFloors(int32_t kind) {
    const int32_t top = Building().FloorCount;
    switch (kind) {
        case kLstColumn:
            return {2, top};
        case kLstGirder:
            return {1, top};
        default:
            return {2, LastLinkedFloor()};
    }
}

bool HasRebarPages(int32_t kind) {
    return kind == kLstFooting || kind == kLstColumn || kind == kLstGirder || kind == kLstBaseColumn;
}

// The sheets of one list of `kind` on `floor`: rebar items print the base-data pages of the
// types without rebar pages.
void PrintSheets(ListMenu& m, int32_t floor, int32_t kind, LstPrintItems items,
                 std::vector<LstPrintPage>& pages) {
    const bool rebar = HasRebarPages(kind);
    if (items == LstPrintItems::All || items == LstPrintItems::Basic ||
        (items == LstPrintItems::Rebar && !rebar))
        PrintLstBase(m, floor, kind, pages);
    if ((items == LstPrintItems::All || items == LstPrintItems::Rebar) && rebar)
        PrintLstRebar(m, floor, kind, pages);
    if (items == LstPrintItems::All || items == LstPrintItems::Add) PrintLstAddPart(m, floor, kind, pages);
}

// Every floor of the type, CurrentFloor set to each; types printed once take floor 1.
void PrintAllFloors(ListMenu& m, int32_t kind, LstPrintItems items, bool rereadPerFloor,
                    std::vector<LstPrintPage>& pages) {
    if (!OverviewPerFloor(kind)) {
        PrintSheets(m, 1, kind, items, pages);
        return;
    }
    const auto [from, to] = KindFloors(kind);
    for (int32_t f = from; f <= to; ++f) {
        AppState().CurrentFloor = f;
        if (rereadPerFloor) RereadLstKind(m, kind);
        PrintSheets(m, f, kind, items, pages);
    }
}

}  // namespace

std::string LstPrintQuestion(const LstPrintCommand& command, int32_t kind) {
    if (command.Scope == LstPrintScope::AllKinds)
        return std::string("全部位を全階印刷します！<") + ItemsWord(command.Items) + ">";
    const std::string items = ItemsText(command.Items);
    const std::string head = std::string(KindName(kind)) + "のデータを印刷します。";
    if (OverviewPerFloor(kind)) {
        const std::string floor = command.Scope == LstPrintScope::KindAllFloors
                                      ? std::string("全階")
                                      : FloorNameOf(AppState().CurrentFloor);
        return head + "（" + floor + "）" + items;
    }
    if (kind == kLstFooting) return head + KindBlanks(kind) + items;
    // Pressure slabs, slabs and walls print their bars on the base-data pages.
    if (command.Scope == LstPrintScope::KindAllFloors)
        return head + KindBlanks(kind) + ItemsText(LstPrintItems::All);
    if (command.Items == LstPrintItems::Basic || command.Items == LstPrintItems::Rebar) return head;
    return head + KindBlanks(kind) + items;
}

std::vector<LstPrintPage> RunLstPrintCommand(ListMenu& m, const LstPrintCommand& command, int32_t kind) {
    std::vector<LstPrintPage> pages;
    switch (command.Scope) {
        case LstPrintScope::AllKinds:
            for (int32_t k = kLstFooting; k <= kLstBaseColumn; ++k) {
                m.LstKind = k;
                // The base-data command reads the base columns as saved; the others rebuild them.
                if (k == kLstBaseColumn && command.Items != LstPrintItems::Basic)
                    RereadLstKind(m, k);
                else
                    ReadLstData(m.Data, m.Dir, k);
                PrintAllFloors(m, k, command.Items, false, pages);
            }
            break;
        case LstPrintScope::KindAllFloors:
            if (!OverviewPerFloor(kind)) ReadLstData(m.Data, m.Dir, kind);
            PrintAllFloors(m, kind, command.Items, true, pages);
            break;
        case LstPrintScope::KindFloor:
            RereadLstKind(m, kind);
            PrintSheets(m, OverviewPerFloor(kind) ? AppState().CurrentFloor : 1, kind, command.Items, pages);
            break;
    }
    return pages;
}

}  // namespace tesk
