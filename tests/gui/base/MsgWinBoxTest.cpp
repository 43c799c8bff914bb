#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <functional>
#include <vector>

#include "gui/app/Msg_WinBox.h"
#include "support/gui/GuiInput.h"

namespace tesk {
namespace {

// Below its caption the window is 300 x 105 with the gauge (300 x 15 along the bottom), 300 x 90
// without it.
TEST(MsgWindow, LaysOutTheMessageAboveTheGaugeBelowTheCaption) {
    const struct {
        bool showGauge;
        int clientHeight;
        bool gaugeShown;
    } cases[] = {
        {true, 105, true},
        {false, 90, false},
    };
    TMsgWindow win;
    auto* caption = win.findChild<QLabel*>(QStringLiteral("Caption"));
    ASSERT_NE(caption, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.showGauge);
        win.Open("デ ー タ を 保 存 中 で す", c.showGauge);
        EXPECT_TRUE(win.isVisible());
        const int top = caption->height();
        EXPECT_GT(top, 0);
        EXPECT_EQ(caption->geometry(), QRect(0, 0, 300, top));
        EXPECT_EQ(win.size(), QSize(300, top + c.clientHeight));
        EXPECT_EQ(win.MsgBox()->geometry(), QRect(0, top, 300, 90));
        EXPECT_EQ(win.Mater()->isVisible(), c.gaugeShown);
        if (c.gaugeShown) {
            EXPECT_EQ(win.Mater()->geometry(), QRect(0, top + 90, 300, 15));
        }
        const QRect screen = win.screen()->availableGeometry();
        EXPECT_LE((win.frameGeometry().center() - screen.center()).manhattanLength(), 1);
        win.Close();
        EXPECT_FALSE(win.isVisible());
    }
}

TEST(MsgWindow, ShowsFourCentredLinesDisplayOnly) {
    TMsgWindow win;
    EXPECT_EQ(win.windowTitle().toStdString(), "躯体積算（ＴＥＳＫ）");
    // No title bar of the window manager, which may put its buttons on it whatever the hints
    // say: the window shows its caption itself.
    const Qt::WindowFlags flags = win.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    for (Qt::WindowType button : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                  Qt::WindowMaximizeButtonHint, Qt::WindowSystemMenuHint})
        EXPECT_FALSE(flags.testFlag(button)) << button;
    auto* caption = win.findChild<QLabel*>(QStringLiteral("Caption"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text().toStdString(), "躯体積算（ＴＥＳＫ）");

    win.Open("デ ー タ を 保 存 中 で す", true);
    QTextEdit* box = win.MsgBox();
    EXPECT_EQ(box->toPlainText().toStdString(),
              "\nデ ー タ を 保 存 中 で す\n\nし ば ら く お 待 ち 下 さ い");
    EXPECT_EQ(box->document()->blockCount(), 4);
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next())
        EXPECT_EQ(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_FALSE(box->isEnabled());
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(box->frameShape(), QFrame::NoFrame);

    // A second operation replaces the text rather than adding to it.
    win.Open("フ ァ イ ル を 確 認 中 で す", false);
    EXPECT_EQ(box->toPlainText().toStdString(),
              "\nフ ァ イ ル を 確 認 中 で す\n\nし ば ら く お 待 ち 下 さ い");
}

double Fraction(const QProgressBar& bar) {
    return static_cast<double>(bar.value() - bar.minimum()) / (bar.maximum() - bar.minimum());
}

TEST(MsgWindow, GaugeFollowsProgressWithinItsMaximum) {
    const struct {
        int64_t maximum;
        int64_t done;
        double fraction;
    } cases[] = {
        {0, 0, 0.0},  // a folder without files: an empty bar, not a busy one
        {0, 10, 0.0},
        {1000, 0, 0.0},
        {1000, 250, 0.25},
        {1000, 1000, 1.0},
        {1000, 5000, 1.0},
        {1000, -5, 0.0},
        {6'000'000'000, 3'000'000'000, 0.5},  // byte totals beyond int
        {6'000'000'000, 6'000'000'000, 1.0},
        {-3, 1, 0.0},
    };
    TMsgWindow win;
    for (const auto& c : cases) {
        win.Open("処 理 中", true);
        EXPECT_EQ(win.Mater()->value(), 0);
        win.SetMaximum(c.maximum);
        win.SetProgress(c.done);
        EXPECT_GT(win.Mater()->maximum(), win.Mater()->minimum()) << c.maximum;
        EXPECT_NEAR(Fraction(*win.Mater()), c.fraction, 1e-6) << c.maximum << " " << c.done;
        win.Close();
    }
}

TEST(MsgWindow, GaugeIsRed) {
    TMsgWindow win;
    win.Open("処 理 中", true);
    win.SetMaximum(10);
    const struct {
        int64_t done;
        bool red;
    } cases[] = {{10, true}, {0, false}};
    for (const auto& c : cases) {
        win.SetProgress(c.done);
        const QImage image = win.Mater()->grab().toImage();
        const QColor middle = image.pixelColor(image.width() / 2, image.height() / 2);
        EXPECT_EQ(middle == QColor(Qt::red), c.red) << middle.name().toStdString();
    }
}

// Counts the paints of a widget.
class PaintCounter final : public QObject {
  public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
    int paints = 0;
};

// A load reports each of its thousands of files: the gauge takes every report, yet the window
// paints (and goes on top) about once a frame, and a report after a pause paints at once.
TEST(MsgWindow, ReportsInQuickSuccessionPaintOncePerFrame) {
    TMsgWindow win;
    win.Open("デ ー タ を 読 込 中 で す", true);
    // Steps far below a pixel of the gauge, which repaints itself as it grows.
    win.SetMaximum(1'000'000'000);
    PaintCounter counter(&win);
    QElapsedTimer clock;
    clock.start();
    for (int done = 1; done <= 2000; ++done) win.SetProgress(done);
    const qint64 elapsed = clock.elapsed();
    EXPECT_EQ(win.Mater()->value(), 2000);
    EXPECT_LE(counter.paints, elapsed / 20 + 2) << elapsed << " ms";

    QTest::qWait(25);
    const int before = counter.paints;
    win.SetProgress(1000);
    EXPECT_GT(counter.paints, before);
    EXPECT_EQ(win.Mater()->value(), 1000);
    win.Close();
}

TEST(MsgWindow, ToleratesAnyOrderOfCalls) {
    using Step = std::function<void(TMsgWindow&)>;
    const Step open = [](TMsgWindow& w) { w.Open("処 理 中", true); };
    const Step openBare = [](TMsgWindow& w) { w.Open("処 理 中", false); };
    const Step close = [](TMsgWindow& w) { w.Close(); };
    const Step maximum = [](TMsgWindow& w) { w.SetMaximum(100); };
    const Step progress = [](TMsgWindow& w) { w.SetProgress(40); };
    const Step deactivate = [](TMsgWindow& w) {
        QEvent e(QEvent::WindowDeactivate);
        QApplication::sendEvent(&w, &e);
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
        bool visible;
    } cases[] = {
        {"close twice", {open, close, close}, false},
        {"close before open", {close, open}, true},
        {"progress before open", {maximum, progress, open, progress}, true},
        {"progress after close", {open, maximum, close, progress, maximum}, false},
        {"open twice", {open, openBare, progress}, true},
        {"losing activation", {open, deactivate, maximum, progress}, true},
    };
    for (const auto& c : cases) {
        auto* win = new TMsgWindow;
        QPointer<TMsgWindow> alive(win);
        for (const Step& s : c.steps) {
            s(*win);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_TRUE(alive) << c.name;  // the caller owns the window: it never goes by itself
        }
        EXPECT_EQ(win->isVisible(), c.visible) << c.name;
        delete win;
    }
}

}  // namespace
}  // namespace tesk

