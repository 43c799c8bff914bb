#pragma once
// The merge window: the source project picked in a folder tree, the data to take ticked in six
// lists, and the merge started. The main window reads the input defaults again after it.

#include <QDialog>
#include <array>
#include <filesystem>
#include <memory>

#include "core/app/TougouNew.h"

class QFileSystemModel;
class QListWidget;
class QListWidgetItem;

namespace Ui {
class TTougouform;
}

namespace tesk {

class TTougouform : public QDialog {
    Q_OBJECT
  public:
    explicit TTougouform(QWidget* parent = nullptr);
    ~TTougouform() override;

    // Shows the window modally; the dialog's result.
    static int Execute(QWidget* parent);

    // The folder the merge takes from: the tree's current one.
    const std::filesystem::path& MergeSourceDir() const { return sourceDir_; }
    QListWidget* List(MergeList list) const { return lists_[static_cast<std::size_t>(list)]; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormShow();
    void DirectoryListBox1Change(const QModelIndex& index);
    void ItemClicked(MergeList list, QListWidgetItem* item);
    void ShowTicks();
    void Button1Click();
    void Button2Click();

    std::unique_ptr<Ui::TTougouform> ui_;  // the form, TougouNew.ui
    QFileSystemModel* folders_ = nullptr;
    std::array<QListWidget*, 6> lists_{};
    MergeTicks ticks_;
    std::filesystem::path sourceDir_;
    bool showing_ = false;  // ticks being shown, not clicked
};

}  // namespace tesk
