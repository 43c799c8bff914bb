#include "core/calc/members/ColumnCalcS2.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "core/base/Files.h"
#include "core/base/NumberFormat.h"
#include "core/base/RecordStream.h"
#include "core/calc/CalcLength.h"

namespace tesk {

namespace {

constexpr double kPi = std::numbers::pi;

std::size_t PointCountOf(const TCalcMenu& m, int32_t floor) {
    if (floor < 1 || floor > m.FloorCount || floor > kMaxFloors) return 0;
    return m.Plans->Floors[static_cast<std::size_t>(floor)].PlanPoints.size();
}

std::string F2(double x) { return FloatToStrUp2(static_cast<float>(x)); }

}  // namespace

std::string ColumnCarryFileName(int32_t floor) { return FloorFileName("ColumnS&E", floor); }

float LoadColumnJointHeight(const std::filesystem::path& workDir) {
    float h = 0;
    if (const auto bytes = ReadIfPresent(workDir, kColumnJointHeightFile); bytes && bytes->size() >= 4) {
        RecordReader in(*bytes);
        h = in.ReadSingle();
    }
    return h == 0 ? 0.5f : h;
}

void LoadColumnCarry(TCalcMenu& m, const std::filesystem::path& workDir) {
    MemberSetup& s = m.Work->Setup;
    const int32_t f = m.Work->CalcFloor;
    s.CarryBelowList.clear();
    if (f == 2) {
        s.CarryBelowList.resize(PointCountOf(m, 1));
    } else if (const auto bytes = ReadIfPresent(workDir, ColumnCarryFileName(f - 1))) {
        s.CarryBelowList.resize(PointCountOf(m, f - 1));
        RecordReader in(*bytes);
        for (ColumnCarryRecord& r : s.CarryBelowList) {
            if (in.Remaining() < ColumnCarryRecord::Size) break;
            r.StartTally = in.ReadInt32();
            r.EndTally = in.ReadInt32();
        }
    }
    s.CarryFloorList.assign(PointCountOf(m, f), ColumnCarryRecord{});
}

void SaveColumnCarry(const TCalcMenu& m, const std::filesystem::path& workDir) {
    RecordWriter out;
    for (const ColumnCarryRecord& r : m.Work->Setup.CarryFloorList) {
        out.WriteInt32(r.StartTally);
        out.WriteInt32(r.EndTally);
    }
    WriteFileAtomic(ResolveFileNoCase(workDir, ColumnCarryFileName(m.Work->CalcFloor)), out.Bytes());
}

float CircularSegmentArea(float c, float r) {
    const double h = c / 2.0;
    if (r <= 0) return 0;
    if (h > r) {
        const double R = (r * r + h * h) / (2.0 * r);
        if (R - r == 0) return static_cast<float>(R * R * kPi / 2);
        return static_cast<float>(R * R * std::atan(h / (R - r)) - (R - r) * h);
    }
    if (h == r) return static_cast<float>(r * r * kPi / 2);
    const double R = (h * h + r * r) / (2.0 * r);
    return static_cast<float>(kPi * R * R - (R * R * std::atan(h / (r - R)) - (r - R) * h));
}

float CircularArcLength(float c, float r) {
    if (std::fabs(r) < 0.001f) return c;
    const double R = (c * c / 4.0 + r * r) / (2.0 * r);
    const double toDegrees = 180.0 / kPi;
    if (R == r) return static_cast<float>(kPi * R);
    if (R > r) return static_cast<float>(std::atan((c / 2.0) / (R - r)) * toDegrees * 2 * kPi * R / 180);
    return static_cast<float>(2 * kPi * R - std::atan((c / 2.0) / (r - R)) * toDegrees * 2 * kPi * R / 180);
}

void FinishMemoLine(TFormula& f, MemoLine& line, int32_t pieces) {
    const auto v = static_cast<float>(FormulaValue(f, line.Formula.Text()));
    const std::string count = (FloatToStrUp2(v) + "*" + std::to_string(pieces)).substr(0, 20);
    line.Value.Set(FloatToStrUp2(static_cast<float>(FormulaValue(f, count))).substr(0, 10));
    line.Count.Set(("=" + count).substr(0, 20));
}

void ColumnConcrete(CalcWork& w, TFormula& f) {
    const MemberWork& c = w.Member;
    MemoLine& line = w.MemoWork.Concrete.Main;
    if (!c.MemberConOn) {
        line.Value.Clear();
        return;
    }
    const float B = c.SizeX, D = c.SizeY, z = c.SizeZ, H = c.ColumnHeight;
    std::string formula;
    switch (c.SectionShape) {
        case 1:
            formula = F2(B) + "*" + F2(D) + "*" + F2(H);
            break;
        case 2:
            formula = F2(B * B * kPi) + "*" + F2(H);
            break;
        case 3:
            formula = "(" + F2(B * D) + "+" + F2(CircularSegmentArea(B, z)) + ")*" + F2(H);
            break;
        case 4:
            formula = F2((B + z) / 2.0) + "*" + F2(D) + "*" + F2(H);
            break;
        default:
            line.Value.Clear();
            return;
    }
    line.Formula.Set(formula);
    FinishMemoLine(f, line, c.MemberPieces);
}

void ColumnFormwork(CalcWork& w, TFormula& f) {
    const MemberWork& c = w.Member;
    MemoLine& line = w.MemoWork.Formwork.Main;
    if (!c.MemberKataOn) {
        line.Value.Clear();
        return;
    }
    const float B = c.SizeX, D = c.SizeY, z = c.SizeZ, H = c.ColumnHeight, J = c.JointDeductArea;
    std::string formula;
    switch (c.SectionShape) {
        case 1:
            formula = "(" + F2(B) + "*2+" + F2(D) + "*2)*" + F2(H) + "-" + F2(J);
            break;
        case 2:
            formula = "2*" + F2(kPi) + "*" + F2(B) + "*" + F2(H) + "-" + F2(J);
            break;
        case 3:
            formula =
                "(" + F2(B) + "+" + F2(D) + "*2+" + F2(CircularArcLength(B, z)) + ")*" + F2(H) + "-" + F2(J);
            break;
        case 4:
            formula = F2(std::sqrt(D * D + (B - z) * (B - z)) + B + D + z) + "*" + F2(H);
            if (J != 0) formula += "-" + F2(J);
            break;
        default:
            line.Value.Clear();
            return;
    }
    line.Formula.Set(formula);
    FinishMemoLine(f, line, c.MemberPieces);
}

namespace {

void MergeSameDiameter(IronRow& r) {
    if (r.Dia1 != r.Dia2) return;
    r.Number1 += r.Number2;
    r.Dia2 = 0;
    r.Number2 = 0;
    r.NumberKind = 1;
}

void SwapPairs(IronRow& r) {
    std::swap(r.Dia1, r.Dia2);
    std::swap(r.Number1, r.Number2);
}

void AlignTo(IronRow& r, const IronRow& c) {
    if (r.Dia1 == c.Dia2) SwapPairs(r);
    if (r.Dia2 == c.Dia1) SwapPairs(r);
}

}  // namespace

ColumnBarGroups PrepareColumnBarGroups(MemberWork& c) {
    ColumnBarGroups g;
    for (std::size_t r = 0; r < 2; ++r) {
        IronRow& C = c.ColumnRows[r];
        IronRow& B = c.LowerRows[r];
        IronRow& A = c.UpperRows[r];
        MergeSameDiameter(B);
        MergeSameDiameter(C);
        MergeSameDiameter(A);
        AlignTo(B, C);
        AlignTo(A, C);
        int32_t nB = B.Number1 + B.Number2, nC = C.Number1 + C.Number2, nA = A.Number1 + A.Number2;
        int32_t through = nC - nB > 0 ? nB : nC;
        if (nA < through) through = nA;
        nB -= through;
        nC -= through;
        nA -= through;
        int32_t alone = 0, ending = 0, starting = 0;
        if (nC > 0) {
            const int32_t d1 = nC - nB, d2 = nC - nA;
            if (d1 > 0 || d2 > 0) {
                alone = std::min(d1, d2);
                if (nB > 0) ending = nB;
                if (nA > 0) starting = nA;
            }
            if (d1 < 0 || d2 < 0) {
                alone = 0;
                if (nB > 0) ending = nC;
                if (nA > 0) starting = nC;
            }
        }
        int32_t left = C.Number1;
        const std::array<int32_t, 4> counts{through, alone, ending, starting};
        for (std::size_t k = 0; k < counts.size(); ++k) {
            const int32_t n = counts[k];
            if (n <= 0) continue;
            const std::size_t group = r * 4 + k;
            g.Dia[group][0] = C.Dia1;
            if (n <= left) {
                g.Bars[group][0] = n;
                left -= n;
            } else {
                g.Bars[group][0] = left;
                g.Dia[group][1] = C.Dia2;
                g.Bars[group][1] = n - left;
                left = 0;
            }
        }
    }
    return g;
}

void TakeCornerBars(ColumnBarGroups& g, int32_t hookMode) {
    constexpr int kCorners = 4;
    // Sources in the order corners are taken, with the group each one gives into.
    constexpr std::array<std::array<std::size_t, 3>, 4> kMoves{{{2, 0, 8}, {2, 1, 8}, {1, 0, 9}, {1, 1, 9}}};
    const auto move = [&](const std::array<std::size_t, 3>& mv, int32_t n) {
        const auto [from, slot, to] = mv;
        g.Dia[to][slot] = g.Dia[from][slot];
        g.Bars[to][slot] = n;
        g.Bars[from][slot] -= n;
        if (g.Bars[from][slot] == 0) g.Dia[from][slot] = 0;
    };
    int32_t total = 0;
    for (const auto& mv : kMoves) total += g.Bars[mv[0]][mv[1]];
    if (hookMode == 1 || (hookMode == 0 && total < kCorners)) {
        for (const auto& mv : kMoves) move(mv, g.Bars[mv[0]][mv[1]]);
        return;
    }
    if (hookMode != 0) return;
    int32_t sum = 0;
    for (const auto& mv : kMoves) {
        const int32_t n = g.Bars[mv[0]][mv[1]];
        if (sum + n >= kCorners) {
            move(mv, kCorners - sum);
            return;
        }
        move(mv, n);
        sum += n;
    }
}

}  // namespace tesk
