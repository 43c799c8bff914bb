#include "core/calc/CalcFsz.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <type_traits>

#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/plan/FszFiles.h"

namespace tesk {

namespace {

namespace fs = std::filesystem;

// A count and one count per entry of a file that passed the checks.
std::vector<int32_t> ReadCounts(RecordReader& in, int32_t& count) {
    count = in.ReadInt32();
    std::vector<int32_t> counts(static_cast<std::size_t>(count));
    for (auto& n : counts) n = in.ReadInt32();
    return counts;
}

std::size_t Total(const std::vector<int32_t>& counts) {
    return static_cast<std::size_t>(std::accumulate(counts.begin(), counts.end(), int64_t{0}));
}

// Fsz<floor>.tes after CheckFszBytes: a file that ends before a section leaves it empty.
void ReadPlan(std::string_view bytes, CalcFloorPlan& p, FszFloorData& d) {
    RecordReader in(bytes);
    if (in.AtEnd()) return;
    d.PointCount = in.ReadInt32();
    p.PlanPoints = ReadRecords<FszPointRecord>(in, static_cast<std::size_t>(d.PointCount));

    if (in.AtEnd()) return;
    d.SpansPerLine = ReadCounts(in, d.SpanLineCount);
    p.PlanSpans.resize(Total(d.SpansPerLine));
    for (auto& s : p.PlanSpans) {
        s.Read(in);
        in.Skip(FszSpanRecord::Size - PlanSpanRecord::Size);
    }

    if (in.AtEnd()) return;
    d.RPlateCount = in.ReadInt32();
    p.PlanRPlates = ReadRecords<FszSlabRecord>(in, static_cast<std::size_t>(d.RPlateCount));
    if (in.AtEnd()) return;
    d.SlabCount = in.ReadInt32();
    p.PlanSlabs = ReadRecords<FszSlabRecord>(in, static_cast<std::size_t>(d.SlabCount));

    if (in.AtEnd()) return;
    d.NodeCount = in.ReadInt32();
    p.PlanNodes = ReadRecords<GridNodeRecord>(in, static_cast<std::size_t>(d.NodeCount));

    if (in.AtEnd()) return;
    d.SegmentsPerStreet = ReadCounts(in, d.StreetCount);
    p.PlanSegments = ReadRecords<StreetSegmentRecord>(in, Total(d.SegmentsPerStreet));
    d.StreetNames.resize(static_cast<std::size_t>(d.StreetCount));
    for (auto& name : d.StreetNames) name = in.ReadShortString(kGridNameBytes);
}

template <class R>
void ReadItem(RecordReader& in, R& r) {
    r.Read(in);
}
void ReadItem(RecordReader& in, float& v) { v = in.ReadSingle(); }

template <class R>
constexpr std::size_t ItemSize() {
    if constexpr (std::is_same_v<R, float>)
        return sizeof(float);
    else
        return R::Size;
}

// `n` items of a companion file without a head, as far as it holds them whole; the others,
// and all of them without the file, are `fallback`.
template <class R>
std::vector<R> ReadCompanion(RecordReader& in, std::size_t n, const R& fallback) {
    std::vector<R> items(n, fallback);
    for (auto& r : items) {
        if (in.Remaining() < ItemSize<R>()) break;
        ReadItem(in, r);
    }
    return items;
}

void ReadCompanions(const FolderListing& folder, int floor, CalcFloorPlan& p) {
    const std::size_t points = p.PlanPoints.size(), spans = p.PlanSpans.size();
    p.RPlateSpanWork.resize(spans);
    p.SlabSpanWork.resize(spans);
    const auto iron = ReadIfPresent(folder, FszIronFileName(floor)).value_or("");
    RecordReader ironIn(iron);
    p.PlanIron = ReadCompanion(ironIn, points, FszIronRecord{});
    const auto rubble = ReadIfPresent(folder, FszRaFileName(floor)).value_or("");
    RecordReader rubbleIn(rubble);
    p.PlanRubble = ReadCompanion(rubbleIn, points, kPlanUnset);
    const auto detail = ReadIfPresent(folder, FszSRDetailFileName(floor)).value_or("");
    RecordReader detailIn(detail);
    p.SlabEdgeDetails = ReadCompanion(detailIn, spans, FszSRDetailRecord{});
    p.RPlateEdgeDetails = ReadCompanion(detailIn, spans, FszSRDetailRecord{});
}

}  // namespace

int64_t FszFloorData::SpanPosition(int32_t line, int32_t index) const {
    const auto before = static_cast<std::ptrdiff_t>(std::clamp(line, 0, SpanLineCount));
    return std::accumulate(SpansPerLine.begin(), SpansPerLine.begin() + before, int64_t{0}) + index;
}

bool LoadFszData(CalcFszInputs& in, const fs::path& workDir) {
    in.Floors.fill(CalcFloorPlan{});
    in.FszData.fill(FszFloorData{});
    const FolderListing folder(workDir);
    std::string refused;
    for (int f = 1; f <= std::min(Building().FloorCount, kMaxFloors); ++f) {
        CalcFloorPlan& p = in.Floors[f];
        const std::string name = FszFileName(f);
        if (auto bytes = ReadIfPresent(folder, name)) {
            try {
                // The plan window writes every section; an empty file is no plan at all.
                if (bytes->empty()) throw RecordError(name + " is empty");
                CheckFszBytes(*bytes);
                ReadPlan(*bytes, p, in.FszData[f]);
            } catch (const RecordError&) {
                p = CalcFloorPlan{};
                in.FszData[f] = FszFloorData{};
                refused += "\r\n" + name;
            }
        }
        ReadCompanions(folder, f, p);
    }
    if (!refused.empty()) Messages().Error(kFszBrokenMessage + refused);
    return refused.empty();
}

}  // namespace tesk
