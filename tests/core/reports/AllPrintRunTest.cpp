#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/base/RecordStream.h"
#include "core/base/ShiftJis.h"
#include "core/calc/CalcSettings.h"
#include "core/calc/ResultOut4.h"
#include "core/reports/AllPrintRun.h"
#include "core/results/CalcMemoView.h"
#include "core/results/MemoPrintRun.h"
#include "core/state/ProjectState.h"
#include "support/AllPrintProjects.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

using test::ScriptedMessages;
using test::TempDir;
constexpr auto WriteProject = test::WriteAllPrintProject;

BukkenMainRecord Header(const std::string& area) {
    BukkenMainRecord h;
    h.KgFlag.Set("1");
    h.ConcreteNames[0].Set("Fc21");
    h.FormworkNames[0].Set("普通型枠");
    h.BuildingArea.Set(area);
    h.TotalFloorArea.Set("100.00495");
    h.ConstructionArea.Set("0");
    h.DiaNames[0].Set("D10");
    h.UnitWeights[0].Set("0.56");
    h.LossRates[0].Set("5");
    h.WeldLabels[0].Set("D19-D19");
    return h;
}

std::unique_ptr<ResultOut4Record> Result() {
    auto r = std::make_unique<ResultOut4Record>();
    r->ConcreteTypeTotal[3][0].Set("10.25");
    r->ConcreteGrandTotal[0].Set("10.25");
    r->RebarGrandTons[0].Set("1.2344");
    r->RebarSumTons.Set("1.2344");
    r->WeldGrandTotal[56].Set("3");
    r->EarthworkTypeTotals[9][14].Set("7.5");
    r->ConcreteSum.Set("10.25");
    return r;
}

AllPrintList ListOf(const TempDir& tmp, std::initializer_list<std::string> folders) {
    AllPrintList list;
    for (const std::string& f : folders) EXPECT_TRUE(list.Add((tmp / f).string(), kMarkerFileName));
    return list;
}

TEST(AllPrintRunTest, NothingListed) {
    ScriptedMessages msgs;
    EXPECT_FALSE(SumAllPrintProjects(AllPrintList()));
    EXPECT_EQ(msgs.LastText(), kAllPrintNothingText);
    EXPECT_EQ(msgs.beeps, 1);
}

TEST(AllPrintRunTest, SumsTwoProjectsOneByItsWorkFolderAcrossAGap) {
    TempDir tmp;
    ScriptedMessages msgs;
    WriteProject(tmp, "A", Header("50.001"), *Result());
    // B's work folder holds the calculated files; its project folder only the marker.
    WriteProject(tmp, "B/Tmp", Header("20.5"), *Result());
    tmp.Write(std::string("B/") + kMarkerFileName, "B\r\n");
    msgs.Answer({MsgResult::Yes});
    AllPrintList list = ListOf(tmp, {"A", "B"});
    ASSERT_EQ(list.Slot(2).Folder, (tmp / "B" / "Tmp").string() + "/");
    // Slot 1 emptied and A listed again in slot 3: every filled row counts, in row order.
    list.Remove(1, 1);
    list.SetRow(3);
    ASSERT_TRUE(list.Add((tmp / "A").string(), kMarkerFileName));
    const std::string headerBefore = tmp.Read(std::string("A/") + kBukkenMainFile);
    const std::string resultBefore = tmp.Read(std::string("A/") + kResultOut4File);
    std::optional<AllPrintSums> s = SumAllPrintProjects(list);
    ASSERT_TRUE(s);
    // Nothing is written into a listed project.
    EXPECT_EQ(tmp.Read(std::string("A/") + kBukkenMainFile), headerBefore);
    EXPECT_EQ(tmp.Read(std::string("A/") + kResultOut4File), resultBefore);
    EXPECT_EQ(s->FirstSlot, 2);
    EXPECT_TRUE(s->AllPrintKgMode());
    // Areas, each sum to two decimals, raised by 0.01 when the rest beyond them exceeds 0.0049:
    // 20.5 + 50.001 = 70.501 -> 70.50; 100.00495 -> 100.01, + 100.00495 = 200.01495 -> 200.02.
    EXPECT_EQ(s->AllPrintAreas[0], "70.50");
    EXPECT_EQ(s->AllPrintAreas[1], "200.02");
    EXPECT_EQ(s->AllPrintAreas[2], "0.00");
    const TotalTables& t = *s->Totals;
    EXPECT_EQ(t.ConcreteTypeTotal[3][0], "20.50");
    EXPECT_EQ(t.ConcreteGrandTotal[0], "20.50");
    EXPECT_EQ(t.ConcreteSum, "20.50");
    // Tons in three decimals: 1.234 (of 1.2344), then 1.234 + 1.2344 = 2.4684 -> 2.468.
    EXPECT_EQ(t.RebarGrandTons[0], "2.468");
    EXPECT_EQ(t.RebarSumTons, "2.468");
    EXPECT_EQ(t.WeldGrandTotal[56], "6.00");
    EXPECT_EQ(t.EarthworkTypeTotals[9][14], "15.00");
    EXPECT_EQ(t.RebarGrandTotal[19], "0.00");
    // Outside the covered parts nothing is touched.
    EXPECT_EQ(t.ConcreteGrandTotal[5], "");
    EXPECT_TRUE(msgs.shown.size() == 1u);  // the work folder question only
}

