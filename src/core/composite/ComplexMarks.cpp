#include "core/composite/ComplexMarks.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/composite/PlacedOpenings.h"
#include "core/composite/SectionParts.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

constexpr int32_t kWallKind = 5, kBeamKind = 2;
constexpr int32_t kNoCode = 9999;

bool Checked(const ComplexWindowState& s, ComplexPopupCheck c) {
    return s.PopupChecks[static_cast<std::size_t>(c)];
}

int32_t ColourOf(const ComplexObjectRecord& o) { return o.Place.Colour & 0xFFFFFF; }

// Whether the wall `index` of the objects is in the group; an index no object has is not.
bool GroupedWall(const std::vector<ComplexObjectRecord>& objects, int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < objects.size() &&
           ColourOf(objects[static_cast<std::size_t>(index)]) == kGroupedColour;
}

// The records of the floor that stay after a cut; they become the floor's list and the
// clipboard keeps them.
template <class Record, class Removed>
void CutRecords(std::vector<Record>& records, std::vector<Record>& clipboard, Removed removed) {
    clipboard.clear();
    for (const Record& r : records)
        if (!removed(r)) clipboard.push_back(r);
    records = clipboard;
}

// Copies of the representative wall's openings onto every grouped wall, each at its distance
// along the wall from the wall's start.
void PasteOpenings(ComplexMain& w, std::size_t floor) {
    ComplexStore& store = w.Store();
    const int32_t representative = w.State().RepresentativeBeam;
    const int floors = std::clamp(Building().FloorCount, 0, kMaxFloors);
    const SectionSource source = SectionSourceOf(store, floors, static_cast<int32_t>(floor), -1,
                                                 Building().ProjectHeader.FloorHeights);
    const auto f = static_cast<int32_t>(floor);
    const auto& objects = store.ObjectLists[floor];
    auto& fixes = store.FixLists[floor];
    const std::size_t present = fixes.size();
    for (std::size_t k = 0; k < present; ++k) {
        const FixRecord from = fixes[k];
        if (from.WallObject != representative) continue;
        const auto start = PointOnWall(store, source, f, representative, 0);
        if (!start) continue;
        const float distance = std::hypot(from.X2 - start->x, from.Y2 - start->y);
        for (std::size_t j = 0; j < objects.size(); ++j) {
            if (ColourOf(objects[j]) != kGroupedColour || fixes.size() >= kMaxFixPerFloor) continue;
            const auto at = PointOnWall(store, source, f, static_cast<int32_t>(j), distance);
            if (!at) continue;
            FixRecord fix;
            fix.Name.Set(OpeningTypeName(from));
            fix.Position = from.Position % 100;  // the name no longer carries the beam's
            fix.CompositeA = fix.CompositeB = kCompositeInitial;
            fix.WallObject = static_cast<int32_t>(j);
            fix.Street = objects[j].Place.PointOrLine;
            fix.Segment = objects[j].Place.FirstSpan;
            fix.X = fix.X2 = at->x;
            fix.Y = fix.Y2 = at->y;
            fix.Count = 1;
            fixes.push_back(fix);
        }
    }
    w.Host().RepaintPlan();
}

}  // namespace

std::optional<std::size_t> CurrentFloorSlot() {
    const int floor = AppState().CurrentFloor;
    if (floor < 1 || floor > std::clamp(Building().FloorCount, 0, kMaxFloors)) return std::nullopt;
    return static_cast<std::size_t>(floor);
}

void MarkLabelledObjects(ComplexMain& w, int32_t kind, int32_t line, std::string_view name, float level) {
    ComplexWindowState& s = w.State();
    s.LabelledObjects.clear();
    const auto fl = CurrentFloorSlot();
    if (!fl) return;
    const auto count = static_cast<int32_t>(w.Store().ObjectLists[*fl].size());
    if (kind == kWallKind)
        for (int32_t i = 0; i < count; ++i) RateLabelledObject(w, i, kind, line, level, name);
    else
        for (int32_t i = count - 1; i >= 0; --i) RateLabelledObject(w, i, kind, line, level, name);
}

