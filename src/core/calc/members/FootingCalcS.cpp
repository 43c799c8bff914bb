#include "core/calc/members/FootingCalcS.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/base/BaseSub.h"
#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/calc/CalcBarCounts.h"
#include "core/calc/CalcFormulas.h"
#include "core/calc/CalcFrame.h"
#include "core/calc/CalcJoints.h"
#include "core/calc/CalcLength.h"
#include "core/calc/CalcOptions.h"
#include "core/shiyo/ShiyoSelect.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

constexpr float kNoRubble = 9999.0f;
constexpr float kUnsetLevel = 9000.0f;  // plan levels above it are not set
constexpr int32_t kUnconsumed = 9999;
constexpr float kSamePlace = 0.01f;  // m: a point of the floor above stands on the footing

enum BarGroup { kBaseX, kBaseY, kHakamaX, kHakamaY, kDiagonal, kHoop };

struct GroupNames {
    const char* isolated;
    const char* strip;
};
constexpr std::array<GroupNames, 6> kGroupNames{{{"横ベース筋", "ベース筋"},
                                                 {"縦ベース筋", "配力筋"},
                                                 {"横ハカマ筋", "横ハカマ筋"},
                                                 {"縦ハカマ筋", "縦ハカマ筋"},
                                                 {"ダイヤ筋", "ダイヤ筋"},
                                                 {"フープ筋", "フープ筋"}}};

std::string Up2(double v) { return FloatToStrUp2(static_cast<float>(v)); }

bool Strip(const MemberWork& m) { return m.StripFootingPass != 0; }

FootingContext ContextOf(TCalcMenu& menu) {
    const CalcUnitState& u = CalcVars();
    return FootingContext{*menu.Work, menu.Cond.SuteconPanel, u.YoboriPattern, u.YoboriFix};
}

std::string_view TrimControls(std::string_view s) {
    static const std::string kBlanks = [] {
        std::string b(" ");
        for (char ch = 1; ch < 32; ++ch) b += ch;
        return b;
    }();
    return Trim(s, kBlanks);
}

// The plan points of the floor by name, and the points of the floor above by position, so that
// every placement and the column over it are found without walking the lists.
class FloorPoints {
  public:
    FloorPoints(TCalcMenu& menu, int32_t floor)
        : points_(menu.Plans->Floors[static_cast<std::size_t>(floor)]) {
        const auto& pts = points_.PlanPoints;
        for (std::size_t i = 0; i < pts.size(); ++i)
            if (pts[i].NodeState != -1) byName_[std::string(pts[i].Name.Sjis())].indexes.push_back(i);
        if (floor < menu.FloorCount && floor + 1 <= kMaxFloors) {
            above_ = &menu.Plans->Floors[static_cast<std::size_t>(floor + 1)].PlanPoints;
            for (std::size_t i = 0; i < above_->size(); ++i)
                cells_[Cell((*above_)[i].X, (*above_)[i].Y)].push_back(i);
        }
    }

    // The next unconsumed placement of the Shift-JIS name, consumed; -1 for none.
    int64_t Take(const std::string& sjisName) {
        auto it = byName_.find(sjisName);
        if (it == byName_.end()) return -1;
        Placements& p = it->second;
        auto& pts = points_.PlanPoints;
        while (p.next < p.indexes.size()) {
            const std::size_t i = p.indexes[p.next++];
            if (pts[i].State > 9000) {
                pts[i].State = 0;
                return static_cast<int64_t>(i);
            }
        }
        return -1;
    }

