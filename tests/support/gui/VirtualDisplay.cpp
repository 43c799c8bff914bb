#include "support/gui/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <string>

namespace tesk::test {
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

}  // namespace

void RunOnVirtualDisplay(const std::function<void()>& check) {
    if (QGuiApplication::platformName() == QStringLiteral("xcb")) return check();

    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString wm = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (xvfb.isEmpty() || wm.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "Xvfb, openbox and xdotool are needed (scripts/install-deps)";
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

Seen OnScreen(QWidget& w) {
    const QPoint at = w.mapToGlobal(QPoint(0, 0));
    return Compared(
        w.grab().toImage(),
        QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), w.width(), w.height()).toImage());
}

Seen Compared(const QImage& painted, const QImage& shown) {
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

Seen OnScreenWhenWhole(QWidget& w, int ms) {
    Seen seen;
    WaitFor(
        [&] {
            seen = OnScreen(w);
            return seen.text > 0.9 && seen.background > 0.95;
        },
        ms);
    return seen;
}

bool WaitUntilActiveOnScreen(const QWidget& w, int ms) {
    const QString id = QString::number(w.window()->winId());
    return WaitFor(
        [&] {
            QProcess active;
            active.start(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
            return active.waitForFinished(5000) && QString::fromLatin1(active.readAll()).trimmed() == id;
        },
        ms);
}

void SyncWithWindowSystem() { QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1, 1); }

void LetTheWindowSystemWork() { QThread::msleep(50); }

ExposeWatch::ExposeWatch(QWidget& w) {
    w.winId();
    w.windowHandle()->installEventFilter(this);
}

bool ExposeWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose) ++count_;
    return QObject::eventFilter(watched, event);
}

}  // namespace tesk::test
