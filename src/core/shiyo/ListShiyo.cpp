#include "core/shiyo/ListShiyo.h"

#include <algorithm>

#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/lists/LstEntry.h"
#include "core/shiyo/ShiyoFiles.h"

namespace tesk {

bool ReadConcreteTypeNames(const std::filesystem::path& dir,
                           std::array<std::string, kConcreteTypeCount>& names) {
    names = {};
    try {
        if (auto bytes = ReadIfPresent(dir, kShiyoTypeFile)) {
            // A short file holds the first names only; the rest reads as zero bytes.
            bytes->resize(std::max(bytes->size(), ShiyoTypeRecord::Size), '\0');
            ShiyoTypeRecord types;
            RecordReader in(*bytes);
            types.Read(in);
            names = types.ConcreteNames;
        }
        return true;
    } catch (const RecordError&) {
        Messages().Error(std::string(kShiyoBrokenMessage) + "\r\n" + kShiyoTypeFile);
    } catch (const FileError& e) {
        ShowFileError(e);
    }
    return false;
}

void ReadListShiyo(ListMenu& m, const std::filesystem::path& progDir) {
    m.SpecSymbols = {};
    ReadConcreteTypeNames(m.Dir, m.ConcreteNames);
    try {
        auto bytes = ReadIfPresent(m.Dir, kShiyoKikakuFile);
        if (!bytes) bytes = ReadIfPresent(progDir, kShiyoKikakuFile);
        // The five symbol blocks close the file; a shorter file has none.
        constexpr std::size_t symbols = kShiyoKikakuSize - kShiyoSpecCount * ShiyoSymbolBlock::Size;
        if (!bytes || bytes->size() < kShiyoKikakuSize) return;
        RecordReader in(std::string_view(*bytes).substr(symbols));
        ShiyoMarkerNames markers;
        for (int s = 0; s < kShiyoSpecCount; ++s) {
            ShiyoSymbolTable table;
            ShiyoSymbolBlock::Read(in, table, markers);
            std::copy(table.Symbols.begin(), table.Symbols.end(),
                      m.SpecSymbols.begin() + static_cast<std::ptrdiff_t>(s * kSymbolCount));
        }
    } catch (const FileError& e) {
        ShowFileError(e);
    }
}

}  // namespace tesk
