#include "core/calc/CalcDriver.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/base/EntryCheck.h"
#include "core/base/FileErrorText.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/calc/CalcFrame.h"
#include "core/calc/CalcJoints.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

int32_t Flag(bool on) { return on ? 1 : 0; }
uint8_t FlagByte(bool on) { return on ? 1 : 0; }

ZatsuOptionRecord ZatsuOptionOf(const CalcStartControls& c) {
    ZatsuOptionRecord z;
    z.SlabName1.Set(c.SlabPrefixes[0]);
    z.SlabName2.Set(c.SlabPrefixes[1]);
    z.WallName1.Set(c.WallPrefixes[0]);
    z.WallName2.Set(c.WallPrefixes[1]);
    z.SlabTo1 = c.SlabGroups[0];
    z.SlabTo2 = c.SlabGroups[1];
    z.WallTo1 = c.WallGroups[0];
    z.WallTo2 = c.WallGroups[1];
    return z;
}

// The text of the message that refuses the options, empty when they are consistent.
const char* ZatsuOptionProblem(const ZatsuOptionRecord& z) {
    const bool unrouted =
        (!z.SlabName1.Empty() && z.SlabTo1 == 0) || (!z.SlabName2.Empty() && z.SlabTo2 == 0) ||
        (!z.WallName1.Empty() && z.WallTo1 == 0) || (!z.WallName2.Empty() && z.WallTo2 == 0);
    if (unrouted) return kZatsuNoGroupMessage;
    if (MiscPrefixesOverlap(z.SlabName1, z.SlabName2) || MiscPrefixesOverlap(z.WallName1, z.WallName2))
        return kZatsuOverlapMessage;
    return nullptr;
}

bool TeiRangeValid(const InputDefaultsState& d) {
    const int32_t last = static_cast<int32_t>(d.TeiLengths.size()) - 1;
    for (const auto& bound : d.TeiRange)
        for (std::size_t r = 1; r < bound.size(); ++r)
            if (bound[r] < 0 || bound[r] > last) return false;
    return true;
}

bool ShiyoNumbersValid(const ShiyoTypeRecord& t, int32_t floorCount) {
    const auto floors = static_cast<std::size_t>(std::clamp(floorCount, 0, kShiyoFloors));
    for (const auto& kind : t.SpecNo)
        if (std::any_of(kind.begin(), kind.begin() + static_cast<std::ptrdiff_t>(floors),
                        [](int32_t n) { return n < 0 || n >= kShiyoSpecCount; }))
            return false;
    return true;
}

// The numbers of the boxes, read before any of them is taken.
struct ControlNumbers {
    float StrJointDepth = 0, ColumnJointLen = 0;
    std::array<float, 3> Top{}, Bottom{};
};

std::optional<float> JointValue(std::string& box, float current) {
    if (box.empty()) box = FloatToStrUp2(current);
    if (const auto v = ParseReal(box)) return static_cast<float>(*v);
    Messages().Error(kJointNotNumberMessage + box);
    return std::nullopt;
}

bool AnchorValues(const std::array<std::string, 3>& boxes, std::array<float, 3>& values) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const auto v = ParseInt32(boxes[i]);
        if (!v) {
            Messages().Error(kAnchorNotIntegerMessage + boxes[i]);
            return false;
        }
        values[i] = static_cast<float>(*v);
    }
    return true;
}

std::optional<ControlNumbers> ReadControlNumbers(CalcStartControls& c, const CalcUnitState& u) {
    ControlNumbers n;
    const auto str = JointValue(c.StrJoint, u.StrJointDepth);
    if (!str) return std::nullopt;
    const auto column = JointValue(c.ColumnJoint, u.ColumnJointLen);
    if (!column) return std::nullopt;
    n.StrJointDepth = *str;
    n.ColumnJointLen = *column;
    if (!AnchorValues(c.TopAnchor, n.Top) || !AnchorValues(c.BottomAnchor, n.Bottom)) return std::nullopt;
    return n;
}

void SetAnchor(AnchorRule& a, int32_t rule, const std::array<float, 3>& v) {
    a.Rule = rule;
    a.Millimetres = v[0];
    a.Divisor1 = v[1];
    a.Divisor2 = v[2];
}

