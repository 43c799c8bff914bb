#include "core/calc/CalcFrame.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "core/base/EntryCheck.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

// The Shift-JIS text with its single-byte Latin letters upper-cased.
std::string UpperLatin(std::string_view sjis) {
    std::string s(sjis);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (IsSjisLeadByte(c))
            ++i;
        else if (c >= 'a' && c <= 'z')
            s[i] = static_cast<char>(c - 'a' + 'A');
    }
    return s;
}

bool PrefixMatches(const FszStr<2>& prefix, int32_t group, const std::string& upperName) {
    if (prefix.Empty() || group < 1 || group > kMiscGroups) return false;
    return upperName.starts_with(UpperLatin(prefix.Sjis()));
}

template <std::size_t N>
const FszStr<N>& ZeroText() {
    static const FszStr<N> zero = [] {
        FszStr<N> s;
        s.Set("0.00");
        return s;
    }();
    return zero;
}

template <std::size_t N, std::size_t K>
void FillZero(std::array<FszStr<N>, K>& fields) {
    fields.fill(ZeroText<N>());
}

// Adds the amounts into the texts; adding nothing leaves a text as it is.
template <std::size_t K>
void AddInto(CalcWork& w, std::array<FszStr<20>, K>& totals, const std::array<float, K>& amounts) {
    // A total that holds no number keeps its text: the sum is not started again from nothing.
    for (std::size_t i = 0; i < K; ++i)
        if (amounts[i] != 0)
            if (const std::optional<float> total =
                    CheckedCloseQuantity(w, totals[i].Text(), kTotalTextMessage))
                totals[i].Set(FloatToStrUp2(*total + amounts[i]));
}

constexpr bool RoutesByGroup(int32_t type) {
    return type == kMemberRPlate || type == kMemberSlab || type == kMemberWall;
}

// "階：<floor>　部材：<member>", the member the frame's messages name.
std::string FloorAndMember(const CalcWork& w) {
    const std::string floor = w.CalcFloor >= 0 && w.CalcFloor <= kMaxFloors
                                  ? Building().FloorNames[static_cast<std::size_t>(w.CalcFloor)]
                                  : "";
    return "階：" + floor + "　部材：" + w.Member.MemberName;
}

std::string BarRowsFullMessage(const CalcWork& w) {
    return "鉄筋の行が" + std::to_string(kMemoBarRows) + "行を超えました。\r" + FloorAndMember(w) +
           "\rこの部材は計算されません。";
}

// TotalWork and every result list but the sub lists.
void ClearResultLists(CalcWork& w) {
    ClearTotalWork(w);
    ClearMemoLists(w);
    ClearTotalLists(w);
    ClearLevel1List(w);
    ClearLevel2List(w);
    ClearLevel2ListFB(w);
    ClearLevel2ListG(w);
    ClearLevel2ListB(w);
}

}  // namespace

namespace {

bool EndsOperand(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == ')' || c == '.'; }

// Each "--" as the plus it means: after an operand "+", elsewhere (a sign of a sign) nothing.
std::string FoldDoubledMinus(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '-' && i + 1 < text.size() && text[i + 1] == '-') {
            const std::size_t last = s.find_last_not_of(' ');
            if (last != std::string::npos && EndsOperand(s[last])) s += '+';
            ++i;
            continue;
        }
        s += text[i];
    }
    return s;
}

}  // namespace

double EngineFormulaValue(CalcWork& w, TFormula& f, std::string_view text) {
    double value = 0;
    if (EvaluateFormula(f, FoldDoubledMinus(text), value) == FormulaOutcome::Value) return value;
    if (text.find_first_not_of(' ') != std::string_view::npos)
        w.EndNames.NameAtEnd(kUnevaluatedTextsHeading, FloorAndMember(w) + "　式：" + std::string(text));
    return 0;
}

double EngineFormulaValue(CalcWork& w, std::string_view text) {
    return EngineFormulaValue(w, w.Formula1, text);
}

float CloseQuantity(CalcWork& w, std::string_view text) { return CheckedCloseQuantity(w, text).value_or(0); }

std::optional<float> CheckedCloseQuantity(CalcWork& w, std::string_view text, const char* message) {
    if (text.find_first_not_of(' ') == std::string_view::npos) return 0.0f;
    if (const std::optional<double> v = ParseReal(text)) return static_cast<float>(*v);
    const std::string member = std::string(message) + "\r" + FloorAndMember(w);
    std::vector<std::string>& shown = w.Setup.ReportedMessages;
    if (std::find(shown.begin(), shown.end(), member) == shown.end()) {
        shown.push_back(member);
        Messages().Error(member + "\r" + std::string(text));
    }
    return std::nullopt;
}

