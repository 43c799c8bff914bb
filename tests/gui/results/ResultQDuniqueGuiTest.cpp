#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <string>

#include "core/results/RebarTotalsGrid.h"
#include "core/results/StockLengths.h"
#include "gui/results/ResultQDunique1.h"
#include "support/TotalsCsvFixture.h"

namespace tesk {
namespace {

// Bar row 3 D13 at 1 kg/m: footings of 1F 100 kg actual, 20 x 6.0 m = 120 kg of stock bars.
class ResultQDuniqueGuiTest : public test::TotalsCsvFixture {
  protected:
    void SetUp() override {
        TotalsCsvFixture::SetUp();
        AppState().WorkDir = AppState().ProgDir = work.Path();
        CalcMenu().Cond.KgOutput = 1;
        Defaults().MxRangeData.UnitWeights[3] = 1.0f;
        TotalTables& t = *CalcMenu().Totals;
        for (auto& cell : t.RebarGrandTotal) cell = "0.00";
        t.RebarGrandTotal[2] = "100.00";
        t.RebarByTypeFloor[0][1][2] = "100.00";
        TeiCountTable tei{};
        tei[3][5] = 20;
        work.Write(TypeFloorFile(1, "-Level2Tei_", 1), TeiCountImage(tei));
        for (const char* f :
             {"ColumnSpiral1.tes", "ColumnSpiral2.tes", "GirderSpiral1.tes", "GirderSpiral2.tes"})
            work.Write(f, "\r\n");
    }
};

std::string Cell(const TResultQDunique& w, int row, int col) {
    return w.sgrMainDisplay->item(row, col)->text().toStdString();
}

void Click(QWidget& w, const char* name) { w.findChild<QPushButton*>(QString::fromUtf8(name))->click(); }

TEST_F(ResultQDuniqueGuiTest, ShowsEditsRecomputesSavesAndLoads) {
    TResultQDunique w;
    EXPECT_EQ(w.windowTitle().toStdString(), "物件");
    ASSERT_EQ(w.sgrMainDisplay->columnCount(), 3);
    EXPECT_EQ(Cell(w, 2, 1), "   100.000");
    EXPECT_EQ(Cell(w, 20, 1), "   120.000");
    EXPECT_EQ(Cell(w, 19, 1), "    20.000");  // percent
    EXPECT_EQ(w.kaiSelect->count(), 2);
    EXPECT_EQ(w.BuiSelect->count(), 11);

    w.sgrMainDisplay->item(19, 1)->setText(QStringLiteral("50"));
    Click(w, "Button4");
    EXPECT_EQ(Cell(w, 20, 1), "   150.000");
    Click(w, "Button1");
    w.sgrMainDisplay->item(20, 1)->setText(QString());
    Click(w, "Button5");
    EXPECT_EQ(Cell(w, 20, 1), "   150.000");

    Click(w, "Button8");  // the choice panels open; nothing is recomputed
    EXPECT_EQ(w.Button8->text().toStdString(), "決定・閉じる");
    Click(w, "Button11");  // every floor cleared
    Click(w, "Button8");
    EXPECT_EQ(w.Label4->text().toStdString(), "一部");
    EXPECT_EQ(Cell(w, 20, 1), "   150.000");
    Click(w, "Button3");
    EXPECT_EQ(Cell(w, 2, 1), "");  // no floor chosen
    EXPECT_EQ(Cell(w, 17, 1), "     0.000");
}

TEST_F(ResultQDuniqueGuiTest, RebarInMetresLeavesTheGridEmpty) {
    CalcMenu().Cond.KgOutput = 0;
    TResultQDunique w;
    EXPECT_EQ(w.sgrMainDisplay->columnCount(), 0);
    EXPECT_EQ(messages.LastText(), kRebarInMetresMessage);
}

}  // namespace
}  // namespace tesk
