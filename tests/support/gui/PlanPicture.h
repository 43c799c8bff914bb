#pragma once
// The plan drawn headless as the plan window draws it, for comparing with the window's picture
// and for leaving the same screen positions in the records.

#include <QImage>
#include <QSize>
#include <cstdint>

#include "core/plan/FszModel.h"

namespace tesk::test {

QImage HeadlessPicture(FszPlan& plan, int32_t partIndex, QSize size);

}  // namespace tesk::test
