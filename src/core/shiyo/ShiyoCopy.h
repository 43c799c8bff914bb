#pragma once
// Copies inside the shiyo sheet as the window holds it: a whole shiyo into another, a name
// page into another, one grade column over another, and the removal of a grade column.
// Nothing reaches the files before the window closes.

#include <string>
#include <string_view>

#include "core/shiyo/ShiyoData.h"

namespace tesk {

inline constexpr const char* kCopySymbolsQuestion = "係数登録データもコピーしてもよろしいですか？";

// Asks "<current>　に<source>　のデータをコピーしてもよろしいですか？" and on Yes copies every rule
// record and page name of `source` into `current`, the coefficient table only after a second
// Yes, and the EG record. The names of the shiyo, the large-column conditions, the footing-joint
// rules, the marker names and the floor settings stay. True when something was copied.
bool CopyShiyoSpec(ShiyoData& data, int current, int source);

// Asks "<caption>に<page name>　のデータをコピーしてもよろしいですか？" and on Yes copies every grade
// column of name page `source` over `current` (page names stay). True when copied.
bool CopyShiyoNamePage(ShiyoData& data, ShiyoPage page, int spec, int current, int source,
                       std::string_view currentCaption);

// The grade column a member-grid column stands for (grid column 2 is grade column 0), or -1.
int GradeOfGridColumn(int gridColumn);
// The header of grade column `grade` on the page: "規格なし" for column 0, else its grade name.
std::string GradeHeader(const ShiyoData& data, ShiyoPage page, int spec, int namePage, int grade);

// The column copy of the member grid's context menu: a source column, then pastes; the label
// over the grid tells what was copied where.
struct GradeColumnCopy {
    int Source = 0;  // 規格なし until a column is copied
    std::string Label;
};
void CopyGradeColumn(GradeColumnCopy& copy, const ShiyoData& data, ShiyoPage page, int spec, int namePage,
                     int gridColumn);
// The source record over grade column of `gridColumn`, which keeps its grade name. False over
// a column without a grade.
bool PasteGradeColumn(GradeColumnCopy& copy, ShiyoData& data, ShiyoPage page, int spec, int namePage,
                      int gridColumn);
// After "<grade>を削除してもいいですか？" (Yes / Cancel), grade column 1..9 of the page goes and
// the later ones move one column left; the last is emptied. The label is emptied in any case.
bool DeleteGradeColumn(GradeColumnCopy& copy, ShiyoData& data, ShiyoPage page, int spec, int namePage,
                       int gridColumn);

}  // namespace tesk
