#include <gtest/gtest.h>

#include <limits>

#include "core/base/Files.h"
#include "core/lists/EasyTategu.h"
#include "core/plan/FszFiles.h"
#include "core/plan/TateguRename.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

// A placed opening of the type `name`; `beam` is appended as the plan's entry does it.
FixRecord Fix(const std::string& name, const std::string& beam = "") {
    FixRecord f;
    f.Name.Set(name + beam);
    f.Position = 5 + 100 * static_cast<int32_t>(beam.size());
    return f;
}

EasyTateguRecord Easy(const std::string& name) {
    EasyTateguRecord e;
    e.TateguName = name;
    e.WallName = "W15";
    e.Position = "5";
    return e;
}

template <class R>
std::string ListBytes(const std::vector<R>& records) {
    RecordWriter out;
    WriteList(out, records);
    return out.Take();
}

std::string TategBytes(const std::vector<std::string>& names) {
    std::vector<TategRecord> types;
    for (const auto& n : names) types.push_back({n, "01", {"0.900", "2.100", "", "", ""}, {}});
    return ListBytes(types);
}

std::vector<std::string> FixNames(const test::TempDir& dir, int floor) {
    const std::string bytes = dir.Read(FixAllFileName(floor));
    RecordReader in(bytes);
    std::vector<std::string> names;
    for (const auto& f : ReadList<FixRecord>(in, std::numeric_limits<int32_t>::max()))
        names.push_back(f.Name.Text() + "/" + OpeningTypeName(f));
    return names;
}

std::vector<std::string> EasyNames(const test::TempDir& dir, int floor) {
    test::ScriptedMessages quiet;
    std::vector<std::string> names;
    for (const auto& e : EasyTategu_Read(dir.Path(), floor)) names.push_back(e.TateguName);
    return names;
}

class TateguRenameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir.Write(kTategFile, TategBytes({"FX1", "W1", "fx2"}));
        dir.Write(FixAllFileName(1),
                  ListBytes<FixRecord>({Fix("FX1"), Fix("FX1", "G12"), Fix("W1"), Fix("FX9")}));
        dir.Write(FixAllFileName(3), ListBytes<FixRecord>({Fix("fx2")}));
        dir.Write(FloorFileName(kEasyTateguFilePrefix, 2),
                  ListBytes<EasyTateguRecord>({Easy("FX1"), Easy("W1")}));
    }

    test::TempDir dir;
    test::ScriptedMessages messages;
};

TEST_F(TateguRenameTest, PlacedOpeningsAndBatchOpeningsFollowTheNewNames) {
    const std::string broken = std::string("\x09\x00\x00\x00", 4) + "short";
    dir.Write(FixAllFileName(4), broken);
    const std::string untouched = ListBytes<FixRecord>({Fix("W1")});
    dir.Write(FixAllFileName(5), untouched);

    TateguRows rows;
    const TateguReadResult read = Tategu_Read(dir.Path(), rows);
    EXPECT_EQ(read.Renames, (std::vector<TateguRename>{{"FX1", "TG1"}, {"fx2", "TG2"}}));
    EXPECT_EQ(rows[0].Type.Name, "TG1");
    // Nothing is written before the list is saved.
    EXPECT_EQ(FixNames(dir, 1)[0], "FX1/FX1");

    EXPECT_TRUE(Tategu_Save(dir.Path(), rows, false, read.Renames));
    EXPECT_EQ(ReadTategFile(dir.Path())[2].Name, "TG2");
    EXPECT_EQ(FixNames(dir, 1), (std::vector<std::string>{"TG1/TG1", "TG1G12/TG1", "W1/W1", "FX9/FX9"}));
    EXPECT_EQ(FixNames(dir, 3), std::vector<std::string>{"TG2/TG2"});
    EXPECT_EQ(EasyNames(dir, 2), (std::vector<std::string>{"TG1", "W1"}));
    EXPECT_EQ(dir.Read(FixAllFileName(4)), broken);
    EXPECT_EQ(dir.Read(FixAllFileName(5)), untouched);
}

TEST_F(TateguRenameTest, AFailedSaveRenamesNothing) {
    TateguRows rows;
    const TateguReadResult read = Tategu_Read(dir.Path(), rows);
    const std::string tateg = dir.Read(kTategFile);
    const std::string fixes = dir.Read(FixAllFileName(1));
    dir.Write(std::string(kTategHokyoFile) + "/blocker", "x");  // a folder where a file goes
    EXPECT_THROW(Tategu_Save(dir.Path(), rows, false, read.Renames), FileError);
    EXPECT_EQ(dir.Read(kTategFile), tateg);
    EXPECT_EQ(dir.Read(FixAllFileName(1)), fixes);
    EXPECT_EQ(EasyNames(dir, 2), (std::vector<std::string>{"FX1", "W1"}));
}

TEST(TateguRename, ARenameThatMakesTwoNamesOneIsRefused) {
    test::TempDir dir;
    test::ScriptedMessages messages;
    dir.Write(kTategFile, TategBytes({"FX1", "fx1", "FX2", "fx3", "Fx3", "W1"}));
    TateguRows rows;
    const TateguReadResult read = Tategu_Read(dir.Path(), rows);
    EXPECT_TRUE(read.Renames.empty());
    EXPECT_EQ(rows[0].Type.Name, "FX1");
    EXPECT_EQ(rows[1].Type.Name, "fx1");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{std::string(kTateguRenameClashMessage) +
                                                         "\r\nFX1、fx1 → TG1\r\nfx3、Fx3 → TG3"});
}

}  // namespace
}  // namespace tesk
