#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gui/base/QtMessages.h"
#include "gui/base/QtRegistry.h"
#include "gui/base/QtTranslations.h"
#include "support/gui/GuiInput.h"

namespace tesk {
namespace {

// ---- message boxes ----

TEST(QtMessages, CarriageReturnsBreakLines) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"a\rb", "a\nb"},
        {"a\r\nb", "a\nb"},
        {"\r履歴をクリアしてもよろしいですか。\r", "\n履歴をクリアしてもよろしいですか。\n"},
        {"物件が、見つかりません。\r\r", "物件が、見つかりません。\n\n"},
        {"a\r\n\rb\r\r\nc", "a\n\nb\n\nc"},
        {"a\nb", "a\nb"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(MessageBoxText(c.in).toStdString(), c.out) << c.in;
}

std::vector<std::string> ButtonLabels(const QMessageBox& box) {
    std::vector<std::string> labels;
    for (QAbstractButton* b : box.buttons()) labels.push_back(b->text().toStdString());
    std::sort(labels.begin(), labels.end());
    return labels;
}

TEST(QtMessages, BoxHasIconButtonsAndPreselectionByKind) {
    const struct {
        MsgKind kind;
        MsgButtons buttons;
        MsgResult preselect;
        QMessageBox::Icon icon;
        std::vector<std::string> labels;
        const char* preselected;
    } cases[] = {
        {MsgKind::Error, MsgButtons::Ok, MsgResult::Ok, QMessageBox::Critical, {"OK"}, "OK"},
        {MsgKind::Notice, MsgButtons::Ok, MsgResult::Ok, QMessageBox::NoIcon, {"OK"}, "OK"},
        {MsgKind::Information, MsgButtons::Ok, MsgResult::Ok, QMessageBox::Information, {"OK"}, "OK"},
        {MsgKind::Warning,
         MsgButtons::YesNo,
         MsgResult::No,
         QMessageBox::Warning,
         {"いいえ", "はい"},
         "いいえ"},
        {MsgKind::Warning,
         MsgButtons::YesNoCancel,
         MsgResult::Yes,
         QMessageBox::Warning,
         {"いいえ", "キャンセル", "はい"},
         "はい"},
        {MsgKind::Question,
         MsgButtons::YesCancel,
         MsgResult::Yes,
         QMessageBox::Question,
         {"キャンセル", "はい"},
         "はい"},
        {MsgKind::Question,
         MsgButtons::OkCancel,
         MsgResult::Cancel,
         QMessageBox::Question,
         {"OK", "キャンセル"},
         "キャンセル"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preselected);
        QMessageBox box;
        SetUpMessageBox(box, c.kind, "<b>物件</b>\r確認", c.buttons, c.preselect);
        EXPECT_EQ(box.windowTitle(), QGuiApplication::applicationDisplayName());
        EXPECT_EQ(box.icon(), c.icon);
        EXPECT_EQ(box.text().toStdString(), "<b>物件</b>\n確認");
        EXPECT_EQ(box.textFormat(), Qt::PlainText);  // the tags must show as typed
        std::vector<std::string> labels = c.labels;
        std::sort(labels.begin(), labels.end());  // the platform decides the order on screen
        EXPECT_EQ(ButtonLabels(box), labels);
        ASSERT_NE(box.defaultButton(), nullptr);
        EXPECT_EQ(box.defaultButton()->text().toStdString(), c.preselected);
    }
}

TEST(QtMessages, ACaptionReplacesTheProgramsName) {
    QMessageBox box;
    SetUpMessageBox(box, MsgKind::Question, "初期化しますか？", MsgButtons::YesNo, MsgResult::No, "確認");
    EXPECT_EQ(box.windowTitle().toStdString(), "確認");
}

TEST(QtTranslations, QtsOwnButtonsReadJapanese) {
    const QtJapaneseTexts texts;
    if (!texts.Loaded()) GTEST_SKIP() << "Qt's Japanese translations are not installed";
    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Apply);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().toStdString(), "キャンセル");
    EXPECT_EQ(buttons.button(QDialogButtonBox::Apply)->text().toStdString(), "適用");
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Close);
    EXPECT_EQ(box.button(QMessageBox::Close)->text().toStdString(), "閉じる");
    QColorDialog colours;
    colours.setOption(QColorDialog::DontUseNativeDialog);
    EXPECT_EQ(colours.windowTitle().toStdString(), "色を選択");
}

