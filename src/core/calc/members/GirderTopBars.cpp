#include "core/calc/members/GirderTopBars.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/calc/CalcBarCounts.h"
#include "core/calc/CalcFrame.h"
#include "core/calc/CalcJoints.h"
#include "core/calc/CalcLength.h"
#include "core/calc/members/GirderLength.h"
#include "core/shiyo/ShiyoSelect.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

constexpr std::size_t kTextSlot = ShiyoRule::TextCapacity + 1;
constexpr int32_t kMaxRow = 100;
// The most pieces a bar is cut into: 101 stock lengths and the rest.
constexpr int32_t kMaxStockPieces = 102;

std::string F2(double x) { return FloatToStrUp2(static_cast<float>(x)); }

float Round3(float x) { return std::strtof(FloatToStr3(x).c_str(), nullptr); }

bool IsGroundBeamName(std::string_view name) { return !name.empty() && (name[0] == 'F' || name[0] == 'f'); }

ShiyoPage PageOfName(std::string_view name) {
    return IsGroundBeamName(name) ? ShiyoPage::GroundBeam : ShiyoPage::Beam;
}

// The shiyo and name page of a girder of that name on the floor being computed.
struct GirderRulePlace {
    ShiyoPage page;
    int spec = 0, namePage = 0;
};

GirderRulePlace PlaceOf(const ShiyoData& data, ShiyoPage page, int32_t floor, std::string_view name) {
    GirderRulePlace p{page};
    const int spec = SpecFor(data.Types, page, std::clamp(floor, 1, kShiyoFloors));
    p.spec = spec >= 0 && spec < kShiyoSpecCount ? spec : 0;
    p.namePage = NamePageFor(data.Rules, page, p.spec, name);
    return p;
}

// ---------------------------------------------------------------------------------------------
// Groups

// Diameter rows 1, 2 and counts 1, 2 of a bar section, wherever it is held.
using Bars4 = std::array<int32_t*, 4>;
Bars4 BarsOf(IronRow& r) { return {&r.Dia1, &r.Dia2, &r.Number1, &r.Number2}; }
Bars4 BarsOf(std::array<int32_t, 4>& a) { return {&a[0], &a[1], &a[2], &a[3]}; }
int32_t Dia(const Bars4& b, int j) { return *b[static_cast<std::size_t>(j)]; }
int32_t Count(const Bars4& b, int j) { return *b[static_cast<std::size_t>(2 + j)]; }

bool BadLayer(const Bars4& b, int j) { return Dia(b, j) < 0 || Dia(b, j) > kMaxRow || Count(b, j) < 0; }

// A layer out of the tables writes nothing.
bool CleanLayers(Bars4 b) {
    bool bad = false;
    for (int j = 0; j < 2; ++j)
        if (BadLayer(b, j)) {
            *b[static_cast<std::size_t>(j)] = 0;
            *b[static_cast<std::size_t>(2 + j)] = 0;
            bad = true;
        }
    return bad;
}

bool MergeEqual(Bars4 b) {
    if (*b[0] != *b[1]) return false;
    *b[2] += *b[3];
    *b[1] = 0;
    *b[3] = 0;
    return true;
}

bool Crossed(int32_t d1, int32_t d2, const Bars4& b) { return d1 == *b[1] || d2 == *b[0]; }

void SwapLayers(Bars4 b) {
    std::swap(*b[0], *b[1]);
    std::swap(*b[2], *b[3]);
}

struct GroupSide {
    std::array<IronRow, 3>& own;
    std::array<int32_t, 4>& prev;
    std::array<std::array<int32_t, 4>*, 3> next;  // start, centre, far section
    std::array<std::array<int32_t, 2>, 9>& spec;
    std::array<std::array<int32_t, 2>, 9>& count;
    std::array<int32_t, 4>& carry;
    float startLevel, endLevel, prevLevel, nextLevel;
    float startTolerance, endTolerance;
};

// Whether every bar is anchored at an end: the level difference by the rule, a plan offset,
// or the full-anchorage flag of either girder.
bool AnchoredAtEnd(const AnchorRule& rule, float threshold, float own, float other,
                   std::array<float, 3> offsets, float tolerance, uint8_t otherFull, uint8_t ownFull) {
    const float diff = Round3(std::fabs(other - own));
    const bool level =
        rule.Rule == 2 ? diff > threshold : (rule.Rule == 0 || rule.Rule == 1) && diff >= threshold;
    const bool inLine = std::any_of(offsets.begin(), offsets.end(), [&](float d) { return d < tolerance; });
    return level || !inLine || otherFull == 1 || ownFull != 0;
}

// Anchored through bars and extras at an end, from the neighbour's section there.
std::pair<int32_t, int32_t> AnchoredCounts(bool all, const Bars4& neighbour, int j, int32_t throughDia,
                                           int32_t through, int32_t extra) {
    if (all || Dia(neighbour, j) != throughDia) return {through, extra};
    const int32_t c = Count(neighbour, j);
    if (c >= through + extra) return {0, 0};
    if (c < through) return {through - c, extra};
    return {0, extra - (c - through)};
}

