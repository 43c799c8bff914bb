#pragma once
// The records of the member-list files. Each is the raw image the list files hold, with its
// exact size; bytes that mean nothing (alignment gaps, unused words, the tails of short
// strings) are kept as read, so that a read-modify-write gives every byte back.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/base/RecordStream.h"
#include "core/base/ShiftJis.h"

namespace tesk {

// Raw bytes kept as read.
template <std::size_t N>
struct RawBytes {
    std::array<uint8_t, N> bytes{};
    void Read(RecordReader& in) { FieldReader(in).Field(bytes); }
    void Write(RecordWriter& out) const { FieldWriter(out).Field(bytes); }
};

// A Shift-JIS short string of capacity N. `text` is the UTF-8 text; the image as read is
// written back as long as the text is unchanged, so the undefined bytes after the length
// survive a rewrite.
template <std::size_t N>
struct ShortStr {
    std::string text;
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;

  private:
    std::array<uint8_t, N + 1> raw_{};
    std::string rawText_;  // `text` as it was read
    bool fromFile_ = false;
};

struct IronRow {
    static constexpr std::size_t Size = 28;
    int32_t Dia1 = 0;
    int32_t Dia2 = 0;
    int32_t Number1 = 0;  // count, or the pitch in mm when PitchMode is 1
    int32_t Number2 = 0;
    uint8_t PitchMode = 0;
    RawBytes<3> pad;
    int32_t NumberKind = 0;  // diameters in use: 0, 1 or 2
    int32_t Multiplier = 0;

    // A count whose diameter is missing is stored as 0.
    void Clean();
    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

struct HoopRow {
    static constexpr std::size_t Size = 40;
    int32_t Dia = 0;
    int32_t Count = 0;  // count, or the pitch in mm when PitchFlag is 1
    uint8_t PitchFlag = 0;
    RawBytes<3> pad;
    int32_t InUse = 0;
    int32_t LegsAcross = 0;  // 横本数
    int32_t LegsAlong = 0;   // 縦本数
    float CorrAcross = 0;    // 横補正, m
    int32_t CorrAcrossPlaces = 0;
    float CorrAlong = 0;  // 縦補正, m
    int32_t CorrAlongPlaces = 0;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// One line of an additional-part group. Kind is the concrete or formwork kind (種); in the
// rebar group the same word is the diameter index (径) and Multiplier the count (本数).
struct AddPartLine {
    ShortStr<25> Formula;
    ShortStr<15> Multiplier;
    int32_t Kind = 0;
    ShortStr<12> Memo;
    float Result = 0;
};

struct AddPartBlock {
    static constexpr std::size_t Size = 1892;
    std::array<AddPartLine, 10> Concrete, Formwork, Rebar;
    RawBytes<2> pad;

    // Footings store the three multiplier arrays before the formulas.
    template <class IO>
    void Fields(IO& io, bool footingOrder);
    void Read(RecordReader& in, bool footingOrder = false);
    void Write(RecordWriter& out, bool footingOrder = false) const;
    // Empties every line of the three groups.
    void Clear();
};

// The last fields of the footing, girder, wall and void-slab records: the layer below the
// member, what is calculated, the formwork and concrete types and the additional parts (the
// record's own fields come first in the file). A footing passes its rubble height, which
// follows the sub-base, and so also selects the footing order of the additional parts. Slab
// records hold the same fields, but their flags mean different things per slab kind.
struct ListTail {
    float BelowLocation = 0;
    float SubBase = 0;
    uint8_t CalcConcrete = 0, CalcFormwork = 0, CalcEarthwork = 0;
    RawBytes<1> padFlags;
    int32_t FormworkType = 0;
    int32_t ConcreteType = 0;
    AddPartBlock AddPart;

    template <class IO>
    void Fields(IO& io, float* footingRubble = nullptr);
};

// Bar row of the void-slab record; words 6..9 are diameter indexes 1..4, words 10..13
// their counts, the rest belong to the hidden void page.
struct VoidSlabBarRow {
    static constexpr std::size_t Size = 68;
    std::array<int32_t, 17> Words{};

    template <class IO>
    void Fields(IO& io) {
        io.Field(Words);
    }
    void Clean();
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

struct FootingLstRecord : ListTail {
    static constexpr std::size_t Size = 2152;
    ShortStr<6> Name;
    RawBytes<1> pad7;
    int32_t ShapeType = 0;
    std::array<float, 3> Size3{};                  // サイズ x, y, z
    std::array<std::array<float, 2>, 4> CutOut{};  // a, b, c, d: across, along
    float H1 = 0, H2 = 0, H3 = 0;
    std::array<IronRow, 6> Rows;  // 横ベース, 縦ベース, 横ハカマ, 縦ハカマ, ダイヤ, フープ
    float Rubble = 0;

