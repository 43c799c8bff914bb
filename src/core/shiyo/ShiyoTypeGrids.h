#pragma once
// The right-hand column of the shiyo window: the concrete type names, the concrete
// type and the shiyo of every member kind on every floor, the input and display mode, and
// the copies to the right and down. Rows are floors 1..FloorCount, columns 1..9 member kinds.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/shiyo/ShiyoRecords.h"

namespace tesk {

inline constexpr int kTypeGridColumns = 9;
inline constexpr const char* kDuplicateConcreteName = "同じ名称がすでに登録されています。";
inline constexpr const char* kUnknownConcreteType = "該当するコンクリート種類は登録されていません。";

// The member kind and header of type-grid column 1..9.
ShiyoKind TypeGridKind(int column);
const char* TypeGridHeader(int column);

enum class TypeGrid : int32_t { None = 0, ConcreteType = 1, SpecNo = 2 };

struct ShiyoTypeGrids {
    bool DisplayMode = false;              // the concrete-type grid shows names, read-only
    TypeGrid ActiveGrid = TypeGrid::None;  // the grid the copy buttons act on
};

struct GridCell {
    int column = 1, row = 1;
    bool operator==(const GridCell&) const = default;
};

// The caption of the mode button.
const char* DisplayModeCaption(const ShiyoTypeGrids& grids);

// What a type-grid cell shows: the type number (or, in display mode, the type's name), the
// shiyo number; empty for the column kind on floor 1, which has no columns.
std::string ConcreteTypeCellText(const ShiyoTypeRecord& types, const ShiyoTypeGrids& grids, int column,
                                 int floor);
std::string SpecNoCellText(const ShiyoTypeRecord& types, int column, int floor);

struct ConcreteNameEnter {
    std::string CellText;  // what the name cell shows now
    int Row = 1;           // where the caret goes
};
// Enter on row 1..100 of the name grid. A name taken by another row is refused with its
// message and the row keeps its name; the caret stays on a row left empty.
ConcreteNameEnter EnterConcreteName(ShiyoTypeRecord& types, int row, std::string_view text);

// The names closed up to the front in their order, every floor's type index following its
// name; an index to an empty slot points to the first empty slot after the names.
void CloseUpConcreteNames(ShiyoTypeRecord& types);

// Enter on a cell of the concrete-type grid (input mode only) or the shiyo grid: the value is
// stored and the cell's text and the caret's next cell given; nullopt when the text is no
// whole number (after the number message) or the grid is read-only.
struct TypeEnterResult {
    std::string CellText;
    GridCell Next;
};
std::optional<TypeEnterResult> EnterConcreteType(ShiyoTypeRecord& types, const ShiyoTypeGrids& grids,
                                                 GridCell at, std::string_view text, int floorCount);
std::optional<TypeEnterResult> EnterSpecNo(ShiyoTypeRecord& types, GridCell at, std::string_view text,
                                           int floorCount);

// The copy buttons: the value of the current cell of the active grid to every later column
// of its row, or every later floor of its column. Nothing when no grid was active or the cell
// holds no acceptable number; true when something was set.
bool CopyTypeRight(ShiyoTypeRecord& types, const ShiyoTypeGrids& grids, GridCell at,
                   std::string_view cellText);
bool CopyTypeDown(ShiyoTypeRecord& types, const ShiyoTypeGrids& grids, GridCell at, std::string_view cellText,
                  int floorCount);

}  // namespace tesk
