#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/calc/CompositeCalcLoad.h"
#include "core/plan/FszFiles.h"
#include "support/ListFixtures.h"
#include "support/PlanFixture.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

GirderLstRecord Girder(const std::string& name, float top, float depth) {
    auto g = test::Named<GirderLstRecord>(name);
    g.Top = top;
    g.Sections[1].Depth = depth;
    return g;
}

MashiconRecord Thickening(int32_t line, int32_t index, int32_t count, int32_t face, float depth,
                          float width) {
    MashiconRecord r;
    r.Street = line;
    r.FirstSegment = index;
    r.SegmentCount = count;
    r.ThickeningType = face;
    r.AddDepth = depth;
    r.AddWidth = width;
    return r;
}

template <class R>
std::string NamesImage(const std::vector<std::string>& names) {
    std::vector<R> records(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) records[i].Name.Set(names[i]);
    return CountedRecordsImage(records);
}

// Two floors of the fixture plan. On floor 2 the spans (flat, Y1 0..1, Y2 2..3, X1 4, X2 5,
// X3 6) carry FG1 (start level unset, end -0.2), G1, no beam, G9 (not listed), fb1, G1, G1.
class CompositeCalcLoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Building().FloorNames[2] = "2F";
        AppState().CurrentFloor = 1;
        WriteFloorPlan(*test::FixturePlan(), work.Path());
        auto plan = test::FixturePlan();
        auto& y1 = plan->Spans[test::kFixtureStreetY1];
        auto& y2 = plan->Spans[test::kFixtureStreetY2];
        y1[0].BeamName.Set("FG1");
        y1[0].BeamLevelStart = kPlanUnset;
        y1[0].BeamLevelEnd = -0.2f;
        y2[0].BeamName.Clear();
        y2[1].BeamName.Set("G9");
        plan->Spans[test::kFixtureStreetX1][0].BeamName.Set("fb1");
        AppState().CurrentFloor = 2;
        WriteFloorPlan(*plan, work.Path());
        ASSERT_TRUE(LoadFszData(*plans, work.Path()));

        auto& girders = lists->Lists.Girders;
        girders[1] = {Girder("G1", 0.5f, 0.5f), Girder("FG1", -0.4f, 1.2f), Girder("fb1", -0.6f, 0.4f)};
        girders[2] = {Girder("FG1", 5, 5), Girder("G1", -0.1f, 0.6f)};
        for (const char* name : {"AW1", "AW2", "AW3"}) lists->Openings.emplace_back().Name.Set(name);
        messages.shown.clear();
    }
    bool Load() { return LoadComplexForCalc(*in, work.Path(), prog.Path(), *plans, *lists); }

    test::ListGlobals globals{2, 0};
    test::TempDir work, prog;
    test::ScriptedMessages messages;
    std::unique_ptr<CalcFszInputs> plans = std::make_unique<CalcFszInputs>();
    std::unique_ptr<CalcListInputs> lists = std::make_unique<CalcListInputs>();
    std::unique_ptr<CalcCompositeInputs> in = std::make_unique<CalcCompositeInputs>();
};

