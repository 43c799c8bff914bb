#include "core/composite/MashiBasisPages.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/base/EntryCheck.h"
#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace {

// A typed text into its field: cut to the field, an empty text stored as "0".
template <std::size_t N>
void StoreText(FszStr<N>& field, const std::string& text) {
    field.Set(text.empty() ? "0" : text);
}

IronRow& RowOf(SlitPatternRecord& p, int row) {
    return row == 0 ? p.Dowels : row == 1 ? p.ReinforcementA : p.ReinforcementB;
}

FszStr<100>& FormulaOf(SlitPatternRecord& p, int row) {
    return row == 0 ? p.DowelFormula : row == 1 ? p.FormulaA : p.FormulaB;
}

bool Vertical(int pattern) { return pattern % 4 < 2; }
bool DoubleBars(int pattern) { return pattern >= 4; }

// The thirteen lines of a pattern on the slit sheet.
std::array<std::string, 13> SheetLines(const SlitGroupTexts& g, int pattern, const std::string& anchoring) {
    std::string rowB = g.Counts[2];
    if (g.SamePitch)
        rowB = pattern == 7        ? "壁縦筋と同ピ ッチ"
               : Vertical(pattern) ? "壁横筋と同じピッチ"
                                   : "壁縦筋と同じピッチ";
    std::array<std::string, 13> lines{"壁端部からのスリット位置の逃げが" + g.Width + "mm",
                                      "以下の場合、スリット位置の逃げはゼロとする",
                                      anchoring,
                                      g.Sizes[0],
                                      g.Counts[0],
                                      g.Formulas[0],
                                      "",
                                      g.Sizes[1],
                                      g.Counts[1],
                                      g.Formulas[1],
                                      g.Sizes[2],
                                      rowB,
                                      g.Formulas[2]};
    if (DoubleBars(pattern)) {
        lines[5] = g.DowelLayout == 1 ? "ダブル" : "シングル";
        lines[6] = g.Formulas[0];
    }
    return lines;
}

}  // namespace

int32_t RulesPageFor(int32_t complexMode, const WallLstRecord& workWall, int32_t rulesPage) {
    if (complexMode == kComplexThickeningMode) return kThickeningPage;
    if (complexMode == kComplexSlitMode)
        return workWall.SingleDouble == 1 ? kSingleSlitPage : kDoubleSlitPage;
    return rulesPage;
}

ThickeningTexts FillThickeningTexts(const MashiBasisRecord& basis, const MashiBasisSubRecord& sub) {
    ThickeningTexts t;
    t.ed70 = basis.MinThickness.Text();
    t.ed350 = basis.NarrowWidth.Text();
    t.edD16 = basis.CornerDia.Text();
    t.ed2 = basis.NarrowCount.Text();
    t.ed3 = basis.WideCount.Text();
    t.ed0 = basis.Anchorage.Text();
    t.ed35a = basis.StirrupExtensions[0].Text();
    t.ed35aa = basis.StirrupExtensions[1].Text();
    t.ed35b = basis.StirrupExtensions[2].Text();
    t.ed35c = basis.StirrupExtensions[3].Text();
    t.edKataPitch = basis.CornerPitch.Text();
    t.ed0Sub = sub.Additions[0].Text();
    t.edma = sub.Additions[1].Text();
    t.edmaa = sub.Additions[2].Text();
    t.edmcc = sub.Additions[3].Text();
    const std::string plain = sub.PlainNames.Text();
    t.CheckBox1 = !plain.empty() && plain != "0";
    t.RadioGroup13 = basis.CornerDiaMode;
    t.ByCount = basis.ByCount != 0;
    return t;
}

ThickeningTexts InitialThickeningTexts(std::string_view keptPitch) {
    ThickeningTexts t;
    t.ed70 = "70";
    t.ed350 = "350";
    t.edD16 = "D16";
    t.ed2 = "2";
    t.ed3 = "3";
    t.ed0 = t.ed0Sub = "0";
    t.ed35a = t.ed35aa = t.ed35b = t.ed35c = "35";
    t.edma = t.edmaa = t.edmcc = "0";
    t.edKataPitch = keptPitch;
    t.RadioGroup13 = 0;
    t.ByCount = true;
    return t;
}

