#include "gui/results/AvailableData.h"

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/calc/CalcMenu.h"
#include "core/results/SlabEdgeList.h"
#include "core/state/ProjectState.h"
#include "gui/base/FormParts.h"
#include "gui/base/QtConvert.h"
#include "gui/calc/CalcMenu1.h"

namespace tesk {
namespace {

constexpr const char* kReferenceDataFailedMessage = "参考データを処理できませんでした。";

QString Q(const char* s) { return QString::fromUtf8(s); }

// Asked for once, the list stays asked for while the program runs.
bool& EdgeListShown() {
    static bool shown = false;
    return shown;
}

bool IsEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

TTeskAvailable::TTeskAvailable(QWidget* parent) : QDialog(parent) {
    setWindowTitle(ToQString(Building().ProjectHeader.Name));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QGridLayout;
    layout->addLayout(bar);
    auto label = [&](const char* name, const char* text, int row, int col) {
        auto* l = new QLabel(Q(text));
        l->setObjectName(Q(name));
        bar->addWidget(l, row, col);
    };
    auto button = [&](const char* name, const char* caption, std::function<void()> click, int row, int col) {
        auto* b = new QPushButton(Q(caption));
        b->setObjectName(Q(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, click] { Guarded(click); });
        bar->addWidget(b, row, col);
        return b;
    };
    label("Label4", "スラブ接続梁長の活用", 0, 0);
    button(
        "btResultCon", "スラブ接続梁長",
        [this] {
            EdgeListShown() = true;
            ShowList();
        },
        1, 0);
    label("Label5", "階指定", 0, 1);
    cbMemoFlA = new QComboBox;
    cbMemoFlA->setObjectName(QStringLiteral("cbMemoFlA"));
    bar->addWidget(cbMemoFlA, 1, 1);
    label("Label7", "項目指定", 0, 2);
    cbItems = new QComboBox;
    cbItems->setObjectName(QStringLiteral("cbItems"));
    bar->addWidget(cbItems, 1, 2);
    label("Label2", "Bの値ｍ", 0, 3);
    edNomikomi = new QLineEdit(Q(kEdgeListDefaultB));
    edNomikomi->setObjectName(QStringLiteral("edNomikomi"));
    edNomikomi->installEventFilter(this);
    bar->addWidget(edNomikomi, 1, 3);
    Panel4 = button(
        "Panel4", "Bの値を全データに載せる", [this] { SpreadB(); }, 1, 4);
    Panel5 = button(
        "Panel5", "総面積・計算実行", [this] { Recalc(); }, 1, 5);
    label("Label3", "総面積ｍ２", 0, 6);
    edResult = new QLineEdit;
    edResult->setObjectName(QStringLiteral("edResult"));
    bar->addWidget(edResult, 1, 6);
    label("Label1", "ファイル名", 0, 7);
    cbFileName1 = new QComboBox;
    cbFileName1->setObjectName(QStringLiteral("cbFileName1"));
    cbFileName1->setEditable(true);
    {
        // Wide enough for the default name: a narrow box shows only its end.
        const QFontMetrics fm = cbFileName1->fontMetrics();
        cbFileName1->setMinimumContentsLength(fm.horizontalAdvance(Q(kEdgeListDefaultName)) /
                                                  std::max(1, fm.horizontalAdvance(QLatin1Char('x'))) +
                                              2);
        cbFileName1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    bar->addWidget(cbFileName1, 1, 7);
    button(
        "Button8", "保存", [this] { Save(); }, 1, 8);
    button(
        "Button9", "呼込", [this] { Load(); }, 1, 9);

    sgrMainDisplay = new QTableWidget(this);
    sgrMainDisplay->setObjectName(QStringLiteral("sgrMainDisplay"));
    sgrMainDisplay->horizontalHeader()->hide();
    sgrMainDisplay->verticalHeader()->hide();
    sgrMainDisplay->setColumnCount(kEdgeListColumns);
    sgrMainDisplay->installEventFilter(this);
    connect(sgrMainDisplay->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                if (hint == QAbstractItemDelegate::SubmitModelCache) Guarded([this] { Recalc(); });
            });
    layout->addWidget(sgrMainDisplay, 1);

    // The floors from the top down, the items, the saved names.
    cbMemoFlA->addItem(Q("全階"));
    const int32_t floors = std::clamp(CalcMenu().FloorCount, 0, 100);
    for (int32_t f = floors; f >= 1; --f)
        cbMemoFlA->addItem(ToQString(Building().FloorNames[static_cast<std::size_t>(f)]));
    cbItems->addItem(Q("全部"));
    for (int i = 1; i <= 10; ++i)
        cbItems->addItem(ToQString(Defaults().BelowItemNames[static_cast<std::size_t>(i)]));
    for (const std::string& name : ReadEdgeListNames(AppState().WorkDir))
        cbFileName1->addItem(ToQString(name));
    cbFileName1->setEditText(Q(kEdgeListDefaultName));
    connect(cbMemoFlA, &QComboBox::currentIndexChanged, this, [this](int k) {
        floor_ = k <= 0 ? 0 : std::clamp(CalcMenu().FloorCount, 0, 100) - k + 1;
        Guarded([this] { ShowList(); });
    });
    connect(cbItems, &QComboBox::currentIndexChanged, this, [this] {
        EdgeListShown() = true;
        Guarded([this] { ShowList(); });
    });
    ShowRows({}, 10, false);
}

void TTeskAvailable::Execute(QWidget* owner) {
    TTeskAvailable form(owner);
    SizeToScreen(&form, kFitScreenWidth, kFitScreenHeight);
    form.exec();
}

void TTeskAvailable::Guarded(const std::function<void()>& handler) {
    RunGuarded(handler, kReferenceDataFailedMessage);
}

bool TTeskAvailable::eventFilter(QObject* watched, QEvent* event) {
    if (IsEnter(event) && watched == edNomikomi) {
        Panel4->setFocus();
        return true;
    }
    if (IsEnter(event) && watched == sgrMainDisplay) {
        Guarded([this] { Recalc(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TTeskAvailable::ShowRows(const std::vector<EdgeRow>& rows, int gridRows, bool headers) {
    sgrMainDisplay->clear();
    sgrMainDisplay->setRowCount(gridRows);
    for (int c = 0; c < kEdgeListColumns; ++c) {
        auto* head = new QTableWidgetItem(headers ? ToQString(kEdgeListHeaders[static_cast<std::size_t>(c)])
                                                  : QString());
        head->setFlags(head->flags() & ~Qt::ItemIsEditable);
        sgrMainDisplay->setItem(0, c, head);
    }
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            sgrMainDisplay->setItem(static_cast<int>(r) + 1, static_cast<int>(c),
                                    new QTableWidgetItem(ToQString(rows[r][c])));
    count_ = static_cast<int32_t>(rows.size());
}

std::vector<EdgeRow> TTeskAvailable::RowsShown() const {
    std::vector<EdgeRow> rows(static_cast<std::size_t>(count_));
    for (int r = 1; r <= count_ && r < sgrMainDisplay->rowCount(); ++r)
        for (int c = 0; c < kEdgeListColumns; ++c)
            if (const QTableWidgetItem* item = sgrMainDisplay->item(r, c))
                rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)] =
                    item->text().toStdString();
    return rows;
}

void TTeskAvailable::ShowList() {
    if (!EdgeListShown()) return;
    const std::vector<EdgeRow> rows = ShowEdgeList(CalcMenu().FloorCount, floor_, cbItems->currentIndex(),
                                                   edNomikomi->text().toStdString(), AppState().WorkDir);
    // Ten rows more whenever the next row to fill would be the last.
    int gridRows = 10;
    for (std::size_t r = 1; r <= rows.size(); ++r)
        if (static_cast<int>(r) + 1 >= gridRows - 1) gridRows += 10;
    ShowRows(rows, gridRows, true);
    Recalc();
}

void TTeskAvailable::Recalc() {
    std::vector<EdgeRow> rows = RowsShown();
    const std::optional<std::string> total = RecalcEdgeAreas(rows);
    if (!total) return;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        QTableWidgetItem* item = sgrMainDisplay->item(static_cast<int>(r) + 1, 7);
        if (item == nullptr) sgrMainDisplay->setItem(static_cast<int>(r) + 1, 7, item = new QTableWidgetItem);
        item->setText(ToQString(rows[r][7]));
    }
    edResult->setText(ToQString(*total));
}

void TTeskAvailable::SpreadB() {
    for (int r = 1; r <= count_ && r < sgrMainDisplay->rowCount(); ++r)
        sgrMainDisplay->setItem(r, 6, new QTableWidgetItem(edNomikomi->text()));
    Recalc();
    Panel5->setFocus();
}

void TTeskAvailable::Save() {
    Recalc();
    if (cbFileName1->currentText().isEmpty()) cbFileName1->setEditText(Q(kEdgeListDefaultName));
    const QString name = cbFileName1->currentText();
    // Every filled row of the grid, also past the listed ones.
    std::vector<EdgeRow> rows;
    for (int r = 1; r < sgrMainDisplay->rowCount(); ++r) {
        EdgeRow row;
        for (int c = 0; c < kEdgeListColumns; ++c)
            if (const QTableWidgetItem* item = sgrMainDisplay->item(r, c))
                row[static_cast<std::size_t>(c)] = item->text().toStdString();
        rows.push_back(std::move(row));
    }
    if (!SaveEdgeList(rows, edResult->text().toStdString(), name.toStdString(), AppState().WorkDir)) return;
    if (cbFileName1->findText(name) < 0) cbFileName1->addItem(name);
    cbFileName1->setEditText(name);
}

void TTeskAvailable::Load() {
    const std::optional<LoadedEdgeList> list =
        LoadEdgeList(cbFileName1->currentText().toStdString(), AppState().WorkDir);
    if (!list) return;
    ShowRows(list->Rows, std::max(10, static_cast<int>(list->Rows.size()) + 1), false);
    edResult->setText(ToQString(list->Total));
}

void TTeskAvailable::done(int result) {
    std::vector<std::string> names;
    for (int i = 0; i < cbFileName1->count(); ++i) names.push_back(cbFileName1->itemText(i).toStdString());
    RunGuarded([&names] { WriteEdgeListNames(names, AppState().WorkDir); }, kReferenceDataFailedMessage);
    QDialog::done(result);
}

void RegisterReferenceDataWindow() {
    CalcWindowOpeners()["TTeskAvailable"] = [](QWidget* owner) { TTeskAvailable::Execute(owner); };
}

}  // namespace tesk
