#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "gui/base/GridKeys.h"
#include "support/gui/GuiInput.h"
#include "support/gui/QtLog.h"

namespace tesk {
namespace {

// A grid whose Enter rule records the cell text it saw and moves one row down, as the windows'
// rules do; Tab and the arrows are left to the grid.
struct RuledGrid {
    QWidget window;
    QTableWidget* grid = new QTableWidget(4, 3, &window);
    QLineEdit* box = new QLineEdit(&window);
    std::vector<QString> seen;       // the texts the Enter rule ran on
    std::vector<QString> committed;  // the texts that reached the cells
    std::vector<int> keys;           // the keys the handler got

    RuledGrid() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(grid);
        layout->addWidget(box);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c) grid->setItem(r, c, new QTableWidgetItem(QStringLiteral("old")));
        QObject::connect(grid, &QTableWidget::itemChanged, &window,
                         [this](QTableWidgetItem* item) { committed.push_back(item->text()); });
        OnGridKeys(grid, [this](int key, Qt::KeyboardModifiers) {
            keys.push_back(key);
            if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
            seen.push_back(grid->currentItem()->text());
            grid->currentItem()->setText(grid->currentItem()->text() + QStringLiteral("!"));
            grid->setCurrentCell(grid->currentRow() + 1, grid->currentColumn());
            return true;
        });
    }
};

TEST(GridKeysTest, EnterInTheEditorCommitsOnceThenRunsTheRuleOnceOnTheNewText) {
    test::QtLog log;
    RuledGrid g;
    ASSERT_TRUE(ShowActive(&g.window));
    ClickCellAsUser(g.grid, 1, 1);
    TypeText("SD2");
    TypeKey(Qt::Key_Return);

    EXPECT_EQ(g.committed, (std::vector<QString>{"SD2", "SD2!"}));
    EXPECT_EQ(g.seen, std::vector<QString>{"SD2"});
    EXPECT_EQ(g.grid->item(1, 1)->text(), "SD2!");
    EXPECT_EQ(g.grid->currentRow(), 2);
    EXPECT_EQ(g.grid->currentColumn(), 1);
    EXPECT_EQ(FocusTarget(), g.grid);
    EXPECT_TRUE(log.ForeignEditorLines().isEmpty()) << log.ForeignEditorLines().join('\n').toStdString();
}

TEST(GridKeysTest, EnterOnAClosedCellRunsTheRuleOnce) {
    RuledGrid g;
    ASSERT_TRUE(ShowActive(&g.window));
    ClickCellAsUser(g.grid, 0, 0);
    TypeKey(Qt::Key_Return);
    EXPECT_EQ(g.seen, std::vector<QString>{"old"});
    EXPECT_EQ(g.grid->currentRow(), 1);
}

// Keys that leave the editor put its text into the cell once and reach the handler after it.
TEST(GridKeysTest, TabArrowsAndAClickCommitOnceWithoutTheEnterRule) {
    struct Case {
        const char* what;
        int key;  // 0: a click on the box below the grid
        int row, column;
        bool toGrid;
    };
    for (const Case& c : {Case{"Tab", Qt::Key_Tab, 1, 2, true}, Case{"Down", Qt::Key_Down, 2, 1, true},
                          Case{"Up", Qt::Key_Up, 0, 1, true}, Case{"click", 0, 1, 1, false}}) {
        SCOPED_TRACE(c.what);
        test::QtLog log;
        RuledGrid g;
        ASSERT_TRUE(ShowActive(&g.window));
        ClickCellAsUser(g.grid, 1, 1);
        TypeText("0.8");
        if (c.key != 0)
            TypeKey(c.key);
        else
            ClickAt(g.box, g.box->rect().center());

        EXPECT_EQ(g.committed, std::vector<QString>{"0.8"});
        EXPECT_TRUE(g.seen.empty());
        EXPECT_EQ(g.grid->item(1, 1)->text(), "0.8");
        EXPECT_EQ(g.grid->currentRow(), c.row);
        EXPECT_EQ(g.grid->currentColumn(), c.column);
        if (c.key != 0) {
            EXPECT_EQ(std::count(g.keys.begin(), g.keys.end(), c.key), 1);
        }
        EXPECT_EQ(FocusTarget() == g.grid, c.toGrid);
        EXPECT_TRUE(log.ForeignEditorLines().isEmpty());
    }
}

}  // namespace
}  // namespace tesk
