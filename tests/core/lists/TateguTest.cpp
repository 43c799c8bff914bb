#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/Files.h"
#include "core/base/ShiftJis.h"
#include "core/lists/LstFiles.h"
#include "core/lists/Tategu.h"
#include "core/lists/TateguCsv.h"
#include "support/ListFixtures.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

// A string[cap] field: length byte, the Shift-JIS bytes, then `fill` up to the capacity.
std::string Field(std::string_view utf8, std::size_t cap, char fill = '\0') {
    std::string sjis = Utf8ToSjis(utf8);
    std::string s(1, static_cast<char>(sjis.size()));
    s += sjis;
    s.resize(cap + 1, fill);
    return s;
}

std::string Int32(int32_t v) {
    RecordWriter w;
    w.WriteInt32(v);
    return w.Take();
}

struct Type {
    std::string name, shape;
    std::array<std::string, 5> sizes;
};

std::string TypeBytes(const Type& t, char fill = '\0') {
    std::string s = Field(t.name, 6, fill) + Field(t.shape, 2, fill);
    for (const auto& z : t.sizes) s += Field(z, 6, fill);
    return s;
}

std::string TategFile(const std::vector<Type>& types, char fill = '\0') {
    std::string s = Int32(static_cast<int32_t>(types.size()));
    for (const auto& t : types) s += TypeBytes(t, fill);
    return s;
}

std::string StringsFile(const std::vector<std::string>& texts, std::size_t cap, char fill = '\0') {
    std::string s = Int32(static_cast<int32_t>(texts.size()));
    for (const auto& t : texts) s += Field(t, cap, fill);
    return s;
}

template <class R>
std::string Encode(const R& r) {
    RecordWriter w;
    r.Write(w);
    return w.Take();
}

template <class R>
R Decode(std::string_view bytes) {
    RecordReader in(bytes);
    R r;
    r.Read(in);
    EXPECT_TRUE(in.AtEnd());
    return r;
}

const Type kW1{"W1", "01", {"0.900", "2.100", "", "", ""}};
const Type kD2{"D2", "14", {"1.000", "2.000", "0.500", "", ""}};
const Type kM3{"M3", "06", {"3.000", "2.000", "0.400", "0.300", "1.200"}};

TEST(TategRecord, SizesAndFieldOffsets) {
    EXPECT_EQ(TategRecord::Size, 45u);
    EXPECT_EQ(TategWallGName::Size, 7u);
    EXPECT_EQ(TategHokyoFlag::Size, 2u);

    TategRecord r;
    r.Name = "窓A";
    r.Shape = "16";
    r.Sizes = {"99.999", "0.1", "c", "dd", "eeeeee"};
    std::string b = Encode(r);
    ASSERT_EQ(b.size(), TategRecord::Size);
    EXPECT_EQ(b.substr(0, 7), std::string("\x03\x91\x8B\x41\0\0\0", 7));
    EXPECT_EQ(b.substr(7, 3), "\x02\x31\x36");
    EXPECT_EQ(b.substr(10, 7), "\x06\x39\x39.999");
    EXPECT_EQ(b.substr(17, 7), std::string("\x03\x30.1\0\0\0", 7));
    EXPECT_EQ(b.substr(24, 7), Field("c", 6));
    EXPECT_EQ(b.substr(31, 7), Field("dd", 6));
    EXPECT_EQ(b.substr(38, 7), Field("eeeeee", 6));

    EXPECT_EQ(Encode(TategWallGName{"G1", {}}), Field("G1", 6));
    EXPECT_EQ(Encode(TategHokyoFlag{"1", {}}), "\x01\x31");
}

TEST(TategRecord, CutsTextsToTheirCapacityOnACharacterBoundary) {
    TategRecord r;
    r.Name = "ABCDE窓";  // 7 bytes: the double-byte character does not fit
    r.Shape = "123";
    std::string b = Encode(r);
    EXPECT_EQ(b.substr(0, 7), Field("ABCDE", 6));
    EXPECT_EQ(b.substr(7, 3), Field("12", 2));
}

