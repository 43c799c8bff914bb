#include "core/dbreport/TableMerge.h"

#include <charconv>
#include <memory>
#include <system_error>
#include <utility>

#include "core/base/BaseSub.h"
#include "core/base/ShiftJis.h"

namespace tesk {

namespace {

constexpr const char* kOther = "その他";

struct Family {
    const char* nameBase;   // the name column in `Name.DB`
    const char* valueBase;  // the quantity column in `ﾚﾍﾞﾙ2.DB`
    int32_t count, width;
};
constexpr Family kConcrete{"ｺﾝｸﾘｰﾄ名称", "ｺﾝｸﾘｰﾄ", kConcreteColumns, 1};
constexpr Family kFormwork{"型枠名称", "型枠", kFormworkColumns, 1};
constexpr Family kRebar{"鉄筋名称", "鉄筋", kRebarColumns, 2};
constexpr Family kWeld{"圧接名称", "圧接", kWeldColumns, 2};

std::string NameKey(std::string_view name) { return ToFullWidth(Trim(name, kBlankOrControl)); }

std::string Col(const char* base, int32_t n, int32_t width) { return NumberedName(base, n, width); }
std::string NameCol(const Family& f, int32_t n) { return Col(f.nameBase, n, f.width); }
std::string ValueCol(const Family& f, int32_t n) { return Col(f.valueBase, n, f.width); }

Record NameRow(DbTable& table, bool insertWhenMissing) {
    if (std::optional<Record> row = table.FindKey(1)) return *row;
    if (!insertWhenMissing) table.Fail(" に設定の行がありません。");
    Record row = table.NewRecord();
    row.SetInt(kRecordKey, 1);
    table.Insert(row);
    return row;
}

void MergeNames(Record& merged, const Record& project, const Family& f) {
    for (int32_t i = 1; i <= f.count; ++i) {
        const std::string& name = project.Text(NameCol(f, i));
        const std::string key = NameKey(name);
        if (key.empty()) continue;  // an empty name changes nothing
        int32_t firstEmpty = 0;
        bool found = false;
        for (int32_t j = 1; j <= f.count && !found; ++j) {
            const std::string mergedKey = NameKey(merged.Text(NameCol(f, j)));
            found = mergedKey == key;
            if (mergedKey.empty() && firstEmpty == 0) firstEmpty = j;
        }
        if (found) continue;
        if (firstEmpty != 0)
            merged.SetText(NameCol(f, firstEmpty), name);
        else
            merged.SetText(NameCol(f, f.count), kOther);
    }
}

std::string SortKey(std::string name, bool weld) {
    if (name == kOther) name = "ﾒ" + name;
    if (weld) {
        if (name == "/") name = "ﾈ" + name;
        if (name.find('/') != std::string::npos) name = "ﾈ" + name;
    }
    return Utf8ToSjis(ToFullWidth(name));
}

void SortColumns(Record& row, const Family& f, bool weld) {
    // Each name trimmed and keyed once; the exchanges then move whole columns, and only the
    // moved ones are written back.
    struct Column {
        std::string name, key;
        double weight = 0, loss = 0;
        bool moved = false;
    };
    std::vector<Column> columns(static_cast<std::size_t>(f.count) + 1);
    for (int32_t i = 1; i <= f.count; ++i) {
        Column& c = columns[static_cast<std::size_t>(i)];
        c.name = Trim(row.Text(NameCol(f, i)), kBlankOrControl);
        if (!c.name.empty()) c.key = SortKey(c.name, weld);
        if (weld) continue;
        c.weight = row.Num(Col("単位重量", i, 2));
        c.loss = row.Num(Col("ロス比率", i, 2));
    }
    for (std::size_t i = 1; i < columns.size(); ++i) {
        for (std::size_t j = i; j < columns.size(); ++j) {
            const Column& a = columns[i];
            const Column& b = columns[j];
            if (!a.name.empty() && (b.name.empty() || a.key <= b.key)) continue;
            std::swap(columns[i], columns[j]);
            columns[i].moved = columns[j].moved = true;
        }
    }
    for (int32_t i = 1; i <= f.count; ++i) {
        const Column& c = columns[static_cast<std::size_t>(i)];
        if (!c.moved) continue;
        row.SetText(NameCol(f, i), c.name);
        if (weld) continue;
        row.SetNum(Col("単位重量", i, 2), c.weight);
        row.SetNum(Col("ロス比率", i, 2), c.loss);
    }
}

// For each project column (1-based) the merged column of the same name, else the last one.
std::vector<int32_t> ColumnMap(const Record& merged, const Record& project, const Family& f) {
    std::vector<int32_t> map(static_cast<std::size_t>(f.count) + 1, f.count);
    for (int32_t n = 1; n <= f.count; ++n) {
        const std::string key = NameKey(project.Text(NameCol(f, n)));
        if (key.empty()) continue;
        for (int32_t j = 1; j <= f.count; ++j)
            if (NameKey(merged.Text(NameCol(f, j))) == key) {
                map[static_cast<std::size_t>(n)] = j;
                break;
            }
    }
    return map;
}

std::vector<int32_t> ReadFlags(const std::string& flags, int32_t count) {
    std::vector<int32_t> used(static_cast<std::size_t>(count) + 1, 0);
    for (int32_t n = 1; n <= count; ++n)
        used[static_cast<std::size_t>(n)] =
            static_cast<std::size_t>(n) <= flags.size() && flags[n - 1] != '0';
    return used;
}

std::string FlagText(const std::vector<int32_t>& used) {
    std::string text;
    for (std::size_t n = 1; n < used.size(); ++n) text += used[n] ? '1' : '0';
    return text;
}

// 1 when the `鉄筋` columns hold kg; a text without digits counts as lengths.
int32_t RebarUnit(const Record& name) {
    const std::string digits = KeepNumeric(name.Text("単位区分"));
    int32_t unit = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), unit);
    return unit;
}

}  // namespace

