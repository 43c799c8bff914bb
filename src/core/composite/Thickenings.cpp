#include "core/composite/Thickenings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "core/base/EntryCheck.h"
#include "core/base/Geometry.h"
#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/composite/SectionBuild.h"
#include "core/composite/SectionMembers.h"

namespace tesk {

namespace {

constexpr int32_t kVertexTaken = 9999;
constexpr std::array<const char*, 4> kFaceLetters = {"L", "B", "R", "T"};
constexpr int32_t kFaceL = 0, kFaceB = 1, kFaceR = 2, kFaceT = 3;

std::size_t Slot(int32_t floor) { return static_cast<std::size_t>(floor); }

const ComplexObjectRecord* ObjectAt(const ComplexStore& store, int32_t floor, int32_t index) {
    const auto& objects = store.ObjectLists[Slot(floor)];
    if (index < 0 || index >= static_cast<int32_t>(objects.size())) return nullptr;
    return &objects[static_cast<std::size_t>(index)];
}

// The span `offset` places after the floor's first span of the line.
const ComplexSpanRecord* SpanOfLine(const ComplexStore& store, int32_t floor, int32_t line, int32_t offset) {
    const auto& spans = store.SpanLists[Slot(floor)];
    for (std::size_t i = 0; i < spans.size(); ++i) {
        if (spans[i].LineIndex != line) continue;
        if (offset < 0 || i + static_cast<std::size_t>(offset) >= spans.size()) return nullptr;
        return &spans[i + static_cast<std::size_t>(offset)];
    }
    return nullptr;
}

using section::Distance;

// Sets LineOffsetX, BeamStartX and BeamEndX for the object; false (nothing set) when its line
// has no span on the floor, its first span is negative or its outline has under four vertices.
bool LocateBeam(ComplexStore& store, int32_t floor, const ComplexObjectRecord& o, ThickeningEntry& e,
                std::string& lineName) {
    const int32_t line = o.Place.PointOrLine;
    if (o.Place.FirstSpan < 0 || SpanOfLine(store, floor, line, 0) == nullptr) return false;
    std::vector<GeoPoint> run;
    for (int32_t m = 0; m <= o.Place.FirstSpan; ++m) {
        const ComplexSpanRecord* span = SpanOfLine(store, floor, line, m);
        const auto p = span ? SpanEndPoint(store, floor, span->StartPoint) : std::nullopt;
        if (!p) return false;
        run.push_back(*p);
    }
    auto vertices = ObjectVertices(store, floor, o);
    if (vertices.size() < 4) return false;
    float offset = 0;
    for (std::size_t i = 1; i < run.size(); ++i) offset += Distance(run[i - 1], run[i]);
    const GeoPoint r = run.back();
    ClearVertexMarks(store, floor, o.FirstVertex, o.EndVertex);
    std::array<GeoPoint, 2> nearPoints{}, farPoints{};
    for (std::size_t pass = 0; pass < 2; ++pass) {
        ComplexVertexRecord *nearest = nullptr, *farthest = nullptr;
        for (ComplexVertexRecord& v : vertices) {
            if (v.Taken >= 9000) continue;
            const float d = Distance(r, {v.X, v.Y});
            if (!nearest || d < Distance(r, {nearest->X, nearest->Y})) nearest = &v;
            if (!farthest || d > Distance(r, {farthest->X, farthest->Y})) farthest = &v;
        }
        nearest->Taken = kVertexTaken;
        farthest->Taken = kVertexTaken;
        nearPoints[pass] = {nearest->X, nearest->Y};
        farPoints[pass] = {farthest->X, farthest->Y};
    }
    ClearVertexMarks(store, floor, o.FirstVertex, o.EndVertex);
    const auto along = [r](const std::array<GeoPoint, 2>& p) {
        float d = Distance(r, {(p[0].x + p[1].x) / 2, (p[0].y + p[1].y) / 2});
        if (p[0].y == p[1].y) d = std::fabs(p[0].y - r.y);
        if (p[0].x == p[1].x) d = std::fabs(p[0].x - r.x);
        return d;
    };
    e.LineOffsetX = offset;
    e.BeamStartX = offset + along(nearPoints);
    e.BeamEndX = offset + along(farPoints);
    const ComplexSpanRecord* first = SpanOfLine(store, floor, line, 0);
    lineName = first->LineName.Empty() ? "**" : first->LineName.Text();
    return true;
}

// Lengthens the segment a -> b beyond b by w.
GeoPoint Widen(GeoPoint a, GeoPoint b, float w) {
    const float len = Distance(a, b);
    if (len == 0) return b;
    const float k = (len + w) / len;
    return {a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k};
}

void SetPolygon(MashiconRecord& r, const std::array<GeoPoint, 4>& points) {
    for (std::size_t i = 0; i < 4; ++i) {
        r.PolygonX[0][i] = points[i].x;
        r.PolygonY[0][i] = points[i].y;
    }
}

void StraightGeometry(MashiconRecord& r, const std::array<GeoPoint, 4>* corners, GeoPoint p1, GeoPoint p2,
                      float g, float h, float startOffset, float endOffset, float w) {
    const float len = Distance(p1, p2);
    // Without a line to measure along, the polygon and segment stay as they were.
    if (len == 0) return;
    const GeoPoint u{(p2.x - p1.x) / len, (p2.y - p1.y) / len};
    if (corners) {
        const auto& c = *corners;
        const GeoSegment side1 = ExtendSegment(c[0].x, c[0].y, c[1].x, c[1].y, 10);
        const GeoSegment side2 = ExtendSegment(c[3].x, c[3].y, c[2].x, c[2].y, 10);
        const auto cut = [&](float t) {
            const GeoPoint s{p1.x + t * u.x, p1.y + t * u.y};
            return ExtendSegment(s.x, s.y, s.x - t * u.y, s.y + t * u.x, 10);
        };
        std::array<GeoPoint, 4> k{};
        const bool crossed = CrossSegments(cut(g), side1, k[0]) && CrossSegments(cut(h), side1, k[1]) &&
                             CrossSegments(cut(h), side2, k[2]) && CrossSegments(cut(g), side2, k[3]);
        const ThickeningKind kind = KindOfFaces(r);
        if (crossed && kind.Kind != 0) {
            const std::array<GeoPoint, 4> plain = k;
            if (kind.Side == 0) {
                k[0] = Widen(plain[3], plain[0], w);
                k[1] = Widen(plain[2], plain[1], w);
            } else if (kind.Side == 2) {
                k[3] = Widen(plain[0], plain[3], w);
                k[2] = Widen(plain[1], plain[2], w);
            }
            if (kind.Kind == 3 && kind.Side == 0) {
                k[2] = plain[1];
                k[3] = plain[0];
            } else if (kind.Kind == 3 && kind.Side == 2) {
                k[0] = plain[3];
                k[1] = plain[2];
            }
            SetPolygon(r, k);
            for (std::size_t i = 0; i < 4; ++i) r.EdgeRadii[0][i] = 0;
        }
        r.PolygonCounts[0] = 4;
    }
    r.Segment = {p1.x + (p2.x - p1.x) * startOffset / len, p1.y + (p2.y - p1.y) * startOffset / len,
                 p1.x + (p2.x - p1.x) * endOffset / len, p1.y + (p2.y - p1.y) * endOffset / len};
}

void ArcGeometry(MashiconRecord& r, const std::array<GeoPoint, 4>* corners, const std::array<float, 4>& radii,
                 const ComplexSpanRecord& s0, GeoPoint p1, GeoPoint p2, float g, float h, float w) {
    r.Segment = {p1.x, p1.y, p2.x, p2.y};
    const float cx = s0.ArcCentreX, cy = s0.ArcCentreY, rad = s0.ArcRadius;
    // Without a radius there is no circle to measure the range on.
    if (!corners || rad == 0) return;
    const float theta0 = ArcAngleRatio(cx + rad, cy, cx, cy, p1.x, p1.y, rad);
    const auto turn = static_cast<float>(2 * std::numbers::pi) * std::fabs(rad);
    const float ts = theta0 + g / turn, te = theta0 + h / turn;
    const auto q = [&](float rho, float theta) {
        const double a = 2 * std::numbers::pi * theta;
        return GeoPoint{cx + rho * static_cast<float>(std::cos(a)),
                        cy + rho * static_cast<float>(std::sin(a))};
    };
    const auto place = [&](float edgeRadius) {
        const float rho = std::fabs(edgeRadius);
        return edgeRadius * rad >= 0 ? std::array{q(rho, ts), q(rho, te)}
                                     : std::array{q(rho, te), q(rho, ts)};
    };
    float r1 = radii[0], r2 = radii[2];
    std::array<GeoPoint, 2> a = place(r1), b = place(r2);
    if (std::fabs(r1) < std::fabs(r2)) {
        std::swap(r1, r2);
        std::swap(a, b);
    }
    r.ArcCentreX = cx;
    r.ArcCentreY = cy;
    const ThickeningKind kind = KindOfFaces(r);
    std::array<GeoPoint, 4> polygon{a[0], a[1], b[0], b[1]};
    float e0 = r1, e2 = r2;
    if (kind.Kind >= 3 && kind.Side == 0) {
        e0 = r1 >= 0 ? r1 + w : r1 - w;
        const auto wide = place(e0);
        polygon = {wide[0], wide[1], b[0], b[1]};
        if (kind.Kind == 3) {
            polygon[2] = a[1];
            polygon[3] = a[0];
            e2 = -r1;
        }
    } else if (kind.Kind >= 3 && kind.Side == 2) {
        e2 = r2 >= 0 && r2 - w > 0 ? r2 - w : r2 < 0 && r2 + w < 0 ? r2 + w : r2;
        const auto narrow = place(e2);
        polygon = {a[0], a[1], narrow[0], narrow[1]};
        if (kind.Kind == 3) {
            polygon[0] = b[1];
            polygon[1] = b[0];
            e0 = -r2;
        }
    }
    if (kind.Kind != 0) {
        SetPolygon(r, polygon);
        r.EdgeRadii[0][0] = e0;
        r.EdgeRadii[0][1] = 0;
        r.EdgeRadii[0][2] = e2;
        r.EdgeRadii[0][3] = 0;
    }
    r.PolygonCounts[0] = 4;
}

void Geometry(ComplexStore& store, int32_t floor, const ThickeningEntry& e, float w, bool refresh) {
    MashiconRecord& r = store.WorkMashicon;
    r.RangeStartX = e.RangeStartX;
    r.RangeEndX = e.RangeEndX;
    r.StartOffset = e.RangeStartX - e.LineOffsetX;
    r.Length = e.RangeEndX - e.RangeStartX;
    r.LengthText.text =
        std::fabs(r.Length - (e.BeamEndX - e.BeamStartX)) < 0.001f ? "L" : FloatToStr3(r.Length);
    if (r.Shape != 0 && (refresh || r.Shape != 2)) return;
    const ComplexObjectRecord* o = ObjectAt(store, floor, r.ObjectIndex);
    const ComplexSpanRecord* s0 = SpanOfLine(store, floor, r.Street, 0);
    if (!o || (!s0 && !refresh)) return;
    GeoPoint p1{}, p2{};
    if (s0) {
        const ComplexSpanRecord* first = SpanOfLine(store, floor, r.Street, r.FirstSegment);
        const ComplexSpanRecord* last =
            SpanOfLine(store, floor, r.Street, r.FirstSegment + r.SegmentCount - 1);
        const auto a = first ? SpanEndPoint(store, floor, first->StartPoint) : std::nullopt;
        const auto b = last ? SpanEndPoint(store, floor, last->EndPoint) : std::nullopt;
        if (!a || !b) return;
        p1 = *a;
        p2 = *b;
    }
    std::array<GeoPoint, 4> corners{};
    std::array<float, 4> radii{};
    std::size_t found = 0;
    for (const ComplexVertexRecord& v : ObjectVertices(store, floor, *o)) {
        if (v.Corner == 0 || found == 4) continue;
        corners[found] = {v.X, v.Y};
        radii[found++] = v.ArcRadius;
    }
    const std::array<GeoPoint, 4>* c = found == 4 ? &corners : nullptr;
    const auto offCentre = [](float t) { return std::fabs(t) < 0.001f ? 0.01f : t; };
    const float startOffset = e.RangeStartX - e.LineOffsetX, endOffset = e.RangeEndX - e.LineOffsetX;
    const float g = offCentre(startOffset), h = offCentre(endOffset);
    if (r.Shape == 0) {
        StraightGeometry(r, c, p1, p2, g, h, startOffset, endOffset, w);
    } else if (s0->SpanType == 2) {
        ArcGeometry(r, c, radii, *s0, p1, p2, g, h, w);
    }
}

}  // namespace

std::optional<GeoPoint> SpanEndPoint(const ComplexStore& store, int32_t floor, int32_t stored) {
    const auto& points = store.GridPointLists[Slot(floor)];
    const int32_t i = SpanPointIndex(stored);
    if (i < 0 || i >= static_cast<int32_t>(points.size())) return std::nullopt;
    const ComplexGridPointRecord& p = points[static_cast<std::size_t>(i)];
    return GeoPoint{p.X + p.MoveX, p.Y + p.MoveY};
}

std::span<ComplexVertexRecord> ObjectVertices(ComplexStore& store, int32_t floor,
                                              const ComplexObjectRecord& o) {
    return section::VertexRun(store.VertexLists[Slot(floor)], o.FirstVertex, o.EndVertex);
}

ThickeningKind KindOfFaces(const MashiconRecord& r) {
    const auto face = [&](std::size_t i) {
        return r.FaceCount > static_cast<int32_t>(i) ? r.FaceCodes[i] : -1;
    };
    const int32_t a = face(0), b = face(1);
    const auto sideOf = [](int32_t f) { return f == kFaceL ? 0 : 2; };
    const auto isSide = [](int32_t f) { return f == kFaceL || f == kFaceR; };
    if (r.FaceCount == 1) {
        if (a == kFaceT) return {1, -1};
        if (a == kFaceB) return {2, -1};
        if (isSide(a)) return {3, sideOf(a)};
    } else if (r.FaceCount == 2) {
        const int32_t side = isSide(a) ? a : b, other = isSide(a) ? b : a;
        if (isSide(side) && !isSide(other)) {
            if (other == kFaceT) return {4, sideOf(side)};
            if (other == kFaceB) return {5, sideOf(side)};
        }
    }
    return {0, -1};
}

std::string ThickeningDescription(const MashiconRecord& r, const std::string& lineName) {
    const auto padTo = [](std::string text, std::size_t bytes) {
        const std::size_t have = Utf8ToSjis(text).size();
        if (have < bytes) text.append(bytes - have, ' ');
        return text;
    };
    std::string line = padTo("[" + lineName + " " + std::to_string(r.FirstSegment + 1) + "⇒ ] ", 13);
    line += padTo(r.Name.text, 8);
    for (int32_t i = 0; i < r.FaceCount && i < 2; ++i) {
        const int32_t code = r.FaceCodes[static_cast<std::size_t>(i)];
        if (i == 1) line += " + ";
        if (code >= 0 && code < 4) line += kFaceLetters[static_cast<std::size_t>(code)];
        line += FloatToStr0(r.FaceThickness[static_cast<std::size_t>(i)] * 1000) + " ";
    }
    return line;
}

bool FindSpanStartPoint(const ComplexStore& store, int32_t floor, int32_t lineIndex, int32_t& spanPosition) {
    for (const ComplexSpanRecord& s : store.SpanLists[Slot(floor)]) {
        if (s.LineIndex != lineIndex || s.PositionInLine != spanPosition) continue;
        spanPosition = SpanPointIndex(s.StartPoint);
        return true;
    }
    return false;
}

void ClearVertexMarks(ComplexStore& store, int32_t floor, int32_t first, int32_t end) {
    auto& list = store.VertexLists[Slot(floor)];
    for (int32_t i = std::max(first, 0); i < end && i < static_cast<int32_t>(list.size()); ++i)
        list[static_cast<std::size_t>(i)].Taken = 0;
}

void MeasureSelectedPart(const SectionModel& model, int32_t floor, ThickeningEntry& e) {
    const auto& parts = model.SectionPartLists[Slot(floor)];
    const int32_t i = model.SelectedSectionPart;
    if (i < 0 || i >= static_cast<int32_t>(parts.size())) return;
    const SectionPartRecord& part = parts[static_cast<std::size_t>(i)];
    const auto& vertices = model.SectionVertexLists[Slot(floor)];
    e.BeamStartX = 9999;
    e.BeamEndX = -9999;
    for (int32_t v = std::max(part.FirstVertex, 0);
         v < part.EndVertex && v < static_cast<int32_t>(vertices.size()); ++v) {
        e.BeamStartX = std::min(e.BeamStartX, vertices[static_cast<std::size_t>(v)].X);
        e.BeamEndX = std::max(e.BeamEndX, vertices[static_cast<std::size_t>(v)].X);
    }
}

void SetRangeOrigin(const ComplexStore& store, const SectionModel& model, int32_t floor, ThickeningEntry& e) {
    for (const SectionPartRecord& part : model.SectionPartLists[Slot(floor)]) {
        int32_t start = part.FirstSpan;
        if (part.Color != kSelectedColour || !FindSpanStartPoint(store, floor, part.Ref, start)) continue;
        for (const SectionMemberRecord& m : model.SectionMemberLists[Slot(floor)]) {
            if (m.FromPoint != start) continue;
            e.RangeOriginX = m.Position;
            e.LineOffsetX = m.Position;
            e.OriginShown = true;
        }
        return;
    }
}

void SetRangePoint(ThickeningEntry& e, float x) {
    const auto snapStart = [&](float v) {
        return v < e.BeamStartX || std::fabs(v - e.BeamStartX) < 0.001f ? e.BeamStartX : v;
    };
    const auto offsetText = [&](float v) { return FloatToStr0((v - e.RangeOriginX) * 1000); };
    if (e.RangeStartX > 9000) {
        e.RangeStartX = snapStart(x);
        e.StartText = offsetText(e.RangeStartX);
        return;
    }
    const float end = x > e.BeamEndX || std::fabs(x - e.BeamEndX) < 0.001f ? e.BeamEndX : x;
    if (x >= e.RangeStartX) {
        e.RangeEndX = end;
    } else {
        e.RangeEndX = e.RangeStartX;
        e.RangeStartX = snapStart(x);
    }
    e.StartText = offsetText(e.RangeStartX);
    e.EndText = offsetText(e.RangeEndX);
}

void ClearThickeningEntry(ComplexStore& store, ThickeningEntry& e) {
    store.WorkMashicon.Status = 0;
    store.WorkMashicon.FaceCount = 0;
    store.WorkMashicon.FaceCodes = {MashiconRecord::kNoFace, MashiconRecord::kNoFace};
    e.StartText.clear();
    e.EndText.clear();
    e.OriginShown = false;
    e.RangeStartX = e.RangeEndX = kRangeNotSet;
}

void BuildThickeningGeometry(ComplexStore& store, int32_t floor, const ThickeningEntry& e, float w) {
    Geometry(store, floor, e, w, false);
}

void RebuildThickeningGeometry(ComplexStore& store, int32_t floor, const ThickeningEntry& e) {
    Geometry(store, floor, e, store.WorkMashicon.AddWidth / 1000, true);
}

void ApplyThickening(ComplexStore& store, int32_t floor, ThickeningEntry& e, float w,
                     const std::function<void(MashiconRecord&)>& readEntry) {
    const MashiconRecord kept = store.WorkMashicon;
    const ThickeningEntry keptEntry = e;
    if (e.RangeStartX == kRangeNotSet && e.RangeEndX == kRangeNotSet) {
        ClearThickeningEntry(store, e);
        return;
    }
    const float d = e.RangeStartX - e.BeamStartX;
    const float f = e.BeamEndX - e.RangeEndX;
    const float len = std::fabs(d) < 0.001f && std::fabs(f) < 0.001f ? 9999 : e.RangeEndX - e.RangeStartX;
    const auto& objects = store.ObjectLists[Slot(floor)];
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const ComplexObjectRecord o = objects[i];
        if (o.Place.Colour != kSelectedColour && !(o.Tail.GroupMark > 9000)) continue;
        e.SelectedObjectIndex = static_cast<int32_t>(i);
        std::string lineName;
        if (!LocateBeam(store, floor, o, e, lineName)) continue;
        e.RangeStartX = e.BeamStartX + d;
        e.RangeEndX = len > 9000 ? e.BeamEndX : e.RangeStartX + len;
        if (o.State == 2) {
            e.RangeStartX = keptEntry.RangeStartX;
            e.RangeEndX = keptEntry.RangeEndX;
            e.BeamStartX = keptEntry.BeamStartX;
            e.BeamEndX = keptEntry.BeamEndX;
        }
        MashiconRecord& r = store.WorkMashicon;
        r.Status = 0;
        r.Shape = o.State;
        r.MemberKind = o.Kind;
        r.Name.text = o.Name.Text();
        r.Street = o.Place.PointOrLine;
        r.FirstSegment = o.Place.FirstSpan;
        r.SegmentCount = o.Place.SpanCount;
        r.Level1 = o.Place.Level1;
        r.Level2 = o.Place.Level2;
        r.ObjectIndex = static_cast<int32_t>(i);
        r.Colour = kEnteredThickeningColour;
        r.FaceCount = kept.FaceCount;
        r.FaceCodes = kept.FaceCodes;
        r.FaceThickness = kept.FaceThickness;
        BuildThickeningGeometry(store, floor, e, w);
        readEntry(r);
        MashiconRecord stored = r;
        stored.Colour = kStoredThickeningColour;
        store.MashiconList.push_back(stored);
        e.ListLines.push_back(ThickeningDescription(stored, lineName));
    }
    e.BeamStartX = keptEntry.BeamStartX;
    e.BeamEndX = keptEntry.BeamEndX;
    e.SelectedObjectIndex = keptEntry.SelectedObjectIndex;
    store.WorkMashicon = kept;
    ClearThickeningEntry(store, e);
}

