#include "core/upgrade/PlanUpgrade.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "core/base/Messages.h"
#include "core/lists/Tategu.h"
#include "core/plan/FszFiles.h"
#include "core/state/Global.h"
#include "core/upgrade/OldFiles.h"

namespace tesk {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kPointSize = 84;
constexpr int32_t kMaxLegacyOpenings = 5;
constexpr int32_t kMaxOpeningCopies = 10000;  // more of one opening on one span is damage
constexpr std::size_t kOldMashiconSize = 1704;
constexpr int64_t kMaxThickenings = 10000;  // of one floor

int32_t Floors() { return std::clamp(Building().FloorCount, 0, kMaxFloors); }

template <class T>
T At(const std::array<uint8_t, kFszLegacyOpeningBytes>& block, std::size_t spanOffset) {
    T v;
    std::memcpy(&v, block.data() + spanOffset - kFszSpanMemberBytes, sizeof v);
    return v;
}

// The openings of one older plan file, span after span.
std::vector<FixRecord> FloorOpenings(OldFile& plan) {
    plan.Take(Int32At(plan.Take(1, 4, 1)[0], 0), kPointSize, kFszMaxPoints);
    const int32_t streets = Int32At(plan.Take(1, 4, 1)[0], 0);
    auto counts = plan.Take(streets, 4, kFszMaxStreets);
    std::vector<FixRecord> fixes;
    for (int32_t s = 0; s < streets; ++s) {
        auto spans =
            plan.Take(Int32At(counts[static_cast<std::size_t>(s)], 0), FszSpanRecord::Size, kFszMaxSegments);
        for (std::size_t k = 0; k < spans.size(); ++k) {
            auto span = RecordFromImage<FszSpanRecord>(spans[k]);
            auto more = LegacyOpeningsOf(span, s, static_cast<int32_t>(k));
            fixes.insert(fixes.end(), more.begin(), more.end());
        }
    }
    return fixes;
}

std::string FixAllImage(const std::vector<FixRecord>& fixes) {
    RecordWriter out;
    WriteList(out, fixes);
    return out.Take();
}

}  // namespace

std::vector<FixRecord> LegacyOpeningsOf(const FszSpanRecord& span, int32_t street, int32_t segment) {
    const auto& b = span.LegacyOpenings;
    const int32_t n = At<int32_t>(b, 120);
    if (n < 0 || n > kMaxLegacyOpenings) throw RecordError("legacy openings " + std::to_string(n));
    std::vector<FixRecord> fixes;
    for (std::size_t j = 0; j < static_cast<std::size_t>(n); ++j) {
        FixRecord f;
        f.Reserved0 = f.Reserved4 = 0;
        std::memcpy(f.Name.raw.data(), b.data() + 204 + 13 * j - kFszSpanMemberBytes, f.Name.raw.size());
        f.Name.raw[0] = static_cast<uint8_t>(f.Name.Length());
        std::fill(f.Name.raw.begin() + 1 + f.Name.raw[0], f.Name.raw.end(), 0);
        f.Position = At<int32_t>(b, 184 + 4 * j);
        f.CompositeA = f.CompositeB = kCompositeInitial;
        f.X = f.X2 = At<float>(b, 124 + 4 * j);
        f.Y = f.Y2 = At<float>(b, 144 + 4 * j);
        f.WallObject = kNoWallObject;
        f.Street = street;
        f.Segment = segment;
        f.Reserved64 = At<float>(b, 164 + 4 * j);
        const int32_t count = At<int32_t>(b, 272 + 4 * j);
        if (count < 0 || count > kMaxOpeningCopies)
            throw RecordError("opening count " + std::to_string(count));
        f.Count = std::min(count, 1);
        fixes.insert(fixes.end(), static_cast<std::size_t>(std::max(count, 1)), f);
    }
    return fixes;
}

MashiconRecord UpgradeMashicon(std::string_view old) {
    std::string r(MashiconRecord::Size, '\0');
    CopyBytes(old, 0, r, 0, 16);
    CopyShortString(old, 16, 12, r, 16);
    CopyBytes(old, 32, r, 32, 32);
    CopyShortString(old, 64, 20, r, 64);
    CopyBytes(old, 88, r, 88, 1311 - 88);   // the words to 1279, the seven at 1280, three bytes
    CopyBytes(old, 1312, r, 1312, 3 * 28);  // three blocks; two zero blocks follow
    for (std::size_t i = 0; i < 3; ++i) CopyShortString(old, 1396 + 101 * i, 100, r, 1452 + 101 * i);
    CopyBytes(old, 1699, r, 1999, 3);
    return RecordFromImage<MashiconRecord>(r);
}

void FszDataConvertToFixAll(const fs::path& dir) {
    NewFiles out(dir);
    if (out.Has(FixAllFileName(1).c_str())) return;
    for (int f = 1; f <= Floors(); ++f) {
        std::vector<FixRecord> fixes;
        if (auto plan = ReadOldFile(dir, FszFileName(f).c_str(), kFszBrokenMessage)) {
            try {
                fixes = FloorOpenings(*plan);
            } catch (const RecordError&) {
                plan->Broken();
            }
        }
        out.Add(FixAllFileName(f).c_str(), FixAllImage(fixes));
    }
    out.Commit();
}

void MashiconDataConvert(const fs::path& dir) {
    NewFiles out(dir);
    for (int f = 1; f <= Floors(); ++f) {
        const std::string to = FloorFileName("ComplexMashiconGNew", f);
        if (out.Has(to.c_str())) continue;
        auto old = ReadOldFile(dir, FloorFileName("ComplexMashiconG", f).c_str(), kComplexDataBroken);
        if (!old) continue;
        std::vector<MashiconRecord> records;
        try {
            for (auto r : old->Take(Int32At(old->Take(1, 4, 1)[0], 0), kOldMashiconSize, kMaxThickenings))
                records.push_back(UpgradeMashicon(r));
        } catch (const RecordError&) {
            old->Broken();  // a real that is no number
        }
        RecordWriter image;
        WriteList(image, records);
        out.Add(to.c_str(), image.Bytes());
    }
    out.Commit();
}

bool TateguNameCheck(const fs::path& dir) {
    std::vector<TategRecord> types;
    try {
        types = ReadTategFile(dir);
    } catch (const RecordError&) {
        throw OldFileBroken(kTateguBrokenMessage, kTategFile);
    }
    for (int f = 1; f <= Floors(); ++f) {
        const std::string file = FixAllFileName(f);
        auto bytes = ReadIfPresent(dir, file);
        if (!bytes) continue;
        std::vector<FixRecord> fixes;
        try {
            RecordReader in(*bytes);
            fixes = ReadList<FixRecord>(in, static_cast<std::size_t>(std::numeric_limits<int32_t>::max()));
        } catch (const RecordError&) {
            throw OldFileBroken(kFszBrokenMessage, file);
        }
        for (const auto& fix : fixes) {
            const std::string name = OpeningTypeName(fix);
            if (name.empty() || name.find('*') != std::string::npos) continue;
            if (std::any_of(types.begin(), types.end(), [&](const TategRecord& t) { return t.Name == name; }))
                continue;
            Messages().Notice(kTateguNameMissing);
            return false;
        }
    }
    return true;
}

}  // namespace tesk
