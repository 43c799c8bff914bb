#include "core/reports/ReportFrame.h"

#include <cmath>
#include <ctime>
#include <optional>

#include "core/base/BaseSub.h"
#include "core/base/Canvas.h"
#include "core/base/EntryCheck.h"
#include "core/base/NumberFormat.h"
#include "core/state/ProjectState.h"

namespace tesk {

ReportFrame MakeReportFrame(int32_t pageWidth, int32_t pageHeight, int32_t columns, int32_t rows,
                            int32_t headDivisor, bool dataAsHead) {
    const MemoPageFrame m = MakeMemoPageFrame(pageWidth, pageHeight);
    ReportFrame f;
    f.W = m.W;
    f.H = m.H;
    f.U = m.Unit;
    f.X0 = m.X0;
    f.Y0 = m.Y0;
    f.ColW = columns > 0 ? (f.W - f.X0) / columns : 0;
    f.RowH = rows > 0 ? (f.H - f.Y0) / rows : 0;
    f.Hb = pageHeight - 100 - f.RowH;
    f.DyHead = headDivisor > 0 ? f.Y0 / headDivisor : 0;
    f.DyData = dataAsHead ? f.DyHead : f.Y0 / 12;
    return f;
}

ReportFrame MakePortraitFrame(int32_t pageWidth, int32_t pageHeight, int32_t columns, int32_t rows) {
    ReportFrame f;
    f.W = pageWidth - 100;
    f.H = pageHeight - 100;
    f.U = f.W * 89 / 1000;
    AppState().PrintUnit = f.U;
    f.X0 = pageWidth - f.W + 50;
    f.Y0 = f.H * 25 / 300;
    f.ColW = columns > 0 ? (f.W - f.X0) / columns : 0;
    f.RowH = rows > 0 ? (f.H - f.Y0) / rows : 0;
    f.Hb = pageHeight - 100 - f.RowH;
    f.DyHead = f.DyData = f.Y0 / 20;
    return f;
}

void ReportPage::Frame(int32_t width) {
    ReportOp op;
    op.Op = ReportOp::Kind::Frame;
    op.Width = width;
    Ops.push_back(std::move(op));
}

void ReportPage::EdgeRule(bool vertical, int32_t at, int32_t from, int32_t width, int32_t shift,
                          int32_t trim) {
    Rule(vertical, at, from, 0, width, trim);
    Ops.back().ToEdge = true;
    Ops.back().Shift = shift;
}

void ReportPage::Rule(bool vertical, int32_t at, int32_t from, int32_t to, int32_t width, int32_t trim) {
    ReportOp op;
    op.Op = ReportOp::Kind::Rule;
    op.Vertical = vertical;
    op.At = at;
    op.From = from;
    op.To = to;
    op.Width = width;
    op.Trim = trim;
    Ops.push_back(std::move(op));
}

void ReportPage::Pen(int32_t width) {
    ReportOp op;
    op.Op = ReportOp::Kind::Pen;
    op.Width = width;
    Ops.push_back(std::move(op));
}

void ReportPage::Head() {
    ReportOp op;
    op.Op = ReportOp::Kind::Head;
    Ops.push_back(std::move(op));
}

void ReportPage::Text(ReportX x, int32_t line, int32_t lineMod, bool head, int32_t size, std::string text) {
    ReportOp op;
    op.X = x;
    op.Line = line;
    op.LineMod = lineMod;
    op.Head = head;
    op.Size = size;
    op.Text = std::move(text);
    Ops.push_back(std::move(op));
}

void ReportPage::Figure(ReportX x, int32_t line, int32_t lineMod, bool head, int32_t size, std::string text) {
    Text(x, line, lineMod, head, size, std::move(text));
    Ops.back().Figure = true;
}

std::function<std::string()>& ReportClock() {
    static std::function<std::string()> clock = [] {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char text[32];
        std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local);
        return std::string(text);
    };
    return clock;
}

namespace {

void DrawHead(Canvas& c, const ReportFrame& f, const ReportPage& page, MemoPrintSettings& s) {
    c.font.size = page.TitleSize;
    c.TextOut(f.U / 3 + f.X0, f.Y0 - f.Y0 / 3, page.Title);
    if (page.TitleOnly) return;
    c.font.size = page.DateSize;
    if (s.DateDisplay) c.TextOut(f.W / 5 * 4, f.Y0 - f.Y0 / 4, ReportClock()());
    c.font.size = 10;
    c.TextOut(f.W / 7 * 6, f.Hb + f.Y0 / 20, MemoPageNumberText(s));
    ++s.PageCounter;
    const int32_t y = f.Hb + f.RowH - f.Y0 / 120;
    c.MoveTo(f.W / 7 * 6, y);
    c.LineTo(f.W, y);
}

int32_t XOf(const ReportFrame& f, const ReportX& x) {
    return x.Column * f.ColW + f.X0 + (x.Part != 0 ? f.ColW / x.Part : 0) +
           (x.Inset && x.UDiv > 0 ? f.U / x.UDiv : 0) + x.Dx;
}

// The vertical rules of a page in device x, each over the rows it crosses, the frame's edges
// over all of them.
struct VerticalRule {
    int32_t X = 0, From = 0, To = 0;
};
std::vector<VerticalRule> VerticalRules(const ReportFrame& f, const ReportPage& page) {
    std::vector<VerticalRule> rules;
    for (const ReportOp& op : page.Ops) {
        if (op.Op == ReportOp::Kind::Frame) {
            rules.push_back({f.X0, 0, page.Rows});
            rules.push_back({f.W - 1, 0, page.Rows});
        } else if (op.Op == ReportOp::Kind::Rule && op.Vertical) {
            rules.push_back({op.At * f.ColW + f.X0, op.From, op.ToEdge ? page.Rows : op.To});
        }
    }
    return rules;
}

// The room of a figure at x on `row` up to its cell's right rule; none without a rule there.
std::optional<int32_t> FigureRoom(const ReportFrame& f, const std::vector<VerticalRule>& rules, int32_t x,
                                  int32_t row) {
    std::optional<int32_t> right;
    for (const VerticalRule& r : rules)
        if (r.X > x && r.From <= row && r.To > row && (!right || r.X < *right)) right = r.X;
    if (!right) return std::nullopt;
    return *right - x - f.U / 60;
}

}  // namespace

