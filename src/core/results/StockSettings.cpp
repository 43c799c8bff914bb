#include "core/results/StockSettings.h"

#include "core/base/EntryCheck.h"
#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/base/RecordStream.h"
#include "core/base/ShiftJis.h"
#include "core/calc/CalcRecords.h"
#include "core/results/StockLengths.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kRows = kBarRowSlots;

std::size_t At(int32_t v) { return static_cast<std::size_t>(v); }

std::string LengthText(int32_t index) {
    const InputDefaultsState& d = Defaults();
    return index >= 0 && index < kStockCount ? FloatToStrUp1(d.TeiLengths[At(index)]) : std::string();
}

void WriteIn(const fs::path& dir, std::string_view name, std::string_view bytes) {
    WriteFileAtomic(ResolveFileNoCase(dir, name), bytes);
}

}  // namespace

std::optional<int32_t> StockIndexOfText(std::string_view text) {
    const std::optional<double> v = ParseReal(text);
    if (!v) return std::nullopt;
    for (int32_t i = 0; i < kStockCount; ++i)
        if (*v == static_cast<double>(Defaults().TeiLengths[At(i)])) return i;
    return std::nullopt;
}

TeiRangeGrid LoadTeiRangeGrid(const fs::path& workDir, const fs::path& progDir) {
    SetTeiLengths();
    TeiRangeTable& range = Defaults().TeiRange;
    ReadTeiRange(workDir, progDir, range);
    TeiRangeGrid grid;
    for (std::size_t r = 1; r <= kRows; ++r)
        for (std::size_t side = 0; side < 2; ++side) grid.Cells[r][side] = LengthText(range[side][r]);
    return grid;
}

TeiCellResult EnterTeiRangeCell(TeiRangeGrid& grid, int32_t row, int32_t side) {
    TeiCellResult result{nullptr, row, side};
    if (row < 1 || row > static_cast<int32_t>(kRows) || side < 0 || side > 1) return result;
    std::array<std::string, 2>& cells = grid.Cells[At(row)];
    std::array<std::array<int32_t, 101>, 2>& range = Defaults().TeiRange;
    std::string& cell = cells[At(side)];
    if (cell.empty()) {
        result.Message = kTeiEmptyCellMessage;
        return result;
    }
    const std::optional<int32_t> index = StockIndexOfText(cell);
    // The other end of the row as the grid shows it, so a refused entry never leaves the pair
    // crossed in the file.
    const std::optional<int32_t> other = StockIndexOfText(cells[At(1 - side)]);
    if (!index) {
        result.Message = kTeiBadValueMessage;
    } else if (other && (side == 0 ? *index > *other : *other > *index)) {
        result.Message = kTeiMinAboveMaxMessage;
    }
    if (result.Message != nullptr) {
        cell = LengthText(range[At(side)][At(row)]);
        return result;
    }
    range[At(side)][At(row)] = *index;
    cell = LengthText(*index);
    if (side == 0) {
        result.Side = 1;
    } else if (row < static_cast<int32_t>(kRows)) {
        result.Row = row + 1;
        result.Side = 0;
    }
    return result;
}

std::optional<TeiGridFault> CheckTeiRangeGrid(const TeiRangeGrid& grid) {
    for (int32_t r = 1; r <= static_cast<int32_t>(kRows); ++r) {
        std::array<std::optional<int32_t>, 2> index;
        for (int32_t side = 0; side < 2; ++side) {
            index[At(side)] = StockIndexOfText(grid.Cells[At(r)][At(side)]);
            if (!index[At(side)]) return TeiGridFault{kTeiBadGridMessage, r, side};
        }
        if (*index[0] > *index[1]) return TeiGridFault{kTeiMinAboveMaxMessage, r, 0};
    }
    return std::nullopt;
}

void SaveTeiRangeGrid(const TeiRangeGrid& grid, bool shared, const fs::path& workDir,
                      const fs::path& progDir) {
    TeiRangeTable& range = Defaults().TeiRange;
    for (std::size_t r = 1; r <= kRows; ++r)
        for (std::size_t side = 0; side < 2; ++side)
            if (const std::optional<int32_t> index = StockIndexOfText(grid.Cells[r][side]))
                range[side][r] = *index;
    const std::string image = TeiRangeImage(range);
    if (shared) WriteIn(progDir, kTeiRangeFile, image);
    WriteIn(workDir, kTeiRangeFile, image);
}

SpiralShiyoRecord& SpiralSettings() {
    static SpiralShiyoRecord settings;
    return settings;
}

SpiralShiyoRecord ReadSpiralShiyo(const fs::path& workDir, const fs::path& progDir) {
    for (const fs::path* dir : {&workDir, &progDir}) {
        std::optional<std::string> bytes;
        try {
            bytes = ReadIfPresent(*dir, kSpiralShiyoFile);
        } catch (const FileError& e) {
            ShowFileError(e);
            break;
        }
        if (!bytes) continue;
        SpiralShiyoRecord r;
        try {
            RecordReader in(*bytes);
            ReadFields(in, r);
        } catch (const RecordError&) {  // short, or a real that is no number
            Messages().Error(std::string(kSpiralShiyoBrokenMessage) + kSpiralShiyoFile);
            break;
        }
        return r;
    }
    return SpiralShiyoRecord{};
}

const char* EnterSpiralLimit(std::string_view text, float& limit) {
    if (text.empty()) return kSpiralLimitEmptyMessage;
    const std::optional<double> v = ParseReal(text);
    if (!v) return kSpiralLimitBadMessage;
    limit = static_cast<float>(*v);
    return nullptr;
}

std::string SpiralJointOfText(std::string_view text) {
    return text.empty() ? std::string("0") : SjisCut(text, 15);
}

std::string TeiCheckedItemText(int32_t row) {
    const InputDefaultsState& d = Defaults();
    if (row < 1 || row > static_cast<int32_t>(kRows)) return {};
    return SjisCut(SjisCut(d.MxRangeData.DiaNames[At(row)] + "   ", 7) + d.BarGradeNames[At(row)], 17);
}

void SaveSpiralSettings(const SpiralShiyoRecord& r, const std::array<bool, 100>& checked,
                        const fs::path& workDir, const fs::path& progDir) {
    RecordWriter out;
    WriteFields(out, r);
    std::string flags(1, static_cast<char>(kRows));
    for (bool c : checked) flags += c ? '1' : '0';
    for (const fs::path* dir : {&workDir, &progDir}) {
        WriteIn(*dir, kSpiralShiyoFile, out.Bytes());
        WriteIn(*dir, kTeiCheckedIronFile, flags);
    }
}

}  // namespace tesk