    // The name of the first point of the floor above within kSamePlace of (x, y).
    std::string NameAbove(float x, float y) const {
        if (!above_) return "";
        const int64_t cx = CellOf(x), cy = CellOf(y);
        std::size_t best = above_->size();
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy) {
                auto it = cells_.find(Key(cx + dx, cy + dy));
                if (it == cells_.end()) continue;
                for (std::size_t i : it->second) {
                    const FszPointRecord& p = (*above_)[i];
                    if (i < best && std::fabs(p.X - x) < kSamePlace && std::fabs(p.Y - y) < kSamePlace)
                        best = i;
                }
            }
        return best < above_->size() ? (*above_)[best].Name.Text() : "";
    }

    const CalcFloorPlan& Plan() const { return points_; }

  private:
    struct Placements {
        std::vector<std::size_t> indexes;
        std::size_t next = 0;
    };
    // Positions beyond any plan share one cell; they still compare by their coordinates.
    static int64_t CellOf(float v) {
        return std::fabs(v) < 1e6f ? static_cast<int64_t>(std::floor(v / kSamePlace)) : 0;
    }
    static int64_t Key(int64_t cx, int64_t cy) { return cx * 1000003 + cy; }
    static int64_t Cell(float x, float y) { return Key(CellOf(x), CellOf(y)); }

    CalcFloorPlan& points_;
    std::unordered_map<std::string, Placements> byName_;
    const std::vector<FszPointRecord>* above_ = nullptr;
    std::unordered_map<int64_t, std::vector<std::size_t>> cells_;
};

// The last entry of every name of the footing list.
class FootingEntries {
  public:
    explicit FootingEntries(const TCalcMenu& menu) {
        for (const FootingLstRecord& e : menu.Lists.Lists.Footings) last_[e.Name.text] = &e;
    }
    const FootingLstRecord* Of(const std::string& name) const {
        auto it = last_.find(name);
        return it == last_.end() ? nullptr : it->second;
    }

  private:
    std::unordered_map<std::string, const FootingLstRecord*> last_;
};

// SelectFootingSpec for the member's name, once for a run of members of the same name.
class SpecOfName {
  public:
    void Select(TCalcMenu& menu) {
        const std::string& name = menu.Work->Member.MemberName;
        if (selected_ && name == name_) return;
        SelectFootingSpec(menu);
        name_ = name;
        selected_ = true;
    }

  private:
    std::string name_;
    bool selected_ = false;
};

float FloorGroundLevel(int32_t floor) {
    const auto& levels = Building().ProjectHeader.GroundLevels;
    if (floor < 0 || static_cast<std::size_t>(floor) >= levels.size()) return 0;
    return levels[static_cast<std::size_t>(floor)];
}

// The placement of MemberName: the point values, the entry and the name of the column above.
bool FindFootingPoint(TCalcMenu& menu, FloorPoints& points, const FootingLstRecord* entry) {
    MemberWork& m = menu.Work->Member;
    const int64_t found = points.Take(Utf8ToSjis(m.MemberName));
    if (found < 0) return false;
    const auto i = static_cast<std::size_t>(found);
    const CalcFloorPlan& plan = points.Plan();
    const FszPointRecord& p = plan.PlanPoints[i];
    m.PointIndex = static_cast<int32_t>(i);
    LoadFootingEntry(menu, entry);
    m.PlanBelowThickness = i < plan.PlanRubble.size() ? plan.PlanRubble[i] : kNoRubble;
    m.GroundLevel = p.GroundLevel > kUnsetLevel ? FloorGroundLevel(menu.Work->CalcFloor) : p.GroundLevel;
    m.FootingBottomLevel = p.Level > kUnsetLevel ? m.FootingH3 : p.Level;
    m.UpperColumnName = points.NameAbove(p.X, p.Y);
    return true;
}

// The below-member items of the member's location, slot by slot; an isolated footing whose
// location has no rubble item gets the rubble of its point.
void CalcBelowItems(FootingContext& c) {
    const int32_t location = c.w.Member.MemberSpecType;
    bool rubble = false;
    for (int32_t s = 1; s <= 10; ++s) {
        const int32_t item = BelowItemAt(location, s);
        if (item == 1) {
            CalcLevellingConcrete(c);
            CalcLevellingFormwork(c);
        } else if (item == 2) {
            CalcGroundWork(c);
        } else if (item == 3) {
            CalcRubbleConcrete(c);
            CalcRubbleFormwork(c);
            rubble = true;
        } else if (item >= 4) {
            CalcUserBelowItem(c, s, item);
        }
    }
    if (!rubble && !Strip(c.w.Member) && c.w.Member.RubbleThickness > 0) {
        CalcRubbleConcrete(c);
        CalcRubbleFormwork(c);
    }
}

