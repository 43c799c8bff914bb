#pragma once
// The work records and result records of the calculation. Each is the raw image its file
// holds, with its exact size; texts are kept as the Shift-JIS images of their fields (FszStr),
// so that copying a record is a copy of bytes and every byte, padding and the tails of short
// texts included, survives a read and a write.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/RecordStream.h"
#include "core/lists/LstRecords.h"
#include "core/plan/FszModel.h"

namespace tesk {

inline constexpr int kMemoRows = 110;       // concrete and formwork rows of a memo
inline constexpr int kMemoAddedRows = 10;   // rows 0..9 of them: the list's added formulas
inline constexpr int kMemoBarRows = 151;    // bar rows of a memo
inline constexpr int kMemoAddedBars = 10;   // added bar rows of a memo
inline constexpr int kBelowUserItems = 7;   // below-member items 4..10
inline constexpr int kEarthItems = 10;      // earthwork and below items of the totals
inline constexpr int kTypeSlots = 100;      // concrete and formwork type indexes 0..99
inline constexpr int kBarRowSlots = 100;    // diameter rows 1..100
inline constexpr int kWeldSlots = 57;       // pressure-weld label slots 1..57
inline constexpr int kReportRows = 15;      // report rows (BuiIndex) 0..14
inline constexpr int kMaxFloorSlots = 100;  // floors a record has room for

// A formula line of the memo: its formula, count and value texts.
struct MemoLine {
    FszStr<100> Formula;
    FszStr<20> Count;
    FszStr<10> Value;

    template <class IO>
    void Fields(IO& io) {
        io.Field(Formula);
        io.Field(Count);
        io.Field(Value);
    }
    void Read(RecordReader& in) { ReadFields(in, *this); }
    void Write(RecordWriter& out) const { WriteFields(out, *this); }
};

// The concrete, or the formwork, part of the memo: the main line with its type index, then the
// rows with theirs (rows 0..9 the added formulas, 10..109 the engine's extra rows).
struct MemoPart {
    int32_t MainType = 0;
    MemoLine Main;
    RawBytes<3> pad;
    std::array<int32_t, kMemoRows> RowTypes{};
    std::array<FszStr<100>, kMemoRows> RowFormulas;
    std::array<FszStr<20>, kMemoRows> RowCounts;
    std::array<FszStr<10>, kMemoRows> RowValues;
    std::array<FszStr<12>, kMemoRows> RowNames;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in) { ReadFields(in, *this); }
    void Write(RecordWriter& out) const { WriteFields(out, *this); }
};

// The calculation memo of one member.
struct MemoBlock {
    static constexpr std::size_t Size = 62940;
    FszStr<6> Name;
    FszStr<100> Header;
    MemoPart Concrete;
    MemoPart Formwork;
    MemoLine Stecon;          // 捨コン
    MemoLine SteconFormwork;  // 捨コン型枠
    MemoLine GroundWork;      // 地業
    MemoLine Rubble;          // ラップルコンクリ
    MemoLine RubbleFormwork;  // ラップル型枠
    std::array<FszStr<100>, kBelowUserItems> BelowFormulas;
    std::array<FszStr<20>, kBelowUserItems> BelowCounts;
    std::array<FszStr<10>, kBelowUserItems> BelowValues;
    MemoLine Excavation;  // 根伐
    MemoLine Fill;        // 盛土
    MemoLine Stripping;   // 鋤取
    MemoLine Backfill;    // 埋戻
    MemoLine Surplus;     // 残土
    std::array<FszStr<20>, kMemoBarRows> BarNames;
    std::array<FszStr<4>, kMemoBarRows> BarDias;
    std::array<FszStr<100>, kMemoBarRows> BarFormulas;
    std::array<FszStr<20>, kMemoBarRows> BarCounts;
    std::array<FszStr<10>, kMemoBarRows> BarWelds;
    std::array<FszStr<10>, kMemoBarRows> BarValues;
    std::array<FszStr<4>, kMemoAddedBars> AddedDias;
    std::array<FszStr<100>, kMemoAddedBars> AddedFormulas;
    std::array<FszStr<20>, kMemoAddedBars> AddedCounts;
    std::array<FszStr<10>, kMemoAddedBars> AddedValues;
    std::array<FszStr<12>, kMemoAddedBars> AddedNames;
    std::array<FszStr<10>, kMemoAddedBars> AddedWelds;
    RawBytes<1> padEnd;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// The concrete and formwork formula parts of one member.
struct MemberSubRecord {
    static constexpr std::size_t Size = 402;
    FszStr<200> ConcreteParts;
    FszStr<200> FormworkParts;

