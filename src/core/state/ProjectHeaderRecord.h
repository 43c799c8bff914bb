#pragma once
// The project header: the one record of Bukken.tes.

#include <array>
#include <cstdint>
#include <string>

#include "core/base/RecordStream.h"

namespace tesk {

struct ProjectHeaderRecord {
    static constexpr std::size_t Size = 1436;
    // Bytes of the strings.
    static constexpr std::size_t NameCapacity = 40, SiteCapacity = 40, PersonCapacity = 20;

    std::string Name;
    std::string Site;
    float BuildingArea = 0;
    float TotalFloorArea = 0;
    float ConstructionArea = 0;
    int32_t FloorsBelow = 0;
    int32_t FloorsAbove = 0;
    int32_t PenthouseFloors = 0;
    int32_t Year = 0;  // of the Heisei era
    int32_t Month = 0;
    int32_t Day = 0;
    std::string Person;
    std::array<float, 300> FloorHeights{};
    std::array<float, 22> GroundLevels{};
    int32_t Reserved = 0;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

}  // namespace tesk
