#include "core/composite/ComplexThickPanel.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/base/EntryCheck.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/composite/ComplexList.h"
#include "core/composite/ComplexSpecPanel.h"
#include "core/composite/ComplexViewEvents.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

constexpr int32_t kFaceL = 0, kFaceB = 1, kFaceR = 2, kFaceT = 3;
constexpr int32_t kPickEntered = 4;
constexpr BarSlot kStirrupSlot = 2, kFirstAddSlot = 4;
constexpr std::size_t kFormulaBytes = 100, kNameBytes = 20;

BarRowEntries& Row(ComplexMain& w, BarSlot slot) {
    return w.State().Thick.Rows[static_cast<std::size_t>(std::clamp(slot, 1, kThickeningBarRows) - 1)];
}

BarRows RowsOf(ComplexMain& w, MashiconRecord& r) { return BarRows{r, w.Rules().SlitPatterns}; }

IronRow& Bars(MashiconRecord& r, BarSlot slot) {
    return r.Bars[static_cast<std::size_t>(std::clamp(slot, 1, kThickeningBarRows) - 1)];
}

bool IsSide(int32_t face) { return face == kFaceL || face == kFaceR; }

// The typed thickness in m ("0" when empty), the entry rewritten in whole mm; none after the
// entry check's message.
std::optional<float> TypedMetres(std::string& text) {
    if (text.empty()) text = "0";
    const auto mm = CheckedReal(text, std::nullopt);
    if (!mm) return std::nullopt;
    const float m = *mm / 1000;
    text = FloatToStr0(m * 1000);
    return m;
}

void SetCorners(std::array<float, MashiconRecord::kPolygonPoints>& v, float a, float b, float c, float d) {
    v[0] = a;
    v[1] = b;
    v[2] = c;
    v[3] = d;
}

// The pick being entered, when there is one on a face of the cut.
std::optional<std::size_t> PickBeingEntered(const MashiconRecord& r) {
    if (r.FaceCount < 0 || r.FaceCount > 1) return std::nullopt;
    const auto n = static_cast<std::size_t>(r.FaceCount);
    if (r.FaceCodes[n] < kFaceL || r.FaceCodes[n] > kFaceT) return std::nullopt;
    return n;
}

void PickEntered(MashiconRecord& r, std::size_t n) {
    r.DetailCounts[n] = kPickEntered;
    r.FaceCount = static_cast<int32_t>(n) + 1;
}

// The range end `mm` from the section abscissa `base`.
void SetRangeAt(ComplexMain& w, float base, float mm) {
    SetRangePoint(w.State().Thickening, mm / 1000 + base);
    w.Host().RepaintSection();
}

ThickFocus NextRangeEntry(const ThickeningEntry& e) {
    return e.RangeEndX >= kRangeNotSet ? ThickFocus::RangeEnd : ThickFocus::Ok;
}

// The numbers OK takes, checked before anything changes.
bool PanelNumbersValid(ComplexMain& w) {
    ComplexWindowState& s = w.State();
    for (std::string* text : {&s.ThicknessText1, &s.ThicknessText2}) {
        if (text->empty()) *text = "0";
        if (!CheckedReal(*text, std::nullopt)) return false;
    }
    for (BarSlot slot : {kFirstAddSlot, kFirstAddSlot + 1}) {
        const BarRowEntries& row = Row(w, slot);
        if (row.Ruled && !row.Multiplier.empty() && !CheckedInt(row.Multiplier, std::nullopt)) return false;
    }
    return true;
}

}  // namespace

void TakeShownNotations(ComplexMain& w) {
    const BarRows rows = RowsOf(w, w.Store().WorkMashicon);
    for (BarSlot slot = 1; slot <= kThickeningBarRows; ++slot)
        SetCountPitchFlag(rows, slot, Row(w, slot).CountPitch.starts_with("@") ? 1 : 0);
}

ThickFocus BarNameEnter(BarSlot) { return ThickFocus::Size; }

ThickFocus BarSizeEnter(ComplexMain& w, BarSlot slot) {
    BarRowEntries& row = Row(w, slot);
    row.Size = ParseBarName(RowsOf(w, w.Store().WorkMashicon), row.Size, slot);
    return ThickFocus::CountPitch;
}

ThickFocus CountPitchEnter(ComplexMain& w, BarSlot slot) {
    BarSizeEnter(w, slot);
    BarRowEntries& row = Row(w, slot);
    row.CountPitch = ParseCountPitch(RowsOf(w, w.Store().WorkMashicon), row.CountPitch, slot);
    return slot >= kFirstAddSlot ? ThickFocus::Multiplier : ThickFocus::Formula;
}