TEST_F(CompositeCalcLoadTest, ThickeningsAreMeasuredAgainstTheGirdersOfTheirSpans) {
    struct Case {
        const char* what;
        MashiconRecord record;
        bool kept;
        float depth, width;
    } cases[] = {
        // Floor 1's FG1: start top -0.4, end -0.2, mean -0.3; |-0.3 - 0.1|.
        {"foundation girder, start unset", Thickening(0, 0, 1, 1, 100, 50), true, 0.4f, 0.05f},
        // Floor 2's G1: mean -0.05, depth 0.6; |0.15 - (-0.05 - 0.6)|.
        {"from the bottom", Thickening(0, 1, 1, 2, 150, 0), true, 0.8f, 0},
        // Start of span 0 (-0.4), end of span 1 (-0.05): mean -0.225; |-0.225 - 0.2|.
        {"over two spans", Thickening(0, 0, 2, 4, 200, 0), true, 0.425f, 0},
        // Floor 1's fb1: mean -0.05, depth 0.4; |0.1 - (-0.05 - 0.4)|.
        {"lower-case foundation name", Thickening(2, 0, 1, 5, 100, 0), true, 0.55f, 0},
        {"another face", Thickening(3, 0, 1, 3, 300, 0), true, 0.3f, 0},
        {"below zero", Thickening(3, 0, 1, 0, -200, 0), true, 0, 0},
        {"no beam", Thickening(1, 0, 1, 1, 100, 50), true, 100, 50},
        {"beam not listed", Thickening(1, 1, 1, 1, 100, 50), true, 100, 50},
        {"line past the last", Thickening(9, 0, 1, 1, 100, 50), false, 0, 0},
        {"before the first span", Thickening(0, -1, 1, 1, 100, 50), false, 0, 0},
        {"running past the last span", Thickening(4, 0, 2, 1, 100, 50), false, 0, 0},
    };
    std::vector<MashiconRecord> records;
    for (const auto& c : cases) records.push_back(c.record);
    work.Write(MashiconFileName(2), CountedRecordsImage(records));
    ASSERT_TRUE(Load());

    const std::vector<std::string> shown = {std::string(kThickeningBeamMessage) + "2F",
                                            kThickeningSpanMessage, kThickeningSpanMessage,
                                            kThickeningSpanMessage};
    EXPECT_EQ(messages.Texts(), shown);
    EXPECT_TRUE(in->Thickenings[1].empty());
    const auto& kept = in->Thickenings[2];
    std::size_t k = 0;
    for (const auto& c : cases) {
        if (!c.kept) continue;
        SCOPED_TRACE(c.what);
        ASSERT_LT(k, kept.size());
        EXPECT_EQ(kept[k].FirstSegment, c.record.FirstSegment);
        EXPECT_NEAR(kept[k].AddDepth, c.depth, 1e-5);
        EXPECT_NEAR(kept[k].AddWidth, c.width, 1e-6);
        ++k;
    }
    EXPECT_EQ(kept.size(), k);
}

TEST_F(CompositeCalcLoadTest, RulesComeFromTheWorkFolderElseTheProgramFolder) {
    auto write = [](const test::TempDir& dir, const char* text) {
        MashiBasisRecord basis;
        basis.MinThickness.Set(text);
        MashiBasisSubRecord sub;
        sub.Additions[0].Set(text);
        dir.Write(kComplexMashiBasisFile, RecordImage(basis));
        dir.Write(kComplexMashiBasisSubFile, RecordImage(sub));
    };
    struct Case {
        const char *work, *prog, *taken, *takenSub;
    } cases[] = {{"W", "P", "W", "W"}, {nullptr, "P", "P", "P"}, {nullptr, nullptr, "70", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taken);
        for (const auto* dir : {&work, &prog}) {
            fs::remove(*dir / kComplexMashiBasisFile);
            fs::remove(*dir / kComplexMashiBasisSubFile);
        }
        if (c.work) write(work, c.work);
        if (c.prog) write(prog, c.prog);
        in->MashiBasisData.MinThickness.Set("old");
        in->MashiBasisSubData.Additions[0].Set("old");
        ASSERT_TRUE(Load());
        EXPECT_EQ(in->MashiBasisData.MinThickness.Text(), c.taken);
        EXPECT_EQ(in->MashiBasisSubData.Additions[0].Text(), c.takenSub);
    }
}