// Acts on the message box once it is shown modally, from inside its own event loop.
void WhenBoxShows(std::function<void(QMessageBox&)> act, int triesLeft = 200) {
    QTimer::singleShot(triesLeft == 200 ? 0 : 10, [act, triesLeft] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                act(*box);
                return;
            }
        }
        if (triesLeft > 0) WhenBoxShows(act, triesLeft - 1);
    });
}

TEST(QtMessages, ShowAnswersWithTheButtonPressed) {
    const struct {
        const char* name;
        MsgButtons buttons;
        MsgResult preselect;
        std::function<void(QMessageBox&)> act;
        MsgResult expected;
    } cases[] = {
        {"click No", MsgButtons::YesNo, MsgResult::Yes,
         [](QMessageBox& b) { b.button(QMessageBox::No)->click(); }, MsgResult::No},
        {"click Yes", MsgButtons::YesNoCancel, MsgResult::No,
         [](QMessageBox& b) { b.button(QMessageBox::Yes)->click(); }, MsgResult::Yes},
        {"click Cancel", MsgButtons::YesNoCancel, MsgResult::Yes,
         [](QMessageBox& b) { b.button(QMessageBox::Cancel)->click(); }, MsgResult::Cancel},
        {"click OK", MsgButtons::Ok, MsgResult::Ok,
         [](QMessageBox& b) { b.button(QMessageBox::Ok)->click(); }, MsgResult::Ok},
        {"Enter takes the preselected No", MsgButtons::YesNo, MsgResult::No,
         [](QMessageBox& b) { SendKeyPress(&b, Qt::Key_Return); }, MsgResult::No},
        {"Enter takes the preselected Yes", MsgButtons::YesNoCancel, MsgResult::Yes,
         [](QMessageBox& b) { SendKeyPress(&b, Qt::Key_Return); }, MsgResult::Yes},
        {"Escape cancels", MsgButtons::YesNoCancel, MsgResult::Yes,
         [](QMessageBox& b) { SendKeyPress(&b, Qt::Key_Escape); }, MsgResult::Cancel},
        {"closing the window cancels", MsgButtons::OkCancel, MsgResult::Ok, [](QMessageBox& b) { b.close(); },
         MsgResult::Cancel},
    };
    QtMessageService service;
    for (const auto& c : cases) {
        WhenBoxShows(c.act);
        EXPECT_EQ(service.Show(MsgKind::Warning, "続けますか。\r\r", c.buttons, c.preselect), c.expected)
            << c.name;
    }
}

// ---- registry ----

class QtRegistryTest : public ::testing::Test {
  protected:
    QString File() const { return dir_.filePath(QStringLiteral("teskqd.ini")); }
    std::string FileText() const {
        QFile f(File());
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }

  private:
    QTemporaryDir dir_;
};

TEST_F(QtRegistryTest, ValuesSurviveAReopen) {
    const struct {
        const char* key;
        const char* name;
        const char* value;
    } cases[] = {
        {"TeskMenu\\HistoryFile", "Count", "3"},
        {"TeskMenu\\HistoryFile", "H0", "C:\\物件\\第一ビル"},
        {"TeskMenu\\HistoryFile", "H1", "a, b,c"},
        {"TeskMenu\\HistoryFile", "H2", "  spaced  "},
        {"TeskMenu\\HistoryFile", "H3", ""},
        {"TeskMenu\\HistoryFile", "H4", "\"quoted\" = ;#"},
        {"TeskMenu\\HistoryFile", "H5", "@Variant(not one)"},
        {"General", "名前", "値"},
        {"A\\B\\C\\D", "deep", "4"},
    };
    {
        QtRegistry reg(File());
        for (const auto& c : cases) reg.WriteString(c.key, c.name, c.value);
    }
    QtRegistry reg(File());
    for (const auto& c : cases)
        EXPECT_EQ(reg.ReadString(c.key, c.name), std::optional<std::string>(c.value)) << c.name;
    EXPECT_EQ(reg.ReadString("TeskMenu\\HistoryFile", "H9"), std::nullopt);
    EXPECT_EQ(reg.ReadString("TeskMenu\\Missing", "Count"), std::nullopt);
    EXPECT_EQ(reg.ReadString("TeskMenu", "HistoryFile"), std::nullopt);  // a key is no value
}