TEST(TategRecord, RoundTripsStaleBytesAndRewritesOnlyChangedFields) {
    // Stale bytes after every text, a length byte beyond the capacity and a byte that is no
    // Shift-JIS: all must come back as read.
    std::string bytes = TypeBytes(kM3, '\x7F');
    bytes[0] = 9;  // name length beyond 6
    bytes[11] = '\xFF';
    TategRecord r = Decode<TategRecord>(bytes);
    EXPECT_EQ(r.Name, "M3\x7F\x7F\x7F\x7F");
    EXPECT_EQ(r.Shape, "06");
    EXPECT_EQ(Encode(r), bytes);

    r.Sizes[1] = "2.500";
    std::string expected = bytes;
    expected.replace(17, 7, Field("2.500", 6));
    EXPECT_EQ(Encode(r), expected);

    std::string beam = Field("G1", 6, '\x55');
    EXPECT_EQ(Encode(Decode<TategWallGName>(beam)), beam);
    const std::string flag("\0\x31", 2);  // an empty flag over a stale "1"
    TategHokyoFlag f = Decode<TategHokyoFlag>(flag);
    EXPECT_EQ(f.Flag, "");
    EXPECT_EQ(Encode(f), flag);
}

TEST(TateguNames, AnkCut) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"W12", "W"}, {"  AbC9x", "AbC"}, {"1A", ""}, {"", ""}, {"窓A", ""}, {"AB窓", "AB"}, {"Zz", "Zz"},
    };
    for (const auto& c : cases) EXPECT_EQ(Ank_Cut(c.text), c.expected) << c.text;
}

TEST(TateguNames, ChecksInTheirOrder) {
    struct Case {
        const char* name;
        const char* beam;
        TateguNameCheck expected;
    } cases[] = {
        {"W1", "", TateguNameCheck::Ok},
        {"AFX", "", TateguNameCheck::Ok},
        {"FX1", "", TateguNameCheck::Reserved},
        {"fx1", "", TateguNameCheck::Reserved},
        {"FX1234567", "", TateguNameCheck::Reserved},  // reserved wins over the length
        {"1A", "", TateguNameCheck::NoLetter},
        {"", "", TateguNameCheck::NoLetter},
        {"ABCDEFG", "", TateguNameCheck::TooLong},
        {"ABCDEF", "", TateguNameCheck::Ok},
        {"A窓窓窓", "", TateguNameCheck::TooLong},  // 7 bytes
        {"D2", "", TateguNameCheck::Duplicate},     // row 4 holds D2 without a beam
        {"D2", "G1", TateguNameCheck::Ok},          // the same name with another beam
        {"d2", "", TateguNameCheck::Ok},            // names are case-sensitive
    };
    for (const auto& c : cases) {
        TateguRows rows = EmptyTateguRows();
        rows[3].Type.Name = "D2";
        rows[9].Type.Name = c.name;
        rows[9].WallBeam.Name = c.beam;
        TateguNameCheck got = CheckTateguName(rows, 9);
        EXPECT_EQ(got, c.expected) << c.name << "/" << c.beam;
        EXPECT_EQ(TateguNameMessage(got) == nullptr, c.expected == TateguNameCheck::Ok) << c.name;
    }
    EXPECT_STREQ(TateguNameMessage(TateguNameCheck::TooLong), "名称は６文字以内で入力して下さい");
}

struct RowText {
    std::string shape, name, beam, flag;
    std::string sizeA;
};

std::vector<RowText> Texts(const TateguRows& rows, std::size_t n) {
    std::vector<RowText> out;
    for (std::size_t i = 0; i < n; ++i)
        out.push_back({rows[i].Type.Shape, rows[i].Type.Name, rows[i].WallBeam.Name, rows[i].Hokyo.Flag,
                       rows[i].Type.Sizes[0]});
    return out;
}

