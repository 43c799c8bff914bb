#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/calc/CompositeCalcLoad.h"
#include "core/composite/CompositeRules.h"
#include "core/plan/FszFiles.h"
#include "support/RecordBytes.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

const char* const kRuleFiles[] = {kComplexMashiBasisFile, kComplexMashiBasisSubFile, kComplexSlitTypeFile,
                                  kComplexSlitShiyoFile, kComplexSashiOptionFile};

std::vector<std::string> Names(const SlitTypeList& list) {
    std::vector<std::string> names;
    for (const auto& n : list) names.push_back(n.Name.Text());
    return names;
}

SlitTypeList TypesOf(const std::vector<std::string>& names) {
    SlitTypeList list(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) list[i].Name.Set(names[i]);
    return list;
}

class CompositeRulesTest : public ::testing::Test {
  protected:
    bool Load() { return LoadCompositeRules(*rules, work.Path(), prog.Path()); }

    test::TempDir work, prog;
    test::ScriptedMessages messages;
    std::unique_ptr<CompositeRules> rules = std::make_unique<CompositeRules>();
};

TEST_F(CompositeRulesTest, DefaultsAsBuiltIn) {
    const std::string basis = RecordImage(DefaultMashiBasis());
    const char* texts[] = {"70", "350", "D16", "2", "3", "0", "35", "35", "35", "35", "300"};
    for (std::size_t i = 0; i < std::size(texts); ++i) EXPECT_EQ(test::TextAt(basis, 6 * i), texts[i]) << i;
    EXPECT_EQ(test::ValueAt<int32_t>(basis, 68), 0);
    EXPECT_EQ(basis[72], 1);

    const std::string patterns = SlitPatternsImage(DefaultSlitPatterns());
    ASSERT_EQ(patterns.size(), 3392u);
    const char* codes[] = {"S1V", "S2V", "S1H", "S2H", "D1V", "D2V", "D1H", "D2H"};
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(codes[i]);
        const std::string p = patterns.substr(424 * i, 424);
        EXPECT_EQ(test::ValueAt<int32_t>(p, 0), 0);
        EXPECT_EQ(test::TextAt(p, 4), codes[i]);
        // Dowels D13 (row 2) @400, one number.
        EXPECT_EQ(test::ValueAt<int32_t>(p, 32), 2);
        EXPECT_EQ(test::ValueAt<int32_t>(p, 40), 400);
        EXPECT_EQ(p[48], 1);
        EXPECT_EQ(test::ValueAt<int32_t>(p, 52), 1);
        // Reinforcement A D13, one bar by count; B nothing, by pitch.
        EXPECT_EQ(test::ValueAt<int32_t>(p, 60), 2);
        EXPECT_EQ(test::ValueAt<int32_t>(p, 68), 1);
        EXPECT_EQ(p[76], 0);
        EXPECT_EQ(test::ValueAt<int32_t>(p, 88), 0);
        EXPECT_EQ(p[104], 1);
        EXPECT_EQ(test::ValueAt<int32_t>(p, 108), 0);
        EXPECT_EQ(test::TextAt(p, 116), "45d+45d");
        EXPECT_EQ(test::TextAt(p, 217), "L");
        EXPECT_EQ(test::TextAt(p, 318), "");
        EXPECT_EQ(test::ValueAt<int32_t>(p, 420), 0);
    }
    EXPECT_EQ(Names(DefaultSlitTypeNames()), (std::vector<std::string>{"完全スリット", "部分スリット"}));
}

TEST_F(CompositeRulesTest, SlitTypeFileRoundTripsAndCutEntriesAreLeftOut) {
    const SlitTypeList three = TypesOf({"A", "スリットB", "C"});
    const std::string image = SlitTypeFileImage(three);
    ASSERT_EQ(image.size(), 4u + 3 * 21);
    EXPECT_EQ(SlitTypeFileImage(ReadSlitTypeFile(image)), image);
    EXPECT_EQ(Names(ReadSlitTypeFile(image.substr(0, 4 + 21 + 10))), std::vector<std::string>{"A"});
    EXPECT_THROW(ReadSlitTypeFile(test::Int32(-1)), RecordError);
    EXPECT_THROW(ReadSlitTypeFile(test::Int32(1001)), RecordError);
    EXPECT_THROW(ReadSlitTypeFile("\1\0"), RecordError);
}

