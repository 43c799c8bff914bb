#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/base/Canvas.h"
#include "gui/base/PagePrinter.h"
#include "support/PdfText.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

PageDrawer TextPage(std::string text) {
    return [text](Canvas& c) {
        // Landscape: wider than high.
        if (c.PageWidth() > c.PageHeight()) c.TextOut(c.PageWidth() / 10, c.PageHeight() / 10, text);
    };
}

TEST(PagePrinter, WithoutAPrinterThePagesGoIntoOneLandscapePdfAndTheUserIsTold) {
    if (HasDefaultPrinter()) GTEST_SKIP() << "this machine has a printer";
    test::TempDir dir;
    test::ScriptedMessages messages;
    const PrintOutcome outcome =
        PrintPagesAtOnce({TextPage("建具一覧 1"), TextPage("建具一覧 2")}, dir.Path(), "建具");
    ASSERT_TRUE(outcome.Done);
    EXPECT_EQ(outcome.Pdf, dir.Path() / "建具.pdf");
    EXPECT_EQ(test::PdfPageCount(outcome.Pdf), 2);
    const std::string text = test::PdfText(outcome.Pdf);
    EXPECT_NE(text.find("建具一覧 1"), std::string::npos) << text;
    EXPECT_NE(text.find("建具一覧 2"), std::string::npos) << text;
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.LastText(), PdfFallbackText(outcome.Pdf));
}

TEST(PagePrinter, ALaterPrintNeverOverwritesAnEarlierPdf) {
    if (HasDefaultPrinter()) GTEST_SKIP() << "this machine has a printer";
    test::TempDir dir;
    test::ScriptedMessages messages;
    const fs::path names[] = {dir.Path() / "伏図.pdf", dir.Path() / "伏図_2.pdf", dir.Path() / "伏図_3.pdf"};
    for (int i = 0; i < 3; ++i) {
        const PrintOutcome outcome =
            PrintPagesAtOnce({TextPage("page " + std::to_string(i))}, dir.Path(), "伏図");
        ASSERT_TRUE(outcome.Done);
        EXPECT_EQ(outcome.Pdf, names[i]);
        EXPECT_EQ(messages.LastText(), PdfFallbackText(names[i]));
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(test::PdfText(names[i]).find("page " + std::to_string(i)), std::string::npos) << i;
}

TEST(PagePrinter, APageThatFailsAbortsTheJobAndTheCallerHearsOfIt) {
    if (HasDefaultPrinter()) GTEST_SKIP() << "this machine has a printer";
    test::TempDir dir;
    test::ScriptedMessages messages;
    const PageDrawer failing = [](Canvas&) { throw std::runtime_error("broken page"); };
    EXPECT_THROW(PrintPagesAtOnce({failing}, dir.Path(), "p"), std::runtime_error);
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
}

TEST(PagePrinter, AnUnwritableFolderIsReportedAndNotDone) {
    if (HasDefaultPrinter()) GTEST_SKIP() << "this machine has a printer";
    test::TempDir dir;
    test::ScriptedMessages messages;
    const PrintOutcome outcome = PrintPagesAtOnce({TextPage("x")}, dir.Path() / "missing" / "folder", "p");
    EXPECT_FALSE(outcome.Done);
    EXPECT_EQ(messages.LastText(), "印刷できませんでした。");
}

}  // namespace
}  // namespace tesk