// The share of its plan A x B that the shape covers, which shortens the mean bar lengths.
float PlanShare(const MemberWork& m, float cornerArea) {
    const float A = m.FootingA, B = m.FootingB, AB = A * B;
    switch (m.FootingShape) {
        case 1:
        case 4:
            return 1;
        case 2:
        case 3:
            return AB == 0 ? 0 : (AB - cornerArea) / AB;
        case 5:
            return AB == 0 ? 0 : (A + m.FootingZ) / 2 * B / AB;
        default:
            return 0;
    }
}

float HoopLength(const MemberWork& m, float c0) {
    const float a = m.FootingA - 2 * c0, b = m.FootingB - 2 * c0;
    switch (m.FootingShape) {
        case 1:
        case 3:
            return a * 2 + b * 2;
        case 2:
        case 4:
            return a * 2 + b * 2 - FootingCornerSides(m) + FootingCornerDiagonals(m);
        case 5: {
            const float dz = m.FootingA - m.FootingZ;
            return a + b + (m.FootingZ - 2 * c0) + std::sqrt(dz * dz + b * b);
        }
        default:
            return 0;
    }
}

// The length text of a bar of the group before its extra lengths, hooks and laps.
std::string GroupBaseText(const MemberWork& m, const MemberSetup& s, BarGroup group) {
    const float c0 = s.SpecCover[0], c1 = s.SpecCover[1], C = m.FootingBaseHeight, C2 = m.FootingSlopeHeight;
    const bool strip = Strip(m);
    // Mean bar lengths across x and y; the bars along a strip run its gross length.
    const float share = PlanShare(m, FootingCornerArea(m)), Lx = m.FootingA * share;
    const bool rectangle = m.FootingShape == 1 || m.FootingShape == 4;
    const float Ly = strip && rectangle ? m.StripGrossLength : m.FootingB * share;
    switch (group) {
        case kBaseX:
            return Up2(Lx - 2 * c0);
        case kBaseY:
            return strip ? Up2(Ly) : Up2(Ly - 2 * c0);
        case kHakamaX: {
            float W = Lx - 2 * c0;
            if (C2 != 0) {
                const float T = strip ? m.StripGirderWidth : m.SizeX;
                W = 2 * std::sqrt((Lx - T) / 2 * (Lx - T) / 2 + C2 * C2) + T;
            }
            return Up2(C - c1) + "*2+" + Up2(W);
        }
        case kHakamaY: {
            float W = Ly - 2 * c0;
            if (C2 != 0)
                W = strip ? Ly : 2 * std::sqrt((Ly - m.SizeY) / 2 * (Ly - m.SizeY) / 2 + C2 * C2) + m.SizeY;
            return Up2(C - c1) + "*2+" + Up2(W);
        }
        case kDiagonal: {
            const float a = m.FootingA - 2 * c0, b = m.FootingB - 2 * c0;
            return Up2(std::sqrt(a * a + b * b));
        }
        case kHoop:
            return Up2(HoopLength(m, c0));
    }
    return "";
}

