#include "core/calc/CompositeCalcLoad.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/plan/FszFiles.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

namespace fs = std::filesystem;

// The girder entry of a beam: foundation girders (F.., f..) are listed on floor 1.
const GirderLstRecord* GirderOf(const std::string& beam, int floor, const LstData& lists) {
    const bool foundation = beam.starts_with('F') || beam.starts_with('f');
    const auto& girders = lists.Girders[foundation ? 1 : floor];
    auto e = std::find_if(girders.begin(), girders.end(),
                          [&](const GirderLstRecord& g) { return g.Name.text == beam; });
    return e == girders.end() ? nullptr : &*e;
}

// Measures a thickening against the girder of its spans: its millimetres become metres and
// its depth a distance from the beam's top (faces 1 and 4) or bottom (2 and 5), from the mean
// of the levels at its two ends. False when its spans lie outside the floor's.
bool MeasureThickening(MashiconRecord& r, int floor, const FszFloorData& counts,
                       const std::vector<PlanSpanRecord>& spans, const LstData& lists) {
    const auto n = static_cast<int64_t>(spans.size());
    const int64_t first = counts.SpanPosition(r.Street, r.FirstSegment);
    const int64_t last = first + r.SegmentCount - 1;
    if (first < 0 || first >= n || last < 0 || last >= n) {
        Messages().Notice(kThickeningSpanMessage);
        return false;
    }
    const FszSpanRecord& start = spans[static_cast<std::size_t>(first)].Span;
    if (start.BeamName.Empty()) {
        Messages().Notice(kThickeningBeamMessage + Building().FloorNames[floor]);
        return true;
    }
    const GirderLstRecord* girder = GirderOf(start.BeamName.Text(), floor, lists);
    if (!girder) return true;
    auto level = [&](float v) { return v > kUnsetAbove ? girder->Top : v; };
    const float mean =
        (level(start.BeamLevelStart) + level(spans[static_cast<std::size_t>(last)].Span.BeamLevelEnd)) / 2;
    float depth = r.AddDepth / 1000;
    r.AddWidth /= 1000;
    switch (r.ThickeningType) {
        case 1:
        case 4:
            depth = std::fabs(mean - depth);
            break;
        case 2:
        case 5:
            depth = std::fabs(depth - (mean - girder->Sections[1].Depth));
            break;
        default:
            break;
    }
    r.AddDepth = std::max(depth, 0.0f);
    return true;
}

// A file of a count and its records; a damaged one gives none.
template <class R>
std::vector<R> ReadCountedFile(const FolderListing& folder, const std::string& name, bool& ok) {
    auto bytes = ReadIfPresent(folder, name);
    if (!bytes) return {};
    try {
        return ReadCountedRecords<R>(*bytes);
    } catch (const RecordError&) {
        ok = false;
        return {};
    }
}

// A file that is there, parsed into `value`; a damaged one leaves `value`.
template <class T, class Parse>
void ParseIfPresent(const std::optional<std::string>& bytes, T& value, Parse parse, bool& ok) {
    if (!bytes) return;
    try {
        value = parse(*bytes);
    } catch (const RecordError&) {
        ok = false;
    }
}

// A file of one whole record, read over `r` when it is there; a damaged one leaves `r`.
template <class R>
void ReadRecordFile(const std::optional<std::string>& bytes, R& r, bool& ok) {
    ParseIfPresent(
        bytes, r,
        [](const std::string& b) {
            RecordReader in(b);
            R read;
            read.Read(in);
            return read;
        },
        ok);
}

// A general rule file: the work folder's copy, else the program folder's.
std::optional<std::string> ReadRuleFile(const FolderListing& work, const fs::path& progDir,
                                        const char* name) {
    if (auto bytes = ReadIfPresent(work, name)) return bytes;
    return ReadIfPresent(progDir, name);
}

// The opening sizes: one per opening type, then the free openings the file holds past the
// opening types it was saved with.
void LoadFixSizes(CalcCompositeInputs& in, const FolderListing& folder, const CalcListInputs& lists,
                  bool& ok) {
    in.FixSizeList.clear();
    in.FixSizeSavedCount = 0;
    for (const auto& o : lists.Openings) in.FixSizeList.push_back(FixSizeFromOpening(o));
    auto bytes = ReadIfPresent(folder, kComplexFixSizeFile);
    if (!bytes) return;
    FixSizeFile file;
    try {
        file = ReadFixSizeFile(*bytes);
    } catch (const RecordError&) {
        ok = false;
        return;
    }
    in.FixSizeSavedCount = file.SavedCount;
    std::ranges::copy(FreeOpenings(file), std::back_inserter(in.FixSizeList));
}

}  // namespace

bool LoadComplexForCalc(CalcCompositeInputs& in, const fs::path& workDir, const fs::path& progDir,
                        const CalcFszInputs& plans, const CalcListInputs& lists) {
    const FolderListing folder(workDir);
    bool ok = true;
    // Every rule set is loaded afresh: the project's, else the shared copy, else the defaults.
    in.MashiBasisData = DefaultMashiBasis();
    ReadRecordFile(ReadRuleFile(folder, progDir, kComplexMashiBasisFile), in.MashiBasisData, ok);
    in.MashiBasisSubData = MashiBasisSubRecord{};
    ReadRecordFile(ReadRuleFile(folder, progDir, kComplexMashiBasisSubFile), in.MashiBasisSubData, ok);
    in.SlitTypeNames.clear();
    ParseIfPresent(ReadRuleFile(folder, progDir, kComplexSlitTypeFile), in.SlitTypeNames, ReadSlitTypeFile,
                   ok);
    if (in.SlitTypeNames.empty()) in.SlitTypeNames = DefaultSlitTypeNames();
    in.SlitPatterns = DefaultSlitPatterns();
    ParseIfPresent(ReadRuleFile(folder, progDir, kComplexSlitShiyoFile), in.SlitPatterns, ReadSlitPatterns,
                   ok);
    in.SashiOptions = SashiOptionFlags{};
    ReadRecordFile(ReadRuleFile(folder, progDir, kComplexSashiOptionFile), in.SashiOptions, ok);

    const int floors = std::min(Building().FloorCount, kMaxFloors);
    for (auto& list : in.Thickenings) list.clear();
    for (int f = 1; f <= floors; ++f) {
        std::vector<MashiconRecord> records =
            ReadCountedFile<MashiconRecord>(folder, MashiconFileName(f), ok);
        for (auto& r : records)
            if (MeasureThickening(r, f, plans.FszData[f], plans.Floors[f].PlanSpans, lists.Lists))
                in.Thickenings[f].push_back(std::move(r));
    }

    for (auto& list : in.Slits) list.clear();
    for (int f = 1; f <= floors; ++f)
        in.Slits[f] = ReadCountedFile<SlitRecord>(folder, RegSlitFileName(f), ok);
    LoadFixSizes(in, folder, lists, ok);
    for (auto& list : in.FixAllLists) list.clear();
    for (int f = 1; f <= floors; ++f)
        in.FixAllLists[f] = ReadCountedFile<FixRecord>(folder, FixAllFileName(f), ok);

    if (!ok) Messages().Error(kFszBrokenMessage);
    return ok;
}

}  // namespace tesk
