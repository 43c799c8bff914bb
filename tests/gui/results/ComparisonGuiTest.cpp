#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <string>
#include <vector>

#include "core/calc/CalcRecords.h"
#include "core/calc/CalcSettings.h"
#include "core/results/MemoPrintRun.h"
#include "core/state/ProjectState.h"
#include "gui/results/CalcMemo1.h"
#include "gui/results/ResultQDunique1.h"
#include "support/Level1Rows.h"
#include "support/TotalsCsvFixture.h"

namespace tesk {
namespace {

// The fixture project after a calculation: the columns of 1F hold eight bars D13 of 5.50 m,
// 44.00 kg in their level-2 file, and no spirals.
class ComparisonGuiTest : public test::TotalsCsvFixture {
  protected:
    void SetUp() override {
        TotalsCsvFixture::SetUp();
        savedVars = CalcVars();
        AppState().WorkDir = AppState().ProgDir = work.Path();
        CalcUnitState u;
        u.CalcCond.KgOutput = 1;
        WriteRunConditionFiles(u, work.Path());
        work.Write("C-Level1_1.tes",
                   CountedRecordsImage(std::vector<Level1Record>{
                       test::Level1Row(0, "C1", "", "", "", "", "", ""),
                       test::Level1Row(2101, "item", "主筋", "D13", "5.50*8", "=5.50*8", "44.00", "")}));
        std::vector<Level2Record> level2(1);
        level2[0].Name.Set("C1");
        level2[0].Q.Rebar[2].Set("44.00");
        work.Write("C-Level2_1.tes", CountedRecordsImage(level2));
        for (const char* f :
             {"ColumnSpiral1.tes", "ColumnSpiral2.tes", "GirderSpiral1.tes", "GirderSpiral2.tes"})
            work.Write(f, "\r\n");
        CalcVars().CalcMemoMode = kMemoStockPrint;
        CalcMenu().Cond.KgOutput = 1;  // as the calculation window holds it after a run in kg
    }
    void TearDown() override {
        CalcVars() = savedVars;
        TotalsCsvFixture::TearDown();
    }
    CalcUnitState savedVars;
};

TEST_F(ComparisonGuiTest, TheComparisonButtonConvertsSumsAndOpensTheTotalsByPartAndDiameter) {
    TCalcMemo memo;
    bool opened = false;
    // The window opens after the conversions: look for it until it is there.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* totals = qobject_cast<TResultQDunique*>(w);
            if (totals == nullptr || !totals->isVisible() || opened) continue;
            opened = true;
            poll.stop();
            QTableWidget* g = totals->sgrMainDisplay;
            EXPECT_EQ(g->columnCount(), 3);  // D13 and the totals
            if (g->columnCount() == 3) {
                EXPECT_EQ(g->item(0, 1)->text().toStdString(), "       D13");
                EXPECT_EQ(g->item(7, 1)->text().toStdString(), "    44.000");   // 柱
                EXPECT_EQ(g->item(20, 1)->text().toStdString(), "    43.780");  // 8 x 5.5 m x 0.995
            }
            totals->reject();
        }
    });
    poll.start(10);
    memo.Button5->click();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
}

}  // namespace
}  // namespace tesk