void ExpectRows(const TateguRows& rows, const std::vector<RowText>& expected, const std::string& what) {
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kTateguRows)) << what;
    auto got = Texts(rows, expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(got[i].shape, expected[i].shape) << what << " row " << i + 1;
        EXPECT_EQ(got[i].name, expected[i].name) << what << " row " << i + 1;
        EXPECT_EQ(got[i].beam, expected[i].beam) << what << " row " << i + 1;
        EXPECT_EQ(got[i].flag, expected[i].flag) << what << " row " << i + 1;
        EXPECT_EQ(got[i].sizeA, expected[i].sizeA) << what << " row " << i + 1;
    }
    for (std::size_t i = expected.size(); i < rows.size(); ++i)
        if (!rows[i].Type.Name.empty() || !rows[i].Type.Shape.empty() || !rows[i].Hokyo.Flag.empty() ||
            !rows[i].WallBeam.Name.empty()) {
            ADD_FAILURE() << what << ": row " << i + 1 << " is not empty";
            break;
        }
}

TEST(TateguRead, FillsRowsFromTheThreeFiles) {
    const std::string types = TategFile({kW1, kD2, kM3});
    struct Case {
        const char* what;
        std::optional<std::string> tateg, wallG, hokyo;
        bool loaded;
        int lastCount;
        std::vector<RowText> rows;
        std::vector<std::string> messages;
    } cases[] = {
        {"no files", {}, {}, {}, false, 0, {}, {}},
        {"all three",
         types,
         StringsFile({"G1", "", "G3"}, 6),
         StringsFile({"1", "0", "1"}, 1),
         true,
         3,
         {{"01", "W1", "G1", "1", "0.900"}, {"14", "D2", "", "0", "1.000"}, {"06", "M3", "G3", "1", "3.000"}},
         {}},
        {"no flags file gives 0 flags",
         types,
         {},
         {},
         true,
         3,
         {{"01", "W1", "", "0", "0.900"}, {"14", "D2", "", "0", "1.000"}, {"06", "M3", "", "0", "3.000"}},
         {}},
        {"shorter companions land by position",
         types,
         StringsFile({"G1"}, 6),
         StringsFile({"1", "1"}, 1),
         true,
         2,
         {{"01", "W1", "G1", "1", "0.900"}, {"14", "D2", "", "1", "1.000"}, {"06", "M3", "", "", "3.000"}},
         {}},
        {"zero flags after one wall beam: the count read last",
         types,
         StringsFile({"G1"}, 6),
         {},
         true,
         1,
         {{"01", "W1", "G1", "0", "0.900"}, {"14", "D2", "", "", "1.000"}, {"06", "M3", "", "", "3.000"}},
         {}},
        {"count beyond the file", Int32(4) + TypeBytes(kW1), {}, {}, false, 0, {}, {kTateguBrokenMessage}},
        {"negative count", Int32(-1), {}, {}, false, 0, {}, {kTateguBrokenMessage}},
        {"count beyond the rows",
         Int32(1001) + std::string(1001 * 45, '\0'),
         {},
         {},
         false,
         0,
         {},
         {kTateguBrokenMessage}},
        {"file shorter than its count",
         std::string("\x01\x00", 2),
         {},
         {},
         false,
         0,
         {},
         {kTateguBrokenMessage}},
        {"broken companion is left out",
         types,
         Int32(2) + Field("G1", 6),
         StringsFile({"1", "1", "1"}, 1),
         true,
         3,
         {{"01", "W1", "", "1", "0.900"}, {"14", "D2", "", "1", "1.000"}, {"06", "M3", "", "1", "3.000"}},
         {kTateguBrokenMessage}},
        {"bytes after the records are ignored",
         types + "xyz",
         {},
         {},
         true,
         3,
         {{"01", "W1", "", "0", "0.900"}, {"14", "D2", "", "0", "1.000"}, {"06", "M3", "", "0", "3.000"}},
         {}},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        test::ScriptedMessages msgs;
        if (c.tateg) dir.Write(kTategFile, *c.tateg);
        if (c.wallG) dir.Write(kTategWallGFile, *c.wallG);
        if (c.hokyo) dir.Write(kTategHokyoFile, *c.hokyo);
        TateguRows rows = EmptyTateguRows();
        rows[0].Type.Name = "OLD";
        TateguReadResult r = Tategu_Read(dir.Path(), rows);
        EXPECT_EQ(r.Loaded, c.loaded) << c.what;
        EXPECT_EQ(r.LastCount, c.lastCount) << c.what;
        ExpectRows(rows, c.rows, c.what);
        EXPECT_EQ(msgs.Texts(), c.messages) << c.what;
        EXPECT_EQ(r.Broken, !c.messages.empty()) << c.what;
    }
}

