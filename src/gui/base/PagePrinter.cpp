#include "gui/base/PagePrinter.h"

#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <memory>
#include <system_error>

#include "core/base/Canvas.h"
#include "core/base/Messages.h"
#include "core/calc/CalcLevels.h"
#include "core/reports/ReportFrame.h"
#include "core/state/ProjectState.h"
#include "gui/base/FormParts.h"
#include "gui/base/QtCanvas.h"
#include "gui/base/QtConvert.h"

namespace tesk {
namespace {

std::unique_ptr<QPrinter> PagePrinter(bool portrait) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageOrientation(portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
    return printer;
}

// Draws `pages` on one printer job; false when the printer or file could not be opened or
// finished. A page that throws aborts the job, and the exception goes on to the caller.
bool RunJob(QPrinter& printer, const std::vector<PageDrawer>& pages) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    QtCanvas canvas(painter, [&printer] { printer.newPage(); });
    try {
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (i > 0) canvas.NewPage();
            pages[i](canvas);
        }
    } catch (...) {
        printer.abort();
        painter.end();
        throw;
    }
    return painter.end();
}

struct PrintJobFailed {};

// The jobs of pages that open their own (BeginDoc, EndDoc): with a printer each is a job of its
// own in its orientation; without one each turns to a page of that orientation in the one PDF.
class JobPrinter {
  public:
    JobPrinter(QString printerName, QString pdf)
        : printerName_(std::move(printerName)), pdf_(std::move(pdf)) {}

    void Begin(bool portrait) {
        const QPageLayout::Orientation orientation =
            portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
        if (!pdf_.isEmpty() && painter_.isActive()) {
            if (!printer_->setPageOrientation(orientation) || !printer_->newPage()) throw PrintJobFailed{};
            return;
        }
        printer_ = PagePrinter(portrait);
        if (pdf_.isEmpty()) {
            printer_->setPrinterName(printerName_);
        } else {
            printer_->setOutputFormat(QPrinter::PdfFormat);
            printer_->setOutputFileName(pdf_);
        }
        if (!painter_.begin(printer_.get())) throw PrintJobFailed{};
    }
    void End() {
        if (!pdf_.isEmpty()) return;
        if (!painter_.end()) throw PrintJobFailed{};
    }
    void NewPage() {
        if (printer_ && !printer_->newPage()) throw PrintJobFailed{};
    }
    // Ends the PDF; false when it could not be finished.
    bool Finish() { return !painter_.isActive() || painter_.end(); }
    void Abort() {
        if (printer_ && painter_.isActive()) printer_->abort();
        if (painter_.isActive()) painter_.end();
    }
    QPainter& Painter() { return painter_; }

  private:
    QString printerName_, pdf_;
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
};

// Draws the pages on `jobs`; false after a failed job, which is aborted. A page that throws
// aborts its job, and the exception goes on to the caller.
bool RunPageJobs(JobPrinter& jobs, const std::vector<PageDrawer>& pages) {
    QtCanvas canvas(
        jobs.Painter(), [&jobs] { jobs.NewPage(); }, [&jobs](bool portrait) { jobs.Begin(portrait); },
        [&jobs] { jobs.End(); });
    try {
        for (const PageDrawer& page : pages) page(canvas);
    } catch (const PrintJobFailed&) {
        jobs.Abort();
        return false;
    } catch (...) {
        jobs.Abort();
        throw;
    }
    return jobs.Finish();
}

// A name as one file or folder name: no separators, nothing a file name cannot hold.
std::string SafeName(std::string name) {
    for (char& ch : name)
        if (std::string_view("/\\:*?\"<>|").find(ch) != std::string_view::npos ||
            static_cast<unsigned char>(ch) < 0x20)
            ch = '_';
    return name;
}