TEST_F(QtRegistryTest, KeysMatchInAnyCaseValueNamesOnlyAsWritten) {
    QtRegistry reg(File());
    reg.WriteString("\\TeskMenu\\HistoryFile\\", "Count", "2");
    reg.WriteString("TESKMENU\\\\historyfile", "H0", "x");  // lands in the key written first

    const struct {
        const char* key;
        const char* name;
        std::optional<std::string> expected;
    } cases[] = {
        {"TeskMenu\\HistoryFile", "Count", "2"},       {"teskmenu\\HISTORYFILE", "Count", "2"},
        {"TeskMenu\\HistoryFile", "H0", "x"},          {"TeskMenu\\HistoryFile", "count", std::nullopt},
        {"TeskMenu\\HistoryFile", "h0", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reg.ReadString(c.key, c.name), c.expected) << c.key << " " << c.name;

    const std::string text = FileText();
    EXPECT_NE(text.find("TeskMenu"), std::string::npos) << text;
    EXPECT_NE(text.find("HistoryFile"), std::string::npos) << text;
    EXPECT_NE(text.find("Count=2"), std::string::npos) << text;
    EXPECT_EQ(text.find("TESKMENU"), std::string::npos) << text;
    EXPECT_EQ(text.find("historyfile"), std::string::npos) << text;
}

TEST_F(QtRegistryTest, DeleteKeyTakesItsSubkeysAndNothingElse) {
    QtRegistry reg(File());
    reg.CreateKey("TeskMenu");
    reg.WriteString("TeskMenu\\HistoryFile", "Count", "1");
    reg.WriteString("TeskMenu\\HistoryFile", "H0", "x");
    reg.WriteString("TeskMenu\\Other\\Deep", "v", "y");
    reg.WriteString("TeskMenuX", "v", "neighbour");
    reg.WriteString("Other\\TeskMenu", "v", "elsewhere");

    EXPECT_FALSE(reg.DeleteKey(""));  // not the whole file
    EXPECT_FALSE(reg.DeleteKey("\\"));
    EXPECT_FALSE(reg.DeleteKey("Missing"));
    EXPECT_TRUE(reg.DeleteKey("teskmenu\\"));
    EXPECT_FALSE(reg.DeleteKey("TeskMenu"));

    QtRegistry reopened(File());
    const struct {
        const char* key;
        const char* name;
        std::optional<std::string> expected;
    } cases[] = {
        {"TeskMenu\\HistoryFile", "Count", std::nullopt},
        {"TeskMenu\\HistoryFile", "H0", std::nullopt},
        {"TeskMenu\\Other\\Deep", "v", std::nullopt},
        {"TeskMenuX", "v", "neighbour"},
        {"Other\\TeskMenu", "v", "elsewhere"},
    };
    for (const auto& c : cases) EXPECT_EQ(reopened.ReadString(c.key, c.name), c.expected) << c.key;

    // A deleted key can be written again.
    reopened.WriteString("TeskMenu\\HistoryFile", "Count", "0");
    EXPECT_EQ(reopened.ReadString("TeskMenu\\HistoryFile", "Count"), std::optional<std::string>("0"));
}

TEST(QtRegistryFile, LivesUnderTheConfigHome) {
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    const std::optional<std::string> restore = saved ? std::optional<std::string>(saved) : std::nullopt;
    const std::string home = QDir::homePath().toStdString();
    const struct {
        std::optional<std::string> xdg;
        std::string expected;
    } cases[] = {
        {"/tmp/cfg", "/tmp/cfg/teskqd/teskqd.ini"},
        {"", home + "/.config/teskqd/teskqd.ini"},
        {std::nullopt, home + "/.config/teskqd/teskqd.ini"},
    };
    for (const auto& c : cases) {
        if (c.xdg) {
            ::setenv("XDG_CONFIG_HOME", c.xdg->c_str(), 1);
        } else {
            ::unsetenv("XDG_CONFIG_HOME");
        }
        EXPECT_EQ(DefaultRegistryFile().toStdString(), c.expected);
    }
    if (restore) {
        ::setenv("XDG_CONFIG_HOME", restore->c_str(), 1);
    } else {
        ::unsetenv("XDG_CONFIG_HOME");
    }
}

}  // namespace
}  // namespace tesk
