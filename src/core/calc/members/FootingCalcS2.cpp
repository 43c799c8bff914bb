#include "core/calc/members/FootingCalcS2.h"

#include <array>
#include <cmath>

#include "core/base/NumberFormat.h"
#include "core/calc/CalcFrame.h"
#include "core/calc/CalcJoints.h"
#include "core/calc/CalcLength.h"
#include "core/calc/CalcLevels.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

constexpr int kBelowSlots = 10;
constexpr int32_t kUnitVolume = 3;

std::string Up2(double v) { return FloatToStrUp2(static_cast<float>(v)); }
std::string Str3(double v) { return FloatToStr3(static_cast<float>(v)); }
// The value a two-decimal text gives back.
float Two(float v) { return QuantityValue(FloatToStrUp2(v)); }

bool Strip(const FootingContext& c) { return c.w.Member.StripFootingPass != 0; }

// The sloped part of an isolated footing as a prismoid from A x B up to SizeX x SizeY.
float SlopeVolume(const MemberWork& m) {
    const float A = m.FootingA, B = m.FootingB, A2 = m.SizeX, B2 = m.SizeY;
    return ((2 * A + A2) * B + (A + 2 * A2) * B2) * m.FootingSlopeHeight / 6;
}

const BelowLayerRecord* BelowLocation(int32_t location) {
    if (location < 1 || location > 15) return nullptr;
    return &Defaults().BelowLayers[static_cast<std::size_t>(location)];
}

// "[A + 2m]" and its y and z companions of a below item with margin m.
struct MarginTexts {
    std::string a, b, z;
};

MarginTexts WithMargin(const MemberWork& m, float margin) {
    return {Up2(m.FootingA + 2 * margin), Up2(m.FootingB + 2 * margin), Up2(m.FootingZ + 2 * margin)};
}

// [L], or "0" for a strip of no length.
std::string LengthOrZero(float length) { return length <= 0 ? "0" : Up2(length); }

// The volume text of a layer of thickness text t under the footing with margin m.
std::string LayerVolume(FootingContext& c, float margin, std::string_view t) {
    const MemberWork& m = c.w.Member;
    const MarginTexts s = WithMargin(m, margin);
    if (Strip(c)) return s.a + "*" + Up2(m.StripLength) + "*" + std::string(t);
    return FootingVolumeText(m, s.a, s.b, t, s.z);
}

std::string UserItemVolume(FootingContext& c, float thickness) {
    return LayerVolume(c, c.w.Setup.SpecGroundWorkMargin[0], Str3(thickness));
}

}  // namespace

float FootingCornerArea(const MemberWork& m) {
    const auto& k = m.FootingCorners;
    const float sum = (k[0] * k[1] + k[2] * k[3] + k[4] * k[5] + k[6] * k[7]) / 2;
    return m.FootingShape == 3 ? 2 * sum : sum;
}

float FootingCornerSides(const MemberWork& m) {
    float s = 0;
    for (float v : m.FootingCorners) s += v;
    return s;
}

float FootingCornerDiagonals(const MemberWork& m) {
    const auto& k = m.FootingCorners;
    float d = 0;
    for (std::size_t i = 0; i < 8; i += 2) d += std::sqrt(k[i] * k[i] + k[i + 1] * k[i + 1]);
    return d;
}

double FootingContext::Value(std::string_view text) { return EngineFormulaValue(w, text); }

CompletedLine CompleteLine(FootingContext& c, std::string_view formula) {
    const std::string n = Strip(c) ? "1" : std::to_string(c.w.Member.MemberPieces);
    const std::string count = Up2(c.Value(formula)) + "*" + n;
    return {"=" + count, Up2(c.Value(count))};
}

void WriteLine(FootingContext& c, MemoLine& line, std::string_view text) {
    WriteLine(c, line.Formula, line.Count, line.Value, text);
}

void WriteSurplusAndBackfill(FootingContext& c, std::string_view surplus) {
    MemoBlock& memo = c.w.MemoWork;
    const std::string n = std::to_string(c.w.Member.MemberPieces);
    const std::string surplusValue = Up2(c.Value(surplus));
    memo.Surplus.Formula.Set(surplus);
    memo.Surplus.Value.Set(surplusValue);
    memo.Surplus.Count.Set("=" + surplusValue + "*" + n);

    const std::string backfill = std::string(memo.Excavation.Value.Text()) + "-" + surplusValue;
    const std::string backfillValue = Up2(c.Value(backfill));
    memo.Backfill.Formula.Set(backfill);
    memo.Backfill.Value.Set(backfillValue);
    memo.Backfill.Count.Set("=" + backfillValue + "*" + n);
}

