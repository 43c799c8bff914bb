#pragma once
// The frame every printed total report stands on: a landscape page with a ruled grid of
// columns and rows below a head band holding the title, the date and the page number, texts in
// a fixed-pitch font at grid positions, numbers right-aligned by blanks in front. A report is
// made as pages of grid positions when its step of the print run comes, so that later steps may
// rebuild the tables; the frame turns each into device units when the page is drawn.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc/TotalTables.h"
#include "core/results/MemoPrintRun.h"

namespace tesk {

class Canvas;

// The frame's values on a page of the given size, for a grid of `columns` by `rows`.
struct ReportFrame {
    int32_t W = 0, H = 0, U = 0, X0 = 0, Y0 = 0;
    int32_t ColW = 0, RowH = 0, Hb = 0;
    int32_t DyHead = 0, DyData = 0;
};
// `headDivisor` 20 or 30; with `dataAsHead` the data lines take the heading offset too.
ReportFrame MakeReportFrame(int32_t pageWidth, int32_t pageHeight, int32_t columns, int32_t rows,
                            int32_t headDivisor, bool dataAsHead);
// The portrait frame of the formula pages: W = width - 100, H = height - 100, X0 = width - W + 50.
ReportFrame MakePortraitFrame(int32_t pageWidth, int32_t pageHeight, int32_t columns, int32_t rows);

// An x on the grid: column line `Column`, plus ColW div `Part` (when not 0), plus U div `UDiv`
// when `Inset`, plus `Dx` device units.
struct ReportX {
    int32_t Column = 0;
    int32_t Part = 0;
    bool Inset = true;
    int32_t Dx = 0;
    int32_t UDiv = 60;
};

// One drawing step of a page, in grid terms.
struct ReportOp {
    enum class Kind { Text, Rule, Head, Pen, Frame };
    Kind Op = Kind::Text;
    // Text: at `X`, on text line `Line` modulo `LineMod`, heading offset when `Head`.
    ReportX X;
    int32_t Line = 0, LineMod = 1;
    bool Head = false;
    int32_t Size = 9;
    std::string Text;
    // Rule: a vertical line at column line `At` from row line `From` to `To`, or a horizontal
    // one at row line `At` from column line `From` to `To`, its far end `Trim` units short; with
    // `ToEdge` it ends at the frame's edge instead (Hb - 1 down, W across), a horizontal one
    // `Shift` units below its row line and `Trim` short of the edge; pen `Width` (0 keeps the pen). Pen: only
    // sets the width. Frame: the outline from (X0, Y0) to (W - 1, Hb - 1) in pen `Width`.
    bool Vertical = false;
    int32_t At = 0, From = 0, To = 0, Trim = 0, Width = 0;
    bool ToEdge = false;
    int32_t Shift = 0;
    bool HalfHead = false;  // a text at half the heading offset
    // A figure: wider than its cell, it is drawn in the largest size that keeps it the inset
    // U div 60 short of the cell's right rule (the nearest vertical rule right of it on its row).
    bool Figure = false;
};

// A page: its grid, its title (the project name and the page's suffix) and its steps in order.
// The page head is drawn where a Head step stands.
struct ReportPage {
    int32_t Columns = 1, Rows = 1;
    int32_t HeadDivisor = 20;
    bool DataAsHead = false;
    bool Portrait = false;  // the formula pages' frame: W and H 100 short, X0 at 150
    int32_t StartPen = 2;
    int32_t TitleSize = 12, DateSize = 9;
    // The integrated print's pages: the head is the title alone (no date, no page number, the
    // page counter untouched) and every line is drawn with the one pen width `OnePen`.
    bool TitleOnly = false;
    int32_t OnePen = 0;
    std::string Title;
    std::vector<ReportOp> Ops;

    void Rule(bool vertical, int32_t at, int32_t from, int32_t to, int32_t width, int32_t trim = 0);
    void Pen(int32_t width);
    void Frame(int32_t width);
    void EdgeRule(bool vertical, int32_t at, int32_t from, int32_t width, int32_t shift = 0,
                  int32_t trim = 0);
    void Head();
    void Text(ReportX x, int32_t line, int32_t lineMod, bool head, int32_t size, std::string text);
    // A text that must stay inside its cell, a figure or a formula (ReportOp::Figure).
    void Figure(ReportX x, int32_t line, int32_t lineMod, bool head, int32_t size, std::string text);
};

// The time a page is drawn, "yyyy/mm/dd hh:nn:ss"; tests set their own clock.
std::function<std::string()>& ReportClock();

// Draws the page on the frame of the canvas's page size: the fixed-pitch font, a solid pen of
// width 2, then the steps; the head (title at 12 points, the date at 9 when asked for, the page
// number at 10 with the line under it) advances the run's page counter. A figure too wide for
// its cell is drawn smaller in its place.
void DrawReportPage(Canvas& c, const ReportPage& page, MemoPrintSettings& s);

// The run's pages from the pages of a report.
void AddReportPages(std::vector<ReportPage> pages, MemoRunContext& ctx);

// A table text that is no number: the report stops naming the file the table came from.
struct ReportTextError : std::runtime_error {
    std::string File;
    explicit ReportTextError(std::string file);
};

// The number of a table text; ReportTextError naming `file` when it holds none. An empty text
// is 0, as the tables clear it.
double TableValue(std::string_view text, const char* file);

// A total text that holds a figure: neither empty nor "0.00" ("-0.00" counts as zero).
bool NonZeroText(std::string_view text);

// Whether a building total gets a column: above 0.005 in magnitude and not the text
// `zeroText` ("0.00" for bars, "0.0" for welds); "-0.00" counts as zero.
bool IsCountedTotal(std::string_view text, std::string_view zeroText, const char* file);

// The number texts of the pages.
std::string QuantityText(double v);                  // "1,234.50"
std::string TonText(double kg);                      // kg / 1000 as "1.235"
std::string PercentText(double part, double whole);  // FloatToStrUp1(part / whole * 100)
std::string RatioText(double a, double b);           // FloatToStrUp2(a / b) as a quantity
std::string WeldCountText(double v);                 // "1,234.5", "12" for 12.0
std::string CutAtPointZero(std::string_view text);   // cut at its first ".0"

}  // namespace tesk
