// The member-list window's own panels of the column, base-column, slab and pressure-slab
// pages, and the link controls of the bottom strip that the column pages share.

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>

#include "core/base/FileErrorText.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/lists/LstColumnPage.h"
#include "core/lists/LstFiles.h"
#include "core/lists/LstPictures.h"
#include "core/state/ProjectState.h"
#include "gui/base/QtConvert.h"
#include "gui/lists/LstColumnPanel.h"
#include "gui/lists/LstMenu1.h"
#include "gui/lists/LstPictureBox.h"
#include "gui/lists/LstSlabPanel.h"
#include "ui_LstMenu1.h"

namespace tesk {

void TListMenu::CreateOwnPanels() {
    columnPanel_ = new LstColumnPanel(m_, false);
    ui_->lay_pgColumnOwn->addWidget(columnPanel_);
    baseColumnPanel_ = new LstColumnPanel(m_, true);
    ui_->lay_pgBaseColumnOwn->addWidget(baseColumnPanel_);
    rplatePanel_ = new LstSlabPanel(m_, true);
    ui_->lay_pgRPlateOwn->addWidget(rplatePanel_);
    slabPanel_ = new LstSlabPanel(m_, false);
    ui_->lay_pgSlabOwn->addWidget(slabPanel_);
    for (LstColumnPanel* panel : {columnPanel_, baseColumnPanel_})
        connect(panel, &LstColumnPanel::EntryChanged, this, &TListMenu::RedrawPictures);
    rplatePanel_->WatchIronGrid(ui_->sgrIron);
    slabPanel_->WatchIronGrid(ui_->sgrIron);
    CreateVoidPage();
}

void TListMenu::CreateVoidPage() {
    ui_->pcListControl->addTab(new QWidget, ToQString("  ボイド  "));
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pgVoidOwn"));
    auto* layout = new QGridLayout(page);
    auto* pitchRow = new QHBoxLayout;
    pitchRow->addWidget(new QLabel(ToQString("ピッチ"), page));
    voidPitch_ = new QLineEdit(page);
    voidPitch_->setObjectName(QStringLiteral("edVoidInputPitch"));
    voidPitch_->setReadOnly(true);
    pitchRow->addWidget(voidPitch_);
    pitchRow->addStretch(1);
    layout->addLayout(pitchRow, 0, 0, 1, 4);
    // Zones 1 to 3 run in the short-side direction, 4 to 6 in the long-side one.
    const char* sides[] = {"短辺\n方向", "長辺\n方向"};
    for (int row = 0; row < 2; ++row) {
        layout->addWidget(new QLabel(ToQString(sides[row]), page), row + 1, 0);
        for (int col = 0; col < 3; ++col) {
            const int32_t zone = row * 3 + col + 1;
            auto* box = new LstPictureBox(
                [this, zone](Canvas& c) {
                    DrawVoidZonePic(c, m_.Work.VoidSlab, zone, voidPitch_->text().toStdString());
                },
                page);
            box->setObjectName(QString("pbVoid%1").arg(zone));
            QPalette white = box->palette();
            white.setColor(QPalette::Window, Qt::white);
            box->setPalette(white);
            layout->addWidget(box, row + 1, col + 1);
            voidZones_[static_cast<std::size_t>(zone - 1)] = box;
        }
    }
    ui_->stTypeOwn->addWidget(page);
}

void TListMenu::ShowVoidPage() {
    voidPitch_->setText(ToQString(FloatToStr0(m_.Work.VoidSlab.VoidPitch)));
    for (LstPictureBox* box : voidZones_) box->update();
}

// The link box, its help and "柱と同じ" sit in the bottom strip, which is laid out elsewhere;
// they are connected once they exist.
void TListMenu::ConnectColumnLink() {
    if (columnLinkConnected_) return;
    auto* link = findChild<QAbstractButton*>(QStringLiteral("cbCBEqual"));
    auto* help = findChild<QAbstractButton*>(QStringLiteral("Button15"));
    auto* same = findChild<QAbstractButton*>(QStringLiteral("btnBColumn"));
    if (!link && !help && !same) return;
    columnLinkConnected_ = true;
    if (link)
        connect(link, &QAbstractButton::clicked, this, [this](bool on) { m_.Data.LinkFlag = on ? 1 : 0; });
    if (help)
        connect(help, &QAbstractButton::clicked, this, [this] {
            Messages().Notice(m_.LstKind == kLstBaseColumn ? kBaseColumnLinkHelp : kColumnLinkHelp);
        });
    if (same) connect(same, &QAbstractButton::clicked, this, &TListMenu::btnBColumnClick);
}

void TListMenu::ShowOwnPanels() {
    ConnectColumnLink();
    switch (m_.LstKind) {
        case kLstColumn:
        case kLstBaseColumn: {
            (m_.LstKind == kLstColumn ? columnPanel_ : baseColumnPanel_)->ShowEntry();
            if (auto* link = findChild<QAbstractButton*>(QStringLiteral("cbCBEqual"))) {
                const QSignalBlocker block(link);
                link->setChecked(m_.Data.LinkFlag != 0);
                // Base columns exist up to the floor above the basements.
                link->setEnabled(AppState().CurrentFloor <= Building().ProjectHeader.FloorsBelow + 2);
            }
            break;
        }
        case kLstRPlate:
            rplatePanel_->ShowEntry();
            break;
        case kLstSlab:
            slabPanel_->ShowEntry();
            break;
        case kLstVoidSlab:
            ShowVoidPage();
            break;
        default:
            break;
    }
}

void TListMenu::btnBColumnClick() {
    if (m_.LstKind != kLstBaseColumn) return;
    m_.NameBoxText = ui_->cbLstName->currentText().toStdString();
    try {
        if (BaseColumnFromColumn(m_)) ShowLstEntry();
    } catch (const FileError& e) {
        ShowFileError(e);
    }
}

}  // namespace tesk
