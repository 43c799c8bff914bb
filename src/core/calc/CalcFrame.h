#pragma once
// The frame every member engine runs in: the reset and clears before the floor, a fresh memo
// per member, the one writer of its bar rows, the member close into the totals, and the result
// levels and files after the floor. Slabs and walls whose name carries a miscellaneous-group
// prefix close into that group's lists instead of their own.

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string_view>

#include "core/calc/CalcLevels.h"
#include "core/calc/CalcSettings.h"
#include "core/calc/CalcWork.h"

namespace tesk {

// Every member value back to its start (the setup values stay).
void ResetMemberWork(CalcWork& w);
// MemoWork all zero, then "0.00" in the values of the concrete and formwork lines, of 捨コン,
// 地業 and ラップルコンクリ and of the below-member items 4..10.
void InitMemoWork(CalcWork& w);
void ZeroMemoWork(CalcWork& w);  // all zero, nothing preset
void ClearSubWork(CalcWork& w);
void ClearTotalWork(CalcWork& w);
void ClearTotalLists(CalcWork& w);  // TotalList and the Z total lists
void ClearMemoLists(CalcWork& w);   // MemoList and the Z memo lists
void ClearSubLists(CalcWork& w);    // SubList and the Z sub lists
void ClearLevel1List(CalcWork& w);
void ClearLevel2List(CalcWork& w);
void ClearLevel2ListFB(CalcWork& w);
void ClearLevel2ListG(CalcWork& w);
void ClearLevel2ListB(CalcWork& w);
void ClearHonsuList(CalcWork& w);
void ClearSpecialSpecList(CalcWork& w);
void ClearWallSlitLists(CalcWork& w);  // the slit pieces and the slit details of the walls

// The miscellaneous group 1..3 a slab or wall of this name is tallied into, 0 for its own type
// (and for every other type). The first prefix wins; the second is tried when the first is not
// set or does not match. Latin letters match in either case.
int32_t IsMiscAggregated(int32_t type, std::string_view name, const ZatsuOptionRecord& zatsu);
// Two prefixes of one member type that IsMiscAggregated could not keep apart: both set, and
// one begins with the other (Latin letters in either case).
bool MiscPrefixesOverlap(const FszStr<2>& a, const FszStr<2>& b);

// The texts of one bar row.
struct BarRowTexts {
    std::string_view Name, Dia, Formula, Count, Weld, Value;
};

// Thrown when a member cannot be completed; its message has been shown. FrameMember catches it.
class MemberStopped : public std::exception {
  public:
    const char* what() const noexcept override { return "member stopped"; }
};

// Writes the bar row RowNo of MemoWork and moves RowNo on. Past the last row the message names
// the floor and the member, and the member stops (MemberStopped).
void WriteBarRow(CalcWork& w, const BarRowTexts& row);

// The quantities of one member, as its engine summed them.
struct MemberAmounts {
    std::array<float, kTypeSlots> Concrete{};    // per concrete type index
    std::array<float, kTypeSlots> Formwork{};    // per formwork type index
    std::array<float, kEarthItems> Earthwork{};  // in the order of MemberQuantities::Earthwork
    std::array<float, kBarRowSlots> Rebar{};     // [r - 1]: diameter row r
    std::array<float, kWeldSlots> Welds{};       // [k - 1]: weld label slot k
    std::array<float, kBelowUserItems> Below{};  // below-member items 4..10
};

// Adds the values of the concrete (formwork) part by type index: the main line and the rows the
// member's own type `kind`, an added row 0..9 the 1-based type of its list line and an engine
// row 10..109 the 1-based type it holds, 0 standing for the member's. Each row keeps the index
// it was added to.
void SumMemoPart(MemoPart& part, const std::array<AddPartLine, kMemoAddedRows>& lines, int32_t kind,
                 std::array<float, kTypeSlots>& sums);

inline constexpr const char* kQuantityTextMessage = "数量が数値になっていないため0とします。";
// The number of a quantity text that the member close adds up. A text holding no number counts
// as 0 and is named with its floor, member and text, once for the member on the floor.
float CloseQuantity(CalcWork& w, std::string_view text);
// The same test, nullopt for a text holding no number, which is named with `message`.
inline constexpr const char* kTotalTextMessage = "集計値が数値になっていないため、この値は変えません。";
std::optional<float> CheckedCloseQuantity(CalcWork& w, std::string_view text,
                                          const char* message = kQuantityTextMessage);

// The value of a formula text an engine composed from its figures, with `f` (the work's
// evaluator when not given). A sign written before a negative figure makes a doubled minus,
// read here as the plus it stands for; the evaluator itself keeps refusing it in typed
// formulas. A text that still does not evaluate is worth 0 and is named with its floor and
// member at the end of the run.
double EngineFormulaValue(CalcWork& w, TFormula& f, std::string_view text);
double EngineFormulaValue(CalcWork& w, std::string_view text);

// New totals of the name: no pieces, "0.00" in every quantity.
void StartTotals(MemberTotalRecord& t, const FszStr<6>& name);

// The member close after the engine composed the memo: MemoWork takes the member's name, the
// member's pieces and amounts are added to the totals of its name (a new name starts at "0.00"
// everywhere), and copies of MemoWork, SubWork and the totals go into the lists, into a
// miscellaneous group's lists when IsMiscAggregated routes the member there.
void CloseMember(CalcWork& w, const CalcRunSettings& run, const MemberAmounts& amounts);

// Before the members of a floor: ResetMemberWork, then every work list, the wall slits and
// TotalWork cleared, the bar-count list too and, for girders, the special-spec bar list.
void FramePrologue(CalcWork& w);
// One member: a fresh memo (entirely empty for pressure slabs, slabs and walls) and sub record,
// then the engine's rows up to and including its close. False when the member stopped; it is
// then not closed.
bool FrameMember(CalcWork& w, const std::function<void()>& rows);
// The option items of the member type, between the first and the second level-2 records.
using OptionItemsStep = std::function<void(CalcWork&)>;
// The files an engine keeps of the floor besides the frame's, written with the floor's.
using EngineFilesStep = std::function<void(ResultFileSet&)>;
// After the members: the level rows and records, the Buzai files (without the options), the
// option items when given, the level records again, the level, sub and group files and the
// engine's own files when given, each written as a file the run derives (ResultFileSet).
// Throws FileError when a file cannot be written; the run's mark then stays.
void FrameEpilogue(CalcWork& w, CalcRunSettings& run, const OptionItemsStep& optionItems,
                   const EngineFilesStep& engineFiles = {});

// The stair engine, whose rows are all options: the lists cleared (the member values and the sub
// list left as they are), the option items between the level rows and the level records, and
// the Buzai file written last, so that it holds the options too.
void StairFrame(CalcWork& w, CalcRunSettings& run, const OptionItemsStep& optionItems);
// A miscellaneous-group engine (types 9..11): the lists cleared, then filled from the files in
// which the slab and wall closes of the floor left the members routed into the group, then the
// epilogue. A damaged file is named in a message and adds nothing.
void MiscGroupFrame(CalcWork& w, CalcRunSettings& run, const OptionItemsStep& optionItems);

}  // namespace tesk
