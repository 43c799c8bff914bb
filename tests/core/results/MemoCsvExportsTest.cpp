#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/calc/CalcSettings.h"
#include "core/results/Level2Csv.h"
#include "core/results/Level4Csv.h"
#include "core/results/MemoCsvExports.h"
#include "support/TotalsCsvFixture.h"

namespace tesk {
namespace {

class MemoCsvExportsTest : public test::TotalsCsvFixture {
  protected:
    void SetUp() override {
        TotalsCsvFixture::SetUp();
        savedVars = CalcVars();
    }
    void TearDown() override {
        CalcVars() = savedVars;
        TotalsCsvFixture::TearDown();
    }
    CalcUnitState savedVars;
};

TEST_F(MemoCsvExportsTest, WithoutACalculationNothingIsWrittenButTheTotalsTakeTheTonChoiceFirst) {
    struct Case {
        MemoCsv kind;
        uint8_t ton;  // TonDisplay after the press
    };
    const Case cases[] = {{MemoCsv::Level1, 0},      {MemoCsv::Level2, 0},       {MemoCsv::Level3Part, 1},
                          {MemoCsv::Level3Floor, 1}, {MemoCsv::Level4ByPart, 1}, {MemoCsv::Level4ByFloor, 1},
                          {MemoCsv::Slit, 0},        {MemoCsv::Honsu, 0},        {MemoCsv::SpecialSpec, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        CalcMenu().TonDisplay = 0;
        messages.shown.clear();
        MemoCsvRequest r;
        r.Kind = c.kind;
        r.TonDisplay = true;
        EXPECT_FALSE(RunMemoCsv(r, CalcMenu(), work.Path()));
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{kCsvNoConditionMessage});
        EXPECT_EQ(CalcMenu().TonDisplay, c.ton);
    }
    EXPECT_TRUE(std::filesystem::is_empty(work.Path()));

    WriteRunConditionFiles(CalcVars(), work.Path());
    std::filesystem::remove(work.Path() / kCalcCondition2File);
    messages.shown.clear();
    EXPECT_FALSE(RunMemoCsv({}, CalcMenu(), work.Path()));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kCsvNoCondition2Message});
}

TEST_F(MemoCsvExportsTest, TheLevelTwoButtonWritesItsFileAndTheGirderChoiceComesFromTheWorkFolder) {
    WriteRunConditionFiles(CalcVars(), work.Path());
    MemoCsvRequest r;
    r.Kind = MemoCsv::Level2;
    const std::optional<std::string> done = RunMemoCsv(r, CalcMenu(), work.Path());
    ASSERT_TRUE(done) << messages.LastText();
    EXPECT_EQ(*done, (work.Path() / kLevel2CsvFile).string() + " を作成しました。");
    EXPECT_TRUE(std::filesystem::exists(work.Path() / kLevel2CsvFile));

    // the level-3 and level-4 buttons read the girder choice, 1 without the file
    work.Write(kGBSeparateFile, std::string(1, '\0'));
    r.Kind = MemoCsv::Level3Floor;
    ASSERT_TRUE(RunMemoCsv(r, CalcMenu(), work.Path())) << messages.LastText();
    EXPECT_EQ(CalcVars().GBSeparate, 0);
    std::filesystem::remove(work.Path() / kGBSeparateFile);
    r.Kind = MemoCsv::Level4ByFloor;
    const std::optional<std::string> level4 = RunMemoCsv(r, CalcMenu(), work.Path());
    ASSERT_TRUE(level4) << messages.LastText();
    EXPECT_EQ(*level4, (work.Path() / kLevel4ByFloorFile).string() + " を作成しました。");
    EXPECT_EQ(CalcVars().GBSeparate, 1);
}

TEST_F(MemoCsvExportsTest, TheMessageNamesEveryFileTheButtonWroteWithItsFolder) {
    WriteRunConditionFiles(CalcVars(), work.Path());
    const auto full = [this](const char* name) { return (work.Path() / name).string(); };
    struct Case {
        MemoCsv kind;
        std::vector<std::string> files;
    };
    const Case cases[] = {
        // one level-1 file a floor, in the order written
        {MemoCsv::Level1, {full("1F部位別階別詳細レベル１.csv"), full("2F部位別階別詳細レベル１.csv")}},
        {MemoCsv::Honsu, {full("本数の集計表.csv"), full("本数詳細.csv")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        MemoCsvRequest r;
        r.Kind = c.kind;
        r.Items.fill(true);
        const std::optional<std::string> done = RunMemoCsv(r, CalcMenu(), work.Path());
        ASSERT_TRUE(done) << messages.LastText();
        std::string expected;
        for (const std::string& f : c.files) {
            EXPECT_TRUE(std::filesystem::exists(f)) << f;
            expected += f + "\r\n";
        }
        EXPECT_EQ(*done, expected + "を作成しました。");
    }
}

}  // namespace
}  // namespace tesk
