#include "core/results/Level4Csv.h"

#include <functional>
#include <string>
#include <vector>

#include "core/base/CsvField.h"
#include "core/base/EntryCheck.h"
#include "core/base/NumberFormat.h"
#include "core/results/TotalCsv.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

class Level4Writer {
  public:
    Level4Writer(const TCalcMenu& menu, bool byFloor)
        : m_(menu),
          t_(*menu.Totals),
          byFloor_(byFloor),
          kg_(menu.Cond.KgOutput == 1),
          tons_(menu.TonDisplay == 1) {
        concrete_ = SelectColumns(t_.ConcreteGrandTotal);
        formwork_ = SelectColumns(t_.FormworkGrandTotal);
        rebar_ = SelectColumns(t_.RebarGrandTotal);
        welds_ = SelectWeldColumns(t_.WeldGrandTotal, menu.GasStrings.Labels);
        title_ = CsvField(Building().ProjectHeader.Name + (byFloor ? "・階別総集計表" : "・部位別総集計表")) +
                 ",\r\n";
        const int32_t lines = byFloor ? m_.FloorCount : kReportRows;
        for (int32_t i = 0; i < lines; ++i) lines_.push_back(byFloor ? i + 1 : i);
    }

    std::string Text() {
        QuantitySection("コンクリート,", &TotalTables::ConcreteTypeTotal, &TotalTables::ConcreteFloorTotal,
                        &TotalTables::ConcreteSumByType, &TotalTables::ConcreteSumByFloor,
                        t_.ConcreteGrandTotal, t_.ConcreteSum, concrete_,
                        [&](int32_t k) { return m_.Work->BukkenMainData.ConcreteNames[k].Text(); });
        QuantitySection("型枠,", &TotalTables::FormworkTypeTotal, &TotalTables::FormworkFloorTotal,
                        &TotalTables::FormworkSumByType, &TotalTables::FormworkSumByFloor,
                        t_.FormworkGrandTotal, t_.FormworkSum, formwork_,
                        [&](int32_t k) { return m_.Work->BukkenMainData.FormworkNames[k].Text(); });
        EarthworkSection();
        RebarSection();
        WeldSection();
        return std::move(out_);
    }

  private:
    template <std::size_t N>
    using Row = std::array<TotalCell, N>;

    std::string LineName(int32_t line) const {
        return CsvField(byFloor_ ? Building().FloorNames[static_cast<std::size_t>(line)]
                                 : PartName(line, CalcVars().GBSeparate != 0, true));
    }

    template <std::size_t N>
    void QuantitySection(const char* head, std::array<Row<N>, kReportRows> TotalTables::*byPart,
                         TotalTables::ByFloor<N> TotalTables::*byFloor,
                         Row<kReportRows> TotalTables::*partSums,
                         Row<TotalTables::kFloors> TotalTables::*floorSums, const Row<N>& grand,
                         const TotalCell& sum, const std::vector<int32_t>& columns,
                         const std::function<std::string(int32_t)>& name) {
        out_ += title_ + head;
        for (int32_t k : columns) out_ += CsvField(name(k)) + ",";
        out_ += std::string(byFloor_ ? " 階別計," : "部位別計,") + ",\r\n";
        for (int32_t line : lines_) {
            const Row<N>& cells = byFloor_ ? (t_.*byFloor)[static_cast<std::size_t>(line)]
                                           : (t_.*byPart)[static_cast<std::size_t>(line)];
            const TotalCell& total = byFloor_ ? (t_.*floorSums)[static_cast<std::size_t>(line)]
                                              : (t_.*partSums)[static_cast<std::size_t>(line)];
            out_ += LineName(line) + ",";
            for (int32_t k : columns) out_ += BlankWhenZero(cells[static_cast<std::size_t>(k)].View()) + ",";
            out_ += BlankWhenZero(total.View()) + ",\r\n";
        }
        out_ += "計,";
        for (int32_t k : columns) out_ += BlankWhenZero(grand[static_cast<std::size_t>(k)].View()) + ",";
        out_ += BlankWhenZero(sum.View()) + ",\r\n";
    }

    void EarthworkSection() {
        out_ += title_ + "土工事,";
        for (const char* label : kLevel34EarthLabels) out_ += label;
        out_ += "\r\n";
        for (int32_t line : lines_) {
            out_ += LineName(line) + ",";
            for (int i = 0; i < kEarthItems; ++i) {
                const TotalCell& c = byFloor_ ? t_.EarthworkFloorTotals[i][static_cast<std::size_t>(line)]
                                              : t_.EarthworkTypeTotals[i][static_cast<std::size_t>(line)];
                out_ += BlankWhenZero(c.View()) + ",";
            }
            out_ += "\r\n";
        }
        out_ += "計,";
        for (const TotalCell& c : t_.EarthworkGrandTotals) out_ += BlankWhenZero(c.View()) + ",";
        out_ += "\r\n";
    }

    // Blank when zero, else in tons when asked.
    std::string Tons(std::string_view text) const { return RebarFigureOrBlank(text, kg_, tons_); }

    float Weight(int32_t row) const {
        return Defaults().MxRangeData.UnitWeights[static_cast<std::size_t>(row)];
    }

