#pragma once
// Printing "at once to the current printer": the system's default printer, landscape unless the
// caller asks otherwise, no print dialog, each page its own job. A machine without a printer gets
// the pages in one PDF in the user's documents folder instead (the work folder is emptied when the
// program ends), never over an existing one, and the user is told its full path.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace tesk {

class Canvas;

inline constexpr const char* kPrintFailedMessage = "印刷できませんでした。";

// Draws one page on a fresh canvas of the printer's page.
using PageDrawer = std::function<void(Canvas&)>;

struct PrintOutcome {
    bool Done = false;          // every page went to the printer or into the PDF
    std::filesystem::path Pdf;  // the PDF written when there was no printer; empty otherwise
};

inline constexpr const char* kUnnamedProjectFolder = "名称未設定";

// The folder of the PDFs: `<documents>/<project name>`, an unnamed project's "名称未設定"; a
// character a folder name cannot hold becomes "_".
std::filesystem::path PrintFolder();

// The PDF is `<PrintFolder()>/<stem>.pdf`, or `<stem>_2.pdf`, `<stem>_3.pdf`, ... when that exists.
// A failure (printer refused, PDF not writable) shows its message; the outcome then says not
// done. A page whose drawing throws aborts the job and the exception reaches the caller.
// `printer` names a printer the user chose in a print dialog; empty for the default one.
PrintOutcome PrintPagesAtOnce(const std::vector<PageDrawer>& pages, std::string_view stem,
                              const std::string& printer = {}, bool portrait = false);

// As PrintPagesAtOnce for pages that open their own print jobs on the canvas (BeginDoc, EndDoc)
// in their own orientations: each such job is one job of the printer, or without a printer a
// page of that orientation in the one PDF. A job the printer fails aborts and ends the pages.
PrintOutcome PrintJobsAtOnce(const std::vector<PageDrawer>& pages, std::string_view stem,
                             const std::string& printer = {});

// Gives the memory of freed blocks back to the system. The pages of a long print run are many
// small blocks; once they are freed the allocator would keep their memory for the process.
void ReleaseFreedMemory();

// The first of `<stem>.pdf`, `<stem>_2.pdf`, ... in the folder that does not exist yet.
std::filesystem::path FreePdfPath(const std::filesystem::path& folder, std::string_view stem);

// Whether the system has a default printer (else pages go to the PDF).
bool HasDefaultPrinter();

// The printer the user picks in the print dialog for PrintPagesAtOnce: empty without a printer
// (the pages go into the PDF and there is nothing to choose), nullopt when the dialog is
// cancelled.
std::optional<std::string> ChoosePrinter(QWidget* parent);

// Runs a window's print action so that nothing it throws ends the program: a table text that is
// no number names its file, a file that could not be read or written is shown as such, any other
// failure as kPrintFailedMessage.
void RunPrintAction(const std::function<void()>& action);

// The message that tells the user where the pages went without a printer.
std::string PdfFallbackText(const std::filesystem::path& pdf);

}  // namespace tesk
