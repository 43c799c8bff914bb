#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "core/calc/CalcLoad.h"
#include "core/lists/ColumnLink.h"
#include "core/lists/LstEntry.h"
#include "core/shiyo/ShiyoFiles.h"
#include "support/ListFixtures.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;
using R = ColumnBody;
using test::AddColumn;

ColumnLstRecord Column(const std::string& name, int32_t mainDia) {
    ColumnLstRecord c;
    c.Name.text = name;
    c.ShapeType = 2;
    c.Rows[R::kMainA].Dia1 = mainDia;
    c.Rows[R::kBaseHoop].Dia1 = 4;
    return c;
}

int Count(const std::vector<std::string>& texts, const std::string& text) {
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

// Three floors, no basement: the base-column file holds floor 2 only.
class CalcLoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto d = std::make_unique<LstData>();
        AddColumn(*d, 2, Column("C1", 7));
        AddColumn(*d, 2, Column("C2", 8));
        AddColumn(*d, 3, Column("C3", 9));
        ASSERT_TRUE(WriteLstData(*d, dir.Path(), kLstColumn));
        // The saved base column of floor 2 keeps its own top level.
        d->BaseColumns[2][0].TopLevel = 1.5f;
        d->BaseHoops[2][0].Rows[0].Dia = 21;
        d->BaseAdds[2][0].Rows[0].Dia1 = 22;
        ASSERT_TRUE(WriteLstData(*d, dir.Path(), kLstBaseColumn));
        d->Girders[1].push_back(test::Named<GirderLstRecord>("G1"));
        d->Nunos[1].resize(1);
        ASSERT_TRUE(WriteLstData(*d, dir.Path(), kLstGirder));
    }
    void Remove(const char* name) const { fs::remove(dir.Path() / name); }
    // The project afresh, for the next case of a table.
    void Rewrite() {
        for (const auto& e : fs::directory_iterator(dir.Path())) fs::remove_all(e.path());
        SetUp();
    }

    test::ListGlobals globals{3, 0};
    test::TempDir dir;
    test::ScriptedMessages messages;
    std::unique_ptr<CalcListInputs> in = std::make_unique<CalcListInputs>();
};

TEST_F(CalcLoadTest, BaseColumnsTheFilesLackAreDerivedFromTheirColumns) {
    ASSERT_TRUE(LoadListData(*in, dir.Path()));
    const LstData& d = in->Lists;
    ASSERT_EQ(d.BaseColumns[2].size(), 2u);
    EXPECT_EQ(d.BaseColumns[2][0].TopLevel, 1.5f);
    EXPECT_EQ(d.BaseHoops[2][0].Rows[0].Dia, 21);
    EXPECT_EQ(d.BaseAdds[2][0].Rows[0].Dia1, 22);
    // Floor 3 is not linked: nothing on file, so the base column is built from C3.
    ASSERT_EQ(d.BaseColumns[3].size(), 1u);
    ASSERT_EQ(d.BaseHoops[3].size(), 1u);
    ASSERT_EQ(d.BaseAdds[3].size(), 1u);
    EXPECT_EQ(d.BaseColumns[3][0].Name.text, "C3");
    EXPECT_EQ(d.BaseColumns[3][0].Rows[R::kMainA].Dia1, 9);
    EXPECT_EQ(d.BaseColumns[3][0].Rows[R::kGHoop].Dia1, 4);
    EXPECT_EQ(d.BaseColumns[3][0].TopLevel, kNotSet);
    EXPECT_EQ(d.BaseHoops[3][0].Rows[0].Dia, 11);
    EXPECT_EQ(d.BaseHoops[3][0].Rows[1].Dia, 12);
    EXPECT_EQ(d.BaseAdds[3][0].Rows[0].Dia1, 13);
    EXPECT_EQ(d.Nunos[1].size(), 1u);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CalcLoadTest, WithoutTheBaseCompanionsTheColumnsGiveHoopsAndAddOns) {
    Remove(kBaseColumnHoopFile);
    Remove(kBaseColumnAddFile);
    ASSERT_TRUE(LoadListData(*in, dir.Path()));
    const LstData& d = in->Lists;
    EXPECT_EQ(d.BaseColumns[2][0].TopLevel, 1.5f);
    for (std::size_t j = 0; j < 2; ++j) {
        EXPECT_EQ(d.BaseHoops[2][j].Rows[0].Dia, 11) << j;
        EXPECT_EQ(d.BaseAdds[2][j].Rows[0].Dia1, 13) << j;
    }
}

