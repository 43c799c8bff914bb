#include "core/composite/ComplexViewEvents.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/base/FileErrorText.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/composite/ComplexList.h"
#include "core/composite/ComplexThickPanel.h"
#include "core/composite/FormworkDraw.h"
#include "core/composite/OpeningLabels.h"
#include "core/composite/Outline.h"
#include "core/composite/ThickeningDraw.h"
#include "core/composite/ViewPanels.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

int Floors() { return std::clamp(Building().FloorCount, 0, kMaxFloors); }

int32_t Round(double v) { return PixelRound(v); }

void SetScrollBar(PlanScrollBar& bar, int32_t area, int32_t box, int32_t position) {
    bar.LargeChange = Round(area * 0.7);
    bar.SmallChange = area / 10;
    bar.Max = box + 5 - area;
    if (bar.Max < 0) bar.Max = 5;
    bar.Position = position;
}

// The scroll bars and the fit for the plan's paint box as the zoom and scroll leave it.
void ShowPlanPaintBox(ComplexMain& w) {
    ComplexWindowState& s = w.State();
    const PaintBoxRect box = PlanPaintBox(s);
    SetScrollBar(s.ScrollBar1, s.PlanBoxWidth, box.Width, s.PlanScrollX);
    SetScrollBar(s.ScrollBar2, s.PlanBoxHeight, box.Height, s.PlanScrollY);
    FitPlanView(s.View, box.Width, box.Height);
    w.Host().RepaintPlan();
}

ComplexFloorData FloorData(const ComplexStore& store, std::size_t floor) {
    return {store.ObjectLists[floor], store.VertexLists[floor], store.GridPointLists[floor],
            store.SpanLists[floor]};
}

const std::vector<SectionPartRecord>* CurrentSectionParts(const ComplexWindowState& s) {
    const auto fl = CurrentFloorSlot();
    return fl ? &s.Section.SectionPartLists[*fl] : nullptr;
}

// The section part the mouse chose on the current floor; none outside its parts.
const SectionPartRecord* HoveredPart(const ComplexWindowState& s) {
    const auto* parts = CurrentSectionParts(s);
    if (parts == nullptr || s.HoveredSectionPart < 0 ||
        static_cast<std::size_t>(s.HoveredSectionPart) >= parts->size())
        return nullptr;
    return &(*parts)[static_cast<std::size_t>(s.HoveredSectionPart)];
}

bool PopupChecked(const ComplexWindowState& s, ComplexPopupCheck entry) {
    return s.PopupChecks[static_cast<std::size_t>(entry)];
}

// The dimension lines of the current region while the plan shows them: the extent takes them in.
std::vector<GeoSegment> ShownDimensionLines(const ComplexWindowState& s, FormworkModel& model) {
    std::vector<GeoSegment> lines;
    const FormworkRegionRecord* region = CurrentRegion(model);
    if (s.ComplexSubMode != kComplexSilverSubMode || !s.CheckBox10Checked || region == nullptr ||
        region->FirstDimension < 0 || region->EndDimension < region->FirstDimension ||
        static_cast<std::size_t>(region->EndDimension) > model.DimensionLineList.size())
        return lines;
    for (int32_t k = region->FirstDimension; k < region->EndDimension; ++k) {
        const auto& p = model.DimensionLineList[static_cast<std::size_t>(k)].Points;
        lines.push_back({p[1].x, p[1].y, p[3].x, p[3].y});
    }
    return lines;
}

// What the plan shows over the members: the mode's overlay (the member labels and thickenings
// of 梁増打, the labels of the openings with 自動で拡大図を表示する or of the slits, the frame
// lines and the chosen region of 型枠指定, the fixed range of the point moves with its marked
// points), the member labels and the slab labels.
class PlanOverlay final : public ComplexPlanLayers {
  public:
    PlanOverlay(ComplexMain& w, Canvas& canvas, const ComplexFloorData& floor, int32_t floorNumber,
                const PlanPaintMarks& marks, std::vector<std::string>& notes)
        : w_(w), canvas_(canvas), floor_(floor), floorNumber_(floorNumber), marks_(marks), notes_(notes) {}

