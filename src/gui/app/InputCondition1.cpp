#include "gui/app/InputCondition1.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

#include "core/base/FileErrorText.h"
#include "core/state/InputCondition.h"
#include "core/state/ProjectState.h"

namespace tesk {
namespace {

// A titled group of radio buttons with ids 0.. in the order given, the first one chosen.
std::pair<QGroupBox*, QButtonGroup*> RadioGroup(QWidget* parent, const char* name, const QString& caption,
                                                const QStringList& items, bool sideBySide) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromUtf8(name));
    QBoxLayout* layout = sideBySide ? static_cast<QBoxLayout*>(new QHBoxLayout(box)) : new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], box);
        group->addButton(button, i);
        layout->addWidget(button);
    }
    group->button(0)->setChecked(true);
    return {box, group};
}

}  // namespace

TInputCondition::TInputCondition(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("入力処理設定（伏図）"));

    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    auto [heightBox, heightGroup] = RadioGroup(
        panel, "rgCHeightToG", QStringLiteral("柱高を変更した時梁天を自動的に変更させますか？"),
        {QStringLiteral("はい(梁天が初期値になっているときのみ）　　　　"), QStringLiteral("いいえ")}, true);
    auto [redrawBox, redrawGroup] =
        RadioGroup(panel, "rgReDraw", QStringLiteral("再描画のタイミング"),
                   {QStringLiteral("入力毎に再描画させる"),
                    QStringLiteral("作業選択ボタンをクリックした時のみ再描画させる")},
                   false);
    rgCHeightToG = heightGroup;
    rgReDraw = redrawGroup;
    // Redrawing after every input stays the setting: the group is kept but never shown.
    redrawBox->hide();
    layout->addWidget(heightBox);
    layout->addWidget(redrawBox);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(panel);
}

void TInputCondition::Execute(QWidget* parent) {
    TInputCondition form(parent);
    form.exec();
}

void TInputCondition::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TInputCondition::done(int result) {
    FormClose();
    QDialog::done(result);
}

void TInputCondition::FormShow() {
    rgCHeightToG->button(Settings().InpCondData.AdjustBeamTops != 0 ? 0 : 1)->setChecked(true);
    rgReDraw->button(0)->setChecked(true);
}

void TInputCondition::FormClose() {
    Settings().InpCondData.AdjustBeamTops = rgCHeightToG->checkedId() == 1 ? 0 : 1;
    Settings().InpCondData.RedrawEachInput = rgReDraw->checkedId() == 1 ? 0 : 1;
    try {
        WriteInputCondition(AppState().ProgDir);
    } catch (const FileError& e) {
        ShowFileError(e);
    }
}

}  // namespace tesk
