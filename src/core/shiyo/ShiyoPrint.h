#pragma once
// The two prints of the shiyo sheet, one landscape page each: the member page on show and the
// coefficient table. Both copy a grid of the window cell by cell into one ruled frame.

#include <functional>
#include <string>
#include <string_view>

#include "core/shiyo/ShiyoData.h"

namespace tesk {

class Canvas;

inline constexpr int kShiyoGridRows = 49;  // rows of the member grid, which set the frame of both prints
inline constexpr int kShiyoGridColumns = 12;
inline constexpr int kCoefficientColumns = 10, kCoefficientRows = 31;

// The text a grid of the window holds in (column, row).
using ShiyoGridText = std::function<std::string(int column, int row)>;

// "35d(〃)" when both anchorages are equal, else "35d(40d)"; empty when both are.
std::string AnchorPairText(std::string_view main, std::string_view top);

// The member page: spec, page and name page as shown; `grid` gives the member grid's texts.
// Beam pages print both anchorages of rows 8..29; grade columns without a grade are left out.
void PrintShiyoMemberPage(Canvas& canvas, const ShiyoData& data, int spec, ShiyoPage page, int namePage,
                          const ShiyoGridText& grid);
// The coefficient table of the shiyo set; columns without a symbol are left out.
void PrintShiyoCoefficients(Canvas& canvas, const ShiyoData& data, int spec, const ShiyoGridText& table);

}  // namespace tesk
