#include "core/results/MemoPageFrame.h"

#include "core/base/Canvas.h"
#include "core/base/EntryCheck.h"
#include "core/state/ProjectState.h"

namespace tesk {

MemoPrintSettings& MemoPrint() {
    static MemoPrintSettings settings;
    return settings;
}

MemoPageFrame MakeMemoPageFrame(int32_t pageWidth, int32_t pageHeight) {
    MemoPageFrame f;
    f.W = pageWidth - 10;
    f.H = pageHeight - 100;
    f.Unit = f.W * 89 / 1000;
    f.X0 = f.Unit / 120;
    f.Y0 = f.H * 25 / 300;
    AppState().PrintUnit = f.Unit;
    return f;
}

MemoPageFrame MakeMemoPageFrame(const Canvas& c) { return MakeMemoPageFrame(c.PageWidth(), c.PageHeight()); }

MemoPageGrid MakeMemoPageGrid(const MemoPageFrame& f, int32_t columns, int32_t lines) {
    MemoPageGrid g;
    g.X0 = f.X0;
    g.Y0 = f.Y0;
    g.ColumnWidth = columns > 0 ? (f.W - f.X0) / columns : 0;
    g.LineHeight = lines > 0 ? (f.H - f.Y0) / lines : 0;
    return g;
}

void StartMemoSheet(Canvas& c) {
    c.font.name = "ＭＳ Ｐ明朝";
    c.font.size = 10;
    c.pen.style = PenStyle::Solid;
    c.pen.width = 2;
}

void DrawMemoSheetOutline(Canvas& c, const MemoPageFrame& f, int32_t bottom) {
    c.pen.width = 6;
    c.MoveTo(f.X0, f.Y0);
    c.LineTo(f.W - 1, f.Y0);
    c.LineTo(f.W - 1, bottom - 1);
    c.LineTo(f.X0, bottom - 1);
    c.LineTo(f.X0, f.Y0);
}

void DrawMemoSheetTitle(Canvas& c, const MemoPageFrame& f, std::string_view title) {
    c.font.size = 12;
    c.TextOut(f.X0 + f.Unit / 3, f.Y0 - f.Y0 / 3, title);
}

void DrawMemoDateLine(Canvas& c, const MemoPageFrame& f, const MemoPrintSettings& s) {
    if (s.DateDisplay) c.TextOut(f.W / 5 * 4, f.Y0 - f.Y0 / 4, s.DateText);
}

std::string MemoPageNumberText(const MemoPrintSettings& s) {
    std::string text = "No ";
    if (s.PrintPageNumbers == 1) {
        std::string number = std::to_string(static_cast<int64_t>(s.PageStartNumber) + s.PageCounter);
        text += LeftPad(number, number.size() > 10 ? 14 : 10);
    }
    return text;
}

void DrawMemoPageNumber(Canvas& c, const MemoPageFrame& f, int32_t bottom, MemoPrintSettings& s) {
    c.TextOut(f.W / 7 * 6, bottom + f.Y0 / 20, MemoPageNumberText(s));
    ++s.PageCounter;
}

}  // namespace tesk
