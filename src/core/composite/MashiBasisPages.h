#pragma once
// The pages of the thickening and slit rules window as texts: filled from the rules, checked
// and taken back when the window closes, and the printed slit sheet of the eight patterns.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Canvas.h"
#include "core/composite/BarNotation.h"
#include "core/composite/CompositeRules.h"
#include "core/lists/LstRecords.h"

namespace tesk {

// The pages of the window; 0 before any page was chosen.
enum RulesPageKind : int32_t {
    kNoRulesPage = 0,
    kThickeningPage = 1,
    kSingleSlitPage = 2,
    kDoubleSlitPage = 3
};

// The composite window's modes that choose a page.
inline constexpr int32_t kComplexThickeningMode = 1;
inline constexpr int32_t kComplexSlitMode = 3;

inline constexpr const char* kCornerBarMessage = "肩筋の鉄筋種類が不適当です。再入力してください。";
inline constexpr const char* kSharedThickeningQuestion =
    "梁打増補強要領の仕様を共有データとして保存しますか？";
inline constexpr const char* kSharedSlitQuestion =
    "構造スリット（シングル/ダブル配筋の壁）の仕様を共有データとして保存しますか？";

// The thickening page by its fields.
struct ThickeningTexts {
    std::string ed70, ed350, edD16, ed2, ed3, ed0, ed35a, ed35aa, ed35b, ed35c, edKataPitch;
    std::string ed0Sub, edma, edmaa, edmcc;
    bool CheckBox1 = false;    // special bar names back to D
    int32_t RadioGroup13 = 0;  // the corner-bar diameter mode
    bool ByCount = true;       // RadioGroup14: count, else pitch
};

// One slit pattern's group; the rows are the dowels, reinforcement A and reinforcement B.
struct SlitGroupTexts {
    std::string Width;
    int32_t Anchoring = 0;
    std::array<std::string, 3> Sizes, Counts, Formulas;
    bool SamePitch = false;     // reinforcement B at the wall bars' pitch
    int32_t DowelLayout = 0;    // 0 single, 1 double (double-bar patterns)
    bool NoExtraDowel = false;  // the dowel count by pitch gets no extra bar
};
using SlitGroupTable = std::array<SlitGroupTexts, kSlitPatterns>;

inline constexpr int kSlitTypeRows = 100;

// The page an opening shows: the thickening page from the thickening mode, from the slit mode
// the page of the wall last looked up (single or double bars), else the page shown before.
int32_t RulesPageFor(int32_t complexMode, const WallLstRecord& workWall, int32_t rulesPage);

ThickeningTexts FillThickeningTexts(const MashiBasisRecord& basis, const MashiBasisSubRecord& sub);
// The initial values of the thickening page; the pitch field keeps its text.
ThickeningTexts InitialThickeningTexts(std::string_view keptPitch);
SlitGroupTexts FillSlitGroup(CompositeRules& rules, int pattern);

// The bar slot of a pattern's row (0 dowels, 1 reinforcement A, 2 reinforcement B).
BarSlot SlitRowSlot(int pattern, int row);
BarRows SlitBarRows(CompositeRules& rules);
// A row's length formula as typed, cut to 100 bytes.
void StoreSlitFormula(CompositeRules& rules, int pattern, int row, std::string_view text);

// True when the text is one of the project's bar diameter names, exactly.
bool CornerBarValid(std::string_view text);

// Rows 1..100 of the slit type grid: the names in order; an empty list shows the two default
// names, which the names replace otherwise.
std::vector<std::string> SlitTypeGridRows(const SlitTypeList& types);
// The non-empty rows in order, each cut to 20 bytes.
SlitTypeList SlitTypesFromGrid(const std::vector<std::string>& rows);

// The window's close: the corner bar and every slit width are checked before anything is
// stored (a refusal shows its message; the result is then false and the window stays open);
// then the pages go into the rules, the five project files are written as one set and the
// page shown last asks whether its rules become the shared copies. A file that cannot be
// written is shown; the result is then false too.
bool CloseRulesWindow(CompositeRules& rules, const ThickeningTexts& thickening, const SlitGroupTable& groups,
                      const std::vector<std::string>& slitTypeRows, int32_t rulesPage,
                      const std::filesystem::path& workDir, const std::filesystem::path& progDir);

// The slit sheet: the eight groups as the controls stand, with the caption of each pattern's
// chosen anchoring item, on one landscape page.
void DrawSlitSheet(Canvas& canvas, const SlitGroupTable& groups,
                   const std::array<std::string, kSlitPatterns>& anchoring);

}  // namespace tesk