    void ModeOverlay() override {
        ComplexWindowState& s = w_.State();
        const ComplexStore& store = w_.Store();
        const auto fl = static_cast<std::size_t>(floorNumber_);
        switch (s.ComplexMode) {
            case kModeIdle:
                MemberLabels();
                break;
            case kModeThickening:
                MemberLabels();
                if (s.ThickeningOverlay)
                    DrawThickeningsInPlan(canvas_, s.View, store.MashiconList, store.WorkMashicon,
                                          s.RepresentativeBeam, floor_.Objects.size());
                break;
            case kModeOpenings:
                if (s.CheckBox2Checked) DrawOpeningLabels(canvas_, s.View, store.FixLists[fl]);
                break;
            case kModeSlits:
                DrawSlitLabels(canvas_, s.View, store.SlitLists[fl]);
                break;
            case kModeFormwork:
                FormworkOverlay();
                break;
            case kModePointMove:
                MoveRange();
                break;
            default:
                break;
        }
    }

    void MemberLabels() override {
        ComplexWindowState& s = w_.State();
        const std::size_t noted = notes_.size();
        ShowAuDirected(canvas_, s.View, floor_, s.LabelledObjects,
                       PopupChecked(s, ComplexPopupCheck::MemberNames),
                       PopupChecked(s, ComplexPopupCheck::HeightLabels), notes_);
        // A list that does not fit the floor is said once, not at every paint; the next hover
        // lists the members afresh.
        if (notes_.size() > noted) s.LabelledObjects.clear();
    }

    void SlabLabels() override {
        const ComplexWindowState& s = w_.State();
        const bool slabs = PopupChecked(s, ComplexPopupCheck::SlabLabels);
        const bool plates = PopupChecked(s, ComplexPopupCheck::RPlateLabels);
        if (slabs || plates)
            DrawSlabLevelLabels(canvas_, s.View, floor_, slabs, plates, marks_.HoveredSlabLevel);
    }

  private:
    // The frame lines; then the grid points to draw the next one from, or the region chosen in
    // the list with its marker and dimensions, the plan zoomed onto it with 自動で拡大図を表示する.
    void FormworkOverlay() {
        ComplexWindowState& s = w_.State();
        FormworkModel& model = w_.Formwork();
        DrawFrameLines(canvas_, s.View, marks_.FrameLines);
        if (s.CheckBox9Checked) {
            DrawAllGridPointMarks(canvas_, s.View, floor_);
            return;
        }
        const auto regions = static_cast<int32_t>(model.FormworkRegionList.size());
        const int32_t chosen = s.FixtureIndex;
        if (chosen < 0 || chosen >= regions) return;
        model.FormworkRegionItem = chosen;
        if (s.CheckBox2Checked)
            if (const auto frame = SetRegionFrame(s.View, model, s.CheckBox10Checked)) {
                s.Band = *frame;
                ZoomToBand(w_);
            }
        // The other regions outlined first: the chosen one stays the current region.
        for (int32_t a = 0; a < regions; ++a)
            if (a != chosen) DrawFormworkRegion(canvas_, s.View, model, a, chosen);
        DrawFormworkRegion(canvas_, s.View, model, chosen, chosen);
        DrawRegionMarker(canvas_, s.View, model, s.CheckBox1Checked);
        DrawRegionDimensions(canvas_, s.View, model, s.CheckBox10Checked);
    }

    void MoveRange() {
        const ComplexWindowState& s = w_.State();
        if (!s.MoveRangeSet || !s.MoveRange) return;
        const ComplexView& v = s.View;
        const MoveRectangle& r = *s.MoveRange;
        DrawMoveRectangle(canvas_, w_.Store(), floorNumber_, {v.PlanScale, v.PlanOriginX, v.PlanOriginY},
                          {v.PlanX(r.X1), v.PlanY(r.Y1), v.PlanX(r.X2), v.PlanY(r.Y2)},
                          [&](int32_t point) { DrawGridPointMark(canvas_, v, floor_, point, true); });
    }

    ComplexMain& w_;
    Canvas& canvas_;
    const ComplexFloorData& floor_;
    int32_t floorNumber_;
    const PlanPaintMarks& marks_;
    std::vector<std::string>& notes_;
};

