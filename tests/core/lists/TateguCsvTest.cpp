#include <gtest/gtest.h>

#include "core/base/EntryCheck.h"
#include "core/base/ShiftJis.h"
#include "core/lists/TateguCsv.h"
#include "core/lists/TateguEntry.h"

namespace tesk {
namespace {

struct Taken {
    std::string shape, name;
    std::array<std::string, 5> sizes;
    std::string flag, beam;
};

Taken T(std::string shape, std::string name, std::array<std::string, 5> sizes, std::string flag = "0",
        std::string beam = "") {
    return {std::move(shape), std::move(name), std::move(sizes), std::move(flag), std::move(beam)};
}

std::string Flat(std::string s) {
    std::erase(s, '\r');
    return s;
}

// One line, taken as a row or refused with the message of a typed row.
TEST(TateguCsv, ChecksEachLineAsATypedRow) {
    struct Case {
        std::string line;  // Shift-JIS
        std::optional<Taken> row;
        std::string why;
    } cases[] = {
        {"1,D1,0.9,2.1", T("01", "D1", {"0.900", "2.100", "", "", ""}), ""},
        {"\"1\",\"D1\",\"0.9\",\"2.1\"", T("01", "D1", {"0.900", "2.100", "", "", ""}), ""},
        {"1,\"D,1\",1,1", T("01", "D,1", {"1.000", "1.000", "", "", ""}), ""},
        {"1,\"D\"\"1\",1,1", T("01", "D\"1", {"1.000", "1.000", "", "", ""}), ""},
        {" 1 , D1 ,0.9 , 2.1", T("01", "D1", {"0.900", "2.100", "", "", ""}), ""},
        {",D1,1,1", T("01", "D1", {"1.000", "1.000", "", "", ""}), ""},
        {"1,D1,99.999,", T("01", "D1", {"99.999", "0.000", "", "", ""}), ""},
        {"15,C1,0.5", T("15", "C1", {"0.500", "", "", "", ""}), ""},
        {"1,D1,1,1,5", T("01", "D1", {"1.000", "1.000", "5.000", "", ""}), ""},
        {"6,M3,3,2,0.4,0.3,1.2", T("06", "M3", {"3.000", "2.000", "0.400", "0.300", "1.200"}), ""},
        {"1,D1,1,1,,,,1,G1", T("01", "D1", {"1.000", "1.000", "", "", ""}, "1", "G1"), ""},
        {"1,D1,1,1,,,,2", T("01", "D1", {"1.000", "1.000", "", "", ""}, "0"), ""},
        {"1,D1,1,1,,,,,,,", T("01", "D1", {"1.000", "1.000", "", "", ""}), ""},
        {Utf8ToSjis("1,A窓,1,1"), T("01", "A窓", {"1.000", "1.000", "", "", ""}), ""},
        {"1,D1,1,1,,,,,,x", {}, kTateguCsvManyMessage},
        {"1,D1,1", {}, kTateguCsvFewMessage},
        {"14,R1,1,2", {}, kTateguCsvFewMessage},
        {"1", {}, kTateguCsvFewMessage},
        {"1,\"D1,0.9,2.1", {}, kTateguCsvQuoteMessage},
        {"17,D1,1,1", {}, kTateguShapeMessage},
        {"0,D1,1,1", {}, kTateguShapeMessage},
        {"x,D1,1,1", {}, kReenterMessage},
        {"1,D1,100,1", {}, kTateguSizeMessage},
        {"1,D1,1,-1", {}, kTateguSizeMessage},
        {"1,D1,a,1", {}, kReenterMessage},
        {"1,1A,1,1", {}, kTateguLetterMessage},
        {"1,,1,1", {}, kTateguLetterMessage},
        {"1,FX1,1,1", {}, kTateguReservedMessage},
        {"1,fx1,1,1", {}, kTateguReservedMessage},
        {"1,ABCDEFG,1,1", {}, kTateguLengthMessage},
        {Utf8ToSjis("1,A窓窓窓,1,1"), {}, kTateguLengthMessage},
        {"1,D\x85\x40,1,1", {}, kTateguCsvBytesMessage},
        {"1,D1,1,1\x81", {}, kTateguCsvBytesMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        TateguRows rows = EmptyTateguRows();
        const TateguCsvResult r = ImportTateguCsv(c.line, rows);
        if (c.row) {
            EXPECT_EQ(r.Count, 1);
            EXPECT_TRUE(r.Rejected.empty()) << (r.Rejected.empty() ? "" : r.Rejected[0]);
            EXPECT_EQ(rows[0].Type.Shape, c.row->shape);
            EXPECT_EQ(rows[0].Type.Name, c.row->name);
            EXPECT_EQ(rows[0].Type.Sizes, c.row->sizes);
            EXPECT_EQ(rows[0].Hokyo.Flag, c.row->flag);
            EXPECT_EQ(rows[0].WallBeam.Name, c.row->beam);
        } else {
            EXPECT_EQ(r.Count, 0);
            EXPECT_EQ(r.Rejected, std::vector<std::string>{"1行目：" + Flat(c.why)});
            EXPECT_TRUE(rows[0].Type.Name.empty() && rows[0].Type.Shape.empty());
        }
    }
}

TEST(TateguCsv, SplitsLinesAtAnyEndAndCountsThemInTheList) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> names;
        std::vector<std::string> rejected;
    } cases[] = {
        {"CR LF, LF and CR", "1,A1,1,1\r\n1,A2,1,1\n1,A3,1,1\r1,A4,1,1", {"A1", "A2", "A3", "A4"}, {}},
        {"blank lines are passed over but counted",
         "1,A1,1,1\n\n\r\n1,A2,1\n1,A3,1,1\n",
         {"A1", "A3"},
         {"4行目：" + std::string(kTateguCsvFewMessage)}},
        {"header skipped only in the first line",
         Utf8ToSjis("形,建具名称,a,b\r\n1,A1,1,1\r\n形,建具名称,a,b\r\n"),
         {"A1"},
         {"3行目：" + std::string(kReenterMessage)}},
        {"duplicates: the same name with the same wall beam",
         "1,A1,1,1\n1,A1,2,2\n1,A1,1,1,,,,,G1\n1,a1,1,1\n1,A1,1,1,,,,1,G1",
         {"A1", "A1", "a1"},
         {"2行目：" + std::string(kTateguDuplicateMessage),
          "5行目：" + std::string(kTateguDuplicateMessage)}},
        {"a refused line takes no row",
         "1,1A,1,1\n1,A2,1,1",
         {"A2"},
         {"1行目：" + std::string(kTateguLetterMessage)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TateguRows rows = EmptyTateguRows();
        const TateguCsvResult r = ImportTateguCsv(c.text, rows);
        ASSERT_EQ(r.Count, static_cast<int>(c.names.size()));
        for (std::size_t i = 0; i < c.names.size(); ++i) EXPECT_EQ(rows[i].Type.Name, c.names[i]) << i;
        EXPECT_TRUE(rows[c.names.size()].Type.Name.empty());
        EXPECT_EQ(r.Rejected, c.rejected);
    }
}

TEST(TateguCsv, TakesAThousandTypesAndListsTwentyRefusals) {
    std::string text;
    for (int i = 1; i <= 1001; ++i) text += "1,A" + std::to_string(i) + ",1,1\n";
    TateguRows rows = EmptyTateguRows();
    TateguCsvResult r = ImportTateguCsv(text, rows);
    EXPECT_EQ(r.Count, 1000);
    EXPECT_EQ(rows[999].Type.Name, "A1000");
    EXPECT_EQ(r.Rejected, std::vector<std::string>{"1001行目：" + std::string(kTateguCsvFullMessage)});

    std::vector<std::string> rejected;
    for (int i = 1; i <= 22; ++i) rejected.push_back(std::to_string(i) + "行目：x");
    const std::string shown = TateguCsvRejectedText(rejected);
    EXPECT_TRUE(shown.starts_with(std::string(kTateguCsvRejectedMessage) + "\r\n1行目：x\r\n2行目：x"));
    EXPECT_TRUE(shown.ends_with("\r\n20行目：x\r\nほか2行")) << shown;
    EXPECT_EQ(shown.find("21行目"), std::string::npos);
}

}  // namespace
}  // namespace tesk
