#pragma once
// The option entries of the formula window as the calculation reads them: OptSecNumNew2.tes
// with the entry count of every member type, and <Type>OptNew2.tes with that many 9,492-byte
// entries back to back. Texts stay the Shift-JIS images of their fields, so an entry read and
// written again is the same bytes.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/RecordStream.h"
#include "core/lists/LstRecords.h"
#include "core/plan/FszModel.h"

namespace tesk {

inline constexpr const char* kOptDataBroken = "計算式データが壊れています。";
inline constexpr const char* kOptCountFile = "OptSecNumNew2.tes";
inline constexpr int kOptMemberTypes = 11;        // member types 1..11
inline constexpr int32_t kMaxOptEntries = 10000;  // entries of one member type
inline constexpr int kOptConcreteRows = 20;
inline constexpr int kOptFormworkRows = 20;
inline constexpr int kOptRebarRows = 30;
inline constexpr int kOptBlocks = 10;
inline constexpr int kOptBlockRows = 10;
inline constexpr int kOptWeldRows = 10;
inline constexpr int32_t kNoSection = 9000;    // a SectionIndex from here on links no section
inline constexpr int32_t kSectionNone = 9999;  // the one written

// The option file of member type 1..11; nullptr for another.
const char* OptionFileOf(int32_t type);

// A concrete or formwork row: the type choice, the formula, its multiplier and the row memo.
struct OptTypedRow {
    int32_t Choice = 0;
    FszStr<25> Formula;
    FszStr<15> Multiplier;
    FszStr<12> Memo;
    RawBytes<1> pad59;

    template <class IO>
    void Fields(IO& io) {
        io.Field(Choice);
        io.Field(Formula);
        io.Field(Multiplier);
        io.Field(Memo);
        io.Field(pad59);
    }
    void Read(RecordReader& in) { ReadFields(in, *this); }
    void Write(RecordWriter& out) const { WriteFields(out, *this); }
};

struct OptRebarRow {
    int32_t DiaRow = 0;  // 0 none
    FszStr<25> Length;
    RawBytes<2> pad30;
    int32_t TeiCount = 0, TsugiCount = 0, YoCount = 0;  // of 定, 継, 余
    FszStr<15> Count;
    FszStr<12> Memo;
    RawBytes<3> pad73;

    template <class IO>
    void Fields(IO& io) {
        io.Field(DiaRow);
        io.Field(Length);
        io.Field(pad30);
        io.Field(TeiCount);
        io.Field(TsugiCount);
        io.Field(YoCount);
        io.Field(Count);
        io.Field(Memo);
        io.Field(pad73);
    }
    void Read(RecordReader& in) { ReadFields(in, *this); }
    void Write(RecordWriter& out) const { WriteFields(out, *this); }
};

// A row of an item block: the formula and its multiplier.
struct OptItemRow {
    FszStr<25> Formula;
    FszStr<15> Multiplier;

    template <class IO>
    void Fields(IO& io) {
        io.Field(Formula);
        io.Field(Multiplier);
    }
    void Read(RecordReader& in) { ReadFields(in, *this); }
    void Write(RecordWriter& out) const { WriteFields(out, *this); }
};

struct OptWeldRow {
    int32_t DiaRow = 0;
    FszStr<15> Count;

    template <class IO>
    void Fields(IO& io) {
        io.Field(DiaRow);
        io.Field(Count);
    }
    void Read(RecordReader& in) { ReadFields(in, *this); }
    void Write(RecordWriter& out) const { WriteFields(out, *this); }
};

// One option entry. Blocks and their categories and slit names are held by block number
// (Blocks[0] is block 1); the file keeps the blocks in another order (OptEntryRecord::Fields).
struct OptEntryRecord {
    static constexpr std::size_t Size = 9492;
    int32_t SectionKind = 0;   // 0 plain; 1 stair, 2 parapet, 3 balcony section
    int32_t SectionIndex = 0;  // position in its section list; kNoSection and above: none
    FszStr<6> Name;
    RawBytes<1> pad15;
    int32_t Multiplier = 0;              // 倍数: pieces
    int32_t FloorFrom = 0, FloorTo = 0;  // 0 = not given
    float A = 0, B = 0, C = 0;
    int32_t Tei = 0, Tsugi = 0, Yo = 0;  // 定, 継, 余 in bar diameters
    int32_t GasFromRow = 0;              // 圧: welded from this diameter row on
    FszStr<100> Memo;
    RawBytes<3> pad157;
    std::array<OptTypedRow, kOptConcreteRows> Concrete;
    std::array<OptTypedRow, kOptFormworkRows> Formwork;
    std::array<OptRebarRow, kOptRebarRows> Rebar;
    std::array<std::array<OptItemRow, kOptBlockRows>, kOptBlocks> Blocks;
    std::array<OptWeldRow, kOptWeldRows> Welds;
    std::array<int32_t, kOptBlocks> Categories{};  // 1..19
    std::array<FszStr<20>, kOptBlocks> SlitNames;
    RawBytes<2> padEnd;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// The 44 bytes of OptSecNumNew2.tes; RecordError when the file is shorter or a count lies
// outside 0..kMaxOptEntries.
std::array<int32_t, kOptMemberTypes> ReadOptCounts(std::string_view bytes);
// `count` entries of an option file; RecordError when the bytes hold fewer.
std::vector<OptEntryRecord> ReadOptEntries(std::string_view bytes, int32_t count);
// The images of the two files.
std::string OptCountsImage(const std::array<int32_t, kOptMemberTypes>& counts);
std::string OptEntriesImage(const std::vector<OptEntryRecord>& entries);

}  // namespace tesk
