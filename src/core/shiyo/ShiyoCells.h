#pragma once
// The cells of the shiyo member grid: which rule field each row of a page shows, the
// grammar each kind of cell accepts, and the storing of a confirmed cell into its record.
// Every refusal shows its message and leaves a safe text that is stored like an accepted one.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/shiyo/ShiyoData.h"

namespace tesk {

enum class ShiyoCellKind { Length, Extension, Range, Number, Flag, Diameter, Pitch };

// The checks that follow the first check of a row, in this order.
enum ShiyoCellCheck : unsigned {
    kRejectMarkers = 1u << 0,
    kRejectW = 1u << 1,
    kRejectG = 1u << 2,
    kRejectH = 1u << 3,
    kRejectC = 1u << 4,
    kRejectJ = 1u << 5,
};

struct ShiyoCellField {
    ShiyoCellKind kind;
    std::size_t offset;
    unsigned checks = 0;
    int gradeColumn = -1;  // the record of this grade column instead of the edited one
};

// The field of member-grid row 2.. of a page; nullopt for a row without a field. On the beam
// pages rows 8..29 show the top-bar anchorages while `topBarView` is set.
std::optional<ShiyoCellField> ShiyoRowField(ShiyoPage page, int row, bool topBarView);

// The checks of the grammar.
std::string CheckLengthText(std::string_view text, ShiyoPage page, const ShiyoSymbolTable& table,
                            std::string_view grade);
std::string CheckExtensionText(std::string_view text);
std::string CheckTopRangeText(std::string_view text);
std::string CheckDigitsNumber(std::string_view text);
float CellNumber(std::string_view text);
std::string RejectMarkers(std::string_view text);
std::string RejectLetter(std::string_view text, char letter);

// The weld row: the last row of the bar table named as the text (0 when none), and its name.
int32_t WeldRowOf(std::string_view text, const std::array<std::string, 101>& diaNames);
std::string WeldRowText(int32_t row, const std::array<std::string, 101>& diaNames);

struct ShiyoCellTarget {
    int spec;
    ShiyoPage page;
    int namePage;
    bool topBarView = false;
};

// Checks the text of member-grid cell (gridColumn 2..11, gridRow) and stores it into its rule
// field; returns the text the cell then shows.
std::string StoreShiyoCell(ShiyoData& data, const ShiyoCellTarget& target, int gridColumn, int gridRow,
                           std::string_view text, const std::array<std::string, 101>& diaNames);

}  // namespace tesk
