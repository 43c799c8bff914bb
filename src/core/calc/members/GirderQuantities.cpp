#include "core/calc/members/GirderQuantities.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/base/NumberFormat.h"
#include "core/calc/CalcFrame.h"
#include "core/calc/CalcLength.h"
#include "core/calc/CalcLevels.h"
#include "core/calc/members/GirderBelowItems.h"
#include "core/calc/members/GirderLength.h"
#include "core/calc/members/LineMemberEnds.h"
#include "core/shiyo/ShiyoSelect.h"

namespace tesk {

namespace {

std::string Up2(float v) { return FloatToStrUp2(v); }
std::string Str3(float v) { return FloatToStr3(v); }
// The values the two- and three-decimal texts give back.
float Val2(float v) { return QuantityValue(FloatToStrUp2(v)); }
float Val3(float v) { return QuantityValue(FloatToStr3(v)); }

float Eval(CalcWork& w, std::string_view text) { return static_cast<float>(EngineFormulaValue(w, text)); }
// A part "+..." evaluated as the product it adds.
float EvalPart(CalcWork& w, const std::string& part) { return Eval(w, std::string_view(part).substr(1)); }

bool IsFoundation(const std::string& name) { return !name.empty() && (name[0] == 'F' || name[0] == 'f'); }

// A haunch zone whose end section is the centre section is no haunch while the member's
// concrete or formwork is composed; the zone lengths are back afterwards.
class HaunchZones {
  public:
    explicit HaunchZones(MemberWork& m) : m_(m), start_(m.HaunchLengthStart), end_(m.HaunchLengthEnd) {
        if (m.WidthStart == m.GirderA && m.DepthStart == m.GirderB) m.HaunchLengthStart = 0;
        if (m.WidthEnd == m.GirderA && m.DepthEnd == m.GirderB) m.HaunchLengthEnd = 0;
    }
    ~HaunchZones() {
        m_.HaunchLengthStart = start_;
        m_.HaunchLengthEnd = end_;
    }
    HaunchZones(const HaunchZones&) = delete;
    HaunchZones& operator=(const HaunchZones&) = delete;