void CountPitchSpace(ComplexMain& w, BarSlot slot) {
    Row(w, slot).CountPitch = ToggleCountPitch(RowsOf(w, w.Store().WorkMashicon), slot);
}

void FormulaExit(ComplexMain& w, BarSlot slot) {
    BarRowEntries& row = Row(w, slot);
    row.Formula = SjisCut(row.Formula, kFormulaBytes);
    w.Store().WorkMashicon.Texts[static_cast<std::size_t>(std::clamp(slot, 1, kThickeningBarRows) - 1)].text =
        row.Formula;
}

void MultiplierExit(ComplexMain& w, BarSlot slot) {
    BarRowEntries& row = Row(w, slot);
    if (row.Multiplier.empty()) row.Multiplier = "0";
    if (const auto n = CheckedInt(row.Multiplier, std::nullopt))
        Bars(w.Store().WorkMashicon, slot).Multiplier = *n;
}

ThickFocus MultiplierEnter(ComplexMain& w, BarSlot slot) {
    BarRowEntries& row = Row(w, slot);
    if (row.Multiplier.empty()) row.Multiplier = "1";
    return ThickFocus::Formula;
}

void RuleBoxClick(ComplexMain& w, BarSlot slot, bool ticked) {
    Row(w, slot).Ruled = ticked;
    FillRowFromRules(w, static_cast<SpecBarRow>(std::clamp(slot, 1, kThickeningBarRows) - 1));
}

void CheckBox3Click(ComplexMain& w, bool ticked) {
    ThickeningPanelState& p = w.State().Thick;
    BarRowEntries& row = Row(w, kStirrupSlot);
    p.SameAsStirrups = ticked;
    row.Size = ticked ? "***" : "D";
    row.CountPitch = ticked ? "***" : "@";
}

ThickFocus ThicknessEnter(ComplexMain& w, bool side) {
    if (side)
        CheckSideThicknessEntry(w);
    else
        CheckTopOffsetEntry(w);
    w.Host().RepaintSketch();
    // Accepted or not, the range is counted from the start node of the beam's first span, shown
    // on the section and its ruler; the section's range lines now answer the mouse.
    ComplexWindowState& s = w.State();
    if (s.ComplexMode == kModeThickening) {
        SetRangeOrigin(w.Store(), s.Section, AppState().CurrentFloor, s.Thickening);
        w.Host().RepaintSection();
    }
    s.RangePickActive = true;
    return ThickFocus::RangeStart;
}

ThickFocus RangeEnter(ComplexMain& w, const std::string& text) {
    const auto mm = CheckedReal(text, std::nullopt);
    if (!mm) return ThickFocus::Stay;
    SetRangeAt(w, w.State().Thickening.RangeOriginX, *mm);
    return NextRangeEntry(w.State().Thickening);
}

void RangeRowHover(ComplexMain& w, int32_t row) {
    if (row >= 0 && row < 3) w.State().Thick.RangeRow = row;
}

void DigitStripHover(ComplexMain& w, int32_t x) {
    const int32_t column = w.State().Thick.DigitColumnWidth + 1;
    if (x >= 0 && column > 0) MoveDigitMarker(w, x / column);
}

int32_t MarkedDigit(const ThickeningPanelState& p) {
    if (p.DigitColumnWidth < 0) return 0;
    return std::clamp((p.DigitMarkerLeft + p.DigitColumnWidth / 2) / (p.DigitColumnWidth + 1), 0, 9);
}

ThickFocus DigitPicked(ComplexMain& w) {
    const ThickeningPanelState& p = w.State().Thick;
    if (p.RangeRow < 0 || p.RangeRow > 2 || p.DigitColumnWidth < 0) return ThickFocus::Stay;
    const int32_t digit = MarkedDigit(p);
    const std::string& text = p.RangeRowTexts[static_cast<std::size_t>(p.RangeRow)];
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return ThickFocus::Stay;
    const auto mm = ParseReal(text.substr(0, x) + std::to_string(digit) + text.substr(x + 1));
    if (!mm) return ThickFocus::Stay;
    // The rows count from the range line clicked: the end lies that far from it, where the
    // cursor pointed.
    SetRangeAt(w, w.State().RangeLineX, static_cast<float>(*mm));
    return NextRangeEntry(w.State().Thickening);
}

