#pragma once
// The text of a PDF as pdftotext reads it back (layout kept), for tests of printed pages.

#include <filesystem>
#include <string>
#include <vector>

namespace tesk::test {

// Empty when the file cannot be read as a PDF.
std::string PdfText(const std::filesystem::path& pdf);
// The number of pages pdftotext finds (form feeds between pages); 0 for an unreadable file.
int PdfPageCount(const std::filesystem::path& pdf);
// The words that a ruled line runs into, with the PDF rendered at 150 dpi: "page N: word" each.
// A ruled line is a run of 30 or more dark pixels in a row or a column. A word is found when its
// glyphs sit on or are cut by a line across below their middle, are cut by a line down that runs
// on past the word, or when its ground breaks a line: the line stops at the word and goes on
// after it.
std::vector<std::string> PdfWordsOnRuledLines(const std::filesystem::path& pdf);
// Per page whether it stands portrait (taller than wide), as pdfinfo gives the page sizes.
std::vector<bool> PdfPagesPortrait(const std::filesystem::path& pdf);

}  // namespace tesk::test
