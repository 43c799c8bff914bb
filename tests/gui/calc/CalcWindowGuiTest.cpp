// The calculation window as a user meets it on a 1366 x 768 screen: the progress of a run, the
// help texts, the anchorage rows and the data check's prints.

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTextEdit>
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

class CalcWindowGuiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::WriteCalcProject(work.Path());
        AppState().WorkDir = work.Path();
        AppState().ProgDir = prog.Path();
        AppState().DataCheckMode = 0;
        messages.shown.clear();
    }
    test::TempDir work, prog;
    test::ScriptedMessages messages;
};

// Whether the widget lies wholly inside its window.
bool InsideWindow(const QWidget* w) {
    const QRect r(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    return w->isVisible() && w->window()->rect().contains(r);
}

// The pixels the window system was given for the window, as a user sees them.
QImage OnScreen(QWidget* window) { return window->screen()->grabWindow(window->winId()).toImage(); }

int RedPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.red() > 150 && c.green() < 100 && c.blue() < 100;
        }
    return n;
}

TEST_F(CalcWindowGuiTest, TheProgressWindowShowsEachLineOfTheRunAndIsGoneAtItsEnd) {
    test::WriteCalcProjectBase(work.Path(), 4);
    TMsgWindow window;
    TCalcMenuForm form(nullptr,
                       [&window](const std::vector<std::string>& lines) { window.ShowLines(lines); });
    ASSERT_TRUE(ShowActive(&form));
    struct Seen {
        std::string text;
        QSize size;  // below the window's caption: the message without a gauge
        int below;   // the window's height under the message
        bool visible;
        int red;     // painted red text
        bool whole;  // every line inside the box
    };
    std::vector<Seen> seen;
    CalcMenu().RegisterEngine(kMemberColumn, [&] {
        QTextEdit* box = window.MsgBox();
        seen.push_back({box->toPlainText().toStdString(), box->size(),
                        window.height() - box->geometry().bottom() - 1, window.isVisible(),
                        RedPixels(OnScreen(&window)),
                        box->document()->size().height() <= box->viewport()->height()});
    });
    // Whether the progress window was up when each message came.
    struct WindowAtMessages final : MessageService {
        WindowAtMessages(const TMsgWindow& w, test::ScriptedMessages& m) : window(w), messages(m) {
            InstallMessageService(this);
        }
        ~WindowAtMessages() override { InstallMessageService(&messages); }
        MsgResult Show(MsgKind kind, std::string_view text, MsgButtons buttons, MsgResult defaultButton,
                       std::string_view caption) override {
            shownWith.push_back(window.isVisible());
            return messages.Show(kind, text, buttons, defaultButton, caption);
        }
        void Beep() override {}
        const TMsgWindow& window;
        test::ScriptedMessages& messages;
        std::vector<bool> shownWith;
    } end(window, messages);
    ClickAt(form.btStart, form.btStart->rect().center());
    // The engines' notes come during the run; the end message after the window went.
    ASSERT_FALSE(end.shownWith.empty());
    EXPECT_FALSE(end.shownWith.back()) << messages.LastText();
    // The foundation and three floors above it: one column run a floor.
    ASSERT_EQ(seen.size(), 4u) << messages.LastText();
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const std::string floor = Building().FloorNames[i + 1];
        EXPECT_NE(seen[i].text.find(floor + "   柱"), std::string::npos) << seen[i].text;
        EXPECT_NE(seen[i].text.find("計 算 中"), std::string::npos) << seen[i].text;
        EXPECT_TRUE(seen[i].visible);
        EXPECT_EQ(seen[i].size, QSize(300, 90));
        EXPECT_EQ(seen[i].below, 0);
        EXPECT_GT(seen[i].red, 50) << i;
        EXPECT_TRUE(seen[i].whole) << i;
    }
    EXPECT_FALSE(window.isVisible());
}