std::string KindName(int32_t kind, const ZatsuNameList& zatsuNames) {
    static const char* const kFixed[] = {"基礎", "基礎柱", "耐圧版", "地中大梁", "地中小梁", "柱",
                                         "大梁", "小梁",   "床",     "土間",     "壁",       "階段"};
    if (kind >= 1 && kind <= 12) return kFixed[kind - 1];
    if (kind >= 13 && kind <= kKindCount) return zatsuNames[static_cast<std::size_t>(kind - 13)];
    return "";
}

void Name_DataSyukei(DbTable& mergedName, DbTable& projectName) {
    Record merged = NameRow(mergedName, true);
    const Record project = NameRow(projectName, false);
    for (int32_t n = 1; n <= kRebarColumns; ++n) {
        merged.SetNum(Col("単位重量", n, 2), 0);
        merged.SetNum(Col("ロス比率", n, 2), 0);
    }
    for (const Family* f : {&kConcrete, &kFormwork, &kRebar, &kWeld}) MergeNames(merged, project, *f);
    for (const char* area : {"建築面積", "延床面積", "施工面積"}) merged.AddNum(area, project.Num(area));
    merged.SetText("単位区分", project.Text("単位区分"));
    merged.SetText("鉄筋FLG", std::string(kRebarColumns, '0'));
    merged.SetText("圧接FLG", std::string(kWeldColumns, '0'));
    mergedName.Update(merged);
}

void Name_Data_Sort(DbTable& mergedName) {
    Record merged = NameRow(mergedName, true);
    SortColumns(merged, kRebar, false);
    SortColumns(merged, kWeld, true);
    mergedName.Update(merged);
}

