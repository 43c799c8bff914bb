#include "core/plan/FszInfoFill.h"

#include <algorithm>

#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/plan/FszChecks.h"
#include "core/plan/FszInfoKeys.h"
#include "core/plan/FszRuns.h"
#include "core/state/ProjectState.h"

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

namespace tesk {
namespace {

enum class FloorClass { Foundation, Basement, Upper };

FloorClass ClassOf(int32_t floor) {
    if (floor == 1) return FloorClass::Foundation;
    return floor < Building().ProjectHeader.FloorsBelow + 2 ? FloorClass::Basement : FloorClass::Upper;
}

template <class R>
const std::vector<R>& OfFloor(const PerFloor<R>& lists, int32_t floor) {
    static const std::vector<R> none;
    return floor >= 0 && static_cast<std::size_t>(floor) < lists.size()
               ? lists[static_cast<std::size_t>(floor)]
               : none;
}

template <class R>
void AddNames(std::vector<std::string>& items, const std::vector<R>& entries) {
    for (const R& e : entries) items.push_back(e.Name.text);
}

std::vector<std::string>& Items(FszPlan& p, const char* combo) {
    auto& items = p.Panel.ComboItems[combo];
    items.clear();
    return items;
}

void FillSlabNames(FszPlan& p, bool pressureSlabs, bool slabs) {
    auto& items = Items(p, "cbxSName");
    if (pressureSlabs) AddNames(items, p.RPlateEntries);
    if (slabs) {
        AddNames(items, p.SlabEntries);
        AddNames(items, p.VoidSlabEntries);
    }
}

// A list line: the name padded to 6 bytes, then the sizes.
std::string Line(const std::string& name, const std::string& sizes) {
    const std::size_t bytes = Utf8ToSjis(name).size();
    return name + std::string(bytes < 6 ? 6 - bytes : 0, ' ') + sizes;
}

std::string Up2(float v) { return FloatToStrUp2(v); }
std::string Thick(float t) { return "<t=" + Up2(t) + ">"; }

std::string FootingSizes(const FootingLstRecord& f) {
    return "<" + Up2(f.Size3[0]) + "*" + Up2(f.Size3[1]) + "/H=" + Up2(f.H1) + "+" + Up2(f.H2) +
           "/D=" + Up2(f.Size3[2]) + ">";
}

std::string ColumnSizes(const ColumnLstRecord& c) {
    const std::string b = Up2(c.Size3[0]), d = Up2(c.Size3[1]), e = Up2(c.Size3[2]);
    switch (c.ShapeType) {
        case 1:
            return "<" + b + "*" + d + ">";
        case 2:
            return "<R=" + b + ">";
        case 3:
            return "<" + b + "*" + d + "/Z=" + e + ">";
        case 4:
            return "<" + b + "/" + d + "/" + e + ">";
        default:
            return {};
    }
}

// A list filled anew has its first item chosen: the box shows it, or nothing when the list is
// empty, never a name typed for the floor left.
void ChooseFirst(FszPlan& p, const char* combo) {
    const auto& items = p.Panel.ComboItems[combo];
    *ComboText(p.Panel, combo) = items.empty() ? std::string() : items.front();
}

const char* const kBelowTitles[] = {"【基礎下】", "【梁下】", "【耐圧版下】", "【スラブ下】", "【壁下】",
                                    "【他１】",   "【他２】", "【他３】",     "【他４】",     "【他５】",
                                    "【他６】",   "【他７】", "【他８】",     "【他９】",     "【他10】"};

}  // namespace

void FillNameLists(FszPlan& plan) {
    const int32_t floor = AppState().CurrentFloor;
    const FloorClass cls = ClassOf(floor);
    FillSlabNames(plan, cls != FloorClass::Upper, true);
    auto& fc = Items(plan, "cbxFCName");
    if (cls != FloorClass::Upper) AddNames(fc, plan.FootingEntries);
    if (cls != FloorClass::Foundation) AddNames(fc, OfFloor(plan.ColumnEntries, floor));
    auto& girders = Items(plan, "cbxGName");
    if (cls != FloorClass::Foundation) AddNames(girders, OfFloor(plan.GirderEntries, floor));
    if (cls != FloorClass::Upper) AddNames(girders, OfFloor(plan.GirderEntries, 1));
    if (cls != FloorClass::Foundation) {
        Items(plan, "cbxFCHeight");
        AddResetItem(plan, "cbxFCHeight");
    }
    AddNames(Items(plan, "cbxWName"), plan.WallEntries);
    auto& dias = Items(plan, "cbxWCBD");
    const auto& names = Defaults().MxRangeData.DiaNames;
    for (std::size_t row = 1; row < names.size() && row <= 100; ++row)
        if (!names[row].empty()) dias.push_back(names[row]);
    auto& counts = Items(plan, "cbxWCBN");
    for (int n = 1; n <= 10; ++n) counts.push_back(std::to_string(n));
    for (const char* combo : {"cbxSName", "cbxFCName", "cbxGName", "cbxWName", "cbxWCBD", "cbxWCBN"})
        ChooseFirst(plan, combo);
    for (const char* face : {"cbxFCRefFace1", "cbxFCRefFace2", "cbxGRefFace", "cbxWRefFace"}) {
        auto& items = Items(plan, face);
        for (const WallLstRecord& w : plan.WallEntries) items.push_back(FloatToStr3(w.TopThickness / 2));
    }
    AddResetItem(plan, "cbxFCName");
    for (const char* face : {"cbxFCRefFace1", "cbxFCRefFace2"})
        for (const char* word : {kColumnCentreWord, kNoChangeWord})
            plan.Panel.ComboItems[face].push_back(word);
    Items(plan, "cbxFCHeight");
    for (const char* combo : {"cbxFCHeight", "cbxSetBackX", "cbxSetBackY", "cbxSetBackH", "cbxGL", "cbxGName",
                              "cbxGRefFace", "cbxSLSt", "cbxSLEd", "cbxSName", "cbxSLevel", "cbxWName",
                              "cbxWRefFace", "cbxWallHeightSt", "cbxWallHeightEd"})
        AddResetItem(plan, combo);
}

void FillListNameBox(FszPlan& plan) {
    FszPanel& panel = plan.Panel;
    panel.Label3 = "リスト名称";
    auto& lines = panel.lbxListName;
    lines.assign(1, kResetWord);
    const int32_t floor = AppState().CurrentFloor;
    const FloorClass cls = ClassOf(floor);
    switch (plan.MemberKind) {
        case kFszFootingColumn:
            if (cls != FloorClass::Upper)
                for (const auto& f : plan.FootingEntries) lines.push_back(Line(f.Name.text, FootingSizes(f)));
            if (cls != FloorClass::Foundation)
                for (const auto& c : OfFloor(plan.ColumnEntries, floor))
                    lines.push_back(Line(c.Name.text, ColumnSizes(c)));
            break;
        case kFszBeam: {
            auto add = [&](const std::vector<GirderLstRecord>& list) {
                for (const auto& g : list)
                    lines.push_back(Line(
                        g.Name.text, "<" + Up2(g.Sections[0].Width) + "*" + Up2(g.Sections[0].Depth) + ">"));
            };
            add(OfFloor(plan.GirderEntries, cls == FloorClass::Foundation ? 1 : floor));
            if (cls == FloorClass::Basement) add(OfFloor(plan.GirderEntries, 1));
            break;
        }
        case kFszRPlate:
            for (const auto& r : plan.RPlateEntries) lines.push_back(Line(r.Name.text, Thick(r.Thickness)));
            FillSlabNames(plan, true, false);
            AddResetItem(plan, "cbxSName");
            break;
        case kFszSlab:
            for (const auto& r : plan.SlabEntries) lines.push_back(Line(r.Name.text, Thick(r.Thickness)));
            for (const auto& r : plan.VoidSlabEntries) lines.push_back(Line(r.Name.text, Thick(r.Thickness)));
            FillSlabNames(plan, false, true);
            AddResetItem(plan, "cbxSName");
            break;
        case kFszWall:
            for (const auto& w : plan.WallEntries) lines.push_back(Line(w.Name.text, Thick(w.TopThickness)));
            break;
        case kFszPointsLines:
            break;
    }
    panel.lbxListNameIndex = 0;
}

void FillBelowLayerList(FszPlan& plan) {
    FszPanel& panel = plan.Panel;
    auto& lines = panel.lbxListName;
    lines.clear();
    panel.Label3.clear();
    panel.lbxListNameIndex = 0;
    if (plan.MemberKind != kFszRPlate && plan.MemberKind != kFszSlab) return;
    lines = {"", "", "*　確認用　*", ""};
    InputDefaultsState& d = Defaults();
    for (std::size_t k = 1; k <= 15; ++k) {
        lines.push_back("");
        lines.push_back(kBelowTitles[k - 1]);
        BelowLayerRecord& layers = d.BelowLayers[k];
        for (std::size_t j = 0; j < layers.Items.size(); ++j) {
            int32_t& item = layers.Items[j];
            if (item < 1 || item > 10) {
                item = 0;
                continue;
            }
            const std::string& name = d.BelowItemNames[static_cast<std::size_t>(item)];
            if (!name.empty()) lines.push_back(name + FloatToStr3(layers.Thickness[j]));
        }
    }
    for (const char* tail : {"", "【＊】リスト通り", "", "", "***", "どれでも選択可", "入力初期設定で変更可"})
        lines.push_back(tail);
}

}  // namespace tesk
