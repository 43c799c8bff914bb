#include "gui/reports/Tesk_allPrint.h"

#include <QDir>
#include <QEvent>
#include <QFileSystemModel>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QTreeView>
#include <memory>
#include <optional>
#include <vector>

#include "core/app/HistMenu.h"
#include "core/base/BaseSub.h"
#include "core/reports/AllPrintRun.h"
#include "core/state/ProjectState.h"
#include "gui/base/PagePrinter.h"
#include "gui/base/QtCanvas.h"
#include "gui/base/QtConvert.h"
#include "ui_Tesk_allPrint.h"

namespace tesk {
namespace {

constexpr int kNameColumn = 1, kFolderColumn = 2;

// The heading row and the slot numbers centred on the button face at the size that fits their
// cell; the other cells only when they hold a text, left-aligned a little below the middle. A
// folder too long for its cell keeps its end, where projects differ, and loses its middle.
class SlotCellDelegate final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QString text = index.data().toString();
        const QRect r = option.rect;
        painter->save();
        if (index.row() == 0 || index.column() == 0) {
            painter->fillRect(r, option.palette.button());
            int size = 0;
            {
                QtCanvas canvas(*painter);
                size = FitTextFont(canvas, r.left(), r.top(), r.right(), r.bottom(), text.toStdString());
            }
            QFont font = option.font;
            font.setPointSize(std::max(size + 1, 1));
            painter->setFont(font);
            painter->setPen(option.palette.buttonText().color());
            painter->drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text);
        } else if (!text.isEmpty()) {
            const bool selected = option.state & QStyle::State_Selected;
            painter->fillRect(r, selected ? option.palette.highlight() : option.palette.base());
            painter->setPen(selected ? option.palette.highlightedText().color()
                                     : option.palette.text().color());
            const QRect box = r.adjusted(2, 2, 0, 0);
            const QString shown = index.column() == kFolderColumn
                                      ? painter->fontMetrics().elidedText(text, Qt::ElideMiddle, box.width())
                                      : text;
            painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
        }
        painter->restore();
    }
};

// The tree elides a name too long for its row in the middle, where names that start alike
// differ; the whole name is the row's tooltip.
class FolderTreeModel final : public QFileSystemModel {
  public:
    using QFileSystemModel::QFileSystemModel;

    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::ToolTipRole && index.column() == 0) return fileName(index);
        return QFileSystemModel::data(index, role);
    }
};

}  // namespace

Tfm_All_Print_Form::Tfm_All_Print_Form(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::Tfm_All_Print_Form>()) {
    ui_->setupUi(this);
    setWindowTitle(QStringLiteral("実寸・定尺積算（TeskQD7W）"));
    QFont f = font();
    f.setFamily(QStringLiteral("ＭＳ Ｐゴシック"));
    f.setPixelSize(12);
    setFont(f);
    FormCreate();
}

Tfm_All_Print_Form::~Tfm_All_Print_Form() = default;

void Tfm_All_Print_Form::Execute(QWidget* parent) {
    Tfm_All_Print_Form form(parent);
    if (const QScreen* screen = form.screen()) {
        QRect frame = form.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        form.move(frame.topLeft());
    }
    form.exec();
}

void Tfm_All_Print_Form::FormCreate() {
    QTableWidget* grid = ui_->sgr_Prt_21;
    grid->setItemDelegate(new SlotCellDelegate(grid));
    grid->viewport()->installEventFilter(this);
    for (int r = 0; r <= kAllPrintSlots; ++r)
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem();
            // The heading row is fixed: it is never selected.
            item->setFlags(r == 0 ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            grid->setItem(r, c, item);
        }
    grid->item(0, kNameColumn)->setText(QStringLiteral("物件名"));
    grid->item(0, kFolderColumn)->setText(QStringLiteral("フォルダー名"));
    for (int r = 1; r <= kAllPrintSlots; ++r)
        grid->item(r, 0)->setText(ToQString(AllPrintList::SlotNumber(r)));
    grid->setCurrentCell(list_.Row(), kNameColumn);
    connect(grid, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 1) list_.SetRow(row);
    });

    folders_ = new FolderTreeModel(this);
    folders_->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    folders_->setRootPath(QString());
    QTreeView* tree = ui_->ftvp_file11;
    tree->setModel(folders_);
    tree->setTextElideMode(Qt::ElideMiddle);
    // A project's work folder holds the program's copy of it, never a project of its own.
    connect(folders_, &QAbstractItemModel::rowsInserted, this,
            [this, tree](const QModelIndex& parent, int first, int last) {
                for (int r = first; r <= last; ++r)
                    if (IsProjectWorkFolder(folders_->filePath(folders_->index(r, 0, parent)).toStdString(),
                                            AppState().MarkerFileName))
                        tree->setRowHidden(r, parent, true);
            });
    // The folders load in the background, and rows come in above the start folder's: it is kept in
    // view as they come, until the user takes the tree over.
    scrollTimer_ = new QTimer(this);
    scrollTimer_->setSingleShot(true);
    connect(scrollTimer_, &QTimer::timeout, this, &Tfm_All_Print_Form::ScrollTreeToStart);
    const auto later = [this] {
        if (scrollToStart_) scrollTimer_->start(0);
    };
    connect(folders_, &QFileSystemModel::directoryLoaded, this, later);
    connect(folders_, &QAbstractItemModel::rowsInserted, this, later);
    connect(folders_, &QAbstractItemModel::layoutChanged, this, later);
    tree->viewport()->installEventFilter(this);
    tree->installEventFilter(this);
    for (int c = 1; c < folders_->columnCount(); ++c) tree->hideColumn(c);
    connect(tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now) { ftvp_file11Click(now); });
    connect(tree, &QTreeView::clicked, this, &Tfm_All_Print_Form::ftvp_file11Click);
    connect(tree, &QTreeView::doubleClicked, this, &Tfm_All_Print_Form::ftvp_file11Click);

    connect(ui_->bt_File31, &QPushButton::clicked, this, &Tfm_All_Print_Form::bt_File31Click);
    connect(ui_->bt_File32, &QPushButton::clicked, this, &Tfm_All_Print_Form::bt_File32Click);
    connect(ui_->bt_File33, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->bt_File34, &QPushButton::clicked, this, &Tfm_All_Print_Form::bt_File34Click);
    connect(ui_->bt_File35, &QPushButton::clicked, this,
            [this] { RunPrintAction([this] { bt_File35Click(); }); });

    THistoryList history;
    LoadHistory(history, "TeskMenu\\HistoryFile");
    AllPrintFolder = AllPrintStartFolder(AppState().LastProjectFolder, history.Items());
    OpenTreeAt(AllPrintFolder);
}

