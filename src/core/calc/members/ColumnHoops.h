#pragma once
// The hoops, ties and diamond bars of columns and base columns: counts over a height zone of
// the member, lengths from its section (the hoop sizes in place of X and Y), one bar row per
// diameter through the frame's writer, and a line per spiral row for the floor's spiral file.
//
// A column is split into the girder zone G at its head (GirderDepthAbove) and the C zone below
// it; a stud column counts over its whole height. A base column counts everything over one
// zone, its height down through the footing to the footing's bottom cover. A section shape
// outside 1..4 writes no row.

#include <cstdint>

#include "core/calc/CalcWork.h"

namespace tesk {

// The kinds of a hoop-kind code: 0 standard (hooked), 1 spiral, 2..7 welded with 1..6 welds a
// hoop, anything else a plain row. A code from 11 on is (C + 1) * 100 + (G + 1); a smaller one
// is the kind of both, except that 1 gives standard G hoops.
int32_t CHoopKind(int32_t code);
int32_t GHoopKind(int32_t code);

// The column drivers, in the order the engine calls them.
void CalcCHoopRows(CalcWork& w);        // Cﾌｰﾌﾟ(外周のみ), over the C zone
void CalcCHoopMatrixRows(CalcWork& w);  // hoop matrix rows 1 and 2, over the C zone
void CalcGHoopRows(CalcWork& w);        // Gﾌｰﾌﾟ(外周のみ), over G less one; none on a stud column
void CalcGHoopMatrixRows(CalcWork& w);  // hoop matrix rows 3 and 4, over G less one
void CalcDiaBarRows(CalcWork& w);       // ダイヤ, twice the count, over the C zone
void CalcTieXRows(CalcWork& w);         // 横巾止 over the zone of the tie range mode
void CalcTieYRows(CalcWork& w);         // 縦巾止
// The column's weld flags cleared, then the seven drivers.
void CalcColumnHoopRows(CalcWork& w);

// The base-column drivers, in the order the engine calls them.
void CalcBaseHoopRows(CalcWork& w);        // ﾌｰﾌﾟ(外周のみ)
void CalcBaseHoopMatrixRows(CalcWork& w);  // the two matrix rows of the base column
void CalcBaseDiaBarRows(CalcWork& w);
void CalcBaseTieXRows(CalcWork& w);
void CalcBaseTieYRows(CalcWork& w);
// The base column's weld flag cleared, then the five drivers.
void CalcBaseColumnHoopRows(CalcWork& w);

}  // namespace tesk
