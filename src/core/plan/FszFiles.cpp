#include "core/plan/FszFiles.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>

#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/plan/FszOutline.h"
#include "core/plan/FszRuns.h"
#include "core/state/Global.h"

namespace tesk {
namespace fs = std::filesystem;

bool HasFx(std::string text) {
    for (auto& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text.find("FX") != std::string::npos;
}

namespace {

constexpr std::size_t kNoCapacity = std::numeric_limits<int32_t>::max();

void Broken() { Messages().Error(kFszBrokenMessage); }

// Per-street counts of a section: each within the street's capacity, all records within the bytes.
void ReadStreetCounts(RecordReader& in, int32_t streets, std::array<int32_t, kFszMaxStreets>* counts,
                      std::size_t recordSize) {
    int64_t total = 0;
    for (int s = 0; s < streets; ++s) {
        int32_t n = in.ReadInt32();
        in.CheckCount(n, kFszMaxSegments, 0);
        total += n;
        if (counts) (*counts)[s] = n;
    }
    in.CheckCount(total, static_cast<std::size_t>(kFszMaxStreets) * kFszMaxSegments, recordSize);
}

void CheckOutline(const FszSlabRecord& r) {
    for (int k = 0; k < r.VertexCount(); ++k)
        if (r.Vertices[k] < 0 || r.Vertices[k] >= kFszMaxPoints)
            throw RecordError("outline point outside the table");
    for (int k = 0; k < r.EdgeCount(); ++k)
        if (r.EdgeStreets[k] < 0 || r.EdgeStreets[k] >= kFszMaxStreets || r.EdgeSegments[k] < 0 ||
            r.EdgeSegments[k] >= kFszMaxSegments)
            throw RecordError("outline segment outside the table");
    if (r.OpeningCount < 0 || r.OpeningCount > kFszSlabOpenings || r.StepCount < 0 ||
        r.StepCount > kFszSlabOpenings)
        throw RecordError("slab openings outside the table");
}

// Sections 6..9 of one slab kind. Records are always decoded, to check their outline lists.
void ReadSlabSection(RecordReader& in, int32_t* count, std::array<FszSlabRecord, kFszMaxSlabs>* table) {
    const int32_t n = in.ReadCount(kFszMaxSlabs, FszSlabRecord::Size);
    FszSlabRecord r;
    for (int i = 0; i < n; ++i) {
        r.Read(in);
        CheckOutline(r);
        if (table) (*table)[i] = r;
    }
    if (count) *count = n;
}

// One pass over Fsz<floor>.tes; with no plan it only checks.
void ParseFsz(std::string_view bytes, FszPlan* p) {
    RecordReader in(bytes);
    if (in.AtEnd()) return;
    const int32_t points = in.ReadCount(kFszMaxPoints, FszPointRecord::Size);
    if (p) {
        p->PointCount = points;
        for (int i = 0; i < points; ++i) p->Points[i].Read(in);
    } else {
        in.Skip(points * FszPointRecord::Size);
    }

    if (in.AtEnd()) return;
    std::array<int32_t, kFszMaxStreets> spanCounts{};
    const int32_t lines = in.ReadCount(kFszMaxStreets, 4);
    ReadStreetCounts(in, lines, &spanCounts, FszSpanRecord::Size);
    if (p) {
        p->SpanLineCount = lines;
        for (int s = 0; s < lines; ++s) {
            p->SpanCounts[s] = spanCounts[s];
            for (int k = 0; k < spanCounts[s]; ++k) p->Spans[s][k].Read(in);
        }
    } else {
        for (int s = 0; s < lines; ++s) in.Skip(spanCounts[s] * FszSpanRecord::Size);
    }

    if (in.AtEnd()) return;
    ReadSlabSection(in, p ? &p->RPlateCount : nullptr, p ? &p->RPlates : nullptr);
    if (in.AtEnd()) return;
    ReadSlabSection(in, p ? &p->SlabCount : nullptr, p ? &p->Slabs : nullptr);

    if (in.AtEnd()) return;
    const int32_t nodes = in.ReadCount(kFszMaxPoints, GridNodeRecord::Size);
    if (p) {
        p->NodeCount = nodes;
        for (int i = 0; i < nodes; ++i) p->Nodes[i].Read(in);
    } else {
        in.Skip(nodes * GridNodeRecord::Size);
    }

    if (in.AtEnd()) return;
    std::array<int32_t, kFszMaxStreets> segCounts{};
    const int32_t streets = in.ReadCount(kFszMaxStreets, 4);
    ReadStreetCounts(in, streets, &segCounts, StreetSegmentRecord::Size);
    if (p) {
        p->StreetCount = streets;
        for (int s = 0; s < streets; ++s) {
            p->SegmentCounts[s] = segCounts[s];
            for (int k = 0; k < segCounts[s]; ++k) p->Segments[s][k].Read(in);
        }
        for (int s = 0; s < streets; ++s) p->StreetNames[s] = in.ReadShortString(kGridNameBytes);
    } else {
        for (int s = 0; s < streets; ++s) in.Skip(segCounts[s] * StreetSegmentRecord::Size);
        in.Skip(streets * (kGridNameBytes + 1));
    }
}

template <class R>
void WriteSegmentBlock(RecordWriter& out, const FszPlan& p, const FszSegmentTable<R>& t) {
    for (int s = 0; s < p.SpanLineCount; ++s)
        for (int k = 0; k < p.SpanCounts[s]; ++k) t[s][k].Write(out);
}

// Reads a block of per-segment records as far as whole records go; the rest stays as it was.
template <class R>
bool ReadSegmentBlock(RecordReader& in, const FszPlan& p, FszSegmentTable<R>& t) {
    for (int s = 0; s < p.SpanLineCount; ++s)
        for (int k = 0; k < p.SpanCounts[s]; ++k) {
            if (in.Remaining() < R::Size) return false;
            t[s][k].Read(in);
        }
    return true;
}

template <class R>
void ClearSegmentBlock(const FszPlan& p, FszSegmentTable<R>& t) {
    for (int s = 0; s < p.SpanLineCount; ++s)
        for (int k = 0; k < p.SpanCounts[s]; ++k) t[s][k] = R{};
}

std::string WriteIronBytes(const FszPlan& p) {
    RecordWriter out;
    for (int i = 0; i < p.PointCount; ++i) p.FszIronData[i].Write(out);
    return out.Take();
}

std::string WriteRaBytes(const FszPlan& p) {
    RecordWriter out;
    for (int i = 0; i < p.PointCount; ++i) out.WriteSingle(p.RaValues[i]);
    return out.Take();
}

std::string WriteOutlineBytes(int32_t count, const FszOutlineTable& x, const FszOutlineTable& y) {
    RecordWriter out;
    out.WriteInt32(count);
    for (int i = 0; i < count; ++i)
        for (float v : x[i]) out.WriteSingle(v);
    for (int i = 0; i < count; ++i)
        for (float v : y[i]) out.WriteSingle(v);
    return out.Take();
}

// The outline corner table of one slab kind: read, refilled from the vertex lists when it does
// not match the records, and written back.
void ReadOutlineTable(FszPlan& p, const fs::path& dir, const std::string& name, int32_t count,
                      const std::array<FszSlabRecord, kFszMaxSlabs>& slabs, FszOutlineTable& x,
                      FszOutlineTable& y, bool& ok) {
    int32_t n = -1;
    auto bytes = ReadIfPresent(dir, name);
    if (bytes) {
        try {
            RecordReader in(*bytes);
            n = in.ReadCount(kFszMaxSlabs, 2 * kFszOutlineCorners * sizeof(float));
            for (int i = 0; i < n; ++i)
                for (auto& v : x[i]) v = in.ReadSingle();
            for (int i = 0; i < n; ++i)
                for (auto& v : y[i]) v = in.ReadSingle();
        } catch (const RecordError&) {
            Broken();
            ok = false;
            n = -1;
        }
    }
    if (n != count) {
        for (int i = 0; i < count; ++i) {
            const auto& r = slabs[i];
            for (int k = 0; k < r.VertexCount(); ++k) {
                x[i][k] = p.Points[r.Vertices[k]].X;
                y[i][k] = p.Points[r.Vertices[k]].Y;
            }
        }
    }
    // The table is rewritten as it now stands; a file that already holds it is left alone.
    const std::string out = WriteOutlineBytes(count, x, y);
    if (!bytes || *bytes != out) WriteFileAtomic(ResolveFileNoCase(dir, name), out);
}

// Only sections 1 and 2 of the floor above are wanted: the rest of its file is not read.
void ReadUpperPoints(FszPlan& p, const fs::path& dir, bool& ok) {
    if (Building().FloorCount < AppState().CurrentFloor + 1) return;
    auto path = FindFileNoCase(dir, FszFileName(AppState().CurrentFloor + 1));
    if (!path) return;
    std::ifstream f(*path, std::ios::binary);
    std::error_code ec;
    const auto fileSize = fs::file_size(*path, ec);
    if (!f || ec) throw FileError(FileError::Kind::Read, *path, "cannot read " + path->string());
    std::string head(4, '\0');
    if (!f.read(head.data(), 4)) return;
    try {
        const int32_t n = RecordReader(head).ReadInt32();
        if (n < 0 || n > kFszMaxPoints || static_cast<uint64_t>(n) * FszPointRecord::Size > fileSize - 4)
            throw RecordError("point count outside the table or the file");
        std::string bytes(static_cast<std::size_t>(n) * FszPointRecord::Size, '\0');
        if (!f.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
            throw FileError(FileError::Kind::Read, *path, "cannot read " + path->string());
        RecordReader in(bytes);
        p.UpperPointCount = n;
        for (int i = 0; i < n; ++i) p.UpperPoints[i].Read(in);
    } catch (const RecordError&) {
        Broken();
        ok = false;
    }
}

// A short companion gives what it holds; a real in it that is no number makes it damaged.
void ReadCompanionFiles(FszPlan& p, const fs::path& dir) {
    const int floor = AppState().CurrentFloor;
    if (auto bytes = ReadIfPresent(dir, FszIronFileName(floor))) {
        RecordReader in(*bytes);
        for (int i = 0; i < p.PointCount && in.Remaining() >= FszIronRecord::Size; ++i)
            p.FszIronData[i].Read(in);
    } else {
        std::fill_n(p.FszIronData.begin(), p.PointCount, FszIronRecord{});
    }
    if (auto bytes = ReadIfPresent(dir, FszRaFileName(floor))) {
        RecordReader in(*bytes);
        for (int i = 0; i < p.PointCount && in.Remaining() >= sizeof(float); ++i)
            p.RaValues[i] = in.ReadSingle();
    } else {
        std::fill_n(p.RaValues.begin(), p.PointCount, kPlanUnset);
    }
    if (auto bytes = ReadIfPresent(dir, FszSRFileName(floor))) {
        RecordReader in(*bytes);
        if (ReadSegmentBlock(in, p, p.SlabSR)) ReadSegmentBlock(in, p, p.RPlateSR);
    } else {
        ClearSegmentBlock(p, p.SlabSR);
        ClearSegmentBlock(p, p.RPlateSR);
    }
    if (auto bytes = ReadIfPresent(dir, FszSRDetailFileName(floor))) {
        RecordReader in(*bytes);
        if (ReadSegmentBlock(in, p, p.SlabSRDetail)) ReadSegmentBlock(in, p, p.RPlateSRDetail);
    } else {
        ClearSegmentBlock(p, p.SlabSRDetail);
        ClearSegmentBlock(p, p.RPlateSRDetail);
    }
}

void ReadCompanions(FszPlan& p, const fs::path& dir, bool& ok) {
    try {
        ReadCompanionFiles(p, dir);
    } catch (const RecordError&) {
        Broken();
        ok = false;
    }
}

void ReadFixes(FszPlan& p, const fs::path& dir, bool& ok) {
    p.Fixes.clear();
    auto bytes = ReadIfPresent(dir, FixAllFileName(AppState().CurrentFloor));
    if (!bytes) return;
    std::vector<FixRecord> fixes;
    try {
        RecordReader in(*bytes);
        fixes = ReadList<FixRecord>(in, kNoCapacity);
    } catch (const RecordError&) {
        Broken();
        ok = false;
        return;
    }
    for (auto& f : fixes) {
        const std::string name = f.Name.Text();
        if (!HasFx(name)) continue;
        auto type = std::find_if(p.OpeningTypes.begin(), p.OpeningTypes.end(),
                                 [&](const TategRecord& t) { return t.Name == name; });
        if (type != p.OpeningTypes.end()) f.Name.Set(type->Sizes[0] + "*" + type->Sizes[1]);
    }
    p.Fixes = std::move(fixes);
}

void EarthworkWarning(const std::array<FszSlabRecord, kFszMaxSlabs>& slabs, int32_t count, const char* text) {
    for (int i = 0; i < LiveSlabCount(count); ++i) {
        const auto& s = slabs[i];
        if (s.Name.Empty() || s.BelowCode == kBelowFormwork || s.BelowCode == kBelowNone) continue;
        Messages().Show(MsgKind::Warning,
                        Building().FloorNames[AppState().CurrentFloor] + text + std::to_string(i + 1),
                        MsgButtons::Ok, MsgResult::Ok);
        return;
    }
}

// --- the earlier edition ---

template <class R>
const R* FirstNamed(const std::vector<R>& list, const std::string& name) {
    for (const auto& r : list)
        if (r.Name.text == name) return &r;
    return nullptr;
}

int UsedSlots(const BelowLayerRecord& row) {
    return static_cast<int>(
        std::count_if(row.Items.begin(), row.Items.end(), [](int32_t i) { return i > 0; }));
}

float ThicknessOf(const BelowLayerRecord& row, int32_t item) {
    for (int k = 0; k < 10; ++k)
        if (row.Items[k] == item) return row.Thickness[k];
    return 0;
}

// The row code of the layers wanted ((item, thickness) from slot 1 on), adding a row when no
// row holds exactly them.
int32_t FindOrAddBelowRow(const std::vector<std::pair<int32_t, float>>& layers) {
    auto matches = [&](const BelowLayerRecord& row) {
        if (UsedSlots(row) != static_cast<int>(layers.size())) return false;
        for (std::size_t k = 0; k < layers.size(); ++k)
            if (row.Items[k] != layers[k].first || row.Thickness[k] != layers[k].second) return false;
        return true;
    };
    const int last =
        std::min<int>(Defaults().BelowOtherCount + 5, static_cast<int>(Defaults().BelowLayers.size()) - 1);
    for (int r = 1; r <= last; ++r)
        if (matches(Defaults().BelowLayers[r])) return r;
    if (Defaults().BelowOtherCount >= 10) {
        Messages().Show(MsgKind::Warning, kFszBelowConvertMessage, MsgButtons::Ok, MsgResult::Ok);
        return kBelowNone;
    }
    const int r = Defaults().BelowOtherCount + 6;
    Defaults().BelowLayers[r] = BelowLayerRecord{};
    for (std::size_t k = 0; k < layers.size(); ++k) {
        Defaults().BelowLayers[r].Items[k] = layers[k].first;
        Defaults().BelowLayers[r].Thickness[k] = layers[k].second;
    }
    ++Defaults().BelowOtherCount;
    return r;
}

constexpr int32_t kItemLean = 1;    // 捨コン
constexpr int32_t kItemGravel = 2;  // 地業

}  // namespace

std::string FszFileName(int floor) { return FloorFileName("Fsz", floor); }
std::string FszIronFileName(int floor) { return FloorFileName("FszIron", floor); }
std::string FszRaFileName(int floor) { return FloorFileName("FszRa", floor); }
std::string FszSRFileName(int floor) { return FloorFileName("FszSR", floor); }
std::string FszSRDetailFileName(int floor) { return FloorFileName("FszSRDetail", floor); }
std::string FszSlabLocFileName(int floor) { return FloorFileName("FszSlabLoc", floor); }
std::string FszRPlateLocFileName(int floor) { return FloorFileName("FszRPlateLoc", floor); }
std::string FixAllFileName(int floor) { return FloorFileName("FixAll", floor); }

void WriteFszGridPart(RecordWriter& out, const FszPlan& p) { WriteGridPart(out, p); }

std::string WriteFszBytes(const FszPlan& p) {
    const int32_t rplates = LiveSlabCount(p.RPlateCount), slabs = LiveSlabCount(p.SlabCount);
    std::size_t spans = 0, segments = 0;
    for (int s = 0; s < p.SpanLineCount; ++s) spans += static_cast<std::size_t>(p.SpanCounts[s]);
    for (int s = 0; s < p.StreetCount; ++s) segments += static_cast<std::size_t>(p.SegmentCounts[s]);
    const std::size_t size = 4 + FszPointRecord::Size * p.PointCount + 4 + 4 * p.SpanLineCount +
                             FszSpanRecord::Size * spans + 8 + FszSlabRecord::Size * (rplates + slabs) + 4 +
                             GridNodeRecord::Size * p.NodeCount + 4 + 4 * p.StreetCount +
                             StreetSegmentRecord::Size * segments + (kGridNameBytes + 1) * p.StreetCount;
    // One buffer of the final size, written straight: a growing buffer of megabytes costs more
    // in fresh pages than the records cost to encode.
    RecordWriter out;
    out.Reserve(size);
    out.WriteInt32(p.PointCount);
    for (int i = 0; i < p.PointCount; ++i) p.Points[i].Write(out);
    out.WriteInt32(p.SpanLineCount);
    for (int s = 0; s < p.SpanLineCount; ++s) out.WriteInt32(p.SpanCounts[s]);
    for (int s = 0; s < p.SpanLineCount; ++s)
        for (int k = 0; k < p.SpanCounts[s]; ++k) p.Spans[s][k].Write(out);
    out.WriteInt32(rplates);
    for (int i = 0; i < rplates; ++i) p.RPlates[i].Write(out);
    out.WriteInt32(slabs);
    for (int i = 0; i < slabs; ++i) p.Slabs[i].Write(out);
    WriteFszGridPart(out, p);
    return out.Take();
}

void CheckFszBytes(std::string_view bytes) { ParseFsz(bytes, nullptr); }

void ReadFszBytes(std::string_view bytes, FszPlan& plan) {
    CheckFszBytes(bytes);
    ParseFsz(bytes, &plan);
}

namespace {

// The plan's copy of the count table, from its file; without the file all counts but the
// second are zero.
void LoadPlanListCounts(FszPlan& p, const fs::path& dir) {
    if (auto t = ReadIfPresent(dir, kSecNumFile)) {
        std::memcpy(p.PlanListCounts.Counts.data(), t->data(), std::min(t->size(), SecNumTable::Size));
    } else {
        const int32_t keep = p.PlanListCounts.Counts[1];
        p.PlanListCounts.Counts.fill(0);
        p.PlanListCounts.Counts[1] = keep;
    }
}

// One group into the plan, after its count table, through `d`, the lists' working copy with
// the list tables read: each read refills what the group takes from it, so one copy serves
// every group.
void LoadMemberGroup(FszPlan& p, const fs::path& dir, int group, LstData& d) {
    switch (group) {
        case 1:
            ReadLstKind(d, dir, kLstFooting);
            p.FootingEntries = std::move(d.Footings);
            break;
        case 2:
            ReadLstKind(d, dir, kLstColumn);
            p.ColumnEntries = std::move(d.Columns);
            if (FindFileNoCase(dir, kBaseColumnLstFile)) {
                ReadLstKind(d, dir, kLstBaseColumn);
                p.BaseColumnEntries = std::move(d.BaseColumns);
            } else {
                // Without the file every base column is made of its column's shared fields.
                for (std::size_t f = 0; f < p.ColumnEntries.size(); ++f) {
                    p.BaseColumnEntries[f].clear();
                    for (const auto& c : p.ColumnEntries[f]) {
                        BaseColumnLstRecord b;
                        static_cast<ColumnBody&>(b) = c;
                        p.BaseColumnEntries[f].push_back(std::move(b));
                    }
                }
            }
            break;
        case 3:
            ReadLstKind(d, dir, kLstGirder);
            p.GirderEntries = std::move(d.Girders);
            p.StripFootingNames = std::move(d.Nunos);
            break;
        case 4:
            ReadLstKind(d, dir, kLstRPlate);
            p.RPlateEntries = std::move(d.RPlates);
            break;
        case 5:
            ReadLstKind(d, dir, kLstSlab);
            p.SlabEntries = std::move(d.Slabs);
            ReadLstKind(d, dir, kLstVoidSlab);
            p.VoidSlabEntries = std::move(d.VoidSlabs);
            break;
        case 6:
            ReadLstKind(d, dir, kLstWall);
            p.WallEntries = std::move(d.Walls);
            break;
        case 7: {
            p.OpeningTypes.clear();
            p.WallOpeningNames.clear();
            try {
                p.OpeningTypes = ReadTategFile(dir);
                if (FindFileNoCase(dir, kTategFile))
                    p.PlanListCounts.Counts[204] = static_cast<int32_t>(p.OpeningTypes.size());
                if (auto bytes = ReadIfPresent(dir, kTategWallGFile)) {
                    RecordReader in(*bytes);
                    p.WallOpeningNames = ReadList<TategWallGName>(in, kNoCapacity);
                }
                if (auto bytes = ReadIfPresent(dir, kComplexFixSizeFile)) {
                    RecordReader in(*bytes);
                    const int32_t fixtures = in.ReadInt32();
                    const int32_t n = in.ReadInt32();
                    if (n > fixtures) {
                        in.CheckCount(n, kNoCapacity, kFixSizeRecordSize);
                        for (int i = 0; i < n; ++i) {
                            RecordReader r(in.ReadBytes(kFixSizeRecordSize));
                            r.Skip(8);
                            if (!HasFx(r.ReadShortString(6))) continue;
                            r.Skip(112 - 15);
                            TategRecord t;
                            t.Name = r.ReadShortString(6);
                            t.Shape = r.ReadShortString(2);
                            for (auto& s : t.Sizes) s = r.ReadShortString(6);
                            if (t.Sizes[0].find("8888") != std::string::npos) t.Sizes[0] = "W";
                            if (t.Sizes[1].find("8888") != std::string::npos) t.Sizes[1] = "H";
                            p.OpeningTypes.push_back(std::move(t));
                        }
                    }
                }
            } catch (const RecordError&) {
                Broken();
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace

void LoadMemberLists(FszPlan& p, const fs::path& dir, int group) {
    LoadPlanListCounts(p, dir);
    LstData d;
    if (group >= 1 && group <= 6) ReadLstTables(d, dir);  // the opening types (7) read no list
    LoadMemberGroup(p, dir, group, d);
}

void LoadAllMemberLists(FszPlan& p, const fs::path& dir) {
    // Groups 1 to 6 leave the count tables as read, so one read of each serves all seven.
    LoadPlanListCounts(p, dir);
    LstData d;  // some eight hundred empty lists: made once, not for each group
    ReadLstTables(d, dir);
    for (int g = 1; g <= 7; ++g) LoadMemberGroup(p, dir, g, d);
}

void WriteFloorPlan(FszPlan& p, const fs::path& dir) {
    const int floor = AppState().CurrentFloor;
    if (floor > Building().ProjectHeader.FloorsBelow + 1) {
        EarthworkWarning(p.Slabs, p.SlabCount, kFszSlabEarthworkMessage);
        EarthworkWarning(p.RPlates, p.RPlateCount, kFszRPlateEarthworkMessage);
    }
    // The files never hold stale outlines.
    const FszKind kind = p.MemberKind;
    p.MemberKind = kFszRPlate;
    if (p.RPlateCount < 0) RebuildRPlateOutlines(p, dir);
    p.MemberKind = kFszSlab;
    if (p.SlabCount < 0) RebuildSlabOutlines(p, dir);
    RebuildStripFootingNodes(p);
    p.MemberKind = kind;

    RecordWriter sr, detail;
    WriteSegmentBlock(sr, p, p.SlabSR);
    WriteSegmentBlock(sr, p, p.RPlateSR);
    WriteSegmentBlock(detail, p, p.SlabSRDetail);
    WriteSegmentBlock(detail, p, p.RPlateSRDetail);

    // An opening lives only while its span carries a wall.
    std::erase_if(p.Fixes, [&](const FixRecord& f) {
        return f.Street < 0 || f.Street >= p.SpanLineCount || f.Segment < 0 ||
               f.Segment >= p.SpanCounts[f.Street] || p.Spans[f.Street][f.Segment].WallName.Empty();
    });
    RecordWriter fix;
    fix.WriteInt32(static_cast<int32_t>(p.Fixes.size()));
    for (auto& f : p.Fixes) {
        if (p.FloorCopyActive) f.CompositeA = kCompositeInitial;
        f.Write(fix);
    }
    RecordWriter ver;
    ver.WriteInt32(kFszFormatVersion);

    AtomicFileSet files;
    files.Add(ResolveFileNoCase(dir, FszFileName(floor)), WriteFszBytes(p));
    files.Add(ResolveFileNoCase(dir, FszIronFileName(floor)), WriteIronBytes(p));
    files.Add(ResolveFileNoCase(dir, FszRaFileName(floor)), WriteRaBytes(p));
    files.Add(ResolveFileNoCase(dir, FszSRFileName(floor)), sr.Bytes());
    files.Add(ResolveFileNoCase(dir, FszSRDetailFileName(floor)), detail.Bytes());
    files.Add(ResolveFileNoCase(dir, FixAllFileName(floor)), fix.Bytes());
    files.Add(ResolveFileNoCase(dir, kFszVersionFile), ver.Bytes());
    files.Commit();
}

bool ReadFloorPlan(FszPlan& p, const fs::path& dir) {
    // Some thirty files are looked for, most of them absent: one listing answers for all.
    const FolderListingScope listing(dir);
    bool ok = true;
    p.UpperFloorMode = 0;
    p.UpperFloorDraw = 0;
    if (!FileExistsNoCase(dir, kFszVersionFile)) ConvertOldPlanFiles(p, dir);

    const int floor = AppState().CurrentFloor;
    if (auto bytes = ReadIfPresent(dir, FszFileName(floor))) {
        try {
            ReadFszBytes(*bytes, p);
        } catch (const RecordError&) {
            Broken();
            ok = false;
        }
    }
    ReadUpperPoints(p, dir, ok);
    ReadOutlineTable(p, dir, FszSlabLocFileName(floor), LiveSlabCount(p.SlabCount), p.Slabs, p.SlabOutlineX,
                     p.SlabOutlineY, ok);
    ReadOutlineTable(p, dir, FszRPlateLocFileName(floor), LiveSlabCount(p.RPlateCount), p.RPlates,
                     p.RPlateOutlineX, p.RPlateOutlineY, ok);
    ReadCompanions(p, dir, ok);
    ReadFixes(p, dir, ok);
    return ok;
}

int32_t ConvertBelowCode(const FszSlabRecord& slab, const std::vector<SlabLstRecord>& entries) {
    if (slab.Name.Empty()) return kBelowFromList;
    const int32_t c = slab.BelowCode;
    if (c == 0) return 0;
    if (c == 2) return kBelowNone;
    const SlabLstRecord* e = FirstNamed(entries, slab.Name.Text());
    if (!e) return c;
    const long loc = std::lround(e->BelowLocation);
    if (loc < 1 || loc >= static_cast<long>(Defaults().BelowLayers.size())) return c;
    const BelowLayerRecord& row = Defaults().BelowLayers[loc];
    const int u = UsedSlots(row);
    const float t1 = ThicknessOf(row, kItemLean);
    const float t2 = ThicknessOf(row, kItemGravel);
    int32_t s = c;
    if (t1 != 0 && t2 == 0) s = 3;
    if (t1 == 0 && t2 != 0) s = 1;
    if ((s == 1 && row.Items[0] == kItemGravel && u == 1) ||
        (s == 3 && row.Items[0] == kItemLean && u == 1) ||
        (s == 4 && row.Items[0] == kItemLean && row.Items[1] == kItemGravel && u == 2))
        return kBelowFromList;
    switch (s) {
        case 1:
            return FindOrAddBelowRow({{kItemGravel, t2}});
        case 3:
            return FindOrAddBelowRow({{kItemLean, t1}});
        case 4:
            return FindOrAddBelowRow({{kItemLean, t1}, {kItemGravel, t2}});
        default:
            return c;
    }
}

void ConvertOldPlanFiles(FszPlan& p, const fs::path& dir) {
    LoadAllMemberLists(p, dir);
    for (int k = 1; k <= Building().FloorCount; ++k) {
        auto bytes = ReadIfPresent(dir, FszFileName(k));
        if (!bytes) continue;
        try {
            ReadFszBytes(*bytes, p);
        } catch (const RecordError&) {
            Broken();
            continue;
        }
        for (int i = 0; i < p.PointCount; ++i) {
            p.RaValues[i] = kPlanUnset;
            const auto& name = p.Points[i].Name;
            if (name.Empty()) continue;
            if (const FootingLstRecord* f = FirstNamed(p.FootingEntries, name.Text()))
                p.RaValues[i] = f->Rubble;
        }
        for (int i = 0; i < LiveSlabCount(p.RPlateCount); ++i)
            p.RPlates[i].BelowCode = ConvertBelowCode(p.RPlates[i], p.RPlateEntries);
        for (int i = 0; i < LiveSlabCount(p.SlabCount); ++i)
            p.Slabs[i].BelowCode = ConvertBelowCode(p.Slabs[i], p.SlabEntries);
        AtomicFileSet files;
        files.Add(ResolveFileNoCase(dir, FszFileName(k)), WriteFszBytes(p));
        files.Add(ResolveFileNoCase(dir, FszRaFileName(k)), WriteRaBytes(p));
        files.Commit();
    }
}

}  // namespace tesk
