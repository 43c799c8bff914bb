#include "gui/plan/FzPrtMain1.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <exception>

#include "core/base/FileErrorText.h"
#include "core/base/Messages.h"
#include "core/state/ProjectState.h"
#include "gui/base/PagePrinter.h"
#include "gui/base/QtConvert.h"

namespace tesk {
namespace {

struct BoxSpec {
    const char* name;
    const char* caption;
};

// In FszPrtBox's order.
constexpr BoxSpec kBoxes[kPrtBoxCount] = {
    {"cbFszPrtCol", "基礎・柱"}, {"cbFszPrtCNum", "基礎・柱番号"}, {"cbFszPrtBeam", "梁"},
    {"cbFszPrtGNum", "梁番号"},  {"cbFszPrtWall", "壁"},           {"cbFszPrtWNum", "壁番号"},
    {"cbFszPrtFix", "壁開口"},   {"cbFszPrtFs", "耐圧版"},         {"cbFszPrtRNum", "耐圧版番号"},
    {"cbFszPrtSlab", "スラブ"},  {"cbFszPrtSNum", "スラブ番号"},
};

// In FszPrtSpin's order.
constexpr const char* kSpins[kPrtSpinCount] = {"seColLine",   "seBeamLine",    "seWallLIne",
                                               "seColLetter", "seBeamLetter",  "seWallLetter",
                                               "seFixLetter", "seRSlabLetter", "seSlabletter"};

bool IsNumberBox(int box) {
    return box == kPrtCNum || box == kPrtGNum || box == kPrtWNum || box == kPrtRNum || box == kPrtSNum;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
    auto* b = new QPushButton(ToQString(caption), parent);
    b->setObjectName(ToQString(name));
    return b;
}

}  // namespace

TFsz_Prt::TFsz_Prt(FszPlan& plan, QWidget* parent) : QDialog(parent), logic_(plan, AppState().ProgDir) {
    setObjectName(QStringLiteral("Fsz_Prt"));
    setWindowTitle(ToQString(kFszPrtCaption));
    Build();
}

void TFsz_Prt::Build() {
    auto* top = new QVBoxLayout(this);
    lbFszPrint = new QLabel(this);
    lbFszPrint->setObjectName(QStringLiteral("lbFszPrint"));
    top->addWidget(lbFszPrint);

    pnFszPrtPartApo = new QWidget(this);
    pnFszPrtPartApo->setObjectName(QStringLiteral("pnFszPrtPartApo"));
    auto* parts = new QGridLayout(pnFszPrtPartApo);
    for (int i = 0; i < kPrtBoxCount; ++i) {
        auto* box = new QCheckBox(ToQString(kBoxes[i].caption), pnFszPrtPartApo);
        box->setObjectName(ToQString(kBoxes[i].name));
        if (IsNumberBox(i)) box->setStyleSheet(QStringLiteral("color: green;"));
        connect(box, &QCheckBox::clicked, this, [this, i](bool checked) {
            Run([&] { logic_.BoxClick(static_cast<FszPrtBox>(i), checked); });
        });
        boxes_[static_cast<std::size_t>(i)] = box;
        // Each name box beside its number box; 壁開口 on a row of its own.
        const int row = i <= kPrtWNum ? i / 2 : i == kPrtFix ? 3 : (i + 1) / 2;
        parts->addWidget(box, row, i == kPrtFix ? 0 : (i <= kPrtWNum ? i % 2 : (i + 1) % 2));
    }
    top->addWidget(pnFszPrtPartApo);

    pnFszPrtLetter = new QWidget(this);
    pnFszPrtLetter->setObjectName(QStringLiteral("pnFszPrtLetter"));
    auto* letters = new QGridLayout(pnFszPrtLetter);
    letters->addWidget(new QLabel(ToQString("線"), pnFszPrtLetter), 0, 1);
    letters->addWidget(new QLabel(ToQString("字"), pnFszPrtLetter), 0, 2);
    constexpr const char* kRows[6] = {"基礎/柱", "    梁", "    壁", "壁開口", "耐圧版", "スラブ"};
    for (int r = 0; r < 6; ++r) letters->addWidget(new QLabel(ToQString(kRows[r]), pnFszPrtLetter), r + 1, 0);
    for (int s = 0; s < kPrtSpinCount; ++s) {
        auto* spin = new QSpinBox(pnFszPrtLetter);
        spin->setObjectName(ToQString(kSpins[s]));
        const auto [lo, hi] = FszSpinRange(static_cast<FszPrtSpin>(s));
        spin->setRange(lo, hi);
        connect(spin, &QSpinBox::valueChanged, this, [this, s](int value) {
            if (!pulling_) Run([&] { logic_.SpinChange(static_cast<FszPrtSpin>(s), value); });
        });
        spins_[static_cast<std::size_t>(s)] = spin;
        const bool line = s <= kSeWallLine;
        letters->addWidget(spin, line ? s + 1 : s - kSeColLetter + 1, line ? 1 : 2);
    }
    // The footing and column width changes by its arrows only.
    if (auto* edit = spins_[kSeColLine]->findChild<QLineEdit*>()) edit->setReadOnly(true);
    top->addWidget(pnFszPrtLetter);

    auto* buttons = new QHBoxLayout;
    auto* print = Button(this, "bbtb972", "印刷実行");
    bbLetterApo = Button(this, "bbLetterApo", kFszLetterApoCaption);
    auto* printer = Button(this, "bbtb973", "プリンタ詳細");
    connect(print, &QPushButton::clicked, this, [this] { Run([this] { bbtb972Click(); }); });
    connect(bbLetterApo, &QPushButton::clicked, this, [this] { Run([this] { logic_.bbLetterApoClick(); }); });
    connect(printer, &QPushButton::clicked, this, [this] { Run([this] { bbtb973Click(); }); });
    buttons->addWidget(print);
    buttons->addWidget(bbLetterApo);
    buttons->addWidget(printer);
    top->addLayout(buttons);

    auto* scale = new QHBoxLayout;
    auto* set = Button(this, "bbtb974", "縮 尺 設 定");
    auto* check = Button(this, "BitBtn1", "縮 尺 確 認");
    connect(set, &QPushButton::clicked, this, [this] { Run([this] { bbtb974Click(); }); });
    connect(check, &QPushButton::clicked, this, [this] { Run([this] { BitBtn1Click(); }); });
    auto* measured = new QVBoxLayout;
    measured->addWidget(new QLabel(ToQString("計測数値（ｍ）"), this));
    edScale = new QLineEdit(this);
    edScale->setObjectName(QStringLiteral("edScale"));
    edScale->setToolTip(ToQString("計測した値をｍ単位で入力"));
    connect(edScale, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!pulling_) logic_.Form().ScaleEdit = text.toStdString();
    });
    measured->addWidget(edScale);
    scale->addWidget(set);
    scale->addLayout(measured);
    scale->addWidget(check);
    top->addLayout(scale);
}