void SumMemoPart(MemoPart& part, const std::array<AddPartLine, kMemoAddedRows>& lines, int32_t kind,
                 std::array<float, kTypeSlots>& sums) {
    auto add = [&](int32_t type, const auto& value) {
        if (type >= 0 && type < kTypeSlots)
            sums[static_cast<std::size_t>(type)] += QuantityValue(value.Sjis());
    };
    part.MainType = kind;
    add(kind, part.Main.Value);
    for (std::size_t i = 0; i < kMemoRows; ++i) {
        if (part.RowValues[i].Empty()) continue;
        const int32_t own = i < kMemoAddedRows ? lines[i].Kind : part.RowTypes[i];
        const int32_t type = own > 0 ? own - 1 : kind;
        part.RowTypes[i] = type;
        add(type, part.RowValues[i]);
    }
}

void StartTotals(MemberTotalRecord& t, const FszStr<6>& name) {
    t = MemberTotalRecord{};
    t.Name = name;
    FillZero(t.Q.Concrete);
    FillZero(t.Q.Formwork);
    FillZero(t.Q.Earthwork);
    FillZero(t.Q.Rebar);
    FillZero(t.Q.Welds);
    FillZero(t.Q.Below);
}

void ResetMemberWork(CalcWork& w) { w.Member = MemberWork{}; }

void ZeroMemoWork(CalcWork& w) { w.MemoWork = MemoBlock{}; }

void InitMemoWork(CalcWork& w) {
    ZeroMemoWork(w);
    MemoBlock& m = w.MemoWork;
    const FszStr<10>& zero = ZeroText<10>();
    m.Concrete.Main.Value = zero;
    m.Formwork.Main.Value = zero;
    m.Stecon.Value = zero;
    m.GroundWork.Value = zero;
    m.Rubble.Value = zero;
    m.BelowValues.fill(zero);
}

void ClearSubWork(CalcWork& w) { w.SubWork = MemberSubRecord{}; }
void ClearTotalWork(CalcWork& w) { w.TotalWork = MemberTotalRecord{}; }

void ClearTotalLists(CalcWork& w) {
    w.TotalList.clear();
    for (auto& l : w.ZTotalLists) l.clear();
}

void ClearMemoLists(CalcWork& w) {
    w.MemoList.clear();
    for (auto& l : w.ZMemoLists) l.clear();
}

void ClearSubLists(CalcWork& w) {
    w.SubList.clear();
    for (auto& l : w.ZSubLists) l.clear();
}

void ClearLevel1List(CalcWork& w) { w.Level1List.clear(); }
void ClearLevel2List(CalcWork& w) { w.Level2List.clear(); }
void ClearLevel2ListFB(CalcWork& w) { w.Level2ListFB.clear(); }
void ClearHonsuList(CalcWork& w) { w.HonsuList.clear(); }
void ClearSpecialSpecList(CalcWork& w) { w.SpecialSpecList.clear(); }
void ClearLevel2ListG(CalcWork& w) { w.Level2ListG.clear(); }
void ClearLevel2ListB(CalcWork& w) { w.Level2ListB.clear(); }

void ClearWallSlitLists(CalcWork& w) {
    w.WallSlitLengthList.clear();
    w.WallSlitDetailList.clear();
}

int32_t IsMiscAggregated(int32_t type, std::string_view name, const ZatsuOptionRecord& zatsu) {
    if (type != kMemberSlab && type != kMemberWall) return 0;
    const bool slab = type == kMemberSlab;
    const std::string upper = UpperLatin(Utf8ToSjis(name));
    if (PrefixMatches(slab ? zatsu.SlabName1 : zatsu.WallName1, slab ? zatsu.SlabTo1 : zatsu.WallTo1, upper))
        return slab ? zatsu.SlabTo1 : zatsu.WallTo1;
    if (PrefixMatches(slab ? zatsu.SlabName2 : zatsu.WallName2, slab ? zatsu.SlabTo2 : zatsu.WallTo2, upper))
        return slab ? zatsu.SlabTo2 : zatsu.WallTo2;
    return 0;
}

bool MiscPrefixesOverlap(const FszStr<2>& a, const FszStr<2>& b) {
    if (a.Empty() || b.Empty()) return false;
    const std::string ua = UpperLatin(a.Sjis()), ub = UpperLatin(b.Sjis());
    return ua.starts_with(ub) || ub.starts_with(ua);
}

