#include <gtest/gtest.h>

#include "core/dbreport/PrintSettings.h"
#include "core/dbreport/TeskData.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

constexpr const char* kUnitMessage =
    "A棟と、\r\rB棟は、\r\r鉄筋出力単位（Ｋｇ / ｍ）の設定が同一ではありません。\r\r"
    "鉄筋出力単位（Ｋｇ / ｍ）の設定を同一にして、\r\r積算基準処理を実行後、再度出力して下さい。\r\r";

TEST(PrintSettingsTest, ReadDataTakesTheNineLines) {
    test::TempDir dir;
    PrintSettingsRecord s = Read_Data(dir.Path(), "A棟");  // no file: nine zeros
    EXPECT_EQ(s.Values, (std::array<int32_t, 9>{}));
    EXPECT_EQ(s.Name, "");
    dir.Write("print.INI", "1\r\n0\r\n2\r\n0\r\n1\r\n1 \r\n3\r\n0\r\n2\r\nextra\r\n");
    s = Read_Data(dir.Path(), "A棟");
    EXPECT_EQ(s.Values, (std::array<int32_t, 9>{1, 0, 2, 0, 1, 1, 3, 0, 2}));
}

TEST(PrintSettingsTest, ReadDataRefusesAShortOrForeignFile) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n", "物件「A棟」の Print.ini の行が足りません。"},
        {"0\n0\n0\nx\n0\n0\n0\n0\n0\n", "物件「A棟」の Print.ini の 4 行目が整数ではありません。"},
        {"0\n0\n0\n0\n0\n1.5\n0\n0\n0\n", "物件「A棟」の Print.ini の 6 行目が整数ではありません。"},
        {"0\n\n0\n0\n0\n0\n0\n0\n0\n", "物件「A棟」の Print.ini の 2 行目が整数ではありません。"},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        dir.Write("Print.ini", c.text);
        try {
            Read_Data(dir.Path(), "A棟");
            ADD_FAILURE() << c.text;
        } catch (const DbError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(PrintSettingsTest, DataCheckComparesTheRebarUnit) {
    test::ScriptedMessages messages;
    PrintSettingsRecord a{"A棟", {}}, b{"B棟", {}};
    a.Values[0] = 3;  // other lines do not matter
    EXPECT_TRUE(Data_Check(a, b));
    EXPECT_TRUE(messages.shown.empty());
    b.Values[5] = 1;
    EXPECT_FALSE(Data_Check(a, b));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MsgKind::Error);
    EXPECT_EQ(messages.shown[0].text, kUnitMessage);
}

}  // namespace
}  // namespace tesk