  private:
    MemberWork& m_;
    float start_, end_;
};

// The fields of one end of the member that the footing correction reads and rounds.
struct EndFields {
    int32_t kind;
    const std::string& name;
    float& over;   // X: the stretch over the footing
    float& width;  // W
    float& upper;  // S: the footing's slope height
    float bottom;  // B
    float node;    // F: the top of the footing's vertical part
    float top;     // T
    int32_t span;
    int32_t code;  // the footing's formwork slot
};

EndFields StartFields(MemberWork& m) {
    return {m.StartNodeKind,     m.StartNodeName,    m.StartOverFootingLength, m.WidthStart,
            m.StartFootingUpper, m.BottomLevelStart, m.StartNodeTopLevel,      m.TopLevelStart,
            m.FirstSpan,         m.StartFootingCode};
}

EndFields EndEndFields(MemberWork& m) {
    return {m.EndNodeKind,    m.EndNodeName,     m.EndOverFootingLength, m.WidthEnd, m.EndFootingUpper,
            m.BottomLevelEnd, m.EndNodeTopLevel, m.TopLevelEnd,          m.LastSpan, m.EndFootingCode};
}

// One end's case with the rounded values its correction uses.
struct FootingEnd {
    bool onFooting = false;  // a named footing under a stretch of the member
    int32_t Case = 1;
    float W = 0, X = 0, S = 0, B = 0, F = 0, T = 0, r = 0;
};

bool SpanCarriesWall(const TCalcMenu& menu, int32_t floor, int32_t span) {
    if (floor < 1 || floor > kMaxFloors) return false;
    const auto& spans = menu.Plans->Floors[floor].PlanSpans;
    return span >= 0 && static_cast<std::size_t>(span) < spans.size() && !spans[span].Span.WallName.Empty();
}

float FootingJointDepthLimit(const TCalcMenu& menu, int32_t floor) {
    const int spec = SpecFor(menu.Shiyo.Shiyo.Types, ShiyoPage::GroundBeam, floor);
    if (spec < 0 || static_cast<std::size_t>(spec) >= menu.Shiyo.Joints.size()) return 0;
    return menu.Shiyo.Joints[static_cast<std::size_t>(spec)].Limit3;
}

// The case of an end. A corrected end leaves its width, stretch and slope height at their
// two-decimal values. A flat footing top just under the girder bottom (the slope case without
// a slope) is taken as an overlap: nothing divides by the slope height 0.
FootingEnd FootingEndCase(const TCalcMenu& menu, const EndFields& e) {
    FootingEnd c;
    if (e.kind != 1 || e.name.empty() || e.name == kStripFootingNode || !(e.over > 0)) return c;
    c.onFooting = true;
    c.r = Val2(e.bottom - (e.node + e.upper));
    e.width = c.W = Val2(e.width);
    e.over = c.X = Val2(e.over);
    e.upper = c.S = Val2(e.upper);
    c.B = e.bottom;
    c.F = e.node;
    c.T = e.top;
    const int32_t floor = menu.Work->CalcFloor;
    if (c.r > 0) {
        if (SpanCarriesWall(menu, floor, e.span))
            c.Case = 1;
        else if (c.r + c.S > FootingJointDepthLimit(menu, floor))
            c.Case = 3;
        else
            c.Case = 2;
    } else if (c.B > c.F && std::fabs(c.B - c.F) >= 0.001f) {
        c.Case = c.S != 0 ? 7 : 4;
    } else if (c.F + c.S <= c.T) {
        c.Case = 4;
    } else if (c.T > c.F && c.S != 0) {
        c.Case = 6;
    } else {
        c.Case = 5;
    }
    return c;
}

// The signed value text and the detail of an overlap q (cases 4..7).
void Deduct(float q, std::string& value, std::string& detail) {
    value = q < 0 ? "+" + Up2(std::fabs(q)) : "-" + Up2(q);
    detail = "-(" + detail + ")";
}

struct EndTexts {
    std::string detail, value;
    float covered = 0;  // footing formwork the girder covers, m2
};

EndTexts ConcreteCorrection(const FootingEnd& c) {
    EndTexts t;
    const float W = c.W, X = c.X, S = c.S, ar = std::fabs(c.r);
    float q = 0;
    switch (c.Case) {
        case 2:
            q = W * c.r * X + W * S * X / 2;
            t.value = "+" + Up2(q);
            t.detail =
                Up2(W) + "*" + Up2(c.r) + "*" + Up2(X) + "c+" + Up2(W) + "*" + Up2(S) + "*" + Up2(X) + "/2";
            return t;
        case 4:
            q = ar * W * X - W * S * X / 2;
            t.detail =
                Up2(W) + "*" + Up2(ar) + "*" + Up2(X) + "c-" + Up2(W) + "*" + Up2(S) + "*" + Up2(X) + "/2";
            break;
        case 5: {
            const float d = std::fabs(ar - (c.F - c.T));
            q = d * W * X;
            t.detail = Up2(W) + "*" + Up2(d) + "*" + Up2(X);
            break;
        }
        case 6: {
            const float a = Val2(c.T - c.F), b = Val3(a * X / S);
            q = ar * W * X - W * a * b / 2;
            t.detail =
                Up2(W) + "*" + Up2(ar) + "*" + Up2(X) + "c-" + Up2(W) + "*" + Up2(a) + "*" + Str3(b) + "/2";
            break;
        }
        case 7: {
            const float a = Val2(S - ar), b = Val3(ar * X / S), d = Val3(X * a / S);
            q = ar * W * b / 2 - W * a * d / 2;
            t.detail = Up2(W) + "*" + Up2(ar) + "*" + Str3(b) + "/2" + "c-" + Up2(W) + "*" + Up2(a) + "*" +
                       Str3(d) + "/2";
            break;
        }
        default:
            return t;
    }
    Deduct(q, t.value, t.detail);
    return t;
}

// The sloped footing face under the girder, when the slope is steep enough to have formwork.
float SlopedFace(const FootingEnd& c) {
    return c.S > 0 && c.S > 0.3f * c.X ? c.W * std::sqrt(c.X * c.X + c.S * c.S) : 0.0f;
}

EndTexts FormworkCorrection(const FootingEnd& c) {
    EndTexts t;
    const float W = c.W, X = c.X, S = c.S, ar = std::fabs(c.r);
    float q = 0;
    switch (c.Case) {
        case 2:
            q = (c.r * X + S * X / 2) * 2 + (c.r + S) * W;
            t.detail = S == 0 ? Up2(c.r) + "*" + Up2(X) + "*2+" + Up2(c.r) + "*" + Up2(W)
                              : "(" + Up2(c.r) + "*" + Up2(X) + "+" + Up2(S) + "*" + Up2(X) + "/2)*2c+(" +
                                    Up2(c.r) + "+" + Up2(S) + ")*" + Up2(W);
            t.value = "+" + Up2(q);
            t.covered = SlopedFace(c);
            return t;
        case 4:
            q = (ar * X - S * X / 2) * 2;
            t.detail = S == 0 ? Up2(ar) + "*" + Up2(X) + "*2"
                              : "(" + Up2(ar) + "*" + Up2(X) + "-" + Up2(S) + "*" + Up2(X) + "/2)*2";
            break;
        case 5: {
            const float d = std::fabs(ar - (c.F - c.T));
            q = d * X * 2;
            t.detail = Up2(d) + "*" + Up2(X) + "*2";
            break;
        }
        case 6: {
            const float a = Val2(c.T - c.F), b = Val3(a * X / S);
            q = (ar * X - a * b / 2) * 2;
            t.detail = "(" + Up2(ar) + "*" + Up2(X) + "-" + Up2(a) + "*" + Str3(b) + "/2)*2";
            break;
        }
        case 7: {
            const float a = Val2(S - ar), b = Val3(ar / S * X), d = Val3(a / S * X);
            q = ar * b - a * d - W * a;
            t.detail = Up2(ar) + "*" + Str3(b) + "c-" + Up2(a) + "*" + Str3(d) + "-" + Up2(W) + "*" + Up2(a);
            t.covered = SlopedFace(c);
            break;
        }
        default:
            return t;
    }
    // The footing's vertical face under the girder; none when the bottom lies above its top.
    if (c.Case != 7) t.covered = std::max(0.0f, W * (c.F - c.B)) + SlopedFace(c);
    Deduct(q, t.value, t.detail);
    return t;
}

void AddCoveredFace(TCalcMenu& menu, const FootingEnd& c, const EndTexts& t, int32_t code) {
    if (!c.onFooting || !(t.covered > 1.0f || menu.Cond.PanelMinus == 1)) return;
    if (code >= 0 && code < kTypeSlots)
        menu.Work->GirderFootingDeduction[static_cast<std::size_t>(code)] += t.covered;
}

std::string Pieces(const MemberWork& m) { return std::to_string(m.MemberPieces); }

// The count text of a total of one piece and the value of all pieces it gives.
struct PieceCount {
    std::string count, value;
};

PieceCount CountPieces(CalcWork& w, float total) {
    FszStr<20> count;
    count.Set(Up2(total) + "*" + Pieces(w.Member));
    const std::string text = count.Text();
    return {"=" + text, Up2(Eval(w, text))};
}

}  // namespace

void CalcGirderConcrete(TCalcMenu& menu) {
    CalcWork& w = *menu.Work;
    MemberWork& m = w.Member;
    const HaunchZones zones(m);
    m.StartFootingCase = m.EndFootingCase = 1;
    m.GirderConcreteVolume = 0;
    const float body = m.SpanL - m.HaunchLengthStart - m.HaunchLengthEnd - m.ConcreteLengthDeduction;
    std::string main = Up2(m.GirderA) + "*" + Up2(m.GirderB) + "*" + Up2(body);
    std::string hs, he;
    if (m.HaunchLengthStart > 0)
        hs = "+" + Up2((m.WidthStart + m.GirderA) / 2) + "*" + Up2((m.GirderB + m.DepthStart) / 2) + "*" +
             Up2(m.HaunchLengthStart);
    if (m.HaunchLengthEnd > 0)
        he = "+" + Up2((m.WidthEnd + m.GirderA) / 2) + "*" + Up2((m.GirderB + m.DepthEnd) / 2) + "*" +
             Up2(m.HaunchLengthEnd);
    const FootingEnd start = FootingEndCase(menu, StartFields(m));
    const FootingEnd end = FootingEndCase(menu, EndEndFields(m));
    m.StartFootingCase = start.Case;
    m.EndFootingCase = end.Case;
    MemoLine& line = w.MemoWork.Concrete.Main;
    if (m.ListFlags[0] == 0) {
        line.Value.Clear();
        return;
    }
    const EndTexts s = ConcreteCorrection(start), e = ConcreteCorrection(end);
    w.SubWork.ConcreteParts.Set(main + "A" + hs + "B" + he + "C" + s.detail + "D" + e.detail);
    line.Formula.Set(main + hs + he + s.value + e.value);
    main = Up2(Eval(w, main));
    if (!hs.empty()) hs = "+" + Up2(EvalPart(w, hs));
    if (!he.empty()) he = "+" + Up2(EvalPart(w, he));
    const float total = Eval(w, main + hs + he + s.value + e.value);
    const PieceCount pieces = CountPieces(w, total);
    line.Count.Set(pieces.count);
    // A wall girder's value counts all its pieces, as its formwork and bars do.
    line.Value.Set(m.WallGirderPass ? pieces.value : Up2(total));
    m.GirderConcreteVolume = total;
}

void CalcGirderFormwork(TCalcMenu& menu) {
    CalcWork& w = *menu.Work;
    MemberWork& m = w.Member;
    const HaunchZones zones(m);
    MemoLine& line = w.MemoWork.Formwork.Main;
    if (m.ListFlags[1] == 0) {
        line.Value.Clear();
        return;
    }
    const float body = m.SpanL - m.HaunchLengthStart - m.HaunchLengthEnd - m.FormworkLengthDeduction;
    std::string sideMain = Up2(m.GirderB) + "*2*" + Up2(body);
    std::string sideS, sideE, soffitMain, soffitS, soffitE;
    struct Zone {
        float length, width, depth;
        std::string &side, &soffit;
    };
    const Zone zoneList[2] = {{m.HaunchLengthStart, m.WidthStart, m.DepthStart, sideS, soffitS},
                              {m.HaunchLengthEnd, m.WidthEnd, m.DepthEnd, sideE, soffitE}};
    const bool soffit = !IsFoundation(m.MemberName);
    for (const Zone& z : zoneList) {
        if (!(z.length > 0)) continue;
        const float halfStep = std::fabs(z.width - m.GirderA) / 2;
        const float ls =
            z.width == m.GirderA ? z.length : std::sqrt(z.length * z.length + halfStep * halfStep);
        z.side = "+" + Up2((m.GirderB + z.depth) / 2) + "*2*" + Up2(ls);
        if (!soffit) continue;
        const float rise = z.depth - m.GirderB;
        const float ld = z.depth == m.GirderB ? z.length : std::sqrt(z.length * z.length + rise * rise);
        z.soffit = "+" + Up2(Eval(w, Up2(ld) + "*" + Up2((m.GirderA + z.width) / 2)));
    }
    if (soffit) {
        soffitMain = "+" + Up2(body) + "*" + Up2(m.GirderA);
        if (m.SteepLength > 0 && menu.Cond.UpKata == 1)
            soffitMain += "+" + Up2(m.GirderA) + "*" + Up2(m.SteepLength);
    }
    const EndFields startFields = StartFields(m), endFields = EndEndFields(m);
    const FootingEnd start = FootingEndCase(menu, startFields);
    const EndTexts s = FormworkCorrection(start);
    AddCoveredFace(menu, start, s, startFields.code);
    const FootingEnd end = FootingEndCase(menu, endFields);
    const EndTexts e = FormworkCorrection(end);
    AddCoveredFace(menu, end, e, endFields.code);
    w.SubWork.FormworkParts.Set(sideMain + "A" + sideS + "B" + sideE + "C" + soffitMain + "D" + soffitS +
                                "E" + soffitE + "F" + s.detail + "G" + e.detail);
    const std::string tail = soffitMain + soffitS + soffitE + s.value + e.value;
    line.Formula.Set(sideMain + sideS + sideE + tail);
    sideMain = Up2(Eval(w, sideMain));
    if (!sideS.empty()) sideS = "+" + Up2(EvalPart(w, sideS));
    if (!sideE.empty()) sideE = "+" + Up2(EvalPart(w, sideE));
    const float total = Eval(w, sideMain + sideS + sideE + tail);
    const PieceCount pieces = CountPieces(w, total);
    line.Count.Set(pieces.count);
    line.Value.Set(pieces.value);
}

namespace {

enum class OverpourPart { Concrete, Formwork };

void CalcOverpourRows(TCalcMenu& menu, OverpourPart part) {
    CalcWork& w = *menu.Work;
    const MemberWork& m = w.Member;
    const int32_t floor = w.CalcFloor;
    if (floor < 1 || floor > kMaxFloors) return;
    const std::vector<MashiconRecord>& list = menu.Composite->Thickenings[static_cast<std::size_t>(floor)];
    const bool concrete = part == OverpourPart::Concrete;
    MemoPart& memo = concrete ? w.MemoWork.Concrete : w.MemoWork.Formwork;
    const auto& indexes = w.Setup.SpanAddOnIndexes;
    for (std::size_t q = 0; q < indexes.size(); ++q) {
        const int32_t index = indexes[q];
        if (index == kSpanAddOnEnd) break;
        if (index < 0 || static_cast<std::size_t>(index) >= list.size()) continue;
        const MashiconRecord& r = list[static_cast<std::size_t>(index)];
        if ((r.AddDepth == 0 && r.AddWidth == 0) || (concrete ? r.ConcreteOn : r.FormworkOn) == 0) continue;
        std::string a, b;
        if (concrete) {
            if (r.AddDepth != 0) a = Str3(r.AddDepth) + "*" + Up2(m.GirderA + r.AddWidth);
            if (r.AddWidth != 0) b = Str3(r.AddWidth) + "*" + Up2(m.GirderB);
        } else {
            if (r.AddDepth != 0) a = Str3(r.AddDepth) + "*2";
            if (r.AddWidth != 0 && !IsFoundation(m.MemberName)) b = Str3(r.AddWidth);
        }
        // A width alone on a foundation girder has no formwork face.
        if (a.empty() && b.empty()) continue;
        const std::string len = Up2(ThickeningLength(w, r, m.SpanL, m.StartFootingCase, m.EndFootingCase));
        const std::string formula = !a.empty() && !b.empty() ? "(" + a + "+" + b + ")*" + len
                                    : !a.empty()             ? a + "*" + len
                                                             : b + "*" + len;
        const std::size_t k = kMemoAddedRows + q;
        memo.RowFormulas[k].Set(formula);
        const float v = Eval(w, memo.RowFormulas[k].Text());
        memo.RowCounts[k].Set("=" + Up2(v) + "*" + Pieces(m));
        memo.RowValues[k].Set(Up2(v));
        int32_t kind = concrete ? r.ConcreteKind : r.FormworkKind;
        if (kind < 0 || kind > kTypeSlots) {
            ReportOncePerFloor(w, kOverpourKindMessage + MemberLabel(w) + " " + r.Name.text);
            kind = 0;
        }
        memo.RowTypes[k] = kind;
        memo.RowNames[k].Set(concrete ? "打増部ｺﾝｸﾘｰﾄ" : "打増部型枠");
    }
}

}  // namespace

void CalcOverpourConcrete(TCalcMenu& menu) { CalcOverpourRows(menu, OverpourPart::Concrete); }
void CalcOverpourFormwork(TCalcMenu& menu) { CalcOverpourRows(menu, OverpourPart::Formwork); }

}  // namespace tesk
