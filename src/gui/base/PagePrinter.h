#pragma once
// Printing "at once to the current printer": the system's default printer, landscape, no print
// dialog, each page its own job. A machine without a printer gets the pages in one PDF in the
// work folder instead, and the user is told its name.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tesk {

class Canvas;

// Draws one page on a fresh canvas of the printer's page.
using PageDrawer = std::function<void(Canvas&)>;

struct PrintOutcome {
    bool Done = false;          // every page went to the printer or into the PDF
    std::filesystem::path Pdf;  // the PDF written when there was no printer; empty otherwise
};

// The PDF is `<workDir>/<stem>.pdf`. A failure (printer refused, PDF not writable) shows its
// message; the outcome then says not done. `printer` names a printer the user chose in a print
// dialog; empty for the default one.
PrintOutcome PrintPagesAtOnce(const std::vector<PageDrawer>& pages, const std::filesystem::path& workDir,
                              std::string_view stem, const std::string& printer = {});

// Whether the system has a default printer (else pages go to the PDF).
bool HasDefaultPrinter();

// The message that tells the user where the pages went without a printer.
std::string PdfFallbackText(const std::filesystem::path& pdf);

}  // namespace tesk
