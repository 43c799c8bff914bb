#pragma once
// The printed list of opening types on landscape pages: 60 types a page in two blocks of 30
// rows side by side, each row the number, name, shape, wall beam and sizes a to e.

#include <string_view>
#include <vector>

#include "core/lists/Tategu.h"

namespace tesk {

class Canvas;

inline constexpr const char* kTateguPrintTitle = "建具開口";
inline constexpr int kTateguPrintRows = 30;                         // rows of a block
inline constexpr int kTateguPrintPageTypes = 2 * kTateguPrintRows;  // types of a page

// The rows that are printed: those with a shape, in order.
std::vector<TateguRow> TateguPrintList(const TateguRows& rows);
// Pages for that many types (none for none).
int TateguPageCount(std::size_t types);
// Page `page` (0-based) of the list on the canvas's page, with the project name in its footer.
void DrawTateguPage(Canvas& canvas, const std::vector<TateguRow>& types, int page,
                    std::string_view projectName);

}  // namespace tesk
