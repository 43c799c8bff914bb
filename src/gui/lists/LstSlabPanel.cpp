#include "gui/lists/LstSlabPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "core/lists/LstBendCheck.h"
#include "core/lists/LstEntry.h"
#include "core/lists/LstRecords.h"
#include "gui/base/GridKeys.h"
#include "gui/lists/LstPanelParts.h"

namespace tesk {

namespace {

// The controls of the two pages, which differ only in their names.
struct PageNames {
    const char* mochi;
    std::array<const char*, 4> bends, ends;
    const char* endLabel;
    const char *openButton, *openPanel, *openGrid;
    std::array<const char*, 4> positions;
    std::array<const char*, 2> deductions;
    const char *help, *explain;
};
constexpr PageNames kSlabNames{"chkMochiS",
                               {"chkBendS1", "chkBendL1", "chkBendS2", "chkBendL2"},
                               {"edXU", "edYU", "edXD", "edYD"},
                               "lblXU",
                               "BitBtn10",
                               "pnSlabOpen",
                               "sgrSlabOpen",
                               {"Button2", "Button3", "Button4", "Button5"},
                               {"Button6", "Button7"},
                               "BitBtn15",
                               "BitBtn12"};
constexpr PageNames kPlateNames{"chkMochiR",
                                {"chkBendS1R", "chkBendL1R", "chkBendS2R", "chkBendL2R"},
                                {"edXUR", "edYUR", "edXDR", "edYDR"},
                                "lblXUR",
                                "BitBtn11",
                                "pnRPlateOpen",
                                "sgrRPlateOpen",
                                {"Button8", "Button9", "Button10", "Button11"},
                                {"Button12", "Button13"},
                                "BitBtn14",
                                "BitBtn13"};

constexpr std::array<const char*, 4> kBendCaptions = {"短辺ベンド筋有り", "長辺ベンド筋有り",
                                                      "短辺逆ベンド筋有り", "長辺逆ベンド筋有り"};
constexpr std::array<char, 4> kLetters = {'A', 'B', 'C', 'D'};
constexpr std::array<const char*, kOpeningCols + 1> kOpeningHeads = {"No",     "Ｘｻｲｽﾞ", "Ｙｻｲｽﾞ", "位置",
                                                                     "コ控除", "型控除", "鉄控除"};

QPushButton* Button(QWidget* owner, const char* name, const char* caption) {
    auto* b = new QPushButton(ToQString(caption), owner);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

LstSlabPanel::LstSlabPanel(ListMenu& menu, bool pressureSlabPage, QWidget* parent)
    : QWidget(parent), m_(menu), plate_(pressureSlabPage) {
    const PageNames& n = plate_ ? kPlateNames : kSlabNames;
    setObjectName(plate_ ? QStringLiteral("pnRPlateOwn") : QStringLiteral("pnSlabOwn"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);

    mochi_ = new QCheckBox(ToQString("モチアミ配筋"), this);
    mochi_->setObjectName(QString::fromLatin1(n.mochi));
    connect(mochi_, &QCheckBox::clicked, this, [this](bool on) { SetMochi(m_, on ? 1 : 0); });
    page->addWidget(mochi_);
    page->addWidget(new QLabel(ToQString("モチアミ配筋のときチェックしておくと入力が簡素化されます。")));

    auto* bendGrid = new QGridLayout;
    for (std::size_t i = 0; i < 4; ++i) {
        bends_[i] = new QCheckBox(ToQString(kBendCaptions[i]), this);
        bends_[i]->setObjectName(QString::fromLatin1(n.bends[i]));
        connect(bends_[i], &QCheckBox::clicked, this,
                [this, i](bool on) { SetBendFlagByHand(m_, static_cast<int32_t>(i), on ? 1 : 0); });
        bendGrid->addWidget(bends_[i], static_cast<int>(i / 2), static_cast<int>(i % 2));
    }
    page->addLayout(bendGrid);
    page->addWidget(new QLabel(
        ToQString("ベンド配筋であるけれどもトップ筋として積算\nしたい時チェックをはずしてください")));

    auto* endGrid = new QGridLayout;
    endGrid->addWidget(new QLabel(ToQString("上端筋")), 0, 0);
    endGrid->addWidget(new QLabel(ToQString("下端筋")), 2, 0);
    for (std::size_t i = 0; i < 4; ++i) {
        auto* label = new QLabel(QString::fromLatin1(i % 2 == 0 ? "a" : "b"), this);
        if (i == 0) {
            label->setObjectName(QString::fromLatin1(n.endLabel));
            label->installEventFilter(this);
        }
        ends_[i] = new QLineEdit(this);
        ends_[i]->setObjectName(QString::fromLatin1(n.ends[i]));
        ends_[i]->installEventFilter(this);
        connect(ends_[i], &QLineEdit::textChanged, this, [this, i](const QString& text) {
            if (!showing_) SetEndText(m_, static_cast<int32_t>(i), text.toStdString());
        });
        endGrid->addWidget(label, static_cast<int>(i), 1);
        endGrid->addWidget(ends_[i], static_cast<int>(i), 2);
    }
    endGrid->addWidget(new QLabel(ToQString("Ｓ，Ｌを使った式か、固定値")), 0, 3);
    page->addLayout(endGrid);
    if (!plate_) {
        page->addWidget(new QLabel(ToQString("肩筋の本数分は他の鉄筋との差し替えになります")));
        page->addWidget(
            new QLabel(ToQString("スラブ名を「VS」で始まる名称にするとボイド配筋が入力できます。")));
    }

    auto* buttons = new QHBoxLayout;
    openButton_ = Button(this, n.openButton, "開口");
    connect(openButton_, &QPushButton::clicked, this, [this] { ShowOpeningPanel(openPanel_->isHidden()); });
    buttons->addWidget(openButton_);
    buttons->addWidget(HelpButton(this, n.explain, "↑説明", kVoidSlabHelp));
    buttons->addStretch(1);
    page->addLayout(buttons);

    openPanel_ = new QWidget(this);
    openPanel_->setObjectName(QString::fromLatin1(n.openPanel));
    auto* panelLay = new QHBoxLayout(openPanel_);
    panelLay->setContentsMargins(0, 0, 0, 0);
    openGrid_ = new QTableWidget(kOpenings, kOpeningCols + 1, openPanel_);
    openGrid_->setObjectName(QString::fromLatin1(n.openGrid));
    openGrid_->verticalHeader()->hide();
    for (int c = 0; c <= kOpeningCols; ++c)
        openGrid_->setHorizontalHeaderItem(
            c, new QTableWidgetItem(ToQString(kOpeningHeads[static_cast<std::size_t>(c)])));
    for (int r = 0; r < kOpenings; ++r) {
        auto* no = new QTableWidgetItem(QString::number(r + 1));
        no->setFlags(Qt::ItemIsEnabled);
        openGrid_->setItem(r, 0, no);
        for (int c = 1; c <= kOpeningCols; ++c) openGrid_->setItem(r, c, new QTableWidgetItem);
    }
    connect(openGrid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (showing_ || item->column() < 1) return;
        cells_[static_cast<std::size_t>(item->row())][static_cast<std::size_t>(item->column() - 1)] =
            item->text().toStdString();
    });
    OnGridKeys(openGrid_,
               [this](int key, Qt::KeyboardModifiers modifiers) { return OpeningKeyDown(key, modifiers); });
    // Leaving the grid stores the openings, from a cell editor too; a message box taking the
    // focus for a moment leaves nothing.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        const auto inGrid = [this](const QWidget* w) {
            return w && (w == openGrid_ || openGrid_->isAncestorOf(w));
        };
        if (!inGrid(old) || !now || inGrid(now) || now->window() != old->window()) return;
        StoreOpenings(m_, cells_);
        ShowOpeningGrid();
    });
    panelLay->addWidget(openGrid_, 3);

