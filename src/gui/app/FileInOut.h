#pragma once
// The project dialog: open, save and save-as pages over folder trees. Everything it decides
// is FileFormLogic's; the window shows the logic's texts and forwards clicks and edits.

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QTimer>

#include "core/app/FileInOut.h"

class QFileSystemModel;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QStackedWidget;
class QTreeView;

namespace tesk {

class TFileForm : public QDialog {
    Q_OBJECT
  public:
    using Page = FileFormPage;

    TFileForm(QWidget* parent, Page page, FileFormLogic::AddHistoryFn addHistory = {});

    // Shows the dialog modally on `page` with `caption`; returns AppState().FileDialogResult.
    // `addHistory` receives the project folder after a successful open or save as.
    static int Execute(QWidget* parent, Page page, const QString& caption,
                       FileFormLogic::AddHistoryFn addHistory = {});

  public Q_SLOTS:
    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* BuildOpenPage();
    QWidget* BuildSavePage();
    QWidget* BuildSaveAsPage();
    QTreeView* MakeTree(const char* name);
    QLabel* MakePanel(const char* name);
    QPushButton* MakeButton(const char* name, const char* caption);
    void TreeChanged(QTreeView* tree, const QModelIndex& index);
    void SelectFolder(QTreeView* tree, const std::filesystem::path& folder);
    void KeepChosenFolderInView();
    void Refresh();
    // Closes the dialog when the button's handler says so, else shows what it changed.
    void Finish(bool close);

    FileFormLogic logic_;
    Page page_;
    QFileSystemModel* folders_ = nullptr;
    QStackedWidget* pc_FileForm = nullptr;
    QTreeView *ftvp_file11 = nullptr, *ftvp_file21 = nullptr, *ftvp_file31 = nullptr;
    QLabel *pn_File11 = nullptr, *pn_File12 = nullptr, *pn_File21 = nullptr, *pn_File22 = nullptr;
    QLabel *pn_File31 = nullptr, *lbl_File31 = nullptr;
    QLineEdit* ed_File31 = nullptr;
    bool selecting_ = false;  // a folder is selected in code, not by the user
    // The tree whose folder was chosen in code: it keeps that folder in view while the folders
    // load in the background, until the user moves in it.
    QPointer<QTreeView> keepInView_;
    QTimer inViewTimer_;
};

}  // namespace tesk
