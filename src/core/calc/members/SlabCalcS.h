#pragma once
// The slab engine (member type 6, slabs on grade included). Per named slab of the floor's plan:
// the list entry and the rule of its name page, the outline on the faces of the members that
// carry it with the long and short span, the quantity rows, the close into the floor's lists,
// then the floor's result files and its own bar-count, area and edge files. The outline and
// quantity bodies run on a data set, so that the pressure-slab engine can run them on its own
// plan slots, lists and tables.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/base/Geometry.h"
#include "core/calc/CalcMenu.h"
#include "core/calc/members/LineMemberEnds.h"
#include "core/plan/FszModel.h"
#include "core/shiyo/ShiyoSelect.h"

namespace tesk {

inline constexpr int kSlabEdges = 20;          // edges and segment entries of one outline
inline constexpr int kSlabThickPieces = 100;   // thickening pieces of one slab
inline constexpr int32_t kNoSupport = 5555;    // an edge whose member does not carry the slab
inline constexpr int32_t kNoEdge = 9999;       // past the last edge
inline constexpr float kSlopedSlab = 6666.0f;  // SlabSloped of a slab whose top follows its edges
inline constexpr int kFormworkKinds = 100;

// One piece of a slab's edge along a supporting member (SlabSheetLen<floor>.tes).
struct SlabEdgeRecord {
    static constexpr std::size_t Size = 32;
    int32_t SlabNo = 0;  // plan slot + 1
    FszStr<6> SlabName;
    FszStr<6> SupportName;
    FszStr<6> ItemMarks;  // "0"/"1" for below-member items 1..6
    RawBytes<3> pad25;
    float Length = 0;  // m

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// Edge length x slab thickness of the supported edges, per formwork kind of the supporting
// girder, in four classes of its name: [0] F.. with G, [1] other F.., [2] other with G, [3] the
// rest. The girder engine of the floor deducts them from its formwork.
using SlabTallies = std::array<std::array<float, kFormworkKinds>, 4>;

// What the outline leaves of one slab, overwritten by every pass.
struct SlabOutlineWork {
    std::array<int32_t, kSlabEdges> EdgeSupportSeg{};  // segment index, kNoSupport, kNoEdge past the end
    std::array<int32_t, kSlabEdges> EdgeFirstSpan{};   // the edge's first segment, carried or not
    std::array<uint8_t, kSlabEdges> EdgeForward{};     // walked from the first end of its segment
    std::array<float, kSlabEdges> EdgeStartLevel{}, EdgeEndLevel{};
    std::array<int32_t, kSlabEdges + 1> EdgeKind{};  // 1 straight face, 2 arc face
    std::array<GeoSegment, kSlabEdges + 1> EdgeFaceLine{};
    std::array<GeoArc, kSlabEdges + 1> EdgeFaceArc{};
    std::array<float, kSlabEdges + 1> OutlineX{}, OutlineY{};  // corner i starts edge i; 9999 unset
    std::array<float, kSlabEdges> EdgeLength3D{};
    int32_t EdgeCount = 0;  // edges with corners
    uint8_t EdgeAtFace = 0, EdgeOnFooting = 0;
    float MemberShift = 0;
    std::array<int32_t, kSlabEdges> EdgeThickStart{};
    int32_t ThickPieceCount = 0;
    std::array<float, kSlabThickPieces> ThickPieceLength{}, ThickPieceTop1{}, ThickPieceTop2{};
    std::array<float, kSlabThickPieces> ThickPieceBottom1{}, ThickPieceBottom2{}, ThickPieceSideWidth{};
    std::array<int32_t, kSlabThickPieces> ThickPieceSide{};
    // The strip footing of the girder GirderWidthOfName looked up last.
    std::string StripFootingName;
    float StripFootingDepth = 0, StripFootingWidth = 0, StripFootingBelowDepth = 0;
    std::array<int32_t, 4> SlabBarEnds{};  // supports of the direction-2 bars, then direction 1
    std::array<int32_t, 4> BarEndEdges{};  // the outline edges of SlabBarEnds; -1 none
};

// The bar slots of one direction (see SlabBarLayout): diameter rows and counts of the top and the
// bottom layer, and the ties.
inline constexpr int kSlabBarSlots = 20;
struct SlabBarTables {
    std::array<int32_t, kSlabBarSlots> TopBarDia{}, TopBarCount{}, BottomBarDia{}, BottomBarCount{};
    std::array<int32_t, 16> TieDia{}, TieCount{};  // st巾止: bar 1, bar 2 of tie groups 0..7
    // The bars openings cut: per plan opening and bar up to three entries, per list opening and
    // bar one; bars cut (times the openings' number) and the length cut from each.
    struct Cut {
        int32_t Dia = 0, Count = 0;
        float Length = 0;
    };
    using PlanCuts = std::array<std::array<std::array<Cut, 3>, 2>, kFszSlabOpenings>;
    using ListCuts = std::array<std::array<Cut, 2>, 5>;
    PlanCuts TopPlanOpeningCuts{}, BottomPlanOpeningCuts{};
    ListCuts TopListOpeningCuts{}, BottomListOpeningCuts{};
};

// The data one slab engine runs on: its plan slots, its member list, its shiyo pages, its own
// tables and where the edges and tallies go (the edges may be none).
struct SlabDataSet {
    const std::vector<FszSlabRecord>* Slots = nullptr;
    const std::vector<SlabLstRecord>* Entries = nullptr;
    const std::vector<SlabVoidPartRecord>* Voids = nullptr;     // one per entry
    const std::vector<FszSRDetailRecord>* OuterEnds = nullptr;  // one per segment of the floor
    const std::vector<MashiconRecord>* Thickenings = nullptr;   // the floor's beam thickenings
    ShiyoMember Member = ShiyoMember::Slab;
    SlabOutlineWork Outline;
    SlabBarTables Bars;
    SlabTallies* Tallies = nullptr;
    std::vector<SlabEdgeRecord>* Edges = nullptr;
    std::unordered_map<std::string, std::size_t> EntryOfName;  // the last entry of each name
    // The last girder-list entry of each name: [0] the floor's list, [1] floor 1's (names F..).
    std::array<std::unordered_map<std::string, int>, 2> GirderOfName;
    std::vector<int64_t> StreetStart;  // the segment index of each street's first segment, then the end
    std::string ItemMarks;             // SlabItemMarks: "1" at position n for below-member item n
    // The values of the bar rows' formulas of numbers, and their names as the memo keeps them,
    // by text, for the floor.
    mutable std::unordered_map<std::string, double> FormulaValues;
    mutable std::unordered_map<std::string, std::string> FittedNames;
    // The member names of the floor's segments as read last, with the stored bytes they were
    // read from (PrepareSlabData empties them).
    struct SegmentName {
        std::string sjis, text;
    };
    mutable std::vector<std::optional<SegmentName>> SegmentNames;
};

// The flat segment index of the slot's segment entry at walk position p (an entry past the
// record's or above 9000 stands for entry 0); -1 when the floor has no such segment.
int64_t SlabSegmentAt(const SlabDataSet& data, const FszSlabRecord& slot, std::size_t spans, int p);

// EntryOfName for the data set's entries, GirderOfName for the girder lists of `floor` and of
// floor 1 and StreetStart for the floor's streets.
void PrepareSlabData(SlabDataSet& data, const FszFloorData& counts, const LstData& lists, int32_t floor);
// The data set of the slabs (ShiyoMember::Slab) or the pressure slabs of the store's CalcFloor
// (1..kMaxFloors): their plan slots, list, void parts and outer ends, the floor's thickenings,
// their tallies; no edges. Prepared as PrepareSlabData does.
void PrepareFloorSlabData(SlabDataSet& data, TCalcMenu& menu, ShiyoMember member);
// The member name on segment g of the floor's plan.
const std::string& SlabSegmentName(const SlabDataSet& data, const CalcFloorPlan& plan, int64_t g);
// The girder-list entry of the name (floor 1's list for F..; the last of the name) with its
// position; nullptr for an empty name or none.
const GirderLstRecord* SlabGirderOfName(const LineMemberScene& s, const SlabDataSet& data,
                                        const std::string& name, int* index = nullptr);

// "0000000000" with "1" at the items the layers of the slab's location hold, for a bottom code
// other than 0 (formwork) and 16 (none); a location outside 1..15 holds none.
std::string SlabItemMarksFor(int32_t bottomCode, int32_t location);

// The rule of the slab's name page (slab or slab-on-grade page by the first letter of
// MemberName, the floor's shiyo): every grade column's grade, weld threshold, lap, top extra
// length and anchorage texts, and the page options of grade column 9.
void SlabSpecLookup(CalcWork& w, const ShiyoData& shiyo, ShiyoMember member);

// The list entry of MemberName (the last of that name) with its void part and the layers
// below the slab at the plan slot's bottom code (0..17). False, and nothing copied, when the list has
// no such name.
bool SlabListEntry(CalcWork& w, const SlabDataSet& data, int32_t bottomCode, const ShiyoData& shiyo);

inline constexpr const char* kSlabNotComputedMessage = "計算できないスラブがあります\r\n";
// The lines after the slab of a missing segment.
inline constexpr const char* kSlabSegmentAdvice =
    "\r\nスラブ伏図を見直してください。確認するだけで\r\n計算できるようになる場合もあります。または、"
    "\r\n上記スラブの名称を確認する際など、黄色の線で\r\n囲まれますが、完全に囲みきれていない場合、ス"
    "\r\nラブを構成する点や線が設定より多くなっていま\r\nすのでスラブを小分けにして下さい。";

// The message's line naming the slab: floor, "       (#" + slot + 1 + ")    " + name.
std::string SlabLabel(const CalcWork& w);

// The slot's bottom code; one outside the plan window's list is reported and taken as none.
int32_t SlabBottomCode(CalcWork& w, const FszSlabRecord& slot);
// Before the rows: one piece, and the spans SlabL and SlabS, named when not both above 0,
// rounded as the memo writes them.
void StartSlabRows(CalcWork& w);

// The outline polygon of the slab on the faces of its members on the slab's side, with the
// supports, levels and lengths of its edges (data.Outline). The main outline (RecalcPass 0) keeps
// the face of an edge whose member does not carry the slab on the member's axis; the
// recalculation outlines take every face, the excavation outline (BelowItemPass 0) widening
// the foundation girders by their excavation margin. False, after the message, when the slot
// names a segment the floor does not have: the slab cannot be computed.
bool SlabPolygon(LineMemberScene& s, SlabDataSet& data, const FszSlabRecord& slot);

// The spans SlabL and SlabS (their product the plan area) and the bar-end supports of the
// polygon; in the main outline (RecalcPass 0, TallyOff 0) also the edge records and tallies of
// the supported edges. A pressure slab's triangle takes edge 0-1 as its base, and no outline of
// a pressure slab with two or three edges has members at its bar ends.
void SlabOutline(LineMemberScene& s, SlabDataSet& data, const FszSlabRecord& slot);

// The area between arc edge i and its chord, and the arc's length.
float ArcSegmentArea(const SlabOutlineWork& o, int i);
float ArcEdgeLength(const SlabOutlineWork& o, int i);

// The girder-list entry of the name (floor 1's list for F.., the last of the name): its
// formwork kind, 100 when its formwork is not computed, 0 when there is none.
int32_t GirderFormworkKindOfName(const LineMemberScene& s, const SlabDataSet& data, const std::string& name);

// The openings or steps of the slot; a count beyond the plan's five is named once and none are
// taken.
int SlabPlanCount(CalcWork& w, int32_t stored);
// The first and the last "*" outside parentheses of a size text, npos without one: its sides
// may be formulas themselves.
struct SizeStars {
    std::size_t first = std::string_view::npos, last = std::string_view::npos;
};
SizeStars SizeStarsOf(std::string_view text);
// A size text in L and S (either case, the spans); false, after its message once for the slab,
// when it does not parse.
bool SlabSizeValue(CalcWork& w, std::string_view text, float& value);

// The value of a plan opening's size text (L and S, either case, the spans), and the three
// sizes of a step's text "X*Y*H" into StepX, StepY, StepH. A text that does not parse is worth
// 0, named once for the slab.
float PlanOpeningArea(CalcWork& w, const FszSlabRecord& slot, int i);
void ReadStepSizes(CalcWork& w, const FszSlabRecord& slot, int i);
// The side faces of step i by its position code from the sizes read last, less the slab
// thickness at the corners when `lessThickness`; and its inner faces.
float StepFaceArea(const CalcWork& w, const FszSlabRecord& slot, int i, bool lessThickness);
float StepInnerFaceArea(const CalcWork& w, const FszSlabRecord& slot, int i);

// The main concrete and formwork rows of the slab (spans, openings, steps; formwork doubled on
// a steep slab when the run counts top formwork) and a "梁側面打増分" deduction row for every
// piece of a side thickening the slab runs into.
void SlabConcrete(CalcWork& w, const SlabDataSet& data, const FszSlabRecord& slot,
                  const CalcConditions& cond);
void SlabFormwork(CalcWork& w, const SlabDataSet& data, const FszSlabRecord& slot,
                  const CalcConditions& cond);

// The footing area (m2, sign ignored) a pressure slab's layer and excavation rows leave out, by
// the pass of the footing deduction; empty for slabs, which deduct no footings.
using FootingDeduction = std::function<float(int32_t pass)>;

// The rows of the layers below the slab at the bottom code (none at 0 and 16), in the order of
// their positions: 捨コン with its formwork (emptied when SuteKataOff leaves it out for the
// engine's CalcType), 地業, ラップル with its formwork, the user's items. The footings' area
// comes off 捨コン, 地業 and the user's items, not off ラップル.
void SlabBelowItems(CalcWork& w, const FszSlabRecord& slot, int32_t bottomCode, const CalcConditions& cond,
                    const FootingDeduction& footings = {});
// The earthwork of a slab on the ground of a floor below ground or the foundation: excavation
// over the excavation outline, backfill (against SlabL x SlabS, for a pressure slab against
// OptionSpanL x OptionSpanS) and surplus soil, or fill when its underside lies above the ground.
// The footings' area comes off the excavation and the backfill.
void SlabEarthwork(CalcWork& w, const SlabDataSet& data, const FszSlabRecord& slot, int32_t bottomCode,
                   const CalcFszInputs& plans, const FootingDeduction& footings = {});

inline constexpr const char* kSideOverPourName = "梁側面打増分";
inline constexpr const char* kSlabRowsFullMessage = "スラブの行が多すぎるため以降を省略しました：";

inline constexpr const char* kSlabThickPiecesMessage = "スラブの増打ち部分が多すぎるため以降を省略しました：";
inline constexpr const char* kSlabZeroAreaMessage =
    "面積がゼロになっているか、辺の長さがマイナスになっているスラブがあります\r\n";
inline constexpr const char* kSlabNotListedMessage = "スラブリストにないスラブは計算しません：";
inline constexpr const char* kSlabKindMessage = "スラブリストの型枠・コンクリートの種類が範囲外です：";
inline constexpr const char* kSlabCountMessage = "スラブの開口・段差の数が範囲外です（計算しません）：";
inline constexpr const char* kSlabBottomCodeMessage = "スラブの下端条件が範囲外です（なしとします）：";

// The memo's header (the slab's number, the members round it with their lines, its level or
// slope), the earthwork the run leaves out emptied, and the close into the floor's lists or
// those of its miscellaneous group.
void SlabMemoHeader(TCalcMenu& menu, const SlabDataSet& data, const CalcRunSettings& run);
std::string SlabHeaderText(const CalcWork& w, const SlabDataSet& data, const CalcFszInputs& plans,
                           bool upKata);

// The bar rows of both directions from row 0 on (SlabBarLayout, SlabBarRows), then the list
// entry's added formulas.
void SlabBarsAndAddedFormulas(LineMemberScene& s, SlabDataSet& data, const FszSlabRecord& slot,
                              const CalcConditions& cond);

// The image of a floor's area file: the one float32.
std::string AreaLenImage(float area);

// The slabs of the store's CalcFloor, their result files and SlabSheetLen<floor>.tes,
// S-HonsuNumberData<floor>.tes, SAreaLen_<floor>.tes and DoAreaLen_<floor>.tes in the work
// folder; SlabGirderTallies left for the girder engine. Throws FileError when a file cannot be
// written.
void CalcSlabFloor(TCalcMenu& menu);
// Enters CalcSlabFloor in the store's engine table as member type 6.
void RegisterSlabEngine(TCalcMenu& menu);

}  // namespace tesk