TEST(TateguRead, FindsFilesInAnyCase) {
    test::TempDir dir;
    dir.Write("TATEG.TES", TategFile({kW1}));
    dir.Write("tateghokyo.tes", StringsFile({"1"}, 1));
    TateguRows rows;
    EXPECT_TRUE(Tategu_Read(dir.Path(), rows).Loaded);
    ExpectRows(rows, {{"01", "W1", "", "1", "0.900"}}, "case");
}

TEST(TateguRead, RenamesReservedNames) {
    struct Case {
        std::vector<std::string> names, expected;
        const char* message;  // nullptr: none
    } cases[] = {
        {{"FX1", "W1", "fx22", "FX"},
         {"TG1", "W1", "TG22", "TG"},
         "TeskではFXの記号は使用できませんので、TGに変更しました。"},
        {{"FX1", "TG5"}, {"FZ1", "TG5"}, "TeskではFXの記号は使用できませんので、FZに変更しました。"},
        {{"FX1", "tg5", "FZ1", "fk2"},
         {"FA1", "tg5", "FZ1", "fk2"},
         "TeskではFXの記号は使用できませんので、FAに変更しました。"},
        {{"FX1", "TG1", "FZ1", "FK1", "FA1", "FB1", "FF1", "FI1", "FJ1", "FM1", "FN1", "FO1"},
         {"FX1", "TG1", "FZ1", "FK1", "FA1", "FB1", "FF1", "FI1", "FJ1", "FM1", "FN1", "FO1"},
         nullptr},
        {{"AFX", "TG1"}, {"AFX", "TG1"}, nullptr},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        test::ScriptedMessages msgs;
        std::vector<Type> types;
        for (const auto& n : c.names) types.push_back({n, "01", {"1.000", "", "", "", ""}});
        dir.Write(kTategFile, TategFile(types));
        TateguRows rows;
        Tategu_Read(dir.Path(), rows);
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(rows[i].Type.Name, c.expected[i]) << c.names[0];
        if (c.message)
            EXPECT_EQ(msgs.Texts(), std::vector<std::string>{c.message});
        else
            EXPECT_TRUE(msgs.shown.empty()) << msgs.LastText();
    }
}

