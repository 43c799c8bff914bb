#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calc/CalcRecords.h"
#include "core/calc/CompositeCalcLoad.h"
#include "core/composite/ComplexData.h"
#include "core/plan/FszFiles.h"
#include "core/state/ProjectState.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

std::vector<MashiconRecord> OnBeams(std::initializer_list<int32_t> beams) {
    std::vector<MashiconRecord> records;
    for (int32_t b : beams) records.emplace_back().ObjectIndex = b;
    return records;
}

TEST(ComplexDataTest, ThickeningsOffTheFloorsObjectsAreDroppedAndShown) {
    test::TempDir work;
    test::ScriptedMessages messages;
    Building().FloorNames[2] = "2F";
    work.Write(MashiconFileName(2), CountedRecordsImage(OnBeams({-1, 0, 2, 1})));
    std::vector<MashiconRecord> list;
    ASSERT_TRUE(LoadMashicon(list, 2, 2, work.Path()));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].ObjectIndex, 0);
    EXPECT_EQ(list[1].ObjectIndex, 1);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"2個の梁打ち増しは対象の梁が見つからないため消去されました。(2F)"});

    messages.shown.clear();
    ASSERT_TRUE(LoadMashicon(list, 1, 0, work.Path()));  // no file
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(messages.shown.empty());

    work.Write(MashiconFileName(2), std::string("\x05\0\0\0", 4) + std::string(100, 'x'));
    list = OnBeams({0});
    EXPECT_FALSE(LoadMashicon(list, 2, 2, work.Path()));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kFszBrokenMessage});
}

}  // namespace
}  // namespace tesk
