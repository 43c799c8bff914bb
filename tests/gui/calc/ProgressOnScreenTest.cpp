// The progress windows as the window system shows them: on a virtual X display with a window
// manager, captured from the screen while the work holds the event loop, above the window that
// started the work.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/FileInOut.h"
#include "core/base/Messages.h"
#include "core/calc/CalcDriver.h"
#include "core/calc/CalcWindow.h"
#include "core/state/ProjectState.h"
#include "gui/app/FileInOut.h"
#include "gui/app/Msg_WinBox.h"
#include "gui/base/QtMessages.h"
#include "gui/calc/CalcMenu1.h"
#include "support/CalcProjectFixture.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/gui/GuiInput.h"
#include "support/gui/VirtualDisplay.h"

namespace tesk {
namespace {

using test::OnScreenWhenWhole;
using test::Seen;

// The program's progress service, installed for as long as the object lives.
struct InstalledProgress {
    explicit InstalledProgress(ProgressService& service) { InstallProgressService(&service); }
    ~InstalledProgress() { InstallProgressService(nullptr); }
    InstalledProgress(const InstalledProgress&) = delete;
    InstalledProgress& operator=(const InstalledProgress&) = delete;
};

// A click of the user's mouse at a point of the screen, through the window manager.
void ClickOnScreen(QPoint at) {
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                       QStringLiteral("click"), QStringLiteral("1")});
}

// The user clicks the title bar of the window that started the work meanwhile: the window
// manager activates and raises it (the program takes the click only after the work).
void ClickTheTitleBar(QWidget& owner) {
    const QRect frame = owner.frameGeometry();
    ClickOnScreen(QPoint(frame.center().x(), (frame.top() + owner.geometry().top()) / 2));
    EXPECT_TRUE(test::WaitUntilActiveOnScreen(owner));
}

// The run as the main menu starts it: the calculation window modal over the main window, the
// program's progress service and the window of the run's lines.
void CheckTheRunOnThisDisplay(bool maximised) {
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
    const InstalledProgress installed(service);
    TMsgWindow lines;
    Seen preparing;  // the service's window once the run has held the event loop a while
    bool prepared = false;
    QWidget* started = nullptr;
    TCalcMenuForm form(&mainWindow, [&](const std::vector<std::string>& l) {
        if (!prepared) {
            ClickTheTitleBar(*started);
            preparing = OnScreenWhenWhole(service);
            prepared = true;
        }
        lines.ShowLines(l);
    });
    started = &form;
    if (maximised) form.setWindowState(Qt::WindowMaximized);

    std::vector<Seen> floors;
    CalcMenu().RegisterEngine(kMemberColumn, [&] { floors.push_back(OnScreenWhenWhole(lines)); });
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
    test::RunOnVirtualDisplay([] { CheckTheRunOnThisDisplay(false); });
}

TEST(ProgressOnScreen, ItStaysAboveTheMaximisedCalculationWindow) {
    test::RunOnVirtualDisplay([] { CheckTheRunOnThisDisplay(true); });
}

// What the screen shows of the progress window at its first exposure, before the program has
// taken that exposure and painted: its content, not a black box.
void CheckTheFirstExposure(bool showGauge) {
    QWidget mainWindow;
    mainWindow.resize(648, 539);
    ASSERT_TRUE(ShowActive(&mainWindow));
    TMsgWindow window(&mainWindow);
    // Where the window system has the window then: the program learns where only later.
    struct FirstExposure final : QObject {
        explicit FirstExposure(TMsgWindow& w) : id(w.winId()) { w.windowHandle()->installEventFilter(this); }
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Expose && shown.isNull())
                shown = QGuiApplication::primaryScreen()->grabWindow(id).toImage();
            return QObject::eventFilter(watched, event);
        }
        WId id;
        QImage shown;
    } first(window);
    window.Open("デ ー タ を 保 存 中 で す", showGauge);
    ASSERT_FALSE(first.shown.isNull());
    const Seen seen = test::Compared(window.grab().toImage(), first.shown);
    EXPECT_GT(seen.text, 0.9);
    EXPECT_GT(seen.background, 0.95);
    window.Close();
}

TEST(ProgressOnScreen, ItShowsItsContentFromTheMomentItIsMapped) {
    test::RunOnVirtualDisplay([] {
        CheckTheFirstExposure(true);
        CheckTheFirstExposure(false);
    });
}

