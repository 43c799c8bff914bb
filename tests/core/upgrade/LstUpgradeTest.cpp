#include <gtest/gtest.h>

#include <filesystem>

#include "core/lists/LstFiles.h"
#include "core/project/InputDefaults.h"
#include "core/state/Global.h"
#include "core/upgrade/LstUpgrade.h"
#include "core/upgrade/OldFiles.h"
#include "core/upgrade/OldImage.h"
#include "support/FullDisk.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {
namespace fs = std::filesystem;
using test::Get32;
using test::GetF;
using test::GetStr;
using test::Put32;
using test::PutF;
using test::PutStr;

// Where a first-generation record of each kind keeps its additional parts.
struct OldKind {
    int32_t kind;
    std::size_t size, formulas, multipliers, values;
    std::size_t newSize, block;
};

constexpr OldKind kKinds[] = {
    {kLstFooting, 1228, 256, 736, 1188, 2152, 260}, {kLstColumn, 1268, 296, 776, 1228, 2224, 332},
    {kLstGirder, 1524, 552, 1032, 1484, 2448, 556}, {kLstRPlate, 1400, 428, 908, 1360, 2324, 432},
    {kLstSlab, 1400, 428, 908, 1360, 2324, 432},    {kLstWall, 1300, 328, 808, 1260, 2224, 332},
};

const OldKind& KindOf(int32_t kind) {
    for (const auto& k : kKinds)
        if (k.kind == kind) return k;
    throw std::logic_error("kind");
}

// A first-generation record: its name, formula "Fgi" and multiplier "Mgi" of group g, line i,
// value 100 + i, and the block the upgrade drops filled with 0xEE.
std::string OldRecord(int32_t kind, std::string_view name) {
    const OldKind& k = KindOf(kind);
    std::string r(k.size, '\0');
    PutStr(r, 0, name);
    for (int g = 0; g < 3; ++g)
        for (int i = 0; i < 10; ++i) {
            PutStr(r, k.formulas + 160 * g + 16 * i, "F" + std::to_string(g) + std::to_string(i) + "+1.25*2");
            PutStr(r, k.multipliers + 110 * g + 11 * i, "M" + std::to_string(g) + std::to_string(i));
        }
    for (std::size_t b = k.multipliers + 330; b < k.values; ++b) r[b] = '\xEE';
    for (int i = 0; i < 10; ++i) Put32(r, k.values + 4 * i, 100 + i);
    return r;
}

TEST(LstUpgrade, FirstGenerationRecordsTakeTheAdditionalPartsIntoTheCurrentBlock) {
    for (const auto& k : kKinds) {
        SCOPED_TRACE(k.kind);
        std::string old = OldRecord(k.kind, "A1");
        Put32(old, 8, 77);  // the first value of every fixed part
        std::string now = UpgradeLstImage(k.kind, old);
        ASSERT_EQ(now.size(), k.newSize);
        EXPECT_EQ(GetStr(now, 0), "A1");
        EXPECT_EQ(Get32(now, 8), 77);
        EXPECT_EQ(Get32(now, k.block - 4), 0);
        bool footing = k.kind == kLstFooting;
        std::size_t formulas = k.block + (footing ? 480 : 0), multipliers = k.block + (footing ? 0 : 780);
        for (int g = 0; g < 3; ++g)
            for (int i = 0; i < 10; ++i) {
                std::string gi = std::to_string(g) + std::to_string(i);
                EXPECT_EQ(GetStr(now, formulas + 260 * g + 26 * i), "F" + gi + "+1.25*2");
                EXPECT_EQ(GetStr(now, multipliers + 160 * g + 16 * i), "M" + gi);
                EXPECT_EQ(now[k.block + 1340 + 13 * (10 * g + i)], 0);  // memo empty
            }
        for (int i = 0; i < 10; ++i) EXPECT_EQ(Get32(now, k.block + 1852 + 4 * i), 100 + i);
        // The kinds, results and the dropped block leave nothing behind.
        for (std::size_t b = k.block + 1260; b < k.block + 1340; ++b) ASSERT_EQ(now[b], 0) << b;
        for (std::size_t b = k.block + 1732; b < k.block + 1852; ++b) ASSERT_EQ(now[b], 0) << b;
    }
}