TEST_F(CompositeRulesTest, ANewProjectGetsTheFiveFilesWithTheDefaults) {
    rules->SlitTypes = TypesOf({"前のプロジェクト"});
    rules->SlitPatterns[0].Width = 50;
    ASSERT_TRUE(Load());
    EXPECT_EQ(Names(rules->SlitTypes), (std::vector<std::string>{"完全スリット", "部分スリット"}));
    EXPECT_EQ(work.Read(kComplexMashiBasisFile), RecordImage(DefaultMashiBasis()));
    EXPECT_EQ(work.Read(kComplexMashiBasisSubFile), std::string(60, '\0'));
    EXPECT_EQ(work.Read(kComplexSlitTypeFile), SlitTypeFileImage(DefaultSlitTypeNames()));
    EXPECT_EQ(work.Read(kComplexSlitShiyoFile), SlitPatternsImage(DefaultSlitPatterns()));
    EXPECT_EQ(work.Read(kComplexSashiOptionFile), std::string(8, '\0'));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CompositeRulesTest, SharedCopiesAreCopiedIntoTheProject) {
    CompositeRules shared;
    shared.MashiBasisData.MinThickness.Set("80");
    shared.MashiBasisSubData.PlainNames.Set("1");
    shared.SlitTypes = TypesOf({"共有スリット"});
    shared.SlitPatterns[5].Width = 30;
    shared.SashiOptions.Flags[5] = 1;
    SaveSharedThickeningRules(shared, prog.Path());
    SaveSharedSlitRules(shared, prog.Path());
    ASSERT_TRUE(Load());
    EXPECT_EQ(rules->MashiBasisData.MinThickness.Text(), "80");
    EXPECT_EQ(Names(rules->SlitTypes), std::vector<std::string>{"共有スリット"});
    EXPECT_EQ(rules->SlitPatterns[5].Width, 30);
    for (const char* f : kRuleFiles) EXPECT_EQ(work.Read(f), prog.Read(f)) << f;
}

TEST_F(CompositeRulesTest, AnEmptySlitTypeListGetsTheDefaultNamesWrittenBack) {
    work.Write(kComplexSlitTypeFile, test::Int32(0));
    prog.Write(kComplexSlitTypeFile, SlitTypeFileImage(TypesOf({"共有"})));  // the project's wins
    ASSERT_TRUE(Load());
    EXPECT_EQ(Names(rules->SlitTypes), (std::vector<std::string>{"完全スリット", "部分スリット"}));
    EXPECT_EQ(work.Read(kComplexSlitTypeFile), SlitTypeFileImage(DefaultSlitTypeNames()));
}

TEST_F(CompositeRulesTest, PatternsFromTheProjectFlagsFromTheSharedCopy) {
    SlitPatternTable patterns = DefaultSlitPatterns();
    patterns[2].Width = 15;
    const std::string projectPatterns = SlitPatternsImage(patterns);
    work.Write(kComplexSlitShiyoFile, projectPatterns);
    SashiOptionFlags flags;
    flags.Flags[2] = 1;
    prog.Write(kComplexSashiOptionFile, RecordImage(flags));
    ASSERT_TRUE(Load());
    EXPECT_EQ(rules->SlitPatterns[2].Width, 15);
    EXPECT_EQ(rules->SashiOptions.Flags[2], 1);
    EXPECT_EQ(work.Read(kComplexSlitShiyoFile), projectPatterns);
    EXPECT_EQ(work.Read(kComplexSashiOptionFile), RecordImage(flags));

    fs::remove(prog / kComplexSashiOptionFile);
    fs::remove(work / kComplexSashiOptionFile);
    ASSERT_TRUE(Load());
    EXPECT_EQ(rules->SashiOptions.Flags[2], 0);
    EXPECT_EQ(work.Read(kComplexSashiOptionFile), std::string(8, '\0'));
}

