#pragma once
// A beam thickening of ComplexMashiconGNew<floor>.tes: int32 count, then these records.

#include <array>
#include <cstdint>

#include "core/lists/LstRecords.h"

namespace tesk {

struct MashiconRecord {
    static constexpr std::size_t Size = 2004;
    std::array<int32_t, 2> Head{};
    int32_t ObjectIndex = 0;  // the thickened beam in the floor's composite object list
    int32_t Word12 = 0;
    ShortStr<12> Name;
    RawBytes<3> pad29;
    int32_t Street = 0, FirstSegment = 0, SegmentCount = 0;
    std::array<int32_t, 5> Words44{};
    ShortStr<20> LengthText;  // the thickening's length as a formula in the member's letters
    RawBytes<3> pad85;
    std::array<int32_t, 298> Words88{};
    float AddDepth = 0, AddWidth = 0;  // m
    int32_t ThickeningType = 0;        // 1..5: 1 and 4 on the girder top, 2 and 5 under its bottom
    int32_t Word1292 = 0;
    float EndMarker = 0;  // 55555 the whole member, 11111 the start end, 22222 the end end
    int32_t ConcreteKind = 0, FormworkKind = 0;  // 0 the girder's own, n kind n - 1
    uint8_t ConcreteOn = 0, FormworkOn = 0, Byte1310 = 0;
    RawBytes<1> pad1311;
    std::array<IronRow, 5> Bars;  // corner, extra stirrups, extra web, additional 1 and 2
    std::array<ShortStr<100>, 5> Texts;
    std::array<ShortStr<20>, 2> ShortTexts;
    std::array<uint8_t, 3> Flags{};
    RawBytes<2> pad2002;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

}  // namespace tesk
