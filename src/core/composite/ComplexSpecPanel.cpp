#include "core/composite/ComplexSpecPanel.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/base/EntryCheck.h"
#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/composite/BarNotation.h"
#include "core/composite/ComplexMain.h"
#include "core/composite/ComplexThickPanel.h"
#include "core/composite/MemberLookup.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

inline constexpr uint8_t kCountFlag = 0, kPitchFlag = 1;
inline constexpr const char* kSameAsStirrupText = "***";
inline constexpr int32_t kSameAsStirrupDia = -1;
inline constexpr int32_t kLeftFace = 0, kRightFace = 2;

BarSlot SlotOf(SpecBarRow row) { return row + 1; }

BarRows RowsOf(ComplexMain& w) { return BarRows{w.Store().WorkMashicon, w.Rules().SlitPatterns}; }

BarRowEntries& Entries(ComplexMain& w, SpecBarRow row) {
    return w.State().Thick.Rows[static_cast<std::size_t>(row)];
}

std::string DiaText(const IronRow& bar) {
    std::string text;
    BarDiaName(bar.Dia1, bar.Dia2, text);
    return text;
}

// The count or pitch text of a bar row, the row itself left as it is.
std::string CountPitchText(ComplexMain& w, const IronRow& bar, SpecBarRow row) {
    MashiconRecord scratch;
    scratch.Bars[static_cast<std::size_t>(row)] = bar;
    const BarRows rows{scratch, w.Rules().SlitPatterns};
    return FormatCountPitch(rows, bar.Number1, bar.Number2, bar.NumberKind, bar.PitchMode, SlotOf(row));
}

int32_t WholeRule(const std::string& text) {
    const auto v = ParseReal(text);
    return v ? static_cast<int32_t>(*v) : 0;
}

bool TwoPicks(const MashiconRecord& m) { return m.FaceCount == 2; }

bool FirstPickOnASide(const MashiconRecord& m) {
    return m.FaceCount >= 1 && (m.FaceCodes[0] == kLeftFace || m.FaceCodes[0] == kRightFace);
}

// The representative beam's sizes and bars from the beam list: the object at the edited
// thickening's beam index on the current floor, looked up by its name.
SectionMemberValues RepresentativeBeamValues(ComplexMain& w) {
    ComplexStore& store = w.Store();
    SectionMemberValues values;
    std::string name;
    const int32_t floor = AppState().CurrentFloor;
    if (floor >= 1 && floor <= std::min(Building().FloorCount, kMaxFloors)) {
        const auto& objects = store.ObjectLists[static_cast<std::size_t>(floor)];
        const int32_t beam = store.WorkMashicon.ObjectIndex;
        if (beam >= 0 && static_cast<std::size_t>(beam) < objects.size())
            name = objects[static_cast<std::size_t>(beam)].Name.Text();
    }
    FindGirderInList(store.GirderLists, floor, name, values, store.WorkGirder);
    return values;
}

void BlankRow(BarRowEntries& e, const char* countPitch) {
    e.Size = "D";
    e.CountPitch = countPitch;
    e.Formula.clear();
}

void FillAddBarEntries(ComplexMain& w, SpecBarRow row, const char* countPitch, uint8_t flag) {
    BarRowEntries& e = Entries(w, row);
    e.Name.clear();
    BlankRow(e, countPitch);
    e.Multiplier = "1";
    SetCountPitchFlag(RowsOf(w), SlotOf(row), flag);
    e.Enabled = w.State().Thick.Rows[static_cast<std::size_t>(row)].Ruled;
}

void ShowBarEntries(ComplexMain& w, SpecBarRow row) {
    const MashiconRecord& m = w.Store().WorkMashicon;
    const IronRow& bar = m.Bars[static_cast<std::size_t>(row)];
    BarRowEntries& e = Entries(w, row);
    if (row == kExtraStirrups && bar.Dia1 == kSameAsStirrupDia) {
        e.Size = e.CountPitch = kSameAsStirrupText;
        w.State().Thick.SameAsStirrups = true;
    } else {
        e.Size = DiaText(bar);
        e.CountPitch = CountPitchText(w, bar, row);
    }
    e.Formula = m.Texts[static_cast<std::size_t>(row)].text;
}

