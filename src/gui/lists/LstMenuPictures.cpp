#include <QLayout>

#include "core/base/FileErrorText.h"
#include "core/lists/LstNavigation.h"
#include "core/lists/LstPictures.h"
#include "core/state/ProjectState.h"
#include "gui/lists/LstMenu1.h"
#include "gui/lists/LstPictureBox.h"
#include "ui_LstMenu1.h"

namespace tesk {

void TListMenu::CreatePictureBoxes() {
    QWidget** const placeholders[] = {&ui_->pbPic1, &ui_->pbPic2, &ui_->pbPic3};
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        QWidget*& slot = *placeholders[i];
        auto* box =
            new LstPictureBox([this, i](Canvas& c) { PaintPicture(static_cast<int32_t>(i) + 1, c); }, this);
        box->setObjectName(slot->objectName());
        delete ui_->pnPictures->replaceWidget(slot, box);
        delete slot;
        slot = box;
        pictures_[i] = box;
    }
}

const std::vector<FootingLstRecord>& TListMenu::GirderPageFootings() {
    // They change only on the footing page, which writes them when it is left.
    if (!girderFootingsRead_) {
        girderFootings_ = {};
        try {
            girderFootings_ = SavedFootings(m_);
        } catch (const FileError& e) {
            ShowFileError(e);
        }
        girderFootingsRead_ = true;
    }
    return girderFootings_;
}

void TListMenu::RedrawPictures() {
    const int32_t kind = m_.LstKind;
    const bool girder = kind == kLstGirder;
    const bool shown = girder || kind == kLstFooting || kind == kLstColumn || kind == kLstBaseColumn;
    m_.PictureRedraw = shown ? 2 : 0;
    if (!girder) girderFootingsRead_ = false;
    if (girder)
        girderPictures_ = SetGirderPicValues(m_.Work.Girder, m_.Work.Nuno.Name.text, AppState().CurrentFloor,
                                             GirderPageFootings());
    pictures_[0]->setVisible(girder);
    pictures_[1]->setVisible(shown);
    pictures_[2]->setVisible(shown);
    for (LstPictureBox* box : pictures_) box->update();
}

void TListMenu::PaintPicture(int32_t box, Canvas& c) {
    if (m_.PictureRedraw != 2) return;
    switch (m_.LstKind) {
        case kLstFooting:
            if (box == 2) DrawFootingPlan(c, SetFootingPicValues(m_.Work.Footing));
            if (box == 3) DrawFootingSection(c, SetFootingPicValues(m_.Work.Footing));
            break;
        case kLstColumn:
        case kLstBaseColumn:
            if (box == 2) DrawColumnSection(c, SetColumnPicValues(m_));
            if (box == 3) DrawColumnJointSection(c, SetColumnPicValues(m_));
            break;
        case kLstGirder:
            DrawGirderSection(c, girderPictures_, static_cast<GirderSectionAt>(box - 1));
            break;
        default:
            break;
    }
}

}  // namespace tesk