TEST_F(CalcWindowGuiTest, TheWindowFitsTheScreenAndItsButtonsStayInView) {
    TCalcMenuForm form;
    ASSERT_TRUE(ShowActive(&form));
    EXPECT_LE(form.width(), kFitScreenWidth);
    EXPECT_LE(form.height(), kFitScreenHeight);
    const QSize least = form.minimumSizeHint().expandedTo(form.minimumSize());
    EXPECT_LE(least.width(), kFitScreenWidth);
    EXPECT_LE(least.height(), kFitScreenHeight);
    for (const char* name : {"btStart", "Button1", "Button6", "Button7", "btnYobori", "Panel6", "BitBtn1"}) {
        const auto* b = form.findChild<QPushButton*>(QString::fromUtf8(name));
        ASSERT_NE(b, nullptr) << name;
        EXPECT_TRUE(InsideWindow(b)) << name;
    }
}

TEST_F(CalcWindowGuiTest, TheHelpButtonsShowTheirTextsInViewAndCloseThem) {
    TCalcMenuForm form;
    ASSERT_TRUE(ShowActive(&form));
    for (int k = 0; k < 3; ++k) {
        QPushButton* b = form.HelpButtons[static_cast<std::size_t>(k)];
        ClickAt(b, b->rect().center());
        EXPECT_EQ(b->text().toStdString(), CalcHelp(k).CloseCaption) << k;
        EXPECT_TRUE(InsideWindow(form.Memo1)) << k;
        EXPECT_GE(form.Memo1->height(), 150) << k;
        EXPECT_EQ(form.Memo1->toPlainText().split(QLatin1Char('\n')).front().toStdString(),
                  CalcHelp(k).Lines.front())
            << k;
        ClickAt(b, b->rect().center());
        EXPECT_EQ(b->text().toStdString(), CalcHelp(k).ShowCaption) << k;
    }
    EXPECT_EQ(form.HelpButtons[0]->text().toStdString(), "計算条件の説明をみる");
}

TEST_F(CalcWindowGuiTest, EachAnchorageValueBoxStandsInItsRowsText) {
    TCalcMenuForm form;
    ASSERT_TRUE(ShowActive(&form));
    for (const char* name : {"rgGupAnc", "rgGdnAnc"}) {
        auto* box = form.findChild<QGroupBox*>(QString::fromUtf8(name));
        ASSERT_NE(box, nullptr) << name;
        const QList<QRadioButton*> radios = box->findChildren<QRadioButton*>();
        const QList<QLineEdit*> edits = box->findChildren<QLineEdit*>();
        const QList<QLabel*> labels = box->findChildren<QLabel*>();
        ASSERT_EQ(radios.size(), 3) << name;
        ASSERT_EQ(edits.size(), 3) << name;
        ASSERT_EQ(labels.size(), 3) << name;
        const char* after[] = {"ｍｍ以上で定着", "以上で定着", "より大きいとき定着"};
        for (int k = 0; k < 3; ++k) {
            const QRect radio = radios[k]->geometry(), edit = edits[k]->geometry(),
                        label = labels[k]->geometry();
            // On the radio's own row, between the radio and the rest of its text.
            EXPECT_LT(std::abs(edit.center().y() - radio.center().y()), radio.height()) << name << k;
            EXPECT_GE(edit.left(), radio.right()) << name << k;
            EXPECT_GE(label.left(), edit.right()) << name << k;
            EXPECT_EQ(labels[k]->text().toStdString(), after[k]);
            EXPECT_FALSE(radios[k]->text().contains(QStringLiteral("　"))) << name << k;
        }
    }
}

TEST_F(CalcWindowGuiTest, TheDataCheckSaysThereIsNothingToPrintForAnEmptyGrid) {
    AppState().DataCheckMode = 1;
    TCalcMenuForm form;
    ASSERT_TRUE(ShowActive(&form));
    messages.shown.clear();
    ClickAt(form.btnLstPitchPrt, form.btnLstPitchPrt->rect().center());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kCheckNothingToPrintMessage});
    EXPECT_LE(form.height(), kFitScreenHeight);
    // The three columns of the collation grid share its width: each in view.
    const int client = form.sgrFsz->viewport()->width();
    int columns = 0;
    for (int c = 1; c <= 3; ++c) {
        EXPECT_GE(form.sgrFsz->columnWidth(c), client / 4) << c;
        columns += form.sgrFsz->columnWidth(c);
    }
    EXPECT_LE(columns, client);
}

}  // namespace
}  // namespace tesk
