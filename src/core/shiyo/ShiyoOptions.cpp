#include "core/shiyo/ShiyoOptions.h"

#include "core/base/Messages.h"
#include "core/base/ShiftJis.h"
#include "core/shiyo/ShiyoPageView.h"

namespace tesk {
namespace {

constexpr const char* kDefaultDistance = "0.075";
constexpr std::size_t kTextBytes = 11;
constexpr std::size_t kBigColumnBytes = 12;
constexpr int kOpeningKinds = 5;

// The flag a check box writes on a page; nullopt where the box does nothing.
std::optional<std::size_t> OptionOffset(ShiyoPage page, ShiyoOption option) {
    const bool beam = IsBeamPage(page);
    switch (option) {
        case ShiyoOption::Option1:
            if (beam) return BeamFieldsOf(page).fullAnchor;
            if (page == ShiyoPage::Column) return ColumnFields::NoFloorJoint;
            if (page == ShiyoPage::Wall) return WallFields::Options;
            if (IsSlabPage(page)) return SlabFields::Flags;
            return std::nullopt;
        case ShiyoOption::Option2:
            if (beam) return BeamFieldsOf(page).noStagger;
            if (page == ShiyoPage::Column) return ColumnFields::StudHeight;
            if (page == ShiyoPage::Wall) return WallFields::Options + 1;
            if (IsSlabPage(page)) return SlabFields::Flags + 1;
            return std::nullopt;
        case ShiyoOption::Option3:
            if (page == ShiyoPage::Column) return ColumnFields::TopStopAtBeam;
            if (page == ShiyoPage::Wall) return WallFields::Options + 2;
            if (IsSlabPage(page)) return SlabFields::Flags + 3;
            return std::nullopt;
        case ShiyoOption::Option4:
            if (IsSlabPage(page)) return SlabFields::LayoutFromDistance;
            return std::nullopt;
        case ShiyoOption::StopAtFooting:
            if (page == ShiyoPage::BaseColumn) return BaseColumnFields::StopAtFooting;
            return std::nullopt;
        case ShiyoOption::TopSameAsMain:
            if (beam) return BeamFieldsOf(page).topSameAsMain;
            return std::nullopt;
    }
    return std::nullopt;
}

std::string& BigColumnOf(ShiyoData& data, const ShiyoCellTarget& target) {
    auto& conditions = target.page == ShiyoPage::GroundBeam ? data.BigColumn.GroundBeam : data.BigColumn.Beam;
    return conditions.at(static_cast<std::size_t>(target.spec));
}

ShiyoRule& ColumnZero(ShiyoData& data, const ShiyoCellTarget& target) {
    return data.Rules.At(target.page, 0, target.spec, target.namePage);
}

}  // namespace

ShiyoOptionBand OptionBandOf(ShiyoPage page, std::string_view distance) {
    ShiyoOptionBand band;
    const auto show = [&band](int box, const char* caption) {
        band.Shown[static_cast<std::size_t>(box)] = true;
        band.Captions[static_cast<std::size_t>(box)] = caption;
    };
    switch (page) {
        case ShiyoPage::Footing:
            break;
        case ShiyoPage::BaseColumn:
            band.BaseColumnControls = true;
            band.Height = 75;
            break;
        case ShiyoPage::RPlate:
        case ShiyoPage::Slab:
        case ShiyoPage::Doma:
            show(1, "必ず梁内でとる");
            show(2, "ピッチ計算でプラス１しない(モチアミ配筋のみ)");
            show(3, "");
            band.Captions[3] = EdgeDistanceCaption(distance, false);
            band.Height = 75;
            break;
        case ShiyoPage::GroundBeam:
        case ShiyoPage::Beam:
            show(0, "鉄筋は全定着とする");
            show(1, "主筋の継手位置にずらしを設けない");
            band.BeamPanel = true;
            break;
        case ShiyoPage::Column:
            show(0, "各階１箇所の継ぎ手を計上しない");
            show(1, "柱高を上下の梁間とする（間柱）");
            show(2, "最上階の柱主筋は梁底でとめる");
            band.TopStopChoice = true;
            band.Height = 110;
            break;
        case ShiyoPage::Wall:
            show(0, "各階１箇所の継ぎ手を計上しない");
            show(1, "縦筋のピッチ計算でプラス１しない");
            show(2, "開口補強縦筋の長さを壁縦筋と同じ計算を行う（壁高＋継手(定着))");
            band.WallPanel = true;
            band.Height = 75;
            break;
    }
    return band;
}

std::string EdgeDistanceText(const ShiyoData& data, const ShiyoCellTarget& target) {
    const std::string text = PageValueRecord(data, target).Text(SlabFields::LayoutDistance);
    return text.empty() ? kDefaultDistance : text;
}

std::string EdgeDistanceCaption(std::string_view distance, bool left) {
    return "端部から" + std::string(distance) + (left ? "mから割り付ける" : "mの位置まで割り付ける →値変更=");
}

bool OptionTicked(const ShiyoData& data, const ShiyoCellTarget& target, ShiyoOption option) {
    const std::optional<std::size_t> offset = OptionOffset(target.page, option);
    return offset && PageValueRecord(data, target).Flag(*offset) != 0;
}

int ChoiceIndex(const ShiyoData& data, const ShiyoCellTarget& target, ShiyoChoice choice) {
    const ShiyoRule& record = PageValueRecord(data, target);
    switch (choice) {
        case ShiyoChoice::BaseColumnJoint:
            return target.page == ShiyoPage::BaseColumn ? record.Int(BaseColumnFields::JointChoice) : 0;
        case ShiyoChoice::TopStop:
            return target.page == ShiyoPage::Column && record.Flag(ColumnFields::TopStopLowest) == 1 ? 0 : 1;
        case ShiyoChoice::WallUBars:
            break;
    }
    return target.page == ShiyoPage::Wall ? record.Int(WallFields::UMode) : 0;
}

bool TopStopChoiceEnabled(const ShiyoData& data, const ShiyoCellTarget& target) {
    return target.page == ShiyoPage::Column && OptionTicked(data, target, ShiyoOption::Option3);
}

bool ClickOption(ShiyoData& data, ShiyoCellTarget& target, ShiyoOption option, bool ticked) {
    const std::optional<std::size_t> offset = OptionOffset(target.page, option);
    if (!offset) return false;
    SetPageFlag(data, target, *offset, ticked ? 1 : 0);
    if (option == ShiyoOption::Option2) target.topBarView = false;
    if (option == ShiyoOption::TopSameAsMain && ticked) {
        const std::size_t anchor = BeamFieldsOf(target.page).anchor;
        for (int g = 0; g < kShiyoGradeColumns; ++g) {
            ShiyoRule& rule = data.Rules.At(target.page, g, target.spec, target.namePage);
            for (std::size_t i = 0; i < BeamFields::AnchorCount; ++i) {
                const std::size_t main = anchor + i * kTextBytes;
                rule.SetText(main + BeamFields::TopBarOffset, rule.Text(main));
            }
        }
    }
    return true;
}

bool ClickChoice(ShiyoData& data, const ShiyoCellTarget& target, ShiyoChoice choice, int index) {
    switch (choice) {
        case ShiyoChoice::BaseColumnJoint:
            if (target.page != ShiyoPage::BaseColumn) return false;
            SetPageInt(data, target, BaseColumnFields::JointChoice, index);
            return true;
        case ShiyoChoice::TopStop:
            if (target.page != ShiyoPage::Column) return false;
            SetPageFlag(data, target, ColumnFields::TopStopLowest, index == 0 ? 1 : 0);
            return true;
        case ShiyoChoice::WallUBars:
            break;
    }
    if (target.page != ShiyoPage::Wall) return false;
    ColumnZero(data, target).SetInt(WallFields::UMode, index);
    return true;
}

void StoreEdgeDistance(ShiyoData& data, const ShiyoCellTarget& target, std::string_view text) {
    if (IsSlabPage(target.page)) SetPageText(data, target, SlabFields::LayoutDistance, text);
}

std::string BigColumnConditionText(const ShiyoData& data, const ShiyoCellTarget& target) {
    return data.BigColumn.Of(target.page, target.spec);
}

bool EnterBigColumnCondition(ShiyoData& data, const ShiyoCellTarget& target, std::string_view text) {
    if (!IsBeamPage(target.page) || text.empty()) return false;
    if (SjisLength(text) > kBigColumnBytes) {
        Messages().Error("１２バイト以内で入力してください");
        return false;
    }
    BigColumnOf(data, target) = std::string(text);
    return true;
}

std::array<bool, 5> WallOpeningsTicked(const ShiyoData& data, const ShiyoCellTarget& target) {
    std::array<bool, kOpeningKinds> ticked{};
    if (target.page != ShiyoPage::Wall) return ticked;
    const std::string text = PageValueRecord(data, target).Text(WallFields::UOpenings);
    for (std::size_t i = 0; i < ticked.size() && i < text.size(); ++i) ticked[i] = text[i] == '1';
    return ticked;
}

void StoreWallOpenings(ShiyoData& data, const ShiyoCellTarget& target, const std::array<bool, 5>& ticked) {
    if (target.page != ShiyoPage::Wall) return;
    std::string text;
    for (const bool t : ticked) text += t ? '1' : '0';
    ColumnZero(data, target).SetText(WallFields::UOpenings, text);
}

SpecialSpecPanel ShowSpecialSpec(const ShiyoEGRecord& record) {
    SpecialSpecPanel panel;
    for (std::size_t row = 0; row < 2; ++row) {
        panel.Upper[row] = record.Rows[row].Upper;
        panel.Lower[row] = record.Rows[row].Lower;
        for (std::size_t k = 0; k < kMarkerCount; ++k)
            panel.Markers[row][k] = record.Rows[row].Markers[k] != 0;
    }
    return panel;
}

void StoreSpecialSpec(ShiyoEGRecord& record, const SpecialSpecPanel& panel) {
    for (std::size_t row = 0; row < 2; ++row) {
        record.Rows[row].Upper = SjisCut(panel.Upper[row], ShiyoRule::TextCapacity);
        record.Rows[row].Lower = SjisCut(panel.Lower[row], ShiyoRule::TextCapacity);
        for (std::size_t k = 0; k < kMarkerCount; ++k)
            record.Rows[row].Markers[k] = panel.Markers[row][k] ? 1 : 0;
    }
}

}  // namespace tesk