void PrepareGroups(CalcWork& w, const AnchorRule& rule, GroupSide g) {
    MemberWork& m = w.Member;
    for (auto& layer : g.spec) layer = {};
    for (auto& layer : g.count) layer = {};
    const auto threshold = [&](float size) {
        switch (rule.Rule) {
            case 0:
                return Round3(rule.Millimetres / 1000);
            case 1:
                return Round3(rule.Divisor1 != 0 ? size / rule.Divisor1 : 0);
            case 2:
                return Round3(rule.Divisor2 != 0 ? size / rule.Divisor2 : 0);
            default:
                return 0.0f;
        }
    };
    const float startThreshold = threshold(m.StartEndSize), endThreshold = threshold(m.EndEndSize);
    m.NextThroughCount = {};
    m.NextNearExtra = {};
    g.carry = {};

    bool bad = false;
    for (IronRow& r : g.own) bad = CleanLayers(BarsOf(r)) || bad;
    if (bad) ReportOncePerFloor(w, std::string(kGirderBarLayerMessage) + MemberLabel(w));
    CleanLayers(BarsOf(g.prev));
    for (auto* n : g.next) CleanLayers(BarsOf(*n));

    for (IronRow& r : g.own)
        if (MergeEqual(BarsOf(r))) r.NumberKind = 1;
    MergeEqual(BarsOf(g.prev));
    for (auto* n : g.next) MergeEqual(BarsOf(*n));

    const int32_t d1 = g.own[0].Dia1, d2 = g.own[0].Dia2;
    for (int p = 1; p < 3; ++p)
        if (Crossed(d1, d2, BarsOf(g.own[static_cast<std::size_t>(p)])))
            SwapLayers(BarsOf(g.own[static_cast<std::size_t>(p)]));
    if (Crossed(d1, d2, BarsOf(g.prev))) SwapLayers(BarsOf(g.prev));
    if (Crossed(d1, d2, BarsOf(*g.next[0])))
        for (auto* n : g.next) SwapLayers(BarsOf(*n));

    // The member's own flag as copied at its set-up.
    const uint8_t ownFull = m.MemberName.empty() ? 1 : w.Setup.FullAnchorage;
    const bool allStart = AnchoredAtEnd(
        rule, startThreshold, g.startLevel, g.prevLevel,
        {std::fabs(m.AxisOffset - m.PrevAxisOffset), std::fabs(m.FaceOffsetMinus - m.PrevFaceOffsetMinus),
         std::fabs(m.FaceOffsetPlus - m.PrevFaceOffsetPlus)},
        g.startTolerance, IsGirderFullyAnchored(w, m.PrevGirderName), ownFull);
    const bool allEnd = AnchoredAtEnd(
        rule, endThreshold, g.endLevel, g.nextLevel,
        {std::fabs(m.AxisOffset - m.NextAxisOffset), std::fabs(m.FaceOffsetMinus - m.NextFaceOffsetMinus),
         std::fabs(m.FaceOffsetPlus - m.NextFaceOffsetPlus)},
        g.endTolerance, IsGirderFullyAnchored(w, m.NextGirderName), ownFull);

    const std::array<Bars4, 3> own{BarsOf(g.own[0]), BarsOf(g.own[1]), BarsOf(g.own[2])};
    for (int j = 0; j < 2; ++j) {
        const auto jj = static_cast<std::size_t>(j);
        m.NextThroughCount[jj] = std::min(
            {Count(BarsOf(*g.next[0]), j), Count(BarsOf(*g.next[1]), j), Count(BarsOf(*g.next[2]), j)});
        m.NextNearExtra[jj] = Count(BarsOf(*g.next[0]), j) - m.NextThroughCount[jj];

        const bool through = Dia(own[1], j) == Dia(own[0], j) && Dia(own[2], j) == Dia(own[0], j);
        const int32_t T = through ? std::min({Count(own[0], j), Count(own[1], j), Count(own[2], j)}) : 0;
        const int32_t td = through ? Dia(own[0], j) : 0;
        std::array<int32_t, 3> extra{}, extraDia{};
        for (std::size_t p = 0; p < 3; ++p)
            if (Count(own[p], j) - T > 0) {
                extra[p] = Count(own[p], j) - T;
                extraDia[p] = Dia(own[p], j);
            }
        const auto [AL, XL] = AnchoredCounts(allStart, BarsOf(g.prev), j, td, T, extra[0]);
        const auto [AR, XR] = AnchoredCounts(allEnd, BarsOf(*g.next[0]), j, td, T, extra[2]);

        const auto put = [&](TopBarGroup group, int32_t dia, int32_t n) {
            g.spec[static_cast<std::size_t>(group)][jj] = dia;
            g.count[static_cast<std::size_t>(group)][jj] = n;
        };
        const int32_t both = std::min(AL, AR);
        const std::array<std::pair<TopBarGroup, int32_t>, 4> throughGroups{
            {{kThroughAnchoredBoth, both},
             {kThroughAnchoredLeft, AL - both},
             {kThroughAnchoredRight, AR - both},
             {kThroughContinuous, T - std::max(AL, AR)}}};
        for (const auto& [group, n] : throughGroups)
            if (n > 0) put(group, td, n);
        if (AL == 0 && AR == 0) put(kThroughContinuous, td, T);
        put(kLeftExtraContinuous, extraDia[0], extra[0] - XL);
        put(kLeftExtraAnchored, extraDia[0], XL);
        put(kCentreExtra, extraDia[1], extra[1]);
        put(kRightExtraContinuous, extraDia[2], extra[2] - XR);
        put(kRightExtraAnchored, extraDia[2], XR);

        g.carry[jj] = std::max(
            0, g.count[kThroughContinuous][jj] + g.count[kThroughAnchoredLeft][jj] - m.NextThroughCount[jj]);
        g.carry[2 + jj] = std::max(0, g.count[kRightExtraContinuous][jj] - m.NextNearExtra[jj]);
    }
}

// ---------------------------------------------------------------------------------------------
// Walls at a node

struct SpanWallNodes {
    int32_t start, end;
};

SpanWallNodes WallNodesOf(const FszSpanRecord& sp) {
    return sp.SegType == kSegStraight ? SpanWallNodes{sp.WallStart, sp.WallEnd}
                                      : SpanWallNodes{sp.WallArcStart, sp.WallArcEnd};
}

int32_t RealWallNode(int32_t n) { return n < 0 ? n + 10000 : n; }

const std::vector<int32_t>& WallSpansAt(LineMemberScene& s, const CalcFloorPlan& plan, int32_t node) {
    MemberSetup& setup = s.Work.Setup;
    if (setup.WallIndexFloor != s.Work.CalcFloor) {
        setup.WallIndexFloor = s.Work.CalcFloor;
        setup.WallSpansAtNode.assign(plan.PlanPoints.size(), {});
        for (std::size_t i = 0; i < plan.PlanSpans.size(); ++i) {
            const FszSpanRecord& sp = plan.PlanSpans[i].Span;
            if (sp.SegType == kSegHidden) continue;
            const SpanWallNodes n = WallNodesOf(sp);
            for (int32_t v : {RealWallNode(n.start), RealWallNode(n.end)}) {
                if (v < 0 || static_cast<std::size_t>(v) >= setup.WallSpansAtNode.size()) continue;
                auto& list = setup.WallSpansAtNode[static_cast<std::size_t>(v)];
                if (list.empty() || list.back() != static_cast<int32_t>(i))
                    list.push_back(static_cast<int32_t>(i));
            }
        }
    }
    static const std::vector<int32_t> none;
    return node >= 0 && static_cast<std::size_t>(node) < setup.WallSpansAtNode.size()
               ? setup.WallSpansAtNode[static_cast<std::size_t>(node)]
               : none;
}

// ---------------------------------------------------------------------------------------------
// The rows

enum class Letters { Start, Centre, End };

// The anchorage rows of the beam pages by their caption order.
enum AnchorCaption : int {
    kColumnOuter = 0,
    kColumnInner = 1,
    kTerminal = 2,
    kWideOuter = 6,
    kWideInner = 7,
    kGGirderOuter = 10,
    kGGirderInner = 11,
    kBGirderOuter = 14,
    kBGirderInner = 15,
    kCantilever = 18,
    kCantileverWall = 20,
};
constexpr int kHookMainTop = 0, kHookEndTop = 2;  // rows of the hook flags

// One bar row as a loop gives it to the row step.
constexpr int kNoHook = -1;

struct TopBarRow {
    TopBarRow(std::string_view n, int32_t d, int32_t c, std::vector<std::string> p, int hook, float k,
              int32_t code = 0, std::string_view suffix = {})
        : name(n),
          dia(d),
          count(c),
          pieces(std::move(p)),
          hookRow(hook),
          allowance(k),
          weldExtra(k),
          special(code),
          specialSuffix(suffix) {}

    std::string_view name;
    int32_t dia, count;
    std::vector<std::string> pieces;
    int hookRow;
    float allowance;  // joints added to those of the length for the lap
    float weldExtra;  // welds beyond those of the length, per bar
    int32_t special;  // marker code of a special-spec end row
    std::string_view specialSuffix;
    Letters lapSet = Letters::Centre;
    bool joints = true;      // false: the bar has no joint (one piece anchored at both ends)
    float jointLength = -1;  // the length its joints are counted on, when not its formula's
    // The L row's lap letters where they are not those of the S row.
    std::optional<Letters> longLapSet;
    // The allowance is the whole lap multiplier and the weld extra the welds per bar: the
    // pieces of a bar cut into stock lengths, whose joints are the cuts.
    bool fixedJoints = false;
};

// The L and S counts of n staggered bars: n div 2 go to the L row when the parity is even and
// `evenLongHalf`, or odd and not.
std::pair<int32_t, int32_t> LongShort(int32_t n, int32_t parity, bool evenLongHalf) {
    const int32_t half = n / 2;
    const int32_t longBars = (parity % 2 == 0) == evenLongHalf ? half : n - half;
    return {longBars, n - longBars};
}

