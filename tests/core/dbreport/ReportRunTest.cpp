#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/Archive.h"
#include "core/dbreport/ReportRun.h"
#include "core/reports/ReportFrame.h"
#include "core/state/ProjectState.h"
#include "support/CellCalls.h"
#include "support/ReportCalls.h"
#include "support/ReportProjects.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

using test::HasCallWith;

std::vector<std::vector<std::string>> Drawn(const std::vector<ReportPageDrawer>& pages) {
    std::vector<std::vector<std::string>> calls;
    for (const ReportPageDrawer& page : pages) {
        test::CellRecording rec;
        page(rec);
        calls.push_back(rec.calls);
    }
    return calls;
}

std::string PageMark(int n) {
    std::string number = std::to_string(n);
    return "Page;" + std::string(3 - number.size(), ' ') + number + "\"";
}

bool IsEmptyFolder(const std::filesystem::path& folder) {
    return std::filesystem::is_directory(folder) && std::filesystem::is_empty(folder);
}

class ReportRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = ReportClock();
        ReportClock() = [] { return std::string("2026/12/28 01:02:03"); };
    }
    void TearDown() override { ReportClock() = saved_; }

    // Kg data (単位区分 "1") with concrete Fc21 and rebar D10.
    static void KgNames(Record& r, double lossRate) {
        r.SetText("単位区分", "1");
        r.SetText("ｺﾝｸﾘｰﾄ名称1", "Fc21");
        r.SetText("鉄筋名称01", "D10");
        r.SetNum("ロス比率01", lossRate);
        r.SetText("圧接名称01", "D10");
    }

    test::ScriptedMessages messages_;
    test::ReportProjects projects_;

  private:
    std::function<std::string()> saved_;
};

