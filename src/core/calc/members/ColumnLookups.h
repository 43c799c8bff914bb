#pragma once
// Look-ups the column and base-column engines share: the plan and lists of a floor within the
// building (empty beyond it), placements at the same position and the girders at a point.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc/CalcMenu.h"
#include "core/state/ProjectState.h"

namespace tesk::members {

constexpr float kSamePlace = 0.01f;

inline const std::vector<FszPointRecord>& PointsOf(const TCalcMenu& m, int32_t floor) {
    static const std::vector<FszPointRecord> none;
    if (floor < 1 || floor > m.FloorCount || floor > kMaxFloors) return none;
    return m.Plans->Floors[static_cast<std::size_t>(floor)].PlanPoints;
}

inline const std::vector<PlanSpanRecord>& SpansOf(const TCalcMenu& m, int32_t floor) {
    static const std::vector<PlanSpanRecord> none;
    if (floor < 1 || floor > m.FloorCount || floor > kMaxFloors) return none;
    return m.Plans->Floors[static_cast<std::size_t>(floor)].PlanSpans;
}

template <class T>
const std::vector<T>& ListOf(const PerFloor<T>& lists, const TCalcMenu& m, int32_t floor) {
    static const std::vector<T> none;
    if (floor < 1 || floor > m.FloorCount || floor > kMaxFloors) return none;
    return lists[static_cast<std::size_t>(floor)];
}

template <class V>
auto At(V& list, int32_t i) -> decltype(&list[0]) {
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

inline float FloorHeight(int32_t floor) {
    const auto& heights = Building().ProjectHeader.FloorHeights;
    return floor >= 0 && static_cast<std::size_t>(floor) < heights.size()
               ? heights[static_cast<std::size_t>(floor)]
               : 0.0f;
}

inline bool SamePlace(const FszPointRecord& a, const FszPointRecord& b) {
    return std::fabs(a.X - b.X) < kSamePlace && std::fabs(a.Y - b.Y) < kSamePlace;
}

inline bool OnFooting(std::string_view name) { return !name.empty() && (name[0] == 'F' || name[0] == 'f'); }
inline bool OnBase(std::string_view name) { return OnFooting(name) || name == "DummyN"; }
inline bool IsColumnName(std::string_view name) {
    return !name.empty() && (name[0] == 'C' || name[0] == 'c');
}

inline int32_t NodeOf(int32_t stored) { return stored < 0 ? stored + 10000 : stored; }

template <class R>
const R* EntryNamed(const std::vector<R>& list, std::string_view name, int32_t* index = nullptr) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].Name.text == name) {
            if (index) *index = static_cast<int32_t>(i);
            return &list[i];
        }
    return nullptr;
}

// The end code of a span end: "B" where the girder runs through the point.
inline std::string EndCode(const FszStr<1>& code, int32_t storedNode) {
    return storedNode < 0 ? "B" : code.Text();
}

// The plan position and set-back of point p, and the name of the point at its place on floor
// `above` (empty when there is none, or beyond the building).
inline void TakePlace(const TCalcMenu& m, MemberWork& c, const FszPointRecord& p, int32_t above) {
    c.PointX = p.X;
    c.PointY = p.Y;
    c.SetBackX = p.SetbackX;
    c.SetBackY = p.SetbackY;
    c.SetBackRise = p.SetbackH;
    c.UpperColumnName.clear();
    for (const FszPointRecord& q : PointsOf(m, above))
        if (SamePlace(q, p)) {
            c.UpperColumnName = q.Name.Text();
            break;
        }
}

}  // namespace tesk::members