class TopBarsRun {
  public:
    TopBarsRun(LineMemberScene& s, uint8_t haunchToTop)
        : s_(s),
          w_(s.Work),
          m_(s.Work.Member),
          setup_(s.Work.Setup),
          haunch_(haunchToTop != 0),
          plan_(FloorSpansOf(s.Plans, s.Work.CalcFloor)) {}

    void Run() {
        LoadRules();
        pieces_ = std::to_string(m_.MemberPieces);
        setup_.GirderLetterW = 0;
        leftTerminal_ = EndSituation(true, left_);
        rightTerminal_ = EndSituation(false, right_);
        leftLabel_ = m_.StartLetter == "A" ? "　外端" : "　内端";
        rightLabel_ = m_.EndLetter == "A" ? "　外端" : "　内端";

        const auto& gc = m_.TopBarGroupCount;
        const auto& gs = m_.TopBarGroupSpec;
        // Carried bars are counted once: loop B takes them from group 0 first, loop E the rest
        // from group 2.
        const auto carriedThrough = [&](std::size_t j) {
            return std::min(m_.TopBarCarryOver[j], gc[kThroughContinuous][j]);
        };
        const auto carriedLeft = [&](std::size_t j) {
            return std::max(0,
                            std::min(m_.TopBarCarryOver[j] - carriedThrough(j), gc[kThroughAnchoredLeft][j]));
        };
        for (std::size_t j = 0; j < 2; ++j)
            LoopA(gs[kThroughContinuous][j], gc[kThroughContinuous][j] - carriedThrough(j));
        for (std::size_t j = 0; j < 2; ++j) LoopB(gs[kThroughContinuous][j], carriedThrough(j));
        for (std::size_t k = 0; k < kGradeColumns; ++k) {
            m_.TopAnchorTexts[k] = Anchor(k, left_.main);
            m_.TopAnchorTexts[kGradeColumns + k] = Anchor(k, right_.main);
        }
        for (std::size_t j = 0; j < 2; ++j)
            AnchoredBoth(gs[kThroughAnchoredBoth][j], gc[kThroughAnchoredBoth][j]);
        for (std::size_t j = 0; j < 2; ++j)
            AnchoredLeft(gs[kThroughAnchoredLeft][j], gc[kThroughAnchoredLeft][j] - carriedLeft(j));
        for (std::size_t j = 0; j < 2; ++j)
            AnchoredLeftIntoNextEnd(gs[kThroughAnchoredLeft][j], carriedLeft(j));
        for (std::size_t j = 0; j < 2; ++j)
            AnchoredRight(gs[kThroughAnchoredRight][j], gc[kThroughAnchoredRight][j]);
        for (std::size_t j = 0; j < 2; ++j)
            EndAnchored(true, gs[kLeftExtraAnchored][j], gc[kLeftExtraAnchored][j]);
        for (std::size_t j = 0; j < 2; ++j)
            EndAnchored(false, gs[kRightExtraAnchored][j], gc[kRightExtraAnchored][j]);
        for (std::size_t j = 0; j < 2; ++j)
            LoopI(gs[kRightExtraContinuous][j], gc[kRightExtraContinuous][j] - m_.TopBarCarryOver[2 + j]);
        for (std::size_t j = 0; j < 2; ++j) LoopJ(gs[kRightExtraContinuous][j], m_.TopBarCarryOver[2 + j]);
        for (std::size_t j = 0; j < 2; ++j) LoopK(gs[kCentreExtra][j], gc[kCentreExtra][j]);
    }

  private:
    struct EndChoice {
        int main = kColumnOuter;  // caption of the main and the T. rows
    };

    // The rule values of grade column k copied for the member at its set-up.
    const GirderRuleValues& Rule(std::size_t k) const {
        return setup_.GirderRuleCopy[std::min(k, setup_.GirderRuleCopy.size() - 1)];
    }
    std::string Anchor(std::size_t k, int caption, bool top = false) const {
        const auto index = static_cast<std::size_t>(kBeamAnchorOfRow[static_cast<std::size_t>(caption)]);
        return (top ? Rule(k).TopAnchor : Rule(k).MainAnchor)[index];
    }
    std::string EndTopText() const { return Rule(k_).EndTopBar; }
    std::string CentreTopText() const { return Rule(k_).CentreTopBar; }
    std::string RangeText(int i) const { return Rule(k_).TopBarRange[static_cast<std::size_t>(i)]; }
    std::string EndRange(bool start) const {
        return RangeText((start ? m_.StartLetter : m_.EndLetter) == "A" ? 0 : 2);
    }

    void LoadRules() {
        page_ = m_.GirderKind == 1 ? ShiyoPage::GroundBeam : ShiyoPage::Beam;
        wideFormula_ =
            page_ == ShiyoPage::GroundBeam ? setup_.GroundBeamBigColumnFormula : setup_.BeamBigColumnFormula;
        noStagger_ = setup_.NoJointStagger != 0;
    }

    // The case of an end; true at a terminal end.
    bool EndSituation(bool start, EndChoice& c) {
        const std::string& above = start ? m_.StartNodeNameAbove : m_.EndNodeNameAbove;
        const std::string& node = start ? m_.StartNodeName : m_.EndNodeName;
        const std::string& neighbour = start ? m_.PrevGirderName : m_.NextGirderName;
        const std::string& member = start ? m_.StartMemberName : m_.EndMemberName;
        const int32_t kind = start ? m_.StartNodeKind : m_.EndNodeKind;
        const bool outer = (start ? m_.StartLetter : m_.EndLetter) == "A";
        const bool terminal =
            (m_.GirderKind == 2 && above.empty() && neighbour.empty() && kind == 2 && !node.empty()) ||
            (m_.GirderKind == 1 && neighbour.empty() && kind == 1 && !above.empty());
        if (terminal) {
            c.main = kTerminal;
        } else if ((kind == 1 && !above.empty()) || (kind == 2 && !node.empty()) || m_.WallGirderPass) {
            c.main = outer ? kColumnOuter : kColumnInner;
        } else if (!member.empty() || !neighbour.empty()) {
            std::string upper = member;
            std::transform(upper.begin(), upper.end(), upper.begin(), [](char ch) {
                return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
            });
            const bool g = upper.find('G') != std::string::npos;
            c.main = g ? (outer ? kGGirderOuter : kGGirderInner) : (outer ? kBGirderOuter : kBGirderInner);
        } else {
            setup_.GirderLetterW = MaxMemberSizeAtNode(s_, start ? m_.StartPoint : m_.EndPoint);
            c.main = setup_.GirderLetterW != kNoWallAtNode ? kCantileverWall : kCantilever;
        }
        return terminal;
    }

    void SetLetters(Letters l) {
        switch (l) {
            case Letters::Start:
                setup_.GirderLetterH = m_.DepthStart;
                setup_.GirderLetterA = m_.WidthStart;
                setup_.LetterCG = m_.StartEndSize;
                break;
            case Letters::Centre:
                setup_.GirderLetterH = m_.GirderB;
                setup_.GirderLetterA = m_.GirderA;
                setup_.LetterCG = 0;
                break;
            case Letters::End:
                setup_.GirderLetterH = m_.DepthEnd;
                setup_.GirderLetterA = m_.WidthEnd;
                setup_.LetterCG = m_.EndEndSize;
                break;
        }
    }

    // Sets the page's grade column and the diameter of a bar of diameter row `dia`.
    void Begin(int32_t dia) {
        setup_.ShiyoKind = static_cast<int32_t>(page_);
        setup_.KikakuNo = GetKikakuNo(w_, setup_.ShiyoKind, dia);
        k_ = static_cast<std::size_t>(std::clamp(setup_.KikakuNo, 0, kGradeColumns - 1));
        t_ = DiameterOfRow(dia);
    }