// The elevation of the designated region, from the faces its designation unfolded.
void PaintFormworkSection(ComplexMain& w, Canvas& canvas, const PaintBoxRect& box) {
    const ComplexWindowState& s = w.State();
    const auto fl = CurrentFloorSlot();
    if (!fl) return;
    ComplexStore& store = w.Store();
    const auto& heights = Building().ProjectHeader.FloorHeights;
    const SectionSource source = SectionSourceOf(store, Floors(), AppState().CurrentFloor, -1, heights);
    const FormworkFloor floor{store.ObjectLists[*fl], store.VertexLists[*fl], source};
    const float h = source.Height(AppState().CurrentFloor);
    DrawFormworkSection(
        canvas, s.View,
        {store.ExtraOutlineList, floor, store.FixLists[*fl], store.FixSizeList, h, s.CeilingText,
         s.FinishText, box.Width, box.Height, s.SectionBoxHeight, s.SectionBoxWidth});
}

// The lowest and highest level of each face entered for the thickening, from its detail outline.
std::vector<std::pair<float, float>> FaceLevels(const MashiconRecord& work) {
    std::vector<std::pair<float, float>> levels;
    const auto faces = static_cast<std::size_t>(std::clamp<int32_t>(work.FaceCount, 0, 2));
    for (std::size_t k = 0; k < faces; ++k) {
        const auto n = static_cast<std::size_t>(
            std::clamp<int32_t>(work.DetailCounts[k], 0, MashiconRecord::kPolygonPoints));
        if (n == 0) continue;
        const auto [low, high] = std::minmax_element(work.DetailY[k].begin(), work.DetailY[k].begin() + n);
        levels.emplace_back(*low, *high);
    }
    return levels;
}

// The origin the range entries count from, while shown: a red line across the section.
void DrawRangeOrigin(Canvas& canvas, const ComplexView& view, const ThickeningEntry& e) {
    if (!e.OriginShown) return;
    constexpr float kReach = 100;  // m above and below level 0
    canvas.pen = {clRed, 1, PenStyle::Solid, PenMode::Copy};
    canvas.MoveTo(view.SectionX(e.RangeOriginX), view.SectionY(-kReach));
    canvas.LineTo(view.SectionX(e.RangeOriginX), view.SectionY(kReach));
}

}  // namespace

float SlabLevel(std::size_t floor) {
    float slab = 0;
    const auto& heights = Building().ProjectHeader.FloorHeights;
    for (std::size_t f = 1; f <= floor && f < heights.size(); ++f) slab += heights[f];
    return slab;
}

PaintBoxRect PlanPaintBox(const ComplexWindowState& s) {
    if (!s.PlanZoomed) return {-s.PlanScrollX, -s.PlanScrollY, s.PlanBoxWidth, s.PlanBoxHeight};
    return {-s.PlanScrollX, -s.PlanScrollY, Round(s.PlanBoxWidth * static_cast<double>(s.PlanZoom)),
            Round(s.PlanBoxHeight * static_cast<double>(s.PlanZoom))};
}

PaintBoxRect SectionPaintBox(const ComplexWindowState& s) {
    return {s.SectionPaintLeft, s.SectionPaintTop, s.SectionPaintWidth, s.SectionPaintHeight};
}

void FixMoveRange(ComplexMain& w) {
    ComplexWindowState& s = w.State();
    const auto fl = CurrentFloorSlot();
    if (!fl) return;
    const PlanBand& band = s.Band;
    ToggleGridPointsInBand(w.Store().GridPointLists[*fl], RectToWorkPolygon(s.View, band));
    s.MoveRange = PlanRectangle({s.View.PlanScale, s.View.PlanOriginX, s.View.PlanOriginY},
                                {band.MouseDownX, band.MouseDownY, band.BandEndX, band.BandEndY});
    s.MoveRangeSet = true;
    w.Host().RepaintPlan();
}

