#include "core/results/Level3Csv.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

#include "core/base/CsvField.h"
#include "core/base/NumberFormat.h"
#include "core/results/LevelTotals.h"
#include "core/results/TotalCsv.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

std::size_t At(int32_t i) { return static_cast<std::size_t>(i); }

std::string FloorName(int32_t f) { return CsvField(Building().FloorNames[At(f)]); }

// Two decimals, no raising.
std::string Fixed2(std::string_view text) {
    std::array<char, 64> buf{};
    const auto end =
        std::to_chars(buf.data(), buf.data() + buf.size(), FigureValue(text), std::chars_format::fixed, 2);
    return std::string(buf.data(), end.ptr);
}

// The rows shared by both files: the table's kinds as column names and the units.
class Level3Writer {
  public:
    explicit Level3Writer(const TCalcMenu& menu)
        : m_(menu),
          t_(*menu.Totals),
          kg_(menu.Cond.KgOutput == 1),
          tons_(menu.TonDisplay == 1),
          gbSeparate_(CalcVars().GBSeparate != 0) {}

    std::string ByPart(int32_t type, int32_t first, int32_t last) {
        for (int32_t bui : MemberTypePasses(type)) {
            if (!gbSeparate_ && (bui == 4 || bui == 7)) continue;
            PartBlock(bui, first, last);
        }
        return std::move(out_);
    }

    std::string ByFloor(int32_t first, int32_t last) {
        for (int32_t f = first; f <= last; ++f) FloorBlock(f);
        return std::move(out_);
    }

  private:
    template <std::size_t N>
    using Row = std::array<TotalCell, N>;

    std::string ConcreteName(int32_t k) const { return m_.Work->BukkenMainData.ConcreteNames[At(k)].Text(); }
    std::string FormworkName(int32_t k) const { return m_.Work->BukkenMainData.FormworkNames[At(k)].Text(); }
    std::string WeldLabel(int32_t w) const { return m_.GasStrings.Labels.Slots[At(w - 1)].Text(); }
    std::string Rebar(std::string_view text) const { return RebarFigureOrBlank(text, kg_, tons_); }

    // head + each column's name + "," + "計," (when `total`) + CR LF.
    template <class Name>
    void Header(std::string_view head, const std::vector<int32_t>& columns, Name name, bool total = true) {
        out_ += head;
        for (int32_t k : columns) out_ += CsvField(name(k)) + ",";
        if (total) out_ += "計,";
        out_ += "\r\n";
    }

    // The two header lines of rebar: the grades, then the diameters and `total`.
    void RebarHeader(const std::vector<int32_t>& columns, std::string_view total) {
        Header(
            "鉄筋,", columns, [](int32_t k) { return Defaults().BarGradeNames[At(k + 1)]; }, false);
        Header(
            ",", columns,
            [](int32_t k) {
                std::string dia;
                BarDiaName(k + 1, 0, dia);
                return dia;
            },
            false);
        out_.insert(out_.size() - 2, total);
    }

    // head + each column's cell + "," + last + "," (+ CR LF when `endLine`).
    template <class Cell>
    void Line(const std::string& head, const std::vector<int32_t>& columns, Cell cell,
              const std::string& last, bool endLine = true) {
        out_ += head + ",";
        for (int32_t k : columns) out_ += cell(k) + ",";
        out_ += last + ",";
        if (endLine) out_ += "\r\n";
    }

    using FloorRow = Row<TotalTables::kFloors>;
    static std::string Blank(std::string_view text) { return BlankWhenZero(text); }
    static std::string Same(std::string_view text) { return std::string(text); }

    // One family of tables of part p: a line per floor of the range (the floor's cells and
    // their sum), then the part total line without its CR LF. Column k shows cell k - base.
    template <std::size_t N, class Shown>
    void OverFloors(int32_t first, int32_t last, const std::vector<int32_t>& columns, int32_t base,
                    const TotalTables::ByFloor<N>& cells, const FloorRow& sums, const std::string& totalHead,
                    const Row<N>& total, const std::string& sum, Shown shown) {
        const auto at = [&](int32_t k) { return At(k - base); };
        for (int32_t f = first; f <= last; ++f)
            Line(
                FloorName(f), columns, [&](int32_t k) { return shown(cells[At(f)][at(k)].View()); },
                shown(sums[At(f)].View()));
        Line(
            totalHead, columns, [&](int32_t k) { return shown(total[at(k)].View()); }, sum, false);
    }

    // One family of tables of floor f: a line per report row (its cells by `shown`, their sum
    // by `sumShown`), then the floor total line (by `totalShown`). Column k shows cell k - base.
    template <std::size_t N, class Shown, class SumShown, class TotalShown>
    void OverParts(std::size_t f, const std::vector<int32_t>& columns, int32_t base,
                   const std::array<TotalTables::ByFloor<N>, kReportRows>& cells,
                   const std::array<FloorRow, kReportRows>& sums, const std::string& totalHead,
                   const TotalTables::ByFloor<N>& floorCells, const FloorRow& floorSums, Shown shown,
                   SumShown sumShown, TotalShown totalShown) {
        const auto at = [&](int32_t k) { return At(k - base); };
        for (std::size_t p = 0; p < At(kReportRows); ++p)
            Line(
                CsvField(PartName(static_cast<int32_t>(p), gbSeparate_, true)), columns,
                [&](int32_t k) { return shown(cells[p][f][at(k)].View()); }, sumShown(sums[p][f].View()));
        Line(
            totalHead, columns, [&](int32_t k) { return totalShown(floorCells[f][at(k)].View()); },
            totalShown(floorSums[f].View()));
    }

