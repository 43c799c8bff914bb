#pragma once
// The quantity lines of one footing: concrete, formwork, the below-member items and the
// earthwork, each a formula text in the member's sizes, its count text and its value, written
// into MemoWork (the concrete and formwork parts also into SubWork). Every routine has an
// isolated form (a placement on the plan, counted MemberPieces times) and a strip form (a
// strip footing under a girder, StripFootingPass set, counted once along its length).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/calc/CalcFrame.h"
#include "core/calc/CalcWork.h"

namespace tesk {

// What the footing routines read besides the member work: the conditions of the run.
struct FootingContext {
    CalcWork& w;
    uint8_t SuteconPanel = 0;   // 1: the levelling concrete gets its formwork line
    int32_t YoboriPattern = 0;  // excavation margins
    std::string YoboriFix;

    // The value of a formula text by the work's evaluator; 0 for one it refuses.
    double Value(std::string_view text);
};

// The count and value texts of a quantity line whose formula is `formula`: "=" [v] "*" the
// member's pieces (one for a strip footing) and the value of that count.
struct CompletedLine {
    std::string count, value;
};
CompletedLine CompleteLine(FootingContext& c, std::string_view formula);

// The formula with its count and value texts, each cut to its field.
template <std::size_t F, std::size_t C, std::size_t V>
void WriteLine(FootingContext& c, FszStr<F>& formula, FszStr<C>& count, FszStr<V>& value,
               std::string_view text) {
    const CompletedLine done = CompleteLine(c, text);
    formula.Set(text);
    count.Set(done.count);
    value.Set(done.value);
}
void WriteLine(FootingContext& c, MemoLine& line, std::string_view text);

// 残土 from its formula, then 埋戻 as 根伐 less 残土, each counted MemberPieces times.
void WriteSurplusAndBackfill(FootingContext& c, std::string_view surplus);

// The values of the below-member items and earthwork lines of the memo into the amounts.
void AddBelowAndEarthAmounts(const MemoBlock& memo, MemberAmounts& a);

// The corner cuts of the member: the area K (doubled for shape 3), the sum of the eight sizes
// and the sum of the four diagonals.
float FootingCornerArea(const MemberWork& m);
float FootingCornerSides(const MemberWork& m);
float FootingCornerDiagonals(const MemberWork& m);

// The plan part of a quantity for the member's shape 1..5 from the texts of its x size p,
// y size q, height r and z size s; empty for any other shape.
std::string FootingVolumeText(const MemberWork& m, std::string_view p, std::string_view q, std::string_view r,
                              std::string_view s);
std::string FootingAreaText(const MemberWork& m, std::string_view p, std::string_view q, std::string_view s);
// The perimeter times the height r; the perimeter alone for r = "sute".
std::string FootingPerimeterText(const MemberWork& m, std::string_view p, std::string_view q,
                                 std::string_view r, std::string_view s);

void CalcFootingConcrete(FootingContext& c);
// Isolated footings with a slope leave A, B, SizeX and SizeY at their two-decimal values.
void CalcFootingFormwork(FootingContext& c);
void CalcLevellingConcrete(FootingContext& c);
void CalcLevellingFormwork(FootingContext& c);
void CalcGroundWork(FootingContext& c);
void CalcRubbleConcrete(FootingContext& c);
void CalcRubbleFormwork(FootingContext& c);
// Item 4..10 of BelowItemNames in slot 1..10 of the member's below-member location.
void CalcUserBelowItem(FootingContext& c, int32_t slot, int32_t item);

// The item number in slot 1..10 of below-member location `location`: 0 for an empty or
// unnamed item, an item outside 1..10 or a location outside 1..15.
int32_t BelowItemAt(int32_t location, int32_t slot);
float BelowThicknessAt(int32_t location, int32_t slot);

// The volumes of the user items 4..10 of the member's location, each rounded to 2 decimals.
float SumUserBelowItems(FootingContext& c);
// 根伐, 残土 and 埋戻, or 盛土 for a footing whose bottom lies above the ground, from the lines
// written before.
void CalcFootingEarthwork(FootingContext& c);

}  // namespace tesk
