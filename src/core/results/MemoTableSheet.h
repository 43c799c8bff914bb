#pragma once
// The table sheet of the marker and slit reports: a landscape page of 14 columns and 39 lines
// on the memo page frame, with the report's title above and below, the date line, the page
// number and the grid's rules. Column 0 holds the row names, column 1 the row totals, columns
// 2..13 up to 12 data columns; line 0 the column names, then the totals and the data lines down
// to line 37, as each report places them. Also the text table the reports are built in before
// they are printed or written, and the reader of their source files.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/RecordStream.h"
#include "core/calc/CalcLevels.h"
#include "core/calc/CalcRecords.h"
#include "core/results/MemoPageFrame.h"

namespace tesk {

class Canvas;

// The sheets of one print job; each draws one page and numbers it when it is drawn, so the
// jobs are drawn in order.
using MemoSheetDrawer = std::function<void(Canvas&)>;
struct MemoPrintJob {
    std::vector<MemoSheetDrawer> Sheets;
};
using MemoPrintJobs = std::vector<MemoPrintJob>;

// A table of texts of a fixed size, every cell empty after Resize.
class MemoTextGrid {
  public:
    void Resize(int32_t columns, int32_t rows);
    int32_t ColCount() const { return columns_; }
    int32_t RowCount() const { return rows_; }
    std::string& Cell(int32_t column, int32_t row);
    const std::string& Cell(int32_t column, int32_t row) const;

  private:
    int32_t columns_ = 0, rows_ = 0;
    std::vector<std::string> cells_;
};

inline constexpr int32_t kSheetDataColumns = 12;  // columns 2..13

// The geometry of one sheet on a canvas; making it sets the font and PrintUnit.
class MemoTableSheet {
  public:
    explicit MemoTableSheet(Canvas& c);

    // A text at grid column and line, and half a line lower.
    void Text(int32_t column, int32_t line, std::string_view text);
    void TextHalfLineDown(int32_t column, int32_t line, std::string_view text);
    // The title above the grid and the footer below it, the date line, the page number (which
    // advances the run's counter) and the rule under it.
    void Frame(std::string_view title, std::string_view footer);
    // The outline, the column rules and the line rules; `thickLines` are drawn with pen 4.
    void Rules(std::initializer_list<int32_t> thickLines);

  private:
    Canvas& c_;
    MemoPageFrame f_;
    MemoPageGrid g_;
    int32_t bottom_, dx_, dy_;
};

// The records of a counted result file of the folder: none when it is missing; nullopt after
// the message naming a file that is damaged or cannot be read.
template <class R>
std::optional<std::vector<R>> ReadReportRecords(const FolderListing& dir, const std::string& name) {
    try {
        const std::optional<std::string> bytes = ReadIfPresent(dir, name);
        if (!bytes) return std::vector<R>{};
        return ReadCountedRecords<R>(*bytes);
    } catch (const FileError& e) {
        ShowFileError(e);
    } catch (const RecordError&) {
        Messages().Error(std::string(kResultBrokenMessage) + "\r" + name);
    }
    return std::nullopt;
}

// How many pieces of `per` hold `count`, at least `least`.
int32_t PiecesOf(int32_t count, int32_t per, int32_t least = 0);

}  // namespace tesk