// A run after another project takes none of that project's rules, and writes no rule file.
TEST_F(CompositeCalcLoadTest, EveryRuleSetComesFromTheProjectElseTheSharedCopyElseTheDefaults) {
    auto write = [](const test::TempDir& dir, const char* name, int32_t width) {
        dir.Write(kComplexSlitTypeFile, NamesImage<SlitTypeName>({name}));
        SlitPatternTable patterns = DefaultSlitPatterns();
        patterns[3].Width = width;
        dir.Write(kComplexSlitShiyoFile, SlitPatternsImage(patterns));
        SashiOptionFlags flags;
        flags.Flags[2] = static_cast<uint8_t>(width);
        dir.Write(kComplexSashiOptionFile, RecordImage(flags));
    };
    struct Case {
        bool project, shared;
        const char* name;
        int32_t width;
    } cases[] = {{false, false, "完全スリット", 0}, {false, true, "P", 2}, {true, true, "W", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto* dir : {&work, &prog})
            for (const char* f : {kComplexSlitTypeFile, kComplexSlitShiyoFile, kComplexSashiOptionFile})
                fs::remove(*dir / f);
        if (c.shared) write(prog, "P", 2);
        if (c.project) write(work, "W", 1);
        // What the previous project left in memory.
        in->MashiBasisData.ByCount = 0;
        in->MashiBasisSubData.PlainNames.Set("1");
        in->SlitTypeNames.assign(1, SlitTypeName{});
        in->SlitTypeNames[0].Name.Set("OLD");
        in->SlitPatterns[3].Width = 99;
        in->SlitPatterns[3].Dowels.Number1 = 7;
        in->SashiOptions.Flags[2] = 9;
        ASSERT_TRUE(Load());
        EXPECT_EQ(in->MashiBasisData.ByCount, 1);
        EXPECT_EQ(in->MashiBasisData.CornerDia.Text(), "D16");
        EXPECT_TRUE(in->MashiBasisSubData.PlainNames.Empty());
        ASSERT_FALSE(in->SlitTypeNames.empty());
        EXPECT_EQ(in->SlitTypeNames[0].Name.Text(), c.name);
        EXPECT_EQ(in->SlitPatterns[3].Width, c.width);
        EXPECT_EQ(in->SlitPatterns[3].Code.Text(), "S2H");
        EXPECT_EQ(in->SlitPatterns[3].Dowels.Number1, 400);  // D13 @400
        EXPECT_EQ(in->SashiOptions.Flags[2], c.width);
        for (const char* f : {kComplexMashiBasisFile, kComplexMashiBasisSubFile, kComplexSlitTypeFile,
                              kComplexSlitShiyoFile, kComplexSashiOptionFile})
            EXPECT_EQ(fs::exists(work / f), c.project && !std::string(f).starts_with("ComplexMashi")) << f;
    }
}

TEST_F(CompositeCalcLoadTest, SlitsOpeningsAndOptionsAreRead) {
    work.Write(kComplexSlitTypeFile, NamesImage<SlitTypeName>({"SL-A", "SL-B"}));
    SlitPatternTable patterns{};
    patterns[7].Code.Set("D2H");
    patterns[7].Width = 25;
    work.Write(kComplexSlitShiyoFile, SlitPatternsImage(patterns));
    SashiOptionFlags flags;
    flags.Flags = {1, 0, 0, 0, 0, 0, 0, 1};
    work.Write(kComplexSashiOptionFile, RecordImage(flags));
    std::vector<SlitRecord> slits(1);
    slits[0].TypeName.Set("SL-B");
    work.Write(RegSlitFileName(2), CountedRecordsImage(slits));
    ASSERT_TRUE(Load());
    EXPECT_TRUE(messages.shown.empty());

    ASSERT_EQ(in->SlitTypeNames.size(), 2u);
    EXPECT_EQ(in->SlitTypeNames[1].Name.Text(), "SL-B");
    EXPECT_EQ(in->SlitPatterns[7].Code.Text(), "D2H");
    EXPECT_EQ(in->SlitPatterns[7].Width, 25);
    EXPECT_EQ(in->SashiOptions.Flags, flags.Flags);
    EXPECT_TRUE(in->Slits[1].empty());
    ASSERT_EQ(in->Slits[2].size(), 1u);
    EXPECT_EQ(in->Slits[2][0].TypeName.Text(), "SL-B");
    // The fixture's door, on both floors.
    for (int f : {1, 2}) {
        ASSERT_EQ(in->FixAllLists[f].size(), 1u);
        EXPECT_EQ(in->FixAllLists[f][0].Name.Text(), "AD1");
    }

    // Without their files the lists are released and the rules are the built-in ones.
    for (const std::string& name :
         {std::string(kComplexSlitTypeFile), std::string(kComplexSlitShiyoFile),
          std::string(kComplexSashiOptionFile), RegSlitFileName(2), FixAllFileName(1)})
        fs::remove(work / name);
    ASSERT_TRUE(Load());
    ASSERT_EQ(in->SlitTypeNames.size(), 2u);
    EXPECT_EQ(in->SlitTypeNames[0].Name.Text(), "完全スリット");
    EXPECT_TRUE(in->Slits[2].empty());
    EXPECT_TRUE(in->FixAllLists[1].empty());
    EXPECT_EQ(in->FixAllLists[2].size(), 1u);
    EXPECT_EQ(in->SlitPatterns[7].Code.Text(), "D2H");
    EXPECT_EQ(in->SlitPatterns[7].Width, 0);
    EXPECT_EQ(in->SashiOptions.Flags, SashiOptionFlags{}.Flags);
}