bool FormMouseWheel(ComplexMain& w, bool down, int32_t x, int32_t y) {
    ComplexWindowState& s = w.State();
    if (x <= 0 || y <= 0 || x >= s.SectionPaintWidth || y >= s.SectionPaintHeight) return false;
    if (down) {
        s.SectionZoom += 0.1f;
    } else {
        s.SectionZoom -= 0.1f;
        if (s.SectionZoom < 1.001f) s.SectionZoom = 1;
    }
    ApplySectionZoom(w);
    return true;
}

void ScrollBar1Scroll(ComplexMain& w, int32_t position) {
    w.State().PlanScrollX = position;
    w.State().ScrollBar1.Position = position;
    w.Host().RepaintPlan();
}

void ScrollBar2Scroll(ComplexMain& w, int32_t position) {
    w.State().PlanScrollY = position;
    w.State().ScrollBar2.Position = position;
    w.Host().RepaintPlan();
}

void ComboBox2Change(ComplexMain& w, int32_t index) {
    static constexpr float kDivisions[] = {10, 100, 1000};
    ComplexWindowState& s = w.State();
    s.SnapIndex = index;
    if (index >= 0 && index < 3) s.SnapDivisions = kDivisions[index];
}

void PopupCommandClick(ComplexMain& w, int32_t command) {
    ComplexWindowState& s = w.State();
    s.PopupCommand = command;
    RunPopupCommand(w);
    if (command == kPopupCut) s.PopupEnabled[static_cast<std::size_t>(ComplexPopup::Cut)] = false;
}

void PopupCheckClick(ComplexMain& w, ComplexPopupCheck entry) {
    ComplexWindowState& s = w.State();
    auto& checks = s.PopupChecks;
    const auto at = [&](ComplexPopupCheck e) -> bool& { return checks[static_cast<std::size_t>(e)]; };
    bool& mark = at(entry);
    switch (entry) {
        case ComplexPopupCheck::MemberNames:
        case ComplexPopupCheck::HeightLabels:
            mark = !mark;
            if (mark) {
                s.PopupCommand =
                    entry == ComplexPopupCheck::MemberNames ? kPopupMemberNames : kPopupHeightLabels;
                RunPopupCommand(w);
            }
            break;
        case ComplexPopupCheck::SameLine:
            mark = !mark;
            break;
        case ComplexPopupCheck::SlabLabels:
        case ComplexPopupCheck::RPlateLabels:
            if (!mark) {
                // The two slab label entries exclude each other.
                at(ComplexPopupCheck::SlabLabels) = at(ComplexPopupCheck::RPlateLabels) = false;
                mark = true;
            } else {
                mark = false;
            }
            break;
        case ComplexPopupCheck::Count:
            return;
    }
    w.Host().RepaintPlan();
}

void SectionCheckClick(ComplexMain& w, int32_t entry) {
    ComplexWindowState& s = w.State();
    if (entry < 0 || entry > 1) return;
    auto& marks = s.SectionCheckMarks;
    if (marks[static_cast<std::size_t>(entry)]) {
        marks[static_cast<std::size_t>(entry)] = false;
        s.PopupCommand = 0;
        HideSectionView(w);
        return;
    }
    marks = {};
    marks[static_cast<std::size_t>(entry)] = true;
    s.PopupCommand = kPopupSectionPick;
    if (entry == 0) s.RadioGroup1Index = 0;
}

void BitBtn5msClick(ComplexMain& w) {
    ComplexWindowState& s = w.State();
    s.MoveRangeSet = false;
    s.MoveRange.reset();
    if (const auto fl = CurrentFloorSlot()) ClearFloorPointMarks(w.Store().GridPointLists[*fl]);
    w.Host().RepaintPlan();
}

void BitBtn6msClick(ComplexMain& w) {
    ComplexWindowState& s = w.State();
    // Every press on the plan moves the band's corners: only the rectangle kept when the range
    // was fixed says which points were marked.
    if (!s.MoveRangeSet || !s.MoveRange) return;
    ThickeningEntry scratch;
    try {
        MovePoints(w.Store(), *s.MoveRange, s.MoveTextX, s.MoveTextY, scratch);
    } catch (const FileError& e) {
        ShowFileError(e);
    }
    s.MoveRangeSet = false;
    s.MoveRange.reset();
    ClearAllPointMarks(w.Store().GridPointLists, Floors());
    w.Host().RepaintPlan();
}

