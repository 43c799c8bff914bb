#include "core/plan/FszInfoFill.h"

#include <algorithm>

#include "core/base/NumberFormat.h"
#include "core/plan/FszChecks.h"
#include "core/plan/FszRuns.h"

namespace tesk {
namespace {

constexpr float kLevelUnsetFrom = 9000.0f;
constexpr int32_t kSameMark = kMarkSlabHighlight;
constexpr int32_t kMaxRunsPerLine = 100000;
constexpr int kListLimit = 5;

bool PointOk(const FszPlan& p, int32_t i) { return i >= 0 && i < std::min(p.PointCount, kFszMaxPoints); }
bool SegmentOk(const FszPlan& p, int32_t s, int32_t k) {
    return s >= 0 && s < std::min(p.SpanLineCount, kFszMaxStreets) && k >= 0 &&
           k < std::min(p.SpanCounts[static_cast<std::size_t>(s)], kFszMaxSegments);
}
int32_t SlabCountOf(const FszPlan& p) {
    return std::clamp(TrueSlabCount(p.MemberKind == kFszRPlate ? p.RPlateCount : p.SlabCount), 0,
                      kFszMaxSlabs);
}
std::array<FszSlabRecord, kFszMaxSlabs>& SlabsOf(FszPlan& p) {
    return p.MemberKind == kFszRPlate ? p.RPlates : p.Slabs;
}

std::string NameOr(const std::string& own, const std::string& last) { return own.empty() ? last : own; }

std::string FCLevelText(float v) {
    if (v == kBaseColumnOnly) return kBaseColumnOnlyText;
    if (v <= kBaseColumnOnly) return "*";
    return LevelText(v);
}

std::string SelectedLine(const std::vector<std::string>& lines, int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < lines.size()
               ? lines[static_cast<std::size_t>(index)]
               : std::string();
}

// Blanks after a name so that the next column starts 13 bytes after it.
std::string Padded(const FszStr<12>& name) { return name.Text() + std::string(12 - name.Length() + 1, ' '); }

void FillSlabList(FszPlan& p, const FszSlabRecord& slab, bool openings) {
    FszPanel& panel = p.Panel;
    panel.lbxSPW.clear();
    panel.lbxSPWData.clear();
    const int n = std::clamp(openings ? slab.OpeningCount : slab.StepCount, 0, kFszSlabOpenings);
    for (int j = 0; j < n; ++j) {
        if (openings)
            panel.lbxSPW.push_back("[" + std::string(1, LocationCode(slab.OpeningPositions[j])) + "]" +
                                   Padded(slab.OpeningTexts[j]) + std::to_string(slab.OpeningCounts[j]));
        else
            panel.lbxSPW.push_back("[" + std::string(1, LocationCode(slab.StepPositions[j])) + "] " +
                                   slab.StepTexts[j].Text());
        panel.lbxSPWData.push_back(-1);
    }
    if (n >= kListLimit) return;
    panel.pnSPWLocateEntry = std::string(1, LocationCode(p.OpeningPosition));
    panel.edSPWFormulaEntry = openings ? SelectedLine(panel.lbxSPOPen, panel.lbxSPOPenIndex)
                                       : SelectedLine(panel.lbxSPStep, panel.lbxSPStepIndex);
    if (!openings) return;
    p.OpeningMultiplier = 1;
    panel.pnSPWMultiEntry = "1";
}

void FillWallOpenings(FszPlan& p, const FszInfoTarget& t) {
    FszPanel& panel = p.Panel;
    panel.lbxSPW.clear();
    panel.lbxSPWData.clear();
    for (std::size_t i = 0; i < p.Fixes.size(); ++i) {
        const FixRecord& f = p.Fixes[i];
        if (f.Street != t.Street || f.Segment != t.Segment) continue;
        panel.lbxSPW.push_back(WallOpeningLine(f, i));
        panel.lbxSPWData.push_back(static_cast<int32_t>(i));
    }
    if (p.Fixes.size() >= static_cast<std::size_t>(kListLimit)) return;
    panel.pnSPWLocateEntry = std::string(1, LocationCode(p.OpeningPosition));
    panel.edSPWFormulaEntry = SelectedLine(panel.lbxFixList, panel.lbxFixListIndex);
    p.OpeningMultiplier = 1;
    panel.pnSPWMultiEntry = "1";
}

// A diameter or count pair "a.b" of the wall end bars; empty for none.
std::string BarPair(int32_t a, int32_t b, std::string (*name)(int32_t)) {
    if (a <= 0) return {};
    std::string s = name(a);
    if (b > 0) s += "." + name(b);
    return s;
}
std::string Decimal(int32_t v) { return std::to_string(v); }

void Same(FszPlan& p, const FszInfoTarget& t, const std::string& text) {
    if (p.Panel.cbComrade) MarkSameMembers(p, t, text);
}

void FillFootingColumn(FszPlan& p, const FszInfoTarget& t, FszFacePlacer* placer) {
    if (!PointOk(p, t.Point)) return;
    FszPointRecord& pt = p.Points[static_cast<std::size_t>(t.Point)];
    FszPanel& panel = p.Panel;
    switch (p.FuncNo) {
        case 1:
            panel.cbxFCName = NameOr(pt.Name.Text(), p.LastFCName);
            Same(p, t, pt.Name.Text());
            break;
        case 2:
            p.RefFacePos1 = pt.EccModeX;
            if (placer) placer->SetFCRefFace(t.Point, p.RefFacePos1, 1);
            p.RefFacePos2 = pt.EccModeY;
            if (placer) placer->SetFCRefFace(t.Point, p.RefFacePos2, 2);
            panel.cbxFCRefFace1 = FloatToStr3(pt.EccX);
            panel.cbxFCRefFace2 = FloatToStr3(pt.EccY);
            break;
        case 4: {
            const std::string name = pt.Name.Text();
            panel.lbFCHeight =
                !name.empty() && (name[0] == 'F' || name[0] == 'f') ? kFCHeightFooting : kFCHeightColumn;
            panel.cbxFCHeight = FCLevelText(pt.Level);
            Same(p, t, panel.cbxFCHeight);
            break;
        }
        case 5:
            panel.cbxSetBackX = FloatToStr3(pt.SetbackX);
            panel.cbxSetBackY = FloatToStr3(pt.SetbackY);
            panel.cbxSetBackH = FloatToStr3(pt.SetbackH);
            break;
        case 6:
            panel.cbxGL = LevelText(pt.GroundLevel);
            Same(p, t, panel.cbxGL);
            break;
        case 11:
            panel.cbxGL = LevelText(p.RaValues[static_cast<std::size_t>(t.Point)]);
            Same(p, t, panel.cbxGL);
            break;
        default:
            break;
    }
}

void FillLine(FszPlan& p, const FszInfoTarget& t, FszFacePlacer* placer) {
    const bool wall = p.MemberKind == kFszWall;
    FszPanel& panel = p.Panel;
    if (wall && p.FuncNo == 11) {
        if (!PointOk(p, t.Point)) return;
        const FszIronRecord& bars = p.FszIronData[static_cast<std::size_t>(t.Point)];
        panel.cbxWCBD = BarPair(bars.Dia1, bars.Dia2, FszDiameterName);
        panel.cbxWCBN = BarPair(bars.Count1, bars.Count2, Decimal);
        return;
    }
    if (p.FuncNo == 26) {
        panel.pnInfoMsg1 = "交点変更 [左ﾏｳｽ]";
        panel.pnInfoMsg2 = "決     定  [右ﾏｳｽ]";
        return;
    }
    if (!SegmentOk(p, t.Street, t.Segment)) return;
    const auto& line = p.Spans[static_cast<std::size_t>(t.Street)];
    const FszSpanRecord& s = line[static_cast<std::size_t>(t.Segment)];
    const bool runOk = SegmentOk(p, t.Street, t.RunFirst) && SegmentOk(p, t.Street, t.RunLast);
    const FszSpanRecord& first = line[static_cast<std::size_t>(runOk ? t.RunFirst : t.Segment)];
    const FszSpanRecord& last = line[static_cast<std::size_t>(runOk ? t.RunLast : t.Segment)];
    switch (p.FuncNo) {
        case 1:
            if (wall) {
                panel.cbxWName = NameOr(s.WallName.Text(), p.LastWallName);
                Same(p, t, s.WallName.Text());
            } else {
                panel.cbxGName = NameOr(s.BeamName.Text(), p.LastBeamName);
                Same(p, t, s.BeamName.Text());
            }
            break;
        case 2:
            p.RefFacePos1 = wall ? s.WallEccMode : s.BeamEccMode;
            if (placer) placer->SetLineRefFace(t.Street, t.Segment, p.RefFacePos1);
            (wall ? panel.cbxWRefFace : panel.cbxGRefFace) =
                FloatToStr3(wall ? s.WallEccValue : s.BeamEccValue);
            break;
        case 3:
            if (!runOk) return;
            if (wall) {
                panel.cbxWallHeightSt = LevelText(first.WallHeightStart);
                panel.cbxWallHeightEd = LevelText(last.WallHeightEnd);
                Same(p, t, LevelText(first.WallHeightStart) + "/" + LevelText(first.WallHeightEnd));
            } else {
                panel.cbxSLSt = LevelText(first.BeamLevelStart);
                panel.cbxSLEd = LevelText(last.BeamLevelEnd);
                Same(p, t, LevelText(first.BeamLevelStart) + "/" + LevelText(first.BeamLevelEnd));
            }
            break;
        case 4:
            if (wall) {
                FillWallOpenings(p, t);
            } else if (runOk) {
                const bool outerSt = first.BeamEndCodeStart.Text() == kEndCodeOuter;
                const bool outerEd = last.BeamEndCodeEnd.Text() == kEndCodeOuter;
                p.ExtStMode = outerSt ? -1 : 1;
                panel.lbExtSt = outerSt ? kOuterEndText : kInnerEndText;
                p.ExtEdMode = outerEd ? -1 : 1;
                panel.lbExtEd = outerEd ? kOuterEndText : kInnerEndText;
            }
            break;
        case 6:
            panel.lbSpanStName = p.StreetNames[static_cast<std::size_t>(t.Street)];
            break;
        default:
            break;
    }
}

void FillSlab(FszPlan& p, const FszInfoTarget& t) {
    if (t.Slab < 0 || t.Slab >= SlabCountOf(p)) return;
    const FszSlabRecord& slab = SlabsOf(p)[static_cast<std::size_t>(t.Slab)];
    FszPanel& panel = p.Panel;
    switch (p.FuncNo) {
        case 1:
            panel.cbxSName =
                NameOr(slab.Name.Text(), p.MemberKind == kFszRPlate ? p.LastRPlateName : p.LastSlabName);
            Same(p, t, slab.Name.Text());
            break;
        case 2:
            panel.cbxSLevel = SlabLevelText(slab.Level);
            Same(p, t, panel.cbxSLevel);
            break;
        case 3:
        case 4:
            FillSlabList(p, slab, p.FuncNo == 3);
            break;
        case 5:
            p.BelowIndex = slab.BelowCode;
            panel.cbBelowIndex = slab.BelowCode;
            Same(p, t, std::to_string(slab.BelowCode));
            break;
        default:
            break;
    }
}

void FillPointsLines(FszPlan& p, const FszInfoTarget& t) {
    FszPanel& panel = p.Panel;
    switch (p.FuncNo) {
        case 11:
            panel.pnInfoMsg1 = "統 合  ［左ﾏｳｽ］";
            panel.pnInfoMsg2 = "決   定  ［右ﾏｳｽ］";
            break;
        case 12:
            panel.pnInfoMsg1 = "線指定  ［左ﾏｳｽ］";
            panel.pnInfoMsg2 = "決   定  ［右ﾏｳｽ］";
            break;
        case 22:
            if (PointOk(p, t.Point))
                panel.cbxSlantHigh = LevelText(p.Points[static_cast<std::size_t>(t.Point)].Level);
            break;
        default:
            break;
    }
}

// The value of the point that the same-member display compares in the function.
std::string PointValue(const FszPlan& p, int32_t i) {
    const FszPointRecord& pt = p.Points[static_cast<std::size_t>(i)];
    switch (p.FuncNo) {
        case 1:
            return pt.Name.Text();
        case 4:
            return FCLevelText(pt.Level);
        case 6:
            return LevelText(pt.GroundLevel);
        default:
            return LevelText(p.RaValues[static_cast<std::size_t>(i)]);
    }
}

std::string SlabValue(const FszPlan& p, const FszSlabRecord& s) {
    if (p.FuncNo == 1) return s.Name.Text();
    if (p.FuncNo == 2) return SlabLevelText(s.Level);
    return std::to_string(s.BelowCode);
}

std::string Trimmed(std::string s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

int MarkSamePoints(FszPlan& p, const FszInfoTarget& t, const std::string& text) {
    if (p.FuncNo != 1 && p.FuncNo != 4 && p.FuncNo != 6 && p.FuncNo != 11) return 0;
    int count = 0;
    for (int32_t i = 0; i < std::min(p.PointCount, kFszMaxPoints); ++i) {
        if (i == t.Point || PointValue(p, i) != text) continue;
        p.Points[static_cast<std::size_t>(i)].State = kSameMark;
        ++count;
    }
    return count;
}

int MarkSameSlabs(FszPlan& p, const FszInfoTarget& t, const std::string& text) {
    if (p.FuncNo != 1 && p.FuncNo != 2 && p.FuncNo != 5) return 0;
    auto& slabs = SlabsOf(p);
    int count = 0;
    for (int32_t i = 0; i < SlabCountOf(p); ++i) {
        FszSlabRecord& s = slabs[static_cast<std::size_t>(i)];
        if (i == t.Slab || (p.FuncNo != 1 && Trimmed(s.Name.Text()).empty()) || SlabValue(p, s) != text)
            continue;
        s.State = kSameMark;
        ++count;
    }
    return count;
}

// The runs of every span line, walked as the drawing walks them.
int MarkSameRuns(FszPlan& p, const std::string& text) {
    const bool wall = p.MemberKind == kFszWall;
    if (p.FuncNo != 1 && p.FuncNo != 3) return 0;
    int count = 0;
    for (int32_t st = 0; st < std::min(p.SpanLineCount, kFszMaxStreets); ++st) {
        const int32_t n = std::min(p.SpanCounts[static_cast<std::size_t>(st)], kFszMaxSegments);
        auto& line = p.Spans[static_cast<std::size_t>(st)];
        int32_t k = 0;
        for (int runs = 0; k < n && runs < kMaxRunsPerLine; ++runs) {
            const int32_t run = DrawMemberAtSpan(p, st, k);
            const int32_t first = run / 1000, last = std::clamp(run % 1000, k, n - 1);
            const FszSpanRecord& s = line[static_cast<std::size_t>(first)];
            const int32_t state = wall ? s.WallState : s.BeamState;
            std::string value;
            if (p.FuncNo == 1)
                value = wall ? s.WallName.Text() : s.BeamName.Text();
            else if (!wall)
                value = LevelText(s.BeamLevelStart) + "/" + LevelText(s.BeamLevelEnd);
            else if (!s.WallName.Empty())
                value = LevelText(s.WallHeightStart) + "/" + LevelText(s.WallHeightEnd);
            const bool comparable = p.FuncNo == 1 || !wall || !s.WallName.Empty();
            if (state == 0 && comparable && value == text) {
                for (int32_t j = first; j <= last; ++j)
                    (wall ? line[static_cast<std::size_t>(j)].WallState
                          : line[static_cast<std::size_t>(j)].BeamState) = kSameMark;
                ++count;
            }
            k = last + 1;
        }
    }
    return count;
}

}  // namespace

std::string LevelText(float v) { return v >= kLevelUnsetFrom ? "*" : FloatToStr3(v); }
std::string SlabLevelText(float v) { return v >= kSlabLevelUnset ? "*" : FloatToStr3(v); }

char LocationCode(int32_t c) {
    if (c >= 0 && c < 10) return static_cast<char>('0' + c);
    if (c >= 10 && c <= 15) return static_cast<char>('A' + c - 10);
    return '?';
}

std::string WallOpeningLine(const FixRecord& fix, std::size_t index) {
    const int32_t c = fix.Position > 99 ? fix.Position % 100 : fix.Position;
    return "[" + std::string(1, LocationCode(c)) + "] " + Padded(fix.Name) + std::to_string(fix.Count) +
           "          /*-" + std::to_string(index);
}

void FillInfoPanel(FszPlan& plan, const FszInfoTarget& target, FszFacePlacer* placer) {
    switch (plan.MemberKind) {
        case kFszFootingColumn:
            FillFootingColumn(plan, target, placer);
            break;
        case kFszBeam:
        case kFszWall:
            FillLine(plan, target, placer);
            break;
        case kFszRPlate:
        case kFszSlab:
            FillSlab(plan, target);
            break;
        case kFszPointsLines:
            FillPointsLines(plan, target);
            break;
    }
}

std::string MarkSameMembers(FszPlan& plan, const FszInfoTarget& target, const std::string& text) {
    if (!plan.Panel.cbComrade || plan.MemberKind == kFszPointsLines) return plan.Panel.InfoCaption;
    int count = 0;
    switch (plan.MemberKind) {
        case kFszFootingColumn:
            count = MarkSamePoints(plan, target, text);
            break;
        case kFszBeam:
        case kFszWall:
            count = MarkSameRuns(plan, text);
            break;
        case kFszRPlate:
        case kFszSlab:
            count = MarkSameSlabs(plan, target, text);
            break;
        case kFszPointsLines:
            break;
    }
    ++plan.Panel.RepaintRequests;
    plan.Panel.InfoCaption = kSameCaptionHead + std::to_string(count + 1);
    return plan.Panel.InfoCaption;
}

}  // namespace tesk