// The program keeps one progress window for all its work: each opening shows its message on the
// screen, the later ones too (they showed the gauge over an empty box). The box alone is looked
// at, since the red gauge is dark enough to pass for text.
void CheckTheMessageAtEachOpening() {
    QWidget mainWindow;
    mainWindow.resize(648, 539);
    ASSERT_TRUE(ShowActive(&mainWindow));
    TMsgWindow window(&mainWindow);
    for (const char* message : {"テ ン ポ ラ リ フ ァ イ ル を 削 除 中 で す", "デ ー タ を 読 込 中 で す",
                                "デ ー タ を 保 存 中 で す"}) {
        window.Open(message, true);
        window.SetMaximum(10);
        window.SetProgress(5);
        const Seen seen = OnScreenWhenWhole(*window.MsgBox(), 3000);
        EXPECT_GT(seen.text, 0.9) << message;
        EXPECT_GT(seen.background, 0.95) << message;
        window.Close();
    }
}

TEST(ProgressOnScreen, ItsMessageShowsAtEachOpening) {
    test::RunOnVirtualDisplay(CheckTheMessageAtEachOpening);
}

// The program's progress window, looked at on the screen each time the work reports progress
// once it has held the event loop a while.
class WatchedProgress final : public ProgressService {
  public:
    explicit WatchedProgress(QWidget& mainWindow) : shown(&mainWindow) {}
    void Open(std::string_view message, bool showGauge) override {
        shown.Open(message, showGauge);
        // A frame of the window manager's would carry its buttons.
        framed = framed || shown.frameGeometry() != shown.geometry();
        since.start();
    }
    void SetMaximum(int64_t total) override { shown.SetMaximum(total); }
    void SetProgress(int64_t done) override {
        shown.SetProgress(done);
        QThread::msleep(30);  // the work of a larger file
        if (since.elapsed() < 300) return;
        if (owner != nullptr && reportsSinceClick < 0) {
            ClickTheTitleBar(*owner);
            reportsSinceClick = 0;
            return;
        }
        // The next report brings the window back on top; from the one after, it is whole there.
        if (owner != nullptr && ++reportsSinceClick == 1) return;
        seen.push_back(OnScreenWhenWhole(shown));
    }
    void Close() override { shown.Close(); }

    TMsgWindow shown;
    QWidget* owner = nullptr;  // the window that started the work
    int reportsSinceClick = -1;
    bool framed = false;
    std::vector<Seen> seen;
    QElapsedTimer since;
};

// Every look showed the window with its message and its red gauge.
void ExpectWholeOnScreen(const std::vector<Seen>& seen) {
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_GT(seen[i].text, 0.9) << i;
        EXPECT_GT(seen[i].background, 0.95) << i;
        EXPECT_GT(seen[i].red, 50) << i;
    }
}

// A main window like the main menu: the keyboard's keys land in its box while it is active.
struct MainWindow {
    MainWindow() {
        window.resize(648, 539);
        typed->setGeometry(10, 10, 200, 24);
    }
    QWidget window;
    QLineEdit* typed = new QLineEdit(&window);
};

// Once the work is over the main window has the keyboard: a key typed reaches it.
void ExpectTheKeyboardIn(MainWindow& main) {
    main.typed->clear();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main.window, 3000));
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("k")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return main.typed->text() == QStringLiteral("k"); }, 3000))
        << main.typed->text().toStdString();
}