TEST(AllPrintRunTest, MissingOrShortFilesAreRefused) {
    struct Case {
        const char* file;
        std::size_t keep;  // bytes kept; npos removes the file
    } cases[] = {
        {kBukkenMainFile, std::string::npos},
        {kBukkenMainFile, 8199},
        {kResultOut4File, std::string::npos},
        {kResultOut4File, 196539},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.keep));
        TempDir tmp;
        ScriptedMessages msgs;
        WriteProject(tmp, "A", Header("1"), *Result());
        WriteProject(tmp, "B", Header("1"), *Result());
        const std::filesystem::path f = tmp / "B" / c.file;
        if (c.keep == std::string::npos)
            std::filesystem::remove(f);
        else
            std::filesystem::resize_file(f, c.keep);
        const AllPrintList list = ListOf(tmp, {"A", "B"});
        EXPECT_FALSE(SumAllPrintProjects(list));
        EXPECT_EQ(msgs.LastText(), std::string("B") + kAllPrintRecomputeText);
    }
}

TEST(AllPrintRunTest, ProjectsCalculatedDifferentlyAreRefused) {
    struct Case {
        void (*change)(BukkenMainRecord&);
        std::string what;
    } cases[] = {
        {[](BukkenMainRecord& h) { h.KgFlag.Set("0"); }, "鉄筋出力単位（Ｋｇ / ｍ）の設定"},
        {[](BukkenMainRecord& h) { h.DiaNames[19].Set("D13"); }, "鉄筋名称か単位重量"},
        {[](BukkenMainRecord& h) { h.UnitWeights[0].Set("0.560"); }, "鉄筋名称か単位重量"},
        {[](BukkenMainRecord& h) { h.LossRates[0].Set("5.0"); }, "鉄筋のロス率"},
        {[](BukkenMainRecord& h) { h.ConcreteNames[4].Set("Fc24"); }, "コンクリートの名称"},
        {[](BukkenMainRecord& h) { h.FormworkNames[0].Set("化粧型枠"); }, "型枠の名称"},
        {[](BukkenMainRecord& h) { h.WeldLabels[56].Set("D22-D22"); }, "圧接の名称"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir tmp;
        ScriptedMessages msgs;
        WriteProject(tmp, "A", Header("1"), *Result());
        BukkenMainRecord h = Header("1");
        c.change(h);
        WriteProject(tmp, "B", h, *Result());
        EXPECT_FALSE(SumAllPrintProjects(ListOf(tmp, {"A", "B"})));
        EXPECT_EQ(msgs.LastText(), c.what + kAllPrintSameSettingText);
        EXPECT_EQ(msgs.shown.back().kind, MsgKind::Notice);
        EXPECT_EQ(msgs.beeps, 0);
    }
    // Rows 21.. and kinds 5.. of the header are neither compared nor used.
    TempDir tmp;
    ScriptedMessages msgs;
    WriteProject(tmp, "A", Header("1"), *Result());
    BukkenMainRecord h = Header("1");
    h.DiaNames[20].Set("D51");
    h.ConcreteNames[5].Set("Fc60");
    WriteProject(tmp, "B", h, *Result());
    EXPECT_TRUE(SumAllPrintProjects(ListOf(tmp, {"A", "B"})));
}

TEST(AllPrintRunTest, TextThatIsNoNumberStopsNamingProjectAndFile) {
    TempDir tmp;
    ScriptedMessages msgs;
    WriteProject(tmp, "A", Header("1"), *Result());
    auto r = Result();
    r->WeldSum.Set("1,5");
    WriteProject(tmp, "B", Header("1"), *r);
    EXPECT_FALSE(SumAllPrintProjects(ListOf(tmp, {"A", "B"})));
    EXPECT_EQ(msgs.LastText(), std::string("B（ResultOut4.tes）") + kAllPrintNotNumberText);
    EXPECT_EQ(msgs.shown.back().kind, MsgKind::Error);
    WriteProject(tmp, "B", Header("12a"), *Result());
    EXPECT_FALSE(SumAllPrintProjects(ListOf(tmp, {"A", "B"})));
    EXPECT_EQ(msgs.LastText(), std::string("B（BukkenMain.tes）") + kAllPrintNotNumberText);
}

TEST(AllPrintRunTest, TheFirstProjectsUnitWeightsAndLossRatesAreNumbers) {
    TempDir tmp;
    ScriptedMessages msgs;
    BukkenMainRecord h = Header("1");
    h.UnitWeights[19].Set("7.99");
    h.LossRates[19].Set("3.5");
    WriteProject(tmp, "A", h, *Result());
    WriteProject(tmp, "B", h, *Result());
    std::optional<AllPrintSums> s = SumAllPrintProjects(ListOf(tmp, {"A", "B"}));
    ASSERT_TRUE(s);
    EXPECT_FLOAT_EQ(s->AllPrintUnitWeights[1], 0.56f);
    EXPECT_FLOAT_EQ(s->AllPrintLossRates[1], 5.0f);
    EXPECT_FLOAT_EQ(s->AllPrintUnitWeights[20], 7.99f);
    EXPECT_FLOAT_EQ(s->AllPrintLossRates[20], 3.5f);
    EXPECT_FLOAT_EQ(s->AllPrintUnitWeights[2], 0.0f);  // an empty text is 0
    // Alike in both projects, so they pass the comparison, but no number: the run stops.
    h.UnitWeights[19].Set("7,99");
    WriteProject(tmp, "A", h, *Result());
    WriteProject(tmp, "B", h, *Result());
    EXPECT_FALSE(SumAllPrintProjects(ListOf(tmp, {"A", "B"})));
    EXPECT_EQ(msgs.LastText(), std::string("A（BukkenMain.tes）") + kAllPrintNotNumberText);
}

TEST(AllPrintRunTest, ValuesOutsideTheCoveredKindsAskBeforePrinting) {
    TempDir tmp;
    ScriptedMessages msgs;
    WriteProject(tmp, "A", Header("1"), *Result());
    auto r = Result();
    r->RebarGrandKg[20].Set("4.5");  // spec row 21
    WriteProject(tmp, "B", Header("1"), *r);
    auto c = Result();
    c->FormworkTypeTotal[0][5].Set("2");  // formwork kind 5
    WriteProject(tmp, "C", Header("1"), *c);
    const AllPrintList list = ListOf(tmp, {"A", "B", "C"});
    msgs.Answer({MsgResult::No});
    EXPECT_FALSE(SumAllPrintProjects(list));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, std::string(kAllPrintOutsideText) + "B\rC" + kAllPrintOutsideQuestion);
    EXPECT_EQ(msgs.shown[0].buttons, MsgButtons::YesNo);
    msgs.Answer({MsgResult::Yes});
    std::optional<AllPrintSums> s = SumAllPrintProjects(list);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Totals->ConcreteSum, "30.75");
}

