#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/CsvField.h"

namespace tesk {
namespace {

TEST(CsvField, OnlyFieldsThatWouldBreakTheLineAreQuoted) {
    struct Case {
        std::string text, field;
    };
    const Case cases[] = {
        {"C1", "C1"},
        {"", ""},
        {"柱 1'", "柱 1'"},
        {"C,1", "\"C,1\""},
        {"C\"1", "\"C\"\"1\""},
        {"\"", "\"\"\"\""},
        {"C\r\n1", "\"C\r\n1\""},
        {"C\n", "\"C\n\""},
        {"\"A\",B", "\"\"\"A\"\",B\""},
    };
    for (const Case& k : cases) EXPECT_EQ(CsvField(k.text), k.field) << k.text;
}

TEST(CsvField, LinesSplitBackIntoTheFieldsWritten) {
    for (const std::string& field : {std::string("C1"), std::string("C,1"), std::string("C\"1"),
                                     std::string(), std::string("柱,\"1\"")}) {
        const auto fields = SplitCsvLine("10," + CsvField(field) + ",x");
        ASSERT_TRUE(fields) << field;
        EXPECT_EQ(*fields, (std::vector<std::string>{"10", field, "x"})) << field;
    }
    EXPECT_EQ(*SplitCsvLine(""), std::vector<std::string>{""});
    EXPECT_EQ(*SplitCsvLine("a,,b,"), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_FALSE(SplitCsvLine("a,\"open"));
}

}  // namespace
}  // namespace tesk
