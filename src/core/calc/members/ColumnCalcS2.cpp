#include "core/calc/members/ColumnCalcS2.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "core/base/Files.h"
#include "core/base/NumberFormat.h"
#include "core/base/RecordStream.h"
#include "core/calc/CalcBarCounts.h"
#include "core/calc/CalcFrame.h"
#include "core/calc/CalcJoints.h"
#include "core/calc/CalcLength.h"
#include "core/calc/CalcSettings.h"
#include "core/calc/members/ColumnLookups.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

constexpr double kPi = std::numbers::pi;

std::string F2(double x) { return FloatToStrUp2(static_cast<float>(x)); }

}  // namespace

std::string ColumnCarryFileName(int32_t floor) { return FloorFileName("ColumnS&E", floor); }

float LoadColumnJointHeight(const std::filesystem::path& workDir) {
    float h = 0;
    if (const auto bytes = ReadIfPresent(workDir, kColumnJointHeightFile); bytes && bytes->size() >= 4) {
        try {
            h = RecordReader(*bytes).ReadSingle();
        } catch (const RecordError&) {
            h = 0;  // no number: as a short file
        }
    }
    return h == 0 ? 0.5f : h;
}

void LoadColumnCarry(TCalcMenu& m, const std::filesystem::path& workDir) {
    MemberSetup& s = m.Work->Setup;
    const int32_t f = m.Work->CalcFloor;
    s.CarryBelowList.clear();
    if (f == 2) {
        s.CarryBelowList.resize(members::PointsOf(m, 1).size());
    } else if (const auto bytes = ReadIfPresent(workDir, ColumnCarryFileName(f - 1))) {
        s.CarryBelowList.resize(members::PointsOf(m, f - 1).size());
        RecordReader in(*bytes);
        for (ColumnCarryRecord& r : s.CarryBelowList) {
            if (in.Remaining() < ColumnCarryRecord::Size) break;
            r.StartTally = in.ReadInt32();
            r.EndTally = in.ReadInt32();
        }
    }
    s.CarryFloorList.assign(members::PointsOf(m, f).size(), ColumnCarryRecord{});
}

void SaveColumnCarry(const TCalcMenu& m, const std::filesystem::path& workDir) {
    RecordWriter out;
    for (const ColumnCarryRecord& r : m.Work->Setup.CarryFloorList) {
        out.WriteInt32(r.StartTally);
        out.WriteInt32(r.EndTally);
    }
    WriteDerivedFile(ResolveFileNoCase(workDir, ColumnCarryFileName(m.Work->CalcFloor)), out.Bytes());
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

void FinishMemoLine(CalcWork& w, TFormula& f, MemoLine& line, int32_t pieces) {
    const auto v = static_cast<float>(EngineFormulaValue(w, f, line.Formula.Text()));
    const std::string count = (FloatToStrUp2(v) + "*" + std::to_string(pieces)).substr(0, 20);
    line.Value.Set(FloatToStrUp2(static_cast<float>(EngineFormulaValue(w, f, count))).substr(0, 10));
    line.Count.Set(("=" + count).substr(0, 20));
}

void SetSectionLine(CalcWork& w, TFormula& f, MemoLine& line, const std::string& formula, int32_t pieces) {
    if (formula.empty()) {
        line.Value.Clear();
        return;
    }
    line.Formula.Set(formula);
    FinishMemoLine(w, f, line, pieces);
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
            break;
    }
    SetSectionLine(w, f, line, formula, c.MemberPieces);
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
            break;
    }
    SetSectionLine(w, f, line, formula, c.MemberPieces);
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

void ClearBarRow(MemoBlock& memo, std::size_t r) {
    memo.BarNames[r].Clear();
    memo.BarDias[r].Clear();
    memo.BarFormulas[r].Clear();
    memo.BarCounts[r].Clear();
    memo.BarWelds[r].Clear();
    memo.BarValues[r].Clear();
}

