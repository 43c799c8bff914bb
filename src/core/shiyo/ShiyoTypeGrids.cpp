#include "core/shiyo/ShiyoTypeGrids.h"

#include <algorithm>
#include <array>

#include "core/base/BaseSub.h"
#include "core/base/EntryCheck.h"
#include "core/base/Messages.h"
#include "core/base/ShiftJis.h"

namespace tesk {
namespace {

struct TypeColumn {
    ShiyoKind kind;
    const char* header;
};
constexpr std::array<TypeColumn, kTypeGridColumns> kColumns{{
    {ShiyoKind::Footing, "基礎"},
    {ShiyoKind::BaseColumn, "基礎柱　"},
    {ShiyoKind::RPlate, "耐圧版"},
    {ShiyoKind::GroundBeam, "地中梁"},
    {ShiyoKind::Column, "　柱　"},
    {ShiyoKind::Beam, "　梁　"},
    {ShiyoKind::Doma, "土　間"},
    {ShiyoKind::Slab, "スラブ"},
    {ShiyoKind::Wall, "　壁　"},
}};
constexpr int kColumnOfColumns = 5;
constexpr int kSpecNumbers = kShiyoSpecCount;

const std::string& NameOf(const ShiyoTypeRecord& types, int number) {
    return types.ConcreteNames[static_cast<std::size_t>(number - 1)];
}

// Enter moves along the row, then to column 1 of the next floor; the last cell keeps it.
GridCell NextCell(GridCell at, int floorCount) {
    if (at.column < kTypeGridColumns) return {at.column + 1, at.row};
    if (at.row < floorCount) return {1, at.row + 1};
    return at;
}

// The cell's whole number, an empty cell counting as 1; nullopt after the number message.
std::optional<int32_t> CellNumber(std::string_view text) {
    const std::string_view trimmed = Trim(text);
    if (trimmed.empty()) return 1;
    return CheckedInt(trimmed, std::nullopt);
}

// A number the copy buttons take from the cell: a whole number without any message.
std::optional<int32_t> CopyNumber(const ShiyoTypeRecord& types, TypeGrid grid, std::string_view text) {
    const std::optional<int32_t> n = ParseInt32(Trim(text));
    if (!n) return std::nullopt;
    if (grid == TypeGrid::ConcreteType) {
        if (*n < 1 || *n > kConcreteTypeCount || NameOf(types, *n).empty()) return std::nullopt;
    } else if (*n < 1 || *n > kSpecNumbers) {
        return std::nullopt;
    }
    return n;
}

int32_t& CellValue(ShiyoTypeRecord& types, TypeGrid grid, int column, int floor) {
    const ShiyoKind kind = TypeGridKind(column);
    return grid == TypeGrid::ConcreteType ? types.ConcreteTypeOf(kind, floor) : types.SpecOf(kind, floor);
}

}  // namespace

ShiyoKind TypeGridKind(int column) { return kColumns.at(static_cast<std::size_t>(column - 1)).kind; }
const char* TypeGridHeader(int column) { return kColumns.at(static_cast<std::size_t>(column - 1)).header; }

const char* DisplayModeCaption(const ShiyoTypeGrids& grids) {
    return grids.DisplayMode ? "表示モード" : "入力モード";
}

std::string ConcreteTypeCellText(const ShiyoTypeRecord& types, const ShiyoTypeGrids& grids, int column,
                                 int floor) {
    if (column == kColumnOfColumns && floor < 2) return {};
    const int32_t index = types.ConcreteTypeOf(TypeGridKind(column), floor);
    if (grids.DisplayMode) return NameOf(types, index + 1);
    return std::to_string(index + 1);
}

std::string SpecNoCellText(const ShiyoTypeRecord& types, int column, int floor) {
    if (column == kColumnOfColumns && floor < 2) return {};
    return std::to_string(types.SpecOf(TypeGridKind(column), floor) + 1);
}

ConcreteNameResult EnterConcreteName(ShiyoTypeRecord& types, int row, std::string_view text) {
    std::string& slot = types.ConcreteNames.at(static_cast<std::size_t>(row - 1));
    const std::string name = SjisCut(text, 6);
    if (!name.empty()) {
        for (int other = 1; other <= kConcreteTypeCount; ++other) {
            if (other != row && NameOf(types, other) == name) {
                Messages().Error(kDuplicateConcreteName);
                return {slot, row};
            }
        }
    }
    slot = name;
    const int next = (name.empty() || row == kConcreteTypeCount) ? row : row + 1;
    return {slot, next};
}

void CloseUpConcreteNames(ShiyoTypeRecord& types) {
    std::array<int32_t, kConcreteTypeCount> moved{};
    std::array<std::string, kConcreteTypeCount> names;
    int32_t count = 0;
    for (int32_t i = 0; i < kConcreteTypeCount; ++i) {
        if (types.ConcreteNames[static_cast<std::size_t>(i)].empty()) continue;
        names[static_cast<std::size_t>(count)] = types.ConcreteNames[static_cast<std::size_t>(i)];
        moved[static_cast<std::size_t>(i)] = count++;
    }
    // A floor that pointed at an empty slot keeps pointing at one.
    const int32_t firstEmpty = count < kConcreteTypeCount ? count : 0;
    for (int32_t i = 0; i < kConcreteTypeCount; ++i)
        if (types.ConcreteNames[static_cast<std::size_t>(i)].empty())
            moved[static_cast<std::size_t>(i)] = firstEmpty;
    types.ConcreteNames = std::move(names);
    for (auto& kind : types.ConcreteType)
        for (int32_t& index : kind)
            if (index >= 0 && index < kConcreteTypeCount) index = moved[static_cast<std::size_t>(index)];
}

std::optional<TypeEnterResult> EnterConcreteType(ShiyoTypeRecord& types, const ShiyoTypeGrids& grids,
                                                 GridCell at, std::string_view text, int floorCount) {
    if (grids.DisplayMode) return std::nullopt;
    std::optional<int32_t> n = CellNumber(text);
    if (!n) return std::nullopt;
    if (*n <= 0) n = 1;
    if (*n > kConcreteTypeCount || NameOf(types, *n).empty()) {
        Messages().Error(kUnknownConcreteType);
        n = 1;
    }
    CellValue(types, TypeGrid::ConcreteType, at.column, at.row) = *n - 1;
    return TypeEnterResult{std::to_string(*n), NextCell(at, floorCount)};
}

std::optional<TypeEnterResult> EnterSpecNo(ShiyoTypeRecord& types, GridCell at, std::string_view text,
                                           int floorCount) {
    std::optional<int32_t> n = CellNumber(text);
    if (!n) return std::nullopt;
    if (*n <= 0 || *n > kSpecNumbers) n = 1;
    CellValue(types, TypeGrid::SpecNo, at.column, at.row) = *n - 1;
    return TypeEnterResult{std::to_string(*n), NextCell(at, floorCount)};
}

bool CopyTypeRight(ShiyoTypeRecord& types, const ShiyoTypeGrids& grids, GridCell at,
                   std::string_view cellText) {
    if (grids.ActiveGrid == TypeGrid::None) return false;
    const std::optional<int32_t> n = CopyNumber(types, grids.ActiveGrid, cellText);
    if (!n || at.column >= kTypeGridColumns) return false;
    for (int column = at.column + 1; column <= kTypeGridColumns; ++column)
        CellValue(types, grids.ActiveGrid, column, at.row) = *n - 1;
    return true;
}

bool CopyTypeDown(ShiyoTypeRecord& types, const ShiyoTypeGrids& grids, GridCell at, std::string_view cellText,
                  int floorCount) {
    if (grids.ActiveGrid == TypeGrid::None) return false;
    const std::optional<int32_t> n = CopyNumber(types, grids.ActiveGrid, cellText);
    const int lastFloor = std::min(floorCount, kShiyoFloors);
    if (!n || at.row >= lastFloor) return false;
    for (int floor = at.row + 1; floor <= lastFloor; ++floor)
        CellValue(types, grids.ActiveGrid, at.column, floor) = *n - 1;
    return true;
}

}  // namespace tesk
