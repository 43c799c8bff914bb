#include "core/shiyo/ShiyoPageView.h"

#include <algorithm>
#include <span>

#include "core/base/BaseSub.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/base/ShiftJis.h"
#include "core/shiyo/ShiyoCopy.h"

namespace tesk {
namespace {

struct RowLabel {
    int row;
    const char* group;  // grid column 0; nullptr for none
    const char* caption;
};

constexpr const char* kHookGroup = "フック有無";
constexpr const char* kHookLegend = "有=1;無=0";
constexpr const char* kExtraGroup = "余長(d,m)";
constexpr const char* kAnchorGroup = "定着(d,m)";

constexpr RowLabel kFootingRows[] = {
    {2, nullptr, "継手(d,m)"},     {3, nullptr, "フック(d,m)"},  {4, nullptr, "捨ｺﾝﾌｶｼ(m)"},
    {5, nullptr, "地業ﾌｶｼ(m)"},    {6, nullptr, "ﾗｯﾌﾟﾙﾌｶｼ(m)"},  {7, nullptr, "かぶり長(m)"},
    {8, nullptr, "底かぶり長(m)"}, {9, kExtraGroup, "横ベース"}, {10, nullptr, "縦ベース"},
    {11, nullptr, "横ハカマ"},     {12, nullptr, "縦ハカマ"},    {13, nullptr, "ダイヤ"},
    {14, nullptr, "フープ"},       {15, kHookGroup, "横ベース"}, {16, kHookLegend, "縦ベース"},
    {17, nullptr, "横ハカマ"},     {18, nullptr, "縦ハカマ"},    {19, nullptr, "ダイヤ"},
    {20, nullptr, "フープ"},
};
constexpr RowLabel kBaseColumnRows[] = {
    {2, nullptr, "継手(d,m)"},   {3, nullptr, "フック(d,m)"}, {4, nullptr, "ﾌｶｼ(m)"},
    {5, nullptr, "かぶり長(m)"}, {6, kExtraGroup, "主筋"},    {7, nullptr, "補強筋"},
    {8, kHookGroup, "主筋"},     {9, kHookLegend, "補強筋"},
};
constexpr RowLabel kColumnRows[] = {
    {2, nullptr, "継手(d,m)"},      {3, nullptr, "フック(d,m)"}, {4, nullptr, "柱脚補強伸び"},
    {5, nullptr, "柱頭補強伸び"},   {6, nullptr, "かぶり長(m)"}, {7, "余長", "主筋"},
    {8, nullptr, "補強筋"},         {9, kHookGroup, "主筋"},     {10, kHookLegend, "補強筋"},
    {11, "間柱定着", "主筋上定着"}, {12, nullptr, "主筋下定着"},
};
constexpr RowLabel kSlabRows[] = {
    {2, nullptr, "継手(d,m)"},      {3, nullptr, "かぶり長(m)"},    {4, kAnchorGroup, "上筋梁へ(外端)"},
    {5, nullptr, "下筋梁へ(外端)"}, {6, nullptr, "上筋梁へ(内端)"}, {7, nullptr, "下筋梁へ(内端)"},
    {8, nullptr, "上筋GS梁へ"},     {9, nullptr, "下筋GS梁へ"},     {10, nullptr, "上筋BS梁へ"},
    {11, nullptr, "下筋BS梁へ"},    {12, nullptr, "上筋片持"},      {13, nullptr, "下筋片持"},
    {14, kExtraGroup, "トップ筋"},
};
constexpr RowLabel kWallRows[] = {
    {2, nullptr, "一般継手(縦筋)"},
    {3, nullptr, "一般継手(横筋)"},
    {4, nullptr, "耐圧壁継手(縦筋)"},
    {5, nullptr, "耐圧壁継手(横筋)"},
    {6, nullptr, "捨ｺﾝﾌｶｼ(m)"},
    {7, nullptr, "地業ﾌｶｼ(m)"},
    {8, nullptr, "かぶり長(m)"},
    {9, kAnchorGroup, "縦筋梁定着上部(外側）"},
    {10, nullptr, "縦筋梁定着上部(内側）"},
    {11, nullptr, "縦筋ｽﾗﾌﾞ定着上部(外側）"},
    {12, nullptr, "縦筋ｽﾗﾌﾞ定着上部(内側）"},
    {13, nullptr, "縦筋梁定着下部(外側）"},
    {14, nullptr, "縦筋梁定着下部(内側）"},
    {15, nullptr, "縦筋ｽﾗﾌﾞ定着下部(外側）"},
    {16, nullptr, "縦筋ｽﾗﾌﾞ定着下部(内側）"},
    {17, nullptr, "横筋柱定着(外側）"},
    {18, nullptr, "横筋柱定着(内側）"},
    {19, nullptr, "横筋壁定着(外側）"},
    {20, nullptr, "横筋壁定着(内側）"},
    {21, nullptr, "横筋端部"},
    {22, nullptr, "開口補強縦"},
    {23, nullptr, "開口補強横"},
    {24, nullptr, "開口補強斜"},
    {25, kExtraGroup, "テーパー部縦筋"},
    {26, nullptr, "           　縦辺 径"},
    {27, nullptr, "　　　         　ピッチ@"},
    {28, nullptr, "　　　         　長さ"},
    {29, nullptr, "           　横辺 径"},
    {30, nullptr, "　　    　     　ピッチ@"},
    {31, nullptr, "　　　         　長さ"},
};

// Rows 8..29 of the beam pages, in row order.
constexpr std::array<const char*, BeamFields::AnchorCount> kAnchorCaptions{
    "上筋柱へ/外端",    "上筋柱へ/内端",     "上筋(終端部)",      "下筋柱へ/外端",     "下筋柱へ/内端",
    "下筋(終端部)",     "上筋(柱巾大)/外端", "上筋(柱巾大)/内端", "下筋(柱巾大)/外端", "下筋(柱巾大)/内端",
    "上筋Ｇ梁へ/外端",  "上筋Ｇ梁へ/内端",   "下筋Ｇ梁へ/外端",   "下筋Ｇ梁へ/内端",   "上筋Ｂ梁へ/外端",
    "上筋Ｂ梁へ/内端",  "下筋Ｂ梁へ/外端",   "下筋Ｂ梁へ/内端",   "上筋片持先端",      "下筋片持先端",
    "上筋片持先端壁へ", "下筋片持先端壁へ"};
constexpr std::array<const char*, 10> kBeamHookCaptions{"主筋上筋", "主筋下筋", "端部上筋", "端部下筋",
                                                        "中央上筋", "中央下筋", "腹筋",     "ｽﾀｰﾗｯﾌﾟ",
                                                        "巾止筋",   "補助str"};
constexpr RowLabel kBeamTail[] = {
    {30, kExtraGroup, "端部トップ筋"}, {31, nullptr, "中央トップ筋"}, {32, nullptr, "腹筋"},
    {33, "ﾄｯﾌﾟ筋範囲上筋", "外端"},    {34, nullptr, "中央*"},        {35, nullptr, "内端"},
    {36, "ﾄｯﾌﾟ筋範囲下筋", "外端"},    {37, nullptr, "中央*"},        {38, nullptr, "内端"},
};
constexpr int kAnchorFirstRow = 8, kHookFirstRow = 39;

std::span<const RowLabel> TableOf(ShiyoPage page) {
    switch (page) {
        case ShiyoPage::Footing:
            return kFootingRows;
        case ShiyoPage::BaseColumn:
            return kBaseColumnRows;
        case ShiyoPage::Column:
            return kColumnRows;
        case ShiyoPage::RPlate:
        case ShiyoPage::Slab:
        case ShiyoPage::Doma:
            return kSlabRows;
        case ShiyoPage::Wall:
            return kWallRows;
        case ShiyoPage::GroundBeam:
        case ShiyoPage::Beam:
            break;
    }
    return kBeamTail;
}

const RowLabel* LabelOf(ShiyoPage page, int row) {
    for (const RowLabel& l : TableOf(page))
        if (l.row == row) return &l;
    return nullptr;
}

// The beam pages' own rows 2..7 (the beam lacks rows 6 and 7, and row 5 is its cover).
const char* BeamHeadCaption(ShiyoPage page, int row) {
    switch (row) {
        case 2:
            return "継手(d,m)";
        case 3:
            return "腹筋継手(d,m)";
        case 4:
            return "フック(d,m)";
        case 5:
            return page == ShiyoPage::GroundBeam ? "捨ｺﾝﾌｶｼ(m)" : "かぶり長(m)";
        case 6:
            return page == ShiyoPage::GroundBeam ? "地業ﾌｶｼ(m)" : nullptr;
        case 7:
            return page == ShiyoPage::GroundBeam ? "かぶり長(m)" : nullptr;
        default:
            return nullptr;
    }
}

// Rows whose field is kept in grade column 0 alone: the other grade columns show "***".
bool ColumnZeroOnly(ShiyoPage page, int row) {
    switch (page) {
        case ShiyoPage::Footing:
            return row >= 4 && row <= 8;
        case ShiyoPage::BaseColumn:
            return row == 4 || row == 5;
        case ShiyoPage::Column:
            return row == 6;
        case ShiyoPage::GroundBeam:
            return row >= 5 && row <= 7;
        case ShiyoPage::Beam:
            return row == 5;
        case ShiyoPage::Wall:
            return (row >= 6 && row <= 8) || (row >= 26 && row <= 31);
        case ShiyoPage::RPlate:
        case ShiyoPage::Slab:
        case ShiyoPage::Doma:
            return false;
    }
    return false;
}

constexpr std::size_t kStudOption = ColumnFields::StudHeight;
constexpr const char* kDefaultLayoutDistance = "0.075";

}  // namespace

std::string ShiyoRowGroup(ShiyoPage page, int row, bool topBarView) {
    if (row == 1) return "基本";
    if (IsBeamPage(page)) {
        if (row == kAnchorFirstRow) return topBarView ? "定着.トップ筋" : "定着. 主筋";
        if (row == kHookFirstRow) return kHookGroup;
        if (row == kHookFirstRow + 1) return kHookLegend;
    }
    const RowLabel* l = LabelOf(page, row);
    return l && l->group ? l->group : "";
}

std::string ShiyoRowCaption(ShiyoPage page, int row, bool topBarView) {
    if (row == 0) return "　規格　→";
    if (row == 1) return "圧接(D)以上";
    if (IsBeamPage(page)) {
        if (const char* head = BeamHeadCaption(page, row)) return head;
        const int k = row - kAnchorFirstRow;
        if (k >= 0 && k < BeamFields::AnchorCount)
            return (topBarView ? "T." : "") + std::string(kAnchorCaptions[static_cast<std::size_t>(k)]);
        const int h = row - kHookFirstRow;
        if (h >= 0 && h < static_cast<int>(kBeamHookCaptions.size()))
            return kBeamHookCaptions[static_cast<std::size_t>(h)];
    }
    const RowLabel* l = LabelOf(page, row);
    return l ? l->caption : "";
}

const ShiyoRule& PageValueRecord(const ShiyoData& data, const ShiyoCellTarget& target) {
    return data.Rules.At(target.page, 0, target.spec, target.namePage);
}

void SetPageFlag(ShiyoData& data, const ShiyoCellTarget& target, std::size_t offset, uint8_t value) {
    for (int g = 0; g < kShiyoGradeColumns; ++g)
        data.Rules.At(target.page, g, target.spec, target.namePage).SetFlag(offset, value);
}

void SetPageInt(ShiyoData& data, const ShiyoCellTarget& target, std::size_t offset, int32_t value) {
    for (int g = 0; g < kShiyoGradeColumns; ++g)
        data.Rules.At(target.page, g, target.spec, target.namePage).SetInt(offset, value);
}

void SetPageText(ShiyoData& data, const ShiyoCellTarget& target, std::size_t offset, std::string_view value) {
    for (int g = 0; g < kShiyoGradeColumns; ++g)
        data.Rules.At(target.page, g, target.spec, target.namePage).SetText(offset, value);
}

void PrepareShiyoPage(ShiyoData& data, const ShiyoCellTarget& target) {
    if (IsSlabPage(target.page) && PageValueRecord(data, target).Text(SlabFields::LayoutDistance).empty())
        SetPageText(data, target, SlabFields::LayoutDistance, kDefaultLayoutDistance);
}

bool ShiyoCellTakesNoValue(ShiyoPage page, int gridColumn, int row) {
    const int grade = gridColumn - 2;
    if (grade < 0 || grade >= kShiyoGradeColumns) return false;
    return (grade > 0 && ColumnZeroOnly(page, row)) || (IsSlabPage(page) && row == 3);
}

std::string ShiyoGridCellText(const ShiyoData& data, const ShiyoCellTarget& target, int gridColumn, int row,
                              const std::array<std::string, 101>& diaNames) {
    if (gridColumn == 0) return row == 0 ? std::string() : ShiyoRowGroup(target.page, row, target.topBarView);
    if (gridColumn == 1) return ShiyoRowCaption(target.page, row, target.topBarView);
    const int grade = gridColumn - 2;
    if (grade < 0 || grade >= kShiyoGradeColumns) return {};
    const ShiyoRule& rule = data.Rules.At(target.page, grade, target.spec, target.namePage);
    if (row == 0) return GradeHeader(data, target.page, target.spec, target.namePage, grade);
    if (row == 1) return WeldRowText(rule.WeldFromRow(), diaNames);
    if (ShiyoCellTakesNoValue(target.page, gridColumn, row)) return "***";
    if (target.page == ShiyoPage::Column && (row == 11 || row == 12) &&
        PageValueRecord(data, target).Flag(kStudOption) == 0)
        return {};
    const std::optional<ShiyoCellField> field = ShiyoRowField(target.page, row, target.topBarView);
    if (!field) return {};
    const ShiyoRule& record =
        field->gradeColumn >= 0 ? data.Rules.At(target.page, field->gradeColumn, target.spec, target.namePage)
                                : rule;
    switch (field->kind) {
        case ShiyoCellKind::Number:
            return FloatToStrUp2(record.Real(field->offset));
        case ShiyoCellKind::Flag:
            return record.Flag(field->offset) ? "1" : "0";
        case ShiyoCellKind::Length:
        case ShiyoCellKind::Extension:
        case ShiyoCellKind::Range:
        case ShiyoCellKind::Diameter:
        case ShiyoCellKind::Pitch:
            break;
    }
    return record.Text(field->offset);
}

const char* ShiyoPageLegend(ShiyoPage page) {
    switch (page) {
        case ShiyoPage::Footing:
            return "H(ベース高)";
        case ShiyoPage::BaseColumn:
        case ShiyoPage::Column:
            return "G(接続する梁成";
        case ShiyoPage::GroundBeam:
        case ShiyoPage::Beam:
            return " C(定着する柱の巾） G(定着する梁の巾） A(梁巾）,H(梁成）L(スパン長)  "
                   "W(壁厚...片持先端壁への時のみ）";
        case ShiyoPage::Wall:
            return " G(接続する上下の梁の梁成) ";
        case ShiyoPage::RPlate:
        case ShiyoPage::Slab:
        case ShiyoPage::Doma:
            break;
    }
    return "H(スラブ厚)  G (梁巾）";
}

bool SetDesignatedName(ShiyoData& data, ShiyoPage page, int spec, int namePage, std::string_view typed) {
    const std::string_view trimmed = Trim(typed, kBlankOrControl);
    // Compared as stored: two names that differ only past the sixth byte would be one name.
    const std::string name = SjisCut(trimmed, 6);
    if (!name.empty()) {
        for (int other = 0; other < kShiyoNamePages; ++other) {
            if (other != namePage && data.Rules.PageName(page, spec, other) == name) {
                Messages().Error(std::string(trimmed) + "は重複しています");
                return false;
            }
        }
    }
    data.Rules.PageName(page, spec, namePage) = name;
    return true;
}

ShiyoGridEnter EnterShiyoGridCell(ShiyoData& data, const ShiyoCellTarget& target, int gridColumn, int row,
                                  std::string_view typed, const std::function<std::string(int, int)>& cell,
                                  const std::array<std::string, 101>& diaNames, bool windowKey) {
    const int down = std::min(row + 1, kShiyoLastGridRow);
    // Judged by the page, not by the grid's text: a typed-over "***" cell still writes nothing.
    if (ShiyoCellTakesNoValue(target.page, gridColumn, row) || cell(1, row).empty())
        return {std::nullopt, down};

    std::string text(typed);
    if (!text.empty()) {
        const char mark = text.back();
        if (mark == '-' && row >= 2) {
            text = cell(gridColumn, row - 1);
        } else if (mark == '<' && gridColumn >= 3) {
            text = cell(gridColumn - 1, row);
        } else if (mark == '>' && gridColumn < kShiyoGradeColumns + 1) {
            text = cell(gridColumn + 1, row);
        } else if (mark == '/' && row < kShiyoLastGridRow) {
            text = cell(gridColumn, row + 1);
        }
    }
    ShiyoGridEnter result;
    result.Text = StoreShiyoCell(data, target, gridColumn, row, text, diaNames);
    result.NextRow = row < kShiyoLastGridRow && !result.Text->empty() ? row + 1 : row;

    int skip = 0;
    if (!windowKey) {
        if (target.page == ShiyoPage::Beam && row == 5) skip = 2;
    } else {
        struct Skip {
            ShiyoPage page;
            int row, rows;
        };
        static constexpr Skip kSkips[] = {
            {ShiyoPage::Footing, 6, 1},    {ShiyoPage::GroundBeam, 6, 1}, {ShiyoPage::Wall, 6, 1},
            {ShiyoPage::BaseColumn, 4, 1}, {ShiyoPage::RPlate, 2, 1},     {ShiyoPage::Slab, 2, 1},
            {ShiyoPage::Doma, 2, 1},       {ShiyoPage::Column, 5, 1},     {ShiyoPage::Beam, 4, 3},
        };
        for (const Skip& s : kSkips)
            if (s.page == target.page && s.row == row) skip = s.rows;
    }
    result.NextRow = std::min(result.NextRow + skip, kShiyoLastGridRow);
    return result;
}

}  // namespace tesk
