#include "core/results/SlabEdgeList.h"

#include <algorithm>

#include "core/base/CsvField.h"
#include "core/base/EntryCheck.h"
#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/base/RecordStream.h"
#include "core/base/ShiftJis.h"
#include "core/calc/CalcLevels.h"
#include "core/calc/CalcRecords.h"
#include "core/calc/members/SlabCalcS.h"
#include "core/results/StockLengths.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace fs = std::filesystem;

const EdgeRow kEdgeListHeaders{"NO", "階", "スラブ番号", "スラブ名", "梁名", "接続長さA", "   B", "面積A*B"};

namespace {

constexpr std::size_t kNameBytes = 100;
constexpr std::size_t kNameRecord = kNameBytes + 1;

bool HasEdgeItem(const SlabEdgeRecord& e, int32_t item) {
    const std::string_view marks = e.ItemMarks.Sjis();
    return item >= 1 && static_cast<std::size_t>(item) <= marks.size() &&
           marks[static_cast<std::size_t>(item - 1)] == '1';
}

// The list file of `name`, or nullopt after the message when the name cannot be a file name.
std::optional<fs::path> ListFile(std::string_view name, const fs::path& workDir) {
    constexpr std::string_view kRefused = "\\/:,;*?<>\"|";
    const bool refused = std::any_of(name.begin(), name.end(), [&](char ch) {
        return static_cast<unsigned char>(ch) < 0x80 && kRefused.find(ch) != std::string_view::npos;
    });
    std::optional<fs::path> path = refused ? std::nullopt : FileInFolder(workDir, std::string(name) + ".csv");
    if (!path) Messages().Error(kEdgeListBadNameMessage);
    return path;
}

}  // namespace

std::vector<EdgeRow> ShowEdgeList(int32_t floorCount, int32_t floor, int32_t item, std::string_view b,
                                  const fs::path& workDir) {
    std::vector<EdgeRow> rows;
    const int32_t floors = std::clamp(floorCount, 0, 100);
    const int32_t from = floor == 0 ? 1 : std::max(floor, 1),
                  to = floor == 0 ? floors : std::min(floor, floors);
    for (int32_t f = from; f <= to; ++f) {
        const std::string name = FloorFileName("SlabSheetLen", f);
        const std::optional<std::string> bytes = ReadResultFile(workDir, name);
        if (!bytes) continue;
        std::vector<SlabEdgeRecord> edges;
        try {
            edges = ReadCountedRecords<SlabEdgeRecord>(*bytes);
        } catch (const RecordError&) {
            Messages().Error(std::string(kResultBrokenMessage) + "\r" + name);
            continue;
        }
        const std::string& floorName = Building().FloorNames[static_cast<std::size_t>(f)];
        const std::string shownFloor = LeftPad(floorName.substr(0, floorName.find('/')), 8);
        int32_t lastSlab = 0;
        for (const SlabEdgeRecord& e : edges) {
            if (item != 0 && !HasEdgeItem(e, item)) continue;
            EdgeRow r;
            r[0] = std::to_string(rows.size() + 1);
            r[1] = shownFloor;
            if (e.SlabNo != lastSlab) {
                r[2] = "#" + std::to_string(e.SlabNo);
                r[3] = e.SlabName.Text();
                lastSlab = e.SlabNo;
            }
            r[4] = e.SupportName.Text();
            r[5] = FloatToStr3(e.Length);
            r[6] = std::string(b);
            r[7] = r[5];
            rows.push_back(std::move(r));
        }
    }
    return rows;
}

std::optional<std::string> RecalcEdgeAreas(std::vector<EdgeRow>& rows) {
    std::vector<std::string> areas(rows.size(), FloatToStr3(0));
    float sum = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const EdgeRow& r = rows[i];
        if (r[5].empty() || r[6].empty()) continue;
        const std::optional<double> a = ParseReal(r[5]), b = ParseReal(r[6]);
        if (!a || !b) {
            Messages().Error(std::string(kEdgeListNoNumberMessage) + "\r" + std::to_string(i + 1) + "行目：" +
                             (a ? r[6] : r[5]));
            return std::nullopt;
        }
        const float area = static_cast<float>(*a) * static_cast<float>(*b);
        areas[i] = FloatToStr3(area);
        sum += area;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i][7] = std::move(areas[i]);
    return FloatToStr3(sum);
}

