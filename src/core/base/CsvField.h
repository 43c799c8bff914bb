#pragma once
// One field of a comma-separated line as the program's text files write and read it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tesk {

// The text as a field: in double quotes, each quote doubled, when it holds a comma, a double
// quote or a line break (CR or LF); else unchanged.
std::string CsvField(std::string_view text);
// The same field appended to `out`.
void AppendCsvField(std::string& out, std::string_view text);

// The lines of a text file as bytes; CR LF, LF and CR each end one (neither byte occurs inside a
// Shift-JIS character).
std::vector<std::string_view> SplitTextLines(std::string_view text);

// The fields of a line as CsvField writes them: a field that starts (after blanks) with a double
// quote runs to its closing quote, doubled quotes inside standing for one, and takes what
// follows up to the next comma. Nullopt when a quoted field is not closed.
std::optional<std::vector<std::string>> SplitCsvLine(std::string_view line);

}  // namespace tesk
