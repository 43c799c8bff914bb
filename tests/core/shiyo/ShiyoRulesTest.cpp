#include <gtest/gtest.h>

#include "core/shiyo/ShiyoRules.h"

namespace tesk {
namespace {

TEST(ShiyoRulesTest, PageTableGivesBothOrdersAndSizes) {
    struct Case {
        int page;
        ShiyoKind kind;
        std::size_t size;
    };
    // Page (file) order 1..9 against the order of the type record 0..8.
    const Case cases[] = {
        {1, ShiyoKind::Footing, 244},    {2, ShiyoKind::BaseColumn, 208}, {3, ShiyoKind::RPlate, 300},
        {4, ShiyoKind::GroundBeam, 776}, {5, ShiyoKind::Column, 232},     {6, ShiyoKind::Beam, 768},
        {7, ShiyoKind::Slab, 300},       {8, ShiyoKind::Doma, 300},       {9, ShiyoKind::Wall, 384},
    };
    std::size_t group = 0;
    for (const auto& c : cases) {
        auto page = static_cast<ShiyoPage>(c.page);
        EXPECT_EQ(KindOfPage(page), c.kind) << c.page;
        EXPECT_EQ(PageOfKind(c.kind), page) << c.page;
        EXPECT_EQ(PageInfo(page).recordSize, c.size) << c.page;
        EXPECT_EQ(ShiyoRule(page).Size(), c.size);
        group += c.size;
    }
    EXPECT_EQ(group, kShiyoGroupSize);
    EXPECT_EQ(static_cast<int>(ShiyoKind::Doma), 6);
    EXPECT_EQ(static_cast<int>(ShiyoKind::Slab), 7);
}

TEST(ShiyoRulesTest, FieldsReadBackAndTextsAreCut) {
    ShiyoRule r(ShiyoPage::Wall);
    r.SetText(WallFields::Taper, "15d");
    r.SetText(WallFields::FreeEnd, "0123456789AB");     // cut to 10 bytes
    r.SetText(shiyo_field::GradeName, "鉄筋規格ＡＢ");  // 12 bytes of Shift-JIS, cut on a character
    r.SetInt(WallFields::UMode, 2);
    r.SetReal(WallFields::Cover, 0.04f);
    r.SetFlag(WallFields::Options + 2, 1);
    EXPECT_EQ(r.Text(WallFields::Taper), "15d");
    EXPECT_EQ(r.Text(WallFields::FreeEnd), "0123456789");
    EXPECT_EQ(r.GradeName(), "鉄筋規格Ａ");
    EXPECT_EQ(r.Int(WallFields::UMode), 2);
    EXPECT_FLOAT_EQ(r.Real(WallFields::Cover), 0.04f);
    EXPECT_EQ(r.Flag(WallFields::Options + 2), 1);
    EXPECT_EQ(static_cast<unsigned char>(r.Bytes()[WallFields::FreeEnd]), 10u);

    // A shorter text leaves no bytes of the longer one behind.
    r.SetText(WallFields::FreeEnd, "0");
    EXPECT_EQ(r.Bytes().substr(WallFields::FreeEnd, 11), std::string("\x01"
                                                                     "0",
                                                                     2) +
                                                             std::string(9, '\0'));
}

// Texts at the upper outer bar of a slab rule: what CopyText and FillEmptyText meet.
const std::string kTextFields[] = {
    std::string("\0", 1),              // empty
    std::string("\x02L2\x07\x07", 5),  // bytes past the text
    std::string("\x0f"
                "0123456789ABCD",
                15),                         // length above the capacity
    std::string("\x04\x8f\xb0\x82\x50", 5),  // 床１
    std::string("\x0a"
                "12345678\x8f\xb0",
                11),                     // a double-byte character at the end
    std::string("\x03\x81\x20\xff", 4),  // no Shift-JIS
    std::string("\x0a"
                "123456789\x8f",
                11),  // a lead byte last
};

// A slab rule with the field at the upper outer bar and bytes of 5 everywhere else but its cover.
ShiyoRule SlabRuleWith(const std::string& field) {
    ShiyoRule r(ShiyoPage::Slab);
    std::string image(300, '\x05');
    image.replace(SlabFields::UpperOuter, field.size(), field);
    image.replace(SlabFields::Cover, 4, std::string(4, '\0'));
    r.SetBytes(image);
    return r;
}

// A text copied from one field to another reads as it would through Text and SetText: the
// length byte cut to the capacity, nothing past the text, Shift-JIS kept, bytes that are no
// Shift-JIS as the lenient decoding makes them.
TEST(ShiyoRulesTest, ACopiedTextIsTheTextReadAndSetAgain) {
    for (const auto& field : kTextFields) {
        ShiyoRule r = SlabRuleWith(field);
        ShiyoRule expected = r;
        expected.SetText(SlabFields::UpperInner, r.Text(SlabFields::UpperOuter));
        r.CopyText(SlabFields::UpperOuter, SlabFields::UpperInner);
        EXPECT_EQ(r.Bytes(), expected.Bytes()) << r.Text(SlabFields::UpperOuter);
        EXPECT_EQ(r.TextEmpty(SlabFields::UpperInner), r.Text(SlabFields::UpperInner).empty());
    }
    ShiyoRule r(ShiyoPage::Slab);
    EXPECT_THROW(r.CopyText(SlabFields::UpperOuter, 295), std::out_of_range);
    EXPECT_THROW(r.TextEmpty(300), std::out_of_range);
}

// An empty inner bar takes the outer one as CopyText makes it, whatever its bytes past the
// length; a set one stays as it was.
TEST(ShiyoRulesTest, AnEmptyTextIsFilledAsACopy) {
    for (const auto& field : kTextFields) {
        for (const bool innerSet : {false, true}) {
            ShiyoRule r = SlabRuleWith(field);
            if (!innerSet) r.SetFlag(SlabFields::UpperInner, 0);  // the bytes after it stay 5
            ShiyoRule expected = r;
            if (!innerSet) expected.CopyText(SlabFields::UpperOuter, SlabFields::UpperInner);
            r.FillEmptyText(SlabFields::UpperOuter, SlabFields::UpperInner);
            EXPECT_EQ(r.Bytes(), expected.Bytes()) << r.Text(SlabFields::UpperOuter) << innerSet;
        }
    }
    ShiyoRule r(ShiyoPage::Slab);
    EXPECT_THROW(r.FillEmptyText(SlabFields::UpperOuter, 295), std::out_of_range);
    EXPECT_THROW(r.FillEmptyText(295, SlabFields::UpperInner), std::out_of_range);
}

TEST(ShiyoRulesTest, FieldsOutsideTheRecordAreRefused) {
    ShiyoRule r(ShiyoPage::BaseColumn);  // 208 bytes
    EXPECT_THROW(r.SetInt(206, 1), std::out_of_range);
    EXPECT_THROW(r.Text(200), std::out_of_range);
    EXPECT_NO_THROW(r.Flag(207));
    EXPECT_THROW(r.SetBytes(std::string(207, '\0')), std::invalid_argument);
}

TEST(ShiyoRulesTest, StoreKeepsEveryRecordApart) {
    ShiyoRuleStore store;
    store.At(ShiyoPage::Slab, 9, 4, 10).SetText(shiyo_field::Lap, "a");
    store.At(ShiyoPage::Doma, 9, 4, 10).SetText(shiyo_field::Lap, "b");
    store.At(ShiyoPage::Slab, 0, 0, 0).SetText(shiyo_field::Lap, "c");
    store.PageName(ShiyoPage::Beam, 2, 3) = "G1";
    EXPECT_EQ(store.At(ShiyoPage::Slab, 9, 4, 10).Text(shiyo_field::Lap), "a");
    EXPECT_EQ(store.At(ShiyoPage::Doma, 9, 4, 10).Text(shiyo_field::Lap), "b");
    EXPECT_EQ(store.At(ShiyoPage::Slab, 0, 0, 0).Text(shiyo_field::Lap), "c");
    EXPECT_EQ(store.At(ShiyoPage::Slab, 8, 4, 10).Text(shiyo_field::Lap), "");
    EXPECT_EQ(store.At(ShiyoPage::Wall, 0, 0, 0).Page(), ShiyoPage::Wall);
    // Group (9, 4, 10) is the last, (0, 0, 0) the first: 55 groups per grade column, 11 per value of the
    // second index.
    EXPECT_EQ(&store.GroupRules(549)[PageIndex(ShiyoPage::Doma) * kShiyoGroupCount],
              &store.At(ShiyoPage::Doma, 9, 4, 10));
    EXPECT_EQ(&store.GroupRules(0)[PageIndex(ShiyoPage::Wall) * kShiyoGroupCount],
              &store.At(ShiyoPage::Wall, 0, 0, 0));
    EXPECT_EQ(&store.GroupRules(1 * 55 + 2 * 11 + 3)[0], &store.At(ShiyoPage::Footing, 1, 2, 3));
    EXPECT_THROW(store.At(ShiyoPage::Slab, 10, 0, 0), std::out_of_range);
    EXPECT_THROW(store.At(ShiyoPage::Slab, 0, 5, 0), std::out_of_range);
    EXPECT_THROW(store.PageName(ShiyoPage::Slab, 0, 11), std::out_of_range);

    store.ClearRules();
    EXPECT_EQ(store.At(ShiyoPage::Slab, 9, 4, 10).Text(shiyo_field::Lap), "");
    EXPECT_EQ(store.PageName(ShiyoPage::Beam, 2, 3), "G1");
}

}  // namespace
}  // namespace tesk