namespace {

// Rows of the bar table only: another diameter row writes no bar row.
bool BarRowInTable(int32_t row) { return row >= 1 && row <= kBarRowSlots; }

std::string Cut100(const std::string& text) {
    FszStr<100> field;
    field.Set(text);
    return field.Text();
}

// The rows of one call: the member, its settings and the bar being written.
class MainBarRows {
  public:
    MainBarRows(TCalcMenu& m, const MainBarRun& run)
        : w_(*m.Work),
          c_(w_.Member),
          s_(w_.Setup),
          run_(run),
          base_(run.Member == BarMember::BaseColumn),
          plan_(FloorSpansOf(*m.Plans, w_.CalcFloor)) {
        cover_ = s_.SpecCover[0];
        if (s_.TopGirderBottomLevel < 0 && !base_) cover_ = -s_.TopGirderBottomLevel;
        H_ = F2(c_.ColumnHeight);
        upper_ = !c_.UpperColumnName.empty();
        onBase_ = members::OnBase(c_.LowerMemberName);
        endHook_ = run_.HookMode == 1 && !upper_;
    }

    // Sets up the bar of diameter row `row`; `other` takes the hook switch of 補強筋.
    void Begin(int32_t row, bool other = false) {
        row_ = row;
        s_.KikakuNo = GetKikakuNo(w_, s_.ShiyoKind, row);
        k_ = static_cast<std::size_t>(std::clamp(s_.KikakuNo, 0, kGradeColumns - 1));
        d_ = DiameterOfRow(row);
        E_ = F2(Eval(s_.SpecHook[k_]));
        hookMarks_ = c_.HonsuMarkers;
        L_ = F2(Eval(s_.SpecLap[k_]));
        hookOther_ = s_.SpecHookOther[k_] == 1;
        hook_ = other ? hookOther_ : s_.SpecHookMain[k_] == 1;
        const auto& names = Defaults().MxRangeData.DiaNames;
        dia_ = row >= 0 && static_cast<std::size_t>(row) < names.size() ? names[static_cast<std::size_t>(row)]
                                                                        : "";
    }

    float Eval(const std::string& text) { return EvalLengthText(w_, text, d_); }
    // The text's value as written, its markers added to `marks`.
    std::string Marked(const std::string& text, std::string& marks) {
        const float v = Eval(text);
        marks += c_.HonsuMarkers;
        return F2(v);
    }
    // The bar-count records of the markers met, for `bars` bars of the row named `name`.
    void Record(const std::string& marks, std::string_view name, int64_t bars) {
        if (marks.empty()) return;
        c_.HonsuMarkers = marks;
        AddHonsuRecords(w_, plan_, c_.MemberName, row_,
                        static_cast<int32_t>(std::min<int64_t>(bars, std::numeric_limits<int32_t>::max())),
                        name);
    }
    int64_t AllBars(int32_t bars) const { return int64_t{bars} * c_.MemberPieces; }
    float Value(const std::string& formula) {
        return static_cast<float>(EngineFormulaValue(w_, Cut100(formula)));
    }
    int32_t Joints(float length, uint8_t& welded) {
        return JointCount(row_, s_.SpecWeldFrom[k_], welded, length);
    }
    int32_t FloorJoint() const { return s_.SpecNoFloorJoint ? 0 : 1; }

    // The weld text, or the lap appended, for u joints of `bars` bars.
    std::string JointTail(std::string& formula, int32_t u, uint8_t welded, int32_t bars) {
        if (welded) return F2(static_cast<double>(bars) * u * c_.MemberPieces);
        if (L_ != "0.00" && u > 0) formula += "+" + L_ + "*" + F2(u);
        return {};
    }

    void Write(std::string_view name, const std::string& formula, int32_t bars, const std::string& weld) {
        const std::string cut = Cut100(formula);
        const float v = Value(cut);
        const std::string count = F2(v) + "*" + std::to_string(bars) + "*" + std::to_string(c_.MemberPieces);
        WriteBarRow(w_, {name, dia_, cut, "=" + count, weld, F2(Value(count))});
    }

