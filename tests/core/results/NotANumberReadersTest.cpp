// Readers that check a file's size before they read it: a real in it that is no number makes
// the file damaged as a short one is, with the reader's own message where it has one, and
// never escapes as an error.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/base/RecordStream.h"
#include "core/calc/CalcLevels.h"
#include "core/calc/CalcWork.h"
#include "core/lists/LstRecords.h"
#include "core/project/InputDefaults.h"
#include "core/results/StockSettings.h"
#include "core/results/StockTotalPages.h"
#include "core/shiyo/ShiyoFiles.h"
#include "core/state/Global.h"
#include "core/state/InputCondition.h"
#include "core/state/ProjectState.h"
#include "core/state/Settings.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

std::string Floats(const std::vector<float>& values) {
    RecordWriter w;
    for (float v : values) w.WriteSingle(v);
    return w.Take();
}

// The weights kept at actual length: zeros, and the file named, as for a short one.
TEST(NotANumberReaders, AWeightFileWithANaNIsNamedAndGivesZeros) {
    test::TempDir work;
    test::ScriptedMessages messages;
    std::vector<float> rows(kBarRowSlots, 2.5f);
    rows[7] = kNaN;
    const std::string name = TypeFloorFile(kMemberColumn, "-Level2Sprl_", 1);
    work.Write(name, Floats(rows));
    const auto read = ReadLevel2Sprl(kMemberColumn, 1, work.Path());
    EXPECT_EQ(read[1], 0.0f);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{std::string(kResultBrokenMessage) + "\r" + name});
}

// The spiral settings: the message of a short file, and the defaults.
TEST(NotANumberReaders, SpiralSettingsWithANaNAreDamaged) {
    test::TempDir work, prog;
    test::ScriptedMessages messages;
    SpiralShiyoRecord r;
    r.SpiralColumnLimit = kNaN;
    RecordWriter w;
    WriteFields(w, r);
    work.Write(kSpiralShiyoFile, w.Bytes());
    const SpiralShiyoRecord read = ReadSpiralShiyo(work.Path(), prog.Path());
    EXPECT_EQ(read.SpiralColumnLimit, SpiralShiyoRecord{}.SpiralColumnLimit);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{std::string(kSpiralShiyoBrokenMessage) + kSpiralShiyoFile});
}

// The input defaults, the floor areas and the input conditions keep what they held, as for a
// short file; the areas before the damaged one are taken.
TEST(NotANumberReaders, DefaultsAreasAndConditionsKeepTheirValues) {
    test::TempDir dir;
    Defaults().MxRangeData.UnitWeights[3] = 0.995f;
    MxRangeRecord range = Defaults().MxRangeData;
    range.UnitWeights[3] = kNaN;
    dir.Write(kRangeMaxFile, RecordImage(range));
    EXPECT_FALSE(ReadRangeMax(dir.Path()));
    EXPECT_EQ(Defaults().MxRangeData.UnitWeights[3], 0.995f);

    Building().FloorAreas[2] = 7.0f;
    RecordWriter areas;
    areas.WriteInt32(3);
    for (float a : {1.5f, kNaN, 2.5f}) areas.WriteSingle(a);
    dir.Write("KaiArea.tes", areas.Bytes());
    ReadFloorNames(dir.Path());
    EXPECT_EQ(Building().FloorAreas[1], 1.5f);
    EXPECT_EQ(Building().FloorAreas[2], 7.0f);

    InpCondRecord cond;
    cond.OutlineReal = kNaN;
    dir.Write(kInputConditionFileName, RecordImage(cond));
    ReadInputCondition(dir.Path());
    EXPECT_EQ(Settings().InpCondData.OutlineReal, InpCondRecord{}.OutlineReal);
}

// A rule of the specification sheet whose cover is no number makes the rule file damaged.
TEST(NotANumberReaders, AShiyoRuleWithANaNMakesTheRuleFileDamaged) {
    test::TempDir dir;
    test::ScriptedMessages messages;
    auto data = std::make_unique<ShiyoData>();
    auto joints = std::make_unique<FootingJointTable>();
    data->Rules.At(ShiyoPage::Column, 1, 0, 0).SetReal(ColumnFields::Cover, kNaN);
    SaveShiyoKikakuFiles(*data, *joints, dir.Path());
    auto read = std::make_unique<ShiyoData>();
    EXPECT_FALSE(ReadShiyoKikakuFiles(*read, *joints, dir.Path()));
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{std::string(kShiyoBrokenMessage) + "\r\n" + kShiyoKikakuFile});
}

}  // namespace
}  // namespace tesk
