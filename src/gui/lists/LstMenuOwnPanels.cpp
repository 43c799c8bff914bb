// The member-list window's own panels of the column, base-column, slab and pressure-slab
// pages, and the link controls of the bottom strip that the column pages share.

#include <QAbstractButton>
#include <QSignalBlocker>

#include "core/base/FileErrorText.h"
#include "core/base/Messages.h"
#include "core/lists/LstColumnPage.h"
#include "core/state/ProjectState.h"
#include "gui/lists/LstColumnPanel.h"
#include "gui/lists/LstMenu1.h"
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