    // One row with the joints of its own length; `extra` joints more. The hook tail of a base
    // column is there on every bar not welded, "0.00" without the hook switch.
    void WriteJointed(std::string_view name, std::string formula, int32_t bars, int32_t extra,
                      bool hookTail) {
        uint8_t welded = 0;
        const int32_t u = Joints(Value(formula), welded) + extra;
        const std::string weld = JointTail(formula, u, welded, bars);
        if (hookTail && !welded) {
            if (base_)
                formula += "+" + (hook_ ? E_ : std::string("0.00"));
            else if (hook_ && E_ != "0.00")
                formula += "+" + E_;
        }
        Write(name, formula, bars, weld);
    }

    void Blank(int32_t row) { ClearBarRow(w_.MemoWork, static_cast<std::size_t>(row)); }

    void Through(int32_t row, int32_t bars) {
        Begin(row);
        std::string f = H_;
        uint8_t welded = 0;
        int32_t u = Joints(Value(f), welded) + FloorJoint();
        std::string weld;
        if (welded) {
            weld = JointTail(f, u, welded, bars);
        } else {
            if (hook_) {
                f += "+" + E_ + "*2";
                u = Joints(Value(f), welded) + FloorJoint();
            }
            weld = JointTail(f, u, welded, bars);
        }
        Write("通し主筋", f, bars, weld);
    }

    void Stud(int32_t row, int32_t bars) {
        Begin(row);
        std::string marks;
        s_.BarSide = 2;
        const std::string f1 = Marked(s_.SpecStudBottom[k_], marks);
        s_.BarSide = 1;
        const std::string f2 = Marked(s_.SpecStudTop[k_], marks);
        std::string f = (hook_ ? E_ + "+" : "") + f1 + "+" + H_ + "+" + f2 + (hook_ ? "+" + E_ : "");
        uint8_t welded = 0;
        const int32_t u = Joints(Value(f), welded) + FloorJoint();
        const std::string weld = JointTail(f, u, welded, bars);
        Record(marks, "主筋", AllBars(bars));
        Write("主筋", f, bars, weld);
    }

    enum class Kind { Corner, Alone, Starting };

    // The bottom of corner, independent and starting bars: through the footing, or the 余長 into
    // the member below (for 補強筋 without one, except corners). A base column's starting bars
    // have no "+" after it.
    std::string Bottom(Kind kind, std::string& marks) {
        const std::string plus = base_ && kind == Kind::Starting ? "" : "+";
        if (onBase_ && base_) return Marked(s_.SpecExtraMain[k_], marks) + "+" + FootingRise() + plus;
        if (onBase_) return Marked(s_.BaseSpecExtraMain[k_], marks) + "+" + F2(c_.ColumnFootDepth) + "+";
        const bool none = c_.LowerMemberName.empty();
        const std::string& extra =
            none && kind != Kind::Corner ? s_.SpecExtraOther[k_] : s_.SpecExtraMain[k_];
        const bool hook = base_ && none && kind == Kind::Alone ? hookOther_ : hook_;
        return (hook ? E_ + "+" : "") + Marked(extra, marks) + "+" + F2(c_.GirderDepthBelow) + plus;
    }

    bool Split(const std::string& full) { return Value(full) >= run_.JointLen; }
    static int32_t Half(int32_t n, int h) { return h == 0 ? n - n / 2 : n / 2; }
    float JointOf(int h) const { return h == 0 ? run_.JointHeight + 0.5f : run_.JointHeight; }
    // Half 0 jointing higher on an even tally.
    float JointByTally(int32_t tally, int h) const { return JointOf(tally % 2 == 0 ? h : 1 - h); }

    // A split pair of rows. On a footing a column blanks the lower one, which its base column
    // has, and a base column the upper one.
    void Pair(std::string_view lowName, const std::string& low, std::string_view highName,
              const std::string& high, int32_t bars, bool hookTail) {
        const int32_t lowRow = c_.RowNo;
        WriteJointed(lowName, low, bars, 0, hookTail);
        WriteJointed(highName, high, bars, 1, hookTail);
        if (onBase_) Blank(base_ ? lowRow + 1 : lowRow);
    }

