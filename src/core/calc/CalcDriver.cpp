#include "core/calc/CalcDriver.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/base/EntryCheck.h"
#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/calc/CalcFrame.h"
#include "core/calc/CalcJoints.h"
#include "core/calc/CalcOptions.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

int32_t Flag(bool on) { return on ? 1 : 0; }
uint8_t FlagByte(bool on) { return on ? 1 : 0; }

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

std::optional<ControlNumbers> ReadControlNumbers(CalcWindowControls& c, const CalcUnitState& u) {
    ControlNumbers n;
    const auto str = JointValue(c.edSTRJoint, u.StrJointDepth);
    if (!str) return std::nullopt;
    const auto column = JointValue(c.edColumnJoint, u.ColumnJointLen);
    if (!column) return std::nullopt;
    n.StrJointDepth = *str;
    n.ColumnJointLen = *column;
    if (!AnchorValues(c.TopAnchorEdits, n.Top) || !AnchorValues(c.BottomAnchorEdits, n.Bottom))
        return std::nullopt;
    return n;
}

void SetAnchor(AnchorRule& a, int32_t rule, const std::array<float, 3>& v) {
    a.Rule = rule;
    a.Millimetres = v[0];
    a.Divisor1 = v[1];
    a.Divisor2 = v[2];
}

void TakeConditions(const CalcWindowControls& c, const ControlNumbers& n, CalcConditions& cond,
                    CalcUnitState& u) {
    cond.PanelMinus = c.rgPanelMinus + 1;
    cond.KgOutput = FlagByte(c.rgKgOrM == 0);
    cond.KisoConSplit = FlagByte(c.rgKisoCon == 0);
    cond.SuteconPanel = FlagByte(c.rgSuteconPanel == 0);
    cond.OpenInside = FlagByte(c.rgOpenInside == 0);
    cond.UpKata = FlagByte(c.rgUpKata == 0);
    u.YoboriPattern = c.rgYobori + 1;
    cond.LossRate = FlagByte(c.rgLossRate != 0);
    cond.OpenLack = FlagByte(c.rgOpenLack != 0);
    cond.EarthMode = c.rgEarth;
    cond.ConCalc = Flag(!c.cbConCalc);
    cond.KataCalc = Flag(!c.cbKataCalc);
    cond.IronCalc = Flag(!c.cbIronCalc);
    cond.SuteChiCalc = c.cbSuteChiCalc ? "0" : "1";
    u.StrJointDepth = n.StrJointDepth;
    u.ColumnJointLen = n.ColumnJointLen;
    cond.ColumnHookMode = c.RadioGroup3;
    cond.GRangeMode = c.RadioGroup1;
    SetAnchor(cond.GAncCon.Top, c.rgGupAnc, n.Top);
    SetAnchor(cond.GAncCon.Bottom, c.rgGdnAnc, n.Bottom);
    cond.HunchToTop = FlagByte(c.CheckBox2);
    cond.HunchToTopUp = FlagByte(c.CheckBox4);
    cond.RMinusF = FlagByte(c.cbRMinusF);
}

// The progress window and the run's progress, shown for as long as the run prepares and
// computes: gone before any message of its end.
class RunningWindow {
  public:
    explicit RunningWindow(const CalcRunContext& context) : context_(context) {
        Progress().Open(kCalcRunningText, false);
    }
    ~RunningWindow() { Close(); }
    RunningWindow(const RunningWindow&) = delete;
    RunningWindow& operator=(const RunningWindow&) = delete;
    void Close() {
        if (!open_) return;
        open_ = false;
        Progress().Close();
        if (context_.ProgressEnd) context_.ProgressEnd();
    }

  private:
    const CalcRunContext& context_;
    bool open_ = true;
};

CalcRunOutcome Stopped(std::string message = {}) { return {CalcRunEnd::Stopped, std::move(message), {}}; }

CalcRunOutcome StopWith(const char* message) {
    Messages().Error(message);
    return Stopped(message);
}

std::string EndMessage(const std::vector<int32_t>& notComputed, bool totals, const RunEndNames& names) {
    const std::string named = names.EndText();
    const std::string tail = named.empty() ? "" : "\r\n" + named;
    if (notComputed.empty() && totals) return kCalcFinishedMessage + tail;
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
    return text + tail;
}

