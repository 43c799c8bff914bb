#include <gtest/gtest.h>

#include <QApplication>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>
#include <QTreeView>
#include <functional>

#include "core/base/Registry.h"
#include "core/base/ShiftJis.h"
#include "core/state/ProjectState.h"
#include "gui/app/FileInOut.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/gui/GuiInput.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

using test::WriteFile;

void MakeProject(const fs::path& dir, const std::string& name) {
    WriteFile(dir / kMarkerFileName, Utf8ToSjis(name) + "\r\n");
    WriteFile(dir / "a.tes", "data");
}

template <class W>
W* Child(QWidget& w, const char* name) {
    W* child = w.findChild<W*>(QString::fromUtf8(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

QString Text(QWidget& w, const char* name) { return Child<QLabel>(w, name)->text(); }
void Click(QWidget& w, const char* name) { Child<QPushButton>(w, name)->click(); }

TFileForm* OpenForm() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<TFileForm*>(w); form && form->isVisible()) return form;
    return nullptr;
}

class FileForm : public ::testing::Test {
  protected:
    void SetUp() override {
        InstallRegistry(&registry);
        AppState().ProgDir = dir / "prog";
        AppState().WorkDir = dir / "prog" / "Tmp";
        AppState().ProjectFolder = AppState().SaveFolder = dir / "prog";
        fs::create_directories(dir / "prog" / "Tmp");
    }
    void TearDown() override { InstallRegistry(nullptr); }

    // Shows the dialog modally and runs `check` on it once it is up; a dialog the check left
    // open is then cancelled through its title-bar button.
    int Run(FileFormPage page, const char* caption, const std::function<void(TFileForm&)>& check) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            TFileForm* form = OpenForm();
            ASSERT_NE(form, nullptr);
            ran = true;
            check(*form);
            if (form->isVisible()) form->close();
        });
        const int result = TFileForm::Execute(nullptr, page, QString::fromUtf8(caption),
                                              [this](const fs::path& f) { history.push_back(f); });
        EXPECT_TRUE(ran);
        return result;
    }

    test::TempDir dir;
    test::ScriptedMessages msgs;
    InMemoryRegistry registry;
    std::vector<fs::path> history;
};

TEST_F(FileForm, EachPageShowsItsControlsAndCancels) {
    struct Case {
        FileFormPage page;
        const char* caption;
        const char* pageName;
        std::vector<std::pair<const char*, const char*>> buttons;
        const char* cancel;
        const char* tree;
    } cases[] = {
        {tbs_Page10,
         "物件を開く",
         "tbs_Page10",
         {{"bt_File11", "開く"}, {"bt_File12", "ｷｬﾝｾﾙ"}},
         "bt_File12",
         "ftvp_file11"},
        {tbs_Page20,
         "上書保存",
         "tbs_Page20",
         {{"bt_File21", "保存"}, {"bt_File22", "ｷｬﾝｾﾙ"}, {"bt_File23", "圧縮保存"}},
         "bt_File22",
         "ftvp_file21"},
        {tbs_Page30,
         "物件に名前を付けて保存",
         "tbs_Page30",
         {{"bt_File31", "保存"}, {"bt_File32", "ｷｬﾝｾﾙ"}, {"bt_File33", "圧縮保存"}},
         "bt_File32",
         "ftvp_file31"},
    };
    for (const auto& c : cases) {
        AppState().FileDialogResult = kDialogDone;
        const int result = Run(c.page, c.caption, [&](TFileForm& form) {
            EXPECT_EQ(form.windowTitle().toStdString(), c.caption);
            EXPECT_EQ(form.size(), QSize(305, 427));
            auto* pages = Child<QStackedWidget>(form, "pc_FileForm");
            EXPECT_EQ(pages->currentWidget()->objectName().toStdString(), c.pageName);
            for (const auto& [name, text] : c.buttons)
                EXPECT_EQ(Child<QPushButton>(form, name)->text().toStdString(), text);
            auto* tree = Child<QTreeView>(form, c.tree);
            auto* model = qobject_cast<QFileSystemModel*>(tree->model());
            ASSERT_NE(model, nullptr);
            EXPECT_EQ(fs::path(model->filePath(tree->currentIndex()).toStdString()), dir / "prog")
                << c.pageName;
            EXPECT_EQ(AppState().FileDialogResult, kDialogCancelled);
            Click(form, c.cancel);
            EXPECT_FALSE(form.isVisible());
        });
        EXPECT_EQ(result, kDialogCancelled) << c.pageName;
    }
}

