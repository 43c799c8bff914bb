#include "core/calc/members/GirderBelowItems.h"

#include <algorithm>
#include <cmath>

#include "core/base/EntryCheck.h"
#include "core/base/Files.h"
#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/calc/CalcJoints.h"
#include "core/calc/CalcLevels.h"
#include "core/calc/members/GirderCalcS.h"
#include "core/calc/members/GirderLength.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

constexpr std::size_t kFormulaChars = 100;
constexpr int32_t kUnitVolume = 3;

std::string Up2(double v) { return FloatToStrUp2(static_cast<float>(v)); }
std::string Str3(double v) { return FloatToStr3(static_cast<float>(v)); }
std::string Cut(std::string text) {
    if (text.size() > kFormulaChars) text.resize(kFormulaChars);
    return text;
}

bool HasBelowItems(const MemberWork& m) { return m.GirderKind == 1 && m.StripFootingName.empty(); }

bool WholeMember(const MashiconRecord& t) {
    const std::string& text = t.LengthText.text;
    return text == "L" || text == "l" || t.EndMarker == kWholeMember;
}

bool UnderBottom(const MashiconRecord& t) { return t.ThickeningType == 2 || t.ThickeningType == 5; }

// One end of the member's strip: the end-zone length H (0 where the end section is the centre
// one), the stretch a of the zone beyond the footing and the end width w.
struct EndZone {
    float H = 0, kf = 0, a = 0, w = 0;
    bool Counts() const { return a > 0; }
};

struct StripZones {
    EndZone start, end;
    float L = 0;  // the net length between the end zones
};

StripZones ZonesOf(const MemberWork& m) {
    const auto zone = [&](float width, float depth, float haunch, float over) {
        EndZone z;
        z.H = width == m.GirderA && depth == m.GirderB ? 0 : haunch;
        z.kf = m.SlopeFactor * over;
        z.a = z.H - z.kf;
        z.w = width;
        return z;
    };
    StripZones s;
    s.start = zone(m.WidthStart, m.DepthStart, m.HaunchLengthStart, m.StartOverFootingLength);
    s.end = zone(m.WidthEnd, m.DepthEnd, m.HaunchLengthEnd, m.EndOverFootingLength);
    const auto deduct = [](const EndZone& z) { return z.H > 0 ? std::max(z.a, 0.0f) : 0.0f; };
    s.L = m.FloorClearLength - deduct(s.start) - deduct(s.end);
    return s;
}

// The layer's thickness as a factor of a term: "*" [t]3, nothing for an area.
struct Layer {
    float p = 0, t = 0;
    bool area = false;
    bool stripThree = false;  // the strip-footing base writes [t]3 instead of [t]
    std::string Factor() const { return area ? "" : "*" + Str3(t); }
};

// The strip formula of a volume or area row: base, end zones, partial thickenings.
std::string StripFormula(GirderBelowContext& c, const Layer& layer) {
    const MemberWork& m = c.w.Member;
    const StripZones z = ZonesOf(m);
    const float b = m.GirderA, p = layer.p;
    float S = 0;
    for (const MashiconRecord* t : c.Thickenings)
        if (t->AddWidth != 0 && WholeMember(*t)) S += t->AddWidth;
    std::string base, ends;
    if (m.StripFootingWidth > 0) {
        base = Up2(m.FloorClearLength) + "*" + Up2(2 * p + m.StripFootingWidth);
        if (!layer.area) base += "*" + (layer.stripThree ? Str3(layer.t) : Up2(layer.t));
    } else {
        base = Up2(z.L) + "*" + Up2(2 * p + b + S) + layer.Factor();
        for (const EndZone& e : {z.start, z.end}) {
            if (!e.Counts()) continue;
            const float R = RatioOrZero(e.kf, e.w - b, e.H);
            const float Z = ((R + b + 2 * p) + (b + 2 * p)) / 2 + S;
            ends += "+" + Up2(e.a) + "*" + Up2(Z) + layer.Factor();
        }
    }
    std::string partial;
    for (const MashiconRecord* t : c.Thickenings) {
        if (t->AddWidth == 0 || WholeMember(*t)) continue;
        float l = EvalMemberFormula(c.w, t->LengthText.text);
        if (t->EndMarker == kFromStart) l -= m.StartOverFootingLength;
        if (t->EndMarker == kFromEnd) l -= m.EndOverFootingLength;
        if (l > 0) partial += "+" + Up2(l) + "*" + Str3(t->AddWidth) + layer.Factor();
    }
    if (!partial.empty() && (base + ends + partial).size() > kFormulaChars)
        partial = "+" + Up2(c.Value(partial.substr(1)));
    return Cut(base + ends + partial);
}