void ZoomToBand(ComplexMain& w) {
    ComplexWindowState& s = w.State();
    const PlanBand& b = s.Band;
    const int32_t dx = std::abs(b.MouseDownX - b.BandEndX), dy = std::abs(b.MouseDownY - b.BandEndY);
    if (dx == 0 || dy == 0) return;
    const double factor =
        std::min(static_cast<double>(s.PlanBoxWidth) / dx, static_cast<double>(s.PlanBoxHeight) / dy);
    const int32_t g = Round(factor * 10);
    if (g < 12 || g > 98) return;
    const int32_t cx = std::min(b.MouseDownX, b.BandEndX) + dx / 2;
    const int32_t cy = std::min(b.MouseDownY, b.BandEndY) + dy / 2;
    s.PlanShiftX = s.PlanBoxWidth / 2 - cx;
    s.PlanShiftY = s.PlanBoxHeight / 2 - cy;
    ZoomPlanAt(w, cx, cy, g);
}

void ZoomPlanAt(ComplexMain& w, int32_t x, int32_t y, int32_t c) {
    if (c == 0) {
        FitPlanToArea(w);
        return;
    }
    ComplexWindowState& s = w.State();
    const float zoom = c >= 12 ? static_cast<float>(c) / 10 : c == 1 ? s.PlanZoom + 0.2f : s.PlanZoom - 0.2f;
    // A zoom of nothing would divide the next step by zero.
    if (!(zoom > 0.1f) || !(s.PlanZoom > 0)) return;
    if (!s.PlanZoomed) {
        s.PlanScrollBarsShown = true;
        w.Host().MeasurePlanBox(s.PlanBoxWidth, s.PlanBoxHeight);
        s.PlanZoomed = true;
    }
    const int32_t placeX = x - s.PlanScrollX, placeY = y - s.PlanScrollY;
    const int32_t unitX = Round(x / static_cast<double>(s.PlanZoom));
    const int32_t unitY = Round(y / static_cast<double>(s.PlanZoom));
    s.PlanZoom = zoom;
    s.PlanScrollX = Round(unitX * static_cast<double>(zoom) - placeX) - s.PlanShiftX;
    s.PlanScrollY = Round(unitY * static_cast<double>(zoom) - placeY) - s.PlanShiftY;
    ShowPlanPaintBox(w);
}

void FitPlanToArea(ComplexMain& w) {
    ComplexWindowState& s = w.State();
    s.PlanScrollX = s.PlanScrollY = 0;
    s.PlanScrollBarsShown = false;
    w.Host().MeasurePlanBox(s.PlanBoxWidth, s.PlanBoxHeight);
    s.PlanZoom = 1;
    s.PlanZoomed = false;
    ShowPlanPaintBox(w);
}

void ApplySectionZoom(ComplexMain& w) {
    ComplexWindowState& s = w.State();
    s.SectionPaintWidth = Round(s.SectionBoxWidth * static_cast<double>(s.SectionZoom));
    s.SectionPaintHeight = Round(s.SectionBoxHeight * static_cast<double>(s.SectionZoom));
    s.SectionPaintLeft = (s.SectionBoxWidth - s.SectionPaintWidth) / 2;
    s.SectionPaintTop = (s.SectionBoxHeight - s.SectionPaintHeight) / 2;
    w.Host().RepaintSection();
}

void SetRangePanelRows(ComplexMain& w) {
    struct Step {
        float k, step;
        const char* mark;
    };
    static constexpr Step kSteps[] = {{1, 1, "x00"}, {10, 0.1f, "x0"}, {100, 0.01f, "x"}};
    ComplexWindowState& s = w.State();
    // A snap text typed over the list names no step: the rows stay.
    if (s.SnapIndex < 0 || s.SnapIndex > 2) return;
    const Step& st = kSteps[s.SnapIndex];
    const double f = std::nearbyint(static_cast<double>(s.SectionCursorX - s.RangeLineX) * st.k) / st.k;
    for (int i = 0; i < 3; ++i)
        s.Thick.RangeRowTexts[static_cast<std::size_t>(i)] =
            FloatToStr0(static_cast<float>(st.k * (f + (i - 1) * static_cast<double>(st.step)))) + st.mark;
}

