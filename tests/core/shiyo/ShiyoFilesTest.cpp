#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "core/lists/LstAddFormula.h"
#include "core/lists/LstEntry.h"
#include "core/shiyo/ShiyoFiles.h"
#include "core/state/ProjectState.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

using test::ScriptedMessages;
using test::TempDir;

std::string Str(std::string_view ascii, std::size_t capacity = 10) {
    std::string s(capacity + 1, '\0');
    s[0] = static_cast<char>(ascii.size());
    std::memcpy(s.data() + 1, ascii.data(), ascii.size());
    return s;
}

void Put(std::string& image, std::size_t at, std::string_view bytes) {
    std::memcpy(image.data() + at, bytes.data(), bytes.size());
}

std::string Int(int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

std::size_t Group(int g, int s, int n) { return static_cast<std::size_t>(55 * g + 11 * s + n); }

// Page names and symbol blocks, common to every generation.
std::string Tail() {
    std::string t(5940 + 19500, '\0');
    Put(t, (11 * 2 + 3) * 108 + 4 * 12, Str("G1", 11));  // column page (5th), spec 2, name page 3
    Put(t, 5940 + 3900 * 4 + 336, Str("L2", 5));
    Put(t, 5940 + 3900 * 4 + 3690, Str("Place", 20));
    return t;
}

void ExpectTail(const ShiyoData& d) {
    EXPECT_EQ(d.Rules.PageName(ShiyoPage::Column, 2, 3), "G1");
    EXPECT_EQ(d.Symbols[4].Symbols[1], "L2");
    EXPECT_EQ(d.Markers[0], "Place");
}

TEST(ShiyoFilesTest, CurrentRuleFileRoundTrips) {
    ShiyoData d;
    d.Rules.At(ShiyoPage::Doma, 7, 3, 9).SetText(SlabFields::UpperInner, "L2");
    d.Rules.At(ShiyoPage::Wall, 9, 4, 10).SetBytes(std::string(384, '\x01'));  // reserved bytes too
    d.Rules.At(ShiyoPage::Wall, 9, 4, 10).SetInt(shiyo_field::WeldFromRow, 100);
    d.Rules.PageName(ShiyoPage::Wall, 4, 10) = "W1";
    d.Symbols[3].Values[9][29] = "45d";
    d.Markers[9] = "定着板";
    auto bytes = WriteShiyoKikaku(d);
    ASSERT_EQ(bytes.size(), kShiyoKikakuSize);
    // Slab on grade is the 8th record of its group.
    std::size_t at = 3512 * Group(7, 3, 9) + 244 + 208 + 300 + 776 + 232 + 768 + 300 + SlabFields::UpperInner;
    EXPECT_EQ(bytes.substr(at, 3), "\x02L2");
    ShiyoData back;
    ReadShiyoKikaku(bytes, back);
    EXPECT_EQ(back.Rules, d.Rules);
    EXPECT_EQ(back.Symbols, d.Symbols);
    EXPECT_EQ(back.Markers, d.Markers);
    EXPECT_EQ(WriteShiyoKikaku(back), bytes);
}

// The member lists' additional-part formulas know the symbols of every shiyo set.
// Random rule images (reserved bytes too) with finite reals and weld rows in the bar table:
// a read keeps every byte of every record, and writing the sheet back gives its records again.
// Random rule records of the current generation (reserved bytes too) with finite reals and
// weld rows in the bar table, then the page names and symbol blocks.
std::string RandomRuleFile() {
    std::mt19937 rng(45);
    std::string f(kShiyoKikakuSize - Tail().size(), '\0');
    std::size_t at = 0;
    for (int group = 0; group < 550; ++group)
        for (const auto& p : kShiyoPages) {
            for (std::size_t i = 0; i < p.recordSize; ++i)
                f[at + i] = static_cast<char>(rng() % 0x40);  // reals stay finite
            Put(f, at + shiyo_field::WeldFromRow, Int(static_cast<int32_t>(rng() % 101)));
            at += p.recordSize;
        }
    return f + Tail();
}

TEST(ShiyoFilesTest, EveryByteOfEveryRuleIsRead) {
    const std::string f = RandomRuleFile();

    ShiyoData d;
    ReadShiyoKikaku(f, d);
    const std::size_t rules = 3512 * 550;
    EXPECT_EQ(WriteShiyoKikaku(d).substr(0, rules), f.substr(0, rules));
    ExpectTail(d);
    // The first records of the first and the last group, by hand: footing (0, 0, 0) starts the
    // file, footing (9, 4, 10) the last group.
    EXPECT_EQ(d.Rules.At(ShiyoPage::Footing, 0, 0, 0).Bytes(), f.substr(0, 244));
    EXPECT_EQ(d.Rules.At(ShiyoPage::Footing, 9, 4, 10).Bytes(), f.substr(3512 * 549, 244));
    EXPECT_EQ(d.Rules.At(ShiyoPage::Wall, 9, 4, 10).Bytes(), f.substr(3512 * 550 - 384, 384));

    // The middle generation holds the same records but a wall of 320 bytes: every record before
    // the wall's is taken as it stands.
    std::string m;
    for (int group = 0; group < 550; ++group)
        m += f.substr(3512 * static_cast<std::size_t>(group), 3512 - 64);
    m += Tail();
    ASSERT_EQ(m.size(), kShiyoKikaku3XSize);
    ShiyoData middle;
    ReadShiyoKikaku3X(m, middle);
    for (ShiyoPage p : {ShiyoPage::Footing, ShiyoPage::GroundBeam, ShiyoPage::Beam})
        EXPECT_EQ(middle.Rules.At(p, 6, 2, 8).Bytes(), d.Rules.At(p, 6, 2, 8).Bytes());
    ExpectTail(middle);
}

TEST(ShiyoFilesTest, SymbolNamesForTheMemberLists) {
    ShiyoData d;
    d.Symbols[2].Symbols[4] = "Kx";
    d.Symbols[4].Symbols[9] = "L2";
    ShiyoData back;
    ReadShiyoKikaku(WriteShiyoKikaku(d), back);
    const SpecSymbolNames names = SpecSymbolNamesOf(back);
    EXPECT_EQ(names[24], "Kx");
    EXPECT_EQ(names[49], "L2");
    EXPECT_EQ(names[0], "");
    ListMenu m;
    m.LstKind = kLstFooting;
    EXPECT_EQ(CheckAddFormula(m, names, kAddConcrete, 0, "Kx*2"), "Kx*2");
}

TEST(ShiyoFilesTest, MiddleGenerationConverts) {
    std::string f(3448 * 550, '\0');
    std::size_t group = 3448 * Group(1, 2, 3);
    std::size_t rplate = group + 244 + 208, slab = rplate + 300 + 776 + 232 + 768, wall = slab + 600;
    Put(f, rplate + 38, Str("L2"));
    Put(f, rplate + 49, Str("L3"));
    Put(f, rplate + 185, Str("own"));
    Put(f, wall + 68, Str("G+L2"));
    Put(f, wall + 178, Str("0"));
    Put(f, wall + 189, std::string(110, '\x07'));  // dropped
    Put(f, wall + 299, std::string_view("\x01\x00\x01", 3));
    float cover = 0.04f;
    Put(f, wall + 304, std::string_view(reinterpret_cast<const char*>(&cover), 4));
    Put(f, slab + 38, Str("x"));
    f += Tail();
    ASSERT_EQ(f.size(), kShiyoKikaku3XSize);

    ShiyoData d;
    ReadShiyoKikaku3X(f, d);
    const auto& rp = d.Rules.At(ShiyoPage::RPlate, 1, 2, 3);
    EXPECT_EQ(rp.Text(SlabFields::UpperInner), "L2");
    EXPECT_EQ(rp.Text(SlabFields::LowerInner), "own");
    EXPECT_EQ(d.Rules.At(ShiyoPage::Slab, 1, 2, 3).Text(SlabFields::UpperInner), "x");
    const auto& w = d.Rules.At(ShiyoPage::Wall, 1, 2, 3);
    EXPECT_EQ(w.Text(68), "G+L2");
    EXPECT_EQ(w.Text(79), "G+L2");
    EXPECT_EQ(w.Text(244), "0");  // the fifth of the run 134..178
    EXPECT_EQ(w.Flag(365), 1);
    EXPECT_EQ(w.Flag(366), 0);
    EXPECT_EQ(w.Flag(367), 1);
    EXPECT_FLOAT_EQ(w.Real(WallFields::Cover), 0.04f);
    EXPECT_EQ(w.Bytes().substr(255, 110), std::string(110, '\0'));
    ExpectTail(d);
}

TEST(ShiyoFilesTest, OldestGenerationConverts) {
    std::string f(2004 * 550, '\0');
    const std::size_t g = 2004 * Group(9, 4, 10);  // the last group
    const std::size_t footing = g, base = g + 128, rplate = base + 88, gbeam = rplate + 120,
                      column = gbeam + 572, beam = column + 112, slab = beam + 564, doma = slab + 112,
                      wall = doma + 112;
    Put(f, footing + 0, Str("SD345"));
    Put(f, footing + 12, Int(3));
    Put(f, footing + 118, std::string_view("\x01\x00\x00\x00\x00\x01", 6));
    Put(f, footing + 124, Int(7));
    Put(f, base + 44, Str("old"));
    Put(f, base + 84, Int(2));
    Put(f, rplate + 38, Str("L2"));
    Put(f, rplate + 71, Str("0"));
    Put(f, rplate + 99, Str("r"));
    Put(f, rplate + 113, "\x01");
    Put(f, gbeam + 60, Str("a"));
    Put(f, gbeam + 203, Str("b"));  // 14th of the first run, 4th of the second
    Put(f, gbeam + 170, Str("c"));  // 11th of the first run and 1st of the second
    Put(f, gbeam + 554, "\x05");    // last byte of the third run
    Put(f, gbeam + 567, "\x01");
    Put(f, gbeam + 568, Int(9));
    Put(f, column + 97, Str("G"));
    Put(f, column + 85, "\x01");
    Put(f, beam + 202, "\x03");  // last byte of the 17 strings
    Put(f, beam + 159, Str("d"));
    Put(f, beam + 556, "\x01");
    Put(f, beam + 560, Int(11));
    Put(f, slab + 93, Str("s"));
    Put(f, doma + 108, Int(13));
    Put(f, wall + 123, Str("w"));
    Put(f, wall + 178, Str("t"));
    Put(f, wall + 191, "\x01");
    f += Tail();
    ASSERT_EQ(f.size(), kShiyoKikakuTeiSize);

    ShiyoData d;
    ReadShiyoKikakuTei(f, d);
    auto R = [&](ShiyoPage p) -> const ShiyoRule& { return d.Rules.At(p, 9, 4, 10); };
    EXPECT_EQ(R(ShiyoPage::Footing).GradeName(), "SD345");
    EXPECT_EQ(R(ShiyoPage::Footing).WeldFromRow(), 3);
    EXPECT_EQ(R(ShiyoPage::Footing).Flag(228), 1);
    EXPECT_EQ(R(ShiyoPage::Footing).Flag(233), 1);
    EXPECT_EQ(R(ShiyoPage::Footing).Int(240), 7);
    EXPECT_EQ(R(ShiyoPage::BaseColumn).Text(44), "old");
    EXPECT_EQ(R(ShiyoPage::BaseColumn).Int(196), 2);
    for (std::size_t at : {38u, 60u, 82u, 174u}) EXPECT_EQ(R(ShiyoPage::RPlate).Text(at), "L2") << at;
    EXPECT_EQ(R(ShiyoPage::RPlate).Text(115), "0");
    EXPECT_EQ(R(ShiyoPage::RPlate).Text(137), "0");
    EXPECT_EQ(R(ShiyoPage::RPlate).Text(163), "r");
    EXPECT_EQ(R(ShiyoPage::RPlate).Flag(287), 1);
    for (ShiyoPage p : {ShiyoPage::RPlate, ShiyoPage::Slab, ShiyoPage::Doma})
        EXPECT_EQ(R(p).Text(SlabFields::LayoutDistance), "0.075");
    EXPECT_EQ(R(ShiyoPage::Slab).Text(163), "s");
    EXPECT_EQ(R(ShiyoPage::Doma).Int(288), 13);
    EXPECT_EQ(R(ShiyoPage::GroundBeam).Text(64), "a");
    EXPECT_EQ(R(ShiyoPage::GroundBeam).Text(64 + 110), "c");
    EXPECT_EQ(R(ShiyoPage::GroundBeam).Text(64 + 13 * 11), "b");
    EXPECT_EQ(R(ShiyoPage::GroundBeam).Text(218 + 3 * 11), "b");
    EXPECT_EQ(R(ShiyoPage::GroundBeam).Text(218), "c");
    EXPECT_EQ(R(ShiyoPage::GroundBeam).Flag(646), 5);
    EXPECT_EQ(R(ShiyoPage::GroundBeam).Flag(769), 1);
    EXPECT_EQ(R(ShiyoPage::GroundBeam).Int(60), 9);
    EXPECT_EQ(R(ShiyoPage::Column).Text(207), "G");
    EXPECT_EQ(R(ShiyoPage::Column).Flag(195), 1);
    EXPECT_EQ(R(ShiyoPage::Beam).Flag(202), 3);
    EXPECT_EQ(R(ShiyoPage::Beam).Text(203), "d");
    EXPECT_EQ(R(ShiyoPage::Beam).Flag(760), 1);
    EXPECT_EQ(R(ShiyoPage::Beam).Int(756), 11);
    EXPECT_EQ(R(ShiyoPage::Wall).Text(178), "w");
    EXPECT_EQ(R(ShiyoPage::Wall).Text(189), "w");
    EXPECT_EQ(R(ShiyoPage::Wall).Text(244), "t");
    EXPECT_EQ(R(ShiyoPage::Wall).Flag(367), 1);
    ExpectTail(d);
}

// Every real field of every page read as it stands, and the weld row: a real that is not a
// number or a row outside the bar table stops the read at its record, in the current and the
// middle generation. The records before it in its group are taken; a record with a bad real
// is left as it was, one with a bad row is taken before the row is refused; the records after
// it keep what they held.
// A value that makes a rule record damaged: a real that is not a number, or a weld row
// outside the bar table.
struct BadValue {
    ShiyoPage page;
    std::size_t offset;
    std::string value;
    bool takesTheRecord;  // the record is taken before the value is refused (a weld row)
};

std::vector<BadValue> BadValues() {
    struct Field {
        ShiyoPage page;
        std::size_t offset;
    };
    const Field reals[] = {
        {ShiyoPage::Footing, FootingFields::LeanMargin},
        {ShiyoPage::Footing, FootingFields::GravelMargin},
        {ShiyoPage::Footing, FootingFields::RubbleMargin},
        {ShiyoPage::Footing, FootingFields::Cover},
        {ShiyoPage::BaseColumn, BaseColumnFields::Margin},
        {ShiyoPage::BaseColumn, BaseColumnFields::Cover},
        {ShiyoPage::RPlate, SlabFields::Cover},
        {ShiyoPage::GroundBeam, kGroundBeamFields.leanMargin},
        {ShiyoPage::GroundBeam, kGroundBeamFields.gravelMargin},
        {ShiyoPage::GroundBeam, kGroundBeamFields.cover},
        {ShiyoPage::Column, ColumnFields::Cover},
        {ShiyoPage::Beam, kBeamFields.cover},
        {ShiyoPage::Slab, SlabFields::Cover},
        {ShiyoPage::Doma, SlabFields::Cover},
        {ShiyoPage::Wall, WallFields::LeanMargin},
        {ShiyoPage::Wall, WallFields::GravelMargin},
        {ShiyoPage::Wall, WallFields::Cover},
    };
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    std::vector<BadValue> cases;
    for (const auto& f : reals)
        for (float bad : {nan, -inf})
            cases.push_back({f.page, f.offset, std::string(reinterpret_cast<const char*>(&bad), 4), false});
    for (const auto& p : kShiyoPages)
        for (int32_t row : {101, -1}) cases.push_back({p.page, shiyo_field::WeldFromRow, Int(row), true});
    return cases;
}

// A rule file whose group (g, s, n) holds "new" in the lap of every record and `bad` in its
// page's record; the middle generation's wall records are 320 bytes.
std::string RuleFileWith(const BadValue& bad, int g, int s, int n, bool middle) {
    const std::size_t wallSize = middle ? 320 : 384;
    std::string f(middle ? kShiyoKikaku3XSize : kShiyoKikakuSize, '\0');
    std::size_t at = (kShiyoGroupSize - 384 + wallSize) * Group(g, s, n);
    for (const auto& p : kShiyoPages) {
        Put(f, at + shiyo_field::Lap, Str("new"));
        if (p.page == bad.page) Put(f, at + bad.offset, bad.value);
        at += p.page == ShiyoPage::Wall ? wallSize : p.recordSize;
    }
    return f;
}

TEST(ShiyoFilesTest, ABadRealOrWeldRowStopsTheReadAtItsRecord) {
    const int g = 3, s = 2, n = 7;  // a group inside the file
    for (bool middle : {false, true}) {
        for (const auto& c : BadValues()) {
            if (middle && c.page == ShiyoPage::Wall) continue;  // converted: its own test
            const std::string f = RuleFileWith(c, g, s, n, middle);
            ShiyoData d;
            for (const auto& p : kShiyoPages) d.Rules.At(p.page, g, s, n).SetText(shiyo_field::Lap, "old");
            d.Rules.At(ShiyoPage::Footing, g, s, n + 1).SetText(shiyo_field::Lap, "old");
            EXPECT_THROW((middle ? ReadShiyoKikaku3X : ReadShiyoKikaku)(f, d), RecordError);
            const auto name = std::to_string(PageIndex(c.page)) + " at " + std::to_string(c.offset);
            for (const auto& p : kShiyoPages) {
                const bool taken = p.page < c.page || (p.page == c.page && c.takesTheRecord);
                EXPECT_EQ(d.Rules.At(p.page, g, s, n).Text(shiyo_field::Lap), taken ? "new" : "old")
                    << name << ", page " << PageIndex(p.page) << (middle ? ", middle" : "");
            }
            EXPECT_EQ(d.Rules.At(ShiyoPage::Footing, g, s, n + 1).Text(shiyo_field::Lap), "old") << name;
            EXPECT_EQ(d.Rules.At(ShiyoPage::Footing, g, s, n - 1).Text(shiyo_field::Lap), "") << name;
        }
    }
}

TEST(ShiyoFilesTest, ShortRuleFileKeepsTheRest) {
    ShiyoData d;
    d.Rules.At(ShiyoPage::Wall, 9, 4, 10).SetText(shiyo_field::Lap, "keep");
    std::string f(3512 + 100, '\0');
    Put(f, 244 + 16, Str("L1"));
    ReadShiyoKikaku(f, d);
    EXPECT_EQ(d.Rules.At(ShiyoPage::BaseColumn, 0, 0, 0).Text(shiyo_field::Lap), "L1");
    EXPECT_EQ(d.Rules.At(ShiyoPage::Wall, 9, 4, 10).Text(shiyo_field::Lap), "keep");
}

class ShiyoFolderTest : public ::testing::Test {
  protected:
    ShiyoFolderTest() {
        std::filesystem::create_directories(work);
        std::filesystem::create_directories(prog);
        folders = {work, prog, "本社ビル"};
        grades[1] = "SD345";
        grades[2] = "SD295A";
        grades[3] = "SD345";
    }

    TempDir dir;
    std::filesystem::path work = dir / "work", prog = dir / "prog";
    ShiyoFolders folders;
    std::array<std::string, 101> grades;
    FootingJointTable joints{};
    ScriptedMessages msgs;
};

TEST_F(ShiyoFolderTest, SavedFilesHaveTheirSizesAndReadBack) {
    ShiyoData d;
    d.Types.ConcreteNames[2] = "Fc24";
    d.Types.SpecOf(ShiyoKind::Wall, 5) = 3;
    d.Names = ShiyoNames::Defaults();
    d.Rules.At(ShiyoPage::Column, 4, 1, 0).SetText(ColumnFields::ExtraMain, "15d");
    d.BigColumn.Beam[3] = "L1";
    d.EG[4].Rows[0].Markers[2] = 1;
    std::vector<std::string> list;
    for (int i = 0; i < 120; ++i) list.push_back("G" + std::to_string(i));
    d.GradeList = list;
    joints[2].Limit3 = 1.5f;
    SaveShiyoFiles(d, joints, work);

    struct File {
        const char* name;
        std::uintmax_t size;
    };
    const File files[] = {{kShiyoTypeFile, 7908},      {kShiyoNameFile, 105},   {kShiyoKikakuFile, 1957040},
                          {kShiyoGradeListFile, 1104}, {kShiyoJointFile, 1100}, {kShiyoBigColumnFile, 130},
                          {kShiyoEGFile, 540}};
    for (const auto& f : files) EXPECT_EQ(std::filesystem::file_size(work / f.name), f.size) << f.name;

    ShiyoData back;
    FootingJointTable j2{};
    EXPECT_TRUE(ReadShiyoTypeFiles(back, work));
    EXPECT_TRUE(ReadShiyoKikakuFiles(back, j2, work));
    EXPECT_EQ(back.Types, d.Types);
    EXPECT_EQ(back.Names, d.Names);
    EXPECT_EQ(back.Rules, d.Rules);
    EXPECT_EQ(back.BigColumn, d.BigColumn);
    EXPECT_EQ(back.EG, d.EG);
    EXPECT_EQ(j2, joints);
    EXPECT_TRUE(msgs.shown.empty());
}

TEST_F(ShiyoFolderTest, BrokenFilesAreRefusedWithAMessage) {
    ShiyoData good;
    good.Types.SpecOf(ShiyoKind::Column, 2) = 1;
    good.Rules.At(ShiyoPage::Beam, 0, 0, 0).SetText(shiyo_field::Lap, "L1");
    SaveShiyoFiles(good, joints, work);

    struct Case {
        const char* file;
        std::size_t offset;
        int32_t value;
    };
    const Case cases[] = {
        {kShiyoTypeFile, 4308 + 400 * 2 + 4, 7},   // shiyo 8
        {kShiyoTypeFile, 708, -2},                 // concrete type
        {kShiyoKikakuFile, 3512 * 549 + 12, 101},  // weld row of the last group
        {kShiyoJointFile, 220 * 4 + 12, 500},      // bar-table row of a joint group
    };
    for (const auto& c : cases) {
        SaveShiyoFiles(good, joints, work);
        auto bytes = dir.Read(std::string("work/") + c.file);
        std::memcpy(bytes.data() + c.offset, &c.value, 4);
        dir.Write(std::string("work/") + c.file, bytes);

        ShiyoData d;
        d.Types.SpecOf(ShiyoKind::Column, 2) = 4;
        FootingJointTable j{};
        j[0].Limit1 = 9;
        msgs.shown.clear();
        bool typeOk = ReadShiyoTypeFiles(d, work);
        bool kikakuOk = ReadShiyoKikakuFiles(d, j, work);
        EXPECT_FALSE(typeOk && kikakuOk) << c.file;
        ASSERT_EQ(msgs.shown.size(), 1u) << c.file;
        EXPECT_EQ(msgs.LastText(), std::string("仕様データが壊れています。\r\n") + c.file);
        if (std::string(c.file) == kShiyoTypeFile) {
            EXPECT_EQ(d.Types.SpecOf(ShiyoKind::Column, 2), 4);  // as it was
            EXPECT_EQ(d.Rules.At(ShiyoPage::Beam, 0, 0, 0).Text(shiyo_field::Lap), "L1");
        } else if (std::string(c.file) == kShiyoKikakuFile) {
            EXPECT_EQ(d.Rules.At(ShiyoPage::Beam, 0, 0, 0).Text(shiyo_field::Lap), "");
        } else {
            EXPECT_EQ(j[0].Limit1, 9);
        }
    }
}

// A refused rule file leaves the sheet as the read began it: every rule, symbol and marker
// empty, the page names as they were; the other files are still read.
TEST_F(ShiyoFolderTest, ARefusedRuleFileLeavesTheSheetClearedWithItsPageNames) {
    ShiyoData good;
    good.Rules.At(ShiyoPage::Beam, 0, 0, 0).SetText(shiyo_field::Lap, "L1");
    good.Rules.PageName(ShiyoPage::Beam, 1, 2) = "新";
    good.Symbols[1].Symbols[0] = "A";
    good.Markers[3] = "N3";
    good.BigColumn.Beam[3] = "L2";
    SaveShiyoFiles(good, joints, work);
    auto bytes = dir.Read(std::string("work/") + kShiyoKikakuFile);
    const int32_t row = 101;  // outside the bar table, in the last group
    std::memcpy(bytes.data() + 3512 * 549 + 12, &row, 4);
    dir.Write(std::string("work/") + kShiyoKikakuFile, bytes);

    ShiyoData d;
    d.Rules.At(ShiyoPage::Wall, 9, 4, 10).SetText(shiyo_field::Lap, "old");
    d.Rules.PageName(ShiyoPage::Beam, 1, 2) = "旧";
    d.Symbols[4].Symbols[1] = "B";
    d.Markers[0] = "N0";
    FootingJointTable j{};
    EXPECT_FALSE(ReadShiyoKikakuFiles(d, j, work));
    EXPECT_EQ(msgs.LastText(), std::string("仕様データが壊れています。\r\n") + kShiyoKikakuFile);
    ShiyoRuleStore cleared;
    cleared.PageName(ShiyoPage::Beam, 1, 2) = "旧";
    EXPECT_EQ(d.Rules, cleared);
    EXPECT_EQ(d.Symbols, ShiyoData().Symbols);
    EXPECT_EQ(d.Markers, ShiyoMarkerNames{});
    EXPECT_EQ(d.BigColumn.Beam[3], "L2");
}

// Reading the folder empties every rule its rule file does not hold, in each generation and
// when there is no rule file; the page names stay.
TEST_F(ShiyoFolderTest, RulesTheRuleFileDoesNotHoldAreEmptied) {
    const char* files[] = {kShiyoKikakuFile, kShiyoKikakuFile3X, kShiyoKikakuFileTei, nullptr};
    for (const char* file : files) {
        std::filesystem::remove_all(work);
        std::filesystem::create_directories(work);
        // The first group and a part of the second: the footing rule of group 0 comes first in
        // every generation, its lap at the same place.
        std::string f(3512 + 100, '\0');
        Put(f, 16, Str("L1"));
        if (file) dir.Write(std::string("work/") + file, f);

        ShiyoData d;
        d.Rules.At(ShiyoPage::Footing, 0, 0, 0).SetText(shiyo_field::Lap, "old");
        d.Rules.At(ShiyoPage::Wall, 9, 4, 10).SetText(shiyo_field::Lap, "old");
        d.Rules.PageName(ShiyoPage::Beam, 1, 2) = "旧";
        FootingJointTable j{};
        EXPECT_TRUE(ReadShiyoKikakuFiles(d, j, work));
        const char* name = file ? file : "none";
        EXPECT_EQ(d.Rules.At(ShiyoPage::Footing, 0, 0, 0).Text(shiyo_field::Lap), file ? "L1" : "") << name;
        EXPECT_EQ(d.Rules.At(ShiyoPage::Wall, 9, 4, 10).Text(shiyo_field::Lap), "") << name;
        EXPECT_EQ(d.Rules.At(ShiyoPage::Wall, 9, 4, 10), ShiyoRule(ShiyoPage::Wall)) << name;
        EXPECT_EQ(d.Rules.PageName(ShiyoPage::Beam, 1, 2), "旧") << name;
    }
    EXPECT_TRUE(msgs.shown.empty());
}

// The rule file read from the folder, cut anywhere: every whole record it holds is taken byte
// for byte, every other rule emptied, the page names and symbols read while they last.
TEST_F(ShiyoFolderTest, EveryRecordTheRuleFileHoldsIsReadByteForByte) {
    const std::string whole = RandomRuleFile();
    const std::size_t rules = kShiyoGroupSize * 550;
    const std::size_t cuts[] = {
        whole.size(),
        rules + 5940 + 3900 * 4 + 100,          // inside the last symbol block
        rules,                                  // no page names
        kShiyoGroupSize * 113,                  // whole groups only
        kShiyoGroupSize * 226 + 244 + 208 + 5,  // two records of a group and a part of the third
        kShiyoGroupSize * 549 + 3511,           // all but the last byte of the rules
        243,                                    // not one record
    };
    for (std::size_t cut : cuts) {
        const std::string f = whole.substr(0, cut);
        dir.Write(std::string("work/") + kShiyoKikakuFile, f);
        ShiyoData d;
        for (const auto& p : kShiyoPages) {
            d.Rules.At(p.page, 0, 0, 0).SetText(shiyo_field::Lap, "old");
            d.Rules.At(p.page, 9, 4, 10).SetText(shiyo_field::Lap, "old");
        }
        d.Symbols[4].Symbols[1] = "B";
        FootingJointTable j{};
        ASSERT_TRUE(ReadShiyoKikakuFiles(d, j, work)) << cut;
        std::size_t at = 0, wrong = 0;
        for (int g = 0; g < kShiyoGroupCount; ++g)
            for (const auto& p : kShiyoPages) {
                const ShiyoRule& r = d.Rules.PageRules(p.page)[g];
                const bool held = at + p.recordSize <= cut;
                wrong += held ? r.Bytes() != f.substr(at, p.recordSize) : r != ShiyoRule(p.page);
                at += p.recordSize;
            }
        EXPECT_EQ(wrong, 0u) << cut;
        EXPECT_EQ(d.Rules.PageName(ShiyoPage::Column, 2, 3), cut > rules ? "G1" : "") << cut;
        EXPECT_EQ(d.Symbols[4].Symbols[1], cut == whole.size() ? "L2" : "") << cut;
    }
    EXPECT_TRUE(msgs.shown.empty());
}

// A rule file with a bad value in any record is refused, and every rule is emptied.
TEST_F(ShiyoFolderTest, ARuleFileWithABadRealOrWeldRowIsRefused) {
    for (const auto& c : BadValues()) {
        for (int group : {0, 112, 113, 549}) {  // where the file is read in parts, and the last
            const int g = group / 55, s = group % 55 / 11, n = group % 11;
            dir.Write(std::string("work/") + kShiyoKikakuFile, RuleFileWith(c, g, s, n, false));
            ShiyoData d;
            d.Rules.At(ShiyoPage::Wall, 9, 4, 10).SetText(shiyo_field::Lap, "old");
            FootingJointTable j{};
            msgs.shown.clear();
            EXPECT_FALSE(ReadShiyoKikakuFiles(d, j, work)) << PageIndex(c.page) << " at " << c.offset;
            EXPECT_EQ(msgs.LastText(), std::string("仕様データが壊れています。\r\n") + kShiyoKikakuFile);
            EXPECT_TRUE(d.Rules == ShiyoRuleStore())
                << PageIndex(c.page) << " at " << c.offset << ", " << group;
        }
    }
}

TEST_F(ShiyoFolderTest, ShortTypeFileChangesOnlyWhatItHolds) {
    ShiyoData saved;
    saved.Types.ConcreteNames[0] = "Fc21";
    saved.Types.SpecOf(ShiyoKind::Wall, 100) = 2;
    SaveShiyoTypeFiles(saved, work);
    auto bytes = dir.Read("work/ShiyoTypeNew.tes");
    dir.Write("work/ShiyoTypeNew.tes", bytes.substr(0, 700));
    ShiyoData d;
    d.Types.SpecOf(ShiyoKind::Wall, 100) = 4;
    EXPECT_TRUE(ReadShiyoTypeFiles(d, work));
    EXPECT_EQ(d.Types.ConcreteNames[0], "Fc21");
    EXPECT_EQ(d.Types.SpecOf(ShiyoKind::Wall, 100), 4);
}

// The last number of the type file, the wall's shiyo on floor 100, lies in its last four bytes
// (7904..7907): a file that ends before it keeps the record's own, one that holds it (whole or
// in part, or with bytes after the record) gives the file's.
TEST_F(ShiyoFolderTest, ATypeFileOfAnyLengthGivesWhatItHolds) {
    ShiyoData saved;
    saved.Types.ConcreteNames[0] = "Fc21";
    saved.Types.SpecOf(ShiyoKind::Wall, 100) = 2;
    SaveShiyoTypeFiles(saved, work);
    const auto bytes = dir.Read("work/ShiyoTypeNew.tes");
    ASSERT_EQ(bytes.size(), ShiyoTypeRecord::Size);
    const struct {
        std::size_t length;
        int32_t wall;
    } cases[] = {{7904, 4}, {7907, 2}, {7908, 2}, {7920, 2}};
    for (const auto& c : cases) {
        dir.Write("work/ShiyoTypeNew.tes", (bytes + std::string(20, '\x01')).substr(0, c.length));
        ShiyoData d;
        d.Types.SpecOf(ShiyoKind::Wall, 100) = 4;
        EXPECT_TRUE(ReadShiyoTypeFiles(d, work)) << c.length;
        EXPECT_EQ(d.Types.ConcreteNames[0], "Fc21") << c.length;
        EXPECT_EQ(d.Types.SpecOf(ShiyoKind::Wall, 100), c.wall) << c.length;
    }
}

TEST_F(ShiyoFolderTest, FailedSaveLeavesEveryOldFile) {
    ShiyoData old;
    old.BigColumn.Beam[0] = "old";
    SaveShiyoFiles(old, joints, work);
    auto before = dir.Read("work/ShiyoBigCFormula3X.tes");
    auto kikakuBefore = dir.Read("work/ShiyoKikaku3XX.tes");
    // The last file of the set cannot be replaced: a folder with something in it stands there.
    std::filesystem::remove(work / kShiyoEGFile);
    std::filesystem::create_directories(work / kShiyoEGFile / "x");

    ShiyoData d;
    d.BigColumn.Beam[0] = "new";
    d.Rules.At(ShiyoPage::Wall, 0, 0, 0).SetText(shiyo_field::Lap, "new");
    EXPECT_THROW(SaveShiyoKikakuFiles(d, joints, work), FileError);
    EXPECT_EQ(dir.Read("work/ShiyoBigCFormula3X.tes"), before);
    EXPECT_EQ(dir.Read("work/ShiyoKikaku3XX.tes"), kikakuBefore);
}

TEST_F(ShiyoFolderTest, OpeningANewProjectCreatesBothCopiesWithoutAQuestion) {
    ShiyoData d;
    auto source = OpenShiyo(d, joints, folders, grades);
    EXPECT_EQ(source, ShiyoSource::Shared);
    EXPECT_TRUE(msgs.shown.empty());
    for (const auto& folder : {work, prog}) {
        EXPECT_EQ(std::filesystem::file_size(folder / kShiyoKikakuFile), kShiyoKikakuSize);
        EXPECT_TRUE(std::filesystem::exists(folder / kShiyoEGFile));
        EXPECT_FALSE(std::filesystem::exists(folder / kShiyoTypeFile));
    }
    EXPECT_EQ(d.GradeList, (std::vector<std::string>{"規格なし", "SD345", "SD295A"}));
    EXPECT_EQ(d.Names.Names[0], "仕様1");
    EXPECT_EQ(d.Types.SpecOf(ShiyoKind::Wall, 3), 0);
    EXPECT_EQ(AppState().SpecFolder, prog);
}

TEST_F(ShiyoFolderTest, OpeningConvertsTheProjectsOwnOlderFile) {
    std::string old(3448 * 550, '\0');
    Put(old, 16, Str("L9"));
    dir.Write("work/ShiyoKikaku3X.tes", old);
    ShiyoData shared;
    shared.Rules.At(ShiyoPage::Footing, 0, 0, 0).SetText(shiyo_field::Lap, "S1");
    SaveShiyoFiles(shared, joints, prog);

    ShiyoData d;
    OpenShiyo(d, joints, folders, grades);
    EXPECT_TRUE(std::filesystem::exists(work / kShiyoKikakuFile3X));
    ShiyoData own;
    FootingJointTable j{};
    ReadShiyoKikakuFiles(own, j, work);
    EXPECT_EQ(own.Rules.At(ShiyoPage::Footing, 0, 0, 0).Text(shiyo_field::Lap), "L9");
    EXPECT_EQ(d.Rules.At(ShiyoPage::Footing, 0, 0, 0).Text(shiyo_field::Lap), "S1");  // shared shown
}

TEST_F(ShiyoFolderTest, OpeningAsksWhichCopyAndClosingAsksTwice) {
    ShiyoData shared, own;
    shared.Names = ShiyoNames::Defaults();
    shared.Names.Names[0] = "共有";
    own.Names = ShiyoNames::Defaults();
    own.Names.Names[0] = "当物件";
    own.GradeList = {"規格なし", "SD390"};
    SaveShiyoFiles(shared, joints, prog);
    SaveShiyoFiles(own, joints, work);
    AppState().SpecFolder = work;  // the last save of the run

    struct Case {
        MsgResult answer;
        ShiyoSource source;
        const char* name;
        std::vector<std::string> grades;  // from the folder loaded, not the one last used
    };
    const Case cases[] = {
        {MsgResult::Yes, ShiyoSource::Project, "当物件", {"規格なし", "SD390", "SD345", "SD295A"}},
        {MsgResult::No, ShiyoSource::Shared, "共有", {"規格なし", "SD345", "SD295A"}}};
    for (const auto& c : cases) {
        msgs.shown.clear();
        msgs.Answer({c.answer});
        ShiyoData d;
        EXPECT_EQ(OpenShiyo(d, joints, folders, grades), c.source);
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_EQ(msgs.LastText(),
                  "仕様データは( 本社ビル )用のデータを呼び込みますか？\r\n     "
                  "[いいえ]の場合は共有データを呼び込みます...");
        EXPECT_EQ(d.Names.Names[0], c.name);
        EXPECT_EQ(d.GradeList, c.grades);
    }

    ShiyoData edited;
    edited.Names = ShiyoNames::Defaults();
    edited.Names.Names[0] = "変更";
    struct Close {
        MsgResult first, second;
        const char* workName;
        const char* progName;
    };
    const Close closes[] = {{MsgResult::No, MsgResult::No, "当物件", "共有"},
                            {MsgResult::No, MsgResult::Yes, "当物件", "変更"},
                            {MsgResult::Yes, MsgResult::No, "変更", "変更"}};
    for (const auto& c : closes) {
        msgs.shown.clear();
        msgs.Answer({c.first, c.second});
        CloseShiyo(edited, joints, folders);
        EXPECT_EQ(msgs.Texts(),
                  (std::vector<std::string>{"この仕様データを( 本社ビル )のデータと同じ場所に保存しますか？",
                                            "この仕様データを共有データとして保存しますか？"}));
        ShiyoData w, p;
        ReadShiyoTypeFiles(w, work);
        ReadShiyoTypeFiles(p, prog);
        EXPECT_EQ(w.Names.Names[0], c.workName);
        EXPECT_EQ(p.Names.Names[0], c.progName);
    }
}

TEST_F(ShiyoFolderTest, LoadButtonsAskAndReportAMissingCopy) {
    ShiyoData d;
    d.Names.Names[0] = "unchanged";
    msgs.Answer({MsgResult::Yes});
    EXPECT_EQ(LoadShiyoCopy(d, joints, folders, ShiyoSource::Project), std::nullopt);
    EXPECT_EQ(msgs.Texts(),
              (std::vector<std::string>{"当物件の仕様を呼込みます。\r\n\r\n実行してよろしいですか？",
                                        "当物件仕様のファイルがありません。"}));
    EXPECT_EQ(d.Names.Names[0], "unchanged");

    ShiyoData shared;
    shared.Names = ShiyoNames::Defaults();
    shared.Names.Names[1] = "S";
    SaveShiyoFiles(shared, joints, prog);
    msgs.shown.clear();
    msgs.Answer({MsgResult::No, MsgResult::Yes});
    EXPECT_EQ(LoadShiyoCopy(d, joints, folders, ShiyoSource::Shared), std::nullopt);
    EXPECT_EQ(LoadShiyoCopy(d, joints, folders, ShiyoSource::Shared), ShiyoSource::Shared);
    EXPECT_EQ(d.Names.Names[0], "仕様1");
    EXPECT_EQ(d.Names.Names[1], "S");

    msgs.shown.clear();
    msgs.Answer({MsgResult::Yes});
    SaveShiyoCopy(d, joints, folders, ShiyoSource::Project);
    EXPECT_EQ(msgs.LastText(), "表示中の仕様を本社ビルの仕様として保存していいですか？...");
    EXPECT_TRUE(std::filesystem::exists(work / kShiyoTypeFile));
    EXPECT_EQ(AppState().SpecFolder, work);
}

TEST_F(ShiyoFolderTest, AProjectCopyRefusedAtOpeningIsOnlyOverwrittenWhenTheUserAgrees) {
    ShiyoData good;
    good.Types.SpecOf(ShiyoKind::Column, 2) = 1;
    SaveShiyoFiles(good, joints, work);
    auto bytes = dir.Read(std::string("work/") + kShiyoTypeFile);
    const int32_t bad = 7;
    std::memcpy(bytes.data() + 4308 + 400 * 2 + 4, &bad, 4);
    dir.Write(std::string("work/") + kShiyoTypeFile, bytes);

    for (MsgResult overwrite : {MsgResult::No, MsgResult::Yes}) {
        dir.Write(std::string("work/") + kShiyoTypeFile, bytes);
        ShiyoData d;
        ShiyoRefused refused;
        msgs.Answer({MsgResult::Yes});  // the project's copy
        ASSERT_EQ(OpenShiyo(d, joints, folders, grades, &refused), ShiyoSource::Project);
        EXPECT_TRUE(refused.work);
        EXPECT_FALSE(refused.prog);
        msgs.shown.clear();
        msgs.Answer({MsgResult::Yes, overwrite, MsgResult::No});
        CloseShiyo(d, joints, folders, refused);
        EXPECT_EQ(msgs.shown[1].text, kShiyoOverwriteRefused);
        EXPECT_EQ(dir.Read(std::string("work/") + kShiyoTypeFile) == bytes, overwrite == MsgResult::No);
    }
}

TEST_F(ShiyoFolderTest, AFolderThatCannotBeWrittenIsReportedAndTheOtherSaveStillOffered) {
    ShiyoData d;
    OpenShiyo(d, joints, folders, grades);
    d.Names.Names[0] = "変更";
    const ShiyoFolders gone{dir / "missing" / "work", prog, "本社ビル"};
    msgs.shown.clear();
    msgs.Answer({MsgResult::Yes, MsgResult::Yes});
    CloseShiyo(d, joints, gone);
    ASSERT_EQ(msgs.shown.size(), 3u);
    EXPECT_EQ(msgs.shown[1].kind, MsgKind::Error);
    EXPECT_EQ(msgs.shown[2].text, "この仕様データを共有データとして保存しますか？");
    ShiyoData shared;
    ReadShiyoTypeFiles(shared, prog);
    EXPECT_EQ(shared.Names.Names[0], "変更");
}

}  // namespace
}  // namespace tesk
