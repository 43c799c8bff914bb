#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <limits>

#include "core/lists/Tategu.h"
#include "core/plan/FszFiles.h"
#include "core/state/Global.h"
#include "core/upgrade/OldFiles.h"
#include "core/upgrade/OldImage.h"
#include "core/upgrade/PlanUpgrade.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {
namespace fs = std::filesystem;
using test::Get32;
using test::GetStr;
using test::Put32;
using test::PutF;
using test::PutStr;

struct Opening {
    const char* name;
    int32_t position;
    float x, y, reserved;
    int32_t count;
};

// A span record of an older plan file holding `openings` in its legacy block.
std::string OldSpan(std::initializer_list<Opening> openings) {
    std::string s(292, '\0');
    Put32(s, 0, 1);  // a beam on the span: the part the upgrade does not read
    Put32(s, 120, static_cast<int32_t>(openings.size()));
    std::size_t j = 0;
    for (const auto& o : openings) {
        PutF(s, 124 + 4 * j, o.x);
        PutF(s, 144 + 4 * j, o.y);
        PutF(s, 164 + 4 * j, o.reserved);
        Put32(s, 184 + 4 * j, o.position);
        PutStr(s, 204 + 13 * j, o.name);
        Put32(s, 272 + 4 * j, o.count);
        ++j;
    }
    return s;
}

// An older plan file: two points, then the span records street by street.
std::string OldPlan(const std::vector<std::vector<std::string>>& streets) {
    std::string p(4, '\0');
    Put32(p, 0, 2);
    p += std::string(2 * 84, '\x5a');
    std::string n(4, '\0');
    Put32(n, 0, static_cast<int32_t>(streets.size()));
    p += n;
    for (const auto& spans : streets) {
        Put32(n, 0, static_cast<int32_t>(spans.size()));
        p += n;
    }
    for (const auto& spans : streets)
        for (const auto& s : spans) p += s;
    return p + "the sections after the spans";
}

class PlanUpgrade : public ::testing::Test {
  protected:
    void SetUp() override { Building().FloorCount = 3; }
    std::vector<FixRecord> Fixes(int floor) const {
        std::string bytes = dir.Read(FixAllFileName(floor));
        RecordReader in(bytes);
        return ReadList<FixRecord>(in, 1000);
    }
    test::TempDir dir;
    test::ScriptedMessages messages;
};

TEST_F(PlanUpgrade, SpanOpeningsBecomeOneRecordPerOpening) {
    dir.Write("Fsz1.tes",
              OldPlan({{OldSpan({{"AW1", 0, 1.5f, 2.5f, 7, 3}})},
                       {OldSpan({}), OldSpan({{"SD1", 203, 4, 5, 0, 0}, {"AW2", 1, 6, 7, 0, 1}})}}));
    dir.Write("Fsz3.tes", OldPlan({}));
    EXPECT_TRUE(RunConversion(FszDataConvertToFixAll, dir.Path()));
    auto fixes = Fixes(1);
    ASSERT_EQ(fixes.size(), 5u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& f = fixes[i];
        EXPECT_EQ(f.Name.Text(), "AW1");
        EXPECT_EQ(f.Count, 1);
        EXPECT_FLOAT_EQ(f.X, 1.5f);
        EXPECT_FLOAT_EQ(f.X2, 1.5f);
        EXPECT_FLOAT_EQ(f.Y2, 2.5f);
        EXPECT_FLOAT_EQ(f.Reserved64, 7);
        EXPECT_FLOAT_EQ(f.CompositeA, 9999.0f);
        EXPECT_FLOAT_EQ(f.CompositeB, 9999.0f);
        EXPECT_EQ(f.WallObject, 9999);
        EXPECT_EQ(f.Street, 0);
        EXPECT_EQ(f.Segment, 0);
    }
    EXPECT_EQ(fixes[3].Name.Text(), "SD1");
    EXPECT_EQ(fixes[3].Position, 203);
    EXPECT_EQ(fixes[3].Count, 0);  // a count of 0 stays one record
    EXPECT_EQ(fixes[3].Street, 1);
    EXPECT_EQ(fixes[3].Segment, 1);
    EXPECT_EQ(fixes[4].Name.Text(), "AW2");
    EXPECT_EQ(dir.Read("FixAll2.tes"), std::string(4, '\0'));  // no plan file: no openings
    EXPECT_EQ(dir.Read("FixAll3.tes"), std::string(4, '\0'));

    // Once FixAll1.tes is there, nothing is converted again, even for missing floors.
    fs::remove(dir / "FixAll2.tes");
    EXPECT_TRUE(RunConversion(FszDataConvertToFixAll, dir.Path()));
    EXPECT_FALSE(fs::exists(dir / "FixAll2.tes"));
}