    float Eval(const std::string& text) { return EvalGirderLengthText(w_, text, t_); }
    // A text of the next girder: its clear length stands for L.
    float EvalNext(const std::string& text) {
        const float own = m_.SpanL;
        m_.SpanL = m_.NextClearLength;
        const float v = Eval(text);
        m_.SpanL = own;
        return v;
    }
    // The value of a text whose markers give bar-count records under `name`.
    float Counted(const std::string& text, int32_t dia, int32_t n, std::string_view name) {
        const float v = Eval(text);
        BookMarkers(dia, n, name);
        return v;
    }
    // Bar-count records of the markers the last text held.
    void BookMarkers(int32_t dia, int32_t n, std::string_view name) {
        if (!m_.HonsuMarkers.empty()) AddHonsuRecords(w_, plan_, m_.MemberName, dia, n, name);
    }
    float Value(const std::string& formula) { return static_cast<float>(EngineFormulaValue(w_, formula)); }

    // Every bar row of the loops.
    void RowStep(const TopBarRow& row) {
        const auto& names = Defaults().MxRangeData.DiaNames;
        const std::string dia =
            static_cast<std::size_t>(row.dia) < names.size() ? names[static_cast<std::size_t>(row.dia)] : "";
        Begin(row.dia);
        std::string formula;
        for (const std::string& p : row.pieces) formula += (formula.empty() ? "" : "+") + p;
        formula = Cut(formula + (row.hookRow == kNoHook ? std::string() : HookText(row.hookRow)), 100);
        std::string joint;
        if (row.joints) {
            uint8_t welded = 0;
            const float jc = GirderJointCount(row.dia, setup_.SpecWeldFrom[k_], welded,
                                              row.jointLength >= 0 ? row.jointLength : Value(formula));
            const float own = row.fixedJoints ? 0 : jc;
            const float H = own + row.allowance;
            std::string lap = "0.00";
            if (welded) {
                joint = F2(static_cast<double>(row.count) * (own + row.weldExtra) * m_.MemberPieces);
            } else {
                SetLetters(row.lapSet);
                lap = F2(Eval(setup_.SpecLap[k_]));
            }
            if (lap != "0.00" && H > 0) formula = Cut(formula + "+" + lap + "*" + F2(H), 100);
        }
        const std::string count =
            Cut(F2(Value(formula)) + "*" + std::to_string(row.count) + "*" + pieces_, 20);
        const std::string value = Cut(F2(Value(count)), 10);
        std::string name(row.name);
        if (row.special > 0) {
            name = SpecialRowName(row.special, row.specialSuffix);
            AddSpecialSpecBar(w_, formula, m_.MemberName, row.dia, row.count, row.special, 2, name);
        }
        WriteBarRow(w_, {name, dia, formula, Cut("=" + count, 20), joint, value});
    }

    // "+" hook length "*2" when the grade's hook flag of the row is set, else empty.
    std::string HookText(int hookRow) {
        if (Rule(k_).HookOn[static_cast<std::size_t>(hookRow)] != 1) return {};
        SetLetters(Letters::Centre);
        return "+" + F2(Eval(setup_.SpecHook[k_])) + "*2";
    }

    // "#", the marker's name and the suffix, cut to the 20 bytes of a row name.
    std::string SpecialRowName(int32_t code, std::string_view suffix) const {
        const auto& markers = w_.Shiyo->Markers;
        const auto i = static_cast<std::size_t>(code / 100 - 1);
        return SjisCut("#" + (i < markers.size() ? markers[i] : std::string()) + std::string(suffix), 20);
    }

    static std::string Cut(const std::string& text, std::size_t bytes) { return SjisCut(text, bytes); }

    // The L row, then the S row of a staggered layer: `write`(L?, bars) for each, the counter
    // grown by the bars written; rows of no bars are skipped unless `writeEmpty`.
    template <class Write>
    void LongShortRows(int32_t n, int32_t parity, bool evenLongHalf, bool writeEmpty, int32_t& counter,
                       Write&& write) {
        const auto [longBars, shortBars] = LongShort(n, parity, evenLongHalf);
        for (const auto& [isLong, bars] : {std::pair{true, longBars}, std::pair{false, shortBars}}) {
            if (bars <= 0 && !writeEmpty) continue;
            write(isLong, bars);
            counter += bars;
        }
    }

    // How a layer's rows are staggered: by the parity of `parity`, the pair's bars counted on
    // `counter`, and the one row of unstaggered joints too when `countOne`.
    struct Stagger {
        int32_t parity;
        bool evenLongHalf, writeEmpty;
        int32_t& counter;
        bool countOne;
    };
    // The layer's one row when its joints are not staggered, else its L row and its S row with
    // piece `piece` a quarter metre longer and shorter than `base`.
    void LayerRows(TopBarRow row, std::size_t piece, float base, std::string_view longName,
                   std::string_view shortName, const Stagger& st) {
        row.pieces[piece] = F2(base);
        const Letters shortLapSet = row.lapSet;
        if (noStagger_) {
            RowStep(row);
            if (st.countOne) st.counter += row.count;
            return;
        }
        LongShortRows(row.count, st.parity, st.evenLongHalf, st.writeEmpty, st.counter,
                      [&](bool isLong, int32_t bars) {
                          row.name = isLong ? longName : shortName;
                          row.lapSet = isLong ? row.longLapSet.value_or(shortLapSet) : shortLapSet;
                          row.count = bars;
                          row.pieces[piece] = F2(base + (isLong ? 0.25f : -0.25f));
                          RowStep(row);
                      });
    }

    void LoopA(int32_t dia, int32_t n) {
        if (dia <= 0 || n <= 0) return;
        RowStep(TopBarRow("上主筋/通し筋", dia, n,
                          {F2(0.5 * m_.SpanL), F2(m_.EndEndSize), F2(m_.NextClearLength * 0.5)}, kHookMainTop,
                          1));
    }

    // The next girder's end zone: haunch, or range (with its L, in the letters `rangeSet`) and
    // end-top length. The end-top text's markers give records under `name`; with no name they
    // are only kept in the zone.
    struct NextZone {
        std::string range, top;
        std::string markers;
    };
    NextZone NextEndZone(int32_t dia, int32_t n, std::string_view name, Letters rangeSet = Letters::End) {
        NextZone z;
        if (haunch_ && !m_.NextHaunchText.empty()) {
            m_.NextHaunchLength = EvalNext(m_.NextHaunchText);
            z.range = F2(m_.NextHaunchLength);
            return z;
        }
        LoadAnchorageTexts(w_, m_.NextGirderName, dia);
        SetLetters(rangeSet);
        z.range = F2(EvalNext(m_.TopRangeTexts[m_.NextStartLetter == "A" ? 0 : 2]));
        SetLetters(Letters::End);
        z.top = F2(Eval(m_.TopRangeTexts[m_.GirderKind == 1 ? 6 : 8]));
        z.markers = m_.HonsuMarkers;
        if (!name.empty()) BookMarkers(dia, n, name);
        return z;
    }

    void LoopB(int32_t dia, int32_t n) {
        if (dia <= 0 || n <= 0) return;
        Begin(dia);
        const char* name = "上主筋/通し筋+端部筋";
        const NextZone z = NextEndZone(dia, n, name);
        TopBarRow row(name, dia, n, {F2(0.5 * m_.SpanL), F2(m_.EndEndSize), z.range}, kHookMainTop, 1);
        if (!z.top.empty()) row.pieces.push_back(z.top);
        LayerRows(row, 0, 0.5f * m_.SpanL, "上主筋/通し+端部筋L", "上主筋/通し+端部筋S",
                  {setup_.StaggerCountB, true, false, setup_.StaggerCountB, false});
    }