// Empties the value of a row the girder does not have; true when the row is computed.
bool Computes(const GirderBelowContext& c, FszStr<10>& value) {
    if (HasBelowItems(c.w.Member)) return true;
    value.Clear();
    return false;
}

// A volume row of projection p and thickness t.
void VolumeRow(GirderBelowContext& c, MemoLine& line, float p, float t) {
    if (Computes(c, line.Value)) WriteLine(c, line, StripFormula(c, {p, t, false, false}));
}

std::string ItemFormula(GirderBelowContext& c, int32_t slot, bool area) {
    const MemberWork& m = c.w.Member;
    return StripFormula(c, {m.GroundWorkProjection, BelowThicknessAt(m.MemberSpecType, slot), area, true});
}

}  // namespace

std::vector<const MashiconRecord*> ThickeningsOfMember(const CalcWork& w,
                                                       std::span<const MashiconRecord> floorList) {
    std::vector<const MashiconRecord*> on;
    for (const int32_t index : w.Setup.SpanAddOnIndexes) {
        if (index == kSpanAddOnEnd) break;
        if (index >= 0 && static_cast<std::size_t>(index) < floorList.size())
            on.push_back(&floorList[static_cast<std::size_t>(index)]);
    }
    return on;
}

float ThickeningLength(CalcWork& w, const MashiconRecord& t, float clearLength, int32_t startCase,
                       int32_t endCase) {
    const MemberWork& m = w.Member;
    const bool stepStart = std::fabs(m.TopLevelStart - m.StartNodeTopLevel) > 0.01f;
    const bool stepEnd = std::fabs(m.TopLevelEnd - m.EndNodeTopLevel) > 0.01f;
    // Whether the footing-end case of an end leaves that end of the thickening off the footing.
    const auto cuts = [&](int32_t footingCase, bool step) {
        switch (t.ThickeningType) {
            case 1:
            case 4:
                return footingCase == 5 && step;
            case 2:
            case 5:
                return footingCase == 2 || (footingCase >= 4 && footingCase <= 7);
            case 3:
                return footingCase == 5;
            default:
                return false;
        }
    };
    const bool cutStart = cuts(startCase, stepStart), cutEnd = cuts(endCase, stepEnd);
    float length = EvalMemberFormula(w, t.LengthText.text, clearLength);
    if (WholeMember(t) && t.ThickeningType >= 1 && t.ThickeningType <= 5) {
        length = clearLength;
        if (cutStart) length -= m.StartOverFootingLength;
        if (cutEnd) length -= m.EndOverFootingLength;
    }
    if (t.EndMarker == kFromStart && cutStart) length -= m.StartOverFootingLength;
    if (t.EndMarker == kFromEnd && cutEnd) length -= m.EndOverFootingLength;
    return length;
}

void CalcGirderLevellingConcrete(GirderBelowContext& c) {
    VolumeRow(c, c.w.MemoWork.Stecon, c.w.Member.LevellingProjection, c.w.Member.LevellingThickness);
}

void CalcGirderLevellingFormwork(GirderBelowContext& c) {
    MemoLine& line = c.w.MemoWork.SteconFormwork;
    if (!Computes(c, line.Value)) return;
    const MemberWork& m = c.w.Member;
    if (c.SuteconPanel != 1 || !(m.LevellingThickness > 0)) return;
    const StripZones z = ZonesOf(m);
    std::string text = Up2(z.L) + "*2";
    for (const EndZone& e : {z.start, z.end}) {
        if (!e.Counts()) continue;
        const float r = RatioOrZero(e.kf, (e.w - m.GirderA) / 2, e.H);
        text += "+" + Up2(std::sqrt(r * r + e.a * e.a)) + "*2";
    }
    WriteLine(c, line, text);
}

