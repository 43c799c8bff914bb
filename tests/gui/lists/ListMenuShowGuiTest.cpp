#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>

#include "core/lists/LstFiles.h"
#include "core/state/ProjectState.h"
#include "gui/lists/LstMenu1.h"
#include "support/ListFixtures.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

class ListMenuShowGui : public ::testing::Test {
  protected:
    void SetUp() override {
        AppState().WorkDir = work.Path();
        const char* dias[] = {"", "D10", "D13"};
        for (std::size_t i = 0; i < std::size(dias); ++i) Defaults().MxRangeData.DiaNames[i] = dias[i];
        for (int32_t f = 1; f <= 3; ++f)
            Building().FloorNames[static_cast<std::size_t>(f)] = std::to_string(f) + "F";

        LstData data;
        FootingLstRecord f;
        f.Name.text = "F1";
        f.Size3 = {2.5f, 2.0f, 0};
        f.CutOut[0] = {0.5f, 0.25f};
        f.Rows[0].Dia1 = 2;
        f.Rows[0].NumberKind = 1;
        f.Rows[0].Number1 = 10;
        f.AddPart.Concrete[0].Formula.text = "A*B";
        data.Footings = {f};
        ASSERT_TRUE(WriteLstData(data, work.Path(), kLstFooting));

        GirderLstRecord g;
        g.Name.text = "G1";
        g.Sections[0].Width = 0.3f;
        g.HaunchA.text = "0.4";
        data.Girders[2] = {g};
        data.Nunos[2].resize(1);
        ASSERT_TRUE(WriteLstData(data, work.Path(), kLstGirder));

        data.Slabs.resize(2);
        data.SlabVoids.resize(2);
        data.Slabs[0].Name.text = "VS1";
        data.SlabVoids[0].Flag0 = 1;
        data.Slabs[1].Name.text = "S1";
        data.Slabs[1].Thickness = 0.15f;
        ASSERT_TRUE(WriteLstData(data, work.Path(), kLstSlab));
    }

