#include "gui/app/FileInOut.h"

#include <QFileSystemModel>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include "core/state/ProjectState.h"
#include "gui/base/QtConvert.h"

namespace tesk {
namespace fs = std::filesystem;
namespace {

void Show(QLabel* label, const PanelText& panel) {
    label->setText(ToQString(panel.text));
    label->setStyleSheet(panel.alert ? "color: white; background-color: red;" : "");
}

}  // namespace

TFileForm::TFileForm(QWidget* parent, Page page, FileFormLogic::AddHistoryFn addHistory)
    : QDialog(parent), logic_(std::move(addHistory)), page_(page) {
    setFixedSize(305, 427);
    folders_ = new QFileSystemModel(this);
    folders_->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    folders_->setRootPath(QDir::rootPath());
    // Loaded folders insert and sort their rows later, which moves the chosen folder.
    inViewTimer_.setSingleShot(true);
    inViewTimer_.setInterval(0);
    connect(&inViewTimer_, &QTimer::timeout, this, &TFileForm::KeepChosenFolderInView);
    auto later = [this] {
        if (keepInView_) inViewTimer_.start();
    };
    connect(folders_, &QFileSystemModel::rowsInserted, this, later);
    connect(folders_, &QFileSystemModel::layoutChanged, this, later);
    connect(folders_, &QFileSystemModel::directoryLoaded, this, later);

    pc_FileForm = new QStackedWidget(this);
    pc_FileForm->setObjectName("pc_FileForm");
    pc_FileForm->addWidget(BuildOpenPage());
    pc_FileForm->addWidget(BuildSavePage());
    pc_FileForm->addWidget(BuildSaveAsPage());
    pc_FileForm->setCurrentIndex(page);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pc_FileForm);
}

int TFileForm::Execute(QWidget* parent, Page page, const QString& caption,
                       FileFormLogic::AddHistoryFn addHistory) {
    TFileForm form(parent, page, std::move(addHistory));
    form.setWindowTitle(caption);
    form.exec();
    return AppState().FileDialogResult;
}

QTreeView* TFileForm::MakeTree(const char* name) {
    auto* tree = new QTreeView;
    tree->setObjectName(name);
    tree->setModel(folders_);
    for (int column = 1; column < folders_->columnCount(); ++column) tree->hideColumn(column);
    tree->header()->hide();
    connect(tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, tree](const QModelIndex& index) { TreeChanged(tree, index); });
    connect(tree, &QTreeView::clicked, this,
            [this, tree](const QModelIndex& index) { TreeChanged(tree, index); });
    connect(tree, &QTreeView::doubleClicked, this,
            [this, tree](const QModelIndex& index) { TreeChanged(tree, index); });
    auto userMoved = [this] {
        if (!selecting_) keepInView_ = nullptr;
    };
    connect(tree, &QTreeView::expanded, this, userMoved);
    connect(tree, &QTreeView::collapsed, this, userMoved);
    connect(tree->verticalScrollBar(), &QScrollBar::actionTriggered, this, userMoved);
    return tree;
}

QLabel* TFileForm::MakePanel(const char* name) {
    auto* panel = new QLabel;
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setMinimumHeight(21);
    return panel;
}

QPushButton* TFileForm::MakeButton(const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromUtf8(caption));
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

namespace {

QLabel* Caption(const char* text) { return new QLabel(QString::fromUtf8(text)); }

// The lower group of the open and save pages: project name and folder name.
QFrame* FolderGroup(QLabel* projectName, QLabel* folderName) {
    auto* group = new QFrame;
    group->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* grid = new QGridLayout(group);
    grid->addWidget(Caption("物件名"), 0, 0);
    grid->addWidget(projectName, 1, 0);
    grid->addWidget(Caption("ﾌｫﾙﾀﾞｰ名"), 2, 0);
    grid->addWidget(folderName, 3, 0);
    return group;
}

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (auto* b : buttons) row->addWidget(b);
    return row;
}

}  // namespace

QWidget* TFileForm::BuildOpenPage() {
    auto* page = new QWidget;
    page->setObjectName("tbs_Page10");
    ftvp_file11 = MakeTree("ftvp_file11");
    pn_File11 = MakePanel("pn_File11");
    pn_File12 = MakePanel("pn_File12");
    auto* open = MakeButton("bt_File11", "開く");
    auto* cancel = MakeButton("bt_File12", "ｷｬﾝｾﾙ");
    connect(open, &QPushButton::clicked, this, [this] { Finish(logic_.Open()); });
    connect(cancel, &QPushButton::clicked, this, [this] { Finish(logic_.Cancel()); });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Caption("物件の存在する場所を指定して下さい。"));
    layout->addWidget(ftvp_file11, 1);
    layout->addWidget(FolderGroup(pn_File11, pn_File12));
    layout->addLayout(ButtonRow({open, cancel}));
    return page;
}