void RateLabelledObject(ComplexMain& w, int32_t index, int32_t kind, int32_t line, float level,
                        std::string_view name) {
    ComplexWindowState& s = w.State();
    const auto fl = CurrentFloorSlot();
    if (!fl) return;
    const auto& objects = w.Store().ObjectLists[*fl];
    if (index < 0 || static_cast<std::size_t>(index) >= objects.size()) return;
    const ComplexObjectRecord& o = objects[static_cast<std::size_t>(index)];
    int32_t code = kNoCode;
    const auto add = [&](int32_t value) { code = code > 9000 ? value : code + value; };
    if (Checked(s, ComplexPopupCheck::MemberNames) && o.Kind == kind) code = o.Name.Text() == name ? 1 : 0;
    if (Checked(s, ComplexPopupCheck::HeightLabels) && o.Kind == kind &&
        std::fabs(level - (o.Place.Level1 + o.Place.Level2) / 2) < 0.01f)
        add(20);
    const bool lineKind = (s.ComplexMode == kModeThickening && o.Kind == kBeamKind) ||
                          (s.ComplexMode == kModeOpenings && o.Kind == kWallKind);
    if (Checked(s, ComplexPopupCheck::SameLine) && lineKind && o.Place.PointOrLine == line) add(300);
    if (code < 9000) s.LabelledObjects.push_back({code, index});
}

void RunPopupCommand(ComplexMain& w) {
    ComplexWindowState& s = w.State();
    ComplexStore& store = w.Store();
    const auto fl = CurrentFloorSlot();
    if (fl) {
        auto& objects = store.ObjectLists[*fl];
        const bool members = s.ComplexSubMode == 0;
        switch (s.PopupCommand) {
            case kPopupCut:
                if (s.ComplexMode == kModeOpenings)
                    CutRecords(store.FixLists[*fl], s.OpeningClipboard[*fl], [&](const FixRecord& f) {
                        return members ? GroupedWall(objects, f.WallObject) : f.Reserved0 != 0;
                    });
                else if (s.ComplexMode == kModeSlits)
                    CutRecords(store.SlitLists[*fl], s.SlitClipboard[*fl], [&](const SlitRecord& r) {
                        return members ? GroupedWall(objects, r.WallObject) : r.Reserved0 != 0;
                    });
                w.Host().RepaintPlan();
                break;
            case kPopupPaste:
                if (s.ComplexMode == kModeOpenings && members) PasteOpenings(w, *fl);
                break;
            case kPopupGroup:
                for (const MemberLabel& label : s.LabelledObjects) {
                    const std::string code = std::to_string(label.Code);
                    const auto shows = [&](ComplexPopupCheck c, char digit) {
                        return !Checked(s, c) || code.find(digit) != std::string::npos;
                    };
                    if (!shows(ComplexPopupCheck::MemberNames, '1') ||
                        !shows(ComplexPopupCheck::HeightLabels, '2') ||
                        !shows(ComplexPopupCheck::SameLine, '3'))
                        continue;
                    if (label.Object < 0 || static_cast<std::size_t>(label.Object) >= objects.size())
                        continue;
                    ComplexObjectRecord& o = objects[static_cast<std::size_t>(label.Object)];
                    o.Place.Colour = kGroupedColour;
                    o.Tail.GroupMark = kGroupMark;
                }
                w.Host().RepaintPlan();
                break;
            case kPopupUngroup:
                if (members) {
                    for (ComplexObjectRecord& o : objects)
                        if (ColourOf(o) != kPickedPartColour) {
                            o.Place.Colour = 0;
                            o.Tail.GroupMark = 0;
                        }
                } else {
                    for (FixRecord& f : store.FixLists[*fl])
                        if (f.Reserved0 == 1) f.Reserved0 = 0;
                }
                w.Host().RepaintPlan();
                break;
            default:
                break;
        }
    }
    s.ComplexSubMode = 0;
}

void RestoreRepresentativeColours(ComplexMain& w) {
    const auto fl = CurrentFloorSlot();
    if (!fl) return;
    for (ComplexObjectRecord& o : w.Store().ObjectLists[*fl])
        if (ColourOf(o) == kPickedPartColour) o.Place.Colour = o.Tail.GroupMark >= 9000 ? kGroupedColour : 0;
}

}  // namespace tesk