    // A base column whose column does not rise above it joints at its top.
    float RiseJoint(float j) const { return base_ && c_.ColumnRiseAbove == 0 ? 0.0f : j; }

    void CornerAlone(int32_t row, int32_t bars) {
        Begin(row);
        std::string low;
        const std::string P = Bottom(Kind::Corner, low);
        const std::string top = F2(c_.ColumnHeight - cover_);
        const std::string full = P + (base_ ? F2(c_.UpperColumnHeight - cover_) : top) + "+" + E_;
        if (!Split(full)) {
            const int32_t at = c_.RowNo;
            Record(low + hookMarks_, "単独主筋(４隅）", AllBars(bars));
            Write("単独主筋(４隅）", full, bars, {});
            if (base_ && onBase_) Blank(at);
            return;
        }
        const bool all = !base_ && run_.HookMode == 1;
        Record(low, all ? "単独主筋(終端フ）下" : "単独主筋(４隅）下", AllBars(bars));
        Record(hookMarks_, all ? "単独主筋(終端フ）上" : "単独主筋(４隅）上", AllBars(bars));
        for (int h = 0; h < 2; ++h) {
            const int32_t n = Half(bars, h);
            if (n == 0) continue;
            const std::string J = F2(JointOf(h));
            Pair(all ? "単独主筋(終端フ）下" : "単独主筋(４隅）下", P + J,
                 all ? "単独主筋(終端フ）上" : "単独主筋(４隅）上", top + "-" + J + "+" + E_, n, true);
        }
    }

    void Alone(int32_t row, int32_t bars) {
        Begin(row);
        std::string low, high;
        const std::string P = Bottom(Kind::Alone, low);
        const std::string top = upper_ ? "+" + Marked(s_.SpecExtraMain[k_], high) : "-" + F2(cover_);
        const std::string hook = hook_ || endHook_ ? "+" + E_ : "";
        if (!hook.empty()) high += hookMarks_;
        const std::string rise = c_.BaseBarRise >= 9999 ? "0" : F2(c_.BaseBarRise);
        const std::string full = P + (base_ ? rise : H_) + top + hook;
        const bool endNames = endHook_ && !base_;
        if (!Split(full)) {
            Record(low + high, endNames ? "単独主筋(終端フ)" : "単独主筋", AllBars(bars));
            Write(endNames ? "単独主筋(終端フ)" : "単独主筋", full, bars, {});
            return;
        }
        Record(low, "単独主筋下", AllBars(bars));
        Record(high, endNames ? "単独主筋(終端フ)上" : "単独主筋上", AllBars(bars));
        const std::string upperTail = top + (base_ ? (hook_ ? "+" + E_ : "") : hook);
        for (int h = 0; h < 2; ++h) {
            const int32_t n = Half(bars, h);
            if (n == 0) continue;
            const std::string J = F2(RiseJoint(JointOf(h)));
            Pair("単独主筋下", P + J, endNames ? "単独主筋(終端フ)上" : "単独主筋上",
                 H_ + "-" + J + upperTail, n, true);
        }
    }

    void Ending(int32_t row, int32_t bars, bool corner) {
        Begin(row);
        const int32_t tally = c_.CarryTallyEnd;
        std::string marks;
        const std::string extra = !corner && upper_ ? Marked(s_.SpecExtraMain[k_], marks) : "";
        if (corner || endHook_) marks += hookMarks_;
        const std::string_view name = corner ? (run_.HookMode == 1 ? "終了主筋(終端フ）" : "終了主筋(４隅）")
                                             : (endHook_ ? "終了主筋(終端フ）" : "終了主筋");
        Record(marks, name, AllBars(bars));
        for (int h = 0; h < 2; ++h) {
            const int32_t n = Half(bars, h);
            if (n == 0) continue;
            const std::string J = F2(JointByTally(tally, h));
            std::string f;
            if (corner) {
                f = F2(c_.ColumnHeight - cover_) + "-" + J + "+" + E_;
            } else {
                f = upper_ ? H_ + "-" + J + "+" + extra : F2(c_.ColumnHeight - cover_) + "-" + J;
                if (hook_ || endHook_) f += "+" + E_;
            }
            uint8_t welded = 0;
            const int32_t u = Joints(Value(f), welded) + FloorJoint();
            const std::string weld = JointTail(f, u, welded, n);
            if (!welded && hook_) f = E_ + "+" + f;
            Write(name, f, n, weld);
            c_.CarryTallyEnd += n;
        }
    }