    template <class IO>
    void Fields(IO& io) {
        io.Field(ConcreteParts);
        io.Field(FormworkParts);
    }
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// Piece codes of connection-deduction totals.
inline constexpr int32_t kDeductionPieces = 99999;
inline constexpr int32_t kDeductionPiecesFB = 99991;
inline constexpr int32_t kDeductionPiecesG = 99992;
inline constexpr int32_t kDeductionPiecesB = 99993;

// The quantity texts of one member name, shared by the totals and the level-2 records.
struct MemberQuantities {
    int32_t Pieces = 0;  // or a connection-deduction code
    std::array<FszStr<20>, kTypeSlots> Concrete;
    std::array<FszStr<20>, kTypeSlots> Formwork;
    // 捨コン, 捨コン型枠, 地業, ラップルコンクリ, ラップル型枠, 根伐, 盛土, 鋤取, 埋戻, 残土
    std::array<FszStr<20>, kEarthItems> Earthwork;
    std::array<FszStr<20>, kBarRowSlots> Rebar;  // [r - 1]: diameter row r
    std::array<FszStr<20>, kWeldSlots> Welds;    // [k - 1]: weld label slot k
    std::array<FszStr<20>, kBelowUserItems> Below;
    RawBytes<2> padEnd;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in) { ReadFields(in, *this); }
    void Write(RecordWriter& out) const { WriteFields(out, *this); }
};

// The totals of one member name on a floor.
struct MemberTotalRecord {
    static constexpr std::size_t Size = 7868;
    FszStr<6> Name;
    RawBytes<1> pad7;
    MemberQuantities Q;

    template <class IO>
    void Fields(IO& io) {
        io.Field(Name);
        io.Field(pad7);
        io.Field(Q);
    }
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// The head of level-1 and level-2 records: member type and floor.
struct ResultHead {
    int32_t MemberSortCode = 0;
    FszStr<10> TypeName;
    RawBytes<1> pad15;
    int32_t Floor = 0;
    FszStr<10> FloorName;

    template <class IO>
    void Fields(IO& io) {
        io.Field(MemberSortCode);
        io.Field(TypeName);
        io.Field(pad15);
        io.Field(Floor);
        io.Field(FloorName);
    }
    void Read(RecordReader& in) { ReadFields(in, *this); }
    void Write(RecordWriter& out) const { WriteFields(out, *this); }
};

// One row of the level-1 list.
struct Level1Record {
    static constexpr std::size_t Size = 280;
    ResultHead Head;
    RawBytes<1> pad31;
    int32_t ItemCode = 0;
    FszStr<20> ItemName;
    FszStr<20> Kind;
    FszStr<4> Dia;
    FszStr<100> Formula;
    FszStr<30> Count;
    FszStr<30> Value;
    FszStr<30> Weld;
    RawBytes<3> padEnd;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// One member name of the level-2 lists.
struct Level2Record {
    static constexpr std::size_t Size = 7900;
    ResultHead Head;
    FszStr<6> Name;
    RawBytes<2> pad38;
    MemberQuantities Q;

