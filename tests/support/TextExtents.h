#pragma once
// Where the recorded texts of a page stand between its column lines.

#include <string>
#include <vector>

#include "support/RecordingCanvas.h"

namespace tesk::test {

// The texts that reach or cross a line down drawn through their top, as "x,y text": each must
// end short of the first such line right of where it starts. Lines are the vertical "line" calls
// and the vertical sides of "polyline" calls; a text's width is the canvas's for its font size.
std::vector<std::string> TextsOverColumnLines(const RecordingCanvas& canvas);

}  // namespace tesk::test
