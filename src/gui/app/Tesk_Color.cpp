#include "gui/app/Tesk_Color.h"

#include <QColorDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/base/FileErrorText.h"
#include "core/base/Messages.h"
#include "core/state/ColorSettings.h"
#include "core/state/ProjectState.h"
#include "gui/base/QtConvert.h"

namespace tesk {
namespace {

constexpr int kCurrentColumn = 2, kNewColumn = 3, kMarkColumn = 1;

Color FromQColor(const QColor& c) { return RgbColor(c.red(), c.green(), c.blue()); }

QString ColorText(Color c) { return QString::number(static_cast<int32_t>(c)); }

// Colour cells show their colour, the mark column its text on white, the rest centred text.
class ColorCellDelegate final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QRect r = option.rect;
        const QString text = index.data().toString();
        painter->save();
        if (index.row() > 0 && index.column() >= kCurrentColumn) {
            Color c = text.isEmpty() ? clWhite : ParseColorNumber(text.toStdString()).value_or(clWhite);
            painter->fillRect(r, ToQColor(c));
        } else if (index.row() > 0 && index.column() == kMarkColumn) {
            painter->fillRect(r, Qt::white);
            painter->setPen(Qt::black);
            painter->drawText(r.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                              text);
        } else {
            painter->fillRect(r, option.palette.button());
            painter->setPen(option.palette.buttonText().color());
            painter->drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text);
        }
        painter->restore();
    }
};

}  // namespace

Tfm_Color_Form::Tfm_Color_Form(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("実寸・定尺積算（TeskQD7W）"));
    setFixedSize(437, 179);

    StringGrid1 = new QTableWidget(3, 4, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    StringGrid1->setItemDelegate(new ColorCellDelegate(StringGrid1));

    const QString cells[3][4] = {
        {QString(), QString(), QStringLiteral("現在の色"), QStringLiteral("変更後の色")},
        {QStringLiteral("通芯･伏図"), QString(), ColorText(Settings().PlanBackColor),
         ColorText(Settings().PlanBackColor)},
        {QStringLiteral("メッセージＢＯＸ"), QString(), ColorText(Settings().MessageBackColor),
         ColorText(Settings().MessageBackColor)},
    };
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            StringGrid1->setItem(row, col, new QTableWidgetItem(cells[row][col]));
    StringGrid1->installEventFilter(this);
    connect(StringGrid1, &QTableWidget::cellPressed, this,
            [this](int row, int) { StringGrid1MouseDown(row); });
    connect(StringGrid1, &QTableWidget::cellDoubleClicked, this, [this] { Button1Click(); });

    auto* panel = new QWidget(this);
    panel->setFixedHeight(41);
    auto* buttons = new QHBoxLayout(panel);
    struct {
        const char* name;
        const char* caption;
        void (Tfm_Color_Form::*click)();
    } const specs[] = {
        {"Button1", "色変更", &Tfm_Color_Form::Button1Click},
        {"Button2", "標準に戻す", &Tfm_Color_Form::Button2Click},
        {"Button3", "決定", &Tfm_Color_Form::Button3Click},
        {"Button4", "ｷｬﾝｾﾙ", nullptr},
    };
    for (const auto& b : specs) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption), panel);
        button->setObjectName(QString::fromUtf8(b.name));
        button->setAutoDefault(false);
        if (b.click)
            connect(button, &QPushButton::clicked, this, b.click);
        else
            connect(button, &QPushButton::clicked, this, &QDialog::reject);
        buttons->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(StringGrid1, 1);
    layout->addWidget(panel);
}

void Tfm_Color_Form::Execute(QWidget* parent) {
    Tfm_Color_Form form(parent);
    form.exec();
}

void Tfm_Color_Form::done(int result) {
    try {
        WriteColorSettings(AppState().ProgDir);
    } catch (const FileError& e) {
        ShowFileError(e);
    }
    QDialog::done(result);
}

std::optional<Color> Tfm_Color_Form::ChooseColor(Color initial) {
    QColor c = QColorDialog::getColor(ToQColor(initial), this);
    if (!c.isValid()) return std::nullopt;
    return FromQColor(c);
}

bool Tfm_Color_Form::eventFilter(QObject* watched, QEvent* event) {
    if (watched == StringGrid1 && event->type() == QEvent::Resize) FormResize();
    return QDialog::eventFilter(watched, event);
}

void Tfm_Color_Form::FormResize() {
    const int u = StringGrid1->width() / 32;
    const int widths[4] = {10 * u, 2 * u, 10 * u, 10 * u};
    for (int col = 0; col < 4; ++col) StringGrid1->setColumnWidth(col, widths[col]);
    for (int row = 0; row < 3; ++row) StringGrid1->setRowHeight(row, StringGrid1->height() / 3 - 2);
}

void Tfm_Color_Form::StringGrid1MouseDown(int row) {
    // The header row cannot become the current row.
    if (row >= 1) currentRow_ = row;
    for (int r = 1; r < 3; ++r)
        StringGrid1->item(r, kMarkColumn)->setText(r == currentRow_ ? QStringLiteral("*") : QString());
}

void Tfm_Color_Form::Button1Click() {
    QTableWidgetItem* cell = StringGrid1->item(currentRow_, kNewColumn);
    Color initial = ParseColorNumber(cell->text().toStdString()).value_or(0);
    cell->setText(ColorText(ChooseColor(initial).value_or(initial)));
}

void Tfm_Color_Form::Button2Click() {
    StringGrid1->item(1, kNewColumn)->setText(QStringLiteral("$00E9DBB8"));
    StringGrid1->item(2, kNewColumn)->setText(QStringLiteral("$00E2FBFE"));
}

void Tfm_Color_Form::Button3Click() {
    SettingsState& st = Settings();
    if (auto c = ParseColorNumber(StringGrid1->item(1, kNewColumn)->text().toStdString()))
        st.PlanBackColor = *c;
    if (auto c = ParseColorNumber(StringGrid1->item(2, kNewColumn)->text().toStdString()))
        st.MessageBackColor = *c;
    accept();
}

}  // namespace tesk