void AddBelowAndEarthAmounts(const MemoBlock& memo, MemberAmounts& a) {
    const std::array<const FszStr<10>*, kEarthItems> earth{
        &memo.Stecon.Value,         &memo.SteconFormwork.Value, &memo.GroundWork.Value, &memo.Rubble.Value,
        &memo.RubbleFormwork.Value, &memo.Excavation.Value,     &memo.Fill.Value,       &memo.Stripping.Value,
        &memo.Backfill.Value,       &memo.Surplus.Value};
    for (std::size_t i = 0; i < kEarthItems; ++i) a.Earthwork[i] = QuantityValue(earth[i]->Sjis());
    for (std::size_t i = 0; i < kBelowUserItems; ++i) a.Below[i] = QuantityValue(memo.BelowValues[i].Sjis());
}

std::string FootingVolumeText(const MemberWork& m, std::string_view p, std::string_view q, std::string_view r,
                              std::string_view s) {
    const std::string P(p), Q(q), R(r);
    switch (m.FootingShape) {
        case 1:
            return P + "*" + Q + "*" + R;
        case 2:
        case 3:
        case 4:
            return "(" + P + "*" + Q + "-" + Up2(FootingCornerArea(m)) + ")*" + R;
        case 5:
            return Up2(QuantityValue(p) + QuantityValue(s)) + "/2*" + Q + "*" + R;
        default:
            return "";
    }
}

std::string FootingAreaText(const MemberWork& m, std::string_view p, std::string_view q, std::string_view s) {
    const std::string P(p), Q(q);
    switch (m.FootingShape) {
        case 1:
            return P + "*" + Q;
        case 2:
        case 3:
        case 4:
            return P + "*" + Q + "-" + Up2(FootingCornerArea(m));
        case 5:
            return Up2(QuantityValue(p) + QuantityValue(s)) + "/2*" + Q;
        default:
            return "";
    }
}

std::string FootingPerimeterText(const MemberWork& m, std::string_view p, std::string_view q,
                                 std::string_view r, std::string_view s) {
    const std::string P(p), Q(q), S(s);
    std::string text;
    switch (m.FootingShape) {
        case 1:
        case 3:
            text = P + "*2+" + Q + "*2";
            break;
        case 2:
        case 4:
            text = P + "*2+" + Q + "*2-" + Up2(FootingCornerSides(m)) + "+" + Up2(FootingCornerDiagonals(m));
            break;
        case 5: {
            const float dx = std::fabs(QuantityValue(p) - QuantityValue(s)), y = QuantityValue(q);
            text = P + "+" + Q + "+" + S + "+" + Up2(std::sqrt(dx * dx + y * y));
            break;
        }
        default:
            return "";
    }
    if (r == "sute") return text;
    return "(" + text + ")*" + std::string(r);
}

void CalcFootingConcrete(FootingContext& c) {
    CalcWork& w = c.w;
    MemberWork& m = w.Member;
    MemoLine& line = w.MemoWork.Concrete.Main;
    if (m.MemberConOn == 0) {
        line.Value.Set("0");
        return;
    }
    w.SubWork.ConcreteParts.Clear();
    const float A = m.FootingA, B = m.FootingB, C = m.FootingBaseHeight, C2 = m.FootingSlopeHeight;
    if (Strip(c)) {
        std::string t = FloatToStr3(A) + "*" + Up2(C);
        if (C2 != 0) t = "(" + t + "+" + Up2(C2 * (A + m.StripGirderWidth) / 2) + ")";
        WriteLine(c, line, t + "*" + LengthOrZero(m.StripLength));
        return;
    }
    const float A2 = m.SizeX, B2 = m.SizeY;
    const float P = SlopeVolume(m);
    const std::string T = P == 0 ? "" : Up2(P);
    std::string sub;
    if (!T.empty())
        sub = "((2*" + Up2(A) + "+" + Up2(A2) + ")*" + Up2(B) + "+B(2*" + Up2(A2) + "+" + Up2(A) + ")*" +
              Up2(B2) + ")*" + Up2(C2) + "/6";
    const std::string V = FootingVolumeText(m, Up2(A), Up2(B), Up2(C), Up2(m.FootingZ));
    WriteLine(c, line, T.empty() ? V : V + "+" + T);
    w.SubWork.ConcreteParts.Set(V + "A" + sub);
}

