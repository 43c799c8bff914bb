#include <gtest/gtest.h>

#include "core/shiyo/ShiyoSelect.h"

namespace tesk {
namespace {

class ShiyoSelectTest : public ::testing::Test {
  protected:
    ShiyoSelectTest() {
        auto& t = data.Types;
        t.SpecOf(ShiyoKind::Beam, 3) = 1;
        t.SpecOf(ShiyoKind::GroundBeam, 1) = 2;
        t.SpecOf(ShiyoKind::Slab, 2) = 3;  // kind 7, page 7
        t.SpecOf(ShiyoKind::Doma, 2) = 4;  // kind 6, page 8
        auto& r = data.Rules;
        r.PageName(ShiyoPage::Beam, 1, 1) = "G";
        r.PageName(ShiyoPage::Beam, 1, 2) = "G1";
        r.PageName(ShiyoPage::Beam, 1, 3) = "G1";  // same name: the lower page wins
        r.PageName(ShiyoPage::Beam, 1, 4) = " G1A ";
        r.PageName(ShiyoPage::Beam, 1, 0) = "B";  // page 0 is never chosen by name
        r.At(ShiyoPage::Beam, 2, 1, 2).SetText(shiyo_field::GradeName, "SD345");
        r.At(ShiyoPage::Beam, 3, 1, 2).SetText(shiyo_field::GradeName, "SD295A");
        r.At(ShiyoPage::Beam, 5, 1, 2).SetText(shiyo_field::GradeName, "SD345");
        r.PageName(ShiyoPage::Doma, 4, 1) = "DS";
        r.PageName(ShiyoPage::Slab, 3, 1) = "DS";
        r.At(ShiyoPage::Doma, 1, 4, 1).SetText(shiyo_field::GradeName, "SD390");
    }
    ShiyoData data;
};

TEST_F(ShiyoSelectTest, ChoosesPageSpecNamePageAndGradeColumn) {
    struct Case {
        ShiyoMember member;
        const char* name;
        int floor;
        const char* grade;
        ShiyoPage page;
        int spec, namePage, column;
        bool unregistered;
    };
    const Case cases[] = {
        {ShiyoMember::Girder, "G1B", 3, "SD345", ShiyoPage::Beam, 1, 2, 2, false},
        {ShiyoMember::Girder, "G1A1", 3, "SD345", ShiyoPage::Beam, 1, 4, 0, true},  // page 4 has no grades
        {ShiyoMember::Girder, "G2", 3, "SD295A", ShiyoPage::Beam, 1, 1, 0, true},
        {ShiyoMember::Girder, " G1 ", 3, "SD295A", ShiyoPage::Beam, 1, 2, 3, false},
        {ShiyoMember::Girder, "g1", 3, "", ShiyoPage::Beam, 1, 0, 0, false},
        {ShiyoMember::Girder, "B1", 3, "  ", ShiyoPage::Beam, 1, 0, 0, false},
        {ShiyoMember::Girder, "G1", 3, "sd345", ShiyoPage::Beam, 1, 2, 0, true},
        {ShiyoMember::Girder, "FG1", 1, "SD345", ShiyoPage::GroundBeam, 2, 0, 0, true},
        {ShiyoMember::Girder, "fg1", 3, "SD345", ShiyoPage::GroundBeam, 0, 0, 0, true},
        {ShiyoMember::Slab, "DS1", 2, "SD390", ShiyoPage::Doma, 4, 1, 1, false},
        {ShiyoMember::Slab, "ds1", 2, "SD390", ShiyoPage::Doma, 4, 0, 0, true},
        {ShiyoMember::Slab, "S1", 2, "", ShiyoPage::Slab, 3, 0, 0, false},
        {ShiyoMember::RPlate, "DS1", 2, "", ShiyoPage::RPlate, 0, 0, 0, false},
        {ShiyoMember::Wall, "W1", 100, "", ShiyoPage::Wall, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        auto got = SelectShiyo(data, c.member, c.name, c.floor, c.grade);
        EXPECT_EQ(got.page, c.page) << c.name;
        EXPECT_EQ(got.spec, c.spec) << c.name;
        EXPECT_EQ(got.namePage, c.namePage) << c.name;
        EXPECT_EQ(got.grade.column, c.column) << c.name;
        EXPECT_EQ(got.grade.unregistered, c.unregistered) << c.name;
        EXPECT_EQ(&ChosenRule(data, got), &data.Rules.At(c.page, c.column, c.spec, c.namePage));
    }
}

TEST_F(ShiyoSelectTest, PageValuesComeFromTheirColumns) {
    data.Rules.At(ShiyoPage::Footing, 0, 2, 0).SetReal(FootingFields::Cover, 0.05f);
    data.Rules.At(ShiyoPage::Footing, 1, 2, 0).SetReal(FootingFields::Cover, 0.07f);
    EXPECT_FLOAT_EQ(FootingSideCover(data, 2, 0), 0.05f);
    EXPECT_FLOAT_EQ(FootingBottomCover(data, 2, 0), 0.07f);
    auto c = SelectShiyo(data, ShiyoMember::Girder, "G1", 3, "SD345");
    EXPECT_EQ(&ColumnZeroRule(data, c), &data.Rules.At(ShiyoPage::Beam, 0, 1, 2));
    EXPECT_THROW(SelectShiyo(data, ShiyoMember::Wall, "W1", 101, ""), std::out_of_range);
}

}  // namespace
}  // namespace tesk
