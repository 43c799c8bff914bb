#include "core/results/Level1Csv.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/CsvField.h"
#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/ShiftJis.h"
#include "core/calc/CalcFrame.h"
#include "core/calc/CalcLevels.h"
#include "core/results/TotalCsv.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

constexpr std::array<const char*, 11> kLevel1Prefixes{"F", "BC",  "C",  "G",  "R", "S",
                                                      "W", "STR", "Z1", "Z2", "Z3"};

// The item of the choice list a row's code belongs to, if any.
std::optional<int> ItemOf(int32_t code) {
    if (code == 101 || code == 102) return 0;
    if (code == 201 || code == 202) return 1;
    if (code == 2101 || code == 2102) return 12;
    if (code >= 301 && code <= 1201 && code % 100 == 1) return code / 100 - 1;
    return std::nullopt;
}

bool Selected(const Level1Record& r, const Level1Items& items) {
    const std::string_view result = r.Value.Sjis();
    if (result.empty() || result == "0.00") return false;
    const std::optional<int> item = ItemOf(r.ItemCode);
    return item && items[static_cast<std::size_t>(*item)];
}

// The field, then `after`.
template <std::size_t N>
void AppendCell(std::string& out, const FszStr<N>& s, std::string_view after) {
    AppendCsvField(out, s.Text());
    out += after;
}

void AppendRow(std::string& out, const Level1Record& r) {
    if (r.ItemCode == 0) {
        AppendCell(out, r.ItemName, ",,,");
        AppendCell(out, r.Formula, "\r\n");
        return;
    }
    std::string count = r.Count.Text();
    if (const std::size_t eq = count.find('='); eq != std::string::npos) count.erase(eq, 1);
    AppendCell(out, r.ItemName, ",");
    AppendCell(out, r.Kind, ",");
    AppendCell(out, r.Dia, ",");
    AppendCell(out, r.Formula, ",");
    AppendCsvField(out, count);
    out += ",";
    AppendCell(out, r.Value, ",");
    AppendCell(out, r.Weld, "\r\n");
}

// The block of one member type: nothing when no row is selected. A member's header row is
// written first and taken back when none of its rows is selected.
void AppendBlock(std::string& out, const std::vector<Level1Record>& rows, const Level1Items& items,
                 int32_t floor, int32_t type) {
    std::string body;
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t end = i + 1;
        while (end < rows.size() && rows[end].ItemCode != 0) ++end;
        const std::size_t before = body.size();
        bool selected = false;
        if (rows[i].ItemCode == 0) AppendRow(body, rows[i]);
        for (std::size_t k = i; k < end; ++k)
            if (Selected(rows[k], items)) {
                AppendRow(body, rows[k]);
                selected = true;
            }
        if (!selected) body.resize(before);
        i = end;
    }
    if (body.empty()) return;
    out += CsvField(Building().ProjectHeader.Name + "・各部位計算式詳細  [ " +
                    Building().FloorNames[static_cast<std::size_t>(floor)] + "/" + MemberTypePartName(type) +
                    " ]") +
           "\r\n";
    out += "レベル１,,,計算式,式結果＊箇所,結果,圧接\r\n";
    out += body;
}

// `dir` is a folder listed before or a path, whose absent names a kept listing answers.
template <class Folder>
bool ReadLevel1(CalcWork& w, int32_t floor, int32_t type, const Folder& dir) {
    if (type < 1 || type > 11) return true;
    const std::string name = Level1FileName(type, floor);
    try {
        const std::optional<std::string> bytes = ReadIfPresent(dir, name);
        if (!bytes) return true;
        std::vector<Level1Record> rows = ReadCountedRecords<Level1Record>(*bytes);
        if (w.Level1List.empty())
            w.Level1List = std::move(rows);
        else
            w.Level1List.insert(w.Level1List.end(), rows.begin(), rows.end());
    } catch (const FileError& e) {
        ShowFileError(e);
        return false;
    } catch (const RecordError&) {
        Messages().Error(std::string(kResultBrokenMessage) + "\r" + name);
        return false;
    }
    return true;
}

std::string CutFloorName(int32_t floor) {
    if (floor < 1 || floor > kMaxFloors) return {};
    std::string cut = SjisCut(Building().FloorNames[static_cast<std::size_t>(floor)], 6);
    if (const std::size_t slash = cut.find('/'); slash != std::string::npos) cut.resize(slash);
    return cut;
}

}  // namespace

std::string Level1FileName(int32_t type, int32_t floor) {
    return FloorFileName(std::string(kLevel1Prefixes[static_cast<std::size_t>(type - 1)]) + "-Level1_",
                         floor);
}

bool ReadLevel1File(CalcWork& w, int32_t floor, int32_t type, const std::filesystem::path& workDir) {
    return ReadLevel1(w, floor, type, workDir);
}

std::string Level1CsvName(int32_t floor, int32_t floors) {
    const std::string cut = CutFloorName(floor);
    bool shared = false;
    for (int32_t f = 1; f <= floors && !shared; ++f) shared = f != floor && CutFloorName(f) == cut;
    return cut + (shared ? "_" + std::to_string(floor) : "") + "部位別階別詳細レベル１.csv";
}

bool WriteLevel1Csv(TCalcMenu& menu, int32_t type, int32_t first, int32_t last, const Level1Items& items,
                    const std::filesystem::path& workDir) {
    if (type < 0 || type > 11) return false;
    first = std::max(first, 1);
    last = std::min(last, kMaxFloors);
    const int32_t floors = std::clamp(std::max(menu.FloorCount, last), 1, kMaxFloors);
    CalcWork& w = *menu.Work;
    const FolderListing dir(workDir);
    for (int32_t f = first; f <= last; ++f) {
        w.CalcFloor = f;
        std::string text;
        for (int32_t t = type == 0 ? 1 : type; t <= (type == 0 ? 11 : type); ++t) {
            w.CalcType = t;
            ClearLevel1List(w);
            if (!ReadLevel1(w, f, t, dir)) return false;
            AppendBlock(text, w.Level1List, items, f, t);
        }
        if (!WriteCsvFile(workDir, Level1CsvName(f, floors), text)) return false;
    }
    return true;
}

}  // namespace tesk
