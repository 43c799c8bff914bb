#include "core/reports/RebarTables.h"

#include "core/base/EntryCheck.h"
#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

// The lines of the rebar half and of the weld half wrap at different counts.
int32_t LineMod(int32_t line) { return line <= 26 ? 40 : 44; }

}  // namespace

void RebarPut(ReportPage& p, int32_t column, int32_t line, int32_t size, std::string text) {
    p.Text({column}, line, LineMod(line), true, size, std::move(text));
}

void RebarFigure(ReportPage& p, int32_t column, int32_t line, int32_t size, std::string text) {
    p.Figure({column}, line, LineMod(line), true, size, std::move(text));
}

void RebarCell(ReportPage& p, int32_t column, int32_t line, double v, const RebarUnit& u) {
    if (v != 0) RebarFigure(p, column, line, 8, LeftPad(RebarText(u, v), 12));
}

namespace {

void WeldCell(ReportPage& p, int32_t column, int32_t line, double v) {
    if (v != 0) RebarFigure(p, column, line, 8, LeftPad(WeldCountText(v), 12));
}

}  // namespace

void DrawRebarTable(ReportPage& p, const RebarTable& t, const GasStringTable& labels, const RebarUnit& u) {
    const int32_t h = t.Head;
    // The integrated head row is one cell over the bar or weld columns.
    for (int32_t c = 0; c <= 24; c += 2)
        p.Rule(true, c, c == 24 || (t.Integrated && c >= 4 && c <= 20) ? h + 1 : h, t.Bottom, 4);
    p.Rule(true, 25, h, t.Bottom, 4);
    for (int32_t r = h; r <= t.Bottom; ++r)
        p.Rule(false, r, 0, r >= t.ShortFrom && r <= t.ShortTo ? 24 : 25, 4);
    if (h == 0) p.Head();
    const InputDefaultsState& d = Defaults();
    if (t.Integrated) {
        p.Text({8, 2, false}, h, LineMod(h), true, 9, t.Weld ? "圧" : "鉄");
        p.Text({15, 2, false}, h, LineMod(h), true, 9, t.Weld ? "接" : "筋");
    } else {
        RebarPut(p, 0, h, 9, t.Weld ? "圧   接" : "鉄   筋");
    }
    RebarPut(p, 22, h + 1, 9, t.Weld ? "   計" : u.Tons ? "   Ton計" : "   Kg計");
    RebarPut(p, 24, h + 1, 9, " ％");
    for (std::size_t i = 0; i < t.Columns.size() && t.Integrated; ++i)
        RebarPut(p, 2 + 2 * static_cast<int32_t>(i), h + 1, 9,
                 LeftPad(i < t.Names.size() ? t.Names[i] : std::string(), t.Weld ? 5 : 7));
    for (std::size_t i = 0; i < t.Columns.size() && !t.Integrated; ++i) {
        const int32_t c = 2 + 2 * static_cast<int32_t>(i);
        std::string name;
        if (t.Weld) {
            name = labels.Slots[static_cast<std::size_t>(t.Columns[i] - 1)].Text();
            if (name.find('/') == std::string::npos)
                if (const std::optional<int32_t> a = BarRowOfName(name); a && *a >= 1)
                    RebarPut(p, c, h, t.HeadSize, LeftPad(d.BarGradeNames[static_cast<std::size_t>(*a)], 8));
        } else {
            BarDiaName(t.Columns[i], 0, name);
            RebarPut(p, c, h, t.HeadSize,
                     LeftPad(d.BarGradeNames[static_cast<std::size_t>(t.Columns[i])], 8));
        }
        RebarPut(p, c, h + 1, t.HeadSize, LeftPad(name, 7));
    }
    // A figure of the integrated table is its stored text, `text`.
    const auto figure = [&](int32_t c, int32_t line, double v, const std::string* text) {
        if (t.Integrated) {
            if (v != 0 && text) RebarFigure(p, c, line, 8, LeftPad(*text, 12));
        } else if (t.Weld) {
            WeldCell(p, c, line, v);
        } else {
            RebarCell(p, c, line, v, u);
        }
    };
    const auto cell = [&](int32_t c, int32_t line, double v, const std::string* text) {
        if (!t.Weld || !t.PositiveWelds || v > 0) figure(c, line, v, text);
    };
    const auto at = [](const std::vector<std::string>& texts, std::size_t i) {
        return i < texts.size() ? &texts[i] : nullptr;
    };
    for (std::size_t r = 0; r < t.Labels.size(); ++r) {
        const int32_t line = h + 2 + static_cast<int32_t>(r);
        RebarPut(p, 0, line, t.FitLabels && SjisLength(t.Labels[r]) > 8 ? 8 : 9, t.Labels[r]);
        for (std::size_t i = 0; i < t.Columns.size() && r < t.Cells.size(); ++i)
            cell(2 + 2 * static_cast<int32_t>(i), line, t.Cells[r][i],
                 r < t.CellTexts.size() ? at(t.CellTexts[r], i) : nullptr);
        const double v = r < t.RowTotals.size() ? t.RowTotals[r] : 0;
        if (v == 0) continue;
        figure(22, line, v, at(t.RowTotalTexts, r));
        if (t.Base != 0) RebarFigure(p, 24, line, 8, LeftPad(PercentText(v, t.Base), 5));
    }
    const int32_t line = h + 17;
    RebarPut(p, 0, line, 9, t.TotalLabel);
    for (std::size_t i = 0; i < t.Columns.size() && i < t.ColumnTotals.size(); ++i)
        cell(2 + 2 * static_cast<int32_t>(i), line, t.ColumnTotals[i], at(t.ColumnTotalTexts, i));
    if (t.GrandTotal != 0) {
        figure(22, line, t.GrandTotal, &t.GrandTotalText);
        RebarFigure(p, 24, line, 8, LeftPad("100.0", 5));
    }
}

}  // namespace tesk
