#include "gui/results/teskResult.h"

#include <QCheckBox>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/base/Messages.h"
#include "core/results/CheckListOutput.h"
#include "core/state/ProjectState.h"
#include "gui/base/FormParts.h"
#include "gui/base/PagePrinter.h"
#include "gui/base/QtConvert.h"
#include "gui/calc/CalcMenu1.h"

namespace tesk {
namespace {

constexpr const char* kCheckListFailedMessage = "チェックリストを作成できませんでした。";

QString Q(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TteskResultCheck::TteskResultCheck(QWidget* parent) : QDialog(parent) {
    setWindowTitle(ToQString(Building().ProjectHeader.Name));
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    auto button = [&](const char* name, const char* caption, std::function<void()> click) {
        auto* b = new QPushButton(Q(caption));
        b->setObjectName(Q(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [click] { RunGuarded(click, kCheckListFailedMessage); });
        buttons->addWidget(b);
    };
    button("btResultCon", "コンクリート", [this] { ShowKind(CheckTableKind::Concrete); });
    button("Button2", "型枠", [this] { ShowKind(CheckTableKind::Formwork); });
    button("Button3", "鉄筋", [this] { ShowKind(CheckTableKind::Rebar); });
    button("Button4", "圧接", [this] { ShowKind(CheckTableKind::Welds); });
    button("Button1", "部材数", [this] { ShowKind(CheckTableKind::MemberCounts); });
    button("Button5", "部材面積･部材長さ", [this] { ShowSizes(); });
    CheckBox1 = new QCheckBox(Q("梁長と壁長を内法で表示"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    connect(CheckBox1, &QCheckBox::clicked, this,
            [this] { RunGuarded([this] { ShowSizes(); }, kCheckListFailedMessage); });
    CheckBox1->hide();
    buttons->addWidget(CheckBox1);
    button("Button6", "印刷", [this] { RunPrintAction([this] { Print(); }); });
    button("Button7", "ＣＳＶ", [this] { WriteCsv(); });
    buttons->addStretch(1);

    auto* note = new QLabel(Q(kCheckListNote));
    note->setObjectName(QStringLiteral("Label12"));
    layout->addWidget(note);
    Label1 = new QLabel;
    Label1->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(Label1);

    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);
    sgrMainDisplay = new QTableWidget(this);
    sgrMainDisplay->setObjectName(QStringLiteral("sgrMainDisplay"));
    sgrMainDisplay->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgrMainDisplay->horizontalHeader()->hide();
    sgrMainDisplay->verticalHeader()->hide();
    // The spacer columns are one pixel wide; the style's least section width would widen them.
    sgrMainDisplay->horizontalHeader()->setMinimumSectionSize(1);
    sgrMainDisplay->setFont(QFont(Q("ＭＳ ゴシック")));
    body->addWidget(sgrMainDisplay, 1);
    Panel3 = new QWidget;
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto* panel = new QVBoxLayout(Panel3);
    for (std::size_t i = 0; i < PanelLabels.size(); ++i) {
        PanelLabels[i] = new QLabel;
        PanelLabels[i]->setObjectName(QStringLiteral("Label%1").arg(i + 2));
        PanelLabels[i]->setWordWrap(true);
        panel->addWidget(PanelLabels[i]);
    }
    panel->addStretch(1);
    Panel3->hide();
    body->addWidget(Panel3);
}

void TteskResultCheck::Execute(QWidget* owner) {
    TteskResultCheck form(owner);
    SizeToScreen(&form, kFitScreenWidth, kFitScreenHeight);
    form.exec();
}

void TteskResultCheck::ShowKind(CheckTableKind kind) {
    CheckBox1->hide();
    Panel3->hide();
    if (kind == CheckTableKind::MemberCounts) {
        ShowTable(ShowMemberCounts(CalcMenu(), AppState().WorkDir));
        return;
    }
    Label1->clear();
    if (std::optional<CheckTable> t = ShowQuantityTable(CalcMenu(), kind)) ShowTable(std::move(*t));
}

void TteskResultCheck::ShowSizes() {
    // The panel takes its place first: the columns share what the grid keeps beside it.
    Panel3->setFixedWidth(std::max(1, width() / 6));
    Panel3->show();
    CheckBox1->show();
    layout()->activate();
    ShowTable(ShowMemberSizes(CalcMenu(), CheckBox1->isChecked(), AppState().WorkDir));
    for (std::size_t i = 0; i < table_.Averages.size(); ++i) {
        PanelLabels[2 * i]->setText(ToQString(table_.Averages[i].first));
        PanelLabels[2 * i + 1]->setText(ToQString(table_.Averages[i].second));
    }
}

void TteskResultCheck::ShowTable(CheckTable t) {
    table_ = std::move(t);
    Label1->setText(ToQString(table_.Note));
    sgrMainDisplay->clear();
    sgrMainDisplay->setRowCount(table_.Rows());
    sgrMainDisplay->setColumnCount(table_.Columns());
    for (int r = 0; r < table_.Rows(); ++r)
        for (int c = 0; c < table_.Columns(); ++c)
            sgrMainDisplay->setItem(
                r, c,
                new QTableWidgetItem(
                    ToQString(table_.Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])));
    const int width = sgrMainDisplay->width() > 0 ? sgrMainDisplay->width() : 800;
    const int columnWidth = std::max(10, table_.ColumnWidth(width));
    // The even share of the grid, wider where a text needs it (a "100.00%" is never cut).
    sgrMainDisplay->resizeColumnsToContents();
    for (int c = 0; c < table_.Columns(); ++c)
        sgrMainDisplay->setColumnWidth(c, std::max(columnWidth, sgrMainDisplay->columnWidth(c)));
    for (int32_t c : table_.Spacers) sgrMainDisplay->setColumnWidth(c, 1);
    if (table_.Rows() > 2)
        sgrMainDisplay->scrollToItem(sgrMainDisplay->item(2, 1), QAbstractItemView::PositionAtTop);
}

void TteskResultCheck::Print() {
    if (Messages().Show(MsgKind::Question, kCheckListPrintQuestion, MsgButtons::YesCancel, MsgResult::Yes) !=
        MsgResult::Yes)
        return;
    const std::vector<CheckListPage> sheets = CheckListPages(table_, Building().ProjectHeader.Name);
    if (sheets.empty()) return;
    std::vector<PageDrawer> pages(sheets.begin(), sheets.end());
    PrintPagesAtOnce(pages, Building().ProjectHeader.Name + "チェックリスト");
}

void TteskResultCheck::WriteCsv() {
    if (Messages().Show(MsgKind::Question, kCheckListCsvQuestion, MsgButtons::YesCancel, MsgResult::Yes) !=
        MsgResult::Yes)
        return;
    WriteCheckListCsv(table_, Building().ProjectHeader.Name, AppState().WorkDir);
}

void RegisterCheckListWindow() {
    CalcWindowOpeners()["TteskResultCheck"] = [](QWidget* owner) { TteskResultCheck::Execute(owner); };
}

}  // namespace tesk