TEST(AllPrintRunTest, SumsTooLargeForTheirFieldsStopNamingProjectFileAndItem) {
    // Both projects carry the change; the message names the one whose addition made the sum too
    // large, the file and the item.
    struct Case {
        const char* what;
        void (*change)(ResultOut4Record&, BukkenMainRecord&);
        std::string message;
    } cases[] = {
        // 1e308 with its two decimals is no number a field holds (and 1e308 + 1e308 none at all).
        {"huge", [](ResultOut4Record& r, BukkenMainRecord&) { r.ConcreteSum.Set("1e308"); },
         "A（ResultOut4.tes）のコンクリート"},
        // 1e30 with two decimals is 34 characters, more than the 30 of the field.
        {"too long", [](ResultOut4Record& r, BukkenMainRecord&) { r.ConcreteTypeTotal[3][0].Set("1e30"); },
         "A（ResultOut4.tes）のコンクリート（Fc21）"},
        // 6e26 fits in 30 characters (27 digits and two decimals); twice it, 28 digits, does not;
        // with a sign one digit less.
        {"sum", [](ResultOut4Record& r, BukkenMainRecord&) { r.RebarGrandKg[0].Set("-6e25"); },
         "B（ResultOut4.tes）の鉄筋（D10）"},
        {"earthwork", [](ResultOut4Record& r, BukkenMainRecord&) { r.EarthworkTypeTotals[5][2].Set("6e26"); },
         "B（ResultOut4.tes）の根伐"},
        {"weld", [](ResultOut4Record& r, BukkenMainRecord&) { r.WeldGrandTotal[0].Set("6e26"); },
         "B（ResultOut4.tes）の圧接（D19-D19）"},
        // An area has 40 characters: 6e36 fits, 1.2e37 does not.
        {"area", [](ResultOut4Record&, BukkenMainRecord& h) { h.TotalFloorArea.Set("6e36"); },
         "B（BukkenMain.tes）の延床面積"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir tmp;
        ScriptedMessages msgs;
        auto r = Result();
        BukkenMainRecord h = Header("1");
        c.change(*r, h);
        WriteProject(tmp, "A", h, *r);
        WriteProject(tmp, "B", h, *r);
        EXPECT_FALSE(SumAllPrintProjects(ListOf(tmp, {"A", "B"})));
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_EQ(msgs.shown[0].kind, MsgKind::Error);
        EXPECT_EQ(msgs.LastText(), c.message + kAllPrintTooLargeText);
    }
    // The longest sum that fits is kept whole, not cut: 2^88 + 2^88 = 2^89 = 6.1897...e26, 27
    // digits and two decimals.
    TempDir tmp;
    ScriptedMessages msgs;
    auto r = Result();
    r->ConcreteSum.Set("309485009821345068724781056");
    WriteProject(tmp, "A", Header("1"), *r);
    WriteProject(tmp, "B", Header("1"), *r);
    std::optional<AllPrintSums> s = SumAllPrintProjects(ListOf(tmp, {"A", "B"}));
    ASSERT_TRUE(s) << msgs.LastText();
    const std::string_view sum = s->Totals->ConcreteSum.View();
    EXPECT_EQ(sum.size(), 30u);
    EXPECT_TRUE(sum.starts_with("61897001")) << sum;
    EXPECT_TRUE(sum.ends_with(".00")) << sum;
}

TEST(AllPrintRunTest, AProjectWhoseCalculationDidNotEndIsRefused) {
    TempDir tmp;
    ScriptedMessages msgs;
    WriteProject(tmp, "A", Header("1"), *Result());
    WriteProject(tmp, "B", Header("1"), *Result());
    tmp.Write(std::string("B/") + kRunUnfinishedFile, "");
    EXPECT_FALSE(SumAllPrintProjects(ListOf(tmp, {"A", "B"})));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].kind, MsgKind::Error);
    EXPECT_EQ(msgs.LastText(), std::string(kNotCalculatedMessage) + "\rB");
}

// A composite build that did not end derives no file the sums are read from.
TEST(AllPrintRunTest, AProjectWhoseCompositeBuildDidNotEndIsSummed) {
    TempDir tmp;
    ScriptedMessages msgs;
    WriteProject(tmp, "A", Header("1"), *Result());
    WriteProject(tmp, "B", Header("1"), *Result());
    tmp.Write(std::string("B/") + kRunUnfinishedFile, "C");
    EXPECT_TRUE(SumAllPrintProjects(ListOf(tmp, {"A", "B"}))) << msgs.LastText();
    EXPECT_TRUE(msgs.shown.empty());
}

}  // namespace
}  // namespace tesk
