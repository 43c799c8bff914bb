#include <gtest/gtest.h>

#include "core/base/Registry.h"

namespace tesk {
namespace {

TEST(Registry, KeyPathsAreNormalised) {
    EXPECT_EQ(NormalizeKeyPath("\\TeskMenu\\HistoryFile"), "TESKMENU\\HISTORYFILE");
    EXPECT_EQ(NormalizeKeyPath("TeskMenu\\\\HistoryFile\\"), "TESKMENU\\HISTORYFILE");
    EXPECT_EQ(NormalizeKeyPath(""), "");
}

TEST(Registry, StoresValuesPerKeyAndDeletesSubkeys) {
    InMemoryRegistry reg;
    reg.WriteString("\\TeskMenu\\HistoryFile", "Count", "2");
    reg.WriteString("TeskMenu\\Other", "H0", "x");
    EXPECT_EQ(reg.ReadString("teskmenu\\historyfile", "Count"), "2");
    EXPECT_FALSE(reg.ReadString("TeskMenu\\HistoryFile", "count"));  // value names as written
    EXPECT_FALSE(reg.ReadString("TeskMenu\\Missing", "Count"));
    EXPECT_TRUE(reg.DeleteKey("TeskMenu"));
    EXPECT_FALSE(reg.HasKey("TeskMenu\\HistoryFile"));
    EXPECT_FALSE(reg.HasKey("TeskMenu\\Other"));
    EXPECT_FALSE(reg.DeleteKey("TeskMenu"));
}

}  // namespace
}  // namespace tesk