void CalcFootingFormwork(FootingContext& c) {
    CalcWork& w = c.w;
    MemberWork& m = w.Member;
    MemoLine& line = w.MemoWork.Formwork.Main;
    if (m.MemberKataOn == 0) {
        line.Value.Clear();
        return;
    }
    w.SubWork.FormworkParts.Clear();
    const float C = m.FootingBaseHeight, C2 = m.FootingSlopeHeight;
    if (Strip(c)) {
        std::string S = "0";
        const float half = (m.FootingA - m.StripGirderWidth) / 2;
        if (C2 > 0 && half > 0 && C2 / half > 0.3f) S = Up2(std::sqrt(half * half + C2 * C2));
        const std::string T2 = m.StripLength < 0 ? "0" : Up2(m.StripLength);
        WriteLine(c, line, "(" + Up2(C) + "+" + S + ")*" + T2 + "*2");
        return;
    }
    float Q = 0;
    std::string sub;
    if (C2 > 0) {
        const float dy = (m.FootingB - m.SizeY) / 2, dx = (m.FootingA - m.SizeX) / 2;
        m.FootingA = Two(m.FootingA);
        m.FootingB = Two(m.FootingB);
        m.SizeX = Two(m.SizeX);
        m.SizeY = Two(m.SizeY);
        const bool xFaces = dy > 0 && C2 / dy > 0.3f, yFaces = dx > 0 && C2 / dx > 0.3f;
        float s1 = 0, s2 = 0;
        if (xFaces) {
            s1 = Two(std::sqrt(dy * dy + C2 * C2));
            Q = s1 * (m.FootingA + m.SizeX) / 2 * 2;
        }
        if (yFaces) {
            s2 = Two(std::sqrt(dx * dx + C2 * C2));
            Q += s2 * (m.FootingB + m.SizeY) / 2 * 2;
        }
        if (Q != 0) {
            if (xFaces) sub = "(" + Up2(m.FootingA) + "+" + Up2(m.SizeX) + ")/2*" + Up2(s1) + "*2+B";
            if (yFaces) sub += "(" + Up2(m.FootingB) + "+" + Up2(m.SizeY) + ")/2*" + Up2(s2) + "*2";
        }
    }
    const std::string TQ = Q == 0 ? "" : Up2(Q);
    const std::string P = FootingPerimeterText(m, Up2(m.FootingA), Up2(m.FootingB), Up2(C), Up2(m.FootingZ));
    WriteLine(c, line, TQ.empty() ? P : P + "+" + TQ);
    w.SubWork.FormworkParts.Set(P + "A" + sub);
}

void CalcLevellingConcrete(FootingContext& c) {
    WriteLine(c, c.w.MemoWork.Stecon,
              LayerVolume(c, c.w.Setup.SpecLevellingMargin[0], Str3(c.w.Member.LevellingThickness)));
}

void CalcLevellingFormwork(FootingContext& c) {
    const MemberWork& m = c.w.Member;
    if (c.SuteconPanel != 1 || !(m.LevellingThickness > 0)) return;
    if (Strip(c)) {
        WriteLine(c, c.w.MemoWork.SteconFormwork, Up2(m.StripLength) + "*2");
        return;
    }
    const MarginTexts s = WithMargin(m, c.w.Setup.SpecLevellingMargin[0]);
    WriteLine(c, c.w.MemoWork.SteconFormwork, FootingPerimeterText(m, s.a, s.b, "sute", s.z));
}

void CalcGroundWork(FootingContext& c) {
    WriteLine(c, c.w.MemoWork.GroundWork,
              LayerVolume(c, c.w.Setup.SpecGroundWorkMargin[0], Str3(c.w.Member.GroundWorkThickness)));
}

void CalcRubbleConcrete(FootingContext& c) {
    const MemberWork& m = c.w.Member;
    const float margin = c.w.Setup.SpecRubbleMargin[0];
    if (Strip(c)) {
        WriteLine(
            c, c.w.MemoWork.Rubble,
            Up2(m.FootingA + 2 * margin) + "*" + Up2(m.RubbleThickness) + "*" + LengthOrZero(m.StripLength));
        return;
    }
    const MarginTexts s = WithMargin(m, margin);
    WriteLine(c, c.w.MemoWork.Rubble, FootingVolumeText(m, s.a, s.b, Up2(m.RubbleThickness), s.z));
}

