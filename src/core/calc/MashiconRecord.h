#pragma once
// A beam thickening of ComplexMashiconGNew<floor>.tes: int32 count, then these records.

#include <array>
#include <cstdint>

#include "core/lists/LstRecords.h"

namespace tesk {

struct MashiconRecord {
    static constexpr std::size_t Size = 2004;
    static constexpr std::size_t kPolygonPoints = 23;
    static constexpr int32_t kNoFace = 9999;
    int32_t Status = 0;
    int32_t Shape = 0;        // the beam object's shape: 0 straight, 2 on an arc line
    int32_t ObjectIndex = 0;  // the thickened beam in the floor's composite object list
    int32_t MemberKind = 0;
    ShortStr<12> Name;
    RawBytes<3> pad29;
    int32_t Street = 0, FirstSegment = 0, SegmentCount = 0;
    float Level1 = 0, Level2 = 0;  // the beam's levels at its start and end
    int32_t Colour = 0;
    float StartOffset = 0;    // m from the start node of the beam's first span
    float Length = 0;         // m
    ShortStr<20> LengthText;  // the thickening's length as a formula in the member's letters
    RawBytes<3> pad85;
    std::array<float, 4> Segment{};  // X1, Y1, X2, Y2 of the beam's line over the range
    std::array<int32_t, 2> PolygonCounts{};
    std::array<std::array<float, kPolygonPoints>, 2> PolygonX{}, PolygonY{};
    RawBytes<8> pad480;
    float ArcCentreX = 0, ArcCentreY = 0;
    std::array<std::array<float, kPolygonPoints - 1>, 2> EdgeRadii{};  // 0 a straight edge
    float RangeStartX = 0, RangeEndX = 0;                              // along the section view
    RawBytes<192> pad680;
    int32_t FaceCount = 0;
    std::array<int32_t, 2> FaceCodes{};  // 0 L, 1 B, 2 R, 3 T, kNoFace
    std::array<float, 2> FaceThickness{};
    std::array<int32_t, 2> DetailCounts{};
    std::array<std::array<float, kPolygonPoints>, 2> DetailX{}, DetailY{};
    RawBytes<12> pad1268;
    float AddDepth = 0, AddWidth = 0;  // m
    int32_t ThickeningType = 0;        // 1..5: 1 and 4 on the girder top, 2 and 5 under its bottom
    int32_t Side = 0;                  // 0 the L side, 2 the R side, -1 none
    float EndMarker = 0;               // 55555 the whole member, 11111 the start end, 22222 the end end
    int32_t ConcreteKind = 0, FormworkKind = 0;  // 0 the girder's own, n kind n - 1
    uint8_t ConcreteOn = 0, FormworkOn = 0, Byte1310 = 0;
    RawBytes<1> pad1311;
    std::array<IronRow, 5> Bars;  // corner, extra stirrups, extra web, additional 1 and 2
    std::array<ShortStr<100>, 5> Texts;
    std::array<ShortStr<20>, 2> ShortTexts;
    std::array<uint8_t, 3> Flags{};         // corner, extra stirrups, extra web bars follow the rules
    std::array<uint8_t, 2> AddBarsTaken{};  // additional bars 1 and 2

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

}  // namespace tesk
