#pragma once
// Bar-count records: a bar row whose length texts carried the markers "N0".."N9" reports its
// count under each marker, per member type and floor (<T>-HonsuNumberData<floor>.tes). The
// same markers pick the special-spec bars of girders, which get the shiyo's extra length.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/RecordStream.h"
#include "core/calc/CalcLength.h"
#include "core/calc/CalcRecords.h"

namespace tesk {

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

// The fields of the work store the bar-count records read and write, as the store names them.
struct BarCountWork {
    int32_t CalcFloor = 0;
    int32_t PointIndex = 0;   // plan point of the footing, base column or column
    int32_t MemberIndex = 0;  // of the slab or pressure slab
    int32_t GirderSpanIndex = 0, GirderStartNode = 0, GirderEndNode = 0;
    int32_t GirderNo = 0;  // the girder's number negated
    int32_t WallSpanIndex = 0, WallStartNode = 0, WallEndNode = 0, WallNo = 0;
    int32_t SpanLineNo = 0;
    int32_t EGExtra = 0, EGPlace = 0;  // set by the girder bar rows
    std::vector<HonsuNumberRecord> HonsuList;
    std::vector<SpecialSpecBarRecord> SpecialSpecList;
};

// The spans of the floor being computed: spans per line, the spans line after line, and the
// name of each line.
struct FloorSpans {
    std::span<const int32_t> SpanCounts;
    std::span<const PlanSpanRecord> Spans;
    std::span<const std::string> LineNames;
};

// One record per marker of the last length texts (HonsuMarkers), in marker order.
void AddHonsuRecords(const LengthWork& w, BarCountWork& b, const FloorSpans& plan,
                     std::string_view memberName, int32_t diaRow, int32_t barCount,
                     std::string_view barRowName);

// Where the member stands: "No." and its point or number; girders and walls also their line
// and the lines crossing it at their ends.
std::string HonsuPlaceText(const LengthWork& w, BarCountWork& b, const FloorSpans& plan);

// (marker + 1) * 100 + row of the first marker of the last texts that the shiyo's special-spec
// rows 1, 2 flag on the floor's girder shiyo; 0 for none. For girders (ShiyoKind ground beam
// or beam).
int32_t FindSpecialSpecMarker(const LengthWork& w, const BarCountWork& b);

// Extends the formula by the special-spec length of kind 0..3 (kinds 0, 1 with the extra of
// EGExtra, before or after the formula by EGPlace; kinds 2, 3 leave it) and records the bar.
std::string AddSpecialSpecBar(LengthWork& w, BarCountWork& b, std::string_view formula,
                              std::string_view barName, int32_t diaRow, int32_t barCount, int32_t code,
                              int32_t kind, std::string_view text);
// The value of the formula with the special-spec length of kind 0..3 added; no record.
float SpecialSpecLength(LengthWork& w, const BarCountWork& b, std::string_view formula, int32_t diaRow,
                        int32_t code, int32_t kind);

// The prefix of the bar-count file of a member type ("F", "BC", ...); empty for stairs and
// the miscellaneous groups, which write none.
std::string_view HonsuFilePrefix(int32_t calcType);
// Writes <T>-HonsuNumberData<floor>.tes into the work folder; false after the file's message.
bool WriteHonsuNumberData(const std::filesystem::path& workDir, int32_t calcType, int32_t floor,
                          const std::vector<HonsuNumberRecord>& list);

}  // namespace tesk
