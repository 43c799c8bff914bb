// The progress window of a calculation as the window system shows it: on a virtual X display
// with a window manager, captured from the screen while the run holds the event loop.

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/calc/CalcDriver.h"
#include "core/calc/CalcWindow.h"
#include "core/state/ProjectState.h"
#include "gui/app/Msg_WinBox.h"
#include "gui/calc/CalcMenu1.h"
#include "support/CalcProjectFixture.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/gui/GuiInput.h"

namespace tesk {
namespace {

// Waits until the condition holds, for at most the given time.
template <class Condition>
bool WaitFor(Condition done, int ms) {
    for (int waited = 0; !done(); waited += 50) {
        if (waited >= ms) return false;
        QThread::msleep(50);
    }
    return true;
}

// A virtual X display of 1366 x 768 with a window manager, for as long as the object lives.
class VirtualDisplay {
  public:
    VirtualDisplay(const QString& xvfb, const QString& wm) {
        // The server takes a free display number itself and writes it on its output.
        server_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                             QStringLiteral("0"), QStringLiteral("1366x768x24"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp")});
        QByteArray number;
        ready_ = server_.waitForStarted(5000) &&
                 WaitFor(
                     [&] {
                         server_.waitForReadyRead(50);
                         number += server_.readAllStandardOutput();
                         return number.endsWith('\n') || server_.state() == QProcess::NotRunning;
                     },
                     10000) &&
                 server_.state() == QProcess::Running;
        name_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
        if (!ready_) return;
        // The window manager runs the start-up command once it manages the screen.
        const QString started = dir_.filePath(QStringLiteral("wm-started"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), name_);
        wm_.setProcessEnvironment(env);
        wm_.start(wm, {QStringLiteral("--startup"), QStringLiteral("touch ") + started});
        ready_ = wm_.waitForStarted(5000) && WaitFor([&] { return QFileInfo::exists(started); }, 10000);
    }
    ~VirtualDisplay() {
        Stop(wm_);
        Stop(server_);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool Ready() const { return ready_; }
    const QString& Name() const { return name_; }

  private:
    static void Stop(QProcess& p) {
        if (p.state() == QProcess::NotRunning) return;
        p.terminate();
        if (!p.waitForFinished(5000)) {
            p.kill();
            p.waitForFinished(5000);
        }
    }

    QTemporaryDir dir_;
    QProcess server_, wm_;
    QString name_;
    bool ready_ = false;
};

// What the screen shows where the window's content lies, beside what the window paints: a
// window left unpainted shows black or what lay there before.
struct Seen {
    double text = 0;        // the share of the window's dark pixels that are dark on the screen
    double background = 0;  // the same of its light pixels
    int red = 0;            // red pixels on the screen
};

Seen OnScreen(QWidget& w) {
    const QImage painted = w.grab().toImage();
    const QPoint at = w.mapToGlobal(QPoint(0, 0));
    const QImage shown =
        QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), w.width(), w.height()).toImage();
    Seen seen;
    if (shown.size() != painted.size()) return seen;
    int dark = 0, darkShown = 0, light = 0, lightShown = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const int p = qGray(painted.pixel(x, y)), s = qGray(shown.pixel(x, y));
            if (p < 128) {
                ++dark;
                darkShown += s < 128;
            } else {
                ++light;
                lightShown += s >= 128;
            }
            const QColor c = shown.pixelColor(x, y);
            seen.red += c.red() > 150 && c.green() < 100 && c.blue() < 100;
        }
    seen.text = dark > 0 ? static_cast<double>(darkShown) / dark : 0;
    seen.background = light > 0 ? static_cast<double>(lightShown) / light : 0;
    return seen;
}

// The run as the main menu starts it: the calculation window modal over the main window, the
// program's progress service and the window of the run's lines.
void CheckTheRunOnThisDisplay() {
    test::TempDir work, prog;
    test::ScriptedMessages messages;
    test::WriteCalcProject(work.Path());
    test::WriteCalcProjectBase(work.Path(), 4);
    AppState().WorkDir = work.Path();
    AppState().ProgDir = prog.Path();
    AppState().DataCheckMode = 0;

    QWidget mainWindow;
    mainWindow.resize(648, 539);
    ASSERT_TRUE(ShowActive(&mainWindow));
    TMsgWindow service;
    InstallProgressService(&service);
    const struct Uninstall {
        ~Uninstall() { InstallProgressService(nullptr); }
    } uninstall;
    TMsgWindow lines;
    Seen preparing;  // the service's window once the run has held the event loop a while
    bool prepared = false;
    TCalcMenuForm form(&mainWindow, [&](const std::vector<std::string>& l) {
        if (!prepared) {
            QThread::msleep(300);
            preparing = OnScreen(service);
            prepared = true;
        }
        lines.ShowLines(l);
    });

    std::vector<Seen> floors;
    CalcMenu().RegisterEngine(kMemberColumn, [&] { floors.push_back(OnScreen(lines)); });
    bool active = false;
    QTimer::singleShot(0, &form, [&] {
        active = QTest::qWaitForWindowActive(&form, 5000);
        if (active) ClickAt(form.btStart, form.btStart->rect().center());
        form.reject();
    });
    form.exec();

    ASSERT_TRUE(active);
    ASSERT_TRUE(prepared);
    EXPECT_GT(preparing.text, 0.9);
    EXPECT_GT(preparing.background, 0.95);
    // The foundation and three floors above it: one column run a floor, its red lines on the screen.
    ASSERT_EQ(floors.size(), 4u) << messages.LastText();
    for (std::size_t i = 0; i < floors.size(); ++i) {
        EXPECT_GT(floors[i].text, 0.9) << "floor " << i;
        EXPECT_GT(floors[i].background, 0.95) << "floor " << i;
        EXPECT_GT(floors[i].red, 50) << "floor " << i;
    }
}

TEST(ProgressOnScreen, ItsContentReachesTheScreenOverTheModalCalculationWindow) {
    if (QGuiApplication::platformName() == QStringLiteral("xcb")) return CheckTheRunOnThisDisplay();

    // Elsewhere the test runs itself again on a virtual display of its own.
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString wm = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (xvfb.isEmpty() || wm.isEmpty()) GTEST_SKIP() << "Xvfb and openbox are needed (scripts/install-deps)";
    VirtualDisplay display(xvfb, wm);
    ASSERT_TRUE(display.Ready()) << "no virtual display could be started";

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display.Name());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Under the leak checker: the desktop bus library that the X platform loads keeps a buffer
    // to the end, which is none of the program's leaks.
    QTemporaryDir scratch;
    QFile suppressions(scratch.filePath(QStringLiteral("leaks")));
    ASSERT_TRUE(suppressions.open(QIODevice::WriteOnly) && suppressions.write("leak:libdbus-1.so\n") > 0);
    suppressions.close();
    QString leakOptions = env.value(QStringLiteral("LSAN_OPTIONS"));
    if (!leakOptions.isEmpty()) leakOptions += QLatin1Char(':');
    env.insert(QStringLiteral("LSAN_OPTIONS"),
               leakOptions + QStringLiteral("suppressions=") + suppressions.fileName());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    const ::testing::TestInfo* self = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString filter =
        QStringLiteral("--gtest_filter=%1.%2")
            .arg(QString::fromLatin1(self->test_suite_name()), QString::fromLatin1(self->name()));
    child.start(QCoreApplication::applicationFilePath(), {filter});
    ASSERT_TRUE(child.waitForFinished(120000)) << "the run on the virtual display did not end";
    const std::string output = child.readAll().toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

}  // namespace
}  // namespace tesk