void CalcRubbleFormwork(FootingContext& c) {
    const MemberWork& m = c.w.Member;
    MemoLine& line = c.w.MemoWork.RubbleFormwork;
    if (Strip(c)) {
        WriteLine(c, line, Up2(m.RubbleThickness) + "*" + LengthOrZero(m.StripLength) + "*2");
        return;
    }
    if (std::fabs(m.RubbleThickness) < 0.001f) {
        line.Value.Set("0.00");
        return;
    }
    const MarginTexts s = WithMargin(m, c.w.Setup.SpecRubbleMargin[0]);
    WriteLine(c, line, FootingPerimeterText(m, s.a, s.b, Up2(m.RubbleThickness), s.z));
}

void CalcUserBelowItem(FootingContext& c, int32_t slot, int32_t item) {
    if (item < 4 || item > 10) return;
    const MemberWork& m = c.w.Member;
    const float t = BelowThicknessAt(m.MemberSpecType, slot);
    const bool volume = Defaults().BelowItemUnits[static_cast<std::size_t>(item)] == kUnitVolume;
    std::string text;
    if (volume)
        text = UserItemVolume(c, t);
    else {
        const MarginTexts s = WithMargin(m, c.w.Setup.SpecGroundWorkMargin[0]);
        text = Strip(c) ? s.a + "*" + Up2(m.StripLength) : FootingAreaText(m, s.a, s.b, s.z);
    }
    const auto i = static_cast<std::size_t>(item - 4);
    MemoBlock& memo = c.w.MemoWork;
    WriteLine(c, memo.BelowFormulas[i], memo.BelowCounts[i], memo.BelowValues[i], text);
}

int32_t BelowItemAt(int32_t location, int32_t slot) {
    const BelowLayerRecord* layers = BelowLocation(location);
    if (!layers || slot < 1 || slot > kBelowSlots) return 0;
    const int32_t item = layers->Items[static_cast<std::size_t>(slot - 1)];
    if (item < 1 || item > 10 || Defaults().BelowItemNames[static_cast<std::size_t>(item)].empty()) return 0;
    return item;
}

float BelowThicknessAt(int32_t location, int32_t slot) {
    const BelowLayerRecord* layers = BelowLocation(location);
    if (!layers || slot < 1 || slot > kBelowSlots) return 0;
    return layers->Thickness[static_cast<std::size_t>(slot - 1)];
}

float SumUserBelowItems(FootingContext& c) {
    const int32_t location = c.w.Member.MemberSpecType;
    float sum = 0;
    for (int32_t s = 1; s <= kBelowSlots; ++s)
        if (BelowItemAt(location, s) >= 4)
            sum += RoundFloat2(static_cast<float>(c.Value(UserItemVolume(c, BelowThicknessAt(location, s)))));
    return sum;
}