// One bar row of the group: `bars` bars of diameter row `row`.
void AddFootingBarRow(FootingContext& c, const FloorSpans& plan, BarGroup group, int32_t row, int32_t bars) {
    CalcWork& w = c.w;
    if (row < 0 || row > kBarRowSlots) return;
    const MemberWork& m = w.Member;
    MemberSetup& s = w.Setup;
    const auto g = static_cast<std::size_t>(group);
    const std::string name = Strip(m) ? kGroupNames[g].strip : kGroupNames[g].isolated;
    const std::string& dia = Defaults().MxRangeData.DiaNames[static_cast<std::size_t>(row)];
    s.KikakuNo = GetKikakuNo(w, s.ShiyoKind, row);
    const auto k = static_cast<std::size_t>(s.KikakuNo >= 0 && s.KikakuNo < kGradeColumns ? s.KikakuNo : 0);
    const int32_t diameter = DiameterOfRow(row);

    const float extra = EvalLengthText(w, s.SpecFootingExtra[k][g], diameter);
    if (!w.Member.HonsuMarkers.empty())
        AddHonsuRecords(
            w, plan, m.MemberName, row,
            static_cast<int32_t>(std::min<int64_t>(2 * int64_t{bars}, std::numeric_limits<int32_t>::max())),
            name);
    const float hook = s.SpecFootingHookOn[k][g] ? EvalLengthText(w, s.SpecHook[k], diameter) : 0;

    std::string formula = GroupBaseText(m, s, group);
    if (extra != 0) formula += "+" + Up2(extra) + "*2";
    if (hook != 0) formula += "+" + Up2(hook) + "*2";
    uint8_t welded = 0;
    const int32_t joints = JointCount(row, s.SpecWeldFrom[k], welded, static_cast<float>(c.Value(formula)));
    const std::string pieces = std::to_string(m.MemberPieces);
    std::string weld;
    if (welded) {
        weld = std::to_string(static_cast<int64_t>(joints) * bars * m.MemberPieces);
    } else if (joints > 0) {
        formula += "+" + Up2(EvalLengthText(w, s.SpecLap[k], diameter)) + "*" + std::to_string(joints);
    }
    const std::string count = Up2(c.Value(formula)) + "*" + std::to_string(bars) + "*" + pieces;
    WriteBarRow(w, {name, dia, formula, "=" + count, weld, Up2(c.Value(count))});
}

// The four mat and skirt groups: counts as entered, or by pitch over `span`.
void CalcCountedRows(FootingContext& c, const FloorSpans& plan, BarGroup group, float span) {
    const IronRow& r = c.w.Member.FootingRows[static_cast<std::size_t>(group)];
    if (r.NumberKind == 0) return;
    if (r.PitchMode == 0) {
        AddFootingBarRow(c, plan, group, r.Dia1, r.Number1);
        if (r.NumberKind == 2) AddFootingBarRow(c, plan, group, r.Dia2, r.Number2);
    } else if (r.PitchMode == 1) {
        const int32_t n = BarCountByPitch(span, r.Number1, c.w);
        if (r.NumberKind == 1) {
            AddFootingBarRow(c, plan, group, r.Dia1, n);
        } else if (r.NumberKind == 2) {
            AddFootingBarRow(c, plan, group, r.Dia1, n - n / 2);
            AddFootingBarRow(c, plan, group, r.Dia2, n / 2);
        } else {
            AddFootingBarRow(c, plan, group, r.Dia1, 0);
        }
    } else {
        AddFootingBarRow(c, plan, group, r.Dia1, 0);
        if (r.NumberKind == 2) AddFootingBarRow(c, plan, group, r.Dia2, 0);
    }
}

void CalcEnteredRows(FootingContext& c, const FloorSpans& plan, BarGroup group) {
    const IronRow& r = c.w.Member.FootingRows[static_cast<std::size_t>(group)];
    if (r.NumberKind == 0) return;
    AddFootingBarRow(c, plan, group, r.Dia1, r.Number1);
    if (r.NumberKind == 2) AddFootingBarRow(c, plan, group, r.Dia2, r.Number2);
}

// The quantities of the member after its lines: earthwork, bars, added formulas, close.
void FinishFootingMember(TCalcMenu& menu, FootingContext& c, const FloorSpans& plan,
                         const CalcRunSettings& run) {
    CalcWork& w = c.w;
    CalcFootingEarthwork(c);
    w.Member.RowNo = 0;
    if (Strip(w.Member)) w.Member.FootingB = w.Member.StripLength;
    CalcBaseXRows(c, plan);
    CalcBaseYRows(c, plan);
    CalcHakamaXRows(c, plan);
    CalcHakamaYRows(c, plan);
    CalcFootingDiaRows(c, plan);
    CalcFootingHoopRows(c, plan);
    CalcAddFormulasByPageRule(w);
    CloseFootingMember(menu, run);
}