// The project's folder name; never one that climbs out of the documents folder.
std::string FolderName(const std::string& project) {
    std::string name = SafeName(project);
    const auto first = name.find_first_not_of(' ');
    if (first == std::string::npos) return kUnnamedProjectFolder;
    name = name.substr(first, name.find_last_not_of(' ') - first + 1);
    if (name == "." || name == "..") return kUnnamedProjectFolder;
    return name;
}

}  // namespace

std::filesystem::path PrintFolder() {
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) documents = QDir::homePath();
    return std::filesystem::path(documents.toStdString()) / FolderName(Building().ProjectHeader.Name);
}

bool HasDefaultPrinter() { return !QPrinterInfo::defaultPrinter().isNull(); }

std::string PdfFallbackText(const std::filesystem::path& pdf) {
    return "プリンタが見つからないため、印刷内容を " + pdf.string() + " に保存しました。";
}

std::filesystem::path FreePdfPath(const std::filesystem::path& folder, std::string_view stem) {
    const std::string name = SafeName(std::string(stem));
    std::filesystem::path pdf = folder / (name + ".pdf");
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(pdf, ec); ++n)
        pdf = folder / (name + "_" + std::to_string(n) + ".pdf");
    return pdf;
}

namespace {

// A new PDF in the print folder, the folder made when missing.
std::filesystem::path NewPdfPath(std::string_view stem) {
    const std::filesystem::path folder = PrintFolder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return FreePdfPath(folder, stem);
}

}  // namespace

PrintOutcome PrintJobsAtOnce(const std::vector<PageDrawer>& pages, std::string_view stem,
                             const std::string& printer) {
    PrintOutcome outcome;
    if (pages.empty()) {
        outcome.Done = true;
        return outcome;
    }
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    std::filesystem::path pdf;
    if (info.isNull()) pdf = NewPdfPath(stem);
    JobPrinter jobs(printer.empty() ? info.printerName() : ToQString(printer),
                    pdf.empty() ? QString() : ToQString(pdf.string()));
    if (!RunPageJobs(jobs, pages)) {
        Messages().Error(kPrintFailedMessage);
        return outcome;
    }
    outcome.Done = true;
    outcome.Pdf = pdf;
    if (!pdf.empty()) Messages().Notice(PdfFallbackText(pdf));
    return outcome;
}

void ReleaseFreedMemory() {
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

PrintOutcome PrintPagesAtOnce(const std::vector<PageDrawer>& pages, std::string_view stem,
                              const std::string& printer, bool portrait) {
    PrintOutcome outcome;
    if (pages.empty()) {
        outcome.Done = true;
        return outcome;
    }
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull()) {
        for (const PageDrawer& page : pages) {
            std::unique_ptr<QPrinter> job = PagePrinter(portrait);
            job->setPrinterName(printer.empty() ? info.printerName() : ToQString(printer));
            if (!RunJob(*job, {page})) {
                Messages().Error(kPrintFailedMessage);
                return outcome;
            }
        }
        outcome.Done = true;
        return outcome;
    }
    const std::filesystem::path pdf = NewPdfPath(stem);
    std::unique_ptr<QPrinter> job = PagePrinter(portrait);
    job->setOutputFormat(QPrinter::PdfFormat);
    job->setOutputFileName(ToQString(pdf.string()));
    if (!RunJob(*job, pages)) {
        Messages().Error(kPrintFailedMessage);
        return outcome;
    }
    outcome.Done = true;
    outcome.Pdf = pdf;
    Messages().Notice(PdfFallbackText(pdf));
    return outcome;
}

}  // namespace tesk

namespace tesk {

void RunPrintAction(const std::function<void()>& action) {
    RunGuarded(
        [&action] {
            try {
                action();
            } catch (const ReportTextError& e) {
                Messages().Error(std::string(kResultBrokenMessage) + "\r" + e.File);
            }
        },
        kPrintFailedMessage);
}

std::optional<std::string> ChoosePrinter(QWidget* parent) {
    if (!HasDefaultPrinter()) return std::string();
    QPrinter printer;
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return printer.printerName().toStdString();
}

}  // namespace tesk
