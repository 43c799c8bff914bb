#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Files.h"
#include "core/plan/FszFiles.h"
#include "core/state/Global.h"
#include "support/ListFixtures.h"
#include "support/PlanFixture.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

using test::FixturePlan;

template <class T>
T At(const std::string& b, std::size_t at) {
    T v;
    std::memcpy(&v, b.data() + at, sizeof v);
    return v;
}

template <class T>
void Put(std::string& b, std::size_t at, T v) {
    std::memcpy(b.data() + at, &v, sizeof v);
}

std::string Int32(int32_t v) {
    std::string s(4, '\0');
    Put(s, 0, v);
    return s;
}

// Offsets of the fixture floor's Fsz<floor>.tes: 6 points, 5 streets, 7 spans, 1 pressure
// slab, 2 slabs.
constexpr std::size_t kSpanLines = 4 + 6 * 84;
constexpr std::size_t kFirstSpanCount = kSpanLines + 4;
constexpr std::size_t kRPlateCountAt = kFirstSpanCount + 5 * 4 + 7 * 292;
constexpr std::size_t kRPlateAt = kRPlateCountAt + 4;
constexpr std::size_t kSlabCountAt = kRPlateAt + 496;
constexpr std::size_t kNodeCountAt = kSlabCountAt + 4 + 2 * 496;
constexpr std::size_t kStreetCountAt = kNodeCountAt + 4 + 6 * 40;
constexpr std::size_t kNamesAt = kStreetCountAt + 4 + 5 * 4 + 7 * 48;
constexpr std::size_t kFszSize = kNamesAt + 5 * 7;

const char* const kFloorFiles[] = {"Fsz2.tes",         "FszIron2.tes", "FszRa2.tes", "FszSR2.tes",
                                   "FszSRDetail2.tes", "FixAll2.tes",  "FszVer.tes"};

class FszFilesTest : public ::testing::Test {
  protected:
    FszFilesTest() {
        Building().FloorNames[1] = "基礎";
        Building().FloorNames[2] = "1F";
        Building().FloorNames[3] = "2F";
    }

    void MarkCurrentEdition() const { dir.Write(kFszVersionFile, Int32(kFszFormatVersion)); }

    // Columns "C1", one on floor 2 and two on floor 3, with their companions, saved.
    void SaveTwoFloorsOfColumns(LstData& lists) const {
        ColumnLstRecord c = test::PatternRecord<ColumnLstRecord>(31, "C1");
        lists.Columns[2] = {c};
        lists.Columns[3] = {c, c};
        lists.ColumnHoops[2].resize(1);
        lists.ColumnHoops[3].resize(2);
        lists.ColumnAdds[2].resize(1);
        lists.ColumnAdds[3].resize(2);
        ASSERT_TRUE(WriteLstData(lists, dir.Path(), kLstColumn));
    }

    std::unique_ptr<FszPlan> ReadFresh(bool expectOk = true) {
        auto p = std::make_unique<FszPlan>();
        EXPECT_EQ(ReadFloorPlan(*p, dir.Path()), expectOk);
        return p;
    }

    test::TempDir dir;
    test::ScriptedMessages messages;
    test::ListGlobals globals{3, 0, 2};
};