void RefreshThickenings(ComplexStore& store, int32_t floor, ThickeningEntry& e) {
    const MashiconRecord kept = store.WorkMashicon;
    const ThickeningEntry keptEntry = e;
    e.ListLines.clear();
    for (MashiconRecord& record : store.MashiconList) {
        const ComplexObjectRecord* found = ObjectAt(store, floor, record.ObjectIndex);
        if (!found) continue;
        const ComplexObjectRecord o = *found;
        MashiconRecord& r = store.WorkMashicon;
        r = record;
        std::string lineName = "**";
        if (o.State != 2) {
            if (!LocateBeam(store, floor, o, e, lineName)) continue;
            const float code = r.EndMarker;
            float start = e.LineOffsetX + code;
            if (code == kFromStartCode) {
                start = e.BeamStartX;
            } else if (code == kToEndCode) {
                start = r.StartOffset + e.LineOffsetX;
                r.Length = std::fabs(e.BeamEndX - start);
                const auto typed = ParseReal(r.LengthText.text);
                if (e.KeepTypedLength && typed && static_cast<float>(*typed) != r.Length) {
                    r.StartOffset -= static_cast<float>(*typed) - r.Length;
                    start = r.StartOffset + e.LineOffsetX;
                    r.Length = std::fabs(e.BeamEndX - start);
                }
            }
            const float len = code == kWholeBeamCode ? 9999 : r.Length;
            e.RangeStartX = start;
            e.RangeEndX = start + len;
            if (len > 9000) {
                e.RangeStartX = e.BeamStartX;
                e.RangeEndX = e.BeamEndX;
            }
            RebuildThickeningGeometry(store, floor, e);
        } else if (const ComplexSpanRecord* s = SpanOfLine(store, floor, o.Place.PointOrLine, 0)) {
            lineName = s->LineName.Empty() ? "**" : s->LineName.Text();
        }
        r.Name.text = o.Name.Text();
        r.Level1 = o.Place.Level1;
        r.Level2 = o.Place.Level2;
        r.Colour = kStoredThickeningColour;
        record = r;
        e.ListLines.push_back(ThickeningDescription(record, lineName));
    }
    const std::vector<std::string> lines = std::move(e.ListLines);
    e = keptEntry;
    e.ListLines = lines;
    store.WorkMashicon = kept;
    ClearThickeningEntry(store, e);
}

}  // namespace tesk
