#include "core/options/OptCalSub.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/calc/CalcOptions.h"

namespace tesk {

namespace {

bool IsZatsuType(int32_t type) { return type >= kFirstZatsuType && type <= kOptMemberTypes; }

// A damaged or missing file: named, and nothing is written back.
void Refuse(OptCalState& s, const char* text, const char* name, const std::string& detail = {}) {
    Messages().Error(std::string(text) + "\r\n" + name + (detail.empty() ? "" : "\r\n" + detail));
    s.ReadRefused = true;
}

template <class R>
std::string ListImage(const std::vector<R>& records) {
    RecordWriter out;
    WriteList(out, records);
    return out.Take();
}

// The records of `bytes` up to `count`, each whole and sound; a record the reader refuses ends
// them. True when exactly `count` were read and no further whole record lies beyond them.
template <class R>
bool ReadWholeRecords(std::string_view bytes, int64_t count, std::vector<R>& out) {
    const std::size_t whole = bytes.size() / R::Size;
    RecordReader in(bytes);
    out.clear();
    try {
        while (out.size() < whole && static_cast<int64_t>(out.size()) < count) out.emplace_back().Read(in);
    } catch (const RecordError&) {
        out.pop_back();
        return false;
    }
    return count >= 0 && static_cast<std::size_t>(count) == whole;
}

// A section file: an int32 count, then the records.
template <class R>
void ReadSectionFile(OptCalState& s, const char* name, std::vector<R>& out) {
    const auto bytes = ReadIfPresent(s.WorkDir, name);
    if (!bytes) return;
    const int32_t count = bytes->size() < 4 ? -1 : RecordReader(*bytes).ReadInt32();
    if (bytes->size() < 4 ||
        !ReadWholeRecords(std::string_view(*bytes).substr(4), std::min<int64_t>(count, kMaxOptEntries),
                          out) ||
        count > kMaxOptEntries)
        Refuse(s, kOptDataBroken, name);
}

// The entries of the current type, from the first one out of range on not kept; the type then
// counts what is held.
void ReadEntryFile(OptCalState& s, const char* name) {
    int32_t& count = s.EntryCounts[static_cast<std::size_t>(s.CurMemberType - 1)];
    const auto bytes = ReadIfPresent(s.WorkDir, name);
    if (!bytes && count > 0) Refuse(s, kOptFileMissing, name);
    if (bytes && !ReadWholeRecords(*bytes, count, s.Entries)) Refuse(s, kOptDataBroken, name);
    for (std::size_t i = 0; i < s.Entries.size(); ++i)
        if (const std::string outside = OptEntryOutOfRange(s.Entries[i]); !outside.empty()) {
            Refuse(s, kOptValueOutOfRange, name, s.Entries[i].Name.Text() + " " + outside);
            s.Entries.resize(i);
        }
    count = static_cast<int32_t>(s.Entries.size());
}

}  // namespace

OptGridCells::OptGridCells(int32_t grid) {
    switch (grid) {
        case kConcreteGrid:
        case kFormworkGrid:
            cols_ = 6;
            rows_ = kOptConcreteRows;
            break;
        case kRebarGrid:
            cols_ = 9;
            rows_ = kOptRebarRows;
            break;
        case kWeldGrid:
            cols_ = 3;
            rows_ = kOptWeldRows;
            break;
        default:
            cols_ = 4;
            rows_ = kOptBlockRows;
    }
    ++rows_;  // the captions
    cells_.resize(static_cast<std::size_t>(cols_ * rows_));
}

std::string& OptGridCells::Cell(int32_t col, int32_t row) {
    return const_cast<std::string&>(std::as_const(*this).Cell(col, row));
}

const std::string& OptGridCells::Cell(int32_t col, int32_t row) const {
    if (col < 0 || col >= cols_ || row < 0 || row >= rows_) throw std::out_of_range("OptGridCells");
    return cells_[static_cast<std::size_t>(row * cols_ + col)];
}

OptCalState::OptCalState()
    : Grids{OptGridCells(1),  OptGridCells(2),  OptGridCells(3),  OptGridCells(4), OptGridCells(5),
            OptGridCells(6),  OptGridCells(7),  OptGridCells(8),  OptGridCells(9), OptGridCells(10),
            OptGridCells(11), OptGridCells(12), OptGridCells(13), OptGridCells(14)} {}

const char* ParaKindFileOf(int32_t type) {
    static constexpr std::array<const char*, 3> kFiles{"ParaKindV1.tes", "ParaKindV2.tes", "ParaKindV3.tes"};
    return IsZatsuType(type) ? kFiles[static_cast<std::size_t>(type - kFirstZatsuType)] : nullptr;
}

const char* BalconyKindFileOf(int32_t type) {
    static constexpr std::array<const char*, 3> kFiles{"BalconyKindV1.tes", "BalconyKindV2.tes",
                                                       "BalconyKindV3.tes"};
    return IsZatsuType(type) ? kFiles[static_cast<std::size_t>(type - kFirstZatsuType)] : nullptr;
}

std::array<int32_t, kOptMemberTypes> CountsFromEntryFiles(const std::filesystem::path& dir) {
    std::array<int32_t, kOptMemberTypes> counts{};
    for (int32_t t = 1; t <= kOptMemberTypes; ++t) {
        const auto path = FindFileNoCase(dir, OptionFileOf(t));
        std::error_code ec;
        const std::uintmax_t size = path ? std::filesystem::file_size(*path, ec) : 0;
        const std::uintmax_t whole = ec ? 0 : size / OptEntryRecord::Size;
        counts[static_cast<std::size_t>(t - 1)] =
            static_cast<int32_t>(std::min<std::uintmax_t>(whole, kMaxOptEntries));
    }
    return counts;
}

int32_t CurrentEntryCount(const OptCalState& s) {
    const char* file = OptionFileOf(s.CurMemberType);
    return file ? s.EntryCounts[static_cast<std::size_t>(s.CurMemberType - 1)] : 0;
}

bool WriteOptionFiles(OptCalState& s) {
    if (s.ReadRefused) return true;  // the damaged files stay as they are
    const int32_t t = s.CurMemberType;
    std::array<int32_t, kOptMemberTypes> counts = s.EntryCounts;
    try {
        AtomicFileSet set;
        const auto add = [&](const char* name, const std::string& bytes) {
            set.Add(ResolveFileNoCase(s.WorkDir, name), bytes);
        };
        if (const char* file = OptionFileOf(t)) {
            add(file, OptEntriesImage(s.Entries));
            counts[static_cast<std::size_t>(t - 1)] = static_cast<int32_t>(s.Entries.size());
        }
        if (IsZatsuType(t)) {
            add(ParaKindFileOf(t), ListImage(s.ParapetSections));
            add(BalconyKindFileOf(t), ListImage(s.BalconySections));
        }
        add(kOptCountFile, OptCountsImage(counts));
        add(kStepKindFile, ListImage(s.StairSections));
        set.Commit();
    } catch (const FileError& e) {
        ShowFileError(e);
        return false;
    }
    s.EntryCounts = counts;
    return true;
}

bool ReadOptionFiles(OptCalState& s) {
    s.Entries.clear();
    s.StairSections.clear();
    s.ParapetSections.clear();
    s.BalconySections.clear();
    s.ReadRefused = false;
    try {
        if (const auto table = ReadIfPresent(s.WorkDir, kOptCountFile)) {
            try {
                s.EntryCounts = ReadOptCounts(*table);
            } catch (const RecordError&) {
                Refuse(s, kOptDataBroken, kOptCountFile);
                s.EntryCounts = CountsFromEntryFiles(s.WorkDir);
            }
        } else {
            s.EntryCounts = CountsFromEntryFiles(s.WorkDir);
        }
        const int32_t t = s.CurMemberType;
        if (const char* file = OptionFileOf(t)) ReadEntryFile(s, file);
        if (IsZatsuType(t)) {
            ReadSectionFile(s, ParaKindFileOf(t), s.ParapetSections);
            ReadSectionFile(s, BalconyKindFileOf(t), s.BalconySections);
        }
        ReadSectionFile(s, kStepKindFile, s.StairSections);
    } catch (const FileError& e) {
        ShowFileError(e);
        s.ReadRefused = true;
    }
    return !s.ReadRefused;
}

bool MayChangeOptionData(OptCalState& s) { return MayChangeRefusedData(s.ReadRefused, "計算式"); }

}  // namespace tesk
