#include "core/lists/Tategu.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "core/base/BaseSub.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/ShiftJis.h"
#include "core/lists/LstFiles.h"
#include "core/lists/TateguCsv.h"

namespace tesk {
namespace {

constexpr std::size_t kShapeBytes = 2;
constexpr std::size_t kSizeBytes = 6;
constexpr std::size_t kFlagBytes = 1;

// The prefixes tried in turn for reserved names once "TG" is taken.
constexpr const char* kSparePrefixes[] = {"FZ", "FK", "FA", "FB", "FF", "FI", "FJ", "FM", "FN", "FO"};

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// The first two characters of the trimmed name in upper case ("" for shorter names, whose
// prefix cannot collide).
std::string Prefix2(std::string_view name) {
    std::string t = Upper(Trim(name, kBlankOrControl));
    return t.size() >= 2 ? t.substr(0, 2) : std::string();
}

bool IsReserved(std::string_view name) { return Upper(Trim(name, kBlankOrControl)).starts_with("FX"); }

// Moves the CSV file aside, so that it is offered only once.
void RetireCsv(const std::filesystem::path& dir, const std::filesystem::path& csv) {
    std::error_code ec;
    if (!FileExistsNoCase(dir, kTateguCsvDoneFile)) {
        std::filesystem::rename(csv, dir / std::filesystem::path(kTateguCsvDoneFile), ec);
        if (!ec) return;
    }
    std::filesystem::rename(csv, ResolveFileNoCase(dir, kTateguCsvSpareFile), ec);
}

// Renames reserved "FX" names of rows 0..n-1 to the first free prefix, with a notice. A rename
// that would give two different names the same new one is refused whole, with the names.
std::vector<TateguRename> RenameReserved(TateguRows& rows, int n) {
    const auto begin = rows.begin(), end = rows.begin() + n;
    if (std::none_of(begin, end, [](const TateguRow& r) { return IsReserved(r.Type.Name); })) return {};
    std::unordered_set<std::string> used;
    for (auto it = begin; it != end; ++it) used.insert(Prefix2(it->Type.Name));
    std::string prefix = used.contains("TG") ? "" : "TG";
    if (prefix.empty())
        for (const char* p : kSparePrefixes)
            if (!used.contains(p)) {
                prefix = p;
                break;
            }
    if (prefix.empty()) return {};

    std::vector<TateguRename> renames;
    std::map<std::string, std::vector<std::string>> from;  // new name -> the different old names
    for (auto it = begin; it != end; ++it) {
        const std::string& name = it->Type.Name;
        if (!IsReserved(name)) continue;
        const std::string to = prefix + std::string(Trim(name, kBlankOrControl).substr(2));
        auto& olds = from[to];
        if (std::find(olds.begin(), olds.end(), name) != olds.end()) continue;
        olds.push_back(name);
        renames.push_back({name, to});
    }
    std::string clashes;
    for (const auto& [to, olds] : from) {
        if (olds.size() < 2) continue;
        clashes += "\r\n";
        for (const auto& old : olds) clashes += old + "、";
        clashes.resize(clashes.size() - std::string_view("、").size());
        clashes += " → " + to;
    }
    if (!clashes.empty()) {
        Messages().Error(kTateguRenameClashMessage + clashes);
        return {};
    }
    std::unordered_map<std::string, std::string> newNames;
    for (const TateguRename& r : renames) newNames.emplace(r.From, r.To);
    for (auto it = begin; it != end; ++it)
        if (auto found = newNames.find(it->Type.Name); found != newNames.end()) it->Type.Name = found->second;
    Messages().Notice("TeskではFXの記号は使用できませんので、" + prefix + "に変更しました。");
    return renames;
}

bool RowStays(const TategRecord& t) {
    return !Trim(t.Name, kBlankOrControl).empty() &&
           std::any_of(t.Sizes.begin(), t.Sizes.end(),
                       [](const std::string& s) { return !Trim(s, kBlankOrControl).empty(); });
}

}  // namespace

void KeptFieldWriter::ShortString(const std::string& s, std::size_t capacity) {
    const std::string_view kept = KeptAt(capacity + 1);
    if (!kept.empty()) {
        RecordReader in(kept);
        if (in.ReadShortString(capacity) == s) {
            Stream().WriteBytes(kept);
            return;
        }
    }
    FieldWriter::ShortString(s, capacity);
}

void KeptFieldWriter::KeptBytes(std::size_t n) {
    const std::string_view kept = KeptAt(n);
    if (kept.empty())
        Zeros(n);
    else
        Stream().WriteBytes(kept);
}

template <class IO>
void TategRecord::Fields(IO& io) {
    io.ShortString(Name, kTateguNameBytes);
    io.ShortString(Shape, kShapeBytes);
    io.ShortString(Sizes, kSizeBytes);
}

void TategRecord::Read(RecordReader& in) { ReadKeptFields(in, *this); }
void TategRecord::Write(RecordWriter& out) const { WriteKeptFields(out, *this); }

template <class IO>
void TategWallGName::Fields(IO& io) {
    io.ShortString(Name, kTateguNameBytes);
}

void TategWallGName::Read(RecordReader& in) { ReadKeptFields(in, *this); }
void TategWallGName::Write(RecordWriter& out) const { WriteKeptFields(out, *this); }

template <class IO>
void TategHokyoFlag::Fields(IO& io) {
    io.ShortString(Flag, kFlagBytes);
}

void TategHokyoFlag::Read(RecordReader& in) { ReadKeptFields(in, *this); }
void TategHokyoFlag::Write(RecordWriter& out) const { WriteKeptFields(out, *this); }

TateguRows EmptyTateguRows() { return TateguRows(kTateguRows); }

std::string Ank_Cut(std::string_view text) {
    std::string_view t = Trim(text, kBlankOrControl);
    std::size_t n = 0;
    while (n < t.size() && ((t[n] >= 'A' && t[n] <= 'Z') || (t[n] >= 'a' && t[n] <= 'z'))) ++n;
    return std::string(t.substr(0, n));
}

TateguNameCheck CheckTateguNameText(std::string_view name) {
    if (IsReserved(name)) return TateguNameCheck::Reserved;
    if (Ank_Cut(name).empty()) return TateguNameCheck::NoLetter;
    if (SjisLength(Trim(name, kBlankOrControl)) > kTateguNameBytes) return TateguNameCheck::TooLong;
    return TateguNameCheck::Ok;
}

TateguNameCheck CheckTateguName(const TateguRows& rows, std::size_t row) {
    const TateguNameCheck check = CheckTateguNameText(rows.at(row).Type.Name);
    if (check != TateguNameCheck::Ok) return check;
    return TateguTypeElsewhere(rows, row) ? TateguNameCheck::Duplicate : TateguNameCheck::Ok;
}

bool TateguTypeElsewhere(const TateguRows& rows, std::size_t row) {
    const TateguRow& r = rows.at(row);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (i != row && rows[i].Type.Name == r.Type.Name && rows[i].WallBeam.Name == r.WallBeam.Name)
            return true;
    return false;
}

const char* TateguNameMessage(TateguNameCheck check) {
    switch (check) {
        case TateguNameCheck::Ok:
            return nullptr;
        case TateguNameCheck::Reserved:
            return kTateguReservedMessage;
        case TateguNameCheck::NoLetter:
            return kTateguLetterMessage;
        case TateguNameCheck::TooLong:
            return kTateguLengthMessage;
        case TateguNameCheck::Duplicate:
            return kTateguDuplicateMessage;
    }
    return nullptr;
}

template <class R>
std::optional<std::vector<R>> ReadTateguFile(const std::filesystem::path& dir, std::string_view name,
                                             bool& broken) {
    auto bytes = ReadIfPresent(dir, name);
    if (!bytes) return std::nullopt;
    try {
        RecordReader in(*bytes);
        return ReadList<R>(in, kTateguRows);
    } catch (const RecordError&) {
        Messages().Error(kTateguBrokenMessage);
        broken = true;
        return std::nullopt;
    }
}

template std::optional<std::vector<TategRecord>> ReadTateguFile(const std::filesystem::path&,
                                                                std::string_view, bool&);
template std::optional<std::vector<TategWallGName>> ReadTateguFile(const std::filesystem::path&,
                                                                   std::string_view, bool&);
template std::optional<std::vector<TategHokyoFlag>> ReadTateguFile(const std::filesystem::path&,
                                                                   std::string_view, bool&);

std::vector<std::string> Tategu_GirderRead(const std::filesystem::path& workDir) {
    auto data = std::make_unique<LstData>();
    ReadLstData(*data, workDir, kLstGirder);
    std::vector<std::pair<std::string, std::string>> names;  // (upper case, name)
    for (int f = 1; f <= std::clamp(Building().FloorCount, 0, kMaxFloors); ++f)
        for (const GirderLstRecord& g : data->Girders[static_cast<std::size_t>(f)])
            names.emplace_back(Upper(g.Name.text), g.Name.text);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::vector<std::string> out;
    out.reserve(names.size());
    for (auto& n : names) out.push_back(std::move(n.second));
    return out;
}

std::vector<TategRecord> ReadTategFile(const std::filesystem::path& workDir) {
    auto bytes = ReadIfPresent(workDir, kTategFile);
    if (!bytes) return {};
    RecordReader in(*bytes);
    return ReadList<TategRecord>(in, kTateguRows);
}

TateguReadResult Tategu_Read(const std::filesystem::path& workDir, TateguRows& rows) {
    rows = EmptyTateguRows();
    TateguReadResult result;
    int n = 0;
    bool imported = false;

    if (auto csv = FindFileNoCase(workDir, kTateguCsvFile)) {
        if (Messages().Ask(kTateguCsvQuestion, MsgButtons::YesNo) == MsgResult::Yes) {
            const TateguCsvResult csvRead = ImportTateguCsv(ReadWholeFile(*csv), rows);
            if (!csvRead.Rejected.empty()) Messages().Error(TateguCsvRejectedText(csvRead.Rejected));
            n = csvRead.Count;
            imported = true;
            result.Loaded = true;
            result.LastCount = n;
        }
        RetireCsv(workDir, *csv);
    }

    if (!result.Loaded) {
        if (auto types = ReadTateguFile<TategRecord>(workDir, kTategFile, result.Broken)) {
            n = static_cast<int>(types->size());
            for (int i = 0; i < n; ++i) rows[i].Type = std::move((*types)[i]);
            result.Loaded = true;
            result.LastCount = n;
        }
    }
    // The companions belong to the stored list; imported types bring their own.
    if (imported) return result;
    result.Renames = RenameReserved(rows, n);
    if (auto beams = ReadTateguFile<TategWallGName>(workDir, kTategWallGFile, result.Broken)) {
        for (std::size_t i = 0; i < beams->size(); ++i) rows[i].WallBeam = std::move((*beams)[i]);
        result.LastCount = static_cast<int>(beams->size());
    }
    if (auto flags = ReadTateguFile<TategHokyoFlag>(workDir, kTategHokyoFile, result.Broken)) {
        for (std::size_t i = 0; i < flags->size(); ++i) rows[i].Hokyo = std::move((*flags)[i]);
        result.LastCount = static_cast<int>(flags->size());
    } else {
        for (int i = 0; i < result.LastCount; ++i) rows[i].Hokyo = TategHokyoFlag{"0", {}};
    }
    return result;
}

bool Tategu_AddFiles(AtomicFileSet& set, const std::filesystem::path& workDir, TateguRows& rows,
                     bool wallTypeMode) {
    for (auto& r : rows)
        if (!RowStays(r.Type)) r = TateguRow{};

    RecordWriter types, beams, flags;
    int32_t n = 0;
    for (const auto& r : rows) {
        if (r.Type.Shape.empty()) continue;
        ++n;
        r.Type.Write(types);
        if (wallTypeMode)
            r.WallBeam.Write(beams);
        else
            TategWallGName{"", r.WallBeam.Kept}.Write(beams);
        if (r.Hokyo.Flag.empty())
            TategHokyoFlag{"0", r.Hokyo.Kept}.Write(flags);
        else
            r.Hokyo.Write(flags);
    }

    const auto file = [n](const RecordWriter& records) {
        RecordWriter out;
        out.WriteInt32(n);
        out.WriteBytes(records.Bytes());
        return out.Take();
    };
    set.Add(ResolveFileNoCase(workDir, kTategFile), file(types));
    set.Add(ResolveFileNoCase(workDir, kTategWallGFile), file(beams));
    set.Add(ResolveFileNoCase(workDir, kTategHokyoFile), file(flags));
    return n > 0;
}

bool Tategu_Write(const std::filesystem::path& workDir, TateguRows& rows, bool wallTypeMode) {
    AtomicFileSet set;
    const bool any = Tategu_AddFiles(set, workDir, rows, wallTypeMode);
    set.Commit();
    return any;
}

}  // namespace tesk
