#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

#include "support/gui/GuiInput.h"

namespace tesk {
namespace {

// A grid in a window, as the windows hold theirs.
struct GridWindow {
    QWidget window;
    QTableWidget* grid = new QTableWidget(3, 2, &window);
    QLineEdit* box = new QLineEdit(&window);

    GridWindow() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(grid);
        layout->addWidget(box);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c) grid->setItem(r, c, new QTableWidgetItem);
    }
};

TEST(GuiInputTest, TypingOpensTheCellEditorAndEnterCommitsThroughIt) {
    GridWindow w;
    ASSERT_TRUE(ShowActive(&w.window));
    w.grid->setFocus();
    w.grid->setCurrentCell(1, 0);
    QApplication::processEvents();

    TypeText("SD2");
    // The first key opened the editor; the rest went to it, not to the grid.
    EXPECT_NE(FocusTarget(), w.grid);
    EXPECT_TRUE(w.grid->isPersistentEditorOpen(w.grid->item(1, 0)) ||
                qobject_cast<QLineEdit*>(FocusTarget()) != nullptr);
    TypeKey(Qt::Key_Return);

    EXPECT_EQ(w.grid->item(1, 0)->text(), "SD2");
    EXPECT_EQ(FocusTarget(), w.grid);
}

TEST(GuiInputTest, AClickElsewhereMovesTheFocusAndCommitsTheEditor) {
    GridWindow w;
    ASSERT_TRUE(ShowActive(&w.window));
    w.grid->setFocus();
    w.grid->setCurrentCell(0, 1);
    QApplication::processEvents();

    TypeText("0.8");
    ClickAt(w.box, w.box->rect().center());

    EXPECT_EQ(w.grid->item(0, 1)->text(), "0.8");
    EXPECT_EQ(FocusTarget(), w.box);
    TypeText("abc");
    EXPECT_EQ(w.box->text(), "abc");
}

TEST(GuiInputTest, AClickOnACellMakesItCurrent) {
    GridWindow w;
    ASSERT_TRUE(ShowActive(&w.window));
    ClickCellAsUser(w.grid, 2, 1);
    EXPECT_EQ(w.grid->currentRow(), 2);
    EXPECT_EQ(w.grid->currentColumn(), 1);
    EXPECT_EQ(FocusTarget(), w.grid);
}

}  // namespace
}  // namespace tesk
