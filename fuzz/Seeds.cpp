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
#include "core/grid/GridEdit.h"
#include "core/grid/GridModel.h"
#include "core/lists/EasyTategu.h"
#include "core/lists/LstFiles.h"
#include "core/lists/Tategu.h"
#include "core/plan/ComplexFileRecords.h"
#include "core/plan/FszFiles.h"
#include "core/plan/FzPrtMain.h"
#include "core/project/InputDefaults.h"
#include "core/shiyo/ShiyoFiles.h"
#include "core/state/ColorSettings.h"
#include "core/state/Global.h"
#include "core/state/InputCondition.h"
#include "core/state/ProjectHeaderRecord.h"
#include "support/GridFixture.h"
#include "support/ListFixtures.h"
#include "support/PlanFixture.h"

namespace tesk::fuzz {
namespace {

namespace fs = std::filesystem;

std::string HeaderBytes() {
    ProjectHeaderRecord h;
    h.Name = "テスト物件";
    h.Site = "東京都";
    h.FloorsBelow = 1;
    h.FloorsAbove = 3;
    h.PenthouseFloors = 1;
    h.FloorHeights[1] = 3.5f;
    RecordWriter out;
    h.Write(out);
    return out.Take();
}

// The files a writer leaves in an empty folder, packed as one input.
std::string Written(const std::function<void(const fs::path&)>& write) {
    const fs::path& dir = ScratchFolder();
    write(dir);
    return PackFolder(dir);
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

void ProjectFiles(const fs::path& dir) {
    RecordWriter names, areas;
    names.WriteInt32(3);
    areas.WriteInt32(3);
    for (const char* n : {"1F", "2F", "RF"}) names.WriteShortString(n, 10);
    for (float a : {120.5f, 98.0f, 12.25f}) areas.WriteSingle(a);
    WriteFileAtomic(dir / "FloorName.tes", names.Bytes());
    WriteFileAtomic(dir / "KaiArea.tes", areas.Bytes());
    SetMxRangeDefaults();
    ResetBelowItemNames();
    Defaults().BarGradeNames[1] = "SD295A";
    Defaults().BarGradeNames[2] = "SD345";
    WriteInputDefaults(dir);
    WriteJointString(dir);
    WriteInputCondition(dir);
    WriteColorSettings(dir);
}

void ListFiles(const fs::path& dir) {
    using test::PatternRecord;
    LstData d;
    d.Footings = {PatternRecord<FootingLstRecord>(1, "F1"), PatternRecord<FootingLstRecord>(2, "F2")};
    d.Columns[2] = {PatternRecord<ColumnLstRecord>(3, "C1")};
    d.ColumnHoops[2] = {PatternRecord<ColumnHoopRecord>(4)};
    d.ColumnAdds[2] = {PatternRecord<ColumnAddRecord>(5)};
    d.Girders[2] = {PatternRecord<GirderLstRecord>(6, "G1")};
    d.Nunos[2] = {PatternRecord<NunoLstName>(7)};
    d.RPlates = {PatternRecord<RPlateLstRecord>(8, "FS1")};
    d.RPlateVoids = {PatternRecord<SlabVoidPartRecord>(9)};
    d.Slabs = {PatternRecord<SlabLstRecord>(10, "S1")};
    d.SlabVoids = {PatternRecord<SlabVoidPartRecord>(11)};
    d.Walls = {PatternRecord<WallLstRecord>(12, "W1")};
    d.VoidSlabs = {PatternRecord<VoidSlabLstRecord>(13, "V1")};
    for (int32_t kind = kLstFooting; kind <= kLstVoidSlab; ++kind) WriteLstData(d, dir, kind);
}

void TateguFiles(const fs::path& dir) {
    TateguRows rows = EmptyTateguRows();
    rows[0].Type = {"W1", "01", {"0.900", "2.000", "", "", ""}, {}};
    rows[0].WallBeam.Name = "G1";
    rows[0].Hokyo.Flag = "1";
    rows[1].Type = {"D2", "14", {"", "", "", "", "0.500"}, {}};
    Tategu_Write(dir, rows, true);
    EasyTateguRecord e;
    e.TateguName = "W1";
    e.WallName = "W18";
    e.Position = "5";
    e.Places = 2;
    e.Bars[kEasyVertical] = {3, 0, 4, 0};
    e.LengthMode = "2";
    e.DeductConcrete = 1;
    EasyTategu_Write(dir, 2, {e, e});
    FixRecord placed;  // an opening of W1 with the beam G1 appended
    placed.Name.Set("W1G1");
    placed.Position = 205;
    RecordWriter fixes;
    WriteList(fixes, std::vector<FixRecord>{placed});
    WriteFileAtomic(dir / FixAllFileName(1), fixes.Bytes());
}

// Two floors' plans and the composite data over them, as a calculation loads them.
void CalcPlanFiles(const fs::path& dir) {
    ListFiles(dir);
    TateguFiles(dir);
    for (int f : {1, 2}) {
        AppState().CurrentFloor = f;
        WriteFloorPlan(*test::FixturePlan(), dir);
    }
    MashiconRecord thickening;
    thickening.SegmentCount = 2;
    thickening.ThickeningType = 2;
    thickening.AddDepth = 150;
    WriteFileAtomic(dir / MashiconFileName(2), CountedRecordsImage(std::vector<MashiconRecord>{thickening}));
    WriteFileAtomic(dir / RegSlitFileName(1), CountedRecordsImage(std::vector<SlitRecord>(1)));
    WriteFileAtomic(dir / kComplexSlitTypeFile, CountedRecordsImage(std::vector<SlitTypeName>(2)));
    WriteFileAtomic(dir / kComplexSlitShiyoFile, SlitPatternsImage(SlitPatternTable{}));
    WriteFileAtomic(dir / kComplexSashiOptionFile, RecordImage(SashiOptionFlags{}));
    WriteFileAtomic(dir / kComplexMashiBasisFile, RecordImage(MashiBasisRecord{}));
    WriteFileAtomic(dir / kComplexFixSizeFile, FixSizeFileImage({1, std::vector<FixSizeRecord>(3)}));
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
uint8_t SheetFileIndex(const char* name) {
    const fs::path& dir = ScratchFolder();
    WriteSampleShiyoFiles(dir);
    const auto files = SortedFiles(dir);
    return static_cast<uint8_t>(std::find(files.begin(), files.end(), dir / name) - files.begin());
}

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
    return 0;
}
