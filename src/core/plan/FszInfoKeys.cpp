#include "core/plan/FszInfoKeys.h"

#include <algorithm>
#include <cmath>

#include "core/base/BaseSub.h"
#include "core/base/EntryCheck.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/plan/FszLines.h"
#include "core/plan/FszOpeningPanel.h"
#include "core/plan/FszOutline.h"
#include "core/plan/FszSection.h"
#include "core/state/ProjectState.h"

namespace tesk {
namespace {

constexpr int32_t kBelowLastItem = 17;  // cbBelow: 型枠 .. なし, "*"
constexpr float kSmallestRadius = 0.1f;

// What a key does in one case of the table.
class Keys {
  public:
    Keys(FszPlan& plan, FszKeyHost& host, int32_t key, int32_t field)
        : p_(plan), host_(host), key_(key), field_(field) {}

    bool Enter(int32_t field = -1) const { return key_ == kKeyEnter && (field < 0 || field == field_); }
    bool Key(int32_t key, int32_t field) const { return key_ == key && field == field_; }
    bool In(int32_t field) const { return field_ == field; }

    void Remember(std::string_view control) const { RememberComboValue(p_, control); }
    void Focus(const char* control) const { p_.Panel.FocusedControl = control; }
    void Reset() const {
        ResetInputState(p_);
        p_.Panel.FocusedControl = kFocusAfterApply;
    }
    void Apply() const {
        ApplyInputValues(p_, host_.Painter());
        Reset();
    }
    // Enter remembers the combo and applies; Esc resets.
    void RememberAndApply(std::string_view control, int32_t field = -1) const {
        if (Enter(field)) {
            Remember(control);
            Apply();
        } else if (key_ == kKeyEsc) {
            Reset();
        }
    }
    // Two fields: Enter in the first remembers it and moves on, Down moves on too; Enter in
    // the second remembers it and applies, Up goes back.
    void Pair(const char* first, const char* second, bool copyOver = false) const {
        if (Enter(kFieldFirst)) {
            Remember(first);
            if (copyOver) *ComboText(p_.Panel, second) = *ComboText(p_.Panel, first);
            Focus(second);
        } else if (Key(kKeyDown, kFieldFirst)) {
            Focus(second);
        } else if (Enter(kFieldSecond)) {
            Remember(second);
            Apply();
        } else if (Key(kKeyUp, kFieldSecond)) {
            Focus(first);
        } else if (key_ == kKeyEsc) {
            Reset();
        }
    }
    bool Esc() const { return key_ == kKeyEsc; }

