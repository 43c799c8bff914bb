#include "core/results/MemoPrintRun.h"

#include <optional>

#include "core/base/Canvas.h"
#include "core/base/EntryCheck.h"
#include "core/base/FileErrorText.h"
#include "core/base/Files.h"
#include "core/base/Messages.h"
#include "core/base/NumberFormat.h"
#include "core/base/RecordStream.h"
#include "core/base/ShiftJis.h"
#include "core/calc/CalcLevels.h"
#include "core/results/CalcMemoView.h"
#include "core/results/HonsuReports.h"
#include "core/results/LevelTotals.h"
#include "core/results/ResultEditor.h"
#include "core/results/SlitReports.h"
#include "core/results/SpiralRequest.h"
#include "core/results/StockSettings.h"
#include "core/state/ProjectState.h"

namespace tesk {

namespace fs = std::filesystem;

namespace {

constexpr std::array<const char*, kMemoReportCount> kReportNames{"SumLevel2Totals",
                                                                 "SumLevel2RebarTotals",
                                                                 "ConvertToStockLengths",
                                                                 "ReadLevel2Tei",
                                                                 "WriteHoopCountFiles",
                                                                 "WriteTeiLevel1Csv",
                                                                 "BuildSpiralRequest",
                                                                 "PrintSpiralRequest",
                                                                 "PrintTeiGrandTotal",
                                                                 "PrintTeiFloorTotal",
                                                                 "PrintTeiFloorPartTotal",
                                                                 "PrintWeightByFloorPart",
                                                                 "PrintWeightByFloorDiameter",
                                                                 "PrintHoopCountTable",
                                                                 "PrintHoopWeightTable",
                                                                 "PrintLevel4Sheet",
                                                                 "PrintLevel4ByPart",
                                                                 "PrintLevel4ByFloor",
                                                                 "PrintLevel4Rebar",
                                                                 "PrintLevel3Floor",
                                                                 "PrintLevel3FloorRebar",
                                                                 "PrintLevel3Part",
                                                                 "PrintLevel3PartRebar",
                                                                 "PrintLevel2Concrete",
                                                                 "PrintLevel2Rebar",
                                                                 "PrintLevel2Earthwork",
                                                                 "PrintLevel1",
                                                                 "PrintSlitLengthTotals",
                                                                 "PrintSlitDowelTotals",
                                                                 "MakeHonsuSummary",
                                                                 "MakeSpecialSpecSummary"};

using R = MemoReport;

struct StepList {
    std::vector<MemoRunStep> steps;
    void Add(MemoReport r, int32_t floor = 0, int32_t type = 0) { steps.push_back({r, floor, type}); }
    void Add(const MemoRunStep& s) { steps.push_back(s); }
};

struct Range {
    int32_t t1, t2, f1, f2;
};

Range RangeOf(const MemoPrintPanel& p, int32_t floors) {
    if (p.All) return {1, kMemberTypeCount, 1, floors};
    const int32_t t1 = p.Section == 0 ? 1 : p.Section;
    const int32_t t2 = p.Section == 0 ? kMemberTypeCount : p.Section;
    return {t1, t2, floors - p.FromFloorItem, floors - p.ToFloorItem};
}

void StockSteps(const MemoPrintPanel& p, const Range& r, StepList& out) {
    if (p.All) {
        out.Add(R::BuildSpiralRequest);
        out.Add(R::SumLevel2RebarTotals);
    } else {
        out.Add(R::SumLevel2RebarTotals);
        out.Add(R::BuildSpiralRequest);
    }
    if (p.WeightByFloorPart) out.Add(R::PrintWeightByFloorPart);
    if (p.WeightByFloorDiameter) {
        out.Add(R::BuildSpiralRequest);
        out.Add(R::PrintWeightByFloorDiameter);
    }
    if (p.Level4Tei) out.Add(R::PrintTeiGrandTotal);
    if (p.Level3Tei)
        for (int32_t f = r.f1; f <= r.f2; ++f) out.Add(R::PrintTeiFloorTotal, f);
    if (p.Level2Tei)
        for (int32_t f = r.f1; f <= r.f2; ++f)
            for (int32_t t = r.t1; t <= r.t2; ++t) out.Add(R::PrintTeiFloorPartTotal, f, t);
    if (p.ColumnSpiral) out.Add({.Report = R::PrintSpiralRequest, .SpiralKind = 3, .Level4ByFloor = 0});
    if (p.GirderSpiral)
        out.Add({.Report = R::PrintSpiralRequest, .SpiralKind = 4, .Level4ByFloor = 0, .ResetCounter = true});
    if (p.HoopPages && p.All) {
        out.Add({.Report = R::WriteHoopCountFiles, .Level4ByFloor = 0, .ResetCounter = true});
        out.Add(R::PrintHoopCountTable);
        out.Add(R::PrintHoopWeightTable);
    }
}

void ResultSteps(const MemoPrintPanel& p, const Range& r, int32_t floors, StepList& out) {
    const auto& i = p.Items;
    const bool quantities = i[1] || i[2] || i[3];
    const bool rebar = i[4] || i[5];
    out.Add(R::SumLevel2Totals);
    // The flag is set even when no page follows: the level-4 CSV reads it too.
    const auto level4 = [&](int32_t byFloor, MemoReport quantityPage) {
        out.Add({.Report = R::Count, .Level4ByFloor = byFloor});
        if (i[0]) out.Add(R::PrintLevel4Sheet);
        if (quantities) out.Add(quantityPage);
        if (rebar) out.Add(R::PrintLevel4Rebar);
    };
    if (p.Level4) level4(0, R::PrintLevel4ByPart);
    if (p.Level4ByFloor) level4(1, R::PrintLevel4ByFloor);
    if (p.Level3)
        for (int32_t f = r.f1; f <= r.f2; ++f) {
            if (quantities) out.Add(R::PrintLevel3Floor, f);
            if (rebar) out.Add(R::PrintLevel3FloorRebar, f);
        }
    if (p.Level3Part)
        for (int32_t t = r.t1; t <= r.t2; ++t) {
            if (quantities)
                out.Add({.Report = R::PrintLevel3Part, .Type = t, .FirstFloor = r.f1, .LastFloor = r.f2});
            if (rebar)
                out.Add(
                    {.Report = R::PrintLevel3PartRebar, .Type = t, .FirstFloor = r.f1, .LastFloor = r.f2});
        }
    if (p.Level2)
        for (int32_t f = r.f1; f <= r.f2; ++f)
            for (int32_t t = r.t1; t <= r.t2; ++t) {
                if (i[1] || i[2]) out.Add(R::PrintLevel2Concrete, f, t);
                if (rebar) out.Add(R::PrintLevel2Rebar, f, t);
                if (i[3]) out.Add(R::PrintLevel2Earthwork, f, t);
            }
    if (p.Level1)
        for (int32_t f = r.f1; f <= r.f2; ++f)
            for (int32_t t = r.t1; t <= r.t2; ++t) out.Add(R::PrintLevel1, f, t);
    if (p.SlitLength) {
        out.Add({.Report = R::PrintSlitLengthTotals, .FirstFloor = 1, .LastFloor = floors});
        out.Add({.Report = R::PrintSlitDowelTotals, .FirstFloor = 1, .LastFloor = floors});
    }
    if (p.Honsu) out.Add(R::MakeHonsuSummary);
    if (p.SpecialSpec) out.Add(R::MakeSpecialSpecSummary);
}

const char* PartLabel(int32_t type) {
    static constexpr std::array<const char*, 8> kLabels{"基礎",   "基礎柱", "柱", "梁",
                                                        "耐圧版", "床",     "壁", "階段"};
    return type >= 1 && type <= 8 ? kLabels[static_cast<std::size_t>(type - 1)] : "";
}

std::string Choice(const char* name, bool first, const char* yes, const char* no) {
    return std::string(name) + "   " + (first ? yes : no);
}

// The line of one prefix rule; empty without a prefix or a group.
std::string PrefixRule(const char* kind, const FszStr<2>& prefix, int32_t group) {
    if (prefix.Empty() || group <= 0 || group > 3) return {};
    return std::string(kind) + prefix.Text() + "は" +
           Defaults().ZatsuNames[static_cast<std::size_t>(group - 1)] + "の集計に加えます。";
}

std::string YoboriLine(int32_t pattern, const std::string& fix) {
    static constexpr std::array<const char*, 3> kPatterns{"【パタン１】", "【パタン２】", "【パタン３】"};
    if (pattern >= 1 && pattern <= 3)
        return std::string("余掘   ") + kPatterns[static_cast<std::size_t>(pattern - 1)];
    if (pattern == 4) return "余掘   【パタン４】" + fix + "m";
    return "余掘";
}

// The record of a condition file; nullopt when it is missing.
template <class Rec>
std::optional<Rec> ConditionFile(const fs::path& workDir, const char* name) {
    const std::optional<std::string> bytes = ReadIfPresent(workDir, name);
    if (!bytes) return std::nullopt;
    Rec r;
    ReadSettings(*bytes, r);
    return r;
}

}  // namespace

std::string YoboriFixOf(const fs::path& workDir) {
    FszStr<10> fix;
    fix.Set("0.5");
    if (const std::optional<std::string> bytes = ReadIfPresent(workDir, kYoboriDataFile)) {
        try {
            RecordReader in(*bytes);
            fix.Read(in);
        } catch (const RecordError&) {
            fix.Set("0.5");
        }
    }
    return fix.Text();
}

bool ResultsUnfinished(const fs::path& workDir) {
    return RunUnfinished(workDir, DerivedKind::Results) || RunUnfinished(workDir, DerivedKind::StockLengths);
}

bool RefuseUnfinishedRun(const fs::path& workDir) {
    if (!ResultsUnfinished(workDir)) return false;
    Messages().Error(kNotCalculatedMessage);
    return true;
}

std::optional<RunConditions> ReadRunConditions(const fs::path& workDir, const char* noCondition,
                                               const char* noCondition2) {
    if (RefuseUnfinishedRun(workDir)) return std::nullopt;
    const std::optional<CalcConditionRecord> cond =
        ConditionFile<CalcConditionRecord>(workDir, kCalcConditionFile);
    if (!cond) {
        Messages().Error(noCondition);
        return std::nullopt;
    }
    const std::optional<CalcCondition2Record> cond2 =
        ConditionFile<CalcCondition2Record>(workDir, kCalcCondition2File);
    if (!cond2) {
        Messages().Error(noCondition2);
        return std::nullopt;
    }
    CalcVars().CalcCond = *cond;
    CalcVars().CalcCond2 = *cond2;
    return RunConditions{*cond, *cond2};
}

std::optional<std::vector<std::string>> ConvertEveryFloor(MemoRunContext& ctx,
                                                          const MemoReportHook& convert) {
    if (!convert) {
        Messages().Error(std::string(kReportMissingMessage) + MemoReportName(R::ConvertToStockLengths));
        return std::nullopt;
    }
    std::vector<std::pair<int32_t, int32_t>> minus;
    TCalcMenu& m = ctx.Menu;
    CalcWork& w = *m.Work;
    // One mark and one sync for the conversions of every floor.
    DerivedFilesRun derived(ctx.WorkDir, DerivedKind::StockLengths);
    for (int32_t f = 1; f <= m.FloorCount; ++f)
        for (int32_t t = 1; t <= kMemberTypeCount; ++t) {
            w.CalcFloor = f;
            w.CalcType = t;
            ctx.Tei.NegativeBarFound = 0;
            ClearLevelLists(w);
            if (!convert(ctx, {.Report = R::ConvertToStockLengths, .Floor = f, .Type = t}))
                return std::nullopt;
            if (ctx.Tei.NegativeBarFound != 0) minus.emplace_back(f, t);
        }
    derived.Finish();
    return NegativeBarLines(minus);
}

bool ReadBukkenMainIfPresent(CalcWork& w, const fs::path& workDir) {
    const std::optional<std::string> main = ReadIfPresent(workDir, kBukkenMainFile);
    if (!main) return true;
    try {
        RecordReader in(*main);
        w.BukkenMainData.Read(in);
    } catch (const RecordError&) {
        Messages().Error(std::string(kResultBrokenMessage) + "\r" + kBukkenMainFile);
        return false;
    }
    return true;
}

namespace {

bool RunSteps(const MemoPrintPanel& p, MemoRunContext& ctx, const MemoReportHooks& hooks,
              MemoRunResult& result) {
    CalcUnitState& u = CalcVars();
    TCalcMenu& m = ctx.Menu;
    ctx.Tei.SpecialIronMode = p.SpecialIron;
    m.TonDisplay = p.TonDisplay ? 1 : 0;
    SetTeiLengths();
    u.YoboriFix = YoboriFixOf(ctx.WorkDir);
    const std::optional<RunConditions> conds =
        ReadRunConditions(ctx.WorkDir, kNotCalculatedMessage, kNotCalculatedMessage);
    if (!conds) return false;
    const CalcConditionRecord* cond = &conds->Cond;

    std::optional<std::vector<std::string>> minus =
        ConvertEveryFloor(ctx, hooks[static_cast<std::size_t>(R::ConvertToStockLengths)]);
    if (!minus) return false;
    result.MinusLines = std::move(*minus);
    CalcWork& w = *m.Work;

    m.Cond.ShiyoChoice = cond->ShiyoChoice;
    m.Cond.PanelMinus = cond->PanelMinus;
    m.Cond.KgOutput = cond->KgOutput;
    m.Cond.KisoConSplit = cond->KisoConSplit;
    m.Cond.SuteconPanel = cond->SuteconPanel;
    m.Cond.OpenInside = cond->OpenInside;
    m.Cond.UpKata = cond->UpKata;
    m.Cond.LossRate = cond->LossRate;
    u.YoboriPattern = cond->YoboriPattern;

    if (p.CalcCondition == 0) {
        std::vector<std::string> lines = ConditionPageLines(*cond, u, m.Cond.OpenLack);
        ctx.AddPage([lines](Canvas& c) { DrawConditionPage(c, lines); });
    }
    if (!ReadBukkenMainIfPresent(w, ctx.WorkDir)) return false;
    for (const MemoRunStep& s : MemoRunSteps(p, m.FloorCount)) {
        if (s.Level4ByFloor >= 0) ctx.Print.Level4ByFloor = static_cast<uint8_t>(s.Level4ByFloor);
        if (s.ResetCounter) ctx.ResetBeforeNextPage = true;
        if (s.Report == R::Count) continue;
        const MemoReportHook& hook = hooks[static_cast<std::size_t>(s.Report)];
        if (!hook) {
            Messages().Error(std::string(kReportMissingMessage) + MemoReportName(s.Report));
            return false;
        }
        w.CalcFloor = s.Floor != 0 ? s.Floor : w.CalcFloor;
        w.CalcType = s.Type != 0 ? s.Type : w.CalcType;
        if (!hook(ctx, s)) return false;
    }
    return true;
}

}  // namespace

const char* MemoReportName(MemoReport r) {
    const auto i = static_cast<std::size_t>(r);
    return i < kMemoReportCount ? kReportNames[i] : "";
}

std::vector<MemoRunStep> MemoRunSteps(const MemoPrintPanel& p, int32_t floors) {
    StepList out;
    const Range r = RangeOf(p, floors);
    if (p.Mode == kMemoStockPrint) StockSteps(p, r, out);
    if (p.Mode == kMemoResultPrint) ResultSteps(p, r, floors, out);
    return out.steps;
}

void MemoRunContext::AddPage(MemoPageDrawer page, bool portrait) {
    MemoPrintSettings* print = ResetBeforeNextPage ? &Print : nullptr;
    ResetBeforeNextPage = false;
    Pages.push_back([print, portrait, page = std::move(page)](Canvas& c) {
        c.BeginDoc(portrait);
        if (print) print->PageCounter = 0;
        page(c);
        c.EndDoc();
    });
}

MemoReportHooks DefaultMemoHooks() {
    MemoReportHooks h;
    const auto at = [&h](MemoReport r) -> MemoReportHook& { return h[static_cast<std::size_t>(r)]; };
    at(R::SumLevel2Totals) = [](MemoRunContext& c, const MemoRunStep&) {
        return SumLevel2Totals(c.Menu, c.WorkDir);
    };
    at(R::SumLevel2RebarTotals) = [](MemoRunContext& c, const MemoRunStep&) {
        return SumLevel2RebarTotals(c.Menu, c.WorkDir);
    };
    at(R::ConvertToStockLengths) = [](MemoRunContext& c, const MemoRunStep&) {
        ConvertToStockLengths(c.Tei, *c.Menu.Work, c.WorkDir, c.ProgDir);
        return true;
    };
    at(R::ReadLevel2Tei) = [](MemoRunContext& c, const MemoRunStep& s) {
        ReadLevel2Tei(c.Tei, s.Type, s.Floor, c.WorkDir);
        return true;
    };
    at(R::WriteHoopCountFiles) = [](MemoRunContext& c, const MemoRunStep&) {
        WriteHoopCountFiles(c.Tei, *c.Menu.Work, c.Menu.FloorCount, c.WorkDir);
        return true;
    };
    at(R::WriteTeiLevel1Csv) = [](MemoRunContext& c, const MemoRunStep&) {
        return WriteTeiLevel1Csv(c.Tei, *c.Menu.Work, c.WorkDir, c.ProgDir);
    };
    at(R::BuildSpiralRequest) = [](MemoRunContext& c, const MemoRunStep&) {
        return BuildSpiralRequest(c.Menu, MemoSpiralWeights(), c.WorkDir, c.ProgDir);
    };
    // The page routines: their sheets join the run's pages in order.
    const auto pages = [](std::vector<StockSheet> sheets, MemoRunContext& c) {
        for (StockSheet& s : sheets) c.AddPage(std::move(s));
        return true;
    };
    at(R::PrintSpiralRequest) = [pages](MemoRunContext& c, const MemoRunStep& s) {
        std::optional<std::vector<StockSheet>> sheets = SpiralRequestSheets(
            c.Menu, s.Floor, s.SpiralKind, c.Print.Level4ByFloor != 0, c.WorkDir, c.ProgDir);
        return sheets && pages(std::move(*sheets), c);
    };
    const auto sheetOptions = [](const MemoRunContext& c) {
        StockSheetOptions o;
        o.TeiOnly = c.Print.TeiOnly;
        o.SpecialIronMode = c.Tei.SpecialIronMode;
        return o;
    };
    at(R::PrintTeiGrandTotal) = [pages, sheetOptions](MemoRunContext& c, const MemoRunStep&) {
        return pages(TeiGrandTotalSheets(c.Menu, sheetOptions(c), c.WorkDir, c.ProgDir), c);
    };
    at(R::PrintTeiFloorTotal) = [pages, sheetOptions](MemoRunContext& c, const MemoRunStep& s) {
        return pages(TeiFloorTotalSheets(c.Menu, sheetOptions(c), s.Floor, c.WorkDir, c.ProgDir), c);
    };
    at(R::PrintTeiFloorPartTotal) = [pages, sheetOptions](MemoRunContext& c, const MemoRunStep& s) {
        const FolderListing listing(c.WorkDir);
        bool read = true;
        const RebarReread reread = [&](int32_t row, int32_t floor) {
            read = ReadLevel2RebarTotals(c.Menu, row, floor, listing) && read;
        };
        std::vector<StockSheet> sheets =
            TeiFloorPartTotalSheets(c.Menu, sheetOptions(c), s.Floor, s.Type, reread, c.WorkDir, c.ProgDir);
        return read && pages(std::move(sheets), c);
    };
    at(R::PrintWeightByFloorPart) = [pages](MemoRunContext& c, const MemoRunStep&) {
        return pages(
            WeightByFloorPartSheets(c.Menu, c.Tei.SpecialIronMode, MemoSpiralWeights(), c.WorkDir, c.ProgDir),
            c);
    };
    at(R::PrintWeightByFloorDiameter) = [pages](MemoRunContext& c, const MemoRunStep&) {
        return pages(WeightByFloorDiameterSheets(c.Menu, c.Tei.SpecialIronMode, MemoSpiralWeights(),
                                                 c.WorkDir, c.ProgDir),
                     c);
    };
    at(R::PrintHoopCountTable) = [pages](MemoRunContext& c, const MemoRunStep&) {
        return pages(HoopCountSheets(c.Menu, c.WorkDir), c);
    };
    at(R::PrintHoopWeightTable) = [pages](MemoRunContext& c, const MemoRunStep&) {
        return pages(HoopWeightSheets(c.Menu, c.WorkDir), c);
    };
    const auto jobs = [](const std::optional<MemoPrintJobs>& made, MemoRunContext& c) {
        if (!made) return false;
        for (const MemoPrintJob& job : *made)
            for (const MemoSheetDrawer& sheet : job.Sheets) c.AddPage(sheet);
        return true;
    };
    at(R::PrintSlitLengthTotals) = [jobs](MemoRunContext& c, const MemoRunStep&) {
        MemoTextGrid grid;
        return jobs(PrintSlitLengthTotals(c.Menu, c.WorkDir, grid), c);
    };
    at(R::PrintSlitDowelTotals) = [jobs](MemoRunContext& c, const MemoRunStep&) {
        return jobs(PrintSlitDowelTotals(c.Menu, c.WorkDir), c);
    };
    at(R::MakeHonsuSummary) = [jobs](MemoRunContext& c, const MemoRunStep&) {
        return jobs(MakeHonsuSummary(c.Menu, c.WorkDir, true), c);
    };
    at(R::MakeSpecialSpecSummary) = [jobs](MemoRunContext& c, const MemoRunStep&) {
        return jobs(MakeSpecialSpecSummary(c.Menu, c.WorkDir, true), c);
    };
    return h;
}

MemoReportHooks& MemoHooks() {
    static MemoReportHooks hooks = DefaultMemoHooks();
    return hooks;
}

SpiralWeightTable& MemoSpiralWeights() {
    static SpiralWeightTable weights;
    return weights;
}

StockLengthState& MemoStockState() {
    static StockLengthState state;
    return state;
}

std::vector<std::string> NegativeBarLines(const std::vector<std::pair<int32_t, int32_t>>& floorAndType) {
    std::vector<std::string> lines;
    for (const auto& [floor, type] : floorAndType) {
        const std::string label = type >= 9 && type <= 11
                                      ? Defaults().ZatsuNames[static_cast<std::size_t>(type - 9)]
                                      : PartLabel(type);
        lines.push_back(SjisCut(Building().FloorNames[static_cast<std::size_t>(floor)] + "   ", 13) + label);
    }
    if (!lines.empty()) {
        lines.emplace_back();
        lines.emplace_back(kMinusBarsMessage);
    }
    return lines;
}

std::vector<std::string> ConditionPageLines(const CalcConditionRecord& cond, const CalcUnitState& u,
                                            uint8_t openLack) {
    const std::string column = u.ColumnJointLen == 0 ? "１階の柱主筋【1階に継手圧接をとる】"
                                                     : "１階の柱主筋" + FloatToStrUp2(u.ColumnJointLen) +
                                                           " m以内の時、１階で継手圧接をとらない";
    const ZatsuOptionRecord& z = u.Zatsu;
    return {
        "*****  計算条件*****",
        Choice("仕様", cond.ShiyoChoice == 2, "【この物件用データの仕様】", "【共有データの仕様】"),
        Choice("接続部型枠控除", cond.PanelMinus == 1, "【全控除】", "【1㎡より大きい時控除】"),
        Choice("捨コン型枠", cond.SuteconPanel != 0, "【計上する】", "【計上しない】"),
        Choice("壁開口抱き部型枠", cond.OpenInside != 0, "【計上する】", "【計上しない】"),
        Choice("スラブ、梁上面型枠", cond.UpKata != 0, "【勾配が3/10以上で計上する】", "【一切計上しない】"),
        Choice("鉄筋出力単位", cond.KgOutput != 0, "【Ｋｇ】", "【ｍ】"),
        column,
        YoboriLine(u.YoboriPattern, u.YoboriFix),
        Choice("１階壁のコンクリを１ＳＬで別集計しますか？", cond.KisoConSplit != 0, "【はい】",
               "【いいえ】"),
        "梁のスターラップは梁成が" + FloatToStrUp2(u.StrJointDepth) +
            "m以上のとき、継ぎ手を2ヶ所計上します。",
        openLack != 0 ? "0.5㎡以下の開口部もコンクリート、型枠、鉄筋の控除を行う"
                      : "0.5㎡以下の開口部ではコンクリート、型枠、鉄筋の控除を行わない",
        "",
        PrefixRule("スラブ名のうち", z.SlabName1, z.SlabTo1),
        PrefixRule("スラブ名のうち", z.SlabName2, z.SlabTo2),
        PrefixRule("壁名のうち", z.WallName1, z.WallTo1),
        PrefixRule("壁名のうち", z.WallName2, z.WallTo2),
    };
}

void DrawConditionPage(Canvas& c, const std::vector<std::string>& lines) {
    const MemoPageFrame f = MakeMemoPageFrame(c);
    const int32_t x = f.Unit / 120;
    const int32_t rowHeight = (f.H - f.Y0) / 30;
    c.font.size = 10;
    c.font.name = "ＭＳ ゴシック";
    c.pen.width = 2;
    for (std::size_t i = 0; i < lines.size(); ++i)
        c.TextOut(x, f.Y0 + f.Y0 / 12 + static_cast<int32_t>(i % 24) * rowHeight, lines[i]);
}

MemoRunResult RunMemoPrint(const MemoPrintPanel& p, MemoRunContext& ctx, const MemoReportHooks& hooks) {
    MemoRunResult result;
    const std::string& pageText = p.PageText;
    std::optional<int32_t> start;
    if (p.Page == 0 && !pageText.empty()) {
        start = ParseInt32(pageText);
        if (!start) {
            Messages().Error(kPageStartNotIntegerMessage);
            return result;
        }
    }
    ctx.Pages.clear();
    ctx.ResetBeforeNextPage = false;
    ctx.Print.PrintPageNumbers = start ? 1 : 0;
    if (start) ctx.Print.PageStartNumber = *start;
    ctx.Print.PageCounter = 0;
    ctx.Print.DateDisplay = p.DateDisplay;
    ctx.Print.TeiOnly = p.TeiOnly;
    ctx.Print.Scrap = p.Scrap;
    ctx.Print.NoEarth = p.NoEarth;
    ctx.Print.Items = p.Items;
    ctx.Print.Level1Items = p.Level1Items;
    ctx.Print.DateText = p.DateText;
    // The reports look up names of every floor and member type, most of them absent: one listing
    // of the work folder answers for the whole run.
    const FolderListingScope listing(ctx.WorkDir);
    try {
        result.Done = RunSteps(p, ctx, hooks, result);
    } catch (const FileError& e) {
        ShowFileError(e);
        result.Done = false;
    }
    if (result.Done) result.Pages = std::move(ctx.Pages);
    ctx.Pages.clear();
    return result;
}

std::string PageTextAfterRun(const MemoPrintSettings& s, const std::string& before) {
    if (s.PrintPageNumbers != 1) return before;
    return std::to_string(static_cast<int64_t>(s.PageStartNumber) + s.PageCounter);
}

}  // namespace tesk
