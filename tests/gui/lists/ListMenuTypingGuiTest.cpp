// The list window typed into as a user does: a name into the name box (or the entry before,
// with ◀), then a click into a cell, a value and Enter; the value has to reach the cell and the
// entry, also where a question box comes up on the way into the grid and is answered with Enter.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/lists/LstFiles.h"
#include "core/state/ProjectState.h"
#include "gui/base/QtMessages.h"
#include "gui/lists/LstMenu1.h"
#include "support/ListFixtures.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/gui/GuiInput.h"

namespace tesk {
namespace {

using test::Named;

enum class Reach { TypedName, TypedNameEnter, BackButton };

struct TypingCase {
    const char* what;
    int32_t kind;
    Reach reach;
    const char* grid;
    int row, column;
    const char* typed;
    const char* shown;
    std::function<float(const ListMenu&)> held;
    float want;
    bool realBoxes;  // message boxes shown and answered with Enter, as on a screen
};

class ListMenuTyping : public ::testing::TestWithParam<TypingCase> {
  protected:
    void SetUp() override {
        test::UseListWindowProject(work.Path());
        LstData data;
        data.Walls = {Named<WallLstRecord>("W1")};
        data.Girders[1] = {Named<GirderLstRecord>("G0")};
        data.Nunos[1].resize(1);
        data.Footings = {Named<FootingLstRecord>("F0")};
        for (int32_t kind : {kLstFooting, kLstGirder, kLstWall})
            ASSERT_TRUE(WriteLstData(data, work.Path(), kind));
    }

    static std::string Text(QTableWidget* g, int row, int col) {
        const QTableWidgetItem* item = g->item(row, col);
        return item ? item->text().trimmed().toStdString() : std::string("<none>");
    }

    test::ListGlobals globals{3, 0, 1};
    test::TempDir work;
    test::ScriptedMessages messages;
};

TEST_P(ListMenuTyping, TheValueTypedAfterTheNameIsKept) {
    const TypingCase& c = GetParam();
    AppState().LastMemberType = c.kind;
    auto form = std::make_unique<TListMenu>();
    ASSERT_TRUE(ShowActive(form.get()));
    auto* name = form->findChild<QComboBox*>("cbLstName");
    auto* grid = form->findChild<QTableWidget*>(QString::fromLatin1(c.grid));
    ASSERT_TRUE(name && grid);
    messages.Answer({MsgResult::No, MsgResult::No, MsgResult::No, MsgResult::No});
    QtMessageService boxes;
    QTimer answer;
    std::vector<std::string> asked;
    if (c.realBoxes) {
        InstallMessageService(&boxes);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                asked.push_back(box->text().toStdString());
                TypeKey(Qt::Key_Return);
            }
        });
        answer.start(20);
    }
    if (c.reach == Reach::BackButton) {
        ClickAt(form->findChild<QToolButton*>("bbBack"), {5, 5});
        ClickAt(name->lineEdit(), name->lineEdit()->rect().center());
    } else {
        ClickAt(name->lineEdit(), name->lineEdit()->rect().center());
        name->lineEdit()->selectAll();
        TypeText(QString::fromUtf8(c.what));
        if (c.reach == Reach::TypedNameEnter) TypeKey(Qt::Key_Return);
    }
    ClickCellAsUser(grid, c.row, c.column);
    TypeText(QString::fromUtf8(c.typed));
    TypeKey(Qt::Key_Return);
    answer.stop();
    InstallMessageService(&messages);

    EXPECT_EQ(Text(grid, c.row, c.column), c.shown);
    EXPECT_FLOAT_EQ(c.held(form->State()), c.want);
    for (const std::string& a : asked) EXPECT_EQ(a, "ダブル配筋ですか？");
    form->hide();
}

float WallTop(const ListMenu& m) { return m.Work.Wall.TopThickness; }
float GirderDepth(const ListMenu& m) { return m.Work.Girder.Sections[0].Depth; }
// D16 is the third bar name of the defaults.
float FootingAcrossDia(const ListMenu& m) { return static_cast<float>(m.Work.Footing.Rows[0].Dia1); }

const TypingCase kTyping[] = {
    {"W1", kLstWall, Reach::TypedNameEnter, "sgrSize", 0, 0, "0.2", "0.200", WallTop, 0.2f, false},
    {"W1", kLstWall, Reach::TypedName, "sgrSize", 0, 0, "0.2", "0.200", WallTop, 0.2f, false},
    {"", kLstWall, Reach::BackButton, "sgrSize", 0, 0, "0.2", "0.200", WallTop, 0.2f, false},
    {"W1", kLstWall, Reach::TypedNameEnter, "sgrSize", 0, 0, "0.2", "0.200", WallTop, 0.2f, true},
    {"W1", kLstWall, Reach::TypedName, "sgrSize", 0, 0, "0.2", "0.200", WallTop, 0.2f, true},
    {"", kLstWall, Reach::BackButton, "sgrSize", 0, 0, "0.2", "0.200", WallTop, 0.2f, true},
    {"G1", kLstGirder, Reach::TypedNameEnter, "sgrSize", 1, 0, "0.8", "0.800", GirderDepth, 0.8f, true},
    {"G1", kLstGirder, Reach::TypedName, "sgrSize", 1, 0, "0.8", "0.800", GirderDepth, 0.8f, true},
    {"F1", kLstFooting, Reach::TypedNameEnter, "sgrIron", 0, 0, "D16", "D16", FootingAcrossDia, 3, true},
    {"F1", kLstFooting, Reach::TypedName, "sgrIron", 0, 0, "D16", "D16", FootingAcrossDia, 3, true},
};
void PrintTo(const TypingCase& c, std::ostream* os) {
    const char* reach[] = {"name", "name+Enter", "◀"};
    *os << c.kind << " " << reach[static_cast<int>(c.reach)] << " " << c.typed
        << (c.realBoxes ? " boxes" : "");
}

INSTANTIATE_TEST_SUITE_P(Cases, ListMenuTyping, ::testing::ValuesIn(kTyping));

}  // namespace
}  // namespace tesk
