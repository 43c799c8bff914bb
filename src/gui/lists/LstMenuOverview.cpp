#include <QSignalBlocker>

#include "core/base/FileErrorText.h"
#include "core/lists/LstMenuSteps.h"
#include "core/lists/MemberLstView.h"
#include "core/state/ProjectState.h"
#include "gui/lists/LstMenu1.h"
#include "gui/lists/MemberLst1.h"
#include "ui_LstMenu1.h"

namespace tesk {

void TListMenu::btSecLstClick() {
    try {
        SaveLstPage(m_);
    } catch (const FileError& e) {
        ShowFileError(e);
        return;
    }
    AppState().LastMemberType = m_.LstKind;
    {
        TMemberLst overview(m_, this);
        overview.exec();
    }
    // The overview may have moved the type, the floor and the entry.
    {
        const QSignalBlocker block(ui_->pcListControl);
        ui_->pcListControl->setCurrentIndex(m_.LstKind - 1);
    }
    ui_->stTypeOwn->setCurrentIndex(m_.LstKind - 1);
    try {
        ReturnFromOverview(m_);
    } catch (const FileError& e) {
        ShowFileError(e);
    }
    SetLstGridCaptions();
    FillFloorBoxes();
    ShowLstEntry();
}

}  // namespace tesk
