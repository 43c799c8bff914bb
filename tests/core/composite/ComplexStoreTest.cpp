#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Files.h"
#include "core/calc/CalcRecords.h"
#include "core/calc/CompositeCalcLoad.h"
#include "core/composite/ComplexStore.h"
#include "core/lists/LstFiles.h"
#include "core/plan/FszFiles.h"
#include "core/state/ProjectState.h"
#include "support/ListFixtures.h"
#include "support/RecordBytes.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

TEST(ComplexStoreTest, PlanRecordsRoundTripByteForByte) {
    test::ExpectExactImage<ComplexSpanRecord>(56, 31);
    test::ExpectExactImage<ComplexAxisRecord>(32, 32);
    test::ExpectExactImage<ComplexObjectLocRecord>(20, 33);

    // The fields the composite model reads sit at their offsets.
    std::string b = test::PatternBytes(ComplexSpanRecord::Size, 34);
    b.replace(4, 4, test::Int32(2));
    b.replace(8, 4, test::Int32(7));
    b.replace(24, 4, test::Int32(-3));
    test::PutText(b, 16, "X1");
    b.replace(44, 4, test::Float32(2.5f));
    const auto span = RecordFromImage<ComplexSpanRecord>(b);
    EXPECT_EQ(span.SpanType, 2);
    EXPECT_EQ(span.LineIndex, 7);
    EXPECT_EQ(span.StartPoint, -3);
    EXPECT_EQ(span.LineName.Text(), "X1");
    EXPECT_EQ(span.ArcRadius, 2.5f);

    std::string a = test::PatternBytes(ComplexAxisRecord::Size, 35);
    test::PutText(a, 8, "Y3");
    a.replace(16, 4, test::Float32(6.0f));
    a.replace(20, 4, test::Float32(-1.5f));
    const auto axis = RecordFromImage<ComplexAxisRecord>(a);
    EXPECT_EQ(axis.Name.Text(), "Y3");
    EXPECT_EQ(axis.X, 6.0f);
    EXPECT_EQ(axis.Y, -1.5f);
}

ComplexObjectRecord Object(int32_t colour) {
    ComplexObjectRecord o;
    o.Kind = 2;
    o.Name.Set("G1");
    o.Place.Colour = colour;
    return o;
}

struct StoreProject {
    test::TempDir work;
    test::ScriptedMessages messages;
    test::ListGlobals globals{3, 0, 1};
    std::unique_ptr<ComplexStore> store = std::make_unique<ComplexStore>(work.Path());
};

TEST(ComplexStoreTest, FloorFilesLoadPerFloorAndObjectsLoseTheirSelection) {
    StoreProject p;
    p.work.Write(ComplexObjectFileName(1),
                 CountedRecordsImage(std::vector{Object(0x00FFFF), Object(0x00FF00)}));
    p.work.Write(ComplexObjectFileName(3), CountedRecordsImage(std::vector{Object(0)}));
    p.work.Write(ComplexObjectFileName(4), CountedRecordsImage(std::vector{Object(0)}));  // beyond the floors
    ASSERT_TRUE(p.store->LoadObjects());
    ASSERT_EQ(p.store->ObjectLists[1].size(), 2u);
    EXPECT_EQ(p.store->ObjectLists[1][0].Place.Colour, 0);
    EXPECT_EQ(p.store->ObjectLists[1][1].Place.Colour, 0);
    EXPECT_TRUE(p.store->ObjectLists[2].empty());  // no file
    EXPECT_EQ(p.store->ObjectLists[3].size(), 1u);
    EXPECT_TRUE(p.store->ObjectLists[4].empty());

    std::vector<ComplexAxisRecord> axes(2);
    axes[1].Name.Set("X2");
    p.work.Write(kComplexAxisXFile, CountedRecordsImage(axes));
    ASSERT_TRUE(p.store->LoadAxes());
    ASSERT_EQ(p.store->AxisXList.size(), 2u);
    EXPECT_EQ(p.store->AxisXList[1].Name.Text(), "X2");
    EXPECT_TRUE(p.store->AxisYList.empty());
    EXPECT_TRUE(p.messages.shown.empty());  // missing files are no message
}

TEST(ComplexStoreTest, SavesWriteEveryFloorAsCountAndRecords) {
    StoreProject p;
    p.store->ObjectLists[2] = {Object(0)};
    p.store->VertexLists[2].resize(3);
    p.store->VertexLists[2][1].X = 1.25f;
    p.store->GridPointLists[1].resize(2);
    p.store->SpanLists[3].resize(1);
    p.store->AxisYList.resize(4);
    p.store->SaveObjects();
    p.store->SaveGridPoints();
    p.store->SaveSpans();
    p.store->SaveAxes();
    EXPECT_EQ(p.work.Read(ComplexObjectFileName(2)), CountedRecordsImage(p.store->ObjectLists[2]));
    EXPECT_EQ(p.work.Read(ComplexObjectFileName(1)), test::Int32(0));
    EXPECT_EQ(p.work.Read(ComplexVertexFileName(2)), CountedRecordsImage(p.store->VertexLists[2]));
    EXPECT_EQ(p.work.Read(ComplexGridPointFileName(1)).size(), 4 + 2 * ComplexGridPointRecord::Size);
    EXPECT_EQ(p.work.Read(ComplexSpanFileName(3)).size(), 4 + ComplexSpanRecord::Size);
    EXPECT_EQ(p.work.Read(kComplexAxisYFile).size(), 4 + 4 * ComplexAxisRecord::Size);
    EXPECT_FALSE(std::filesystem::exists(p.work / ComplexObjectFileName(4)));

    auto again = std::make_unique<ComplexStore>(p.work.Path());
    ASSERT_TRUE(again->LoadVertices());
    ASSERT_EQ(again->VertexLists[2].size(), 3u);
    EXPECT_EQ(again->VertexLists[2][1].X, 1.25f);
}

