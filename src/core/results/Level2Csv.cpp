#include "core/results/Level2Csv.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/CsvField.h"
#include "core/base/Files.h"
#include "core/base/NumberFormat.h"
#include "core/results/LevelTotals.h"
#include "core/results/TotalCsv.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

constexpr int32_t kDeductionPieces = 90000;  // piece counts above it mark deduction records

std::size_t At(int32_t i) { return static_cast<std::size_t>(i); }

// The sum of the figures of a line, formatted after every addition as the tables are; blank
// while it is its zero text.
class RunningTotal {
  public:
    explicit RunningTotal(bool welds) : welds_(welds), sum_(Zero()) {}
    void Add(double v) {
        const double s = FigureValue(sum_) + v;
        sum_ = welds_ ? FloatToStrUp1(static_cast<float>(s)) : DoubleToStrUp2(s);
    }
    std::string_view Shown() const { return sum_ == Zero() ? std::string_view() : std::string_view(sum_); }

  private:
    const char* Zero() const { return welds_ ? "0.0" : "0.00"; }
    bool welds_;
    std::string sum_;
};

class Level2Writer {
  public:
    Level2Writer(TCalcMenu& menu, int32_t bui, int32_t floor)
        : m_(menu), t_(*menu.Totals), bui_(bui), floor_(floor), unit_(menu.Cond.KgOutput == 1 ? "Kg" : "m") {}

    // The block of the part on the floor as the per-file cells and Level2List hold it.
    void Append(std::string& out) {
        const auto& concreteCells = t_.ConcreteByTypeFloor[At(bui_)][At(floor_)];
        const auto& formworkCells = t_.FormworkByTypeFloor[At(bui_)][At(floor_)];
        const auto& rebarCells = t_.RebarByTypeFloor[At(bui_)][At(floor_)];
        const auto& weldCells = t_.WeldByTypeFloor[At(bui_)][At(floor_)];
        const std::vector<int32_t> concrete = SelectColumns(concreteCells);
        const std::vector<int32_t> formwork = SelectColumns(formworkCells);
        const std::vector<int32_t> rebar = SelectColumns(rebarCells);
        const std::vector<int32_t> welds = SelectWeldColumns(weldCells, m_.GasStrings.Labels);
        bool earthwork = false;
        for (const auto& item : t_.EarthworkByTypeFloor)
            earthwork = earthwork || item[At(bui_)][At(floor_)].View() != "0.00";
        const std::vector<Level2Record>& list = m_.Work->Level2List;
        if (list.empty() ||
            (concrete.empty() && formwork.empty() && rebar.empty() && welds.empty() && !earthwork))
            return;
        for (const Level2Record& r : list)
            if (r.Q.Pieces <= kDeductionPieces) pieces_ += r.Q.Pieces;
        out += CsvField(Building().ProjectHeader.Name + "・部位別階別集計表  [ " +
                        Building().FloorNames[At(floor_)] + "/" +
                        PartName(bui_, CalcVars().GBSeparate != 0, false) + " ]") +
               "\r\n";
        if (!concrete.empty())
            QuantitySection(out, "コ ン ク リ ー ト,", concrete, concreteCells, &MemberQuantities::Concrete,
                            false,
                            [&](int32_t k) { return m_.Work->BukkenMainData.ConcreteNames[At(k)].Text(); });
        if (!formwork.empty())
            QuantitySection(out, "型枠,", formwork, formworkCells, &MemberQuantities::Formwork, true,
                            [&](int32_t k) { return m_.Work->BukkenMainData.FormworkNames[At(k)].Text(); });
        if (!rebar.empty()) RebarSection(out, rebar, rebarCells);
        if (!welds.empty()) WeldSection(out, welds, weldCells);
        if (earthwork) EarthworkSection(out);
    }

  private:
    using Slots = std::array<FszStr<20>, kTypeSlots>;

    // A member's name, "," and its piece count when `pieces`.
    static void LineHead(std::string& out, const Level2Record& r, bool pieces) {
        AppendCsvField(out, r.Name.Text());
        out += ",";
        if (pieces) out += std::to_string(r.Q.Pieces);
    }

    template <class Name>
    void QuantitySection(std::string& out, const char* head, const std::vector<int32_t>& columns,
                         const std::array<TotalCell, kTypeSlots>& cells, Slots MemberQuantities::*slots,
                         bool deductions, Name name) {
        out += std::string(head) + "箇所数,";
        for (int32_t k : columns) out += CsvField(name(k)) + ",";
        out += "計\r\n";
        for (const Level2Record& r : m_.Work->Level2List) {
            const bool deduction = r.Q.Pieces > kDeductionPieces;
            if (deduction && !deductions) continue;
            const Slots& s = r.Q.*slots;
            LineHead(out, r, !deduction);
            out += ",";
            QuantityCells(out, columns, [&](int32_t k) { return s[At(k)].Sjis(); });
        }
        out += "計," + std::to_string(pieces_) + ",";
        QuantityCells(out, columns, [&](int32_t k) { return cells[At(k)].View(); });
        out += "\r\n";
    }

