// Every window the menus open fits a 1366 x 768 screen (740 high below the task bar): its
// smallest size and its opening size, with its buttons inside what the window shows. Content
// taller than that scrolls; the buttons outside the scrolled part stay on the window.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <functional>
#include <memory>

#include "core/calc/CalcMenu.h"
#include "core/lists/LstEntry.h"
#include "core/lists/LstFiles.h"
#include "core/shiyo/ShiyoRecords.h"
#include "core/state/ProjectState.h"
#include "gui/app/FileInOut.h"
#include "gui/app/InputCondition1.h"
#include "gui/app/Msg_WinBox.h"
#include "gui/app/SecondMenu1.h"
#include "gui/app/Tesk_Color.h"
#include "gui/app/Version.h"
#include "gui/calc/CalcMenu1.h"
#include "gui/composite/ComplexMain1.h"
#include "gui/grid/GridLine1.h"
#include "gui/lists/EasyTategu1.h"
#include "gui/lists/LstMenu1.h"
#include "gui/lists/MemberLst1.h"
#include "gui/lists/Tategu1.h"
#include "gui/options/OptCal1.h"
#include "gui/plan/FszMain1.h"
#include "gui/plan/FzPrtMain1.h"
#include "gui/project/HeadData1.h"
#include "gui/project/MxRange1.h"
#include "gui/project/TougouNew.h"
#include "gui/reports/Tesk_allPrint.h"
#include "gui/results/AvailableData.h"
#include "gui/results/CalcMemo1.h"
#include "gui/results/LossRateForm1.h"
#include "gui/results/ResultQDunique1.h"
#include "gui/results/Spiral1.h"
#include "gui/results/teskResult.h"
#include "gui/shiyo/Shiyo1.h"
#include "gui/shiyo/ShiyoHokyoForm1.h"
#include "support/ListFixtures.h"
#include "support/PlanFixture.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

constexpr QSize kScreen{1366, 740};

// A part of a control (a grid's corner, a tab bar's arrows, a box's clear button) is not one
// of the window's buttons.
bool PartOfAControl(const QWidget* button, const QWidget* window) {
    for (const QWidget* w = button->parentWidget(); w != nullptr && w != window; w = w->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTabBar*>(w) ||
            qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
            qobject_cast<const QScrollBar*>(w))
            return true;
    return false;
}

// The button shows whole on the window, or stands in scrolled content whose view shows.
bool ShownWhole(const QWidget* button, const QWidget* window) {
    QRect r = button->rect();
    for (const QWidget* w = button; w != window; w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        r.translate(w->pos());
        const auto* area = qobject_cast<const QScrollArea*>(parent->parentWidget());
        if (area != nullptr && area->viewport() == parent) r = parent->rect();
        if (!parent->rect().contains(r)) return false;
    }
    return true;
}

void ExpectButtonsShown(const QWidget& window, const std::string& name) {
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(&window) || b->width() <= 0 || b->height() <= 0 || PartOfAControl(b, &window))
            continue;
        const QPoint at = b->mapTo(&window, QPoint(0, 0));
        EXPECT_TRUE(ShownWhole(b, &window))
            << name << ": " << b->objectName().toStdString() << " \"" << b->text().toStdString() << "\" at "
            << at.x() << "," << at.y() << " in " << window.width() << " x " << window.height();
    }
}

void Settle(QWidget& window) {
    QApplication::processEvents();
    if (QLayout* layout = window.layout()) layout->activate();
    QApplication::processEvents();
}

void ExpectFits(QWidget& window, const std::string& name) {
    window.show();
    Settle(window);
    const QSize hint = window.minimumSizeHint(), least = window.minimumSize();
    EXPECT_LE(hint.width(), kScreen.width()) << name << " minimumSizeHint";
    EXPECT_LE(hint.height(), kScreen.height()) << name << " minimumSizeHint";
    EXPECT_LE(least.width(), kScreen.width()) << name << " minimumSize";
    EXPECT_LE(least.height(), kScreen.height()) << name << " minimumSize";
    // A maximized window opens as large as the screen: on the one it is meant for, 1366 x 740
    // below the task bar, its buttons show.
    if (window.isMaximized()) {
        window.resize(kScreen);
        Settle(window);
        EXPECT_EQ(window.size(), kScreen)
            << name << " maximized at " << window.width() << " x " << window.height();
        ExpectButtonsShown(window, name + " maximized");
        return;
    }
    const QSize open = window.size();
    EXPECT_LE(open.width(), kScreen.width()) << name << " opening size";
    EXPECT_LE(open.height(), kScreen.height()) << name << " opening size";
    ExpectButtonsShown(window, name + " at its opening size");
    // At the least size the window takes the buttons show all the same.
    const QSize smallest = least.expandedTo(hint);
    if (smallest == open) return;
    window.resize(smallest);
    Settle(window);
    ExpectButtonsShown(
        window, name + " at " + std::to_string(window.width()) + " x " + std::to_string(window.height()));
}