TEST(ComplexStoreTest, RefusedFloorFileIsShownLeftEmptyAndNeverWrittenBack) {
    StoreProject p;
    const std::string damaged = test::Int32(9) + std::string(ComplexObjectRecord::Size, 'x');
    p.work.Write(ComplexObjectFileName(2), damaged);
    p.work.Write(ComplexObjectFileName(3), CountedRecordsImage(std::vector{Object(0)}));
    EXPECT_FALSE(p.store->LoadObjects());
    EXPECT_EQ(p.messages.Texts(), std::vector<std::string>{kFszBrokenMessage});
    EXPECT_TRUE(p.store->ObjectLists[2].empty());
    EXPECT_EQ(p.store->ObjectLists[3].size(), 1u);

    p.store->ObjectLists[3].push_back(Object(0));
    p.store->SaveObjects();
    EXPECT_EQ(p.work.Read(ComplexObjectFileName(2)), damaged);
    EXPECT_EQ(p.work.Read(ComplexObjectFileName(3)), CountedRecordsImage(p.store->ObjectLists[3]));

    // The thickenings of a floor without its objects cannot be checked: kept on disk as they are.
    AppState().CurrentFloor = 2;
    std::vector<MashiconRecord> thickenings(1);
    p.work.Write(MashiconFileName(2), CountedRecordsImage(thickenings));
    EXPECT_FALSE(p.store->LoadMashicon());
    EXPECT_TRUE(p.store->MashiconList.empty());
    p.store->SaveComplexData();
    EXPECT_EQ(p.work.Read(MashiconFileName(2)), CountedRecordsImage(thickenings));
}

// In a folder marked unfinished (a build that did not end) the input files the build derives
// are refused on every floor, each kind with its message, and none is written back.
TEST(ComplexStoreTest, AMarkedFolderRefusesTheDerivedInputFiles) {
    StoreProject p;
    const std::string objects = CountedRecordsImage(std::vector{Object(0)});
    p.work.Write(ComplexObjectFileName(1), objects);
    p.work.Write(kComplexAxisXFile, CountedRecordsImage(std::vector<ComplexAxisRecord>(2)));
    // A mark of the results alone is no matter of these files.
    p.work.Write(kRunUnfinishedFile, "");
    ASSERT_TRUE(p.store->LoadObjects());
    p.work.Write(kRunUnfinishedFile, "RC");
    const struct {
        const char* what;
        bool (ComplexStore::*load)();
    } loads[] = {{"objects", &ComplexStore::LoadObjects},
                 {"vertices", &ComplexStore::LoadVertices},
                 {"grid points", &ComplexStore::LoadGridPoints},
                 {"spans", &ComplexStore::LoadSpans},
                 {"axes", &ComplexStore::LoadAxes}};
    for (const auto& l : loads) {
        SCOPED_TRACE(l.what);
        p.messages.shown.clear();
        EXPECT_FALSE(((*p.store).*l.load)());
        EXPECT_EQ(p.messages.Texts(), std::vector<std::string>{kFszBrokenMessage});
    }
    EXPECT_TRUE(p.store->ObjectLists[1].empty());
    EXPECT_TRUE(p.store->AxisXList.empty());
    EXPECT_TRUE(p.store->ObjectsRefused(1));
    p.store->ObjectLists[1] = {Object(0), Object(0)};
    p.store->SaveObjects();
    p.store->SaveAxes();
    EXPECT_EQ(p.work.Read(ComplexObjectFileName(1)), objects);
    EXPECT_FALSE(std::filesystem::exists(p.work / ComplexObjectFileName(2)));
    EXPECT_EQ(p.work.Read(kComplexAxisXFile).size(), 4 + 2 * ComplexAxisRecord::Size);
}

TEST(ComplexStoreTest, AFloorOfMoreThan10001OpeningsIsRefused) {
    struct Case {
        int32_t count;
        bool taken;
    };
    for (const Case c : {Case{10001, true}, Case{10002, false}}) {
        SCOPED_TRACE(c.count);
        StoreProject p;
        std::vector<FixRecord> fixes(static_cast<std::size_t>(c.count));
        for (FixRecord& f : fixes) f.Name.Set("0.9*2.1");
        const std::string image = CountedRecordsImage(fixes);
        p.work.Write(FixAllFileName(2), image);
        EXPECT_EQ(p.store->LoadComplexData(), c.taken);
        EXPECT_EQ(p.store->FixLists[2].size(), c.taken ? fixes.size() : 0u);
        p.store->SaveComplexData();
        if (!c.taken) {
            EXPECT_EQ(p.work.Read(FixAllFileName(2)), image);
        }
    }
}

