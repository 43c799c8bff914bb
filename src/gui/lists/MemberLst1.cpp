#include "gui/lists/MemberLst1.h"

#include <QHeaderView>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <exception>

#include "core/base/FileErrorText.h"
#include "core/base/Messages.h"
#include "core/lists/LstEntry.h"
#include "core/lists/LstPrint.h"
#include "core/shiyo/ShiyoData.h"
#include "core/shiyo/ShiyoFiles.h"
#include "core/state/ProjectState.h"
#include "gui/base/PagePrinter.h"
#include "gui/base/QtConvert.h"
#include "ui_MemberLst1.h"

namespace tesk {
namespace {

constexpr int kGridCols = 30;
constexpr const char* kPdfStem = "リスト一覧";

// The concrete type names of the project's specification sheet; empty names when it has none.
ConcreteTypeNames ConcreteNames() {
    ShiyoData shiyo;
    ReadShiyoTypeFiles(shiyo, AppState().WorkDir);
    ConcreteTypeNames names;
    std::copy(shiyo.Types.ConcreteNames.begin(), shiyo.Types.ConcreteNames.end(), names.begin());
    return names;
}

// Runs a step that reads or writes the list files; a file that fails shows its message.
template <class F>
void WithFiles(F&& step) {
    try {
        step();
    } catch (const FileError& e) {
        ShowFileError(e);
    }
}

}  // namespace

TMemberLst::TMemberLst(ListMenu& lists, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TMemberLst>()), m_(lists) {
    ui_->setupUi(this);
    QTableWidget* grid = ui_->sgrMember;
    grid->setColumnCount(kGridCols);
    grid->setRowCount(kOverviewRows);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::ContiguousSelection);

    auto* menu = new QMenuBar(this);
    layout()->setMenuBar(menu);
    QMenu* copy = menu->addMenu(QStringLiteral("コピー"));
    copy->setObjectName(QStringLiteral("N1"));
    auto item = [this](QMenu* parentMenu, const char* name, const char* caption, auto handler) {
        QAction* a = parentMenu->addAction(ToQString(caption));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, handler);
    };
    item(copy, "N3", "コピー元範囲指定", &TMemberLst::N3Click);
    item(copy, "N4", "コピー先へコピー実行", &TMemberLst::N4Click);
    QMenu* erase = menu->addMenu(QStringLiteral("抹消"));
    erase->setObjectName(QStringLiteral("N2"));
    item(erase, "N5", "抹消  中止", &TMemberLst::N5Click);
    item(erase, "N6", "抹消  実行", &TMemberLst::N6Click);
    QMenu* print = menu->addMenu(QStringLiteral("印刷"));
    print->setObjectName(QStringLiteral("Print1"));
    for (const LstPrintCommand& command : kLstPrintCommands) {
        // Separators after the all-kinds and the all-floors items.
        if (command.Item == std::string_view("N11") || command.Item == std::string_view("N15"))
            print->addSeparator();
        // The scope and the items stand in two columns: the blanks that line them up in the
        // caption do not with a proportional font.
        const QString caption = ToQString(command.Caption);
        const int blanks = caption.indexOf(QChar(0x3000));
        QAction* a = print->addAction(
            blanks < 0 ? caption : caption.left(blanks) + QLatin1Char('\t') + caption.mid(blanks).trimmed());
        a->setObjectName(QString::fromLatin1(command.Item));
        connect(a, &QAction::triggered, this, [this, &command] { PrintClick(command); });
    }

    // The pages are the tabs only: the grid below them is the page of every kind.
    ui_->pcMember->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    ui_->pcMember->setFixedHeight(ui_->pcMember->tabBar()->sizeHint().height());
    connect(ui_->pcMember, &QTabWidget::currentChanged, this, &TMemberLst::pcMemberChange);
    connect(ui_->bbUpM, &QPushButton::clicked, this, &TMemberLst::bbUpMClick);
    connect(ui_->bbDownM, &QPushButton::clicked, this, &TMemberLst::bbDownMClick);
}

TMemberLst::~TMemberLst() = default;