TEST_F(CalcLoadTest, WithoutTheHoopFileNoEarlierBaseColumnSurvives) {
    ASSERT_TRUE(LoadListData(*in, dir.Path()));
    Remove(kColumnHoopFile);
    ASSERT_TRUE(LoadListData(*in, dir.Path()));
    const LstData& d = in->Lists;
    for (int f : {2, 3}) {
        const std::size_t n = d.Columns[f].size();
        ASSERT_EQ(n, f == 2 ? 2u : 1u);
        ASSERT_EQ(d.ColumnHoops[f].size(), n);
        ASSERT_EQ(d.ColumnAdds[f].size(), n);
        ASSERT_EQ(d.BaseColumns[f].size(), n);
        ASSERT_EQ(d.BaseHoops[f].size(), n);
        ASSERT_EQ(d.BaseAdds[f].size(), n);
        for (std::size_t j = 0; j < n; ++j) {
            EXPECT_EQ(d.ColumnHoops[f][j].Rows[4].Dia, 0);
            EXPECT_EQ(d.ColumnAdds[f][j].Rows[0].Dia1, 0);
            EXPECT_EQ(d.BaseColumns[f][j].Name.text, d.Columns[f][j].Name.text);
            EXPECT_EQ(d.BaseColumns[f][j].TopLevel, kNotSet);
            EXPECT_EQ(d.BaseHoops[f][j].Rows[0].Dia, 0);
            EXPECT_EQ(d.BaseAdds[f][j].Rows[0].Dia1, 0);
        }
    }
}

TEST_F(CalcLoadTest, WithoutTheCountTableEveryListIsEmpty) {
    ASSERT_TRUE(LoadListData(*in, dir.Path()));
    Remove(kSecNumFile);
    ASSERT_TRUE(LoadListData(*in, dir.Path()));
    for (int f = 1; f <= 3; ++f) {
        EXPECT_TRUE(in->Lists.Columns[f].empty());
        EXPECT_TRUE(in->Lists.BaseColumns[f].empty());
        EXPECT_TRUE(in->Lists.BaseHoops[f].empty());
        EXPECT_TRUE(in->Lists.Girders[f].empty());
    }
}

TEST_F(CalcLoadTest, ARefusedFileIsShownAndLeavesItsListsEmpty) {
    struct Case {
        const char* file;
        bool columnsEmpty, girdersEmpty;
    };
    for (const Case& c : {Case{kColumnLstFile, true, false}, Case{kBaseColumnLstFile, false, false},
                          Case{kGirderLstFile, false, true}}) {
        Rewrite();
        dir.Write(c.file, "short");  // not a whole record
        EXPECT_FALSE(LoadListData(*in, dir.Path())) << c.file;
        const LstData& d = in->Lists;
        EXPECT_EQ(messages.LastText(), std::string(kLstDataBroken) + "\r\n" + c.file);
        EXPECT_EQ(d.Columns[2].empty(), c.columnsEmpty) << c.file;
        EXPECT_EQ(d.Girders[1].empty(), c.girdersEmpty) << c.file;
        if (std::string(c.file) != kGirderLstFile) {
            EXPECT_TRUE(d.BaseColumns[2].empty()) << c.file;
            EXPECT_TRUE(d.BaseHoops[2].empty()) << c.file;
            EXPECT_TRUE(d.BaseAdds[2].empty()) << c.file;
        }
    }
}

// A list record whose real is no number (here a base column's top level) makes its file
// damaged, with the reader's message as for a cut record; a finite value far out of range is
// read as it stands, for the data check.
TEST_F(CalcLoadTest, AListRealThatIsNoNumberMakesItsFileDamaged) {
    for (float top :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1e30f}) {
        auto d = std::make_unique<LstData>();
        ASSERT_TRUE(LoadListData(*in, dir.Path()));
        *d = in->Lists;
        d->BaseColumns[2][0].TopLevel = top;
        ASSERT_TRUE(WriteLstData(*d, dir.Path(), kLstBaseColumn));
        messages.shown.clear();
        const bool finite = std::isfinite(top);
        EXPECT_EQ(LoadListData(*in, dir.Path()), finite) << top;
        if (finite) {
            EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
            EXPECT_EQ(in->Lists.BaseColumns[2][0].TopLevel, top);
        } else {
            EXPECT_EQ(messages.LastText(), std::string(kLstDataBroken) + "\r\n" + kBaseColumnLstFile) << top;
            EXPECT_TRUE(in->Lists.BaseColumns[2].empty()) << top;
        }
        Rewrite();
    }
}

TateguRow Opening(const std::string& name, const std::string& shape, const std::string& wallBeam,
                  const std::string& flag) {
    TateguRow r;
    r.Type.Name = name;
    r.Type.Shape = shape;
    r.Type.Sizes = {"0.900", "2.000", "", "", ""};
    r.WallBeam.Name = wallBeam;
    r.Hokyo.Flag = flag;
    return r;
}