BarSlot SlitRowSlot(int pattern, int row) { return 10 + 8 * row + pattern; }

BarRows SlitBarRows(CompositeRules& rules) {
    // The thickening rows are not the window's; a scratch record stands for them.
    static MashiconRecord unused;
    return BarRows{unused, rules.SlitPatterns};
}

void StoreSlitFormula(CompositeRules& rules, int pattern, int row, std::string_view text) {
    FormulaOf(rules.SlitPatterns[static_cast<std::size_t>(pattern)], row).Set(text);
}

SlitGroupTexts FillSlitGroup(CompositeRules& rules, int pattern) {
    SlitPatternRecord& p = rules.SlitPatterns[static_cast<std::size_t>(pattern)];
    SlitGroupTexts g;
    g.Width = std::to_string(p.Width);
    g.Anchoring = p.Anchoring;
    const BarRows rows = SlitBarRows(rules);
    for (int r = 0; r < 3; ++r) {
        const auto k = static_cast<std::size_t>(r);
        const IronRow& row = RowOf(p, r);
        BarDiaName(row.Dia1, row.Dia2, g.Sizes[k]);
        g.Counts[k] = FormatCountPitch(rows, row.Number1, row.Number2, row.NumberKind, row.PitchMode,
                                       SlitRowSlot(pattern, r));
        g.Formulas[k] = FormulaOf(p, r).Text();
    }
    g.SamePitch = p.BTakesWallBars != 0;
    g.DowelLayout = std::max(p.DowelLayout, 0);
    g.NoExtraDowel = rules.SashiOptions.Flags[static_cast<std::size_t>(pattern)] != 0;
    return g;
}

bool CornerBarValid(std::string_view text) {
    const auto& names = Defaults().MxRangeData.DiaNames;
    return std::find(names.begin() + 1, names.end(), text) != names.end();
}

std::vector<std::string> SlitTypeGridRows(const SlitTypeList& types) {
    std::vector<std::string> rows(kSlitTypeRows);
    const SlitTypeList shown = types.empty() ? DefaultSlitTypeNames() : types;
    for (std::size_t i = 0; i < shown.size() && i < rows.size(); ++i) rows[i] = shown[i].Name.Text();
    return rows;
}

SlitTypeList SlitTypesFromGrid(const std::vector<std::string>& rows) {
    SlitTypeList types;
    for (const std::string& name : rows)
        if (!name.empty()) types.emplace_back().Name.Set(name);
    return types;
}