void ShowRangePanel(ComplexMouse& mouse, int32_t stripWidth) {
    ThickeningPanelState& t = mouse.Window().State().Thick;
    mouse.Fields().RangeClicked = false;
    mouse.Thickening.RangeStartX = mouse.Thickening.RangeEndX = kRangeNotSet;
    t.RangePanelShown = true;
    t.RangeRow = 1;
    t.RangeRowTexts = {};
    t.ClickedRangeLine = RangeLineKind::None;
    t.DigitColumnWidth = std::max(stripWidth, 0) / 10;
    MoveDigitMarker(mouse.Window(), 0);
}

void HideRangePanel(ComplexMain& w) { w.State().Thick.RangePanelShown = false; }

void MoveDigitMarker(ComplexMain& w, int32_t n) {
    // The cells of the strip are a column wide with a grid line between them.
    ThickeningPanelState& t = w.State().Thick;
    if (n >= 0 && n <= 9) t.DigitMarkerLeft = n * (t.DigitColumnWidth + 1);
}

void ResizeDigitStrip(ComplexMain& w, int32_t stripWidth) {
    ThickeningPanelState& t = w.State().Thick;
    const int32_t digit = MarkedDigit(t);
    t.DigitColumnWidth = std::max(stripWidth, 0) / 10;
    MoveDigitMarker(w, digit);
}

bool PaintPlan(ComplexMain& w, Canvas& canvas, std::vector<std::string>& notes, const PlanPaintMarks& marks) {
    ComplexWindowState& s = w.State();
    const auto fl = CurrentFloorSlot();
    if (!fl) return true;
    const ComplexStore& store = w.Store();
    const ComplexFloorData floor = FloorData(store, *fl);
    const PaintBoxRect box = PlanPaintBox(s);
    s.View.PlanExtent = ComputePlanExtent(floor, ShownDimensionLines(s, w.Formwork()));
    FitPlanView(s.View, box.Width, box.Height);
    canvas.brush = {static_cast<Color>(kPlanBackgroundColour), BrushStyle::Solid};
    canvas.FillRect(0, 0, box.Width, box.Height);
    const ComplexPlanMode mode{s.ComplexMode, s.ComplexSubMode, -1, false};
    PlanOverlay overlay(w, canvas, floor, static_cast<int32_t>(*fl), marks, notes);
    return DrawPlan(canvas, s.View, mode, floor, store.AxisXList, store.AxisYList, box.Width, box.Height,
                    &overlay);
}

void LeaveModeWithoutTargets(ComplexMain& w) {
    Messages().Error(kNoTargetMembersMessage);
    ToggleModeButtons(w);
    w.ResetModeView();
}

