#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextEdit>

#include "core/base/BaseSub.h"
#include "core/state/ColorSettings.h"
#include "core/state/InputCondition.h"
#include "core/state/ProjectState.h"
#include "gui/app/InputCondition1.h"
#include "gui/app/Tesk_Color.h"
#include "gui/app/Version.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/gui/GuiInput.h"

namespace tesk {
namespace {

class SettingsWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        AppState().ProgDir = dir.Path();
        AppState().WorkDir = dir.Path();
    }
    test::TempDir dir;
};

// The colour window with a scripted colour chooser.
class ColorForm : public Tfm_Color_Form {
  public:
    std::optional<Color> answer;
    std::vector<Color> asked;

  protected:
    std::optional<Color> ChooseColor(Color initial) override {
        asked.push_back(initial);
        return answer;
    }
};

QTableWidget* Grid(QWidget& w) { return w.findChild<QTableWidget*>(QStringLiteral("StringGrid1")); }
QString Cell(QWidget& w, int row, int col) { return Grid(w)->item(row, col)->text(); }
void Click(QWidget& w, const char* button) { w.findChild<QPushButton*>(QString::fromUtf8(button))->click(); }

TEST_F(SettingsWindow, ColorFormShowsCurrentAndNewColours) {
    Settings().PlanBackColor = 100;
    Settings().MessageBackColor = 0xFFFFFFFF;
    Tfm_Color_Form form;
    form.show();
    EXPECT_EQ(form.windowTitle(), "実寸・定尺積算（TeskQD7W）");
    EXPECT_EQ(form.size(), QSize(437, 179));
    const char* expected[3][4] = {
        {"", "", "現在の色", "変更後の色"},
        {"通芯･伏図", "", "100", "100"},
        {"メッセージＢＯＸ", "", "-1", "-1"},
    };
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            EXPECT_EQ(Cell(form, row, col), QString::fromUtf8(expected[row][col])) << row << col;
    const char* buttons[][2] = {
        {"Button1", "色変更"}, {"Button2", "標準に戻す"}, {"Button3", "決定"}, {"Button4", "ｷｬﾝｾﾙ"}};
    for (const auto& b : buttons)
        EXPECT_EQ(form.findChild<QPushButton*>(QString::fromUtf8(b[0]))->text(), QString::fromUtf8(b[1]));

    QTableWidget* grid = Grid(form);
    int u = grid->width() / 32;
    ASSERT_GT(u, 0);
    const int units[4] = {10, 2, 10, 10};
    for (int col = 0; col < 4; ++col) EXPECT_EQ(grid->columnWidth(col), units[col] * u);
    for (int row = 0; row < 3; ++row) EXPECT_EQ(grid->rowHeight(row), grid->height() / 3 - 2);
    form.close();
}

