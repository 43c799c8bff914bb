#pragma once
// The print settings every report of the calculation memo window reads, and the page frame the
// reports place their grid, date and page number on. One page counter runs through a print run.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tesk {

class Canvas;

struct MemoPrintSettings {
    uint8_t PrintPageNumbers = 0;  // 1: "ページ印刷する" with a number in the page box
    int32_t PageStartNumber = 1;
    int32_t PageCounter = 0;    // sheets since the run began; every report adds 1 per sheet
    uint8_t Level4ByFloor = 0;  // level-4 reports and CSV by floor instead of by part
    bool DateDisplay = false;   // "実行日付印刷"
    bool TeiOnly = false;  // "定尺重量のみの表示印刷": the stock-length sheets show stock weights only
    std::string DateText;  // "yyyy/mm/dd hh:nn:ss", taken when the run starts
    bool Scrap = false;    // "総集計/ｽｸﾗｯﾌﾟ控除を表示する"
    bool NoEarth = false;  // "総集計/階別集計で土工事集計を抜く"
    // The families of the print panel: 一括表, コンクリート, 型枠, 土工事, 鉄筋, 圧接.
    std::array<bool, 6> Items{true, true, true, true, true, true};
    // The item families of the formula pages, コンクリート .. 鉄筋.
    std::array<bool, 13> Level1Items{};
};

// Alive for the whole run of the program, as the memo window's settings.
MemoPrintSettings& MemoPrint();

// The frame of a landscape sheet in printer units; sets PrintUnit.
struct MemoPageFrame {
    int32_t W = 0, H = 0;    // usable width and height
    int32_t Unit = 0;        // PrintUnit
    int32_t X0 = 0, Y0 = 0;  // left and top edges
};
MemoPageFrame MakeMemoPageFrame(int32_t pageWidth, int32_t pageHeight);
MemoPageFrame MakeMemoPageFrame(const Canvas& c);

// A sheet's fixed grid of `columns` by `lines` cells below and right of the frame's edges.
struct MemoPageGrid {
    int32_t X0 = 0, Y0 = 0;
    int32_t ColumnWidth = 0, LineHeight = 0;
    int32_t ColumnX(int32_t column) const { return X0 + column * ColumnWidth; }
    int32_t LineY(int32_t line) const { return Y0 + line * LineHeight; }
};
MemoPageGrid MakeMemoPageGrid(const MemoPageFrame& f, int32_t columns, int32_t lines);

// A sheet's fixed-pitch font in size 10 and a solid pen of width 2.
void StartMemoSheet(Canvas& c);
// The outline, pen width 6, from the frame's top left corner to (W - 1, bottom - 1).
void DrawMemoSheetOutline(Canvas& c, const MemoPageFrame& f, int32_t bottom);
// The title above the grid in font size 12.
void DrawMemoSheetTitle(Canvas& c, const MemoPageFrame& f, std::string_view title);

// The date line (when the settings ask for it) and the page number below `bottom`; the page
// number advances the counter whether it is printed or not.
void DrawMemoDateLine(Canvas& c, const MemoPageFrame& f, const MemoPrintSettings& s);
void DrawMemoPageNumber(Canvas& c, const MemoPageFrame& f, int32_t bottom, MemoPrintSettings& s);

// "No " and, with page numbers on, the number left-padded to 10 characters (14 when longer).
std::string MemoPageNumberText(const MemoPrintSettings& s);

}  // namespace tesk
