#include "core/lists/LstNavigation.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/lists/ColumnLink.h"
#include "core/lists/IronRowStore.h"
#include "core/lists/LstBarRows.h"
#include "core/lists/LstEntry.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

// A run of passed-over cells is never longer than a grid.
constexpr int kMaxCrossed = 200;

bool IsSlabKind(int32_t kind) { return kind == kLstRPlate || kind == kLstSlab; }
bool IsColumnKind(int32_t kind) { return kind == kLstColumn || kind == kLstBaseColumn; }
bool OneOf(int32_t v, std::initializer_list<int32_t> set) {
    return std::find(set.begin(), set.end(), v) != set.end();
}

NavTarget Cell(NavFocus f, int32_t col, int32_t row) { return {f, col, row}; }
NavTarget Focus(NavFocus f) { return {f, 0, 0}; }

// An arrow step inside a grid, wrapping at its edges; Enter goes right and on to the next row.
NavTarget Step(NavFocus f, GridSize g, int32_t col, int32_t row, int32_t dir) {
    const int32_t lastCol = g.Cols - 1, lastRow = g.Rows - 1;
    switch (dir) {
        case kNavUp:
            return Cell(f, col, row <= 1 ? lastRow : row - 1);
        case kNavDown:
            return Cell(f, col, row >= lastRow ? 1 : row + 1);
        case kNavLeft:
            return Cell(f, col <= 1 ? lastCol : col - 1, row);
        case kNavRight:
            return Cell(f, col >= lastCol ? 1 : col + 1, row);
        default:
            return col >= lastCol ? Cell(f, 1, row + 1) : Cell(f, col + 1, row);
    }
}

bool SizePassedOver(int32_t kind, int32_t col, int32_t row, int32_t dir) {
    if (kind != kLstGirder) return false;
    if ((col == 2 && row == 3) || (row == 4 && (col == 2 || col == 3))) return true;
    return dir == kNavEnter && (row == 3 || (col == 1 && row == 5));
}

bool IronPassedOver(const ListMenu& m, int32_t col, int32_t row) {
    switch (m.LstKind) {
        case kLstColumn:
            return col == 3 && row != 10 && row != 11;
        case kLstBaseColumn:
            return (col == 3 && row != 10 && row != 11) || OneOf(row, {5, 6, 7, 12});
        case kLstGirder:
            return col == 3 && row == 10;
        case kLstRPlate:
        case kLstSlab:
            if ((row == 11 || row == 12) && col >= 3 && col <= 8) return true;
            if (OneOf(row, {2, 4, 7, 9}) && col % 2 == 0) return true;
            return !IsVoidSlabEntry(m) && OneOf(row, {2, 4, 7, 9, 10});
        default:
            return false;
    }
}

// The size-grid step before any pass-over; may change the sizes that Enter skips.
NavTarget SizeStep(ListMenu& m, int32_t col, int32_t row, int32_t dir) {
    const GridSize g = SizeGridSize(m.LstKind);
    if (dir != kNavEnter) return Step(NavFocus::SizeGrid, g, col, row, dir);
    const NavTarget ironStart = Cell(NavFocus::IronGrid, 1, 1);
    if (col == g.Cols - 1 && row == g.Rows - 1) {
        const int32_t shape = m.Work.Footing.ShapeType;
        return m.LstKind == kLstFooting && shape >= 2 && shape <= 4 ? Cell(NavFocus::CutOutGrid, 1, 1)
                                                                    : ironStart;
    }
    if (m.LstKind == kLstFooting && row == 2 && m.Work.Footing.ShapeType != 5) {
        m.Work.Footing.Size3[2] = 0;
        row = 3;
    } else if (IsColumnKind(m.LstKind)) {
        ColumnBody& body =
            m.LstKind == kLstColumn ? static_cast<ColumnBody&>(m.Work.Column) : m.Work.BaseColumn;
        const int32_t shape = body.ShapeType;
        if (shape == 2 && row == 1) {
            body.Size3[1] = body.Size3[2] = 0;
            return ironStart;
        }
        if (shape < 3 && row == 2) {
            body.Size3[2] = 0;
            return ironStart;
        }
        if ((shape == 3 || shape == 4) && row == 3) return ironStart;
    }
    return Step(NavFocus::SizeGrid, g, col, row, kNavEnter);
}