void PaintSection(ComplexMain& w, Canvas& canvas, std::vector<std::string>& notes,
                  const std::function<void(int32_t, int32_t, FixRecord&)>& placeOpening) {
    ComplexWindowState& s = w.State();
    w.RestoreSpecChange();
    const int32_t mode = s.ComplexMode;
    const PaintBoxRect box = SectionPaintBox(s);
    canvas.brush = {static_cast<Color>(kPlanBackgroundColour), BrushStyle::Solid};
    canvas.FillRect(0, 0, box.Width, box.Height);
    if (mode == kModeOpenings) s.OpeningGhost = 1;
    if (mode == kModeFormwork) {
        if (s.CheckBox1Checked) PaintFormworkSection(w, canvas, box);
        return;
    }
    if (mode < kModeIdle || mode > kModeSlits) return;
    if (mode == kModeThickening && HoveredPart(s) == nullptr) return;
    const auto& heights = Building().ProjectHeader.FloorHeights;
    const int32_t floors = Floors(), current = AppState().CurrentFloor;
    // RadioGroup1: the slits' 階毎入力 or 全階入力, the openings' 個別壁入力 or 通り壁入力.
    const int32_t slitSetting = mode == kModeSlits ? s.RadioGroup1Index : -1;
    const int32_t setting = mode == kModeOpenings ? s.RadioGroup1Index : slitSetting;
    const SectionScaleSource scale{mode,
                                   slitSetting,
                                   s.SectionCheckMarks[1],
                                   current,
                                   floors,
                                   s.HoveredSectionPart,
                                   heights,
                                   s.Section.SectionPartLists,
                                   s.Section.SectionVertexLists};
    CrossSectionBestRatio(s.View, scale, box.Width, box.Height, notes);
    static const std::vector<SectionMemberRecord> kNoLines;
    const auto fl = CurrentFloorSlot();
    SectionDrawSource source{mode,
                             setting,
                             s.SectionCheckMarks[0],
                             s.SectionCheckMarks[1],
                             s.Section.Line.SectionLineNamed,
                             current,
                             floors,
                             heights,
                             s.Section.SectionPartLists,
                             s.Section.SectionVertexLists,
                             fl ? s.Section.SectionMemberLists[*fl] : kNoLines};
    source.Openings = &w.Store().FixLists;
    source.Slits = &w.Store().SlitLists;
    source.Sizes = &w.Store().FixSizeList;
    source.PlaceOpening = placeOpening;
    source.PaintHeight = box.Height;
    DrawSectionView(canvas, s.View, source, box.Width, box.Height, notes);
    if (mode == kModeThickening) {
        DrawRangeOrigin(canvas, s.View, s.Thickening);
        // Without a face the marks would have no levels to stand on.
        if (const auto levels = FaceLevels(w.Store().WorkMashicon); !levels.empty())
            DrawRangeMarks(canvas, s.View, s.Thickening.RangeStartX, s.Thickening.RangeEndX, levels);
    }
    if (mode == kModeOpenings) s.SectionFloor = current;
    s.SectionShown = true;
}

void PaintDetail(ComplexMain& w, Canvas& canvas, int32_t width, int32_t height) {
    ComplexWindowState& s = w.State();
    canvas.brush = {static_cast<Color>(kPlanBackgroundColour), BrushStyle::Solid};
    canvas.FillRect(0, 0, width, height);
    s.DetailCutShown.reset();
    const auto fl = CurrentFloorSlot();
    const SectionPartRecord* part = HoveredPart(s);
    if (!fl || part == nullptr || s.RepresentativeBeam > 9000) return;
    std::vector<float> levels;
    const auto& vertices = s.Section.SectionVertexLists[*fl];
    for (int32_t v = std::max(part->FirstVertex, 0);
         v < part->EndVertex && static_cast<std::size_t>(v) < vertices.size(); ++v)
        levels.push_back(vertices[static_cast<std::size_t>(v)].Y);
    const auto cut = BuildDetailCut(FloorData(w.Store(), *fl), s.RepresentativeBeam, levels, part->Name);
    s.View.DetailOriginX = width / 2;
    s.View.DetailOriginY = s.View.SectionOriginY;
    DrawDetailView(canvas, s.View, cut, SlabLevel(*fl), width, height,
                   s.ThickeningOverlay ? &w.Store().WorkMashicon : nullptr);
    s.DetailCutShown = cut;
}

void PaintSectionRulerX(const ComplexMain& w, Canvas& canvas, int32_t height,
                        std::optional<float> rangeLine) {
    const ComplexWindowState& s = w.State();
    const auto fl = CurrentFloorSlot();
    if (!s.SectionShown || !fl) return;
    const ThickeningEntry& e = s.Thickening;
    DrawSectionRulerX(canvas, s.View, s.Section.SectionMemberLists[*fl], height, rangeLine,
                      e.OriginShown ? std::optional(e.RangeOriginX) : std::nullopt);
}

void PaintSectionRulerY(const ComplexMain& w, Canvas& canvas, int32_t width) {
    const ComplexWindowState& s = w.State();
    if (!s.SectionShown) return;
    DrawSectionRulerY(canvas, s.View, Building().FloorNames, Building().ProjectHeader.FloorHeights, Floors(),
                      width);
}

void PaintDetailCaption(const ComplexMain& w, Canvas& canvas) {
    const ComplexWindowState& s = w.State();
    const auto fl = CurrentFloorSlot();
    if (!s.DetailCutShown || !fl) return;
    DrawDetailCaption(canvas, *s.DetailCutShown, SlabLevel(*fl));
}

}  // namespace tesk