// A row that follows the rules (the additional bars: one that is not taken).
bool ByRules(const MashiconRecord& m, SpecBarRow row) {
    return row < kAddBar1 ? m.Flags[static_cast<std::size_t>(row)] == 1
                          : m.AddBarsTaken[static_cast<std::size_t>(row - kAddBar1)] != 1;
}

std::string KindText(const std::vector<std::string>& items, int32_t index) {
    if (index == 0) return "リスト通り";
    return index > 0 && static_cast<std::size_t>(index) < items.size()
               ? items[static_cast<std::size_t>(index)]
               : std::string();
}

std::string Bracketed(const std::string& formula) { return "(" + formula + ")"; }

std::string BarText(ComplexMain& w, const MashiconRecord& m, SpecBarRow row, const char* word) {
    const IronRow& bar = m.Bars[static_cast<std::size_t>(row)];
    const std::string& formula = m.Texts[static_cast<std::size_t>(row)].text;
    if (ByRules(m, row)) return std::string(word) + "(一般仕様書)";
    if (row == kExtraStirrups && bar.Dia1 == kSameAsStirrupDia)
        return std::string(word) + "STPと同径同ﾋﾟｯﾁ" + Bracketed(formula);
    return word + DiaText(bar) + CountPitchText(w, bar, row) + Bracketed(formula);
}

std::string AddBarText(ComplexMain& w, const MashiconRecord& m, SpecBarRow row) {
    if (ByRules(m, row)) return {};
    const auto i = static_cast<std::size_t>(row);
    const IronRow& bar = m.Bars[i];
    return m.ShortTexts[i - kAddBar1].text + DiaText(bar) + CountPitchText(w, bar, row) + "×" +
           std::to_string(bar.Multiplier) + Bracketed(m.Texts[i].text);
}

}  // namespace

void FillCornerBarEntries(ComplexMain& w) {
    BarRowEntries& e = Entries(w, kCornerBars);
    BlankRow(e, "本");
    SetCountPitchFlag(RowsOf(w), SlotOf(kCornerBars), kCountFlag);
    const MashiBasisRecord& rules = w.Rules().MashiBasisData;
    e.Size = rules.CornerDia.Text();
    e.Formula = "L";
    const SectionMemberValues beam = RepresentativeBeamValues(w);
    const bool narrow =
        beam.SectionBeamWidthB * 1000 <= static_cast<float>(WholeRule(rules.NarrowWidth.Text()));
    const MashiconRecord& m = w.Store().WorkMashicon;
    const std::string& count = narrow ? rules.NarrowCount.Text() : rules.WideCount.Text();
    if (TwoPicks(m))
        e.CountPitch = "本" + std::to_string(WholeRule(count) + 1);
    else
        e.CountPitch = FirstPickOnASide(m) ? "本2" : "本" + count;
    e.Enabled = !w.State().Thick.Rows[kCornerBars].Ruled;
}

void FillExtraStirrupEntries(ComplexMain& w) {
    ComplexWindowState& s = w.State();
    BarRowEntries& e = Entries(w, kExtraStirrups);
    BlankRow(e, "@");
    SetCountPitchFlag(RowsOf(w), SlotOf(kExtraStirrups), kPitchFlag);
    s.Thick.SameAsStirrups = false;
    const SectionMemberValues beam = RepresentativeBeamValues(w);
    e.Size = DiaText(beam.SectionStirrupRow);
    e.CountPitch = CountPitchText(w, beam.SectionStirrupRow, kExtraStirrups);
    if (s.ThicknessText1.empty()) s.ThicknessText1 = "0";
    if (s.ThicknessText2.empty()) s.ThicknessText2 = "0";
    const auto& ext = w.Rules().MashiBasisData.StirrupExtensions;
    const MashiconRecord& m = w.Store().WorkMashicon;
    const std::string width = FloatToStrUp2(beam.SectionBeamWidthB);
    const std::string depth = FloatToStrUp2(beam.SectionBeamDepthB);
    if (TwoPicks(m))
        e.Formula = "a*2+" + width + "+" + depth + "+b*2+" +
                    std::to_string(WholeRule(ext[2].Text()) + WholeRule(ext[3].Text())) + "d";
    else if (FirstPickOnASide(m))
        e.Formula = depth + "+b*2+" + ext[1].Text() + "d*2";
    else
        e.Formula = width + "+a*2+" + ext[0].Text() + "d*2";
    e.Enabled = !s.Thick.Rows[kExtraStirrups].Ruled;
}

