#pragma once
// The main menu window: the hub of the program that holds the open project. Its flows live
// in core (MainMenuLogic); the window lays out the buttons and menus and forwards to them.

#include <QMainWindow>
#include <map>

#include "core/app/SecondMenu.h"
#include "core/app/WorkDispatch.h"

class QAction;
class QPushButton;
class QWidget;

namespace tesk {

class THistoryMenu;

class TSecondMenu : public QMainWindow, public MainMenuHost, public PlanButtonHost {
    Q_OBJECT
  public:
    // Starts on the given program folder; the first New runs once the event loop does.
    explicit TSecondMenu(const std::filesystem::path& progDir, QWidget* parent = nullptr);
    ~TSecondMenu() override;

    MainMenuLogic& Logic() { return logic_; }
    QPushButton* Button(WorkButton b) const;
    QAction* mn_Smn_101 = nullptr;  // 新規作成
    QAction* mn_Smn_102 = nullptr;  // 開く
    QAction* mn_Smn_L10 = nullptr;  // separator before the recent projects
    QAction* mn_Smn_111 = nullptr;  // 履歴クリア
    QAction* mn_Smn_121 = nullptr;  // 上書保存
    QAction* mn_Smn_122 = nullptr;  // 名前を付けて保存
    QAction* mn_Smn_191 = nullptr;  // 終了
    QAction* mn_Smn_211 = nullptr;  // ﾃﾞｰﾀ統合
    QAction* mn_Smn_311 = nullptr;  // 異物件統合印刷
    QAction* mn_Smn_411 = nullptr;  // 表示色変更
    QAction* mn_Smn_611 = nullptr;  // 目次
    QAction* mn_Smn_612 = nullptr;  // ﾊﾞｰｼﾞｮﾝ情報
    QWidget* MainPanel() const { return mainPanel_; }
    THistoryMenu* HistoryMenu1() const { return history_; }

    // MainMenuHost
    int ShowProjectDialog(ProjectDialogPage page, std::string_view caption) override;
    void SetTitle(const std::string& title) override;
    void ShowMainPanel(bool visible) override;
    void EnableSave(bool save, bool saveAs) override;
    void AddHistory(const std::filesystem::path& folder) override;
    void SetHistoryActive(bool active) override;

    // PlanButtonHost: the label shows on the plan button itself.
    void SetPlanLabel(std::string_view text) override;
    void SetWorkLabel(WorkButton button, std::string_view text, WorkLabelColour colour) override;
    void SetWorkCaption(WorkButton button, std::string_view text) override;
    void RunPlanWindow(bool modal) override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildMenus();
    void BuildPanels();
    void OnWorkButton(WorkButton b);
    void ShowHelp();

    MainMenuLogic logic_;
    QWidget* mainPanel_ = nullptr;
    THistoryMenu* history_ = nullptr;
    std::map<WorkButton, QPushButton*> buttons_;
    bool closing_ = false;
};

}  // namespace tesk