void CalcGirderGroundWork(GirderBelowContext& c) {
    VolumeRow(c, c.w.MemoWork.GroundWork, c.w.Member.GroundWorkProjection, c.w.Member.GroundWorkThickness);
}

void CalcGirderRubbleConcrete(GirderBelowContext& c) {
    VolumeRow(c, c.w.MemoWork.Rubble, c.w.Member.GroundWorkProjection, c.w.Member.RubbleThickness);
}

void CalcGirderRubbleFormwork(GirderBelowContext& c) {
    MemoLine& line = c.w.MemoWork.RubbleFormwork;
    if (!Computes(c, line.Value)) return;
    const MemberWork& m = c.w.Member;
    if (m.StripFootingWidth > 0) {
        WriteLine(c, line, Up2(m.FloorClearLength) + "*" + Up2(m.RubbleThickness) + "*2");
        return;
    }
    const StripZones z = ZonesOf(m);
    const std::string t = "*" + Str3(m.RubbleThickness) + "*2";
    std::string text = Up2(z.L) + t;
    for (const EndZone& e : {z.start, z.end})
        if (e.Counts()) text += "+" + Up2(e.a) + t;
    WriteLine(c, line, text);
}

void CalcGirderBelowItem(GirderBelowContext& c, int32_t slot, int32_t item) {
    if (item < 4 || item > 10) return;
    const auto i = static_cast<std::size_t>(item - 4);
    MemoBlock& memo = c.w.MemoWork;
    if (!Computes(c, memo.BelowValues[i])) return;
    const bool area = Defaults().BelowItemUnits[static_cast<std::size_t>(item)] != kUnitVolume;
    WriteLine(c, memo.BelowFormulas[i], memo.BelowCounts[i], memo.BelowValues[i], ItemFormula(c, slot, area));
}

void CalcGirderBelowRows(GirderBelowContext& c) {
    const int32_t location = c.w.Member.MemberSpecType;
    const BelowLayerRecord* layers = BelowLayersAt(static_cast<float>(location));
    if (!layers) return;
    for (int32_t slot = 1; slot <= 10; ++slot) {
        const int32_t raw = layers->Items[static_cast<std::size_t>(slot - 1)];
        if (raw < 0 || raw > 10) {
            ReportOncePerFloor(c.w, kBelowItemMessage + MemberLabel(c.w) + " " + std::to_string(raw));
            continue;
        }
        switch (BelowItemAt(location, slot)) {
            case 0:
                break;
            case 1:
                CalcGirderLevellingConcrete(c);
                CalcGirderLevellingFormwork(c);
                break;
            case 2:
                CalcGirderGroundWork(c);
                break;
            case 3:
                CalcGirderRubbleConcrete(c);
                CalcGirderRubbleFormwork(c);
                break;
            default:
                CalcGirderBelowItem(c, slot, raw);
                break;
        }
    }
}

float SumGirderBelowItems(GirderBelowContext& c) {
    if (!HasBelowItems(c.w.Member)) return 0;
    const int32_t location = c.w.Member.MemberSpecType;
    float sum = 0;
    for (int32_t slot = 1; slot <= 10; ++slot)
        if (BelowItemAt(location, slot) >= 4)
            sum += RoundFloat2(QuantityValue(CompleteLine(c, ItemFormula(c, slot, false)).value));
    return sum;
}