TEST(ComplexStoreTest, ComplexDataSavesThickeningsOfTheFloorSlitsAndSingleOpenings) {
    StoreProject p;
    AppState().CurrentFloor = 2;
    p.store->MashiconList.resize(2);
    p.store->SlitLists[1].resize(1);
    FixRecord fix;
    fix.Count = 3;
    p.store->FixLists[3] = {fix};
    p.store->SaveComplexData();
    EXPECT_EQ(p.work.Read(MashiconFileName(2)), CountedRecordsImage(p.store->MashiconList));
    EXPECT_FALSE(std::filesystem::exists(p.work / MashiconFileName(1)));
    EXPECT_EQ(p.work.Read(RegSlitFileName(1)), CountedRecordsImage(p.store->SlitLists[1]));
    EXPECT_EQ(p.work.Read(RegSlitFileName(3)), test::Int32(0));
    const std::string opening = p.work.Read(FixAllFileName(3));
    ASSERT_EQ(opening.size(), 4 + FixRecord::Size);
    EXPECT_EQ(test::ValueAt<int32_t>(opening, 4 + 68), 1);
    EXPECT_EQ(p.store->FixLists[3][0].Count, 3);  // the store keeps its own

    auto again = std::make_unique<ComplexStore>(p.work.Path());
    again->ObjectLists[2].resize(2);
    ASSERT_TRUE(again->LoadComplexData());
    EXPECT_EQ(again->MashiconList.size(), 2u);
    EXPECT_EQ(again->SlitLists[1].size(), 1u);
    EXPECT_TRUE(again->FixLists[3].empty());  // an empty name goes without a question
    EXPECT_TRUE(p.messages.shown.empty());
}

TEST(ComplexStoreTest, MemberListsTakeTheirDefaults) {
    StoreProject p;
    ColumnLstRecord a = test::PatternRecord<ColumnLstRecord>(41, "A");
    ColumnLstRecord b = test::PatternRecord<ColumnLstRecord>(42, "B");
    p.work.Write(kSecNumFile, test::CountTable({{3, 2}, {102, 3}, {204, 9}}));
    p.work.Write(kColumnLstFile, test::Images(std::vector{a, b}));
    p.work.Write(kGirderLstFile, test::Images(std::vector<GirderLstRecord>(3)));
    ASSERT_TRUE(p.store->LoadMemberList(kComplexColumns));
    ASSERT_EQ(p.store->BaseColumnLists[3].size(), 2u);
    EXPECT_TRUE(p.store->BaseColumnLists[2].empty());
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string column = RecordImage(p.store->ColumnLists[3][i]);
        const std::string base = RecordImage(p.store->BaseColumnLists[3][i]);
        EXPECT_EQ(base.substr(0, 332), column.substr(0, 332)) << i;
        EXPECT_EQ(base.substr(332), std::string(BaseColumnLstRecord::Size - 332, '\0')) << i;
    }
    EXPECT_EQ(p.store->BaseColumnLists[3][1].Name.text, "B");

    ASSERT_TRUE(p.store->LoadMemberList(kComplexGirders));
    ASSERT_EQ(p.store->NunoLists[2].size(), 3u);
    for (const NunoLstName& n : p.store->NunoLists[2]) EXPECT_EQ(n.Name.text, "なし");

    // Five opening types without their wall beams: the file is made with five empty names.
    std::vector<TategRecord> types(5);
    p.work.Write(kTategFile, CountedRecordsImage(types));
    ASSERT_TRUE(p.store->LoadMemberList(kComplexOpeningTypes));
    EXPECT_EQ(p.store->ListCounts.Counts[204], 5);  // the file's own count wins
    EXPECT_EQ(p.work.Read(kTategWallGFile), CountedRecordsImage(std::vector<TategWallGName>(5)));
    ASSERT_TRUE(p.store->LoadMemberList(kComplexOpeningTypes));
    ASSERT_EQ(p.store->TategWallGList.size(), 5u);
    EXPECT_EQ(p.store->TategWallGList[4].Name, "");
    ASSERT_TRUE(p.store->LoadMemberList(0));
    EXPECT_EQ(p.store->ListCounts.Counts[204], 9);
    EXPECT_TRUE(p.messages.shown.empty());
}

TEST(ComplexStoreTest, OneFloorHasNoColumns) {
    StoreProject p;
    Building().FloorCount = 1;
    p.work.Write(kSecNumFile, test::CountTable({{2, 1}}));
    p.work.Write(kColumnLstFile, test::Images(std::vector<ColumnLstRecord>(1)));
    ASSERT_TRUE(p.store->LoadMemberList(kComplexColumns));
    for (const auto& floor : p.store->ColumnLists) EXPECT_TRUE(floor.empty());
    for (const auto& floor : p.store->BaseColumnLists) EXPECT_TRUE(floor.empty());
}

}  // namespace
}  // namespace tesk