void Lvl2_DataSyukei(DbTable& mergedName, DbTable& mergedLevel2, DbTable& projectName, DbTable& projectLevel2,
                     const ZatsuNameList& zatsuNames) {
    Record merged = NameRow(mergedName, true);
    const Record project = NameRow(projectName, false);
    int64_t lastKey = mergedLevel2.MaxKey();
    const int32_t unit = RebarUnit(project);
    std::vector<int32_t> rebarUsed = ReadFlags(merged.Text("鉄筋FLG"), kRebarColumns);
    std::vector<int32_t> weldUsed = ReadFlags(merged.Text("圧接FLG"), kWeldColumns);
    const std::vector<int32_t> concreteMap = ColumnMap(merged, project, kConcrete);
    const std::vector<int32_t> formworkMap = ColumnMap(merged, project, kFormwork);
    const std::vector<int32_t> rebarMap = ColumnMap(merged, project, kRebar);
    const std::vector<int32_t> weldMap = ColumnMap(merged, project, kWeld);
    std::vector<double> quantities(kRebarColumns + 1, 0.0);  // of the project's row of all kinds
    const IndexDef& index9 = Level2Schema().Index("Index9");
    auto weightOf = [&](int32_t n, double quantity) {
        return unit == 1 ? quantity : quantity * project.Num(Col("単位重量", n, 2));
    };

    std::vector<int32_t> kinds;
    for (int32_t kind = 1; kind <= kKindCount; ++kind) kinds.push_back(kind);
    kinds.push_back(kAllKinds);
    for (const int32_t kind : kinds) {
        const std::optional<Record> from = projectLevel2.Find(index9, {4, kAllKinds, kind});
        if (!from) continue;
        const std::optional<Record> found = mergedLevel2.Find(index9, {4, kAllKinds, kind});
        Record to = found ? *found : mergedLevel2.NewRecord();
        const bool allKinds = kind == kAllKinds;
        to.SetInt(kRecordKey, found ? found->Key() : ++lastKey);
        to.SetInt("集計ﾚﾍﾞﾙ", 4);
        to.SetInt("部材区分", kind);
        to.SetText("部材名称", KindName(kind, zatsuNames));
        to.SetInt("階区分", kAllKinds);
        to.SetText("階名称", "");
        to.SetInt("Ｎｏ", kAllKinds);
        to.SetText("名称", "");
        to.SetInt("ヵ所数", to.Int("ヵ所数") + from->Int("ヵ所数"));
        for (int32_t k = 1; k <= kConcreteColumns; ++k)
            to.AddNum(ValueCol(kConcrete, concreteMap[k]), from->Num(ValueCol(kConcrete, k)));
        for (int32_t k = 1; k <= kFormworkColumns; ++k)
            to.AddNum(ValueCol(kFormwork, formworkMap[k]), from->Num(ValueCol(kFormwork, k)));
        for (int32_t k = 1; k <= kEarthworkColumns; ++k)
            to.AddNum(Col("土工事", k, 2), from->Num(Col("土工事", k, 2)));
        double weight = 0;
        for (int32_t k = 1; k <= kRebarColumns; ++k) {
            const double quantity = from->Num(ValueCol(kRebar, k));
            const int32_t m = rebarMap[static_cast<std::size_t>(k)];
            to.AddNum(ValueCol(kRebar, m), quantity);
            weight += weightOf(k, quantity);
            if (allKinds) {
                quantities[static_cast<std::size_t>(k)] += quantity;
                if (to.Num(ValueCol(kRebar, m)) != 0) rebarUsed[static_cast<std::size_t>(m)] = 1;
            } else {
                to.AddNum(Col("鉄筋Kg", m, 2), from->Num(Col("鉄筋Kg", k, 2)));
            }
        }
        to.AddNum("鉄筋Kg計", weight);  // each project's weight adds, never the last one's alone
        for (int32_t k = 1; k <= kWeldColumns; ++k) {
            const int32_t m = weldMap[static_cast<std::size_t>(k)];
            to.AddNum(ValueCol(kWeld, m), from->Num(ValueCol(kWeld, k)));
            if (allKinds && to.Num(ValueCol(kWeld, m)) != 0) weldUsed[static_cast<std::size_t>(m)] = 1;
        }
        if (found)
            mergedLevel2.Update(to);
        else
            mergedLevel2.Insert(to);
    }

    for (int32_t n = 1; n <= kRebarColumns; ++n) {
        const double w = weightOf(n, quantities[static_cast<std::size_t>(n)]);
        if (w == 0) continue;
        const int32_t m = rebarMap[static_cast<std::size_t>(n)];
        merged.AddNum(Col("単位重量", m, 2), w);
        merged.AddNum(Col("ロス比率", m, 2), w * (1 + project.Num(Col("ロス比率", n, 2)) / 100));
    }
    merged.SetText("鉄筋FLG", FlagText(rebarUsed));
    merged.SetText("圧接FLG", FlagText(weldUsed));
    mergedName.Update(merged);
}

std::optional<OpenTables> MergeProjectTables(const std::filesystem::path& mergedFolder,
                                             const std::vector<ProjectTables>& projects,
                                             const ZatsuNameList& zatsuNames) {
    // Each project's name table is opened and checked once for the whole merge.
    std::vector<std::unique_ptr<DbTable>> names;
    std::string firstUnit;
    for (const ProjectTables& p : projects) {
        DbTable& name =
            *names.emplace_back(std::make_unique<DbTable>(p.Folder, NameSchema(), ProjectOwner(p.Name)));
        const std::string unit = NameRow(name, false).Text("単位区分");
        if (&p == &projects.front()) {
            firstUnit = unit;
            continue;
        }
        PrintSettingsRecord first = projects.front().Settings, second = p.Settings;
        first.Name = projects.front().Name;
        second.Name = p.Name;
        if (!Data_Check(first, second)) return std::nullopt;
        if (unit != firstUnit) {
            ShowRebarUnitMismatch(first.Name, second.Name);
            return std::nullopt;
        }
    }
    for (const char* file : {kNameTableFile, kLevel2TableFile}) {
        std::error_code ec;
        std::filesystem::remove(mergedFolder / file, ec);
        if (ec) throw DbError(std::string(kMergedOwner) + file + " を作り直せません。");
    }
    OpenTables merged = CheckTables(mergedFolder, kMergedOwner);
    DbTable& mergedName = *merged.Name;
    DbTable& mergedLevel2 = *merged.Level2;
    mergedName.Begin();
    mergedLevel2.Begin();
    for (const auto& name : names) Name_DataSyukei(mergedName, *name);
    Name_Data_Sort(mergedName);
    for (std::size_t i = 0; i < projects.size(); ++i) {
        const ProjectTables& p = projects[i];
        DbTable level2(p.Folder, Level2Schema(), ProjectOwner(p.Name));
        Lvl2_DataSyukei(mergedName, mergedLevel2, *names[i], level2, zatsuNames);
    }
    mergedName.Commit();
    mergedLevel2.Commit();
    return merged;
}

}  // namespace tesk