    void Clean();
    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// Bytes 0..331, common to column and base-column records.
struct ColumnBody {
    enum Row { kMainA, kMainB, kFootReinf, kHeadReinf, kCHoop, kGHoop, kDiamond, kTieX, kTieY, kBaseHoop };
    ShortStr<6> Name;
    RawBytes<1> pad7;
    int32_t ShapeType = 0;
    std::array<float, 3> Size3{};
    float HoopX = 0, HoopY = 0;
    // Offsets 32..311 by Row. Rows[kCHoop].Multiplier holds the tie-bar range code. A base
    // column keeps kFootReinf, kHeadReinf, kCHoop and kBaseHoop zero.
    std::array<IronRow, 10> Rows;
    int32_t BaseTieAnswer = 0;  // columns: 0 ties in the base-column part, 1 none; base columns: reserved
    int32_t HoopShapes = 0;     // C × 100 + G
    uint8_t CalcConcrete = 0, CalcFormwork = 0;
    RawBytes<2> pad322;
    int32_t FormworkType = 0;
    int32_t ConcreteType = 0;

    template <class IO>
    void Fields(IO& io);
    void WriteBody(RecordWriter& out) const;
};

struct ColumnLstRecord : ColumnBody {
    static constexpr std::size_t Size = 2224;
    AddPartBlock AddPart;

    void Clean();
    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

inline constexpr float kNotSet = 9999;  // base-column top and bar rise not set

struct BaseColumnLstRecord : ColumnBody {
    static constexpr std::size_t Size = 2232;
    float TopLevel = 0;  // 基礎柱の天端; kNotSet = top of the ground girder
    float BarRise = 0;   // 主筋の立ち上げｍ; kNotSet = to the base-column top
    AddPartBlock AddPart;

    void Clean();
    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

struct ColumnHoopRecord {
    static constexpr std::size_t Size = 240;
    std::array<HoopRow, 6> Rows;  // C, C, G, G, base column, base column
    template <class IO>
    void Fields(IO& io) {
        io.Field(Rows);
    }
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

struct BaseColumnHoopRecord {
    static constexpr std::size_t Size = 80;
    std::array<HoopRow, 2> Rows;
    template <class IO>
    void Fields(IO& io) {
        io.Field(Rows);
    }
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// 主筋Ｃ and 主筋Ｄ of a column or base column.
struct ColumnAddRecord {
    static constexpr std::size_t Size = 56;
    std::array<IronRow, 2> Rows;
    template <class IO>
    void Fields(IO& io) {
        io.Field(Rows);
    }
    void Clean();
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};
using BaseColumnAddRecord = ColumnAddRecord;

struct GirderSection {
    float Width = 0, Depth = 0, StpWidth = 0, StpHeight = 0;
    template <class IO>
    void Fields(IO& io) {
        io.Field(Width);
        io.Field(Depth);
        io.Field(StpWidth);
        io.Field(StpHeight);
    }
};

struct GirderLstRecord : ListTail {
    static constexpr std::size_t Size = 2448;
    ShortStr<6> Name;
    RawBytes<1> pad7;
    std::array<GirderSection, 3> Sections;  // A outer end, B middle, C inner end
    float Top = 0;                          // 梁天
    ShortStr<10> HaunchA;
    RawBytes<1> pad39;
    ShortStr<10> HaunchC;
    RawBytes<1> pad83;
    // Offsets 84..531: top bars A, B, C, bottom bars A, B, C, web bars, ties A, B, C,
    // stirrups A, B, C, auxiliary stirrups A, B, C.
    std::array<IronRow, 16> Rows;
    int32_t StrShape = 0;

    void Clean();
    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

inline constexpr const char* kNoNuno = "なし";

struct NunoLstName {
    static constexpr std::size_t Size = 7;
    ShortStr<6> Name;
    void Read(RecordReader& in) { Name.Read(in); }
    void Write(RecordWriter& out) const { Name.Write(out); }
};

// Slab and pressure slab.
struct SlabLstRecord {
    static constexpr std::size_t Size = 2324;
    ShortStr<6> Name;
    RawBytes<1> pad7;
    float Thickness = 0;
    // 短.上 1..3, 短.下 1..3, 長.上 1..3, 長.下 1..3, 短.肩, 長.肩
    std::array<IronRow, 14> Rows;
    uint8_t Mochi = 0;
    std::array<uint8_t, 4> Bend{};  // 短辺, 長辺, 短辺逆, 長辺逆
    RawBytes<3> pad409;
    float BelowLocation = 0;
    float SubBase = 0;
    // Slab: concrete, formwork, earthwork. Pressure slab: concrete, earthwork, reserved
    // (its formwork flag is byte 0 of the void part).
    std::array<uint8_t, 3> CalcFlags{};
    RawBytes<1> pad423;
    int32_t FormworkType = 0;
    int32_t ConcreteType = 0;
    AddPartBlock AddPart;