TEST_F(ReportRunTest, TwoProjectsOneFromItsFolderOneFromItsArchivePrintFourPagesInARow) {
    const auto a = projects_.Project("山田ビル", "a", [](Record& r) {
        KgNames(r, 4);
        r.SetNum("建築面積", 100);
        r.SetNum("延床面積", 300);
    });
    test::ReportProjects::KindRow(a, 6, [](Record& r) {
        r.SetNum("ｺﾝｸﾘｰﾄ1", 20);
        r.SetNum("鉄筋01", 500);
        r.SetNum("鉄筋Kg01", 500);
        r.SetNum("圧接01", 12);
    });
    test::ReportProjects::KindRow(a, kAllKinds, [](Record& r) {
        r.SetNum("ｺﾝｸﾘｰﾄ1", 20);
        r.SetNum("鉄筋01", 500);
        r.SetNum("圧接01", 12);
    });
    // The second project's tables are only in its archive.
    const auto work = projects_.Project("駅前計画", "work", [](Record& r) { KgNames(r, 20); });
    test::ReportProjects::KindRow(work, 6, [](Record& r) {
        r.SetNum("ｺﾝｸﾘｰﾄ1", 10);
        r.SetNum("鉄筋01", 250);
        r.SetNum("鉄筋Kg01", 250);
    });
    test::ReportProjects::KindRow(work, 9, [](Record& r) { r.SetNum("ｺﾝｸﾘｰﾄ1", 30); });
    test::ReportProjects::KindRow(work, kAllKinds, [](Record& r) {
        r.SetNum("ｺﾝｸﾘｰﾄ1", 40);
        r.SetNum("鉄筋01", 250);
    });
    const auto b = projects_.Root() / "b";
    std::filesystem::create_directories(b);
    ASSERT_EQ(LhaStoreFolder(b / "TeskData.Lzh", work), kLhaOk);
    projects_.Grid[1].Folder = b.string();
    projects_.Grid.insert(projects_.Grid.begin() + 1, ProjectGridRow{});  // an empty grid row is skipped

    const auto pages = DatabaseReportRun(projects_.ProgramFolder(), projects_.Grid);
    ASSERT_TRUE(pages) << messages_.LastText();
    EXPECT_TRUE(messages_.shown.empty());
    const auto calls = Drawn(*pages);
    ASSERT_EQ(calls.size(), 4u);  // the list, the totals, by member, the first rebar part
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(HasCallWith(calls[n - 1], PageMark(n))) << n;
    EXPECT_TRUE(HasCallWith(calls[0], "\"選択物件一覧表\""));
    EXPECT_TRUE(HasCallWith(calls[0], "\"02\""));
    EXPECT_TRUE(HasCallWith(calls[0], "\"" + b.string() + "\""));
    EXPECT_TRUE(HasCallWith(calls[1], "\"躯 体 比 率\""));
    EXPECT_TRUE(HasCallWith(calls[1], "\"総集計表（Ｋｇ計）\""));
    // By member: 柱 20 + 10, 床 30, each half of 60.
    EXPECT_TRUE(HasCallWith(calls[2], "\"部材別計\""));
    EXPECT_TRUE(HasCallWith(calls[2], "\"     30.00\""));
    EXPECT_TRUE(HasCallWith(calls[2], "\"     60.00\""));
    EXPECT_TRUE(HasCallWith(calls[2], "\" 50.0\""));
    // Rebar in kg: 柱 500 + 250 = 750, net weight 750, with loss 500 x 1.04 + 250 x 1.2 = 820,
    // 0.82 t; the weld count 12 without decimals.
    EXPECT_TRUE(HasCallWith(calls[3], "\"D10\""));
    EXPECT_TRUE(HasCallWith(calls[3], "\"    750.00\""));
    EXPECT_TRUE(HasCallWith(calls[3], "\"    820.00\""));
    EXPECT_TRUE(HasCallWith(calls[3], "\"      0.82\""));
    EXPECT_TRUE(HasCallWith(calls[3], "\"   12\""));
    // The temporary folders are emptied; the merged pair stays in the program folder.
    EXPECT_TRUE(IsEmptyFolder(a / "PrnTmp"));
    EXPECT_TRUE(IsEmptyFolder(b / "PrnTmp"));
    EXPECT_TRUE(std::filesystem::exists(projects_.ProgramFolder() / "Name.DB"));

    // A second run prints the same sums, not twice them.
    const auto again = DatabaseReportRun(projects_.ProgramFolder(), projects_.Grid);
    ASSERT_TRUE(again);
    const auto calls2 = Drawn(*again);
    ASSERT_EQ(calls2.size(), 4u);
    EXPECT_TRUE(HasCallWith(calls2[3], "\"    820.00\""));
}

