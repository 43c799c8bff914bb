#include "core/dbreport/PrintRecords.h"

#include <cmath>
#include <limits>

#include "core/base/BaseSub.h"
#include "core/base/ShiftJis.h"

namespace tesk {

namespace {

constexpr std::size_t kShortName = 20;
constexpr std::size_t kLongName = 80;

template <std::size_t N>
void ReadFlags(const DbTable& table, const std::string& flags, std::string_view field,
               std::array<int32_t, N>& out) {
    for (std::size_t n = 0; n < N; ++n) {
        if (n >= flags.size() || flags[n] < '0' || flags[n] > '9')
            table.Fail(" の" + std::string(field) + "が壊れています。");
        out[n] = flags[n] - '0';
    }
}

}  // namespace

Fixed4 ToFixed4(double value) { return RoundScaled(value * 10000.0); }

Fixed4 RoundScaled(double scaled) {
    if (std::isnan(scaled)) return 0;
    constexpr double kLimit = 9.2e18;  // inside the range of int64_t
    if (scaled >= kLimit) return std::numeric_limits<Fixed4>::max();
    if (scaled <= -kLimit) return std::numeric_limits<Fixed4>::min();
    const double floor = std::floor(scaled);
    const double rest = scaled - floor;
    auto down = static_cast<Fixed4>(floor);
    if (rest > 0.5 || (rest == 0.5 && down % 2 != 0)) ++down;
    return down;
}

Fixed4 Ratio(Fixed4 a, Fixed4 b, double scale) {
    return b == 0 ? 0 : RoundScaled(static_cast<double>(a) / static_cast<double>(b) * scale);
}

std::string AmountText(Fixed4 scaled, double format) {
    return FormatAmount(1, static_cast<double>(scaled) / 10000.0, format);
}

std::string CountText(Fixed4 scaled, double whole, double fraction) {
    return AmountText(scaled, (scaled / 10000) * 10000 == scaled ? whole : fraction);
}

std::string UnitTitle(const PrintTotalsRecord& totals) {
    return totals.Title + (totals.UnitKind == "1" ? "（Ｋｇ計）" : "（ｍ計）");
}

void Print_NameMove(const std::vector<ProjectGridRow>& rows, PrintProjectListRecord& out) {
    out = PrintProjectListRecord{};
    out.Title = "選択物件一覧表";
    std::size_t count = 0;
    for (std::size_t i = 0; i < rows.size() && i < static_cast<std::size_t>(kProjectListRows); ++i) {
        if (rows[i].Name.empty()) continue;
        out.No[count] = ZeroPad(2, static_cast<double>(count + 1));
        out.Name[count] = SjisCut(rows[i].Name, kLongName);
        out.Folder[count] = SjisCut(rows[i].Folder, kLongName);
        ++count;
    }
}

Level2Walk ReportWalk(DbTable& level2) {
    Level2Walk walk;
    walk.Index = &level2.Schema().Index("Index1");
    walk.Rows = level2.Range(*walk.Index, {4, kAllKinds, 0, 0, 0}, {4, kAllKinds, 9999, 9999, 9999});
    return walk;
}

void Print_DataMove(DbTable& name, Level2Walk& walk, bool firstCall, PrintTotalsRecord& out) {
    out = PrintTotalsRecord{};
    const std::optional<Record> found = name.FindKey(1);
    const Record row = found ? *found : name.NewRecord();
    out.UnitKind = row.Text("単位区分");
    out.Title = "総集計表";
    out.BuildingArea = ToFixed4(row.Num("建築面積"));
    out.TotalFloorArea = ToFixed4(row.Num("延床面積"));
    out.ConstructionArea = ToFixed4(row.Num("施工面積"));
    for (int32_t k = 1; k <= kConcreteColumns; ++k)
        out.ConcreteNames[k - 1] = SjisCut(row.Text(NumberedName("ｺﾝｸﾘｰﾄ名称", k, 1)), kShortName);
    for (int32_t k = 1; k <= kFormworkColumns; ++k)
        out.FormworkNames[k - 1] = SjisCut(row.Text(NumberedName("型枠名称", k, 1)), kShortName);
    for (int32_t n = 1; n <= kRebarColumns; ++n) {
        out.RebarNames[n - 1] = SjisCut(row.Text(NumberedName("鉄筋名称", n, 2)), kShortName);
        out.UnitWeight[n - 1] = ToFixed4(row.Num(NumberedName("単位重量", n, 2)));
        out.LossRate[n - 1] = ToFixed4(row.Num(NumberedName("ロス比率", n, 2)));
    }
    for (int32_t n = 1; n <= kWeldColumns; ++n)
        out.WeldNames[n - 1] = SjisCut(row.Text(NumberedName("圧接名称", n, 2)), kShortName);

    const bool byKind = walk.Index && walk.Index->Name == "Index1";
    if (firstCall) walk.Next = 0;
    for (std::size_t read = 0; read < static_cast<std::size_t>(kKindCount) && walk.Next < walk.Rows.size();) {
        const Record& r = walk.Rows[walk.Next++];
        if (r.Int("集計ﾚﾍﾞﾙ") != 4 || r.Int(byKind ? "部材区分" : "階区分") == kAllKinds) break;
        const std::size_t slot = byKind ? static_cast<std::size_t>(r.Int("部材区分") - 1) : read;
        ++read;
        if (slot >= static_cast<std::size_t>(kKindCount)) continue;  // a kind out of range reads nothing
        out.Empty = 0;
        for (int32_t k = 1; k <= kConcreteColumns; ++k)
            out.Concrete[k - 1][slot] = ToFixed4(r.Num(NumberedName("ｺﾝｸﾘｰﾄ", k, 1)));
        for (int32_t k = 1; k <= kFormworkColumns; ++k)
            out.Formwork[k - 1][slot] = ToFixed4(r.Num(NumberedName("型枠", k, 1)));
        for (int32_t k = 1; k <= kEarthworkColumns; ++k)
            out.Earthwork[k - 1][slot] = ToFixed4(r.Num(NumberedName("土工事", k, 2)));
        double kg = 0;
        for (int32_t k = 1; k <= kRebarColumns; ++k) {
            out.Rebar[k - 1][slot] = ToFixed4(r.Num(NumberedName("鉄筋", k, 2)));
            kg += r.Num(NumberedName("鉄筋Kg", k, 2));
        }
        out.RebarKg[slot] = ToFixed4(kg);
        for (int32_t k = 1; k <= kWeldColumns; ++k)
            out.Weld[k - 1][slot] = ToFixed4(r.Num(NumberedName("圧接", k, 2)));
    }
    if (found) {
        ReadFlags(name, row.Text("鉄筋FLG"), "鉄筋FLG", out.RebarUsed);
        ReadFlags(name, row.Text("圧接FLG"), "圧接FLG", out.WeldUsed);
    }
}

}  // namespace tesk