TEST_F(FszFilesTest, FixtureFloorRoundTripsByteForByte) {
    auto plan = FixturePlan();
    WriteFloorPlan(*plan, dir.Path());
    EXPECT_TRUE(messages.shown.size() <= 2);  // the earthwork warnings only

    const std::string fsz = dir.Read("Fsz2.tes");
    ASSERT_EQ(fsz.size(), kFszSize);
    EXPECT_EQ(At<int32_t>(fsz, kRPlateCountAt), 1);
    EXPECT_EQ(At<int32_t>(fsz, kSlabCountAt), 2);
    EXPECT_EQ(dir.Read("FszIron2.tes").size(), 6u * 28);
    EXPECT_EQ(dir.Read("FszVer.tes"), Int32(35));
    // Per-segment tables in span order, the slab block before the pressure-slab block: the
    // flag of X2 (street 3, segment 0, the sixth span) sits in both blocks at the same place.
    const std::string sr = dir.Read("FszSR2.tes");
    ASSERT_EQ(sr.size(), 2u * 7 * 8);
    EXPECT_EQ(At<int32_t>(sr, 5 * 8 + 4), 1);
    EXPECT_EQ(At<int32_t>(sr, 56 + 5 * 8 + 4), 1);
    const std::string detail = dir.Read("FszSRDetail2.tes");
    ASSERT_EQ(detail.size(), 2u * 7 * 17);
    EXPECT_EQ(detail[0], 1);                // slabs: Y1 segment 0
    EXPECT_EQ(detail[7 * 17 + 6 * 17], 1);  // pressure slabs: X3 segment 0

    auto back = ReadFresh();
    EXPECT_EQ(back->PointCount, 6);
    EXPECT_EQ(back->Points[3].Name.Text(), "C1");
    EXPECT_EQ(back->Spans[test::kFixtureStreetY1][1].WallStart, 1 - kRunContinues);
    EXPECT_EQ(back->SlabSR[test::kFixtureStreetX2][0].Excluded, 1);
    EXPECT_EQ(back->RPlateSRDetail[test::kFixtureStreetX3][0].SlabTally.Text(), "1");
    EXPECT_FLOAT_EQ(back->RaValues[0], 0.05f);
    EXPECT_EQ(back->FszIronData[1].Count1, 2);
    ASSERT_EQ(back->Fixes.size(), 1u);
    EXPECT_EQ(back->Fixes[0].Name.Text(), "AD1");
    EXPECT_EQ(back->StreetNames[4], "X3");
    // The outline corners are taken from the points.
    EXPECT_FLOAT_EQ(back->SlabOutlineX[1][1], 13.0f);
    EXPECT_FLOAT_EQ(back->RPlateOutlineY[0][3], 5.0f);

    std::vector<std::string> first;
    for (const char* f : kFloorFiles) first.push_back(dir.Read(f));
    WriteFloorPlan(*back, dir.Path());
    for (std::size_t i = 0; i < std::size(kFloorFiles); ++i)
        EXPECT_EQ(dir.Read(kFloorFiles[i]), first[i]) << kFloorFiles[i];
}

// A file from elsewhere: every byte of its records, padding included, comes back.
TEST_F(FszFilesTest, ForeignBytesRoundTrip) {
    std::string b = Int32(3) + test::PatternBytes(3 * 84, 21);
    b += Int32(3) + Int32(2) + Int32(0) + Int32(1) + test::PatternBytes(3 * 292, 22);
    std::string slab = test::PatternBytes(496, 23);
    for (int k = 0; k < 20; ++k) {
        Put<int32_t>(slab, 8 + 4 * k, k < 3 ? k : kNoPoint);
        Put<int32_t>(slab, 88 + 4 * k, k < 2 ? 2 : 9500);
        Put<int32_t>(slab, 168 + 4 * k, k < 2 ? 0 : -7);
    }
    Put<int32_t>(slab, 268, 5);
    Put<int32_t>(slab, 380, 0);
    b += Int32(1) + slab + Int32(0);
    b += Int32(3) + test::PatternBytes(3 * 40, 24);
    b += Int32(3) + Int32(2) + Int32(0) + Int32(1) + test::PatternBytes(3 * 48, 25);
    b += std::string("\x02Y1\0\0\0\0", 7) + std::string(7, '\0') + std::string("\x02X1\0\0\0\0", 7);

    auto plan = std::make_unique<FszPlan>();
    ReadFszBytes(b, *plan);
    EXPECT_EQ(plan->SpanCounts[2], 1);
    EXPECT_EQ(plan->RPlates[0].VertexCount(), 3);
    EXPECT_EQ(WriteFszBytes(*plan), b);
}

