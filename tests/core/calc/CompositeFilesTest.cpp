#include <gtest/gtest.h>

#include <string>

#include "core/calc/CompositeFiles.h"
#include "core/plan/ComplexFileRecords.h"
#include "support/ListFixtures.h"
#include "support/RecordBytes.h"

namespace tesk {
namespace {

using test::ExpectExactImage;
using test::Int32;

TEST(CompositeFilesTest, RecordsHaveTheirSizesAndKeepEveryByte) {
    ExpectExactImage<MashiBasisRecord>(76, 1);
    ExpectExactImage<MashiBasisSubRecord>(60, 2);
    ExpectExactImage<SlitPatternRecord>(424, 3);
    ExpectExactImage<SashiOptionFlags>(8, 4);
    ExpectExactImage<SlitRecord>(104, 5);
    ExpectExactImage<SlitTypeName>(21, 6);
    ExpectExactImage<FixSizeRecord>(164, 7);
}

TEST(CompositeFilesTest, FieldsSitAtTheirOffsets) {
    const std::string m = test::PatternBytes(MashiBasisRecord::Size, 11);
    const auto basis = RecordFromImage<MashiBasisRecord>(m);
    EXPECT_EQ(basis.CornerPitch.raw[0], static_cast<uint8_t>(m[60]));
    EXPECT_EQ(basis.CornerDiaMode, test::ValueAt<int32_t>(m, 68));
    EXPECT_EQ(basis.ByCount, static_cast<uint8_t>(m[72]));

    const std::string p = test::PatternBytes(SlitPatternRecord::Size, 12);
    const auto pattern = RecordFromImage<SlitPatternRecord>(p);
    EXPECT_EQ(pattern.ReinforcementB.Dia1, test::ValueAt<int32_t>(p, 88));
    EXPECT_EQ(pattern.FormulaB.raw[0], static_cast<uint8_t>(p[318]));
    EXPECT_EQ(pattern.BTakesWallBars, static_cast<uint8_t>(p[419]));

    SlitRecord s;
    s.WallName.Set("W1");
    s.LengthText.Set("H");
    s.PlanY = 2.5f;
    const std::string sb = RecordImage(s);
    EXPECT_EQ(sb.substr(29, 3), "\x02W1");
    EXPECT_EQ(sb.substr(88, 2), "\x01H");
    EXPECT_EQ(test::ValueAt<float>(sb, 100), 2.5f);
}

TEST(CompositeFilesTest, AnOpeningTypeGivesItsSizeRecord) {
    OpeningCalcRecord o;
    o.Name.Set("AW1");
    o.WallBeamName.Set("WG1");
    o.Shape.Set("3");
    o.Sizes[0].Set("1.8");
    o.Sizes[4].Set("0.3");
    o.HokyoFlag.Set("1");
    const std::string b = RecordImage(FixSizeFromOpening(o));
    std::string want(FixSizeRecord::Size, '\0');
    const struct {
        std::size_t at;
        const char* text;
    } fields[] = {{8, "AW1"}, {112, "AW1"}, {119, "3"}, {122, "1.8"}, {150, "0.3"}, {157, "WG1"}};
    for (const auto& f : fields) test::PutText(want, f.at, f.text);
    EXPECT_EQ(b, want);
}

TEST(CompositeFilesTest, FilesRoundTripAndRefuseDamage) {
    const std::string recs = test::PatternBytes(2 * FixSizeRecord::Size, 21);
    const std::string fixSize = Int32(1) + Int32(2) + recs;
    const FixSizeFile f = ReadFixSizeFile(fixSize);
    EXPECT_EQ(f.SavedCount, 1);
    ASSERT_EQ(f.Records.size(), 2u);
    EXPECT_EQ(FixSizeFileImage(f), fixSize);

    const std::string patterns = test::PatternBytes(kSlitPatterns * SlitPatternRecord::Size, 22);
    EXPECT_EQ(SlitPatternsImage(ReadSlitPatterns(patterns)), patterns);

    const std::string thick = Int32(1) + test::PatternBytes(MashiconRecord::Size, 23);
    EXPECT_EQ(CountedRecordsImage(ReadCountedRecords<MashiconRecord>(thick)), thick);

    std::string types = Int32(2) + std::string(2 * SlitTypeName::Size, '\0');
    test::PutText(types, 4, "SL1");
    test::PutText(types, 4 + SlitTypeName::Size, "SL2");
    const auto names = ReadCountedRecords<SlitTypeName>(types);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[1].Name.Text(), "SL2");

    EXPECT_THROW(ReadFixSizeFile(Int32(1) + Int32(3) + recs), RecordError);
    EXPECT_THROW(ReadFixSizeFile(Int32(1) + Int32(-2) + recs), RecordError);
    EXPECT_THROW(ReadFixSizeFile(Int32(1)), RecordError);
    EXPECT_THROW(ReadSlitPatterns(patterns.substr(1)), RecordError);
    EXPECT_THROW(ReadCountedRecords<SlitRecord>(Int32(1) + std::string(103, '\0')), RecordError);
    EXPECT_THROW(ReadCountedRecords<SlitTypeName>(Int32(3) + types.substr(4)), RecordError);
}

}  // namespace
}  // namespace tesk
