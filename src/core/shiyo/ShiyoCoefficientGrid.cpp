#include "core/shiyo/ShiyoCoefficientGrid.h"

#include <algorithm>

#include "core/base/Messages.h"
#include "core/base/ShiftJis.h"
#include "core/shiyo/ShiyoCoefficients.h"

namespace tesk {
namespace {

constexpr const char* kCorner = "規格↓記号→";

std::size_t At(int i) { return static_cast<std::size_t>(i); }

bool AskYesNo(const std::string& text) { return Messages().Ask(text, MsgButtons::YesNo) == MsgResult::Yes; }

// The caret after the last column of a row: the next row, in column 0 or 1.
void ToNextRow(CoefficientGrid& grid, bool named) {
    grid.Row = std::min(grid.Row + 1, kCoefRows - 1);
    const bool hasName = !grid.At(0, grid.Row).empty();
    grid.Column = hasName == named ? 1 : 0;
}

void AddOnce(std::vector<std::string>& names, const std::string& name) {
    if (names.size() < kGradeEntryRows && !name.empty() &&
        std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
}

}  // namespace

void FillCoefficientGrid(CoefficientGrid& grid, const ShiyoSymbolTable& table) {
    grid.At(0, 0) = kCorner;
    for (int r = 1; r < kCoefRows; ++r) grid.At(0, r) = table.GradeRows[At(r - 1)];
    for (int c = 1; c <= kSymbolCount; ++c) {
        grid.At(c, 0) = table.Symbols[At(c - 1)];
        for (int r = 1; r < kCoefRows; ++r) grid.At(c, r) = table.Values[At(c - 1)][At(r - 1)];
    }
}

void StoreCoefficientGrid(const CoefficientGrid& grid, ShiyoSymbolTable& table) {
    for (int c = 0; c < kSymbolCount; ++c) {
        table.Symbols[At(c)] = SjisCut(grid.At(c + 1, 0), kSymbolCapacity);
        for (int r = 0; r < kGradeRowCount; ++r)
            table.Values[At(c)][At(r)] = SjisCut(grid.At(c + 1, r + 1), kSymbolValueCapacity);
    }
    for (int r = 0; r < kGradeRowCount; ++r) table.GradeRows[At(r)] = SjisCut(grid.At(0, r + 1), 10);
}

void EnterCoefficientCell(CoefficientGrid& grid, ShiyoSymbolTable& table, std::string_view typed) {
    std::string text(typed);
    if ((text == "-" || text == "=") && grid.Row > 1) text = grid.At(grid.Column, grid.Row - 1);
    if (grid.Column > 0 || grid.Row > 0)
        grid.At(grid.Column, grid.Row) = StoreSymbolCell(table, grid.Column, grid.Row, text);
    if (grid.Column == 0) grid.EntryAcross = true;
    if (grid.Row == 0) grid.EntryAcross = false;

    if (grid.EntryAcross) {
        if (grid.Column < kCoefLastColumn && !grid.At(grid.Column + 1, 0).empty()) {
            ++grid.Column;
        } else {
            ToNextRow(grid, true);
        }
        return;
    }
    if (grid.Row < kCoefRows - 2 && !grid.At(0, grid.Row + 1).empty()) {
        ++grid.Row;
        return;
    }
    if (grid.Column < kCoefLastColumn) ++grid.Column;
    grid.Row = grid.At(grid.Column, 0).empty() ? 0 : 1;
}

void DeleteCoefficientRow(CoefficientGrid& grid, ShiyoSymbolTable& table) {
    // The symbol row is no grade row; the hidden tenth symbol's values move with their rows.
    if (grid.Row < 1) return;
    for (auto& column : grid.Cells) {
        for (int r = grid.Row; r + 1 < kCoefRows; ++r) column[At(r)] = column[At(r + 1)];
        column[At(kCoefRows - 1)].clear();
    }
    StoreCoefficientGrid(grid, table);
    FillCoefficientGrid(grid, table);
    grid.Row = kCoefRows - 1;
    for (int r = 1; r < kCoefRows; ++r) {
        if (grid.At(0, r).empty()) {
            grid.Row = r;
            break;
        }
    }
}

void PickGradeListItem(CoefficientGrid& grid, std::string_view item) {
    grid.At(grid.Column, grid.Row) = std::string(item);
    if (grid.Column < kCoefLastColumn && !grid.At(grid.Column + 1, 0).empty()) {
        ++grid.Column;
        return;
    }
    ToNextRow(grid, false);
}

std::string EnterMarkerName(ShiyoMarkerNames& markers, int column, std::string_view text) {
    if (column < 1 || column > kMarkerCount) return {};
    std::string& name = markers[At(column - 1)];
    name = SjisCut(text, kMarkerNameCapacity);
    return name;
}

std::vector<std::string> BeginGradeEntry(const ShiyoData& data, const ShiyoCellTarget& target,
                                         const std::array<std::string, 101>& barGradeNames) {
    std::vector<std::string> names;
    for (int g = 1; g < kShiyoGradeColumns; ++g)
        AddOnce(names, data.Rules.At(target.page, g, target.spec, target.namePage).GradeName());
    const char* question = names.empty()
                               ? "「入力初期値設定」の鉄筋名称登録で入力されている規格を表示しますか？"
                               : "「入力初期値設定」の鉄筋名称登録で入力されている規格を追加しますか？";
    if (AskYesNo(question))
        for (std::size_t i = 1; i < barGradeNames.size(); ++i) AddOnce(names, barGradeNames[i]);
    return names;
}

void EndGradeEntry(ShiyoData& data, const ShiyoCellTarget& target,
                   const std::array<std::string, kGradeEntryRows>& rows) {
    const bool everyPage = AskYesNo("この規格をすべての部位に適用してもいいですか？");
    for (int g = 1; g < kShiyoGradeColumns; ++g) {
        const std::string& name = rows[At(g - 1)];
        if (!everyPage) {
            data.Rules.At(target.page, g, target.spec, target.namePage).SetText(shiyo_field::GradeName, name);
            continue;
        }
        for (const ShiyoPageInfo& info : kShiyoPages)
            for (int namePage = 0; namePage < kShiyoNamePages; ++namePage)
                data.Rules.At(info.page, g, target.spec, namePage).SetText(shiyo_field::GradeName, name);
    }
}

bool AutoSetAllPages(ShiyoData& data, int spec) {
    if (!AskYesNo("{" + data.Names.Names.at(At(spec)) +
                  "}の仕様データの全部位に対し係数を自動設定します。\r\n" + "実行してよろしいですか？"))
        return false;
    return AutoSetCoefficients(data, spec, std::nullopt);
}

bool AutoSetShownPage(ShiyoData& data, const ShiyoCellTarget& target) {
    if (!AskYesNo("現在表示中のページに係数を自動設定します。\r\n実行してよろしいですか？")) return false;
    return AutoSetCoefficients(data, target.spec, ShiyoPageScope{target.page, target.namePage});
}

}  // namespace tesk