    void Clean();
    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};
using RPlateLstRecord = SlabLstRecord;

inline constexpr const char* kDefaultEndText = "S/4";

struct SlabVoidPartRecord {
    static constexpr std::size_t Size = 580;
    // Slab: Flag0 void slab, Flag1 reserved. Pressure slab: Flag0 compute formwork, Flag1 void slab.
    uint8_t Flag0 = 0, Flag1 = 0;
    RawBytes<2> pad2;
    std::array<IronRow, 4> Pos4;  // position 4 of 短.上, 短.下, 長.上, 長.下
    std::array<std::array<int32_t, 2>, 8> ShortStarPairs{};
    std::array<IronRow, 4> ShortTies;
    std::array<std::array<int32_t, 2>, 8> LongStarPairs{};
    std::array<IronRow, 4> LongTies;
    std::array<ShortStr<10>, 4> EndTexts;  // top a, top b, bottom a, bottom b
    std::array<ShortStr<1>, 5> OpeningPos;
    RawBytes<2> pad522;
    std::array<float, 5> OpeningX{}, OpeningY{};
    std::array<uint8_t, 5> DeductConcrete{}, DeductFormwork{}, DeductRebar{};
    RawBytes<1> pad579;

    void ClearOpenings();
    void Clean();
    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

struct VoidSlabBlock {
    int32_t VoidsPerPitch = 0;
    ShortStr<9> SideLabel;
    RawBytes<2> pad14;
    float Width = 0, Spacing = 0;
    std::array<VoidSlabBarRow, 2> Bars;
    RawBytes<68> rest;
    template <class IO>
    void Fields(IO& io);
};

struct VoidSlabLstRecord : ListTail {
    static constexpr std::size_t Size = 3528;
    ShortStr<6> Name;
    RawBytes<1> pad7;
    float Thickness = 0;
    RawBytes<4> unused12;
    float VoidWidth = 0, VoidLength = 0, VoidDepth = 0, VoidStart = 0, VoidPitch = 0;
    std::array<VoidSlabBlock, 6> Blocks;
    std::array<ShortStr<1>, 9> RangeLetters;
    std::array<ShortStr<10>, 8> EndTexts;
    RawBytes<106> unused1510;

    void Clean();
    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

struct WallLstRecord : ListTail {
    static constexpr std::size_t Size = 2224;
    ShortStr<6> Name;
    RawBytes<1> pad7;
    float TopThickness = 0, BottomThickness = 0;
    ShortStr<10> TaperHeight;
    RawBytes<1> pad27;
    std::array<IronRow, 10> Rows;
    int32_t SingleDouble = 0;  // 1 single, 2 double

    void Clean();
    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// Entry counts of all lists.
struct SecNumTable {
    static constexpr std::size_t Size = 824;
    static constexpr int kFooting = 0, kRPlate = 201, kSlab = 202, kWall = 203, kVoidSlab = 205;
    // Not written by the list files: the calculation keeps its opening-type count there.
    static constexpr int kTategu = 204;
    static constexpr int Column(int floor) { return floor; }
    static constexpr int Girder(int floor) { return 100 + floor; }
    std::array<int32_t, 206> Counts{};

    template <class IO>
    void Fields(IO& io) {
        io.Field(Counts);
    }
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

template <std::size_t N>
void ShortStr<N>::Read(RecordReader& in) {
    auto b = in.ReadBytes(N + 1);
    std::memcpy(raw_.data(), b.data(), N + 1);
    std::size_t len = std::min<std::size_t>(raw_[0], N);
    text = SjisToUtf8(b.substr(1, len));
    rawText_ = text;
    fromFile_ = true;
}

template <std::size_t N>
void ShortStr<N>::Write(RecordWriter& out) const {
    if (fromFile_ && text == rawText_)
        out.WriteBytes(std::string_view(reinterpret_cast<const char*>(raw_.data()), N + 1));
    else
        out.WriteShortString(text, N);
}

// A record as its file image, and a record read from an image of exactly its size.
template <class R>
std::string RecordImage(const R& r) {
    RecordWriter w;
    r.Write(w);
    return w.Take();
}

template <class R>
R RecordFromImage(std::string_view bytes) {
    RecordReader in(bytes);
    R r;
    r.Read(in);
    return r;
}

}  // namespace tesk