    // Loops G (start) and H (far end): the end bars anchored at their end.
    // The anchorage of an end (the main rows, or the T. rows of end top bars) with the end's
    // letters and wall size; its markers are recorded under `name` and the end's side label.
    struct EndAnchorage {
        std::string text;  // F2 of its value
        int32_t marker = 0;
    };
    EndAnchorage AnchorageAt(bool start, bool top, int32_t dia, int32_t n, std::string_view name) {
        SetLetters(start ? Letters::Start : Letters::End);
        setup_.GirderLetterW = MaxMemberSizeAtNode(s_, start ? m_.StartPoint : m_.EndPoint);
        const float wide = Eval(wideFormula_);
        const int32_t kind = start ? m_.StartNodeKind : m_.EndNodeKind;
        const bool column = (kind == 1 && !(start ? m_.StartNodeNameAbove : m_.EndNodeNameAbove).empty()) ||
                            (kind == 2 && !(start ? m_.StartNodeName : m_.EndNodeName).empty());
        const bool outer = (start ? m_.StartLetter : m_.EndLetter) == "A";
        const bool isWide = column && (start ? m_.StartEndSize : m_.EndEndSize) >= wide &&
                            !(start ? leftTerminal_ : rightTerminal_);
        const std::string text = isWide ? Anchor(k_, outer ? kWideOuter : kWideInner, top)
                                        : Anchor(k_, (start ? left_ : right_).main, top);
        EndAnchorage a{F2(Eval(text))};
        if (!m_.HonsuMarkers.empty()) {
            AddHonsuRecords(w_, plan_, m_.MemberName, dia, n,
                            std::string(name) + (start ? leftLabel_ : rightLabel_));
            a.marker = FindSpecialSpecMarker(w_);
        }
        return a;
    }

    void EndAnchored(bool start, int32_t dia, int32_t n) {
        if (dia <= 0 || n <= 0) return;
        const char* name = start ? "上端部/左アンカ筋" : "上端部/右アンカ筋";
        Begin(dia);
        const Letters set = start ? Letters::Start : Letters::End;
        const EndAnchorage anchorage = AnchorageAt(start, true, dia, n, name);
        const int32_t marker = anchorage.marker;
        const std::string& a = anchorage.text;
        SetLetters(set);
        const std::string& haunchText = start ? m_.HaunchTextStart : m_.HaunchTextEnd;
        TopBarRow row(name, dia, n, {}, kHookEndTop, 0, marker,
                      start ? "/上端部左定着筋" : "/上端部右定着筋");
        if (haunch_ && !haunchText.empty()) {
            float& length = start ? m_.HaunchLengthStart : m_.HaunchLengthEnd;
            length = Eval(haunchText);
            row.pieces =
                start ? std::vector<std::string>{a, F2(length)} : std::vector<std::string>{F2(length), a};
        } else {
            const std::string e = F2(Counted(EndTopText(), dia, n, name));
            const std::string r = F2(Eval(EndRange(start)));
            row.pieces = start ? std::vector<std::string>{a, r, e} : std::vector<std::string>{e, r, a};
        }
        RowStep(row);
    }

    // One layer of loop C: its anchorages and the special lengths of its marked ends (0 where
    // an end has no marker).
    struct AnchoredLayer {
        int32_t dia, n;
        EndAnchorage left, right;
        std::string span;
        float leftSpecial, rightSpecial;
    };

    // Loop C: the through bars anchored at both ends; the special-spec ends have their own rows.
    // A bar within one stock length is one piece between them, a longer one is cut.
    void AnchoredBoth(int32_t dia, int32_t n) {
        if (dia <= 0 || n <= 0) return;
        Begin(dia);
        const EndAnchorage left = AnchorageAt(true, false, dia, n, "上主筋左定着");
        const std::string span = F2(m_.SpanL);
        const EndAnchorage right = AnchorageAt(false, false, dia, n, "上主筋右定着");
        const std::string hook = HookText(kHookMainTop);
        const float whole = Value(left.text + "+" + span + "+" + right.text + hook);
        float leftSpecial = 0, rightSpecial = 0;
        if (left.marker > 0) {
            setup_.LetterCG = m_.StartEndSize;
            leftSpecial = SpecialSpecLength(w_, left.text, dia, left.marker, 0);
        }
        if (right.marker > 0) {
            setup_.LetterCG = m_.EndEndSize;
            rightSpecial = SpecialSpecLength(w_, right.text, dia, right.marker, 0);
        }
        const AnchoredLayer l{dia, n, left, right, span, leftSpecial, rightSpecial};
        const bool jointed = whole - leftSpecial - rightSpecial > LongestStock(dia);
        if (left.marker == 0 && right.marker == 0) {
            if (jointed) {
                SplitAtMidSpan(l);
                return;
            }
            TopBarRow row("上主筋/両アンカ筋", dia, n, {left.text, span, right.text}, kHookMainTop, 0);
            row.joints = false;
            RowStep(row);
            return;
        }
        if (left.marker > 0) SpecialEndRows(true, left, dia, n, setup_.StaggerCountA, false, Letters::Start);
        if (jointed) {
            StockLengthPieces(l);
        } else if (left.marker > 0 && right.marker > 0) {
            TopBarRow row("上主筋/中央", dia, n,
                          {F2(Value(left.text + "+" + span + "+" + right.text) - leftSpecial - rightSpecial)},
                          kNoHook, 1);
            RowStep(row);
        } else if (left.marker > 0) {
            // The right-anchored piece: split by counter A, counted on counter B.
            AnchoredPieceRows(false, l, Value(left.text + "+" + span) - leftSpecial,
                              {setup_.StaggerCountA, false, true, setup_.StaggerCountB, false});
        } else {
            AnchoredPieceRows(true, l, Value(span + "+" + right.text) - rightSpecial,
                              {setup_.StaggerCountA, false, true, setup_.StaggerCountA, false});
        }
        if (right.marker > 0) SpecialEndRows(false, right, dia, n, setup_.StaggerCountA, false, Letters::End);
    }

    // The rows of a loop C piece anchored at one end and cut at `base` from it, half a lap at
    // the cut; the weld of a cut is counted on the piece to its right.
    void AnchoredPieceRows(bool start, const AnchoredLayer& l, float base, const Stagger& st,
                           std::optional<Letters> longLapSet = {}) {
        TopBarRow row(
            start ? "上主筋/左アンカ筋" : "上主筋/右アンカ筋", l.dia, l.n,
            start ? std::vector<std::string>{l.left.text, ""} : std::vector<std::string>{"", l.right.text},
            kHookMainTop, 0.5f);
        row.weldExtra = start ? 0 : 1;
        row.lapSet = start ? Letters::Start : Letters::End;
        row.longLapSet = longLapSet;
        LayerRows(row, start ? 1 : 0, base, start ? "上主筋/左アンカ筋L" : "上主筋/右アンカ筋L",
                  start ? "上主筋/左アンカ筋S" : "上主筋/右アンカ筋S", st);
    }

    // A loop C bar longer than a stock length without markers: cut at mid-span. Staggered, the
    // left pair is split by counter A and grows it; the right pair splits by the grown counter,
    // leaves it, and its L row laps with the centre letters.
    void SplitAtMidSpan(const AnchoredLayer& l) {
        const float half = m_.SpanL / 2;
        AnchoredPieceRows(true, l, half, {setup_.StaggerCountA, false, true, setup_.StaggerCountA, false});
        int32_t unchanged = 0;
        AnchoredPieceRows(false, l, half, {setup_.StaggerCountA, false, true, unchanged, false},
                          Letters::Centre);
    }