TEST_F(SettingsWindow, ColorCellsArePaintedInTheirColour) {
    Settings().PlanBackColor = 0x00336699;     // blue 33, green 66, red 99
    Settings().MessageBackColor = 0x00FF0000;  // blue
    ColorForm form;
    form.answer = 0x000000FF;  // red
    form.show();
    QTableWidget* grid = Grid(form);
    ClickCell(grid, 2, 0);
    Click(form, "Button1");
    QImage shot = grid->viewport()->grab().toImage();
    auto at = [&](int row, int col) {
        return QColor(shot.pixel(grid->visualItemRect(grid->item(row, col)).center()));
    };
    EXPECT_EQ(at(1, 2), QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(at(1, 3), QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(at(2, 2), QColor(0, 0, 0xFF));
    EXPECT_EQ(at(2, 3), QColor(0xFF, 0, 0));
    form.close();
}

TEST_F(SettingsWindow, ColorFormDefaultsThenDecideWritesTheFile) {
    Settings().PlanBackColor = 1;
    Settings().MessageBackColor = 2;
    Tfm_Color_Form form;
    form.show();
    Click(form, "Button2");
    EXPECT_EQ(Cell(form, 1, 3), "$00E9DBB8");
    EXPECT_EQ(Cell(form, 2, 3), "$00E2FBFE");
    EXPECT_EQ(Cell(form, 1, 2), "1");
    Click(form, "Button3");
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(Settings().PlanBackColor, kDefaultPlanBackColor);
    EXPECT_EQ(Settings().MessageBackColor, kDefaultMessageBackColor);
    EXPECT_EQ(dir.Read("Color.Tes"), "15326136\r\n14875646\r\n0\r\n");
}

TEST_F(SettingsWindow, ColorFormClosedWithoutDecidingKeepsAndWritesTheOldColours) {
    struct Case {
        const char* what;
        bool viaTitleBar;
    } cases[] = {{"cancel button", false}, {"window closed", true}};
    for (const auto& c : cases) {
        Settings().PlanBackColor = 100;
        Settings().MessageBackColor = 200;
        ColorForm form;
        form.answer = 0x00ABCDEF;
        form.show();
        Click(form, "Button1");
        EXPECT_EQ(Cell(form, 1, 3), "11259375") << c.what;
        if (c.viaTitleBar)
            form.close();
        else
            Click(form, "Button4");
        EXPECT_FALSE(form.isVisible()) << c.what;
        EXPECT_EQ(Settings().PlanBackColor, 100u) << c.what;
        EXPECT_EQ(dir.Read("Color.Tes"), "100\r\n200\r\n0\r\n") << c.what;
    }
}

TEST_F(SettingsWindow, ColorChoiceFollowsTheMarkedRow) {
    Settings().PlanBackColor = 100;
    Settings().MessageBackColor = 200;
    ColorForm form;
    form.show();
    QTableWidget* grid = Grid(form);

    Click(form, "Button2");
    Click(form, "Button1");  // row 1 is current before any press; cancelled
    EXPECT_EQ(form.asked, std::vector<Color>{kDefaultPlanBackColor});
    EXPECT_EQ(Cell(form, 1, 3), "15326136");  // the old colour, now in decimal

    ClickCell(grid, 2, 2);
    EXPECT_EQ(Cell(form, 2, 1), "*");
    EXPECT_EQ(Cell(form, 1, 1), "");
    ClickCell(grid, 0, 3);  // the header row keeps the current row
    EXPECT_EQ(Cell(form, 2, 1), "*");
    form.answer = 0x00010203;
    Click(form, "Button1");
    EXPECT_EQ(form.asked.back(), kDefaultMessageBackColor);
    EXPECT_EQ(Cell(form, 2, 3), "66051");

    ClickCell(grid, 1, 0, true);  // a double click chooses too
    EXPECT_EQ(Cell(form, 1, 1), "*");
    EXPECT_EQ(Cell(form, 2, 1), "");
    EXPECT_EQ(form.asked.size(), 3u);
    EXPECT_EQ(form.asked.back(), kDefaultPlanBackColor);
    EXPECT_EQ(Cell(form, 1, 3), "66051");

    Click(form, "Button3");
    EXPECT_EQ(Settings().PlanBackColor, 0x00010203u);
    EXPECT_EQ(Settings().MessageBackColor, 0x00010203u);
    EXPECT_EQ(dir.Read("Color.Tes"), "66051\r\n66051\r\n0\r\n");
}

TEST_F(SettingsWindow, ColorFormReportsAFailedWriteAndStillCloses) {
    test::ScriptedMessages messages;
    AppState().ProgDir = dir / "missing";
    Tfm_Color_Form form;
    form.show();
    Click(form, "Button4");
    EXPECT_FALSE(form.isVisible());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MsgKind::Error);
    EXPECT_EQ(messages.shown[0].text,
              "ファイルの書き込みに失敗しました。\r\n" + (dir / "missing" / "Color.Tes").string());
}

QStringList VersionLines(TVersion_Form& form) {
    return form.findChild<QTextEdit*>(QStringLiteral("RichEdit1"))->toPlainText().split(QLatin1Char('\n'));
}

TEST_F(SettingsWindow, VersionWindowShowsTheProgramDateAndFreeSpace) {
    test::TempDir prog;
    AppState().ProgDir = prog.Path();
    AppState().WorkDir = prog.Path();
    // The date and time are those of the running program file, in full-width digits.
    QDateTime stamp = QFileInfo(QCoreApplication::applicationFilePath()).lastModified();
    QString date = QString::fromStdString(ToFullWidth(stamp.toString("yyyy/MM/dd").toStdString()));
    QString time = QString::fromStdString(ToFullWidth(stamp.toString("hh:mm:ss").toStdString()));
    EXPECT_EQ(date.size(), 10);
    TVersion_Form form;
    form.show();
    QStringList lines = VersionLines(form);
    ASSERT_EQ(lines.size(), 9) << lines.join('|').toStdString();
    EXPECT_EQ(lines[0], "コンパイル日付");
    EXPECT_EQ(lines[1], date);
    EXPECT_EQ(lines[2], time);
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "ｲﾝｽﾄｰﾙ･ﾄﾞﾗｲﾌﾞ･空き領域");
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[7], "ﾃﾞｰﾀ･ﾄﾞﾗｲﾌﾞ･空き領域");
    for (int i : {5, 8}) {
        // Free space changes while the test runs: check the form, a full-width number and unit.
        EXPECT_FALSE(lines[i].isEmpty());
        EXPECT_EQ(lines[i].toStdString(), ToFullWidth(lines[i].toStdString()));
        for (QChar ch : lines[i]) EXPECT_GE(ch.unicode(), 0x3000) << lines[i].toStdString();
    }
    form.close();
}