TEST(TateguRead, ImportsTheCsvFileOnce) {
    const std::string csv = "形,建具名称,a,b\r\n1,\"D1\",0.9,2.1\r\n16,W2,1,2,,,,1\r\n3\r\n";
    const std::string rejected =
        std::string(kTateguCsvRejectedMessage) + "\r\n4行目：" + kTateguCsvFewMessage;
    struct Case {
        const char* what;
        std::string csv;
        MsgResult answer;
        bool doneFileExists;
        bool loaded;
        std::vector<RowText> rows;
        const char* movedTo;
        std::vector<std::string> after;  // the messages after the question
    } cases[] = {
        {"taken",
         csv,
         MsgResult::Yes,
         false,
         true,
         // the stored wall beams stay with the stored list; the line of shape 3 lacks sizes
         {{"01", "D1", "", "0", "0.900"}, {"16", "W2", "", "1", "1.000"}, {"", "", "", "", ""}},
         kTateguCsvDoneFile,
         {rejected}},
        {"refused: the stored list",
         csv,
         MsgResult::No,
         false,
         true,
         {{"01", "W1", "G9", "0", "0.900"}},
         kTateguCsvDoneFile,
         {}},
        {"first line without the header is data",
         "2,A1,0.5,1,0.2,0.3\n",
         MsgResult::Yes,
         false,
         true,
         {{"02", "A1", "", "0", "0.500"}, {"", "", "", "", ""}},
         kTateguCsvDoneFile,
         {}},
        {"empty file: no types",
         "",
         MsgResult::Yes,
         false,
         true,
         {{"", "", "", "", ""}},
         kTateguCsvDoneFile,
         {}},
        {"done name taken",
         csv,
         MsgResult::No,
         true,
         true,
         {{"01", "W1", "G9", "0", "0.900"}},
         kTateguCsvSpareFile,
         {}},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        test::ScriptedMessages msgs;
        msgs.Answer({c.answer});
        dir.Write(kTateguCsvFile, Utf8ToSjis(c.csv));
        dir.Write(kTategFile, TategFile({kW1}));
        dir.Write(kTategWallGFile, StringsFile({"G9"}, 6));
        if (c.doneFileExists) dir.Write(kTateguCsvDoneFile, "old");
        TateguRows rows;
        TateguReadResult r = Tategu_Read(dir.Path(), rows);
        EXPECT_EQ(r.Loaded, c.loaded) << c.what;
        ExpectRows(rows, c.rows, c.what);
        ASSERT_FALSE(msgs.shown.empty()) << c.what;
        EXPECT_EQ(msgs.shown[0].text, kTateguCsvQuestion) << c.what;
        EXPECT_EQ(msgs.shown[0].buttons, MsgButtons::YesNo) << c.what;
        std::vector<std::string> after = msgs.Texts();
        after.erase(after.begin());
        EXPECT_EQ(after, c.after) << c.what;
        EXPECT_FALSE(std::filesystem::exists(dir / kTateguCsvFile)) << c.what;
        EXPECT_EQ(dir.Read(c.movedTo), Utf8ToSjis(c.csv)) << c.what;
        if (c.doneFileExists) {
            EXPECT_EQ(dir.Read(kTateguCsvDoneFile), "old") << c.what;
        }
    }
    // A taken line is completed as a typed row would be.
    test::TempDir dir;
    test::ScriptedMessages msgs;
    msgs.Answer({MsgResult::Yes});
    dir.Write(kTateguCsvFile, Utf8ToSjis(csv));
    TateguRows rows;
    Tategu_Read(dir.Path(), rows);
    EXPECT_EQ(rows[1].Type.Sizes, (std::array<std::string, 5>{"1.000", "2.000", "", "", ""}));
    EXPECT_EQ(rows[0].Type.Sizes, (std::array<std::string, 5>{"0.900", "2.100", "", "", ""}));
}

TEST(TateguWrite, CleansRowsAndWritesTheTypesWithShapes) {
    test::TempDir dir;
    TateguRows rows = EmptyTateguRows();
    rows[0].Type = {"W1", "01", {"0.900", "2.100", "", "", ""}, {}};
    rows[0].WallBeam.Name = "G1";
    rows[0].Hokyo.Flag = "1";
    rows[2].Type = {"D2", "14", {"", "", " ", "", "0.500"}, {}};  // one size is enough
    rows[2].WallBeam.Name = "G3";
    rows[4].Type = {"N5", "", {"1.000", "", "", "", ""}, {}};  // no shape: stays, not written
    rows[5].Type = {"E6", "01", {"", " ", "", "", ""}, {}};    // no size: emptied
    rows[5].Hokyo.Flag = "1";
    rows[6].Type = {" ", "01", {"1.000", "", "", "", ""}, {}};  // no name: emptied
    rows[7].Type.Shape = "02";                                  // shape alone: emptied

    for (bool wallType : {false, true}) {
        TateguRows r = rows;
        EXPECT_TRUE(Tategu_Write(dir.Path(), r, wallType));
        EXPECT_EQ(dir.Read(kTategFile), TategFile({{"W1", "01", {"0.900", "2.100", "", "", ""}},
                                                   {"D2", "14", {"", "", " ", "", "0.500"}}}));
        EXPECT_EQ(dir.Read(kTategWallGFile),
                  wallType ? StringsFile({"G1", "G3"}, 6) : StringsFile({"", ""}, 6));
        EXPECT_EQ(dir.Read(kTategHokyoFile), StringsFile({"1", "0"}, 1));
        EXPECT_EQ(r[4].Type.Name, "N5");
        for (int i : {5, 6, 7}) {
            EXPECT_TRUE(r[i].Type.Name.empty() && r[i].Type.Shape.empty() && r[i].Hokyo.Flag.empty()) << i;
        }
    }

    // Read back, the types close up with their own beams and flags.
    TateguRows back;
    Tategu_Read(dir.Path(), back);
    ExpectRows(back, {{"01", "W1", "G1", "1", "0.900"}, {"14", "D2", "G3", "0", ""}}, "read back");
}

