#pragma once
// The framing-plan input settings of the installation: InpCond.tes in the program folder, one
// 52-byte record. Bytes without meaning here are kept as read, so a write gives them back.

#include <array>
#include <cstdint>
#include <filesystem>

#include "core/base/RecordStream.h"

namespace tesk {

inline constexpr const char* kInputConditionFileName = "InpCond.tes";

struct InpCondRecord {
    static constexpr std::size_t Size = 52;

    uint8_t AdjustBeamTops = 1;   // 1: beam tops follow a changed column height
    uint8_t RedrawEachInput = 1;  // 1: the plan redraws after every input; 0: on work selection only
    std::array<uint8_t, 6> Flags{1, 1, 1, 1, 1, 1};
    std::array<uint8_t, 8> Reserved{};
    std::array<int32_t, 4> Values1{};
    float OutlineReal = 0;  // read by the girder and wall outlines and the plan drawing
    std::array<int32_t, 4> Values2{};

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// Settings().InpCondData := the built-in defaults, then InpCond.tes of `progDir` over them when it
// exists. A file shorter than the record replaces only the bytes it has.
void ReadInputCondition(const std::filesystem::path& progDir);
// Writes the 52 bytes of Settings().InpCondData to InpCond.tes in `progDir`; throws FileError.
void WriteInputCondition(const std::filesystem::path& progDir);

}  // namespace tesk