NavTarget IronStep(const ListMenu& m, int32_t col, int32_t row, int32_t dir) {
    const GridSize g = IronGridSize(m.LstKind);
    if (dir != kNavEnter) return Step(NavFocus::IronGrid, g, col, row, dir);
    const bool slab = IsSlabKind(m.LstKind);
    if ((slab && col == 2 && row == 12) || (col == g.Cols - 1 && row == g.Rows - 1))
        return Focus(m.LstKind == kLstColumn ? NavFocus::HoopEdit : NavFocus::RegisterButton);
    if (m.LstKind == kLstGirder) return NextGirderIronCell(col, row);
    if (slab) return NextSlabIronCell(IsVoidSlabEntry(m), col, row);
    return Step(NavFocus::IronGrid, g, col, row, kNavEnter);
}

std::optional<NavTarget> NextBarCell(const ListMenu& m, int32_t col, int32_t row, int32_t barRow) {
    const NavTarget reg = Focus(NavFocus::RegisterButton);
    auto cell = [](int32_t c, int32_t r) { return Cell(NavFocus::IronGrid, c, r); };
    if (m.LstKind == kLstGirder) {
        if (OneOf(barRow, {1, 2, 4, 5, 7, 8, 10, 11, 14, 15})) return cell(col + 1, row);
        if (OneOf(barRow, {3, 6, 9})) return cell(1, row + 2);
        if (barRow == 12) return cell(1, row + 3);
        if (barRow == 13) return cell(1, row + 1);
        if (barRow == 16) return reg;
        return std::nullopt;
    }
    if (IsSlabKind(m.LstKind)) {
        const bool v = IsVoidSlabEntry(m);
        switch (barRow) {
            case 13:
                return cell(1, 12);
            case 14:
                return reg;
            case 15:
                return cell(1, v ? 2 : 3);
            case 16:
                return cell(1, v ? 4 : 6);
            case 17:
                return cell(1, v ? 7 : 8);
            case 18:
                return cell(1, v ? 9 : 11);
            case 38:
                return cell(1, 6);
            case 42:
                return cell(1, 11);
            default:
                break;
        }
        if (OneOf(col, {1, 3, 5})) return cell(col + 2, row);
        return std::nullopt;
    }
    if (IronGridSize(m.LstKind).Rows == 0) return std::nullopt;
    return row < IronGridSize(m.LstKind).Rows - 1 ? cell(1, row + 1) : reg;
}

// The size grid and the rebar grid of each member type.
std::pair<GridSize, GridSize> GridSizesOf(int32_t kind) {
    switch (kind) {
        case kLstFooting:
            return {{7, 2}, {7, 3}};
        case kLstColumn:
        case kLstBaseColumn:
            return {{6, 2}, {13, 4}};
        case kLstGirder:
            return {{7, 4}, {14, 4}};
        case kLstRPlate:
        case kLstSlab:
            return {{2, 2}, {13, 9}};
        case kLstWall:
            return {{4, 2}, {11, 3}};
        default:
            return {};
    }
}

// Sum of (size + 1) over the entries [0, end).
int32_t Span(const std::vector<int32_t>& sizes, int32_t end) {
    int32_t sum = 0;
    for (int32_t i = 0; i < end && i < static_cast<int32_t>(sizes.size()); ++i)
        sum += sizes[static_cast<std::size_t>(i)] + 1;
    return sum;
}

}  // namespace

GridSize SizeGridSize(int32_t lstKind) { return GridSizesOf(lstKind).first; }
GridSize IronGridSize(int32_t lstKind) { return GridSizesOf(lstKind).second; }