void IsolatedPass(TCalcMenu& menu, FootingContext& c, const FloorSpans& plan, const CalcRunSettings& run,
                  int32_t maxSteps) {
    CalcWork& w = c.w;
    MemberWork& m = w.Member;
    auto& pts = menu.Plans->Floors[static_cast<std::size_t>(w.CalcFloor)].PlanPoints;
    const auto& entries = menu.Lists.Lists.Footings;
    if (pts.empty() || entries.empty()) return;
    for (FszPointRecord& p : pts) p.State = kUnconsumed;
    FloorPoints points(menu, w.CalcFloor);
    const FootingEntries named(menu);
    SpecOfName spec;
    std::size_t k = 0;
    for (int32_t step = 0; k < entries.size(); ++step) {
        if (step == maxSteps) {
            Messages().Error(Building().FloorNames[static_cast<std::size_t>(w.CalcFloor)] + "の" +
                             kFootingName + "は" + std::to_string(maxSteps) +
                             "回を超えたため、残りは計算されません。");
            return;
        }
        m.MemberIndex = static_cast<int32_t>(k);
        m.MemberName = entries[k].Name.text.substr(0, 6);
        m.PlanBelowThickness = kNoRubble;
        const FootingLstRecord* entry = named.Of(m.MemberName);
        if (!FindFootingPoint(menu, points, entry) || m.MemberName.empty()) {
            ++k;
            continue;
        }
        FrameMember(w, [&] {
            m.MemberPieces = 1;
            spec.Select(menu);
            LoadFootingEntry(menu, entry);
            LoadFootingTop(menu);
            CalcFootingConcrete(c);
            CalcFootingFormwork(c);
            CalcBelowItems(c);
            FinishFootingMember(menu, c, plan, run);
        });
    }
}

void StripPass(TCalcMenu& menu, FootingContext& c, const FloorSpans& plan, const CalcRunSettings& run) {
    CalcWork& w = c.w;
    MemberWork& m = w.Member;
    w.StripFootings.clear();
    LoadStripFootings(w, run.WorkDir);
    const FootingEntries named(menu);
    SpecOfName spec;
    for (const StripFootingRecord& r : w.StripFootings) {
        m.MemberPieces = 1;
        m.StripFootingPass = 1;
        m.MemberName = r.Name.Text();
        m.PlanBelowThickness = kNoRubble;
        const FootingLstRecord* entry = named.Of(m.MemberName);
        if (!entry) continue;
        FrameMember(w, [&] {
            spec.Select(menu);
            LoadFootingEntry(menu, entry);
            m.FootingShape = 1;
            m.StripLength = r.Length;
            m.StripGrossLength = r.GrossLength;
            m.StripGirderWidth = r.GirderWidth;
            m.StripGirderDepth = r.GirderDepth;
            m.StripLevelDiff = r.LevelDiff;
            m.StripGirderConcrete = r.GirderConcrete;
            m.StripClearLength = r.ClearLength;
            m.StripMeanLevel = r.MeanLevel;
            m.StripLabel = r.Label.Text();
            CalcFootingConcrete(c);
            CalcFootingFormwork(c);
            if (m.StripLength > 0) CalcBelowItems(c);
            FinishFootingMember(menu, c, plan, run);
        });
    }
}

// The totals record of a connection deduction: nothing but the negated formwork areas.
MemberTotalRecord DeductionRecord(const char* name, std::array<float, kTypeSlots>& areas) {
    MemberTotalRecord t;
    t.Name.Set(name);
    t.Q.Pieces = kDeductionPieces;
    auto zero = [](auto& fields) {
        for (auto& f : fields) f.Set("0.00");
    };
    zero(t.Q.Concrete);
    zero(t.Q.Earthwork);
    zero(t.Q.Below);
    zero(t.Q.Rebar);
    zero(t.Q.Welds);
    for (std::size_t i = 0; i < kTypeSlots; ++i) {
        if (areas[i] < 0) areas[i] = 0;
        t.Q.Formwork[i].Set(FloatToStrUp2(-areas[i]));
    }
    return t;
}

template <std::size_t F, std::size_t C, std::size_t V>
void ClearLine(FszStr<F>& formula, FszStr<C>& count, FszStr<V>& value) {
    formula.Clear();
    count.Clear();
    value.Clear();
}

void ClearLine(MemoLine& line) { ClearLine(line.Formula, line.Count, line.Value); }