    // A base column's starting bars rise into the column above it when it rises above them.
    void Starting(int32_t row, int32_t bars) {
        Begin(row);
        std::string low;
        const std::string P = Bottom(Kind::Starting, low);
        uint8_t weldedAt3 = 0;
        Joints(3.0f, weldedAt3);
        const bool hookEnds = hook_ && !weldedAt3;
        const std::string hookTail = hookEnds ? "+" + E_ : "";
        const bool rises = c_.ColumnRiseAbove != 0;
        const std::string S = base_ ? P + (rises ? "+" + F2(c_.UpperColumnHeight) + "+1.00" : "") + hookTail
                                    : P + H_ + "+" + F2(run_.JointHeight + 0.5f) + hookTail;
        const int32_t tally = c_.CarryTallyStart;
        const bool split = Split(S);
        Record(low, split ? "発生主筋" : "発生・通し主筋", AllBars(bars));
        if (split) {
            // A base column without the switch still hooks the top of a stack by hook mode 1.
            const std::string lowHook =
                base_ && !hook_ && run_.HookMode == 1 && !upper_ && !rises ? "+" + E_ : hookTail;
            for (int h = 0; h < 2; ++h) {
                const int32_t n = Half(bars, h);
                if (n == 0) continue;
                const std::string J = F2(RiseJoint(JointByTally(tally, h)));
                Pair("発生主筋", P + (base_ ? "+" : "") + J + lowHook, "通し主筋",
                     H_ + (hookEnds ? "+" + E_ + "*2" : ""), n, false);
                c_.CarryTallyStart += n;
            }
            return;
        }
        const int32_t at = c_.RowNo;
        std::string first = S, second = (base_ ? P : P + H_ + "+" + F2(run_.JointHeight)) + hookTail;
        const bool even = tally % 2 == 0;
        const int32_t n1 = even ? Half(bars, 0) : Half(bars, 1), n2 = bars - n1;
        uint8_t welded = 0;
        const int32_t u = Joints(Value(first), welded);
        std::string lapped = second;
        const std::string weld1 = JointTail(first, u, welded, n1);
        const std::string weld2 = JointTail(lapped, u, welded, n2);
        Write("発生・通し主筋", first, n1, weld1);
        Write("発生・通し主筋", lapped, n2, weld2);
        if (base_ && onBase_ && c_.ColumnRiseAbove > 0) {
            Blank(at);
            Blank(at + 1);
        }
        c_.CarryTallyStart += bars;
    }

    // A base column from the bottom of the footing, less its cover, to its top.
    std::string FootingRise() const {
        return F2(c_.ColumnHeight + c_.FootingBaseHeight + c_.FootingSlopeHeight - s_.BaseFootingCover);
    }