TEST_F(FileForm, PageLabelsAreTheProgramsTexts) {
    TFileForm form(nullptr, tbs_Page30);
    QStringList texts;
    for (auto* label : form.findChildren<QLabel*>()) texts << label->text();
    for (const char* text : {"物件の存在する場所を指定して下さい。", "保存するタイプを選択して下さい",
                             "保存する場所を指定して下さい。", "物件名", "ﾌｫﾙﾀﾞｰ名",
                             "ﾌｫﾙﾀﾞｰ名　（指定したﾌｫﾙﾀﾞｰの中に作成します。）"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
}

TEST_F(FileForm, OpenShowsTheProjectAndOpensIt) {
    const fs::path project = dir / "site" / "P1";
    MakeProject(project, "ビル新築");
    AppState().LastProjectFolder = project;
    const int result = Run(tbs_Page10, "物件を開く", [&](TFileForm& form) {
        EXPECT_EQ(Text(form, "pn_File11").toStdString(), "ビル新築");
        EXPECT_EQ(Text(form, "pn_File12").toStdString(), "P1");
        Click(form, "bt_File11");
    });
    EXPECT_EQ(result, kDialogDone);
    EXPECT_EQ(AppState().SaveFolder, project);
    EXPECT_EQ(AppState().ProjectName, "ビル新築");
    EXPECT_TRUE(fs::exists(project / "Tmp" / "a.tes"));
    EXPECT_EQ(history, std::vector<fs::path>{project});
}

TEST_F(FileForm, ChoosingAFolderInTheTreeReachesTheLogic) {
    fs::create_directories(dir / "plain");
    Run(tbs_Page10, "物件を開く", [&](TFileForm& form) {
        auto* tree = Child<QTreeView>(form, "ftvp_file11");
        auto* model = qobject_cast<QFileSystemModel*>(tree->model());
        tree->setCurrentIndex(model->index(QString::fromStdString((dir / "plain").string())));
        auto* panel = Child<QLabel>(form, "pn_File11");
        EXPECT_EQ(panel->text().toStdString(), "物件データが存在しません。");
        EXPECT_TRUE(panel->styleSheet().contains("red"));
        EXPECT_EQ(Text(form, "pn_File12").toStdString(), "plain");
        Click(form, "bt_File11");
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(msgs.LastText(), "この場所には物件が存在しません。\r\r");
    });
}

TEST_F(FileForm, SaveAsNameTestAndRefusal) {
    MakeProject(dir / "prog" / "既存", "すでにある物件");
    AppState().ProjectName = "新しい物件";
    const int result = Run(tbs_Page30, "物件に名前を付けて保存", [&](TFileForm& form) {
        auto* edit = Child<QLineEdit>(form, "ed_File31");
        EXPECT_EQ(edit->text().toStdString(), "新しい物件");
        EXPECT_EQ(Text(form, "pn_File31").toStdString(), "新しい物件");
        EXPECT_EQ(Text(form, "lbl_File31").toStdString(), "");
        edit->clear();
        SendKeyPress(edit, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("既存"));
        auto* label = Child<QLabel>(form, "lbl_File31");
        EXPECT_EQ(label->text().toStdString(), "すでに物件が存在しています。（ すでにある物件 ）");
        EXPECT_TRUE(label->styleSheet().contains("red"));
        msgs.Answer({MsgResult::No});
        Click(form, "bt_File31");
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(msgs.shown.back().buttons, MsgButtons::YesNo);
    });
    EXPECT_EQ(result, kDialogCancelled);
    EXPECT_EQ(AppState().SaveFolder, dir / "prog");
}

// Every text of the save-as page shows whole: a wrapped label has the height its text needs at
// its width, the others their text's width.
void ExpectLabelsShowWhole(QWidget& page) {
    for (QLabel* label : page.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty()) continue;
        if (label->wordWrap())
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << label->text().toStdString();
        else
            EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
        EXPECT_TRUE(page.rect().contains(QRect(label->mapTo(&page, QPoint(0, 0)), label->size())))
            << label->text().toStdString();
    }
}

TEST_F(FileForm, SaveAsShowsItsLongestNoticeWhole) {
    MakeProject(dir / "prog" / "既存", "物件名物件名物件名");  // cut to 16 bytes in the notice
    Run(tbs_Page30, "物件に名前を付けて保存", [&](TFileForm& form) {
        auto* page = Child<QWidget>(form, "tbs_Page30");
        ExpectLabelsShowWhole(*page);
        auto* edit = Child<QLineEdit>(form, "ed_File31");
        edit->clear();
        SendKeyPress(edit, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("既存"));
        QApplication::processEvents();
        EXPECT_EQ(Text(form, "lbl_File31").toStdString(),
                  "すでに物件が存在しています。（ 物件名物件名物件 ）");
        ExpectLabelsShowWhole(*page);
    });
}

TEST_F(FileForm, SaveAsStoresAndCloses) {
    WriteFile(dir / "prog" / "Tmp" / "a.tes", "work");
    AppState().ProjectName = "物件";
    const int result =
        Run(tbs_Page30, "物件に名前を付けて保存", [&](TFileForm& form) { Click(form, "bt_File33"); });
    EXPECT_EQ(result, kDialogDone);
    EXPECT_TRUE(fs::exists(dir / "prog" / "物件" / kArchiveFileName));
    EXPECT_EQ(history, std::vector<fs::path>{dir / "prog" / "物件"});
}

// The tree loads its folders in the background; the chosen folder stays in view while the
// folders before it come in.
TEST_F(FileForm, TheTreeShowsTheChosenFolder) {
    for (int i = 0; i < 120; ++i) fs::create_directories(dir / ("a" + std::to_string(1000 + i)));
    MakeProject(dir / "z" / "P", "物件");
    AppState().LastProjectFolder = dir / "z" / "P";
    Run(tbs_Page10, "物件を開く", [&](TFileForm& form) {
        auto* tree = Child<QTreeView>(form, "ftvp_file11");
        auto* model = qobject_cast<QFileSystemModel*>(tree->model());
        const QModelIndex parent = model->index(QString::fromStdString(dir.Path().string()));
        for (int wait = 0; wait < 300 && model->rowCount(parent) < 122; ++wait) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(10);
        }
        for (int i = 0; i < 20; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_EQ(model->rowCount(parent), 122);  // a1000..a1119, prog and z
        const QModelIndex current = tree->currentIndex();
        EXPECT_EQ(fs::path(model->filePath(current).toStdString()), dir / "z" / "P");
        EXPECT_TRUE(tree->viewport()->rect().contains(tree->visualRect(current)));
    });
}

// Closing by the title bar is a cancel, also after an earlier successful dialog.
TEST_F(FileForm, TitleBarCloseCancels) {
    MakeProject(dir / "p", "物件");
    AppState().SaveFolder = AppState().ProjectFolder = dir / "p";
    EXPECT_EQ(Run(tbs_Page20, "上書保存", [&](TFileForm& form) { Click(form, "bt_File21"); }), kDialogDone);
    EXPECT_EQ(Run(tbs_Page20, "上書保存", [&](TFileForm&) {}), kDialogCancelled);
}

}  // namespace
}  // namespace tesk
