// Every window with cells the user types into, driven as a keyboard and a mouse do: a text is
// typed into the open cell editor and confirmed with Enter, Tab or a click on another cell;
// then the cell, what the window's data holds and where the cursor stands are compared with
// the window's rules.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/lists/LstSlabPage.h"
#include "core/lists/Tategu.h"
#include "core/project/InputDefaults.h"
#include "core/shiyo/ShiyoPageView.h"
#include "core/state/Global.h"
#include "core/state/ProjectState.h"
#include "gui/grid/GridLine1.h"
#include "gui/lists/EasyTategu1.h"
#include "gui/lists/LstMenu1.h"
#include "gui/lists/Tategu1.h"
#include "gui/project/HeadData1.h"
#include "gui/project/MxRange1.h"
#include "gui/shiyo/Shiyo1.h"
#include "gui/shiyo/ShiyoHokyoForm1.h"
#include "support/ListFixtures.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/gui/GuiInput.h"
#include "support/gui/QtLog.h"

namespace tesk {
namespace {

enum class Confirm { Enter, Tab, Click };

const char* Name(Confirm by) {
    switch (by) {
        case Confirm::Enter:
            return "Enter";
        case Confirm::Tab:
            return "Tab";
        case Confirm::Click:
            return "Click";
    }
    return "";
}

struct Cell {
    int row, column;
};

struct Case {
    const char* window;
    std::function<std::unique_ptr<QWidget>()> open;
    const char* grid;
    Cell at;  // the cell typed into
    const char* typed;
    Confirm by;
    Cell clicked;                               // the other cell a click goes to
    const char* shown;                          // the cell's text afterwards
    std::function<std::string(QWidget&)> held;  // what the window's data holds for the cell
    const char* want;                           // ... and what it should hold
    Cell cursor;                                // the current cell afterwards
    std::vector<std::string> shownMessages{};   // the messages the rules show
};

class GridTyping : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(dir.Path() / "work");
        std::filesystem::create_directories(dir.Path() / "prog");
        AppState().WorkDir = dir.Path() / "work";
        AppState().ProgDir = dir.Path() / "prog";
        AppState().ProjectName = "本社ビル";
        AppState().WallTypeMode = 0;
        Building().ProjectHeader.FloorsBelow = 1;
        Building().ProjectHeader.FloorsAbove = 2;
        Building().ProjectHeader.PenthouseFloors = 0;
        BuildFloorNames(1, 2, 0);
        AppState().CurrentFloor = 2;
        SetMxRangeDefaults();
        ResetBelowItemNames();
        TateguRows types = EmptyTateguRows();
        types[0].Type.Name = "W12";
        types[0].Type.Shape = "01";
        types[0].Type.Sizes[0] = "0.900";
        ASSERT_TRUE(Tategu_Write(AppState().WorkDir, types, false));
        ASSERT_TRUE(test::WriteOpeningWall(AppState().WorkDir));
    }

    test::TempDir dir;
    test::ScriptedMessages messages;
};

std::string Text(QTableWidget* grid, Cell at) {
    const QTableWidgetItem* item = grid->item(at.row, at.column);
    return item ? item->text().toStdString() : std::string();
}

template <class W>
std::unique_ptr<QWidget> Make() {
    return std::make_unique<W>();
}

// A field of the first opening type as the window saves it when it closes.
std::function<std::string(QWidget&)> Saved(std::function<std::string(const TategRecord&)> field) {
    return [field](QWidget& w) {
        static_cast<QDialog&>(w).reject();
        const std::vector<TategRecord> types = ReadTategFile(AppState().WorkDir);
        return types.empty() ? std::string("<none>") : field(types[0]);
    };
}

const auto kName = Saved([](const TategRecord& t) { return t.Name; });
const auto kSizeA = Saved([](const TategRecord& t) { return t.Sizes[0]; });
const auto kSizeB = Saved([](const TategRecord& t) { return t.Sizes[1]; });

std::string Lap(QWidget& w) {
    const TShiyo& form = static_cast<TShiyo&>(w);
    return form.State().Data.Rules.At(form.State().CurrentPage, 1, 0, 0).Text(shiyo_field::Lap);
}