void TFsz_Prt::Run(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const FileError& e) {
        ShowFileError(e);
    } catch (const std::exception&) {
        Messages().Error(kPrintFailedMessage);
    }
    PullState();
}

void TFsz_Prt::PullState() {
    pulling_ = true;
    const FszPrtForm& f = logic_.Form();
    lbFszPrint->setText(ToQString(f.FloorLabel));
    for (std::size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->setChecked(f.Settings.Boxes[i]);
    for (std::size_t s = 0; s < spins_.size(); ++s) spins_[s]->setValue(f.Settings.Spins[s]);
    if (edScale->text().toStdString() != f.ScaleEdit) edScale->setText(ToQString(f.ScaleEdit));
    pnFszPrtPartApo->setVisible(!f.LetterPanelShown);
    pnFszPrtLetter->setVisible(f.LetterPanelShown);
    bbLetterApo->setText(ToQString(f.LetterButtonCaption));
    bbLetterApo->setToolTip(ToQString(f.LetterButtonHint));
    pulling_ = false;
}

void TFsz_Prt::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_) return;
    shown_ = true;
    portrait_ = false;
    Run([this] { logic_.FormShow(); });
}

void TFsz_Prt::done(int result) {
    if (!closed_) {
        closed_ = true;
        Run([this] { logic_.FormClose(); });
    }
    QDialog::done(result);
}

bool TFsz_Prt::PrintJob(const std::string& stem, const std::function<void(Canvas&)>& page) {
    return PrintPagesAtOnce({page}, stem, printer_, portrait_).Done;
}

void TFsz_Prt::bbtb972Click() {
    if (!logic_.bbtb972Click()) return;
    PrintJob("伏図", [this](Canvas& c) { logic_.PrintFloorPlan(c); });
}

void TFsz_Prt::bbtb973Click() {
    if (!HasDefaultPrinter()) return;  // the pages go into a PDF; there is no printer to set up
    QPrinter printer;
    if (!printer_.empty()) printer.setPrinterName(ToQString(printer_));
    printer.setPageOrientation(portrait_ ? QPageLayout::Portrait : QPageLayout::Landscape);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    printer_ = printer.printerName().toStdString();
    portrait_ = printer.pageLayout().orientation() == QPageLayout::Portrait;
}

void TFsz_Prt::bbtb974Click() {
    const int32_t before = logic_.Form().Settings.ScaleValue;
    if (!PrintJob("縮尺設定", [this](Canvas& c) { logic_.PrintScaleSetSheet(c); }))
        logic_.Form().Settings.ScaleValue = before;  // no sheet, no new calibration
}

void TFsz_Prt::BitBtn1Click() {
    if (!logic_.BitBtn1Click()) return;
    PrintJob("縮尺確認", [this](Canvas& c) { logic_.PrintScaleCheckSheet(c); });
}

}  // namespace tesk