void ThickeningOk(ComplexMain& w) {
    if (!PanelNumbersValid(w)) return;
    ComplexWindowState& s = w.State();
    ComplexStore& store = w.Store();
    const int32_t floor = AppState().CurrentFloor;
    if (floor < 1 || floor >= static_cast<int32_t>(store.ObjectLists.size())) return;
    const float sideWidth = static_cast<float>(ParseReal(s.ThicknessText2).value_or(0)) / 1000;
    ApplyThickening(store, floor, s.Thickening, sideWidth,
                    [&w](MashiconRecord& r) { ReadThickeningEntry(w, r); });
    ClearThickeningEntry(w);
    FillModeTable(w);
    w.Host().RepaintPlan();

    auto& objects = store.ObjectLists[static_cast<std::size_t>(floor)];
    int32_t grouped = 0;
    bool representative = false;
    for (auto o = objects.rbegin(); o != objects.rend(); ++o) {
        if (!(o->Tail.GroupMark > 9000)) continue;
        ++grouped;
        representative = representative || o->Place.Colour == kSelectedColour;
    }
    if (grouped > 0) {
        const std::string question = "グループ化された" + std::to_string(grouped) +
                                     (representative ? "個の梁（代表梁含む）に打ち増しを設定しました。"
                                                     : "個の梁と代表梁に打ち増しを設定しました。") +
                                     "\r\nグループ化を解除しますか？";
        if (Messages().Confirm(question) == MsgResult::Yes)
            for (ComplexObjectRecord& o : objects) {
                if (!(o.Tail.GroupMark > 9000)) continue;
                o.Tail.GroupMark = 0;
                o.Place.Colour = 0;
            }
    }
    w.Host().RepaintPlan();
}

void ThickeningUndo(ComplexMain& w) { ClearThickeningEntry(w); }

void CheckTopOffsetEntry(ComplexMain& w) {
    ComplexWindowState& s = w.State();
    MashiconRecord& r = w.Store().WorkMashicon;
    const std::optional<float> v = TypedMetres(s.ThicknessText1);
    const std::optional<std::size_t> pick = PickBeingEntered(r);
    if (v && pick && s.DetailCutShown) {
        const DetailCut& cut = *s.DetailCutShown;
        const std::size_t n = *pick;
        const int32_t f = r.FaceCodes[n];
        const float base = SlabLevel(static_cast<std::size_t>(std::max(AppState().CurrentFloor, 0))),
                    bottom = cut.Bottom - base, top = cut.Top - base;
        bool accepted = true;
        if (f == kFaceB && !(*v <= bottom)) {
            accepted = false;
            Messages().Notice(kBottomOffsetMessage);
        } else if (f == kFaceT && !(*v >= top)) {
            accepted = false;
            Messages().Notice(kTopOffsetMessage);
        }
        if (accepted) {
            auto& y = r.DetailY[n];
            if (f == kFaceB) {
                r.FaceThickness[n] = std::fabs(bottom - *v);
                SetCorners(y, base + bottom, base + *v, base + *v, base + bottom);
            } else if (f == kFaceT) {
                r.FaceThickness[n] = std::fabs(*v) < 0.001f ? std::fabs(top) : *v - top;
                const float upper = base + top + r.FaceThickness[n];
                SetCorners(y, upper, base + top, base + top, upper);
            } else {
                r.FaceThickness[n] = 0;  // a side takes its thickness from W =
            }
            auto& x = r.DetailX[n];
            SetCorners(x, cut.D1, cut.D1, cut.D2, cut.D2);
            if (n == 1 && IsSide(r.FaceCodes[0])) {
                const std::size_t a = r.FaceCodes[0] == kFaceL ? 0 : 2;
                x[a] = r.DetailX[0][a];
                x[a + 1] = r.DetailX[0][a + 1];
            }
            PickEntered(r, n);
        }
    }
    w.Host().RepaintDetail();
}

void CheckSideThicknessEntry(ComplexMain& w) {
    ComplexWindowState& s = w.State();
    MashiconRecord& r = w.Store().WorkMashicon;
    const std::optional<float> width = TypedMetres(s.ThicknessText2);
    const std::optional<std::size_t> pick = PickBeingEntered(r);
    if (width && pick && s.DetailCutShown && IsSide(r.FaceCodes[*pick])) {
        const DetailCut& cut = *s.DetailCutShown;
        const std::size_t n = *pick;
        const bool left = r.FaceCodes[n] == kFaceL;
        const float old = left ? cut.D1 : cut.D2;
        if (!(*width > 0)) {
            Messages().Notice(kSideThicknessMessage);
        } else {
            const float face = left ? old - *width : old + *width;
            r.FaceThickness[n] = *width;
            if (left)
                SetCorners(r.DetailX[n], face, face, old, old);
            else
                SetCorners(r.DetailX[n], old, old, face, face);
            auto& y = r.DetailY[n];
            SetCorners(y, cut.Top, cut.Bottom, cut.Bottom, cut.Top);
            if (n == 1 && r.FaceCodes[0] == kFaceB) {
                y[1] = r.DetailY[0][1];
                y[2] = r.DetailY[0][2];
            } else if (n == 1 && r.FaceCodes[0] == kFaceT) {
                y[0] = r.DetailY[0][0];
                y[3] = r.DetailY[0][3];
            }
            PickEntered(r, n);
        }
    }
    w.Host().RepaintDetail();
}