    template <class IO>
    void Fields(IO& io) {
        io.Field(Head);
        io.Field(Name);
        io.Field(pad38);
        io.Field(Q);
    }
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// The run header of BukkenMain.tes.
struct BukkenMainRecord {
    static constexpr std::size_t Size = 8200;
    FszStr<40> ProjectName;
    FszStr<1> KgFlag;  // "1" rebar in kg, "0" in m
    std::array<FszStr<6>, kTypeSlots> ConcreteNames;
    std::array<FszStr<8>, kTypeSlots> FormworkNames;
    FszStr<40> BuildingArea, TotalFloorArea, ConstructionArea;
    std::array<FszStr<4>, kBarRowSlots> DiaNames;       // [r - 1]
    std::array<FszStr<20>, kBarRowSlots> UnitWeights;   // [r - 1]
    std::array<FszStr<20>, kBarRowSlots> LossRates;     // [r - 1]
    std::array<FszStr<10>, kWeldSlots> WeldLabels;      // [k - 1]
    std::array<FszStr<10>, kMaxFloorSlots> FloorNames;  // [f - 1]
    RawBytes<3> pad8193;
    int32_t FloorCount = 0;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// The total tables of the last completed run (ResultOut4.tes). About 200 kB: keep it on the
// heap.
struct ResultOut4Record {
    static constexpr std::size_t Size = 196540;
    using Cell = FszStr<30>;
    template <std::size_t N>
    using Row = std::array<Cell, N>;

    std::array<Row<kTypeSlots>, kReportRows> ConcreteTypeTotal;     // [b][s]
    std::array<Row<kTypeSlots>, kReportRows> FormworkTypeTotal;     // [b][s]
    std::array<Row<kBarRowSlots>, kReportRows> RebarTypeTotal;      // [b][r - 1]
    std::array<Row<kWeldSlots>, kReportRows> WeldTypeTotal;         // [b][k - 1]
    std::array<Row<kReportRows>, kEarthItems> EarthworkTypeTotals;  // [item][b]
    Row<kEarthItems> EarthworkGrandTotals;
    Row<kTypeSlots> ConcreteGrandTotal, FormworkGrandTotal;
    Row<kBarRowSlots> RebarGrandTotal, RebarGrandKg, RebarGrandTons, RebarGrandTonsLoss, RebarGrandKgLoss;
    Row<kWeldSlots> WeldGrandTotal;
    Row<kReportRows> ConcreteSumByType, FormworkSumByType, RebarSumByType, WeldSumByType;
    Cell ConcreteSum, FormworkSum, RebarSumKg, RebarSumKg2, RebarSumTons, RebarSumTonsLoss, RebarSumKgLoss,
        WeldSum;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// An opening type as the calculation uses it.
struct OpeningCalcRecord {
    static constexpr std::size_t Size = 54;
    FszStr<6> Name;
    FszStr<6> WallBeamName;
    FszStr<2> Shape;
    std::array<FszStr<6>, 5> Sizes;  // a..e
    FszStr<1> HokyoFlag;             // opening-edge U-bars: "1" or "0"

    template <class IO>
    void Fields(IO& io) {
        io.Field(Name);
        io.Field(WallBeamName);
        io.Field(Shape);
        io.Field(Sizes);
        io.Field(HokyoFlag);
    }
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// A span of the plan as the calculation keeps it: the member part of the plan's span record
// (its first kFszSpanMemberBytes bytes). The fields past it read as zero and are not written.
struct PlanSpanRecord {
    static constexpr std::size_t Size = kFszSpanMemberBytes;
    FszSpanRecord Span;

    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// Scratch space of the slab outline finders; created zero-filled per span.
struct SpanWorkRecord {
    static constexpr std::size_t Size = 388;
    RawBytes<Size> Bytes;

