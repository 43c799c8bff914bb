#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace tesk
