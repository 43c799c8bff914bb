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

#include "core/calc/CalcFsz.h"
#include "core/calc/CalcLength.h"
#include "core/calc/CalcRecords.h"

namespace tesk {

class ResultFileSet;

// The spans of the floor being computed: spans per line, the spans line after line, and the
// name of each line.
struct FloorSpans {
    std::span<const int32_t> SpanCounts;
    std::span<const PlanSpanRecord> Spans;
    std::span<const std::string> LineNames;
};

// The view of a floor of the store's plans (the span lines are its streets); empty outside
// floors 1..kMaxFloors.
FloorSpans FloorSpansOf(const CalcFszInputs& plans, int32_t floor);

// One record per marker of the last length texts (HonsuMarkers), in marker order.
void AddHonsuRecords(CalcWork& w, const FloorSpans& plan, std::string_view memberName, int32_t diaRow,
                     int32_t barCount, std::string_view barRowName);

// Where the member stands: "No." and its point or number; girders and walls also their line
// and the lines crossing it at their ends.
std::string HonsuPlaceText(CalcWork& w, const FloorSpans& plan);

// (marker + 1) * 100 + row of the first marker of the last texts that the shiyo's special-spec
// rows 1, 2 flag on the floor's girder shiyo; 0 for none. For girders (ShiyoKind ground beam
// or beam).
int32_t FindSpecialSpecMarker(const CalcWork& w);

// Extends the formula by the special-spec length of kind 0..3 (kinds 0, 1 with the extra of
// EGExtra, before or after the formula by EGPlace; kinds 2, 3 leave it) and records the bar.
std::string AddSpecialSpecBar(CalcWork& w, std::string_view formula, std::string_view barName, int32_t diaRow,
                              int32_t barCount, int32_t code, int32_t kind, std::string_view text);
// The value of the formula with the special-spec length of kind 0..3 added; no record.
float SpecialSpecLength(CalcWork& w, std::string_view formula, int32_t diaRow, int32_t code, int32_t kind);

// The prefix of the bar-count file of a member type ("F", "BC", ...); empty for stairs and
// the miscellaneous groups, which write none.
std::string_view HonsuFilePrefix(int32_t calcType);
// <T>-HonsuNumberData<floor>.tes among the floor's result files.
void AddHonsuNumberData(ResultFileSet& files, int32_t calcType, const std::vector<HonsuNumberRecord>& list);

}  // namespace tesk