// The project dialog as the main menu opens it, modal over the main window; its button clicked
// with the user's mouse, and the dialog's title bar clicked meanwhile or not.
void StoreThroughTheDialog(FileFormPage page, const char* caption, const char* button,
                           bool clickedMeanwhile) {
    test::TempDir dir;
    test::ScriptedMessages messages;
    const std::filesystem::path project = dir.Path() / "P1", work = project / "Tmp";
    for (const std::filesystem::path& folder : {project, work}) {
        test::WriteFile(folder / kMarkerFileName, "P1\r\n");
        for (int i = 0; i < 40; ++i)
            test::WriteFile(folder / ("f" + std::to_string(i) + ".tes"), std::string(100, 'a' + (i % 20)));
    }
    // The work newer than the stored files, so that a save copies them.
    std::filesystem::last_write_time(project / "f0.tes",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    AppState().ProgDir = dir.Path();
    AppState().WorkDir = work;
    AppState().ProjectFolder = AppState().SaveFolder = AppState().LastProjectFolder = project;

    MainWindow main;
    QWidget& mainWindow = main.window;
    ASSERT_TRUE(ShowActive(&mainWindow));
    WatchedProgress progress(mainWindow);
    const InstalledProgress installed(progress);
    bool active = false, worked = false;
    QTimer::singleShot(0, &mainWindow, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<TFileForm*>(w); form && form->isVisible()) {
                active = QTest::qWaitForWindowActive(form, 5000);
                if (clickedMeanwhile) progress.owner = form;
                auto* b = form->findChild<QPushButton*>(QString::fromUtf8(button));
                if (active && b != nullptr) {
                    ClickOnScreen(b->mapToGlobal(b->rect().center()));
                    worked = QTest::qWaitFor([form] { return !form->isVisible(); }, 20000);
                }
                if (form->isVisible()) form->reject();
            }
    });
    TFileForm::Execute(&mainWindow, page, QString::fromUtf8(caption));

    ASSERT_TRUE(active);
    ASSERT_TRUE(worked);
    ASSERT_FALSE(progress.seen.empty()) << messages.LastText();
    ExpectWholeOnScreen(progress.seen);
    EXPECT_FALSE(progress.framed);
    ExpectTheKeyboardIn(main);
}

TEST(ProgressOnScreen, SavingStaysAboveTheSaveDialogAndLeavesTheKeyboardToTheMainWindow) {
    test::RunOnVirtualDisplay([] { StoreThroughTheDialog(tbs_Page20, "上書保存", "bt_File21", true); });
}

TEST(ProgressOnScreen, OpeningStaysAboveTheOpenDialogAndLeavesTheKeyboardToTheMainWindow) {
    test::RunOnVirtualDisplay([] { StoreThroughTheDialog(tbs_Page10, "物件を開く", "bt_File11", true); });
}

// The user only clicks the button and waits: the window manager gives the progress window the
// activation and takes it back from no one.
TEST(ProgressOnScreen, AnUntouchedSaveLeavesTheKeyboardToTheMainWindow) {
    test::RunOnVirtualDisplay([] { StoreThroughTheDialog(tbs_Page20, "上書保存", "bt_File21", false); });
}

TEST(ProgressOnScreen, AnUntouchedOpenLeavesTheKeyboardToTheMainWindow) {
    test::RunOnVirtualDisplay([] { StoreThroughTheDialog(tbs_Page10, "物件を開く", "bt_File11", false); });
}

// A question answered in a message box over the main window, then the work: the box is gone
// and the main window not yet active again when the progress window opens; the user clicks the
// main window meanwhile.
void WorkAfterAnAnswer() {
    test::TempDir dir;
    const std::filesystem::path project = dir.Path() / "P1", work = project / "Tmp";
    test::WriteFile(project / kMarkerFileName, "P1\r\n");
    for (int i = 0; i < 40; ++i) test::WriteFile(project / ("f" + std::to_string(i) + ".tes"), "data");
    AppState().ProgDir = dir.Path();

    MainWindow main;
    QWidget& mainWindow = main.window;
    ASSERT_TRUE(ShowActive(&mainWindow));
    QtMessageService messages;
    InstallMessageService(&messages);
    const struct Uninstall {
        ~Uninstall() { InstallMessageService(nullptr); }
    } uninstall;
    WatchedProgress progress(mainWindow);
    progress.owner = &mainWindow;
    const InstalledProgress installed(progress);
    bool answered = false, loaded = false, worked = false;
    QTimer::singleShot(0, &mainWindow, [&] {
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                box != nullptr && box->isActiveWindow()) {
                answer.stop();
                QAbstractButton* yes = box->button(QMessageBox::Yes);
                ClickAt(yes, yes->rect().center());
            }
        });
        answer.start(50);
        answered = Messages().Ask("未完了", MsgButtons::YesNo) == MsgResult::Yes;
        loaded = CopyProjectFiles(project, work, StoreMode::Load);
        worked = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return worked; }, 20000));

    ASSERT_TRUE(answered);
    ASSERT_TRUE(loaded);
    ASSERT_FALSE(progress.seen.empty());
    ExpectWholeOnScreen(progress.seen);
    EXPECT_FALSE(progress.framed);
    ExpectTheKeyboardIn(main);
}

TEST(ProgressOnScreen, WorkAfterAnAnswerStaysAboveTheWindowThatAskedAndLeavesItTheKeyboard) {
    test::RunOnVirtualDisplay(WorkAfterAnAnswer);
}

}  // namespace
}  // namespace tesk
