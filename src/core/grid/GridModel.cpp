#include "core/grid/GridModel.h"

#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/ShiftJis.h"

namespace tesk {

template <class IO>
void GridCrossRecord::Fields(IO& io) {
    io.Field(X);
    io.Field(Y);
    io.Field(ScreenX);
    io.Field(ScreenY);
}

void GridCrossRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void GridCrossRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void GridNodeRecord::Fields(IO& io) {
    io.Field(Mark);
    io.Field(State);
    io.Field(BaseX);
    io.Field(BaseY);
    io.Field(MoveX);
    io.Field(MoveY);
    io.Field(ScreenX);
    io.Field(ScreenY);
    io.Field(OffsetX);
    io.Field(OffsetY);
}

void GridNodeRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void GridNodeRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

template <class IO>
void StreetSegmentRecord::Fields(IO& io) {
    io.Field(Mark);
    io.Field(Type);
    io.Field(From);
    io.Field(To);
    io.Field(Rise);
    io.Field(ApexX);
    io.Field(ApexY);
    io.Field(Radius);
    io.Field(CentreX);
    io.Field(CentreY);
    io.Field(ArcStart);
    io.Field(ArcEnd);
}

void StreetSegmentRecord::Read(RecordReader& in) { ReadFields(in, *this); }
void StreetSegmentRecord::Write(RecordWriter& out) const { WriteFields(out, *this); }

void ClearGridModel(GridModel& m) {
    m.AxisCountX = m.AxisCountY = 0;
    m.GridCrosses.fill({});
    m.NodeCount = 0;
    m.Nodes.fill({});
    m.StreetCount = 0;
    m.SegmentCounts.fill(0);
    for (auto& street : m.Segments) street.fill({});
    for (auto& s : m.StreetNames) s.clear();
    m.AxisSpansX.fill(0);
    m.AxisSpansY.fill(0);
    for (auto& s : m.AxisNamesX) s.clear();
    for (auto& s : m.AxisNamesY) s.clear();
}

std::string WriteGridBytes(const GridModel& m) {
    RecordWriter out;
    const int nx = m.AxisCountX, ny = m.AxisCountY;
    out.WriteInt32(nx);
    out.WriteInt32(ny);
    out.WriteInt32(m.NodeCount);
    for (int i = 0; i < nx * ny; ++i) m.GridCrosses[i].Write(out);
    for (int i = 0; i < m.NodeCount; ++i) m.Nodes[i].Write(out);
    WriteGridStreets(out, m);
    for (int i = 0; i < nx; ++i) out.WriteSingle(m.AxisSpansX[i]);
    for (int i = 0; i < ny; ++i) out.WriteSingle(m.AxisSpansY[i]);
    for (int i = 0; i <= nx; ++i) out.WriteShortString(m.AxisNamesX[i], kGridNameBytes);
    for (int i = 0; i <= ny; ++i) out.WriteShortString(m.AxisNamesY[i], kGridNameBytes);
    out.WriteInt32(0);  // reserved
    return out.Take();
}

namespace {

// The axis counts bound the crossings and the name slots (one more than the axes).
void CheckAxisCounts(int32_t nx, int32_t ny) {
    if (nx < 0 || ny < 0 || nx >= kGridMaxAxisSlots || ny >= kGridMaxAxisSlots ||
        int64_t(nx) * ny > kGridMaxNodes)
        throw RecordError("grid axis counts out of range");
}

void ReadInto(RecordReader& in, GridModel& m) {
    const int32_t nx = in.ReadInt32();
    const int32_t ny = in.ReadInt32();
    CheckAxisCounts(nx, ny);
    const int32_t n = in.ReadInt32();
    in.CheckCount(n, kGridMaxNodes, 0);
    in.CheckCount(int64_t(nx) * ny, kGridMaxNodes, GridCrossRecord::Size);
    m.AxisCountX = nx;
    m.AxisCountY = ny;
    for (int i = 0; i < nx * ny; ++i) m.GridCrosses[i].Read(in);
    in.CheckCount(n, kGridMaxNodes, GridNodeRecord::Size);
    m.NodeCount = n;
    for (int i = 0; i < n; ++i) m.Nodes[i].Read(in);
    const int32_t s = in.ReadCount(kGridMaxStreets, 4);
    m.StreetCount = s;
    for (int k = 0; k < s; ++k) {
        m.SegmentCounts[k] = in.ReadInt32();
        in.CheckCount(m.SegmentCounts[k], kGridMaxSegments, 0);
    }
    for (int k = 0; k < s; ++k) {
        in.CheckCount(m.SegmentCounts[k], kGridMaxSegments, StreetSegmentRecord::Size);
        for (int j = 0; j < m.SegmentCounts[k]; ++j) m.Segments[k][j].Read(in);
    }
    for (int k = 0; k < s; ++k) m.StreetNames[k] = in.ReadShortString(kGridNameBytes);
    for (int i = 0; i < nx; ++i) m.AxisSpansX[i] = in.ReadSingle();
    for (int i = 0; i < ny; ++i) m.AxisSpansY[i] = in.ReadSingle();
    for (int i = 0; i <= nx; ++i) m.AxisNamesX[i] = in.ReadShortString(kGridNameBytes);
    for (int i = 0; i <= ny; ++i) m.AxisNamesY[i] = in.ReadShortString(kGridNameBytes);
}

}  // namespace

void ReadGridBytes(std::string_view bytes, GridModel& m) {
    ClearGridModel(m);
    RecordReader in(bytes);
    try {
        ReadInto(in, m);
    } catch (const RecordError&) {
        ClearGridModel(m);
        throw;
    }
}

bool LoadGridFile(const std::filesystem::path& dir, GridModel& m) {
    ClearGridModel(m);
    const auto path = FindFileNoCase(dir, kGridFileName);
    if (!path) return false;
    try {
        ReadGridBytes(ReadWholeFile(*path), m);
    } catch (const RecordError&) {
        Messages().Error(kGridBrokenMessage);
        return false;
    }
    return true;
}

void SaveGridFile(const std::filesystem::path& dir, const GridModel& m) {
    WriteFileAtomic(ResolveFileNoCase(dir, kGridFileName), WriteGridBytes(m));
}

std::string GridName(std::string_view text) { return SjisCut(text, kGridNameBytes); }

}  // namespace tesk
