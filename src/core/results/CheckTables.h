#pragma once
// The check-list tables of a finished run: quantities of each member kind by floor with their
// ratios to the floor area, to the building and to concrete; member counts; member areas and
// lengths with the average slab and wall thicknesses and column and beam sizes.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/calc/CalcMenu.h"

namespace tesk {

inline constexpr const char* kCheckListNote = "集計上の都合により、端数が合わない場合があります。";

enum class CheckTableKind : int32_t { None, Concrete, Formwork, Rebar, Welds, MemberCounts, MemberSizes };

struct CheckTable {
    CheckTableKind Kind = CheckTableKind::None;
    std::vector<std::vector<std::string>> Cells;                  // [row][column]
    std::vector<int32_t> Spacers;                                 // columns one pixel wide
    std::string Note;                                             // the line above the grid
    std::array<std::pair<std::string, std::string>, 5> Averages;  // member sizes: title, value
    int32_t WidthMargin = 0, WidthShare = 1;  // column width: (grid width - margin) / share
    int32_t ColumnWidth(int32_t gridWidth) const { return (gridWidth - WidthMargin) / WidthShare; }
    int32_t Columns() const { return Cells.empty() ? 0 : static_cast<int32_t>(Cells[0].size()); }
    int32_t Rows() const { return static_cast<int32_t>(Cells.size()); }
};

// Concrete, formwork, rebar (in tons; refused after the message when the run counted metres)
// or welds from the total tables.
std::optional<CheckTable> ShowQuantityTable(const TCalcMenu& menu, CheckTableKind kind);
// The pieces of the level-2 member files of every floor and member kind.
CheckTable ShowMemberCounts(const TCalcMenu& menu, const std::filesystem::path& workDir);
// The areas and lengths of the per-floor totals files; girder and wall lengths clear when
// `innerLengths`.
CheckTable ShowMemberSizes(const TCalcMenu& menu, bool innerLengths, const std::filesystem::path& workDir);

}  // namespace tesk
