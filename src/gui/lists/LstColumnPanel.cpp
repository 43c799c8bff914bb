#include "gui/lists/LstColumnPanel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/base/QtConvert.h"
#include "gui/lists/LstPanelParts.h"

namespace tesk {

namespace {

constexpr std::array<const char*, 8> kHoopStems = {"edHoopKei", "edHoopHon",  "edHoopY",  "edHoopT",
                                                   "edHoopYM",  "edHoopYMul", "edHoopTM", "edHoopTMul"};
constexpr std::array<const char*, 8> kHoopHeads = {"径",     "本数", "横本数", "縦本数",
                                                   "横補正", "ｶｼｮ",  "縦補正", "ｶｼｮ"};
constexpr std::array<const char*, 8> kHoopShapeItems = {"標準",   "ｽﾊﾟｲﾗﾙ", "溶接１", "溶接２",
                                                        "溶接３", "溶接４", "溶接５", "溶接６"};

// The text after a leading "D", "@" or "本": the number the user types over.
void SelectNumberPart(QLineEdit* box) {
    const QString t = box->text();
    const int start = t.startsWith(u'D') || t.startsWith(u'@') || t.startsWith(QStringLiteral("本")) ? 1 : 0;
    box->setSelection(start, static_cast<int>(t.size()) - start);
}

}  // namespace

LstColumnPanel::LstColumnPanel(ListMenu& menu, bool baseColumnPage, QWidget* parent)
    : QWidget(parent), m_(menu), base_(baseColumnPage) {
    setObjectName(base_ ? QStringLiteral("pnBaseColumnOwn") : QStringLiteral("pnColumnOwn"));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    BuildHoopMatrix(page);
    BuildChoices(page);
    if (base_) {
        BuildLevel(page, top_, "RadioGroup1", "基礎柱の天端",
                   {"地中梁の天端まで", "ＳＬから　　　　　　　　ｍ上がった高さ"}, "Edit2", "Panel49",
                   "基礎柱の天端を他の基礎柱に適用する");
        BuildLevel(page, rise_, "rgMainBarH", "主筋の立ち上げｍ",
                   {"基礎柱天端まで", "基礎柱天端から　　　　　　ｍ立ち上げる"}, "edMainBarH", "Panel51",
                   "主筋の立ち上げを他の基礎柱にも適用する");
        rise_.Box->setText(QStringLiteral("1.000"));
    }
    page->addStretch(1);
}

void LstColumnPanel::BuildHoopMatrix(QVBoxLayout* page) {
    auto* grid = new QGridLayout;
    for (int c = 0; c < 8; ++c)
        grid->addWidget(new QLabel(ToQString(kHoopHeads[static_cast<std::size_t>(c)])), 0, c + 1);
    const int first = base_ ? 5 : 1;
    for (int row = first; row <= 6; ++row) {
        const char* label = row <= 2 ? "Cフープ" : row <= 4 ? "Gフープ" : "基礎柱フープ";
        grid->addWidget(new QLabel(ToQString(label)), row, 0);
        for (int c = 1; c <= 8; ++c) {
            auto* box = new QLineEdit(this);
            box->setObjectName(QString::fromLatin1(kHoopStems[static_cast<std::size_t>(c - 1)]) +
                               QString::number(row));
            box->installEventFilter(this);
            hoops_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(c - 1)] = box;
            grid->addWidget(box, row, c);
        }
    }
    page->addLayout(grid);
    if (!base_) {
        page->addWidget(new QLabel(ToQString("注；スパイラルはこの欄（緑色）に入力しないでください。")));
        page->addWidget(new QLabel(
            ToQString("この欄に入力された鉄筋は、ﾌｰﾌﾟ形状が「標準」の場合のみフックが自動で加算されます。")));
    }
}

void LstColumnPanel::BuildChoices(QVBoxLayout* page) {
    auto* shapeRow = new QHBoxLayout;
    shapes_ = new QButtonGroup(this);
    for (int s = 1; s <= 4; ++s) {
        auto* b = new QPushButton(QString::number(s), this);
        b->setObjectName((base_ ? QStringLiteral("SpeedButton") : QStringLiteral("BitBtn")) +
                         QString::number(s));
        b->setCheckable(true);
        b->setAutoDefault(false);
        shapes_->addButton(b, s);
        shapeRow->addWidget(b);
    }
    connect(shapes_, &QButtonGroup::idClicked, this, [this](int id) { SetColumnShape(m_, id); });
    page->addLayout(shapeRow);

    auto* hoopRow = new QHBoxLayout;
    hoopRow->addWidget(RadioBox(this, "rgCHoop", "Ｃフープ形状", kHoopShapeItems, cHoop_));
    hoopRow->addWidget(RadioBox(this, "rgGHoop", "Ｇフープ形状", kHoopShapeItems, gHoop_));
    connect(cHoop_, &QButtonGroup::idClicked, this, [this](int id) { SetHoopShape(m_, false, id); });
    connect(gHoop_, &QButtonGroup::idClicked, this, [this](int id) { SetHoopShape(m_, true, id); });
    page->addLayout(hoopRow);

    auto* tieRow = new QHBoxLayout;
    tieRow->addWidget(RadioBox(this, "rgHabaRange", "巾止筋の入る範囲",
                               std::array<const char*, 3>{"柱全域", "Cﾌｰﾌﾟの範囲のみ", "Gﾌｰﾌﾟの範囲のみ"},
                               habaRange_));
    tieRow->addWidget(RadioBox(this, "rgBCHaba", "ｷｿ柱部に巾止筋を入れますか？",
                               std::array<const char*, 2>{"はい", "いいえ"}, bcHaba_));
    connect(habaRange_, &QButtonGroup::idClicked, this, [this](int id) { SetTieRange(m_, id); });
    connect(bcHaba_, &QButtonGroup::idClicked, this, [this](int id) { SetBaseTieAnswer(m_, id); });
    auto* help = HelpButton(this, base_ ? "Button14" : "Button1", "?", kBaseTieHelp);
    tieRow->addWidget(help);
    page->addLayout(tieRow);
}

