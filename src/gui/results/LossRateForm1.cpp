#include "gui/results/LossRateForm1.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/base/FileErrorText.h"
#include "core/base/Messages.h"
#include "core/base/ShiftJis.h"
#include "core/calc/CalcSettings.h"
#include "core/calc/CalcWindow.h"
#include "core/state/ProjectState.h"
#include "gui/base/GridKeys.h"
#include "gui/base/QtConvert.h"
#include "gui/calc/CalcMenu1.h"

namespace tesk {
namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

// A window narrower than this has no room for its title and close button.
constexpr int kLeastTitledWidth = 240;
std::string S(const QString& s) { return s.toStdString(); }

// The pattern texts of the excavation-margin panel; the fourth row holds the edit.
struct YoboriRow {
    const char* depth;
    const char* margin;
};
struct YoboriPattern {
    const char* caption;
    std::array<YoboriRow, 3> rows;
};
constexpr std::array<YoboriPattern, 5> kYoboriPatterns{{
    {"パタン１",
     {{{"d<=2", "余掘 = d*0.3/2+0.4"}, {"2<d<=5", "余掘 = d*0.3/2+0.6"}, {"5<d", "余掘 = d*0.6/2+0.6"}}}},
    {"パタン２",
     {{{"d<=2", "余掘 = d*0.3/2+0.4"}, {"2<d<=5", "余掘 = d*0.3/2+0.5"}, {"5<d", "余掘 = d*0.6/2+0.6"}}}},
    {"パタン3  (H12/4 改訂版)",
     {{{"d<1.5", "余掘 = 0.5"}, {"1.5<=d<5", "余掘 = d*0.3/2+0.5"}, {"5<=d", "余掘 = d*0.6/2+0.5"}}}},
    {"パタン4 ( 固定値 )", {}},
    {"パタン5 ",
     {{{"d<1.5", "余掘 = 0.5"}, {"1.5<=d<5", "余掘 = d*0.5/2+0.5"}, {"5<=d", "余掘 = d*0.5/2+0.5"}}}},
}};

}  // namespace

TLossRateForm::TLossRateForm(QWidget* parent) : QDialog(parent), mode_(CalcVars().LossRateMode) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    sgrLossRate = new QTableWidget(101, 3, this);
    sgrLossRate->setObjectName(QStringLiteral("sgrLossRate"));
    sgrLossRate->horizontalHeader()->hide();
    sgrLossRate->verticalHeader()->hide();
    layout->addWidget(sgrLossRate);
    OnGridKeys(sgrLossRate, [this](int key, Qt::KeyboardModifiers) { return sgrLossRateKeyDown(key); });

    pnYobori = new QWidget(this);
    pnYobori->setObjectName(QStringLiteral("pnYobori"));
    auto* yobori = new QGridLayout(pnYobori);
    int line = 0;
    yobori->addWidget(new QLabel(Q("d = 根伐深さ")), line++, 0, 1, 2);
    for (const YoboriPattern& p : kYoboriPatterns) {
        yobori->addWidget(new QLabel(Q(p.caption)), line++, 0, 1, 2);
        if (p.rows[0].depth == nullptr) {
            auto* fixed = new QHBoxLayout;
            fixed->addWidget(new QLabel(Q("余掘=")));
            edYoboriFix = new QLineEdit(QStringLiteral("0.5"));
            edYoboriFix->setObjectName(QStringLiteral("edYoboriFix"));
            fixed->addWidget(edYoboriFix);
            fixed->addWidget(new QLabel(Q("m")));
            yobori->addLayout(fixed, line++, 0, 1, 2);
            continue;
        }
        for (const YoboriRow& r : p.rows) {
            yobori->addWidget(new QLabel(Q(r.depth)), line, 0);
            yobori->addWidget(new QLabel(Q(r.margin)), line++, 1);
        }
    }
    layout->addWidget(pnYobori);

    pnBetween = new QWidget(this);
    pnBetween->setObjectName(QStringLiteral("pnBetween"));
    pnBetween->setAutoFillBackground(true);
    pnBetween->setStyleSheet(QStringLiteral("background: white;"));
    layout->addWidget(pnBetween);

    FormShow();
}

