#pragma once
// Opening types: the records of Tateg.tes and its two companions TategWallG.tes (wall beams)
// and TategHokyo.tes (edge-reinforcement flags), and the list of up to 1000 types the window
// edits. Record k of the three files is one type, so they are always written together.
//
// Old files leave stale bytes behind the text of a string field; a field whose text has not
// changed is written back with the bytes it was read with, so an unchanged list round-trips
// byte for byte.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/RecordStream.h"

namespace tesk {

inline constexpr const char* kTategFile = "Tateg.tes";
inline constexpr const char* kTategWallGFile = "TategWallG.tes";
inline constexpr const char* kTategHokyoFile = "TategHokyo.tes";
inline constexpr const char* kTateguCsvFile = "建具形状.csv";
inline constexpr const char* kTateguCsvDoneFile = "形状.csv";
inline constexpr const char* kTateguCsvSpareFile = "形状9999.csv";

inline constexpr const char* kTateguCsvQuestion = "建具形状.csvからデータを取り込みますか？";
inline constexpr const char* kTateguBrokenMessage = "建具データが壊れています。";
inline constexpr const char* kTateguOverwriteQuestion = "壊れている建具データを上書きして保存しますか？";
inline constexpr const char* kTateguReservedMessage = "FXで始まる建具名称は使用できないようになっています。";
inline constexpr const char* kTateguLetterMessage = "一文字目はアルファベットを入力して下さい";
inline constexpr const char* kTateguLengthMessage = "名称は６文字以内で入力して下さい";
inline constexpr const char* kTateguDuplicateMessage = "同じ名称はすでに登録されています。";
inline constexpr const char* kTateguRenameClashMessage =
    "FXで始まる建具名称を変更すると次の名称が重なるため、変更しませんでした。";

inline constexpr int kTateguRows = 1000;  // rows 1..1000 of the window
inline constexpr std::size_t kTateguNameBytes = 6;
inline constexpr int kTateguSizeCount = 5;  // sizes a to e

// The field adaptors of a record that keeps its image (`Kept`: its bytes as read, empty for a
// new record). Fields are read from the image; on writing, a short string that still reads as
// its text and a KeptBytes block get the bytes they were read with back.
class KeptFieldReader : public FieldReader {
  public:
    using FieldReader::FieldReader;
    void KeptBytes(std::size_t n) { Zeros(n); }
};

class KeptFieldWriter : public FieldWriter {
  public:
    KeptFieldWriter(RecordWriter& out, std::string_view kept)
        : FieldWriter(out), kept_(kept), start_(out.Size()) {}
    void ShortString(const std::string& s, std::size_t capacity);
    template <std::size_t N>
    void ShortString(const std::array<std::string, N>& a, std::size_t capacity) {
        for (const auto& s : a) ShortString(s, capacity);
    }
    // Zeros in a new record.
    void KeptBytes(std::size_t n);

  private:
    std::string_view KeptAt(std::size_t n) {
        const std::size_t offset = Stream().Size() - start_;
        return kept_.size() < offset + n ? std::string_view() : kept_.substr(offset, n);
    }

    std::string_view kept_;
    std::size_t start_;
};

// Read and Write of such a record R (with `Size`, `Kept` and Fields).
template <class R>
void ReadKeptFields(RecordReader& in, R& r) {
    r.Kept = std::string(in.ReadBytes(R::Size));
    RecordReader image(r.Kept);
    KeptFieldReader io(image);
    r.Fields(io);
}

template <class R>
void WriteKeptFields(RecordWriter& out, const R& r) {
    KeptFieldWriter io(out, r.Kept);
    const_cast<R&>(r).Fields(io);
}

// One opening type. Sizes are texts as the window shows them ("0.900"), usually empty for a
// size the shape does not use.
struct TategRecord {
    static constexpr std::size_t Size = 45;

    std::string Name;                                 // string[6]
    std::string Shape;                                // string[2], "01".."16"
    std::array<std::string, kTateguSizeCount> Sizes;  // string[6] each
    std::string Kept;                                 // the record's bytes as read; empty for a new one

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// The wall beam of a type: a girder name, empty outside the wall-type mode.
struct TategWallGName {
    static constexpr std::size_t Size = 7;