void CalcGirderEarthwork(GirderBelowContext& c) {
    CalcWork& w = c.w;
    MemberWork& m = w.Member;
    MemoBlock& memo = w.MemoWork;
    m.ExcavationLength = 0;
    if (m.GirderKind != 1 || m.ListFlags[2] == 0) {
        for (MemoLine* line : {&memo.Excavation, &memo.Fill, &memo.Stripping, &memo.Backfill, &memo.Surplus})
            line->Value.Clear();
        return;
    }
    const float q = (m.StartPointHeight + m.EndPointHeight) / 2;
    const float X =
        (m.BottomLevelStart + m.BottomLevelEnd) / 2 - (m.StripFootingHeight + m.StripRubbleThickness);
    const float U = m.BelowItemsDepth, b = m.GirderA;
    float r = q - X + U;
    if (m.StripFootingPass)
        r = q - X + m.StripGroundWorkThickness + m.StripLevellingThickness + m.StripRubbleThickness;
    for (const MashiconRecord* t : c.Thickenings)
        if (t->AddDepth != 0 && UnderBottom(*t) && WholeMember(*t)) {
            r += t->AddDepth;
            break;
        }
    float S = 0;
    for (const MashiconRecord* t : c.Thickenings)
        if (t->AddWidth != 0 && WholeMember(*t)) S += t->AddWidth;

    std::string surplus;
    if (r >= 0) {
        const float margin = YoboriMargin(r, c.YoboriPattern, c.YoboriFix);
        const auto endMargin = [&](int32_t kind, const std::string& name, float height, float base) {
            return kind == 1 && !name.empty() && name != kStripFootingNode
                       ? YoboriMargin(height - base, c.YoboriPattern, c.YoboriFix)
                       : 0.0f;
        };
        const float mS = endMargin(m.StartNodeKind, m.StartNodeName, m.StartPointHeight, m.StartFootingBase);
        const float mE = endMargin(m.EndNodeKind, m.EndNodeName, m.EndPointHeight, m.EndFootingBase);
        m.ExcavationLength = std::max(m.FloorClearLength - mS - mE, 0.0f);
        const std::string across = "+" + Up2(margin) + "*2)*";
        const std::string stored = Cut("(" + Up2(m.StripFootingWidth > 0 ? m.StripFootingWidth : b + S) +
                                       across + Up2(m.ExcavationLength) + "*" + Up2(r));
        std::string partial;
        for (const MashiconRecord* t : c.Thickenings) {
            if (t->AddDepth == 0 || !UnderBottom(*t) || WholeMember(*t)) continue;
            float l = EvalMemberFormula(w, t->LengthText.text);
            if (t->EndMarker == kFromStart) l -= m.StartOverFootingLength + mS;
            if (t->EndMarker == kFromEnd) l -= m.EndOverFootingLength + mE;
            partial += "+(" + Up2(b) + across + Up2(l) + "*" + Str3(t->AddDepth);
        }
        if (!partial.empty() && (stored + partial).size() > kFormulaChars)
            partial = "+" + Up2(c.Value(partial.substr(1)));
        WriteLine(c, memo.Excavation, Cut(stored + partial));

        // What the girder and its layers displace below the ground.
        const float D = RoundFloat2(q - X + U), Ht = RoundFloat2(U + m.GirderB);
        const float items = SumGirderBelowItems(c);
        std::string P = items > 0 ? Up2(items) + "+" : "";
        if (m.RubbleThickness > 0) P += std::string(memo.Rubble.Value.Text()) + "+";
        const std::string G(memo.GroundWork.Value.Text()), C(memo.Stecon.Value.Text()),
            K(memo.Concrete.Main.Value.Text());
        const float t1 = m.LevellingThickness;
        if (D >= Ht) {
            surplus = P + G + "+" + C + "+" + K;
        } else if (RoundFloat2(U) <= D) {
            const float k = QuantityValue(K);
            surplus = P + G + "+" + C + "+" + Up2(m.GirderB > 0 ? k * (D - U) / m.GirderB : k);
        } else if (RoundFloat2(U - t1) <= D) {
            surplus = P + G + "+" + Up2(t1 == 0 ? 0 : QuantityValue(C) * (D - (U - t1)) / t1);
        } else if (D >= 0 && items > 0) {
            const float below = U - t1;
            surplus = Up2(below == 0 ? 0 : (QuantityValue(G) + items) * D / below);
        }
    } else {
        float f = 0;
        if (m.GroundWorkThickness > 0)
            f = m.GroundWorkProjection;
        else if (m.LevellingThickness > 0)
            f = m.LevellingProjection;
        WriteLine(
            c, memo.Fill,
            Cut("(" + Up2(b) + "+" + Up2(f) + "*2)*" + Up2(m.FloorClearLength) + "*" + Up2(std::fabs(r))));
    }

    // Thickenings the ground buries.
    const float top = (m.TopLevelStart + m.TopLevelEnd) / 2,
                bottom = (m.BottomLevelStart + m.BottomLevelEnd) / 2;
    float B = 0;
    for (const MashiconRecord* t : c.Thickenings) {
        const float td = t->AddDepth, tw = t->AddWidth;
        if ((td == 0 && tw == 0) || t->ConcreteOn == 0) continue;
        const float l = ThickeningLength(c.w, *t, m.ClearLengthCopy, c.StartFootingCase, c.EndFootingCase);
        float h = 0;
        switch (t->ThickeningType) {
            case 1:
            case 4:
                h = top >= q ? 0 : top + td > q ? q - top : std::fabs(td);
                break;
            case 2:
            case 5:
                h = bottom <= q ? td : bottom - td >= q ? 0 : q - (bottom - td);
                break;
            default:
                break;
        }
        B += (b + tw) * h * l;
        if (t->ThickeningType >= 3 && t->ThickeningType <= 5) {
            if (top <= q)
                B += m.GirderB * tw * l;
            else if (bottom < q)
                B += std::fabs(q - bottom) * tw * l;
        }
    }
    WriteSurplusAndBackfill(c, Cut(surplus + "+" + Up2(B)));
    if (!m.StripFootingName.empty())
        for (MemoLine* line : {&memo.Excavation, &memo.Fill, &memo.Surplus, &memo.Backfill})
            line->Value.Clear();
}

