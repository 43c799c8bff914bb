#include "gui/shiyo/ShiyoHokyoForm1.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "gui/base/FormParts.h"
#include "gui/base/GridKeys.h"
#include "gui/base/QtCanvas.h"
#include "gui/base/QtConvert.h"

namespace tesk {
namespace {

constexpr const char* kCaption = "地中梁の基礎接合部の補強";

// A paint box that draws one of the two schematics.
class JointPicture final : public QWidget {
  public:
    JointPicture(int picture, QWidget* parent) : QWidget(parent), picture_(picture) {
        setMinimumSize(150, picture == 1 ? 120 : 220);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        QtCanvas canvas(painter);
        DrawJointPicture(canvas, picture_, width(), height());
    }

  private:
    int picture_;
};

QTableWidget* MakeGrid(int rows, QWidget* parent) {
    auto* grid = new QTableWidget(rows, 2, parent);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < rows; ++r) {
        grid->setRowHeight(r, 24);
        for (int c = 0; c < 2; ++c) {
            auto* item = new QTableWidgetItem;
            if (c == 0) item->setFlags(Qt::ItemIsEnabled);
            grid->setItem(r, c, item);
        }
    }
    return grid;
}

}  // namespace

TShiyoHokyoForm::TShiyoHokyoForm(FootingJointRule& rule, QWidget* parent) : QDialog(parent), rule_(rule) {
    setWindowTitle(ToQString(kCaption));
    resize(432, 486);
    auto* layout = new QVBoxLayout(this);
    const char* names[] = {"edHokyo11", "edHokyo12", "edHokyo21", "edHokyo22"};
    for (int i = 0; i < 4; ++i) {
        limits_[static_cast<std::size_t>(i)] = new QLineEdit(this);
        limits_[static_cast<std::size_t>(i)]->setObjectName(QString::fromLatin1(names[i]));
        limits_[static_cast<std::size_t>(i)]->installEventFilter(this);
        KeepWideEnoughFor(limits_[static_cast<std::size_t>(i)], QStringLiteral("00.00"));
    }
    for (int range = 0; range < 2; ++range) {
        auto* panel = new QWidget(this);
        panel->setObjectName(range == 0 ? QStringLiteral("pnHokyoF1") : QStringLiteral("pnHokyoF2"));
        auto* row = new QHBoxLayout(panel);
        auto* picture = new JointPicture(range + 1, panel);
        pictures_[static_cast<std::size_t>(range)] = picture;
        row->addWidget(picture, 1);
        auto* right = new QVBoxLayout;
        auto* limitsRow = new QHBoxLayout;
        limitsRow->addWidget(
            new QLabel(ToQString(range == 0 ? "増ｺﾝ高(D)　範囲１" : "増ｺﾝ高(D)　範囲２"), panel));
        limitsRow->addWidget(limits_[static_cast<std::size_t>(range * 2)]);
        limitsRow->addWidget(new QLabel(ToQString("<D<="), panel));
        limitsRow->addWidget(limits_[static_cast<std::size_t>(range * 2 + 1)]);
        limitsRow->addWidget(new QLabel(ToQString("m"), panel));
        right->addLayout(limitsRow);
        QTableWidget* grid = MakeGrid(range == 0 ? kJointGrid1Rows : kJointGrid2Rows, panel);
        grid->setObjectName(range == 0 ? QStringLiteral("sgrHokyoF1") : QStringLiteral("sgrHokyoF2"));
        grids_[static_cast<std::size_t>(range)] = grid;
        OnGridKeys(grid, [this, range](int key, Qt::KeyboardModifiers) { return GridKey(range + 1, key); });
        right->addWidget(grid, 1);
        if (range == 1) {
            auto* buttons = new QHBoxLayout;
            auto* normal = new QPushButton(ToQString("標準値に設定"), panel);
            normal->setObjectName(QStringLiteral("btnNormalSet"));
            auto* clear = new QPushButton(ToQString("設定解除"), panel);
            clear->setObjectName(QStringLiteral("btnHokyoIni"));
            for (QPushButton* b : {normal, clear}) b->setAutoDefault(false);
            connect(normal, &QPushButton::clicked, this, [this] {
                SetStandardJointRule(rule_);
                ShowJointRule();
            });
            connect(clear, &QPushButton::clicked, this, [this] {
                ClearJointRule(rule_);
                ShowJointRule();
            });
            buttons->addWidget(normal);
            buttons->addWidget(clear);
            right->addLayout(buttons);
        }
        row->addLayout(right, 2);
        layout->addWidget(panel, range == 0 ? 1 : 2);
    }
    ShowJointRule();
}