NavTarget PlaceSizeEditor(ListMenu& m, int32_t col, int32_t row, int32_t dir) {
    if (dir == 6) dir = kNavEnter;
    for (int i = 0; i < kMaxCrossed && SizePassedOver(m.LstKind, col, row, dir); ++i) {
        // 梁天 B and C and the stirrup rows are for the arrow keys: Enter leaves for the bars.
        const bool toBars = dir == kNavEnter && col == 1 && row == 5;
        const NavTarget t = toBars ? SizeStep(m, 3, 6, dir) : SizeStep(m, col, row, dir);
        if (t.Focus != NavFocus::SizeGrid)
            return t.Focus == NavFocus::IronGrid ? PlaceIronEditor(m, t.Col, t.Row, kNavEnter) : t;
        col = t.Col;
        row = t.Row;
    }
    return Cell(NavFocus::SizeGrid, col, row);
}

NavTarget MoveSizeEditor(ListMenu& m, int32_t col, int32_t row, int32_t dir) {
    if (dir == 6) dir = kNavEnter;
    if (SizeGridSize(m.LstKind).Rows == 0) return Cell(NavFocus::SizeGrid, col, row);
    const NavTarget t = SizeStep(m, col, row, dir);
    if (t.Focus == NavFocus::SizeGrid) return PlaceSizeEditor(m, t.Col, t.Row, dir);
    return t.Focus == NavFocus::IronGrid ? PlaceIronEditor(m, t.Col, t.Row, kNavEnter) : t;
}

NavTarget PlaceIronEditor(const ListMenu& m, int32_t col, int32_t row, int32_t dir) {
    for (int i = 0; i < kMaxCrossed && IronPassedOver(m, col, row); ++i) {
        const NavTarget t = IronStep(m, col, row, dir);
        if (t.Focus != NavFocus::IronGrid) return t;
        col = t.Col;
        row = t.Row;
    }
    return Cell(NavFocus::IronGrid, col, row);
}

NavTarget MoveIronEditor(const ListMenu& m, int32_t col, int32_t row, int32_t dir) {
    if (IronGridSize(m.LstKind).Rows == 0) return Cell(NavFocus::IronGrid, col, row);
    const NavTarget t = IronStep(m, col, row, dir);
    return t.Focus == NavFocus::IronGrid ? PlaceIronEditor(m, t.Col, t.Row, dir) : t;
}

NavTarget NextGirderIronCell(int32_t col, int32_t row) {
    const bool last = col >= 3;
    auto cell = [](int32_t c, int32_t r) { return Cell(NavFocus::IronGrid, c, r); };
    if (OneOf(row, {1, 3, 5, 7, 8, 11, 12})) return cell(col, row + 1);
    if (OneOf(row, {2, 4, 6})) return last ? cell(1, row + 1) : cell(col + 1, row - 1);
    if (row == 9) return last ? cell(1, 10) : cell(col + 1, 7);
    if (row == 10) return last ? cell(1, 11) : cell(col + 1, 10);
    if (row == 13) return last ? Focus(NavFocus::RegisterButton) : cell(col + 1, 11);
    return cell(col, row);
}

NavTarget NextSlabIronCell(bool voidSlab, int32_t col, int32_t row) {
    if (col == 2 && row == 11) return Cell(NavFocus::IronGrid, 1, 12);
    if (col == 2 && row == 12) return Focus(NavFocus::RegisterButton);
    if (col < 8) return Cell(NavFocus::IronGrid, col + 1, row);
    int32_t next = row + 1;
    if (!voidSlab) {
        static constexpr std::array<int32_t, 5> kOrder{1, 3, 6, 8, 11};
        const auto* it = std::upper_bound(kOrder.begin(), kOrder.end(), row);
        next = it == kOrder.end() ? 13 : *it;
    }
    return next > 12 ? Focus(NavFocus::RegisterButton) : Cell(NavFocus::IronGrid, 1, next);
}

std::optional<NavTarget> SkipEmptyBarRow(const ListMenu& m, int32_t col, int32_t row, int32_t barRow) {
    const IronRow* bars = IronRowOf(m, barRow);
    if (!bars || bars->NumberKind != 0) return std::nullopt;
    const std::optional<NavTarget> t = NextBarCell(m, col, row, barRow);
    if (!t || t->Focus != NavFocus::IronGrid) return t;
    return PlaceIronEditor(m, t->Col, t->Row, kNavEnter);
}

