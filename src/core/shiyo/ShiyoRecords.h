#pragma once
// The companion records of the specification sheet: concrete types and shiyo numbers
// per member kind and floor, the shiyo names, the coefficient symbol blocks, the
// special-spec (anchor plate) records, the footing-joint rules, the large-column conditions
// and the grade list. Readers refuse indexes that point outside their tables (RecordError).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/RecordStream.h"
#include "core/shiyo/ShiyoRules.h"
#include "core/state/ProjectState.h"

namespace tesk {

inline constexpr int kShiyoFloors = 100;
inline constexpr int kConcreteTypeCount = 100;

// ShiyoTypeNew.tes.
struct ShiyoTypeRecord {
    static constexpr std::size_t Size = 7908;

    std::array<std::string, kConcreteTypeCount> ConcreteNames;  // string[6], type i + 1 at [i]
    std::string SpareName;  // the 101st slot, shown nowhere, written as held
    uint8_t SpareByte = 0;
    // [kind][floor - 1]: 0-based concrete type index, and shiyo 0..4.
    std::array<std::array<int32_t, kShiyoFloors>, kShiyoPageCount> ConcreteType{};
    std::array<std::array<int32_t, kShiyoFloors>, kShiyoPageCount> SpecNo{};

    int32_t& ConcreteTypeOf(ShiyoKind kind, int floor) {
        return ConcreteType.at(Kind(kind)).at(Floor(floor));
    }
    int32_t ConcreteTypeOf(ShiyoKind kind, int floor) const {
        return ConcreteType.at(Kind(kind)).at(Floor(floor));
    }
    int32_t& SpecOf(ShiyoKind kind, int floor) { return SpecNo.at(Kind(kind)).at(Floor(floor)); }
    int32_t SpecOf(ShiyoKind kind, int floor) const { return SpecNo.at(Kind(kind)).at(Floor(floor)); }

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);  // throws RecordError on a type or shiyo out of range
    void Write(RecordWriter& out) const;

    bool operator==(const ShiyoTypeRecord&) const = default;

  private:
    static std::size_t Kind(ShiyoKind k) { return static_cast<std::size_t>(k); }
    static std::size_t Floor(int f) { return static_cast<std::size_t>(f - 1); }
};

// ShiyoNameReg3X.tes: the five shiyo names, string[20] each.
struct ShiyoNames {
    static constexpr std::size_t Size = 105;
    std::array<std::string, kShiyoSpecCount> Names;

    static ShiyoNames Defaults();  // "仕様1" .. "仕様5"
    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
    bool operator==(const ShiyoNames&) const = default;
};

inline constexpr int kSymbolCount = 10;
inline constexpr int kGradeRowCount = 30;
inline constexpr int kMarkerCount = 10;
inline constexpr std::size_t kSymbolCapacity = 5;
inline constexpr std::size_t kSymbolValueCapacity = 10;
inline constexpr std::size_t kMarkerNameCapacity = 20;

// The coefficient table of one shiyo.
struct ShiyoSymbolTable {
    std::array<std::string, kSymbolCount> Symbols;                             // string[5]
    std::array<std::array<std::string, kGradeRowCount>, kSymbolCount> Values;  // [symbol][row]
    std::array<std::string, kGradeRowCount> GradeRows;                         // string[10]

    // Empties every text in place: a sheet read clears five tables of 340 texts.
    void Clear() {
        for (auto& s : Symbols) s.clear();
        for (auto& row : Values)
            for (auto& s : row) s.clear();
        for (auto& s : GradeRows) s.clear();
    }
    bool operator==(const ShiyoSymbolTable&) const = default;
};

using ShiyoMarkerNames = std::array<std::string, kMarkerCount>;  // string[20], N0..N9

// The 3,900-byte block of one shiyo: its table and the shared marker names.
struct ShiyoSymbolBlock {
    static constexpr std::size_t Size = 3900;
    template <class IO>
    static void Fields(IO& io, ShiyoSymbolTable& table, ShiyoMarkerNames& markers);
    static void Read(RecordReader& in, ShiyoSymbolTable& table, ShiyoMarkerNames& markers);
    static void Write(RecordWriter& out, const ShiyoSymbolTable& table, const ShiyoMarkerNames& markers);
};

// Special-spec settings of one shiyo (anchor-plate bars), rows ① and ②.
struct ShiyoEGRecord {
    static constexpr std::size_t Size = 108;
    struct Row {
        std::string Upper, Lower;           // designated lengths, string[10]
        std::array<std::string, 2> Unused;  // string[10], kept as held
        std::array<uint8_t, kMarkerCount> Markers{};
        bool operator==(const Row&) const = default;
    };
    std::array<Row, 2> Rows;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
    bool operator==(const ShiyoEGRecord&) const = default;
};

struct JointBarGroup {
    static constexpr std::size_t Size = 52;
    int32_t Dia1 = 0, Dia2 = 0;  // rows 0..100 of the bar table, 0 none
    int32_t Number1 = 0, Number2 = 0;
    int32_t NumberKind = 0;     // 0 no bar, 1 one diameter, 2 two diameters
    uint8_t PitchMode = 0;      // 0 count, 1 pitch
    std::string LengthFormula;  // string[30]

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);  // throws RecordError on a diameter or kind out of range
    void Write(RecordWriter& out) const;
    bool operator==(const JointBarGroup&) const = default;
};

struct FootingJointRule {
    static constexpr std::size_t Size = 220;
    float Limit1 = 0, Limit2 = 0, Limit3 = 0;
    JointBarGroup GroupA1, GroupA2, GroupB2, GroupC2;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
    bool operator==(const FootingJointRule&) const = default;
};

using FootingJointTable = std::array<FootingJointRule, kShiyoSpecCount>;

// ShiyoBigCFormula3X.tes: the large-column conditions, string[12] each.
struct BigColumnFormulas {
    static constexpr std::size_t Size = 130;
    std::array<std::string, kShiyoSpecCount> GroundBeam, Beam;

    const std::string& Of(ShiyoPage page, int spec) const {
        return (page == ShiyoPage::GroundBeam ? GroundBeam : Beam).at(static_cast<std::size_t>(spec));
    }
    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
    bool operator==(const BigColumnFormulas&) const = default;
};

// ShiyoListBox.tes: an int32 count and the grade names, string[10] each.
inline constexpr std::size_t kGradeListCapacity = 100;
std::vector<std::string> ReadGradeList(RecordReader& in);                       // at most the first 100 names
void WriteGradeList(RecordWriter& out, const std::vector<std::string>& names);  // at most 100

}  // namespace tesk