TEST(TateguWrite, NothingToWriteGivesEmptyFiles) {
    test::TempDir dir;
    dir.Write(kTategFile, TategFile({kW1}));
    TateguRows rows = EmptyTateguRows();
    rows[0].Type.Name = "W1";  // no sizes
    rows[0].Type.Shape = "01";
    EXPECT_FALSE(Tategu_Write(dir.Path(), rows, false));
    for (const char* f : {kTategFile, kTategWallGFile, kTategHokyoFile})
        EXPECT_EQ(dir.Read(f), Int32(0)) << f;
}

TEST(TateguWrite, UnchangedListRoundTripsByteForByte) {
    test::TempDir dir;
    const std::string types = TategFile({kW1, kD2, kM3}, '\x3F');
    const std::string beams = StringsFile({"G1", "", "G3"}, 6, '\x20');
    const std::string flags = StringsFile({"1", "0", "1"}, 1, '\x00');
    dir.Write(kTategFile, types);
    dir.Write(kTategWallGFile, beams);
    dir.Write(kTategHokyoFile, flags);
    TateguRows rows;
    Tategu_Read(dir.Path(), rows);
    EXPECT_TRUE(Tategu_Write(dir.Path(), rows, true));
    EXPECT_EQ(dir.Read(kTategFile), types);
    EXPECT_EQ(dir.Read(kTategWallGFile), beams);
    EXPECT_EQ(dir.Read(kTategHokyoFile), flags);
}

TEST(TateguWrite, FailureChangesNoFile) {
    test::TempDir dir;
    const std::string beams = StringsFile({"G1"}, 6);
    const std::string flags = StringsFile({"1"}, 1);
    dir.Write(kTategWallGFile, beams);
    dir.Write(kTategHokyoFile, flags);
    dir.Write(std::string(kTategFile) + "/blocker", "x");  // a folder where Tateg.tes goes
    TateguRows rows = EmptyTateguRows();
    rows[0].Type = {"W2", "01", {"1.000", "", "", "", ""}, {}};
    EXPECT_THROW(Tategu_Write(dir.Path(), rows, true), FileError);
    EXPECT_EQ(dir.Read(kTategWallGFile), beams);
    EXPECT_EQ(dir.Read(kTategHokyoFile), flags);
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path())) ++entries;
    EXPECT_EQ(entries, 3);  // no temporary left behind
}

TEST(TateguGirders, WallBeamNamesOfEveryFloorSortedAndOnce) {
    test::TempDir dir;
    test::ScriptedMessages msgs;
    EXPECT_TRUE(Tategu_GirderRead(dir.Path()).empty());

    test::ListGlobals floors(3, 0);
    // Floor 1: FG1, g2; floor 2: G1, FG1; floor 3: G10, G1. Floor 4 lies beyond the building.
    const std::vector<std::string> names = {"FG1", "g2", "G1", "FG1", "G10", "G1", "Z9"};
    std::vector<GirderLstRecord> girders;
    for (std::size_t i = 0; i < names.size(); ++i)
        girders.push_back(test::PatternRecord<GirderLstRecord>(static_cast<unsigned>(i), names[i]));
    dir.Write(kGirderLstFile, test::Images(girders));
    dir.Write(kSecNumFile, test::CountTable({{101, 2}, {102, 2}, {103, 2}, {104, 1}}));
    EXPECT_EQ(Tategu_GirderRead(dir.Path()), (std::vector<std::string>{"FG1", "G1", "G10", "g2"}));
    EXPECT_TRUE(msgs.shown.empty());
}

}  // namespace
}  // namespace tesk