TEST_F(FszFilesTest, BadCountsAreRefused) {
    MarkCurrentEdition();
    const std::string good = WriteFszBytes(*FixturePlan());
    ASSERT_EQ(good.size(), kFszSize);
    struct Case {
        const char* what;
        std::size_t at;  // where `value` goes; kFszSize: cut the file to `value` bytes
        int32_t value;
    } cases[] = {
        {"points over capacity", 0, 10002},
        {"negative points", 0, -1},
        {"points beyond the file", kFszSize, 300},
        {"span lines over capacity", kSpanLines, 502},
        {"spans of a street over capacity", kFirstSpanCount, 152},
        {"spans beyond the file", kFirstSpanCount, 150},
        {"pressure slabs over capacity", kRPlateCountAt, 1502},
        {"stale count in a file", kRPlateCountAt, 1 - 10000},
        {"outline corner outside the points", kRPlateAt + 8, 10001},
        {"negative outline corner", kRPlateAt + 8 + 4, -3},
        {"edge street outside the streets", kRPlateAt + 88, 501},
        {"edge segment outside the segments", kRPlateAt + 168 + 4, 151},
        {"too many slab openings", kRPlateAt + 268, 6},
        {"negative slab steps", kRPlateAt + 380, -1},
        {"slabs beyond the file", kSlabCountAt, 9},
        {"nodes over capacity", kNodeCountAt, 10002},
        {"streets over capacity", kStreetCountAt, 502},
        {"segments of a street over capacity", kStreetCountAt + 4, 152},
        {"file ends inside the street names", kFszSize, static_cast<int32_t>(kFszSize - 3)},
    };
    for (const auto& c : cases) {
        std::string bad = good;
        if (c.at == kFszSize)
            bad.resize(static_cast<std::size_t>(c.value));
        else
            Put(bad, c.at, c.value);
        dir.Write("Fsz2.tes", bad);
        auto plan = std::make_unique<FszPlan>();
        plan->PointCount = 4;
        plan->SpanLineCount = 3;
        plan->SlabCount = 1;
        plan->NodeCount = 4;
        plan->Points[0].Name.Set("KEEP");
        messages.shown.clear();
        EXPECT_FALSE(ReadFloorPlan(*plan, dir.Path())) << c.what;
        ASSERT_FALSE(messages.shown.empty()) << c.what;
        EXPECT_EQ(messages.shown[0].text, kFszBrokenMessage) << c.what;
        EXPECT_EQ(plan->PointCount, 4) << c.what;
        EXPECT_EQ(plan->SpanLineCount, 3) << c.what;
        EXPECT_EQ(plan->SlabCount, 1) << c.what;
        EXPECT_EQ(plan->NodeCount, 4) << c.what;
        EXPECT_EQ(plan->Points[0].Name.Text(), "KEEP") << c.what;
    }
}

// A plan real that is no number, in the main file or a companion, makes the floor's plan
// damaged, with the reader's message as for a cut record.
TEST_F(FszFilesTest, PlanRealsThatAreNoNumbersAreRefused) {
    MarkCurrentEdition();
    struct Case {
        const char* what;
        std::function<void(FszPlan&, float)> set;
    } cases[] = {
        {"a point's level", [](FszPlan& p, float v) { p.Points[1].Level = v; }},
        {"a point's position", [](FszPlan& p, float v) { p.Points[0].X = v; }},
        {"a rubble height", [](FszPlan& p, float v) { p.RaValues[2] = v; }},
    };
    for (const auto& c : cases) {
        for (float bad : {std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity()}) {
            auto plan = FixturePlan();
            c.set(*plan, bad);
            WriteFloorPlan(*plan, dir.Path());
            messages.shown.clear();
            EXPECT_FALSE(ReadFloorPlan(*std::make_unique<FszPlan>(), dir.Path())) << c.what;
            EXPECT_EQ(messages.Texts(), std::vector<std::string>{kFszBrokenMessage}) << c.what;
        }
    }
}

TEST_F(FszFilesTest, FileEndingBeforeASectionKeepsTheRest) {
    MarkCurrentEdition();
    const std::string good = WriteFszBytes(*FixturePlan());
    dir.Write("Fsz2.tes", good.substr(0, kRPlateCountAt));
    auto plan = std::make_unique<FszPlan>();
    plan->NodeCount = 9;
    plan->StreetCount = 7;
    ReadFloorPlan(*plan, dir.Path());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(plan->PointCount, 6);
    EXPECT_EQ(plan->SpanLineCount, 5);
    EXPECT_EQ(plan->NodeCount, 9);
    EXPECT_EQ(plan->StreetCount, 7);
}

TEST_F(FszFilesTest, MissingAndShortCompanions) {
    MarkCurrentEdition();
    dir.Write("Fsz2.tes", WriteFszBytes(*FixturePlan()));
    auto plan = std::make_unique<FszPlan>();
    for (int i = 0; i < 6; ++i) {
        plan->RaValues[i] = 1;
        plan->FszIronData[i].Dia1 = 5;
    }
    plan->SlabSR[0][0].Excluded = 1;
    plan->RPlateSRDetail[4][0].OuterEnd = 1;
    plan->Fixes.resize(2);
    ReadFloorPlan(*plan, dir.Path());
    EXPECT_EQ(plan->RaValues[5], kPlanUnset);
    EXPECT_EQ(plan->FszIronData[5].Dia1, 0);
    EXPECT_EQ(plan->SlabSR[0][0].Excluded, 0);
    EXPECT_EQ(plan->RPlateSRDetail[4][0].OuterEnd, 0);
    EXPECT_TRUE(plan->Fixes.empty());

    // Short files: what they hold is taken, the rest stays.
    RecordWriter ra;
    ra.WriteSingle(0.2f);
    ra.WriteSingle(0.3f);
    dir.Write("FszRa2.tes", ra.Bytes());
    dir.Write("FszSR2.tes", std::string(7 * 8, '\0') + Int32(0) + Int32(1));
    for (int i = 0; i < 6; ++i) plan->RaValues[i] = 1;
    plan->RPlateSR[1][0].Excluded = 1;
    ReadFloorPlan(*plan, dir.Path());
    EXPECT_FLOAT_EQ(plan->RaValues[1], 0.3f);
    EXPECT_FLOAT_EQ(plan->RaValues[2], 1.0f);
    EXPECT_EQ(plan->RPlateSR[0][0].Excluded, 1);
    EXPECT_EQ(plan->RPlateSR[1][0].Excluded, 1);
}

