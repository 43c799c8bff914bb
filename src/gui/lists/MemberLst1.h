#pragma once
// The overview window (一覧表): every entry name of one member type, the copy and erase of
// a marked block, and the ten print commands. It works on the member-list window's lists
// (core MemberLstView and LstPrint) and owns none of its own.

#include <QDialog>
#include <memory>

#include "core/lists/MemberLstView.h"

namespace Ui {
class TMemberLst;
}

namespace tesk {

struct ListMenu;
struct LstPrintCommand;

class TMemberLst : public QDialog {
    Q_OBJECT
  public:
    TMemberLst(ListMenu& lists, QWidget* parent = nullptr);
    ~TMemberLst() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormShow();
    void FillMemberGrid();
    CellBlock SelectedBlock() const;
    void SelectFirstCell();

    void pcMemberChange(int index);
    void bbUpMClick();
    void bbDownMClick();
    void N3Click();
    void N4Click();
    void N5Click();
    void N6Click();
    void PrintClick(const LstPrintCommand& command);

    std::unique_ptr<Ui::TMemberLst> ui_;  // the form, MemberLst1.ui
    ListMenu& m_;
    MemberLstView v_;
};

}  // namespace tesk
