#include "gui/results/ResultQDunique1.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/base/Canvas.h"
#include "core/state/ProjectState.h"
#include "gui/base/PagePrinter.h"
#include "gui/base/QtConvert.h"
#include "gui/calc/CalcMenu1.h"

namespace tesk {
namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

constexpr std::array<const char*, 11> kTypeNames{"基礎", "基礎柱", "柱",     "梁",     "耐圧版", "スラブ",
                                                 "壁",   "階段",   "雑部１", "雑部２", "雑部３"};

void FillChecked(QListWidget* list, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        auto* item = new QListWidgetItem(ToQString(name), list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
}

void CheckAll(QListWidget* list, bool on) {
    for (int i = 0; i < list->count(); ++i) list->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

bool AllChecked(const QListWidget* list) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() != Qt::Checked) return false;
    return true;
}

}  // namespace

TResultQDunique::TResultQDunique(QWidget* parent) : QDialog(parent) {
    setWindowTitle(ToQString(Building().ProjectHeader.Name));
    auto* layout = new QVBoxLayout(this);
    for (const char* text :
         {"Ｔｅｓｋ集計結果表示・・・実寸計算の結果が表示されます。（部位別径別）",
          "最下行には定尺換算及びスパイラル計算の径毎集計が表示され、アップ率が表示されます。",
          "編集後の計算結果・・・任意にデータを修正した場合の集計結果を表示します。"})
        layout->addWidget(new QLabel(Q(text)));

    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    auto button = [&](const char* name, const char* caption, auto click) {
        auto* b = new QPushButton(Q(caption));
        b->setObjectName(Q(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, click);
        buttons->addWidget(b);
        return b;
    };
    button("Button3", "Ｔｅｓｋ集計結果表示", [this] { ShowTotals(); });
    Button8 = button("Button8", "集計範囲選択", [this] { Button8Click(); });
    button("btResultCon", "欄を広げる", [this] { Widen(10); });
    button("Button2", "欄を狭くする", [this] { Widen(-10); });
    button("Button4", "編集後の計算結果", [this] { Recompute(); });
    button("Button6", "印刷", [this] { RunPrintAction([this] { Print(); }); });
    button("Button7", "ＣＳＶ", [this] { Save(); });
    button("Button1", "データ保存", [this] { Save(); });
    button("Button5", "データ呼込", [this] { Load(); });
    buttons->addWidget(new QLabel(Q("１頁の項目数")));
    Edit1 = new QLineEdit(QStringLiteral("11"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    buttons->addWidget(Edit1);
    Label4 = new QLabel(Q("全部"));
    Label4->setObjectName(QStringLiteral("Label4"));
    buttons->addWidget(Label4);

    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);
    pnSelect = new QWidget;
    pnSelect->setObjectName(QStringLiteral("pnSelect"));
    auto* select = new QGridLayout(pnSelect);
    kaiSelect = new QListWidget;
    kaiSelect->setObjectName(QStringLiteral("kaiSelect"));
    BuiSelect = new QListWidget;
    BuiSelect->setObjectName(QStringLiteral("BuiSelect"));
    std::vector<std::string> floors;
    for (int32_t f = 1; f <= std::clamp(CalcMenu().FloorCount, 0, 100); ++f)
        floors.push_back(Building().FloorNames[static_cast<std::size_t>(f)]);
    FillChecked(kaiSelect, floors);
    FillChecked(BuiSelect, {kTypeNames.begin(), kTypeNames.end()});
    select->addWidget(kaiSelect, 0, 0, 1, 2);
    select->addWidget(BuiSelect, 2, 0, 1, 2);
    struct {
        const char* name;
        QListWidget* list;
        bool on;
        int row, col;
    } const checks[] = {{"Button10", kaiSelect, true, 1, 0},
                        {"Button11", kaiSelect, false, 1, 1},
                        {"Button13", BuiSelect, true, 3, 0},
                        {"Button14", BuiSelect, false, 3, 1}};
    for (const auto& c : checks) {
        auto* b = new QPushButton(Q(c.on ? "全チェック" : "全クリア"));
        b->setObjectName(Q(c.name));
        b->setAutoDefault(false);
        QListWidget* list = c.list;
        const bool on = c.on;
        connect(b, &QPushButton::clicked, this, [list, on] { CheckAll(list, on); });
        select->addWidget(b, c.row, c.col);
    }
    pnSelect->setFixedWidth(0);
    pnSelect->hide();
    body->addWidget(pnSelect);

    sgrMainDisplay = new QTableWidget(this);
    sgrMainDisplay->setObjectName(QStringLiteral("sgrMainDisplay"));
    sgrMainDisplay->horizontalHeader()->hide();
    sgrMainDisplay->verticalHeader()->hide();
    sgrMainDisplay->setFont(QFont(Q("ＭＳ ゴシック")));
    body->addWidget(sgrMainDisplay, 1);
    ShowTotals();
}

void TResultQDunique::Execute(QWidget* parent) {
    TResultQDunique form(parent);
    SizeToScreen(&form, kFitScreenWidth, kFitScreenHeight);
    form.exec();
}

RebarTotalsSelection TResultQDunique::Selection() const {
    RebarTotalsSelection s{};
    for (int i = 0; i < kaiSelect->count() && i < 100; ++i)
        s.Floors[static_cast<std::size_t>(i + 1)] = kaiSelect->item(i)->checkState() == Qt::Checked;
    for (int i = 0; i < BuiSelect->count() && i < 11; ++i)
        s.Types[static_cast<std::size_t>(i + 1)] = BuiSelect->item(i)->checkState() == Qt::Checked;
    return s;
}

void TResultQDunique::ShowTotals() {
    if (!ShowRebarTotals(grid_, CalcMenu(), Selection(), spirals_, AppState().WorkDir, AppState().ProgDir))
        return;
    const int n = grid_.Diameters();
    const int width = sgrMainDisplay->width() > 0 ? sgrMainDisplay->width() : 800;
    columnWidth_ = n < 20 ? (width - 30) / 20 + 20 : (width - 30) / (n + 3);
    ShowGrid();
}

void TResultQDunique::ShowGrid() {
    const int columns = grid_.Diameters() + 2;
    sgrMainDisplay->clear();
    sgrMainDisplay->setRowCount(kTotalsGridRows);
    sgrMainDisplay->setColumnCount(columns);
    for (int r = 0; r < kTotalsGridRows; ++r)
        for (int c = 0; c < columns; ++c)
            sgrMainDisplay->setItem(
                r, c,
                new QTableWidgetItem(
                    ToQString(grid_.Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])));
    sgrMainDisplay->setColumnWidth(0, 100);
    for (int c = 1; c < columns; ++c) sgrMainDisplay->setColumnWidth(c, columnWidth_);
}

RebarTotalsGrid TResultQDunique::GridShown() const {
    RebarTotalsGrid g = grid_;
    for (int r = 0; r < sgrMainDisplay->rowCount() && r < kTotalsGridRows; ++r)
        for (int c = 0; c < sgrMainDisplay->columnCount() && c < grid_.TotalColumn() + 1; ++c)
            if (const QTableWidgetItem* item = sgrMainDisplay->item(r, c))
                g.Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                    item->text().toStdString();
    return g;
}

void TResultQDunique::Button8Click() {
    const bool open = pnSelect->isHidden();
    pnSelect->setVisible(open);
    pnSelect->setFixedWidth(open ? 120 : 0);
    Button8->setText(Q(open ? "決定・閉じる" : "集計範囲選択"));
    Label4->setText(Q(AllChecked(kaiSelect) && AllChecked(BuiSelect) ? "全部" : "一部"));
}

void TResultQDunique::Widen(int by) {
    columnWidth_ = std::max(10, columnWidth_ + by);
    for (int c = 1; c < sgrMainDisplay->columnCount(); ++c) sgrMainDisplay->setColumnWidth(c, columnWidth_);
}

void TResultQDunique::Recompute() {
    RebarTotalsGrid g = GridShown();
    if (!RecomputeEdited(g)) return;
    grid_ = std::move(g);
    ShowGrid();
}

void TResultQDunique::Print() {
    const std::optional<std::string> printer = ChoosePrinter(this);
    if (!printer) return;
    if (Edit1->text().trimmed().isEmpty()) Edit1->setText(QStringLiteral("11"));
    const std::vector<StockSheet> sheets = RebarTotalsSheets(GridShown(), Edit1->text().toStdString());
    std::vector<PageDrawer> pages(sheets.begin(), sheets.end());
    PrintPagesAtOnce(pages, Building().ProjectHeader.Name + "部位別径別集計表", *printer);
}

void TResultQDunique::Save() { SaveRebarTotals(GridShown(), AppState().WorkDir); }

void TResultQDunique::Load() {
    RebarTotalsGrid g = GridShown();
    if (!LoadRebarTotals(g, AppState().WorkDir)) return;
    grid_ = std::move(g);
    ShowGrid();
}

}  // namespace tesk