// A summary that stays would show the last run's figures as this run's.
void DeleteEditedSummaries(const std::filesystem::path& workDir, const std::string& project) {
    for (const char* suffix : {kStockSummarySuffix, kWeldSummarySuffix}) {
        const std::string name = project + suffix;
        if (!FileInFolder(workDir, name)) continue;
        const std::optional<std::filesystem::path> path = FindFileNoCase(workDir, name);
        if (!path) continue;
        std::error_code error;
        std::filesystem::remove(*path, error);
        if (error) Messages().Error(kSummaryNotDeletedMessage + path->filename().string());
    }
}

CalcRunOutcome Run(CalcWindowControls& controls, const CalcRunContext& context) {
    // Every lookup of the run in the work folder goes to one listing of it.
    const FolderListingScope listing(context.WorkDir);
    TCalcMenu& m = CalcMenu();
    CalcUnitState& u = CalcVars();
    ProjectState& app = AppState();
    u.ColumnJointHeight = 0.5f;
    app.CalcCancel = 0;
    app.NoKikakuAgreed = 0;
    m.RunNotes.Clear();
    m.Work->EndNames.Clear();

    if (!LoadStockLengths(context.WorkDir, context.ProgDir)) return Stopped();
    if (!TeiRangeValid(Defaults())) return StopWith(kTeiRangeBadMessage);

    u.Zatsu = TallyOptionsOf(controls);
    if (const char* problem = ZatsuOptionProblem(u.Zatsu)) return StopWith(problem);
    if (controls.CustomizeOpen) return StopWith(kSpanBasisOpenMessage);
    if (context.CollateNames) {
        context.CollateNames();
        if (!u.ShougouOK && Messages().Ask(kNamesUnmatchedQuestion, MsgButtons::YesNo) == MsgResult::Yes)
            return Stopped();
    }

    RunningWindow running(context);
    m.Cond.ShiyoChoice = controls.rgShiyoDrive + 1;
    if (!m.LoadShiyo(context.WorkDir, context.ProgDir)) return Stopped();
    if (!ShiyoNumbersValid(m.Shiyo.Shiyo.Types, m.FloorCount)) return StopWith(kShiyoNumbersBadMessage);

    const std::optional<ControlNumbers> numbers = ReadControlNumbers(controls, u);
    if (!numbers || !CheckYoboriFix(controls.rgYobori + 1, u.YoboriFix)) return Stopped();
    TakeConditions(controls, *numbers, m.Cond, u);
    u.CalcCond = MakeCalcCondition(m.Cond, u);
    u.CalcCond2 = MakeCalcCondition2(m.Cond, u);

    m.Cond.CalcRange = controls.rgCalcType + 1;
    m.Cond.CalcType = controls.cbSection + 1;
    m.Cond.CalcFloor = m.FloorCount - controls.cbCalcFl;

    m.LoadLists(context.WorkDir);
    m.LoadPlans(context.WorkDir, context.ProgDir);
    DeleteEditedSummaries(context.WorkDir, app.ProjectName);
    // The results are one run's only when it ends: until then they are marked unfinished. The
    // stock lengths are converted from them anew before they are read.
    DerivedFilesRun derived(context.WorkDir, DerivedKind::Results, {DerivedKind::StockLengths});

    const RunOptionFiles options(m.Options, context.WorkDir);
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
        if (!m.ComputesAll(step.type) &&
            std::ranges::find(outcome.NotComputed, step.type) == outcome.NotComputed.end())
            outcome.NotComputed.push_back(step.type);
        if (!engine) continue;
        engine();
        if (app.CalcCancel) return {CalcRunEnd::Cancelled, {}, std::move(outcome.NotComputed)};
    }
    running.Close();

    const bool totals = static_cast<bool>(m.TotalsEngine());
    if (totals) {
        if (!m.TotalsEngine()()) return Stopped();
        FillResultOut4(*m.Totals, *m.ResultOut4Data);
        WriteResultOut4(*m.ResultOut4Data, context.WorkDir);
    }
    m.Cond.SuteKataOff = {FlagByte(controls.clbSuteKata[0]), FlagByte(controls.clbSuteKata[1])};
    u.Zatsu = TallyOptionsOf(controls);
    WriteRunSettingsFiles(m.Cond, m.GasStrings.Labels, u, context.WorkDir);
    derived.Finish();
    outcome.Message = EndMessage(outcome.NotComputed, totals, m.Work->EndNames);
    Messages().Notice(outcome.Message);
    return outcome;
}

}  // namespace

CalcRunOutcome RunCalculation(CalcWindowControls& controls, const CalcRunContext& context) {
    try {
        return Run(controls, context);
    } catch (const FileError& e) {
        ShowFileError(e);
        return Stopped(FileErrorText(e));
    }
}

}  // namespace tesk