    template <class Figure>
    static void QuantityCells(std::string& out, const std::vector<int32_t>& columns, Figure figure) {
        RunningTotal sum(false);
        for (int32_t k : columns) {
            const std::string_view text = figure(k);
            const double v = FigureValue(text);
            if (v != 0) out += text;
            out += ",";
            sum.Add(v);
        }
        out += sum.Shown();
        out += ",\r\n";
    }

    // Cells of rebar or welds: shown when not zero (rebar) or above zero (welds), formatted
    // again, then their running total without a following ",".
    template <class Figure>
    static void CountedCells(std::string& out, const std::vector<int32_t>& columns, Figure figure,
                             bool welds) {
        RunningTotal sum(welds);
        for (int32_t k : columns) {
            const double v = FigureValue(figure(k));
            if (welds ? v > 0 : v != 0)
                out += welds ? FloatToStrUp1(static_cast<float>(v)) : DoubleToStrUp2(v);
            out += ",";
            sum.Add(v);
        }
        out += sum.Shown();
        out += "\r\n";
    }

    void RebarSection(std::string& out, const std::vector<int32_t>& columns,
                      const std::array<TotalCell, kBarRowSlots>& cells) {
        out += "鉄筋" + unit_ + ",箇所数,";
        for (int32_t k : columns) {
            std::string dia;
            BarDiaName(k + 1, 0, dia);
            out += CsvField(dia) + ",";
        }
        out += unit_ + "計\r\n";
        for (const Level2Record& r : m_.Work->Level2List) {
            if (r.Q.Pieces > kDeductionPieces) continue;
            LineHead(out, r, true);
            out += ",";
            CountedCells(
                out, columns, [&](int32_t k) { return r.Q.Rebar[At(k)].Sjis(); }, false);
        }
        out += unit_ + "計," + std::to_string(pieces_) + ",";
        CountedCells(
            out, columns, [&](int32_t k) { return cells[At(k)].View(); }, false);
        out += "\r\n";
    }

    void WeldSection(std::string& out, const std::vector<int32_t>& kinds,
                     const std::array<TotalCell, kWeldSlots>& cells) {
        out += "圧接,箇所数,";
        for (int32_t w : kinds) out += CsvField(m_.GasStrings.Labels.Slots[At(w - 1)].Text()) + ",";
        out += "計\r\n";
        for (const Level2Record& r : m_.Work->Level2List) {
            if (r.Q.Pieces > kDeductionPieces) continue;
            LineHead(out, r, true);
            out += ",";
            CountedCells(
                out, kinds, [&](int32_t w) { return r.Q.Welds[At(w - 1)].Sjis(); }, true);
        }
        out += "計," + std::to_string(pieces_) + ",";
        CountedCells(
            out, kinds, [&](int32_t w) { return cells[At(w - 1)].View(); }, true);
        out += "\r\n";
    }

    void EarthworkSection(std::string& out) {
        out += "土工事,箇所数,";
        for (const char* label : kLevel2EarthLabels) out += label;
        out += "\r\n";
        for (const Level2Record& r : m_.Work->Level2List) {
            if (r.Q.Pieces > kDeductionPieces) continue;
            LineHead(out, r, true);
            for (const FszStr<20>& s : r.Q.Earthwork) {
                out += ",";
                out += s.Sjis();
            }
            out += "\r\n";
        }
        out += "計," + std::to_string(pieces_);
        for (const auto& item : t_.EarthworkByTypeFloor)
            out += "," + std::string(item[At(bui_)][At(floor_)].View());
        out += "\r\n\r\n";
    }

    TCalcMenu& m_;
    const TotalTables& t_;
    int32_t bui_, floor_;
    std::string unit_;
    int64_t pieces_ = 0;
};

}  // namespace

bool WriteLevel2Csv(TCalcMenu& menu, int32_t type, int32_t first, int32_t last,
                    const std::filesystem::path& workDir) {
    if (type < 0 || type > 11) return false;
    first = std::max(first, 1);
    last = std::min(last, kMaxFloorSlots);
    const FolderListing dir(workDir);
    std::string text;
    for (int32_t f = first; f <= last; ++f)
        for (int32_t t = type == 0 ? 1 : type; t <= (type == 0 ? 11 : type); ++t) {
            menu.Work->CalcFloor = f;
            menu.Work->CalcType = t;
            for (int32_t bui : MemberTypePasses(t)) {
                if (!ReadLevel2Totals(menu, bui, f, dir)) return false;
                Level2Writer(menu, bui, f).Append(text);
            }
        }
    return WriteCsvFile(workDir, kLevel2CsvFile, text);
}

}  // namespace tesk
