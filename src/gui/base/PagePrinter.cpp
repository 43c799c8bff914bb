#include "gui/base/PagePrinter.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>
#include <system_error>

#include "core/base/Canvas.h"
#include "core/base/Messages.h"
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

}  // namespace

bool HasDefaultPrinter() { return !QPrinterInfo::defaultPrinter().isNull(); }

std::string PdfFallbackText(const std::filesystem::path& pdf) {
    return "プリンタが見つからないため、印刷内容を " + pdf.string() + " に保存しました。";
}

std::filesystem::path FreePdfPath(const std::filesystem::path& workDir, std::string_view stem) {
    std::filesystem::path pdf = workDir / (std::string(stem) + ".pdf");
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(pdf, ec); ++n)
        pdf = workDir / (std::string(stem) + "_" + std::to_string(n) + ".pdf");
    return pdf;
}

PrintOutcome PrintPagesAtOnce(const std::vector<PageDrawer>& pages, const std::filesystem::path& workDir,
                              std::string_view stem, const std::string& printer, bool portrait) {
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
    const std::filesystem::path pdf = FreePdfPath(workDir, stem);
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

std::optional<std::string> ChoosePrinter(QWidget* parent) {
    if (!HasDefaultPrinter()) return std::string();
    QPrinter printer;
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return printer.printerName().toStdString();
}

}  // namespace tesk
