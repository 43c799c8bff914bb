// The memo's print run as the window system shows it: on a virtual X display with a window
// manager, captured from the screen while the run holds the event loop.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <optional>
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

// Pages the run draws while the test waits for the window system to expose the memo.
constexpr int kPagesToWait = 100;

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
    test::ExposeWatch exposed(memo);
    // A window over the memo goes away as the run starts, as the print dialog does; what lay
    // beneath is the memo's to paint again once the run has taken the window system's word of it.
    QWidget cover(nullptr, Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint);
    cover.setStyleSheet(QStringLiteral("background: black"));
    cover.setGeometry(QRect(memo.mapToGlobal(QPoint(0, 0)), memo.size()));
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    const auto uncover = [&] {
        exposed.Reset();
        cover.hide();
        test::SyncWithWindowSystem();
    };
    // What the screen shows of the button and of the window at the first routine of the run after
    // the exposure, and of the window at the first page drawn after a cover went again.
    std::optional<Seen> caption, window, drawing;
    std::string captionText;
    int conversions = 0;
    const ReplacedHook convert(MemoReport::ConvertToStockLengths,
                               [&](MemoRunContext& c, const MemoRunStep& s) {
                                   if (++conversions == 1) uncover();
                                   if (!window && exposed.Count() > 0) {
                                       captionText = memo.btnStartPrt->text().toStdString();
                                       caption = OnScreen(*memo.btnStartPrt);
                                       window = OnScreen(memo);
                                   } else if (!window) {
                                       test::LetTheWindowSystemWork();
                                   }
                                   if (conversions == 22) {
                                       c.AddPage([&](Canvas&) {
                                           cover.show();
                                           EXPECT_TRUE(QTest::qWaitForWindowExposed(&cover));
                                           uncover();
                                       });
                                       for (int page = 0; page < kPagesToWait; ++page)
                                           c.AddPage([&](Canvas&) {
                                               if (!drawing && exposed.Count() > 0)
                                                   drawing = OnScreen(memo);
                                               else if (!drawing)
                                                   test::LetTheWindowSystemWork();
                                           });
                                   }
                                   return convert.Old()(c, s);
                               });
    ClickAt(memo.btnStartPrt, memo.btnStartPrt->rect().center());

    EXPECT_EQ(conversions, 22) << messages.LastText();  // two floors of eleven member types
    ASSERT_TRUE(window && drawing) << "no exposure reached the run";
    EXPECT_EQ(captionText, "印刷中");
    EXPECT_GT(caption->text, 0.9);
    EXPECT_GT(caption->background, 0.95);
    EXPECT_GT(window->text, 0.9);
    EXPECT_GT(window->background, 0.95);
    EXPECT_GT(drawing->text, 0.9);
    EXPECT_GT(drawing->background, 0.95);
    EXPECT_EQ(memo.btnStartPrt->text().toStdString(), "印刷実行");
}

TEST(MemoPrintOnScreen, TheCaptionOfTheRunAndTheWindowReachTheScreenDuringTheRun) {
    test::RunOnVirtualDisplay(CheckTheRunOnThisDisplay);
}

}  // namespace
}  // namespace tesk