TEST_F(FszFilesTest, OutlineTableFollowsTheSlabs) {
    MarkCurrentEdition();
    dir.Write("Fsz2.tes", WriteFszBytes(*FixturePlan()));
    auto table = [](int32_t n, float fill) {
        RecordWriter w;
        w.WriteInt32(n);
        for (int i = 0; i < 2 * n * 20; ++i) w.WriteSingle(fill);
        return w.Take();
    };
    struct Case {
        const char* what;
        bool present;
        std::string bytes;
        float corner;  // SlabOutlineX[1][1] after reading
        std::size_t messages;
    } cases[] = {
        {"missing", false, "", 13.0f, 0},
        {"other count", true, table(1, 42), 13.0f, 0},
        {"same count", true, table(2, 42), 42.0f, 0},
        {"broken", true, table(1600, 42).substr(0, 100), 13.0f, 1},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(dir / "FszSlabLoc2.tes");
        if (c.present) dir.Write("FszSlabLoc2.tes", c.bytes);
        messages.shown.clear();
        auto plan = std::make_unique<FszPlan>();
        ReadFloorPlan(*plan, dir.Path());
        EXPECT_FLOAT_EQ(plan->SlabOutlineX[1][1], c.corner) << c.what;
        EXPECT_EQ(messages.shown.size(), c.messages) << c.what;
        const std::string out = dir.Read("FszSlabLoc2.tes");
        ASSERT_EQ(out.size(), 4u + 2 * 2 * 20 * 4) << c.what;
        EXPECT_EQ(At<int32_t>(out, 0), 2);
        EXPECT_FLOAT_EQ(At<float>(out, 4 + (20 + 1) * 4), c.corner) << c.what;
    }
    // A floor without slabs writes a table of none.
    auto empty = FixturePlan();
    empty->SlabCount = 0;
    dir.Write("Fsz2.tes", WriteFszBytes(*empty));
    ReadFresh();
    EXPECT_EQ(dir.Read("FszSlabLoc2.tes"), Int32(0));
    EXPECT_EQ(At<int32_t>(dir.Read("Fsz2.tes"), kSlabCountAt), 0);
}

TEST_F(FszFilesTest, OpeningsWithoutTheirWallAreDropped) {
    struct Case {
        bool floorCopy;
        float composite;  // CompositeA written
    } cases[] = {{false, 1.5f}, {true, 9999.0f}};
    for (const auto& c : cases) {
        auto plan = FixturePlan();
        plan->Fixes[0].CompositeA = 1.5f;
        plan->FloorCopyActive = c.floorCopy;
        FixRecord orphan;
        orphan.Street = test::kFixtureStreetY2;  // a beam, no wall
        FixRecord outside;
        outside.Street = 99;
        FixRecord negative;
        negative.Segment = -1;
        plan->Fixes.insert(plan->Fixes.begin(), {orphan, outside, negative});
        WriteFloorPlan(*plan, dir.Path());
        ASSERT_EQ(plan->Fixes.size(), 1u);
        const std::string fix = dir.Read("FixAll2.tes");
        ASSERT_EQ(fix.size(), 4u + 72);
        EXPECT_EQ(At<int32_t>(fix, 0), 1);
        EXPECT_EQ(fix.substr(4 + 8, 4), std::string("\x03"
                                                    "AD1"));
        EXPECT_FLOAT_EQ(At<float>(fix, 4 + 28), c.composite);
    }
}