void FillExtraWebBarEntries(ComplexMain& w) {
    BarRowEntries& e = Entries(w, kExtraWebBars);
    BlankRow(e, "本");
    SetCountPitchFlag(RowsOf(w), SlotOf(kExtraWebBars), kCountFlag);
    const MashiconRecord& m = w.Store().WorkMashicon;
    // A top or bottom thickening alone has no extra web bars.
    if (TwoPicks(m) || FirstPickOnASide(m)) {
        const SectionMemberValues beam = RepresentativeBeamValues(w);
        e.Size = DiaText(beam.SectionWebBarRow);
        e.CountPitch = CountPitchText(w, beam.SectionWebBarRow, kExtraWebBars);
        e.Formula = "L";
    }
    e.Enabled = !w.State().Thick.Rows[kExtraWebBars].Ruled;
}

void FillAddBar1Entries(ComplexMain& w) { FillAddBarEntries(w, kAddBar1, "@", kPitchFlag); }
void FillAddBar2Entries(ComplexMain& w) { FillAddBarEntries(w, kAddBar2, "本", kCountFlag); }

void ShowCornerBarEntries(ComplexMain& w) { ShowBarEntries(w, kCornerBars); }
void ShowExtraStirrupEntries(ComplexMain& w) { ShowBarEntries(w, kExtraStirrups); }
void ShowExtraWebBarEntries(ComplexMain& w) { ShowBarEntries(w, kExtraWebBars); }
void ShowAddBar1Entries(ComplexMain& w) { ShowBarEntries(w, kAddBar1); }
void ShowAddBar2Entries(ComplexMain& w) { ShowBarEntries(w, kAddBar2); }

namespace {

// Each row's fill from the rules and its show from the thickening being edited.
using RowRoutine = void (*)(ComplexMain&);
constexpr std::array<std::pair<RowRoutine, RowRoutine>, kThickeningBarRows> kRowRoutines = {{
    {FillCornerBarEntries, ShowCornerBarEntries},
    {FillExtraStirrupEntries, ShowExtraStirrupEntries},
    {FillExtraWebBarEntries, ShowExtraWebBarEntries},
    {FillAddBar1Entries, ShowAddBar1Entries},
    {FillAddBar2Entries, ShowAddBar2Entries},
}};

}  // namespace

void FillSpecPage(ComplexMain& w) {
    ThickeningPanelState& p = w.State().Thick;
    for (SpecBarRow row : {kCornerBars, kExtraStirrups, kExtraWebBars, kAddBar1, kAddBar2}) {
        BarRowEntries& e = Entries(w, row);
        BlankRow(e, row == kExtraStirrups ? "@" : "本");
        if (row >= kAddBar1) e.Name.clear(), e.Multiplier.clear();
    }
    p.SameAsStirrups = false;
    const int32_t floor = AppState().CurrentFloor;
    if (floor < 1 || floor > std::min(Building().FloorCount, kMaxFloors)) return;
    const auto objects = static_cast<int32_t>(w.Store().ObjectLists[static_cast<std::size_t>(floor)].size());
    const int32_t beam = w.State().RepresentativeBeam;
    if (beam <= 0 || beam >= objects) return;
    for (std::size_t row = 0; row < kRowRoutines.size(); ++row)
        (p.Rows[row].Ruled ? kRowRoutines[row].first : kRowRoutines[row].second)(w);
}

void FillRowFromRules(ComplexMain& w, SpecBarRow row) {
    kRowRoutines[static_cast<std::size_t>(std::clamp<int32_t>(row, kCornerBars, kAddBar2))].first(w);
}