TEST(LstUpgrade, FootingAndColumnRecordsReadAsTheirCurrentFields) {
    std::string f = OldRecord(kLstFooting, "F1");
    PutF(f, 236, 0.05f);
    PutF(f, 240, 0.1f);
    PutF(f, 244, 0.3f);  // rubble
    f[248] = 1;
    Put32(f, 252, 4);  // formwork type
    auto footing = RecordFromImage<FootingLstRecord>(UpgradeLstImage(kLstFooting, f));
    EXPECT_EQ(footing.Name.text, "F1");
    EXPECT_FLOAT_EQ(footing.BelowLocation, 0.05f);
    EXPECT_FLOAT_EQ(footing.Rubble, 0.3f);
    EXPECT_EQ(footing.CalcConcrete, 1);
    EXPECT_EQ(footing.FormworkType, 4);
    EXPECT_EQ(footing.ConcreteType, 0);
    EXPECT_EQ(footing.AddPart.Concrete[3].Formula.text, "F03+1.25*2");
    EXPECT_EQ(footing.AddPart.Rebar[9].Multiplier.text, "M29");
    EXPECT_EQ(footing.AddPart.Rebar[9].Kind, 109);

    std::string c = OldRecord(kLstColumn, "C1");
    Put32(c, 172, 5);      // sixth bar row: diameter
    Put32(c, 172 + 8, 4);  // count
    Put32(c, 284, 1203);   // hoop shapes
    c[288] = 1;
    c[289] = 1;
    Put32(c, 292, 2);
    auto column = RecordFromImage<ColumnLstRecord>(UpgradeLstImage(kLstColumn, c));
    EXPECT_EQ(column.Rows[ColumnBody::kGHoop].Dia1, 5);
    EXPECT_EQ(column.Rows[ColumnBody::kBaseHoop].Dia1, 5);
    EXPECT_EQ(column.Rows[ColumnBody::kBaseHoop].Number1, 4);
    EXPECT_EQ(column.BaseTieAnswer, 0);
    EXPECT_EQ(column.HoopShapes, 1203);
    EXPECT_EQ(column.CalcConcrete, 1);
    EXPECT_EQ(column.CalcFormwork, 1);
    EXPECT_EQ(column.FormworkType, 2);
    EXPECT_EQ(column.ConcreteType, 0);
}

std::string Counts(std::initializer_list<std::pair<int, int32_t>> set, std::size_t size = 824) {
    std::string t(size, '\0');
    for (auto [i, n] : set) Put32(t, 4 * static_cast<std::size_t>(i), n);
    return t;
}

std::string Records(int32_t kind, std::initializer_list<const char*> names) {
    std::string out;
    for (const char* n : names) out += OldRecord(kind, n);
    return out;
}

class LstUpgradeFiles : public ::testing::Test {
  protected:
    void SetUp() override { Building().FloorCount = 3; }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.Path()))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    test::TempDir dir;
    test::ScriptedMessages messages;
};

