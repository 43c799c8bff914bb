#include <gtest/gtest.h>

#include "core/base/FileErrorText.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

TEST(FileErrorText, EachKindHasTheProgramsTextAndTheFile) {
    const struct {
        FileError::Kind kind;
        const char* expected;
    } cases[] = {
        {FileError::Kind::NotFound, "ファイルの読み込み時にエラーが生じました。\r\n/p/物件/Bukken.tes"},
        {FileError::Kind::Read, "ファイルの読み込み時にエラーが生じました。\r\n/p/物件/Bukken.tes"},
        {FileError::Kind::Write, "ファイルの書き込みに失敗しました。\r\n/p/物件/Bukken.tes"},
        {FileError::Kind::DiskFull, "ディスクの空きが足りません。\r\n/p/物件/Bukken.tes"},
        {FileError::Kind::NotWritable, "フォルダに書き込めません。\r\n/p/物件"},
    };
    for (const auto& c : cases) {
        const FileError e(c.kind, "/p/物件/Bukken.tes",
                          "cannot write /p/物件/Bukken.tes: No space left on device");
        EXPECT_EQ(FileErrorText(e), c.expected);
    }
}

TEST(FileErrorText, ShownAsAnErrorBox) {
    test::ScriptedMessages messages;
    ShowFileError(FileError(FileError::Kind::Write, "/p/Color.Tes", "cannot write /p/Color.Tes"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MsgKind::Error);
    EXPECT_EQ(messages.shown[0].text, "ファイルの書き込みに失敗しました。\r\n/p/Color.Tes");
}

}  // namespace
}  // namespace tesk