TEST_F(SettingsWindow, VersionWindowLooksAndCloses) {
    TVersion_Form form;
    form.show();
    EXPECT_EQ(form.windowTitle(), "バージョン情報");
    // No title bar of the window manager, which may put its buttons on it whatever the hints
    // say: the window shows its caption itself.
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    for (Qt::WindowType button : {Qt::WindowCloseButtonHint, Qt::WindowSystemMenuHint,
                                  Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
        EXPECT_FALSE(form.windowFlags() & button) << button;
    auto* caption = form.findChild<QLabel*>(QStringLiteral("Caption"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "バージョン情報");
    EXPECT_TRUE(caption->isVisible());
    auto* box = form.findChild<QTextEdit*>(QStringLiteral("RichEdit1"));
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(box->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    auto* ok = form.findChild<QPushButton*>(QStringLiteral("Button1"));
    EXPECT_EQ(ok->text(), "確　認");
    ok->click();
    EXPECT_FALSE(form.isVisible());
}

QList<QRadioButton*> Radios(QWidget& w, const char* group) {
    return w.findChild<QGroupBox*>(QString::fromUtf8(group))->findChildren<QRadioButton*>();
}

std::string PatternRecord(uint8_t byte0, uint8_t byte1) {
    std::string s;
    for (int i = 0; i < 52; ++i) s += static_cast<char>(0x40 + i);
    s[0] = static_cast<char>(byte0);
    s[1] = static_cast<char>(byte1);
    return s;
}

TEST_F(SettingsWindow, InputConditionShowsAndWritesTheSettings) {
    struct Case {
        uint8_t byte0, byte1;
        int choose;  // -1: no change
        int shown;   // item selected on show
        uint8_t written0;
    } cases[] = {
        {1, 0, -1, 0, 1}, {0, 0, -1, 1, 0}, {7, 1, -1, 0, 1},
        {1, 1, 1, 0, 0},  {0, 0, 0, 1, 1},  {7, 0, 1, 0, 0},
    };
    for (const auto& c : cases) {
        dir.Write("InpCond.tes", PatternRecord(c.byte0, c.byte1));
        ReadInputCondition(dir.Path());
        TInputCondition form;
        form.show();
        auto items = Radios(form, "rgCHeightToG");
        ASSERT_EQ(items.size(), 2);
        EXPECT_TRUE(items[c.shown]->isChecked()) << int(c.byte0);
        if (c.choose >= 0) items[c.choose]->click();
        form.close();
        EXPECT_FALSE(form.isVisible());
        // The redraw byte always becomes 1; the other bytes are written back as read.
        EXPECT_EQ(dir.Read("InpCond.tes"), PatternRecord(c.written0, 1)) << int(c.byte0) << " " << c.choose;
        EXPECT_EQ(Settings().InpCondData.RedrawEachInput, 1);
    }
}

TEST_F(SettingsWindow, InputConditionReportsAFailedWriteInTheProgramsText) {
    test::ScriptedMessages messages;
    AppState().ProgDir = dir / "missing";
    TInputCondition form;
    form.show();
    form.close();
    EXPECT_FALSE(form.isVisible());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MsgKind::Error);
    EXPECT_EQ(messages.shown[0].text,
              "ファイルの書き込みに失敗しました。\r\n" + (dir / "missing" / "InpCond.tes").string());
}

TEST_F(SettingsWindow, InputConditionLooks) {
    TInputCondition form;
    form.show();
    EXPECT_EQ(form.windowTitle(), "入力処理設定（伏図）");
    auto* height = form.findChild<QGroupBox*>(QStringLiteral("rgCHeightToG"));
    EXPECT_EQ(height->title(), "柱高を変更した時梁天を自動的に変更させますか？");
    auto items = Radios(form, "rgCHeightToG");
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), "はい(梁天が初期値になっているときのみ）　　　　");
    EXPECT_EQ(items[1]->text(), "いいえ");
    EXPECT_EQ(items[0]->y(), items[1]->y());  // side by side
    auto* redraw = form.findChild<QGroupBox*>(QStringLiteral("rgReDraw"));
    EXPECT_EQ(redraw->title(), "再描画のタイミング");
    auto redrawItems = Radios(form, "rgReDraw");
    ASSERT_EQ(redrawItems.size(), 2);
    EXPECT_EQ(redrawItems[0]->text(), "入力毎に再描画させる");
    EXPECT_EQ(redrawItems[1]->text(), "作業選択ボタンをクリックした時のみ再描画させる");
    EXPECT_FALSE(redraw->isVisible());
    EXPECT_TRUE(redrawItems[0]->isChecked());
    form.close();
}

}  // namespace
}  // namespace tesk