    // A loop C bar longer than a stock length with a marked end: between the special-spec end
    // rows, stock-length pieces. With both ends marked the rest is shared equally; with one,
    // the piece anchored at the other end must hold its anchorage and a quarter of the span
    // (and the stagger), else it is one stock length and the centre pieces share the rest.
    void StockLengthPieces(const AnchoredLayer& l) {
        const float longest = LongestStock(l.dia);
        const float remaining =
            Value(l.left.text + "+" + l.span + "+" + l.right.text) - l.leftSpecial - l.rightSpecial;
        int32_t count = 1;
        float rest = remaining;
        while (count < kMaxStockPieces && rest >= longest) {
            rest -= longest;
            ++count;
        }
        if (l.left.marker > 0 && l.right.marker > 0) {
            RowStep(TopBarRow("上主筋/中央", l.dia, count * l.n,
                              {FloatToStr3(remaining / static_cast<float>(count))}, kNoHook, 1));
            return;
        }
        const bool anchoredStart = l.left.marker == 0;
        const std::string& anchorage = anchoredStart ? l.left.text : l.right.text;
        const float minimum = Value(anchorage) + m_.SpanL / 4;
        const bool holds = (noStagger_ ? rest : rest - 0.25f) >= minimum;
        std::array<float, kMaxStockPieces> pieces{};
        const auto last = static_cast<std::size_t>(count - 1);
        std::fill_n(pieces.begin(), last,
                    holds ? longest : (remaining - longest) / static_cast<float>(std::max(count - 1, 1)));
        pieces[last] = holds || count == 1 ? rest : longest;
        const float straight =
            Value((noStagger_ ? F2(pieces[last]) : FloatToStr3(pieces[last])) + "-" + anchorage);

        // Lapped and welded by their own joints and one more after a marked start without
        // stagger, else by the cuts alone (one weld a piece).
        TopBarRow centre("上主筋/中央", l.dia, (count - 1) * l.n, {F2(pieces[0])}, kNoHook, 1);
        if (anchoredStart || !noStagger_) {
            centre.allowance = static_cast<float>(count - 1);
            centre.fixedJoints = true;
        }
        if (anchoredStart) {
            AnchoredPieceRows(true, l, straight,
                              {setup_.StaggerCountA, false, true, setup_.StaggerCountA, false});
            RowStep(centre);
        } else {
            RowStep(centre);
            int32_t unchanged = 0;  // the pair after a marked start leaves the counters
            AnchoredPieceRows(false, l, straight, {setup_.StaggerCountA, false, true, unchanged, false});
        }
    }

    // The special-spec end rows of an end: the anchorage with the marker's special length
    // (before it at the far end), one row, or an L row a quarter metre longer and an S row one
    // shorter (both, one of no bars too), split by the parity of `counter`, which grows by the pair.
    void SpecialEndRows(bool start, const EndAnchorage& a, int32_t dia, int32_t n, int32_t& counter,
                        bool evenLongHalf, Letters lapSet) {
        setup_.LetterCG = start ? m_.StartEndSize : m_.EndEndSize;
        setup_.EGPlace = start ? 1 : 2;
        const auto write = [&](std::string_view suffix, int32_t quarter, int32_t bars) {
            setup_.EGExtra = quarter;
            const std::string name = SpecialRowName(a.marker, suffix);
            const std::string formula =
                AddSpecialSpecBar(w_, a.text, m_.MemberName, dia, bars, a.marker, 0, name);
            TopBarRow row(name, dia, bars, {formula}, kNoHook, 0.5f);
            row.weldExtra = start ? 0 : 1;
            row.lapSet = lapSet;
            RowStep(row);
        };
        if (noStagger_) {
            write(start ? "/上主筋左定着筋" : "/上主筋右定着筋", 0, n);
            return;
        }
        LongShortRows(n, counter, evenLongHalf, true, counter, [&](bool isLong, int32_t bars) {
            write(start ? (isLong ? "/上主筋左定着筋L" : "/上主筋左定着筋S")
                        : (isLong ? "/上主筋右定着筋L" : "/上主筋右定着筋S"),
                  isLong ? 1 : -1, bars);
        });
    }

    // Loop F: the through bars continued at the start and anchored at the far end, from
    // mid-span; no stock-length test. Staggered by counter B, the L row taking n div 2 when it
    // is even.
    void AnchoredRight(int32_t dia, int32_t n) {
        if (dia <= 0 || n <= 0) return;
        Begin(dia);
        const EndAnchorage right = AnchorageAt(false, false, dia, n, "上主筋右定着");
        const std::string half = F2(0.5 * m_.SpanL);
        if (right.marker == 0) {
            TopBarRow row("上主筋/右アンカ筋", dia, n, {half, right.text}, kHookMainTop, 0.5f);
            row.weldExtra = 1;
            LayerRows(row, 0, 0.5f * m_.SpanL, "上主筋/右アンカ筋L", "上主筋/右アンカ筋S",
                      {setup_.StaggerCountB, true, true, setup_.StaggerCountB, true});
            return;
        }
        setup_.LetterCG = m_.EndEndSize;
        const float special = SpecialSpecLength(w_, right.text, dia, right.marker, 0);
        SpecialEndRows(false, right, dia, n, setup_.StaggerCountB, true, Letters::Start);
        RowStep(TopBarRow("上主筋/中央", dia, n, {F2(Value(half + "+" + right.text) - special)}, kHookMainTop,
                          1));
    }

    // A layer of group 2, anchored at the start and run on over the far-end member by `run`:
    // its pieces, hook, whole length, special length and stock-length test.
    struct LeftAnchoredLayer {
        EndAnchorage left;
        std::string span, end, run, hook;
        float whole = 0;
        float special = 0;  // the start anchorage with its special-spec length
        bool even = false;  // counter A even at the set-up
        bool tooLong = false;
    };
    LeftAnchoredLayer LeftLayer(int32_t dia, EndAnchorage left, std::string run) {
        LeftAnchoredLayer l{std::move(left), F2(m_.SpanL), F2(m_.EndEndSize), std::move(run),
                            HookText(kHookMainTop)};
        l.whole = Value(l.left.text + "+" + l.span + "+" + l.end + "+" + l.run + l.hook);
        l.even = setup_.StaggerCountA % 2 == 0;
        if (l.left.marker > 0) {
            setup_.LetterCG = m_.StartEndSize;
            l.special = SpecialSpecLength(w_, l.left.text, dia, l.left.marker, 0);
        }
        l.tooLong = l.whole - l.special > LongestStock(dia);
        return l;
    }

    // A long bar cut at mid-span: the start-anchored piece (name and the half span at piece 1
    // set here) and the extension piece. One pair when the joints are not staggered, else two
    // pairs with the cut a quarter metre beyond and before mid-span, the larger half first and
    // beyond when `even`. Counter A grows by a pair's bars after its anchored piece, counter B
    // too in staggered pairs when `countB`; the extension piece's first piece is the rest of the
    // span when `extensionTakesCut`.
    void MidSpanPairs(TopBarRow anchored, TopBarRow extension, bool even, bool extensionTakesCut,
                      bool countB) {
        const float half = 0.5f * m_.SpanL;
        const auto pair = [&](std::string_view name, int32_t bars, float z, bool staggered) {
            anchored.name = name;
            anchored.count = extension.count = bars;
            anchored.pieces[1] = F2(half + z);
            RowStep(anchored);
            setup_.StaggerCountA += bars;
            if (staggered && countB) setup_.StaggerCountB += bars;
            if (extensionTakesCut) extension.pieces[0] = F2(half - z);
            RowStep(extension);
        };
        const int32_t n = anchored.count;
        if (noStagger_) {
            pair("上主筋/左アンカ筋", n, 0, false);
            return;
        }
        const float z = even ? 0.25f : -0.25f;
        for (const auto& [bars, cut] : {std::pair{n - n / 2, z}, std::pair{n / 2, -z}})
            pair(cut > 0 ? "上主筋/左アンカ筋L" : "上主筋/左アンカ筋S", bars, cut, true);
    }