namespace tesk {
namespace {

// The activation that the window took goes back to the window that started the work, or to the
// main window when that one is gone, even when the window manager gave it to another window.
TEST(MsgWindow, GivesTheActivationBackWhenItCloses) {
    enum class Starter { Stays, Hidden, Deleted };
    const struct {
        const char* name;
        Starter starter;
        bool toStarter;
    } cases[] = {
        {"the window that started the work", Starter::Stays, true},
        {"that window hidden meanwhile", Starter::Hidden, false},
        {"that window gone meanwhile", Starter::Deleted, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget mainWindow, other;
        mainWindow.setGeometry(0, 0, 300, 200);
        other.setGeometry(400, 0, 300, 200);
        ASSERT_TRUE(ShowActive(&mainWindow));
        auto* starter = new QDialog(&mainWindow);
        QPointer<QDialog> alive(starter);
        ASSERT_TRUE(ShowActive(starter));
        TMsgWindow win(&mainWindow);
        win.Open("処 理 中", true);
        ASSERT_TRUE(ShowActive(&other));
        if (c.starter == Starter::Hidden) starter->hide();
        if (c.starter == Starter::Deleted) delete starter;
        win.Close();
        QWidget* expected = c.toStarter ? static_cast<QWidget*>(alive.data()) : &mainWindow;
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == expected; }, 2000))
            << QApplication::activeWindow();
        delete alive.data();
    }
}

}  // namespace
}  // namespace tesk
