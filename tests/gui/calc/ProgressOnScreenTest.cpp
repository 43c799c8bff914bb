// The progress windows as the window system shows them: on a virtual X display with a window
// manager, captured from the screen while the work holds the event loop, above the window that
// started the work.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Messages.h"
#include "core/calc/CalcDriver.h"
#include "core/calc/CalcWindow.h"
#include "core/state/ProjectState.h"
#include "gui/app/FileInOut.h"
#include "gui/app/Msg_WinBox.h"
#include "gui/calc/CalcMenu1.h"
#include "support/CalcProjectFixture.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/gui/GuiInput.h"
#include "support/gui/VirtualDisplay.h"

namespace tesk {
namespace {

using test::OnScreen;
using test::Seen;

// The program's progress service, installed for as long as the object lives.
struct InstalledProgress {
    explicit InstalledProgress(ProgressService& service) { InstallProgressService(&service); }
    ~InstalledProgress() { InstallProgressService(nullptr); }
    InstalledProgress(const InstalledProgress&) = delete;
    InstalledProgress& operator=(const InstalledProgress&) = delete;
};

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
    TCalcMenuForm form(&mainWindow, [&](const std::vector<std::string>& l) {
        if (!prepared) {
            QThread::msleep(300);
            preparing = OnScreen(service);
            prepared = true;
        }
        lines.ShowLines(l);
    });
    if (maximised) form.setWindowState(Qt::WindowMaximized);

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
    test::RunOnVirtualDisplay([] { CheckTheRunOnThisDisplay(false); });
}

TEST(ProgressOnScreen, ItStaysAboveTheMaximisedCalculationWindow) {
    test::RunOnVirtualDisplay([] { CheckTheRunOnThisDisplay(true); });
}

// The program's progress window, looked at on the screen each time the work reports progress
// once it has held the event loop a while.
class WatchedProgress final : public ProgressService {
  public:
    void Open(std::string_view message, bool showGauge) override {
        shown.Open(message, showGauge);
        opened.push_back(std::string(message));
        since.start();
    }
    void SetMaximum(int64_t total) override { shown.SetMaximum(total); }
    void SetProgress(int64_t done) override {
        shown.SetProgress(done);
        QThread::msleep(30);  // the work of a larger file
        if (since.elapsed() > 300) seen.push_back(OnScreen(shown));
    }
    void Close() override { shown.Close(); }

    TMsgWindow shown;
    std::vector<std::string> opened;
    std::vector<Seen> seen;
    QElapsedTimer since;
};

// The project dialog as the main menu opens it, modal over the main window; its button pressed
// as the user presses it.
void StoreThroughTheDialog(FileFormPage page, const char* caption, const char* button) {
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

    QWidget mainWindow;
    mainWindow.resize(648, 539);
    ASSERT_TRUE(ShowActive(&mainWindow));
    WatchedProgress progress;
    const InstalledProgress installed(progress);
    bool active = false;
    QTimer::singleShot(0, &mainWindow, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<TFileForm*>(w); form && form->isVisible()) {
                active = QTest::qWaitForWindowActive(form, 5000);
                auto* b = form->findChild<QPushButton*>(QString::fromUtf8(button));
                if (active && b != nullptr) ClickAt(b, b->rect().center());
                if (form->isVisible()) form->reject();
            }
    });
    TFileForm::Execute(&mainWindow, page, QString::fromUtf8(caption));

    ASSERT_TRUE(active);
    ASSERT_FALSE(progress.seen.empty()) << messages.LastText();
    for (std::size_t i = 0; i < progress.seen.size(); ++i) {
        EXPECT_GT(progress.seen[i].text, 0.9) << i;
        EXPECT_GT(progress.seen[i].background, 0.95) << i;
        EXPECT_GT(progress.seen[i].red, 50) << i;
    }
}

TEST(ProgressOnScreen, SavingStaysAboveTheSaveDialog) {
    test::RunOnVirtualDisplay([] { StoreThroughTheDialog(tbs_Page20, "上書保存", "bt_File21"); });
}

TEST(ProgressOnScreen, OpeningStaysAboveTheOpenDialog) {
    test::RunOnVirtualDisplay([] { StoreThroughTheDialog(tbs_Page10, "物件を開く", "bt_File11"); });
}

}  // namespace
}  // namespace tesk