void LoadRecordSpec(ComplexMain& w) {
    ComplexStore& store = w.Store();
    const int32_t record = w.State().SpecChangeRecord;
    if (record < 0 || static_cast<std::size_t>(record) >= store.MashiconList.size()) return;
    store.WorkMashicon = store.MashiconList[static_cast<std::size_t>(record)];
    const MashiconRecord& m = store.WorkMashicon;
    ThickeningPanelState& p = w.State().Thick;
    p.ConcreteOn = m.ConcreteOn == 1;
    p.FormworkOn = m.FormworkOn == 1;
    p.RebarOn = m.Byte1310 == 1;
    for (std::size_t row = 0; row < kThickeningBarRows; ++row) {
        const auto r = static_cast<SpecBarRow>(row);
        p.Rows[row] = BarRowEntries{};
        p.Rows[row].Ruled = r < kAddBar1 ? ByRules(m, r) : !ByRules(m, r);
        // A row set by hand (an additional bar: one taken) can be typed into.
        p.Rows[row].Enabled = !ByRules(m, r);
        if (!ByRules(m, r)) ShowBarEntries(w, r);
    }
    p.SameAsStirrups = !ByRules(m, kExtraStirrups) && m.Bars[kExtraStirrups].Dia1 == kSameAsStirrupDia;
    for (SpecBarRow row : {kAddBar1, kAddBar2}) {
        if (ByRules(m, row)) continue;
        const auto i = static_cast<std::size_t>(row);
        p.Rows[i].Name = m.ShortTexts[i - kAddBar1].text;
        p.Rows[i].Multiplier = std::to_string(m.Bars[i].Multiplier);
    }
    p.FormworkKindIndex = m.FormworkKind;
    p.ConcreteKindIndex = m.ConcreteKind;
}

bool CommitSpecChange(ComplexMain& w) {
    ComplexStore& store = w.Store();
    const int32_t record = w.State().SpecChangeRecord;
    if (record < 0 || static_cast<std::size_t>(record) >= store.MashiconList.size()) return false;
    const ThickeningPanelState& p = w.State().Thick;
    // A multiplier that is no whole number leaves the thickening as it was.
    for (SpecBarRow row : {kAddBar1, kAddBar2})
        if (const std::string& text = p.Rows[row].Multiplier;
            !text.empty() && !CheckedInt(text, std::nullopt))
            return false;
    MashiconRecord& m = store.WorkMashicon;
    ReadBarSettings(w, m, true);
    store.MashiconList[static_cast<std::size_t>(record)] = m;
    return true;
}

std::vector<std::string> ThickeningSpecMemo(ComplexMain& w, int32_t row, int32_t record) {
    auto& list = w.Store().MashiconList;
    if (record < 0 || static_cast<std::size_t>(record) >= list.size()) return {};
    MashiconRecord& m = list[static_cast<std::size_t>(record)];
    const ComplexWindowState& s = w.State();
    std::string targets = " No" + std::to_string(row) + "[仕様]  計算対象";
    if (m.ConcreteOn == 1) targets += "/コンクリ";
    if (m.FormworkOn == 1) targets += "/型枠";
    if (m.Byte1310 == 1) targets += "/鉄筋";
    // An unchosen kind is stored as the list's own.
    m.ConcreteKind = std::max(m.ConcreteKind, 0);
    m.FormworkKind = std::max(m.FormworkKind, 0);
    std::string kinds = " ";
    if (m.ConcreteOn == 1) kinds += "コンクリ種類=" + KindText(s.ConcreteKindItems, m.ConcreteKind) + "     ";
    if (m.FormworkOn == 1) kinds += "型枠種類=" + KindText(s.FormworkKindItems, m.FormworkKind);
    std::vector<std::string> lines = {
        targets,
        kinds,
        " *" + BarText(w, m, kCornerBars, "肩筋") + "*" + BarText(w, m, kExtraStirrups, "副帯") + "*" +
            BarText(w, m, kExtraWebBars, "腹筋"),
        "追加鉄筋" + AddBarText(w, m, kAddBar1) + "*" + AddBarText(w, m, kAddBar2),
        " ",
    };
    if (s.SpecChangeActive) {
        lines.emplace_back(" ***  仕様を変更したい行をクリックしてください。***");
        lines.emplace_back(" ***  変更が終わったら、変更決定ボタンをクリック ***");
    } else {
        lines.emplace_back(" ###  仕様変更ボタンをクリックすると仕様変更を行えます。###");
    }
    return lines;
}

}  // namespace tesk