    // The rebar weight of a line: single precision by part, double by floor.
    std::string LineWeight(int32_t line) const {
        return RebarWeight(byFloor_ ? t_.RebarFloorTotal[static_cast<std::size_t>(line)]
                                    : t_.RebarTypeTotal[static_cast<std::size_t>(line)],
                           kg_, !byFloor_);
    }

    // The metre total of the grand totals, for the total line of metre output.
    std::string MetreTotal() const {
        std::string sum = "0.00";
        for (const TotalCell& c : t_.RebarGrandTotal)
            sum = DoubleToStrUp2(FigureValue(sum) + FigureValue(c.View()));
        return sum;
    }

    void RebarLine(const std::string& head, const std::function<std::string(int32_t)>& cell,
                   const std::string& last) {
        out_ += head + ",";
        for (int32_t r : rebar_) out_ += cell(r + 1) + ",";
        out_ += last;
        out_ += "\r\n";
    }

    void RebarSection() {
        const auto at = [](int32_t r) { return static_cast<std::size_t>(r - 1); };
        out_ += title_ + "鉄筋,";
        for (int32_t r : rebar_)
            out_ += CsvField(Defaults().BarGradeNames[static_cast<std::size_t>(r + 1)]) + ",";
        out_ += "\r\n";
        RebarLine(
            "",
            [](int32_t r) {
                std::string name;
                BarDiaName(r, 0, name);
                return CsvField(name);
            },
            std::string(kg_ && tons_ ? "Ton計" : "Kg計") + ",");
        for (int32_t line : lines_) {
            const auto& cells = byFloor_ ? t_.RebarFloorTotal[static_cast<std::size_t>(line)]
                                         : t_.RebarTypeTotal[static_cast<std::size_t>(line)];
            RebarLine(
                LineName(line), [&](int32_t r) { return Tons(cells[at(r)].View()); },
                Tons(LineWeight(line)) + ",");
        }
        const char* unit = kg_ ? (tons_ ? "(t)" : "(Kg)") : "(ｍ)";
        RebarLine(
            std::string("鉄筋計") + unit, [&](int32_t r) { return Tons(t_.RebarGrandTotal[at(r)].View()); },
            Tons(kg_ ? t_.RebarSumKg2.View() : std::string_view(MetreTotal())) + ",");
        RebarLine(
            "単位重量(Kg)", [&](int32_t r) { return FloatToStr3(Weight(r)); }, "");
        RebarLine(
            "Net重量", [&](int32_t r) { return Tons(t_.RebarGrandKg[at(r)].View()); },
            Tons(t_.RebarSumKg2.View()) + ",");
        RebarLine(
            "ロス率",
            [&](int32_t r) { return FloatToStrUp2(m_.LossRates[static_cast<std::size_t>(r)]) + "%"; }, "");
        RebarLine(
            "ロス込み", [&](int32_t r) { return Tons(t_.RebarGrandKgLoss[at(r)].View()); },
            Tons(t_.RebarSumKgLoss.View()) + ",");
        RebarLine(
            "計上重量(t)", [&](int32_t r) { return BlankWhenZero(t_.RebarGrandTonsLoss[at(r)].View()); },
            BlankWhenZero(t_.RebarSumTonsLoss.View()) + ",");
    }

    void WeldSection() {
        out_ += title_ + "圧接,";
        for (int32_t w : welds_)
            out_ += CsvField(m_.GasStrings.Labels.Slots[static_cast<std::size_t>(w - 1)].Text()) + ",";
        out_ += "計,\r\n";
        for (int32_t line : lines_) {
            const auto& cells = byFloor_ ? t_.WeldFloorTotal[static_cast<std::size_t>(line)]
                                         : t_.WeldTypeTotal[static_cast<std::size_t>(line)];
            const std::string count = WeldCount(cells, byFloor_);
            out_ += LineName(line) + ",";
            for (int32_t w : welds_)
                out_ += WeldCountOrBlank(cells[static_cast<std::size_t>(w - 1)].View()) + ",";
            out_ += WeldCountOrBlank(count) + ",\r\n";
        }
        std::string grand = "0.0";
        for (const TotalCell& c : t_.WeldGrandTotal)
            grand = FloatToStrUp1(static_cast<float>(FigureValue(grand) + FigureValue(c.View())));
        out_ += "計,";
        for (int32_t w : welds_)
            out_ += WeldCountOrBlank(t_.WeldGrandTotal[static_cast<std::size_t>(w - 1)].View()) + ",";
        out_ += WeldCountOrBlank(grand) + ",";
    }

    const TCalcMenu& m_;
    const TotalTables& t_;
    bool byFloor_, kg_, tons_;
    std::vector<int32_t> concrete_, formwork_, rebar_, welds_, lines_;
    std::string title_, out_;
};

}  // namespace

std::string Level4CsvText(const TCalcMenu& menu, bool byFloor) { return Level4Writer(menu, byFloor).Text(); }

bool WriteLevel4Csv(const TCalcMenu& menu, bool byFloor, const std::filesystem::path& workDir) {
    return WriteCsvFile(workDir, byFloor ? kLevel4ByFloorFile : kLevel4ByPartFile,
                        Level4CsvText(menu, byFloor));
}

}  // namespace tesk
