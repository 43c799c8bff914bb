#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/dbreport/ReportRun.h"
#include "core/state/ProjectState.h"
#include "gui/base/PagePrinter.h"
#include "support/PdfText.h"
#include "support/ReportProjects.h"
#include "support/ScriptedMessages.h"
#include "support/gui/DocumentsFolder.h"

namespace tesk {
namespace {

// Two projects merged and printed through the print path: without a printer the pages land in
// one landscape PDF in the documents folder, the texts readable back.
TEST(DatabaseReportPdfTest, TwoProjectsPrintTheirPagesIntoOnePdf) {
    if (HasDefaultPrinter()) GTEST_SKIP() << "this machine has a printer";
    test::ScriptedMessages messages;
    Building().ProjectHeader.Name = "";
    test::ReportProjects projects;
    const auto names = [](double loss) {
        return [loss](Record& r) {
            r.SetText("単位区分", "1");
            r.SetText("ｺﾝｸﾘｰﾄ名称1", "Fc21");
            r.SetText("鉄筋名称01", "D10");
            r.SetNum("ロス比率01", loss);
        };
    };
    const auto a = projects.Project("山田ビル", "a", names(4));
    const auto b = projects.Project("駅前計画", "b", names(20));
    // 柱: 20 + 10 m3 of concrete, 500 + 250 kg of D10; with loss 500 x 1.04 + 250 x 1.2 = 820.
    for (const auto& [folder, concrete, kg] : {std::tuple{a, 20.0, 500.0}, std::tuple{b, 10.0, 250.0}})
        for (int64_t kind : {int64_t{6}, int64_t{kAllKinds}})
            test::ReportProjects::KindRow(folder, kind, [&](Record& r) {
                r.SetNum("ｺﾝｸﾘｰﾄ1", concrete);
                r.SetNum("鉄筋01", kg);
                r.SetNum("鉄筋Kg01", kg);
            });

    const auto pages = DatabaseReportRun(projects.ProgramFolder(), projects.Grid);
    ASSERT_TRUE(pages) << messages.LastText();
    const PrintOutcome outcome = PrintPagesAtOnce(*pages, "総集計表");
    ASSERT_TRUE(outcome.Done) << messages.LastText();
    EXPECT_EQ(outcome.Pdf, test::DocumentsFolder() / kUnnamedProjectFolder / "総集計表.pdf");
    EXPECT_EQ(messages.LastText(), PdfFallbackText(outcome.Pdf));
    EXPECT_EQ(test::PdfPageCount(outcome.Pdf), 4);  // list, totals, by member, rebar
    EXPECT_EQ(test::PdfWordsOnRuledLines(outcome.Pdf), std::vector<std::string>{});
    EXPECT_EQ(test::PdfPagesPortrait(outcome.Pdf), (std::vector<bool>{false, false, false, false}));
    // Runs of blanks as one: the layout pdftotext reads back spaces the cells as it likes.
    std::string text;
    for (char c : test::PdfText(outcome.Pdf))
        if (c != ' ' || text.empty() || text.back() != ' ') text += c;
    for (const char* expected :
         {"選択物件一覧表", "山田ビル", "駅前計画", "フォルダー名称", "総集計表（Ｋｇ計）", "躯 体 比 率",
          "部材別計", "30.00", "計上重量(t)", "750.00", "820.00", "Page; 1", "Page; 4"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

}  // namespace
}  // namespace tesk