std::string ConcreteName(QWidget& w, int type) {
    return static_cast<TShiyo&>(w).State().Data.Types.ConcreteNames[static_cast<std::size_t>(type - 1)];
}

// The footing-joint dialog edits a rule of the 仕様書 window; here one of its own.
FootingJointRule& JointRule() {
    static FootingJointRule rule;
    return rule;
}

// The 仕様書 window as large as the screen it is made for: the type-name grid at the
// right edge lies outside a smaller one.
std::unique_ptr<QWidget> OpenShiyoOnTheScreen() {
    auto form = std::make_unique<TShiyo>();
    form->setWindowState(Qt::WindowNoState);
    form->resize(1366, 740);
    return form;
}

std::unique_ptr<QWidget> OpenJointDialog() {
    JointRule() = FootingJointRule();
    return std::make_unique<TShiyoHokyoForm>(JointRule());
}

// The base-grid window with its span grid open, as its first button leaves it.
std::unique_ptr<QWidget> OpenSpanGrid() {
    auto form = std::make_unique<TGridLine>();
    form->resize(1000, 700);
    form->show();
    QApplication::processEvents();
    if (auto* start = form->findChild<QPushButton*>("BitBtn1")) start->click();
    return form;
}

// The list window on a registered slab S1 with its opening grid open.
std::unique_ptr<QWidget> OpenSlabOpenings() {
    AppState().LastMemberType = kLstSlab;
    auto form = std::make_unique<TListMenu>();
    form->show();
    QLineEdit* name = form->findChild<QComboBox*>("cbLstName")->lineEdit();
    name->setText(QStringLiteral("S1"));
    SendKeyClick(name, Qt::Key_Return);
    form->findChild<QPushButton*>("BitBtn10")->click();
    return form;
}

float OpeningX(QWidget& w) { return static_cast<TListMenu&>(w).State().Work.SlabVoid.OpeningX[0]; }

std::string CellOf(QWidget& w, const char* grid, Cell at) {
    return Text(w.findChild<QTableWidget*>(QString::fromLatin1(grid)), at);
}

std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(v));
    return text;
}

TEST_P(GridTyping, TheTypedTextIsTakenOnceAndTheCursorGoesWhereTheRulesSay) {
    const Case& c = GetParam();
    SCOPED_TRACE(std::string(c.window) + " " + c.grid + " " + c.typed + " " + Name(c.by));
    test::QtLog log;
    std::unique_ptr<QWidget> window = c.open();
    ASSERT_TRUE(ShowActive(window.get()));
    auto* grid = window->findChild<QTableWidget*>(QString::fromLatin1(c.grid));
    ASSERT_NE(grid, nullptr);

    ClickCellAsUser(grid, c.at.row, c.at.column);
    ASSERT_EQ(grid->currentRow(), c.at.row);
    ASSERT_EQ(grid->currentColumn(), c.at.column);
    TypeText(QString::fromUtf8(c.typed));
    switch (c.by) {
        case Confirm::Enter:
            TypeKey(Qt::Key_Return);
            break;
        case Confirm::Tab:
            TypeKey(Qt::Key_Tab);
            break;
        case Confirm::Click:
            ClickCellAsUser(grid, c.clicked.row, c.clicked.column);
            break;
    }

    EXPECT_EQ(Text(grid, c.at), c.shown);
    EXPECT_EQ(grid->currentRow(), c.cursor.row);
    EXPECT_EQ(grid->currentColumn(), c.cursor.column);
    EXPECT_EQ(messages.Texts(), c.shownMessages);
    EXPECT_TRUE(log.ForeignEditorLines().isEmpty()) << log.ForeignEditorLines().join('\n').toStdString();
    EXPECT_EQ(c.held(*window), c.want);
    messages.Answer({MsgResult::No, MsgResult::No, MsgResult::No});
    window->hide();
}