void DrawReportPage(Canvas& c, const ReportPage& page, MemoPrintSettings& s) {
    const ReportFrame f = page.Portrait
                              ? MakePortraitFrame(c.PageWidth(), c.PageHeight(), page.Columns, page.Rows)
                              : MakeReportFrame(c.PageWidth(), c.PageHeight(), page.Columns, page.Rows,
                                                page.HeadDivisor, page.DataAsHead);
    c.font.name = "ＭＳ ゴシック";
    c.font.fixedPitch = true;
    c.pen.style = PenStyle::Solid;
    const auto pen = [&page](int32_t width) { return page.OnePen != 0 ? page.OnePen : width; };
    c.pen.width = pen(page.StartPen);
    // Texts on the white page: no box behind them to cover the rules they touch.
    c.brush.style = BrushStyle::Clear;
    const std::vector<VerticalRule> rules = VerticalRules(f, page);
    for (const ReportOp& op : page.Ops) switch (op.Op) {
            case ReportOp::Kind::Head:
                DrawHead(c, f, page, s);
                break;
            case ReportOp::Kind::Pen:
                c.pen.width = pen(op.Width);
                break;
            case ReportOp::Kind::Frame:
                c.pen.width = pen(op.Width);
                c.MoveTo(f.X0, f.Y0);
                c.LineTo(f.W - 1, f.Y0);
                c.LineTo(f.W - 1, f.Hb - 1);
                c.LineTo(f.X0, f.Hb - 1);
                c.LineTo(f.X0, f.Y0);
                break;
            case ReportOp::Kind::Rule:
                if (op.Width != 0) c.pen.width = pen(op.Width);
                if (op.Vertical) {
                    const int32_t x = op.At * f.ColW + f.X0;
                    c.MoveTo(x, op.From * f.RowH + f.Y0);
                    c.LineTo(x, op.ToEdge ? f.Hb - 1 : op.To * f.RowH + f.Y0 - op.Trim);
                } else {
                    const int32_t y = op.At * f.RowH + f.Y0 + op.Shift;
                    c.MoveTo(op.From * f.ColW + f.X0, y);
                    c.LineTo(op.ToEdge ? f.W - op.Trim : op.To * f.ColW + f.X0 - op.Trim, y);
                }
                break;
            case ReportOp::Kind::Text: {
                c.font.size = op.Size;
                const int32_t mod = op.LineMod > 0 ? op.LineMod : 1;
                const int32_t dy = op.HalfHead ? f.DyHead / 2 : op.Head ? f.DyHead : f.DyData;
                const int32_t x = XOf(f, op.X), row = op.Line % mod;
                const std::optional<int32_t> room = op.Figure ? FigureRoom(f, rules, x, row) : std::nullopt;
                if (room) ShrinkFontToWidth(c, op.Text, *room);
                c.TextOut(x, row * f.RowH + dy + f.Y0, op.Text);
                c.font.size = op.Size;
                break;
            }
        }
}

void AddReportPages(std::vector<ReportPage> pages, MemoRunContext& ctx) {
    MemoPrintSettings* settings = &ctx.Print;
    for (ReportPage& p : pages) {
        auto page = std::make_shared<const ReportPage>(std::move(p));
        ctx.AddPage([page, settings](Canvas& c) { DrawReportPage(c, *page, *settings); }, page->Portrait);
    }
}

ReportTextError::ReportTextError(std::string file) : std::runtime_error(file), File(std::move(file)) {}

double TableValue(std::string_view text, const char* file) {
    if (text.empty()) return 0;
    const std::optional<double> v = ParseReal(text);
    if (!v || !std::isfinite(*v)) throw ReportTextError(file);
    return *v;
}

bool NonZeroText(std::string_view text) { return !text.empty() && text != "0.00" && text != "-0.00"; }

bool IsCountedTotal(std::string_view text, std::string_view zeroText, const char* file) {
    return std::fabs(TableValue(text, file)) > 0.005 && text != zeroText;
}

std::string QuantityText(double v) { return FloatToStrF(v, 2); }
std::string TonText(double kg) { return FloatToStrF(kg / 1000, 3); }

std::string PercentText(double part, double whole) {
    return FloatToStrUp1(static_cast<float>(part / whole * 100));
}

std::string RatioText(double a, double b) {
    return QuantityText(ParseReal(FloatToStrUp2(static_cast<float>(a / b))).value_or(0));
}

std::string CutAtPointZero(std::string_view text) {
    const std::size_t at = text.find(".0");
    return std::string(text.substr(0, at));
}

std::string WeldCountText(double v) { return CutAtPointZero(FloatToStrF(v, 1)); }

}  // namespace tesk
