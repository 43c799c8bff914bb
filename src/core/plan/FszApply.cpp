#include "core/plan/FszApply.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/base/BaseSub.h"
#include "core/base/EntryCheck.h"
#include "core/base/Messages.h"
#include "core/base/ShiftJis.h"
#include "core/plan/FszApplyLine.h"
#include "core/plan/FszFaces.h"
#include "core/plan/FszLines.h"
#include "core/state/Global.h"
#include "core/state/InputCondition.h"

namespace tesk {
namespace {

constexpr std::size_t kNameBytes = 6;

int PointsInUse(const FszPlan& p) { return std::clamp(p.PointCount, 0, kFszMaxPoints); }

bool IsMarked(const FszPointRecord& pt) { return pt.State == kMarkMarked; }

bool StartsWithAny(std::string_view text, std::string_view letters) {
    return !text.empty() && letters.find(text.front()) != std::string_view::npos;
}

// --- footings and columns ---

void ApplyFCName(FszPlan& p, FszApplyPainter* painter) {
    const std::string name = EnteredName(p, p.Panel.cbxFCName, p.LastFCName);
    bool refused = false;
    for (int i = 0; i < PointsInUse(p); ++i) {
        FszPointRecord& pt = p.Points[i];
        if (!IsMarked(pt)) continue;
        if (pt.Name == kDummyNodeName) {
            pt.State = 0;
            refused = true;
            continue;
        }
        // A caller that skips the full repaint has the point erased and drawn anew here.
        if (p.FullRepaint == 0) {
            pt.State = kMarkErase;
            if (painter) painter->DrawFCPoint(i);
            pt.State = kMarkMarked;
        }
        pt.Name.Set(name);
        if (p.FullRepaint == 0 && painter) painter->DrawFCPoint(i);
        pt.State = 0;
    }
    if (refused) Messages().Notice(kDummyRefusedMessage);
}

// The eccentricity of one direction: the column-centre word, or a value (kPlanUnset: none).
struct EccEntry {
    bool ColumnCentre = false;
    float Value = kPlanUnset;
};

std::optional<EccEntry> EnteredEcc(std::string_view text) {
    if (text == kColumnCentreWord) return EccEntry{true, 0};
    auto v = EnteredValue(text, {{kNoChangeWord, kPlanUnset}});
    if (!v) return std::nullopt;
    return EccEntry{false, *v};
}

void ApplyFCEccentricity(FszPlan& p) {
    const auto x = EnteredEcc(p.Panel.cbxFCRefFace1);
    if (!x) return;
    const auto y = EnteredEcc(p.Panel.cbxFCRefFace2);
    if (!y) return;
    bool told = false;
    for (int i = 0; i < PointsInUse(p); ++i) {
        FszPointRecord& pt = p.Points[i];
        if (!IsMarked(pt)) continue;
        if (!pt.Name.Empty()) {
            for (int axis = 1; axis <= 2; ++axis) {
                const EccEntry& e = axis == 1 ? *x : *y;
                if (e.ColumnCentre) {
                    if (StartsWithAny(pt.Name.Text(), "Cc")) {
                        if (!told) Messages().Notice(kColumnCentreMessage);
                        told = true;
                    } else {
                        AlignFootingToUpperColumn(p, i, axis);
                    }
                } else if (e.Value < kUnsetAbove) {
                    (axis == 1 ? pt.EccModeX : pt.EccModeY) = axis == 1 ? p.RefFacePos1 : p.RefFacePos2;
                    (axis == 1 ? pt.EccX : pt.EccY) = e.Value;
                }
            }
        }
        pt.State = 0;
    }
}

void ApplyFCHeight(FszPlan& p) {
    const auto v = EnteredValue(p.Panel.cbxFCHeight,
                                {{kResetWord, kPlanUnset}, {kBaseColumnOnlyWord, kBaseColumnOnly}}, true);
    if (!v) return;
    const float value = *v;
    auto marked = [&p](int32_t point) { return point != kNoPoint && IsMarked(p.Points[point]); };
    if (AppState().CurrentFloor >= 2 && Settings().InpCondData.AdjustBeamTops != 0 &&
        value != kBaseColumnOnly) {
        const float h = Building().ProjectHeader.FloorHeights[static_cast<std::size_t>(
            std::clamp<int32_t>(AppState().CurrentFloor, 0,
                                static_cast<int32_t>(Building().ProjectHeader.FloorHeights.size()) - 1))];
        const float level = value > kUnsetAbove ? 0.0f : value - h;
        for (int s = 0; s < std::clamp(p.SpanLineCount, 0, kFszMaxStreets); ++s)
            for (int k = 0; k < std::clamp(p.SpanCounts[s], 0, kFszMaxSegments); ++k) {
                FszSpanRecord& span = p.Spans[s][k];
                if (StartsWithAny(span.BeamName.Text(), "Ff")) continue;
                const int32_t at = FszEndPoint(p, span.BeamStart);
                if (at != kNoPoint && StartsWithAny(p.Points[at].Name.Text(), "Ff")) continue;
                const bool arc = span.SegType == kSegArc;
                if (marked(FszEndPoint(p, arc ? span.BeamArcStart : span.BeamStart)))
                    span.BeamLevelStart = level;
                if (marked(FszEndPoint(p, arc ? span.BeamArcEnd : span.BeamEnd))) span.BeamLevelEnd = level;
            }
    }
    for (int i = 0; i < PointsInUse(p); ++i)
        if (IsMarked(p.Points[i])) {
            p.Points[i].Level = value;
            p.Points[i].State = 0;
        }
}

void ApplyFCSetback(FszPlan& p) {
    std::optional<float> v[3];
    const std::string* texts[3] = {&p.Panel.cbxSetBackX, &p.Panel.cbxSetBackY, &p.Panel.cbxSetBackH};
    for (int i = 0; i < 3; ++i) {
        v[i] = EnteredValue(*texts[i], {{kResetWord, 0.0f}});
        if (!v[i]) return;
    }
    for (int i = 0; i < PointsInUse(p); ++i) {
        FszPointRecord& pt = p.Points[i];
        if (!IsMarked(pt)) continue;
        pt.SetbackX = *v[0];
        pt.SetbackY = *v[1];
        pt.SetbackH = *v[2];
        pt.State = 0;
    }
}

// G.L. (into the point) and rubble height (into RaValues) read the same combo.
void ApplyFCGroundValue(FszPlan& p, bool rubble) {
    const auto v = EnteredValue(p.Panel.cbxGL, {{kResetWord, kPlanUnset}}, true);
    if (!v) return;
    for (int i = 0; i < PointsInUse(p); ++i) {
        FszPointRecord& pt = p.Points[i];
        if (!IsMarked(pt)) continue;
        (rubble ? p.RaValues[i] : pt.GroundLevel) = *v;
        pt.State = 0;
    }
}

void ApplyFootingColumn(FszPlan& p, FszApplyPainter* painter) {
    switch (p.FuncNo) {
        case kFszFuncName:
            ApplyFCName(p, painter);
            break;
        case kFszFuncFCEccentricity:
            ApplyFCEccentricity(p);
            break;
        case kFszFuncFCHeight:
            ApplyFCHeight(p);
            break;
        case kFszFuncFCSetback:
            ApplyFCSetback(p);
            break;
        case kFszFuncFCGroundLevel:
            ApplyFCGroundValue(p, false);
            break;
        case kFszFuncFCRubble:
            ApplyFCGroundValue(p, true);
            break;
        default:
            break;
    }
}

// --- slabs and pressure slabs ---

void ApplySlabKind(FszPlan& p, FszKind kind) {
    const bool rplate = kind == kFszRPlate;
    auto& records = rplate ? p.RPlates : p.Slabs;
    const int count = std::min(LiveSlabCount(rplate ? p.RPlateCount : p.SlabCount), kFszMaxSlabs);
    auto eachMarked = [&](auto&& change) {
        for (int i = 0; i < count; ++i)
            if (records[i].State == kMarkMarked) change(records[i]);
    };
    switch (p.FuncNo) {
        case kFszFuncName: {
            const std::string name =
                EnteredName(p, p.Panel.cbxSName, rplate ? p.LastRPlateName : p.LastSlabName);
            eachMarked([&](FszSlabRecord& r) {
                r.Name.Set(name);
                r.State = 0;
            });
            break;
        }
        case kFszFuncSlabLevel: {
            const auto v = EnteredValue(p.Panel.cbxSLevel, {{kResetWord, kSlabLevelUnset}});
            if (!v) return;
            eachMarked([&](FszSlabRecord& r) {
                r.Level = *v;
                r.State = 0;
            });
            break;
        }
        case kFszFuncSlabOpening: {
            const std::string& text = p.Panel.edSPWFormulaEntry;
            // The mark stays: the user may add the next opening to the same slabs.
            eachMarked([&](FszSlabRecord& r) {
                if (r.OpeningCount < 0 || r.OpeningCount >= kFszSlabOpenings) return;
                const auto k = static_cast<std::size_t>(r.OpeningCount);
                r.OpeningPositions[k] = p.OpeningPosition;
                r.OpeningTexts[k].Set(text);
                r.OpeningCounts[k] = p.OpeningMultiplier;
                ++r.OpeningCount;
            });
            break;
        }
        case kFszFuncSlabStep: {
            const std::string& text = p.Panel.edSPWFormulaEntry;
            eachMarked([&](FszSlabRecord& r) {
                if (r.StepCount < 0 || r.StepCount >= kFszSlabOpenings) return;
                const auto k = static_cast<std::size_t>(r.StepCount);
                r.StepPositions[k] = p.OpeningPosition;
                r.StepTexts[k].Set(text);
                ++r.StepCount;
            });
            break;
        }
        case kFszFuncSlabBelow:
            eachMarked([&](FszSlabRecord& r) {
                r.BelowCode = p.BelowIndex;
                r.State = 0;
            });
            break;
        default:
            break;
    }
}

}  // namespace

std::string EnteredName(FszPlan& p, std::string_view comboText, std::string& lastName) {
    std::string text;
    if (p.Panel.lbxListNameTag == 1) {
        const int32_t i = p.Panel.lbxListNameIndex;
        if (i >= 0 && i < static_cast<int32_t>(p.Panel.lbxListName.size())) {
            std::string_view line = p.Panel.lbxListName[static_cast<std::size_t>(i)];
            line = line.substr(0, line.find('<'));
            text = std::string(Trim(line, " \t"));
        }
    } else {
        text = std::string(comboText);
    }
    lastName = SjisCut(text, kNameBytes);
    if (text == kResetWord) return {};
    return SjisCut(text, kNameBytes);
}

std::optional<float> EnteredValue(std::string_view text, std::initializer_list<FszValueWord> words,
                                  bool starIsUnset) {
    for (const FszValueWord& w : words)
        if (text == w.Text) return w.Value;
    if (starIsUnset && text.starts_with(kNotSetWord)) return kPlanUnset;
    return CheckedReal(text, std::nullopt);
}

int32_t FszEndPoint(const FszPlan& p, int32_t value) {
    const int32_t point = value < 0 ? value + kRunContinues : value;
    return point >= 0 && point < PointsInUse(p) ? point : kNoPoint;
}

namespace {

// Whether a member of the kind on the floor carries the name.
bool NameInUse(const FszPlan& p, std::string_view name) {
    auto slabs = [&](const auto& table, int32_t count) {
        return std::any_of(table.begin(), table.begin() + std::clamp(LiveSlabCount(count), 0, kFszMaxSlabs),
                           [&](const FszSlabRecord& r) { return r.Name.Text() == name; });
    };
    auto spans = [&](auto field) {
        for (int32_t st = 0; st < std::clamp(p.SpanLineCount, 0, kFszMaxStreets); ++st)
            for (int32_t k = 0; k < std::clamp(p.SpanCounts[st], 0, kFszMaxSegments); ++k)
                if ((p.Spans[st][k].*field).Text() == name) return true;
        return false;
    };
    switch (p.MemberKind) {
        case kFszFootingColumn:
            return std::any_of(p.Points.begin(),
                               p.Points.begin() + std::clamp(p.PointCount, 0, kFszMaxPoints),
                               [&](const FszPointRecord& q) { return q.Name.Text() == name; });
        case kFszBeam:
            return spans(&FszSpanRecord::BeamName);
        case kFszWall:
            return spans(&FszSpanRecord::WallName);
        case kFszRPlate:
            return slabs(p.RPlates, p.RPlateCount);
        case kFszSlab:
            return slabs(p.Slabs, p.SlabCount);
        default:
            return true;
    }
}

// After names were given: a name typed earlier (a line without the sizes of a list entry)
// that no member carries any more leaves the name list, so the list shows the floor as it is.
void DropUnusedTypedNames(FszPlan& p) {
    auto& lines = p.Panel.lbxListName;
    const auto unused = [&](const std::string& line) {
        return line != kResetWord && line.find('<') == std::string::npos && !NameInUse(p, line);
    };
    lines.erase(std::remove_if(lines.begin(), lines.end(), unused), lines.end());
    if (p.Panel.lbxListNameIndex >= static_cast<int32_t>(lines.size())) p.Panel.lbxListNameIndex = -1;
}

}  // namespace

void ApplyInputValues(FszPlan& p, FszApplyPainter* painter) {
    p.InputPending = 0;
    p.Panel.FocusedControl = kFocusAfterApply;
    switch (p.MemberKind) {
        case kFszFootingColumn:
            ApplyFootingColumn(p, painter);
            break;
        case kFszBeam:
            ApplyBeamValues(p);
            break;
        case kFszRPlate:
        case kFszSlab:
            ApplySlabKind(p, p.MemberKind);
            break;
        case kFszWall:
            ApplyWallValues(p, painter);
            break;
        case kFszPointsLines:
            switch (p.FuncNo) {
                case kFszFuncPointOnLine:
                    AddPointsOnLine(p);
                    break;
                case kFszFuncPointOffLine:
                    AddPointOffLine(p);
                    break;
                case kFszFuncAnglePoint:
                    AddPointAtAngle(p);
                    break;
                case kFszFuncSlopeHeight:
                    ApplySlopeHeight(p);
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    if (p.FuncNo == kFszFuncName && p.MemberKind != kFszPointsLines) DropUnusedTypedNames(p);
}

}  // namespace tesk