int32_t GridCellLeft(const LstGridLayouts& grids, int32_t col, int32_t grid) {
    if (grid < 0 || grid >= static_cast<int32_t>(grids.size())) return 0;
    return Span(grids[static_cast<std::size_t>(grid)].ColWidths, col);
}

int32_t GridCellTop(const LstGridLayouts& grids, int32_t row, int32_t grid) {
    if (grid < 0 || grid >= static_cast<int32_t>(grids.size())) return 0;
    const GridLayout& g = grids[static_cast<std::size_t>(grid)];
    // The additional-part grids scroll: their header stays and the first visible row follows it.
    if (grid >= 2 && grid <= 4) return Span(g.RowHeights, std::max(0, row - g.TopRow) + 1);
    return Span(g.RowHeights, row);
}

TextSelection SelectIronNumber(std::string_view text) {
    int32_t chars = 0, start = -1;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;  // inside a multibyte character
        if (start < 0 && ((c >= '0' && c <= '9') || c == '.')) start = chars;
        ++chars;
    }
    if (start < 0) return {chars, 0};
    return {start, chars - start};
}

TextSelection CaretAtEnd(std::string_view text) {
    const TextSelection number = SelectIronNumber(text);  // runs to the end of the text
    return {number.Start + number.Length, 0};
}

std::optional<int32_t> StepListFloorUp(ListMenu& m) {
    const int32_t kind = m.LstKind;
    if (kind != kLstColumn && kind != kLstGirder && kind != kLstBaseColumn) return std::nullopt;
    int32_t& floor = AppState().CurrentFloor;
    if (m.LstIndex < GetLstCount(m.Data, kind, floor)) StoreLstEntry(m, m.LstIndex, floor);
    if (kind == kLstBaseColumn && floor >= LastLinkedFloor())
        floor = 2;
    else if (floor >= Building().FloorCount)
        floor = kind == kLstGirder ? 1 : 2;
    else
        ++floor;
    m.CopyFloor = floor;
    GoToListEnd(m);
    return Building().FloorCount - floor;
}

void GoToListEnd(ListMenu& m) {
    m.LstIndex = GetLstCount(m.Data, m.LstKind, AppState().CurrentFloor);
    if (m.LstKind == kLstBaseColumn && --m.LstIndex < 0) {
        m.LstIndex = 0;
        // A refused page's message said what is wrong; its lists need not be the columns'.
        if (!m.ReadRefused[kLstBaseColumn]) Messages().Error(kNoColumnsForBase);
    }
    FetchLstEntry(m);
}

namespace {

// A column save rewrites the base-column files from what they hold: damaged ones refuse the
// columns too.
bool BaseColumnFilesSound(const std::filesystem::path& dir) {
    if (!FileExistsNoCase(dir, kBaseColumnLstFile)) return true;
    const auto base = std::make_unique<LstData>();
    return ReadLstDataToEdit(*base, dir, kLstBaseColumn);
}

}  // namespace

bool OpenLstPage(ListMenu& m, int32_t kind) {
    m.LstKind = kind;
    bool read = kind == kLstBaseColumn ? SyncBaseColumnListsFromFiles(m.Data, m.Dir)
                                       : ReadLstDataToEdit(m.Data, m.Dir, kind);
    if (read && kind == kLstColumn) read = BaseColumnFilesSound(m.Dir);
    m.ReadRefused[static_cast<std::size_t>(kind)] = !read;
    FixLstFloor(m);
    GoToListEnd(m);
    return read;
}

std::vector<FootingLstRecord> SavedFootings(const ListMenu& m) {
    const auto saved = std::make_unique<LstData>();
    saved->SecNum = m.Data.SecNum;
    saved->LinkFlag = m.Data.LinkFlag;
    saved->TableFault = m.Data.TableFault;
    ReadLstKindToShow(*saved, m.Dir, kLstFooting);
    return std::move(saved->Footings);
}

}  // namespace tesk