void TakeConditions(const CalcStartControls& c, const ControlNumbers& n, CalcConditions& cond,
                    CalcUnitState& u) {
    cond.PanelMinus = c.PanelMinus + 1;
    cond.KgOutput = FlagByte(c.KgOrM == 0);
    cond.KisoConSplit = FlagByte(c.KisoCon == 0);
    cond.SuteconPanel = FlagByte(c.SuteconPanel == 0);
    cond.OpenInside = FlagByte(c.OpenInside == 0);
    cond.UpKata = FlagByte(c.UpKata == 0);
    u.YoboriPattern = c.Yobori + 1;
    cond.LossRate = FlagByte(c.LossRate != 0);
    cond.OpenLack = FlagByte(c.OpenLack != 0);
    cond.EarthMode = c.Earth;
    cond.ConCalc = Flag(!c.ConCalc);
    cond.KataCalc = Flag(!c.KataCalc);
    cond.IronCalc = Flag(!c.IronCalc);
    cond.SuteChiCalc = c.SuteChiCalc ? "0" : "1";
    u.StrJointDepth = n.StrJointDepth;
    u.ColumnJointLen = n.ColumnJointLen;
    cond.ColumnHookMode = c.ColumnHookMode;
    cond.GRangeMode = c.GRangeMode;
    SetAnchor(cond.GAncCon.Top, c.TopAnchorRule, n.Top);
    SetAnchor(cond.GAncCon.Bottom, c.BottomAnchorRule, n.Bottom);
    cond.HunchToTop = FlagByte(c.HunchToTop);
    cond.HunchToTopUp = FlagByte(c.HunchToTopUp);
    cond.RMinusF = FlagByte(c.RMinusF);
}

// The progress window, shown for as long as the run prepares and computes.
class RunningWindow {
  public:
    RunningWindow() { Progress().Open(kCalcRunningText, false); }
    ~RunningWindow() { Close(); }
    RunningWindow(const RunningWindow&) = delete;
    RunningWindow& operator=(const RunningWindow&) = delete;
    void Close() {
        if (open_) Progress().Close();
        open_ = false;
    }

  private:
    bool open_ = true;
};

CalcRunOutcome Stopped(std::string message = {}) { return {CalcRunEnd::Stopped, std::move(message), {}}; }

CalcRunOutcome StopWith(const char* message) {
    Messages().Error(message);
    return Stopped(message);
}

std::string EndMessage(const std::vector<int32_t>& notComputed, bool totals) {
    if (notComputed.empty() && totals) return kCalcFinishedMessage;
    std::string text;
    if (!notComputed.empty()) {
        text = kNotComputedMessage;
        for (std::size_t i = 0; i < notComputed.size(); ++i) {
            std::string name;
            MemberTypeName(notComputed[i], name);
            text += (i ? "、" : "") + name;
        }
    }
    if (!totals) text += (text.empty() ? "" : "\r\n") + std::string(kNoTotalsMessage);
    return text;
}

CalcRunOutcome Run(CalcStartControls& controls, const CalcRunContext& context) {
    TCalcMenu& m = CalcMenu();
    CalcUnitState& u = CalcVars();
    ProjectState& app = AppState();
    u.ColumnJointHeight = 0.5f;
    app.CalcCancel = 0;
    app.NoKikakuAgreed = 0;
    m.RunNotes.Clear();

    if (!LoadStockLengths(context.WorkDir, context.ProgDir)) return Stopped();
    if (!TeiRangeValid(Defaults())) return StopWith(kTeiRangeBadMessage);

    u.Zatsu = ZatsuOptionOf(controls);
    if (const char* problem = ZatsuOptionProblem(u.Zatsu)) return StopWith(problem);
    if (controls.SpanBasisPanelOpen) return StopWith(kSpanBasisOpenMessage);
    if (context.CollateNames) {
        context.CollateNames();
        if (!u.ShougouOK && Messages().Ask(kNamesUnmatchedQuestion, MsgButtons::YesNo) == MsgResult::Yes)
            return Stopped();
    }

    RunningWindow running;
    m.Cond.ShiyoChoice = controls.ShiyoDrive + 1;
    if (!m.LoadShiyo(context.WorkDir, context.ProgDir)) return Stopped();
    if (!ShiyoNumbersValid(m.Shiyo.Shiyo.Types, m.FloorCount)) return StopWith(kShiyoNumbersBadMessage);

    const std::optional<ControlNumbers> numbers = ReadControlNumbers(controls, u);
    if (!numbers || !CheckYoboriFix(controls.Yobori + 1, u.YoboriFix)) return Stopped();
    TakeConditions(controls, *numbers, m.Cond, u);
    u.CalcCond = MakeCalcCondition(m.Cond, u);
    u.CalcCond2 = MakeCalcCondition2(m.Cond, u);

    m.Cond.CalcRange = controls.Range + 1;
    m.Cond.CalcType = controls.Section + 1;
    m.Cond.CalcFloor = m.FloorCount - controls.FloorIndex;

    m.LoadLists(context.WorkDir);
    m.LoadPlans(context.WorkDir, context.ProgDir);

    CalcRunOutcome outcome{CalcRunEnd::Completed, {}, {}};
    const bool oneType = m.Cond.CalcRange == 3 || m.Cond.CalcRange == 4;
    int32_t shownFloor = 0;
    for (const CalcStep& step :
         CalcRangeSteps(m.Cond.CalcRange, m.Cond.CalcType, m.Cond.CalcFloor, m.FloorCount)) {
        if (step.floor < 1 || step.floor > m.FloorCount) continue;
        m.Work->CalcFloor = step.floor;
        m.Work->CalcType = step.type;
        if (context.Progress && (!oneType || step.floor != shownFloor))
            context.Progress(step.floor, oneType ? m.Cond.CalcType : step.type);
        shownFloor = step.floor;
        const CalcEngine& engine = m.EngineOf(step.type);
        if (!engine) {
            if (std::ranges::find(outcome.NotComputed, step.type) == outcome.NotComputed.end())
                outcome.NotComputed.push_back(step.type);
            continue;
        }
        engine();
        if (app.CalcCancel) return {CalcRunEnd::Cancelled, {}, std::move(outcome.NotComputed)};
    }
    running.Close();

    const bool totals = static_cast<bool>(m.TotalsEngine());
    if (totals) {
        m.TotalsEngine()();
        FillResultOut4(*m.Totals, *m.ResultOut4Data);
        WriteResultOut4(*m.ResultOut4Data, context.WorkDir);
    }
    m.Cond.SuteKataOff = {FlagByte(controls.SuteKataOff[0]), FlagByte(controls.SuteKataOff[1])};
    u.Zatsu = ZatsuOptionOf(controls);
    WriteRunSettingsFiles(m.Cond, m.GasStrings.Labels, u, context.WorkDir);
    outcome.Message = EndMessage(outcome.NotComputed, totals);
    Messages().Notice(outcome.Message);
    return outcome;
}

}  // namespace

