#pragma once
// The composite-member files as the calculation reads them: the general thickening rules, slit
// types and patterns, dowel options, the slits of a floor and the opening sizes. Records keep
// every byte as read.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/RecordStream.h"
#include "core/calc/CalcRecords.h"
#include "core/lists/LstRecords.h"
#include "core/plan/FszModel.h"

namespace tesk {

// ComplexMashiBasisV2.tes: the general beam-thickening rules, texts as typed.
struct MashiBasisRecord {
    static constexpr std::size_t Size = 76;
    FszStr<5> MinThickness;                      // mm from which the thickened part gets bars
    FszStr<5> NarrowWidth;                       // mm up to which NarrowCount applies
    FszStr<5> CornerDia;                         // fixed corner-bar diameter name
    FszStr<5> NarrowCount;                       // corner bars of beams not wider
    FszStr<5> WideCount;                         // corner bars of wider beams, by count
    FszStr<5> Anchorage;                         // in diameters
    std::array<FszStr<5>, 4> StirrupExtensions;  // one-way top/bottom, one-way side, two-way 1 and 2
    FszStr<5> CornerPitch;                       // mm, wider beams by pitch
    RawBytes<2> reserved66;
    int32_t CornerDiaMode = 0;  // 0 fixed, 1 one rank below the main bar, 2 same, 3 two below
    uint8_t ByCount = 0;        // 1 wider beams by count, 0 by pitch
    RawBytes<3> reserved73;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// ComplexMashiBasisV2Sub.tes: the further thickening rules.
struct MashiBasisSubRecord {
    static constexpr std::size_t Size = 60;
    std::array<FszStr<5>, 4> Additions;  // anchorage, stirrups top/bottom, side, two-way
    FszStr<5> PlainNames;                // "1": special bar names read as plain D names
    RawBytes<30> reserved30;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// One of the eight slit reinforcement patterns of ComplexSlitShiyo.tes.
struct SlitPatternRecord {
    static constexpr std::size_t Size = 424;
    int32_t Width = 0;  // mm
    FszStr<3> Code;     // "S1V" .. "D2H"
    RawBytes<20> reserved8;
    int32_t Anchoring = 0;
    IronRow Dowels, ReinforcementA, ReinforcementB;
    FszStr<100> DowelFormula, FormulaA, FormulaB;
    uint8_t BTakesWallBars = 0;
    int32_t DowelLayout = 0;  // 0 single, 1 double, -1 single-bar patterns

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

inline constexpr int kSlitPatterns = 8;
using SlitPatternTable = std::array<SlitPatternRecord, kSlitPatterns>;

// ComplexSashiOption.tes: per pattern, 1 = the dowel count by pitch gets no extra bar.
struct SashiOptionFlags {
    static constexpr std::size_t Size = 8;
    std::array<uint8_t, kSlitPatterns> Flags{};

    void Read(RecordReader& in) { FieldReader(in).Field(Flags); }
    void Write(RecordWriter& out) const { FieldWriter(out).Field(Flags); }
};

// A slit type name of ComplexSlitTypeV1.tes.
struct SlitTypeName {
    static constexpr std::size_t Size = 21;
    FszStr<20> Name;

    void Read(RecordReader& in) { Name.Read(in); }
    void Write(RecordWriter& out) const { Name.Write(out); }
};

// The size of an opening type or of a free opening (ComplexFixSize.tes).
struct FixSizeRecord {
    static constexpr std::size_t Size = 164;
    int32_t First = 0;
    int32_t ShapeKind = 0;  // 1..16
    FszStr<6> Name;         // the opening type's, or "Fx" + number for a free opening
    RawBytes<1> reserved15;
    int32_t PointCount = 0;
    std::array<float, 8> X{}, Y{};  // m from the centre; shape 14: arc centre at 6, radius at X 7
    float HalfWidth = 0, HalfHeight = 0;
    float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
    RawBytes<4> reserved108;
    FszStr<6> TypeName;
    FszStr<2> Shape;
    std::array<FszStr<6>, 5> Sizes;  // a..e; a the width, b the height
    FszStr<6> WallBeamName;
    // Not in the file: the stand-in size of an opening whose type is not registered, kept for
    // drawing only.
    bool Placeholder = false;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// The size record of an opening type; the bytes it does not name are zero.
FixSizeRecord FixSizeFromOpening(const OpeningCalcRecord& opening);

// ComplexFixSize.tes: the opening-type count when it was saved, then the records; those past
// that count are free openings.
struct FixSizeFile {
    int32_t SavedCount = 0;
    std::vector<FixSizeRecord> Records;
};

// The built-in rules, used when neither the project nor the program folder has their file.
MashiBasisRecord DefaultMashiBasis();
SlitPatternTable DefaultSlitPatterns();
// "完全スリット", "部分スリット": offered whenever the slit type list is empty.
std::vector<SlitTypeName> DefaultSlitTypeNames();

inline constexpr std::size_t kSlitTypeCapacity = 1000;

// The records of the file past the opening types it was saved with.
std::vector<FixSizeRecord> FreeOpenings(const FixSizeFile& file);

// The readers throw RecordError on a damaged file (a count out of range, a short file).
FixSizeFile ReadFixSizeFile(std::string_view bytes);
// ComplexSlitTypeV1.tes: a count, then the names; a file cut inside an entry yields its whole
// entries, a negative count or one past kSlitTypeCapacity is refused.
std::vector<SlitTypeName> ReadSlitTypeFile(std::string_view bytes);
std::string SlitTypeFileImage(const std::vector<SlitTypeName>& names);
std::string FixSizeFileImage(const FixSizeFile& file);
SlitPatternTable ReadSlitPatterns(std::string_view bytes);
std::string SlitPatternsImage(const SlitPatternTable& patterns);

}  // namespace tesk
