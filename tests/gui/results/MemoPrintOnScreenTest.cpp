// The memo's print run as the window system shows it: on a virtual X display with a window
// manager, captured from the screen while the run holds the event loop.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <string>
#include <utility>

#include "core/base/Canvas.h"
#include "core/calc/CalcMenu.h"
#include "core/calc/CalcSettings.h"
#include "core/results/MemoPrintRun.h"
#include "core/state/ProjectState.h"
#include "gui/results/CalcMemo1.h"
#include "support/CalcProjectFixture.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/gui/GuiInput.h"
#include "support/gui/VirtualDisplay.h"

namespace tesk {
namespace {

using test::OnScreen;
using test::Seen;

// A routine of the run's table replaced for as long as the object lives.
class ReplacedHook {
  public:
    ReplacedHook(MemoReport slot, MemoReportHook hook)
        : slot_(MemoHooks()[static_cast<std::size_t>(slot)]), old_(std::exchange(slot_, std::move(hook))) {}
    ~ReplacedHook() { slot_ = std::move(old_); }
    ReplacedHook(const ReplacedHook&) = delete;
    ReplacedHook& operator=(const ReplacedHook&) = delete;
    const MemoReportHook& Old() const { return old_; }

  private:
    MemoReportHook& slot_;
    MemoReportHook old_;
};

void CheckTheRunOnThisDisplay() {
    test::TempDir work, prog;
    test::ScriptedMessages messages;
    test::WriteCalcProject(work.Path());
    AppState().WorkDir = work.Path();
    AppState().ProgDir = prog.Path();
    CalcMenuLifetime store(0);
    CalcMenu().FloorCount = 2;
    CalcVars().CalcMemoMode = kMemoResultPrint;
    WriteRunConditionFiles(CalcUnitState{}, work.Path());

    TCalcMemo memo;
    ASSERT_TRUE(ShowActive(&memo));
    // A window over the memo goes away as the run starts, as the print dialog does; what lay
    // beneath is the memo's to paint again.
    QWidget cover(nullptr, Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint);
    cover.setStyleSheet(QStringLiteral("background: black"));
    cover.setGeometry(QRect(memo.mapToGlobal(QPoint(0, 0)), memo.size()));
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    // What the screen shows of the button and of the window once the run has held the event
    // loop a while, and of the window while the pages are drawn after a cover went again.
    Seen caption, window, drawing;
    std::string captionText;
    int conversions = 0;
    const ReplacedHook convert(MemoReport::ConvertToStockLengths,
                               [&](MemoRunContext& c, const MemoRunStep& s) {
                                   if (++conversions == 1) cover.hide();
                                   if (conversions == 10) {
                                       QThread::msleep(300);
                                       captionText = memo.btnStartPrt->text().toStdString();
                                       caption = OnScreen(*memo.btnStartPrt);
                                       window = OnScreen(memo);
                                   }
                                   if (conversions == 22) {
                                       c.AddPage([&](Canvas&) {
                                           cover.show();
                                           EXPECT_TRUE(QTest::qWaitForWindowExposed(&cover));
                                           cover.hide();
                                       });
                                       c.AddPage([&](Canvas&) {
                                           QThread::msleep(300);
                                           drawing = OnScreen(memo);
                                       });
                                   }
                                   return convert.Old()(c, s);
                               });
    ClickAt(memo.btnStartPrt, memo.btnStartPrt->rect().center());

    EXPECT_EQ(conversions, 22) << messages.LastText();  // two floors of eleven member types
    EXPECT_EQ(captionText, "印刷中");
    EXPECT_GT(caption.text, 0.9);
    EXPECT_GT(caption.background, 0.95);
    EXPECT_GT(window.text, 0.9);
    EXPECT_GT(window.background, 0.95);
    EXPECT_GT(drawing.text, 0.9);
    EXPECT_GT(drawing.background, 0.95);
    EXPECT_EQ(memo.btnStartPrt->text().toStdString(), "印刷実行");
}

TEST(MemoPrintOnScreen, TheCaptionOfTheRunAndTheWindowReachTheScreenDuringTheRun) {
    test::RunOnVirtualDisplay(CheckTheRunOnThisDisplay);
}

}  // namespace
}  // namespace tesk