void LstColumnPanel::BuildLevel(QVBoxLayout* page, Level& level, const char* group, const char* title,
                                std::array<const char*, 2> items, const char* box, const char* apply,
                                const char* applyText) {
    auto* row = new QHBoxLayout;
    QGroupBox* radios = RadioBox(this, group, title, items, level.Group);
    for (QAbstractButton* b : level.Group->buttons()) b->installEventFilter(this);
    row->addWidget(radios);
    level.Box = new QLineEdit(this);
    level.Box->setObjectName(QString::fromLatin1(box));
    level.Box->installEventFilter(this);
    row->addWidget(level.Box);
    level.Apply = new QPushButton(ToQString(applyText), this);
    level.Apply->setObjectName(QString::fromLatin1(apply));
    level.Apply->setAutoDefault(false);
    row->addWidget(level.Apply);
    page->addLayout(row);
    connect(level.Group, &QButtonGroup::idClicked, this, [this, &level](int id) {
        level.Box->setText(ToQString(ClickBaseLevel(m_, level.Which, id, level.Box->text().toStdString())));
    });
    connect(level.Apply, &QPushButton::clicked, this, [this, &level] { ApplyLevelClick(level); });
}

void LstColumnPanel::ShowEntry() {
    const ColumnChoices shown = ShowColumnChoices(m_);
    CheckButton(shapes_, shown.Shape);
    CheckButton(cHoop_, shown.CHoop);
    CheckButton(gHoop_, shown.GHoop);
    CheckButton(habaRange_, shown.TieRange);
    CheckButton(bcHaba_, shown.BaseTie);
    for (int32_t row = 1; row <= 6; ++row) {
        const auto& boxes = hoops_[static_cast<std::size_t>(row - 1)];
        if (!boxes[0]) continue;
        const auto texts = HoopRowTexts(m_, row);
        for (std::size_t c = 0; c < 8; ++c) boxes[c]->setText(ToQString(texts[c]));
    }
    if (base_) {
        ShowLevel(top_);
        ShowLevel(rise_);
    }
}

void LstColumnPanel::ShowLevel(const Level& level) {
    const LevelShown shown = ShowBaseLevel(m_, level.Which);
    level.Box->setText(ToQString(shown.Text));
    CheckButton(level.Group, shown.Item);
}

bool LstColumnPanel::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::FocusOut) return QWidget::eventFilter(watched, event);
    for (Level* level : {&top_, &rise_}) {
        if (!level->Box) continue;
        const bool inGroup = level->Group->buttons().contains(qobject_cast<QAbstractButton*>(watched));
        if (watched != level->Box && !inGroup) continue;
        if (type == QEvent::FocusOut) {
            level->Box->setText(
                ToQString(LeaveBaseLevel(m_, level->Which, level->Box->text().toStdString())));
            return false;
        }
        if (watched == level->Box && LevelKeyDown(*level, static_cast<QKeyEvent*>(event)->key())) return true;
        return QWidget::eventFilter(watched, event);
    }
    if (type == QEvent::KeyPress)
        for (int32_t r = 1; r <= 6; ++r)
            for (int32_t c = 1; c <= 8; ++c)
                if (watched == hoops_[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] &&
                    HoopKeyDown(c, r, static_cast<QKeyEvent*>(event)->key()))
                    return true;
    return QWidget::eventFilter(watched, event);
}

bool LstColumnPanel::HoopKeyDown(int32_t column, int32_t row, int key) {
    QLineEdit* box = hoops_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
    int32_t code = -1;
    switch (key) {
        case Qt::Key_Space:
            if (column != 2) return false;
            box->setText(ToQString(HoopSpaceText(box->text().toStdString())));
            code = 0;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            const HoopEnterResult r = EnterHoopCell(m_, column, row, box->text().toStdString());
            if (r.Stored) {
                box->setText(ToQString(r.Text));
                Q_EMIT EntryChanged();
            }
            if (r.ToNext) {
                FocusNamed(this, "btNext");
                return true;
            }
            FocusHoop(r.Focus);
            return true;
        }
        case Qt::Key_Up:
            code = 2;
            break;
        case Qt::Key_Down:
            code = 3;
            break;
        case Qt::Key_Left:
            code = 4;
            break;
        case Qt::Key_Right:
            code = 5;
            break;
        default:
            return false;
    }
    FocusHoop(MoveHoopFocus(column, row, code, base_));
    return true;
}

void LstColumnPanel::FocusHoop(HoopCell cell) {
    if (cell.row < 1 || cell.row > 6 || cell.column < 1 || cell.column > 8) return;
    QLineEdit* box =
        hoops_[static_cast<std::size_t>(cell.row - 1)][static_cast<std::size_t>(cell.column - 1)];
    if (!box) return;
    box->setFocus();
    SelectNumberPart(box);
}

bool LstColumnPanel::LevelKeyDown(Level& level, int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    const LevelEntered e = EnterBaseLevel(m_, level.Which, level.Box->text().toStdString());
    level.Box->setText(ToQString(e.Text));
    if (e.Taken) {
        FocusNamed(this, "btNext");
    } else {
        level.Box->selectAll();
    }
    return true;
}

void LstColumnPanel::ApplyLevelClick(Level& level) {
    level.Apply->setDown(true);
    ApplyBaseLevelToFloor(m_, level.Which, level.Box->text().toStdString());
    level.Apply->setDown(false);
}

}  // namespace tesk