    std::string Name;  // string[6]
    std::string Kept;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// "1" when the opening gets U-shaped bars around its edge, "0" when not.
struct TategHokyoFlag {
    static constexpr std::size_t Size = 2;

    std::string Flag;  // string[1]
    std::string Kept;

    template <class IO>
    void Fields(IO& io);
    void Read(RecordReader& in);
    void Write(RecordWriter& out) const;
};

// A row of the window: the type with its wall beam and flag, which move with it.
struct TateguRow {
    TategRecord Type;
    TategWallGName WallBeam;
    TategHokyoFlag Hokyo;
};

// Rows 1..1000 at indexes 0..999.
using TateguRows = std::vector<TateguRow>;
TateguRows EmptyTateguRows();

// The leading run of ASCII letters of the trimmed text; empty when it starts with no letter.
std::string Ank_Cut(std::string_view text);

enum class TateguNameCheck { Ok, Reserved, NoLetter, TooLong, Duplicate };
// The checks of a name as typed into `row` (0-based), in the order they apply: "FX" in front
// (the name is then to be emptied), no letter in front, more than 6 bytes when trimmed, and
// another row with the same name and the same wall beam.
TateguNameCheck CheckTateguName(const TateguRows& rows, std::size_t row);
// The checks of the name alone, without the duplicate.
TateguNameCheck CheckTateguNameText(std::string_view name);
// Another row holds the same name with the same wall beam.
bool TateguTypeElsewhere(const TateguRows& rows, std::size_t row);
// The message of a refused name; nullptr for Ok.
const char* TateguNameMessage(TateguNameCheck check);

// A stored name changed on reading; the plan and the batch openings still use `From`.
struct TateguRename {
    std::string From, To;
    bool operator==(const TateguRename&) const = default;
};

struct TateguReadResult {
    bool Loaded = false;                // types came from the CSV file or from Tateg.tes
    int LastCount = 0;                  // the count read last (the window scrolls by it)
    bool Broken = false;                // a file was refused: saving would write over it
    std::vector<TateguRename> Renames;  // the reserved names of the stored list renamed
};

// Fills fresh rows from the work folder: "建具形状.csv" when the user takes it (it is then
// moved aside, taken or not), its rejected lines listed in one message; else Tateg.tes, whose
// reserved "FX" names are renamed with a notice (unless two would become one), and the wall
// beams and flags of the companions by position ("0" flags without TategHokyo.tes). Imported
// types bring their own wall beam and flag ("0" when the line has none). A broken file is
// refused with kTateguBrokenMessage and read as missing; one that cannot be read at all throws
// FileError.
TateguReadResult Tategu_Read(const std::filesystem::path& workDir, TateguRows& rows);

class AtomicFileSet;
// Empties the rows without a name or without any size, then adds the three files of every row
// with a shape to the set (wall beams empty unless wallTypeMode). True when at least one type
// is written. Throws FileError.
bool Tategu_AddFiles(AtomicFileSet& set, const std::filesystem::path& workDir, TateguRows& rows,
                     bool wallTypeMode);
// The same files written together at once. Throws FileError; no file changes then.
bool Tategu_Write(const std::filesystem::path& workDir, TateguRows& rows, bool wallTypeMode);

// The wall-beam names offered in the wall-type mode: the girder names of floors 1..FloorCount
// from the girder lists, sorted without regard to case, each once. Empty without the lists; a
// broken list is refused with its message.
std::vector<std::string> Tategu_GirderRead(const std::filesystem::path& workDir);

// One of the three count-prefixed files of `dir` (R: TategRecord, TategWallGName or
// TategHokyoFlag), or nullopt when missing or refused (the refusal is shown with
// kTateguBrokenMessage and noted in `broken`).
template <class R>
std::optional<std::vector<R>> ReadTateguFile(const std::filesystem::path& dir, std::string_view name,
                                             bool& broken);

// The types of Tateg.tes alone; empty when it is missing. Throws RecordError on a broken file
// and FileError on one that cannot be read.
std::vector<TategRecord> ReadTategFile(const std::filesystem::path& workDir);

}  // namespace tesk