bool CloseRulesWindow(CompositeRules& rules, const ThickeningTexts& t, const SlitGroupTable& groups,
                      const std::vector<std::string>& slitTypeRows, int32_t rulesPage,
                      const std::filesystem::path& workDir, const std::filesystem::path& progDir) {
    if (!CornerBarValid(t.edD16)) {
        Messages().Error(kCornerBarMessage);
        return false;
    }
    // Every width before anything is stored, so that a bad one leaves all files as they were.
    std::array<int32_t, kSlitPatterns> widths{};
    for (std::size_t p = 0; p < groups.size(); ++p) {
        const std::optional<int32_t> w =
            CheckedInt(groups[p].Width.empty() ? "0" : groups[p].Width, std::nullopt);
        if (!w) return false;
        widths[p] = *w;
    }

    MashiBasisRecord& b = rules.MashiBasisData;
    StoreText(b.MinThickness, t.ed70);
    StoreText(b.NarrowWidth, t.ed350);
    StoreText(b.CornerDia, t.edD16);
    StoreText(b.NarrowCount, t.ed2);
    StoreText(b.WideCount, t.ed3);
    StoreText(b.Anchorage, t.ed0);
    StoreText(b.StirrupExtensions[0], t.ed35a);
    StoreText(b.StirrupExtensions[1], t.ed35aa);
    StoreText(b.StirrupExtensions[2], t.ed35b);
    StoreText(b.StirrupExtensions[3], t.ed35c);
    StoreText(b.CornerPitch, t.edKataPitch);
    b.CornerDiaMode = t.RadioGroup13;
    b.ByCount = t.ByCount ? 1 : 0;
    MashiBasisSubRecord& s = rules.MashiBasisSubData;
    StoreText(s.Additions[0], t.ed0Sub);
    StoreText(s.Additions[1], t.edma);
    StoreText(s.Additions[2], t.edmaa);
    StoreText(s.Additions[3], t.edmcc);
    s.PlainNames.Set(t.CheckBox1 ? "1" : "0");

    rules.SlitTypes = SlitTypesFromGrid(slitTypeRows);
    const SlitPatternTable codes = DefaultSlitPatterns();
    for (std::size_t p = 0; p < groups.size(); ++p) {
        SlitPatternRecord& r = rules.SlitPatterns[p];
        const SlitGroupTexts& g = groups[p];
        r.Width = widths[p];
        r.Code = codes[p].Code;
        r.Anchoring = g.Anchoring;
        r.BTakesWallBars = g.SamePitch ? 1 : 0;
        r.DowelLayout = DoubleBars(static_cast<int>(p)) ? g.DowelLayout : -1;
        rules.SashiOptions.Flags[p] = g.NoExtraDowel ? 1 : 0;
    }

    try {
        SaveCompositeRules(rules, workDir);
    } catch (const FileError& e) {
        ShowFileError(e);
        return false;
    }
    try {
        if (rulesPage == kThickeningPage) {
            if (Messages().Ask(kSharedThickeningQuestion, MsgButtons::YesNo) == MsgResult::Yes)
                SaveSharedThickeningRules(rules, progDir);
        } else if (rulesPage == kSingleSlitPage || rulesPage == kDoubleSlitPage) {
            if (Messages().Ask(kSharedSlitQuestion, MsgButtons::YesNo) == MsgResult::Yes)
                SaveSharedSlitRules(rules, progDir);
        }
    } catch (const FileError& e) {
        ShowFileError(e);  // the project has its rules; only the shared copies are missing
    }
    return true;
}

void DrawSlitSheet(Canvas& canvas, const SlitGroupTable& groups,
                   const std::array<std::string, kSlitPatterns>& anchoring) {
    const int w = canvas.PageWidth() - 100, h = canvas.PageHeight() - 100;
    AppState().PrintUnit = w * 89 / 1000;
    const int m = AppState().PrintUnit / 120;
    const int t = h * 25 / 300;
    const int c = (w - m) / 4;
    const int l = (h - t) / 40;
    canvas.font.fixedPitch = true;
    canvas.pen.width = 2;
    static constexpr const char* kTitles[4] = {"垂直スリットパタン１", "垂直スリットパタン２",
                                               "水平スリットパタン１", "水平スリットパタン２"};
    static constexpr const char* kRowLabels[3] = {"差し筋", "補強筋Ａ", "補強筋Ｂ"};
    for (int p = 0; p < kSlitPatterns; ++p) {
        const int x0 = m + (p % 4) * c;
        const int top = t + (p / 4) * 20 * l + t / 12;
        if (p % 4 == 0) {
            canvas.font.size = 12;
            canvas.TextOut(
                x0, top,
                p == 0 ? "構造スリット仕様（シングル配筋の壁）" : "構造スリット仕様（ダブル配筋の壁）");
        }
        canvas.font.size = 10;
        canvas.TextOut(x0, top + 2 * l, std::string("<") + kTitles[p % 4] + ">");
        const auto lines =
            SheetLines(groups[static_cast<std::size_t>(p)], p, anchoring[static_cast<std::size_t>(p)]);
        for (int n = 0; n < 13; ++n) {
            const int y = top + (n + 4) * l;
            canvas.TextOut(n < 2 ? x0 : x0 + c / 4, y, lines[static_cast<std::size_t>(n)]);
            if (n == 3 || n == 7 || n == 10) canvas.TextOut(x0, y, kRowLabels[n == 3 ? 0 : n == 7 ? 1 : 2]);
        }
    }
}

}  // namespace tesk
