#include "gui/results/Spiral1.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/base/FileErrorText.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/results/StockLengths.h"
#include "core/results/StockSettings.h"
#include "core/state/ProjectState.h"
#include "gui/base/QtConvert.h"

namespace tesk {
namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

constexpr const char* kHelpLines[] = {
    "***　スパイラル",
    "リスト入力でフープ、スターラップの形状をスパイラルと設定してある場合は、定尺換算の対象となりません。",
    "「単位重量」．．．設定された重量より重くならないようにスパイラルが分割されます。",
    "「継手など」．．．分割された１個に対して加算される長さです。",
    "***　定尺換算しない鉄筋の種類",
    "スパイラルのほかに、ウルボン鋼などで定尺換算にかけたくないものにチェックをしておけば、その鉄筋は定尺換"
    "算",
    "にはかけずに、実寸計算で求められた値で集計されます。",
};

// One spiral group: the limit and joint edits with their labels.
QGroupBox* SpiralGroup(const char* caption, const char* lengthNote, QLineEdit*& kg, QLineEdit*& joint,
                       const char* kgName, const char* jointName) {
    auto* box = new QGroupBox(Q(caption));
    auto* grid = new QGridLayout(box);
    kg = new QLineEdit;
    kg->setObjectName(Q(kgName));
    joint = new QLineEdit;
    joint->setObjectName(Q(jointName));
    joint->setMaxLength(15);
    grid->addWidget(new QLabel(Q("単位重量")), 0, 0);
    grid->addWidget(kg, 0, 1);
    grid->addWidget(new QLabel(Q("Ｋｇ以下")), 0, 2);
    grid->addWidget(new QLabel(Q("継手など")), 1, 0);
    grid->addWidget(joint, 1, 1);
    grid->addWidget(new QLabel(Q("m")), 1, 2);
    grid->addWidget(new QLabel(Q("記号はＬとｄを使用可能（計算式でも固定値でも可）")), 2, 0, 1, 3);
    grid->addWidget(new QLabel(Q(lengthNote)), 3, 0, 1, 3);
    return box;
}

}  // namespace

TSpiral::TSpiral(QWidget* parent) : QDialog(parent) {
    // Named as the two buttons that open it.
    setWindowTitle(QStringLiteral("計算に関する設定"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(
        SpiralGroup("柱スパイラル", "Ｌ＝フープの一巻き分の長さ", edCKg, edCjoint, "edCKg", "edCjoint"), 0,
        0);
    layout->addWidget(
        SpiralGroup("梁スパイラル", "Ｌ＝スターラップの一巻き分の長さ", edGKg, edGJoint, "edGKg", "edGJoint"),
        1, 0);

    auto* exclusion = new QGroupBox(Q("チェックされたものは定尺換算されません"));
    auto* exclusionLayout = new QVBoxLayout(exclusion);
    exclusionLayout->addWidget(new QLabel(Q("定尺換算しない鉄筋の種類")));
    clbTeichecked = new QListWidget;
    clbTeichecked->setObjectName(QStringLiteral("clbTeichecked"));
    exclusionLayout->addWidget(clbTeichecked);
    layout->addWidget(exclusion, 0, 1, 2, 1);

    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    for (const char* line : kHelpLines) Memo1->appendPlainText(Q(line));
    layout->addWidget(Memo1, 2, 0, 1, 2);

    // The limits and formulas follow the edits as the user types.
    SpiralShiyoRecord& s = SpiralSettings();
    for (auto [edit, limit] :
         {std::pair{edCKg, &s.SpiralColumnLimit}, std::pair{edGKg, &s.SpiralGirderLimit}})
        connect(edit, &QLineEdit::textChanged, this, [limit](const QString& text) {
            if (const char* message = EnterSpiralLimit(text.toStdString(), *limit)) Messages().Error(message);
        });
    for (auto [edit, joint] :
         {std::pair{edCjoint, &s.SpiralColumnJoint}, std::pair{edGJoint, &s.SpiralGirderJoint}})
        connect(edit, &QLineEdit::textChanged, this,
                [joint](const QString& text) { *joint = SpiralJointOfText(text.toStdString()); });
    FormShow();
}

void TSpiral::FormShow() {
    SpiralShiyoRecord& s = SpiralSettings();
    s = ReadSpiralShiyo(AppState().WorkDir, AppState().ProgDir);
    const SpiralShiyoRecord read = s;
    edCKg->setText(ToQString(FloatToStrUp2(read.SpiralColumnLimit)));
    edGKg->setText(ToQString(FloatToStrUp2(read.SpiralGirderLimit)));
    edCjoint->setText(ToQString(read.SpiralColumnJoint));
    edGJoint->setText(ToQString(read.SpiralGirderJoint));
    const std::string flags = ReadTeiCheckedIron(AppState().WorkDir, AppState().ProgDir);
    for (int32_t row = 1; row <= 100; ++row) {
        auto* item = new QListWidgetItem(ToQString(TeiCheckedItemText(row)), clbTeichecked);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(flags[static_cast<std::size_t>(row - 1)] == '1' ? Qt::Checked : Qt::Unchecked);
    }
}

void TSpiral::FormClose() {
    std::array<bool, 100> checked{};
    for (int i = 0; i < clbTeichecked->count() && i < 100; ++i)
        checked[static_cast<std::size_t>(i)] = clbTeichecked->item(i)->checkState() == Qt::Checked;
    try {
        SaveSpiralSettings(SpiralSettings(), checked, AppState().WorkDir, AppState().ProgDir);
    } catch (const FileError& e) {
        ShowFileError(e);
    }
}

void TSpiral::done(int result) {
    FormClose();
    QDialog::done(result);
}

void TSpiral::Execute(QWidget* parent) {
    TSpiral form(parent);
    form.exec();
}

}  // namespace tesk