TEST_F(CompositeCalcLoadTest, FreeOpeningsFollowTheOpeningTypes) {
    struct Case {
        int32_t saved;
        std::vector<std::string> names;
    } cases[] = {
        {3, {"AW1", "AW2", "AW3", "R3", "R4"}},
        {5, {"AW1", "AW2", "AW3"}},
        {7, {"AW1", "AW2", "AW3"}},
        {0, {"AW1", "AW2", "AW3", "R0", "R1", "R2", "R3", "R4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        FixSizeFile file;
        file.SavedCount = c.saved;
        file.Records.resize(5);
        for (int i = 0; i < 5; ++i) file.Records[i].Name.Set("R" + std::to_string(i));
        work.Write(kComplexFixSizeFile, FixSizeFileImage(file));
        ASSERT_TRUE(Load());
        EXPECT_EQ(in->FixSizeSavedCount, c.saved);
        std::vector<std::string> names;
        for (const auto& r : in->FixSizeList) names.push_back(r.Name.Text());
        EXPECT_EQ(names, c.names);
    }
    fs::remove(work / kComplexFixSizeFile);
    ASSERT_TRUE(Load());
    EXPECT_EQ(in->FixSizeSavedCount, 0);
    EXPECT_EQ(in->FixSizeList.size(), 3u);
    EXPECT_EQ(in->FixSizeList[2].TypeName.Text(), "AW3");
}

TEST_F(CompositeCalcLoadTest, DamagedFilesAreLeftOutAndShownOnce) {
    // The good files first, so that a refused one shows it replaces nothing or empties its list.
    std::vector<SlitRecord> slits(2);
    work.Write(RegSlitFileName(2), CountedRecordsImage(slits));
    work.Write(MashiconFileName(2),
               CountedRecordsImage(std::vector<MashiconRecord>{Thickening(0, 1, 1, 3, 100, 0)}));
    MashiBasisRecord basis;
    basis.MinThickness.Set("good");
    work.Write(kComplexMashiBasisFile, RecordImage(basis));
    SlitPatternTable patterns{};
    patterns[0].Code.Set("S1V");
    work.Write(kComplexSlitShiyoFile, SlitPatternsImage(patterns));
    const std::string foreign = Utf8ToSjis("これは複合部材のデータではありません。");
    struct Case {
        std::string name, bytes;
        std::function<void(const CalcCompositeInputs&)> check;
    } cases[] = {
        {RegSlitFileName(2), CountedRecordsImage(slits).substr(0, 4 + SlitRecord::Size),
         [](const auto& c) { EXPECT_TRUE(c.Slits[2].empty()); }},
        {MashiconFileName(2), foreign, [](const auto& c) { EXPECT_TRUE(c.Thickenings[2].empty()); }},
        {kComplexMashiBasisFile, "\x04good",
         [](const auto& c) { EXPECT_EQ(c.MashiBasisData.MinThickness.Text(), "70"); }},
        {kComplexSlitShiyoFile, SlitPatternsImage(patterns).substr(0, 1000),
         [](const auto& c) { EXPECT_EQ(c.SlitPatterns[0].Code.Text(), "S1V"); }},
        {kComplexSlitTypeFile, foreign, [](const auto& c) { EXPECT_EQ(c.SlitTypeNames.size(), 2u); }},
        {kComplexFixSizeFile, std::string("\0\0\0\0\x10\0\0\0", 8) + std::string(FixSizeRecord::Size, 'x'),
         [](const auto& c) {
             EXPECT_EQ(c.FixSizeList.size(), 3u);
             EXPECT_EQ(c.FixSizeSavedCount, 0);
         }},
        {FixAllFileName(1), foreign, [](const auto& c) { EXPECT_TRUE(c.FixAllLists[1].empty()); }},
    };
    ASSERT_TRUE(Load());
    ASSERT_EQ(in->Slits[2].size(), 2u);
    ASSERT_EQ(in->Thickenings[2].size(), 1u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool there = fs::exists(work / c.name);
        const std::string good = work.Read(c.name);
        work.Write(c.name, c.bytes);
        messages.shown.clear();
        EXPECT_FALSE(Load());
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{kFszBrokenMessage});
        c.check(*in);
        // The rest is read as before.
        EXPECT_EQ(in->FixAllLists[2].size(), 1u);
        if (there)
            work.Write(c.name, good);
        else
            fs::remove(work / c.name);
    }
}

}  // namespace
}  // namespace tesk
