// Writes the seed inputs of every fuzz target into a fresh <folder>/<target>/, each made by the
// program's own writers: the archive it stores, the files of a small project, the texts it
// encodes.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Patches.h"
#include "SampleFiles.h"
#include "core/app/HistMenu.h"
#include "core/base/Archive.h"
#include "core/base/Files.h"
#include "core/base/Registry.h"
#include "core/base/ShiftJis.h"
#include "core/calc/CalcOptRecords.h"
#include "core/calc/CalcRecords.h"
#include "core/calc/CalcSettings.h"
#include "core/calc/CompositeCalcLoad.h"
#include "core/calc/CompositeFiles.h"
#include "core/calc/ResultOut4.h"
#include "core/calc/members/SlabCalcS.h"
#include "core/composite/CompositeRules.h"
#include "core/dbreport/TeskData.h"
#include "core/grid/GridEdit.h"
#include "core/grid/GridModel.h"
#include "core/lists/EasyTategu.h"
#include "core/lists/LstFiles.h"
#include "core/lists/Tategu.h"
#include "core/options/OptCalSub.h"
#include "core/plan/ComplexFileRecords.h"
#include "core/plan/FszFiles.h"
#include "core/plan/FzPrtMain.h"
#include "core/project/HeadData.h"
#include "core/project/InputDefaults.h"
#include "core/results/CalcMemoView.h"
#include "core/results/SlabEdgeList.h"
#include "core/results/SpiralRequest.h"
#include "core/results/StockSettings.h"
#include "core/shiyo/ShiyoFiles.h"
#include "core/state/ColorSettings.h"
#include "core/state/Global.h"
#include "core/state/InputCondition.h"
#include "core/state/ProjectHeaderRecord.h"
#include "core/state/ProjectState.h"
#include "support/GridFixture.h"
#include "support/ListFixtures.h"
#include "support/PlanFixture.h"