QWidget* TFileForm::BuildSavePage() {
    auto* page = new QWidget;
    page->setObjectName("tbs_Page20");
    ftvp_file21 = MakeTree("ftvp_file21");
    pn_File21 = MakePanel("pn_File21");
    pn_File22 = MakePanel("pn_File22");
    auto* save = MakeButton("bt_File21", "保存");
    auto* cancel = MakeButton("bt_File22", "ｷｬﾝｾﾙ");
    auto* packed = MakeButton("bt_File23", "圧縮保存");
    connect(save, &QPushButton::clicked, this, [this] { Finish(logic_.Save(false)); });
    connect(cancel, &QPushButton::clicked, this, [this] { Finish(logic_.Cancel()); });
    connect(packed, &QPushButton::clicked, this, [this] { Finish(logic_.Save(true)); });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Caption("保存するタイプを選択して下さい"));
    layout->addWidget(ftvp_file21, 1);
    layout->addWidget(FolderGroup(pn_File21, pn_File22));
    layout->addLayout(ButtonRow({save, cancel, packed}));
    return page;
}

QWidget* TFileForm::BuildSaveAsPage() {
    auto* page = new QWidget;
    page->setObjectName("tbs_Page30");
    ftvp_file31 = MakeTree("ftvp_file31");
    lbl_File31 = new QLabel;
    lbl_File31->setObjectName("lbl_File31");
    lbl_File31->setAlignment(Qt::AlignCenter);
    lbl_File31->setAutoFillBackground(true);
    // The longest notice, an existing project's name, takes two lines of the fixed width; the
    // room stays so that the tree does not jump as notices come and go. It is measured on
    // Japanese text, whose glyphs may come from a taller font than the label's own.
    lbl_File31->setWordWrap(true);
    lbl_File31->setText(QStringLiteral("物\n物"));
    lbl_File31->setMinimumHeight(lbl_File31->sizeHint().height());
    lbl_File31->clear();
    pn_File31 = MakePanel("pn_File31");
    ed_File31 = new QLineEdit;
    ed_File31->setObjectName("ed_File31");
    connect(ed_File31, &QLineEdit::textEdited, this, [this](const QString& text) {
        logic_.NameChanged(text.toStdString());
        Refresh();
    });
    auto* save = MakeButton("bt_File31", "保存");
    auto* cancel = MakeButton("bt_File32", "ｷｬﾝｾﾙ");
    auto* packed = MakeButton("bt_File33", "圧縮保存");
    connect(save, &QPushButton::clicked, this, [this] { Finish(logic_.SaveAs(false)); });
    connect(cancel, &QPushButton::clicked, this, [this] { Finish(logic_.Cancel()); });
    connect(packed, &QPushButton::clicked, this, [this] { Finish(logic_.SaveAs(true)); });

    auto* group = new QFrame;
    group->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->addWidget(lbl_File31, 0, 0);
    grid->addWidget(Caption("物件名"), 1, 0);
    grid->addWidget(pn_File31, 2, 0);
    auto* folderCaption = Caption("ﾌｫﾙﾀﾞｰ名　（指定したﾌｫﾙﾀﾞｰの中に作成します。）");
    folderCaption->setWordWrap(true);
    grid->addWidget(folderCaption, 3, 0);
    grid->addWidget(ed_File31, 4, 0);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Caption("保存する場所を指定して下さい。"));
    layout->addWidget(ftvp_file31, 1);
    layout->addWidget(group);
    layout->addLayout(ButtonRow({save, cancel, packed}));
    return page;
}

void TFileForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    logic_.FormShow(page_);
    switch (page_) {
        case tbs_Page10:
            SelectFolder(ftvp_file11, logic_.OpenPageFolder);
            break;
        case tbs_Page20:
            SelectFolder(ftvp_file21, logic_.SavePageFolder);
            break;
        case tbs_Page30:
            SelectFolder(ftvp_file31, logic_.SaveAsPageFolder);
            break;
    }
    Refresh();
}

void TFileForm::done(int result) {
    logic_.FormClose();
    QDialog::done(result);
}

void TFileForm::SelectFolder(QTreeView* tree, const fs::path& folder) {
    const QModelIndex index = folders_->index(ToQString(folder.string()));
    if (!index.isValid()) return;
    selecting_ = true;
    tree->setCurrentIndex(index);
    tree->scrollTo(index);
    selecting_ = false;
    keepInView_ = tree;
}

void TFileForm::KeepChosenFolderInView() {
    if (!keepInView_) return;
    selecting_ = true;
    keepInView_->scrollTo(keepInView_->currentIndex());
    selecting_ = false;
}

void TFileForm::TreeChanged(QTreeView* tree, const QModelIndex& index) {
    if (selecting_ || !index.isValid()) return;
    keepInView_ = nullptr;
    const fs::path folder = folders_->filePath(index).toStdString();
    if (tree == ftvp_file11)
        logic_.ChooseOpenFolder(folder);
    else if (tree == ftvp_file21)
        logic_.ChooseSaveFolder(folder);
    else
        logic_.ChooseSaveAsFolder(folder);
    Refresh();
}

void TFileForm::Refresh() {
    Show(pn_File11, logic_.pn_File11);
    Show(pn_File12, logic_.pn_File12);
    Show(pn_File21, logic_.pn_File21);
    Show(pn_File22, logic_.pn_File22);
    Show(pn_File31, logic_.pn_File31);
    Show(lbl_File31, logic_.lbl_File31);
    const QString name = ToQString(logic_.ed_File31);
    if (ed_File31->text() != name) ed_File31->setText(name);
}

void TFileForm::Finish(bool close) {
    if (close)
        done(AppState().FileDialogResult == kDialogCancelled ? QDialog::Rejected : QDialog::Accepted);
    else
        Refresh();
}

}  // namespace tesk