StripFootingRecord& AddStripFootingSegment(LineMemberScene& s, float girderConcrete) {
    MemberWork& m = s.Work.Member;
    StripFootingRecord& r = s.Work.StripFootings.emplace_back();
    r.Name.Set(m.StripFootingName);
    r.Length = m.FloorClearLength;
    r.GrossLength = r.Length + StripFootingWidthByGirder(s, m.StartNodeMemberName) +
                    StripFootingWidthByGirder(s, m.EndNodeMemberName);
    r.GirderWidth = m.GirderA;
    r.GirderDepth = m.GirderB;
    r.GirderConcrete = girderConcrete;
    r.MeanLevel = (m.StartPointHeight + m.EndPointHeight) / 2;
    r.LevelDiff = (m.BottomLevelStart + m.BottomLevelEnd) / 2 - r.MeanLevel;
    return r;
}

namespace {

bool HoldsFx(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; });
    return name.find("FX") != std::string::npos;
}

}  // namespace

SpanPlacedIndex<FixRecord> OpeningsBySpan(std::span<const FixRecord> fixes) {
    return {fixes, [](const FixRecord& f) { return std::pair{f.Street, f.Segment}; }};
}

std::vector<WallGirderRecord> CollectWallGirders(CalcWork& w, const SpanPlacedIndex<FixRecord>& fixes,
                                                 std::span<const FixSizeRecord> sizes,
                                                 std::span<const int32_t> spansPerLine, int32_t first,
                                                 int32_t last) {
    std::vector<WallGirderRecord> records;
    for (int32_t span = first; span <= last; ++span) {
        for (const FixRecord* f : fixes.On(span, spansPerLine)) {
            WallGirderRecord r{f->Name.Text(), f->Position, 1};
            if (HoldsFx(r.Name)) {
                for (auto it = sizes.rbegin(); it != sizes.rend(); ++it)
                    if (it->Name.Text() == r.Name) {
                        r.Name = SjisCut(it->Sizes[0].Text() + "*" + it->Sizes[1].Text(), 12);
                        break;
                    }
                if (HoldsFx(r.Name)) ReportOncePerFloor(w, std::string(kFxMessage) + " " + r.Name);
            }
            auto same = std::find_if(records.begin(), records.end(), [&](const WallGirderRecord& x) {
                return x.Name == r.Name && x.NameCode == r.NameCode;
            });
            if (same != records.end())
                ++same->Count;
            else
                records.push_back(r);
        }
    }
    return records;
}

