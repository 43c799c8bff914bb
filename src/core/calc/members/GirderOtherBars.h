#pragma once
// The bar families of a girder member after its top bars: bottom bars, the shear-bar families,
// web bars, footing-joint bars and over-pour shoulder bars. Their rules are not known yet, so
// each family adds no bar row, no spiral-stirrup text and no stirrup zone; the run names the
// girders as not computed in full.

#include <cstdint>

#include "core/calc/members/LineMemberEnds.h"

namespace tesk {

// The shear-bar families, numbered as the member's bar rows name them.
enum class ShearBarKind : int32_t { WidthTies = 1, Stirrups = 2, StirrupReinforcement = 3 };

void CalcGirderBottomBars(LineMemberScene& s);
void CalcGirderShearBars(LineMemberScene& s, ShearBarKind kind);
void CalcGirderWebBars(LineMemberScene& s);
void CalcFootingJointBars(LineMemberScene& s);
void CalcOverpourShoulderBars(LineMemberScene& s);

}  // namespace tesk