bool Tfm_All_Print_Form::eventFilter(QObject* watched, QEvent* event) {
    // The grid's own size, known only once the layout has placed it.
    if (watched == ui_->sgr_Prt_21->viewport() && event->type() == QEvent::Resize) FormResize();
    const QEvent::Type type = event->type();
    if ((watched == ui_->ftvp_file11 || watched == ui_->ftvp_file11->viewport()) &&
        (type == QEvent::MouseButtonPress || type == QEvent::Wheel || type == QEvent::KeyPress))
        scrollToStart_ = false;
    return QDialog::eventFilter(watched, event);
}

void Tfm_All_Print_Form::FormResize() {
    QTableWidget* grid = ui_->sgr_Prt_21;
    const int a = grid->viewport()->width() / 11;
    grid->setColumnWidth(0, a);
    grid->setColumnWidth(kNameColumn, 4 * a);
    grid->setColumnWidth(kFolderColumn, 5 * a);
}

void Tfm_All_Print_Form::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ScrollTreeToStart();
}

void Tfm_All_Print_Form::ScrollTreeToStart() {
    if (!scrollToStart_ || !isVisible()) return;
    QTreeView* tree = ui_->ftvp_file11;
    const QModelIndex index = tree->currentIndex();
    if (!index.isValid()) return;
    tree->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void Tfm_All_Print_Form::OpenTreeAt(const std::string& folder) {
    if (folder.empty()) return;
    const QModelIndex index = folders_->index(ToQString(folder));
    if (!index.isValid()) return;
    QTreeView* tree = ui_->ftvp_file11;
    tree->setCurrentIndex(index);
    tree->expand(index);
    tree->scrollTo(index);
}

void Tfm_All_Print_Form::ftvp_file11Click(const QModelIndex& index) {
    if (!index.isValid()) return;
    AllPrintFolder = folders_->filePath(index).toStdString();
    const AllPrintFolderInfo info = ChosenFolderInfo(AllPrintFolder, AppState().MarkerFileName);
    ui_->pn_File12->setText(ToQString(info.FolderName));
    ui_->pn_File11->setText(ToQString(info.ProjectName));
    ui_->lbl_File11->setText(ToQString(info.Status));
    QPalette palette = ui_->grp_File30->palette();
    if (!info.Status.empty()) {
        palette.setColor(QPalette::Window, Qt::red);
        palette.setColor(QPalette::WindowText, Qt::white);
    }
    ui_->lbl_File11->setPalette(palette);
}

void Tfm_All_Print_Form::ShowList() {
    QTableWidget* grid = ui_->sgr_Prt_21;
    for (int r = 1; r <= kAllPrintSlots; ++r) {
        grid->item(r, kNameColumn)->setText(ToQString(list_.Slot(r).Name));
        grid->item(r, kFolderColumn)->setText(ToQString(list_.Slot(r).Folder));
        grid->item(r, kFolderColumn)->setToolTip(ToQString(list_.Slot(r).Folder));
    }
    grid->setCurrentCell(list_.Row(), kNameColumn);
}

void Tfm_All_Print_Form::bt_File31Click() {
    if (list_.Add(AllPrintFolder, AppState().MarkerFileName)) ShowList();
}

void Tfm_All_Print_Form::bt_File32Click() {
    const QList<QTableWidgetSelectionRange> ranges = ui_->sgr_Prt_21->selectedRanges();
    if (ranges.isEmpty()) return;
    list_.Remove(ranges.front().topRow(), ranges.front().bottomRow());
    ShowList();
}

void Tfm_All_Print_Form::bt_File34Click() {
    if (const std::optional<std::string> chosen = ChoosePrinter(this)) printer_ = *chosen;
}

void Tfm_All_Print_Form::bt_File35Click() {
    std::optional<AllPrintSums> sums = SumAllPrintProjects(list_);
    if (!sums) return;
    std::vector<PageDrawer> drawers;
    for (ReportPage& p : AllPrintPages(*sums)) {
        auto page = std::make_shared<const ReportPage>(std::move(p));
        drawers.emplace_back([page](Canvas& c) {
            MemoPrintSettings unused;  // the integrated head reads no print setting
            DrawReportPage(c, *page, unused);
        });
    }
    PrintPagesAtOnce(drawers, kAllPrintTitle, printer_);
}

}  // namespace tesk