void ClearPart(MemoPart& part) {
    ClearLine(part.Main);
    for (std::size_t i = 0; i < kMemoRows; ++i) {
        ClearLine(part.RowFormulas[i], part.RowCounts[i], part.RowValues[i]);
        part.RowNames[i].Clear();
    }
}

void ApplyRunOptions(const CalcConditions& cond, MemoBlock& memo) {
    if (cond.ConCalc == 0) ClearPart(memo.Concrete);
    if (cond.KataCalc == 0) ClearPart(memo.Formwork);
    if (cond.IronCalc == 0) {
        for (std::size_t i = 0; i < kMemoBarRows; ++i) {
            ClearLine(memo.BarFormulas[i], memo.BarCounts[i], memo.BarValues[i]);
            memo.BarNames[i].Clear();
            memo.BarDias[i].Clear();
            memo.BarWelds[i].Clear();
        }
        for (std::size_t i = 0; i < kMemoAddedBars; ++i) {
            ClearLine(memo.AddedFormulas[i], memo.AddedCounts[i], memo.AddedValues[i]);
            memo.AddedDias[i].Clear();
            memo.AddedNames[i].Clear();
            memo.AddedWelds[i].Clear();
        }
    }
    if (cond.SuteChiCalc == "0")
        for (MemoLine* line : {&memo.GroundWork, &memo.Stecon, &memo.SteconFormwork}) ClearLine(*line);
    if (cond.EarthMode == 1 || cond.EarthMode == 2)
        for (MemoLine* line : {&memo.Excavation, &memo.Backfill}) ClearLine(*line);
    if (cond.EarthMode == 2)
        for (MemoLine* line : {&memo.Surplus, &memo.Fill}) ClearLine(*line);
}

void AddRebar(std::string_view dia, std::string_view value, MemberAmounts& a) {
    if (dia.empty()) return;
    const int32_t r = DiameterRowOfName(SjisToUtf8(dia));
    if (r >= 1 && r <= kBarRowSlots) a.Rebar[static_cast<std::size_t>(r - 1)] += QuantityValue(value);
}

void AddWeld(CalcGasStrings& slots, std::string_view dia, std::string_view weld, MemberAmounts& a) {
    if (weld.empty()) return;
    const int32_t k = GasStringSlot(slots, SjisToUtf8(dia));
    if (k >= 1 && k <= kWeldSlots) a.Welds[static_cast<std::size_t>(k - 1)] += QuantityValue(weld);
}

}  // namespace

void RegisterFootingEngine(TCalcMenu& menu) {
    menu.RegisterEngine(kMemberFooting, [] { CalcFootingFloor(CalcMenu()); });
}

void SelectFootingSpec(TCalcMenu& menu) {
    CalcWork& w = *menu.Work;
    MemberSetup& s = w.Setup;
    const ShiyoData& data = menu.Shiyo.Shiyo;
    s.ShiyoKind = static_cast<int32_t>(ShiyoPage::Footing);
    s.ShiyoSet = SpecFor(data.Types, ShiyoPage::Footing, w.CalcFloor);
    s.ShiyoPageNo = NamePageFor(data.Rules, ShiyoPage::Footing, s.ShiyoSet, w.Member.MemberName);
    for (int k = 0; k < kGradeColumns; ++k) {
        const ShiyoRule& r = data.Rules.At(ShiyoPage::Footing, k, s.ShiyoSet, s.ShiyoPageNo);
        const auto i = static_cast<std::size_t>(k);
        LoadPageJointRule(s, i, r, FootingFields::Cover);
        s.SpecLevellingMargin[i] = r.Real(FootingFields::LeanMargin);
        s.SpecGroundWorkMargin[i] = r.Real(FootingFields::GravelMargin);
        s.SpecRubbleMargin[i] = r.Real(FootingFields::RubbleMargin);
        for (std::size_t g = 0; g < 6; ++g) {
            s.SpecFootingExtra[i][g] = r.Text(FootingFields::Extra + 11 * g);
            s.SpecFootingHookOn[i][g] = r.Flag(FootingFields::HookFlags + g);
        }
    }
}