    // Loop D: the start-anchored bars of group 2 the next girder takes as its through bars, to
    // its mid-span. One piece when they fit a stock length, else cut at mid-span; a start
    // marker gives the special-spec end rows and the rest as the extension piece.
    void AnchoredLeft(int32_t dia, int32_t n) {
        if (dia <= 0 || n <= 0) return;
        Begin(dia);
        const LeftAnchoredLayer l =
            LeftLayer(dia, AnchorageAt(true, false, dia, n, "上主筋左定着"), F2(m_.NextClearLength / 2));
        const std::string& u = l.left.text;
        if (l.left.marker > 0) {
            SpecialEndRows(true, l.left, dia, n, setup_.StaggerCountA, false, Letters::Start);
            TopBarRow extension("上主筋/右伸び筋", dia, n,
                                {F2(Value(u + "+" + l.span) - l.special), l.end, l.run}, kHookMainTop, 1);
            extension.jointLength = l.whole - l.special;
            extension.lapSet = l.tooLong ? Letters::Centre : Letters::Start;
            RowStep(extension);
            return;
        }
        if (l.tooLong) {
            TopBarRow anchored("", dia, n, {u, ""}, kHookMainTop, 0.5f);
            anchored.weldExtra = 0;
            MidSpanPairs(
                anchored,
                TopBarRow("上主筋/右伸び筋", dia, n, {F2(m_.SpanL / 2), l.end, l.run}, kHookMainTop, 1),
                l.even, false, false);
            return;
        }
        TopBarRow row("上主筋/左アンカ伸筋", dia, n, {u, l.span, l.end, l.run}, kHookMainTop, 0.5f);
        row.weldExtra = 0;
        if (noStagger_) {
            row.lapSet = Letters::Start;
            RowStep(row);
            return;
        }
        // The quarter metre goes after the hook in the L row, before it in the S row.
        LongShortRows(n, setup_.StaggerCountA, false, true, setup_.StaggerCountA,
                      [&](bool isLong, int32_t bars) {
                          TopBarRow r = row;
                          r.name = isLong ? "上主筋/左アンカ伸筋L" : "上主筋/左アンカ伸筋S";
                          r.count = bars;
                          r.pieces.back() = l.run + (isLong ? l.hook + "+0.25" : "-0.25");
                          r.hookRow = isLong ? kNoHook : kHookMainTop;
                          RowStep(r);
                      });
    }

    // Loop E: the start-anchored bars of group 2 carried past what the next girder takes, into
    // its end zone. One piece when they fit, else cut at mid-span; a start marker gives the
    // special-spec end rows and the main piece (an L and an S row, split by counter B).
    void AnchoredLeftIntoNextEnd(int32_t dia, int32_t n) {
        if (dia <= 0 || n <= 0) return;
        Begin(dia);
        EndAnchorage left = AnchorageAt(true, false, dia, n, "上主筋左定着");
        const NextZone zone = NextEndZone(dia, n, {}, Letters::Start);
        const LeftAnchoredLayer l =
            LeftLayer(dia, std::move(left), zone.top.empty() ? zone.range : zone.range + "+" + zone.top);
        const bool whole = !l.tooLong && l.left.marker == 0;
        // The records of the end-top text carry the name of the piece that runs into the zone (its
        // one-row name when it is staggered), booked once the length has chosen the piece.
        m_.HonsuMarkers = zone.markers;
        BookMarkers(dia, n, whole ? "上主筋/左ア伸筋+端部" : "上主筋/右伸び筋+端部");
        const std::string& u = l.left.text;
        if (whole) {
            TopBarRow row("上主筋/左ア伸筋+端部", dia, n, {u, l.span, l.end, l.run}, kHookMainTop, 0.5f);
            row.weldExtra = 0;
            row.lapSet = noStagger_ ? Letters::Start : Letters::Centre;
            RowStep(row);
            return;
        }
        if (l.left.marker == 0) {
            TopBarRow anchored("", dia, n, {u, ""}, kHookMainTop, 0.5f);
            anchored.weldExtra = 0;
            MidSpanPairs(anchored,
                         TopBarRow("上主筋/右伸び筋+端部", dia, n, {"", l.end, l.run}, kHookMainTop, 1),
                         l.even, true, true);
            return;
        }
        // A long bar leaves counter A as it is after the special-spec end rows.
        int32_t unchanged = setup_.StaggerCountA;
        SpecialEndRows(true, l.left, dia, n, l.tooLong ? unchanged : setup_.StaggerCountA, false,
                       Letters::Start);
        const float rest = Value(l.span + "+" + u) - l.special;
        TopBarRow main("上主筋/右伸び筋+端部", dia, n, {F2(rest), l.end, l.run}, kHookMainTop, 1);
        main.jointLength = l.whole - l.special;
        main.lapSet = l.tooLong ? Letters::Centre : Letters::Start;
        if (noStagger_) {
            RowStep(main);
            return;
        }
        LongShortRows(n, setup_.StaggerCountB, true, false, setup_.StaggerCountB,
                      [&](bool isLong, int32_t bars) {
                          main.name = isLong ? "上主筋/右伸+端部筋L" : "上主筋/右伸+端部筋S";
                          main.count = bars;
                          main.pieces[0] = F2(rest + (isLong ? 0.25f : -0.25f));
                          RowStep(main);
                      });
    }

    // The far end's own zone of loops I and J: haunch length, or end-top length and range.
    struct OwnZone {
        std::string top, range;
    };
    OwnZone FarEndZone(int32_t dia, int32_t n, std::string_view name) {
        SetLetters(Letters::End);
        OwnZone z;
        if (haunch_ && !m_.HaunchTextEnd.empty()) {
            m_.HaunchLengthEnd = Eval(m_.HaunchTextEnd);
            z.range = F2(m_.HaunchLengthEnd);
            return z;
        }
        z.top = F2(Counted(EndTopText(), dia, n, name));
        z.range = F2(Eval(EndRange(false)));
        return z;
    }

    void LoopI(int32_t dia, int32_t n) {
        if (dia <= 0 || n <= 0) return;
        const char* name = "上端部/右通し筋";
        Begin(dia);
        const OwnZone own = FarEndZone(dia, n, name);
        const NextZone next = NextEndZone(dia, n, name);
        TopBarRow row(name, dia, n, {}, kHookEndTop, 0);
        if (!own.top.empty()) row.pieces.push_back(own.top);
        row.pieces.insert(row.pieces.end(), {own.range, F2(m_.EndEndSize), next.range});
        if (!next.top.empty()) row.pieces.push_back(next.top);
        RowStep(row);
    }

    void LoopJ(int32_t dia, int32_t n) {
        if (dia <= 0 || n <= 0) return;
        const char* name = "上端部/右端部+主筋";
        Begin(dia);
        const OwnZone own = FarEndZone(dia, n, name);
        TopBarRow row(name, dia, n, {}, kHookEndTop, 0);
        if (!own.top.empty()) row.pieces.push_back(own.top);
        row.pieces.insert(row.pieces.end(), {own.range, F2(m_.EndEndSize), std::string()});
        LayerRows(row, row.pieces.size() - 1, m_.NextClearLength * 0.5f, "上端部/右端部+主筋L",
                  "上端部/右端部+主筋S", {setup_.StaggerCountA, false, false, setup_.StaggerCountA, true});
    }

