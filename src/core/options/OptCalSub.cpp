#include "core/options/OptCalSub.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"

namespace tesk {

namespace {

bool IsZatsuType(int32_t type) { return type >= kFirstZatsuType && type <= kOptMemberTypes; }

void ShowBrokenFile(const char* name) { Messages().Error(std::string(kOptDataBroken) + "\r\n" + name); }

template <class R>
std::string ListImage(const std::vector<R>& records) {
    RecordWriter out;
    WriteList(out, records);
    return out.Take();
}

// The whole records of `bytes`, at most `count` of them; false when it held fewer.
template <class R>
bool ReadWholeRecords(std::string_view bytes, int64_t count, std::vector<R>& out) {
    const std::size_t whole = bytes.size() / R::Size;
    const std::size_t n = count < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(count), whole);
    RecordReader in(bytes);
    out = ReadRecords<R>(in, n);
    return count >= 0 && static_cast<std::size_t>(count) <= whole;
}

// A section file: an int32 count, then the records.
template <class R>
bool ReadSectionFile(const std::filesystem::path& dir, const char* name, std::vector<R>& out) {
    const auto bytes = ReadIfPresent(dir, name);
    if (!bytes) return true;
    if (bytes->size() < 4) {
        ShowBrokenFile(name);
        return false;
    }
    RecordReader in(*bytes);
    const int32_t count = in.ReadInt32();
    if (ReadWholeRecords(std::string_view(*bytes).substr(4), std::min<int64_t>(count, kMaxOptEntries), out) &&
        count <= kMaxOptEntries)
        return true;
    ShowBrokenFile(name);
    return false;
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
    bool ok = true;
    try {
        if (const auto table = ReadIfPresent(s.WorkDir, kOptCountFile)) {
            try {
                s.EntryCounts = ReadOptCounts(*table);
            } catch (const RecordError&) {
                ShowBrokenFile(kOptCountFile);
                ok = false;
                s.EntryCounts = CountsFromEntryFiles(s.WorkDir);
            }
        } else {
            s.EntryCounts = CountsFromEntryFiles(s.WorkDir);
        }
        const int32_t t = s.CurMemberType;
        if (const char* file = OptionFileOf(t)) {
            if (const auto bytes = ReadIfPresent(s.WorkDir, file);
                bytes &&
                !ReadWholeRecords(*bytes, s.EntryCounts[static_cast<std::size_t>(t - 1)], s.Entries)) {
                ShowBrokenFile(file);
                ok = false;
            }
        }
        if (IsZatsuType(t)) {
            ok = ReadSectionFile(s.WorkDir, ParaKindFileOf(t), s.ParapetSections) && ok;
            ok = ReadSectionFile(s.WorkDir, BalconyKindFileOf(t), s.BalconySections) && ok;
        }
        ok = ReadSectionFile(s.WorkDir, kStepKindFile, s.StairSections) && ok;
    } catch (const FileError& e) {
        ShowFileError(e);
        return false;
    }
    return ok;
}

}  // namespace tesk