bool SetupWallGirder(LineMemberScene& s, const WallGirderRecord& r,
                     std::span<const OpeningCalcRecord> types) {
    MemberWork& m = s.Work.Member;
    m.WallGirderLabel = r.Name;
    m.MemberPieces = r.Count;
    m.MemberName.clear();
    if (r.NameCode <= 99) return false;
    FixRecord split;
    split.Name.Set(r.Name);
    split.Position = r.NameCode;
    m.MemberName = SjisCut(OpeningBeamName(split), 6);
    m.StartLetter = "A";
    m.EndLetter = "C";
    if (!LoadGirderListEntry(s)) return false;
    SelectGirderRulePage(s);
    m.WallGirderLabel = OpeningTypeName(split);
    const auto type = std::find_if(types.rbegin(), types.rend(), [&](const OpeningCalcRecord& t) {
        return t.Name.Text() == m.WallGirderLabel && t.WallBeamName.Text() == m.MemberName;
    });
    if (type == types.rend()) {
        m.SpanL = 0;
        m.OpeningKind = 0;
        ReportOncePerFloor(s.Work, kWallGirderTypeMessage + MemberLabel(s.Work) + " " + m.WallGirderLabel);
    } else {
        const std::string kind = type->Shape.Empty() ? "1" : type->Shape.Text();
        const std::string width = type->Sizes[0].Empty() ? "0" : type->Sizes[0].Text();
        m.OpeningKind = ParseInt32(kind).value_or(0);
        m.SpanL = EvalMemberFormula(s.Work, width);
        if (m.OpeningKind == 15) m.SpanL *= 2;
    }
    m.HaunchLengthStart = m.HaunchLengthEnd = 0;
    m.ConcreteLengthDeduction = m.FormworkLengthDeduction = 0;
    m.StartNodeKind = m.EndNodeKind = 2;
    m.StartNodeName.clear();
    m.EndNodeName.clear();
    return true;
}

void CalcWallGirders(LineMemberScene& s, std::span<const FixRecord> fixes,
                     std::span<const FixSizeRecord> sizes, std::span<const OpeningCalcRecord> types,
                     const std::function<void()>& rows) {
    MemberWork& m = s.Work.Member;
    const int32_t floor = s.Work.CalcFloor;
    if (floor < 1 || floor > kMaxFloors) return;
    const std::vector<PlanSpanRecord>& spans = s.Plans.Floors[floor].PlanSpans;
    const std::span<const int32_t> lines = s.Plans.FszData[floor].SpansPerLine;
    const int32_t count = static_cast<int32_t>(spans.size());
    m.LineMemberMode = 2;
    const SpanPlacedIndex<FixRecord> placed = OpeningsBySpan(fixes);
    int32_t iterations = 0;
    for (int32_t cursor = 0; cursor < count;) {
        const FszSpanRecord& first = spans[cursor].Span;
        int32_t last = cursor;
        int32_t end = first.SegType == kSegArc ? first.WallArcEnd : first.WallEnd;
        if (end < 0) {
            last = count - 1;
            for (int32_t i = cursor; i < count; ++i)
                if (spans[i].Span.WallEnd >= 0) {
                    last = i;
                    end = spans[i].Span.WallEnd;
                    break;
                }
        }
        if (!first.WallName.Empty() && first.SegType != kSegHidden)
            for (const WallGirderRecord& r : CollectWallGirders(s.Work, placed, sizes, lines, cursor, last)) {
                if (!SetupWallGirder(s, r, types)) continue;
                // Bar counts name the wall's line and nodes.
                m.GirderSpanIndex = cursor;
                m.GirderStartNode = RealNode(first.SegType == kSegArc ? first.WallArcStart : first.WallStart);
                m.GirderEndNode = RealNode(end);
                rows();
            }
        cursor = last + 1;
        if (++iterations >= kGirderWalkLimit) break;
    }
}

void WriteStripFootingSegments(const CalcWork& w, ResultFileSet& files) {
    files.Whole(kStripFootingFile, CountedRecordsImage(w.StripFootings));
}

}  // namespace tesk