void LoadFootingEntry(TCalcMenu& menu, const FootingLstRecord* entry) {
    CalcWork& w = *menu.Work;
    MemberWork& m = w.Member;
    if (entry) {
        const FootingLstRecord& e = *entry;
        m.FootingShape = e.ShapeType;
        m.FootingA = e.Size3[0];
        m.FootingB = e.Size3[1];
        m.FootingZ = e.Size3[2];
        for (std::size_t i = 0; i < 4; ++i) {
            m.FootingCorners[2 * i] = e.CutOut[i][0];
            m.FootingCorners[2 * i + 1] = e.CutOut[i][1];
        }
        m.FootingBaseHeight = e.H1;
        m.FootingSlopeHeight = e.H2;
        m.FootingH3 = e.H3;
        m.FootingRows = e.Rows;
        m.MemberConOn = e.CalcConcrete;
        m.MemberKataOn = e.CalcFormwork;
        m.MemberEarthOn = e.CalcEarthwork;
        m.MemberKataKind = e.FormworkType;
        w.Setup.AddPart = e.AddPart;
        m.MemberSpecType =
            std::fabs(e.BelowLocation) < 1000 ? static_cast<int32_t>(std::lround(e.BelowLocation)) : 0;
        m.MemberConKind = e.ConcreteType != 0
                              ? e.ConcreteType - 1
                              : menu.Shiyo.Shiyo.Types.ConcreteTypeOf(ShiyoKind::Footing, w.CalcFloor);
    }
    m.LevellingThickness = m.GroundWorkThickness = m.RubbleThickness = m.BelowItemsDepth = 0;
    for (int32_t s = 1; s <= 10; ++s) {
        const int32_t item = BelowItemAt(m.MemberSpecType, s);
        const float t = BelowThicknessAt(m.MemberSpecType, s);
        if (item == 0) continue;
        float counted = t;
        if (item == 1) m.LevellingThickness = t;
        if (item == 2) m.GroundWorkThickness = t;
        if (item == 3)
            counted = m.RubbleThickness = m.PlanBelowThickness < kNoRubble ? m.PlanBelowThickness : t;
        m.BelowItemsDepth += counted;
    }
    if (m.RubbleThickness == 0 && m.PlanBelowThickness < kNoRubble) {
        m.RubbleThickness = m.PlanBelowThickness;
        m.BelowItemsDepth += m.RubbleThickness;
    }
}

void LoadFootingTop(TCalcMenu& menu) {
    CalcWork& w = *menu.Work;
    MemberWork& m = w.Member;
    const ShiyoData& data = menu.Shiyo.Shiyo;
    const int spec = SpecFor(data.Types, ShiyoPage::BaseColumn, w.CalcFloor);
    const std::string_view upper = TrimControls(m.UpperColumnName);
    int page = 0;
    for (int p = 0; p < 4; ++p) {
        const std::string_view name = TrimControls(data.Rules.PageName(ShiyoPage::BaseColumn, spec, p));
        if (!name.empty() && upper.starts_with(name)) {
            page = p;
            break;
        }
    }
    const float e = data.Rules.At(ShiyoPage::BaseColumn, 0, spec, page).Real(BaseColumnFields::Margin);
    m.SizeX = m.SizeY = 0;
    if (w.CalcFloor >= menu.FloorCount || w.CalcFloor + 1 > kMaxFloors) return;
    for (const BaseColumnLstRecord& b :
         menu.Lists.Lists.BaseColumns[static_cast<std::size_t>(w.CalcFloor + 1)])
        if (b.Name.text == m.UpperColumnName) {
            m.SizeX = b.Size3[0] + 2 * e;
            m.SizeY = b.Size3[1] + 2 * e;
        }
}

void LoadStripFootings(CalcWork& w, const std::filesystem::path& workDir) {
    std::optional<std::string> bytes;
    try {
        bytes = ReadIfPresent(workDir, kStripFootingFile);
    } catch (const FileError& e) {
        ShowFileError(e);
        return;
    }
    if (!bytes) return;
    try {
        w.StripFootings = ReadCountedRecords<StripFootingRecord>(*bytes);
    } catch (const RecordError&) {
        w.StripFootings.clear();
        Messages().Error(std::string(kResultBrokenMessage) + "\r" + kStripFootingFile);
    }
}