TEST_F(FszFilesTest, EarthworkWarnings) {
    struct Case {
        int32_t below;  // floors below ground
        int32_t slabCode, rplateCode;
        bool slabNamed;
        std::vector<std::string> texts;
    } cases[] = {
        {0,
         1,
         10,
         true,
         {"1Fスラブに土工事の設定がされているところがあります。 #1",
          "1F耐圧版に土工事の設定がされているところがあります。 #1"}},
        {0, 16, 0, true, {}},
        {0, 5, 16, false, {"1Fスラブに土工事の設定がされているところがあります。 #2"}},
        {1, 1, 10, true, {}},  // floor 2 is the first floor above one basement: no earthwork check
    };
    for (const auto& c : cases) {
        Building().ProjectHeader.FloorsBelow = c.below;
        auto plan = FixturePlan();
        plan->Slabs[0].BelowCode = c.slabCode;
        if (!c.slabNamed) plan->Slabs[0].Name.Clear();
        plan->Slabs[1].BelowCode = c.slabNamed ? 0 : 3;
        plan->RPlates[0].BelowCode = c.rplateCode;
        messages.shown.clear();
        WriteFloorPlan(*plan, dir.Path());
        EXPECT_EQ(messages.Texts(), c.texts) << c.slabCode;
        for (const auto& s : messages.shown) EXPECT_EQ(s.buttons, MsgButtons::Ok);
        EXPECT_TRUE(FileExistsNoCase(dir.Path(), "Fsz2.tes"));
    }
}

TEST_F(FszFilesTest, StaleOutlinesAreRebuiltBeforeWriting) {
    auto plan = FixturePlan();
    plan->SlabCount -= kStaleSlabOffset;
    plan->RPlateCount -= kStaleSlabOffset;
    WriteFloorPlan(*plan, dir.Path());
    EXPECT_GE(plan->SlabCount, 0);
    EXPECT_GE(plan->RPlateCount, 0);
    const std::string fsz = dir.Read("Fsz2.tes");
    EXPECT_EQ(At<int32_t>(fsz, kRPlateCountAt), plan->RPlateCount);
    EXPECT_EQ(plan->MemberKind, kFszFootingColumn);
}

TEST_F(FszFilesTest, FreeOpeningsShowTheirSizes) {
    MarkCurrentEdition();
    auto plan = FixturePlan();
    const char* names[] = {"FX1", "fx1", "FX2", "AD1", "xFX1"};
    plan->Fixes.clear();
    for (const char* n : names) {
        FixRecord f;
        f.Name.Set(n);
        f.Street = test::kFixtureStreetY1;
        plan->Fixes.push_back(f);
    }
    WriteFloorPlan(*plan, dir.Path());
    auto back = std::make_unique<FszPlan>();
    TategRecord fx1, fx1x;
    fx1.Name = "FX1";
    fx1.Sizes = {"0.900", "2.000", "", "", ""};
    fx1x.Name = "FX1";
    fx1x.Sizes = {"1.0", "1.0", "", "", ""};  // only the first type of the name counts
    TategRecord plain;
    plain.Name = "xFX1";
    plain.Sizes = {"0.8", "1.8", "", "", ""};
    back->OpeningTypes = {fx1, fx1x, plain};
    ReadFloorPlan(*back, dir.Path());
    const char* expect[] = {"0.900*2.000", "fx1", "FX2", "AD1", "0.8*1.8"};
    ASSERT_EQ(back->Fixes.size(), std::size(expect));
    for (std::size_t i = 0; i < std::size(expect); ++i) EXPECT_EQ(back->Fixes[i].Name.Text(), expect[i]);
}

TEST_F(FszFilesTest, PointsOfTheFloorAbove) {
    MarkCurrentEdition();
    auto above = FixturePlan();
    above->PointCount = 3;
    above->Points[2].Name.Set("C2");
    dir.Write("Fsz3.tes", WriteFszBytes(*above));
    auto plan = std::make_unique<FszPlan>();
    plan->UpperFloorMode = 1;
    plan->UpperFloorDraw = 1;
    ReadFloorPlan(*plan, dir.Path());
    EXPECT_EQ(plan->UpperFloorMode, 0);
    EXPECT_EQ(plan->UpperFloorDraw, 0);
    EXPECT_EQ(plan->UpperPointCount, 3);
    EXPECT_EQ(plan->UpperPoints[2].Name.Text(), "C2");

    dir.Write("Fsz3.tes", Int32(20000));
    EXPECT_FALSE(ReadFloorPlan(*plan, dir.Path()));
    EXPECT_EQ(messages.LastText(), kFszBrokenMessage);
    EXPECT_EQ(plan->UpperPointCount, 3);

    Building().FloorCount = 2;  // no floor above: nothing is read
    plan->UpperPointCount = 0;
    dir.Write("Fsz3.tes", WriteFszBytes(*above));
    ReadFloorPlan(*plan, dir.Path());
    EXPECT_EQ(plan->UpperPointCount, 0);
}