    template <class W>
    W* Find(const TListMenu& form, const char* name) {
        auto* w = form.findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static std::string Text(const QTableWidget* g, int row, int col) {
        const QTableWidgetItem* item = g->item(row, col);
        return item ? item->text().toStdString() : "<none>";
    }
    static std::string Top(const QTableWidget* g, int col) {
        const QTableWidgetItem* item = g->horizontalHeaderItem(col);
        return item ? item->text().toStdString() : "<none>";
    }
    static std::string Left(const QTableWidget* g, int row) {
        const QTableWidgetItem* item = g->verticalHeaderItem(row);
        return item ? item->text().toStdString() : "<none>";
    }

    test::ListGlobals globals{3, 0, 1};
    test::TempDir work;
    test::ScriptedMessages messages;
};

TEST_F(ListMenuShowGui, TheFootingPageShowsItsGridsWithCaptions) {
    AppState().LastMemberType = kLstFooting;
    TListMenu form;
    form.show();
    Q_EMIT Find<QComboBox>(form, "cbLstName")->activated(0);
    EXPECT_EQ(Find<QLineEdit>(form, "edSection")->text().toStdString(), " 基礎 ");

    auto* size = Find<QTableWidget>(form, "sgrSize");
    ASSERT_EQ(size->rowCount(), 6);
    ASSERT_EQ(size->columnCount(), 1);
    EXPECT_TRUE(size->horizontalHeader()->isHidden());
    EXPECT_EQ(Left(size, 0), "ｻｲｽﾞ x ");
    EXPECT_EQ(Left(size, 5), "h3 (SL-ﾍﾞｰｽ底)");
    EXPECT_EQ(Text(size, 0, 0), "     2.500");
    EXPECT_EQ(Text(size, 2, 0), "     0.000");
    EXPECT_EQ(size->editTriggers(), QAbstractItemView::NoEditTriggers);
    // The caption column is as wide as the value column, and the rows share the grid's height.
    EXPECT_EQ(size->verticalHeader()->width(), size->columnWidth(0));
    const int minRow = size->fontMetrics().height() + 4;
    EXPECT_EQ(size->rowHeight(5), std::max((size->contentsRect().height() - 7) / 6 - 1, minRow));
    form.resize(1000, 1600);  // room for rows above the least
    QApplication::processEvents();
    const int rowH = (size->contentsRect().height() - 7) / 6 - 1;
    EXPECT_GT(rowH, minRow);
    EXPECT_EQ(size->rowHeight(5), rowH);

    auto* iron = Find<QTableWidget>(form, "sgrIron");
    ASSERT_EQ(iron->rowCount(), 6);
    ASSERT_EQ(iron->columnCount(), 2);
    EXPECT_EQ(Top(iron, 1), "本数");
    EXPECT_EQ(Left(iron, 5), "フープ");
    EXPECT_EQ(Text(iron, 0, 0), "D13");
    EXPECT_EQ(Text(iron, 0, 1), "本10");
    EXPECT_EQ(Text(iron, 1, 0), "D");

    // The cut-out grid holds its captions in cells, the corner included.
    auto* cutOut = Find<QTableWidget>(form, "sgrSizeE");
    EXPECT_FALSE(cutOut->isHidden());
    ASSERT_EQ(cutOut->rowCount(), 5);
    ASSERT_EQ(cutOut->columnCount(), 3);
    EXPECT_EQ(Text(cutOut, 0, 0), "異型欠落ｻｲｽﾞ");
    EXPECT_EQ(Text(cutOut, 0, 2), "   縦");
    EXPECT_EQ(Text(cutOut, 1, 0), "ｻｲｽﾞa (左上)");
    EXPECT_EQ(Text(cutOut, 1, 1), "     0.500");
    EXPECT_EQ(Text(cutOut, 1, 2), "     0.250");

    auto* extra = Find<QTableWidget>(form, "sgrExtra");
    EXPECT_TRUE(extra->isHidden());
    EXPECT_EQ(Text(extra, 3, 0), "ラップル");
    EXPECT_EQ(Text(extra, 1, 1), "     1.000");  // the location 0 put right

    auto* concrete = Find<QTableWidget>(form, "sgrAddC");
    ASSERT_EQ(concrete->rowCount(), 10);
    ASSERT_EQ(concrete->columnCount(), 5);
    EXPECT_EQ(Top(concrete, 1), "ｺﾝｸﾘ計算式 ");
    EXPECT_EQ(Left(concrete, 0), " 1");
    EXPECT_EQ(Left(concrete, 9), " 10");
    EXPECT_EQ(Text(concrete, 0, 1), "A*B");
    EXPECT_EQ(concrete->columnWidth(0), 20);
    EXPECT_FALSE(concrete->isColumnHidden(3));  // result
    EXPECT_TRUE(concrete->isColumnHidden(4));   // memo
    EXPECT_EQ(Top(Find<QTableWidget>(form, "sgrAddT"), 0), "径");
    EXPECT_EQ(Find<QTableWidget>(form, "sgrAddT")->columnWidth(0), 30);
}

TEST_F(ListMenuShowGui, EachPageDressesTheGridsAnew) {
    AppState().LastMemberType = kLstGirder;
    TListMenu form;
    form.show();
    auto* pages = Find<QTabWidget>(form, "pcListControl");
    auto* names = Find<QComboBox>(form, "cbLstName");
    auto* size = Find<QTableWidget>(form, "sgrSize");
    auto* iron = Find<QTableWidget>(form, "sgrIron");
    auto* cutOut = Find<QTableWidget>(form, "sgrSizeE");

    EXPECT_TRUE(cutOut->isHidden());
    Find<QComboBox>(form, "cbLstFloor")->setCurrentIndex(1);  // 2F
    Q_EMIT names->activated(0);
    ASSERT_EQ(size->columnCount(), 3);
    EXPECT_FALSE(size->horizontalHeader()->isHidden());
    EXPECT_EQ(Top(size, 0), "外端（Ａ）");
    EXPECT_EQ(Left(size, 2), "ﾊﾝﾁ長 (L)");
    EXPECT_EQ(Text(size, 0, 0), "     0.300");
    EXPECT_EQ(Text(size, 2, 0), "0.4");
    EXPECT_EQ(Text(size, 2, 1), "***");
    EXPECT_EQ(Left(iron, 0), "上端筋");
    EXPECT_EQ(Left(iron, 1), "");
    EXPECT_EQ(Text(iron, 9, 2), "***");

    // No girder caption is left on the slab page; the void rows show for a void slab only.
    pages->setCurrentIndex(kLstSlab - 1);
    EXPECT_EQ(Find<QLineEdit>(form, "edSection")->text().toStdString(), "スラブ");
    ASSERT_EQ(size->columnCount(), 1);
    EXPECT_EQ(Top(size, 0), " 厚ｍ");
    EXPECT_TRUE(size->verticalHeader()->isHidden());
    ASSERT_EQ(iron->rowCount(), 12);
    ASSERT_EQ(iron->columnCount(), 8);
    EXPECT_TRUE(iron->horizontalHeader()->isHidden());
    // The bar grid captions its own rows; the caption grid is not shown.
    EXPECT_FALSE(iron->verticalHeader()->isHidden());
    EXPECT_EQ(Left(iron, 0), "短.上");
    EXPECT_EQ(Left(iron, 11), "長.肩");
    EXPECT_TRUE(iron->isRowHidden(1));
    EXPECT_TRUE(cutOut->isHidden());
    EXPECT_EQ(Text(cutOut, 0, 0), "短.上");
    EXPECT_TRUE(cutOut->isColumnHidden(1));
    EXPECT_TRUE(cutOut->isRowHidden(1));

    Q_EMIT names->activated(0);  // VS1
    EXPECT_EQ(Find<QLineEdit>(form, "edSection")->text().toStdString(), "ボイドスラブ");
    EXPECT_FALSE(iron->isRowHidden(1));
    EXPECT_FALSE(cutOut->isRowHidden(1));
    EXPECT_EQ(Text(iron, 1, 1), "*****");
    Q_EMIT names->activated(1);  // S1
    EXPECT_TRUE(iron->isRowHidden(9));
    EXPECT_EQ(Text(size, 0, 0), "     0.150");

    // Leaving the slab page shows every row again.
    pages->setCurrentIndex(kLstWall - 1);
    EXPECT_FALSE(iron->isRowHidden(1));
    EXPECT_EQ(Left(size, 2), "テーパー高 (H)");
}

}  // namespace
}  // namespace tesk