    FszPlan& p_;
    FszKeyHost& host_;
    int32_t key_, field_;
};

void OpeningEntry(const Keys& k, const FszInfoTarget& selected, bool wall) {
    FszPlan& p = k.p_;
    if (k.Esc()) {
        k.Reset();
    } else if (k.Enter(kFieldFirst)) {
        // A text that fails the check is not applied: it stays in the entry to be mended.
        if (!CommitOpeningEntry(p)) return;
        ApplyInputValues(p, k.host_.Painter());
        k.host_.RefreshInfoPanel();
        ++p.Panel.RepaintRequests;
    } else if (k.Key(kKeyDelete, kFieldList)) {
        if (wall)
            DeleteSelectedWallOpening(p);
        else if (DeleteSlabListEntry(p, selected.Slab))
            k.host_.RefreshInfoPanel();
    }
}

void FootingColumnKeys(const Keys& k) {
    FszPlan& p = k.p_;
    switch (p.FuncNo) {
        case 1:
            if (k.Enter()) {
                k.Remember("cbxFCName");
                const std::string& name = p.Panel.cbxFCName;
                if (!name.empty() && AppState().CurrentFloor == 1 && name[0] != 'F' && name[0] != 'f') {
                    Messages().Notice(kFoundationColumnMessage);
                    k.Reset();
                } else {
                    k.Apply();
                }
            } else if (k.Esc()) {
                k.Reset();
            }
            break;
        case 2:
            if (p.RefFacePos2 < kNoPoint) {
                k.Pair("cbxFCRefFace1", "cbxFCRefFace2");
            } else if (k.Enter(kFieldFirst)) {
                k.Remember("cbxFCRefFace1");
                k.Apply();
            } else if (k.Esc()) {
                k.Reset();
            }
            break;
        case 3:
            if (k.Esc()) k.Reset();
            break;
        case 4:
            k.RememberAndApply("cbxFCHeight", kFieldFirst);
            break;
        case 5:
            if (k.Enter(kFieldFirst) || k.Key(kKeyDown, kFieldFirst)) {
                if (k.Enter()) k.Remember("cbxSetBackX");
                k.Focus("cbxSetBackY");
            } else if (k.Enter(kFieldSecond) || k.Key(kKeyDown, kFieldSecond)) {
                if (k.Enter()) k.Remember("cbxSetBackY");
                k.Focus("cbxSetBackH");
            } else if (k.Key(kKeyUp, kFieldSecond)) {
                k.Focus("cbxSetBackX");
            } else if (k.Enter(kFieldThird)) {
                k.Remember("cbxSetBackH");
                k.Apply();
            } else if (k.Key(kKeyUp, kFieldThird)) {
                k.Focus("cbxSetBackY");
            } else if (k.Esc()) {
                k.Reset();
            }
            break;
        case 6:
        case 11:
            k.RememberAndApply("cbxGL", kFieldFirst);
            break;
        default:
            break;
    }
}

void LineKeys(const Keys& k, const FszInfoTarget& selected) {
    FszPlan& p = k.p_;
    const bool wall = p.MemberKind == kFszWall;
    switch (p.FuncNo) {
        case 1:
            k.RememberAndApply(wall ? "cbxWName" : "cbxGName");
            break;
        case 2:
            k.RememberAndApply(wall ? "cbxWRefFace" : "cbxGRefFace");
            break;
        case 3:
            if (wall)
                k.Pair("cbxWallHeightSt", "cbxWallHeightEd", true);
            else
                k.Pair("cbxSLSt", "cbxSLEd", true);
            break;
        case 4:
            if (wall) {
                OpeningEntry(k, selected, true);
            } else if (k.Enter()) {
                k.Apply();
            } else if (k.Esc()) {
                k.Reset();
            }
            break;
        case 6:
            if (!wall) k.Reset();
            break;
        case 11:
            if (wall) k.Pair("cbxWCBD", "cbxWCBN");
            break;
        default:
            break;
    }
}

void SlabKeys(const Keys& k, const FszInfoTarget& selected) {
    switch (k.p_.FuncNo) {
        case 1:
            k.RememberAndApply("cbxSName");
            break;
        case 2:
            k.RememberAndApply("cbxSLevel");
            break;
        case 3:
        case 4:
            OpeningEntry(k, selected, false);
            break;
        case 5:
            if (k.Enter())
                k.Apply();
            else if (k.Esc())
                k.Reset();
            break;
        default:
            break;
    }
}

void ArcRadius(const Keys& k) {
    FszPlan& p = k.p_;
    const std::optional<float> radius = CheckedReal(p.Panel.cbxGBWR, std::nullopt);
    if (!radius) return;
    if (std::fabs(*radius) <= kSmallestRadius) {
        Messages().Notice(kNoCircleMessage);
        return;
    }
    MarkOutlinesStale(p);
    k.Remember("cbxGBWR");
    p.ArcPreviewMode = 1;
    if (MakePlanArc(p)) k.host_.ArcReady();
}

void PointsLinesKeys(const Keys& k) {
    FszPlan& p = k.p_;
    FszPanel& panel = p.Panel;
    switch (p.FuncNo) {
        case 1:
            if (k.Enter(kFieldFirst)) {
                if (panel.cbxXingAddOnLine.empty()) return;
                MarkOutlinesStale(p);
                k.Remember("cbxXingAddOnLine");
                k.Apply();
            } else if (k.Esc()) {
                k.Reset();
            }
            break;
        case 2:
            if (k.Enter(kFieldSecond) && (panel.cbxAddXingX.empty() || panel.cbxAddXingY.empty())) return;
            k.Pair("cbxAddXingX", "cbxAddXingY");
            break;
        case 4:
            if (k.Enter())
                ArcRadius(k);
            else if (k.Esc())
                k.Reset();
            break;
        case 5:
        case 7:
            if (k.Esc()) k.Reset();
            break;
        case 9:
            k.Reset();
            k.host_.RestoreWholeView();
            break;
        case 21:
            if (k.Enter()) {
                MarkOutlinesStale(p);
                k.Remember("cbxStreetName");
                k.host_.MergeStreets();
                p.FuncNo = 11;
                k.Reset();
            } else if (k.Esc()) {
                k.Reset();
            }
            break;
        case 22:
            if (k.Enter(kFieldFirst)) {
                k.Remember("cbxSlantHigh");
                ApplyInputValues(p, k.host_.Painter());
            } else if (k.Esc()) {
                k.Reset();
            }
            break;
        case 100:
            if (k.Enter(kFieldFirst)) {
                if (panel.cbxAngleLen.empty()) return;
                k.Focus("cbxAngle");
                k.Remember("cbxAngleLen");
            } else if (k.Key(kKeyDown, kFieldFirst)) {
                k.Focus("cbxAngle");
            } else if (k.Enter(kFieldSecond)) {
                if (panel.cbxAngle.empty()) return;
                k.Remember("cbxAngle");
                k.Apply();
            } else if (k.Key(kKeyDown, kFieldSecond)) {
                k.Focus("cbxAngleLen");
            } else if (k.Esc()) {
                k.Reset();
            }
            break;
        default:
            break;
    }
}

}  // namespace

std::string* ComboText(FszPanel& panel, std::string_view control) {
    struct Entry {
        std::string_view name;
        std::string FszPanel::*text;
    };
    static constexpr Entry kCombos[] = {
        {"cbxFCName", &FszPanel::cbxFCName},
        {"cbxGName", &FszPanel::cbxGName},
        {"cbxSName", &FszPanel::cbxSName},
        {"cbxWName", &FszPanel::cbxWName},
        {"cbxFCRefFace1", &FszPanel::cbxFCRefFace1},
        {"cbxFCRefFace2", &FszPanel::cbxFCRefFace2},
        {"cbxGRefFace", &FszPanel::cbxGRefFace},
        {"cbxWRefFace", &FszPanel::cbxWRefFace},
        {"cbxFCHeight", &FszPanel::cbxFCHeight},
        {"cbxSetBackX", &FszPanel::cbxSetBackX},
        {"cbxSetBackY", &FszPanel::cbxSetBackY},
        {"cbxSetBackH", &FszPanel::cbxSetBackH},
        {"cbxGL", &FszPanel::cbxGL},
        {"cbxSLSt", &FszPanel::cbxSLSt},
        {"cbxSLEd", &FszPanel::cbxSLEd},
        {"cbxWallHeightSt", &FszPanel::cbxWallHeightSt},
        {"cbxWallHeightEd", &FszPanel::cbxWallHeightEd},
        {"cbxSLevel", &FszPanel::cbxSLevel},
        {"cbxSlantHigh", &FszPanel::cbxSlantHigh},
        {"cbxWCBD", &FszPanel::cbxWCBD},
        {"cbxWCBN", &FszPanel::cbxWCBN},
        {"cbxXingAddOnLine", &FszPanel::cbxXingAddOnLine},
        {"cbxAddXingX", &FszPanel::cbxAddXingX},
        {"cbxAddXingY", &FszPanel::cbxAddXingY},
        {"cbxAngle", &FszPanel::cbxAngle},
        {"cbxAngleLen", &FszPanel::cbxAngleLen},
        {"cbxGBWR", &FszPanel::cbxGBWR},
        {"cbxStreetName", &FszPanel::cbxStreetName},
    };
    for (const Entry& e : kCombos)
        if (e.name == control) return &(panel.*e.text);
    return nullptr;
}

void InfoPanelKeyDown(FszPlan& plan, FszKeyHost& host, int32_t key, int32_t field,
                      const FszInfoTarget& selected) {
    const bool passed =
        key == kKeyEnter || key == kKeyEsc || key == kKeyDelete || (key >= kKeyLeft && key <= kKeyDown);
    if (!passed || (field == kFieldHidden && key != kKeyEnter && key != kKeyEsc)) return;
    const Keys k(plan, host, key, field);
    switch (plan.MemberKind) {
        case kFszFootingColumn:
            FootingColumnKeys(k);
            break;
        case kFszBeam:
        case kFszWall:
            LineKeys(k, selected);
            break;
        case kFszRPlate:
        case kFszSlab:
            SlabKeys(k, selected);
            break;
        case kFszPointsLines:
            PointsLinesKeys(k);
            break;
    }
}

void RememberComboValue(FszPlan& plan, std::string_view control) {
    const std::string* text = ComboText(plan.Panel, control);
    if (!text) return;
    const std::string value(Trim(*text));
    auto& items = plan.Panel.ComboItems[std::string(control)];
    if (std::any_of(items.begin(), items.end(), [&](const std::string& i) { return Trim(i) == value; }))
        return;
    items.push_back(value);
    plan.Panel.lbxListName.push_back(value);
}

void AddResetItem(FszPlan& plan, std::string_view control) {
    auto& items = plan.Panel.ComboItems[std::string(control)];
    if (std::any_of(items.begin(), items.end(), [](const std::string& i) { return Trim(i) == kResetWord; }))
        return;
    items.push_back(kResetWord);
    const int32_t floor = AppState().CurrentFloor;
    if (control == "cbxFCHeight" && floor > 1 && floor <= Building().ProjectHeader.FloorsBelow + 2)
        items.push_back(kBaseColumnOnlyWord);
}

void ToggleBeamEnd(FszPlan& plan, bool second) {
    if (!plan.Panel.InfoPanelShown) return;
    int32_t& sign = second ? plan.ExtEdMode : plan.ExtStMode;
    sign = -sign;
    (second ? plan.Panel.lbExtEd : plan.Panel.lbExtSt) = sign == -1 ? kOuterEndText : kInnerEndText;
}

void NextBelowChoice(FszPlan& plan) {
    if (!plan.Panel.InfoPanelShown) return;
    plan.BelowIndex = plan.BelowIndex + 1 > kBelowLastItem ? 0 : plan.BelowIndex + 1;
    plan.Panel.cbBelowIndex = plan.BelowIndex;
}

const std::array<const char*, 18> kBelowChoiceItems = {
    "型枠", "基礎下", "梁下", "耐圧版下", "スラブ下", "壁下", "他１", "他２", "他３",
    "他４", "他５",   "他６", "他７",     "他８",     "他９", "他10", "なし", "*"};

void ChooseBelow(FszPlan& plan, int32_t index) {
    if (index < 0 || index > kBelowLastItem) return;
    plan.BelowIndex = plan.Panel.cbBelowIndex = index;
}

void NextOnLineMode(FszPlan& plan) {
    if (!plan.Panel.InfoPanelShown) return;
    static constexpr const char* kCaptions[] = {"Y直±", "実長±", "個  数", "X直±"};
    plan.OnLineMode = (std::clamp(plan.OnLineMode, 0, 3) + 1) % 4;
    plan.Panel.bbXingAddOnLineCaption = kCaptions[plan.OnLineMode];
    plan.Panel.FocusedControl = "cbxXingAddOnLine";
}

void PanelButtonClick(FszPlan& plan, FszFacePlacer& placer, FszPanelButton button,
                      const FszInfoTarget& target) {
    if (button == FszPanelButton::SlantEnd) {
        FinishSlopeInput(plan);
        return;
    }
    if (!plan.Panel.InfoPanelShown) return;
    switch (button) {
        case FszPanelButton::RevRefLine:
            NextRotationAxis(plan, target.Point);
            break;
        case FszPanelButton::Revolve:
            RotateQuarterTurn(plan, target.Point);
            break;
        case FszPanelButton::FCRefFace1:
        case FszPanelButton::LineRefFace:
            StepRefFace1(plan, placer, target.Point, target.Street, target.Segment);
            break;
        case FszPanelButton::FCRefFace2:
            StepRefFace2(plan, placer, target.Point);
            break;
        case FszPanelButton::SlantEnd:
            break;
    }
}

void ClearSameMembers(FszPlan& plan) {
    constexpr int32_t kSame = kMarkSlabHighlight;
    for (int32_t i = 0; i < std::clamp(plan.PointCount, 0, kFszMaxPoints); ++i)
        if (plan.Points[static_cast<std::size_t>(i)].State == kSame)
            plan.Points[static_cast<std::size_t>(i)].State = 0;
    for (int32_t s = 0; s < std::clamp(plan.SpanLineCount, 0, kFszMaxStreets); ++s)
        for (int32_t j = 0; j < std::clamp(plan.SpanCounts[static_cast<std::size_t>(s)], 0, kFszMaxSegments);
             ++j) {
            FszSpanRecord& r = plan.Spans[static_cast<std::size_t>(s)][static_cast<std::size_t>(j)];
            if (r.BeamState == kSame || r.WallState == kSame) r.BeamState = r.WallState = 0;
        }
    for (auto* list : {&plan.Slabs, &plan.RPlates}) {
        const int32_t n = TrueSlabCount(list == &plan.Slabs ? plan.SlabCount : plan.RPlateCount);
        for (int32_t i = 0; i < std::min(n, kFszMaxSlabs); ++i)
            if ((*list)[static_cast<std::size_t>(i)].State == kSame)
                (*list)[static_cast<std::size_t>(i)].State = 0;
    }
    ++plan.Panel.RepaintRequests;
}

void ComradeClick(FszPlan& plan, bool checked) {
    plan.Panel.cbComrade = checked;
    if (!checked) ClearSameMembers(plan);
}

std::vector<FszCheckRow> CheckDump(const FszPlan& plan) {
    std::vector<FszCheckRow> rows;
    auto row = [&](std::string a, std::string b = {}, std::string c = {}) {
        if (rows.size() < kCheckGridRows) rows.push_back({std::move(a), std::move(b), std::move(c)});
    };
    auto pair = [](int32_t s, int32_t k) { return "[" + std::to_string(s) + "," + std::to_string(k) + "]"; };
    const auto d = [](int32_t v) { return std::to_string(v); };
    switch (plan.MemberKind) {
        case kFszFootingColumn:
            for (int32_t i = 0; i < std::clamp(plan.PointCount, 0, kFszMaxPoints); ++i) {
                const FszPointRecord& pt = plan.Points[static_cast<std::size_t>(i)];
                row("Column[" + d(i) + "]", FloatToStr3(pt.X), FloatToStr3(pt.Y));
            }
            break;
        case kFszBeam:
        case kFszWall: {
            const bool wall = plan.MemberKind == kFszWall;
            for (int32_t s = 0; s < std::clamp(plan.SpanLineCount, 0, kFszMaxStreets); ++s) {
                const int32_t n =
                    std::clamp(plan.SpanCounts[static_cast<std::size_t>(s)], 0, kFszMaxSegments);
                row("GBWMemberNum", "G=#" + d(s + 1) + "  Men=" + d(n));
                for (int32_t k = 0; k < n; ++k) {
                    const FszSpanRecord& r =
                        plan.Spans[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)];
                    const StreetSegmentRecord& g =
                        plan.Segments[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)];
                    if (wall) {
                        row("GBW" + pair(s, k), "GBW" + pair(s, k));
                        row("StColumnW", d(r.WallStart));
                        row("StColumn", d(r.BeamStart), d(g.From));
                        row("EdColumnW", d(r.WallEnd));
                        row("EdColumn", d(r.BeamEnd), d(g.To));
                    } else {
                        row(r.SegType == kSegArc ? "円" : "GBW" + pair(s, k), "Line" + pair(s, k));
                        row("StColumn", d(r.BeamStart), d(g.From));
                        row("EdColumn", d(r.BeamEnd), d(g.To));
                        row("Name", r.BeamName.Text());
                        row("梁天", FloatToStrUp2(r.BeamLevelStart), FloatToStrUp2(r.BeamLevelEnd));
                    }
                    row("*****");
                }
            }
            break;
        }
        default:
            for (int32_t i = 0; i < std::clamp(TrueSlabCount(plan.SlabCount), 0, kFszMaxSlabs); ++i) {
                const FszSlabRecord& slab = plan.Slabs[static_cast<std::size_t>(i)];
                row("スラブ", "S=#" + d(i));
                for (std::size_t k = 0; k < slab.Vertices.size(); ++k)
                    if (slab.Vertices[k] < kEdgeListEnd)
                        row("SPoint[" + std::to_string(k) + "]", d(slab.Vertices[k]));
            }
            break;
    }
    return rows;
}

void ApplyListName(FszPlan& plan, FszApplyPainter* painter) {
    plan.Panel.lbxListNameTag = 1;
    plan.FullRepaint = 0;
    ApplyInputValues(plan, painter);
    ResetInputState(plan);
    plan.Panel.FocusedControl = kFocusAfterApply;
}

}  // namespace tesk