void ReadThickeningEntry(ComplexMain& w, MashiconRecord& r) {
    ComplexWindowState& s = w.State();
    const ThickeningEntry& e = s.Thickening;
    for (std::string* text : {&s.ThicknessText1, &s.ThicknessText2})
        if (text->empty()) *text = "0";
    r.AddDepth = static_cast<float>(ParseReal(s.ThicknessText1).value_or(0));
    r.AddWidth = static_cast<float>(ParseReal(s.ThicknessText2).value_or(0));
    const ThickeningKind kind = KindOfFaces(r);
    r.ThickeningType = kind.Kind;
    r.Side = kind.Side;
    if (r.LengthText.text == "L") {
        r.EndMarker = kWholeBeamCode;
    } else {
        r.EndMarker = r.StartOffset;
        if (std::fabs(e.RangeStartX - e.BeamStartX) < 0.01f) r.EndMarker = kFromStartCode;
        if (std::fabs(e.RangeEndX - e.BeamEndX) < 0.01f) r.EndMarker = kToEndCode;
    }
    ReadBarSettings(w, r, false);
}

void ReadBarSettings(ComplexMain& w, MashiconRecord& r, bool everyGroup) {
    const ThickeningPanelState& p = w.State().Thick;
    r.ConcreteKind = std::max(p.ConcreteKindIndex, 0);
    r.FormworkKind = std::max(p.FormworkKindIndex, 0);
    r.ConcreteOn = p.ConcreteOn ? 1 : 0;
    r.FormworkOn = p.FormworkOn ? 1 : 0;
    r.Byte1310 = p.RebarOn ? 1 : 0;
    for (std::size_t i = 0; i < 3; ++i) r.Flags[i] = p.Rows[i].Ruled ? 1 : 0;
    for (std::size_t i = 0; i < 2; ++i) r.AddBarsTaken[i] = p.Rows[3 + i].Ruled ? 1 : 0;
    ReadBarGroups(w, r, everyGroup);
}

void ReadBarGroups(ComplexMain& w, MashiconRecord& r, bool everyGroup) {
    ThickeningPanelState& p = w.State().Thick;
    const BarRows rows = RowsOf(w, r);
    for (BarSlot slot = 1; slot <= kThickeningBarRows; ++slot) {
        const auto i = static_cast<std::size_t>(slot - 1);
        BarRowEntries& row = p.Rows[i];
        const bool additional = slot >= kFirstAddSlot;
        if (!everyGroup && row.Ruled != additional) continue;
        if (slot == kStirrupSlot && p.SameAsStirrups) {
            r.Bars[i].Dia1 = -1;
        } else {
            ParseBarName(rows, row.Size, slot);
            ParseCountPitch(rows, row.CountPitch, slot);
        }
        r.Texts[i].text = SjisCut(row.Formula, kFormulaBytes);
        if (!additional) continue;
        r.ShortTexts[i - 3].text = SjisCut(row.Name, kNameBytes);
        if (row.Multiplier.empty()) row.Multiplier = everyGroup ? "1" : "0";
        r.Bars[i].Multiplier = ParseInt32(row.Multiplier).value_or(0);
    }
}

void ClearThickeningEntry(ComplexMain& w) {
    ComplexWindowState& s = w.State();
    ClearThickeningEntry(w.Store(), s.Thickening);
    s.ThicknessText1.clear();
    s.ThicknessText2.clear();
    s.SectionHighlightThick = s.SectionHighlightOn = s.RangePickActive = false;
    s.HoveredSectionPart = s.SavedSectionPart;
    w.Host().RepaintSection();
    w.Host().RepaintDetail();
}