void CalcFootingEarthwork(FootingContext& c) {
    CalcWork& w = c.w;
    const MemberWork& m = w.Member;
    MemoBlock& memo = w.MemoWork;
    if (m.MemberEarthOn == 0) {
        for (MemoLine* line : {&memo.Excavation, &memo.Fill, &memo.Stripping, &memo.Backfill, &memo.Surplus})
            line->Value.Clear();
        return;
    }
    const bool strip = Strip(c);
    const float A = m.FootingA, B = m.FootingB, C = m.FootingBaseHeight, C2 = m.FootingSlopeHeight;
    const float U = m.BelowItemsDepth, L = m.StripLength;
    const float t1 = m.LevellingThickness, t2 = m.GroundWorkThickness, t3 = m.RubbleThickness;
    const float D = strip ? C + C2 - m.StripLevelDiff + U : m.GroundLevel - m.FootingBottomLevel + U;

    if (D < 0) {
        const MemberSetup& s = w.Setup;
        float margin = 0;
        if (t2 > 0)
            margin = s.SpecGroundWorkMargin[0];
        else if (t3 > 0)
            margin = s.SpecRubbleMargin[0];
        else if (t1 > 0)
            margin = s.SpecLevellingMargin[0];
        const std::string widened = "(" + Up2(A) + "+" + Up2(margin) + "*2)*";
        const std::string depth = Up2(std::fabs(D));
        WriteLine(c, memo.Fill,
                  strip ? widened + Up2(L) + "*" + depth
                        : widened + "(" + Up2(B) + "+" + Up2(margin) + "*2)*" + depth);
        return;
    }

    const float margin = YoboriMargin(D, c.YoboriPattern, c.YoboriFix);
    const std::string widened = "(" + Up2(A) + "+" + Up2(margin) + "*2)*";
    WriteLine(c, memo.Excavation,
              strip ? widened + Up2(m.StripClearLength) + "*" + Up2(D)
                    : widened + "(" + Up2(B) + "+" + Up2(margin) + "*2)*" + Up2(D));

    const float q = RoundFloat2(D), R = RoundFloat2(U + C + C2);
    const float pieces = static_cast<float>(m.MemberPieces);
    const float A2 = m.SizeX, B2 = m.SizeY;
    const float TP = QuantityValue(Up2(SlopeVolume(m)));
    const std::string Rv(memo.Rubble.Value.Text()), Gv(memo.GroundWork.Value.Text()),
        Sv(memo.Stecon.Value.Text()), Cv(memo.Concrete.Main.Value.Text());
    const float p2 = SumUserBelowItems(c);
    const std::string S0 = p2 > 0 ? Up2(p2) + "+" : "";
    // The base part of the concrete of an isolated footing.
    const float Bv = pieces == 0 ? 0 : (QuantityValue(Cv) / pieces - TP) * pieces;

    std::string surplus;
    if (q >= R) {
        surplus = S0 + Rv + "+" + Gv + "+" + Sv + "+" + Cv;
    } else if (RoundFloat2(U + C) <= q) {
        const float s = q - C - U;  // the height of the slope below the ground
        std::string T;
        if (strip) {
            T = Up2(A * C);
            const float t = std::fabs(C2) < 0.001f ? 0 : (A - m.StripGirderWidth) / 2 * (C2 - s) / C2;
            const float W = (A + m.StripGirderWidth + 2 * t) / 2 * s;
            T = std::fabs(W) < 0.001f ? T + "*" + Up2(L) : "(" + T + "+" + Up2(W) + ")*" + Up2(L);
        } else {
            float r1 = 0, r2 = 0;
            if (C2 != 0) {
                r1 = (C2 - s) * (A - A2) / 2 / C2 * 2 + A2;
                r2 = (C2 - s) * (B - B2) / 2 / C2 * 2 + B2;
            }
            const float V = ((2 * A + r1) * B + (2 * r1 + A) * r2) * s / 6 * pieces;
            T = Up2(Bv) + "+" + Up2(V);
        }
        surplus = S0 + Rv + "+" + Gv + "+" + Sv + "+" + T;
    } else if (RoundFloat2(U) <= q) {
        // The ground cuts the base: the share of it below the ground.
        std::string T;
        if (strip)
            T = Up2(A * (q - U) * L);
        else
            T = C == 0 ? Up2(0) : Up2((q - U) * QuantityValue(Up2(Bv)) / C);
        surplus = S0 + Rv + "+" + Gv + "+" + Sv + "+" + T;
    } else if (RoundFloat2(U - t1) <= q) {
        // Within the levelling concrete, the top layer.
        const std::string T = t1 == 0 ? Up2(0) : Up2((q - (U - t1)) * QuantityValue(Sv) / t1);
        surplus = S0 + Rv + "+" + Gv + "+" + T;
    } else if (RoundFloat2(U - t1 - t2) <= q) {
        const std::string T = t2 == 0 ? Up2(0) : Up2((q - (U - t1 - t2)) * QuantityValue(Gv) / t2);
        surplus = S0 + Rv + "+" + T;
    } else {
        const float below = U - t1 - t2;
        surplus = below <= 0 ? Up2(0) : Up2((QuantityValue(Rv) + p2) * q / below);
    }
    if (strip) {
        // The part of the girder below the ground.
        const float top = m.StripLevelDiff + m.StripGirderDepth;
        float G = m.StripGirderConcrete;
        if (top > 0) G = m.StripGirderDepth == 0 ? 0 : (m.StripGirderDepth - top) / m.StripGirderDepth * G;
        if (m.StripGirderDepth == 0 || G <= 0) G = 0;
        surplus += "+" + Up2(G);
    }
    WriteSurplusAndBackfill(c, surplus);
}

}  // namespace tesk
