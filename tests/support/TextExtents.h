#pragma once
// Where the recorded texts of a page stand beside its vertical rules.

#include <functional>
#include <string>
#include <vector>

#include "support/RecordingCanvas.h"

namespace tesk::test {

// The texts that a vertical rule through their middle height runs into, as "x,y text": a text
// starts on or `inset` dots right of the rule on its left (its glyphs' ink begins after the
// origin) and ends short of the one on its right, by `inset` at the least. Rules are the
// vertical "line" calls and the vertical sides of "polyline" and "rect" calls; a text's extent is
// the one it was drawn with. `which` picks the texts looked at (all of them when empty).
std::vector<std::string> TextsOnVerticalRules(const RecordingCanvas& canvas, int inset = 0,
                                              const std::function<bool(const RecordedText&)>& which = {});

// Whether a text is a figure: digits, "," and "." with blanks in front, a "%" after.
bool IsFigure(const RecordedText& t);

}  // namespace tesk::test
