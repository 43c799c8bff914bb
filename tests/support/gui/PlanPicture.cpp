#include "support/gui/PlanPicture.h"

#include <QPainter>

#include "core/plan/FszMemberOutline.h"
#include "core/plan/FzDraw.h"
#include "core/state/ProjectState.h"
#include "gui/base/QtCanvas.h"
#include "gui/base/QtConvert.h"

namespace tesk::test {

QImage HeadlessPicture(FszPlan& plan, int32_t partIndex, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(ToQColor(Settings().PlanBackColor));
    QPainter p(&image);
    QtCanvas c(p);
    FzDrawState state;
    state.PaintWidth = size.width();
    state.PaintHeight = size.height();
    state.PartItem = partIndex;
    FszMemberOutline members(plan, c);
    members.PartShowsBeam = partIndex == kFzPartBeam;
    FzDraw(plan, c, state, &members).PaintPlan();
    return image;
}

}  // namespace tesk::test
