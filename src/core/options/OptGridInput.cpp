#include "core/options/OptGridInput.h"

#include <array>

#include "core/options/OptCalSub2.h"

namespace tesk {

namespace {

enum class ColKind : uint8_t { Type, Bar, Formula, Count, BarCount, Memo, Result };

std::size_t At(int32_t i) { return static_cast<std::size_t>(i); }

bool IsGrid(int32_t g) { return g >= 1 && g <= kOptGrids; }

ColKind KindOf(int32_t g, int32_t col) {
    if (g == kConcreteGrid || g == kFormworkGrid) {
        static constexpr std::array<ColKind, 6> k{ColKind::Result, ColKind::Type,   ColKind::Formula,
                                                  ColKind::Count,  ColKind::Result, ColKind::Memo};
        return col >= 0 && At(col) < k.size() ? k[At(col)] : ColKind::Result;
    }
    if (g == kRebarGrid) {
        static constexpr std::array<ColKind, 9> k{ColKind::Result,   ColKind::Bar,      ColKind::Formula,
                                                  ColKind::BarCount, ColKind::BarCount, ColKind::BarCount,
                                                  ColKind::Count,    ColKind::Result,   ColKind::Memo};
        return col >= 0 && At(col) < k.size() ? k[At(col)] : ColKind::Result;
    }
    if (g == kWeldGrid) return col == 1 ? ColKind::Bar : col == 2 ? ColKind::Count : ColKind::Result;
    return col == 1 ? ColKind::Formula : col == 2 ? ColKind::Count : ColKind::Result;
}

int32_t MaxLengthOf(ColKind kind) {
    switch (kind) {
        case ColKind::Type:
            return 3;
        case ColKind::Bar:
            return 4;
        case ColKind::Formula:
            return 25;
        case ColKind::Count:
            return 15;
        case ColKind::BarCount:
            return 2;
        case ColKind::Memo:
            return 12;
        case ColKind::Result:
            break;
    }
    return 0;
}

bool MemoShownIn(const OptCalState& s, int32_t g) {
    return g >= kConcreteGrid && g <= kRebarGrid && s.MemoShown[At(g - 1)];
}

int32_t ResultColumnOf(int32_t g) { return g == kRebarGrid ? 7 : 4; }

// The last editable column of grid g.
int32_t LastColumnOf(const OptCalState& s, int32_t g) {
    if (g == kConcreteGrid || g == kFormworkGrid) return MemoShownIn(s, g) ? 5 : 3;
    if (g == kRebarGrid) return MemoShownIn(s, g) ? 8 : 6;
    return 2;
}

// One column on in direction `step` (+1 or -1), over the result column while the memo shows.
int32_t StepColumn(const OptCalState& s, int32_t g, int32_t col, int32_t step) {
    col += step;
    if (MemoShownIn(s, g) && col == ResultColumnOf(g)) col += step;
    return col;
}

void ClearRowCells(OptCalState& s, int32_t g, int32_t row) {
    OptGridCells& grid = s.Grid(g);
    for (int32_t col = 1; col < grid.ColCount(); ++col) grid.Cell(col, row).clear();
    if (g == kConcreteGrid) grid.Cell(1, row) = "*";
    if (g == kFormworkGrid) grid.Cell(1, row) = "1";
    if (g == kRebarGrid || g == kWeldGrid) grid.Cell(1, row) = "D";
    if (g == kRebarGrid) grid.Cell(3, row) = grid.Cell(4, row) = grid.Cell(5, row) = "0";
}

// Commits the editor's text into the current cell; false when the text was refused.
bool CommitCell(OptCalState& s, std::string_view text) {
    const int32_t g = s.CurGrid, col = s.EditCol, row = s.EditRow, r = row - 1;
    std::string& cell = s.Grid(g).Cell(col, row);
    switch (KindOf(g, col)) {
        case ColKind::Type:
            cell = g == kConcreteGrid ? PutConcreteType(s, text, r) : PutFormworkType(s, text, r);
            return true;
        case ColKind::Bar:
            cell = PutBarName(s, text, r);
            return true;
        case ColKind::Formula:
        case ColKind::Count: {
            if (CheckOptionFormula(s, text).empty()) return false;
            const bool formula = KindOf(g, col) == ColKind::Formula;
            if (!(formula ? PutRowFormula(s, text, r) : PutRowCountFormula(s, text, r))) return false;
            cell = std::string(text);
            EvalGridRow(s, r);
            return true;
        }
        case ColKind::BarCount: {
            const auto shown = col == 3   ? PutRowAnchorCount(s, text, r)
                               : col == 4 ? PutRowJointCount(s, text, r)
                                          : PutRowExtraCount(s, text, r);
            if (!shown) return false;
            cell = *shown;
            EvalGridRow(s, r);
            return true;
        }
        case ColKind::Memo:
            PutRowMemo(s, text, r);
            cell = g == kRebarGrid      ? s.WorkEntry.Rebar[At(r)].Memo.Text()
                   : g == kConcreteGrid ? s.WorkEntry.Concrete[At(r)].Memo.Text()
                                        : s.WorkEntry.Formwork[At(r)].Memo.Text();
            return true;
        case ColKind::Result:
            break;
    }
    return true;
}

}  // namespace

int32_t NextGridInChain(int32_t grid) {
    static constexpr std::array<int32_t, kOptGrids> kChain{1, 2, 3, 12, 4, 7, 6, 5, 13, 9, 8, 10, 11, 14};
    for (std::size_t i = 0; i + 1 < kChain.size(); ++i)
        if (kChain[i] == grid) return kChain[i + 1];
    return 0;
}

OptEditorLook OpenCellEditor(OptCalState& s, int32_t col, int32_t row) {
    const int32_t g = s.CurGrid;
    if (!IsGrid(g) || col < 1 || col >= s.Grid(g).ColCount() || row < 1 || row >= s.Grid(g).RowCount())
        return {};
    const ColKind kind = KindOf(g, col);
    s.EditCol = col;
    s.EditRow = row;
    OptEditorLook look;
    look.MaxLength = MaxLengthOf(kind);
    look.InputMethodOpen = kind == ColKind::Memo;
    look.SelectAll = kind == ColKind::Type || kind == ColKind::BarCount;
    look.Text = s.Grid(g).Cell(col, row);
    return look;
}

OptCellKeyResult CellEditorKey(OptCalState& s, OptKey key, std::string_view text, std::size_t caret) {
    OptCellKeyResult res;
    if (!IsGrid(s.CurGrid)) return res;  // the grids are being set up
    const auto move = [&](int32_t direction) {
        res.Acted = true;
        res.ToNextButton = MoveCellCursor(s, direction);
        res.Moved = !res.ToNextButton;
    };
    switch (key) {
        case OptKey::Enter:
            res.Acted = true;
            if (CommitCell(s, text)) move(1);
            break;
        case OptKey::Left:
            if (caret == 0) move(4);
            break;
        case OptKey::Right:
            if (caret >= text.size()) move(5);
            break;
        case OptKey::Up:
            move(2);
            break;
        case OptKey::Down:
            move(3);
            break;
        case OptKey::ShiftDelete:
            res.Acted = true;
            res.EditorText = "";
            ClearGridRow(s, s.EditRow - 1);
            break;
        case OptKey::Other:
            break;
    }
    return res;
}

bool MoveCellCursor(OptCalState& s, int32_t direction) {
    const int32_t g = s.CurGrid;
    if (!IsGrid(g)) return false;
    const int32_t k = LastColumnOf(s, g);
    const int32_t last = s.Grid(g).RowCount() - 1;
    int32_t& col = s.EditCol;
    int32_t& row = s.EditRow;
    switch (direction) {
        case 1:
            if (col >= k && row >= last) {
                const int32_t next = NextGridInChain(g);
                if (next == 0) return true;
                s.CurGrid = next;
                col = row = 1;
                return false;
            }
            col = StepColumn(s, g, col, 1);
            if (col > k) {
                col = 1;
                ++row;
            }
            break;
        case 2:
            if (row > 1) --row;
            break;
        case 3:
            if (row < last) ++row;
            break;
        case 4:
            col = col <= 1 ? k : StepColumn(s, g, col, -1);
            break;
        case 5:
            col = col >= k ? 1 : StepColumn(s, g, col, 1);
            break;
        default:
            break;
    }
    return false;
}

void ClearGridRow(OptCalState& s, int32_t row) {
    const int32_t g = s.CurGrid;
    if (!IsGrid(g) || row < 0 || row + 1 >= s.Grid(g).RowCount()) return;
    OptEntryRecord& e = s.WorkEntry;
    if (g == kConcreteGrid) e.Concrete[At(row)] = {};
    if (g == kFormworkGrid) e.Formwork[At(row)] = {};
    if (g == kRebarGrid) e.Rebar[At(row)] = {};
    if (g == kWeldGrid) e.Welds[At(row)] = {};
    if (OptItemRow* it = EarthRowOf(s, g, row)) *it = {};
    ClearRowCells(s, g, row + 1);
    EvalGridRow(s, row);
}

}  // namespace tesk
