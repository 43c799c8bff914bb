#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/composite/CompositeFiles.h"
#include "core/composite/MashiconRecord.h"
#include "support/ListFixtures.h"

namespace tesk {
namespace {

std::string Int32(int32_t v) {
    std::string s(4, '\0');
    std::memcpy(s.data(), &v, 4);
    return s;
}

template <class R>
void ExpectExactImage(std::size_t size, unsigned seed) {
    SCOPED_TRACE(size);
    EXPECT_EQ(R::Size, size);
    EXPECT_EQ(RecordImage(R{}).size(), size);
    const std::string bytes = test::PatternBytes(size, seed);
    EXPECT_EQ(RecordImage(RecordFromImage<R>(bytes)), bytes);
}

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
    int32_t mode;
    std::memcpy(&mode, m.data() + 68, 4);
    EXPECT_EQ(basis.CornerDiaMode, mode);
    EXPECT_EQ(basis.ByCount, static_cast<uint8_t>(m[72]));

    const std::string p = test::PatternBytes(SlitPatternRecord::Size, 12);
    const auto pattern = RecordFromImage<SlitPatternRecord>(p);
    int32_t dia;
    std::memcpy(&dia, p.data() + 88, 4);
    EXPECT_EQ(pattern.ReinforcementB.Dia1, dia);
    EXPECT_EQ(pattern.FormulaB.raw[0], static_cast<uint8_t>(p[318]));
    EXPECT_EQ(pattern.BTakesWallBars, static_cast<uint8_t>(p[419]));

    SlitRecord s;
    s.WallName.Set("W1");
    s.LengthText.Set("H");
    s.PlanY = 2.5f;
    const std::string sb = RecordImage(s);
    EXPECT_EQ(sb.substr(29, 3), "\x02W1");
    EXPECT_EQ(sb.substr(88, 2), "\x01H");
    float y;
    std::memcpy(&y, sb.data() + 100, 4);
    EXPECT_EQ(y, 2.5f);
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
    want.replace(8, 4,
                 "\x03"
                 "AW1");
    want.replace(112, 4,
                 "\x03"
                 "AW1");
    want.replace(119, 2,
                 "\x01"
                 "3");
    want.replace(122, 4,
                 "\x03"
                 "1.8");
    want.replace(150, 4,
                 "\x03"
                 "0.3");
    want.replace(157, 4,
                 "\x03"
                 "WG1");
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

    const std::string types = Int32(2) +
                              std::string(
                                  "\x03"
                                  "SL1",
                                  4) +
                              std::string(17, '\0') +
                              std::string(
                                  "\x03"
                                  "SL2",
                                  4) +
                              std::string(17, '\0');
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
