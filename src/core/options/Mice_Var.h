#pragma once
// The section records of stairs, parapets and balconies from which option entries are
// generated: a name, base sizes and fixed bar rows. Every byte read is written back, padding
// and text tails included.

#include <array>
#include <cstdint>

#include "core/base/RecordStream.h"
#include "core/lists/LstRecords.h"
#include "core/plan/FszModel.h"

namespace tesk {

inline constexpr int kStepBarRows = 15;
inline constexpr int kParaBarRows = 6;
inline constexpr int kBalconyBarRows = 12;

struct SectionBarRow {
    static constexpr std::size_t Size = 36;
    int32_t Dia1 = 0, Dia2 = 0;      // bar-table rows, 0 none
    int32_t Count1 = 0, Count2 = 0;  // bars of each diameter, or the pitch in mm
    uint8_t PitchMode = 0;           // 0 count ("本"), 1 pitch ("@")
    RawBytes<3> pad17;
    int32_t DiaCount = 0;  // diameters in use: 0, 1 or 2
    FszStr<5> Anchor1, Anchor2;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

struct StepKindRecord {
    static constexpr std::size_t Size = 604;
    FszStr<6> Name;
    RawBytes<1> pad7;
    float StepSlabThick = 0, Tread = 0, Riser = 0, LandingThick = 0;
    float Reserved24 = 0;
    float StairWidth = 0, LandingMainLen = 0, LandingDistLen = 0;
    float Reserved40 = 0;
    float RailThick = 0, RailHeight = 0, RailLength = 0;
    int32_t StepCount = 0, StringerFaces = 0;
    std::array<SectionBarRow, kStepBarRows> Bars;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

struct ParaKindRecord {
    static constexpr std::size_t Size = 248;
    FszStr<6> Name;
    RawBytes<1> pad7;
    float SizeA = 0, SizeB = 0, SizeC = 0, SizeD = 0, SizeE = 0;
    float TotalLength = 0;
    std::array<SectionBarRow, kParaBarRows> Bars;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

struct BalconyKindRecord {
    static constexpr std::size_t Size = 476;
    FszStr<6> Name;
    RawBytes<1> pad7;
    std::array<float, 6> Sizes{};  // A to F
    float WallLength = 0, FloorOpeningArea = 0, WallOpeningArea = 0;
    std::array<SectionBarRow, kBalconyBarRows> Bars;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

}  // namespace tesk