namespace tesk::fuzz {
namespace {

namespace fs = std::filesystem;

// The files a writer leaves in an empty folder, packed as one input.
std::string Written(const std::function<void(const fs::path&)>& write, bool subfolders = false) {
    const fs::path& dir = ScratchFolder();
    write(dir);
    return PackFolder(dir, subfolders);
}

// Files of the older generations, as no writer of ours makes them any more: one entry of each
// kind, zero-filled, counted where the layouts count them.
void OldFiles(const fs::path& dir) {
    auto counted = [](std::initializer_list<std::pair<std::size_t, int32_t>> counts, std::size_t size) {
        std::string t(size, '\0');
        for (auto [i, n] : counts) std::memcpy(t.data() + 4 * i, &n, 4);
        return t;
    };
    WriteFileAtomic(dir / "SecNumLst.tes", counted({{0, 1}, {2, 1}, {101, 1}, {202, 1}}, 824));
    WriteFileAtomic(dir / "FootingLst.tes", std::string(1228, '\0'));
    WriteFileAtomic(dir / "ColumnLst.tes", std::string(1268, '\0'));
    WriteFileAtomic(dir / "GirderLst.tes", std::string(1524, '\0'));
    WriteFileAtomic(dir / "SlabLst.tes", std::string(1400, '\0'));
    WriteFileAtomic(dir / "OptSecNum.tes", counted({{0, 1}}, 44));
    WriteFileAtomic(dir / "FootingOpt.tes", std::string(3392, '\0'));
    WriteFileAtomic(dir / "RangeMax.tes", std::string(344, '\0'));
    WriteFileAtomic(dir / "ReinBarType.tes", std::string(220, '\0'));
    WriteFileAtomic(dir / "ShiyoType.tes", std::string(7236, '\0'));
    WriteFileAtomic(dir / "ComplexMashiconG1.tes", counted({{0, 1}}, 4) + std::string(1704, '\0'));
    // No points, one street of one span holding two copies of one opening.
    std::string span(292, '\0');
    span[120] = 1;
    span[204] = 3;
    span.replace(205, 3, "AW1");
    span[272] = 2;
    WriteFileAtomic(dir / "Fsz1.tes", counted({{1, 1}, {2, 1}}, 12) + span);
}

template <class T>
std::string BytesOf(T v) {
    std::string b(sizeof v, '\0');
    std::memcpy(b.data(), &v, sizeof v);
    return b;
}

// A patch on the file of that name among those `write` leaves.
Patch PatchOf(void (*write)(const fs::path&), Patch::Kind kind, const char* file, uint32_t offset,
              std::string bytes = {}) {
    return {kind, FileIndex(write, file), offset, std::move(bytes)};
}

// No patch, then each patch alone.
std::vector<std::string> PatchSeeds(const std::vector<Patch>& patches) {
    std::vector<std::string> seeds{EncodePatches({})};
    for (const Patch& p : patches) seeds.push_back(EncodePatches({p}));
    return seeds;
}

// Patch lists on the option files: none, a real that is no number in an entry, a section
// count of -1, a stair count of 0 over two records, the count table removed, and an entry file
// cut in its second entry.
std::vector<std::string> OptionPatchSeeds() {
    const auto w = WriteSampleOptionFiles;
    constexpr uint32_t kFieldA = 28;
    return PatchSeeds(
        {PatchOf(w, Patch::Write, OptionFileOf(1), kFieldA, BytesOf(std::numeric_limits<float>::quiet_NaN())),
         PatchOf(w, Patch::Write, ParaKindFileOf(kFirstZatsuType), 0, BytesOf(int32_t{-1})),
         PatchOf(w, Patch::Write, kStepKindFile, 0, BytesOf(int32_t{0})),
         PatchOf(w, Patch::Remove, kOptCountFile, 0),
         PatchOf(w, Patch::Cut, OptionFileOf(1), OptEntryRecord::Size * 3 / 2)});
}

// Patch lists on the composite files: a vertex file cut in its first record, an object count
// of -1, a grid point that is no number and the count table of the lists removed.
std::vector<std::string> CompositePatchSeeds() {
    const auto w = CompositeFiles;
    return PatchSeeds(
        {PatchOf(w, Patch::Cut, "ComplexPt1.tes", 20),
         PatchOf(w, Patch::Write, "Complex1.tes", 0, BytesOf(int32_t{-1})),
         PatchOf(w, Patch::Write, "ComplexGX1.tes", 12, BytesOf(std::numeric_limits<float>::infinity())),
         PatchOf(w, Patch::Remove, "SecNumLstNew2.tes", 0)});
}

// Patch lists on the integrated print's projects: a header removed, a total table cut in the
// middle, a marker of other text.
std::vector<std::string> AllPrintPatchSeeds() {
    const auto w = AllPrintFiles;
    return PatchSeeds({PatchOf(w, Patch::Remove, "b/BukkenMain.tes", 0),
                       PatchOf(w, Patch::Cut, "a/ResultOut4.tes", ResultOut4Record::Size / 2),
                       PatchOf(w, Patch::Write, "b/物件名.Txt", 0, "\x82")});
}

// Patch lists on the database report's projects: a table cut after its first page, bytes of
// a table's page changed, print conditions removed, the archive changed in its first entry's
// head or cut.
std::vector<std::string> DbReportPatchSeeds() {
    const auto w = DbReportFiles;
    return PatchSeeds({PatchOf(w, Patch::Cut, "a/Name.DB", 4096),
                       PatchOf(w, Patch::Write, "a/ﾚﾍﾞﾙ2.DB", 4200, BytesOf(int32_t{-1})),
                       PatchOf(w, Patch::Remove, "a/Print.ini", 0),
                       PatchOf(w, Patch::Write, "b/TeskData.Lzh", 7, "x"),
                       PatchOf(w, Patch::Cut, "b/TeskData.Lzh", 3000)});
}

// Patch lists on the merge: every tick taken back, the source's header cut, its count table
// of the lists removed.
std::vector<std::string> MergePatchSeeds() {
    const auto w = MergeFiles;
    return PatchSeeds({PatchOf(w, Patch::Write, "ticks", 0, std::string("\x80\0\x81\0\x84\0", 6)),
                       PatchOf(w, Patch::Cut, "src/Bukken.tes", 100),
                       PatchOf(w, Patch::Remove, "src/SecNumLstNew2.tes", 0)});
}

// The stock-length settings as their windows save them and the spiral lists of two floors in
// the layout the member runs write them: cover, member, height, bars, turns, diameter, shape,
// outer and inner size and the length of a turn.
void StockFiles(const fs::path& dir) {
    SetMxRangeDefaults();
    const fs::path program = dir / "program";
    fs::create_directory(program);  // the spiral settings go to the shared folder too
    SaveTeiRangeGrid(LoadTeiRangeGrid(dir, program), false, dir, program);
    std::array<bool, 100> checked{};
    checked[3] = true;
    SpiralShiyoRecord spiral;
    spiral.SpiralColumnLimit = 20;
    spiral.SpiralGirderJoint = "L/4+10*d";
    SaveSpiralSettings(spiral, checked, dir, program);
    const std::string& dia = Defaults().MxRangeData.DiaNames[4];
    for (int floor : {1, 2})
        for (int type : {2, 3, 4}) {
            const std::string line =
                "40,C" + std::to_string(type) + ",3000,1,20," + dia + ",1,600x600,520x520,2.08\r\n";
            WriteFileAtomic(dir / SpiralFileName(type, floor),
                            Utf8ToSjis(line + line + "40,C9,2500,1,12," + dia + ",2,φ600,φ520,1.63\r\n"));
        }
}

// The slab edges of floor 1 as the slab run files them, a list saved from them and the names
// of the saved lists, one of which is missing.
void SlabEdgeFiles(const fs::path& dir) {
    std::vector<SlabEdgeRecord> edges(3);
    for (std::size_t i = 0; i < edges.size(); ++i) {
        edges[i].SlabNo = i < 2 ? 1 : 2;
        edges[i].SlabName.Set(i < 2 ? "S1" : "S2");
        edges[i].SupportName.Set("G" + std::to_string(i + 1));
        edges[i].ItemMarks.Set(i == 0 ? "100001" : "000000");
        edges[i].Length = 6.0f + static_cast<float>(i);
    }
    WriteFileAtomic(dir / FloorFileName("SlabSheetLen", 1), CountedRecordsImage(edges));
    std::vector<EdgeRow> rows = ShowEdgeList(2, 0, 0, kEdgeListDefaultB, dir);
    const std::string total = RecalcEdgeAreas(rows).value_or("0");
    SaveEdgeList(rows, total, "一覧1", dir);
    WriteEdgeListNames({"一覧1", "一覧2"}, dir);
}

// Replies of the exchange server in the layouts its verbs answer in: an entry with two
// messages and the member's record, a résumé, an offer list and a member list.
std::vector<std::string> ExchangeReplySeeds() {
    const auto message = [](int i, const std::string& content, const std::string& file) {
        const std::string n = std::to_string(i);
        return n + "msgContent:" + content + "\\;" + n + "msgDate:20240101\\;" + n + "msgFrom:OS000" + n +
               "\\;" + n + "msgFileSize2:tok" + n + "\\;" + n + "msgFile1:" + file + "\\;" + n +
               "msgFileSize1:12KB\\;";
    };
    return {
        Utf8ToSjis("OK:2\\;登録者名:山田\\;略称:ﾔﾏﾀﾞ\\;登録ID:TK0012_1\\;郵便番号:100-0001\\;" +
                   message(1, "よろしく", "OS0001_P5[7/a.txt") + message(2, "sorry", "OS0002_P6[3/b.txt")),
        Utf8ToSjis("PosInVM:1\\;State:2\\;Career:05: 構造計算\\;SoftWare:CAD\\;OpenCondition:1\\;"
                   "Appeal2:熱意\\;VMType:2\\;PJType:4\\;PJArea:6\\;PJName:倉庫\\;"),
        Utf8ToSjis("2?P1-7]TK0012_倉庫?P2-5]OS0003_事務所?"),
        "4\\TK1=0710xTK2=0521xTK3=0112xOS4=0000x",
        "OKTK0099_20240101_x",
        "igotmsg:2"};
}

// Patch lists on the seed sheet: none, a weld row outside the bar table and a real that is no
// number in the first rule, the rule file cut in the middle, and `other` removed.
std::vector<std::string> SheetPatchSeeds(uint8_t rules, uint8_t other) {
    const auto bytes = [](auto v) {
        std::string s(sizeof v, '\0');
        std::memcpy(s.data(), &v, sizeof v);
        return s;
    };
    return {EncodePatches({}), EncodePatches({{Patch::Write, rules, 12, bytes(int32_t{101})}}),
            EncodePatches({{Patch::Write, rules, 40, bytes(std::numeric_limits<float>::quiet_NaN())}}),
            EncodePatches({{Patch::Cut, rules, kShiyoKikakuSize / 2, {}}}),
            EncodePatches({{Patch::Remove, other, 0, {}}})};
}

// The place of a file among the seed sheet's files.
uint8_t SheetFileIndex(const char* name) { return FileIndex(WriteSampleShiyoFiles, name); }

void Put(const fs::path& out, const std::string& target, const std::vector<std::string>& seeds) {
    const fs::path dir = out / target;
    fs::remove_all(dir);  // the inputs the last run added go too
    fs::create_directories(dir);
    for (std::size_t i = 0; i < seeds.size(); ++i)
        std::ofstream(dir / ("seed" + std::to_string(i)), std::ios::binary) << seeds[i];
}

std::string HistorySeed() {
    constexpr const char* kKey = "TeskMenu\\HistoryFile";
    InMemoryRegistry registry;
    InstallRegistry(&registry);
    THistoryList list;
    for (const char* p : {"/home/user/物件A", "/tmp/b", "/srv/c"}) list.AddToTop(p);
    SaveHistory(list, kKey);
    InstallRegistry(nullptr);
    std::string lines = registry.ReadString(kKey, "Count").value_or("");
    for (int i = 0; i < list.Count(); ++i)
        lines += "\n" + registry.ReadString(kKey, "H" + std::to_string(i)).value_or("");
    return lines;
}

// The inputs of fuzz_calc_records: the reader's number, then a file its writer makes.
std::vector<std::string> CalcRecordSeeds() {
    const auto seed = [](char reader, const std::string& file) { return std::string(1, reader) + file; };
    auto totals = std::make_unique<ResultOut4Record>();
    totals->WeldSum.Set("12.50");
    return {
        seed(0, CountedRecordsImage(std::vector<MemoBlock>(1))),
        seed(1, CountedRecordsImage(std::vector<MemberSubRecord>(2))),
        seed(2, CountedRecordsImage(std::vector<MemberTotalRecord>(2))),
        seed(3, CountedRecordsImage(std::vector<Level1Record>(3))),
        seed(4, CountedRecordsImage(std::vector<Level2Record>(1))),
        seed(5, RecordImage(BukkenMainRecord{})),
        seed(6, RecordImage(*totals)),
        seed(7, RecordImage(CalcConditionRecord{})),
        seed(8, RecordImage(CalcCondition2Record{})),
        seed(9, RecordImage(ZatsuOptionRecord{})),
        seed(10, RecordImage(GAncCon2Record{})),
        seed(11, RecordImage(GAncCon2Record{}).substr(0, GAncCon2Record::OldSize)),
        seed(12, RecordImage(GasStringTable{})),
        seed(13, CountedRecordsImage(std::vector<MashiconRecord>(1))),
        seed(14, CountedRecordsImage(std::vector<SlitRecord>(2))),
        seed(15, FixSizeFileImage({1, std::vector<FixSizeRecord>(2)})),
        seed(16, SlitPatternsImage(SlitPatternTable{})),
        seed(17, CountedRecordsImage(std::vector<StripFootingRecord>(2))),
        seed(18, std::string(kOptMemberTypes * 4, '\0')),
        seed(19, CountedRecordsImage(std::vector<OptEntryRecord>(1))),
    };
}

// The result files of a column run on floor 1, as the run's writers lay them out: level 1
// and level 2, the main record of the building and the weights kept at actual length.
void CalcResultFiles(const fs::path& dir) {
    std::vector<Level1Record> level1(2);
    level1[0].ItemName.Set("C1");
    level1[1].ItemCode = 101;
    level1[1].Formula.Set("0.60*0.60*3.50");
    level1[1].Count.Set("=1.26*1");
    level1[1].Value.Set("1.26");
    std::vector<Level2Record> level2(1);
    level2[0].Name.Set("C1");
    level2[0].Q.Concrete[0].Set("1.26");
    level2[0].Q.Rebar[4].Set("69.00");
    WriteFileAtomic(dir / "C-Level1_1.tes", CountedRecordsImage(level1));
    WriteFileAtomic(dir / "C-Level2_1.tes", CountedRecordsImage(level2));
    WriteFileAtomic(dir / "BukkenMain.tes", RecordImage(BukkenMainRecord{}));
    RecordWriter sprl, urubon;
    for (int r = 0; r < kBarRowSlots; ++r) {
        sprl.WriteSingle(r == 4 ? 69.0f : 0.0f);
        urubon.WriteDouble(r == 4 ? 1.5 : 0.0);
    }
    WriteFileAtomic(dir / "C-Level2Sprl_1.tes", sprl.Bytes());
    WriteFileAtomic(dir / "C-Level2Urubon_1.tes", urubon.Bytes());
}

std::string ArchiveSeed() {
    const fs::path& dir = ScratchFolder();
    fs::create_directories(dir / "in");
    WriteFileAtomic(dir / "in" / "Bukken.tes", HeaderBytes());
    WriteFileAtomic(dir / "in" / "Text.txt", Utf8ToSjis("通り芯 X1 X2 X3\r\n"));
    LhaStoreFolder(dir / "TeskData.Lzh", dir / "in");
    return ReadWholeFile(dir / "TeskData.Lzh");
}

}  // namespace
}  // namespace tesk::fuzz