TEST_F(FszFilesTest, BrokenOpeningFileIsRefused) {
    MarkCurrentEdition();
    dir.Write("Fsz2.tes", WriteFszBytes(*FixturePlan()));
    dir.Write("FixAll2.tes", Int32(3) + std::string(72, '\0'));
    auto plan = ReadFresh(false);
    EXPECT_EQ(messages.LastText(), kFszBrokenMessage);
    EXPECT_TRUE(plan->Fixes.empty());
}

// --- the earlier edition ---

class FszConvertTest : public FszFilesTest {
  protected:
    FszConvertTest() {
        Defaults().BelowLayers = {};
        SetRow(1, {{2, 0.05f}});              // 地業 only
        SetRow(2, {{1, 0.03f}});              // 捨コン only
        SetRow(3, {{1, 0.03f}, {2, 0.05f}});  // both
        SetRow(4, {{3, 0.1f}});               // something else
        SetRow(5, {{2, 0.1f}, {3, 0.2f}});    // 地業 and something else
        Defaults().BelowOtherCount = 0;
    }
    static void SetRow(int row, std::initializer_list<std::pair<int32_t, float>> layers) {
        int k = 0;
        for (auto [item, t] : layers) {
            Defaults().BelowLayers[row].Items[k] = item;
            Defaults().BelowLayers[row].Thickness[k++] = t;
        }
    }
    static SlabLstRecord Entry(const char* name, float location) {
        SlabLstRecord e;
        e.Name.text = name;
        e.BelowLocation = location;
        return e;
    }
    static FszSlabRecord Slab(const char* name, int32_t code) {
        FszSlabRecord s;
        s.Name.Set(name);
        s.BelowCode = code;
        return s;
    }
};

TEST_F(FszConvertTest, BelowCodes) {
    const std::vector<SlabLstRecord> entries = {Entry("L1", 1), Entry("L2", 2),    Entry("L3", 3.4f),
                                                Entry("L4", 4), Entry("L5", 4.6f), Entry("L9", 99),
                                                Entry("L2", 3)};
    struct Case {
        const char* name;
        int32_t code, expect;
        int32_t othersAfter;
    } cases[] = {
        {"", 3, 17, 0},   {"L1", 0, 0, 0},
        {"L1", 2, 16, 0}, {"none", 5, 5, 0},  // not in the list: left alone
        {"L9", 1, 1, 0},                      // a location outside the rows
        {"L1", 1, 17, 0},                     // the list's own location fits
        {"L1", 3, 17, 0},                     // 地業 only turns any code into state 1
        {"L2", 1, 17, 0},                     // the first entry of a name counts
        {"L3", 4, 17, 0}, {"L3", 1, 1, 0},    // state 1 (code 1): the 地業-only row of that thickness
        {"L4", 5, 5, 0},                      // no 捨コン, no 地業, state 5 stays
        {"L5", 1, 6, 1},                      // 地業 0.1 alone is in no row: 他1 is made
        {"L5", 9, 6, 1},                      // and found the next time
        {"L4", 3, 7, 2},                      // 捨コン of thickness 0 in slot 1: 他2
        {"L4", 4, 8, 3},                      // both layers, thickness 0
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConvertBelowCode(Slab(c.name, c.code), entries), c.expect) << c.name << " " << c.code;
        EXPECT_EQ(Defaults().BelowOtherCount, c.othersAfter) << c.name << " " << c.code;
    }
    EXPECT_EQ(Defaults().BelowLayers[6].Items[0], 2);
    EXPECT_FLOAT_EQ(Defaults().BelowLayers[6].Thickness[0], 0.1f);
    EXPECT_EQ(Defaults().BelowLayers[6].Items[1], 0);
    EXPECT_EQ(Defaults().BelowLayers[8].Items[1], 2);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FszConvertTest, NoRowLeft) {
    Defaults().BelowOtherCount = 10;
    const std::vector<SlabLstRecord> entries = {Entry("L5", 5)};
    EXPECT_EQ(ConvertBelowCode(Slab("L5", 1), entries), kBelowNone);
    EXPECT_EQ(Defaults().BelowOtherCount, 10);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kFszBelowConvertMessage});
}

