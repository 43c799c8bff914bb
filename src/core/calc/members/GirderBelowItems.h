#pragma once
// What lies under and around a foundation girder member: the layers under its strip (捨コン,
// 地業, ラップル and the named items 4..10) with its end zones and its beam thickenings, the
// excavation or fill, the surplus soil and the backfill; and the strip-footing segment that a
// girder on a continuous footing hands to the footing engine of its floor.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/calc/CalcJoints.h"
#include "core/calc/CompositeFiles.h"
#include "core/calc/members/FootingCalcS2.h"
#include "core/calc/members/LineMemberEnds.h"
#include "core/plan/ComplexFileRecords.h"

namespace tesk {

class ResultFileSet;

// The run's conditions (SuteconPanel: 捨コン型枠 counted; the excavation margins) and the
// member's beam thickenings, with the footing-end cases 1..7 its concrete found.
struct GirderBelowContext : FootingContext {
    GirderBelowContext(CalcWork& work, uint8_t levellingFormwork, int32_t yoboriPattern,
                       std::string yoboriFix)
        : FootingContext{work, levellingFormwork, yoboriPattern, std::move(yoboriFix)} {}

    std::span<const MashiconRecord* const> Thickenings;  // on the member, in list order
    int32_t StartFootingCase = 1, EndFootingCase = 1;
};

inline constexpr float kWholeMember = 55555, kFromStart = 11111, kFromEnd = 22222;

// The records of a floor's list by the span they lie on (span line, place in the line), those
// of one span in list order.
template <class R>
class SpanPlacedIndex {
  public:
    using Place = std::pair<int32_t, int32_t>;
    SpanPlacedIndex(std::span<const R> list, Place (*placeOf)(const R&)) {
        entries_.reserve(list.size());
        for (const R& r : list) entries_.push_back({placeOf(r), &r});
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return a.place < b.place; });
    }
    // The records on span `span` of the floor.
    std::vector<const R*> On(int32_t span, std::span<const int32_t> spansPerLine) const {
        int32_t line = 0;
        const int32_t inLine = GetSpanInLine(span, spansPerLine, line);
        const Place at{line, inLine};
        auto it = std::lower_bound(entries_.begin(), entries_.end(), at,
                                   [](const Entry& e, const Place& p) { return e.place < p; });
        std::vector<const R*> on;
        for (; it != entries_.end() && it->place == at; ++it) on.push_back(it->record);
        return on;
    }

  private:
    struct Entry {
        Place place;
        const R* record;
    };
    std::vector<Entry> entries_;
};

// The member's thickenings (SpanAddOnIndexes) as records of the floor's list.
std::vector<const MashiconRecord*> ThickeningsOfMember(const CalcWork& w,
                                                       std::span<const MashiconRecord> floorList);

// The length of a thickening on the member with L = `clearLength`: its length text, the whole
// member or its ends shortened by the over-footing lengths where the footing-end cases
// `startCase` and `endCase` leave the thickening outside the footing (types 1..5; others keep
// the text's value). The over-pour rows and the buried thickenings of the earthwork alike.
float ThickeningLength(CalcWork& w, const MashiconRecord& t, float clearLength, int32_t startCase,
                       int32_t endCase);

// The rows of one layer. A girder that is not a foundation girder, or stands on a strip
// footing, gets the row's value emptied and nothing else.
void CalcGirderLevellingConcrete(GirderBelowContext& c);
void CalcGirderLevellingFormwork(GirderBelowContext& c);
void CalcGirderGroundWork(GirderBelowContext& c);
void CalcGirderRubbleConcrete(GirderBelowContext& c);
void CalcGirderRubbleFormwork(GirderBelowContext& c);
// Item 4..10 in layer `slot` 1..10 of the member's location: a volume for unit 3, else an area.
void CalcGirderBelowItem(GirderBelowContext& c, int32_t slot, int32_t item);

// The rows of the layers of the member's location in layer order. An item number outside 0..10
// counts as none and is reported once per floor.
void CalcGirderBelowRows(GirderBelowContext& c);
inline constexpr const char* kBelowItemMessage = "下部項目の番号が範囲外です（計算しません）：";

// The volumes of the items 4..10 of the member's location (whatever their unit), each rounded
// to two decimals; 0 for a girder without below-member items.
float SumGirderBelowItems(GirderBelowContext& c);

// 根伐 (or 盛土 when the ground lies below the girder's layers), 残土 and 埋戻 from the rows
// written before; ExcavationLength is the excavation's net length, 0 when none is computed.
// A girder on a strip footing keeps the texts but not the values.
void CalcGirderEarthwork(GirderBelowContext& c);

// A new segment of the member's strip footing at the end of the floor's list, from the outline
// of the strip-footing pass and the concrete of one piece of the girder.
StripFootingRecord& AddStripFootingSegment(LineMemberScene& s, float girderConcrete);
// The floor's segments into kStripFootingFile, with the floor's files.
void WriteStripFootingSegments(const CalcWork& w, ResultFileSet& files);

// One wall girder of the openings on a wall: the opening's name (its type name with the
// girder's name joined to it, or the sizes of an "FX" opening), its name code (hundreds: the
// bytes of the girder's name) and the number of equal openings on the wall.
struct WallGirderRecord {
    std::string Name;  // string[12]
    int32_t NameCode = 0;
    int32_t Count = 1;
};

// The wall girders of the openings `fixes` placed on spans first..last of the floor: an "FX"
// name becomes the sizes of its opening (the last size record of the name; a name left with
// "FX" is reported), equal names with equal codes are counted in the first of them.
SpanPlacedIndex<FixRecord> OpeningsBySpan(std::span<const FixRecord> fixes);
std::vector<WallGirderRecord> CollectWallGirders(CalcWork& w, const SpanPlacedIndex<FixRecord>& fixes,
                                                 std::span<const FixSizeRecord> sizes,
                                                 std::span<const int32_t> spansPerLine, int32_t first,
                                                 int32_t last);
inline constexpr const char* kFxMessage = "FX異常";

// The member work of wall girder `r`: its girder and its list entry, its pieces, and the kind
// and width of its opening type (the last type of the name and girder; kind 15 spans twice the
// width). False when it is not computed: a code below 100, or a girder not in its list
// (reported). An opening without its type gets length and kind 0 and is reported.
bool SetupWallGirder(LineMemberScene& s, const WallGirderRecord& r, std::span<const OpeningCalcRecord> types);
inline constexpr const char* kWallGirderTypeMessage = "壁梁の建具が見つかりません：";

// The wall girders of every wall of the floor, each set up and then given to `rows`.
void CalcWallGirders(LineMemberScene& s, std::span<const FixRecord> fixes,
                     std::span<const FixSizeRecord> sizes, std::span<const OpeningCalcRecord> types,
                     const std::function<void()>& rows);

}  // namespace tesk