TEST_F(LstUpgradeFiles, FirstGenerationListsBecomeSecondGenerationFilesFloorByFloor) {
    std::string counts = Counts({{0, 1}, {2, 1}, {3, 2}, {4, 7}, {101, 1}, {103, 1}, {202, 0}});
    dir.Write("SecNumLst.tes", counts);
    dir.Write("FootingLst.tes", Records(kLstFooting, {"F1"}));
    // Floor 4 passes the building: its seven columns are not in the file.
    dir.Write("ColumnLst.tes", Records(kLstColumn, {"C2", "C3a", "C3b"}));
    dir.Write("GirderLst.tes", Records(kLstGirder, {"G1", "G3"}));
    EXPECT_TRUE(RunConversion(LstDataConvertToNew, dir.Path()));

    std::string columns = dir.Read("ColumnLstNew.tes");
    ASSERT_EQ(columns.size(), 3 * 2224u);
    EXPECT_EQ(GetStr(columns, 0), "C2");
    EXPECT_EQ(GetStr(columns, 2 * 2224), "C3b");
    std::string girders = dir.Read("GirderLstNew.tes");
    ASSERT_EQ(girders.size(), 2 * 2448u);
    EXPECT_EQ(GetStr(girders, 2448), "G3");
    EXPECT_EQ(dir.Read("FootingLstNew.tes").size(), 2152u);
    EXPECT_EQ(dir.Read("SecNumLstNew.tes"), counts);
    // No first-generation slab file: no second-generation one; the old files stay.
    EXPECT_FALSE(fs::exists(dir / "SlabLstNew.tes"));
    EXPECT_TRUE(fs::exists(dir / "ColumnLst.tes"));
    EXPECT_TRUE(messages.shown.empty());

    // Done once: a second run writes nothing.
    dir.Write("ColumnLst.tes", "");
    EXPECT_TRUE(RunConversion(LstDataConvertToNew, dir.Path()));
    EXPECT_EQ(dir.Read("ColumnLstNew.tes"), columns);
}