TEST_F(PlanUpgrade, DamagedPlanFilesAreRefusedWithoutWritingAnything) {
    std::string six = OldSpan({});
    Put32(six, 120, 6);
    std::string absurd = OldSpan({{"AW1", 0, 0, 0, 0, 0}});
    Put32(absurd, 272, 2000000000);
    struct Case {
        const char* what;
        std::string plan;
    };
    const Case cases[] = {
        {"six openings on a span", OldPlan({{six}})},
        {"absurd opening count", OldPlan({{absurd}})},
        {"spans cut off", OldPlan({{OldSpan({}), OldSpan({})}}).substr(0, 4 + 168 + 8 + 300)},
        {"more streets than the plan holds",
         [] {
             std::string p = OldPlan({});
             Put32(p, 4 + 168, 502);
             return p;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir project;
        project.Write("Fsz2.tes", c.plan);
        messages.shown.clear();
        EXPECT_FALSE(RunConversion(FszDataConvertToFixAll, project.Path()));
        EXPECT_EQ(messages.Texts(),
                  std::vector<std::string>{std::string(kFszBrokenMessage) + "\r\nFsz2.tes"});
        EXPECT_FALSE(fs::exists(project / "FixAll1.tes"));
    }
}

std::string FixAll(std::initializer_list<std::pair<const char*, int32_t>> openings) {
    std::vector<FixRecord> fixes;
    for (auto [name, position] : openings) {
        FixRecord f;
        f.Name.Set(name);
        f.Position = position;
        fixes.push_back(f);
    }
    RecordWriter out;
    WriteList(out, fixes);
    return out.Take();
}

TEST_F(PlanUpgrade, EveryPlacedOpeningMustNameAType) {
    TategRecord type;
    type.Name = "AW1";
    type.Shape = "01";
    RecordWriter tateg;
    WriteList(tateg, std::vector<TategRecord>{type});
    struct Case {
        const char* what;
        std::string fixes;
        bool named;
    };
    const Case cases[] = {
        {"types, empty names and stars", FixAll({{"AW1", 0}, {"", 0}, {"900*1800", 0}}), true},
        {"a one-letter beam name appended", FixAll({{"AW1G", 150}}), true},
        {"the beam name is not cut below 100", FixAll({{"AW1G", 99}}), false},
        {"an unknown type", FixAll({{"AW1", 0}, {"SD9", 0}}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir project;
        project.Write("Tateg.tes", tateg.Bytes());
        project.Write("FixAll3.tes", c.fixes);
        messages.shown.clear();
        EXPECT_EQ(TateguNameCheck(project.Path()), c.named);
        EXPECT_EQ(messages.Texts(),
                  c.named ? std::vector<std::string>{} : std::vector<std::string>{kTateguNameMissing});
    }
    // Without the types any named opening fails.
    dir.Write("FixAll1.tes", FixAll({{"AW1", 0}}));
    EXPECT_FALSE(TateguNameCheck(dir.Path()));
}

// An older thickening record: numbered words, two strings with bytes after them, and the tail.
std::string OldMashicon() {
    std::string r(1704, '\xEE');
    for (std::size_t w = 0; w < 1280; w += 4) Put32(r, w, static_cast<int32_t>(w));
    PutStr(r, 16, "MG1");
    PutStr(r, 64, "L-0.5");
    PutF(r, 1280, 0.15f);
    Put32(r, 1288, 4);
    r[1308] = 1;
    r[1309] = 0;
    r[1310] = 1;
    for (std::size_t b = 1312; b < 1396; ++b) r[b] = static_cast<char>(b % 251);
    PutStr(r, 1396, "text one");
    PutStr(r, 1497, "text two");
    PutStr(r, 1598, "text three");
    r[1699] = 1;
    r[1700] = 2;
    r[1701] = 3;
    return r;
}

TEST_F(PlanUpgrade, OlderThickeningsGrowToTheCurrentRecord) {
    const std::string old = OldMashicon();
    auto m = UpgradeMashicon(old);
    std::string now = RecordImage(m);
    ASSERT_EQ(now.size(), 2004u);
    EXPECT_EQ(m.ObjectIndex, 8);
    EXPECT_EQ(m.Name.text, "MG1");
    EXPECT_EQ(now.substr(20, 12), std::string(12, '\0'));  // the rest of the name and its padding
    EXPECT_EQ(m.Street, 32);
    EXPECT_EQ(m.SegmentCount, 40);
    EXPECT_EQ(m.LengthText.text, "L-0.5");
    EXPECT_EQ(now.substr(70, 18), std::string(18, '\0'));
    EXPECT_EQ(now.substr(1276, 4), std::string("\xfc\x04\0\0", 4));  // int32 1276
    EXPECT_FLOAT_EQ(m.AddDepth, 0.15f);
    EXPECT_EQ(m.ThickeningType, 4);
    EXPECT_EQ(m.ConcreteOn, 1);
    EXPECT_EQ(m.FormworkOn, 0);
    EXPECT_EQ(m.Byte1310, 1);
    EXPECT_EQ(now[1311], 0);
    EXPECT_EQ(now.substr(1312, 84), old.substr(1312, 84));
    EXPECT_EQ(now.substr(1396, 56), std::string(56, '\0'));
    EXPECT_EQ(m.Texts[0].text, "text one");
    EXPECT_EQ(m.Texts[2].text, "text three");
    EXPECT_EQ(m.Texts[3].text, "");
    EXPECT_EQ(m.ShortTexts[1].text, "");
    EXPECT_EQ(now.substr(1755, 244), std::string(244, '\0'));
    EXPECT_EQ(m.Flags, (std::array<uint8_t, 3>{1, 2, 3}));
    EXPECT_EQ(now.substr(2002), std::string(2, '\0'));
}

TEST_F(PlanUpgrade, ThickeningFilesConvertOnceAndRefuseShortOnes) {
    std::string file(4, '\0');
    Put32(file, 0, 2);
    dir.Write("ComplexMashiconG2.tes", file + OldMashicon() + OldMashicon());
    EXPECT_TRUE(RunConversion(MashiconDataConvert, dir.Path()));
    std::string now = dir.Read("ComplexMashiconGNew2.tes");
    ASSERT_EQ(now.size(), 4 + 2 * 2004u);
    EXPECT_EQ(Get32(now, 0), 2);
    EXPECT_EQ(GetStr(now, 4 + 2004 + 16), "MG1");
    dir.Write("ComplexMashiconG2.tes", "changed");
    EXPECT_TRUE(RunConversion(MashiconDataConvert, dir.Path()));
    EXPECT_EQ(dir.Read("ComplexMashiconGNew2.tes"), now);

    dir.Write("ComplexMashiconG1.tes", file + OldMashicon());  // two counted, one held
    EXPECT_FALSE(RunConversion(MashiconDataConvert, dir.Path()));
    EXPECT_EQ(messages.LastText(), std::string(kComplexDataBroken) + "\r\nComplexMashiconG1.tes");
    EXPECT_FALSE(fs::exists(dir / "ComplexMashiconGNew1.tes"));
}

// A level that is no number makes the old file damaged: refused with its name, nothing written.
TEST_F(PlanUpgrade, AThickeningWhoseRealIsNoNumberIsRefused) {
    std::string file(4, '\0');
    Put32(file, 0, 1);
    std::string record = OldMashicon();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::memcpy(record.data() + 44, &nan, 4);  // the beam's level at its start
    dir.Write("ComplexMashiconG1.tes", file + record);
    EXPECT_FALSE(RunConversion(MashiconDataConvert, dir.Path()));
    EXPECT_EQ(messages.LastText(), std::string(kComplexDataBroken) + "\r\nComplexMashiconG1.tes");
    EXPECT_FALSE(fs::exists(dir / "ComplexMashiconGNew1.tes"));
}

}  // namespace
}  // namespace tesk
