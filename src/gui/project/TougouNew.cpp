#include "gui/project/TougouNew.h"

#include <QFileSystemModel>
#include <QListWidget>
#include <QShowEvent>

#include "core/state/ProjectState.h"
#include "gui/base/QtConvert.h"
#include "ui_TougouNew.h"

namespace tesk {

namespace {

constexpr MergeList kLists[] = {MergeList::Fsz,   MergeList::List, MergeList::CList,
                                MergeList::GList, MergeList::Opt,  MergeList::Extra};

}  // namespace

TTougouform::TTougouform(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TTougouform>()) {
    ui_->setupUi(this);
    lists_ = {ui_->clbFsz, ui_->clbList, ui_->clbCList, ui_->clbGList, ui_->clbOpt, ui_->clbExtra};
    folders_ = new QFileSystemModel(this);
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    ui_->DirectoryListBox1->setModel(folders_);
    for (int c = 1; c < folders_->columnCount(); ++c) ui_->DirectoryListBox1->hideColumn(c);
    connect(ui_->DirectoryListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now) { DirectoryListBox1Change(now); });
    for (MergeList l : kLists) {
        QListWidget* list = List(l);
        connect(list, &QListWidget::itemChanged, this,
                [this, l](QListWidgetItem* item) { ItemClicked(l, item); });
    }
    connect(ui_->Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(ui_->Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

TTougouform::~TTougouform() = default;

int TTougouform::Execute(QWidget* parent) {
    TTougouform form(parent);
    return form.exec();
}

void TTougouform::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TTougouform::FormShow() {
    // One folder tree, from the program folder.
    const QString start = ToQString(AppState().ProgDir.string());
    folders_->setRootPath(start);
    const QModelIndex root = folders_->index(start);
    ui_->DirectoryListBox1->setCurrentIndex(root);
    ui_->DirectoryListBox1->expand(root);
    DirectoryListBox1Change(root);
    ticks_ = NewMergeTicks(Building().FloorCount);
    showing_ = true;
    for (MergeList l : kLists) {
        QListWidget* list = List(l);
        list->clear();
        for (const auto& text : MergeListItems(l, Building().FloorCount)) {
            auto* item = new QListWidgetItem(ToQString(text), list);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            item->setCheckState(Qt::Unchecked);
        }
    }
    showing_ = false;
}

void TTougouform::DirectoryListBox1Change(const QModelIndex& index) {
    const QString folder =
        index.isValid() ? folders_->filePath(index) : ToQString(AppState().ProgDir.string());
    ui_->Edit1->setText(folder);
    sourceDir_ = std::filesystem::path(folder.toStdString());
}

void TTougouform::ItemClicked(MergeList list, QListWidgetItem* item) {
    if (showing_) return;
    ClickMergeTick(ticks_, list, List(list)->row(item), item->checkState() == Qt::Checked);
    ShowTicks();
}

void TTougouform::ShowTicks() {
    showing_ = true;
    for (MergeList l : kLists) {
        QListWidget* list = List(l);
        const auto& ticks = ticks_[l];
        for (int i = 0; i < list->count() && i < static_cast<int>(ticks.size()); ++i)
            list->item(i)->setCheckState(ticks[static_cast<std::size_t>(i)] ? Qt::Checked : Qt::Unchecked);
    }
    showing_ = false;
}

void TTougouform::Button1Click() { RunMerge(ticks_, sourceDir_, AppState().WorkDir); }

void TTougouform::Button2Click() {
    ClearMergeTicks(ticks_);
    ShowTicks();
}

}  // namespace tesk