TEST_F(CalcLoadTest, OpeningsTakeTheirWallBeamsAndFlagsByPosition) {
    TateguRows rows = EmptyTateguRows();
    rows[0] = Opening("AW1", "01", "G1", "1");
    rows[1] = Opening("SD2", "02", "", "0");
    ASSERT_TRUE(Tategu_Write(dir.Path(), rows, true));
    struct Case {
        const char* removed;
        const char* beam0;
        const char* flag0;
    };
    for (const Case& c :
         {Case{nullptr, "G1", "1"}, Case{kTategHokyoFile, "G1", "0"}, Case{kTategWallGFile, "", "0"}}) {
        if (c.removed) Remove(c.removed);
        ASSERT_TRUE(LoadListData(*in, dir.Path()));
        ASSERT_EQ(in->Openings.size(), 2u);
        ASSERT_EQ(in->Tategs.size(), 2u);
        EXPECT_EQ(in->Lists.SecNum.Counts[SecNumTable::kTategu], 2);
        const OpeningCalcRecord& a = in->Openings[0];
        EXPECT_EQ(a.Name.Text(), "AW1");
        EXPECT_EQ(a.Shape.Text(), "01");
        EXPECT_EQ(a.Sizes[0].Text(), "0.900");
        EXPECT_EQ(a.Sizes[1].Text(), "2.000");
        EXPECT_EQ(a.WallBeamName.Text(), c.beam0);
        EXPECT_EQ(a.HokyoFlag.Text(), c.flag0);
        EXPECT_EQ(in->Openings[1].Name.Text(), "SD2");
        EXPECT_EQ(in->Openings[1].WallBeamName.Text(), "");
        EXPECT_EQ(in->Openings[1].HokyoFlag.Text(), "0");
    }
    Remove(kTategFile);
    ASSERT_TRUE(LoadListData(*in, dir.Path()));
    EXPECT_TRUE(in->Openings.empty());
    EXPECT_EQ(in->Lists.SecNum.Counts[SecNumTable::kTategu], 0);
}

TEST_F(CalcLoadTest, ARefusedOpeningFileIsShownAndReadAsMissing) {
    TateguRows rows = EmptyTateguRows();
    rows[0] = Opening("AW1", "01", "G1", "1");
    ASSERT_TRUE(Tategu_Write(dir.Path(), rows, true));
    dir.Write(kTategHokyoFile, std::string("\x05\0\0\0", 4));  // five flags announced, none there
    EXPECT_FALSE(LoadListData(*in, dir.Path()));
    EXPECT_EQ(messages.LastText(), kTateguBrokenMessage);
    ASSERT_EQ(in->Openings.size(), 1u);
    EXPECT_EQ(in->Openings[0].WallBeamName.Text(), "G1");
    EXPECT_EQ(in->Openings[0].HokyoFlag.Text(), "0");

    dir.Write(kTategFile, std::string("\xff\xff\xff\xff", 4));  // a count of -1
    EXPECT_FALSE(LoadListData(*in, dir.Path()));
    EXPECT_TRUE(in->Openings.empty());
    EXPECT_TRUE(in->Tategs.empty());
    EXPECT_EQ(in->Lists.SecNum.Counts[SecNumTable::kTategu], 0);
    EXPECT_EQ(in->Lists.Columns[2].size(), 2u);  // the other lists still load
}

TEST(ShiyoFolderFor, OnlyChoiceTwoTakesTheProjectsCopy) {
    const fs::path work = "work", prog = "prog";
    for (int32_t choice : {0, 1, 3}) EXPECT_EQ(ShiyoFolderFor(choice, work, prog), prog) << choice;
    EXPECT_EQ(ShiyoFolderFor(2, work, prog), work);
}

class LoadShiyoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto saved = std::make_unique<CalcShiyoInputs>();
        saved->Shiyo.Types.ConcreteNames[0] = "Fc24";
        saved->Shiyo.Symbols[1].Symbols[0] = "L";
        saved->Joints[0].Limit1 = 2.5f;
        SaveShiyoFiles(saved->Shiyo, saved->Joints, dir.Path());
    }

    test::TempDir dir;
    test::ScriptedMessages messages;
    std::unique_ptr<CalcShiyoInputs> in = std::make_unique<CalcShiyoInputs>();
};

TEST_F(LoadShiyoTest, ReadsTheTypesRulesAndJoints) {
    ASSERT_TRUE(LoadShiyoData(*in, dir.Path()));
    EXPECT_EQ(in->Shiyo.Types.ConcreteNames[0], "Fc24");
    EXPECT_EQ(in->Shiyo.Symbols[1].Symbols[0], "L");
    EXPECT_EQ(in->Joints[0].Limit1, 2.5f);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LoadShiyoTest, AMissingTypeOrRuleFileAsksForTheShiyoOnceAndLoadsNothing) {
    for (const char* missing : {kShiyoTypeFile, kShiyoKikakuFile}) {
        SetUp();
        fs::remove(dir.Path() / missing);
        messages.shown.clear();
        in->Shiyo.Types.ConcreteNames[0] = "before";
        in->Joints[0].Limit1 = 7.f;
        EXPECT_FALSE(LoadShiyoData(*in, dir.Path())) << missing;
        EXPECT_EQ(messages.shown.size(), 1u) << missing;
        EXPECT_EQ(Count(messages.Texts(), kCheckShiyoMessage), 1) << missing;
        EXPECT_EQ(in->Shiyo.Types.ConcreteNames[0], "before") << missing;
        EXPECT_EQ(in->Joints[0].Limit1, 7.f) << missing;
    }
}

}  // namespace
}  // namespace tesk