const Case kCases[] = {
    // 建具開口: Enter checks the cell and moves on; Tab and a click keep the text as typed. Tab
    // passes over the wall-beam column, which is not shown outside the wall-type mode.
    {"建具開口",
     Make<Tfm_Tategu>,
     "sgrTategu",
     {0, 2},
     "SD2",
     Confirm::Enter,
     {},
     "SD2",
     kName,
     "SD2",
     {0, 4}},
    {"建具開口", Make<Tfm_Tategu>, "sgrTategu", {0, 2}, "SD2", Confirm::Tab, {}, "SD2", kName, "SD2", {0, 4}},
    {"建具開口",
     Make<Tfm_Tategu>,
     "sgrTategu",
     {0, 2},
     "SD2",
     Confirm::Click,
     {3, 1},
     "SD2",
     kName,
     "SD2",
     {3, 1}},
    {"建具開口",
     Make<Tfm_Tategu>,
     "sgrTategu",
     {0, 4},
     "0.8",
     Confirm::Enter,
     {},
     "0.800",
     kSizeA,
     "0.800",
     {0, 5}},
    {"建具開口",
     Make<Tfm_Tategu>,
     "sgrTategu",
     {0, 5},
     "2.1",
     Confirm::Enter,
     {},
     "2.100",
     kSizeB,
     "2.100",
     {1, 2}},
    {"建具開口",
     Make<Tfm_Tategu>,
     "sgrTategu",
     {0, 4},
     "0.8",
     Confirm::Click,
     {2, 4},
     "0.8",
     kSizeA,
     "0.8",
     {2, 4}},

    // 入力初期値設定: the bar table stores only on Enter, which goes 径 → 単位重量 → 規格 → next row.
    {"入力初期値設定",
     Make<TMxRange>,
     "sgrIronKind",
     {9, 1},
     "D38",
     Confirm::Enter,
     {},
     "D38",
     [](QWidget&) { return Defaults().MxRangeData.DiaNames[10]; },
     "D38",
     {9, 2}},
    {"入力初期値設定",
     Make<TMxRange>,
     "sgrIronKind",
     {9, 2},
     "8.0",
     Confirm::Enter,
     {},
     "   8.000",
     [](QWidget&) { return Number(Defaults().MxRangeData.UnitWeights[10]); },
     "8.000",
     {9, 3}},
    {"入力初期値設定",
     Make<TMxRange>,
     "sgrIronKind",
     {9, 3},
     "SD295A",
     Confirm::Enter,
     {},
     "SD295A",
     [](QWidget&) { return Defaults().BarGradeNames[10]; },
     "SD295A",
     {10, 1}},
    {"入力初期値設定",
     Make<TMxRange>,
     "sgrIronKind",
     {9, 1},
     "D38",
     Confirm::Click,
     {4, 1},
     "",
     [](QWidget&) { return Defaults().MxRangeData.DiaNames[10]; },
     "",
     {4, 1}},

    // 仕様書: Enter stores the lap and moves one row down.
    {"仕様書", Make<TShiyo>, "sgrShiyoBase", {2, 3}, "40d", Confirm::Enter, {}, "40d", Lap, "40d", {3, 3}},
    {"仕様書",
     Make<TShiyo>,
     "sgrShiyoBase",
     {3, 3},
     "30d",
     Confirm::Enter,
     {},
     "30d",
     [](QWidget& w) {
         const TShiyo& form = static_cast<TShiyo&>(w);
         return form.State().Data.Rules.At(form.State().CurrentPage, 1, 0, 0).Text(shiyo_field::Hook);
     },
     "30d",
     {4, 3}},

    {"仕様書", Make<TShiyo>, "sgrShiyoBase", {2, 3}, "40d", Confirm::Tab, {}, "40d", Lap, "", {2, 4}},
    {"仕様書", Make<TShiyo>, "sgrShiyoBase", {2, 3}, "40d", Confirm::Click, {5, 4}, "40d", Lap, "", {5, 4}},

    {"仕様書",
     OpenShiyoOnTheScreen,
     "sgrConName",
     {9, 1},
     "Fc30",
     Confirm::Enter,
     {},
     "Fc30",
     [](QWidget& w) { return ConcreteName(w, 10); },
     "Fc30",
     {10, 1}},

    // 基礎の継手: Enter takes the cell and moves one row down.
    {"基礎の継手",
     OpenJointDialog,
     "sgrHokyoF2",
     {0, 1},
     "D13.D10",
     Confirm::Enter,
     {},
     "D13.D10",
     [](QWidget&) { return std::to_string(JointRule().GroupA2.NumberKind); },
     "2",
     {1, 1}},

    // 通り芯: a span typed and entered goes to the next column.
    {"通り芯",
     OpenSpanGrid,
     "sgrSpan",
     {0, 1},
     "6",
     Confirm::Enter,
     {},
     "   6.000",
     [](QWidget& w) {
         return CellOf(w, "sgrSpan", {0, 0});
     },
     "X=2通",
     {0, 2}},

    // リスト部, slab openings: Enter stores the cell and moves on; Tab goes on to the next
    // additional-part grid, and leaving the grid stores the openings.
    {"リスト部",
     OpenSlabOpenings,
     "sgrSlabOpen",
     {0, 1},
     "1.5",
     Confirm::Enter,
     {},
     "1.5",
     [](QWidget& w) { return Number(OpeningX(w)); },
     "1.500",
     {0, 2}},
    {"リスト部",
     OpenSlabOpenings,
     "sgrSlabOpen",
     {0, 1},
     "1.5",
     Confirm::Tab,
     {},
     "1.5",
     [](QWidget& w) {
         const QWidget* focus = QApplication::focusWidget();
         return Number(OpeningX(w)) + " " + (focus ? focus->objectName().toStdString() : "");
     },
     "1.500 edAdd1",
     {0, 1},
     {kOpeningPosMessage, kDeductMessage}},  // the opening's missing position and deduction

    // 入力初期値設定, formwork names: Enter stores the name and moves one row down.
    {"入力初期値設定",
     [] {
         auto form = std::make_unique<TMxRange>();
         form->findChild<QTabWidget*>("pcMxRange")->setCurrentIndex(0);
         return std::unique_ptr<QWidget>(std::move(form));
     },
     "sgrKataName",
     {5, 1},
     "型枠Ｃ",
     Confirm::Enter,
     {},
     "型枠Ｃ",
     [](QWidget&) { return Defaults().MxRangeData.KataNames[5]; },
     "型枠Ｃ",
     {6, 1}},

    // 建具一括入力: Enter takes the cell and moves to the next column; other keys act as usual.
    {"建具一括入力",
     Make<TEasyTategu>,
     "sgrEasyTategu",
     {0, 1},
     "W12",
     Confirm::Enter,
     {},
     "W12",
     [](QWidget& w) {
         return Text(w.findChild<QTableWidget*>("sgrEasyTategu"), {0, 1});
     },
     "W12",
     {0, 2}},
    {"建具一括入力",
     Make<TEasyTategu>,
     "sgrEasyTategu",
     {0, 1},
     "W12",
     Confirm::Tab,
     {},
     "W12",
     [](QWidget& w) {
         return Text(w.findChild<QTableWidget*>("sgrEasyTategu"), {0, 1});
     },
     "W12",
     {0, 2}},

    // 物件概要: a floor height is stored by Enter, which moves one row down; typed without
    // Enter it is lost.
    {"物件概要",
     Make<THeadData>,
     "sgrKaiDaka",
     {0, 1},
     "3.5",
     Confirm::Enter,
     {},
     "3.5",
     [](QWidget&) { return Number(Building().ProjectHeader.FloorHeights[2]); },
     "3.500",
     {1, 1}},
    {"物件概要",
     Make<THeadData>,
     "sgrKaiDaka",
     {0, 1},
     "3.5",
     Confirm::Click,
     {2, 1},
     "3.5",
     [](QWidget&) { return Number(Building().ProjectHeader.FloorHeights[2]); },
     "0.000",
     {2, 1}},
    {"物件概要",
     Make<THeadData>,
     "sgrGLine",
     {0, 1},
     "-1.5",
     Confirm::Enter,
     {},
     "-1.5",
     [](QWidget&) { return Number(Building().ProjectHeader.GroundLevels[1]); },
     "-1.500",
     {1, 1}},
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.window << " " << c.grid << " " << c.typed << " " << Name(c.by);
}

INSTANTIATE_TEST_SUITE_P(Windows, GridTyping, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             return std::string(param.param.grid) + "_" + Name(param.param.by) + "_" +
                                    std::to_string(param.index);
                         });

}  // namespace
}  // namespace tesk
