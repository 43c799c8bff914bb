#include "gui/base/PagePrinter.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

#include "core/base/Canvas.h"
#include "core/base/Messages.h"
#include "gui/base/QtCanvas.h"
#include "gui/base/QtConvert.h"

namespace tesk {
namespace {

constexpr const char* kPrintFailed = "印刷できませんでした。";

std::unique_ptr<QPrinter> LandscapePrinter() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageOrientation(QPageLayout::Landscape);
    return printer;
}

// Draws `pages` on one printer job; false when the printer or file could not be opened or
// finished.
bool RunJob(QPrinter& printer, const std::vector<PageDrawer>& pages) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    QtCanvas canvas(painter, [&printer] { printer.newPage(); });
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) canvas.NewPage();
        pages[i](canvas);
    }
    return painter.end();
}

}  // namespace

bool HasDefaultPrinter() { return !QPrinterInfo::defaultPrinter().isNull(); }

std::string PdfFallbackText(const std::filesystem::path& pdf) {
    return "プリンタが見つからないため、印刷内容を " + pdf.string() + " に保存しました。";
}

PrintOutcome PrintPagesAtOnce(const std::vector<PageDrawer>& pages, const std::filesystem::path& workDir,
                              std::string_view stem, const std::string& printer) {
    PrintOutcome outcome;
    if (pages.empty()) {
        outcome.Done = true;
        return outcome;
    }
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull()) {
        for (const PageDrawer& page : pages) {
            std::unique_ptr<QPrinter> job = LandscapePrinter();
            job->setPrinterName(printer.empty() ? info.printerName() : ToQString(printer));
            if (!RunJob(*job, {page})) {
                Messages().Error(kPrintFailed);
                return outcome;
            }
        }
        outcome.Done = true;
        return outcome;
    }
    const std::filesystem::path pdf = workDir / (std::string(stem) + ".pdf");
    std::unique_ptr<QPrinter> job = LandscapePrinter();
    job->setOutputFormat(QPrinter::PdfFormat);
    job->setOutputFileName(ToQString(pdf.string()));
    if (!RunJob(*job, pages)) {
        Messages().Error(kPrintFailed);
        return outcome;
    }
    outcome.Done = true;
    outcome.Pdf = pdf;
    Messages().Notice(PdfFallbackText(pdf));
    return outcome;
}

}  // namespace tesk