    // A part over the floors of the range and all floors: five sections, each with its title
    // when it has columns, else an empty line.
    void PartBlock(int32_t bui, int32_t first, int32_t last) {
        const std::size_t p = At(bui);
        const std::string title =
            Building().ProjectHeader.Name + "・部位別集計表[ " + PartName(bui, gbSeparate_, false) + " ]";
        const auto section = [&](const char* word, bool present, const auto& build) {
            if (!present) {
                out_ += "\r\n";
                return;
            }
            out_ += CsvField(title + word) + "\r\n";
            build();
            out_ += "\r\n";
        };
        const auto rebarShown = [&](std::string_view text) { return Rebar(text); };

        const std::vector<int32_t> concrete = SelectColumns(t_.ConcreteTypeTotal[p]);
        section("コンクリート", !concrete.empty(), [&] {
            Header("コンクリート,", concrete, [&](int32_t k) { return ConcreteName(k); });
            OverFloors(first, last, concrete, 0, t_.ConcreteByTypeFloor[p], t_.ConcreteSumByTypeFloor[p],
                       "計", t_.ConcreteTypeTotal[p], Same(t_.ConcreteSumByType[p].View()), Blank);
        });
        const std::vector<int32_t> formwork = SelectColumns(t_.FormworkTypeTotal[p]);
        section("型枠", !formwork.empty(), [&] {
            Header("型枠,", formwork, [&](int32_t k) { return FormworkName(k); });
            OverFloors(first, last, formwork, 0, t_.FormworkByTypeFloor[p], t_.FormworkSumByTypeFloor[p],
                       "計", t_.FormworkTypeTotal[p], Same(t_.FormworkSumByType[p].View()), Blank);
        });
        const std::vector<int32_t> rebar = SelectColumns(t_.RebarTypeTotal[p]);
        section("鉄筋", !rebar.empty(), [&] {
            RebarHeader(rebar, "計,");
            OverFloors(first, last, rebar, 0, t_.RebarByTypeFloor[p], t_.RebarSumByTypeFloor[p],
                       kg_ ? (tons_ ? "ton計" : " Kg計") : " 計 m", t_.RebarTypeTotal[p],
                       RebarFigure(t_.RebarSumByType[p].View(), kg_, tons_), rebarShown);
        });
        const std::vector<int32_t> welds = SelectWeldColumns(t_.WeldTypeTotal[p], m_.GasStrings.Labels);
        section("圧接", !welds.empty(), [&] {
            Header("圧接,", welds, [&](int32_t w) { return WeldLabel(w); });
            OverFloors(first, last, welds, 1, t_.WeldByTypeFloor[p], t_.WeldSumByTypeFloor[p], "計",
                       t_.WeldTypeTotal[p], Same(t_.WeldSumByType[p].View()), Blank);
        });
        bool earthwork = false;
        for (const auto& item : t_.EarthworkTypeTotals) earthwork = earthwork || !IsZeroValue(item[p].View());
        section("土工事", earthwork, [&] {
            EarthHeader();
            for (int32_t f = first; f <= last; ++f) {
                out_ += FloorName(f) + ",";
                for (const auto& item : t_.EarthworkByTypeFloor) out_ += Blank(item[p][At(f)].View()) + ",";
                out_ += "\r\n";
            }
            out_ += "計,";
            for (const auto& item : t_.EarthworkTypeTotals) out_ += Fixed2(item[p].View()) + ",";
        });
        out_ += "\r\n";
    }

    void EarthHeader() {
        out_ += "土工事,";
        for (const char* label : kLevel34EarthLabels) out_ += label;
        out_ += "\r\n";
    }