void WriteBarRow(CalcWork& w, const BarRowTexts& row) {
    const int32_t r = w.Member.RowNo;
    if (r < 0 || r >= kMemoBarRows) {
        Messages().Error(BarRowsFullMessage(w));
        throw MemberStopped();
    }
    MemoBlock& m = w.MemoWork;
    const auto i = static_cast<std::size_t>(r);
    m.BarNames[i].Set(row.Name);
    m.BarDias[i].Set(row.Dia);
    m.BarFormulas[i].Set(row.Formula);
    m.BarCounts[i].Set(row.Count);
    m.BarWelds[i].Set(row.Weld);
    m.BarValues[i].Set(row.Value);
    w.Member.RowNo = r + 1;
}

namespace {

// A member below zero has eaten more than it holds: its figures would lower every total unseen.
void NameNegativeAmounts(CalcWork& w, const MemberAmounts& amounts) {
    const std::pair<const std::array<float, kTypeSlots>*, const char*> parts[] = {
        {&amounts.Concrete, "コンクリート"}, {&amounts.Formwork, "型枠"}};
    for (const auto& [sums, what] : parts) {
        float total = 0;
        for (const float v : *sums) total += v;
        if (total < -0.005f)
            w.EndNames.NameAtEnd(kNegativeMembersHeading,
                                 FloorAndMember(w) + "　" + what + "：" + FloatToStrUp2(total));
    }
}

}  // namespace

void CloseMember(CalcWork& w, const CalcRunSettings& run, const MemberAmounts& amounts) {
    NameNegativeAmounts(w, amounts);
    w.MemoWork.Name.Set(w.Member.MemberName);
    const int32_t group = IsMiscAggregated(w.CalcType, w.Member.MemberName, run.Zatsu);
    const auto g = static_cast<std::size_t>(group - 1);
    auto& totals = group ? w.ZTotalLists[g] : w.TotalList;
    MemberTotalRecord& work = group ? w.MiscGroupTotals : w.TotalWork;

    const std::string_view name = w.MemoWork.Name.Sjis();
    MemberTotalRecord* found = nullptr;
    for (MemberTotalRecord& t : totals)
        if (t.Name.Sjis() == name) {
            found = &t;
            break;
        }
    if (!found) StartTotals(*(found = &totals.emplace_back()), w.MemoWork.Name);
    MemberQuantities& q = found->Q;
    q.Pieces += w.Member.MemberPieces;
    AddInto(w, q.Concrete, amounts.Concrete);
    AddInto(w, q.Formwork, amounts.Formwork);
    AddInto(w, q.Earthwork, amounts.Earthwork);
    AddInto(w, q.Rebar, amounts.Rebar);
    AddInto(w, q.Welds, amounts.Welds);
    AddInto(w, q.Below, amounts.Below);
    work = *found;

    (group ? w.ZMemoLists[g] : w.MemoList).push_back(w.MemoWork);
    (group ? w.ZSubLists[g] : w.SubList).push_back(w.SubWork);
}

void FramePrologue(CalcWork& w) {
    ResetMemberWork(w);
    ClearResultLists(w);
    ClearSubLists(w);
    ClearHonsuList(w);
    if (w.CalcType == kMemberGirder) ClearSpecialSpecList(w);
    ClearWallSlitLists(w);
}

bool FrameMember(CalcWork& w, const std::function<void()>& rows) {
    if (RoutesByGroup(w.CalcType))
        ZeroMemoWork(w);
    else
        InitMemoWork(w);
    ClearSubWork(w);
    try {
        rows();
    } catch (const MemberStopped&) {
        return false;
    }
    return true;
}

void FrameEpilogue(CalcWork& w, CalcRunSettings& run, const OptionItemsStep& optionItems,
                   const EngineFilesStep& engineFiles) {
    ResultFileSet files(w, run);
    MakeLevel1Rows(w, run);
    MakeLevel2Records(w, run);
    WriteBuzaiFiles(w, files);
    if (optionItems) optionItems(w);
    MakeLevel2Records(w, run);
    WriteLevelFiles(w, run, files);
    WriteSubFile(w, files);
    WriteZLevelFiles(w, files);
    WriteZSubFiles(w, files);
    if (engineFiles) engineFiles(files);
}

void StairFrame(CalcWork& w, CalcRunSettings& run, const OptionItemsStep& optionItems) {
    ClearResultLists(w);
    MakeLevel1Rows(w, run);
    if (optionItems) optionItems(w);
    MakeLevel2Records(w, run);
    ResultFileSet files(w, run);
    WriteLevelFiles(w, run, files);
    WriteBuzaiFiles(w, files);
}

void MiscGroupFrame(CalcWork& w, CalcRunSettings& run, const OptionItemsStep& optionItems) {
    ClearResultLists(w);
    ClearSubLists(w);
    LoadMiscGroupLists(w, run);
    FrameEpilogue(w, run, optionItems);
}

}  // namespace tesk
