#include "core/state/MxRangeRecord.h"

#include <algorithm>

namespace tesk {

namespace {

std::size_t FirstCharBytes(std::string_view s) {
    if (s.empty()) return 0;
    const auto lead = static_cast<unsigned char>(s[0]);
    const std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return std::min(n, s.size());
}

}  // namespace

template <class IO>
void MxRangeRecord::Fields(IO& io) {
    for (auto& s : DiaNames) io.ShortString(s, DiaNameCapacity);
    io.Zeros(3);
    io.Field(UnitWeights);
    for (auto& s : KataNames) io.ShortString(s, 8);
    io.Zeros(3);
    io.Field(LeanConcreteThickness);
    io.Field(SubBaseThickness);
    io.Field(RubbleThickness);
    io.Field(WebBarFrom);
    io.Field(WebBarTo);
    io.Field(WebBarDia);
    io.Field(WebBarCount);
    io.Field(TieBarDia);
    io.Field(TieBarPitch);
    io.Field(JointFlags);
    io.Zeros(2);
}

void MxRangeRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void MxRangeRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void BelowLayerRecord::Fields(IO& io) {
    io.Field(Items);
    io.Field(Thickness);
}

void BelowLayerRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void BelowLayerRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

int32_t DiaRowOf(const std::array<std::string, 101>& diaNames, std::string_view name, DiaMatch match) {
    if (name.empty() && match != DiaMatch::LastOrBlank) return 0;
    int32_t row = 0;
    for (int32_t i = 1; i <= 100; ++i) {
        if (diaNames[static_cast<std::size_t>(i)] != name) continue;
        if (match == DiaMatch::First) return i;
        row = i;
    }
    return row;
}

int32_t ShortSecondDiaRow(const std::array<std::string, 101>& diaNames, std::string_view text, int32_t first,
                          int32_t lastRow) {
    const std::string& firstName = diaNames[static_cast<std::size_t>(std::clamp(first, 0, 100))];
    const std::string_view firstLead(firstName.data(), FirstCharBytes(firstName));
    int32_t sameLead = 0, any = 0;
    for (int32_t j = 1; j <= std::min(lastRow, 100); ++j) {
        const std::string& name = diaNames[static_cast<std::size_t>(j)];
        if (name.empty()) continue;
        const std::size_t lead = FirstCharBytes(name);
        if (text.find("." + name.substr(lead)) == std::string_view::npos) continue;
        any = j;
        if (std::string_view(name.data(), lead) == firstLead) sameLead = j;
    }
    return sameLead ? sameLead : any;
}

}  // namespace tesk
