#pragma once
// The input defaults of a project: the whole content of RangeMaxNew2.tes, and the
// below-member layer record of RangeBelowItem.tes.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/RecordStream.h"

namespace tesk {

struct MxRangeRecord {
    static constexpr std::size_t Size = 1944;
    static constexpr std::size_t DiaNameCapacity = 4;  // bytes

    std::array<std::string, 101> DiaNames;         // row 0 blank, rows 1..100 the bar table
    std::array<float, 101> UnitWeights{};          // kg/m per bar row
    std::array<std::string, 101> KataNames;        // string[8], formwork type names
    std::array<float, 5> LeanConcreteThickness{};  // below footings, beams, pressure slabs, slabs, walls
    std::array<float, 5> SubBaseThickness{};
    float RubbleThickness = 0;
    std::array<float, 3> WebBarFrom{};
    std::array<float, 2> WebBarTo{};
    std::array<int32_t, 4> WebBarDia{};
    std::array<int32_t, 4> WebBarCount{};
    int32_t TieBarDia = 0;
    int32_t TieBarPitch = 0;
    std::array<uint8_t, 14> JointFlags{};

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// Which bar row a name picks when the table holds it more than once. Only LastOrBlank lets
// an empty name pick an empty row (the last one).
enum class DiaMatch { First, Last, LastOrBlank };

// The row 1..100 of the bar table `diaNames` named `name`, or 0 for none.
int32_t DiaRowOf(const std::array<std::string, 101>& diaNames, std::string_view name, DiaMatch match);

// The row 1..lastRow named by the short form of a second diameter: the text holds the row's
// name with its first character replaced by "." (the ".10" of D10 in "D13.10"). Among the rows
// found, the last whose name begins with the same character as row `first` wins, else the
// last found; 0 for none.
int32_t ShortSecondDiaRow(const std::array<std::string, 101>& diaNames, std::string_view text, int32_t first,
                          int32_t lastRow = 100);

struct BelowLayerRecord {
    static constexpr std::size_t Size = 80;

    std::array<int32_t, 10> Items{};    // layers from the top: 0 empty, 1..10 BelowItemNames index
    std::array<float, 10> Thickness{};  // m, same order

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

}  // namespace tesk