void TMemberLst::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TMemberLst::FormShow() {
    setWindowState(windowState() | Qt::WindowMaximized);
    // A type without a page (the void slab) opens the column page.
    const int page = m_.LstKind >= kLstFooting && m_.LstKind <= kLstBaseColumn ? m_.LstKind - 1 : 1;
    {
        const QSignalBlocker block(ui_->pcMember);
        ui_->pcMember->setCurrentIndex(page);
    }
    m_.LstKind = ui_->pcMember->currentIndex() + 1;
    FillMemberGrid();
}

void TMemberLst::FillMemberGrid() {
    OverviewFill fill;
    WithFiles([&] { fill = tesk::FillMemberGrid(m_, v_); });
    ui_->edRegNum->setText(QString::number(fill.Count));
    for (QWidget* w : {static_cast<QWidget*>(ui_->edfloorM), static_cast<QWidget*>(ui_->bbDownM),
                       static_cast<QWidget*>(ui_->bbUpM)})
        w->setEnabled(fill.FloorEnabled);
    ui_->edfloorM->setText(ToQString(fill.FloorText));
    QTableWidget* grid = ui_->sgrMember;
    auto put = [grid](int32_t index, const QString& text) {
        const OverviewCell cell = OverviewCellOf(index);
        if (cell.Col > kGridCols) return;  // no cell in the grid
        QTableWidgetItem* item = grid->item(cell.Row - 1, cell.Col - 1);
        if (!item) grid->setItem(cell.Row - 1, cell.Col - 1, item = new QTableWidgetItem);
        item->setText(text);
    };
    for (int32_t i = 0; i < fill.Count; ++i) put(i, ToQString(fill.Names[static_cast<std::size_t>(i)]));
    for (int32_t i = fill.Count; i < kOverviewCleared; ++i) put(i, QString());
    ui_->edChoufuku->setText(v_.HasDuplicateNames ? ToQString(kDuplicateNames) : QString());
    ui_->edChoufuku->setFixedWidth(v_.HasDuplicateNames ? 105 : 0);
    ui_->edChoufuku->setVisible(v_.HasDuplicateNames);
}

CellBlock TMemberLst::SelectedBlock() const {
    const QList<QTableWidgetSelectionRange> ranges = ui_->sgrMember->selectedRanges();
    if (ranges.isEmpty()) {
        const int row = ui_->sgrMember->currentRow(), col = ui_->sgrMember->currentColumn();
        if (row < 0 || col < 0) return {};
        return {col + 1, col + 1, row + 1, row + 1};
    }
    const QTableWidgetSelectionRange& r = ranges.first();
    return {r.leftColumn() + 1, r.rightColumn() + 1, r.topRow() + 1, r.bottomRow() + 1};
}

void TMemberLst::SelectFirstCell() {
    QTableWidget* grid = ui_->sgrMember;
    grid->clearSelection();
    grid->setCurrentCell(0, 0);
}

void TMemberLst::pcMemberChange(int index) {
    m_.LstKind = index + 1;
    ApplyOverviewFloorRule(m_.LstKind);
    FillMemberGrid();
}

void TMemberLst::bbUpMClick() {
    StepOverviewFloorUp(m_.LstKind);
    FillMemberGrid();
}

void TMemberLst::bbDownMClick() {
    StepOverviewFloorDown(m_.LstKind);
    FillMemberGrid();
}

void TMemberLst::N3Click() { MarkCopyBlock(v_, SelectedBlock()); }

void TMemberLst::N4Click() {
    WithFiles([this] { CopyMarkedBlock(m_, v_); });
    FillMemberGrid();
}

void TMemberLst::N5Click() { SelectFirstCell(); }

void TMemberLst::N6Click() {
    WithFiles([this] { EraseBlock(m_, v_, SelectedBlock()); });
    FillMemberGrid();
    SelectFirstCell();
}

void TMemberLst::PrintClick(const LstPrintCommand& command) {
    const std::optional<std::string> chosen = ChoosePrinter(this);
    if (!chosen) return;
    const std::string question = LstPrintQuestion(command, m_.LstKind);
    if (Messages().Ask(question, MsgButtons::OkCancel, MsgResult::Ok) != MsgResult::Ok) return;
    RunPrintAction([&] {
        const std::vector<LstPrintPage> pages = RunLstPrintCommand(m_, command, m_.LstKind);
        PrintPagesAtOnce(LstPageDrawers(m_, pages, ConcreteNames()), kPdfStem, *chosen);
    });
}

}  // namespace tesk
