#include "support/gui/PlanPicture.h"

#include <QPainter>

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
    FzScreenMembers members(plan, c, state);
    FzDraw(plan, c, state, &members.Outline()).PaintPlan();
    return image;
}

}  // namespace tesk::test