    void LoopK(int32_t dia, int32_t n) {
        if (dia <= 0 || n <= 0) return;
        const char* name = "上中央/トップ筋";
        Begin(dia);
        setup_.GirderLetterH = m_.GirderB;
        setup_.GirderLetterA = m_.GirderA;
        setup_.LetterCG = std::max(m_.StartEndSize, m_.EndEndSize);
        const std::string e = F2(Counted(CentreTopText(), dia, n, name));
        std::string r;
        if (RangeText(1) != "*") {
            SetLetters(Letters::Centre);
            r = F2(Eval(RangeText(1)));
        } else {
            SetLetters(Letters::Start);
            const float s = Eval(EndRange(true));
            SetLetters(Letters::End);
            const float f = Eval(EndRange(false));
            r = F2(m_.SpanL - s - f);
        }
        RowStep(TopBarRow(name, dia, n, {e, r, e}, kHookEndTop, 0));
    }

    LineMemberScene& s_;
    CalcWork& w_;
    MemberWork& m_;
    MemberSetup& setup_;
    const bool haunch_;
    const FloorSpans plan_;
    ShiyoPage page_ = ShiyoPage::Beam;
    std::string wideFormula_, pieces_;
    bool noStagger_ = false;
    EndChoice left_, right_;
    bool leftTerminal_ = false, rightTerminal_ = false;
    std::string leftLabel_, rightLabel_;
    std::size_t k_ = 0;
    int32_t t_ = 0;
};

}  // namespace

void StartGirderTopBarsFloor(CalcWork& w) {
    w.Setup.StaggerLine = -1;
    w.Setup.StaggerCountA = w.Setup.StaggerCountB = 0;
    w.Setup.WallIndexFloor = 0;
}

void StartGirderSpanLine(CalcWork& w, int32_t line) {
    if (line == w.Setup.StaggerLine) return;
    w.Setup.StaggerLine = line;
    w.Setup.StaggerCountA = w.Setup.StaggerCountB = 0;
}

uint8_t IsGirderFullyAnchored(CalcWork& w, std::string_view name) {
    if (name.empty()) return 1;
    w.Setup.ShiyoKind = static_cast<int32_t>(ShiyoPage::Beam);
    if (!w.Shiyo) return 0;
    const ShiyoPage page = PageOfName(name);
    const GirderRulePlace p = PlaceOf(*w.Shiyo, page, w.CalcFloor, name);
    return w.Shiyo->Rules.At(page, kGradeColumns - 1, p.spec, p.namePage).Flag(BeamFieldsOf(page).fullAnchor);
}

void PrepareTopBarGroups(CalcWork& w, const AnchorRule& rule) {
    MemberWork& m = w.Member;
    const float drop = m.GirderF > 0 ? m.GirderB + m.StripFootingHeight - m.GirderF : 0;
    const auto neighbour = [](float level, float depth, float dimF) {
        return dimF > 0 ? level - (depth - dimF) : level;
    };
    PrepareGroups(w, rule,
                  {m.TopBars,
                   m.PrevTopBars,
                   {&m.NextTopBars, &m.NextTopBarsCentre, &m.NextTopBarsFar},
                   m.TopBarGroupSpec,
                   m.TopBarGroupCount,
                   m.TopBarCarryOver,
                   m.TopLevelStart - drop,
                   m.TopLevelEnd - drop,
                   neighbour(m.PrevTopLevel, m.PrevDepth, m.PrevDimF),
                   neighbour(m.NextTopLevel, m.NextDepth, m.NextDimF),
                   0.01f,
                   0.1f});
}

void PrepareBottomBarGroups(CalcWork& w, const AnchorRule& rule) {
    MemberWork& m = w.Member;
    const float rise = m.GirderF < 0 ? m.GirderB + m.StripFootingHeight - std::fabs(m.GirderF) : 0;
    const auto neighbour = [](float level, float depth, float dimF) {
        return dimF < 0 ? level + (depth - std::fabs(dimF)) : level;
    };
    PrepareGroups(w, rule,
                  {m.BottomBars,
                   m.PrevBottomBars,
                   {&m.NextBottomBars, &m.NextBottomBarsCentre, &m.NextBottomBarsFar},
                   m.BottomBarGroupSpec,
                   m.BottomBarGroupCount,
                   m.BottomBarCarryOver,
                   m.BottomLevelStart - m.StripFootingHeight + rise,
                   m.BottomLevelEnd - m.StripFootingHeight + rise,
                   neighbour(m.PrevBottomLevel, m.PrevDepth, m.PrevDimF),
                   neighbour(m.NextBottomLevel, m.NextDepth, m.NextDimF),
                   0.01f,
                   0.01f});
}

void LoadAnchorageTexts(CalcWork& w, std::string_view name, int32_t row) {
    if (!w.Shiyo) return;
    const ShiyoPage page = PageOfName(name);
    const GirderRulePlace p = PlaceOf(*w.Shiyo, page, w.CalcFloor, name);
    const std::string& grade =
        row >= 1 && row <= kMaxRow ? Defaults().BarGradeNames[static_cast<std::size_t>(row)] : std::string();
    const int column = GradeColumnFor(w.Shiyo->Rules, page, p.spec, p.namePage, grade).column;
    const ShiyoRule& r = w.Shiyo->Rules.At(page, column, p.spec, p.namePage);
    const BeamFields& f = BeamFieldsOf(page);
    auto& slots = w.Member.TopRangeTexts;
    for (std::size_t i = 0; i < 6; ++i) slots[i] = r.Text(f.range + i * kTextSlot);
    const std::size_t theirs = page == ShiyoPage::GroundBeam ? 6 : 8;
    const std::size_t ours = w.Member.GirderKind == 1 ? 6 : 8;
    for (std::size_t slot : {theirs, ours}) {
        slots[slot] = r.Text(f.extra);
        slots[slot + 1] = r.Text(f.extra + kTextSlot);
    }
}

float MaxMemberSizeAtNode(LineMemberScene& s, int32_t node) {
    float result = kNoWallAtNode;
    const int32_t floor = s.Work.CalcFloor;
    if (floor < 1 || floor > kMaxFloors) return result;
    const CalcFloorPlan& plan = s.Plans.Floors[static_cast<std::size_t>(floor)];
    const std::span<const int32_t> lines = s.Plans.FszData[static_cast<std::size_t>(floor)].SpansPerLine;
    const int32_t own = GetSpanLine(s.Work.Member.FirstSpan, lines);
    for (int32_t i : WallSpansAt(s, plan, node)) {
        const int32_t line = GetSpanLine(i, lines);
        if (line == own) continue;
        const int32_t first = GetLineFirstSpan(line, lines);
        int32_t start = std::max(first, 0);
        for (int32_t j = i; j >= first && j >= 0; --j)
            if (WallNodesOf(plan.PlanSpans[static_cast<std::size_t>(j)].Span).start >= 0) {
                start = j;
                break;
            }
        const std::string name = plan.PlanSpans[static_cast<std::size_t>(start)].Span.WallName.Text();
        if (name.empty()) continue;
        result = std::max(result, WallThicknessByName(s, name));
    }
    return result;
}

void CalcGirderTopBars(LineMemberScene& s, uint8_t haunchToTop) { TopBarsRun(s, haunchToTop).Run(); }

}  // namespace tesk
