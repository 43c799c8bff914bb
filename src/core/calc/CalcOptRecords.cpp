#include "core/calc/CalcOptRecords.h"

namespace tesk {

namespace {

// The blocks in the order the file holds them: blocks 1, 4, 3, 2, 6, 7, 8, 5, 9, 10.
constexpr std::array<std::size_t, kOptBlocks> kBlockFileOrder{0, 3, 2, 1, 5, 6, 7, 4, 8, 9};

}  // namespace

const char* OptionFileOf(int32_t type) {
    static constexpr std::array<const char*, kOptMemberTypes> kFiles{
        "FootingOptNew2.tes", "BaseColumnOptNew2.tes", "ColumnOptNew2.tes", "GirderOptNew2.tes",
        "RPlateOptNew2.tes",  "SlabOptNew2.tes",       "WallOptNew2.tes",   "StairOptNew2.tes",
        "Zatu1OptNew2.tes",   "Zatu2OptNew2.tes",      "Zatu3OptNew2.tes"};
    return type >= 1 && type <= kOptMemberTypes ? kFiles[static_cast<std::size_t>(type - 1)] : nullptr;
}

template <class IO>
void OptEntryRecord::Fields(IO& io) {
    io.Field(SectionKind);
    io.Field(SectionIndex);
    io.Field(Name);
    io.Field(pad15);
    io.Field(Multiplier);
    io.Field(FloorFrom);
    io.Field(FloorTo);
    io.Field(A);
    io.Field(B);
    io.Field(C);
    io.Field(Tei);
    io.Field(Tsugi);
    io.Field(Yo);
    io.Field(GasFromRow);
    io.Field(Memo);
    io.Field(pad157);
    io.Field(Concrete);
    io.Field(Formwork);
    io.Field(Rebar);
    for (const std::size_t b : kBlockFileOrder) io.Field(Blocks[b]);
    io.Field(Welds);
    io.Field(Categories);
    io.Field(SlitNames);
    io.Field(padEnd);
}

void OptEntryRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void OptEntryRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

std::array<int32_t, kOptMemberTypes> ReadOptCounts(std::string_view bytes) {
    RecordReader in(bytes);
    std::array<int32_t, kOptMemberTypes> counts{};
    for (int32_t& c : counts) {
        c = in.ReadInt32();
        in.CheckCount(c, kMaxOptEntries, 0);
    }
    return counts;
}

std::vector<OptEntryRecord> ReadOptEntries(std::string_view bytes, int32_t count) {
    RecordReader in(bytes);
    in.CheckCount(count, kMaxOptEntries, OptEntryRecord::Size);
    return ReadRecords<OptEntryRecord>(in, static_cast<std::size_t>(count));
}

std::string OptCountsImage(const std::array<int32_t, kOptMemberTypes>& counts) {
    RecordWriter out;
    for (const int32_t c : counts) out.WriteInt32(c);
    return out.Take();
}

std::string OptEntriesImage(const std::vector<OptEntryRecord>& entries) {
    RecordWriter out;
    WriteRecords(out, entries);
    return out.Take();
}

}  // namespace tesk
