#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/Canvas.h"
#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/reports/ReportFrame.h"
#include "core/state/ProjectState.h"
#include "gui/base/PagePrinter.h"
#include "support/PdfText.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "support/gui/DocumentsFolder.h"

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
    test::ScriptedMessages messages;
    Building().ProjectHeader.Name = "山田ビル";
    AppState().WorkDir = test::DocumentsFolder().parent_path() / "work";
    const PrintOutcome outcome = PrintPagesAtOnce({TextPage("建具一覧 1"), TextPage("建具一覧 2")}, "建具");
    ASSERT_TRUE(outcome.Done);
    // The user's documents folder, in the project's own folder; the full path in the message.
    EXPECT_EQ(outcome.Pdf, test::DocumentsFolder() / "山田ビル" / "建具.pdf");
    EXPECT_EQ(messages.LastText(),
              "プリンタが見つからないため、印刷内容を " + outcome.Pdf.string() + " に保存しました。");
    EXPECT_TRUE(outcome.Pdf.is_absolute());
    EXPECT_FALSE(fs::exists(AppState().WorkDir));
    EXPECT_EQ(test::PdfPageCount(outcome.Pdf), 2);
    const std::string text = test::PdfText(outcome.Pdf);
    EXPECT_NE(text.find("建具一覧 1"), std::string::npos) << text;
    EXPECT_NE(text.find("建具一覧 2"), std::string::npos) << text;
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.LastText(), PdfFallbackText(outcome.Pdf));
}

TEST(PagePrinter, ALaterPrintNeverOverwritesAnEarlierPdf) {
    if (HasDefaultPrinter()) GTEST_SKIP() << "this machine has a printer";
    test::ScriptedMessages messages;
    const fs::path dir = test::DocumentsFolder() / "名称未設定";  // a project without a name
    const fs::path names[] = {dir / "伏図.pdf", dir / "伏図_2.pdf", dir / "伏図_3.pdf"};
    for (int i = 0; i < 3; ++i) {
        const PrintOutcome outcome = PrintPagesAtOnce({TextPage("page " + std::to_string(i))}, "伏図");
        ASSERT_TRUE(outcome.Done);
        EXPECT_EQ(outcome.Pdf, names[i]);
        EXPECT_EQ(messages.LastText(), PdfFallbackText(names[i]));
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(test::PdfText(names[i]).find("page " + std::to_string(i)), std::string::npos) << i;
}

TEST(PagePrinter, APageThatFailsAbortsTheJobAndTheCallerHearsOfIt) {
    if (HasDefaultPrinter()) GTEST_SKIP() << "this machine has a printer";
    test::ScriptedMessages messages;
    const PageDrawer failing = [](Canvas&) { throw std::runtime_error("broken page"); };
    EXPECT_THROW(PrintPagesAtOnce({failing}, "p"), std::runtime_error);
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
}

TEST(PagePrinter, AnUnwritableFolderIsReportedAndNotDone) {
    if (HasDefaultPrinter()) GTEST_SKIP() << "this machine has a printer";
    test::ScriptedMessages messages;
    test::WriteFile(test::DocumentsFolder(), "a file where the folder should be");
    const PrintOutcome outcome = PrintPagesAtOnce({TextPage("x")}, "p");
    EXPECT_FALSE(outcome.Done);
    EXPECT_EQ(messages.LastText(), "印刷できませんでした。");
}

// A page that is a job of its own, its text written only on a page of the orientation it asked for.
PageDrawer JobPage(std::string text, bool portrait) {
    return [text, portrait](Canvas& c) {
        c.BeginDoc(portrait);
        if ((c.PageHeight() > c.PageWidth()) == portrait)
            c.TextOut(c.PageWidth() / 10, c.PageHeight() / 10, text);
        c.EndDoc();
    };
}

TEST(PagePrinter, WithoutAPrinterEveryJobIsAPageOfItsOrientationInOnePdf) {
    if (HasDefaultPrinter()) GTEST_SKIP() << "this machine has a printer";
    test::ScriptedMessages messages;
    Building().ProjectHeader.Name = "山田ビル";
    const PrintOutcome outcome =
        PrintJobsAtOnce({JobPage("横 1", false), JobPage("縦 2", true), JobPage("横 3", false)}, "計算結果");
    ASSERT_TRUE(outcome.Done);
    EXPECT_EQ(outcome.Pdf, test::DocumentsFolder() / "山田ビル" / "計算結果.pdf");
    EXPECT_EQ(messages.LastText(), PdfFallbackText(outcome.Pdf));
    EXPECT_EQ(test::PdfPagesPortrait(outcome.Pdf), (std::vector<bool>{false, true, false}));
    const std::string text = test::PdfText(outcome.Pdf);
    for (const char* expected : {"横 1", "縦 2", "横 3"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;

    // A folder that cannot be made fails the first job: the message, nothing done; a page that
    // throws aborts its job and reaches the caller without a message.
    messages.shown.clear();
    Building().ProjectHeader.Name = "塞がれた";
    test::WriteFile(test::DocumentsFolder() / "塞がれた", "a file where the folder should be");
    EXPECT_FALSE(PrintJobsAtOnce({JobPage("x", false)}, "p").Done);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"印刷できませんでした。"});
    messages.shown.clear();
    Building().ProjectHeader.Name = "山田ビル";
    const PageDrawer failing = [](Canvas& c) {
        c.BeginDoc(true);
        throw std::runtime_error("broken page");
    };
    EXPECT_THROW(PrintJobsAtOnce({JobPage("横 1", false), failing}, "計算結果"), std::runtime_error);
    EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
}

TEST(PagePrinter, WhatAPrintActionThrowsEndsInTheProgramsMessage) {
    const FileError unreadable(FileError::Kind::Read, "/p/ResultOut4.tes", "read");
    const struct {
        const char* what;
        std::function<void()> action;
        std::string message;  // none when empty
    } cases[] = {
        {"done", [] {}, ""},
        {"table text", [] { throw ReportTextError("ResultOut4.tes"); },
         "計算結果のファイルが壊れています。\rResultOut4.tes"},
        {"file", [&] { throw unreadable; }, FileErrorText(unreadable)},
        {"a page", [] { PrintPagesAtOnce({[](Canvas&) { throw std::out_of_range("row"); }}, "p"); },
         "印刷できませんでした。"},
        {"anything else", [] { throw std::bad_alloc(); }, "印刷できませんでした。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::ScriptedMessages messages;
        EXPECT_NO_THROW(RunPrintAction(c.action));
        if (c.message.empty()) {
            EXPECT_TRUE(messages.shown.empty()) << messages.LastText();
        } else {
            ASSERT_EQ(messages.shown.size(), 1u) << messages.LastText();
            EXPECT_EQ(messages.shown[0].kind, MsgKind::Error);
            EXPECT_EQ(messages.LastText(), c.message);
        }
    }
}

TEST(PagePrinter, TheProjectFolderNeverLeavesTheDocumentsFolder) {
    const struct {
        const char* project;
        const char* folder;
    } cases[] = {
        {"", "名称未設定"}, {"  ", "名称未設定"},       {"..", "名称未設定"}, {"A/B", "A_B"},
        {"../x", ".._x"},   {" 山田ビル ", "山田ビル"}, {"C:\\棟", "C__棟"},
    };
    for (const auto& c : cases) {
        Building().ProjectHeader.Name = c.project;
        EXPECT_EQ(PrintFolder(), test::DocumentsFolder() / c.folder) << c.project;
    }
}

}  // namespace
}  // namespace tesk
