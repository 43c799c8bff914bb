#include "core/calc/members/GirderOtherBars.h"

namespace tesk {

// Each family leaves the member as it found it until its rule is known: a made-up row would
// be a quantity nobody can check.
void CalcGirderBottomBars(LineMemberScene&) {}
void CalcGirderShearBars(LineMemberScene&, ShearBarKind) {}
void CalcGirderWebBars(LineMemberScene&) {}
void CalcFootingJointBars(LineMemberScene&) {}
void CalcOverpourShoulderBars(LineMemberScene&) {}

}  // namespace tesk