TEST_F(LstUpgradeFiles, DamagedOldListsAreRefusedWithoutWritingAnything) {
    struct Case {
        const char* what;
        std::string counts;
        std::string columns;
        const char* file;
    };
    const Case cases[] = {
        {"more columns counted than held", Counts({{0, 1}, {3, 2}}), Records(kLstColumn, {"C3"}),
         "ColumnLst.tes"},
        {"negative count", Counts({{0, 1}, {2, -1}}), "", "ColumnLst.tes"},
        {"count past the table", Counts({{0, 1}, {2, 10001}}), "", "ColumnLst.tes"},
        {"short count file", Counts({}, 800), "", "SecNumLst.tes"},
        {"cut record", Counts({{0, 1}, {2, 1}}), Records(kLstColumn, {"C2"}).substr(0, 1000),
         "ColumnLst.tes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir project;
        project.Write("SecNumLst.tes", c.counts);
        project.Write("FootingLst.tes", Records(kLstFooting, {"F1"}));
        project.Write("ColumnLst.tes", c.columns);
        messages.shown.clear();
        EXPECT_FALSE(RunConversion(LstDataConvertToNew, project.Path()));
        EXPECT_EQ(messages.LastText(), std::string(kLstDataBroken) + "\r\n" + c.file);
        EXPECT_FALSE(fs::exists(project / "FootingLstNew.tes"));
        EXPECT_FALSE(fs::exists(project / "SecNumLstNew.tes"));
    }
}

TEST_F(LstUpgradeFiles, HoopFilesGetOneZeroRecordPerEntry) {
    dir.Write("SecNumLstNew.tes", Counts({{1, 4}, {2, 1}, {3, 2}, {4, 9}}, 820));
    dir.Write("HoopLstNewB.tes", "kept");
    EXPECT_TRUE(RunConversion(HoopLstDataConvert, dir.Path()));
    EXPECT_EQ(dir.Read("HoopLstNew.tes"), std::string(3 * 240, '\0'));
    EXPECT_EQ(dir.Read("HoopLstNewB.tes"), "kept");
    EXPECT_EQ(dir.Read("STRLstNew.tes"), std::string(7 * 80, '\0'));  // floors 1..3
}

// A current-layout slab record whose bar row r (0..13) has diameter r + 1.
std::string SlabRecord(std::string_view name) {
    std::string r(2324, '\0');
    PutStr(r, 0, name);
    for (int row = 0; row < 14; ++row) Put32(r, 12 + 28 * static_cast<std::size_t>(row), row + 1);
    return r;
}

TEST_F(LstUpgradeFiles, VoidPartsTakeTheFourthPositionsOfTheSlabs) {
    dir.Write("SecNumLstNew.tes", Counts({{202, 2}}, 820));
    dir.Write("SlabLstNew.tes", SlabRecord("S1") + SlabRecord("S2"));
    EXPECT_TRUE(RunConversion(SlabVoidLstDataConvert, dir.Path()));
    EXPECT_TRUE(RunConversion(RPlateVoidLstDataConvert, dir.Path()));  // no pressure slabs: nothing
    EXPECT_FALSE(fs::exists(dir / "RPlateVoidLstNew.tes"));
    std::string parts = dir.Read("SlabVoidLstNew.tes");
    ASSERT_EQ(parts.size(), 2 * 580u);
    auto part = RecordFromImage<SlabVoidPartRecord>(parts.substr(580));
    EXPECT_EQ(part.Flag0, 0);
    EXPECT_EQ(part.Pos4[0].Dia1, 3);
    EXPECT_EQ(part.Pos4[1].Dia1, 6);
    EXPECT_EQ(part.Pos4[2].Dia1, 9);
    EXPECT_EQ(part.Pos4[3].Dia1, 12);
    for (const auto& tie : part.ShortTies) EXPECT_EQ(tie.PitchMode, 1);
    for (const auto& tie : part.LongTies) EXPECT_EQ(tie.PitchMode, 1);
    EXPECT_EQ(part.ShortTies[0].Dia1, 0);
    for (const auto& end : part.EndTexts) EXPECT_EQ(end.text, "S/4");
    EXPECT_EQ(part.ShortStarPairs[7][1], 0);
    EXPECT_FLOAT_EQ(part.OpeningX[4], 0);
}

// A second-generation record of `size` bytes with its two below-member thicknesses.
std::string SecondRecord(std::size_t size, std::size_t lean, float a, float b) {
    std::string r(size, '\0');
    PutF(r, lean, a);
    PutF(r, lean + 4, b);
    return r;
}

TEST_F(LstUpgradeFiles, BelowMemberThicknessesBecomeLocations) {
    Building().FloorCount = 2;
    Defaults().BelowLayers = {};
    Defaults().BelowLayers[9].Thickness[2] = 0;
    dir.Write("SecNumLstNew.tes", Counts({{0, 3}, {101, 2}, {102, 1}}, 820));
    dir.Write("FootingLstNew.tes", SecondRecord(2152, 236, 0.05f, 0.1f) +
                                       SecondRecord(2152, 236, 0.05f, 0.1f) +
                                       SecondRecord(2152, 236, 0.1f, 0.1f));
    dir.Write("GirderLstNew.tes", SecondRecord(2448, 536, 0.06f, 0.1f) + SecondRecord(2448, 536, 0.1f, 0.1f) +
                                      SecondRecord(2448, 536, 0.3f, 0.3f));
    dir.Write("ColumnLstNew.tes", "columns");
    EXPECT_TRUE(RunConversion(LstDataConvertToNew2, dir.Path()));

    std::string footings = dir.Read("FootingLstNew2.tes");
    ASSERT_EQ(footings.size(), 3 * 2152u);
    EXPECT_FLOAT_EQ(GetF(footings, 236), 1);
    EXPECT_FLOAT_EQ(GetF(footings, 2152 + 236), 1);
    EXPECT_FLOAT_EQ(GetF(footings, 2 * 2152 + 236), 6);
    EXPECT_FLOAT_EQ(GetF(footings, 2 * 2152 + 240), 0.1f);  // the sub-base stays
    std::string girders = dir.Read("GirderLstNew2.tes");
    EXPECT_FLOAT_EQ(GetF(girders, 536), 2);
    EXPECT_FLOAT_EQ(GetF(girders, 2448 + 536), 6);      // the footings' extra row
    EXPECT_FLOAT_EQ(GetF(girders, 2 * 2448 + 536), 1);  // floor 2: always 1
    EXPECT_EQ(Defaults().BelowLayers[1].Items[0], 1);
    EXPECT_EQ(Defaults().BelowLayers[1].Items[1], 2);
    EXPECT_EQ(Defaults().BelowLayers[1].Items[2], 0);  // no third thickness: the third item goes
    EXPECT_FLOAT_EQ(Defaults().BelowLayers[1].Thickness[0], 0.05f);
    EXPECT_FLOAT_EQ(Defaults().BelowLayers[2].Thickness[0], 0.06f);
    EXPECT_FLOAT_EQ(Defaults().BelowLayers[6].Thickness[0], 0.1f);
    EXPECT_FLOAT_EQ(Defaults().BelowLayers[6].Thickness[1], 0.1f);
    EXPECT_EQ(Defaults().BelowLayers[7].Items[0], 0);
    EXPECT_EQ(dir.Read("RangeBelowItem.tes"), BelowItemImage());
    EXPECT_EQ(dir.Read("SecNumLstNew2.tes"), Counts({{0, 3}, {101, 2}, {102, 1}}));
    EXPECT_EQ(dir.Read("SlabLstNew2.tes"), "");
    EXPECT_EQ(dir.Read("ColumnLstNew2.tes"), "columns");
    EXPECT_TRUE(messages.shown.empty());
}

TEST(BelowLocator, TheEleventhNewPairFindsNoRow) {
    test::ScriptedMessages messages;
    BelowLocator locator({});
    EXPECT_EQ(locator.Locate(1, true, 0.01f, 0.5f), 1);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(locator.Locate(1, true, 0.01f * static_cast<float>(i + 1), 0.5f), i + 5);
    EXPECT_EQ(locator.Locate(1, true, 0.9f, 0.5f), std::nullopt);
    EXPECT_EQ(locator.OtherCount(), 10);
    EXPECT_EQ(locator.Locate(1, true, 0.03f, 0.5f), 7);  // a pair already held still finds its row
}

TEST_F(LstUpgradeFiles, TwelveFootingPairsShowTheMessageOnceAndOneFloorCopiesNothing) {
    Building().FloorCount = 1;
    std::string footings;
    for (int i = 0; i < 12; ++i) footings += SecondRecord(2152, 236, 0.01f * static_cast<float>(i + 1), 0.2f);
    dir.Write("SecNumLstNew.tes", Counts({{0, 12}}, 820));
    dir.Write("FootingLstNew.tes", footings);
    dir.Write("ColumnLstNew.tes", "columns");
    EXPECT_TRUE(RunConversion(LstDataConvertToNew2, dir.Path()));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kBelowConvertFailed});
    std::string now = dir.Read("FootingLstNew2.tes");
    EXPECT_FLOAT_EQ(GetF(now, 236), 1);
    EXPECT_FLOAT_EQ(GetF(now, 10 * 2152 + 236), 15);
    EXPECT_FLOAT_EQ(GetF(now, 11 * 2152 + 236), 1);  // no row left: its kind's own
    EXPECT_FALSE(fs::exists(dir / "ColumnLstNew2.tes"));
}

TEST_F(LstUpgradeFiles, ACopyThatFailsLeavesTheProjectAsItWas) {
    Defaults().BelowLayers = {};
    dir.Write("SecNumLstNew.tes", Counts({{0, 1}}, 820));
    dir.Write("FootingLstNew.tes", SecondRecord(2152, 236, 0.2f, 0.2f));
    dir.Write("HoopLstNew.tes", std::string(100000, 'h'));
    auto before = Names();
    {
        test::FullDisk disk(20000);  // room for every file but the copy of the hoops
        EXPECT_FALSE(RunConversion(LstDataConvertToNew2, dir.Path()));
    }
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(Names(), before);
    EXPECT_FLOAT_EQ(Defaults().BelowLayers[1].Thickness[0], 0);  // the tables too
}

}  // namespace
}  // namespace tesk