    auto* side = new QGridLayout;
    for (std::size_t i = 0; i < 4; ++i) {
        const char letter[2] = {kLetters[i], 0};
        QPushButton* b = Button(openPanel_, n.positions[i], letter);
        connect(b, &QPushButton::clicked, this, [this, i] {
            const OpeningCell next = PressPosition(m_, cells_, CurrentCell(), kLetters[i]);
            ShowOpeningGrid();
            openGrid_->setFocus();
            GoToCell(next);
        });
        side->addWidget(b, static_cast<int>(i / 2), static_cast<int>(i % 2));
    }
    for (std::size_t i = 0; i < 2; ++i) {
        QPushButton* b = Button(openPanel_, n.deductions[i], i == 0 ? "する" : "しない");
        connect(b, &QPushButton::clicked, this, [this, i] {
            const OpeningCell next = PressDeduction(m_, cells_, CurrentCell(), i == 0);
            ShowOpeningGrid();
            openGrid_->setFocus();
            GoToCell(next);
        });
        side->addWidget(b, 2, static_cast<int>(i));
    }
    side->addWidget(HelpButton(openPanel_, n.help, "?", kOpeningHelp), 3, 0);
    panelLay->addLayout(side, 1);
    page->addWidget(openPanel_);
    openPanel_->hide();
    page->addStretch(1);
}

