#include "SampleFiles.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "core/base/Archive.h"
#include "core/base/Files.h"
#include "core/base/RecordStream.h"
#include "core/base/ShiftJis.h"
#include "core/calc/CalcOptRecords.h"
#include "core/calc/CalcRecords.h"
#include "core/calc/CompositeCalcLoad.h"
#include "core/calc/CompositeFiles.h"
#include "core/calc/ResultOut4.h"
#include "core/composite/ComplexStore.h"
#include "core/dbreport/TeskData.h"
#include "core/lists/EasyTategu.h"
#include "core/lists/LstFiles.h"
#include "core/lists/Tategu.h"
#include "core/options/OptCalSub.h"
#include "core/plan/ComplexFileRecords.h"
#include "core/plan/FszFiles.h"
#include "core/project/HeadData.h"
#include "core/project/InputDefaults.h"
#include "core/results/CalcMemoView.h"
#include "core/state/ColorSettings.h"
#include "core/state/Global.h"
#include "core/state/InputCondition.h"
#include "core/state/ProjectHeaderRecord.h"
#include "core/state/ProjectState.h"
#include "support/ListFixtures.h"
#include "support/PlanFixture.h"

namespace tesk::fuzz {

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

void CompositeFiles(const fs::path& dir) {
    SetFloors(3, 0, 2);
    CalcPlanFiles(dir);
    for (const auto& f : SortedFiles(dir))
        if (f.filename().string().starts_with("Fsz")) fs::remove(f);  // the plans: not read here
    ComplexStore store(dir);
    for (int f : {1, 2}) {
        const auto fl = static_cast<std::size_t>(f);
        ComplexObjectRecord beam;
        beam.Kind = 2;
        beam.Name.Set("G1");
        beam.Place.PointOrLine = 0;
        beam.Place.FirstSpan = 0;
        beam.FirstVertex = 0;
        beam.EndVertex = 4;
        store.ObjectLists[fl] = {beam};
        for (auto [x, y] : {std::pair{0.0f, 0.0f}, {6.0f, 0.0f}, {6.0f, 0.3f}, {0.0f, 0.3f}}) {
            ComplexVertexRecord v;
            v.X = x;
            v.Y = y;
            v.Kind = 2;
            store.VertexLists[fl].push_back(v);
        }
        ComplexGridPointRecord a, b;
        b.X = 6.0f;
        store.GridPointLists[fl] = {a, b};
        ComplexSpanRecord span;
        span.LineName.Set("Y1");
        span.EndPoint = 1;
        store.SpanLists[fl] = {span};
    }
    ComplexAxisRecord x1, y1;
    x1.Name.Set("X1");
    y1.Name.Set("Y1");
    store.AxisXList = {x1};
    store.AxisYList = {y1};
    store.SaveObjects();
    store.SaveGridPoints();
    store.SaveSpans();
    store.SaveAxes();
}

void WriteSampleOptionFiles(const fs::path& dir) {
    const auto s = std::make_unique<OptCalState>();
    s->WorkDir = dir;
    SectionBarRow bars;
    bars.Dia1 = 3;
    bars.Count1 = 200;
    bars.PitchMode = 1;
    bars.DiaCount = 1;
    bars.Anchor1.Set("40d");
    OptEntryRecord e;
    e.Name.Set("F1");
    e.Multiplier = 2;
    e.A = 1.5f;
    e.B = 0.3f;
    e.Concrete[0].Formula.Set("A*B*2");
    e.Rebar[0].DiaRow = 3;
    e.Rebar[0].Length.Set("A+40d");
    e.Rebar[0].Count.Set("4");
    s->CurMemberType = 1;
    s->Entries = {e, e};
    s->Entries[1].Name.Set("F2");
    StepKindRecord stair;
    stair.Name.Set("K1");
    stair.Tread = 0.25f;
    stair.StepCount = 12;
    stair.Bars[0] = bars;
    s->StairSections = {stair, stair};
    if (!WriteOptionFiles(*s)) std::abort();
    s->CurMemberType = kFirstZatsuType;
    e.SectionKind = 2;
    e.Name.Set("P1");
    s->Entries = {e};
    ParaKindRecord parapet;
    parapet.Name.Set("P1");
    parapet.SizeA = 0.6f;
    parapet.TotalLength = 30;
    parapet.Bars[0] = bars;
    s->ParapetSections = {parapet};
    BalconyKindRecord balcony;
    balcony.Name.Set("B1");
    balcony.Sizes[0] = 1.2f;
    balcony.Bars[0] = bars;
    s->BalconySections = {balcony};
    if (!WriteOptionFiles(*s)) std::abort();
}

void AllPrintFiles(const fs::path& dir) {
    for (const char* name : {"a", "b"}) {
        const fs::path folder = dir / name;
        fs::create_directories(folder);
        WriteFileAtomic(folder / kMarkerFileName, Utf8ToSjis(std::string("物件") + name + "\r\n"));
        BukkenMainRecord h;
        h.KgFlag.Set("1");
        h.ConcreteNames[0].Set("Fc21");
        h.FormworkNames[0].Set("普通型枠");
        h.BuildingArea.Set(name[0] == 'a' ? "120.5" : "80");
        h.TotalFloorArea.Set("300.25");
        h.ConstructionArea.Set("0");
        h.DiaNames[0].Set("D10");
        h.UnitWeights[0].Set("0.56");
        h.LossRates[0].Set("5");
        h.WeldLabels[0].Set("D19-D19");
        WriteFileAtomic(folder / kBukkenMainFile, RecordImage(h));
        auto r = std::make_unique<ResultOut4Record>();
        r->ConcreteTypeTotal[3][0].Set("10.25");
        r->ConcreteGrandTotal[0].Set("10.25");
        r->RebarGrandTons[0].Set("1.2344");
        r->RebarSumTons.Set("1.2344");
        r->WeldGrandTotal[0].Set("3");
        r->EarthworkTypeTotals[9][14].Set("7.5");
        r->ConcreteSum.Set("10.25");
        WriteResultOut4(*r, folder);
    }
}

void DbReportFiles(const fs::path& dir) {
    for (const char* name : {"a", "b"}) {
        // The second project's files only in its archive.
        const bool archived = name[0] == 'b';
        const fs::path folder = archived ? dir / "b.tables" : dir / name;
        CheckTables(folder, ProjectOwner(name));
        {
            DbTable t(folder, NameSchema(), ProjectOwner(name));
            Record r = t.NewRecord();
            r.SetInt(kRecordKey, 1);
            r.SetText("単位区分", "1");
            r.SetText("ｺﾝｸﾘｰﾄ名称1", "Fc21");
            r.SetText("鉄筋名称01", archived ? "D13" : "D10");
            r.SetNum("ロス比率01", 4);
            r.SetText("圧接名称01", "D10");
            r.SetNum("建築面積", 100);
            r.SetNum("延床面積", 300);
            t.Insert(r);
        }
        DbTable t(folder, Level2Schema(), ProjectOwner(name));
        for (int64_t kind : {int64_t{6}, int64_t{kAllKinds}}) {
            Record r = t.NewRecord();
            r.SetInt(kRecordKey, t.MaxKey() + 1);
            r.SetInt("集計ﾚﾍﾞﾙ", 4);
            r.SetInt("階区分", kAllKinds);
            r.SetInt("部材区分", kind);
            r.SetInt("Ｎｏ", kAllKinds);
            r.SetNum("ｺﾝｸﾘｰﾄ1", 20);
            r.SetNum("鉄筋01", 500);
            r.SetNum("鉄筋Kg01", 500);
            r.SetNum("圧接01", 12);
            t.Insert(r);
        }
        std::string ini;
        for (int line = 1; line <= 9; ++line) ini += line == 6 ? "1\r\n" : "0\r\n";
        WriteFileAtomic(folder / "Print.ini", ini);
        if (!archived) continue;
        fs::create_directory(dir / name);
        if (LhaStoreFolder(dir / name / "TeskData.Lzh", folder) != kLhaOk) std::abort();
        fs::remove_all(folder);
    }
}

void MergeSourceFiles(const fs::path& dir) {
    WriteFileAtomic(dir / kHeaderFile, HeaderBytes());
    ProjectFiles(dir);
    ListFiles(dir);
    WriteSampleOptionFiles(dir);
    TateguFiles(dir);
    for (int f : {1, 2}) {
        AppState().CurrentFloor = f;
        WriteFloorPlan(*test::FixturePlan(), dir);
    }
}

void MergeFiles(const fs::path& dir) {
    std::string ticks;
    for (char list = 0; list < 6; ++list)
        for (char item = 0; item < (list == 5 ? 6 : 1); ++item) ticks += {list, item};
    WriteFileAtomic(dir / "ticks", ticks);
    fs::create_directory(dir / "src");
    MergeSourceFiles(dir / "src");
}

void MergeWorkFiles(const fs::path& dir) {
    WriteFileAtomic(dir / kHeaderFile, HeaderBytes());
    ProjectFiles(dir);
    ListFiles(dir);
}

}  // namespace tesk::fuzz
