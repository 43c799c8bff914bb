#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <cmath>
#include <cstdlib>

#include "core/calc/CalcRecords.h"
#include "core/composite/ComplexList.h"
#include "core/plan/FszFiles.h"
#include "core/plan/FszModel.h"
#include "gui/base/QtConvert.h"
#include "gui/composite/ComplexImageView.h"
#include "gui/composite/ComplexMain1.h"
#include "support/ComplexViews.h"
#include "support/ComplexWindowFixture.h"
#include "support/gui/GuiInput.h"

namespace tesk {
namespace {

// The wall project opened in the window on a screen of 1366 x 768.
struct WallWindow {
    struct Project : test::ComplexProject {
        Project() {
            AppState().WorkDir = work.Path();
            AppState().ProgDir = prog.Path();
            WriteFloorWithWall();
        }
    } p;
    Tcomplex form;
    bool shown = false;

    WallWindow() {
        form.resize(1366, 740);
        shown = ShowActive(&form);
    }
    template <class W>
    W* Find(const char* name) {
        return form.findChild<W*>(name);
    }
    void Click(const char* name) {
        auto* b = Find<QPushButton>(name);
        ASSERT_NE(b, nullptr) << name;
        ClickAt(b, b->rect().center());
    }
    QString Memo() { return Find<QPlainTextEdit>("Memo1")->toPlainText(); }
};

QString Lines(const std::vector<std::string>& lines) {
    QStringList all;
    for (const std::string& line : lines) all << ToQString(line);
    return all.join(QLatin1Char('\n'));
}

// Each tab clicked shows its page and is the one drawn pressed; the captions fit their tabs.
TEST(ComplexSidePagesGui, EachTabClickedShowsItsPageAndLooksPressed) {
    WallWindow o;
    ASSERT_TRUE(o.shown);
    auto* general = o.Find<QPushButton>("Panel11");
    auto* check = o.Find<QPushButton>("Panel26");
    auto* help = o.Find<QPushButton>("Panel8");
    auto* checkPage = o.Find<QScrollArea>("Panel25");
    auto* memo = o.Find<QPlainTextEdit>("Memo1");
    auto* list = o.Find<QListWidget>("ListBox1");
    EXPECT_FALSE(help->isVisible());  // no tabs while no mode runs
    const auto pressed = [&] {
        return QString(general->isChecked() ? "1" : "0") + (check->isChecked() ? "1" : "0") +
               (help->isChecked() ? "1" : "0");
    };
    const auto fits = [](QPushButton* tab) {
        return tab->fontMetrics().horizontalAdvance(tab->text()) + 8 <= tab->width();
    };

    // 梁増打 opens on its check page.
    o.Click("Button1");
    ASSERT_TRUE(help->isVisible());
    EXPECT_EQ(general->text(), QStringLiteral("概要"));
    EXPECT_EQ(check->text(), QStringLiteral("仕様確認"));
    EXPECT_EQ(help->text(), QStringLiteral("ヘルプ"));
    for (QPushButton* tab : {general, check, help}) {
        EXPECT_TRUE(tab->isVisible()) << tab->objectName().toStdString();
        EXPECT_TRUE(fits(tab)) << tab->objectName().toStdString();
        EXPECT_EQ(tab->y(), help->y());  // in one row
    }
    EXPECT_EQ(pressed(), "010");
    EXPECT_TRUE(checkPage->isVisible());
    EXPECT_FALSE(memo->isVisible());

    ClickAt(help, help->rect().center());
    EXPECT_EQ(pressed(), "001");
    ASSERT_TRUE(memo->isVisible());
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_FALSE(checkPage->isVisible());
    EXPECT_EQ(o.Memo(), Lines(ModeHelpText(kModeThickening)));
    EXPECT_TRUE(o.Memo().startsWith(QStringLiteral("★　梁打増モード　★\n\n１＞平面伏図で対象梁Click")));

    ClickAt(general, general->rect().center());
    EXPECT_EQ(pressed(), "100");
    EXPECT_FALSE(memo->isVisible());
    EXPECT_FALSE(checkPage->isVisible());
    ClickAt(check, check->rect().center());
    EXPECT_EQ(pressed(), "010");
    EXPECT_TRUE(checkPage->isVisible());
    o.Click("Button3");
    EXPECT_FALSE(help->isVisible());

    // 壁開口: its list and the help, no check tab.
    o.Click("Button9");
    QApplication::processEvents();  // the side panel laid out for the mode
    EXPECT_FALSE(check->isVisible());
    EXPECT_EQ(general->text(), QStringLiteral("建具リスト"));
    EXPECT_TRUE(fits(general));
    EXPECT_EQ(pressed(), "100");
    EXPECT_TRUE(list->isVisible());
    ClickAt(help, help->rect().center());
    EXPECT_EQ(pressed(), "001");
    EXPECT_FALSE(list->isVisible());
    ASSERT_TRUE(memo->isVisible());
    EXPECT_EQ(o.Memo(), Lines(ModeHelpText(kModeOpenings)));
    // The help fills the side panel, every line of it read whole without scrolling sideways.
    QApplication::processEvents();
    EXPECT_EQ(memo->horizontalScrollBar()->maximum(), 0);
    EXPECT_GE(memo->height(), 300);
    EXPECT_LE(o.form.height(), 768);
    const QRect screen(0, 0, 1366, 768);
    EXPECT_TRUE(screen.contains(QRect(memo->mapToGlobal(QPoint()), memo->size())));
    ClickAt(general, general->rect().center());
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(memo->isVisible());
    o.form.reject();
}

// 壁開口 with W1 picked and AW1 (0.8 x 1.0 round its centre) chosen: after two moves over the wall
// the section is as it was but for the one outline at the second point, drawn inverted, and the
// plan marks the point on the wall's line; a click
// there places AW1, which the close writes with the floor's openings. A type chosen meanwhile
// takes the outline away.
TEST(ComplexSidePagesGui, TheOutlineFollowsTheCursorAndTheClickPlacesTheOpening) {
    WallWindow o;
    ASSERT_TRUE(o.shown);
    ComplexMain& w = o.form.Main();
    w.Store().FixSizeList = {test::WindowSize()};
    o.Click("Button9");
    auto* list = o.Find<QListWidget>("ListBox1");
    ASSERT_EQ(list->count(), 1);
    ClickAt(list, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(w.State().FixtureIndex, 0);
    auto* plan = o.Find<ComplexImageView>("PaintBox1");
    auto* section = o.Find<ComplexImageView>("PaintBox2");
    const ComplexView& v = w.State().View;
    const QPoint onWall(v.PlanX(0), v.PlanY(3));
    MouseAt(plan, QEvent::MouseMove, onWall, Qt::NoButton);
    ClickAt(plan, onWall);
    ASSERT_EQ(w.State().RepresentativeBeam, 2);
    ASSERT_TRUE(section->isVisible());
    const QImage before = section->Image().copy();
    const QImage planBefore = plan->Image().copy();

    // The wall part spans 0.3 .. 5.7 along X1 and hangs from the floor's level 0 down to -3.0.
    const QPoint first(v.SectionX(1.5f), v.SectionY(-1.5f)), second(v.SectionX(3.5f), v.SectionY(-1.2f));
    MouseAt(section, QEvent::MouseMove, first, Qt::NoButton);
    MouseAt(section, QEvent::MouseMove, second, Qt::NoButton);
    const float cx = w.State().SectionCursorX, cy = w.State().SectionCursorY;
    // Within half a pixel of the section's scale, snapped to the 10 mm step.
    const float near = 0.5f / (v.SectionScale * 1000) + 0.005f;
    EXPECT_NEAR(cx, 3.5f, near);
    EXPECT_NEAR(cy, -1.2f, near);
    // The outline's corners as pixels, y downwards.
    const int left = v.SectionX(cx - 0.4f), right = v.SectionX(cx + 0.4f);
    const int top = v.SectionY(cy + 0.5f), bottom = v.SectionY(cy - 0.5f);
    const auto onOutline = [&](int x, int y) {
        const bool side =
            (std::abs(x - left) <= 1 || std::abs(x - right) <= 1) && y >= top - 1 && y <= bottom + 1;
        const bool end =
            (std::abs(y - top) <= 1 || std::abs(y - bottom) <= 1) && x >= left - 1 && x <= right + 1;
        return side || end;
    };
    // On the plan the marker moved with it along X1 (from (0, 0) up): at 3.5 m, none at 1.5 m.
    const QImage& planAfter = plan->Image();
    const auto changedAround = [&](QPoint c) {
        int changed = 0;
        for (int y = c.y() - 3; y <= c.y() + 4; ++y)
            for (int x = c.x() - 3; x <= c.x() + 4; ++x)
                changed += planAfter.pixel(x, y) != planBefore.pixel(x, y);
        return changed;
    };
    EXPECT_GT(changedAround({v.PlanX(0), v.PlanY(cx)}), 0);
    EXPECT_EQ(changedAround({v.PlanX(0), v.PlanY(1.5f)}), 0);
    const QImage& after = section->Image();
    ASSERT_EQ(after.size(), before.size());
    int changedElsewhere = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (!onOutline(x, y) && after.pixel(x, y) != before.pixel(x, y)) ++changedElsewhere;
    EXPECT_EQ(changedElsewhere, 0);
    const int midX = (left + right) / 2, midY = (top + bottom) / 2;
    for (QPoint edge : {QPoint(left, midY), QPoint(right, midY), QPoint(midX, top), QPoint(midX, bottom)})
        EXPECT_NE(after.pixel(edge), before.pixel(edge)) << edge.x() << "," << edge.y();

    // Choosing the type again takes the outline off; the next move draws it anew.
    ClickAt(list, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(section->Image(), before);
    MouseAt(section, QEvent::MouseMove, second, Qt::NoButton);
    EXPECT_NE(section->Image().pixel(left, midY), before.pixel(left, midY));
    ClickAt(section, second);
    ASSERT_EQ(w.Store().FixLists[1].size(), 1u);
    o.form.close();
    const auto fixes = ReadCountedRecords<FixRecord>(o.p.work.Read(FixAllFileName(1)));
    ASSERT_EQ(fixes.size(), 1u);
    EXPECT_EQ(OpeningTypeName(fixes[0]), "AW1");
    EXPECT_EQ(fixes[0].WallObject, 2);
    EXPECT_FLOAT_EQ(fixes[0].CompositeA, cx);
    EXPECT_FLOAT_EQ(fixes[0].CompositeB, cy);
    EXPECT_EQ(fixes[0].Position, 5);  // clear of every side of the wall part
}

}  // namespace
}  // namespace tesk