TEST_F(ReportRunTest, PagesWithNothingToShowAreLeftOutAndTheRestNumberedInARow) {
    struct Case {
        const char* what;
        int rebarColumns, weldColumns;
        double concrete, area;
        std::vector<std::string> pageMarks;  // a text only that page shows, per page
    };
    const std::string list = "\"Ｎｏ\"", totals = "\"躯 体 比 率\"", member = "\"部材別計\"",
                      rebar = "\"径別計\"";
    const Case cases[] = {
        {"nothing at all", 0, 0, 0, 0, {list}},
        {"only an area", 0, 0, 0, 50, {list, totals}},
        {"only concrete", 0, 0, 5, 0, {list, totals, member}},
        // No by-member page: the rebar parts take 3 and 4.
        {"twelve rebar columns", 12, 0, 0, 0, {list, totals, rebar, rebar}},
        {"forty-one weld columns", 0, 41, 0, 0, {list, totals, rebar, rebar, rebar}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ReportProjects projects;
        const auto folder = projects.Project("P", "p", [&](Record& r) {
            r.SetText("単位区分", "1");
            r.SetNum("施工面積", c.area);
            r.SetText("ｺﾝｸﾘｰﾄ名称1", "Fc21");
            for (int n = 1; n <= c.rebarColumns; ++n)
                r.SetText(NumberedName("鉄筋名称", n, 2), "D" + std::to_string(9 + n));
            for (int n = 1; n <= c.weldColumns; ++n)
                r.SetText(NumberedName("圧接名称", n, 2), "W" + std::to_string(10 + n));
        });
        for (int64_t kind : {int64_t{6}, int64_t{kAllKinds}})
            if (c.rebarColumns + c.weldColumns > 0 || c.concrete > 0)
                test::ReportProjects::KindRow(folder, kind, [&](Record& r) {
                    r.SetNum("ｺﾝｸﾘｰﾄ1", c.concrete);
                    for (int n = 1; n <= c.rebarColumns; ++n) r.SetNum(NumberedName("鉄筋", n, 2), n);
                    for (int n = 1; n <= c.weldColumns; ++n) r.SetNum(NumberedName("圧接", n, 2), n);
                });
        const auto pages = DatabaseReportRun(projects.ProgramFolder(), projects.Grid);
        ASSERT_TRUE(pages) << messages_.LastText();
        const auto calls = Drawn(*pages);
        ASSERT_EQ(calls.size(), c.pageMarks.size());
        for (std::size_t i = 0; i < calls.size(); ++i) {
            EXPECT_TRUE(HasCallWith(calls[i], PageMark(static_cast<int>(i + 1)))) << i;
            EXPECT_TRUE(HasCallWith(calls[i], c.pageMarks[i])) << i;
        }
        if (c.weldColumns == 41) {
            // The third part shows weld columns 41 (W51) only.
            EXPECT_TRUE(HasCallWith(calls[4], "\"W51\""));
            EXPECT_FALSE(HasCallWith(calls[4], "\"W50\""));
            EXPECT_FALSE(HasCallWith(calls[3], "\"W51\""));
        }
    }
}

TEST_F(ReportRunTest, ProjectsWithDifferentRebarUnitsPrintNothing) {
    const auto a = projects_.Project(
        "山田ビル", "a", [](Record& r) { KgNames(r, 0); }, 0);
    const auto b = projects_.Project(
        "駅前計画", "b", [](Record& r) { KgNames(r, 0); }, 1);
    EXPECT_FALSE(DatabaseReportRun(projects_.ProgramFolder(), projects_.Grid));
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].kind, MsgKind::Error);
    EXPECT_EQ(messages_.LastText().rfind("山田ビルと、\r\r駅前計画は、\r\r鉄筋出力単位", 0), 0u)
        << messages_.LastText();
    EXPECT_TRUE(IsEmptyFolder(a / "PrnTmp"));
    EXPECT_TRUE(IsEmptyFolder(b / "PrnTmp"));
}

TEST_F(ReportRunTest, AProjectWithoutTablesOrWithABadPrintIniIsNamedAndNothingPrinted) {
    projects_.Project("山田ビル", "a", [](Record& r) { KgNames(r, 0); });
    const auto empty = projects_.Root() / "empty";
    std::filesystem::create_directories(empty);
    projects_.Grid.push_back({"空の物件", empty.string()});
    EXPECT_FALSE(DatabaseReportRun(projects_.ProgramFolder(), projects_.Grid));
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_NE(messages_.LastText().find("空の物件"), std::string::npos) << messages_.LastText();
    EXPECT_NE(messages_.LastText().find("Name.DB"), std::string::npos) << messages_.LastText();

    projects_.Grid.pop_back();
    const auto a = std::filesystem::path(projects_.Grid[0].Folder);
    test::WriteFile(a / "Print.ini", "0\r\n0\r\nx\r\n");
    EXPECT_FALSE(DatabaseReportRun(projects_.ProgramFolder(), projects_.Grid));
    EXPECT_NE(messages_.LastText().find("山田ビル"), std::string::npos) << messages_.LastText();
    EXPECT_NE(messages_.LastText().find("Print.ini"), std::string::npos) << messages_.LastText();
    EXPECT_TRUE(IsEmptyFolder(a / "PrnTmp"));
}

}  // namespace
}  // namespace tesk
