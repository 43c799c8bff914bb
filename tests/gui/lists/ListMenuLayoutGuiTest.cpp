// What the member-list window's grids show as the user types into them: the captions on the
// rows they belong to, and no value in a cell that takes none.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>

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

}  // namespace
}  // namespace tesk