TEST_F(FszConvertTest, ReadingConvertsEveryFloor) {
    Building().FloorCount = 3;
    LstData lists;
    FootingLstRecord f1;
    f1.Name.text = "F1";
    f1.Rubble = 0.08f;
    lists.Footings = {f1};
    ASSERT_TRUE(WriteLstData(lists, dir.Path(), kLstFooting));
    lists.Slabs = {Entry("S1", 1), Entry("S2", 5)};
    lists.SlabVoids.resize(2);
    ASSERT_TRUE(WriteLstData(lists, dir.Path(), kLstSlab));

    auto old = FixturePlan();
    old->Slabs[0].BelowCode = 2;
    old->Slabs[1].BelowCode = 1;
    old->RPlates[0].Name.Clear();
    for (int floor : {1, 2}) dir.Write(FszFileName(floor), WriteFszBytes(*old));

    auto plan = ReadFresh();
    EXPECT_FALSE(FileExistsNoCase(dir.Path(), kFszVersionFile));
    for (int floor : {1, 2}) {
        const std::string fsz = dir.Read(FszFileName(floor));
        EXPECT_EQ(At<int32_t>(fsz, kRPlateAt + 492), 17) << floor;
        EXPECT_EQ(At<int32_t>(fsz, kSlabCountAt + 4 + 492), 16) << floor;
        EXPECT_EQ(At<int32_t>(fsz, kSlabCountAt + 4 + 496 + 492), 6) << floor;
        const std::string ra = dir.Read(FszRaFileName(floor));
        ASSERT_EQ(ra.size(), 6u * 4) << floor;
        EXPECT_FLOAT_EQ(At<float>(ra, 0), 0.08f);
        EXPECT_FLOAT_EQ(At<float>(ra, 3 * 4), kPlanUnset);  // a column
    }
    EXPECT_EQ(Defaults().BelowOtherCount, 1);  // the row made on floor 1 serves floor 2
    EXPECT_EQ(plan->Slabs[1].BelowCode, 6);
    EXPECT_FLOAT_EQ(plan->RaValues[1], 0.08f);

    WriteFloorPlan(*plan, dir.Path());
    EXPECT_EQ(dir.Read(kFszVersionFile), Int32(35));
}

// --- member lists ---

TEST_F(FszFilesTest, MemberListsOfMissingCompanions) {
    LstData lists;
    GirderLstRecord g;
    g.Name.text = "G1";
    lists.Girders[1] = {g, g};
    lists.Girders[3] = {g};
    ASSERT_TRUE(WriteLstData(lists, dir.Path(), kLstGirder));
    std::filesystem::remove(dir / kNunoLstFile);
    SaveTwoFloorsOfColumns(lists);
    std::filesystem::remove(dir / kBaseColumnLstFile);

    auto plan = std::make_unique<FszPlan>();
    LoadMemberLists(*plan, dir.Path(), 3);
    ASSERT_EQ(plan->StripFootingNames[1].size(), 2u);
    EXPECT_EQ(plan->StripFootingNames[1][1].Name.text, "なし");
    EXPECT_EQ(plan->StripFootingNames[3].size(), 1u);
    EXPECT_TRUE(plan->GirderEntries[2].empty());

    LoadMemberLists(*plan, dir.Path(), 2);
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(plan->BaseColumnEntries[3].size(), 2u);
    const BaseColumnLstRecord& b = plan->BaseColumnEntries[3][1];
    RecordWriter col, base;
    plan->ColumnEntries[3][1].WriteBody(col);
    b.WriteBody(base);
    EXPECT_EQ(base.Bytes(), col.Bytes());
    EXPECT_EQ(base.Bytes().size(), 332u);
    EXPECT_EQ(b.TopLevel, 0);
    EXPECT_EQ(b.BarRise, 0);
}

template <class R>
std::string ListImage(const std::vector<R>& list) {
    RecordWriter out;
    for (const R& r : list) r.Write(out);
    return out.Take();
}

template <class R>
std::string ListImage(const PerFloor<R>& lists) {
    std::string image;
    for (const auto& list : lists) image += ListImage(list) + '|';
    return image;
}

// Every list of the plan, one image.
std::string MemberListsImage(const FszPlan& p) {
    RecordWriter counts;
    p.PlanListCounts.Write(counts);
    return counts.Take() + ListImage(p.FootingEntries) + ListImage(p.ColumnEntries) +
           ListImage(p.BaseColumnEntries) + ListImage(p.GirderEntries) + ListImage(p.StripFootingNames) +
           ListImage(p.RPlateEntries) + ListImage(p.SlabEntries) + ListImage(p.VoidSlabEntries) +
           ListImage(p.WallEntries) + ListImage(p.OpeningTypes) + ListImage(p.WallOpeningNames);
}