    // 脚補強筋 and 頭補強筋: the ends of the column to the extension of the rule. A base column has
    // the foot rows of a column on a footing (its own 余長 at the bottom, the column's at the
    // top) and blanks the others, which its column has.
    void EndBar(int32_t row, int32_t bars, bool head) {
        Begin(row, true);
        std::string marks;
        const std::string R = Marked(s_.SpecExtraOther[k_], marks);
        const std::string hookHead = hook_ ? E_ + "+" : "", hookTail = hook_ ? "+" + E_ : "";
        std::string f;
        if (!head) {
            if (s_.SpecStudColumn && !base_) {
                s_.BarSide = 2;
                f = hookHead + Marked(s_.SpecStudBottom[k_], marks) + "+";
            } else if (onBase_ && base_) {
                f = R + "+" + FootingRise() + "+";
            } else if (onBase_) {
                f = Marked(s_.BaseSpecExtraMain[k_], marks) + "+" + F2(c_.ColumnFootDepth) + "+";
            } else {
                f = hookHead + R + "+" + F2(c_.GirderDepthBelow) + "+";
            }
            const std::string top = base_ ? Marked(s_.ColumnExtraOther[k_], marks) : R;
            f += F2(EvalEndBarExtension(w_, s_.SpecFootExt[k_], d_, run_.Member)) + "+" + top + hookTail;
        } else {
            f = hookHead + R + "+" + F2(EvalEndBarExtension(w_, s_.SpecHeadExt[k_], d_));
            if (s_.SpecStudColumn) {
                s_.BarSide = 1;
                f += "+" + Marked(s_.SpecStudTop[k_], marks);
            } else {
                f += "+" + F2(c_.GirderDepthAbove) + (upper_ ? "+" + R : "-" + F2(cover_));
            }
            f += hookTail;
        }
        uint8_t welded = 0;
        const int32_t u = Joints(Value(f), welded);
        const std::string weld = JointTail(f, u, welded, bars);
        const int32_t at = c_.RowNo;
        Record(marks, head ? "頭補強筋" : "脚補強筋", AllBars(bars));
        Write(head ? "頭補強筋" : "脚補強筋", f, bars, weld);
        if (!head && onBase_ != base_) Blank(at);
    }

    // The bars of a wrapped base: from the footing (a column from its foot, the cover of its own
    // page off the top) with no joints between floors.
    void Wrapped(int32_t row, int32_t bars) {
        Begin(row);
        const std::string_view name = base_ ? "基礎柱主筋" : "主筋(根巻き用)";
        std::string f, marks;
        if (onBase_)
            f = Marked(s_.SpecExtraMain[k_], marks) + "+" +
                (base_ ? FootingRise() : F2(c_.ColumnHeight - s_.SpecCover[0]));
        Record(marks, name, bars);  // the row's bars, whatever its pieces
        if (hook_) f += "+" + E_;
        uint8_t welded = 0;
        const int32_t u = Joints(Value(f), welded);
        const std::string weld = JointTail(f, u, welded, bars);
        Write(name, f, bars, weld);
    }

  private:
    float cover_ = 0;
    CalcWork& w_;
    MemberWork& c_;
    MemberSetup& s_;
    const MainBarRun& run_;
    const bool base_;
    const FloorSpans plan_;
    std::string H_, E_, L_, dia_, hookMarks_;
    bool upper_ = false, onBase_ = false, endHook_ = false, hook_ = false, hookOther_ = false;
    int32_t row_ = 0, d_ = 0;
    std::size_t k_ = 0;
};

}  // namespace

float EvalEndBarExtension(CalcWork& w, std::string_view text, int32_t diameter, BarMember who) {
    const MemberWork& c = w.Member;
    const uint8_t studColumn = w.Setup.SpecStudColumn;
    if (text.empty()) return 0;
    const float above = c.UpperColumnHeight - c.ColumnGirderDepth;
    const std::string baseHeight =
        c.UpperColumnHeight == 0 ? "0.00" : F2(above < 0 ? c.UpperColumnHeight : above);
    std::string t(text);
    const auto replaceFirst = [&t](char letter, const std::string& value) {
        const std::size_t at = t.find_first_of(std::string{letter, static_cast<char>(letter - 'a' + 'A')});
        if (at != std::string::npos) t.replace(at, 1, value);
    };
    replaceFirst('h', who == BarMember::BaseColumn
                          ? baseHeight
                          : F2(studColumn ? c.ColumnHeight : c.ColumnHeight - c.GirderDepthAbove));
    replaceFirst('g', F2(c.GirderDepthAbove));
    replaceFirst('c', F2(std::max(c.SizeX, c.SizeY)));
    return EvalLengthText(w, t, diameter);
}

