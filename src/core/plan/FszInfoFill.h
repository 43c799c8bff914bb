#pragma once
// The contents of the plan window's info panel: the values of the member under the cursor (or
// of the reference member) for the kind and function shown, the opening and step lines of a
// slab or wall, and the same-member display that marks every other member of the same value.

#include <cstdint>
#include <string>

#include "core/plan/FszFaces.h"
#include "core/plan/FszModel.h"

namespace tesk {

inline constexpr const char* kFCHeightFooting = "SL±F底";
inline constexpr const char* kFCHeightColumn = "SL+柱高";
inline constexpr const char* kBaseColumnOnlyText = "基礎柱のみ";
inline constexpr const char* kOuterEndText = "外端(A)";
inline constexpr const char* kInnerEndText = "内端(C)";
inline constexpr const char* kSameCaptionHead = "同　* ";

// The member the panel shows: a point (kinds 1, 6 and the wall end bars), a segment with its
// run (beams and walls), or a slab of the kind (kinds 3, 4).
struct FszInfoTarget {
    int32_t Point = kNoPoint;
    int32_t Street = kNoPoint, Segment = kNoPoint;
    int32_t RunFirst = 0, RunLast = 0;
    int32_t Slab = kNoPoint;

    static FszInfoTarget OfPoint(int32_t point) {
        FszInfoTarget t;
        t.Point = point;
        return t;
    }
    static FszInfoTarget OfRun(int32_t street, int32_t segment, int32_t first, int32_t last) {
        FszInfoTarget t;
        t.Street = street;
        t.Segment = segment;
        t.RunFirst = first;
        t.RunLast = last;
        return t;
    }
    static FszInfoTarget OfSlab(int32_t slab) {
        FszInfoTarget t;
        t.Slab = slab;
        return t;
    }
};

// A level or height as the panel shows it: "*" from 9000.0 on, else three decimals.
std::string LevelText(float v);
// A slab level: "*" from 6666.0 on.
std::string SlabLevelText(float v);
// An opening location 1..15 as one character: decimal below 10, A..F above.
char LocationCode(int32_t c);

// The line of lbxSPW for the wall opening at `index` of Fixes; the index ends the line.
std::string WallOpeningLine(const FixRecord& fix, std::size_t index);

// Fills the sub-panel of the plan's MemberKind and FuncNo from the target and, while cbComrade
// is ticked, marks the members of the same value. An index outside the tables fills nothing.
// `placer` places the reference-face markers of function 2.
void FillInfoPanel(FszPlan& plan, const FszInfoTarget& target, FszFacePlacer* placer);

// Marks (state 7) every other member of the kind whose value for the function is `text`; with
// cbComrade ticked InfoCaption becomes "同　* " and the count including the target. Returns
// InfoCaption. Kind 6 marks nothing.
std::string MarkSameMembers(FszPlan& plan, const FszInfoTarget& target, const std::string& text);

// The name and value lists of the panel's combos for CurrentFloor (run when the window opens
// and after every floor change).
void FillNameLists(FszPlan& plan);
// lbxListName with the member-list entries of the kind and their sizes.
void FillListNameBox(FszPlan& plan);
// lbxListName with the below-member layers of every bottom condition (slab kinds only).
void FillBelowLayerList(FszPlan& plan);

}  // namespace tesk