void CalcBaseXRows(FootingContext& c, const FloorSpans& plan) {
    CalcCountedRows(c, plan, kBaseX, c.w.Member.FootingB);
}
void CalcBaseYRows(FootingContext& c, const FloorSpans& plan) {
    CalcCountedRows(c, plan, kBaseY, c.w.Member.FootingA);
}
void CalcHakamaXRows(FootingContext& c, const FloorSpans& plan) {
    CalcCountedRows(c, plan, kHakamaX, c.w.Member.FootingB);
}
void CalcHakamaYRows(FootingContext& c, const FloorSpans& plan) {
    CalcCountedRows(c, plan, kHakamaY, c.w.Member.FootingA);
}
void CalcFootingDiaRows(FootingContext& c, const FloorSpans& plan) {
    if (!Strip(c.w.Member)) CalcEnteredRows(c, plan, kDiagonal);
}
void CalcFootingHoopRows(FootingContext& c, const FloorSpans& plan) { CalcEnteredRows(c, plan, kHoop); }

void CloseFootingMember(TCalcMenu& menu, const CalcRunSettings& run) {
    CalcWork& w = *menu.Work;
    const MemberWork& m = w.Member;
    MemoBlock& memo = w.MemoWork;
    ApplyRunOptions(menu.Cond, memo);

    std::string place;
    float level = m.FootingBottomLevel;
    if (Strip(m)) {
        FszStr<35> cut;
        cut.Set("(布) " + m.StripLabel);
        place = cut.Text();
        level = m.StripLevelDiff + m.StripMeanLevel - m.FootingSlopeHeight - m.FootingBaseHeight;
    } else {
        place = std::to_string(m.PointIndex);
    }
    memo.Header.Set(place + "  ベース底  " + FloatToStrUp2(level) + " m    ");

    MemberAmounts a;
    SumMemoPart(memo.Concrete, w.Setup.AddPart.Concrete, m.MemberConKind, a.Concrete);
    SumMemoPart(memo.Formwork, w.Setup.AddPart.Formwork, m.MemberKataKind, a.Formwork);
    AddBelowAndEarthAmounts(memo, a);
    for (std::size_t i = 0; i < kMemoAddedBars; ++i)
        AddRebar(memo.AddedDias[i].Sjis(), memo.AddedValues[i].Sjis(), a);
    for (std::size_t i = 0; i < kMemoBarRows; ++i)
        AddRebar(memo.BarDias[i].Sjis(), memo.BarValues[i].Sjis(), a);
    for (std::size_t i = 0; i < kMemoAddedBars; ++i)
        AddWeld(menu.GasStrings, memo.AddedDias[i].Sjis(), memo.AddedWelds[i].Sjis(), a);
    for (std::size_t i = 0; i < kMemoBarRows; ++i)
        AddWeld(menu.GasStrings, memo.BarDias[i].Sjis(), memo.BarWelds[i].Sjis(), a);
    CloseMember(w, run, a);
}

void CalcFootingFloor(TCalcMenu& menu, int32_t maxSteps) {
    CalcWork& w = *menu.Work;
    FramePrologue(w);
    w.Member.RecalcPass = 0;
    w.Member.StripFootingPass = 0;
    CalcRunSettings run = menu.RunSettings(AppState().WorkDir);
    FootingContext c = ContextOf(menu);
    const FloorSpans plan = FloorSpansOf(*menu.Plans, w.CalcFloor);
    if (w.CalcFloor >= 1 && w.CalcFloor <= kMaxFloors) {
        IsolatedPass(menu, c, plan, run, maxSteps);
        StripPass(menu, c, plan, run);
    }
    if (menu.Cond.KataCalc == 1) {
        w.TotalList.push_back(DeductionRecord("梁接続", w.GirderFootingDeduction));
        w.TotalList.push_back(DeductionRecord("壁接続", w.WallFootingDeduction));
    }
    FrameEpilogue(
        w, run, [&menu, &run](CalcWork& x) { CalcOptionItems(menu, x, run); },
        [&w](ResultFileSet& files) { AddHonsuNumberData(files, kMemberFooting, w.HonsuList); });
}

}  // namespace tesk