namespace {

enum class SketchType { Top, Bottom, Side, TopSide, BottomSide };

SketchType SketchOf(const MashiconRecord& r) {
    const int32_t n = std::clamp(r.FaceCount, 0, 2);
    if (n == 0) return SketchType::Top;
    const int32_t a = r.FaceCodes[0], b = n == 2 ? r.FaceCodes[1] : a;
    if (n == 1) return a == kFaceB ? SketchType::Bottom : IsSide(a) ? SketchType::Side : SketchType::Top;
    return a == kFaceB || b == kFaceB ? SketchType::BottomSide : SketchType::TopSide;
}

constexpr Color kMaroon = RgbColor(128, 0, 0);

void Line(Canvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

void Mark(Canvas& c, Color colour, int x, int y) {
    constexpr int r = 3;
    c.pen = {colour, 1, PenStyle::Solid, PenMode::Copy};
    c.brush = {colour, BrushStyle::Solid};
    c.Pie(x - r, y - r, x + r, y + r, x + r, y, x + r, y);
}

// A red dimension line with its label beside its middle.
void Dimension(Canvas& c, int x1, int y1, int x2, int y2, const char* label) {
    c.pen = {clRed, 1, PenStyle::Solid, PenMode::Copy};
    Line(c, x1, y1, x2, y2);
    c.font.color = clRed;
    c.TextOut((x1 + x2) / 2 + 3, (y1 + y2) / 2 + 2, label);
}

// A short black tick across a dimension where it meets the face before thickening.
void Tick(Canvas& c, int x, int y, bool across) {
    c.pen = {clBlack, 1, PenStyle::Solid, PenMode::Copy};
    if (across)
        Line(c, x - 3, y, x + 3, y);
    else
        Line(c, x, y - 3, x, y + 3);
}

}  // namespace

void DrawThickeningSketch(Canvas& canvas, const MashiconRecord& r, int width, int height) {
    const SketchType type = SketchOf(r);
    const int gx = width / 15, gy = height / 10;
    canvas.brush = {clWhite, BrushStyle::Solid};
    canvas.FillRect(0, 0, width, height);
    // The thickened section fills columns 6 to 10 and rows 2 to 7; the thickening takes one
    // step of the grid at the top or bottom and on the left side.
    const int left = 6 * gx, right = 10 * gx, top = 2 * gy, bottom = 7 * gy;
    const bool upper = type == SketchType::Top || type == SketchType::TopSide;
    const bool lower = type == SketchType::Bottom || type == SketchType::BottomSide;
    const bool side =
        type == SketchType::Side || type == SketchType::TopSide || type == SketchType::BottomSide;
    const int beamLeft = side ? left + gx : left, beamTop = upper ? top + gy : top,
              beamBottom = lower ? bottom - gy : bottom;

    canvas.pen = {clBlue, 1, PenStyle::Solid, PenMode::Copy};
    canvas.Polyline({{left, top}, {left, bottom}, {right, bottom}, {right, top}, {left, top}});
    canvas.pen = {clGray, 1, PenStyle::Dot, PenMode::Copy};
    if (upper) Line(canvas, side ? beamLeft : left, beamTop, right, beamTop);
    if (lower) Line(canvas, side ? beamLeft : left, beamBottom, right, beamBottom);
    if (side) Line(canvas, beamLeft, upper ? beamTop : top, beamLeft, lower ? beamBottom : bottom);

    const int sl = beamLeft + gx / 2, sr = right - gx / 2, st = beamTop + gy / 2, sb = beamBottom - gy / 2;
    canvas.pen = {clBlack, 1, PenStyle::Solid, PenMode::Copy};
    canvas.Polyline({{sl, st}, {sl, sb}, {sr, sb}, {sr, st}, {sl, st}});
    for (const auto& [x, y] :
         {std::pair{sl + 4, st + 4}, {sl + 4, sb - 4}, {sr - 4, sb - 4}, {sr - 4, st + 4}})
        Mark(canvas, clGreen, x, y);
    if (side) Mark(canvas, kMaroon, left + gx / 2, (beamTop + beamBottom) / 2);

    const int below = bottom + gy / 2, besideRight = right + gx / 2, besideLeft = left - gx / 2;
    if (side) {
        Dimension(canvas, left, below, beamLeft, below, "b");
        Tick(canvas, beamLeft, below, false);
    }
    Dimension(canvas, beamLeft, below, right, below, "W");
    Dimension(canvas, besideRight, beamTop, besideRight, beamBottom, "H");
    if (upper) {
        Dimension(canvas, besideLeft, top, besideLeft, beamTop, "a");
        Tick(canvas, besideLeft, beamTop, true);
    } else if (lower) {
        Dimension(canvas, besideLeft, beamBottom, besideLeft, bottom, "a");
        Tick(canvas, besideLeft, beamBottom, true);
    }
}

}  // namespace tesk
