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
// Per page whether it stands portrait (taller than wide), as pdfinfo gives the page sizes.
std::vector<bool> PdfPagesPortrait(const std::filesystem::path& pdf);

}  // namespace tesk::test
