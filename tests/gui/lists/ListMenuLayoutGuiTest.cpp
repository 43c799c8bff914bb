// What the member-list window's grids show as the user types into them: the captions on the
// rows they belong to, and no value in a cell that takes none.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <string>
#include <vector>

#include "core/lists/LstFiles.h"
#include "core/state/ProjectState.h"
#include "gui/lists/LstMenu1.h"
#include "support/ListFixtures.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/gui/GuiInput.h"

namespace tesk {
namespace {

class ListMenuLayoutGui : public ::testing::Test {
  protected:
    void SetUp() override {
        AppState().WorkDir = work.Path();
        Building().FloorNames[1] = "1F";
        Building().FloorNames[2] = "2F";
        Defaults().MxRangeData.DiaNames[1] = "D10";
        Defaults().MxRangeData.DiaNames[2] = "D13";
    }

    // The window on the page of `kind`, shown and active.
    void Open(int32_t kind) {
        AppState().LastMemberType = kind;
        form = std::make_unique<TListMenu>();
        ASSERT_TRUE(ShowActive(form.get()));
    }

    QTableWidget* Grid(const char* name) const {
        auto* g = form->findChild<QTableWidget*>(QString::fromUtf8(name));
        EXPECT_NE(g, nullptr) << name;
        return g;
    }

    static std::string Text(const QTableWidget* g, int row, int col) {
        const QTableWidgetItem* item = g->item(row, col);
        return item ? item->text().toStdString() : std::string("<none>");
    }

