#pragma once
// The integrated print of several projects: a folder tree to find calculated projects, the list
// of 20 slots, the printer setup and the print run that sums the listed projects' totals and
// prints the integrated pages. The list and the printer live only while the window is open.

#include <QDialog>
#include <memory>
#include <string>

#include "core/reports/AllPrintList.h"

class QFileSystemModel;
class QModelIndex;
class QTimer;

namespace Ui {
class Tfm_All_Print_Form;
}

namespace tesk {

class Tfm_All_Print_Form : public QDialog {
    Q_OBJECT
  public:
    explicit Tfm_All_Print_Form(QWidget* parent = nullptr);
    ~Tfm_All_Print_Form() override;

    // Shows the window modally and frees it when it closes.
    static void Execute(QWidget* parent);

    const AllPrintList& List() const { return list_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void FormCreate();
    void FormResize();
    void ftvp_file11Click(const QModelIndex& index);
    void OpenTreeAt(const std::string& folder);
    void ScrollTreeToStart();
    void ShowList();
    void bt_File31Click();
    void bt_File32Click();
    void bt_File34Click();
    void bt_File35Click();

    std::unique_ptr<Ui::Tfm_All_Print_Form> ui_;  // the form, Tesk_allPrint.ui
    QFileSystemModel* folders_ = nullptr;
    AllPrintList list_;
    std::string AllPrintFolder;
    std::string printer_;        // chosen with ﾌﾟﾘﾝﾀｰ設定; empty for the default one
    bool scrollToStart_ = true;  // the start folder is kept in view until the user takes the tree
    QTimer* scrollTimer_ = nullptr;
};

}  // namespace tesk
