#pragma once
// One field of a comma-separated line as the program's text files write and read it.

#include <string>
#include <string_view>

namespace tesk {

// The text as a field: in double quotes, each quote doubled, when it holds a comma, a double
// quote or a line break (CR or LF); else unchanged.
std::string CsvField(std::string_view text);

}  // namespace tesk