void TLossRateForm::FormShow() {
    SetTeiLengths();
    sgrLossRate->hide();
    pnYobori->hide();
    pnBetween->hide();
    if (mode_ == 1) {
        // At least the set size; wider where the formulas need it, so that none is cut.
        FitContent(pnYobori->sizeHint());
        setWindowTitle(Q("余掘設定"));
        pnYobori->show();
        edYoboriFix->setText(ToQString(CalcVars().YoboriFix));
        return;
    }
    if (mode_ == 2) {
        setFixedSize(300, 478);
        setWindowTitle(Q("地中梁と基礎の取り合い"));
        pnBetween->show();
        return;
    }
    setWindowTitle(Q("定尺長設定"));
    sgrLossRate->show();
    grid_ = LoadTeiRangeGrid(AppState().WorkDir, AppState().ProgDir);
    const char* header[3] = {"   径", "最小", "最大"};
    for (int col = 0; col < 3; ++col) {
        auto* item = new QTableWidgetItem(Q(header[col]));
        item->setFlags(Qt::ItemIsEnabled);
        sgrLossRate->setItem(0, col, item);
    }
    for (int row = 1; row <= 100; ++row) {
        auto* name =
            new QTableWidgetItem(ToQString(Defaults().MxRangeData.DiaNames[static_cast<std::size_t>(row)]));
        name->setFlags(Qt::ItemIsEnabled);
        sgrLossRate->setItem(row, 0, name);
    }
    ShowGrid();
    // Each column as wide as its texts, the window as wide as the grid with its scroll bar and
    // wide enough for its title bar's close button.
    sgrLossRate->resizeColumnsToContents();
    int columns = 0;
    for (int col = 0; col < 3; ++col) {
        sgrLossRate->setColumnWidth(col, std::max(sgrLossRate->columnWidth(col), 161 / 3 - 5));
        columns += sgrLossRate->columnWidth(col);
    }
    const int chrome = sgrLossRate->verticalScrollBar()->sizeHint().width() + 2 * sgrLossRate->frameWidth();
    FitContent(QSize(std::max(columns + chrome, kLeastTitledWidth), 478));
    // The three columns share what the window gives the grid.
    const int share = (width() - chrome) / 3;
    for (int col = 0; col < 3; ++col)
        sgrLossRate->setColumnWidth(col, std::max(sgrLossRate->columnWidth(col), share));
    sgrLossRate->setCurrentCell(1, 1);
    sgrLossRate->setFocus();
}

void TLossRateForm::FitContent(QSize content) {
    setFixedSize(std::min(std::max(content.width(), 178), kFitScreenWidth),
                 std::min(std::max(content.height(), 478), kFitScreenHeight));
}

void TLossRateForm::ShowGrid() {
    for (int row = 1; row <= 100; ++row)
        for (int side = 0; side < 2; ++side)
            sgrLossRate->setItem(
                row, side + 1,
                new QTableWidgetItem(
                    ToQString(grid_.Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(side)])));
}

bool TLossRateForm::sgrLossRateKeyDown(int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    const int row = sgrLossRate->currentRow(), col = sgrLossRate->currentColumn();
    if (row < 1 || col < 1) return true;
    const std::size_t side = static_cast<std::size_t>(col - 1);
    std::string& cell = grid_.Cells[static_cast<std::size_t>(row)][side];
    cell = S(sgrLossRate->item(row, col)->text());
    const TeiCellResult r = EnterTeiRangeCell(grid_, row, col - 1);
    sgrLossRate->item(row, col)->setText(ToQString(cell));
    if (r.Message != nullptr) Messages().Error(r.Message);
    sgrLossRate->setCurrentCell(r.Row, r.Side + 1);
    return true;
}

bool TLossRateForm::FormCloseQuery() {
    if (mode_ != 0) return true;
    for (int row = 1; row <= 100; ++row)
        for (int side = 0; side < 2; ++side)
            grid_.Cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(side)] =
                S(sgrLossRate->item(row, side + 1)->text());
    const std::optional<TeiGridFault> fault = CheckTeiRangeGrid(grid_);
    if (!fault) return true;
    Messages().Error(fault->Message);
    sgrLossRate->setCurrentCell(fault->Row, fault->Side + 1);
    return false;
}

void TLossRateForm::FormClose() {
    CalcUnitState& u = CalcVars();
    if (mode_ == 0) {
        const bool shared = Messages().Show(MsgKind::Question, kShareSettingsQuestion, MsgButtons::YesNo,
                                            MsgResult::Yes) == MsgResult::Yes;
        try {
            SaveTeiRangeGrid(grid_, shared, AppState().WorkDir, AppState().ProgDir);
        } catch (const FileError& e) {
            ShowFileError(e);
        }
    } else if (mode_ == 1) {
        u.YoboriFix = SjisCut(S(edYoboriFix->text()), 10);
    }
}

void TLossRateForm::done(int result) {
    if (!FormCloseQuery()) return;
    FormClose();
    QDialog::done(result);
}

void TLossRateForm::Execute(QWidget* owner) {
    {
        TLossRateForm form(owner);
        form.exec();
    }
    if (auto* calc = qobject_cast<TCalcMenuForm*>(owner)) {
        CalcWindowControls c = calc->Gather();
        c.YoboriFixItem = YoboriFixItemText(CalcVars().YoboriFix);
        calc->ShowControls(c);
    }
}

void RegisterLossRateForm() {
    CalcWindowOpeners()["TLossRateForm"] = [](QWidget* owner) { TLossRateForm::Execute(owner); };
}

}  // namespace tesk
