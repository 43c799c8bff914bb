#include "core/shiyo/ShiyoSelect.h"

#include "core/base/BaseSub.h"

namespace tesk {

namespace {

bool StartsWithLetter(std::string_view name, char upper) {
    return !name.empty() && (name[0] == upper || name[0] == upper + ('a' - 'A'));
}

}  // namespace

ShiyoPage PageForMember(ShiyoMember member, std::string_view memberName) {
    switch (member) {
        case ShiyoMember::Footing:
            return ShiyoPage::Footing;
        case ShiyoMember::BaseColumn:
            return ShiyoPage::BaseColumn;
        case ShiyoMember::Column:
            return ShiyoPage::Column;
        case ShiyoMember::Girder:
            return StartsWithLetter(memberName, 'F') ? ShiyoPage::GroundBeam : ShiyoPage::Beam;
        case ShiyoMember::RPlate:
            return ShiyoPage::RPlate;
        case ShiyoMember::Slab:
            return StartsWithLetter(memberName, 'D') ? ShiyoPage::Doma : ShiyoPage::Slab;
        case ShiyoMember::Wall:
            return ShiyoPage::Wall;
    }
    return ShiyoPage::Footing;
}

int SpecFor(const ShiyoTypeRecord& types, ShiyoPage page, int floor) {
    return types.SpecOf(KindOfPage(page), floor);
}

int NamePageFor(const ShiyoRuleStore& rules, ShiyoPage page, int spec, std::string_view memberName) {
    auto member = Trim(memberName);
    int best = 0;
    std::size_t bestLength = 0;
    for (int n = 0; n < kShiyoNamePages; ++n) {
        auto name = Trim(rules.PageName(page, spec, n));
        if (name.empty() || name.size() <= bestLength || !member.starts_with(name)) continue;
        best = n;
        bestLength = name.size();
    }
    return best;
}

ShiyoGradeChoice GradeColumnFor(const ShiyoRuleStore& rules, ShiyoPage page, int spec, int namePage,
                                std::string_view barGrade) {
    if (Trim(barGrade).empty()) return {};
    for (int g = 1; g < kShiyoGradeColumns; ++g)
        if (rules.At(page, g, spec, namePage).GradeName() == barGrade) return {g, false};
    return {0, true};
}

ShiyoChoice SelectShiyo(const ShiyoData& data, ShiyoMember member, std::string_view memberName, int floor,
                        std::string_view barGrade) {
    ShiyoChoice c{};
    c.page = PageForMember(member, memberName);
    c.spec = SpecFor(data.Types, c.page, floor);
    c.namePage = NamePageFor(data.Rules, c.page, c.spec, memberName);
    c.grade = GradeColumnFor(data.Rules, c.page, c.spec, c.namePage, barGrade);
    return c;
}

const ShiyoRule& ChosenRule(const ShiyoData& data, const ShiyoChoice& choice) {
    return data.Rules.At(choice.page, choice.grade.column, choice.spec, choice.namePage);
}

const ShiyoRule& ColumnZeroRule(const ShiyoData& data, const ShiyoChoice& choice) {
    return data.Rules.At(choice.page, 0, choice.spec, choice.namePage);
}

float FootingSideCover(const ShiyoData& data, int spec, int namePage) {
    return data.Rules.At(ShiyoPage::Footing, 0, spec, namePage).Real(FootingFields::Cover);
}

float FootingBottomCover(const ShiyoData& data, int spec, int namePage) {
    return data.Rules.At(ShiyoPage::Footing, 1, spec, namePage).Real(FootingFields::Cover);
}

}  // namespace tesk