int main(int argc, char** argv) {
    using namespace tesk;
    using namespace tesk::fuzz;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
        return 2;
    }
    const fs::path out = argv[1];

    Put(out, "fuzz_archive", {ArchiveSeed()});
    Put(out, "fuzz_formula", {"1+2*3", "(0.45+0.3)*2*3.5", "2>1 && 3>2", "!0*-2", "A*2/(A-2.5)", "007.250"});
    Put(out, "fuzz_length_text", {"40d", "L1+2h", "0.3&0.5#0.4", "N1+K", "1.5m+l/4", "(A-0.05)*2+L2"});
    Put(out, "fuzz_shiftjis", {Utf8ToSjis("\x0aテスト物件 ABC ｱｲｳ 通り芯"), Utf8ToSjis("①髙﨑")});
    Put(out, "fuzz_header", {HeaderBytes()});
    Put(out, "fuzz_calc_records", CalcRecordSeeds());
    Put(out, "fuzz_history", {HistorySeed()});

    auto grid = std::make_unique<GridModel>();
    GridEditor editor(*grid);
    editor.Clear();
    test::BuildBaseGridFromSpans(editor, *grid, {"6.0", "7.5"}, {"8.0"});
    Put(out, "fuzz_grid", {WriteGridBytes(*grid)});
    Put(out, "fuzz_fsz", {WriteFszBytes(*test::FixturePlan())});
    {
        FszMesuringRecord settings;
        settings.ScaleValue = 7015;
        settings.ScaleText = "14.28";
        settings.Parts = {1, 0, 1, 1, 0, 1};
        settings.Spins = {1, 9, 4, 30, 70, 45, 60, 50, 40};
        Put(out, "fuzz_print_settings",
            {EncodeFszMesuring(FszMesuringRecord{}), EncodeFszMesuring(settings)});
    }

    Put(out, "fuzz_project", {Written(ProjectFiles)});
    SetFloors(5, 1, 2);
    Put(out, "fuzz_lists", {Written(ListFiles)});
    Put(out, "fuzz_tategu", {Written(TateguFiles), Written([](const fs::path& dir) {
                                 // The CSV file comes from elsewhere; no writer of ours makes it.
                                 WriteFileAtomic(
                                     dir / kTateguCsvFile,
                                     Utf8ToSjis("形状,建具名称,W,H,A,B,C\r\n01,\"W1\",0.900,2.000,,,\r\n"
                                                "14,D2,,,,,0.500\r\n"));
                             })});
    Put(out, "fuzz_shiyo", SheetPatchSeeds(SheetFileIndex(kShiyoKikakuFile), SheetFileIndex(kShiyoTypeFile)));
    Put(out, "fuzz_upgrades", {Written(OldFiles), Written(ListFiles)});
    {
        // Each generation of the rule file picked by the first byte.
        std::vector<std::string> rules;
        for (char generation : {0, 1, 2})
            for (const auto& patches : SheetPatchSeeds(0, 0)) rules.push_back(generation + patches);
        Put(out, "fuzz_shiyo_rules", rules);
    }
    SetFloors(3, 0, 2);
    // As the plan window leaves a floor: written, then read once, which adds the outline tables.
    const auto floorPlan = [](const fs::path& dir) {
        WriteFloorPlan(*test::FixturePlan(), dir);
        ReadFloorPlan(*std::make_unique<FszPlan>(), dir);
    };
    Put(out, "fuzz_floor_plan", {Written(floorPlan), Written([&](const fs::path& dir) {
                                     ListFiles(dir);
                                     TateguFiles(dir);
                                     floorPlan(dir);
                                 })});
    Put(out, "fuzz_calc_plan", {Written(CalcPlanFiles)});
    Put(out, "fuzz_calc_results", {Written(CalcResultFiles)});
    Put(out, "fuzz_composite", CompositePatchSeeds());
    Put(out, "fuzz_composite_rules", {Written([](const fs::path& dir) {
            CompositeRules rules;
            rules.SlitTypes.resize(3);
            SaveCompositeRules(rules, dir);
        })});
    Put(out, "fuzz_merge", MergePatchSeeds());
    SetFloors(2, 0, 1);
    Put(out, "fuzz_options", OptionPatchSeeds());
    Put(out, "fuzz_stock", {Written(StockFiles)});
    Put(out, "fuzz_slab_edges", {Written(SlabEdgeFiles)});
    Put(out, "fuzz_exchange", ExchangeReplySeeds());
    Put(out, "fuzz_all_print", AllPrintPatchSeeds());
    Put(out, "fuzz_db_report", DbReportPatchSeeds());
    return 0;
}