    // Every report row of the floor with the floor's totals.
    void FloorBlock(int32_t floor) {
        const std::size_t f = At(floor);
        const std::string title = Building().ProjectHeader.Name + "・階別集計表[ " + Building().FloorNames[f];
        const auto rebarShown = [&](std::string_view text) { return Rebar(text); };
        const auto weldShown = [](std::string_view text) { return WeldCountOrBlank(text); };

        const std::vector<int32_t> concrete = SelectColumns(t_.ConcreteFloorTotal[f]);
        out_ += CsvField(title + " ] コンクリート") + ",\r\n";
        Header("コンクリート,", concrete, [&](int32_t k) { return ConcreteName(k); });
        OverParts(f, concrete, 0, t_.ConcreteByTypeFloor, t_.ConcreteSumByTypeFloor, "計",
                  t_.ConcreteFloorTotal, t_.ConcreteSumByFloor, Blank, Same, Same);

        const std::vector<int32_t> formwork = SelectColumns(t_.FormworkFloorTotal[f]);
        out_ += CsvField(title + " ]　型枠") + ",\r\n";
        Header("型枠,", formwork, [&](int32_t k) { return FormworkName(k); });
        OverParts(f, formwork, 0, t_.FormworkByTypeFloor, t_.FormworkSumByTypeFloor, "計",
                  t_.FormworkFloorTotal, t_.FormworkSumByFloor, Blank, Same, Same);

        bool earthwork = false;
        for (const auto& item : t_.EarthworkFloorTotals)
            earthwork = earthwork || !IsZeroValue(item[f].View());
        if (earthwork) {
            out_ += CsvField(title + " ]　土工事") + ",\r\n";
            EarthHeader();
            for (int32_t p = 0; p < kReportRows; ++p) {
                out_ += CsvField(PartName(p, gbSeparate_, true)) + ",";
                for (const auto& item : t_.EarthworkByTypeFloor) out_ += Blank(item[At(p)][f].View()) + ",";
                out_ += "\r\n";
            }
            out_ += "計,";
            for (const auto& item : t_.EarthworkFloorTotals) out_ += Blank(item[f].View()) + ",";
            out_ += "\r\n";
        }

        const std::string weight = RebarWeight(t_.RebarFloorTotal[f], kg_, false);
        if (!IsZeroValue(weight)) {
            const std::vector<int32_t> rebar = SelectColumns(t_.RebarFloorTotal[f]);
            const auto& totals = t_.RebarFloorTotal[f];
            const auto unitWeight = [](int32_t k) { return Defaults().MxRangeData.UnitWeights[At(k + 1)]; };
            out_ += CsvField(title + " ]  鉄筋") + ",\r\n";
            RebarHeader(rebar, kg_ ? (tons_ ? "Ton計," : "Kg計,") : "m計,");
            OverParts(f, rebar, 0, t_.RebarByTypeFloor, t_.RebarSumByTypeFloor,
                      std::string("鉄筋計") + (kg_ ? (tons_ ? "(t)" : "(Kg)") : "(ｍ)"), t_.RebarFloorTotal,
                      t_.RebarSumByFloor, rebarShown, rebarShown, rebarShown);
            out_ += "単位重量(Kg),";
            for (int32_t k : rebar) out_ += FloatToStr3(unitWeight(k)) + ",";
            out_ += "\r\n";
            Line(
                "Net重量", rebar,
                [&](int32_t k) {
                    if (kg_) return Rebar(totals[At(k)].View());
                    const float kilos = static_cast<float>(FigureValue(totals[At(k)].View())) * unitWeight(k);
                    return Blank(FloatToStrUp2(kilos));
                },
                Rebar(weight));
        }

        if (!IsZeroValue(WeldCount(t_.WeldFloorTotal[f], true))) {
            const std::vector<int32_t> welds = SelectWeldColumns(t_.WeldFloorTotal[f], m_.GasStrings.Labels);
            out_ += CsvField(title + " ]  圧接") + ",\r\n";
            Header("圧接,", welds, [&](int32_t w) { return WeldLabel(w); });
            OverParts(f, welds, 1, t_.WeldByTypeFloor, t_.WeldSumByTypeFloor, "計", t_.WeldFloorTotal,
                      t_.WeldSumByFloor, weldShown, weldShown, weldShown);
        }
    }

    const TCalcMenu& m_;
    const TotalTables& t_;
    bool kg_, tons_, gbSeparate_;
    std::string out_;
};

// The floors of a range the tables were summed for.
std::pair<int32_t, int32_t> Floors(const TCalcMenu& menu, int32_t first, int32_t last) {
    return {std::max(first, 1), std::min({last, menu.FloorCount, kMaxFloorSlots})};
}

}  // namespace

std::string Level3PartCsvText(const TCalcMenu& menu, int32_t type, int32_t first, int32_t last) {
    if (type < 0 || type > 11) return {};
    const auto [a, b] = Floors(menu, first, last);
    return Level3Writer(menu).ByPart(type, a, b);
}

std::string Level3FloorCsvText(const TCalcMenu& menu, int32_t first, int32_t last) {
    const auto [a, b] = Floors(menu, first, last);
    return Level3Writer(menu).ByFloor(a, b);
}

bool WriteLevel3PartCsv(TCalcMenu& menu, int32_t type, int32_t first, int32_t last,
                        const std::filesystem::path& workDir) {
    return type >= 0 && type <= 11 && EnsureLevel2Totals(menu, workDir) &&
           WriteCsvFile(workDir, kLevel3PartFile, Level3PartCsvText(menu, type, first, last));
}

bool WriteLevel3FloorCsv(TCalcMenu& menu, int32_t first, int32_t last, const std::filesystem::path& workDir) {
    return EnsureLevel2Totals(menu, workDir) &&
           WriteCsvFile(workDir, kLevel3FloorFile, Level3FloorCsvText(menu, first, last));
}

}  // namespace tesk