bool SaveEdgeList(const std::vector<EdgeRow>& rows, std::string_view total, std::string_view name,
                  const fs::path& workDir) {
    std::string text;
    for (const EdgeRow& r : rows) {
        if (r[0].empty() || r[5].empty()) continue;
        for (const std::string& cell : r) text += CsvField(cell) + ",";
        text += "\r\n";
    }
    text += "総計" + std::string(total) + "\r\n";
    const std::optional<fs::path> path = ListFile(name, workDir);
    if (!path) return false;
    const std::optional<fs::path> existing = FindFileNoCase(workDir, path->filename().string());
    if (existing && Messages().Ask(kEdgeListOverwriteQuestion, MsgButtons::YesNo) != MsgResult::Yes)
        return false;
    try {
        WriteFileAtomic(existing.value_or(*path), Utf8ToSjis(text));
    } catch (const FileError& e) {
        ShowFileError(e);
        return false;
    }
    return true;
}

std::optional<LoadedEdgeList> LoadEdgeList(std::string_view name, const fs::path& workDir) {
    if (name.empty()) {
        Messages().Error(kEdgeListNoNameMessage);
        return std::nullopt;
    }
    const std::optional<fs::path> path = ListFile(name, workDir);
    if (!path) return std::nullopt;
    std::optional<std::string> bytes;
    try {
        bytes = ReadIfPresent(workDir, path->filename().string());
    } catch (const FileError& e) {
        ShowFileError(e);
        return std::nullopt;
    }
    if (!bytes) {
        Messages().Error(kEdgeListNotFoundMessage);
        return std::nullopt;
    }
    LoadedEdgeList list;
    constexpr std::string_view kTotal = "総計";
    const std::string text = SjisToUtf8(*bytes);
    for (std::string_view line : SplitTextLines(text)) {
        if (line.starts_with(kTotal)) {
            list.Total = SjisCut(line.substr(kTotal.size()), kNameBytes);
            continue;
        }
        // A cell ends at its comma: what follows the last comma is no cell. Cells keep their
        // blanks (the floor names are padded) unless quoting asks for the field reader.
        std::vector<std::string> fields;
        std::optional<std::vector<std::string>> quoted;
        if (line.find('"') != std::string_view::npos) quoted = SplitCsvLine(line);
        if (quoted) {
            fields = std::move(*quoted);
        } else {
            for (std::size_t at = 0; at <= line.size();) {
                const std::size_t comma = std::min(line.find(',', at), line.size());
                fields.emplace_back(line.substr(at, comma - at));
                at = comma + 1;
            }
        }
        EdgeRow r;
        for (std::size_t c = 0; c + 1 < fields.size() && c < r.size(); ++c) r[c] = std::move(fields[c]);
        list.Rows.push_back(std::move(r));
    }
    return list;
}

std::vector<std::string> ReadEdgeListNames(const fs::path& workDir) {
    const std::optional<std::string> bytes = ReadResultFile(workDir, kEdgeListNamesFile);
    std::vector<std::string> names;
    if (!bytes) return names;
    RecordReader in(*bytes);
    const int64_t count = in.Remaining() >= 4 ? in.ReadInt32() : -1;
    const int64_t fit = static_cast<int64_t>(in.Remaining() / kNameRecord);
    if (count < 0 || count > fit)
        Messages().Error(std::string(kEdgeListNamesBrokenMessage) + kEdgeListNamesFile);
    for (int64_t i = 0; i < std::clamp<int64_t>(count, 0, fit); ++i)
        names.push_back(in.ReadShortString(kNameBytes));
    return names;
}

bool WriteEdgeListNames(const std::vector<std::string>& names, const fs::path& workDir) {
    RecordWriter out;
    out.WriteInt32(static_cast<int32_t>(names.size()));
    for (const std::string& name : names) out.WriteShortString(name, kNameBytes);
    try {
        WriteFileAtomic(ResolveFileNoCase(workDir, kEdgeListNamesFile), out.Bytes());
    } catch (const FileError& e) {
        ShowFileError(e);
        return false;
    }
    return true;
}

}  // namespace tesk
