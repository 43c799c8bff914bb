#include "core/dbreport/TeskData.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "core/base/BaseSub.h"
#include "core/base/Files.h"
#include "core/base/ShiftJis.h"

namespace tesk {

namespace {

void AddNumbered(std::vector<FieldDef>& fields, std::string_view base, int32_t count, int32_t width,
                 FieldType type, int size = 0) {
    for (int32_t n = 1; n <= count; ++n) fields.push_back({NumberedName(base, n, width), type, size});
}

TableSchema MakeNameSchema() {
    std::vector<FieldDef> f{{kRecordKey, FieldType::Integer, 0}, {"単位区分", FieldType::Char, 1}};
    AddNumbered(f, "ｺﾝｸﾘｰﾄ名称", kConcreteColumns, 1, FieldType::Char, 6);
    AddNumbered(f, "型枠名称", kFormworkColumns, 1, FieldType::Char, 8);
    for (const char* area : {"建築面積", "延床面積", "施工面積"}) f.push_back({area, FieldType::Numeric, 0});
    for (int32_t n = 1; n <= kRebarColumns; ++n) {
        f.push_back({NumberedName("鉄筋名称", n, 2), FieldType::Char, 10});
        f.push_back({NumberedName("単位重量", n, 2), FieldType::Numeric, 0});
        f.push_back({NumberedName("ロス比率", n, 2), FieldType::Numeric, 0});
    }
    AddNumbered(f, "圧接名称", kWeldColumns, 2, FieldType::Char, 10);
    f.push_back({"鉄筋FLG", FieldType::Char, kRebarColumns});
    f.push_back({"圧接FLG", FieldType::Char, kWeldColumns});
    AddNumbered(f, "階名称", kFloorNameColumns, 3, FieldType::Char, 10);
    f.push_back({"階数", FieldType::Integer, 0});
    return {kNameTableFile, std::move(f), {}};
}

TableSchema MakeLevel2Schema() {
    std::vector<FieldDef> f{{kRecordKey, FieldType::Integer, 0}, {"集計ﾚﾍﾞﾙ", FieldType::Integer, 0},
                            {"部材区分", FieldType::Integer, 0}, {"部材名称", FieldType::Char, 40},
                            {"階区分", FieldType::Integer, 0},   {"階名称", FieldType::Char, 40},
                            {"Ｎｏ", FieldType::Integer, 0},     {"名称", FieldType::Char, 40},
                            {"ヵ所数", FieldType::Integer, 0}};
    AddNumbered(f, "ｺﾝｸﾘｰﾄ", kConcreteColumns, 1, FieldType::Numeric);
    AddNumbered(f, "型枠", kFormworkColumns, 1, FieldType::Numeric);
    AddNumbered(f, "土工事", kEarthworkColumns, 2, FieldType::Numeric);
    for (int32_t n = 1; n <= kRebarColumns; ++n) {
        f.push_back({NumberedName("鉄筋", n, 2), FieldType::Numeric, 0});
        f.push_back({NumberedName("鉄筋Kg", n, 2), FieldType::Numeric, 0});
    }
    f.push_back({"鉄筋Kg計", FieldType::Numeric, 0});
    AddNumbered(f, "圧接", kWeldColumns, 2, FieldType::Numeric);
    std::vector<IndexDef> indexes{
        {"Index1", {"集計ﾚﾍﾞﾙ", "階区分", "部材区分", "Ｎｏ", kRecordKey}},
        {"Index2", {"集計ﾚﾍﾞﾙ", "部材区分", "階区分", "Ｎｏ", kRecordKey}},
        {"Index9", {"集計ﾚﾍﾞﾙ", "階区分", "部材区分"}},
    };
    return {kLevel2TableFile, std::move(f), std::move(indexes)};
}

std::string Quote(std::string_view name) { return "\"" + std::string(name) + "\""; }

const char* SqlType(FieldType type) {
    switch (type) {
        case FieldType::Integer:
            return "INTEGER";
        case FieldType::Char:
            return "TEXT";
        case FieldType::Numeric:
            break;
    }
    return "REAL";
}

std::string FieldList(const TableSchema& schema) {
    std::string list;
    for (const FieldDef& f : schema.Fields) list += (list.empty() ? "" : ",") + Quote(f.Name);
    return list;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool Exec(sqlite3* db, const std::string& sql) {
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool CreateTable(const std::filesystem::path& folder, const TableSchema& schema) {
    const std::filesystem::path file = folder / schema.FileName;
    std::string sql = "CREATE TABLE " + Quote(schema.FileName) + " (";
    for (const FieldDef& f : schema.Fields) sql += Quote(f.Name) + " " + SqlType(f.Type) + ", ";
    sql += "PRIMARY KEY(" + Quote(kRecordKey) + "));";
    for (const IndexDef& index : schema.Indexes) {
        std::string fields;
        for (const std::string& name : index.Fields)
            fields += (fields.empty() ? "" : ", ") + Quote(name) + " COLLATE NOCASE";
        sql += "CREATE INDEX " + Quote(index.Name) + " ON " + Quote(schema.FileName) + " (" + fields + ");";
    }
    sqlite3* db = nullptr;
    const bool made = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                      nullptr) == SQLITE_OK &&
                      Exec(db, "BEGIN;" + sql + "COMMIT;");
    sqlite3_close(db);
    if (!made) {
        std::error_code ec;
        std::filesystem::remove(file, ec);  // never leave a half-made table behind
    }
    return made;
}

}  // namespace

std::string NumberedName(std::string_view base, int32_t n, int32_t width) {
    return std::string(base) + ZeroPad(width, n);
}

TableSchema::TableSchema(std::string fileName, std::vector<FieldDef> fields, std::vector<IndexDef> indexes)
    : FileName(std::move(fileName)), Fields(std::move(fields)), Indexes(std::move(indexes)) {
    byName_.resize(Fields.size());
    for (std::size_t i = 0; i < byName_.size(); ++i) byName_[i] = i;
    std::stable_sort(byName_.begin(), byName_.end(),
                     [this](std::size_t a, std::size_t b) { return Fields[a].Name < Fields[b].Name; });
}

std::size_t TableSchema::FieldIndex(std::string_view name) const {
    const auto found =
        std::lower_bound(byName_.begin(), byName_.end(), name,
                         [this](std::size_t i, std::string_view n) { return Fields[i].Name < n; });
    if (found != byName_.end() && Fields[*found].Name == name) return *found;
    throw std::logic_error("unknown field " + std::string(name));
}

const IndexDef& TableSchema::Index(std::string_view name) const {
    for (const IndexDef& index : Indexes)
        if (index.Name == name) return index;
    throw std::logic_error("unknown index " + std::string(name));
}

const TableSchema& NameSchema() {
    static const TableSchema schema = MakeNameSchema();
    return schema;
}

const TableSchema& Level2Schema() {
    static const TableSchema schema = MakeLevel2Schema();
    return schema;
}

// Record --------------------------------------------------------------------------------------

Record::Record(const TableSchema& schema) : schema_(&schema) {
    for (const FieldDef& f : schema.Fields) {
        if (f.Type == FieldType::Integer)
            values_.emplace_back(int64_t{0});
        else if (f.Type == FieldType::Numeric)
            values_.emplace_back(0.0);
        else
            values_.emplace_back(std::string());
    }
}

int64_t Record::Int(std::string_view field) const {
    return std::get<int64_t>(values_[schema_->FieldIndex(field)]);
}
double Record::Num(std::string_view field) const {
    return std::get<double>(values_[schema_->FieldIndex(field)]);
}
const std::string& Record::Text(std::string_view field) const {
    return std::get<std::string>(values_[schema_->FieldIndex(field)]);
}
void Record::SetInt(std::string_view field, int64_t value) {
    std::get<int64_t>(values_[schema_->FieldIndex(field)]) = value;
}
void Record::SetNum(std::string_view field, double value) {
    std::get<double>(values_[schema_->FieldIndex(field)]) = value;
}
void Record::SetText(std::string_view field, std::string_view value) {
    SetTextAt(schema_->FieldIndex(field), value);
}
void Record::SetTextAt(std::size_t i, std::string_view value) {
    std::get<std::string>(values_[i]) = SjisCut(value, static_cast<std::size_t>(schema_->Fields[i].Size));
}

// DbTable -------------------------------------------------------------------------------------

// A statement of the table, taken from those kept for reuse when one of the same text is there:
// a merge runs the same wide selects and writes for every kind, and preparing them is most of
// the work. Given back reset when done.
struct DbTable::Statement {
    Statement(DbTable& table, std::string sql) : table_(table), sql_(std::move(sql)) {
        auto& kept = table.prepared_;
        const auto found = std::ranges::find(kept, sql_, &std::pair<std::string, sqlite3_stmt*>::first);
        if (found != kept.end()) {
            stmt = found->second;
            kept.erase(found);
        } else if (sqlite3_prepare_v2(table.db_, sql_.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            sqlite3_finalize(stmt);
            table.Fail(" を開けません。");
        }
    }
    ~Statement() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        try {
            table_.prepared_.emplace_back(std::move(sql_), stmt);
        } catch (const std::bad_alloc&) {
            sqlite3_finalize(stmt);
        }
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Step() {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) table_.Fail(" を読み書きできません。");
        return false;
    }
    void BindText(int i, std::string_view text) {
        sqlite3_bind_text(stmt, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    std::string Text(int i) {
        const unsigned char* t = sqlite3_column_text(stmt, i);
        return t ? std::string(reinterpret_cast<const char*>(t),
                               static_cast<std::size_t>(sqlite3_column_bytes(stmt, i)))
                 : std::string();
    }

    DbTable& table_;
    std::string sql_;
    sqlite3_stmt* stmt = nullptr;
};

DbTable::DbTable(const std::filesystem::path& folder, const TableSchema& schema, std::string owner)
    : schema_(&schema), owner_(std::move(owner)), fieldList_(FieldList(schema)) {
    // Tables from projects made elsewhere may spell the file name in another case.
    const std::filesystem::path file = ResolveFileNoCase(folder, schema.FileName);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) Fail(" がありません。");
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db_);
        db_ = nullptr;
        Fail(" を開けません。");
    }
    try {
        CheckLayout();
        CheckValues();
    } catch (...) {
        Close();
        throw;
    }
}

DbTable::~DbTable() { Close(); }

void DbTable::Close() {
    for (const auto& [sql, stmt] : prepared_) sqlite3_finalize(stmt);
    prepared_.clear();
    sqlite3_close(db_);
}

void DbTable::Fail(std::string_view what) const {
    throw DbError(owner_ + schema_->FileName + std::string(what));
}

void DbTable::CheckLayout() {
    {
        Statement s(*this, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?");
        s.BindText(1, schema_->FileName);
        if (!s.Step() || sqlite3_column_int(s.stmt, 0) != 1) Fail(" に表がありません。");
    }
    struct Column {
        std::string type;
        int pk;
    };
    std::vector<std::pair<std::string, Column>> columns;
    {
        Statement s(*this, "SELECT name, type, pk FROM pragma_table_info(?)");
        s.BindText(1, schema_->FileName);
        while (s.Step()) columns.push_back({s.Text(0), {Lower(s.Text(1)), sqlite3_column_int(s.stmt, 2)}});
    }
    // A table's column names are unique: sorted, each field's is found in a few steps.
    std::ranges::sort(columns, {}, &decltype(columns)::value_type::first);
    for (const FieldDef& f : schema_->Fields) {
        auto it = std::ranges::lower_bound(columns, f.Name, {}, &decltype(columns)::value_type::first);
        if (it == columns.end() || it->first != f.Name) Fail(" に列「" + f.Name + "」がありません。");
        if (it->second.type != Lower(SqlType(f.Type))) Fail(" の列「" + f.Name + "」の型が違います。");
        if ((it->second.pk != 0) != (f.Name == kRecordKey))
            Fail(" の主キーが「" + std::string(kRecordKey) + "」ではありません。");
    }
    for (const IndexDef& index : schema_->Indexes) {
        std::vector<std::string> fields;
        Statement s(*this, "SELECT name FROM pragma_index_info(?) ORDER BY seqno");
        s.BindText(1, index.Name);
        while (s.Step()) fields.push_back(s.Text(0));
        if (fields.empty()) Fail(" に索引「" + index.Name + "」がありません。");
        if (fields != index.Fields) Fail(" の索引「" + index.Name + "」の項目が違います。");
    }
}

void DbTable::CheckValues() {
    const std::vector<Record> rows = Select("", {}, Quote(kRecordKey));  // reading checks every value
    if (schema_ != &Level2Schema()) return;
    for (const Record& row : rows) {
        const int64_t kind = row.Int("部材区分");
        if ((kind < 1 || kind > kKindCount) && kind != kAllKinds)
            Fail(" の部材区分 " + std::to_string(kind) + " は使えません。");
    }
}

std::vector<Record> DbTable::Select(const std::string& where, const std::vector<int64_t>& values,
                                    const std::string& order) {
    Statement s(*this, "SELECT " + fieldList_ + " FROM " + Quote(schema_->FileName) +
                           (where.empty() ? "" : " WHERE " + where) + " ORDER BY " + order);
    for (std::size_t i = 0; i < values.size(); ++i)
        sqlite3_bind_int64(s.stmt, static_cast<int>(i + 1), static_cast<sqlite3_int64>(values[i]));
    std::vector<Record> rows;
    while (s.Step()) {
        Record r(*schema_);
        for (std::size_t i = 0; i < schema_->Fields.size(); ++i) {
            const FieldDef& f = schema_->Fields[i];
            const int col = static_cast<int>(i);
            const int type = sqlite3_column_type(s.stmt, col);
            const double d = sqlite3_column_double(s.stmt, col);
            const bool number = type == SQLITE_INTEGER || (type == SQLITE_FLOAT && std::isfinite(d));
            if (f.Type == FieldType::Char) {
                if (type == SQLITE_BLOB) Fail(" の列「" + f.Name + "」に文字でない値があります。");
                r.SetTextAt(i, s.Text(col));
            } else if (type == SQLITE_NULL) {
                continue;
            } else if (!number) {
                Fail(" の列「" + f.Name + "」に数値でない値があります。");
            } else if (f.Type == FieldType::Numeric) {
                r.values_[i] = d;
            } else if (type == SQLITE_INTEGER) {
                r.values_[i] = static_cast<int64_t>(sqlite3_column_int64(s.stmt, col));
            } else if (d == std::trunc(d) && std::fabs(d) < 9.0e18) {
                r.values_[i] = static_cast<int64_t>(d);
            } else {
                Fail(" の列「" + f.Name + "」に整数でない値があります。");
            }
        }
        rows.push_back(std::move(r));
    }
    return rows;
}

namespace {

std::string IndexOrder(const IndexDef& index) {
    std::string order;
    for (const std::string& f : index.Fields) order += (order.empty() ? "" : ", ") + Quote(f);
    return order;
}

std::string Placeholders(std::size_t n) {
    std::string p;
    for (std::size_t i = 0; i < n; ++i) p += i ? ", ?" : "?";
    return p;
}

}  // namespace

std::optional<Record> DbTable::FindKey(int64_t key) {
    std::vector<Record> rows = Select(Quote(kRecordKey) + " = ?", {key}, Quote(kRecordKey));
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

std::optional<Record> DbTable::Find(const IndexDef& index, const std::vector<int64_t>& values) {
    std::string where;
    for (std::size_t i = 0; i < values.size() && i < index.Fields.size(); ++i)
        where += (where.empty() ? "" : " AND ") + Quote(index.Fields[i]) + " = ?";
    std::vector<Record> rows = Select(where, values, IndexOrder(index));
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

std::vector<Record> DbTable::Range(const IndexDef& index, const std::vector<int64_t>& low,
                                   const std::vector<int64_t>& high) {
    auto fields = [&](std::size_t n) {
        std::string list;
        for (std::size_t i = 0; i < n && i < index.Fields.size(); ++i)
            list += (list.empty() ? "" : ", ") + Quote(index.Fields[i]);
        return "(" + list + ")";
    };
    std::vector<int64_t> values = low;
    values.insert(values.end(), high.begin(), high.end());
    return Select(fields(low.size()) + " >= (" + Placeholders(low.size()) + ") AND " + fields(high.size()) +
                      " <= (" + Placeholders(high.size()) + ")",
                  values, IndexOrder(index));
}

void DbTable::Write(const std::string& sql, const Record& record, bool keyLast) {
    Statement s(*this, sql);
    int n = 0;
    for (const Record::Value& v : record.values_) {
        ++n;
        if (const auto* i = std::get_if<int64_t>(&v))
            sqlite3_bind_int64(s.stmt, n, static_cast<sqlite3_int64>(*i));
        else if (const auto* d = std::get_if<double>(&v))
            sqlite3_bind_double(s.stmt, n, *d);
        else
            s.BindText(n, std::get<std::string>(v));
    }
    if (keyLast) sqlite3_bind_int64(s.stmt, n + 1, static_cast<sqlite3_int64>(record.Key()));
    if (sqlite3_step(s.stmt) != SQLITE_DONE) Fail(" に書き込めません。");
}

void DbTable::Insert(const Record& record) {
    Write("INSERT INTO " + Quote(schema_->FileName) + " (" + fieldList_ + ") VALUES (" +
              Placeholders(schema_->Fields.size()) + ")",
          record, false);
}

void DbTable::Update(const Record& record) {
    std::string set;
    for (const FieldDef& f : schema_->Fields) set += (set.empty() ? "" : ", ") + Quote(f.Name) + " = ?";
    Write("UPDATE " + Quote(schema_->FileName) + " SET " + set + " WHERE " + Quote(kRecordKey) + " = ?",
          record, true);
}

int64_t DbTable::MaxKey() {
    Statement s(*this, "SELECT coalesce(max(" + Quote(kRecordKey) + "), 0) FROM " + Quote(schema_->FileName));
    return s.Step() ? static_cast<int64_t>(sqlite3_column_int64(s.stmt, 0)) : 0;
}

void DbTable::Begin() {
    if (!Exec(db_, "BEGIN")) Fail(" に書き込めません。");
}

void DbTable::Commit() {
    if (!Exec(db_, "COMMIT")) Fail(" に書き込めません。");
}

std::string ProjectOwner(std::string_view projectName) {
    return "物件「" + std::string(projectName) + "」の ";
}

// Creation ------------------------------------------------------------------------------------

bool CreateNameTable(const std::filesystem::path& folder) { return CreateTable(folder, NameSchema()); }
bool CreateLevel2Table(const std::filesystem::path& folder) { return CreateTable(folder, Level2Schema()); }

OpenTables CheckTables(const std::filesystem::path& folder, std::string_view owner) {
    std::error_code ec;
    std::filesystem::create_directory(folder, ec);
    if (!FileExistsNoCase(folder, kNameTableFile)) CreateNameTable(folder);
    if (!FileExistsNoCase(folder, kLevel2TableFile)) CreateLevel2Table(folder);
    OpenTables open;
    open.Name = std::make_unique<DbTable>(folder, NameSchema(), std::string(owner));
    open.Level2 = std::make_unique<DbTable>(folder, Level2Schema(), std::string(owner));
    return open;
}

}  // namespace tesk
