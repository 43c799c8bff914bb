#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>
#include <string>

#include "support/ComplexWindowFixture.h"
#include "support/gui/ComplexWindowUser.h"
#include "support/gui/GuiInput.h"

namespace tesk {
namespace {

// Inside a scrolled view (a grid's cells and editors, the bar rows' page) a widget may lie
// beyond what is shown: the view scrolls to it.
bool InScrolledView(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p != nullptr && p->parentWidget() != nullptr;
         p = p->parentWidget())
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
            area && area->viewport() == p)
            return true;
    return false;
}

// The width the widget's caption needs; 0 for none.
int CaptionWidth(const QWidget* w) {
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        return w->sizeHint().width();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->fontMetrics().horizontalAdvance(b->text());
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        return g->fontMetrics().horizontalAdvance(g->title());
    if (const auto* l = qobject_cast<const QLabel*>(w); l && !l->wordWrap()) {
        int widest = 0;
        for (const QString& line : l->text().split(QLatin1Char('\n')))
            widest = std::max(widest, l->fontMetrics().horizontalAdvance(line));
        return widest;
    }
    return 0;
}

// The window fits a screen of 1366 x 768 and every control shown lies inside it and inside its
// parent, with its caption whole; the data table shows all its columns.
void ExpectWholeOnScreen(QWidget& form, const std::string& step) {
    QApplication::processEvents();
    const QRect screen(0, 0, 1366, 768);
    EXPECT_LE(form.width(), screen.width()) << step;
    EXPECT_LE(form.height(), screen.height()) << step;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (!w->isVisible() || w->isWindow() || InScrolledView(w)) continue;
        const std::string name =
            step + ": " + w->objectName().toStdString() + " " + w->metaObject()->className();
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << name;
        EXPECT_TRUE(form.rect().contains(QRect(w->mapTo(&form, QPoint()), w->size()))) << name;
        EXPECT_GE(w->width(), CaptionWidth(w)) << name;
        if (const auto* l = qobject_cast<const QLabel*>(w); l && l->wordWrap() && !l->text().isEmpty()) {
            EXPECT_GE(l->height(), l->heightForWidth(l->width())) << name;
        }
    }
    if (auto* table = form.findChild<QTableWidget*>("StringGrid4"); table->isVisible()) {
        EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0) << step << ": columns out of view";
        for (int c = 0; c < table->columnCount(); ++c)
            for (int r = 0; r < table->rowCount(); ++r)
                if (const QTableWidgetItem* item = table->item(r, c); item && !item->text().isEmpty()) {
                    EXPECT_GE(table->columnWidth(c), table->fontMetrics().horizontalAdvance(item->text()))
                        << step << ": cell " << r << "," << c;
                }
    }
}

enum class Floor { Columns, Wall };

struct ModeCase {
    const char* button;  // the mode's button
    const char* caption;
    Floor floor;
    QPointF pick;  // the member clicked on the plan, metres
};

// Each mode on a floor that holds its members, its member picked on the plan, the data table
// opened beside the plan and closed again: the window keeps to the screen it is maximized on.
TEST(ComplexScreenGui, EveryModeKeepsTheWindowOnTheScreenWithTheDataTableShown) {
    const ModeCase cases[] = {
        {"Button1", "梁増打", Floor::Columns, {0, 3}},
        {"Button9", "壁開口", Floor::Wall, {0, 3}},
        {"Button2", "構造スリット", Floor::Wall, {0, 3}},
        {"Button22", "VE", Floor::Columns, {3, 0}},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.caption);
        test::ComplexProject p;
        AppState().WorkDir = p.work.Path();
        AppState().ProgDir = p.prog.Path();
        if (c.floor == Floor::Wall)
            p.WriteFloorWithWall();
        else
            p.WriteFloorWithColumns();
        test::ComplexWindowUser o;
        ASSERT_TRUE(o.shown);
        ComplexMain& w = o.Main();
        o.Click(c.button);
        ASSERT_NE(w.State().ComplexMode, 0);
        test::ComplexWindowUser::ClickOn(
            o.plan, o.PlanPixel(static_cast<float>(c.pick.x()), static_cast<float>(c.pick.y())));
        if (w.State().ComplexMode == kModeThickening) {
            // G1 thickened at its bottom over its whole span, then OK: a row for the table.
            ASSERT_TRUE(o.ClickBottomFace());
            o.Type("edAtsu1", "2300");
            o.Type("Edit2", "0");
            o.Type("Edit3", "5700");
            o.Click("Button7");
            ASSERT_EQ(w.Store().MashiconList.size(), 1u);
        }
        ExpectWholeOnScreen(o.form, "picked");
        const int width = o.form.width();

        o.Click("Button4");  // ﾃﾞｰﾀ表示
        auto* table = o.form.findChild<QTableWidget*>("StringGrid4");
        EXPECT_EQ(table->isVisible(), w.State().ComplexMode != kModePointMove);
        ExpectWholeOnScreen(o.form, "table shown");
        if (table->isVisible()) {
            o.Click("Button14");  // 閉じる
            EXPECT_FALSE(table->isVisible());
            EXPECT_EQ(o.form.width(), width);
            ExpectWholeOnScreen(o.form, "table closed");
        }
        o.Click("Button3");  // 処理終了
        ExpectWholeOnScreen(o.form, "mode left");
        o.form.reject();
    }
}

}  // namespace
}  // namespace tesk