    test::ListGlobals globals{2, 0, 1};
    test::TempDir work;
    test::ScriptedMessages messages;
    std::unique_ptr<TListMenu> form;
};

TEST_F(ListMenuLayoutGui, TheGirdersTopLevelStaysUnderAOnly) {
    Open(kLstGirder);
    QTableWidget* size = Grid("sgrSize");
    // Row 4 "梁天": A takes the girder's top level, B and C take no input.
    ClickCellAsUser(size, 3, 0);
    TypeText("0.5");
    TypeKey(Qt::Key_Return);
    EXPECT_EQ(Text(size, 3, 0), "     0.500");
    EXPECT_EQ(Text(size, 3, 1), "***");
    EXPECT_EQ(Text(size, 3, 2), "***");
    // Typing the width afterwards shows the sizes anew; the top level still stands under A only.
    ClickCellAsUser(size, 0, 0);
    TypeText("0.4");
    TypeKey(Qt::Key_Return);
    EXPECT_EQ(Text(size, 3, 1), "***");
    EXPECT_EQ(Text(size, 3, 2), "***");
    EXPECT_FLOAT_EQ(form->State().Work.Girder.Top, 0.5f);
}

TEST_F(ListMenuLayoutGui, TheSlabBarGridCaptionsItsOwnRowsUnderTheZoneLabels) {
    const std::vector<std::string> rows = {"短.上", "*",     "短.下", "*",      "st巾止", "長.上",
                                           "*",     "長.下", "*",     "st巾止", "短.肩",  "長.肩"};
    // Each zone label over its pair of columns (diameter and count), the two wide ones over four.
    const struct {
        const char* name;
        const char* text;
        int firstColumn, lastColumn;
    } zones[] = {
        {"edShow2", "中央部(短辺ABA   長辺CBC)", 0, 3}, {"edShow3", "両端部(短辺DCD   長辺DAD)", 4, 7},
        {"edShow4", "端部(短辺A  長辺C)", 0, 1},        {"edShow5", "中央(短辺B  長辺B)", 2, 3},
        {"edShow6", "端部(短辺D  長辺D)", 4, 5},        {"edShow13", "中央(短辺C  長辺A)", 6, 7},
    };
    for (int32_t kind : {kLstRPlate, kLstSlab}) {
        Open(kind);
        QTableWidget* iron = Grid("sgrIron");
        ASSERT_EQ(iron->rowCount(), 12) << kind;
        EXPECT_TRUE(iron->verticalHeader()->isVisible()) << kind;
        EXPECT_GT(iron->verticalHeader()->width(), 0) << kind;
        for (int row = 0; row < 12; ++row) {
            const QTableWidgetItem* caption = iron->verticalHeaderItem(row);
            EXPECT_EQ(caption ? caption->text().toStdString() : "", rows[static_cast<std::size_t>(row)])
                << kind << " row " << row;
        }
        // No grid of bare captions below the bar grid any more.
        EXPECT_FALSE(Grid("sgrSizeE")->isVisible()) << kind;
        for (const auto& z : zones) {
            auto* label = form->findChild<QLabel*>(z.name);
            ASSERT_NE(label, nullptr) << z.name;
            EXPECT_TRUE(label->isVisible()) << kind << " " << z.name;
            EXPECT_EQ(label->text().toStdString(), z.text) << z.name;
            const int left = iron->viewport()
                                 ->mapTo(form.get(), QPoint(iron->columnViewportPosition(z.firstColumn), 0))
                                 .x();
            const int right = iron->viewport()
                                  ->mapTo(form.get(), QPoint(iron->columnViewportPosition(z.lastColumn) +
                                                                 iron->columnWidth(z.lastColumn),
                                                             0))
                                  .x();
            const QRect at =
                label->geometry().translated(label->parentWidget()->mapTo(form.get(), QPoint(0, 0)));
            EXPECT_NEAR(at.left(), left, 2) << kind << " " << z.name;
            EXPECT_NEAR(at.right() + 1, right, 4) << kind << " " << z.name;
            EXPECT_LT(at.bottom(), iron->mapTo(form.get(), QPoint(0, 0)).y() + 1) << kind << " " << z.name;
        }
        // A diameter typed into the first cell lands on the row captioned "短.上".
        ClickCellAsUser(iron, 0, 0);
        TypeText("13");
        TypeKey(Qt::Key_Return);
        EXPECT_EQ(Text(iron, 0, 0), "D13") << kind;
        EXPECT_EQ(iron->verticalHeaderItem(0)->text().toStdString(), "短.上");
        form.reset();
    }
}

// The dark pixels of the box below its upper third, where the voids stand under the pitch
// bracket.
int VoidInk(QWidget* box) {
    const QImage image = box->grab().toImage();
    int ink = 0;
    for (int y = image.height() / 3; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ink += qGray(image.pixel(x, y)) < 128;
    return ink;
}

TEST_F(ListMenuLayoutGui, AVoidSlabShowsItsZonesInTheBoxesOfTheVoidPage) {
    // An entry of an earlier project: zone 1 holds two voids of 0.2 m at 0.1 m per pitch, zone
    // 4 one void, the other zones none.
    LstData data;
    VoidSlabLstRecord slab;
    slab.Name.text = "VS1";
    slab.VoidDepth = 0.15f;
    slab.VoidPitch = 300;
    slab.Blocks[0].VoidsPerPitch = 2;
    slab.Blocks[0].Width = 0.2f;
    slab.Blocks[0].Spacing = 0.1f;
    slab.Blocks[3].VoidsPerPitch = 1;
    slab.Blocks[3].Width = 0.2f;
    slab.Blocks[3].Spacing = 0.1f;
    data.VoidSlabs = {slab};
    ASSERT_TRUE(WriteLstData(data, work.Path(), kLstVoidSlab));

    Open(kLstFooting);
    auto* pages = form->findChild<QTabWidget*>("pcListControl");
    ASSERT_TRUE(pages->isTabVisible(kLstVoidSlab - 1));
    pages->setCurrentIndex(kLstVoidSlab - 1);
    QApplication::processEvents();
    EXPECT_EQ(form->State().LstKind, kLstVoidSlab);
    // The name box offers the entry; choosing it shows its zones.
    auto* names = form->findChild<QComboBox*>("cbLstName");
    ASSERT_EQ(names->count(), 1);
    Q_EMIT names->activated(0);
    QApplication::processEvents();
    EXPECT_EQ(form->findChild<QLineEdit*>("edVoidInputPitch")->text().toStdString(), "300");
    int ink[6];
    for (int zone = 1; zone <= 6; ++zone) {
        auto* box = form->findChild<QWidget*>(QString("pbVoid%1").arg(zone));
        ASSERT_NE(box, nullptr) << zone;
        EXPECT_TRUE(box->isVisible()) << zone;
        ink[zone - 1] = VoidInk(box);
    }
    // The voids of zones 1 and 4 stand in their boxes; the others show only the pitch label.
    EXPECT_GT(ink[0], 100);
    EXPECT_GT(ink[3], 100);
    for (int zone : {2, 3, 5, 6}) EXPECT_EQ(ink[zone - 1], 0) << zone;
}

}  // namespace
}  // namespace tesk