CalcStartControls ControlsShowing(const TCalcMenu& m, const CalcUnitState& u) {
    const CalcConditions& c = m.Cond;
    CalcStartControls s;
    s.SlabPrefixes = {u.Zatsu.SlabName1.Text(), u.Zatsu.SlabName2.Text()};
    s.WallPrefixes = {u.Zatsu.WallName1.Text(), u.Zatsu.WallName2.Text()};
    s.SlabGroups = {u.Zatsu.SlabTo1, u.Zatsu.SlabTo2};
    s.WallGroups = {u.Zatsu.WallTo1, u.Zatsu.WallTo2};
    s.ShiyoDrive = c.ShiyoChoice - 1;
    s.PanelMinus = c.PanelMinus - 1;
    s.KgOrM = c.KgOutput ? 0 : 1;
    s.KisoCon = c.KisoConSplit ? 0 : 1;
    s.SuteconPanel = c.SuteconPanel ? 0 : 1;
    s.OpenInside = c.OpenInside ? 0 : 1;
    s.UpKata = c.UpKata ? 0 : 1;
    s.Yobori = u.YoboriPattern - 1;
    s.LossRate = c.LossRate ? 1 : 0;
    s.OpenLack = c.OpenLack ? 1 : 0;
    s.Earth = c.EarthMode;
    s.ConCalc = c.ConCalc == 0;
    s.KataCalc = c.KataCalc == 0;
    s.IronCalc = c.IronCalc == 0;
    s.SuteChiCalc = c.SuteChiCalc == "0";
    s.StrJoint = FloatToStrUp2(u.StrJointDepth);
    s.ColumnJoint = FloatToStrUp2(u.ColumnJointLen);
    s.ColumnHookMode = c.ColumnHookMode;
    s.GRangeMode = c.GRangeMode;
    s.TopAnchorRule = c.GAncCon.Top.Rule;
    s.BottomAnchorRule = c.GAncCon.Bottom.Rule;
    for (auto [a, box] :
         {std::pair{&c.GAncCon.Top, &s.TopAnchor}, std::pair{&c.GAncCon.Bottom, &s.BottomAnchor}})
        *box = {FloatToStr0(a->Millimetres), FloatToStr0(a->Divisor1), FloatToStr0(a->Divisor2)};
    s.HunchToTop = c.HunchToTop != 0;
    s.HunchToTopUp = c.HunchToTopUp != 0;
    s.RMinusF = c.RMinusF != 0;
    s.SuteKataOff = {c.SuteKataOff[0] != 0, c.SuteKataOff[1] != 0};
    s.Range = c.CalcRange - 1;
    s.Section = c.CalcType - 1;
    s.FloorIndex = m.FloorCount - c.CalcFloor;
    return s;
}

CalcRunOutcome RunCalculation(CalcStartControls& controls, const CalcRunContext& context) {
    try {
        return Run(controls, context);
    } catch (const FileError& e) {
        ShowFileError(e);
        return Stopped(FileErrorText(e));
    }
}

}  // namespace tesk