void TShiyoHokyoForm::ShowJointRule() {
    showing_ = true;
    const JointRuleTexts t = tesk::ShowJointRule(rule_);
    for (std::size_t i = 0; i < 4; ++i) limits_[i]->setText(ToQString(t.Limits[i]));
    for (int r = 0; r < kJointGrid1Rows; ++r) {
        grids_[0]->item(r, 0)->setText(ToQString(t.Titles1[static_cast<std::size_t>(r)]));
        grids_[0]->item(r, 1)->setText(ToQString(t.Values1[static_cast<std::size_t>(r)]));
    }
    for (int r = 0; r < kJointGrid2Rows; ++r) {
        grids_[1]->item(r, 0)->setText(ToQString(t.Titles2[static_cast<std::size_t>(r)]));
        grids_[1]->item(r, 1)->setText(ToQString(t.Values2[static_cast<std::size_t>(r)]));
    }
    for (QWidget* p : pictures_) p->update();
    showing_ = false;
}

void TShiyoHokyoForm::LimitKey(int edit) {
    QLineEdit* box = limits_[static_cast<std::size_t>(edit)];
    const std::optional<std::string> shown = EnterJointLimit(rule_, edit, box->text().toStdString());
    if (!shown) return;
    box->setText(ToQString(*shown));
    // The upper limit of the first range is the lower limit of the second.
    if (edit == 1) limits_[2]->setText(box->text());
    if (edit == 2) limits_[1]->setText(box->text());
}

bool TShiyoHokyoForm::GridKey(int grid, int key) {
    QTableWidget* table = grids_[static_cast<std::size_t>(grid - 1)];
    const int row = table->currentRow();
    const std::optional<JointCell> cell = JointCellAt(grid, row + 1);
    if (!cell) return false;
    if (key == Qt::Key_Space && cell->row == JointRow::Count) {
        table->item(row, 0)->setText(ToQString(ToggleJointPitch(rule_, cell->group)));
        table->item(row, 1)->setText(QString());
        return true;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    table->item(row, 1)->setText(
        ToQString(EnterJointCell(rule_, *cell, table->item(row, 1)->text().toStdString())));
    if (grid == 1 && row + 1 == kJointGrid1Rows) {
        grids_[1]->setFocus();
        grids_[1]->setCurrentCell(0, 1);
    } else if (row + 1 < table->rowCount()) {
        table->setCurrentCell(row + 1, 1);
    }
    return true;
}

bool TShiyoHokyoForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        for (int i = 0; i < 4; ++i) {
            if (watched != limits_[static_cast<std::size_t>(i)]) continue;
            const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
            if (!enter && key != Qt::Key_Space && key != Qt::Key_Up && key != Qt::Key_Down &&
                key != Qt::Key_Left && key != Qt::Key_Right)
                break;
            LimitKey(i);
            if (enter) {
                if (i < 3) {
                    limits_[static_cast<std::size_t>(i + 1)]->setFocus();
                } else {
                    grids_[0]->setFocus();
                    grids_[0]->setCurrentCell(0, 1);
                }
            }
            return enter || key == Qt::Key_Space;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tesk
