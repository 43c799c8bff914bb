#include "core/calc/members/ColumnCalcS2.h"

#include <cmath>
#include <numbers>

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

}  // namespace tesk