// The window's own destruction moves the focus after this panel's parts are gone.
LstSlabPanel::~LstSlabPanel() { disconnect(focusWatch_); }

bool LstSlabPanel::OnPage() const { return m_.LstKind == (plate_ ? kLstRPlate : kLstSlab); }

void LstSlabPanel::WatchIronGrid(QWidget* grid) {
    ironGrid_ = grid;
    grid->installEventFilter(this);
}

void LstSlabPanel::ShowEntry() {
    if (!OnPage()) return;
    showing_ = true;
    ShowMochiAndBends();
    const SlabVoidPartRecord* part = WorkingSlabVoid(m_);
    for (std::size_t i = 0; i < 4; ++i) ends_[i]->setText(ToQString(part->EndTexts[i].text));
    cells_ = ShowOpenings(m_);
    showing_ = false;
    ShowOpeningGrid();
    ShowOpeningPanel(HasOpenings(m_));
}

void LstSlabPanel::ShowMochiAndBends() {
    const SlabLstRecord* slab = WorkingSlab(m_);
    mochi_->setChecked(slab->Mochi != 0);
    for (std::size_t i = 0; i < 4; ++i) bends_[i]->setChecked(slab->Bend[i] != 0);
}

void LstSlabPanel::ShowOpeningGrid() {
    showing_ = true;
    for (int r = 0; r < kOpenings; ++r)
        for (int c = 1; c <= kOpeningCols; ++c)
            openGrid_->item(r, c)->setText(
                ToQString(cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c - 1)]));
    showing_ = false;
}

void LstSlabPanel::ShowOpeningPanel(bool shown) {
    openPanel_->setHidden(!shown);
    if (!shown) return;
    openGrid_->setFocus();
    GoToCell({1, 1});
}

OpeningCell LstSlabPanel::CurrentCell() const {
    return {std::max(openGrid_->currentColumn(), 1), std::max(openGrid_->currentRow(), 0) + 1};
}

void LstSlabPanel::GoToCell(OpeningCell cell) { openGrid_->setCurrentCell(cell.Row - 1, cell.Col); }

bool LstSlabPanel::OpeningKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    const OpeningCell at = CurrentCell();
    if (key == Qt::Key_Delete && (modifiers & Qt::ShiftModifier)) {
        DeleteOpeningRow(cells_, at.Row);
        StoreOpenings(m_, cells_);
        ShowOpeningGrid();
        openButton_->setFocus();
        return true;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    const OpeningCell next = EnterOpeningCell(m_, cells_, at);
    ShowOpeningGrid();
    GoToCell(next);
    return true;
}

void LstSlabPanel::EndBoxLeft(int32_t box) {
    QLineEdit* edit = ends_[static_cast<std::size_t>(box)];
    edit->setText(ToQString(CheckEndSetting(m_, box, edit->text().toStdString())));
}

bool LstSlabPanel::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == ironGrid_ && type == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Coming back from a message box or another window is no entry into the grid.
        if (OnPage() && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            if (const auto mochi = AskMochiOnIronEnter(m_)) mochi_->setChecked(*mochi != 0);
        return false;
    }
    if (type == QEvent::MouseButtonPress && qobject_cast<QLabel*>(watched)) {
        ends_[0]->setFocus();
        ends_[0]->selectAll();
        return true;
    }
    for (int32_t i = 0; i < 4; ++i) {
        QLineEdit* edit = ends_[static_cast<std::size_t>(i)];
        if (watched != edit) continue;
        if (type == QEvent::FocusOut) {
            EndBoxLeft(i);
        } else if (type == QEvent::FocusIn &&
                   static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
            QTimer::singleShot(0, edit, &QLineEdit::selectAll);  // after the click has placed the cursor
        } else if (type == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Return && key != Qt::Key_Enter) break;
            if (i < 3)
                ends_[static_cast<std::size_t>(i + 1)]->setFocus();
            else
                FocusNamed(this, "btNext");
            return true;
        }
        break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tesk
