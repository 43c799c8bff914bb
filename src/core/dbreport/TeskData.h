#pragma once
// The two report tables, `Name.DB` (settings and column names of a project, one row) and
// `ﾚﾍﾞﾙ2.DB` (total rows), each a SQLite file holding one table of the file's name. Table and
// column names come only from the constant schemas below; values always go through bound
// parameters. A table that comes from elsewhere is checked when it is opened: a missing table,
// column, key or index, a wrong column type, a value that is no number or a member kind out of
// range ends in DbError, whose text names the owner and the file.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tesk {

class DbError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class FieldType { Integer, Char, Numeric };

struct FieldDef {
    std::string Name;
    FieldType Type;
    int Size;  // Shift-JIS bytes of a Char field
};

struct IndexDef {
    std::string Name;
    std::vector<std::string> Fields;
};

struct TableSchema {
    TableSchema(std::string fileName, std::vector<FieldDef> fields, std::vector<IndexDef> indexes);
    // Fixed once made: the lookup below is built on them.
    const std::string FileName;
    const std::vector<FieldDef> Fields;  // the first is the primary key `ﾚｺｰﾄﾞ序数`
    const std::vector<IndexDef> Indexes;
    // The first field of the exact name. Throws std::logic_error when unknown.
    std::size_t FieldIndex(std::string_view name) const;
    const IndexDef& Index(std::string_view name) const;

  private:
    // Every field access looks its name up: the positions of Fields in the order of their
    // names, equal names in the order of the fields.
    std::vector<std::size_t> byName_;
};

inline constexpr const char* kNameTableFile = "Name.DB";
inline constexpr const char* kLevel2TableFile = "ﾚﾍﾞﾙ2.DB";
inline constexpr const char* kRecordKey = "ﾚｺｰﾄﾞ序数";
inline constexpr int32_t kAllKinds = 99999;  // `部材区分` of the row of all kinds, `階区分` of all floors
inline constexpr int32_t kKindCount = 15;  // member kinds 1 .. 15
inline constexpr int32_t kConcreteColumns = 5;
inline constexpr int32_t kFormworkColumns = 5;
inline constexpr int32_t kEarthworkColumns = 10;
inline constexpr int32_t kRebarColumns = 20;
inline constexpr int32_t kWeldColumns = 57;
inline constexpr int32_t kFloorNameColumns = 100;

const TableSchema& NameSchema();
const TableSchema& Level2Schema();

// A numbered column name: the base followed at once by n written to the width ("鉄筋名称", 3, 2
// gives "鉄筋名称03").
std::string NumberedName(std::string_view base, int32_t n, int32_t width);

// One row of a table, its values in the schema's order.
class Record {
  public:
    explicit Record(const TableSchema& schema);
    int64_t Int(std::string_view field) const;
    double Num(std::string_view field) const;
    const std::string& Text(std::string_view field) const;
    void SetInt(std::string_view field, int64_t value);
    void SetNum(std::string_view field, double value);
    void AddNum(std::string_view field, double value) { SetNum(field, Num(field) + value); }
    // Cut to the field's size in Shift-JIS bytes on a character boundary.
    void SetText(std::string_view field, std::string_view value);
    int64_t Key() const { return Int(kRecordKey); }

  private:
    friend class DbTable;
    using Value = std::variant<int64_t, double, std::string>;
    void SetTextAt(std::size_t i, std::string_view value);
    const TableSchema* schema_;
    std::vector<Value> values_;
};

// One table file, opened and checked against its schema.
class DbTable {
  public:
    // owner starts the messages ("物件「A」の ", "集計用の "). Throws DbError.
    DbTable(const std::filesystem::path& folder, const TableSchema& schema, std::string owner);
    ~DbTable();
    DbTable(const DbTable&) = delete;
    DbTable& operator=(const DbTable&) = delete;

    const TableSchema& Schema() const { return *schema_; }
    Record NewRecord() const { return Record(*schema_); }
    std::optional<Record> FindKey(int64_t key);
    // The first row, in the index's order, whose leading index fields equal the values.
    std::optional<Record> Find(const IndexDef& index, const std::vector<int64_t>& values);
    // The rows whose index fields lie between low and high (compared field by field), in the
    // index's order.
    std::vector<Record> Range(const IndexDef& index, const std::vector<int64_t>& low,
                              const std::vector<int64_t>& high);
    void Insert(const Record& record);
    void Update(const Record& record);  // the row of the record's key
    int64_t MaxKey();                   // 0 when the table is empty
    // Writes between them reach the file together; a table closed before Commit drops them.
    void Begin();
    void Commit();
    // Throws DbError: the owner, the file name, then what.
    [[noreturn]] void Fail(std::string_view what) const;

  private:
    struct Statement;
    std::vector<Record> Select(const std::string& where, const std::vector<int64_t>& values,
                               const std::string& order);
    void Write(const std::string& sql, const Record& record, bool keyLast);
    void CheckLayout();
    void CheckValues();
    void Close();

    const TableSchema* schema_;
    std::string owner_;
    std::string fieldList_;  // the quoted field names, as the selects and inserts list them
    sqlite3* db_ = nullptr;
    std::vector<std::pair<std::string, sqlite3_stmt*>> prepared_;  // by their text, reset
};

inline constexpr const char* kMergedOwner = "集計用の ";
std::string ProjectOwner(std::string_view projectName);  // "物件「A」の "

// Creates the table file in the folder (with its indexes); false on failure.
bool CreateNameTable(const std::filesystem::path& folder);
bool CreateLevel2Table(const std::filesystem::path& folder);

// A folder's two tables, open.
struct OpenTables {
    std::unique_ptr<DbTable> Name, Level2;
};

// Creates the folder (one level) and each table file that is missing; existing files are
// kept. Then opens both as the owner's tables, which checks them (DbError), and gives them.
OpenTables CheckTables(const std::filesystem::path& folder, std::string_view owner);

}  // namespace tesk