namespace {

// Each pair of the row with bars, pair 1 first.
template <class F>
void ForPairs(const IronRow& r, const F& f) {
    if (BarRowInTable(r.Dia1) && r.Number1 > 0) f(r.Dia1, r.Number1);
    if (BarRowInTable(r.Dia2) && r.Number2 > 0) f(r.Dia2, r.Number2);
}

}  // namespace

void CalcColumnEndBars(TCalcMenu& m, BarMember who) {
    const MemberWork& c = m.Work->Member;
    MainBarRun run;
    run.Member = who;
    MainBarRows rows(m, run);
    for (const bool head : {false, true}) {
        if (head && who == BarMember::BaseColumn) break;
        ForPairs(c.ColumnRows[head ? 5 : 4], [&](int32_t row, int32_t n) { rows.EndBar(row, n, head); });
    }
}

void CalcWrappedColumnBars(TCalcMenu& m, BarMember who) {
    const MemberWork& c = m.Work->Member;
    MainBarRun run;
    run.Member = who;
    MainBarRows rows(m, run);
    for (std::size_t i = 0; i < 2; ++i)
        ForPairs(c.ColumnRows[i], [&](int32_t row, int32_t n) { rows.Wrapped(row, n); });
}

MainBarRun MainBarRunOf(const TCalcMenu& m) {
    return {m.Cond.ColumnHookMode, CalcVars().ColumnJointLen, CalcVars().ColumnJointHeight, 0};
}

void TakeSecondMainRows(MemberWork& c) {
    const auto take = [](auto& rows) {
        rows[0] = rows[2];
        rows[1] = rows[3];
    };
    take(c.LowerRows);
    take(c.ColumnRows);
    take(c.UpperRows);
}

void CalcColumnMainBars(TCalcMenu& m, ColumnBarGroups& g, const MainBarRun& run) {
    const MemberWork& c = m.Work->Member;
    const bool base = run.Member == BarMember::BaseColumn;
    if (c.UpperColumnName.empty() && (base || (run.HookMode != 2 && run.Pass == 0)))
        TakeCornerBars(g, base ? 0 : run.HookMode);
    MainBarRows rows(m, run);
    const auto slots = [&](std::size_t group, const auto& write) {
        for (std::size_t s = 0; s < 2; ++s)
            if (BarRowInTable(g.Dia[group][s]) && g.Bars[group][s] > 0)
                write(g.Dia[group][s], g.Bars[group][s]);
    };
    // A base column has no through, stud or ending rows: the column above has them.
    if (!base) {
        for (std::size_t group : {0u, 4u})
            slots(group, [&](int32_t row, int32_t n) { rows.Through(row, n); });
        if (m.Work->Setup.SpecStudColumn) {
            for (std::size_t group : {1u, 5u, 9u}) {
                for (std::size_t s = 0; group != 9 && s < 2; ++s)
                    for (std::size_t t = 0; t < 2; ++t)
                        if (g.Dia[9][t] == g.Dia[group][s] && g.Bars[9][t] != 0) {
                            g.Bars[group][s] += g.Bars[9][t];
                            g.Bars[9][t] = 0;
                        }
                slots(group, [&](int32_t row, int32_t n) { rows.Stud(row, n); });
            }
            return;
        }
    }
    slots(9, [&](int32_t row, int32_t n) { rows.CornerAlone(row, n); });
    for (std::size_t group : {1u, 5u}) slots(group, [&](int32_t row, int32_t n) { rows.Alone(row, n); });
    if (!base) {
        slots(8, [&](int32_t row, int32_t n) { rows.Ending(row, n, true); });
        for (std::size_t group : {2u, 6u})
            slots(group, [&](int32_t row, int32_t n) { rows.Ending(row, n, false); });
    }
    for (std::size_t group : {3u, 7u}) slots(group, [&](int32_t row, int32_t n) { rows.Starting(row, n); });
}

}  // namespace tesk