struct WindowCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
};

class WindowsFitTheScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(dir.Path() / "work");
        std::filesystem::create_directories(dir.Path() / "prog");
        AppState().WorkDir = dir.Path() / "work";
        AppState().ProgDir = dir.Path() / "prog";
        AppState().ProjectName = "本社ビル";
        Building().FloorNames[1] = "1F";
        Building().FloorNames[2] = "2F";
        Building().FloorNames[3] = "RF";
        lists.Dir = AppState().WorkDir;
    }

    static std::unique_ptr<QWidget> ListPage(int32_t kind) {
        AppState().LastMemberType = kind;
        return std::make_unique<TListMenu>();
    }

    test::TempDir dir;
    test::ListGlobals globals{3, 1, 1};
    test::ScriptedMessages messages;
    ListMenu lists;
    FootingJointRule joint;
    CalcMenuLifetime calc{0};  // the result windows open from the calculation window
    std::unique_ptr<FszPlan> plan = test::FixturePlan();
};

TEST_F(WindowsFitTheScreen, EveryWindowFitsWithItsButtonsShown) {
    const WindowCase cases[] = {
        {"メインメニュー", [&] { return std::make_unique<TSecondMenu>(AppState().ProgDir); }},
        {"開く", [] { return std::make_unique<TFileForm>(nullptr, tbs_Page10); }},
        {"上書保存", [] { return std::make_unique<TFileForm>(nullptr, tbs_Page20); }},
        {"名前を付けて保存", [] { return std::make_unique<TFileForm>(nullptr, tbs_Page30); }},
        {"物件概要", [] { return std::make_unique<THeadData>(); }},
        {"通り芯", [] { return std::make_unique<TGridLine>(); }},
        {"入力初期値設定", [] { return std::make_unique<TMxRange>(); }},
        {"リスト部 基礎", [] { return ListPage(kLstFooting); }},
        {"リスト部 柱", [] { return ListPage(kLstColumn); }},
        {"リスト部 梁", [] { return ListPage(kLstGirder); }},
        {"リスト部 耐圧版", [] { return ListPage(kLstRPlate); }},
        {"リスト部 スラブ", [] { return ListPage(kLstSlab); }},
        {"リスト部 壁", [] { return ListPage(kLstWall); }},
        {"リスト部 基礎柱", [] { return ListPage(kLstBaseColumn); }},
        {"一覧表", [&] { return std::make_unique<TMemberLst>(lists); }},
        {"建具開口", [] { return std::make_unique<Tfm_Tategu>(); }},
        {"建具一括入力", [] { return std::make_unique<TEasyTategu>(); }},
        {"仕様書", [] { return std::make_unique<TShiyo>(); }},
        {"基礎との継手補強", [&] { return std::make_unique<TShiyoHokyoForm>(joint); }},
        {"入力処理設定", [] { return std::make_unique<TInputCondition>(); }},
        {"データ統合", [] { return std::make_unique<TTougouform>(); }},
        {"表示色変更", [] { return std::make_unique<Tfm_Color_Form>(); }},
        {"異物件統合印刷", [] { return std::make_unique<Tfm_All_Print_Form>(); }},
        {"ﾊﾞｰｼﾞｮﾝ情報", [] { return std::make_unique<TVersion_Form>(); }},
        {"進行表示", [] { return std::make_unique<TMsgWindow>(); }},
        {"計算式", [] { return std::make_unique<TOptCal>(); }},
        {"伏図", [] { return std::make_unique<TFsz>(); }},
        {"複合部材", [] { return std::make_unique<Tcomplex>(); }},
        {"伏図印刷", [&] { return std::make_unique<TFsz_Prt>(*plan); }},
        {"ロス率", [] { return std::make_unique<TLossRateForm>(); }},
        {"スパイラル", [] { return std::make_unique<TSpiral>(); }},
        {"照合", [] { return std::make_unique<TteskResultCheck>(); }},
        {"参照", [] { return std::make_unique<TTeskAvailable>(); }},
        {"比較", [] { return std::make_unique<TResultQDunique>(); }},
        {"計算書", [] { return std::make_unique<TCalcMemo>(); }},
        // Last: the calculation window ends the open calculation when it closes.
        {"実寸定尺換算", [] { return std::make_unique<TCalcMenuForm>(); }},
    };
    for (const WindowCase& c : cases) {
        std::unique_ptr<QWidget> window = c.make();
        ExpectFits(*window, c.name);
        window->hide();
    }
}

}  // namespace
}  // namespace tesk