// The seven groups loaded at once are the seven loads one after the other, with the base
// columns made from their columns or read from their own file.
TEST_F(FszFilesTest, AllMemberListsAreTheSevenGroupsInTurn) {
    LstData lists;
    GirderLstRecord g;
    g.Name.text = "G1";
    lists.Girders[1] = {g, g};
    lists.Nunos[1].resize(2);
    ASSERT_TRUE(WriteLstData(lists, dir.Path(), kLstGirder));
    SaveTwoFloorsOfColumns(lists);
    SlabLstRecord slab;
    slab.Name.text = "S1";
    lists.Slabs = {slab};
    lists.SlabVoids.resize(1);
    ASSERT_TRUE(WriteLstData(lists, dir.Path(), kLstSlab));
    for (bool baseFile : {true, false}) {
        if (!baseFile) std::filesystem::remove(dir / kBaseColumnLstFile);
        auto all = std::make_unique<FszPlan>();
        auto each = std::make_unique<FszPlan>();
        LoadAllMemberLists(*all, dir.Path());
        for (int group = 1; group <= 7; ++group) LoadMemberLists(*each, dir.Path(), group);
        EXPECT_EQ(MemberListsImage(*all), MemberListsImage(*each)) << baseFile;
        EXPECT_EQ(all->SlabEntries.size(), 1u);
        EXPECT_EQ(all->GirderEntries[1].size(), 2u);
        if (!baseFile) {
            EXPECT_EQ(all->BaseColumnEntries[3].size(), 2u);  // made from the columns
        }
    }
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
}

TEST_F(FszFilesTest, OpeningTypesAndFreeOpenings) {
    RecordWriter tateg;
    tateg.WriteInt32(1);
    TategRecord ad;
    ad.Name = "AD1";
    ad.Shape = "01";
    ad.Write(tateg);
    dir.Write(kTategFile, tateg.Bytes());

    auto fixSize = [](const char* name, const char* a, const char* b) {
        RecordWriter w;
        w.WriteZeros(8);
        w.WriteShortString(name, 6);
        w.WriteZeros(112 - 15);
        w.WriteShortString(name, 6);
        w.WriteShortString("02", 2);
        w.WriteShortString(a, 6);
        w.WriteShortString(b, 6);
        w.WriteZeros(3 * 7 + 164 - 157);
        return w.Take();
    };
    struct Case {
        int32_t fixtures, n;
        std::vector<std::string> types;  // names, width, height of the types after the first
    } cases[] = {
        {1, 3, {"FX1", "W", "H", "fx2", "0.9", "2.1"}}, {3, 3, {}},  // no free openings
    };
    for (const auto& c : cases) {
        dir.Write(kComplexFixSizeFile, Int32(c.fixtures) + Int32(c.n) + fixSize("AD1", "1", "2") +
                                           fixSize("FX1", "8888.0", "18888") + fixSize("fx2", "0.9", "2.1"));
        auto plan = std::make_unique<FszPlan>();
        plan->PlanListCounts.Counts[1] = 77;
        LoadMemberLists(*plan, dir.Path(), 7);
        EXPECT_EQ(plan->PlanListCounts.Counts[204], 1);
        EXPECT_EQ(plan->PlanListCounts.Counts[1], 77);  // no count file: entry 1 stays
        ASSERT_EQ(plan->OpeningTypes.size(), 1 + c.types.size() / 3);
        for (std::size_t i = 0; i < c.types.size() / 3; ++i) {
            const TategRecord& t = plan->OpeningTypes[1 + i];
            EXPECT_EQ(t.Name, c.types[3 * i]);
            EXPECT_EQ(t.Shape, "02");
            EXPECT_EQ(t.Sizes[0], c.types[3 * i + 1]);
            EXPECT_EQ(t.Sizes[1], c.types[3 * i + 2]);
        }
    }
    dir.Write(kComplexFixSizeFile, Int32(0) + Int32(5) + fixSize("FX1", "1", "1"));
    auto plan = std::make_unique<FszPlan>();
    LoadMemberLists(*plan, dir.Path(), 7);
    EXPECT_EQ(messages.LastText(), kFszBrokenMessage);
}

}  // namespace
}  // namespace tesk
