#include "core/results/CheckListOutput.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "core/base/BaseSub.h"
#include "core/base/Canvas.h"
#include "core/base/EntryCheck.h"
#include "core/base/Messages.h"
#include "core/results/MemoPageFrame.h"
#include "core/results/TotalCsv.h"

namespace tesk {

namespace {

// Where a table goes on paper and which grid columns the CSV keeps.
struct CheckListLayout {
    int32_t Columns = 0;                   // page columns
    std::vector<int32_t> Rules, Thick;     // vertical rules, the thick ones among them
    std::vector<int32_t> CsvLeftOut;       // grid columns the CSV leaves out
    std::array<int32_t, 24> PageColumn{};  // page column of each grid column; -1 not printed
    int32_t HeadWidth = 7, TotalWidth = 7, BodyWidth = 8;
    int32_t WideColumn = -1;    // the grid column printed 13 wide in the body
    bool RulesInFrame = false;  // horizontal rules end at the last column, not the page edge
    std::string FilePart;       // the CSV file name after the project name
};

CheckListLayout QuantityLayout(CheckTableKind kind) {
    static constexpr std::array<const char*, 4> kParts{"コンクリート", "型枠", "鉄筋", "圧接"};
    CheckListLayout l;
    l.Columns = 22;
    for (int32_t j = 1; j <= 21; ++j)
        if (j != 18) l.Rules.push_back(j);
    l.Thick = {1, 2, 17, 19};
    l.CsvLeftOut = {2, 18, 20};
    l.PageColumn.fill(-1);
    for (int32_t c = 0; c < 24; ++c)
        if (c != 2 && c != 18 && c != 20)
            l.PageColumn[static_cast<std::size_t>(c)] = c <= 1 ? c : c < 19 ? c - 1 : c - 2;
    l.WideColumn = 19;
    l.FilePart = std::string("チェックリスト(") +
                 kParts[static_cast<std::size_t>(static_cast<int32_t>(kind) - 1)] + ").csv";
    return l;
}

CheckListLayout CountLayout() {
    CheckListLayout l;
    l.Columns = 18;
    for (int32_t j = 1; j <= 17; ++j) l.Rules.push_back(j);
    l.Thick = {1, 2};
    l.CsvLeftOut = {2, 18};
    l.PageColumn.fill(-1);
    for (int32_t c = 0; c <= 17; ++c)
        if (c != 2) l.PageColumn[static_cast<std::size_t>(c)] = c <= 1 ? c : c - 1;
    l.PageColumn[19] = 17;
    l.FilePart = "チェックリスト(部材数).csv";
    return l;
}

CheckListLayout SizeLayout() {
    CheckListLayout l;
    l.Columns = 18;
    for (int32_t j = 1; j <= 15; ++j) l.Rules.push_back(j);
    l.Thick = {1, 2, 3};
    l.CsvLeftOut = {2, 4};
    l.PageColumn.fill(-1);
    for (int32_t c = 0; c <= 17; ++c)
        if (c != 2 && c != 4) l.PageColumn[static_cast<std::size_t>(c)] = c <= 1 ? c : c == 3 ? 2 : c - 2;
    l.TotalWidth = 10;
    l.BodyWidth = 10;
    l.RulesInFrame = true;
    l.FilePart = "チェックリスト（部材面積、部材長さ）.csv";
    return l;
}

std::optional<CheckListLayout> LayoutOf(const CheckTable& t) {
    if (t.Rows() == 0) return std::nullopt;
    switch (t.Kind) {
        case CheckTableKind::Concrete:
        case CheckTableKind::Formwork:
        case CheckTableKind::Rebar:
        case CheckTableKind::Welds:
            return QuantityLayout(t.Kind);
        case CheckTableKind::MemberCounts:
            return CountLayout();
        case CheckTableKind::MemberSizes:
            return SizeLayout();
        case CheckTableKind::None:
            break;
    }
    return std::nullopt;
}

constexpr int32_t kFloorsPerPage = 33;

void DrawCheckListPage(Canvas& c, const CheckTable& t, const CheckListLayout& l, const std::string& name,
                       int32_t page) {
    const MemoPageFrame f = MakeMemoPageFrame(c);
    const int32_t pw = c.PageWidth(), ph = c.PageHeight();
    const int32_t rh = (f.H - f.Y0) / 39;
    const int32_t cw = (f.W - f.X0) / l.Columns;
    const int32_t yb = ph - 100 - rh - 1;
    const int32_t y1 = f.Y0 + f.Y0 / 20;
    const int32_t tx = f.X0 + f.Unit / 60;
    c.font.name = "ＭＳ ゴシック";
    c.font.size = 10;
    c.pen.style = PenStyle::Solid;
    c.pen.width = 2;
    c.TextOut(tx, f.Y0 - f.Y0 / 3, name);
    c.TextOut(tx, ph - 100 - rh + f.Y0 / 60, name);

    c.pen.width = 4;
    c.MoveTo(f.X0, f.Y0);
    c.LineTo(pw - 11, f.Y0);
    c.LineTo(pw - 11, yb);
    c.LineTo(f.X0, yb);
    c.LineTo(f.X0, f.Y0);
    for (int32_t j : l.Rules) {
        c.pen.width = std::find(l.Thick.begin(), l.Thick.end(), j) != l.Thick.end() ? 4 : 1;
        c.MoveTo(f.X0 + cw * j, f.Y0);
        c.LineTo(f.X0 + cw * j, yb);
    }
    for (int32_t k = 2; k <= 37; ++k) {
        c.pen.width = k == 2 || k == 36 || k == 37 ? 4 : 1;
        const int32_t right = l.RulesInFrame ? f.X0 + 15 * cw : k == 37 ? f.X0 + 19 * cw : pw - 10;
        c.MoveTo(f.X0, f.Y0 + rh * k);
        c.LineTo(right, f.Y0 + rh * k);
    }

    c.font.size = 8;
    // The texts keep off the rules: no ground, and the inset of the left one short of the right
    // one, in a smaller font where they are too long.
    c.brush.style = BrushStyle::Clear;
    const int32_t inset = tx - f.X0, frameRight = pw - 11;
    const auto ruleAfter = [&](int32_t m) {
        for (int32_t j : l.Rules)
            if (j > m) return f.X0 + cw * j;
        return frameRight;
    };
    // The grid row at the page row, every cell or the filled ones only.
    auto row = [&](int32_t gridRow, int32_t pageRow, int32_t width, bool filledOnly) {
        const std::vector<std::string>& cells = t.Cells[static_cast<std::size_t>(gridRow)];
        for (std::size_t col = 0; col < cells.size() && col < l.PageColumn.size(); ++col) {
            const int32_t m = l.PageColumn[col];
            if (m < 0 || (filledOnly && cells[col].empty())) continue;
            const int32_t w =
                filledOnly && width == l.BodyWidth && static_cast<int32_t>(col) == l.WideColumn ? 13 : width;
            const int32_t x = tx + cw * m;
            TextOutWithin(c, x, y1 + rh * pageRow, ruleAfter(m) - inset - x, LeftPad(Trim(cells[col]), w));
        }
    };
    const int32_t floors = t.Rows() - 8;
    row(0, 0, l.HeadWidth, false);
    row(1, 1, l.HeadWidth, false);
    row(floors + 4, 36, l.TotalWidth, true);
    row(floors + 5, 37, l.TotalWidth, true);
    const int32_t first = 3 + kFloorsPerPage * page;
    for (int32_t r = first; r < first + kFloorsPerPage && r <= floors + 3; ++r)
        row(r, (r - 3) % kFloorsPerPage + 3, l.BodyWidth, true);

    if (t.Kind == CheckTableKind::MemberSizes) {
        const int32_t x = f.X0 + 15 * cw + f.Unit / 60 + (f.W - f.X0) / 54;
        for (std::size_t i = 0; i < t.Averages.size(); ++i) {
            const int32_t at = 4 + 3 * static_cast<int32_t>(i);
            TextOutWithin(c, x, y1 + rh * at, frameRight - inset - x, t.Averages[i].first);
            TextOutWithin(c, x, y1 + rh * (at + 1), frameRight - inset - x, t.Averages[i].second);
        }
    }
}

}  // namespace

std::vector<CheckListPage> CheckListPages(const CheckTable& t, const std::string& projectName) {
    const std::optional<CheckListLayout> l = LayoutOf(t);
    if (!l) return {};
    const int32_t floors = t.Rows() - 8;
    const int32_t pages = 1 + (floors > 33) + (floors > 66) + (floors > 99);
    auto shared = std::make_shared<const std::pair<CheckTable, CheckListLayout>>(t, *l);
    std::vector<CheckListPage> out;
    for (int32_t p = 0; p < pages; ++p)
        out.push_back([shared, projectName, p](Canvas& c) {
            DrawCheckListPage(c, shared->first, shared->second, projectName, p);
        });
    return out;
}

std::string CheckListCsvName(const CheckTable& t, const std::string& projectName) {
    const std::optional<CheckListLayout> l = LayoutOf(t);
    if (!l) return {};
    return projectName + l->FilePart;
}

bool WriteCheckListCsv(const CheckTable& t, const std::string& projectName,
                       const std::filesystem::path& workDir) {
    const std::optional<CheckListLayout> l = LayoutOf(t);
    if (!l) return false;
    std::string text = projectName + "\r\n";
    for (const std::vector<std::string>& cells : t.Cells) {
        text += "\r\n";
        for (std::size_t col = 0; col < cells.size(); ++col) {
            if (std::find(l->CsvLeftOut.begin(), l->CsvLeftOut.end(), static_cast<int32_t>(col)) !=
                l->CsvLeftOut.end())
                continue;
            text += cells[col] + ",";
        }
    }
    const WrittenCsvFiles written;
    if (!WriteCsvFile(workDir, CheckListCsvName(t, projectName), text)) return false;
    Messages().Notice(written.DoneMessage());
    return true;
}

}  // namespace tesk
