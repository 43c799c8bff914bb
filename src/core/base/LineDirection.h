#pragma once
// Directions of straight lines as a fraction of a full turn, the unit of every angle in the
// plan. A direction does not tell the two senses of a line apart; callers compare absolute
// values.

namespace tesk {

// Direction of the line through the two points, -0.25 < value <= 0.25: 0.25 for a vertical
// line (and for a segment of no length), 0 for a horizontal one.
float LineDirection(float x1, float y1, float x2, float y2);

// Direction perpendicular to the segment; with the segment from an arc's centre to a point on
// it, the direction of the arc's tangent there.
float NormalDirection(float x1, float y1, float x2, float y2);

}  // namespace tesk