TEST_F(CompositeRulesTest, ShortFilesAreReadAsFarAsTheyGo) {
    work.Write(kComplexMashiBasisFile,
               "\x02"
               "99");  // the first text only
    SlitPatternTable patterns = DefaultSlitPatterns();
    patterns[0].Width = 12;
    patterns[1].Width = 13;
    patterns[1].DowelFormula.Set("2L");
    work.Write(kComplexSlitShiyoFile, SlitPatternsImage(patterns).substr(0, 500));  // cut at 424 + 76
    rules->MashiBasisData.NarrowWidth.Set("old");
    ASSERT_TRUE(Load());
    EXPECT_EQ(rules->MashiBasisData.MinThickness.Text(), "99");
    EXPECT_EQ(rules->MashiBasisData.NarrowWidth.Text(), "350");
    EXPECT_EQ(rules->MashiBasisData.ByCount, 1);
    EXPECT_EQ(rules->SlitPatterns[0].Width, 12);
    EXPECT_EQ(rules->SlitPatterns[1].Width, 13);
    EXPECT_EQ(rules->SlitPatterns[1].DowelFormula.Text(), "45d+45d");  // at 424 + 116, past the cut
    EXPECT_EQ(rules->SlitPatterns[2].Code.Text(), "S1H");
    EXPECT_EQ(work.Read(kComplexMashiBasisFile),
              "\x02"
              "99");  // the project's files stay
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CompositeRulesTest, ADamagedSlitTypeFileIsShownAndKept) {
    const std::string damaged = test::Int32(-3) + "xyz";
    work.Write(kComplexSlitTypeFile, damaged);
    EXPECT_FALSE(Load());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kFszBrokenMessage});
    EXPECT_EQ(Names(rules->SlitTypes), (std::vector<std::string>{"完全スリット", "部分スリット"}));
    EXPECT_EQ(work.Read(kComplexSlitTypeFile), damaged);
    EXPECT_TRUE(fs::exists(work / kComplexSashiOptionFile));  // the other rules are written
}

TEST_F(CompositeRulesTest, SavedRulesLoadBackAndSharedSavesWriteOnlyTheirFiles) {
    rules->MashiBasisData.CornerPitch.Set("@250");
    rules->MashiBasisSubData.Additions[3].Set("a+b");
    rules->SlitTypes = TypesOf({"S-1", "S-2", "S-3"});
    rules->SlitPatterns[7].FormulaB.Set("h-2*a");
    rules->SashiOptions.Flags[7] = 1;
    SaveCompositeRules(*rules, work.Path());
    const CompositeRules saved = *rules;
    *rules = CompositeRules{};
    ASSERT_TRUE(Load());
    EXPECT_EQ(RecordImage(rules->MashiBasisData), RecordImage(saved.MashiBasisData));
    EXPECT_EQ(RecordImage(rules->MashiBasisSubData), RecordImage(saved.MashiBasisSubData));
    EXPECT_EQ(Names(rules->SlitTypes), Names(saved.SlitTypes));
    EXPECT_EQ(SlitPatternsImage(rules->SlitPatterns), SlitPatternsImage(saved.SlitPatterns));
    EXPECT_EQ(rules->SashiOptions.Flags, saved.SashiOptions.Flags);

    SaveSharedThickeningRules(*rules, prog.Path());
    EXPECT_TRUE(fs::exists(prog / kComplexMashiBasisSubFile));
    EXPECT_FALSE(fs::exists(prog / kComplexSlitTypeFile));
    fs::remove_all(prog.Path());
    fs::create_directories(prog.Path());
    SaveSharedSlitRules(*rules, prog.Path());
    EXPECT_FALSE(fs::exists(prog / kComplexMashiBasisFile));
    EXPECT_EQ(prog.Read(kComplexSashiOptionFile), work.Read(kComplexSashiOptionFile));
}

}  // namespace
}  // namespace tesk