    void Read(RecordReader& in) { Bytes.Read(in); }
    void Write(RecordWriter& out) const { Bytes.Write(out); }
};

// One strip-footing segment as the girder engine leaves it for the footing engine of the floor
// (NBaseData.tes: an int32 count, then the records). Lengths and levels in m.
inline constexpr const char* kStripFootingFile = "NBaseData.tes";
struct StripFootingRecord {
    static constexpr std::size_t Size = 72;
    FszStr<6> Name;  // of the footing-list entry giving the cross-section
    RawBytes<1> pad7;
    float Length = 0;       // along the girder
    float GrossLength = 0;  // with the members at both ends
    float GirderWidth = 0;  // of the girder standing on the footing
    float GirderDepth = 0;
    float LevelDiff = 0;       // girder bottom relative to the ground level
    float GirderConcrete = 0;  // m3 of the girder segment
    float ClearLength = 0;     // of the girder: the length of the excavation
    float MeanLevel = 0;       // mean ground level along the segment, relative to SL
    FszStr<30> Label;
    RawBytes<1> padEnd;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// One slit piece of a wall (WallSlitLength<floor>.tes).
struct WallSlitLengthRecord {
    static constexpr std::size_t Size = 36;
    FszStr<20> SlitName;
    FszStr<6> WallName;
    float Length = 0;       // m
    int32_t Direction = 0;  // 1 horizontal, 2 vertical

    template <class IO>
    void Fields(IO& io) {
        io.Field(SlitName);
        io.Field(WallName);
        io.Field(Length);
        io.Field(Direction);
    }
    void Read(RecordReader& in) { ReadFields(in, *this); }
    void Write(RecordWriter& out) const { WriteFields(out, *this); }
};

inline constexpr int kWallSlitSlots = 10;  // named slit sums per direction

// The slits and dowels of one wall (WallSlitLengthtmp<floor>.tes).
struct WallSlitDetailRecord {
    static constexpr std::size_t Size = 640;
    FszStr<100> Label;
    FszStr<6> WallName;
    std::array<FszStr<20>, kWallSlitSlots> HSlitNames, VSlitNames;
    std::array<float, kWallSlitSlots> HSlitLengths{}, VSlitLengths{};  // m
    std::array<int32_t, 4> DowelRows{}, DowelCounts{};

    template <class IO>
    void Fields(IO& io) {
        io.Field(Label);
        io.Field(WallName);
        io.Field(HSlitNames);
        io.Field(VSlitNames);
        io.Field(HSlitLengths);
        io.Field(VSlitLengths);
        io.Field(DowelRows);
        io.Field(DowelCounts);
    }
    void Read(RecordReader& in) { ReadFields(in, *this); }
    void Write(RecordWriter& out) const { WriteFields(out, *this); }
};

// A bar row's count under one of the markers "N0".."N9" of its length texts.
struct HonsuNumberRecord {
    static constexpr std::size_t Size = 156;
    FszStr<10> MemberName;
    RawBytes<1> pad11;
    int32_t DiaRow = 0;
    int32_t BarCount = 0;
    int32_t Marker = 0;  // 0..9 of "N0".."N9"
    FszStr<30> BarRowName;
    FszStr<100> Place;  // HonsuPlaceText

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// A girder bar that got the shiyo's special-spec length.
struct SpecialSpecBarRecord {
    static constexpr std::size_t Size = 156;
    FszStr<10> BarName;
    RawBytes<1> pad11;
    int32_t DiaRow = 0;
    int32_t BarCount = 0;
    FszStr<100> Formula;  // with the special-spec length
    RawBytes<3> pad121;
    int32_t Marker = 0;  // 0..9
    float Length = 0;    // m
    FszStr<20> Text;     // the caller's
    RawBytes<3> padEnd;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// A file of an int32 count and that many records (the result files and the composite files
// per floor). The count is checked against the bytes that are left, so a damaged file throws
// RecordError instead of reading past its end; bytes after the records are ignored.
template <class R>
std::vector<R> ReadCountedRecords(std::string_view bytes) {
    RecordReader in(bytes);
    const std::size_t capacity = in.Remaining() / R::Size;
    return ReadList<R>(in, capacity);
}

template <class R>
std::string CountedRecordsImage(const std::vector<R>& records) {
    RecordWriter out;
    WriteList(out, records);
    return out.Take();
}

}  // namespace tesk
